#include "engine/scene/Ref.h"

#include <deque>
#include <vector>

#include "engine/core/Error.h"
#include "engine/scene/LiveObjects.h"
#include "engine/scene/World.h"

namespace velkars {
namespace {

// Slots are reused but never freed, so a Ref can always read its own; ids are never reused.
struct SlotTable {
  std::deque<std::uint64_t> slots;
  std::vector<std::uint64_t*> unused;
  std::uint64_t lastId = 0;
};

SlotTable& Table() {
  static auto* table = new SlotTable;
  return *table;
}

}  // namespace

Object::Object() {
  SlotTable& table = Table();
  if (table.unused.empty()) table.unused.push_back(&table.slots.emplace_back());
  slot_ = table.unused.back();
  table.unused.pop_back();
  *slot_ = id_ = ++table.lastId;
}

Object::~Object() {
  EndLifetime();
  Table().unused.push_back(slot_);
}

void Object::EndLifetime() { *slot_ = 0; }

std::size_t LiveObjectCount() { return Table().slots.size() - Table().unused.size(); }

void ThrowDeadRef(const std::type_info& pointerType, bool wasSet) {
  Fail("Followed a reference to {} that {}", ReadableName(pointerType),
       wasSet ? "has been destroyed" : "was never set");
}

}  // namespace velkars
