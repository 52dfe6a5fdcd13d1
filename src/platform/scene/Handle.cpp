#include "platform/scene/Handle.h"

#include <vector>

namespace eng {
namespace {
struct Slot {
    Handled* target = nullptr;
    uint32_t generation = 0;
};
// Slot 0 is reserved so that a zero id is always empty. Handles are made, freed and looked up on the main
// thread only, so the table needs no lock.
struct Table {
    std::vector<Slot> slots{1};
    std::vector<uint32_t> free;
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

Handled::Handled() {
    auto& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = uint32_t(t.slots.size());
        t.slots.emplace_back();
    }
    Slot& s = t.slots[index];
    s.target = this;
    ++s.generation;
    m_id = {index, s.generation};
}

Handled::~Handled() {
    auto& t = table();
    t.slots[m_id.index].target = nullptr;
    t.free.push_back(m_id.index);
}

Handled* Handled::Find(HandleId id) {
    if (!id) return nullptr;
    auto& t = table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.target : nullptr;
}

}  // namespace eng
