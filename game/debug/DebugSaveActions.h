#pragma once
// Changes to the save record shared by the debug menu scene and the debug window. They
// change the record in memory; the next save (at the latest, the reload) writes them.

namespace game {

struct DebugSaveActions {
    // Every skin of the catalog unlocked: the char, body and cockpit lists, and no other field.
    static void UnlockAllSkins();
    // The stored record deleted and the first-launch record loaded in its place.
    static void StartAfresh();
};

}  // namespace game
