#pragma once
// Turns the drawn UI into the renderer's 2D draw lists, once a frame inside the
// renderer's render step: every visible graphic's triangles moved to screen pixels
// (world-space panels through the main camera), with its texture and clipping, one list
// per canvas sort order. World-space panels draw under the screen-space canvases.

#include <utility>
#include <vector>

#include "engine/render/DrawList2D.h"

namespace engine {

inline constexpr int WORLD_SPACE_UI_ORDER = -1000000;  // added to a world-space panel's sort order

std::vector<std::pair<int, DrawList2D>> BuildUiDrawLists();

}  // namespace engine
