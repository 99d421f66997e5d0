// The step's damping against Bullet's own: two identical bodies, one damped by Bullet and
// one by ours, through changes of damping and of step length, agree to the last bit.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/physics/BodyDamping.h"

namespace {

struct Case {
    float linear;
    float angular;
    float step;
};

bool SameBits(const btVector3& a, const btVector3& b) {
    for (int i = 0; i < 3; ++i) {
        if (std::memcmp(&a[i], &b[i], sizeof(float)) != 0) return false;
    }
    return true;
}

TEST(DampingTest, DampsAsBulletDoesThroughChangesOfDampingAndStep) {
    btSphereShape shape(0.5f);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &shape, btVector3(0.4f, 0.4f, 0.4f));
    btRigidBody bullet(info);
    btRigidBody ours(info);
    for (btRigidBody* body : {&bullet, &ours}) {
        body->setLinearVelocity(btVector3(13.7f, -4.1f, 0.3f));
        body->setAngularVelocity(btVector3(-2.9f, 7.3f, 11.1f));
    }
    engine::physics_detail::BodyDamping damping;
    // Repeats reuse the factors; each change must take new ones.
    const Case cases[] = {{0.05f, 0.05f, 0.02f}, {0.05f, 0.05f, 0.02f}, {0.3f, 0.05f, 0.02f},
                          {0.3f, 0.9f, 0.02f},   {0.3f, 0.9f, 0.01f},   {0.0f, 0.0f, 0.01f},
                          {1.0f, 0.2f, 0.02f},   {0.1f, 1.0f, 0.02f}};
    for (const Case& c : cases) {
        for (btRigidBody* body : {&bullet, &ours}) {
            if (body->getLinearVelocity().isZero()) body->setLinearVelocity(btVector3(3.0f, 1.0f, -2.0f));
            if (body->getAngularVelocity().isZero()) body->setAngularVelocity(btVector3(-1.0f, 0.5f, 4.0f));
            body->setDamping(c.linear, c.angular);
        }
        for (int step = 0; step < 3; ++step) {
            bullet.applyDamping(c.step);
            damping.Apply(ours, c.step);
            ASSERT_TRUE(SameBits(bullet.getLinearVelocity(), ours.getLinearVelocity()))
                << "linear " << c.linear << " angular " << c.angular << " step " << c.step;
            ASSERT_TRUE(SameBits(bullet.getAngularVelocity(), ours.getAngularVelocity()))
                << "linear " << c.linear << " angular " << c.angular << " step " << c.step;
        }
    }
}

}  // namespace
