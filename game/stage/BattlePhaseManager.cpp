/*
 * Drives a level from game events. Setup has to run first, since it fills the chip list and sets
 * the index range the handlers rely on. A start button or the player's arrival at a start point
 * leads through a delay towards StartPhase, and an enemy's death leads to EndPhase, which moves
 * the index on. The two phase indices are static, so progress can be read without an instance,
 * while the chips belong to the instance.
 */
#include "game/stage/BattlePhaseManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/ContentError.h"
#include "engine/core/Random.h"
#include "game/chopper/Chopper.h"
#include "game/core/ComponentExtensions.h"
#include "game/core/InGameEvents.h"
#include "game/core/TagName.h"
#include "game/save/SaveDataManager.h"
#include "game/settings/GameSetting.h"
#include "game/ui/BuildPhaseWindow.h"
#include "game/ui/PlayingWindowHandler.h"

namespace game {

namespace {

template <class T>
T* FindTagged(std::string_view tag) {
    // Null both when no object carries the tag and when the object lacks the component; the window
    // handles are therefore tested before use.
    engine::GameObject* object = engine::GameObject::FindWithTag(tag);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// One of the beaten enemy's weapons at random; a basic gun when it had none left.
AttachmentType StolenWeaponOf(const EnemyCore* enemy) {
    // One entry per weapon, not per type, so duplicates raise the odds: with two of one type and
    // one of another, the first is drawn two times in three.
    std::vector<AttachmentType> weapons;
    if (enemy != nullptr && enemy->Chopper() != nullptr) {
        for (const auto& weapon : enemy->Chopper()->AttachedWeapons()) {
            if (weapon) weapons.push_back(weapon->AttachmentType());
        }
    }
    if (weapons.empty()) return AttachmentType::BasicGun;
    return weapons[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(weapons.size())))];
}

}  // namespace

void BattlePhaseManager::Awake() {
    InGameEvents::Subscribe(this);
    _buildPhaseWindow = FindTagged<BuildPhaseWindow>(TagName::BUILD_PHASE_WINDOW);
    _playingWindow = FindTagged<PlayingWindowHandler>(TagName::PLAYING_WINDOW);
}

void BattlePhaseManager::OnDestroy() {
    InGameEvents::Dispose(this);
}

void BattlePhaseManager::Setup() {
    const int32_t clearCount = SaveDataManager::Instance()->Data().ClearCount();
    // Only the address is kept, so the level record must outlive its use here.
    _currentLevelSetting = &GameSetting::Level()->LevelFor(clearCount);
    const auto& phases = _currentLevelSetting->Phases();
    // Index of the last phase: three phases give 2, which is what IsLastPhase compares against.
    _maxPhaseIndex = static_cast<int32_t>(phases.size()) - 1;
    _currentPhaseIndex = 0;

    // Start and width of the chip placed before. With widths 30 and 40 the chips land at x 0 and
    // 30, and the level end at 70.
    float x = 0.0f;
    float w = 0.0f;
    for (size_t i = 0; i < phases.size(); ++i) {
        const bool boss = phases[i] == BattlePhaseType::Boss;
        const auto& templates = boss ? _bossPhaseChipTemplates : _normalPhaseChipTemplates;
        const engine::TemplateAsset& asset =
            *templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
        const engine::GameObject& chosen = asset.Root();
        // Checked on the template before instantiating, so a bad one throws without leaving a
        // stray object in the scene.
        if (chosen.GetComponent<PhaseChip>() == nullptr) {
            throw engine::ContentError(fmt::format(
                "{}: template '{}' has no PhaseChip on its root",
                boss ? "_bossPhaseChipTemplates" : "_normalPhaseChipTemplates", asset.TemplateName()));
        }
        engine::GameObject* created = engine::Instantiate(chosen);
        created->GetTransform().SetParent(&GetTransform(), true);
        PhaseChip* chip = created->GetComponent<PhaseChip>();
        // Must come before SetObjectsVisible, which hands this flag to the enemy's setup.
        chip->SetIsBossPhase(boss);
        _phaseChips.emplace_back(chip);
        // Only the first enemy is shown and set up now; EndPhase reveals each later one when the
        // chip before it is finished.
        chip->SetObjectsVisible(i == 0);
        chip->GetTransform().SetPosition({x + w, 0.0f, 0.0f});
        if (i == 0) _playerStartPointObj->SetPosition(chip->PlayerStartPos()->Position());
        x = chip->GetTransform().Position().x;
        w = chip->ChipWidth();
    }
    if (_levelEndObj) _levelEndObj->SetPosition({x + w, 0.0f, 0.0f});
}

