/*
 * Makes the UI usable by the rest of the engine: component types go into the type registry and a
 * sprite loader goes into the asset database. The two functions are independent of each other and
 * keep no state of their own.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"
#include "engine/core/ProcessHooks.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEffects.h"

namespace engine {

// A new UI component needs its own line here to be in the registry; including its header is not
// enough.
void RegisterUiTypes(TypeRegistry& registry) {
    registry.RegisterComponent<RectTransform>();
    registry.RegisterComponent<Canvas>();
    // Besides its registration, Canvas has a static reset that must run with the process reset, so
    // it is hooked up here.
    AddProcessResetHook(&Canvas::ResetEnabled);
    registry.RegisterComponent<CanvasScaler>();
    registry.RegisterComponent<CanvasGroup>();
    registry.RegisterComponent<Image>();
    registry.RegisterComponent<RoundedImage>();
    registry.RegisterComponent<RawImage>();
    registry.RegisterComponent<Text>();
    registry.RegisterComponent<UiGradient>();
    registry.RegisterComponent<Shadow>();
    registry.RegisterComponent<Outline>();
    registry.RegisterComponent<Mask>();
    registry.RegisterComponent<RectMask2D>();
    registry.RegisterComponent<Button>();
    registry.RegisterComponent<Toggle>();
    registry.RegisterComponent<Slider>();
    registry.RegisterComponent<Dropdown>();
    registry.RegisterComponent<InputField>();
    registry.RegisterComponent<ScrollSnap>();
    registry.RegisterComponent<EventTrigger>();
    registry.RegisterComponent<ColorPicker>();
    registry.RegisterComponent<GridLayoutGroup>();
    registry.RegisterComponent<HorizontalLayoutGroup>();
    registry.RegisterComponent<VerticalLayoutGroup>();
    registry.RegisterComponent<ContentSizeFitter>();
    registry.RegisterComponent<LayoutElement>();
}

// The loader captures nothing and uses the database passed to it on each call. Its result is a
// unique_ptr, so ownership goes to whoever called the loader.
void RegisterUiLoaders(AssetDatabase& assets) {
    assets.RegisterLoader<Sprite>(
        [](AssetDatabase& database, const std::string& name) -> std::unique_ptr<Sprite> {
            // A name without a PNG gives null before any decoding is tried: for "Coin", the file
            // looked for is Coin.png under sprites.
            if (!database.Exists("sprites", name, ".png")) return nullptr;
            return Sprite::LoadPng(name, database.PathOf("sprites", name, ".png"));
        });
}

}  // namespace engine
