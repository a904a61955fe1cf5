#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

class Json;

// The id of nothing.
inline constexpr char kNoId[] = "NONE";

// Amounts in the order oil, iron, gold, intenCoin, bulidCoin, token, tokenMoney.
using ResourceAmounts = std::array<int, 7>;
using CountMap = OrderedMap<std::string, int>;

// The small list formats inside a row's texts. An empty text is an empty list; malformed text throws.
namespace row {

std::string Unbracket(std::string_view text);
// "[a,b],[c]" gives "a,b" and "c".
std::vector<std::string> BracketGroups(std::string_view text);
// "A,5,B,1".
CountMap FlatPairs(std::string_view text);
// The same, where one id may come again: "A,5,B,1,A,2" is three pairs, in order.
std::vector<std::pair<std::string, int>> FlatPairList(std::string_view text);
// "A,5".
std::pair<std::string, int> Pair(std::string_view text, char within = ',');
// "A,5|B,1".
CountMap Pairs(std::string_view text, char between = '|', char within = ',');
// At least `required` numbers. Empty and missing ones are 0, and those after the seventh are ignored.
ResourceAmounts Amounts(std::string_view text, size_t required = 0);

// The same formats read from a required member, naming its key when they fail. Brackets round a list are ignored.
std::vector<int> IntsOf(const Json& json, std::string_view key);
CountMap PairsOf(const Json& json, std::string_view key, char between = '|', char within = ',');
std::pair<std::string, int> PairOf(const Json& json, std::string_view key, char within = ',');
ResourceAmounts AmountsOf(const Json& json, std::string_view key);
// A price that names the first six resources and never takes bought tokens.
ResourceAmounts SixAmountsOf(const Json& json, std::string_view key);
int ByteOf(const Json& json, std::string_view key);
// A squad's units, which may end in part of one; a count that no whole number of units holds is refused.
float UnitsOf(const Json& json, std::string_view key);

}  // namespace row

}  // namespace velkars
