/*
 * Makes the skin components known to the engine's type registry and binds the two windows' button
 * handlers to text names. The components go into the registry passed in, while the handlers go
 * through static calls on UiMethods, so the two kinds of registration do not end up in the same
 * argument.
 */
#include "game/ui/skins/SkinTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiCall.h"
#include "game/ui/skins/CharSkinTab.h"
#include "game/ui/skins/GuitarSkinTab.h"
#include "game/ui/skins/SkinCell.h"
#include "game/ui/skins/SkinDisplay.h"
#include "game/ui/skins/SkinRewardWindowHandler.h"
#include "game/ui/skins/SkinShopWindowHandler.h"

namespace game {

void RegisterSkinTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<SkinShopWindowHandler>();
    registry.RegisterComponent<CharSkinTab>();
    registry.RegisterComponent<GuitarSkinTab>();
    registry.RegisterComponent<SkinCell>();
    registry.RegisterComponent<SkinDisplay>();
    registry.RegisterComponent<SkinRewardWindowHandler>();

    using engine::UiMethods;
    // The name is plain text that the compiler does not compare with the method, so a rename has
    // to change both. Each tab has its own method without arguments, which passes a fixed index on
    // to OnClickTabButton.
    UiMethods::Register<SkinShopWindowHandler>("OnClickCharTabButton",
                                               &SkinShopWindowHandler::OnClickCharTabButton);
    UiMethods::Register<SkinShopWindowHandler>("OnClickGuitarTabButton",
                                               &SkinShopWindowHandler::OnClickGuitarTabButton);
    UiMethods::Register<SkinShopWindowHandler>("OnClickCloseButton",
                                               &SkinShopWindowHandler::OnClickCloseButton);
    UiMethods::Register<SkinRewardWindowHandler>("OnClickUseButton",
                                                 &SkinRewardWindowHandler::OnClickUseButton);
    UiMethods::Register<SkinRewardWindowHandler>("OnClickNotUseButton",
                                                 &SkinRewardWindowHandler::OnClickNotUseButton);
}

}  // namespace game
