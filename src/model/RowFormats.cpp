/*
 * Parses the compact lists inside row texts into pairs, counts and amounts, and throws on
 * malformed ones. The functions on plain text do the work; most of those ending in "Of" fetch a
 * member through ParseKey and pass its text on to them, while ByteOf and UnitsOf check the range
 * of a number.
 */
#include "model/RowFormats.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "model/RowReading.h"

namespace velkars {

std::string row::Unbracket(std::string_view text) { return RemoveChars(text, "[]"); }

std::vector<std::string> row::BracketGroups(std::string_view text) {
  // "[a,b],[c]" splits into "[a,b" and "c]", and the loop then strips the brackets left at the
  // ends.
  std::vector<std::string> groups = Split(text, "],[");
  for (std::string& group : groups) group = Unbracket(group);
  return groups;
}

std::vector<std::pair<std::string, int>> row::FlatPairList(std::string_view text) {
  const auto parts = SplitList(text);
  // "A,5,B" has three parts and fails, as its last id has no number.
  if (parts.size() % 2 != 0) Fail("\"{}\" is no list of pairs", text);
  std::vector<std::pair<std::string, int>> pairs;
  for (size_t i = 0; i < parts.size(); i += 2) pairs.emplace_back(parts[i], ParseInt(parts[i + 1]));
  return pairs;
}

CountMap row::FlatPairs(std::string_view text) {
  CountMap pairs;
  for (auto& [id, count] : FlatPairList(text)) pairs.Add(id, count);
  return pairs;
}

std::pair<std::string, int> row::Pair(std::string_view text, char within) {
  // An empty text gives an empty id and 0 instead of failing.
  if (text.empty()) return {};
  const auto parts = Split(text, within);
  if (parts.size() < 2) Fail("\"{}\" is no pair", text);
  // Parts after the second are ignored: "A,5,9" gives "A" and 5.
  return {parts[0], ParseInt(parts[1])};
}

CountMap row::Pairs(std::string_view text, char between, char within) {
  CountMap pairs;
  for (const std::string& part : SplitList(text, between)) {
    // Lets a stray separator pass, as in "A,5|".
    if (part.empty()) continue;
    const auto [id, count] = Pair(part, within);
    pairs.Add(id, count);
  }
  return pairs;
}

ResourceAmounts row::Amounts(std::string_view text, size_t required) {
  const auto parts = SplitList(text);
  if (parts.size() < required) Fail("\"{}\" has fewer than {} amounts", text, required);
  ResourceAmounts amounts{};
  // "3,,7" gives 3, 0, 7 and four more zeros.
  for (size_t i = 0; i < parts.size() && i < amounts.size(); ++i) {
    if (!parts[i].empty()) amounts[i] = ParseInt(parts[i]);
  }
  return amounts;
}

std::vector<int> row::IntsOf(const Json& json, std::string_view key) {
  return ParseKey(json, key, [](const std::string& text) { return SplitInts(Unbracket(text)); });
}

CountMap row::PairsOf(const Json& json, std::string_view key, char between, char within) {
  return ParseKey(json, key, [&](const std::string& text) { return Pairs(text, between, within); });
}

std::pair<std::string, int> row::PairOf(const Json& json, std::string_view key, char within) {
  return ParseKey(json, key, [&](const std::string& text) { return Pair(Unbracket(text), within); });
}

ResourceAmounts row::AmountsOf(const Json& json, std::string_view key) {
  return ParseKey(json, key, [](const std::string& text) { return Amounts(Unbracket(text)); });
}

ResourceAmounts row::SixAmountsOf(const Json& json, std::string_view key) {
  ResourceAmounts amounts = ParseKey(json, key, [](const std::string& text) { return Amounts(text, 6); });
  // Amounts also accepts a seventh number, so that place is cleared whatever the text says.
  amounts.back() = 0;
  return amounts;
}

int row::ByteOf(const Json& json, std::string_view key) {
  const int value = json.Int(key);
  if (value < 0 || value > 255) Fail("key \"{}\": {} is not between 0 and 255", key, value);
  return value;
}

// The range test is negated so that NaN, for which both comparisons are false, is refused as well.
float row::UnitsOf(const Json& json, std::string_view key) {
  const float value = json.Float(key);
  // 2^31, the first float that an int cannot hold once rounded up.
  if (!(value >= 0 && value < 2147483648.0f)) Fail("key \"{}\": {} is not a count of units", key, value);
  return value;
}

}  // namespace velkars
