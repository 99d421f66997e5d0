// The shipped guns dropped, as the build window drops them, on every free face of the
// shipped player choppers, the faces straight above and below the centre included: every
// shot stays in the fight's plane, upward guns fire up, downward guns down, and a plain
// gun straight away from the chopper's centre.
#include <gmock/gmock.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/Rigidbody.h"
#include "game/chopper/BasicBullet.h"
#include "game/chopper/Chopper.h"
#include "game/chopper/ChopperWeapon.h"
#include "support/game/ShippedContentTest.h"

namespace {

using namespace engine;

constexpr float SPACING = 0.95f;  // between neighbouring blocks' centres
constexpr float REACH = 0.75f;    // from a block's centre to a gun on its face

struct Face {
    Vector3 point;
    Vector3 out;
};

class ShippedGunAimTest : public testing_support::ShippedContentTest,
                          public ::testing::WithParamInterface<const char*> {
protected:
    // Faces of blocks with no block and no cockpit beyond them.
    static std::vector<Face> FreeFaces(const game::Chopper& chopper) {
        std::vector<Vector3> taken{chopper.Cockpit()->GetTransform().Position()};
        for (const auto& chip : chopper.BodyChips())
            taken.push_back(chip->GetTransform().Position());
        std::vector<Face> faces;
        for (const auto& chip : chopper.BodyChips()) {
            const Vector3 centre = chip->GetTransform().Position();
            for (const Vector3 out : {VECTOR3_RIGHT, -VECTOR3_RIGHT, VECTOR3_UP, -VECTOR3_UP}) {
                const Vector3 beyond = centre + out * SPACING;
                const bool free = std::none_of(taken.begin(), taken.end(), [&](const Vector3& p) {
                    return glm::length(p - beyond) < 0.6f * SPACING;
                });
                if (free) faces.push_back({centre + out * REACH, out});
            }
        }
        return faces;
    }

    // The direction of the first shot of `kind` dropped at `face` on the chopper that
    // `carrier` carries.
    Vector3 FirstShot(const char* kind, const Face& face, Transform& carrier) {
        GameObject* weapon = Instantiate(*Resources::Load<GameObject>(std::string("Weapons/") + kind));
        weapon->GetTransform().SetParent(&carrier, true);
        weapon->GetTransform().SetPosition(face.point);
        auto* gun = weapon->GetComponent<game::ChopperWeapon>();
        gun->SetEditing(true, &carrier);
        StepFrames(1);  // it turns to face away while dragged
        gun->SetEditing(false, &carrier);
        gun->StartPreviewAction();
        Vector3 direction{0.0f};
        for (game::BasicBullet* bullet : FindObjectsOfType<game::BasicBullet>()) {
            direction = glm::normalize(bullet->GetGameObject().GetComponent<Rigidbody>()->Velocity());
            Destroy(&bullet->GetGameObject());
        }
        Destroy(weapon);
        StepFrames(1);
        return direction;
    }
};

TEST_P(ShippedGunAimTest, GunsOnEveryFreeFaceFireInThePlaneTheWayTheyShow) {
    GameObject* carrier = GameObject::Create("Player");
    carrier->GetTransform().SetPosition({6.0f, 7.0f, 0.0f});
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* instance = Instantiate(*Resources::Load<GameObject>(std::string("Choppers/") + GetParam()),
                                       &carrier->GetTransform());
    const game::Chopper& chopper = *instance->GetComponentInChildren<game::Chopper>();
    StepFrames(1);

    const std::vector<Face> faces = FreeFaces(chopper);
    const float centreX = carrier->GetTransform().Position().x;
    const auto atCentre = std::count_if(faces.begin(), faces.end(), [&](const Face& face) {
        return std::abs(face.point.x - centreX) < 1e-3f && face.out.y != 0.0f;
    });
    ASSERT_GE(atCentre, 1) << "a face straight above or below the centre";
    for (const Face& face : faces) {
        SCOPED_TRACE(testing::Message()
                     << "face at (" << face.point.x - centreX << ", " << face.point.y - 7.0f << ") out ("
                     << face.out.x << ", " << face.out.y << ")");
        const struct {
            const char* kind;
            Vector3 expected;
        } cases[] = {{"UpwardGun", VECTOR3_UP},
                     {"DownwardGun", -VECTOR3_UP},
                     {"BasicGun", glm::normalize(face.point - carrier->GetTransform().Position())}};
        for (const auto& [kind, expected] : cases) {
            const Vector3 shot = FirstShot(kind, face, carrier->GetTransform());
            EXPECT_NEAR(shot.z, 0.0f, 1e-3f) << kind << " fires out of the plane";
            EXPECT_GT(glm::dot(shot, expected), 0.99f)
                << kind << " fires (" << shot.x << ", " << shot.y << ", " << shot.z << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedGunAimTest, ::testing::Values("Player1", "Player2", "Player3"));

}  // namespace
