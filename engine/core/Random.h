#pragma once
// The engine's one seedable random generator. Integer ranges exclude the maximum; float
// ranges include both ends.

#include <cstdint>
#include <random>

#include "engine/math/Math.h"

namespace engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 5489u) : _engine(seed) {}
    void Seed(uint32_t seed) { _engine.seed(seed); }
    int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    float Range(float minInclusive, float maxInclusive);
    float Value();  // 0..1 inclusive
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::mt19937 _engine;
};

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
};

}  // namespace engine
