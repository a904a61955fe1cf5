#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Fonts.h"
#include "engine/render/Gpu.h"
#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Window.h"

namespace velkars {
namespace {

using Clock = std::chrono::steady_clock;
using PixelBox = DrawList::PixelBox;

struct Item {
  Drawable* drawable;
  std::uint64_t serial;
  DrawPlacement placement;
  float distance = 0;

  auto Order() const {
    return std::tuple(!placement.opaque, placement.sortingLayer, placement.sortingOrder, -distance, serial);
  }
  bool IsOnScreen() const { return placement.space == DrawPlacement::Space::Screen; }
};

struct Capture {
  std::weak_ptr<Texture> target;
  BlurSettings settings;
  Ref<Camera> camera;
};

// What a frame asks of the graphics driver, kept so that the next frame can be compared with it.
struct GpuStep {
  enum class Kind : std::uint8_t { Clear, Submit, Blur } kind;
  Texture* target;
  PixelBox box;
  std::optional<Color> color;
  std::size_t list = 0;
  bool testDepth = false;
  bool depth = true;  // Whether a clear clears the depth too.
  Texture* source = nullptr;
  PixelBox sourceBox;
  BlurSettings settings;
  std::uint32_t firstMark = 0;
};

// One thing that a step draws into its target: the step itself, or one piece of its list.
struct Mark {
  std::uint64_t hash = 0;
  std::uint64_t pairing = 0;   // The hash without its picture's revision, by which two frames' marks pair.
  std::uint64_t revision = 0;  // Of its picture, as it was drawn.
  std::uint64_t known = 0;     // What was known of its picture's opacity, as it was drawn.
  std::uint64_t group = 0;     // The hash of its view and its batch's state.
  PixelBox box;                // Holds every pixel that it can touch.
  PixelBox cover;              // The pixels to which it gives a colour whatever lies beneath; empty if none.
  std::uint32_t step = 0;
  std::uint32_t piece = 0;
  bool hidden = false;  // Beneath a cover, so left out.
  bool solid = false;   // Every pixel of it is opaque, so blending would give what drawing over gives.
  bool tight = false;   // Its box holds only the part that shows its picture's visible texels, well within it.
  // When tight, the bands of rows within its box, of its target's `bands`, outside which it shows nothing; none for the
  // whole box.
  std::uint32_t firstBand = 0, bandCount = 0;
  // Of its target's `bands` too, further boxes that it covers, each in a band of its picture's rows, where its shape is
  // wider or taller than the one `cover`; only cuts beneath it use them.
  std::uint32_t firstCover = 0, coverCount = 0;
  std::uint64_t hiddenIn = 0;  // The damaged regions, by their number, within which a cover hides it.
  bool matched = false;        // The other frame draws it too, in the same order.
  std::uint32_t partner = 0;   // The mark that it matched.
  std::uint32_t alike = 0;     // One more than the last frame's mark found to draw it alike, or none.
  // The pixels that its picture's new pixels change, when only those differ from what it matched.
  std::uint32_t firstChange = 0, changeCount = 0;
};

// The steps that went to one target in a frame, and the rectangles of it that were drawn again.
struct TargetFrame {
  Texture* target = nullptr;
  std::uint64_t id = 0;
  Vec2 size;
  std::size_t firstStep = 0, endStep = 0;
  std::vector<Mark> marks;
  std::vector<PixelBox> damage;
  std::vector<PixelBox> changes;  // Of marks that show new pixels of the same picture, in their order.
  std::vector<PixelBox> bands;    // Of tight marks, and marks' further covers, in their order.
  // For each damaged region, the runs of marks that a later cover hides in part, with the boxes left to draw them in.
  struct Cut {
    std::size_t first = 0, end = 0;
    std::vector<PixelBox> boxes;
  };
  std::vector<std::vector<Cut>> cuts;
  bool compared = false;  // Its marks were compared with a frame's, so know whether they are hidden.
};

struct Frame {
  std::vector<GpuStep> steps;
  std::vector<DrawList> lists;
  std::size_t listCount = 0;
  std::vector<TargetFrame> targets;
  std::size_t targetCount = 0;
  int context = 0;
};

bool IsEmpty(PixelBox box) { return box.right <= box.left || box.top <= box.bottom; }

PixelBox Intersection(PixelBox a, PixelBox b) {
  const int left = std::max(a.left, b.left), bottom = std::max(a.bottom, b.bottom);
  return {left, bottom, std::max(left, std::min(a.right, b.right)), std::max(bottom, std::min(a.top, b.top))};
}

bool Overlaps(PixelBox a, PixelBox b) { return !IsEmpty(Intersection(a, b)); }

bool Disjoint(std::span<const PixelBox> boxes) {
  for (std::size_t a = 0; a < boxes.size(); ++a)
    for (std::size_t b = a + 1; b < boxes.size(); ++b)
      if (Overlaps(boxes[a], boxes[b])) return false;
  return true;
}

bool Encloses(PixelBox outer, PixelBox inner) {
  return IsEmpty(inner) || (outer.left <= inner.left && outer.bottom <= inner.bottom && outer.right >= inner.right &&
                            outer.top >= inner.top);
}

PixelBox Union(PixelBox a, PixelBox b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

std::int64_t Area(PixelBox box) {
  return IsEmpty(box) ? 0 : std::int64_t{box.right - box.left} * (box.top - box.bottom);
}

// Counted once for each rectangle that holds a pixel.
std::int64_t TotalArea(std::span<const PixelBox> boxes) {
  std::int64_t area = 0;
  for (const PixelBox& box : boxes) area += Area(box);
  return area;
}

// What is left of the box outside the hole, as at most four boxes.
void Subtract(PixelBox box, PixelBox hole, std::vector<PixelBox>& out) {
  hole = Intersection(hole, box);
  if (IsEmpty(hole)) return out.push_back(box);
  const auto add = [&](PixelBox part) {
    if (!IsEmpty(part)) out.push_back(part);
  };
  add({box.left, box.bottom, box.right, hole.bottom});
  add({box.left, hole.top, box.right, box.top});
  add({box.left, hole.bottom, hole.left, hole.top});
  add({hole.right, hole.bottom, box.right, hole.top});
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9E3779B97F4A7C15ull;
  return hash ^ (hash >> 29);
}

template <class... Values>
std::uint64_t MixAll(std::uint64_t hash, Values... values) {
  ((hash = Mix(hash, static_cast<std::uint64_t>(values))), ...);
  return hash;
}

std::uint64_t MixBytes(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::size_t offset = 0;
  for (; offset + 8 <= size; offset += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + offset, 8);
    hash = Mix(hash, word);
  }
  std::uint64_t rest = 0;
  std::memcpy(&rest, bytes + offset, size - offset);
  return Mix(hash, rest);
}

std::uint64_t MixBox(std::uint64_t hash, PixelBox box) {
  return MixAll(hash, box.left + (std::int64_t{box.bottom} << 32), box.right + (std::int64_t{box.top} << 32));
}

// Where a target must be drawn again: tiles of 16 pixels, given out as a few rectangles.
class DamageGrid {
 public:
  static constexpr std::size_t kFewRectangles = 8;
  static constexpr std::size_t kMostRectangles = 64;      // Numbered in the bits of a word of each mark.
  static constexpr std::int64_t kRegionPixels = 64 * 64;  // What the draws of one more region cost, in pixels filled.

  void Reset(PixelBox whole) {
    whole_ = whole;
    columns_ = (whole.right - whole.left + kTile - 1) / kTile;
    rows_ = (whole.top - whole.bottom + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    any_ = false;
    set_ = {columns_, rows_, 0, 0};
  }

  void Add(PixelBox box) {
    box = Intersection(box, whole_);
    if (IsEmpty(box)) return;
    any_ = true;
    const int left = (box.left - whole_.left) / kTile, right = (box.right - whole_.left - 1) / kTile;
    const int bottom = (box.bottom - whole_.bottom) / kTile, top = (box.top - whole_.bottom - 1) / kTile;
    for (int row = bottom; row <= top; ++row) std::fill_n(tiles_.begin() + row * columns_ + left, right - left + 1, 1);
    set_ = Union(set_, {left, bottom, right + 1, top + 1});
  }

  // Clears the tiles that lie wholly within the box.
  void Remove(PixelBox box) {
    box = Intersection(box, whole_);
    if (IsEmpty(box) || !any_) return;
    const auto first = [&](int from, int origin) { return (from - origin + kTile - 1) / kTile; };
    const int left = first(box.left, whole_.left), bottom = first(box.bottom, whole_.bottom);
    // A last tile cut short by the edge of the whole lies within a box that reaches that edge.
    const auto last = [&](int to, int origin, int edge) {
      return to == edge ? (to - origin + kTile - 1) / kTile : (to - origin) / kTile;
    };
    const int right = last(box.right, whole_.left, whole_.right), top = last(box.top, whole_.bottom, whole_.top);
    for (int row = bottom; row < top; ++row)
      if (left < right) std::fill_n(tiles_.begin() + row * columns_ + left, right - left, 0);
  }

  bool Any() const { return any_; }

  // A blur reads all of its box, so the box is drawn whole, within one rectangle, or not at all. At most `most` of
  // them, and no more than a mark can number.
  std::vector<PixelBox> Rectangles(std::span<const PixelBox> blurs, std::size_t most = kFewRectangles) const {
    // A still frame sets no tile, and the search below reads them all.
    if (!any_) return {};
    // Merging costs the cube of the rectangles' number, so many small ones are first found on coarser tiles.
    constexpr std::size_t kMostToMerge = 48;
    most = std::min(most, kMostRectangles);
    std::vector<PixelBox> found = Areas(std::max(kMostToMerge, most));
    for (bool merged = true; merged;) {
      merged = Fewer(found, most);
      for (const PixelBox& blur : blurs) merged = Gather(found, blur) || merged;
    }
    return found;
  }

  // Rectangles that one changed piece spans, as the rows of a moving figure's outline do, are joined while that adds
  // fewer pixels than `cost`, what the draws of one more region cost, and than the smaller of the two holds: each
  // region draws each piece that it meets with a call of its own. They stay apart, and a blur stays wholly within one
  // or outside all.
  static void JoinCheaply(std::vector<PixelBox>& boxes, std::int64_t cost, std::span<const PixelBox> spans,
                          std::span<const PixelBox> blurs) {
    if (boxes.size() < 2) return;
    struct Join {
      std::int64_t added;
      std::uint32_t a, b;
      bool operator>(const Join& other) const { return added > other.added; }
    };
    const auto added = [&](std::size_t a, std::size_t b) {
      const std::int64_t more = Area(Union(boxes[a], boxes[b])) - Area(boxes[a]) - Area(boxes[b]);
      if (more >= cost || more > std::min(Area(boxes[a]), Area(boxes[b]))) return cost;
      const bool spanned = std::ranges::any_of(
          spans, [&](const PixelBox& span) { return Overlaps(span, boxes[a]) && Overlaps(span, boxes[b]); });
      return spanned ? more : cost;
    };
    // Kept from call to call, as each frame joins its regions so.
    static std::vector<Join> joins;
    static std::vector<std::uint8_t> gone;
    static std::vector<std::uint32_t> members;
    joins.clear();
    const auto consider = [&](std::size_t a, std::size_t b) {
      if (const std::int64_t more = added(a, b); more < cost) {
        joins.push_back({more, static_cast<std::uint32_t>(std::min(a, b)), static_cast<std::uint32_t>(std::max(a, b))});
        std::ranges::push_heap(joins, std::greater{});
      }
    };
    for (std::size_t a = 0; a < boxes.size(); ++a)
      for (std::size_t b = a + 1; b < boxes.size(); ++b) consider(a, b);
    gone.assign(boxes.size(), 0);
    while (!joins.empty()) {
      std::ranges::pop_heap(joins, std::greater{});
      const Join join = joins.back();
      joins.pop_back();
      // A box joined since has joins of its own.
      if (gone[join.a] || gone[join.b] || added(join.a, join.b) != join.added) continue;
      // The box around the two takes in the boxes that it meets, as those around a figure's parts, and theirs, where
      // that too adds fewer pixels than a region's calls cost: more, as a figure that crosses the field would add,
      // cost more than the calls saved.
      PixelBox joined = Union(boxes[join.a], boxes[join.b]);
      members.assign({join.a, join.b});
      for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t other = 0; other < boxes.size(); ++other) {
          if (gone[other] || std::ranges::find(members, other) != members.end() || !Overlaps(boxes[other], joined))
            continue;
          members.push_back(static_cast<std::uint32_t>(other));
          joined = Union(joined, boxes[other]);
          grew = true;
        }
      }
      if (members.size() > 2) {
        std::int64_t inside = 0, largest = 0;
        for (const std::uint32_t member : members) {
          inside += Area(boxes[member]);
          largest = std::max(largest, Area(boxes[member]));
        }
        const std::int64_t more = Area(joined) - inside;
        if (more >= cost || more > inside - largest) continue;
      }
      bool apart = true;
      for (const PixelBox& blur : blurs)
        apart = apart && (!Overlaps(blur, joined) || std::ranges::any_of(members, [&](std::uint32_t member) {
                  return Encloses(boxes[member], blur);
                }));
      if (!apart) continue;
      boxes[join.a] = joined;
      for (std::size_t member = 1; member < members.size(); ++member) gone[members[member]] = true;
      for (std::size_t other = 0; other < boxes.size(); ++other)
        if (other != join.a && !gone[other]) consider(join.a, other);
    }
    std::size_t kept = 0;
    for (std::size_t index = 0; index < boxes.size(); ++index)
      if (!gone[index]) boxes[kept++] = boxes[index];
    boxes.resize(kept);
  }

  // At most about that many rectangles, which may be many more than Rectangles gives, found on tiles as much larger as
  // that takes.
  std::vector<PixelBox> Areas(std::size_t most) const {
    if (!any_) return {};
    std::vector<PixelBox> found = Runs(1);
    for (int scale = 2; found.size() > most && scale <= std::max(columns_, rows_); scale *= 2) found = Runs(scale);
    return found;
  }

 private:
  static constexpr int kTile = 16;

  // Runs of set tiles along each row of tiles `scale` times as large, joined with the same run of the row below.
  std::vector<PixelBox> Runs(int scale) const {
    // Only the tiles within those set are read: a small change leaves most of the target alone.
    const int firstColumn = set_.left / scale, firstRow = set_.bottom / scale;
    const int columns = (set_.right + scale - 1) / scale, rows = (set_.top + scale - 1) / scale;
    std::vector<PixelBox> found, open, runs;
    // A large tile is set when any of its tiles is: the rows of tiles within it are folded into one first.
    std::vector<std::uint8_t>&set = setColumns_, &folded = folded_;
    set.resize(columns);
    folded.resize(columns_);
    for (int row = firstRow; row <= rows; ++row) {
      runs.clear();
      const int low = firstColumn * scale, high = std::min(columns_, columns * scale);
      if (row < rows && low < high) {
        const std::uint8_t* line = tiles_.data() + static_cast<std::size_t>(row * scale) * columns_;
        std::copy(line + low, line + high, folded.begin() + low);
        for (int y = row * scale + 1; y < std::min(rows_, (row + 1) * scale); ++y) {
          line += columns_;
          for (int column = low; column < high; ++column) folded[column] |= line[column];
        }
        for (int column = firstColumn; column < columns; ++column) {
          const auto from = folded.begin() + column * scale,
                     to = folded.begin() + std::min(columns_, (column + 1) * scale);
          set[column] = std::find(from, to, 1) != to;
        }
      }
      for (int column = firstColumn; row < rows && column < columns;) {
        if (!set[column]) {
          ++column;
          continue;
        }
        const int first = column;
        while (column < columns && set[column]) ++column;
        runs.push_back(Pixels(first * scale, row * scale, column * scale, (row + 1) * scale));
      }
      for (PixelBox& run : runs) {
        const auto above = std::ranges::find_if(
            open, [&](const PixelBox& box) { return box.left == run.left && box.right == run.right; });
        if (above == open.end()) continue;
        run.bottom = above->bottom;
        open.erase(above);
      }
      found.insert(found.end(), open.begin(), open.end());
      open.swap(runs);
    }
    return found;
  }

  PixelBox Pixels(int left, int bottom, int right, int top) const {
    return Intersection({whole_.left + left * kTile, whole_.bottom + bottom * kTile, whole_.left + right * kTile,
                         whole_.bottom + top * kTile},
                        whole_);
  }

  // Merges the two rectangles whose bounds add the fewest pixels, while there are too many.
  static bool Fewer(std::vector<PixelBox>& boxes, std::size_t most) {
    bool merged = false;
    while (boxes.size() > most) {
      std::pair<std::size_t, std::size_t> best{0, 1};
      std::int64_t least = std::numeric_limits<std::int64_t>::max();
      for (std::size_t a = 0; a < boxes.size(); ++a) {
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
          const std::int64_t added = Area(Union(boxes[a], boxes[b])) - Area(boxes[a]) - Area(boxes[b]);
          if (added < least) least = added, best = {a, b};
        }
      }
      boxes[best.first] = Union(boxes[best.first], boxes[best.second]);
      boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best.second));
      merged = true;
    }
    return merged;
  }

  static bool Gather(std::vector<PixelBox>& boxes, PixelBox blur) {
    const auto meets = [&](const PixelBox& box) { return Overlaps(box, blur); };
    const auto count = std::ranges::count_if(boxes, meets);
    if (count == 0 || (count == 1 && Encloses(*std::ranges::find_if(boxes, meets), blur))) return false;
    PixelBox gathered = blur;
    for (const PixelBox& box : boxes)
      if (meets(box)) gathered = Union(gathered, box);
    std::erase_if(boxes, meets);
    boxes.push_back(gathered);
    return true;
  }

  PixelBox whole_;
  int columns_ = 0, rows_ = 0;
  PixelBox set_;  // In tiles: those that hold every set one.

  std::vector<std::uint8_t> tiles_;  // Bytes rather than bits, as every frame reads them.
  bool any_ = false;
  mutable std::vector<std::uint8_t> setColumns_, folded_;  // Kept for the next search.
};

// Values by hashes, in open slots kept from one frame to the next, so that filling the table allocates nothing once it
// has grown. The keys are hashes already, spread enough to be placed by.
template <class Value>
class HashTable {
 public:
  // Empties the table, with room for `count` keys.
  void Reset(std::size_t count) {
    std::size_t size = 16;
    while (size < count * 2) size *= 2;
    shift_ = 64 - std::countr_zero(size);
    slots_.assign(size, Slot{});
  }

  // The key's value, made anew when the key is not yet in the table.
  Value& operator[](std::uint64_t key) {
    Slot& slot = Place(key);
    if (!slot.used) slot = {key, Value{}, true};
    return slot.value;
  }

  // Leaves the value of a key already in the table.
  void Emplace(std::uint64_t key, const Value& value) {
    if (Slot& slot = Place(key); !slot.used) slot = {key, value, true};
  }

  Value* Find(std::uint64_t key) {
    Slot& slot = Place(key);
    return slot.used ? &slot.value : nullptr;
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    Value value{};
    bool used = false;
  };

  // At most half full, so that a search always meets its key or an empty slot.
  Slot& Place(std::uint64_t key) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = (key * 0x9E3779B97F4A7C15ull) >> shift_;; at = (at + 1) & mask)
      if (!slots_[at].used || slots_[at].key == key) return slots_[at];
  }

  std::vector<Slot> slots_;
  int shift_ = 60;
};

// Pairs the marks that two frames draw alike, keeping their order: around the ones that occur once in each frame, and
// the longest rising run of those, as a text comparison pairs lines.
void Match(std::vector<Mark>& before, std::vector<Mark>& now, const auto& same) {
  const auto pair = [&](std::size_t a, std::size_t b) {
    if (before[a].matched || now[b].matched || before[a].pairing != now[b].pairing || !same(before[a], now[b]))
      return false;
    before[a].matched = now[b].matched = true;
    before[a].partner = static_cast<std::uint32_t>(b);
    now[b].partner = static_cast<std::uint32_t>(a);
    return true;
  };
  std::size_t first = 0;
  while (first < before.size() && first < now.size() && pair(first, first)) ++first;
  std::size_t endBefore = before.size(), endNow = now.size();
  while (endBefore > first && endNow > first && pair(endBefore - 1, endNow - 1)) --endBefore, --endNow;
  if (first == endBefore || first == endNow) return;

  struct Count {
    int before = 0, now = 0;
    std::size_t at = 0;
  };
  // Kept from call to call, as each frame matches its marks so.
  static HashTable<Count> counts;
  static std::vector<Count*> found;
  static std::vector<std::pair<std::size_t, std::size_t>> unique, anchors;
  static std::vector<std::size_t> tails, previous;
  counts.Reset(endBefore - first);
  for (std::size_t a = first; a < endBefore; ++a) {
    Count& count = counts[before[a].pairing];
    ++count.before;
    count.at = a;
  }
  found.clear();
  for (std::size_t b = first; b < endNow; ++b) {
    found.push_back(counts.Find(now[b].pairing));
    if (found.back()) ++found.back()->now;
  }
  unique.clear();
  for (std::size_t b = first; b < endNow; ++b) {
    const Count* count = found[b - first];
    if (count && count->before == 1 && count->now == 1) unique.emplace_back(count->at, b);
  }
  // The longest run whose places in the earlier frame rise too.
  tails.clear();
  previous.assign(unique.size(), 0);
  for (std::size_t index = 0; index < unique.size(); ++index) {
    const auto place =
        std::ranges::lower_bound(tails, unique[index].first, {}, [&](std::size_t tail) { return unique[tail].first; });
    previous[index] = place == tails.begin() ? index : *(place - 1);
    if (place == tails.end()) {
      tails.push_back(index);
    } else {
      *place = index;
    }
  }
  anchors.clear();
  for (std::size_t index = tails.empty() ? 0 : tails.back(); !tails.empty(); index = previous[index]) {
    anchors.push_back(unique[index]);
    if (previous[index] == index) break;
  }
  std::ranges::reverse(anchors);
  anchors.emplace_back(endBefore, endNow);
  std::size_t lastBefore = first, lastNow = first;  // Past the last pair made.
  for (const auto& [a, b] : anchors) {
    std::size_t backA = a, backB = b;
    while (backA > lastBefore && backB > lastNow && pair(backA - 1, backB - 1)) --backA, --backB;
    if (a == endBefore || !pair(a, b)) continue;
    std::size_t nextA = a + 1, nextB = b + 1;
    while (nextA < endBefore && nextB < endNow && pair(nextA, nextB)) ++nextA, ++nextB;
    lastBefore = nextA;
    lastNow = nextB;
  }
}

