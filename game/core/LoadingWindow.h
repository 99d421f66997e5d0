#pragma once
// The full-screen loading curtain that hides scene changes. It rests raised (alpha 1,
// blocking input, caption pulsing) or lowered (alpha 0, not blocking); Show and Hide
// fade between the two from whichever state it is in. One lives for the whole run.

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/SingletonComponent.h"

namespace game {

class LoadingWindow final : public SingletonComponent<LoadingWindow> {
public:
    CHOPPER_COMPONENT(LoadingWindow)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_canvasGroup", _canvasGroup);
        Field(v, "_loadingText", _loadingText);
    }

    static constexpr float PULSE_ALPHA = 0.5f;
    static constexpr float PULSE_SECONDS = 0.4f;

    // Both fades are linear tweens; a duration of 0 (or less) sets the alpha and calls
    // back at once, inside the call.
    void Show(float fadeDuration, std::function<void()> completeCallback = nullptr);
    void Hide(float fadeDuration, std::function<void()> completeCallback = nullptr);
    void SetProgress(float progress);  // no progress is shown

private:
    void FinishRunningFade();
    void FadeCurtain(float alpha, float fadeDuration, std::function<void()> onComplete);

    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::Text> _loadingText;
};

}  // namespace game
