#include "game/ui/FailedWindowHandler.h"

#include "engine/ui/UiTweens.h"
#include "game/audio/GameSounds.h"
#include "game/flow/GameManager.h"

namespace game {

using engine::UiTweens;

void FailedWindowHandler::Start() {
    if (_headerAreaRect) _headerAreaRect->SetAnchoredPositionY(_headerAreaRect->RectHeight());
    if (_titleTextRect)
        _titleTextRect->SetAnchoredPositionY(_titleTextRect->AnchoredPosition().y +
                                             _titleTextRect->RectHeight());
}

void FailedWindowHandler::WindowWillAppear() {
    GameSounds::Play(GameSound::LevelLost);
    if (_headerAreaRect) {
        const float y = _headerAreaRect->AnchoredPosition().y;
        UiTweens::AnchorPosY(*_headerAreaRect, y - HEADER_SETTLE * y, HEADER_SECONDS)
            .SetEase(engine::Ease::OutBack);
    }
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
