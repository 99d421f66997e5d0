/*
 * Draws numbers, ranges and points from a Mersenne Twister, so a given seed replays the same
 * results as long as the calls come in the same order. Float ranges scale Value(), and the circle
 * and sphere draws build on float ranges. The static Random functions forward to the generator
 * held by the current Engine instance, so they share one sequence.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution takes a closed interval, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(_engine);
}

float RandomGenerator::Value() {
    // Both ends reachable: divide by the generator's largest value.
    return static_cast<float>(static_cast<double>(_engine()) / static_cast<double>(std::mt19937::max()));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector2 RandomGenerator::InsideUnitCircle() {
    // Redraws from the enclosing square until a point lands inside the circle, which keeps the
    // density even. About 79% of tries pass, so the generator steps used per call vary.
    while (true) {
        const Vector2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

Vector3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    while (true) {
        const Vector3 point = InsideUnitSphere();
        const float length = glm::length(point);
        // Points very near the centre are redrawn, since dividing by a length near zero gives no
        // reliable direction.
        if (length > 1e-4f) return point / length;
    }
}

void Random::InitState(uint32_t seed) {
    Engine::Instance().GetRandom().Seed(seed);
}
int Random::Range(int minInclusive, int maxExclusive) {
    return Engine::Instance().GetRandom().Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
    return Engine::Instance().GetRandom().Range(minInclusive, maxInclusive);
}
float Random::Value() {
    return Engine::Instance().GetRandom().Value();
}
Vector2 Random::InsideUnitCircle() {
    return Engine::Instance().GetRandom().InsideUnitCircle();
}
Vector3 Random::InsideUnitSphere() {
    return Engine::Instance().GetRandom().InsideUnitSphere();
}
Vector3 Random::OnUnitSphere() {
    return Engine::Instance().GetRandom().OnUnitSphere();
}

}  // namespace engine