// Draws one frame after another, keeping its buffers between them. Each frame is compared with the last one drawn,
// thing by thing, and only the rectangles where they differ are drawn again.
class FramePainter {
 public:
  // False when the frame would look as the last one drawn, which the screen still holds.
  bool Paint(RenderMode mode, bool force = false) {
    drawing_ = mode == RenderMode::Draw;
    const auto start = Clock::now();
    driverTime_ = {};
    stats = {};
    Fonts::TrimAtlas();
    if (!screen || screen->Size() != Screen::Size()) {
      screen = Texture::CreateRenderTarget(Screen::Width(), Screen::Height(), "Screen");
      force = true;
    }
    // A blur is taken in the middle of drawing, so a frame that takes one is drawn as it goes. Its steps are kept all
    // the same, for the next frame to be compared with.
    recording_ = drawing_ && captures.empty();
    gpu_ = drawing_ && !recording_ ? &Gpu::Get() : nullptr;
    shownBeforeCapture_ = false;
    drawnTextures_.clear();
    now_.steps.clear();
    now_.listCount = 0;
    now_.context = drawing_ ? Gpu::Get().Context() : 0;
    if (drawing_) DropOldAheadCopies();
    items_.clear();
    for (const auto& [drawable, serial] : Drawable::AllDrawn())
      Guard("drawing", [&] { items_.push_back({drawable, serial, drawable->Placement()}); });
    std::vector<Camera*> cameras = Camera::All();
    // Textures are finished first, so that whatever shows them has this frame's picture.
    const auto onScreen =
        std::ranges::stable_partition(cameras, [](Camera* camera) { return camera->targetTexture != nullptr; });
    for (Camera* camera : std::ranges::subrange(cameras.begin(), onScreen.begin()))
      Guard("drawing a camera", [&] { PaintCamera(*camera); });
    // Only then is the screen cleared: a screen drawn, left for a texture and drawn again would be compared with the
    // last frame as a whole, and painted whole. Each camera clears the depth that it tests, so this clear leaves it.
    const Color black = Color::Black();
    Clear(*screen, WholeOf(*screen), &black, false);
    // While a piece above the cameras hides the whole screen, as the blurred picture behind a dialog does, their views
    // are left out, so that a still dialog costs nothing whatever moves beneath it. Should it be gone, the frame is
    // recorded again with them.
    const bool leavesOut = recording_ && !force && hidesScreen_;
    const std::size_t stepsBeneath = now_.steps.size(), listsBeneath = now_.listCount;
    const RenderStats statsBeneath = stats;
    const auto paintScreen = [&](bool cameraViews) {
      if (cameraViews)
        for (Camera* camera : onScreen) Guard("drawing a camera", [&] { PaintCamera(*camera); });
      const std::size_t above = now_.listCount;
      PaintView(nullptr, *screen, WholeOf(*screen));
      hidesScreen_ = recording_ && HidesScreen(above);
    };
    paintScreen(!leavesOut);
    if (leavesOut && !hidesScreen_) {
      now_.steps.resize(stepsBeneath);
      now_.listCount = listsBeneath;
      stats = statsBeneath;
      paintScreen(true);
    }
    TakeCaptures(*screen, WholeOf(*screen), [](const Capture&) { return true; });

    bool changed = drawing_;
    if (recording_) {
      exact_ = force;
      changed = CompareAndReplay(force || !lastIsKept_ || last_.context != now_.context);
      std::swap(now_, last_);
      lastIsKept_ = true;
    } else {
      lastIsKept_ = false;
      if (drawing_) {
        stats.paintedShare = 1;
        stats.paintedBounds = Rect::FromCorners(Vec2(), Vec2(screen->Size()));
        Unshown({});
        // Unless a picture was shown before the blur that fills it was taken, the screen holds what the steps say.
        if (!GroupTargets() && !shownBeforeCapture_) {
          for (std::size_t index = 0; index < now_.targetCount; ++index) {
            MarkSteps(now_.targets[index]);
            now_.targets[index].damage.clear();
          }
          std::swap(now_, last_);
          lastIsKept_ = true;
        }
      }
    }
    stats.cpuMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start - driverTime_).count();
    stats.changed = changed;
    return changed;
  }

  // Whether a piece of the lists from `first` on gives every pixel of the screen its colour whatever lies beneath: an
  // upright quad of an opaque picture drawn into over it all, without a clip, mask or material.
  bool HidesScreen(std::size_t first) const {
    const PixelBox whole = WholeOf(*screen);
    for (std::size_t index = first; index < now_.listCount; ++index) {
      const DrawList& list = now_.lists[index];
      for (const DrawList::Piece& piece : list.Pieces()) {
        if (piece.vertexCount != 4 || !piece.unmasked) continue;
        const DrawList::State& state = list.Batches()[piece.batch].state;
        if (state.material || state.blend != BlendMode::Alpha || state.stencilLevel != 0 ||
            state.stencil != DrawList::Stencil::Test || !Encloses(state.clip, whole))
          continue;
        // A picture drawn into, as a blur of the screen. A movie over the whole screen paints each frame anyway, and
        // what it hides is left out of them already.
        const Texture* texture = PieceTexture(list, piece);
        if (!texture || texture->GetKind() != Texture::Kind::RenderTarget || !texture->IsOpaque()) continue;
        const auto corners = list.Vertices().subspan(piece.firstVertex, 4);
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        bool opaque = true;
        for (const DrawList::PackedVertex& vertex : corners) {
          low = glm::min(low, Vec2(vertex.x, vertex.y));
          high = glm::max(high, Vec2(vertex.x, vertex.y));
          opaque = opaque && vertex.color[3] == 255 && !vertex.additive;
        }
        // Upright: each corner lies on two of the box's sides.
        const bool upright = std::ranges::all_of(corners, [&](const DrawList::PackedVertex& vertex) {
          return (vertex.x == low.x || vertex.x == high.x) && (vertex.y == low.y || vertex.y == high.y);
        });
        if (opaque && upright && low.x <= whole.left && low.y <= whole.bottom && high.x >= whole.right &&
            high.y >= whole.top)
          return true;
      }
    }
    return false;
  }

  // The screen's regions drawn since the window last showed them; none for the whole.
  void Unshown(std::span<const PixelBox> regions) {
    // As many as a frame draws: beyond that, the whole window is copied.
    constexpr std::size_t kMostUnshown = DamageGrid::kMostRectangles;
    if (regions.empty() || (unshown.empty() && unshownIsWhole) || unshown.size() + regions.size() > kMostUnshown) {
      unshown.clear();
      unshownIsWhole = true;
      return;
    }
    unshown.insert(unshown.end(), regions.begin(), regions.end());
  }

  void RedrawWhole(bool keepLayers) {
    lastIsKept_ = false;
    if (keepLayers) return;
    kept_.hashes.clear();
    ahead_.hashes.clear();
    lastLeading_.clear();
    lastLeadingAge_.clear();
  }

  TexturePtr screen;
  std::vector<PixelBox> unshown;
  bool unshownIsWhole = true;
  RenderStats stats;
  std::vector<Capture> captures;
  std::uint64_t frameNumber = 0;
  std::uint64_t shownFrameNumber = 0;
  bool drawsWithoutWindow = false;

 private:
  void WithGpu(const auto& work) {
    if (!gpu_) return;
    const auto start = Clock::now();
    work();
    driverTime_ += Clock::now() - start;
  }

  // The steps either go to the driver at once or are kept to be compared and replayed.
  void Clear(Texture& target, PixelBox box, const Color* color, bool depth = true) {
    if (drawing_) {
      now_.steps.push_back({.kind = GpuStep::Kind::Clear, .target = &target, .box = box, .depth = depth});
      if (color) now_.steps.back().color = *color;
    }
    WithGpu([&] { gpu_->Clear(target, box, color, depth); });
  }

  void Blur(Texture& source, PixelBox from, Texture& target, PixelBox to, BlurSettings settings) {
    if (drawing_) {
      now_.steps.push_back({.kind = GpuStep::Kind::Blur,
                            .target = &target,
                            .box = to,
                            .source = &source,
                            .sourceBox = from,
                            .settings = settings});
    }
    WithGpu([&] { gpu_->Blur(source, from, target, to, settings); });
  }

  DrawList& NextList() {
    if (!drawing_) return now_.lists.empty() ? now_.lists.emplace_back() : now_.lists.front();
    if (now_.listCount == now_.lists.size()) now_.lists.emplace_back();
    return now_.lists[now_.listCount++];
  }

  void PaintCamera(Camera& camera) {
    Texture& target = camera.targetTexture ? *camera.targetTexture : *screen;
    if (target.GetKind() != Texture::Kind::RenderTarget) Fail("Camera {} has no render target", camera.NodeName());
    const Rect pixels = camera.PixelRect();
    const PixelBox box{RoundHalfAway(pixels.x), RoundHalfAway(pixels.y), RoundHalfAway(pixels.Max().x),
                       RoundHalfAway(pixels.Max().y)};
    if (box.right <= box.left || box.top <= box.bottom) return;
    ++stats.cameras;
    Clear(target, box, camera.clear == Camera::Clear::Color ? &camera.background : nullptr);
    PaintView(&camera, target, box);
    if (camera.blurPasses > 0) Blur(target, box, target, box, {camera.blurPasses});
    TakeCaptures(target, box, [&](const Capture& capture) { return capture.camera == &camera; });
  }

  static bool Sees(const Camera* camera, const Item& item) {
    if (item.placement.camera || item.IsOnScreen()) return item.placement.camera == camera;
    return camera && HasLayer(camera->cullingMask, item.placement.layer);
  }

  void SelectItems(const Camera* camera) {
    const Vec3 eye = camera ? camera->GetNode()->Position() : Vec3();
    const Vec3 forward = camera ? camera->Forward() : Vec3();
    order_.clear();
    for (Item& item : items_) {
      if (!Sees(camera, item)) continue;
      const float distance =
          item.IsOnScreen() ? item.placement.position.z : glm::dot(item.placement.position - eye, forward);
      item.distance = std::isnan(distance) ? 0 : distance;
      order_.push_back({item.Order(), &item});
    }
    // The keys are sorted beside the items, so that a comparison reads neither an item nor its placement.
    std::ranges::sort(order_, [](const Sorted& a, const Sorted& b) { return a.key < b.key; });
    seen_.clear();
    for (const Sorted& sorted : order_) seen_.push_back(sorted.item);
  }

  static Mat4 PixelProjection(PixelBox box) {
    Mat4 projection = glm::ortho<float>(box.left, box.right, box.bottom, box.top);
    projection[2][2] = 0;
    return projection;
  }

  void PaintView(const Camera* camera, Texture& target, PixelBox box) {
    SelectItems(camera);
    for (auto item = seen_.begin(); item != seen_.end();) {
      const bool onScreen = (*item)->IsOnScreen();
      DrawList& list = NextList();
      list.Reset(onScreen ? PixelProjection(box) : camera->Projection() * camera->View(), box,
                 drawing_ ? Gpu::Get().TexturesPerCall() : DrawList::kMaxTextures);
      for (; item != seen_.end() && (*item)->IsOnScreen() == onScreen; ++item)
        Guard("drawing", [&] { (*item)->drawable->Draw(list, camera); });
      Submit(target, list, !onScreen && seen_.front()->placement.opaque);
    }
  }

  void Submit(Texture& target, const DrawList& list, bool testDepth) {
    stats.vertices += static_cast<int>(list.Vertices().size());
    if (drawing_) {
      now_.steps.push_back(
          {.kind = GpuStep::Kind::Submit, .target = &target, .list = now_.listCount - 1, .testDepth = testDepth});
    }
    if (recording_) return;
    stats.drawCalls += static_cast<int>(list.Batches().size());
    WithGpu([&] { gpu_->Upload(list); });
    for (const DrawList::Batch& batch : list.Batches()) {
      TakeCaptures(target, list.Viewport(),
                   [&](const Capture& capture) { return capture.target.lock().get() == batch.textures[0]; });
      for (int slot = 0; slot < batch.textureCount; ++slot) {
        batch.textures[slot]->MarkSeen(frameNumber);
        drawnTextures_.push_back(batch.textures[slot]);
      }
      WithGpu([&] { gpu_->Draw(target, list, batch, testDepth, WholeOf(target)); });
    }
  }

  void TakeCaptures(Texture& source, PixelBox box, const auto& isDue) {
    if (!gpu_) return;
    std::erase_if(captures, [&](const Capture& capture) {
      const TexturePtr target = capture.target.lock();
      if (target && !isDue(capture)) return false;
      if (target) {
        shownBeforeCapture_ =
            shownBeforeCapture_ || std::ranges::find(drawnTextures_, target.get()) != drawnTextures_.end();
        // Read back once, for whether it hides what lies beneath it: what an opaque blend draws thinly leaves the
        // screen less than opaque.
        bool opaque = false;
        WithGpu([&] {
          gpu_->Blur(source, box, *target, WholeOf(*target), capture.settings);
          const std::vector<std::uint8_t> pixels = gpu_->Read(*target);
          std::uint8_t all = 255;
          for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) all &= pixels[alpha];
          opaque = all == 255;
        });
        target->MarkDrawn(opaque);
      }
      return true;
    });
  }

  // Groups the frame's steps by target, in turn. Answers whether a target was drawn, left and drawn again.
  bool GroupTargets() {
    const std::vector<GpuStep>& steps = now_.steps;
    bool again = false;
    now_.targetCount = 0;
    for (std::size_t first = 0; first < steps.size();) {
      Texture* target = steps[first].target;
      std::size_t end = first;
      while (end < steps.size() && steps[end].target == target) ++end;
      for (std::size_t index = 0; index < now_.targetCount; ++index)
        again = again || now_.targets[index].target == target;
      if (now_.targetCount == now_.targets.size()) now_.targets.emplace_back();
      TargetFrame& frame = now_.targets[now_.targetCount++];
      frame.target = target;
      frame.id = target->Id();
      frame.size = target->Size();
      frame.firstStep = first;
      frame.endStep = end;
      frame.compared = false;
      first = end;
    }
    return again;
  }

  // The comparison with the last frame, target by target, and the drawing of what differs.
  bool CompareAndReplay(bool whole) {
    // A target drawn, left and drawn again might be shown in between: such a frame is drawn in its order.
    whole = GroupTargets() || whole;
    bool screenChanged = false, redraws = false;
    for (std::size_t index = 0; index < now_.targetCount; ++index) {
      TargetFrame& frame = now_.targets[index];
      // What this target shows of targets drawn before it has their new revisions.
      MarkSteps(frame);
      TargetFrame* before = nullptr;
      for (std::size_t other = 0; !whole && !before && other < last_.targetCount; ++other) {
        TargetFrame& candidate = last_.targets[other];
        if (candidate.id == frame.id && candidate.size == frame.size) before = &candidate;
      }
      FindDamage(frame, before);
      if (frame.damage.empty()) continue;
      if (frame.target == screen.get()) {
        screenChanged = true;
        Unshown(frame.damage);
        std::int64_t painted = 0;
        PixelBox bounds = frame.damage.front();
        for (const PixelBox& box : frame.damage) {
          painted += Area(box);
          bounds = Union(bounds, box);
        }
        stats.paintedShare = std::min(1.0, static_cast<double>(painted) / Area(WholeOf(*screen)));
        stats.paintedBounds = Rect::FromCorners(Vec2(bounds.left, bounds.bottom), Vec2(bounds.right, bounds.top));
      } else {
        frame.target->MarkDrawn(false);
      }
      redraws = true;
    }
    if (redraws) Replay();
    return screenChanged;
  }

  void MarkSteps(TargetFrame& frame) {
    frame.marks.clear();
    frame.bands.clear();
    reuse_.before = nullptr;
    reuse_.bands = &frame.bands;
    reuse_.next = reuse_.misses = 0;
    reuse_.indexed = false;
    for (std::size_t other = 0; !reuse_.before && other < last_.targetCount; ++other) {
      const TargetFrame& candidate = last_.targets[other];
      if (candidate.id == frame.id && candidate.size == frame.size) reuse_.before = &candidate;
    }
    for (std::size_t index = frame.firstStep; index < frame.endStep; ++index) {
      GpuStep& step = now_.steps[index];
      step.firstMark = static_cast<std::uint32_t>(frame.marks.size());
      const auto kind = static_cast<std::uint64_t>(step.kind);
      switch (step.kind) {
        case GpuStep::Kind::Clear: {
          std::uint64_t hash = MixBox(kind, step.box);
          if (step.color) hash = MixBytes(hash, &*step.color, sizeof(Color));
          frame.marks.push_back({.hash = hash,
                                 .pairing = hash,
                                 .box = step.box,
                                 .cover = step.color ? step.box : PixelBox{},
                                 .step = Index(index)});
          break;
        }
        case GpuStep::Kind::Blur: {
          // The pixels that a blur in place reads are marks of its own target.
          const std::uint64_t source = step.source == step.target ? 0 : step.source->Revision();
          std::uint64_t hash = MixBox(MixBox(MixAll(kind, step.source->Id(), source), step.sourceBox), step.box);
          hash = MixAll(hash, step.settings.iterations, std::bit_cast<std::uint32_t>(step.settings.spread));
          frame.marks.push_back({.hash = hash, .pairing = hash, .box = step.box, .step = Index(index)});
          break;
        }
        case GpuStep::Kind::Submit:
          MarkPieces(frame, step, Index(index));
          break;
      }
    }
  }

  static std::uint32_t Index(std::size_t index) { return static_cast<std::uint32_t>(index); }

  static std::uint64_t ListHash(const DrawList& list, bool testDepth) {
    return MixAll(MixBox(MixBytes(3, &list.ViewProjection()[0][0], sizeof(Mat4)), list.Viewport()), testDepth);
  }

  static std::uint64_t BatchHash(const DrawList::Batch& batch) {
    const DrawList::State& state = batch.state;
    return MixAll(MixBox(5, state.clip), state.material ? state.material->Revision() : 0, static_cast<int>(state.blend),
                  static_cast<int>(state.stencil), state.stencilLevel);
  }

  static Texture* PieceTexture(const DrawList& list, const DrawList::Piece& piece) {
    const DrawList::Batch& batch = list.Batches()[piece.batch];
    const int slot = list.Vertices()[piece.firstVertex].slot;
    return slot < batch.textureCount ? batch.textures[slot] : nullptr;
  }

  void MarkPieces(TargetFrame& frame, const GpuStep& step, std::uint32_t stepIndex) {
    const DrawList& list = now_.lists[step.list];
    const std::uint64_t listHash = ListHash(list, step.testDepth);
    std::uint32_t hashedBatch = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t batchHash = 0;
    const std::span<const DrawList::Piece> pieces = list.Pieces();
    for (std::uint32_t index = 0; index < pieces.size(); ++index) {
      const DrawList::Piece& piece = pieces[index];
      if (piece.batch != hashedBatch) batchHash = Mix(listHash, BatchHash(list.Batches()[hashedBatch = piece.batch]));
      const Texture* texture = PieceTexture(list, piece);
      const std::uint64_t revision = texture ? texture->Revision() : 0;
      Mark mark{.revision = revision,
                .known = texture ? texture->OpacityKnown() : 0,
                .group = batchHash,
                .step = stepIndex,
                .piece = index};
      if (!ReuseNear(mark, texture)) {
        std::uint64_t hash = MixAll(batchHash, texture ? texture->Id() : 0, piece.unmasked, piece.indexCount);
        hash = MixBytes(hash, &list.Vertices()[piece.firstVertex], piece.vertexCount * sizeof(DrawList::PackedVertex));
        for (const std::uint32_t vertex : list.Indices().subspan(piece.firstIndex, piece.indexCount))
          hash = Mix(hash, vertex - piece.firstVertex);
        mark.hash = Mix(hash, revision);
        mark.pairing = hash;
        if (!ReuseByHash(mark, texture)) Bound(list, piece, step.testDepth, mark, frame.bands);
      }
      frame.marks.push_back(mark);
    }
  }

  // What was worked out of a piece, its hashes, box and cover, is taken from the last frame's mark that drew it alike,
  // as every mark of a still screen did: that mark is looked for near the one after the last found, and by its hash
  // once many in a row were not found.
  bool IsAlike(std::size_t at, const Mark& mark, const Texture* texture) const {
    const Mark& other = reuse_.before->marks[at];
    const GpuStep& step = last_.steps[other.step];
    if (other.group != mark.group || other.revision != mark.revision || other.known != mark.known ||
        step.kind != GpuStep::Kind::Submit)
      return false;
    const DrawList& list = last_.lists[step.list];
    const DrawList::Piece& piece = list.Pieces()[other.piece];
    // The same texture at the same revision is the same picture, as revisions are never given twice.
    if (PieceTexture(list, piece) != texture || !SameGeometry(last_, other, now_, mark)) return false;
    const Material* material = list.Batches()[piece.batch].state.material;
    const DrawList& listNow = now_.lists[now_.steps[mark.step].list];
    return !material ||
           material->Revision() == listNow.Batches()[listNow.Pieces()[mark.piece].batch].state.material->Revision();
  }

  bool ReuseNear(Mark& mark, const Texture* texture) {
    constexpr std::size_t kNear = 8;
    if (!reuse_.before) return false;
    const std::size_t end = std::min(reuse_.before->marks.size(), reuse_.next + kNear);
    for (std::size_t at = reuse_.next; at < end; ++at) {
      if (!IsAlike(at, mark, texture)) continue;
      const Mark& other = reuse_.before->marks[at];
      mark.hash = other.hash;
      mark.pairing = other.pairing;
      TakeBounds(mark, at);
      return true;
    }
    return false;
  }

  bool ReuseByHash(Mark& mark, const Texture* texture) {
    constexpr std::size_t kMissesBeforeIndex = 16;
    if (!reuse_.before) return false;
    if (++reuse_.misses > kMissesBeforeIndex) {
      const std::vector<Mark>& marks = reuse_.before->marks;
      if (!reuse_.indexed) {
        reuse_.byHash.Reset(marks.size());
        for (std::size_t at = 0; at < marks.size(); ++at) reuse_.byHash.Emplace(marks[at].hash, Index(at));
        reuse_.indexed = true;
      }
      const std::uint32_t* entry = reuse_.byHash.Find(mark.hash);
      if (entry && IsAlike(*entry, mark, texture)) {
        TakeBounds(mark, *entry);
        return true;
      }
    }
    // Most often it stands in the place of the one that it follows.
    ++reuse_.next;
    return false;
  }

  void TakeBounds(Mark& mark, std::size_t at) {
    const Mark& other = reuse_.before->marks[at];
    mark.box = other.box;
    mark.cover = other.cover;
    mark.solid = other.solid;
    mark.tight = other.tight;
    const auto bands = std::span(reuse_.before->bands).subspan(other.firstBand, other.bandCount);
    mark.firstBand = Index(reuse_.bands->size());
    mark.bandCount = other.bandCount;
    reuse_.bands->insert(reuse_.bands->end(), bands.begin(), bands.end());
    const auto covers = std::span(reuse_.before->bands).subspan(other.firstCover, other.coverCount);
    mark.firstCover = Index(reuse_.bands->size());
    mark.coverCount = other.coverCount;
    reuse_.bands->insert(reuse_.bands->end(), covers.begin(), covers.end());
    mark.alike = Index(at + 1);
    reuse_.next = at + 1;
    reuse_.misses = 0;
  }

  // The piece's pixels, and those that it covers whatever lies beneath: with its own picture, or with another.
  static void Bound(const DrawList& list, const DrawList::Piece& piece, bool testDepth, Mark& mark,
                    std::vector<PixelBox>& bands, const Texture* picture = nullptr) {
    const DrawList::Batch& batch = list.Batches()[piece.batch];
    const PixelBox view = list.Viewport();
    const Mat4& toClip = list.ViewProjection();
    const Vec2 size(view.right - view.left, view.top - view.bottom);
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    static std::vector<Vec2> pixels;
    pixels.clear();
    bool opaque = true;
    // At one depth all over, as on the screen or facing a perspective camera, its picture is only scaled and turned.
    bool flat = true;
    constexpr float kSameDepth = 1e-5f;
    float depth = 0;
    for (std::uint32_t index = 0; index < piece.vertexCount; ++index) {
      const DrawList::PackedVertex& vertex = list.Vertices()[piece.firstVertex + index];
      const glm::vec4 clip = toClip * glm::vec4(vertex.x, vertex.y, vertex.z, 1);
      if (!(clip.w > 1e-6f)) {
        mark.box = batch.state.clip;
        return;
      }
      if (index == 0) depth = clip.w;
      flat = flat && std::abs(clip.w - depth) <= kSameDepth * depth;
      const Vec2 pixel = Vec2(view.left, view.bottom) + (Vec2(clip) / clip.w + 1.0f) * 0.5f * size;
      low = glm::min(low, pixel);
      high = glm::max(high, pixel);
      pixels.push_back(pixel);
      opaque = opaque && vertex.color[3] == 255 && !vertex.additive;
    }
    constexpr float kFar = 1e6f;
    low = glm::clamp(low, -kFar, kFar);
    high = glm::clamp(high, -kFar, kFar);
    mark.box = Intersection({static_cast<int>(std::floor(low.x)) - 1, static_cast<int>(std::floor(low.y)) - 1,
                             static_cast<int>(std::ceil(high.x)) + 1, static_cast<int>(std::ceil(high.y)) + 1},
                            batch.state.clip);
    const DrawList::State& state = batch.state;
    const Texture* texture = picture ? picture : PieceTexture(list, piece);
    mark.solid = opaque && !state.material && state.blend == BlendMode::Alpha && texture && texture->IsOpaque();
    // Worked out once, for the piece's shape and its cover.
    std::optional<int> reach;
    ShrinkToShown(list, piece, testDepth, mark, bands, reach);
    const bool mayCover = !state.material && (state.blend == BlendMode::Alpha || state.blend == BlendMode::Opaque) &&
                          texture && texture->MayBeOpaque() && !testDepth && piece.unmasked &&
                          state.stencil == DrawList::Stencil::Test && state.stencilLevel == 0 &&
                          piece.indexCount % 6 == 0;
    if (!mayCover) return;
    // The largest quad of the piece that is opaque wherever it lies, such as the middle of a nine-slice panel.
    const auto indices = list.Indices().subspan(piece.firstIndex, piece.indexCount);
    const std::span<const DrawList::PackedVertex> vertices = list.Vertices();
    // Smaller levels mix in texels from further off.
    const float margin = Gpu::HasLevels(*texture) ? 8.0f : 1.0f;
    std::int64_t largest = 0;
    for (std::size_t at = 0; at < indices.size(); at += 6) {
      // Two triangles that share a diagonal: a b c, c d a.
      if (indices[at + 3] != indices[at + 2] || indices[at + 5] != indices[at]) continue;
      const std::array<std::uint32_t, 4> quad{indices[at], indices[at + 1], indices[at + 2], indices[at + 4]};
      std::array<Vec2, 4> corners, uvs;
      Vec2 quadLow(std::numeric_limits<float>::max()), quadHigh(std::numeric_limits<float>::lowest());
      Vec2 uvLow(std::numeric_limits<float>::max()), uvHigh(std::numeric_limits<float>::lowest());
      bool shows = true;
      for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const DrawList::PackedVertex& vertex = vertices[quad[corner]];
        shows = shows && vertex.color[3] == 255 && !vertex.additive;
        corners[corner] = pixels[quad[corner] - piece.firstVertex];
        uvs[corner] = Vec2(vertex.u, vertex.v);
        quadLow = glm::min(quadLow, corners[corner]);
        quadHigh = glm::max(quadHigh, corners[corner]);
        uvLow = glm::min(uvLow, Vec2(vertex.u, vertex.v));
        uvHigh = glm::max(uvHigh, Vec2(vertex.u, vertex.v));
      }
      const PixelBox inner =
          Intersection({static_cast<int>(std::ceil(quadLow.x)), static_cast<int>(std::ceil(quadLow.y)),
                        static_cast<int>(std::floor(quadHigh.x)), static_cast<int>(std::floor(quadHigh.y))},
                       state.clip);
      if (!shows || Area(inner) <= largest) continue;
      const bool repeats =
          texture->Wrap() == TextureWrap::Repeat && (uvLow.x < 0 || uvLow.y < 0 || uvHigh.x > 1 || uvHigh.y > 1);
      // The opaque middle of a picture, also turned or slanted, as the coat of a rig that sways.
      if (flat && (texture->IsOpaque() || (texture->GetKind() == Texture::Kind::Picture && !repeats))) {
        if (!texture->IsOpaque() && !reach) reach = Reach(list, piece, *texture);
        // Every texel of an opaque picture is opaque, wherever a pixel samples it.
        if (const int sampled = texture->IsOpaque() ? 0 : *reach; sampled >= 0) {
          if (const PixelBox cover = Intersection(InteriorCover(corners, uvs, *texture, sampled), inner);
              Area(cover) > largest) {
            largest = Area(cover);
            mark.cover = cover;
          }
          if (!texture->IsOpaque() && indices.size() == 6)
            FurtherCovers(corners, uvs, *texture, sampled, inner, mark, bands);
        }
      }
      if (!IsUpright(corners, quadLow, quadHigh)) continue;
      if (texture->IsOpaque()) {
        largest = Area(inner);
        mark.cover = inner;
        continue;
      }
      if (repeats) continue;
      // The rows of texels that are opaque across the quad, such as a wall below the skyline on its top: texture
      // coordinates start at the bottom left, and texels at the top left.
      const Vec2 texels = texture->Size();
      const int top = static_cast<int>(std::floor((1 - uvHigh.y) * texels.y - margin));
      const auto [first, end] =
          texture->OpaqueRowsWithin(static_cast<int>(std::floor(uvLow.x * texels.x - margin)), top,
                                    static_cast<int>(std::ceil(uvHigh.x * texels.x + margin)),
                                    static_cast<int>(std::ceil((1 - uvLow.y) * texels.y + margin)));
      if (end - first <= 2 * margin) continue;
      // Along the screen's height the texture coordinate runs from that of the lowest corner to that of the highest.
      float vAtLow = 0, vAtHigh = 0;
      for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        if (corners[corner].y == quadLow.y) vAtLow = vertices[quad[corner]].v;
        if (corners[corner].y == quadHigh.y) vAtHigh = vertices[quad[corner]].v;
      }
      if (vAtLow == vAtHigh) continue;
      const auto height = [&](float row) {
        const float v = 1 - row / texels.y;
        return quadLow.y + (v - vAtLow) / (vAtHigh - vAtLow) * (quadHigh.y - quadLow.y);
      };
      const float a = height(static_cast<float>(first) + margin), b = height(static_cast<float>(end) - margin);
      const PixelBox cover = Intersection(inner, {inner.left, static_cast<int>(std::ceil(std::min(a, b))), inner.right,
                                                  static_cast<int>(std::floor(std::max(a, b)))});
      if (Area(cover) <= largest) continue;
      largest = Area(cover);
      mark.cover = cover;
    }
  }

  // Where a blended piece samples only wholly transparent texels it leaves the pixels as they are, as a part of a rig
  // does around its shape: its box is cut to what shows the rest, and that to bands of rows that follow its outline.
  static void ShrinkToShown(const DrawList& list, const DrawList::Piece& piece, bool testDepth, Mark& mark,
                            std::vector<PixelBox>& bands, std::optional<int>& reach) {
    const DrawList::State& state = list.Batches()[piece.batch].state;
    const Texture* texture = PieceTexture(list, piece);
    if (state.material || state.blend == BlendMode::Opaque || state.stencil != DrawList::Stencil::Test || testDepth ||
        !texture || texture->GetKind() != Texture::Kind::Picture || texture->Wrap() != TextureWrap::Clamp ||
        texture->IsOpaque() || IsEmpty(mark.box))
      return;
    if (!reach) reach = Reach(list, piece, *texture);
    const int margin = *reach;
    if (margin < 0) return;
    Vec2 uvLow(std::numeric_limits<float>::max()), uvHigh(std::numeric_limits<float>::lowest());
    for (const DrawList::PackedVertex& vertex : list.Vertices().subspan(piece.firstVertex, piece.vertexCount)) {
      uvLow = glm::min(uvLow, Vec2(vertex.u, vertex.v));
      uvHigh = glm::max(uvHigh, Vec2(vertex.u, vertex.v));
    }
    const Vec2 texels = texture->Size();
    const Texture::TexelBox sampled{static_cast<int>(std::floor(uvLow.x * texels.x)) - margin,
                                    static_cast<int>(std::floor((1 - uvHigh.y) * texels.y)) - margin,
                                    static_cast<int>(std::ceil(uvHigh.x * texels.x)) + margin,
                                    static_cast<int>(std::ceil((1 - uvLow.y) * texels.y)) + margin};
    static std::vector<Texture::TexelBox> rows;
    rows.clear();
    texture->ShownRowsWithin(sampled, rows);
    if (rows.size() == 1 && rows[0] == Texture::TexelBox{std::max(sampled.left, 0), std::max(sampled.top, 0),
                                                         std::min(sampled.right, texture->Width()),
                                                         std::min(sampled.bottom, texture->Height())})
      return;
    // Rows in pairs, until there are few enough to map each frame; bands are taller than a row. A small piece is not
    // worth the draws of bands, so its rows go in one.
    constexpr std::size_t kMostRows = 32;
    constexpr std::int64_t kBandedArea = 128 * 128;
    const std::size_t most = Area(mark.box) < kBandedArea ? 1 : kMostRows;
    while (rows.size() > most) {
      for (std::size_t at = 0; at < rows.size(); at += 2) {
        const Texture::TexelBox& next = at + 1 < rows.size() ? rows[at + 1] : rows[at];
        rows[at / 2] = {std::min(rows[at].left, next.left), rows[at].top, std::max(rows[at].right, next.right),
                        next.bottom};
      }
      rows.resize((rows.size() + 1) / 2);
    }
    // A sample reads the texels within the margin of it; PixelsShowing widens by one texel itself.
    for (Texture::TexelBox& row : rows)
      row = {row.left - (margin - 1), row.top - (margin - 1), row.right + (margin - 1), row.bottom + (margin - 1)};
    static std::vector<PixelBox> showing;
    showing.clear();
    if (!rows.empty() && !PixelsShowing(list, piece, texels, rows, mark.box, showing)) return;
    PixelBox box;
    for (const PixelBox& part : showing) box = Union(box, part);
    const std::size_t first = bands.size();
    Bands(showing, box, bands);
    const std::int64_t banded = TotalArea(std::span(bands).subspan(first));
    mark.tight = 20 * banded <= 19 * Area(mark.box);
    mark.box = box;
    if (!mark.tight || bands.size() - first <= 1) return bands.resize(first);
    mark.firstBand = Index(first);
    mark.bandCount = Index(bands.size() - first);
  }

  // How many texels from where a pixel samples its picture those that it mixes may lie; -1 when that is not known. A
  // filtered sample reads the texels beside it, and smaller levels mix in texels from further off: up to three at the
  // first smaller level and six at the second, the last, which serves any scale past it. Past these texels to a pixel
  // a rasteriser may pick those levels, even with an estimate of the scale that is too large by a square root of two,
  // unless it is held to one.
  static int Reach(const DrawList& list, const DrawList::Piece& piece, const Texture& texture) {
    if (!Gpu::HasLevels(texture)) return 1;
    if (const int held = HeldLevel(list, piece); held >= 0) return held == 0 ? 1 : held == 1 ? 4 : 8;
    const float most = MostTexelsToAPixel(list, piece);
    if (!std::isfinite(most)) return -1;
    return most <= 0.7f ? 1 : most <= 1.4f ? 4 : 8;
  }

  // A shape that is not a box, as a rig's part, covers more than its largest box: in bands of its picture's rows, the
  // largest box of each that the one cover does not hold, if large enough to cut what lies beneath.
  static void FurtherCovers(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Texture& texture,
                            int reach, PixelBox inner, Mark& mark, std::vector<PixelBox>& bands) {
    constexpr int kBandPixels = 64;
    constexpr int kMostBands = 8;
    constexpr std::int64_t kSmallestCover = 64 * 64;
    if (Area(mark.cover) < kSmallestCover) return;
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const Vec2& uv : uvs)
      low = std::min(low, (1 - uv.y) * texture.Size().y), high = std::max(high, (1 - uv.y) * texture.Size().y);
    const int count = std::clamp((inner.top - inner.bottom) / kBandPixels, 1, kMostBands);
    if (count < 2) return;
    const int top = static_cast<int>(std::floor(low)), bottom = static_cast<int>(std::ceil(high));
    const std::size_t first = bands.size();
    for (int band = 0; band < count; ++band) {
      const int from = top + (bottom - top) * band / count, to = top + (bottom - top) * (band + 1) / count;
      const PixelBox cover = Intersection(InteriorCover(corners, uvs, texture, reach, from, to), inner);
      if (Area(cover) < kSmallestCover || Encloses(mark.cover, cover)) continue;
      bands.push_back(cover);
    }
    mark.firstCover = Index(first);
    mark.coverCount = Index(bands.size() - first);
  }

  // The largest upright box of pixels within a quad a b c d, flat before the camera and mapping an upright box of its
  // picture, that take their colour only from texels known to be opaque, `reach` texels from where they sample; empty
  // when there is none. Only the rows of the picture from `fromRow` to `toRow` are asked. The quad may be turned or
  // slanted: the box lies within the opaque part as it is drawn.
  static PixelBox InteriorCover(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                                const Texture& texture, int reach, int fromRow = std::numeric_limits<int>::min(),
                                int toRow = std::numeric_limits<int>::max()) {
    constexpr float kSlack = 1e-2f;
    const Vec2 texels = texture.Size();
    std::array<Vec2, 4> texel;
    for (std::size_t corner = 0; corner < 4; ++corner) texel[corner] = Vec2(uvs[corner].x, 1 - uvs[corner].y) * texels;
    // The map from texels to pixels of the triangle a b c, which c d a must share.
    const Vec2 ta = texel[1] - texel[0], tb = texel[2] - texel[0];
    const Vec2 pa = corners[1] - corners[0], pb = corners[2] - corners[0];
    const float determinant = ta.x * tb.y - ta.y * tb.x;
    if (std::abs(determinant) < 1e-6f) return {};
    const auto toPixel = [&](Vec2 at) {
      const Vec2 step = at - texel[0];
      return corners[0] + (tb.y * step.x - tb.x * step.y) / determinant * pa +
             (ta.x * step.y - ta.y * step.x) / determinant * pb;
    };
    if (glm::length(toPixel(texel[3]) - corners[3]) > kSlack) return {};
    const Vec2 low = glm::min(glm::min(texel[0], texel[1]), glm::min(texel[2], texel[3]));
    const Vec2 high = glm::max(glm::max(texel[0], texel[1]), glm::max(texel[2], texel[3]));
    for (const Vec2& at : texel) {
      if ((std::abs(at.x - low.x) > kSlack && std::abs(at.x - high.x) > kSlack) ||
          (std::abs(at.y - low.y) > kSlack && std::abs(at.y - high.y) > kSlack))
        return {};
    }
    const Texture::TexelBox opaque = texture.OpaqueAreaWithin(
        {static_cast<int>(std::floor(low.x)), std::max(static_cast<int>(std::floor(low.y)), fromRow),
         static_cast<int>(std::ceil(high.x)), std::min(static_cast<int>(std::ceil(high.y)), toRow)});
    // Where a pixel may sample, so that all that it mixes lies within the opaque texels.
    const Vec2 first = glm::max(low, Vec2(static_cast<float>(opaque.left), static_cast<float>(opaque.top))) +
                       static_cast<float>(reach);
    const Vec2 last = glm::min(high, Vec2(static_cast<float>(opaque.right), static_cast<float>(opaque.bottom))) -
                      static_cast<float>(reach);
    if (first.x >= last.x || first.y >= last.y) return {};
    const std::array<Vec2, 4> shape{toPixel(first), toPixel({last.x, first.y}), toPixel(last),
                                    toPixel({first.x, last.y})};
    // Within a turned box, the one between the middle two of its corners' places along each axis.
    std::array<float, 4> xs, ys;
    for (std::size_t corner = 0; corner < 4; ++corner) xs[corner] = shape[corner].x, ys[corner] = shape[corner].y;
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    const PixelBox box{static_cast<int>(std::ceil(xs[1])), static_cast<int>(std::ceil(ys[1])),
                       static_cast<int>(std::floor(xs[2])), static_cast<int>(std::floor(ys[2]))};
    if (IsEmpty(box)) return {};
    // A slanted one may not hold it: every corner of the box must lie on the inner side of every edge.
    float sign = 0;
    for (std::size_t edge = 0; edge < 4; ++edge) {
      const Vec2 from = shape[edge], along = shape[(edge + 1) % 4] - from;
      for (const Vec2& point : {Vec2(box.left, box.bottom), Vec2(box.right, box.bottom), Vec2(box.right, box.top),
                                Vec2(box.left, box.top)}) {
        const float side = along.x * (point.y - from.y) - along.y * (point.x - from.x);
        if (sign == 0) sign = side;
        if (side * sign < 0) return {};
      }
    }
    return box;
  }

  // The pixels that the boxes hold, as bands of rows one after the other, each as wide as the boxes in its rows: few
  // enough that their draws cost less than the pixels that they leave out. Bands follow the damage's tiles.
  static void Bands(std::span<const PixelBox> boxes, PixelBox whole, std::vector<PixelBox>& bands) {
    constexpr int kRows = 16;
    constexpr std::size_t kMostBands = 8;
    constexpr std::int64_t kBandPixels = 48 * 48;  // What a draw of one more band costs, in pixels filled.
    const std::size_t first = bands.size();
    for (int bottom = whole.bottom - (whole.bottom % kRows + kRows) % kRows; bottom < whole.top; bottom += kRows) {
      const PixelBox rows = Intersection(whole, {whole.left, bottom, whole.right, bottom + kRows});
      PixelBox band;
      for (const PixelBox& box : boxes) band = Union(band, Intersection(box, rows));
      if (!IsEmpty(band)) bands.push_back(band);
    }
    // Neighbours merge, the cheapest first, while that adds few pixels or there are too many.
    while (bands.size() - first > 1) {
      std::size_t best = first;
      std::int64_t least = std::numeric_limits<std::int64_t>::max();
      for (std::size_t at = first; at + 1 < bands.size(); ++at) {
        const std::int64_t added = Area(Union(bands[at], bands[at + 1])) - Area(bands[at]) - Area(bands[at + 1]);
        if (added < least) least = added, best = at;
      }
      if (least > kBandPixels && bands.size() - first <= kMostBands) break;
      bands[best] = Union(bands[best], bands[best + 1]);
      bands.erase(bands.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
  }

  // Whether the piece samples no picture and has one colour whose channels times its alpha are whole bytes.
  static bool IsWholeColour(const DrawList& list, const DrawList::Piece& piece) {
    const Texture* texture = PieceTexture(list, piece);
    if ((texture && texture != Texture::White().get()) || piece.vertexCount == 0) return false;
    const auto vertices = list.Vertices().subspan(piece.firstVertex, piece.vertexCount);
    const std::uint8_t* color = vertices.front().color;
    for (int channel = 0; channel < 3; ++channel)
      if (color[channel] * color[3] % 255 != 0) return false;
    for (const DrawList::PackedVertex& vertex : vertices)
      if (std::memcmp(vertex.color, color, sizeof vertex.color) != 0) return false;
    return true;
  }

  // Whether every corner of the piece lies inside the viewport, before the camera.
  static bool IsInside(const DrawList& list, const DrawList::Piece& piece) {
    const PixelBox view = list.Viewport();
    const Vec2 size(view.right - view.left, view.top - view.bottom);
    for (const DrawList::PackedVertex& vertex : list.Vertices().subspan(piece.firstVertex, piece.vertexCount)) {
      const glm::vec4 clip = list.ViewProjection() * glm::vec4(vertex.x, vertex.y, vertex.z, 1);
      if (!(clip.w > 0)) return false;
      const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * 0.5f * size;
      if (!(pixel.x >= 0 && pixel.y >= 0 && pixel.x <= size.x && pixel.y <= size.y)) return false;
    }
    return true;
  }

  // The level to which a software rasteriser is held in every triangle of the piece, as DrawPieces draws it; -1 when
  // it chooses.
  static int HeldLevel(const DrawList& list, const DrawList::Piece& piece) {
    const Gpu& gpu = Gpu::Get();
    if (!gpu.IsSoftware() || gpu.TexturesPerCall() != 1) return -1;
    const auto indices = list.Indices().subspan(piece.firstIndex, piece.indexCount);
    int held = -1;
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
      const int level = LevelSampled(list, piece, indices.subspan(at, 3));
      if (level < 0 || (at > 0 && level != held)) return -1;
      held = level;
    }
    return held;
  }

  // What one pixel to the right and one up cross in texels, for a triangle flat before the camera: one clip w at each
  // corner, as on the screen or facing a perspective camera, where it is only scaled. A triangle of no area says
  // whether its corners share one texel.
  struct PixelSteps {
    bool flat = false, degenerate = false, oneTexel = false;
    Vec2 right, up;
  };
  static PixelSteps StepsOf(const DrawList& list, std::span<const std::uint32_t> triangle, Vec2 texels) {
    constexpr float kSameDepth = 1e-5f;
    const PixelBox view = list.Viewport();
    const Vec2 size(view.right - view.left, view.top - view.bottom);
    const Mat4& toClip = list.ViewProjection();
    std::array<Vec2, 3> pixel, texel;
    float depth = 0;
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const DrawList::PackedVertex& vertex = list.Vertices()[triangle[corner]];
      const glm::vec4 clip = toClip * glm::vec4(vertex.x, vertex.y, vertex.z, 1);
      if (corner == 0) depth = clip.w;
      if (!(depth > 0) || std::abs(clip.w - depth) > kSameDepth * depth) return {};
      pixel[corner] = (Vec2(clip) / clip.w + 1.0f) * 0.5f * size;
      texel[corner] = Vec2(vertex.u, vertex.v) * texels;
    }
    const Vec2 a = pixel[1] - pixel[0], b = pixel[2] - pixel[0];
    const float determinant = a.x * b.y - a.y * b.x;
    if (std::abs(determinant) < 1e-6f)
      return {.flat = true, .degenerate = true, .oneTexel = texel[0] == texel[1] && texel[1] == texel[2]};
    const Vec2 ta = texel[1] - texel[0], tb = texel[2] - texel[0];
    return {.flat = true, .right = (ta * b.y - tb * a.y) / determinant, .up = (tb * a.x - ta * b.x) / determinant};
  }

  // The most texels that a step of one pixel along the screen crosses, over the piece's triangles; infinite when a
  // triangle is not a flat map of its picture.
  static float MostTexelsToAPixel(const DrawList& list, const DrawList::Piece& piece) {
    const Vec2 texels = PieceTexture(list, piece)->Size();
    const auto indices = list.Indices().subspan(piece.firstIndex, piece.indexCount);
    float most = 0;
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
      const PixelSteps steps = StepsOf(list, indices.subspan(at, 3), texels);
      if (!steps.flat) return std::numeric_limits<float>::infinity();
      if (!steps.degenerate) most = std::max({most, glm::length(steps.right), glm::length(steps.up)});
    }
    return most;
  }

  // The level of the piece's picture that a software rasteriser samples everywhere in the triangle, or -1 when that is
  // not known: in perspective, unless it faces the camera, the texels to a pixel change across it. The rasteriser goes
  // by the longer of a pixel's two steps in texels, upright or turned alike.
  static int LevelSampled(const DrawList& list, const DrawList::Piece& piece, std::span<const std::uint32_t> triangle) {
    const Texture* texture = PieceTexture(list, piece);
    if (!texture || !Gpu::HasLevels(*texture)) return 0;
    const PixelSteps steps = StepsOf(list, triangle, texture->Size());
    if (!steps.flat) return -1;
    if (steps.degenerate) return steps.oneTexel ? 0 : -1;
    return Gpu::LevelAt(std::sqrt(std::max(glm::dot(steps.right, steps.right), glm::dot(steps.up, steps.up))));
  }

  // Whether the triangles a b c and c d a fill the rectangle between the corners.
  static bool IsUpright(const std::array<Vec2, 4>& corners, Vec2 low, Vec2 high) {
    constexpr float kSlack = 1e-3f;
    for (const Vec2& corner : corners) {
      const bool onX = std::abs(corner.x - low.x) < kSlack || std::abs(corner.x - high.x) < kSlack;
      const bool onY = std::abs(corner.y - low.y) < kSlack || std::abs(corner.y - high.y) < kSlack;
      if (!onX || !onY) return false;
    }
    float area = 0;
    for (const auto& [a, b, c] :
         {std::tuple(corners[0], corners[1], corners[2]), std::tuple(corners[2], corners[3], corners[0])}) {
      const float twice = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
      if (twice < kSlack) return false;
      area += twice / 2;
    }
    const float whole = (high.x - low.x) * (high.y - low.y);
    return std::abs(area - whole) <= kSlack * std::max(1.0f, whole);
  }

  bool Same(const Frame& frameA, const Mark& a, const Frame& frameB, const Mark& b) const {
    const GpuStep &stepA = frameA.steps[a.step], &stepB = frameB.steps[b.step];
    if (stepA.kind != stepB.kind || a.box != b.box) return false;
    switch (stepA.kind) {
      case GpuStep::Kind::Clear:
        return stepA.box == stepB.box && stepA.color.has_value() == stepB.color.has_value() &&
               (!stepA.color || std::memcmp(&*stepA.color, &*stepB.color, sizeof(Color)) == 0);
      case GpuStep::Kind::Blur:
        return stepA.source->Id() == stepB.source->Id() && stepA.sourceBox == stepB.sourceBox &&
               stepA.box == stepB.box && stepA.settings.iterations == stepB.settings.iterations &&
               stepA.settings.spread == stepB.settings.spread &&
               (stepB.source == stepB.target || stepA.source->Revision() == stepB.source->Revision());
      case GpuStep::Kind::Submit:
        break;
    }
    const DrawList &listA = frameA.lists[stepA.list], &listB = frameB.lists[stepB.list];
    const DrawList::Piece &pieceA = listA.Pieces()[a.piece], &pieceB = listB.Pieces()[b.piece];
    const DrawList::State& stateA = listA.Batches()[pieceA.batch].state;
    const Texture *textureA = PieceTexture(listA, pieceA), *textureB = PieceTexture(listB, pieceB);
    // Their revisions are those of the marks, which the caller compares.
    const auto sameTexture = [](const Texture* x, const Texture* y) {
      return x == y || (x && y && x->Id() == y->Id());
    };
    return SameGeometry(frameA, a, frameB, b) && sameTexture(textureA, textureB) &&
           (!stateA.material ||
            stateA.material->Revision() == listB.Batches()[pieceB.batch].state.material->Revision());
  }

  // Whether two pieces lie alike, in the same view and state: all but their pictures and their materials' values.
  static bool SameGeometry(const Frame& frameA, const Mark& a, const Frame& frameB, const Mark& b) {
    const GpuStep &stepA = frameA.steps[a.step], &stepB = frameB.steps[b.step];
    const DrawList &listA = frameA.lists[stepA.list], &listB = frameB.lists[stepB.list];
    const DrawList::Piece &pieceA = listA.Pieces()[a.piece], &pieceB = listB.Pieces()[b.piece];
    const DrawList::State &stateA = listA.Batches()[pieceA.batch].state, &stateB = listB.Batches()[pieceB.batch].state;
    if (stepA.testDepth != stepB.testDepth || listA.Viewport() != listB.Viewport() ||
        std::memcmp(&listA.ViewProjection(), &listB.ViewProjection(), sizeof(Mat4)) != 0 || !(stateA == stateB) ||
        pieceA.unmasked != pieceB.unmasked || pieceA.vertexCount != pieceB.vertexCount ||
        pieceA.indexCount != pieceB.indexCount)
      return false;
    if (std::memcmp(&listA.Vertices()[pieceA.firstVertex], &listB.Vertices()[pieceB.firstVertex],
                    pieceA.vertexCount * sizeof(DrawList::PackedVertex)) != 0)
      return false;
    const auto indicesA = listA.Indices().subspan(pieceA.firstIndex, pieceA.indexCount);
    const auto indicesB = listB.Indices().subspan(pieceB.firstIndex, pieceB.indexCount);
    for (std::size_t index = 0; index < indicesA.size(); ++index)
      if (indicesA[index] - pieceA.firstVertex != indicesB[index] - pieceB.firstVertex) return false;
    return true;
  }

  // Whether each mark is the one in its place in the last frame, as in a frame of a still screen: comparing them would
  // find nothing, and leave each as hidden as it was.
  bool AllAlike(const TargetFrame& frame, const TargetFrame& before) const {
    if (!before.compared || reuse_.before != &before || before.marks.size() != frame.marks.size()) return false;
    for (std::size_t index = 0; index < frame.marks.size(); ++index) {
      const Mark& mark = frame.marks[index];
      if (mark.alike == index + 1) continue;
      if (now_.steps[mark.step].kind == GpuStep::Kind::Submit || !Same(last_, before.marks[index], now_, mark))
        return false;
    }
    return true;
  }

  void FindDamage(TargetFrame& frame, TargetFrame* before) {
    frame.compared = true;
    if (before && AllAlike(frame, *before)) {
      for (std::size_t index = 0; index < frame.marks.size(); ++index) {
        Mark &mark = frame.marks[index], &was = before->marks[index];
        mark.matched = was.matched = true;
        mark.partner = was.partner = Index(index);
        mark.hidden = was.hidden;
        const GpuStep& step = now_.steps[mark.step];
        if (step.kind != GpuStep::Kind::Submit || mark.hidden) continue;
        const DrawList& list = now_.lists[step.list];
        if (Texture* texture = PieceTexture(list, list.Pieces()[mark.piece])) texture->MarkSeen(frameNumber);
      }
      frame.changes.clear();
      frame.damage.clear();
      frame.cuts.clear();
      return;
    }
    grid_.Reset(WholeOf(*frame.target));
    for (Mark& mark : frame.marks) mark.matched = false;
    frame.changes.clear();
    if (before) {
      for (Mark& mark : before->marks) mark.matched = false;
      // A mark found alike with its partner when it was marked is the same.
      const bool found = reuse_.before == before;
      Match(before->marks, frame.marks, [&](const Mark& a, const Mark& b) {
        return (found && b.alike == &a - before->marks.data() + 1) || Same(last_, a, now_, b);
      });
      PairNewPixels(frame, *before);
      Scan(last_, before->marks, before->bands, false);
    } else {
      grid_.Add(WholeOf(*frame.target));
    }
    Scan(now_, frame.marks, frame.bands, true, frame.changes);
    blurs_.clear();
    for (const Mark& mark : frame.marks) {
      const GpuStep& step = now_.steps[mark.step];
      if (step.kind == GpuStep::Kind::Blur) blurs_.push_back(mark.box);
      if (step.kind != GpuStep::Kind::Submit || mark.hidden) continue;
      const DrawList& list = now_.lists[step.list];
      if (Texture* texture = PieceTexture(list, list.Pieces()[mark.piece])) texture->MarkSeen(frameNumber);
    }
    // Scattered changes, as a movie's, are drawn in many small regions rather than in a few large ones around them.
    frame.damage = grid_.Rectangles(blurs_, DamageGrid::kMostRectangles);
    spans_.clear();
    for (const Mark& mark : frame.marks)
      if (!mark.matched && !mark.hidden && mark.bandCount == 0 && now_.steps[mark.step].kind == GpuStep::Kind::Submit)
        spans_.push_back(mark.box);
    DamageGrid::JoinCheaply(frame.damage, DamageGrid::kRegionPixels, spans_, blurs_);
    HideWithin(frame);
    CutBeneathCovers(frame);
  }

  // A large cover in a region, and the first of the marks beneath it that it may cut.
  struct CoverRun {
    std::size_t first, mark;
    PixelBox box;
  };
  std::vector<Texture*> pictures_;  // Those that a frame draws, to be decoded first.
  std::vector<std::pair<std::uint32_t, PixelBox>> largeCovers_;
  std::vector<CoverRun> coverRuns_;

  // Whether a mark gives only colours, which a cover above it replaces: it writes no depth or stencil, and reads no
  // pixel that it does not draw.
  bool GivesOnlyColour(const Mark& mark) const {
    const GpuStep& step = now_.steps[mark.step];
    if (step.kind != GpuStep::Kind::Submit || step.testDepth) return false;
    const DrawList& list = now_.lists[step.list];
    return list.Batches()[list.Pieces()[mark.piece].batch].state.stencil == DrawList::Stencil::Test;
  }

  // Within each region, what lies beneath a large cover is drawn only around it: each mark that the cover hides a good
  // part of, from the last one before the cover that it may not cut (one that a later one reads the depth or stencil
  // of, or a blur) up to the cover. Marks that it hides little of are drawn whole, since each box costs a draw.
  void CutBeneathCovers(TargetFrame& frame) {
    constexpr std::int64_t kSmallestCut = 64 * 64;
    constexpr std::size_t kMostCovers = 8;
    constexpr std::size_t kMostBoxes = 12;
    frame.cuts.resize(frame.damage.size());
    // Only a cover as large as a cut can make one in any region.
    largeCovers_.clear();
    for (std::size_t index = 0; index < frame.marks.size(); ++index) {
      const Mark& mark = frame.marks[index];
      if (Area(mark.cover) >= kSmallestCut) largeCovers_.push_back({Index(index), mark.cover});
      for (const PixelBox& cover : std::span(frame.bands).subspan(mark.firstCover, mark.coverCount))
        largeCovers_.push_back({Index(index), cover});
    }
    for (std::size_t region = 0; region < frame.damage.size(); ++region) {
      const PixelBox within = frame.damage[region];
      std::vector<TargetFrame::Cut>& cuts = frame.cuts[region];
      cuts.clear();
      // The largest covers, and the runs of marks beneath each that they may cut.
      std::vector<CoverRun>& covers = coverRuns_;
      covers.clear();
      for (const auto& [index, cover] : largeCovers_) {
        const PixelBox box = Intersection(cover, within);
        if (Area(box) < kSmallestCut || (frame.marks[index].hiddenIn >> region & 1)) continue;
        std::size_t first = index;
        bool cuts = false;
        while (first > 0) {
          const Mark& below = frame.marks[first - 1];
          if (now_.steps[below.step].kind == GpuStep::Kind::Blur ||
              (!GivesOnlyColour(below) && Overlaps(below.box, box)))
            break;
          cuts = cuts || !(below.hiddenIn >> region & 1);
          --first;
        }
        // One that hides all beneath it whole has nothing left to cut.
        if (cuts) covers.push_back({first, index, box});
      }
      if (covers.empty()) continue;
      std::ranges::sort(covers, std::greater{}, [](const CoverRun& cover) { return Area(cover.box); });
      if (covers.size() > kMostCovers) covers.resize(kMostCovers);
      // For each mark, the covers that hide enough of what it would draw; runs of marks cut by the same ones share
      // their boxes.
      std::size_t from = 0;
      std::uint32_t runCovers = 0;
      const auto endRun = [&](std::size_t end) {
        if (runCovers == 0) return;
        TargetFrame::Cut cut{.first = from, .end = end, .boxes = {within}};
        for (std::size_t at = 0; at < covers.size(); ++at) {
          if (!(runCovers >> at & 1)) continue;
          std::vector<PixelBox> left;
          for (const PixelBox& box : cut.boxes) Subtract(box, covers[at].box, left);
          if (left.size() <= kMostBoxes) cut.boxes = std::move(left);
        }
        if (cut.boxes.size() != 1 || cut.boxes[0] != within) cuts.push_back(std::move(cut));
      };
      for (std::size_t index = 0; index < frame.marks.size(); ++index) {
        const Mark& mark = frame.marks[index];
        std::uint32_t cutBy = 0;
        for (std::size_t at = 0; at < covers.size() && !(mark.hiddenIn >> region & 1); ++at) {
          const CoverRun& cover = covers[at];
          if (index < cover.first || index >= cover.mark) continue;
          std::int64_t hidden = 0;
          if (mark.bandCount == 0) hidden = Area(Intersection(mark.box, cover.box));
          for (const PixelBox& band : std::span(frame.bands).subspan(mark.firstBand, mark.bandCount))
            hidden += Area(Intersection(band, cover.box));
          if (hidden >= kSmallestCut) cutBy |= std::uint32_t{1} << at;
        }
        if (cutBy == runCovers) continue;
        endRun(index);
        from = index;
        runCovers = cutBy;
      }
      endRun(frame.marks.size());
    }
  }

  // A mark matched with one whose picture had other pixels stays matched where the picture knows which of its pixels
  // are new: only where it shows those is drawn again.
  void PairNewPixels(TargetFrame& frame, TargetFrame& before) {
    for (Mark& mark : frame.marks) {
      if (!mark.matched) continue;
      Mark& other = before.marks[mark.partner];
      if (other.revision == mark.revision) continue;
      const std::size_t first = frame.changes.size();
      if (other.cover == mark.cover && other.solid == mark.solid &&
          ChangedPixels(mark, other.revision, frame.changes)) {
        mark.firstChange = Index(first);
        mark.changeCount = Index(frame.changes.size() - first);
        continue;
      }
      frame.changes.resize(first);
      mark.matched = other.matched = false;
    }
  }

  // Adds the pixels of a mark of this frame that show its picture's pixels changed since that revision.
  bool ChangedPixels(const Mark& mark, std::uint64_t since, std::vector<PixelBox>& pixels) {
    const GpuStep& step = now_.steps[mark.step];
    if (step.kind != GpuStep::Kind::Submit) return false;
    const DrawList& list = now_.lists[step.list];
    const DrawList::Piece& piece = list.Pieces()[mark.piece];
    const Texture* texture = PieceTexture(list, piece);
    texels_.clear();
    // A shader of a material may read its picture elsewhere than where it lies.
    if (!texture || list.Batches()[piece.batch].state.material || texture->Wrap() == TextureWrap::Repeat ||
        Gpu::HasLevels(*texture) || !texture->ChangedSince(since, texels_))
      return false;
    return PixelsShowing(list, piece, texture->Size(), texels_, mark.box, pixels);
  }

  // Adds the pixels of the piece that show or sample the texels within the boxes, within `bounds`. False when its
  // triangles are not a flat map of the picture within its edges. A picture that faces a perspective camera is one:
  // at one depth all over, it is only scaled.
  static bool PixelsShowing(const DrawList& list, const DrawList::Piece& piece, Vec2 texels,
                            std::span<const Texture::TexelBox> boxes, PixelBox bounds, std::vector<PixelBox>& pixels) {
    constexpr float kSlack = 1e-4f;
    constexpr float kSameDepth = 1e-5f;
    const PixelBox view = list.Viewport();
    const Vec2 size(view.right - view.left, view.top - view.bottom);
    const Mat4& toClip = list.ViewProjection();
    const auto indices = list.Indices().subspan(piece.firstIndex, piece.indexCount);
    float depth = 0;
    for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
      std::array<Vec2, 3> pixel, texel;
      for (std::size_t corner = 0; corner < 3; ++corner) {
        const DrawList::PackedVertex& vertex = list.Vertices()[indices[at + corner]];
        const glm::vec4 clip = toClip * glm::vec4(vertex.x, vertex.y, vertex.z, 1);
        if (depth == 0) depth = clip.w;
        if (!(depth > 0) || std::abs(clip.w - depth) > kSameDepth * depth || vertex.u < -kSlack ||
            vertex.u > 1 + kSlack || vertex.v < -kSlack || vertex.v > 1 + kSlack)
          return false;
        pixel[corner] = Vec2(view.left, view.bottom) + (Vec2(clip) / clip.w + 1.0f) * 0.5f * size;
        texel[corner] = Vec2(vertex.u, 1 - vertex.v) * texels;
      }
      const Vec2 ta = texel[1] - texel[0], tb = texel[2] - texel[0];
      const Vec2 pa = pixel[1] - pixel[0], pb = pixel[2] - pixel[0];
      const float determinant = ta.x * tb.y - ta.y * tb.x;
      if (std::abs(determinant) < 1e-6f) {
        if (std::abs(pa.x * pb.y - pa.y * pb.x) < 1e-6f) continue;
        return false;
      }
      const Vec2 low = glm::min(pixel[0], glm::min(pixel[1], pixel[2]));
      const Vec2 high = glm::max(pixel[0], glm::max(pixel[1], pixel[2]));
      const auto toPixel = [&](Vec2 at) {
        const Vec2 step = at - texel[0];
        return pixel[0] + (tb.y * step.x - tb.x * step.y) / determinant * pa +
               (ta.x * step.y - ta.y * step.x) / determinant * pb;
      };
      for (const Texture::TexelBox& box : boxes) {
        // A filtered sample reads the texels beside it too.
        const Vec2 first(static_cast<float>(box.left - 1), static_cast<float>(box.top - 1));
        const Vec2 last(static_cast<float>(box.right + 1), static_cast<float>(box.bottom + 1));
        const Vec2 corners[] = {toPixel(first), toPixel({last.x, first.y}), toPixel({first.x, last.y}), toPixel(last)};
        const Vec2 from = glm::max(low, glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])));
        const Vec2 to = glm::min(high, glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3])));
        // Texels that only touch the piece's edge are beside those it reads, as a glyph packed beside one shown.
        if (from.x >= to.x || from.y >= to.y) continue;
        const PixelBox shown =
            Intersection({static_cast<int>(std::floor(from.x)) - 1, static_cast<int>(std::floor(from.y)) - 1,
                          static_cast<int>(std::ceil(to.x)) + 1, static_cast<int>(std::ceil(to.y)) + 1},
                         bounds);
        if (!IsEmpty(shown)) pixels.push_back(shown);
      }
    }
    return true;
  }

  // Within a region, what a later cover holds is not drawn, whatever it shows elsewhere.
  void HideWithin(TargetFrame& frame) {
    for (std::size_t region = 0; region < frame.damage.size(); ++region) {
      const PixelBox within = frame.damage[region];
      covers_.clear();
      for (auto mark = frame.marks.rbegin(); mark != frame.marks.rend(); ++mark) {
        if (region == 0) mark->hiddenIn = 0;
        const GpuStep& step = now_.steps[mark->step];
        if (step.kind == GpuStep::Kind::Blur) covers_.clear();
        const PixelBox shown = Intersection(mark->box, within);
        if (mark->hidden || (step.kind == GpuStep::Kind::Submit && !step.testDepth && Within(covers_, shown)))
          mark->hiddenIn |= std::uint64_t{1} << region;
        if (const PixelBox cover = Intersection(mark->cover, within); !IsEmpty(cover)) Keep(covers_, cover);
      }
    }
  }

  static void Keep(std::vector<PixelBox>& covers, PixelBox cover) {
    constexpr std::size_t kMostCovers = 8;
    if (covers.size() < kMostCovers) return covers.push_back(cover);
    const auto smallest = std::ranges::min_element(covers, {}, Area);
    if (Area(*smallest) < Area(cover)) *smallest = cover;
  }

  static bool Within(const std::vector<PixelBox>& covers, PixelBox box) {
    return std::ranges::any_of(covers, [&](const PixelBox& cover) { return Encloses(cover, box); });
  }

  // From the last mark to the first: a mark that a later cover holds is hidden, and when the cover is in both frames,
  // what the mark changes is not seen. A blur reads what lies beneath it, so no cover reaches past one.
  void Scan(const Frame& owner, std::vector<Mark>& marks, std::span<const PixelBox> bands, bool hides,
            std::span<const PixelBox> changes = {}) {
    covers_.clear();
    sharedCovers_.clear();
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
      const GpuStep& step = owner.steps[mark->step];
      if (step.kind == GpuStep::Kind::Blur) {
        covers_.clear();
        sharedCovers_.clear();
      }
      if (hides) mark->hidden = step.kind == GpuStep::Kind::Submit && !step.testDepth && Within(covers_, mark->box);
      if (!mark->matched && mark->bandCount == 0) AddUncovered(mark->box);
      if (!mark->matched)
        for (const PixelBox& band : bands.subspan(mark->firstBand, mark->bandCount)) AddUncovered(band);
      if (mark->matched && hides) {
        for (const PixelBox& change : changes.subspan(mark->firstChange, mark->changeCount)) AddUncovered(change);
      }
      if (IsEmpty(mark->cover)) continue;
      Keep(covers_, mark->cover);
      if (mark->matched) Keep(sharedCovers_, mark->cover);
    }
  }

  // Damages what of the box no cover in both frames holds.
  void AddUncovered(PixelBox box) {
    Uncover(box, sharedCovers_);
    for (const PixelBox& part : parts_) grid_.Add(part);
  }

  // Leaves in `parts_` what of the box none of the covers holds, in a few parts.
  void Uncover(PixelBox box, const std::vector<PixelBox>& covers) {
    constexpr std::size_t kMostParts = 16;
    parts_.clear();
    if (Within(covers, box)) return;
    parts_.push_back(box);
    // The largest first, as a dialog's panel before the buttons on it, which would split the rest into too many parts.
    // Most calls in a row pass the same covers, sorted once.
    if (!std::ranges::equal(covers, sortedFrom_)) {
      sortedFrom_.assign(covers.begin(), covers.end());
      byArea_.assign(covers.begin(), covers.end());
      std::ranges::sort(byArea_, std::greater{}, Area);
    }
    for (const PixelBox& cover : byArea_) {
      left_.clear();
      for (const PixelBox& part : parts_) Subtract(part, cover, left_);
      // A cover that would cut what is left into too many parts is passed over, and the next ones still tried.
      if (left_.size() > kMostParts) continue;
      parts_.swap(left_);
    }
  }

  void Replay() {
    gpu_ = &Gpu::Get();
    std::vector<Texture*>& pictures = pictures_;
    pictures.clear();
    for (const GpuStep& step : now_.steps) {
      if (step.kind != GpuStep::Kind::Submit) continue;
      for (const DrawList::Batch& batch : now_.lists[step.list].Batches())
        pictures.insert(pictures.end(), batch.textures.begin(), batch.textures.begin() + batch.textureCount);
    }
    WithGpu([&] { gpu_->DecodeForUpload(pictures); });
    for (std::size_t index = 0; index < now_.targetCount; ++index) {
      const TargetFrame& frame = now_.targets[index];
      // The screen's first marks may come from the kept picture of them.
      const std::size_t kept = frame.target == screen.get() && !frame.damage.empty() ? KeepLayers(frame) : 0;
      // Regions where the marks above the kept ones stay the same up to one that changes may start from a picture of
      // them.
      PlanStarts(frame, kept);
      for (std::size_t region = 0; region < frame.damage.size(); ++region) {
        if (pictureAt_[region] == 0) continue;
        WithGpu([&] { TakeUpper(frame, region, kept, pictureAt_[region]); });
        starts_[region] = pictureAt_[region];
      }
      const auto copyKept = [&](std::size_t region) {
        WithGpu([&] {
          if (CoveredAbove(frame, region, starts_[region])) return;
          gpu_->Copy(starts_[region] > kept ? *upper_.picture : *kept_.picture, *screen, frame.damage[region]);
        });
      };
      // What follows the marks that could be kept may read the stencil or depth, which their clear would reset. The
      // clear leaves the colours alone, so it may come after the copy.
      const auto clearBeneath = [&](std::size_t region) {
        WithGpu([&] {
          if (keepable_ < frame.marks.size()) gpu_->Clear(*screen, frame.damage[region], nullptr, false);
        });
      };
      // A software rasteriser finishes all that was drawn before each copy, so regions that do not overlap are all
      // copied first, with nothing between the copies for it to finish, and then drawn together.
      const bool disjoint = Disjoint(frame.damage);
      const bool copiesFirst = kept > 0 && disjoint;
      for (std::size_t region = 0; copiesFirst && region < frame.damage.size(); ++region) copyKept(region);
      for (std::size_t region = 0; copiesFirst && region < frame.damage.size(); ++region) clearBeneath(region);
      // The region's marks from `first` on that the step draws.
      const auto replay = [&](const GpuStep& step, std::size_t region, std::size_t first) {
        switch (step.kind) {
          case GpuStep::Kind::Clear:
            if (const PixelBox box = Intersection(step.box, frame.damage[region]);
                !IsEmpty(box) && step.firstMark >= first)
              gpu_->Clear(*step.target, box, step.color ? &*step.color : nullptr, step.depth);
            break;
          case GpuStep::Kind::Blur:
            // The region holds the whole box, or none of it.
            if (Overlaps(step.box, frame.damage[region]))
              gpu_->Blur(*step.source, step.sourceBox, *step.target, step.box, step.settings);
            break;
          case GpuStep::Kind::Submit:
            DrawCut(step, frame, region, first);
            break;
        }
      };
      // Regions that do not overlap are drawn a step at a time, each batch in all of them before the next: the driver
      // then changes its pictures and shaders once for each batch rather than once in every region.
      if (disjoint) {
        for (std::size_t at = frame.firstStep; at < frame.endStep; ++at) {
          const GpuStep& step = now_.steps[at];
          WithGpu([&] {
            gatherDraws_ = step.kind == GpuStep::Kind::Submit;
            for (std::size_t region = 0; region < frame.damage.size(); ++region) replay(step, region, starts_[region]);
            gatherDraws_ = false;
            if (step.kind == GpuStep::Kind::Submit) SendDraws(step, *step.target, true);
          });
        }
        continue;
      }
      for (std::size_t region = 0; region < frame.damage.size(); ++region) {
        if (kept > 0 && !copiesFirst) {
          copyKept(region);
          clearBeneath(region);
        }
        for (std::size_t at = frame.firstStep; at < frame.endStep; ++at) {
          const GpuStep& step = now_.steps[at];
          WithGpu([&] { replay(step, region, starts_[region]); });
        }
      }
    }
    gpu_ = nullptr;
  }

  // For each damaged region of the screen, the mark from which it is drawn: the first above the kept ones, or one
  // further up when a picture of the screen as the marks beneath it leave the region was taken in an earlier frame and
  // the kept picture and those marks have stayed the same since, as the panel beneath a label that pulses. Such a
  // picture is taken of a region that has looked so for two frames in a row. Marks beneath a mark that changes, or
  // that read or write depth or masks, or that a cover above cuts, are always drawn.
  void PlanStarts(const TargetFrame& frame, std::size_t kept) {
    starts_.assign(frame.damage.size(), kept);
    pictureAt_.assign(frame.damage.size(), 0);
    upperHashes_.assign(frame.damage.size(), 0);
    // A screenshot draws every mark, and leaves the pictures as they were.
    if (frame.target != screen.get() || frame.damage.empty() || exact_) return;
    const bool usable = kept > 0;
    // What was taken holds over the kept picture it was taken over, and in the context that drew it.
    if (!usable || upper_.over != kept_.picture.get() ||
        (upper_.picture && (upper_.context != now_.context || upper_.picture->Size() != screen->Size())))
      upper_.regions.clear();
    upper_.over = kept_.picture.get();
    // Where the kept picture was drawn again, what was taken above it no longer holds.
    std::erase_if(upper_.regions, [&](const UpperRegion& taken) {
      return std::ranges::any_of(keptDrawn_, [&](const PixelBox& box) { return Overlaps(box, taken.box); });
    });
    keptDrawn_.clear();
    if (!usable) return lastCandidates_.clear();
    candidates_.clear();
    for (std::size_t region = 0; region < frame.damage.size(); ++region) {
      const PixelBox within = frame.damage[region];
      const auto taken = std::ranges::find(upper_.regions, within, &UpperRegion::box);
      // A cut beneath a cover draws the marks beneath it only around it, which leaves them out of a picture there.
      std::size_t end = frame.marks.size();
      for (const TargetFrame::Cut& cut : frame.cuts[region])
        if (cut.end > kept) end = std::min(end, std::max(cut.first, kept));
      std::uint64_t hash = MixBox(MixAll(17, kept), within);
      std::int64_t area = 0;
      std::size_t stable = kept;
      for (std::size_t index = kept; index < end; ++index) {
        const Mark& mark = frame.marks[index];
        if (now_.steps[mark.step].kind != GpuStep::Kind::Submit) break;
        if (!Overlaps(mark.box, within)) continue;
        if (!mark.matched || !IsKeepable(mark)) break;
        const bool hidden = mark.hiddenIn >> region & 1;
        hash = MixAll(hash, mark.hash, hidden);
        if (!hidden) area += Area(Intersection(mark.box, within));
        stable = index + 1;
        if (taken != upper_.regions.end() && taken->hash == hash) starts_[region] = stable;
      }
      if (starts_[region] > kept) continue;
      // Worth a picture where it spares about a layer's worth of drawing, and where the kept picture shows.
      if (stable == kept || 2 * area < Area(within) || CoveredAbove(frame, region, kept)) continue;
      candidates_.push_back({within, hash});
      if (std::ranges::find(lastCandidates_, candidates_.back()) == lastCandidates_.end()) continue;
      std::erase_if(upper_.regions, [&](const UpperRegion& other) { return Overlaps(other.box, within); });
      if (!upper_.picture || upper_.context != now_.context || upper_.picture->Size() != screen->Size()) {
        upper_.picture = Texture::CreateRenderTarget(screen->Width(), screen->Height(), "Regions above kept layers");
        upper_.context = now_.context;
      }
      pictureAt_[region] = stable;
      upperHashes_[region] = hash;
    }
    lastCandidates_.swap(candidates_);
  }

  // Draws the picture of the region as the marks from the kept ones to `end` leave it, over the kept picture, as the
  // screen would be drawn there.
  void TakeUpper(const TargetFrame& frame, std::size_t region, std::size_t kept, std::size_t end) {
    const PixelBox within = frame.damage[region];
    gpu_->Copy(*kept_.picture, *upper_.picture, within);
    for (std::size_t at = frame.firstStep; at < frame.endStep; ++at) {
      const GpuStep& step = now_.steps[at];
      if (step.firstMark >= end) break;
      if (step.kind != GpuStep::Kind::Submit) continue;
      const std::size_t first = std::max<std::size_t>(step.firstMark, kept);
      const std::size_t stepEnd = std::min(step.firstMark + now_.lists[step.list].Pieces().size(), end);
      if (first < stepEnd) DrawPieces(step, *upper_.picture, frame, within, {}, region, first, stepEnd);
    }
    // The oldest go first, lest regions that no longer change pile up.
    constexpr std::size_t kMostPictures = 64;
    if (upper_.regions.size() >= kMostPictures) upper_.regions.erase(upper_.regions.begin());
    upper_.regions.push_back({within, upperHashes_[region]});
  }

  // Whether a mark drawn above the kept ones gives all of the region its colour before anything reads it, so that a
  // copy of the kept picture there would not be seen.
  bool CoveredAbove(const TargetFrame& frame, std::size_t region, std::size_t kept) const {
    const PixelBox within = frame.damage[region];
    for (std::size_t index = kept; index < frame.marks.size(); ++index) {
      const Mark& mark = frame.marks[index];
      if (now_.steps[mark.step].kind == GpuStep::Kind::Blur) return false;
      if (Encloses(mark.cover, within) && !(mark.hiddenIn >> region & 1)) return true;
    }
    return false;
  }

  // Whether a mark of the screen can be kept in a picture of the screen's first marks: one drawn as it would be into
  // any target of the screen's size, with nothing of depth or masks.
  bool IsKeepable(const Mark& mark) const {
    const GpuStep& step = now_.steps[mark.step];
    if (step.kind == GpuStep::Kind::Clear) return true;
    if (step.kind != GpuStep::Kind::Submit || step.testDepth) return false;
    const DrawList& list = now_.lists[step.list];
    const DrawList::Piece& piece = list.Pieces()[mark.piece];
    const DrawList::State& state = list.Batches()[piece.batch].state;
    return piece.unmasked && state.stencil == DrawList::Stencil::Test && state.stencilLevel == 0;
  }

  // The screen's first marks that were the same in the last frame drawn are kept as a picture of the screen as they
  // leave it, for as long as they stay the same: each region then starts from a copy of that picture, which costs a
  // software rasteriser next to nothing, instead of drawing them again. Answers how many of the marks it holds. A
  // screenshot draws every mark.
  std::size_t KeepLayers(const TargetFrame& frame) {
    leading_.clear();
    keptMoved_ = false;
    std::int64_t area = 0;
    for (const Mark& mark : frame.marks) {
      if (!IsKeepable(mark)) break;
      leading_.push_back(mark.hash);
      if (now_.steps[mark.step].kind == GpuStep::Kind::Submit) area += Area(Intersection(mark.box, WholeOf(*screen)));
    }
    keepable_ = leading_.size();
    // A screenshot is no frame that the player sees, so it leaves the count of frames below alone.
    if (exact_) return 0;
    const auto common = [&](const std::vector<std::uint64_t>& hashes) {
      return static_cast<std::size_t>(std::ranges::mismatch(hashes, leading_).in2 - leading_.begin());
    };
    // How many frames drawn in a row each mark and those beneath it have stayed the same. Only marks that have settled
    // are kept: one that changes now and then, as a movie's frame does, would have the whole picture drawn again. A
    // picture that only shows new pixels which it can name counts as the same, since the kept picture is mended there.
    std::size_t stable = 0;
    mendable_.clear();
    while (stable < leading_.size() && stable < lastLeading_.size() &&
           (leading_[stable] == lastLeading_[stable] ||
            (frame.marks[stable].pairing == lastPairings_[stable] &&
             ChangedPixels(frame.marks[stable], lastRevisions_[stable], mendable_))))
      ++stable;
    leadingAge_.assign(leading_.size(), 0);
    for (std::size_t index = 0; index < stable; ++index) leadingAge_[index] = lastLeadingAge_[index] + 1;
    const auto settled = static_cast<std::size_t>(
        std::ranges::find_if(leadingAge_, [](std::uint32_t age) { return age < kSettledFrames; }) -
        leadingAge_.begin());
    std::size_t kept = 0;
    if (kept_.picture && kept_.context == now_.context && kept_.picture->Size() == screen->Size() &&
        !kept_.hashes.empty() &&
        (common(kept_.hashes) == kept_.hashes.size() || TakeAhead(frame, common) || RepairKept(frame))) {
      // Marks that have since stayed the same above the kept ones are drawn over them.
      kept = kept_.hashes.size();
      if (settled > kept) {
        RememberKept(frame, settled);
        const PixelBox whole = WholeOf(*kept_.picture);
        WithGpu([&] { DrawKept(frame, kept, settled, {&whole, 1}, *kept_.picture); });
        // What a mark now kept covers, it has drawn afresh.
        for (std::size_t index = kept; index < settled; ++index) owed_.Remove(frame.marks[index].cover);
        kept = settled;
      }
    } else {
      kept_.hashes.clear();
      // Worth a picture of its own only when the marks cover a good part of the screen. But a frame that draws most of
      // the screen anyway, as when a movie beneath the rest shows its next picture, draws into a new one the marks
      // that did not change in the frame before it: that costs it only the copy, and spares the frames after it
      // drawing them all again.
      std::size_t count = settled;
      if (2 * TotalArea(frame.damage) >= Area(WholeOf(*screen))) {
        const auto unchanged = std::ranges::find(lastLeadingAge_, 0u) - lastLeadingAge_.begin();
        count = std::max(count, std::min(leading_.size(), static_cast<std::size_t>(unchanged)));
      }
      if (count >= 2 && 4 * area >= Area(WholeOf(*screen))) {
        if (!kept_.picture || kept_.picture->Size() != screen->Size() || kept_.context != now_.context)
          kept_.picture = Texture::CreateRenderTarget(screen->Width(), screen->Height(), "Kept layers");
        kept_.context = now_.context;
        RememberKept(frame, count);
        owed_.Reset(WholeOf(*kept_.picture));
        owing_.clear();
        // What the still panels above hide is owed rather than drawn, as when the kept picture is mended.
        const PixelBox whole = WholeOf(*kept_.picture);
        CoversAbove(frame, count, upperCovers_, true);
        Uncover(whole, upperCovers_);
        repairGrid_.Reset(whole);
        for (const PixelBox& part : parts_) repairGrid_.Add(part);
        Owe(whole);
        WithGpu([&] {
          const std::vector<PixelBox> regions =
              upperCovers_.empty() ? std::vector{whole} : RepairRegions({frame.marks.data(), count});
          DrawKept(frame, 0, count, regions, *kept_.picture);
          for (const PixelBox& region : regions) owed_.Remove(region);
        });
        kept = count;
      }
    }
    if (kept > 0) MendOwed(frame, kept);
    // While kept marks move, as a banner that slides, a picture drawn ahead would be drawn afresh in each frame.
    if (kept > 0 && kept == kept_.hashes.size() && !keptMoved_) ComposeAhead(frame, kept);
    lastLeading_.swap(leading_);
    lastLeadingAge_.swap(leadingAge_);
    lastPairings_.clear();
    lastRevisions_.clear();
    for (std::size_t index = 0; index < lastLeading_.size(); ++index) {
      lastPairings_.push_back(frame.marks[index].pairing);
      lastRevisions_.push_back(frame.marks[index].revision);
    }
    return kept;
  }

  // What a cover above the kept marks hides of them is not seen, as a movie beneath a screen's panels is not: the kept
  // picture is left there, and owed, until a region of the screen shows it again. Only large covers that stayed where
  // they were count: one that moves shows next what it hid, and a small one would split what is mended into more draws
  // than it spares. A blur reads what lies beneath it, so no cover reaches past one. Without `stillAndLarge`, every
  // cover of the frame above the kept marks.
  void CoversAbove(const TargetFrame& frame, std::size_t kept, std::vector<PixelBox>& covers, bool stillAndLarge) {
    constexpr std::int64_t kLargeCover = 128 * 128;
    covers.clear();
    for (std::size_t index = frame.marks.size(); index-- > kept;) {
      const Mark& mark = frame.marks[index];
      if (now_.steps[mark.step].kind == GpuStep::Kind::Blur) {
        covers.clear();
      } else if (!IsEmpty(mark.cover) && !stillAndLarge) {
        covers.push_back(mark.cover);
      } else if (!IsEmpty(mark.cover) && mark.matched && Area(mark.cover) >= kLargeCover) {
        Keep(covers, mark.cover);
      }
    }
  }

  // Leaves the kept picture owed where the covers above it hide the box, and notes the covers: only within them can the
  // kept picture be stale, though the owed tiles reach past their edges.
  void Owe(PixelBox box) {
    constexpr std::size_t kMostOwing = 16;
    for (const PixelBox& cover : upperCovers_) {
      const PixelBox hidden = Intersection(box, cover);
      if (IsEmpty(hidden)) continue;
      owed_.Add(hidden);
      if (std::ranges::any_of(owing_, [&](const PixelBox& owing) { return Encloses(owing, cover); })) continue;
      if (owing_.size() < kMostOwing) {
        owing_.push_back(cover);
        continue;
      }
      PixelBox& nearest = *std::ranges::min_element(
          owing_, {}, [&](const PixelBox& owing) { return Area(Union(owing, cover)) - Area(owing); });
      nearest = Union(nearest, cover);
    }
  }

  // Before a region of the screen shows the kept picture where a cover above it hid what changed, the kept picture is
  // mended there. What a cover of this frame still hides stays owed.
  void MendOwed(const TargetFrame& frame, std::size_t kept) {
    constexpr std::size_t kMostOwed = 256;
    if (!owed_.Any()) return;
    repairGrid_.Reset(WholeOf(*kept_.picture));
    bool any = false;
    const std::vector<PixelBox> owed = owed_.Areas(kMostOwed);
    CoversAbove(frame, kept, shownCovers_, false);
    for (std::size_t region = 0; region < frame.damage.size(); ++region) {
      if (CoveredAbove(frame, region, kept)) continue;
      for (const PixelBox& box : owed) {
        for (const PixelBox& owing : owing_) {
          const PixelBox shown = Intersection(Intersection(box, owing), frame.damage[region]);
          if (IsEmpty(shown)) continue;
          Uncover(shown, shownCovers_);
          for (const PixelBox& part : parts_) repairGrid_.Add(part);
          any = any || !parts_.empty();
        }
      }
    }
    if (!any) return;
    WithGpu([&] {
      const std::vector<PixelBox> regions = RepairRegions({frame.marks.data(), kept});
      const bool drawingAhead = !ahead_.hashes.empty() && ahead_.base == keptVersion_ && ahead_.hashes.size() == kept;
      DrawKept(frame, 0, kept, regions, *kept_.picture);
      for (const PixelBox& region : regions) owed_.Remove(region);
      // The picture drawn ahead owes the same, and is drawn there too rather than afresh.
      if (drawingAhead) {
        ahead_.pending.insert(ahead_.pending.end(), regions.begin(), regions.end());
        ahead_.base = keptVersion_;
      }
    });
  }

  void RememberKept(const TargetFrame& frame, std::size_t count) {
    kept_.hashes.assign(leading_.begin(), leading_.begin() + static_cast<std::ptrdiff_t>(count));
    kept_.marks.assign(frame.marks.begin(), frame.marks.begin() + static_cast<std::ptrdiff_t>(count));
  }

  // When the kept marks differ from this frame's only in pictures that know which of their pixels are new, or in a few
  // small marks, such as a badge that pulses now and then or a text that changes, the kept picture is drawn again where
  // those show new pixels, or where the small marks were and are. The kept marks pair with this frame's as two frames'
  // marks do, so a mark added or taken away leaves the rest paired.
  bool RepairKept(const TargetFrame& frame) {
    const std::size_t count = kept_.hashes.size();
    if (kept_.marks.size() != count) return false;
    keptBefore_.assign(kept_.marks.begin(), kept_.marks.end());
    keptNow_.assign(frame.marks.begin(), frame.marks.begin() + static_cast<std::ptrdiff_t>(leading_.size()));
    for (Mark& mark : keptBefore_) mark.matched = false;
    for (Mark& mark : keptNow_) mark.matched = false;
    Match(keptBefore_, keptNow_, [](const Mark&, const Mark&) { return true; });
    // What this frame keeps ends with the partner of the last kept mark that has one.
    std::size_t end = 0;
    for (std::size_t index = count; index-- > 0;) {
      if (keptBefore_[index].matched) {
        end = keptBefore_[index].partner + 1;
        break;
      }
    }
    if (end == 0) return false;
    repairs_.clear();
    CoversAbove(frame, end, upperCovers_, true);
    repairCovers_ = upperCovers_;
    // Beyond that, the marks that change are better drawn above a picture of those beneath them. But what the marks
    // new in this frame cover, as those that moved, hides what lies beneath them, which then costs nothing to draw
    // again: the opaque pages of a banner that slides cost what they leave bare and their edges, while they stay within
    // a part of the screen. A new screen's background covers all of it, and its picture is drawn afresh.
    const std::int64_t whole = Area(WholeOf(*kept_.picture)), mostMoved = whole / 8;
    std::int64_t moved = 0, bare = 0;
    PixelBox movedWithin;
    newCovers_.clear();
    for (std::size_t index = 0; index < end; ++index)
      if (!keptNow_[index].matched && !IsEmpty(keptNow_[index].cover)) Keep(newCovers_, keptNow_[index].cover);
    const auto move = [&](PixelBox box) {
      changed_.push_back(box);
      moved += Area(box);
      Uncover(box, newCovers_);
      bare += TotalArea(parts_);
      movedWithin = Union(movedWithin, box);
      keptMoved_ = true;
    };
    const auto tooMuch = [&] { return moved > mostMoved && (bare > mostMoved || 2 * Area(movedWithin) > whole); };
    // From the last to the first: the new pixels that a later mark which stayed the same covers are not seen, as a
    // movie's beneath the panels of a screen are not.
    for (std::size_t before = count, now = end; before > 0 || now > 0;) {
      changed_.clear();
      if (now > 0 && !keptNow_[now - 1].matched) {
        move(keptNow_[--now].box);
      } else if (before > 0 && !keptBefore_[before - 1].matched) {
        move(keptBefore_[--before].box);
      } else {
        if (before == 0 || now == 0 || keptBefore_[before - 1].partner != now - 1) return false;
        const Mark& was = keptBefore_[--before];
        const Mark& mark = frame.marks[--now];
        if (mark.hash == was.hash) {
          if (!IsEmpty(mark.cover)) Keep(repairCovers_, mark.cover);
          continue;
        }
        if (!ChangedPixels(mark, was.revision, changed_)) {
          changed_.clear();
          move(was.box);
          move(mark.box);
        }
      }
      if (tooMuch()) return false;
      for (const PixelBox& box : changed_) {
        Uncover(box, repairCovers_);
        repairs_.insert(repairs_.end(), parts_.begin(), parts_.end());
        Owe(box);
      }
    }
    repairGrid_.Reset(WholeOf(*kept_.picture));
    for (const PixelBox& box : repairs_) repairGrid_.Add(box);
    WithGpu([&] {
      const std::vector<PixelBox> regions = RepairRegions({frame.marks.data(), end});
      DrawKept(frame, 0, end, regions, *kept_.picture);
      for (const PixelBox& region : regions) owed_.Remove(region);
    });
    RememberKept(frame, end);
    return true;
  }

  // Whether the picture composed ahead is that of this frame's leading marks, as when the movies among them now show
  // the pictures that were staged: it then becomes the kept picture, and nothing of it is drawn in this frame.
  bool TakeAhead(const TargetFrame& frame, const auto& common) {
    if (ahead_.hashes.empty() || !ahead_.picture || ahead_.base != keptVersion_ || ahead_.context != now_.context ||
        ahead_.picture->Size() != screen->Size() || common(ahead_.hashes) != ahead_.hashes.size())
      return false;
    std::swap(kept_.picture, ahead_.picture);
    // It is the old one but where it was drawn, so the pictures taken above the old one hold elsewhere.
    if (upper_.over == ahead_.picture.get()) upper_.over = kept_.picture.get();
    keptDrawn_.insert(keptDrawn_.end(), ahead_.drawn.begin(), ahead_.drawn.end());
    ahead_.drawn.clear();
    RememberKept(frame, ahead_.hashes.size());
    // What was left to draw is drawn now, from the pictures that now show.
    WithGpu([&] { DrawKept(frame, 0, ahead_.hashes.size(), ahead_.pending, *kept_.picture); });
    ahead_.hashes.clear();
    ahead_.pending.clear();
    ++keptVersion_;
    return true;
  }

  // A movie among the kept marks usually has its next picture decoded a few frames before it shows it. The kept
  // picture as that picture will leave it is drawn then, in a copy of it, so that the frame which shows the picture
  // need not mend the kept one: a key frame of a movie changes most of it.
  void ComposeAhead(const TargetFrame& frame, std::size_t count) {
    staged_.clear();
    for (std::size_t index = 0; index < count; ++index) {
      const Mark& mark = frame.marks[index];
      Texture* texture = MarkTexture(mark);
      if (!texture || !texture->Staged() || mark.revision != texture->Revision()) continue;
      // What a staged picture covers is not known until it shows, unless it is all opaque as before.
      if (mark.tight || texture->Staged()->IsOpaque() != texture->IsOpaque()) return;
      if (std::ranges::find(staged_, texture, &Substitute::first) == staged_.end())
        staged_.emplace_back(texture, texture->Staged());
    }
    if (staged_.empty()) return;
    // A picture drawn ahead for pictures that are no longer staged as they were is drawn afresh.
    const bool stale = std::ranges::any_of(ahead_.applied, [&](const auto& applied) {
      return std::ranges::none_of(staged_, [&](const Substitute& staged) {
        return staged.first == applied.first && staged.first->StagedRevision() == applied.second;
      });
    });
    const bool fresh = stale || ahead_.hashes.empty() || !ahead_.picture || ahead_.base != keptVersion_ ||
                       ahead_.context != now_.context || ahead_.picture->Size() != screen->Size() ||
                       ahead_.hashes.size() != count;
    if (fresh) {
      ahead_.applied.clear();
      ahead_.pending.clear();
      ahead_.drawn.clear();
    }
    const auto isNew = [&](const Texture* texture) {
      return std::ranges::find(ahead_.applied, std::pair(texture, texture->StagedRevision())) == ahead_.applied.end();
    };
    const bool anyNew = std::ranges::any_of(staged_, isNew, &Substitute::first);
    if (!anyNew && ahead_.pending.empty()) return;
    // The marks as they will be: what a staged picture that is not all opaque covers follows its pixels.
    aheadFrame_ = frame;
    for (std::size_t index = 0; index < count; ++index) {
      Mark& mark = aheadFrame_.marks[index];
      const Texture* texture = MarkTexture(mark);
      if (!texture || texture->IsOpaque() || std::ranges::find(staged_, texture, &Substitute::first) == staged_.end())
        continue;
      const GpuStep& step = now_.steps[mark.step];
      const DrawList& list = now_.lists[step.list];
      Mark bound;
      aheadBands_.clear();
      Bound(list, list.Pieces()[mark.piece], step.testDepth, bound, aheadBands_, texture->Staged());
      mark.cover = bound.cover;
      mark.coverCount = 0;
      mark.solid = bound.solid;
    }
    // From the last mark to the first, where the new pictures show, but for what a later mark covers as it will be: a
    // movie's new pixels beneath the opaque rows of a movie over it are not seen. What a cover above the kept marks
    // hides is owed as in the kept picture, which this one becomes.
    repairs_.clear();
    CoversAbove(frame, count, upperCovers_, true);
    repairCovers_ = upperCovers_;
    for (std::size_t index = count; index-- > 0;) {
      const Mark& mark = frame.marks[index];
      const Texture* texture = MarkTexture(mark);
      const PixelBox cover = aheadFrame_.marks[index].cover;
      if (texture && std::ranges::find(staged_, texture, &Substitute::first) != staged_.end() && isNew(texture)) {
        changed_.clear();
        if (!StagedPixels(mark, changed_)) changed_.assign(1, mark.box);
        for (const PixelBox& box : changed_) {
          Uncover(box, repairCovers_);
          repairs_.insert(repairs_.end(), parts_.begin(), parts_.end());
          Owe(box);
        }
      }
      if (!IsEmpty(cover)) Keep(repairCovers_, cover);
    }
    WithGpu([&] {
      if (fresh && (!ahead_.picture || ahead_.picture->Size() != screen->Size() || ahead_.context != now_.context))
        ahead_.picture = Texture::CreateRenderTarget(screen->Width(), screen->Height(), "Kept layers ahead");
      if (anyNew) {
        repairGrid_.Reset(WholeOf(*ahead_.picture));
        for (const PixelBox& box : repairs_) repairGrid_.Add(box);
        const std::vector<PixelBox> regions = RepairRegions({frame.marks.data(), count});
        ahead_.pending.insert(ahead_.pending.end(), regions.begin(), regions.end());
      }
      // Much to draw is spread over two frames, and what a frame that shows the pictures finds left it draws itself.
      const auto cost = [](PixelBox region) { return Area(region) + DamageGrid::kRegionPixels; };
      std::int64_t total = 0, drawn = 0;
      for (const PixelBox& region : ahead_.pending) total += cost(region);
      const std::int64_t budget = std::max(total / 2, Area(WholeOf(*screen)) / 4);
      std::size_t done = 0;
      for (; done < ahead_.pending.size() && drawn < budget; ++done) drawn += cost(ahead_.pending[done]);
      const auto now = std::span(ahead_.pending).first(done);
      if (fresh) CopyApart(ahead_.pending);
      substitutes_ = staged_;
      DrawAhead(count, now);
      ahead_.drawn.insert(ahead_.drawn.end(), now.begin(), now.end());
      substitutes_ = {};
      ahead_.pending.erase(ahead_.pending.begin(), ahead_.pending.begin() + static_cast<std::ptrdiff_t>(done));
    });
    ahead_.base = keptVersion_;
    ahead_.context = now_.context;
    ahead_.hashes.assign(kept_.hashes.begin(), kept_.hashes.end());
    for (std::size_t index = 0; index < count; ++index) {
      const Mark& mark = frame.marks[index];
      if (const Texture* texture = MarkTexture(mark);
          texture && std::ranges::find(staged_, texture, &Substitute::first) != staged_.end())
        ahead_.hashes[index] = Mix(mark.pairing, texture->StagedRevision());
    }
    for (const auto& [texture, staged] : staged_) {
      if (isNew(texture)) ahead_.applied.emplace_back(texture, texture->StagedRevision());
    }
  }

  // What the regions of the marks drawn ahead show, or 0 where that is not known: a staged picture that does not name
  // its pixels, or marks that may leave some pixels of a region as they were.
  std::uint64_t AheadKey(std::size_t count, std::span<const PixelBox> regions) const {
    if (count == 0) return 0;
    const Mark& first = aheadFrame_.marks[0];
    if (now_.steps[first.step].kind != GpuStep::Kind::Clear || !Encloses(first.cover, WholeOf(*screen))) return 0;
    std::uint64_t key = MixAll(29, count, regions.size(), screen->Width(), screen->Height());
    for (std::size_t index = 0; index < count; ++index) {
      const Mark& mark = aheadFrame_.marks[index];
      std::uint64_t hash = mark.hash;
      if (const Texture* texture = MarkTexture(mark);
          texture && std::ranges::find(substitutes_, texture, &Substitute::first) != substitutes_.end()) {
        if (texture->StagedContent() == 0) return 0;
        hash = Mix(mark.pairing, texture->StagedContent());
      }
      key = Mix(key, hash);
    }
    for (const PixelBox& region : regions) key = MixBox(key, region);
    return key;
  }

  // Draws the regions of the picture drawn ahead, or copies them from where they were drawn showing the same: a
  // looping movie stages the same pictures each time round, over the same marks.
  void DrawAhead(std::size_t count, std::span<const PixelBox> regions) {
    const std::uint64_t key = AheadKey(count, regions);
    if (const auto found = key ? std::ranges::find(aheadCopies_, key, &AheadCopy::key) : aheadCopies_.end();
        found != aheadCopies_.end()) {
      found->lastUsed = frameNumber;
      for (std::size_t at = 0; at < regions.size(); ++at)
        gpu_->Copy(*found->picture, found->places[at], *ahead_.picture, regions[at]);
      if (apart_.ids.first != 0)
        for (const PixelBox& region : regions) apart_.grid.Add(region);
      return;
    }
    DrawKept(aheadFrame_, 0, count, regions, *ahead_.picture);
    if (key) KeepAheadCopy(key, regions);
  }

  // The regions side by side in rows of the screen's width, the tallest first, in a picture of their own. Once the
  // copies kept hold as many pixels as they may, no more are kept until some go unused: a loop longer than they hold
  // is then copied in part, where dropping the oldest would drop each before it came round again.
  void KeepAheadCopy(std::uint64_t key, std::span<const PixelBox> regions) {
    constexpr std::int64_t kMostScreens = 8;  // Of pixels, in all the copies kept.
    const int width = screen->Width();
    const auto high = [](PixelBox box) { return box.top - box.bottom; };
    std::vector<std::size_t> order(regions.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t at) { return high(regions[at]); });
    AheadCopy copy{.key = key, .places = std::vector<PixelBox>(regions.size()), .lastUsed = frameNumber};
    int x = 0, y = 0, row = 0;
    for (const std::size_t at : order) {
      const int across = regions[at].right - regions[at].left;
      if (x + across > width) x = 0, y += row, row = 0;
      copy.places[at] = {x, y, x + across, y + high(regions[at])};
      x += across;
      row = std::max(row, high(regions[at]));
    }
    std::int64_t total = std::int64_t{width} * (y + row);
    for (const AheadCopy& kept : aheadCopies_) total += Area(WholeOf(*kept.picture));
    // No taller than the screen, which any graphics card holds.
    if (y + row <= 0 || y + row > screen->Height() || total > kMostScreens * Area(WholeOf(*screen))) return;
    copy.picture = Texture::CreateRenderTarget(width, y + row, "Regions drawn ahead");
    for (std::size_t at = 0; at < regions.size(); ++at)
      gpu_->Copy(*ahead_.picture, regions[at], *copy.picture, copy.places[at]);
    aheadCopies_.push_back(std::move(copy));
  }

  // A copy not used for a while belongs to a movie no longer shown, or to its pictures over marks since gone.
  void DropOldAheadCopies() {
    constexpr std::uint64_t kUnusedFrames = 300;
    if (aheadCopiesContext_ != now_.context) {
      aheadCopies_.clear();
      aheadCopiesContext_ = now_.context;
    }
    std::erase_if(aheadCopies_, [&](const AheadCopy& copy) { return copy.lastUsed + kUnusedFrames < frameNumber; });
  }

  // Makes the picture drawn ahead the kept one, but where it is yet to be drawn before it shows, in this frame or a
  // later one. That is usually the picture taken last, which differs from the kept one only where either was drawn
  // since.
  void CopyApart(std::span<const PixelBox> toDraw) {
    const std::pair ids{std::min(kept_.picture->Id(), ahead_.picture->Id()),
                        std::max(kept_.picture->Id(), ahead_.picture->Id())};
    const PixelBox whole = WholeOf(*kept_.picture);
    if (apart_.ids != ids || apart_.context != now_.context) {
      apart_.grid.Reset(whole);
      apart_.grid.Add(whole);
    }
    // A region that is drawn again is drawn whole, whatever lay there.
    constexpr std::size_t kMostCopies = 64;
    for (const PixelBox& region : toDraw) apart_.grid.Remove(region);
    for (const PixelBox& box : apart_.grid.Areas(kMostCopies)) gpu_->Copy(*kept_.picture, *ahead_.picture, box);
    apart_.ids = ids;
    apart_.context = now_.context;
    // Until they are drawn, the two differ there, should the picture be drawn afresh first.
    apart_.grid.Reset(whole);
    for (const PixelBox& region : toDraw) apart_.grid.Add(region);
  }

  // The picture that a piece is drawn with: while the kept picture is drawn ahead, a staged one in the place of its
  // own.
  const Texture* DrawnTexture(const DrawList& list, const DrawList::Piece& piece) const {
    const Texture* texture = PieceTexture(list, piece);
    for (const auto& [own, staged] : substitutes_)
      if (own == texture) return staged;
    return texture;
  }

  Texture* MarkTexture(const Mark& mark) const {
    const GpuStep& step = now_.steps[mark.step];
    if (step.kind != GpuStep::Kind::Submit) return nullptr;
    const DrawList& list = now_.lists[step.list];
    return PieceTexture(list, list.Pieces()[mark.piece]);
  }

  // Adds the pixels of a mark that show the texels in which its picture's staged pixels differ.
  bool StagedPixels(const Mark& mark, std::vector<PixelBox>& pixels) {
    const GpuStep& step = now_.steps[mark.step];
    const DrawList& list = now_.lists[step.list];
    const DrawList::Piece& piece = list.Pieces()[mark.piece];
    const Texture* texture = PieceTexture(list, piece);
    texels_.clear();
    if (list.Batches()[piece.batch].state.material || texture->Wrap() == TextureWrap::Repeat ||
        Gpu::HasLevels(*texture) || texture->Staged()->Size() != texture->Size() || !texture->StagedChanges(texels_))
      return false;
    return PixelsShowing(list, piece, texture->Size(), texels_, mark.box, pixels);
  }

  // The regions of the repair grid in which to draw the kept marks again. Each of them costs a few draws, but no more
  // than the pixels that merging them would add: a movie's frame changes in hundreds of small tiles, and on coarser
  // tiles they hold many times their pixels, which cost the rasteriser more than the draws. Where most of the picture
  // is mended, as when a movie's key frame changes it all over, a few larger ones add few pixels and spare hundreds of
  // draws.
  std::vector<PixelBox> RepairRegions(std::span<const Mark> kept) {
    constexpr std::size_t kMostRepairs = 512;
    constexpr std::int64_t kRegionPixels = DamageGrid::kRegionPixels;
    std::vector<PixelBox> regions = repairGrid_.Areas(kMostRepairs);
    if (2 * TotalArea(regions) >= Area(WholeOf(*screen))) {
      std::vector<PixelBox> fewer = repairGrid_.Rectangles({});
      if (TotalArea(fewer) <= TotalArea(regions) + kRegionPixels * (std::ssize(regions) - std::ssize(fewer)))
        regions = std::move(fewer);
    }
    // Each region draws every kept mark that it meets, so neighbours that one of them spans, as a movie does, are
    // joined while that adds fewer pixels than the region's calls cost. The kept marks hold no blur.
    spans_.clear();
    for (const Mark& mark : kept) spans_.push_back(mark.box);
    DamageGrid::JoinCheaply(regions, kRegionPixels, spans_, {});
    return regions;
  }

  // The part of the box outside which a movie's blended frame samples only wholly transparent texels, and so leaves
  // the pixels as they are: a movie of a few motes over the rest shows them in a small part of most of the areas where
  // a movie beneath it is mended. Known of an upright quad that maps its picture flat onto the screen; else the box.
  // A picture is cut to what it shows when it is marked. With `rows`, also the part within it for each row of the
  // picture's blocks that shows something.
  PixelBox ShownWithin(const Mark& mark, PixelBox box, std::vector<PixelBox>* rows = nullptr) const {
    const GpuStep& step = now_.steps[mark.step];
    if (step.kind != GpuStep::Kind::Submit || step.testDepth || mark.solid || !Overlaps(mark.box, box)) return box;
    const DrawList& list = now_.lists[step.list];
    const DrawList::Piece& piece = list.Pieces()[mark.piece];
    const DrawList::State& state = list.Batches()[piece.batch].state;
    const Texture* texture = DrawnTexture(list, piece);
    if (!texture || texture->GetKind() != Texture::Kind::Stream || state.material || state.blend == BlendMode::Opaque ||
        state.stencil != DrawList::Stencil::Test || texture->Wrap() != TextureWrap::Clamp || piece.vertexCount != 4 ||
        piece.indexCount != 6)
      return box;
    // A stream's texels are of straight alpha, which the shader multiplies in, so a clear one gives nothing.
    const DrawList::PackedVertex* vertices = &list.Vertices()[piece.firstVertex];
    if (!vertices[0].straightAlpha) return box;
    const PixelBox view = list.Viewport();
    const Vec2 size(view.right - view.left, view.top - view.bottom);
    std::array<Vec2, 4> corners, uvs;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (std::size_t corner = 0; corner < 4; ++corner) {
      const DrawList::PackedVertex& vertex = vertices[corner];
      const glm::vec4 clip = list.ViewProjection() * glm::vec4(vertex.x, vertex.y, vertex.z, 1);
      if (clip.w != 1) return box;
      corners[corner] = Vec2(view.left, view.bottom) + (Vec2(clip) + 1.0f) * 0.5f * size;
      uvs[corner] = Vec2(vertex.u, vertex.v);
      low = glm::min(low, corners[corner]);
      high = glm::max(high, corners[corner]);
    }
    if (!(high.x > low.x && high.y > low.y)) return box;
    // Each texture coordinate follows one axis of the screen alone.
    Vec2 uvLow, uvHigh;
    for (std::size_t corner = 0; corner < 4; ++corner) {
      const bool left = corners[corner].x == low.x, bottom = corners[corner].y == low.y;
      if ((!left && corners[corner].x != high.x) || (!bottom && corners[corner].y != high.y)) return box;
      for (std::size_t other = 0; other < corner; ++other) {
        if ((corners[other].x == corners[corner].x) != (uvs[other].x == uvs[corner].x) ||
            (corners[other].y == corners[corner].y) != (uvs[other].y == uvs[corner].y))
          return box;
      }
      (left ? uvLow : uvHigh).x = uvs[corner].x;
      (bottom ? uvLow : uvHigh).y = uvs[corner].y;
    }
    if (uvLow.x == uvHigh.x || uvLow.y == uvHigh.y) return box;
    const PixelBox drawn =
        Intersection(box, {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
                           static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y))});
    if (IsEmpty(drawn)) return {};
    // Texels along each axis, their rows from the top as texture coordinates run from the bottom.
    const Vec2 texels = texture->Size();
    const auto toTexel = [&](float pixel, int axis) {
      const float at =
          (uvLow[axis] + (pixel - low[axis]) / (high[axis] - low[axis]) * (uvHigh[axis] - uvLow[axis])) * texels[axis];
      return axis == 0 ? at : texels.y - at;
    };
    const auto toPixel = [&](float texel, int axis) {
      const float at = axis == 0 ? texel : texels.y - texel;
      return low[axis] + (at / texels[axis] - uvLow[axis]) / (uvHigh[axis] - uvLow[axis]) * (high[axis] - low[axis]);
    };
    // The texels that the pixels sample, with those beside them that a filter reads, and one more for rounding.
    const float x0 = toTexel(static_cast<float>(drawn.left), 0), x1 = toTexel(static_cast<float>(drawn.right), 0);
    const float y0 = toTexel(static_cast<float>(drawn.bottom), 1), y1 = toTexel(static_cast<float>(drawn.top), 1);
    const Texture::TexelBox shown = texture->ShownBoundsWithin(
        {static_cast<int>(std::floor(std::min(x0, x1))) - 2, static_cast<int>(std::floor(std::min(y0, y1))) - 2,
         static_cast<int>(std::ceil(std::max(x0, x1))) + 2, static_cast<int>(std::ceil(std::max(y0, y1))) + 2});
    if (shown.right <= shown.left || shown.bottom <= shown.top) return {};
    // And back: the pixels whose samples reach those texels.
    const auto reaching = [&](const Texture::TexelBox& texels) {
      const float left = toPixel(static_cast<float>(texels.left - 2), 0),
                  right = toPixel(static_cast<float>(texels.right + 2), 0);
      const float top = toPixel(static_cast<float>(texels.top - 2), 1),
                  bottom = toPixel(static_cast<float>(texels.bottom + 2), 1);
      return Intersection(drawn, {static_cast<int>(std::floor(std::min(left, right))) - 1,
                                  static_cast<int>(std::floor(std::min(top, bottom))) - 1,
                                  static_cast<int>(std::ceil(std::max(left, right))) + 1,
                                  static_cast<int>(std::ceil(std::max(top, bottom))) + 1});
    };
    if (rows) {
      shownRows_.clear();
      texture->ShownRowsWithin(shown, shownRows_);
      for (const Texture::TexelBox& row : shownRows_)
        if (const PixelBox part = reaching(row); !IsEmpty(part)) rows->push_back(part);
    }
    return reaching(shown);
  }

  // Draws the screen's marks from `first` to `end` into the picture, within each region and whatever covers them
  // later, but for what a later one of them covers there. Regions that do not overlap are drawn a step at a time, each
  // batch in all of them before the next, from one upload of the step's vertices.
  void DrawKept(const TargetFrame& frame, std::size_t first, std::size_t end, std::span<const PixelBox> regions,
                Texture& picture) {
    if (regions.empty()) return;
    if (regions.size() > 1 && !Disjoint(regions)) {
      for (const PixelBox& region : regions) DrawKept(frame, first, end, {&region, 1}, picture);
      return;
    }
    if (&picture == kept_.picture.get()) {
      ++keptVersion_;
      keptDrawn_.insert(keptDrawn_.end(), regions.begin(), regions.end());
    }
    if (apart_.ids.first != 0 && (&picture == kept_.picture.get() || &picture == ahead_.picture.get())) {
      for (const PixelBox& region : regions) apart_.grid.Add(region);
    }
    keptStride_ = end;
    keptHidden_.assign(regions.size() * end, false);
    narrowed_.clear();
    narrowedBoxes_.clear();
    keptAround_.clear();
    keptRegions_.clear();
    for (std::size_t at = 0; at < regions.size(); ++at) {
      const PixelBox region = regions[at];
      const auto hidden = [&](std::size_t index) { return keptHidden_[at * end + index]; };
      covers_.clear();
      for (std::size_t index = end; index-- > 0;) {
        const Mark& mark = frame.marks[index];
        keptHidden_[at * end + index] = Within(covers_, Intersection(mark.box, region));
        if (const PixelBox cover = Intersection(mark.cover, region); !IsEmpty(cover)) Keep(covers_, cover);
      }
      KeptRegion& kept = keptRegions_.emplace_back();
      kept.firstNarrowed = narrowed_.size();
      // What shows only in part of the region is drawn only there.
      for (std::size_t index = first; index < end; ++index) {
        if (hidden(index)) continue;
        shownParts_.clear();
        const PixelBox shown = ShownWithin(frame.marks[index], region, &shownParts_);
        if (IsEmpty(shown)) {
          keptHidden_[at * end + index] = true;
        } else if (shown != region) {
          // Motes far apart are drawn in bands of rows apart, where that spares more than a draw costs.
          const std::size_t firstBox = narrowedBoxes_.size();
          if (!shownParts_.empty()) Bands(shownParts_, shown, narrowedBoxes_);
          if (narrowedBoxes_.size() - firstBox < 2) {
            narrowedBoxes_.resize(firstBox);
            narrowedBoxes_.push_back(shown);
          }
          narrowed_.push_back({index, firstBox, narrowedBoxes_.size()});
        }
      }
      kept.endNarrowed = narrowed_.size();
      // What lies beneath the cover that hides most of it, such as a sky beneath the opaque part of the land, is drawn
      // only around it. The kept marks give only colours, so the cover alone decides its pixels.
      constexpr std::int64_t kSmallestCut = 128 * 128;
      std::size_t cut = first;
      PixelBox cutBox;
      std::int64_t mostHidden = 0;
      for (std::size_t index = first; index < end; ++index) {
        const PixelBox cover = Intersection(frame.marks[index].cover, region);
        if (hidden(index) || Area(cover) < kSmallestCut ||
            now_.steps[frame.marks[index].step].kind != GpuStep::Kind::Submit)
          continue;
        std::int64_t covered = 0;
        for (std::size_t below = first; below < index; ++below) {
          if (!hidden(below) && now_.steps[frame.marks[below].step].kind == GpuStep::Kind::Submit)
            covered += Area(Intersection(frame.marks[below].box, cover));
        }
        if (covered > mostHidden) cut = index, cutBox = cover, mostHidden = covered;
      }
      kept.cut = cut;
      kept.firstAround = keptAround_.size();
      if (cut > first) Subtract(region, cutBox, keptAround_);
      kept.endAround = keptAround_.size();
    }
    for (std::size_t at = frame.firstStep; at < frame.endStep; ++at) {
      const GpuStep& step = now_.steps[at];
      if (step.firstMark >= end) break;
      if (step.kind == GpuStep::Kind::Clear) {
        for (std::size_t index = 0; index < regions.size(); ++index) {
          if (const PixelBox box = Intersection(step.box, regions[index]);
              step.firstMark >= first && !IsEmpty(box) && !keptHidden_[index * end + step.firstMark])
            gpu_->Clear(picture, box, step.color ? &*step.color : nullptr, step.depth);
        }
      }
      if (step.kind != GpuStep::Kind::Submit) continue;
      const std::size_t stepEnd = std::min(end, step.firstMark + now_.lists[step.list].Pieces().size());
      gatherDraws_ = true;
      for (std::size_t index = 0; index < regions.size(); ++index) {
        const PixelBox region = regions[index];
        const KeptRegion& kept = keptRegions_[index];
        keptAt_ = index;
        const std::span<const PixelBox> around =
            std::span(keptAround_).subspan(kept.firstAround, kept.endAround - kept.firstAround);
        if (kept.cut > first && !around.empty())
          DrawPieces(step, picture, frame, region, around, kAnyRegion, first, kept.cut);
        std::size_t from = std::max<std::size_t>(kept.cut, step.firstMark);
        for (std::size_t split = kept.firstNarrowed; split < kept.endNarrowed; ++split) {
          const Narrowed& narrowed = narrowed_[split];
          if (narrowed.mark < from || narrowed.mark >= stepEnd) continue;
          DrawPieces(step, picture, frame, region, {}, kAnyRegion, from, narrowed.mark);
          const auto shown = std::span(narrowedBoxes_).subspan(narrowed.firstBox, narrowed.endBox - narrowed.firstBox);
          DrawPieces(step, picture, frame, region, shown, kAnyRegion, narrowed.mark, narrowed.mark + 1);
          from = narrowed.mark + 1;
        }
        DrawPieces(step, picture, frame, region, {}, kAnyRegion, from, end);
      }
      gatherDraws_ = false;
      SendDraws(step, picture, true);
    }
  }

  // The pieces of the list that show within the region, batch by batch. A software rasteriser fills a large solid
  // piece in half the time without blending, which gives the same pixels, so such pieces are drawn in calls of their
  // own.
  // Only the marks from `first` to `end` are drawn; in no region, hidden ones too.
  static constexpr std::size_t kAnyRegion = std::numeric_limits<std::size_t>::max();

  // The step's marks within the region, those that a cover hides in part only around it.
  void DrawCut(const GpuStep& step, const TargetFrame& frame, std::size_t region, std::size_t kept) {
    const PixelBox within = frame.damage[region];
    const std::size_t stepEnd = step.firstMark + now_.lists[step.list].Pieces().size();
    std::size_t at = std::max<std::size_t>(step.firstMark, kept);
    for (const TargetFrame::Cut& cut : frame.cuts[region]) {
      if (cut.end <= at) continue;
      if (cut.first >= stepEnd) break;
      if (cut.first > at) DrawPieces(step, *step.target, frame, within, {}, region, at, cut.first);
      at = std::max(at, cut.first);
      const std::size_t cutEnd = std::min(cut.end, stepEnd);
      DrawPieces(step, *step.target, frame, within, cut.boxes, region, at, cutEnd);
      at = cutEnd;
    }
    if (at < stepEnd) DrawPieces(step, *step.target, frame, within, {}, region, at, stepEnd);
  }

  // Drawn within each of the boxes, or in all of the region when none are given.
  void DrawPieces(const GpuStep& step, Texture& target, const TargetFrame& frame, PixelBox region,
                  std::span<const PixelBox> boxes, std::size_t regionIndex, std::size_t first = 0,
                  std::size_t end = std::numeric_limits<std::size_t>::max()) {
    if (boxes.empty()) boxes = {&region, 1};
    constexpr std::int64_t kLargePiece = 128 * 128;
    const bool software = gpu_->IsSoftware();
    const DrawList& list = now_.lists[step.list];
    if (!gatherDraws_) indices_.clear();
    batches_.clear();
    sources_.clear();
    levels_.clear();
    plain_.clear();
    wholeColour_.clear();
    solid_.clear();
    tight_.clear();
    areas_.clear();
    bounds_.clear();
    runBands_.clear();
    const std::vector<Mark>& marks = frame.marks;
    for (const DrawList::Batch& batch : list.Batches()) {
      std::optional<bool> runIsSolid;
      std::int64_t runArea = 0;
      // Triangles sampled from one known level go in runs of their own, in their order: the middle of a nine-slice
      // panel, stretched, beside its corners drawn finer than their texels.
      std::optional<int> runLevel;
      bool runIsPlain = true;
      bool runIsWholeColour = true;
      bool runIsTight = false;
      PixelBox runBounds;
      std::span<const PixelBox> runBands;
      std::size_t start = indices_.size();
      const auto endRun = [&] {
        if (indices_.size() == start) return;
        DrawList::Batch& run = batches_.emplace_back(batch);
        for (const auto& [texture, staged] : substitutes_)
          std::ranges::replace(run.textures.begin(), run.textures.begin() + run.textureCount, texture, staged);
        sources_.push_back(static_cast<std::uint32_t>(&batch - list.Batches().data()));
        run.firstIndex = static_cast<std::uint32_t>(start);
        run.indexCount = static_cast<std::uint32_t>(indices_.size() - start);
        // Without a depth test, an opaque batch writes no depth either.
        const bool solid = runIsSolid == true && !step.testDepth && batch.state.stencil == DrawList::Stencil::Test;
        if (solid) run.state.blend = BlendMode::Opaque;
        levels_.push_back(runLevel.value_or(-1));
        plain_.push_back(runIsPlain);
        wholeColour_.push_back(runIsWholeColour);
        solid_.push_back(solid);
        tight_.push_back(runIsTight);
        areas_.push_back(runArea);
        bounds_.push_back(runBounds);
        runBands_.push_back(runBands);
        runArea = 0;
        runBounds = {};
        runBands = {};
        runLevel.reset();
        runIsPlain = true;
        runIsWholeColour = true;
        runIsTight = false;
        start = indices_.size();
      };
      const auto drawnArea = [&](std::uint32_t index) -> std::int64_t {
        const std::size_t markIndex = step.firstMark + index;
        const Mark& mark = marks[markIndex];
        if (markIndex < first || markIndex >= end ||
            (regionIndex != kAnyRegion && (mark.hiddenIn >> regionIndex & 1)) ||
            (regionIndex == kAnyRegion && keptHidden_[keptAt_ * keptStride_ + markIndex]))
          return 0;
        std::int64_t area = 0;
        for (const PixelBox& box : boxes) area += Area(Intersection(mark.box, box));
        return area;
      };
      // When every piece drawn of the batch is solid, drawing them so costs no further call, however small they are:
      // a movie mended in many small areas of the kept picture.
      std::optional<bool> allSolid;
      const auto batchIsSolid = [&] {
        if (!allSolid) {
          allSolid = true;
          const std::uint32_t endPiece = batch.firstPiece + batch.pieceCount;
          for (std::uint32_t index = batch.firstPiece; *allSolid && index < endPiece; ++index)
            allSolid = marks[step.firstMark + index].solid || drawnArea(index) == 0;
        }
        return *allSolid;
      };
      for (std::uint32_t index = batch.firstPiece; index < batch.firstPiece + batch.pieceCount; ++index) {
        const std::size_t markIndex = step.firstMark + index;
        const Mark& mark = marks[markIndex];
        const std::int64_t area = drawnArea(index);
        if (area == 0) continue;
        const bool solid = software && mark.solid && (area >= kLargePiece || batchIsSolid());
        // A piece cut to what it shows is drawn within that alone.
        if (runIsSolid != solid || runIsTight || mark.tight) endRun();
        runIsSolid = solid;
        runIsTight = mark.tight;
        runArea += area;
        runBounds = Union(runBounds, mark.box);
        runBands = std::span(frame.bands).subspan(mark.firstBand, mark.bandCount);
        const DrawList::Piece& piece = list.Pieces()[index];
        const auto indices = list.Indices().subspan(piece.firstIndex, piece.indexCount);
        // Every vertex of a piece has the same flat inputs; straight alpha changes nothing in an opaque picture.
        const DrawList::PackedVertex* first = piece.vertexCount ? &list.Vertices()[piece.firstVertex] : nullptr;
        const auto opaque = [&] {
          const Texture* texture = PieceTexture(list, piece);
          return texture && texture->IsOpaque();
        };
        const bool piecePlain = !first || (!first->additive && (!first->straightAlpha || opaque()));
        runIsPlain = runIsPlain && piecePlain;
        const bool pieceWholeColour = software && IsWholeColour(list, piece) && IsInside(list, piece);
        runIsWholeColour = runIsWholeColour && pieceWholeColour;
        // A small piece is not worth more calls: the rasteriser chooses its levels unless one serves all of it.
        const bool whole = area < kLargePiece;
        int pieceLevel = software ? -2 : -1;
        for (std::size_t at = 0; whole && pieceLevel != -1 && at + 2 < indices.size(); at += 3) {
          const int level = LevelSampled(list, piece, indices.subspan(at, 3));
          pieceLevel = pieceLevel == -2 || pieceLevel == level ? level : -1;
        }
        for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
          const int level = !software ? -1
                            : whole   ? std::max(pieceLevel, -1)
                                      : LevelSampled(list, piece, indices.subspan(at, 3));
          if (runLevel && *runLevel != level) {
            endRun();
            runIsSolid = solid;
            runIsPlain = piecePlain;
            runIsWholeColour = pieceWholeColour;
            runIsTight = mark.tight;
            runArea = area;
            runBounds = mark.box;
            runBands = std::span(frame.bands).subspan(mark.firstBand, mark.bandCount);
          }
          runLevel = level;
          indices_.insert(indices_.end(), indices.begin() + at, indices.begin() + at + 3);
        }
      }
      endRun();
    }
    for (const PixelBox& box : boxes) {
      for (std::size_t index = 0; index < batches_.size(); ++index) {
        if (!Overlaps(bounds_[index], box)) continue;
        const PixelBox bounds = tight_[index] ? Intersection(box, bounds_[index]) : box;
        // A piece cut to bands is drawn in each, which do not overlap.
        for (const PixelBox& band : runBands_[index].empty() ? std::span(&bounds, 1) : runBands_[index]) {
          const PixelBox scissor = Intersection(bounds, band);
          if (IsEmpty(scissor)) continue;
          draws_.push_back({.run = batches_[index],
                            .scissor = scissor,
                            .hints = {.level = levels_[index],
                                      .plain = plain_[index],
                                      .solid = solid_[index],
                                      .large = areas_[index] >= kLargePiece,
                                      .wholeColour = wholeColour_[index]},
                            .bounds = bounds_[index],
                            .batch = sources_[index],
                            .region = regionIndex == kAnyRegion ? keptAt_ : regionIndex,
                            .tight = tight_[index]});
        }
      }
    }
    if (!gatherDraws_) SendDraws(step, target, false);
  }

  struct PendingDraw {
    DrawList::Batch run;
    PixelBox scissor;
    DrawHints hints;
    PixelBox bounds;  // Of what the run may draw.
    std::uint32_t batch = 0;
    std::size_t region = 0;
    bool merged = false;  // Drawn with an earlier one.
    bool tight = false;   // Its triangles reach past its bounds, where they show nothing.
    // Of the draws joined to it, in sendParts_: the scissor of each, where one differs from the next.
    std::uint32_t firstPart = 0, partCount = 0;
  };

  // Uploads the draws' indices, with the list's vertices, and draws them. Gathered from regions that do not overlap,
  // they go batch by batch: draws of two regions touch no pixel in common, and the sort keeps each region's in order.
  void SendDraws(const GpuStep& step, Texture& target, bool byBatch) {
    if (draws_.empty()) return indices_.clear();
    const DrawList& list = now_.lists[step.list];
    if (byBatch) {
      std::ranges::stable_sort(draws_, {}, &PendingDraw::batch);
      MergeDraws();
    }
    OrderByPicture();
    sendBatches_.clear();
    for (const std::size_t index : sendOrder_) {
      const PendingDraw& draw = draws_[index];
      const auto parts = std::span(sendParts_).subspan(draw.firstPart, draw.partCount);
      // Only a part cut to what it shows reaches past its bounds, onto clear texels that a join then fills too.
      const bool spare = std::ranges::any_of(parts, [&](const Gpu::ScissoredPart& part) {
        return sendPartTight_[&part - sendParts_.data()] && part.scissor != draw.scissor;
      });
      sendBatches_.push_back({&draw.run, draw.scissor, draw.hints, parts, spare});
    }
    stats.drawCalls += gpu_->DrawAll(target, list, list.Vertices(), sentIndices_, sendBatches_, step.testDepth);
    draws_.clear();
    indices_.clear();
  }

  // Whether two draws go with the same shaders, pictures and sampling, which the driver takes in afresh at each change.
  static bool SamePicture(const PendingDraw& a, const PendingDraw& b) {
    const DrawList::State& x = a.run.state;
    const DrawList::State& y = b.run.state;
    return x.material == y.material && x.blend == y.blend && x.stencil == y.stencil &&
           x.stencilLevel == y.stencilLevel && a.hints.level == b.hints.level && a.hints.plain == b.hints.plain &&
           a.hints.solid == b.hints.solid && a.hints.wholeColour == b.hints.wholeColour &&
           a.run.textureCount == b.run.textureCount &&
           std::equal(a.run.textures.begin(), a.run.textures.begin() + a.run.textureCount, b.run.textures.begin());
  }

  // The pixels that a draw can change.
  static PixelBox Touched(const PendingDraw& draw) {
    return Intersection(Intersection(draw.scissor, draw.run.state.clip), draw.bounds);
  }

  // A software rasteriser takes in all of a call's shader state when its pictures or shaders differ from the last
  // call's. Two draws that touch no pixel in common give the same pixels in either order, so a draw is sent right
  // after an earlier one of the same picture when it touches none of the pixels of the draws that it passes. A draw
  // that writes the stencil passes none and is passed by none: what follows may test what it wrote. Neighbours of one
  // picture go in one call, their indices one after the other, within the box around them where that box holds no
  // more of their triangles; not those that write the stencil, whose calls open and close masks.
  void OrderByPicture() {
    sendOrder_.clear();
    sentIndices_.clear();
    sendParts_.clear();
    sendPartTight_.clear();
    sent_.assign(draws_.size(), false);
    const auto writesStencil = [](const PendingDraw& draw) {
      return draw.run.state.stencil != DrawList::Stencil::Test;
    };
    const auto send = [&](std::size_t index) {
      sent_[index] = true;
      PendingDraw& draw = draws_[index];
      const auto indices = std::span(indices_).subspan(draw.run.firstIndex, draw.run.indexCount);
      const PixelBox clip = draw.run.state.clip;
      const JoinedPart part{.bounds = Intersection(draw.bounds, clip), .scissor = draw.scissor, .tight = draw.tight};
      if (!sendOrder_.empty()) {
        PendingDraw& last = draws_[sendOrder_.back()];
        const PixelBox around = Union(last.scissor, draw.scissor);
        // Within the box around both, each call's triangles must touch only what they touch within their own. Past its
        // bounds a part cut to what it shows samples only clear texels, which leave the pixels as they are, but its
        // triangles reach far: such parts go together within one region, not across the gaps between regions.
        const bool sameRegion = last.region == draw.region;
        const auto staysWithin = [&](const JoinedPart& joined) {
          return joined.scissor == around ||
                 ((!joined.tight || sameRegion) &&
                  Intersection(joined.bounds, around) == Intersection(joined.bounds, joined.scissor));
        };
        if (!writesStencil(draw) && last.run.state == draw.run.state && SamePicture(last, draw) &&
            joined_.size() < kJoinedParts && staysWithin(part) && std::ranges::all_of(joined_, staysWithin)) {
          sentIndices_.insert(sentIndices_.end(), indices.begin(), indices.end());
          if (sendParts_.back().scissor == draw.scissor) {
            sendParts_.back().indexCount += draw.run.indexCount;
            sendPartTight_.back() = sendPartTight_.back() || draw.tight;
          } else {
            sendParts_.push_back({draw.scissor, draw.run.indexCount});
            sendPartTight_.push_back(draw.tight);
            ++last.partCount;
          }
          last.run.indexCount += draw.run.indexCount;
          last.hints.large = last.hints.large || draw.hints.large;
          last.scissor = around;
          joined_.push_back(part);
          return;
        }
      }
      draw.run.firstIndex = static_cast<std::uint32_t>(sentIndices_.size());
      sentIndices_.insert(sentIndices_.end(), indices.begin(), indices.end());
      draw.firstPart = static_cast<std::uint32_t>(sendParts_.size());
      draw.partCount = 1;
      sendParts_.push_back({draw.scissor, draw.run.indexCount});
      sendPartTight_.push_back(draw.tight);
      sendOrder_.push_back(index);
      joined_.assign(1, part);
    };
    for (std::size_t first = 0; first < draws_.size(); ++first) {
      if (draws_[first].merged || sent_[first]) continue;
      send(first);
      if (writesStencil(draws_[first])) continue;
      passedBoxes_.clear();
      for (std::size_t next = first + 1; next < draws_.size(); ++next) {
        const PendingDraw& draw = draws_[next];
        if (draw.merged || sent_[next]) continue;
        if (writesStencil(draw)) break;
        const PixelBox reach = Touched(draw);
        if (SamePicture(draws_[first], draw) &&
            std::ranges::none_of(passedBoxes_, [&](const PixelBox& box) { return Overlaps(box, reach); })) {
          send(next);
          continue;
        }
        if (!IsEmpty(reach)) passedBoxes_.push_back(reach);
      }
    }
  }

  // A software rasteriser spends more on a call than on most of the pixels that it fills here. The same triangles
  // drawn in several regions go in one call, within the box around them all, where that box holds nothing of theirs
  // outside the regions: each pixel then gets the same triangles in the same order. A draw joins an earlier one only
  // past the draws of other regions, so that none of its own region's is overtaken.
  void MergeDraws() {
    for (std::size_t first = 0; first < draws_.size(); ++first) {
      PendingDraw& into = draws_[first];
      if (into.merged) continue;
      std::int64_t inside = Area(Intersection(into.bounds, into.scissor));
      mergedBoxes_.assign(1, into.scissor);
      passed_.clear();
      const auto content = std::span(indices_).subspan(into.run.firstIndex, into.run.indexCount);
      for (std::size_t next = first + 1; next < draws_.size() && draws_[next].batch == into.batch; ++next) {
        PendingDraw& draw = draws_[next];
        if (draw.merged) continue;
        const auto alike = [&] {
          if (std::ranges::find(passed_, draw.region) != passed_.end() || draw.run.state != into.run.state ||
              draw.hints.level != into.hints.level || draw.hints.plain != into.hints.plain ||
              draw.hints.solid != into.hints.solid || draw.hints.wholeColour != into.hints.wholeColour ||
              draw.bounds != into.bounds || draw.run.indexCount != into.run.indexCount)
            return false;
          for (const PixelBox& box : mergedBoxes_)
            if (Overlaps(box, draw.scissor)) return false;
          const auto indices = std::span(indices_).subspan(draw.run.firstIndex, draw.run.indexCount);
          return std::ranges::equal(indices, content);
        };
        const PixelBox around = Union(into.scissor, draw.scissor);
        const std::int64_t more = Area(Intersection(draw.bounds, draw.scissor));
        if (!alike() || Area(Intersection(into.bounds, around)) != inside + more) {
          passed_.push_back(draw.region);
          continue;
        }
        into.scissor = around;
        into.hints.large = into.hints.large || draw.hints.large;
        inside += more;
        mergedBoxes_.push_back(draw.scissor);
        draw.merged = true;
      }
    }
  }

  Gpu* gpu_ = nullptr;
  std::vector<Gpu::ScissoredBatch> sendBatches_;
  std::vector<Gpu::ScissoredPart> sendParts_;
  std::vector<bool> sendPartTight_;
  bool drawing_ = false;
  bool recording_ = false;
  // Of a frame drawn as it goes: the pictures drawn so far, and whether one was shown before a blur filled it.
  std::vector<const Texture*> drawnTextures_;
  bool shownBeforeCapture_ = false;
  Clock::duration driverTime_{};
  std::vector<Item> items_;
  struct Sorted {
    decltype(std::declval<Item>().Order()) key;
    Item* item;
  };
  std::vector<Sorted> order_;
  std::vector<Item*> seen_;
  // This frame, and the last one drawn.
  Frame now_, last_;
  bool lastIsKept_ = false;
  bool exact_ = false;
  bool hidesScreen_ = false;  // Whether the last frame recorded drew a piece above the cameras that hides the screen.
  // The screen as its first marks leave it, and their hashes.
  struct KeptLayers {
    TexturePtr picture;
    std::vector<std::uint64_t> hashes;
    std::vector<Mark> marks;
    int context = 0;
  } kept_;
  std::uint64_t keptVersion_ = 0;  // Counts the draws into the kept picture.
  // The kept picture as the pictures staged will leave it, from the kept picture as drawn at `base`, the hashes that
  // the leading marks will have then, and which staged pictures it shows.
  struct {
    TexturePtr picture;
    std::uint64_t base = 0;
    int context = 0;
    std::vector<std::uint64_t> hashes;
    std::vector<std::pair<const Texture*, std::uint64_t>> applied;
    std::vector<PixelBox> pending, drawn;  // Where it is yet to be drawn, and where it was drawn.
  } ahead_;
  // Regions drawn ahead, by what they show, and where each lies in their picture.
  struct AheadCopy {
    std::uint64_t key = 0;
    TexturePtr picture;
    std::vector<PixelBox> places;
    std::uint64_t lastUsed = 0;
  };
  std::vector<AheadCopy> aheadCopies_;
  int aheadCopiesContext_ = 0;
  // Where the kept picture and the one drawn ahead, known by their ids, may differ since one was copied into the other.
  struct {
    std::pair<std::uint64_t, std::uint64_t> ids;
    int context = 0;
    DamageGrid grid;
  } apart_;
  using Substitute = std::pair<Texture*, Texture*>;
  std::vector<Substitute> staged_;
  std::span<const Substitute> substitutes_;  // Pictures drawn in the place of others.
  TargetFrame aheadFrame_;
  std::vector<PixelBox> aheadBands_;
  std::vector<Mark> keptBefore_, keptNow_;  // The kept marks and this frame's leading ones, as they pair.
  std::vector<PixelBox> keptDrawn_;         // Where the kept picture was drawn since the regions were planned.
  // Pictures of damaged regions of the screen as the marks above the kept ones leave them, up to one that changes,
  // each known by its box and the hash of the kept ones' number and of those marks.
  struct UpperRegion {
    PixelBox box;
    std::uint64_t hash = 0;
    bool operator==(const UpperRegion&) const = default;
  };
  struct {
    TexturePtr picture;
    std::vector<UpperRegion> regions;
    int context = 0;
    const Texture* over = nullptr;
  } upper_;
  std::vector<UpperRegion> candidates_, lastCandidates_;  // Regions worth a picture, this frame and the last.
  // For each damaged region: the mark from which it is drawn, the one beneath which a picture of it is taken first (0
  // for none), and that picture's hash.
  std::vector<std::size_t> starts_, pictureAt_;
  std::vector<std::uint64_t> upperHashes_;
  std::vector<PixelBox> repairs_, mendable_, repairCovers_, newCovers_, changed_;
  bool keptMoved_ = false;  // Whether the kept picture was mended in this frame where kept marks came, went or moved.
  std::vector<std::uint64_t> lastPairings_, lastRevisions_;  // Of the leading marks of the last frame drawn.
  DamageGrid repairGrid_;
  DamageGrid owed_;  // Where the kept picture may be stale beneath a cover above it.
  std::vector<PixelBox> upperCovers_, shownCovers_, owing_;
  std::vector<std::uint64_t> leading_, lastLeading_;
  static constexpr std::uint32_t kSettledFrames = 10;
  std::vector<std::uint32_t> leadingAge_, lastLeadingAge_;
  std::size_t keepable_ = 0;
  DamageGrid grid_;
  // Where MarkSteps looks for the last frame's marks of the target.
  struct {
    const TargetFrame* before = nullptr;
    std::vector<PixelBox>* bands = nullptr;  // Of the target marked, for the bands of the marks taken.
    std::size_t next = 0, misses = 0;
    bool indexed = false;
    HashTable<std::uint32_t> byHash;
  } reuse_;
  std::vector<PixelBox> covers_, sharedCovers_, sortedFrom_, byArea_, blurs_, spans_, parts_, left_;
  std::vector<Texture::TexelBox> texels_;
  // Of the marks that DrawKept draws, for each of its regions in turn: those hidden there, those that show in only part
  // of it, and the boxes around the cover beneath which the marks from the cut on are not drawn.
  std::vector<bool> keptHidden_;
  struct Narrowed {
    std::size_t mark = 0, firstBox = 0, endBox = 0;  // Of narrowedBoxes_, which do not overlap.
  };
  std::vector<Narrowed> narrowed_;
  std::vector<PixelBox> narrowedBoxes_, shownParts_;
  mutable std::vector<Texture::TexelBox> shownRows_;
  std::vector<PixelBox> keptAround_;
  struct KeptRegion {
    std::size_t cut = 0;
    std::size_t firstNarrowed = 0, endNarrowed = 0, firstAround = 0, endAround = 0;
  };
  std::vector<KeptRegion> keptRegions_;
  std::size_t keptAt_ = 0, keptStride_ = 0;  // The region that DrawPieces draws for DrawKept, and marks a region.
  std::vector<std::uint32_t> indices_;
  std::vector<DrawList::Batch> batches_;
  std::vector<std::uint32_t> sources_;  // The list's batch that each of batches_ draws.
  std::vector<PixelBox> mergedBoxes_;
  std::vector<std::size_t> passed_;
  std::vector<PendingDraw> draws_;
  std::vector<std::size_t> sendOrder_;  // Of draws_, as they are sent.
  std::vector<std::uint32_t> sentIndices_;
  std::vector<bool> sent_;
  std::vector<PixelBox> passedBoxes_;
  // The draws sent in the last call: within its clip, the bounds of each one's triangles and the box it was to fill.
  struct JoinedPart {
    PixelBox bounds, scissor;
    bool tight = false;
  };
  static constexpr std::size_t kJoinedParts = 32;
  std::vector<JoinedPart> joined_;
  bool gatherDraws_ = false;  // DrawPieces leaves its draws for SendDraws.
  std::vector<int> levels_;
  std::vector<bool> plain_, wholeColour_, solid_, tight_;
  std::vector<std::int64_t> areas_;
  std::vector<PixelBox> bounds_;
  std::vector<std::span<const PixelBox>> runBands_;
};

