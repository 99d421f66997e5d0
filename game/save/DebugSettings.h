#pragma once
// One set of presentation switches of the debug window: a value copied on every
// assignment. Zero or false everywhere until the debug views fill in their defaults.

#include "engine/core/Fields.h"
#include "engine/math/Math.h"

namespace game {

struct DebugSettings {
    bool ShowAllUI = false;
    bool ShowSettingsButton = false;
    bool ShowCoin = false;
    bool ShowCurrentLevel = false;
    bool ShowUpgrades = false;
    bool ShowSkinShop = false;
    bool ShowNavigation = false;
    bool ShowOnboarding = false;
    bool ShowStackPoint = false;
    bool ShowPraise = false;
    bool ShowCoinPick = false;
    bool ShowFailUI = false;
    bool ShowEndUI = false;
    engine::Color SkyBoxTopColor = {0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color SkyBoxEquatorColor = {0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color SkyBoxBottomColor = {0.0f, 0.0f, 0.0f, 0.0f};
    bool EnableFog = false;
    engine::Color FogColor = {0.0f, 0.0f, 0.0f, 0.0f};
    bool ShowEnv = false;
    bool EnableCamShake = false;
    float PlayingCamRotX = 0.0f;
    float PlayingCamRotY = 0.0f;
    float PlayingCamDampingX = 0.0f;
    float PlayingCamDampingY = 0.0f;
    float PlayingCamDampingZ = 0.0f;
    float PlayingCamFOV = 0.0f;

    void VisitFields(engine::FieldVisitor& v);  // every field, by name, in order
    bool operator==(const DebugSettings&) const = default;
};

}  // namespace game
