/*
 * Splits the packed texts of data rows into parts, counts and groups, and fails with the offending
 * text when it has too few parts or too many groups.
 */
#include "model/RowGroups.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"

namespace velkars {

namespace row {

std::vector<std::string> Parts(std::string_view text, char separator, size_t required) {
  std::vector<std::string> parts = Split(text, separator);
  if (parts.size() < required) Fail("\"{}\" needs {} parts joined by '{}'", text, required, separator);
  return parts;
}

CountMap SparsePairs(std::string_view text, char between, char within) {
  CountMap counts;
  for (const std::string& entry : SplitList(text, between)) {
    // An empty entry holds no pair to split, so a text such as "1,2||3,4" gives two counts when
    // '|' stands between entries.
    if (Trim(entry).empty()) continue;
    const auto [id, count] = Pair(entry, within);
    counts.Add(id, count);
  }
  return counts;
}

std::vector<std::string> Texts(const Json& array) {
  std::vector<std::string> texts;
  for (const Json& item : array) texts.push_back(item.Text());
  return texts;
}

std::vector<std::string> PaddedGroups(std::string_view text, size_t count) {
  std::vector<std::string> groups = SplitList(text, '|');
  if (groups.size() > count) Fail("\"{}\" has more than {} groups", text, count);
  // This can only lengthen the list, as a longer one has failed above: with a count of 4, "a|b"
  // becomes "a", "b", "" and "".
  groups.resize(count);
  return groups;
}

}  // namespace row

}  // namespace velkars
