/*
 * Holds no types of its own: the one registry goes by reference through fourteen module functions
 * in turn, and each is left to add what its module owns. A new type in a known module belongs in
 * that module's function, as AudioTypes.cpp shows; a new module needs its header included here and
 * a call below.
 */
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/audio/AudioTypes.h"
#include "game/camera/CameraTypes.h"
#include "game/characters/CharacterTypes.h"
#include "game/chopper/ChopperTypes.h"
#include "game/core/GameFlowTypes.h"
#include "game/debug/DebugTypes.h"
#include "game/flow/LevelTypes.h"
#include "game/input/InputTypes.h"
#include "game/sandbox/SandboxTypes.h"
#include "game/save/SaveTypes.h"
#include "game/settings/SettingsTypes.h"
#include "game/stage/StageTypes.h"
#include "game/ui/WindowTypes.h"
#include "game/ui/skins/SkinTypes.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterGameFlowTypes(registry);
    RegisterChopperTypes(registry);
    RegisterSandboxTypes(registry);
    RegisterCharacterTypes(registry);
    RegisterCameraTypes(registry);
    RegisterInputTypes(registry);
    RegisterSettingsTypes(registry);
    RegisterSaveTypes(registry);
    RegisterLevelTypes(registry);
    RegisterStageTypes(registry);
    RegisterWindowTypes(registry);
    RegisterAudioTypes(registry);
    RegisterSkinTypes(registry);
    RegisterDebugTypes(registry);
}

}  // namespace game
