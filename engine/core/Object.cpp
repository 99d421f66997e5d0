/*
 * Keeps the process-wide slot table behind weak handles: constructing an object takes a slot,
 * destroying it frees the slot, and Resolve turns an id back into a pointer only while the slot's
 * generation still matches.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

// Slot 0 is the null slot. Freed slots are reused in LIFO order; their generation moves on.
struct SlotTable {
    std::vector<Slot> slots = std::vector<Slot>(1);
    uint32_t firstFree = 0;
    size_t liveCount = 0;

    ObjectId Acquire(Object* object) {
        uint32_t index = firstFree;
        // Zero means no freed slot is waiting, since the null slot is never handed out or
        // released.
        if (index != 0) {
            firstFree = slots[index].nextFree;
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].object = object;
        ++liveCount;
        return {index, slots[index].generation};
    }

    void Release(ObjectId id) {
        Slot& slot = slots[id.index];
        assert(slot.generation == id.generation);
        slot.object = nullptr;
        // Releasing {5, 1} moves slot 5 to generation 2, so the old id stays dead even once the
        // slot is taken again.
        ++slot.generation;
        slot.nextFree = firstFree;
        firstFree = id.index;
        --liveCount;
    }
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Object::Object() : _id(Table().Acquire(this)) {}

Object::~Object() {
    Table().Release(_id);
}

Object* Object::Resolve(ObjectId id) {
    const SlotTable& table = Table();
    if (id.index == 0 || id.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

size_t Object::LiveCount() {
    return Table().liveCount;
}

}  // namespace engine
