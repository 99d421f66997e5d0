/*
 * Checks how a camera maps between world and screen, and which cameras are listed and drawn.
 * Screen points carry pixels in x and y and the distance from the camera in z, which is what lets
 * a point be turned back into a world position. The fixture sets the screen size and a tilted
 * pose, and the mapping tests go there and back or compare with positions known in advance. The
 * later tests replace the screen by a texture and cover layers, tags and list order.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::Vector3;

class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Half of this size gives the centre, (270, 585), which the tests below expect.
        engine::Screen::SetSize(540, 1170);
        camera = engine::GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetFieldOfView(45.0f);
        // Moved off the origin and turned about two axes, so that a swapped axis or a wrong sign
        // does not cancel out.
        camera->GetTransform().SetPositionAndRotation({2.0f, 7.0f, -20.0f},
                                                      engine::Euler({10.0f, 5.0f, 0.0f}));
    }
    Camera* camera = nullptr;
};

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, PointInFrontOfCameraLandsAtScreenCentreWithItsDistance) {
    const Vector3 ahead = camera->GetTransform().Position() + camera->GetTransform().Forward() * 12.0f;
    ExpectNear(camera->WorldToScreenPoint(ahead), {270.0f, 585.0f, 12.0f}, 1e-3f);
}

TEST_F(CameraTest, WorldScreenWorldRoundTripsAcrossTheView) {
    const Vector3 points[] = {
        {0.0f, 0.0f, 0.0f}, {8.0f, 12.0f, 3.0f}, {-5.0f, 4.0f, -10.0f}, {20.0f, -3.0f, 40.0f}};
    for (const Vector3& world : points) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // The way back relies on a positive distance, so the points must lie in front of the
        // camera.
        ASSERT_GT(screen.z, 0.0f);
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
    }
}

TEST_F(CameraTest, ScreenWorldScreenRoundTripsAtCornersAndCentre) {
    const Vector3 screens[] = {
        {0.0f, 0.0f, 5.0f}, {540.0f, 1170.0f, 30.0f}, {270.0f, 585.0f, 1.0f}, {100.0f, 900.0f, 9.0f}};
    for (const Vector3& screen : screens) {
        // Looser than the world tolerance because x and y are pixels here, with values up to 1170.
        ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 1e-2f);
    }
}

// With no rotation the camera looks along +z from -10, so the origin is straight ahead. Screen y
// grows upwards, as in the world and unlike many window systems.
TEST_F(CameraTest, RightAndUpOnScreenAreRightAndUpInTheWorld) {
    camera->GetTransform().SetPositionAndRotation({0.0f, 0.0f, -10.0f}, engine::QUATERNION_IDENTITY);
    const Vector3 right = camera->WorldToScreenPoint({1.0f, 0.0f, 0.0f});
    const Vector3 up = camera->WorldToScreenPoint({0.0f, 1.0f, 0.0f});
    EXPECT_GT(right.x, 270.0f);
    EXPECT_NEAR(right.y, 585.0f, 1e-3f);
    EXPECT_GT(up.y, 585.0f);
    EXPECT_LT(camera->WorldToScreenPoint({0.0f, 0.0f, -20.0f}).z, 0.0f);  // behind
}

TEST_F(CameraTest, ScreenPointRayPassesThroughThePointItCameFrom) {
    const Vector3 world{3.0f, 9.0f, 4.0f};
    const engine::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
    const Vector3 toPoint = world - ray.origin;
    // The cross product of two unit vectors is zero when they are parallel, but also when they are
    // opposite. The dot product below rules out a ray that points backwards.
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(toPoint))), 0.0f, 1e-4f);
    EXPECT_GT(glm::dot(ray.direction, toPoint), 0.0f);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
}

// The texture's size takes the place of the screen's: 512 / 256 gives an aspect of 2, and the
// centre moves from (270, 585) to (256, 128).
TEST_F(CameraTest, RenderTextureTargetSetsPixelSizeAndAspect) {
    engine::RenderTexture texture(512, 256);
    camera->SetTargetTexture(&texture);
    EXPECT_EQ(camera->PixelWidth(), 512);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    const Vector3 ahead = camera->GetTransform().Position() + camera->GetTransform().Forward() * 3.0f;
    ExpectNear(camera->WorldToScreenPoint(ahead), {256.0f, 128.0f, 3.0f}, 1e-3f);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    camera->SetCullingMask((1 << 13) | (1 << 14));
    EXPECT_TRUE(camera->DrawsLayer(13));
    EXPECT_TRUE(camera->DrawsLayer(14));
    EXPECT_FALSE(camera->DrawsLayer(0));
    // -1 has all 32 bits set, so the highest layer is drawn too.
    camera->SetCullingMask(-1);
    EXPECT_TRUE(camera->DrawsLayer(31));
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCameraAndOffscreenCamerasListFirst) {
    // A camera exists and is enabled, but it does not count as the main one without the tag.
    EXPECT_EQ(Camera::Main(), nullptr);
    camera->GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), camera);
    Camera* preview = engine::GameObject::Create("Preview")->AddComponent<Camera>();
    engine::RenderTexture texture;
    preview->SetTargetTexture(&texture);
    // Even with a depth of 5 the camera that draws to a texture comes first, so its picture is
    // ready for those that follow.
    preview->SetDepth(5.0f);
    EXPECT_THAT(Camera::AllCameras(), testing::ElementsAre(preview, camera));
    // Disabling takes the camera out of the list and out of the running for main, although it
    // keeps its tag.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_THAT(Camera::AllCameras(), testing::ElementsAre(preview));
}

}  // namespace
