/*
 * Hands out the slots through which weak references find their targets, and takes them back on
 * retirement.
 */
#include "engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct SlotTable {
    // A deque, because growing at the end leaves the addresses held by references valid.
    std::deque<RefSlot> all;
    std::vector<RefSlot*> free;
};

/// Never destroyed, so that static objects may go in any order.
SlotTable& Slots() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

Referent::Referent() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) slots.free.push_back(&slots.all.emplace_back());
    m_Slot = slots.free.back();
    slots.free.pop_back();
    m_Slot->target = this;
}

Referent::~Referent() { Retire(); }

void Referent::Retire() {
    if (!m_Slot) return;
    m_Slot->target = nullptr;
    // A reference made at generation 1 reads as absent once this becomes 2, even after another
    // target takes the slot.
    ++m_Slot->generation;
    Slots().free.push_back(m_Slot);
    m_Slot = nullptr;
}

void ThrowAbsentRef(const std::type_info& refType) {
    // The demangled name is allocated with `malloc`, hence `free`; it is null on failure.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string("Followed an absent ") + (name ? name.get() : "Ref"));
}