FramePainter& Painter() {
  static auto* painter = new FramePainter;
  return *painter;
}

void EmitFromCameras(Signal<> Camera::* signal) {
  const std::vector<Camera*> all = Camera::All();
  for (const Ref<Camera>& camera : std::vector<Ref<Camera>>(all.begin(), all.end()))
    if (camera) (camera.Get()->*signal).Emit();
}

}  // namespace

Texture* ScreenPicture() { return Painter().screen.get(); }

std::vector<DrawList::PixelBox> TakeUnshownRegions() {
  Painter().unshownIsWhole = false;
  return std::exchange(Painter().unshown, {});
}

bool Renderer::RenderFrame(RenderMode mode) {
  // Pictures decoded ahead for a scene are drawn within its first frames; those that are not would only take room.
  constexpr std::uint64_t kDecodedAheadFrames = 120;
  Texture::DropDecodedAhead(++Painter().frameNumber, kDecodedAheadFrames);
  Painter().shownFrameNumber = Painter().frameNumber;
  EmitFromCameras(&Camera::PreRender);
  const bool changed = mode != RenderMode::Skip && Painter().Paint(mode);
  EmitFromCameras(&Camera::PostRender);
  return changed;
}

const RenderStats& Renderer::Stats() { return Painter().stats; }

