/*
 * Turns the separated texts under a row's keys into lists of numbers, texts or pairs. The number
 * and pair lists go through ParseKey, so a bad item is reported with its key. The sparse ones
 * share ParseEach, which keeps an empty item in its place instead of failing on it.
 */
#include "model/RowLists.h"

#include "engine/core/Strings.h"
#include "model/RowReading.h"

namespace velkars {

namespace {

template <class Parse>
auto ParseEach(std::string_view text, char separator, Parse parse) {
  // The element type is whatever `parse` returns, so a parser that itself returns a list gives a
  // list of lists.
  std::vector<decltype(parse(text))> values;
  values.reserve(CountParts(text, separator));
  ForEachPart(text, separator, [&](std::string_view item) { values.push_back(parse(item)); });
  return values;
}

std::vector<float> SparseFloats(std::string_view text) {
  return ParseEach(text, ',', [](std::string_view item) { return item.empty() ? 0.0f : ParseFloat(item); });
}

}  // namespace

std::vector<std::string> row::TextList(const Json& json, std::string_view key) { return SplitList(json.Text(key)); }

std::vector<int> row::IntList(const Json& json, std::string_view key) {
  return ParseKey(json, key, [](std::string_view text) { return SplitInts(text); });
}

std::vector<float> row::FloatList(const Json& json, std::string_view key) {
  return ParseKey(json, key, [](std::string_view text) { return SplitFloats(text); });
}

CountMap row::PairList(const Json& json, std::string_view key) { return ParseKey(json, key, FlatPairs); }

std::vector<int> row::SparseInts(std::string_view text) {
  // "3,,5" gives 3, 0, 5, so the items after a gap keep their index.
  return ParseEach(text, ',', [](std::string_view item) { return item.empty() ? 0 : ParseInt(item); });
}

std::vector<int> row::SparseIntList(const Json& json, std::string_view key) { return ParseKey(json, key, SparseInts); }

std::vector<std::vector<int>> row::SparseIntGroups(const Json& json, std::string_view key) {
  // The text is cut at '|' first and each group at its commas: "1,,2|4" gives {1, 0, 2} and {4}.
  return ParseKey(json, key, [](std::string_view text) { return ParseEach(text, '|', SparseInts); });
}

std::vector<std::vector<float>> row::SparseFloatGroups(const Json& json, std::string_view key) {
  return ParseKey(json, key, [](std::string_view text) { return ParseEach(text, '|', SparseFloats); });
}

std::string row::IdOrNone(std::string_view text) { return std::string(text.empty() ? kNoId : text); }

}  // namespace velkars
