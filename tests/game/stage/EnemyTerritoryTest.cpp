// The win at the finish: confetti, the flag in the player's colour and the enemy's
// supporters turning one after another; the audience's own dress and tags.
#include <gmock/gmock.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/chopper/FieldSetter.h"
#include "game/core/InGameEvents.h"
#include "game/core/TagName.h"
#include "game/stage/ArenaAudience.h"
#include "game/stage/EnemyTerritory.h"
#include "support/EngineTest.h"

namespace {

using namespace game;
using chopper_test::SetReference;

// Builds four enemy and two player supporters and a territory with its flag and confetti. The
// tests raise game events and read the result from materials and running particle systems.
class EnemyTerritoryTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The authored tags are wrong on purpose: the enemy's figures start untagged and the
        // player's carry the enemy tag. A figure that kept its template's tag would fail the tag
        // checks or be counted on the wrong side.
        for (int i = 0; i < 4; ++i)
            _enemySupporters.push_back(&MakeFigure(ArenaAudienceType::Enemy, "Untagged"));
        for (int i = 0; i < 2; ++i)
            _playerSupporters.push_back(
                &MakeFigure(ArenaAudienceType::Player, std::string(TagName::ENEMY_AUDIENCE)));

        // The territory is made after the figures and switched on last, so they are all in the
        // scene when it starts.
        engine::GameObject* object = engine::GameObject::Create("EnemyTerritory");
        object->SetActive(false);
        _confetti = &Burst(*object);
        _flag = engine::GameObject::Create("Flag")->AddComponent<engine::MeshRenderer>();
        // Slot 0 is the pole and slot 1 the cloth. The win may replace only slot 1, so both need
        // materials that can be told apart.
        _flag->SetSharedMaterials({&_pole, &_enemyFlag});
        _flagEffect = &Burst(_flag->GetGameObject());
        _territory = object->AddComponent<EnemyTerritory>();
        chopper_test::SetField<std::vector<engine::Object*>>(*_territory, "_confettiEffects", {_confetti});
        SetReference(*_territory, "_flagMesh", _flag);
        SetReference(*_territory, "_flagColorChangeEffect", _flagEffect);
        SetReference(*_territory, "_playerFlagMat", &_playerFlag);
        object->SetActive(true);
        // One frame passes so that work done after activation is finished before a test body
        // starts.
        StepFrames(1);
    }
    // Makes one supporter of the given side. The figure is inactive until its side, mesh, effect
    // and both materials are set, because it dresses and tags itself from them once it is on.
    ArenaAudience& MakeFigure(ArenaAudienceType side, const std::string& authoredTag) {
        engine::GameObject* figure = engine::GameObject::Create("Figure");
        figure->SetTag(authoredTag);
        figure->SetActive(false);
        auto* body = figure->AddComponent<engine::MeshRenderer>();
        auto* audience = figure->AddComponent<ArenaAudience>();
        chopper_test::SetField(*audience, "_audienceType", side);
        SetReference(*audience, "_charMesh", body);
        // The effect sits on the figure itself, which is how a test can later find it with
        // GetComponent.
        SetReference(*audience, "_playerColorChangeEffect", &Burst(*figure));
        SetReference(*audience, "_playerMat", &_playerMat);
        SetReference(*audience, "_enemyMat", &_enemyMat);
        figure->SetActive(true);
        return *audience;
    }
    // Adds a particle system that does not start by itself, so IsPlaying() is true only if the
    // game code started it.
    static engine::ParticleSystem& Burst(engine::GameObject& object) {
        auto* particles = object.AddComponent<engine::ParticleSystem>();
        chopper_test::SetField(*particles, "_playOnAwake", false);
        return *particles;
    }
    // Reads the shared material, so the pointer can be compared with the fixture's own materials.
    static engine::Material* MaterialOf(const ArenaAudience& figure) {
        return figure.GetGameObject().GetComponent<engine::MeshRenderer>()->SharedMaterial();
    }
    // Counts only the enemy's supporters. The player's figures wear the same material from the
    // start and would spoil the count.
    int TurnedCount() const {
        int turned = 0;
        for (const ArenaAudience* figure : _enemySupporters)
            turned += MaterialOf(*figure) == &_playerMat ? 1 : 0;
        return turned;
    }

    // Told apart by address only, so their contents do not matter.
    engine::Material _playerMat, _enemyMat, _pole, _enemyFlag, _playerFlag;
    std::vector<ArenaAudience*> _enemySupporters, _playerSupporters;
    EnemyTerritory* _territory = nullptr;
    engine::ParticleSystem* _confetti = nullptr;
    engine::ParticleSystem* _flagEffect = nullptr;
    engine::MeshRenderer* _flag = nullptr;
};

