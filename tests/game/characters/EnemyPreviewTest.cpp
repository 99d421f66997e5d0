// The enemy preview: a texture of its own that the camera renders only on request, taken
// to each enemy whose chopper is built, and showing that enemy and nothing else.
#include <gmock/gmock.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/characters/EnemyPreview.h"
#include "game/chopper/FieldSetter.h"
#include "game/core/InGameEvents.h"
#include "support/game/CombatantFixture.h"

namespace {

using namespace engine;
using combatant_test::CombatantTest;

// Puts a flat-coloured box on the enemy, on the player and behind the arena, renders the enemy
// preview once, and reads its texture back to see which colours arrived. The fixture builds the
// preview object before the first frame, and the test then shows an enemy, adds the boxes and asks
// for the render. Each subject has a colour of its own, so finding or missing a colour tells
// whether its box was in the picture.
const Color ENEMY_RED{1.0f, 0.0f, 0.0f, 1.0f};
const Color PLAYER_BLUE{0.0f, 0.0f, 1.0f, 1.0f};
const Color SCENERY_GREEN{0.0f, 1.0f, 0.0f, 1.0f};
const Color BACKDROP{1.0f, 1.0f, 1.0f, 1.0f};

class EnemyPreviewTest : public CombatantTest {
protected:
    void ConfigureEngine(EngineOptions& options) override {
        options.render = true;
        options.windowWidth = 90;
        options.windowHeight = 160;
    }
    // The camera goes on while the object is active and the preview only once it is inactive, so
    // its start-up code waits until the final SetActive(true) and finds both fields filled.
    void BeforeFirstFrame() override {
        GameObject* object = GameObject::Create("EnemyPreview");
        auto* camera = object->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(BACKDROP);
        camera->SetFieldOfView(30.0f);
        // From 12 in front of the enemy, a far plane at 18 ends the view at z = 6. The enemy at z
        // = 0 is inside it; the scenery box centred at z = 10 is 22 away and falls outside.
        camera->SetFarClipPlane(18.0f);
        object->SetActive(false);  // the fields are set before its creation, as content does
        _preview = object->AddComponent<game::EnemyPreview>();
        chopper_test::SetReference(*_preview, "_renderCamera", camera);
        chopper_test::SetField(*_preview, "_cameraPosOffset", Vector3(0.0f, 0.0f, -12.0f));
        object->SetActive(true);
    }
    // The position is set after the parent, so it is a world position wherever the parent stands,
    // and the box then follows that parent.
    MeshRenderer& Box(const Vector3& position, const Color& color, Transform* parent = nullptr,
                      float scale = 1.0f) {
        auto material = std::make_unique<Material>("Unlit/Color");
        material->SetMainColor(color);
        auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
        if (parent != nullptr) box->GetTransform().SetParent(parent, false);
        box->GetTransform().SetPosition(position);
        box->GetTransform().SetLocalScale(Vector3(scale));
        box->SetSharedMaterial(material.get());
        // The renderer was handed a raw pointer, so the fixture keeps the material alive for the
        // rest of the test.
        _materials.push_back(std::move(material));
        return *box;
    }
    // Samples every fourth pixel both ways, so a patch of at least 4 by 4 pixels cannot be missed.
    // Alpha is ignored, and the 0.1 tolerance is far below the distance between any two of the
    // test colours, which is at least 1.
    bool Shows(const Texture& pixels, const Color& color) {
        for (int y = 0; y < pixels.Height(); y += 4) {
            for (int x = 0; x < pixels.Width(); x += 4) {
                const Color p = pixels.GetPixel(x, y);
                if (glm::length(Vector3(p) - Vector3(color)) < 0.1f) return true;
            }
        }
        return false;
    }
    game::EnemyPreview* _preview = nullptr;
    std::vector<std::unique_ptr<Material>> _materials;
};

TEST_F(EnemyPreviewTest, ItRendersTheNewEnemyAloneAndOnlyWhenAsked) {
    LoadArena();
    Renderer& renderer = *GetEngine().GetSystem<Renderer>();
    RenderTexture& texture = *_preview->RenderTexture();
    EXPECT_EQ(texture.Width(), 512);
    EXPECT_EQ(texture.DepthBits(), 24);

    ShowEnemy();  // at (30, 2, 0)
    Box(Enemy().GetTransform().Position(), ENEMY_RED, &Enemy().GetTransform(), 2.0f);
    Box({16.0f, 2.0f, 0.0f}, PLAYER_BLUE, &Player().GetTransform(), 2.0f);  // the player, a segment away
    Box({30.0f, 2.0f, 10.0f}, SCENERY_GREEN, nullptr, 4.0f);                // the stands behind the arena
    // The enemy's (30, 2, 0) plus the offset (0, 0, -12); the preview has moved there before any
    // further frame is stepped.
    EXPECT_TRUE(Approximately(_preview->GetTransform().Position(), Vector3(30.0f, 2.0f, -12.0f)));

    StepFrames(2);
    EXPECT_EQ(texture.RenderedFrame(), 0u) << "off until the build window shows it";
    _preview->SetRender(true);
    StepFrames(1);
    const std::unique_ptr<Texture> pixels = renderer.ReadPixels(texture);
    EXPECT_TRUE(Shows(*pixels, ENEMY_RED));
    // Finding the backdrop too shows that the enemy's box does not fill the picture, so the two
    // absences below mean something.
    EXPECT_TRUE(Shows(*pixels, BACKDROP));
    EXPECT_FALSE(Shows(*pixels, PLAYER_BLUE));
    EXPECT_FALSE(Shows(*pixels, SCENERY_GREEN));
}

}  // namespace
