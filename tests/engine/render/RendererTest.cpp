/*
 * Draws small scenes into a 90 by 160 window and judges them by pixels read back and by the last
 * frame's counts of draws and triangles. The fixture supplies one camera at z -10 looking along +Z
 * over a blue clear; a test adds its objects and settings, steps a frame, and only then reads,
 * since pixels and counts describe the frame already drawn. Materials, textures and draw lists are
 * locals handed over by address, so they must outlast the frames that use them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/services/QualitySettings.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr int WIDTH = 90;
constexpr int HEIGHT = 160;

// Renders offscreen on whatever GL the machine has (software on a machine without a
// GPU); a machine where GL cannot start fails in SetUp with the reason.
class RendererTest : public testing_support::EngineTest {
protected:
    void ConfigureEngine(engine::EngineOptions& options) override {
        options.render = true;
        options.windowWidth = WIDTH;
        options.windowHeight = HEIGHT;
    }
    // The base SetUp goes first because the engine it starts owns the renderer asked for next. A
    // failed ASSERT here makes GoogleTest skip the test body, so the tests use the renderer
    // pointer unchecked.
    void SetUp() override {
        EngineTest::SetUp();
        renderer = GetEngine().GetSystem<engine::Renderer>();
        ASSERT_NE(renderer, nullptr);
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->GetGameObject().SetTag("MainCamera");
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(BLUE);
        camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    }

    // The box keeps using the caller's material, so a later edit to that material shows on it. The
    // mesh is one unit wide: at the origin with scale 2 its front face lies at z -1, which is 9
    // from the camera.
    engine::MeshRenderer* AddBox(const Vector3& position, engine::Material* material, float scale = 1.0f) {
        auto* box = engine::GameObject::Create("Box")->AddComponent<engine::MeshRenderer>();
        box->GetTransform().SetPosition(position);
        box->GetTransform().SetLocalScale(Vector3(scale));
        box->SetSharedMaterial(material);
        return box;
    }

    // Texture rows count from the top, so the row is flipped: 2 from the bottom of 160 is row 157.
    // Each call reads the whole screen back again.
    Color ScreenPixel(int x, int yFromBottom) {
        const std::unique_ptr<engine::Texture> pixels = renderer->ReadScreenPixels();
        return pixels->GetPixel(x, pixels->Height() - 1 - yFromBottom);
    }

    // Alpha is left out of the comparison. The default tolerance of 0.03 is between seven and
    // eight steps of an 8-bit channel, room for rounding and small driver differences.
    static void ExpectColor(const Color& actual, const Color& expected, float tolerance = 0.03f) {
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
    }

    static constexpr Color BLUE{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Renderer* renderer = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(RendererTest, FlatUnlitBoxCoversTheCentreAndTheClearColourTheRest) {
    engine::Material unlit("Unlit/Color");
    unlit.SetMainColor(RED);
    AddBox({0.0f, 0.0f, 0.0f}, &unlit, 2.0f);
    StepFrames(1);
    ExpectColor(ScreenPixel(WIDTH / 2, HEIGHT / 2), RED);
    ExpectColor(ScreenPixel(2, 2), BLUE);
    EXPECT_EQ(renderer->LastFrameStats().cameras, 1);
}

TEST_F(RendererTest, ToonShadingShowsTheMainColourTowardsTheSunAndTheShadeColourAway) {
    // The direction is the way the light travels, not where the sun stands, so the side of the
    // sphere facing -X, left on screen, is the lit one.
    engine::RenderSettings::SetSunDirection({1.0f, 0.0f, 0.0f});  // light travels to +X
    engine::Material toon;
    toon.SetMainColor(RED);
    toon.SetColor("_SColor", Color(0.0f, 1.0f, 0.0f, 1.0f));
    auto* sphere = AddBox({0.0f, 0.0f, 0.0f}, &toon, 4.0f);
    sphere->SetPrimitive(engine::PrimitiveType::Sphere);
    StepFrames(1);
    ExpectColor(ScreenPixel(WIDTH / 2 - 20, HEIGHT / 2), RED);                // faces -X, lit
    ExpectColor(ScreenPixel(WIDTH / 2 + 20, HEIGHT / 2), Color(0, 1, 0, 1));  // faces +X, shaded
}

TEST_F(RendererTest, FadeMaterialBlendsOverWhatIsBehindAndSkipsDepthWrites) {
    engine::Material fade("Unlit/Color");
    fade.SetMainColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    fade.SetInt("_SrcBlend", 5);
    fade.SetInt("_DstBlend", 10);
    fade.SetInt("_ZWrite", 0);
    fade.SetRenderQueue(engine::RenderQueue::Transparent);
    AddBox({0.0f, 0.0f, 0.0f}, &fade, 2.0f);
    StepFrames(1);
    // Red at alpha 0.5 over the blue clear gives red 0.5 * 1 + 0.5 * 0 = 0.5 and blue 0.5 * 0 +
    // 0.5 * 1 = 0.5.
    ExpectColor(ScreenPixel(WIDTH / 2, HEIGHT / 2), Color(0.5f, 0.0f, 0.5f, 1.0f), 0.05f);
}

TEST_F(RendererTest, BoxesSharingAMaterialStateDrawInOneCallWhateverTheirColours) {
    engine::Material shared;
    for (int i = 0; i < 12; ++i) {
        // Four columns and three rows, one unit apart: box 7 gets column 3 and row 1, so it stands
        // at x 1.5, y 0.
        engine::MeshRenderer* box =
            AddBox({static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4) - 1.0f, 0.0f}, &shared, 0.5f);
        // Material() gives this box a copy of its own, unlike the shared one it was given, so
        // twelve materials differing only in colour reach the renderer.
        box->Material()->SetMainColor(Color(static_cast<float>(i) / 12.0f, 0.5f, 0.2f, 1.0f));  // own copies
    }
    StepFrames(1);
    // A differing colour must not split the batch: twelve boxes of 12 triangles make 144 in a
    // single draw.
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 1);
    EXPECT_EQ(renderer->LastFrameStats().triangles, 12 * 12);
}

// A round mesh covering many pixels keeps every triangle; small on screen it is drawn
// from a coarser level (a block's rounding in one step, then the plain box), and still
// covers its place.
TEST_F(RendererTest, RoundMeshesSmallOnScreenDrawFromCoarserLevels) {
    engine::Material unlit("Unlit/Color");
    unlit.SetMainColor(RED);
    using engine::PrimitiveType;
    // The products show the grid behind each count: a sphere goes from 24 * 16 cells of two
    // triangles, 768, down to 6 * 4 * 2 = 48. A rounded box has six faces of 5 * 5 cells, 300
    // triangles, then 3 * 3 cells, 108, and ends as a plain box of 12.
    const struct {
        PrimitiveType primitive;
        float scale;
        int triangles;
    } cases[] = {
        {PrimitiveType::Sphere, 4.0f, 24 * 16 * 2},       {PrimitiveType::Sphere, 1.0f, 12 * 8 * 2},
        {PrimitiveType::Sphere, 0.6f, 8 * 5 * 2},         {PrimitiveType::Sphere, 0.3f, 6 * 4 * 2},
        {PrimitiveType::RoundedBox, 4.0f, 6 * 5 * 5 * 2}, {PrimitiveType::RoundedBox, 1.0f, 6 * 3 * 3 * 2},
        {PrimitiveType::RoundedBox, 0.3f, 6 * 2}};
    for (const auto& c : cases) {
        engine::MeshRenderer* mesh = AddBox({0.0f, 0.0f, 0.0f}, &unlit, c.scale);
        mesh->SetPrimitive(c.primitive);
        StepFrames(1);
        EXPECT_EQ(renderer->LastFrameStats().triangles, c.triangles) << "scale " << c.scale;
        ExpectColor(ScreenPixel(WIDTH / 2, HEIGHT / 2), RED);
        // The meshes stay in the scene at the same spot, so one left enabled would add its
        // triangles to the next case's count.
        mesh->SetEnabled(false);
    }
}

// Effects next to each other in the drawing order with the same look are one draw.
TEST_F(RendererTest, LinesSharingAMaterialDrawInOneCall) {
    engine::Material unlit("Unlit/Color");
    for (int i = 0; i < 3; ++i) {
        auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
        // Two points make one segment, drawn as a quad of two triangles, hence 3 * 2 for the three
        // lines.
        line->SetPositions({{-2.0f, static_cast<float>(i), 0.0f}, {2.0f, static_cast<float>(i), 0.0f}});
        line->SetSharedMaterial(&unlit);
    }
    StepFrames(1);
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 1);
    EXPECT_EQ(renderer->LastFrameStats().triangles, 3 * 2);
}

// Past the quality level's budget of particles on screen, every system draws the same
// share of its own: two bursts of 10 under a budget of 6 draw 3 each.
TEST_F(RendererTest, ParticlesPastTheQualityBudgetThinOutEvenlyInEverySystem) {
    for (int i = 0; i < 2; ++i) {
        auto* sparks = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
        // Stopping before the burst leaves the ten particles emitted by hand as the ones to count,
        // and a fixed lifetime of 10 seconds keeps them alive through both frames.
        sparks->Stop(true);
        sparks->SetStartLifetime(10.0f, 10.0f);
        sparks->Emit(10);
    }
    StepFrames(1);
    EXPECT_EQ(renderer->LastFrameStats().triangles, 20 * 2);
    // Nothing is emitted between the two frames, so the fall from 40 triangles to 12 comes from
    // the level alone: 6 of 20 particles is a share of 0.3, or 3 from each burst, at two triangles
    // apiece.
    engine::QualitySettings::SetQualityLevel(2);  // the fixture's High: 6 at once
    StepFrames(1);
    EXPECT_EQ(renderer->LastFrameStats().triangles, 6 * 2);
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 1);
}

TEST_F(RendererTest, CullingMaskHidesLayersTheCameraDoesNotDraw) {
    engine::Material unlit("Unlit/Color");
    unlit.SetMainColor(RED);
    AddBox({0.0f, 0.0f, 0.0f}, &unlit, 2.0f)->GetGameObject().SetLayer(5);
    // A layer number is a bit position in the mask: clearing bit 5 leaves the other layers drawn
    // and drops the box, which was put on layer 5. The draw count of 0 shows it was skipped, not
    // merely covered.
    camera->SetCullingMask(~(1 << 5));
    StepFrames(1);
    ExpectColor(ScreenPixel(WIDTH / 2, HEIGHT / 2), BLUE);
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 0);
}

TEST_F(RendererTest, MeshesOutOfTheCamerasViewCostNoDraws) {
    engine::Material unlit("Unlit/Color");
    AddBox({0.0f, 0.0f, -20.0f}, &unlit);  // behind the camera
    AddBox({40.0f, 0.0f, 0.0f}, &unlit);   // far to the right
    // The outline is a draw of its own, so it too has to be dropped along with its mesh for the
    // count to stay at 0.
    AddBox({0.0f, 0.0f, 2000.0f}, &unlit)
        ->GetGameObject()
        .AddComponent<engine::OutlineHighlight>();  // past far
    StepFrames(1);
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 0);

    // The three unseen boxes are still in the scene, so one draw of 12 triangles means that just
    // the new box got through.
    AddBox({0.0f, 0.0f, 0.0f}, &unlit);
    StepFrames(1);
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 1);
    EXPECT_EQ(renderer->LastFrameStats().triangles, 12);
}

TEST_F(RendererTest, EveryFogModeFadesTheSurfaceTowardsTheFogColourByDistance) {
    engine::Material unlit("Unlit/Color");
    unlit.SetMainColor(RED);
    AddBox({0.0f, 0.0f, 0.0f}, &unlit, 2.0f);  // its front face 9 from the camera
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    engine::RenderSettings::SetFogDistances(0.0f, 20.0f);
    engine::RenderSettings::SetFogDensity(0.07f);
    struct Case {
        engine::FogMode mode;
        float visibility;
    };
    // The fog is black and the box red, so the red channel equals the share of the surface still
    // visible. At distance 9 that is (20 - 9) / 20 = 0.55 for linear, exp(-0.63), about 0.53, for
    // exponential, and exp(-0.3969), about 0.67, for squared. The distances serve the first mode
    // and the density the other two.
    for (const Case& c : {Case{engine::FogMode::Linear, 11.0f / 20.0f},
                          Case{engine::FogMode::Exponential, std::exp(-0.07f * 9.0f)},
                          Case{engine::FogMode::ExponentialSquared, std::exp(-0.63f * 0.63f)}}) {
        engine::RenderSettings::SetFogMode(c.mode);
        StepFrames(1);
        EXPECT_NEAR(ScreenPixel(WIDTH / 2, HEIGHT / 2).r, c.visibility, 0.03f) << static_cast<int>(c.mode);
    }
}

TEST_F(RendererTest, RenderTextureCameraRendersOnlyWhileEnabled) {
    engine::Material unlit("Unlit/Color");
    unlit.SetMainColor(RED);
    // At x 50 the box is out of the main camera's sight, and the preview camera is placed 5 units
    // in front of its centre.
    AddBox({50.0f, 0.0f, 0.0f}, &unlit, 2.0f);
    auto* preview = engine::GameObject::Create("Preview")->AddComponent<engine::Camera>();
    preview->GetTransform().SetPosition({50.0f, 0.0f, -5.0f});
    preview->SetClearFlags(engine::CameraClearFlags::SolidColor);
    preview->SetBackgroundColor(Color(1.0f));
    engine::RenderTexture texture(64, 64);
    preview->SetTargetTexture(&texture);

    StepFrames(1);
    // Kept so that the frames stepped while the camera is disabled can be shown to leave the
    // texture untouched.
    const uint64_t rendered = texture.RenderedFrame();
    EXPECT_GT(rendered, 0u);
    ExpectColor(renderer->ReadPixels(texture)->GetPixel(32, 32), RED);
    ExpectColor(renderer->ReadPixels(texture)->GetPixel(1, 1), Color(1.0f));

    preview->SetEnabled(false);
    // Recolouring the box while the preview is off makes an old picture and a new one tell apart:
    // the texture must stay red now and turn green once the camera is enabled again.
    unlit.SetMainColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    StepFrames(3);
    EXPECT_EQ(texture.RenderedFrame(), rendered);
    ExpectColor(renderer->ReadPixels(texture)->GetPixel(32, 32), RED);  // what it drew last

    preview->SetEnabled(true);
    StepFrames(1);
    ExpectColor(renderer->ReadPixels(texture)->GetPixel(32, 32), Color(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(RendererTest, SkyFogAndOutlineChangeWhatTheScreenShows) {
    engine::Material sky("Skybox/Gradient");
    sky.SetColor("_TopColor", Color(1.0f, 0.0f, 0.0f, 1.0f));
    sky.SetColor("_EquatorColor", Color(0.0f, 1.0f, 0.0f, 1.0f));
    sky.SetColor("_BottomColor", Color(0.0f, 0.0f, 1.0f, 1.0f));
    engine::RenderSettings::SetSkybox(&sky);
    camera->SetClearFlags(engine::CameraClearFlags::Skybox);
    // At 90 degrees the half height of the view equals the distance, so a length at distance d
    // covers length / d * 80 pixels here.
    camera->SetFieldOfView(90.0f);
    engine::Material white("Unlit/Color");
    engine::MeshRenderer* box = AddBox({0.0f, 0.0f, 0.0f}, &white, 2.0f);
    auto* outline = box->GetGameObject().AddComponent<engine::OutlineHighlight>();
    outline->SetOutlineColor(Color(1.0f, 0.0f, 1.0f, 1.0f));
    outline->SetOutlineWidth(4.0f);
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    engine::RenderSettings::SetFogDistances(0.0f, 20.0f);  // the box, 9 away, about half fogged
    StepFrames(1);

    // The top edge looks up by about 45 degrees, not straight up, so some of the equator's green
    // is mixed in and red is merely expected to dominate.
    EXPECT_GT(ScreenPixel(WIDTH / 2, HEIGHT - 2).r, 0.6f);  // the sky's top above
    EXPECT_GT(ScreenPixel(WIDTH / 2, 2).b, 0.6f);           // its bottom below
    const Color centre = ScreenPixel(WIDTH / 2, HEIGHT / 2);
    // White fogged towards black at distance 9 of 20 leaves 11 / 20 = 0.55.
    EXPECT_NEAR(centre.r, 0.55f, 0.08f);
    const float halfBox = 1.0f / 9.0f * (HEIGHT / 2.0f);  // the box's half width on screen
    // The box's edge is 1 / 9 * 80, about 8.9 pixels, from the centre; cut to 8 and moved by 2,
    // the sample is 10 to the right, inside the 4-pixel outline. Its full magenta also shows that
    // the fog does not dim the outline.
    const Color rim = ScreenPixel(WIDTH / 2 + static_cast<int>(halfBox) + 2, HEIGHT / 2);
    ExpectColor(rim, Color(1.0f, 0.0f, 1.0f, 1.0f));

    outline->SetEnabled(false);
    StepFrames(1);
    // Without the outline the same pixel shows the sky near the horizon, which is mostly the
    // equator's green, so blue must have dropped.
    EXPECT_LT(ScreenPixel(WIDTH / 2 + static_cast<int>(halfBox) + 2, HEIGHT / 2).b, 0.5f);
}

TEST_F(RendererTest, DrawListsDrawOverTheSceneInSortOrderInsideTheirClip) {
    engine::DrawList2D back;
    back.AddRect({0, 0}, {WIDTH, HEIGHT}, RED);
    engine::DrawList2D front;
    // The rectangle is 40 wide but the clip 20, so the point (30, 30) lies in the rectangle and
    // outside the clip: red there proves the clip cut it.
    front.SetClip(engine::ScreenRect{0, 0, 20, 20});
    front.AddRect({0, 0}, {40, 40}, Color(0.0f, 1.0f, 0.0f, 1.0f));
    // A provider is called for each frame until it is removed, whereas a list submitted directly
    // has to be submitted again. The lambda refers to the local list, so the returned id is needed
    // to remove it before the list goes.
    const int provider = renderer->AddFrameProvider([&](engine::Renderer& r) { r.Submit2D(front, 10); });
    renderer->Submit2D(back, 0);
    StepFrames(1);
    ExpectColor(ScreenPixel(5, 5), Color(0.0f, 1.0f, 0.0f, 1.0f));
    ExpectColor(ScreenPixel(30, 30), RED);  // outside the clip
    renderer->RemoveFrameProvider(provider);
    StepFrames(1);  // lists last one frame
    ExpectColor(ScreenPixel(5, 5), BLUE);
}

// Textures edited in place show their edits, whether a few rows or all of them were
// uploaded again; an alpha mask draws the vertex colour with its coverage.
TEST_F(RendererTest, EditedTexturesAndAlphaMasksShowWhatTheyHold) {
    engine::Texture picture(4, 4, RED);
    engine::Texture mask(4, 4, Color(0.0f), engine::TextureFormat::Alpha8);
    mask.SetPixel(0, 3, Color(1.0f));  // the bottom-left pixel, rows being from the top
    // Point filtering keeps each sample on one texel's own value, with no blending from its
    // neighbours.
    picture.SetFilter(engine::TextureFilter::Point);
    mask.SetFilter(engine::TextureFilter::Point);
    engine::DrawList2D list;
    list.SetTexture(&picture);
    list.AddRect({0, 0}, {WIDTH / 2.0f, HEIGHT}, Color(1.0f));
    list.SetTexture(&mask);
    list.AddRect({WIDTH / 2.0f, 0}, {WIDTH, HEIGHT}, Color(0.0f, 1.0f, 0.0f, 1.0f));
    const int provider = renderer->AddFrameProvider([&](engine::Renderer& r) { r.Submit2D(list); });
    StepFrames(1);
    ExpectColor(ScreenPixel(5, 5), RED);
    // The mask covers the right half, so a texel is 11.25 pixels wide and 40 high. The sample at
    // (50, 5) falls in the bottom-left texel, the one with coverage.
    ExpectColor(ScreenPixel(WIDTH / 2 + 5, 5), Color(0.0f, 1.0f, 0.0f, 1.0f));
    ExpectColor(ScreenPixel(WIDTH - 5, HEIGHT - 5), BLUE);  // no coverage

    // Rows 0 and 1 (the top half) turn white in one edit, then only the top row black.
    std::vector<uint8_t>& rows = picture.EditRows(0, 2);
    // Two rows of four pixels at four bytes each are 32 bytes, counted from the start because the
    // edit begins at row 0.
    std::fill(rows.begin(), rows.begin() + 2 * 4 * 4, uint8_t{255});
    StepFrames(1);
    ExpectColor(ScreenPixel(5, HEIGHT - 5), Color(1.0f));
    // Height 85 is row 74 from the top, and with 40 screen rows to a texel that is texture row 1,
    // the second edited row.
    ExpectColor(ScreenPixel(5, HEIGHT / 2 + 5), Color(1.0f));
    ExpectColor(ScreenPixel(5, 5), RED);
    for (int x = 0; x < 4; ++x)
        picture.SetPixel(x, 0, Color(0.0f, 0.0f, 0.0f, 1.0f));
    StepFrames(1);
    ExpectColor(ScreenPixel(5, HEIGHT - 5), Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Row 1 was not part of the second edit, so it must still be white from the first: uploading
    // one row leaves the others as they were.
    ExpectColor(ScreenPixel(5, HEIGHT / 2 + 5), Color(1.0f));
    ExpectColor(ScreenPixel(5, 5), RED);
    // The provider refers to the local list, and the list to the local textures, so it has to be
    // removed before they go out of scope.
    renderer->RemoveFrameProvider(provider);
}

TEST_F(RendererTest, ScreenshotWritesAPngOfTheFrame) {
    engine::Material unlit("Unlit/Color");
    AddBox({0.0f, 0.0f, 0.0f}, &unlit, 2.0f);
    const std::string path = testing::TempDir() + "renderer-test-shot.png";
    // A picture left by an earlier run would satisfy the check below, so it is removed first.
    std::remove(path.c_str());
    // The request is only noted here; the file is written when the next frame is drawn.
    renderer->RequestScreenshot(path);
    StepFrames(1);
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char signature[8] = {};
    EXPECT_EQ(std::fread(signature, 1, 8, file), 8u);
    std::fclose(file);
    // A PNG begins with a byte that is not text, followed by the letters P, N and G, so the P is
    // at index 1.
    EXPECT_EQ(signature[1], 'P');
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-folder/shot.png"));
}

}  // namespace
