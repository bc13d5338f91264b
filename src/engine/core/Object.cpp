#include "engine/core/Object.h"

#include <memory>
#include <mutex>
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

SlotTable& MakeTable() {
    // Never destroyed: objects that outlive the engine release their handles in no particular order, so a table must
    // outlast them. The list keeps the tables of ended threads in reach; a process starts few threads.
    static std::mutex mutex;
    static std::vector<std::unique_ptr<SlotTable>>& tables = *new std::vector<std::unique_ptr<SlotTable>>;
    const std::scoped_lock lock(mutex);
    return *tables.emplace_back(std::make_unique<SlotTable>());
}

/// Each thread has a table of its own, since each thread has its own engine.
SlotTable& Table() {
    static thread_local SlotTable& table = MakeTable();
    return table;
}

// Read only: every thread starts out with it as its table.
constinit Detail::ObjectSlot s_EmptySlot{};

} // namespace

constinit thread_local Detail::ObjectSlot* Detail::g_ObjectSlots [[gnu::tls_model("local-exec")]] = &s_EmptySlot;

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
