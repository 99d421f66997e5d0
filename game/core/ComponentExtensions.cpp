/*
 * Wraps each callback in a small coroutine that waits, then calls it.
 */
#include "game/core/ComponentExtensions.h"

namespace game::ComponentExtensions {

namespace {

// The action is taken by value so that the coroutine's frame keeps it alive across the wait; a
// reference would dangle after ExecWithDelay returns.
engine::Routine CallAfter(float delay, std::function<void()> action) {
    co_await engine::Wait(delay);
    action();
}

engine::Routine CallNextFrame(std::function<void()> action) {
    co_await engine::NextFrame();
    action();
}

}  // namespace

void ExecWithDelay(engine::Component& component, float delay, std::function<void()> action) {
    component.StartCoroutine(CallAfter(delay, std::move(action)));
}

void ExecNextFrame(engine::Component& component, std::function<void()> action) {
    component.StartCoroutine(CallNextFrame(std::move(action)));
}

}  // namespace game::ComponentExtensions
