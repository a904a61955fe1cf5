/*
 * Keeps the list of drawables that are showing, which each one joins and leaves in constant time,
 * and turns sorting layer names into ranks.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/media/Resources.h"

namespace velkars {
namespace {

// Never destroyed, because nodes may outlive it at exit.
std::vector<Drawable::Entry>& Entries() {
  static auto* entries = new std::vector<Drawable::Entry>;
  return *entries;
}

std::vector<std::string> ReadSortingLayers() {
  std::vector<std::string> names = Split(Resources::ReadText("SortingLayers.txt"), '\n');
  std::erase_if(names, [](const std::string& line) { return line.empty() || line[0] == '#'; });
  return names;
}

}  // namespace

const std::vector<Drawable::Entry>& Drawable::AllDrawn() { return Entries(); }

void Drawable::SetDrawn(bool drawn) {
  static std::uint64_t serial = 0;
  if (drawn == (drawIndex_ >= 0)) return;
  auto& entries = Entries();
  if (drawn) {
    // The index points back into the list, so that leaving needs no search.
    drawIndex_ = static_cast<int>(entries.size());
    entries.push_back({this, ++serial});
    return;
  }
  // The last entry fills the gap, which disturbs the list's order; the serials still tell the
  // order of showing. The -1 comes last because the last entry may be this very one.
  entries[drawIndex_] = entries.back();
  entries.back().drawable->drawIndex_ = drawIndex_;
  entries.pop_back();
  drawIndex_ = -1;
}

int SortingLayerByName(std::string_view name) {
  if (name == "Default") return 0;
  if (const auto rank = TryParseInt(name)) return *rank;
  static const std::vector<std::string> names = ReadSortingLayers();
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) Fail("There is no sorting layer \"{}\" in SortingLayers.txt", name);
  // With the lines Back, Default and Front, Back ranks -1 and Front 1.
  return static_cast<int>(found - std::ranges::find(names, "Default"));
}

}  // namespace velkars
