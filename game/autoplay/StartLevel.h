#pragma once
// Starting a run at a chosen level, the way a level list would: the level becomes the
// save record's picked level, and the progress record says the levels before it are
// cleared, so everything that follows the progress (the stage, the enemy's chopper, the
// captions, the tutorial) plays that level. The record is saved as usual from then on.

#include <cstdint>
#include <string>

namespace game {

// Picks level `levelNumber` (from 1) in the running save manager's record. Returns what
// is wrong instead when there is no save manager or no such level, and changes nothing.
std::string PickStartLevel(int64_t levelNumber);

}  // namespace game
