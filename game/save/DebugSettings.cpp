/*
 * Hands the switches, colours and camera values of one debug preset to a field visitor, each
 * paired with a text name equal to its member's, so one list serves whatever the visitor does with
 * them.
 */
#include "game/save/DebugSettings.h"

namespace game {

// A field added to the struct needs a line here too, or visitors pass over it, while the defaulted
// operator== in the header compares it without further work.
void DebugSettings::VisitFields(engine::FieldVisitor& v) {
    Field(v, "ShowAllUI", ShowAllUI);
    Field(v, "ShowSettingsButton", ShowSettingsButton);
    Field(v, "ShowCoin", ShowCoin);
    Field(v, "ShowCurrentLevel", ShowCurrentLevel);
    Field(v, "ShowUpgrades", ShowUpgrades);
    Field(v, "ShowSkinShop", ShowSkinShop);
    Field(v, "ShowNavigation", ShowNavigation);
    Field(v, "ShowOnboarding", ShowOnboarding);
    Field(v, "ShowStackPoint", ShowStackPoint);
    Field(v, "ShowPraise", ShowPraise);
    Field(v, "ShowCoinPick", ShowCoinPick);
    Field(v, "ShowFailUI", ShowFailUI);
    Field(v, "ShowEndUI", ShowEndUI);
    Field(v, "SkyBoxTopColor", SkyBoxTopColor);
    Field(v, "SkyBoxEquatorColor", SkyBoxEquatorColor);
    Field(v, "SkyBoxBottomColor", SkyBoxBottomColor);
    Field(v, "EnableFog", EnableFog);
    Field(v, "FogColor", FogColor);
    Field(v, "ShowEnv", ShowEnv);
    Field(v, "EnableCamShake", EnableCamShake);
    Field(v, "PlayingCamRotX", PlayingCamRotX);
    Field(v, "PlayingCamRotY", PlayingCamRotY);
    Field(v, "PlayingCamDampingX", PlayingCamDampingX);
    Field(v, "PlayingCamDampingY", PlayingCamDampingY);
    Field(v, "PlayingCamDampingZ", PlayingCamDampingZ);
    Field(v, "PlayingCamFOV", PlayingCamFOV);
}

}  // namespace game
