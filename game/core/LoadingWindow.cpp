#include "game/core/LoadingWindow.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

template <class T>
T& Required(const engine::Handle<T>& field, const char* name) {
    if (!field) throw std::runtime_error(std::string("LoadingWindow: ") + name + " is not set");
    return *field;
}

}  // namespace

void LoadingWindow::Show(float fadeDuration, std::function<void()> completeCallback) {
    engine::CanvasGroup& group = Required(_canvasGroup, "_canvasGroup");
    engine::Text& caption = Required(_loadingText, "_loadingText");
    FinishRunningFade();
    group.SetBlocksRaycasts(true);
    engine::UiTweens::Fade(caption, PULSE_ALPHA, PULSE_SECONDS)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
    FadeCurtain(1.0f, fadeDuration, [callback = std::move(completeCallback)] {
        if (callback) callback();
    });
}

void LoadingWindow::Hide(float fadeDuration, std::function<void()> completeCallback) {
    Required(_canvasGroup, "_canvasGroup");
    Required(_loadingText, "_loadingText");
    FinishRunningFade();
    FadeCurtain(0.0f, fadeDuration, [this, callback = std::move(completeCallback)] {
        _canvasGroup->SetBlocksRaycasts(false);
        if (engine::Text* caption = _loadingText.Get()) {
            engine::Tweens::Kill(caption);
            caption->SetAlpha(1.0f);
        }
        SetProgress(0.0f);
        if (callback) callback();
    });
}

// A fade of no length is over before the call returns: the launch raises the curtain
// this way and nothing of the scene beneath may show for a frame.
void LoadingWindow::FadeCurtain(float alpha, float fadeDuration, std::function<void()> onComplete) {
    if (fadeDuration <= 0.0f) {
        _canvasGroup->SetAlpha(alpha);
        onComplete();
        return;
    }
    engine::UiTweens::Fade(*_canvasGroup, alpha, fadeDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete(std::move(onComplete));
}

void LoadingWindow::SetProgress(float progress) {
    (void)progress;
}

// A fade still running when the other is asked for ends first, with its callback: left
// running, a late Hide completion would unblock input under a raised curtain, and a
// Show killed early would lose its callback (the scene load of a reload).
void LoadingWindow::FinishRunningFade() {
    engine::Tweens::Complete(_canvasGroup.Get());
}

}  // namespace game
