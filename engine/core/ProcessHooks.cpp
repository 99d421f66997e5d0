/*
 * Keeps two process-wide lists of plain functions, one for startup and one for reset, each run in
 * order of first registration.
 */
#include "engine/core/ProcessHooks.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

using HookList = std::vector<void (*)()>;

HookList& ResetHooks() {
    // Built on the first call, so hooks can be added during static initialisation of other files.
    static HookList hooks;
    return hooks;
}

HookList& StartupHooks() {
    static HookList hooks;
    return hooks;
}

void AddOnce(HookList& hooks, void (*hook)()) {
    if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

void RunAll(const HookList& hooks) {
    for (void (*hook)() : hooks)
        hook();
}

}  // namespace

void AddProcessResetHook(ProcessResetHook hook) {
    AddOnce(ResetHooks(), hook);
}

void RunProcessResetHooks() {
    RunAll(ResetHooks());
}

void AddStartupHook(StartupHook hook) {
    AddOnce(StartupHooks(), hook);
}

void RunStartupHooks() {
    RunAll(StartupHooks());
}

}  // namespace engine
