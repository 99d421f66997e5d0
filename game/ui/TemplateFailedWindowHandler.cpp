/*
 * Plays the entry of a failed window and reloads the main scene on retry. Start sets the pieces
 * out of place and Enter moves them from there, so Start has to run before WindowWillAppear.
 */
#include "game/ui/TemplateFailedWindowHandler.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/flow/GameManager.h"
#include "game/settings/GameSetting.h"
#include "game/ui/EndWindowHeader.h"

namespace game {

using engine::Tweens;
using engine::UiTweens;

// The result template window uses this too, so both headers settle alike.
float TemplateFailedWindowHandler::HeaderSettle() {
    return GameSetting::General()->IsCreative() ? HEADER_SETTLE_CREATIVE : HEADER_SETTLE;
}

void TemplateFailedWindowHandler::Start() {
    EndWindowHeader::Raise(_headerImageRect.Get());
    if (_titleImage) {
        // Starts as transparent black at double size; Enter brings it to opaque white at normal
        // size.
        _titleImage->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        _titleImage->GetTransform().SetLocalScale(engine::Vector3(2.0f));
    }
    if (_retryButtonCanvasGroup) _retryButtonCanvasGroup->SetAlpha(0.0f);
}

void TemplateFailedWindowHandler::WindowWillAppear() {
    StartCoroutine(Enter());
}

engine::Routine TemplateFailedWindowHandler::Enter() {
    EndWindowHeader::Drop(_headerImageRect.Get(), HeaderSettle(), HEADER_SECONDS);
    // The wait of 0.3 s is shorter than the header's 0.4 s drop, so the title sets off before the
    // header settles.
    co_await engine::Wait(TITLE_WAIT);
    if (_titleImage) {
        Tweens::Scale(_titleImage->GetTransform(), 1.0f, TITLE_SCALE_SECONDS)
            .SetEase(engine::Ease::OutBounce);
        UiTweens::ColorTo(*_titleImage, engine::Color(1.0f), FADE_SECONDS).SetEase(engine::Ease::Linear);
    }
    if (_retryButtonCanvasGroup)
        UiTweens::Fade(*_retryButtonCanvasGroup, 1.0f, FADE_SECONDS).SetEase(engine::Ease::Linear);
}

void TemplateFailedWindowHandler::OnClickRetryButton() {
    GameManager::ReloadMainScene();
}

}  // namespace game
