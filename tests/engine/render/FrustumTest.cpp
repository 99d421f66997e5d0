#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"

namespace {

using engine::Matrix4x4;
using engine::Vector3;

// The camera's own projection: left-handed, looking down +Z from the origin, 90 degrees
// high, square, seeing from 1 to 100.
const Matrix4x4 PROJECTION = glm::perspectiveLH_NO(90.0f * engine::DEG_TO_RAD, 1.0f, 1.0f, 100.0f);

TEST(FrustumTest, BoxesInsideOrCrossingThePlanesAreSeenAndOthersNot) {
    const engine::Frustum frustum(PROJECTION);
    struct Case {
        Vector3 position;
        float scale;
        bool seen;
    };
    for (const Case& c : {Case{{0, 0, 10}, 1, true},        // ahead
                          Case{{0, 0, -10}, 1, false},      // behind
                          Case{{0, 0, 0.8f}, 1, true},      // crossing the near plane
                          Case{{0, 0, 0.5f}, 0.2f, false},  // wholly before it
                          Case{{0, 0, 150}, 1, false},      // beyond the far plane
                          Case{{0, 0, 100.4f}, 1, true},    // crossing it
                          Case{{12, 0, 10}, 1, false},      // right of the view
                          Case{{12, 0, 10}, 5, true},       // reaching into it
                          Case{{0, -12, 10}, 1, false},     // below
                          Case{{0, 10.4f, 10}, 1, true}}) {
        const Matrix4x4 model = glm::scale(glm::translate(Matrix4x4(1.0f), c.position), Vector3(c.scale));
        EXPECT_EQ(frustum.SeesBox(model, Vector3(0.0f), Vector3(0.5f)), c.seen)
            << c.position.x << " " << c.position.y << " " << c.position.z << " scale " << c.scale;
    }
}

TEST(FrustumTest, TheBoxIsTurnedAndPlacedByTheModelMatrix) {
    const engine::Frustum frustum(PROJECTION);
    // A long thin box off to the right: lying along X it reaches into view, standing it does not.
    const Matrix4x4 placed = glm::translate(Matrix4x4(1.0f), Vector3(14, 0, 10));
    EXPECT_TRUE(frustum.SeesBox(placed, Vector3(0.0f), Vector3(5.0f, 0.5f, 0.5f)));
    const Matrix4x4 standing = glm::rotate(placed, 90.0f * engine::DEG_TO_RAD, Vector3(0, 0, 1));
    EXPECT_FALSE(frustum.SeesBox(standing, Vector3(0.0f), Vector3(5.0f, 0.5f, 0.5f)));
    // An off-centre box: the centre moves it.
    EXPECT_FALSE(frustum.SeesBox(Matrix4x4(1.0f), Vector3(0, 0, -5), Vector3(0.5f)));
    EXPECT_TRUE(frustum.SeesBox(Matrix4x4(1.0f), Vector3(0, 0, 5), Vector3(0.5f)));
}

}  // namespace