void BattlePhaseManager::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::LevelStartButtonPressed:
        case GameEventType::BossBattleButtonPressed:
            ComponentExtensions::ExecWithDelay(*this, PHASE_START_DELAY, [this] { StartPhase(); });
            break;
        case GameEventType::PlayerReachStartPos:
            // EndPhase has already advanced the index, so this closes the segment the player has
            // just entered, not the one left behind.
            if (PhaseChip* chip = CurrentChip()) chip->SetWallEnabled(true);
            ComponentExtensions::ExecWithDelay(*this, NEXT_PHASE_DELAY, [this] {
                // The last phase doesn't start by itself: the event is raised instead, and
                // StartPhase then waits for a start button event such as BossBattleButtonPressed.
                if (IsLastPhase()) {
                    InGameEvents::Trigger(GameEventType::PlayerReachLastStartPos);
                } else {
                    StartPhase();
                }
            });
            break;
        case GameEventType::PlayerDeath:
            if (PhaseChip* chip = CurrentChip()) chip->SetActivate(false);
            break;
        case GameEventType::EnemyDeath:
            EndPhase();
            break;
        default:
            break;
    }
}

// Returns null outside the row, which lets EndPhase ask for the chip after the current one without
// its own range check.
PhaseChip* BattlePhaseManager::ChipAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(_phaseChips.size())) return nullptr;
    return _phaseChips[static_cast<size_t>(index)].Get();
}

PhaseChip* BattlePhaseManager::CurrentChip() const {
    return ChipAt(_currentPhaseIndex);
}

void BattlePhaseManager::StartPhase() {
    // The chip is activated before PhaseStarted is raised, so listeners find the enemy already
    // told to act.
    if (PhaseChip* chip = CurrentChip()) chip->SetActivate(true);
    InGameEvents::Trigger(GameEventType::PhaseStarted);
}

void BattlePhaseManager::EndPhase() {
    PhaseChip* chip = CurrentChip();
    if (chip == nullptr) return;
    chip->SetActivate(false);
    chip->SetWallEnabled(false);
    // The last phase leaves early: no weapon is stolen and the index stays at the maximum, so
    // IsLastPhase remains true afterwards.
    if (IsLastPhase()) {
        if (engine::GameObject* finish = engine::GameObject::FindWithTag(TagName::PLAYER_FINISH_POS))
            _playerStartPointObj->SetPosition(finish->GetTransform().Position());
        InGameEvents::Trigger(GameEventType::LastPhaseEnded);
        return;
    }
    // Drawn once and captured by value below, so the build window and the delayed notice name the
    // same weapon.
    const AttachmentType stolen = StolenWeaponOf(chip->Enemy());
    if (_buildPhaseWindow) _buildPhaseWindow->AddStolenWeapon(stolen);
    ComponentExtensions::ExecWithDelay(*this, STOLEN_NOTICE_DELAY, [this, stolen] {
        if (_playingWindow) _playingWindow->ShowStoleWeaponUI(stolen);
    });
    PhaseChip* next = ChipAt(_currentPhaseIndex + 1);
    chip->SetWallEnabled(false);
    if (next != nullptr) {
        next->SetWallEnabled(false);
        _playerStartPointObj->SetPosition(next->PlayerStartPos()->Position());
        next->SetObjectsVisible(true);
    }
    // The index moves on after the event is raised, so a listener called during Trigger still
    // reads the finished phase's index.
    InGameEvents::Trigger(GameEventType::PhaseEnded);
    ++_currentPhaseIndex;
}

void BattlePhaseManager::Reset() {
    // The same values as the static initialisers; statics outlive the component and would
    // otherwise carry over.
    _maxPhaseIndex = 2;
    _currentPhaseIndex = 0;
}

}  // namespace game
