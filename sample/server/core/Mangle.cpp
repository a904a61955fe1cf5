#include "sample/server/core/Mangle.h"

#include <algorithm>
#include <map>
#include <optional>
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

// What a reader could take for markup, an emoticon, a separator of a packed list or a control.
constexpr const char* kMarks[] = {"<color=red>", "</b>",    "<size=300>", "[smile]", "\n", "\t", "\r",
                                  "\x01",        "\x1b[0m", "\u202e",     "#",       "|",  ","};
// A minute ago, more than a year ago, eighty years ahead: in milliseconds, as the server counts.
constexpr int64_t kTimeShifts[] = {-60'000, -34'560'000'000, 2'524'608'000'000};
constexpr int64_t kLastMillisecond = 253'402'300'799'999;  // 9999-12-31 23:59:59.999
constexpr const char* kYears[] = {"1970", "2000", "2099", "9999"};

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

// A mark put between two characters of a text, never inside one.
Json Marked(const Json& value, Random& dice) {
  std::string text = value.Text();
  std::vector<size_t> places;
  for (size_t at = 0; at <= text.size(); ++at) {
    if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) places.push_back(at);
  }
  return text.insert(Pick(places, dice), Pick(kMarks, dice));
}

// A moment moved into the past or the far future, written as it was: milliseconds or seconds since 1970 (a number
// or its text), or a date that begins "2026/12/31" or "2026-12-31". None if the value is no moment.
std::optional<Json> MovedInTime(const Json& value, Random& dice) {
  const std::string text = value.IsString() || value.IsNumber() ? value.Text() : "";
  const auto digit = [](char character) { return character >= '0' && character <= '9'; };
  if (text.size() >= 10 && std::all_of(text.begin(), text.begin() + 4, digit) && (text[4] == '-' || text[4] == '/') &&
      text[7] == text[4]) {
    return std::string(Pick(kYears, dice)) + text.substr(4);
  }
  if ((text.size() != 10 && text.size() != 13) || !std::ranges::all_of(text, digit)) return std::nullopt;
  const int64_t scale = text.size() == 13 ? 1 : 1000;
  const int shift = dice.Range(0, static_cast<int>(std::size(kTimeShifts)) + 1);
  const int64_t moved = shift < static_cast<int>(std::size(kTimeShifts)) ? ParseLong(text) + kTimeShifts[shift] / scale
                                                                         : kLastMillisecond / scale;
  return value.IsNumber() ? Json(moved) : Json(std::to_string(moved));
}

// How many arrays and objects hold the value at `path`, the document included.
size_t Depth(std::string_view path) { return std::ranges::count(path, '.') + std::ranges::count(path, '['); }

}  // namespace

std::string MangleReply(Json& reply, const Json& form, uint64_t seed) {
  Json held = Json::Object();
  const auto hold = [&](const std::string& key) {
    if (const Json* value = reply.Find(key)) {
      held[key] = *value;
      reply.Erase(key);
    }
  };
  hold("code");
  if (const Json* password = reply.Find("password"); password && *password != Json(form.TextOr("key"))) {
    hold("channelKey");
    hold("password");
  }
  const std::string said = Mangle(reply, seed);
  for (const auto& [key, value] : held.Members()) reply[key] = value;
  return said;
}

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
  const bool scalar = !value.IsArray() && !value.IsObject();
  switch (dice.Range(0, scalar ? 13 : 5)) {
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
    case 4:
      // A list one longer, with a member that names the same thing twice.
      if (place.parent->IsArray()) {
        std::vector<Json>& items = place.parent->Items();
        const auto at = std::ranges::find_if(items, [&](const Json& item) { return &item == &value; });
        items.insert(at, Json(value));
        return path + " duplicated";
      }
      [[fallthrough]];
    case 5:
      if (value.IsString()) {
        value = Marked(value, dice);
        break;
      }
      [[fallthrough]];
    case 6:
    case 7:
      if (auto moved = MovedInTime(value, dice)) {
        value = std::move(*moved);
        break;
      }
      [[fallthrough]];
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