void Renderer::DrawWithoutWindow(bool draw) { Painter().drawsWithoutWindow = draw; }

bool Renderer::DrawsWithoutWindow() { return Painter().drawsWithoutWindow; }

void Renderer::RedrawWhole(bool keepLayers) { Painter().RedrawWhole(keepLayers); }

std::uint64_t Renderer::FrameNumber() { return Painter().frameNumber; }

std::uint64_t Renderer::ShownFrameNumber() { return Painter().shownFrameNumber; }

TexturePtr Renderer::Screenshot() {
  Painter().frameNumber += 2;
  Painter().Paint(RenderMode::Draw, true);
  // A blur asked for while the frame was drawn is taken by the next one, as the window's next frame would.
  if (!Painter().captures.empty()) Painter().Paint(RenderMode::Draw, true);
  Texture& screen = *Painter().screen;
  std::vector<std::uint8_t> pixels = Gpu::Get().Read(screen);
  for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  return Texture::FromPixels(screen.Width(), screen.Height(), std::move(pixels), "Screenshot");
}

void Renderer::SaveScreenshot(const std::string& path) {
  const TexturePtr picture = Screenshot();
  if (const std::string folder = Files::Parent(path); !folder.empty()) Files::MakeDirectories(folder);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture->Pixels().data()), picture->Width(),
                                         picture->Height(), 32, picture->Width() * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && (path.ends_with(".jpg") ? IMG_SaveJPG(surface, path.c_str(), 75)
                                                        : IMG_SavePNG(surface, path.c_str())) == 0;
  SDL_FreeSurface(surface);
  if (!saved) Fail("{} cannot be written: {}", path, SDL_GetError());
}

void Renderer::CaptureBlurred(const TexturePtr& target, BlurSettings settings, Camera* camera) {
  if (!target) return;
  if (target->GetKind() != Texture::Kind::RenderTarget) Fail("\"{}\" is not a render target", target->Name());
  auto& captures = Painter().captures;
  std::erase_if(captures,
                [&](const Capture& other) { return other.target.expired() || other.target.lock() == target; });
  captures.push_back({target, settings, camera});
}

}  // namespace velkars
