/*
 * Finds an entry's position from its key's hash, keeping one hash per position in the order of
 * appending. Short lists are scanned; longer ones get a table of slots, derived wholly from the
 * hashes. Hashes can collide, so the caller's `matches` confirms each hit, and its entries must be
 * appended and erased in step with the index.
 */
#include "engine/core/OrderedMap.h"

#include <bit>

#include "engine/core/Error.h"

namespace velkars {
namespace {
constexpr size_t kOrderedMapScanLimit = 48;
}

size_t HashIndex::Find(size_t hash, Matches matches, const void* context) const {
  const auto wanted = static_cast<uint32_t>(hash);
  if (slots_.empty()) {
    for (size_t position = 0; position < hashes_.size(); ++position) {
      if (hashes_[position] == wanted && matches(context, position)) return position;
    }
    return kNone;
  }
  const size_t mask = slots_.size() - 1;
  for (size_t slot = wanted & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const size_t position = slots_[slot] - 1;
    if (hashes_[position] == wanted && matches(context, position)) return position;
  }
  return kNone;
}

void HashIndex::Append(size_t hash) {
  hashes_.push_back(static_cast<uint32_t>(hash));
  // Growing past half full leaves empty slots to end each probe: the 49th hash makes 256 slots,
  // the 129th makes 512.
  if (hashes_.size() * 2 > slots_.size()) {
    Rebuild();
  } else {
    Place(hashes_.size() - 1);
  }
}

void HashIndex::Erase(size_t position) {
  hashes_.erase(hashes_.begin() + static_cast<std::ptrdiff_t>(position));
  // Later positions have moved down by one, so the slots that name them are stale.
  Rebuild();
}

void HashIndex::Clear() {
  hashes_.clear();
  slots_.clear();
}

void HashIndex::Rebuild() {
  slots_.clear();
  if (hashes_.size() <= kOrderedMapScanLimit) return;
  slots_.resize(std::bit_ceil(hashes_.size() * 3));
  for (size_t position = 0; position < hashes_.size(); ++position) Place(position);
}

void HashIndex::Place(size_t position) {
  const size_t mask = slots_.size() - 1;
  size_t slot = hashes_[position] & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  slots_[slot] = static_cast<uint32_t>(position + 1);
}

size_t HashIndex::Hash(std::string_view key) { return std::hash<std::string_view>()(key); }
// Keeps the high half of the product, where all the key's bits have been mixed in.
size_t HashIndex::Hash(int64_t key) { return (static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15) >> 32; }

void HashIndex::FailKey(std::string_view problem, std::string_view key) { Fail("{} \"{}\"", problem, key); }
void HashIndex::FailKey(std::string_view problem, int64_t key) { Fail("{} {}", problem, key); }

}  // namespace velkars
