#include "engine/core/Object.h"

#include <stdexcept>
#include <vector>

namespace Stonefray {
namespace {

/// The high half of an id counts the uses of its slot, so that no id comes round again.
constexpr ObjectId NextUse = ObjectId{1} << 32;

struct SlotTable {
    std::vector<Detail::ObjectSlot> slots{Detail::ObjectSlot{}};
    std::vector<ObjectId> freeIds;
};

SlotTable& Table() {
    // Never destroyed: static objects release their handles in no particular order.
    static SlotTable& table = *new SlotTable;
    return table;
}

constinit Detail::ObjectSlot s_EmptySlot{};

} // namespace

constinit Detail::ObjectSlot* Detail::g_ObjectSlots = &s_EmptySlot;

void Detail::ThrowNullReference() {
    throw std::logic_error("A reference is unset, or its target has been destroyed");
}

Object::Object() {
    SlotTable& table = Table();
    if (table.freeIds.empty()) {
        m_InstanceId = table.slots.size();
        table.slots.emplace_back();
        Detail::g_ObjectSlots = table.slots.data();
    } else {
        m_InstanceId = table.freeIds.back();
        table.freeIds.pop_back();
    }
    table.slots[static_cast<std::uint32_t>(m_InstanceId)] = {m_InstanceId, this};
}

Object::~Object() {
    ReleaseHandles();
}

void Object::ReleaseHandles() {
    if (IsDestroyed())
        return;
    Detail::g_ObjectSlots[static_cast<std::uint32_t>(m_InstanceId)] = {};
    if (const ObjectId next = m_InstanceId + NextUse; next > m_InstanceId)
        Table().freeIds.push_back(next);
}

} // namespace Stonefray
