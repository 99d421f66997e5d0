#pragma once
// The coin counter of the build, playing and result windows and the skin shop: the
// stored coins from the save data as a decimal number beside a coin icon. It keeps no
// number of its own (the text is its state) and shows the save data's balance only when
// refreshed, which it does whenever it is enabled.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class StoredCoinArea final : public engine::Component {
public:
    CHOPPER_COMPONENT(StoredCoinArea)
    void VisitFields(engine::FieldVisitor& v) override {
        Field(v, "_coinImageRect", _coinImageRect);
        Field(v, "_coinText", _coinText);
    }

    static constexpr float ICON_RIPPLE_SCALE = 1.4f;
    static constexpr float ICON_RIPPLE_SECONDS = 0.075f;
    static constexpr float VIEW_RIPPLE_SCALE = 1.1f;
    static constexpr float VIEW_RIPPLE_SECONDS = 0.1f;

    void OnEnable() override { Refresh(); }

    void Refresh();             // shows the save data's stored coins
    void Increment(int value);  // adds to the shown number; a text that is no number stays
    void RippleIcon();          // the icon swells and settles, restarted when called again
    void RippleView();          // the same for the whole area
    // Counts the shown number up by `value` over `animTime` after `delay`, then calls back.
    void IncrementalAnimation(int value, float animTime, float delay,
                              std::function<void()> onComplete = nullptr);

    engine::RectTransform* CoinImageRect() const { return _coinImageRect.Get(); }  // where flying coins land
    const std::string& ShownText() const;

private:
    engine::Handle<engine::RectTransform> _coinImageRect;
    engine::Handle<engine::Text> _coinText;
};

}  // namespace game
