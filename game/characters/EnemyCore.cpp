/*
 * Gives a segment's enemy its chopper and switches the fight on and off. StartSetup comes first:
 * it builds and skins the chopper, starts the weapon previews and makes the cockpit invincible.
 * StartAction then lifts that and sets weapons and movement going, and StopAction halts both.
 * Until StartSetup has run, StartAction does nothing, as _chopper is still null. When the player
 * dies, the cockpit becomes invincible again.
 */
#include "game/characters/EnemyCore.h"

#include <string>

#include "engine/core/ContentError.h"
#include "engine/core/Random.h"
#include "game/core/InGameEvents.h"
#include "game/core/ListExtensions.h"
#include "game/core/TagName.h"
#include "game/flow/GameManager.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"

namespace game {

namespace {

using TemplateList = std::vector<engine::Handle<engine::TemplateAsset>>;

// Unset entries are reported before a short list, so the count in the second message is one of
// real templates.
void RequireTemplates(const TemplateList& list, size_t least, const char* field, const char* why) {
    size_t present = 0;
    for (const auto& entry : list) {
        if (entry) ++present;
    }
    if (present < list.size())
        throw engine::ContentError(std::string(field) + ": every entry must name a template");
    if (list.size() < least) {
        throw engine::ContentError(std::string(field) + ": needs at least " + std::to_string(least) +
                                   " templates (" + why + "), has " + std::to_string(list.size()));
    }
}

}  // namespace

void EnemyCore::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_chopperBodies", _chopperBodies);
    Field(v, "_chopperBodiesCreative", _chopperBodiesCreative);
    Field(v, "_bossChopperBodies", _bossChopperBodies);
    Field(v, "_bossChopperBodiesCreative", _bossChopperBodiesCreative);
}

void EnemyCore::OnValidate() {
    constexpr const char* NORMAL_WHY = "the first is the tutorial's, the others are drawn outside it";
    // Two at least, because outside the tutorial the draw in GenerateChopper starts at index 1: a
    // single template would leave it nothing to pick.
    RequireTemplates(_chopperBodies, 2, "_chopperBodies", NORMAL_WHY);
    RequireTemplates(_chopperBodiesCreative, 2, "_chopperBodiesCreative", NORMAL_WHY);
    RequireTemplates(_bossChopperBodies, 1, "_bossChopperBodies", "one per boss in the cycle");
    RequireTemplates(_bossChopperBodiesCreative, 1, "_bossChopperBodiesCreative",
                     "one per boss in the cycle");
}

void EnemyCore::Awake() {
    InGameEvents::Subscribe(this);
    _movement.Reset(GetGameObject().GetComponent<EnemyMovement>());
}

void EnemyCore::OnDestroy() {
    InGameEvents::Dispose(this);
}

void EnemyCore::OnTriggerEvent(GameEventType eventType) {
    if (eventType != GameEventType::PlayerDeath || !_chopper) return;
    if (ChopperCockpit* cockpit = _chopper->Cockpit()) cockpit->SetInvincible(true);
}

void EnemyCore::OnPilotKilled() {
    GetGameObject().SetTag(std::string(TagName::UNTAGGED));
}

void EnemyCore::StartSetup(bool isBoss) {
    if (_chopperGenerated) return;
    GenerateChopper(isBoss);
    _chopper->SetOwner(ChopperOwner::Enemy);
    _chopper->SetCharSkin(CHAR_SKIN);
    _chopper->SetBodySkin(0);
    _chopper->SetCockpitSkin(0);
    _chopper->StartAllWeaponPreviewAction();
    // An enemy waits in plain sight for its phase; a saw or a stray shot of the player
    // flying past must not win that phase before it starts.
    if (ChopperCockpit* cockpit = _chopper->Cockpit()) cockpit->SetInvincible(true);
    InGameEvents::Trigger(GameEventType::EnemyChopperGenerated);
    _chopperGenerated = true;
}

void EnemyCore::StartAction() {
    if (!_chopper) return;
    if (ChopperCockpit* cockpit = _chopper->Cockpit()) cockpit->SetInvincible(false);
    _chopper->ActivateBodies();
    _chopper->StartAllWeaponAction();
    if (_movement) _movement->StartMovementJob();
}

void EnemyCore::StopAction() {
    // Each part is tested by itself, so this may be called before StartSetup has built a chopper.
    if (_chopper) _chopper->StopAllWeaponAction();
    if (_movement) _movement->StopMovementJob();
}

// Bosses follow the player's progress in a fixed cycle; normal enemies are drawn at random,
// except on the tutorial level, which has the first one to itself.
void EnemyCore::GenerateChopper(bool isBoss) {
    const bool creative = GameSetting::General()->IsCreative();
    int index = 0;
    const TemplateList* list = nullptr;
    if (isBoss) {
        list = creative ? &_bossChopperBodiesCreative : &_bossChopperBodies;
        SaveDataManager* save = SaveDataManager::Instance();
        const int count = static_cast<int>(list->size());
        // The double remainder keeps the index within 0 to count - 1 even for a negative
        // ClearCount: with 3 bosses, 7 gives 1 and -1 gives (-1 + 3) % 3 = 2. OnValidate's minimum
        // of one template keeps count from being 0.
        index = ((save != nullptr ? save->Data().ClearCount() : 0) % count + count) % count;
    } else {
        list = creative ? &_chopperBodiesCreative : &_chopperBodies;
        index = GameManager::IsTutorialLevel() ? 0 : engine::Random::Range(1, static_cast<int>(list->size()));
    }
    const engine::GameObject& source = list->at(static_cast<size_t>(index))->Root();
    engine::GameObject* instance =
        engine::Instantiate(source, engine::VECTOR3_ZERO, engine::QUATERNION_IDENTITY, &GetTransform());
    instance->GetTransform().SetLocalPosition(engine::VECTOR3_ZERO);

    // A template without this child keeps its weapons as they are.
    if (engine::Transform* weapons = instance->GetTransform().Find(WEAPONS_CHILD)) {
        std::vector<engine::Transform*> mounts = weapons->Children();
        // Only this list of pointers is shuffled, not the scene's own order, which makes the first
        // few entries a random choice.
        ListExtensions::Shuffle(mounts);
        const size_t armed = isBoss ? BOSS_WEAPON_COUNT : NORMAL_WEAPON_COUNT;
        // With 6 mounts a boss keeps 4 and a normal enemy 2, the rest being switched off; a
        // template with fewer mounts than that number shows all of them.
        for (size_t i = 0; i < mounts.size(); ++i)
            mounts[i]->GetGameObject().SetActive(i < armed);
    }
    _chopper.Reset(instance->GetComponentInChildren<game::Chopper>());
}

}  // namespace game