TEST_F(EnemyTerritoryTest, FiguresWearTheirSideAndAreTaggedByItWhateverTheTemplateSaid) {
    for (const ArenaAudience* figure : _enemySupporters) {
        EXPECT_EQ(MaterialOf(*figure), &_enemyMat);
        EXPECT_EQ(figure->Tag(), TagName::ENEMY_AUDIENCE);
    }
    for (const ArenaAudience* figure : _playerSupporters) {
        EXPECT_EQ(MaterialOf(*figure), &_playerMat);
        EXPECT_EQ(figure->Tag(), TagName::PLAYER_AUDIENCE);
    }
    // The two player figures were tagged as enemies in their templates, so a list built from those
    // tags would hold more than the right four.
    EXPECT_EQ(_territory->EnemyAudiences().size(), 4u) << "only the enemy's supporters";
}

TEST_F(EnemyTerritoryTest, ReachingTheFinishTurnsTheEnemySupportersInItsShuffledOrderOverOneSecond) {
    // Neither the player's death nor the end of the last phase is a win. The wait of 1.2 s is
    // longer than the whole one-second wave, so even a late turn would show up.
    for (GameEventType other : {GameEventType::PlayerDeath, GameEventType::LastPhaseEnded}) {
        InGameEvents::Trigger(other);
        StepSeconds(1.2f);
        EXPECT_EQ(TurnedCount(), 0);
        EXPECT_EQ(_flag->SharedMaterials()[1], &_enemyFlag);
        EXPECT_FALSE(_confetti->IsPlaying());
    }
    // A copy taken before the event, so the order compared below is the one the wave started from.
    const auto order = _territory->EnemyAudiences();
    InGameEvents::Trigger(GameEventType::PlayerReachLevelFinishPos);
    EXPECT_TRUE(_confetti->IsPlaying());
    EXPECT_TRUE(_flagEffect->IsPlaying());
    // Only the cloth changes, and at once: no frame has been stepped since the event.
    EXPECT_THAT(_flag->SharedMaterials(), testing::ElementsAre(&_pole, &_playerFlag));
    // Supporter k turns at k / 4 s: check just before and after each quarter.
    for (int k = 0; k < 4; ++k) {
        // The first supporter turns within the event itself, so the count is 1 at 0 s, 2 at 0.25
        // s, 3 at 0.5 s and 4 at 0.75 s. Four supporters over one second give the quarter-second
        // gap.
        EXPECT_EQ(TurnedCount(), k + 1) << "at " << k * 0.25f << " s";
        EXPECT_EQ(MaterialOf(*order[static_cast<size_t>(k)]), &_playerMat) << "in the shuffled order";
        StepSeconds(0.25f);
    }
    // These figures wore the player's material all along, so the material alone would not reveal a
    // wave that reached them. Their silent particle system does.
    for (const ArenaAudience* figure : _playerSupporters) {
        EXPECT_EQ(MaterialOf(*figure), &_playerMat);
        EXPECT_FALSE(figure->GetGameObject().GetComponent<engine::ParticleSystem>()->IsPlaying())
            << "the wave never touches the player's own supporters";
    }
    for (const ArenaAudience* figure : _enemySupporters)
        EXPECT_EQ(figure->Tag(), TagName::ENEMY_AUDIENCE) << "only the look changes";
}

}  // namespace
