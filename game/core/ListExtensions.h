#pragma once
// Helpers on lists.

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game::ListExtensions {

// Fisher-Yates in place with the engine's random generator: every order equally likely.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
        const int j = engine::Random::Range(0, i + 1);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

}  // namespace game::ListExtensions
