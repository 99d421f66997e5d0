/*
 * Plays the entry of a result window and reloads the main scene from its button. Awake gathers the
 * canvas groups, Start uses them to hide the pieces, and Enter then animates from that hidden
 * state, so the three must run in this order. Each piece is optional and is skipped when absent.
 */
#include "game/ui/TemplateResultWindowHandler.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/EndWindowHeader.h"
#include "game/ui/TemplateFailedWindowHandler.h"

namespace game {

using engine::Tweens;
using engine::UiTweens;

void TemplateResultWindowHandler::Awake() {
    if (_titleImage)
        _titleImageCanvasGroup = _titleImage->GetGameObject().GetComponent<engine::CanvasGroup>();
    if (_nextLevelButton)
        _nextLevelButtonCanvasGroup = _nextLevelButton->GetGameObject().GetComponent<engine::CanvasGroup>();
    // The caption is one above the clear count: 4 cleared levels give "LEVEL5". The count is
    // widened to 64 bits before the addition, so the largest int does not overflow.
    if (_clearLevelText && SaveDataManager::Instance() != nullptr)
        _clearLevelText->SetText(
            fmt::format("LEVEL{0}", int64_t{SaveDataManager::Instance()->Data().ClearCount()} + 1));
}

void TemplateResultWindowHandler::Start() {
    EndWindowHeader::Raise(_headerImageRect.Get());
    if (_titleImage) _titleImage->GetTransform().SetLocalScale(engine::Vector3(0.0f));
    if (_titleImageCanvasGroup) _titleImageCanvasGroup->SetAlpha(0.0f);
    if (_nextLevelButtonCanvasGroup) _nextLevelButtonCanvasGroup->SetAlpha(0.0f);
}

void TemplateResultWindowHandler::WindowWillAppear() {
    StartCoroutine(Enter());
}

engine::Routine TemplateResultWindowHandler::Enter() {
    EndWindowHeader::Drop(_headerImageRect.Get(), TemplateFailedWindowHandler::HeaderSettle(),
                          HEADER_SECONDS);
    // The title, the confetti and the button all start together after this wait; nothing is
    // awaited between them, so the order of the blocks below does not delay any of them.
    co_await engine::Wait(TITLE_WAIT);
    if (_titleImage)
        Tweens::Scale(_titleImage->GetTransform(), 1.0f, TITLE_SCALE_SECONDS).SetEase(engine::Ease::OutBack);
    if (_titleImageCanvasGroup)
        UiTweens::Fade(*_titleImageCanvasGroup, 1.0f, TITLE_FADE_SECONDS).SetEase(engine::Ease::Linear);
    for (const engine::Handle<engine::ParticleSystem>& confetti : _confettiEffects)
        if (confetti) confetti->Play();
    if (_nextLevelButtonCanvasGroup) {
        // The callback holds a copy of the handle rather than this component, and checks it
        // because the button may be gone when the fade ends.
        const engine::Handle<HTRoundedButton> button = _nextLevelButton;
        UiTweens::Fade(*_nextLevelButtonCanvasGroup, 1.0f, BUTTON_FADE_SECONDS)
            .SetEase(engine::Ease::Linear)
            .OnComplete([button] {
                if (button) button->StartAnimation();
            });
    }
}

void TemplateResultWindowHandler::OnClickNextLevelButton() {
    GameManager::ReloadMainScene();
}

}  // namespace game
