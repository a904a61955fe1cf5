#include "sample/server/core/Mangle.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace velkars::standin {
namespace {

constexpr size_t kHugeText = 20'000;
constexpr size_t kHugeListBytes = 100'000;
// The client's parser refuses more; a deeper value would only test that refusal.
constexpr size_t kDeepest = 60;
constexpr const char* kHugeNumbers[] = {
    "1e308", "-1e308", "18446744073709551616", "99999999999999999999999999", "4294967296", "2147483648", "1e-320"};
constexpr const char* kNumbers[] = {"0",
                                    "-1",
                                    "1",
                                    "2",
                                    "7",
                                    "99",
                                    "100000",
                                    "2147483647",
                                    "-2147483648",
                                    "9223372036854775807",
                                    "-9223372036854775808",
                                    "1e38",
                                    "0.5",
                                    "NaN"};

constexpr std::string_view kSecrets[] = {"session", "password"};

struct Place {
  Json* parent;
  Json* value;
  std::string key;
};

// Places by path without indices, so that a long list is no likelier a victim than a single member.
using Places = std::map<std::string, std::vector<Place>>;

void Collect(Json& parent, const std::string& path, Places& places) {
  const auto add = [&](Json& value, const std::string& key, const std::string& step) {
    places[path + step].push_back({&parent, &value, key});
    Collect(value, path + step, places);
  };
  if (parent.IsArray()) {
    for (Json& item : parent.Items()) add(item, "", "[]");
  } else if (parent.IsObject()) {
    for (auto& [key, member] : parent.Members()) add(member, key, "." + RemoveChars(key, "0123456789"));
  }
}

template <class Range>
auto& Pick(Range& choices, Random& dice) {
  return *std::next(std::begin(choices), dice.Range(0, static_cast<int>(std::size(choices))));
}

Json Emptied(const Json& value) { return value.IsArray() ? Json::Array() : value.IsObject() ? Json::Object() : ""; }

// A long text or list, a number past every integer type, or the value at the bottom of a deep pile of lists.
Json Inflated(const Json& value, size_t depth, Random& dice) {
  const int form = dice.Range(0, 3);
  if (form == 1) return Json::Parse(Pick(kHugeNumbers, dice));
  if (form == 2) {
    Json pile = value;
    for (size_t level = depth + (value.IsArray() || value.IsObject()); level < kDeepest; ++level) {
      pile = Json::Array({std::move(pile)});
    }
    return pile;
  }
  if (value.IsArray() && !value.empty()) {
    Json list = value;
    for (size_t count = kHugeListBytes / (value[0].Dump().size() + 100); count > 0; --count) list.Append(value[0]);
    return list;
  }
  const std::string piece = value.IsString() && !value.IsBlank() ? value.Text() + "," : "長";
  std::string text;
  while (text.size() < kHugeText) text += piece;
  return text;
}

// Replaces one run of digits, so that an id or a packed list such as "3,1|4,2" keeps its form.
Json Falsified(const Json& value, Random& dice) {
  std::string text = value.IsString() || value.IsNumber() ? value.Text() : "";
  std::vector<std::pair<size_t, size_t>> runs;
  for (size_t begin = 0; (begin = text.find_first_of("0123456789", begin)) != text.npos; begin += runs.back().second) {
    runs.emplace_back(begin, std::min(text.find_first_not_of("0123456789", begin), text.size()) - begin);
  }
  if (runs.empty()) return "NOSUCH001";
  const auto [begin, length] = Pick(runs, dice);
  return text.replace(begin, length, Pick(kNumbers, dice));
}

// How many arrays and objects hold the value at `path`, the document included.
size_t Depth(std::string_view path) { return std::ranges::count(path, '.') + std::ranges::count(path, '['); }

}  // namespace

std::string Mangle(Json& document, uint64_t seed) {
  Random dice(seed);
  Places places;
  Collect(document, "", places);
  if (places.empty()) return "nothing";
  auto& [path, candidates] = Pick(places, dice);
  const Place& place = Pick(candidates, dice);
  Json& value = *place.value;
  // A spoilt address must not send the client to somebody else's host.
  if (value.IsString() && Contains(value.Text(), "127.0.0.1")) {
    value = dice.Range(0, 2) == 0 ? "" : "http://127.0.0.1:1/";
    return fmt::format("{} = {}", path, value.Dump());
  }
  const Json otherTypes[] = {nullptr, true, 7, "x", Json::Array({"1"}), Json::Object({{"x", "1"}})};
  switch (dice.Range(0, value.IsArray() || value.IsObject() ? 4 : 10)) {
    case 0:
      if (place.parent->IsObject()) {
        place.parent->Erase(place.key);
      } else {
        std::erase_if(place.parent->Items(), [removed = value](const Json& item) { return item == removed; });
      }
      return path + " removed";
    case 1:
      value = Pick(otherTypes, dice);
      break;
    case 2:
      value = Emptied(value);
      break;
    case 3:
      value = Inflated(value, Depth(path), dice);
      return path + " inflated";
    default:
      value = Falsified(value, dice);
  }
  // A log may be read by anyone, and the value may still let someone in.
  if (std::ranges::count(kSecrets, place.key) > 0) return path + " changed";
  return fmt::format("{} = {:.60}", path, value.Dump());
}

bool Replace(Json& document, const std::string& path, const Json& value) {
  Places places;
  Collect(document, "", places);
  const auto found = places.find(path);
  if (found == places.end()) return false;
  *found->second.front().value = value;
  return true;
}

}  // namespace velkars::standin
