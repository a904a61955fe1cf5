#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"
#include "model/RowFormats.h"

namespace velkars {

class Json;

// Row texts of a fixed shape, and those made of "|"-separated groups.
namespace row {

// Throws when there are fewer than `required` parts.
std::vector<std::string> Parts(std::string_view text, char separator, size_t required);
// As Pairs, but blank entries are skipped.
CountMap SparsePairs(std::string_view text, char between, char within);
// The texts of a JSON array.
std::vector<std::string> Texts(const Json& array);
// Throws when there are more than `count` groups; missing ones are empty.
std::vector<std::string> PaddedGroups(std::string_view text, size_t count);

// The first numbers of a list, which may be in brackets; missing ones are 0.
template <size_t Size>
std::array<int, Size> Padded(std::string_view text) {
  const std::vector<int> numbers = SplitInts(RemoveChars(text, "[]"));
  std::array<int, Size> result{};
  std::copy_n(numbers.begin(), std::min(Size, numbers.size()), result.begin());
  return result;
}

// The first numbers of a list that must have that many.
template <size_t Size>
std::array<int, Size> Required(std::string_view text, char separator = ',') {
  const std::vector<std::string> parts = Parts(text, separator, Size);
  std::array<int, Size> result{};
  std::transform(parts.begin(), parts.begin() + Size, result.begin(), ParseInt);
  return result;
}

// One value for each group, as `read` makes it from the group's text.
template <class Read>
auto Groups(std::string_view text, Read read) {
  std::vector<decltype(read(text))> groups;
  for (const std::string& group : SplitList(text, '|')) groups.push_back(read(group));
  return groups;
}

// As Groups, for a table of a fixed number of slots.
template <size_t Size, class Read>
auto Slots(std::string_view text, Read read) {
  const std::vector<std::string> groups = PaddedGroups(text, Size);
  std::array<decltype(read(text)), Size> slots;
  std::transform(groups.begin(), groups.end(), slots.begin(), read);
  return slots;
}

// Readers of one format each, to hand to ParseKey, Groups and Slots.
inline std::vector<int> BracketedInts(std::string_view text) { return SplitInts(RemoveChars(text, "[]")); }
inline CountMap GroupPairs(std::string_view text) { return SparsePairs(text, '|', ','); }
inline CountMap ColonPairs(std::string_view text) { return SparsePairs(text, ',', ':'); }
inline std::vector<int> IntGroup(std::string_view text) { return SplitInts(text); }
inline std::vector<std::string> TextGroup(std::string_view text) { return SplitList(text); }
inline std::vector<std::vector<int>> IntGroups(std::string_view text) { return Groups(text, IntGroup); }

}  // namespace row

}  // namespace velkars
