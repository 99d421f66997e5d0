#pragma once
// A dormant bar gauge over the arena: it hides itself when created and nothing in a level
// shows it again. While shown it faces the way the main camera does, and SetBarValue
// animates its fill and the fill's shadow together.

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/EventTypes.h"
#include "game/core/IEventSubscribable.h"

namespace game {

class PopularityGauge final : public engine::Component, public IEventSubscribable<GameEventType> {
public:
    CHOPPER_COMPONENT(PopularityGauge)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_barFillImage", _barFillImage);
        Field(v, "_barFillShadowImage", _barFillShadowImage);
    }

    static constexpr float FILL_SECONDS = 0.33f;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEvent(GameEventType eventType) override { (void)eventType; }

    void SetBarValue(float value);  // fill fraction 0..1

private:
    engine::Handle<engine::Image> _barFillImage;
    engine::Handle<engine::Image> _barFillShadowImage;
    engine::TweenHandle _barFillSeq;
    engine::Handle<engine::Transform> _mainCamTransform;
};

}  // namespace game
