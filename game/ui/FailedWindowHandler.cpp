/*
 * Slides in the header and title when a level is lost. Start lifts both and WindowWillAppear drops
 * them, so Start has to run first; retrying reloads the main scene.
 */
#include "game/ui/FailedWindowHandler.h"

#include "engine/ui/UiTweens.h"
#include "game/audio/GameSounds.h"
#include "game/flow/GameManager.h"
#include "game/ui/EndWindowHeader.h"

namespace game {

using engine::UiTweens;

void FailedWindowHandler::Start() {
    EndWindowHeader::Raise(_headerAreaRect.Get());
    // Raised relative to its own position, so the later drop by the same height brings it exactly
    // home.
    if (_titleTextRect)
        _titleTextRect->SetAnchoredPositionY(_titleTextRect->AnchoredPosition().y +
                                             _titleTextRect->RectHeight());
}

void FailedWindowHandler::WindowWillAppear() {
    GameSounds::Play(GameSound::LevelLost);
    EndWindowHeader::Drop(_headerAreaRect.Get(), HEADER_SETTLE, HEADER_SECONDS);
    if (_titleTextRect) {
        const float y = _titleTextRect->AnchoredPosition().y;
        UiTweens::AnchorPosY(*_titleTextRect, y - _titleTextRect->RectHeight(), HEADER_SECONDS)
            .SetDelay(TITLE_DELAY)
            .SetEase(engine::Ease::OutBack);
    }
}

void FailedWindowHandler::OnClickRetryButton() {
    GameManager::ReloadMainScene();
}

}  // namespace game
