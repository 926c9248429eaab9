/*
 * Keeps the table that lets handles detect a destroyed target. Construction takes a free slot or
 * appends one, destruction raises the slot's generation and frees it, and Resolve returns an
 * object only while both numbers match.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;  // 0 never names a live object, so a default handle is null
};
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};
Registry& Reg() {
    static Registry* r = new Registry();  // outlives static objects destroyed at exit
    return *r;
}
}  // namespace

Object::Object() {
    Registry& r = Reg();
    if (!r.freeSlots.empty()) {
        _slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        _slot = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[_slot].object = this;
    _generation = r.slots[_slot].generation;
    ++r.live;
}

Object::~Object() {
    Registry& r = Reg();
    Slot& s = r.slots[_slot];
    s.object = nullptr;
    // A handle to slot 5, generation 1 goes stale here, even when a new object reuses slot 5 as
    // generation 2. Wrapping skips 0, which is kept for null handles.
    if (++s.generation == 0) s.generation = 1;
    r.freeSlots.push_back(_slot);
    --r.live;
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
    Registry& r = Reg();
    if (slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

size_t Object::LiveCount() {
    return Reg().live;
}

}  // namespace engine
