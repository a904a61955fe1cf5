/*
 * Turns text into numbers and lists and back, and fills patterns with styled values. The parsers
 * share one strict template, which answers none on bad input; the throwing versions and the number
 * lists build on it. Number styles all end in one routine that rounds, pads and groups, and
 * pattern filling reaches it through each argument's style. Nothing here keeps state between
 * calls, and functions that return views point into the caller's text.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Utf8.h"

namespace velkars {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. The plus of "+-5" is left in place so that the text
  // fails instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping short of the end rejects "12px", and the finite check rejects "inf" and "nan", which
  // from_chars accepts for floating types.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Number>
Number Parse(std::string_view text) {
  if (const auto value = TryParse<Number>(text)) return *value;
  Fail("\"{}\" is not {}", Utf8::Substring(text, 0, 40), std::integral<Number> ? "an integer in range" : "a number");
}

// Empty text gives no numbers, but an empty item throws, as in "1,,2".
template <class Number>
std::vector<Number> SplitNumbers(std::string_view text, char separator) {
  std::vector<Number> numbers;
  if (text.empty()) return numbers;
  numbers.reserve(CountParts(text, separator));
  ForEachPart(text, separator, [&](std::string_view item) { numbers.push_back(Parse<Number>(item)); });
  return numbers;
}

std::string Fixed(double value, int leastDigits, int leastDecimals, int mostDecimals, bool grouped) {
  // Halves go away from zero, as players expect; the library would round them to even.
  const double scale = std::pow(10.0, mostDecimals);
  // The tiny factor lifts products that fall just below a half in binary: 1.005 * 100 comes out as
  // 100.49999999999999, yet must round to 101 and give 1.01.
  const double magnitude = std::round(std::abs(value) * scale * (1 + 1e-15)) / scale;
  const std::vector<std::string> parts = Split(fmt::format("{:.{}f}", magnitude, mostDecimals), '.');
  std::string whole = fmt::format("{:0>{}}", parts[0], leastDigits);
  // Works from the right, so an insertion doesn't shift the places still to come: 1234567 gets its
  // commas at 4 and then at 1.
  for (int place = static_cast<int>(whole.size()) - 3; grouped && place > 0; place -= 3) whole.insert(place, ",");
  std::string decimals = parts.size() > 1 ? parts[1] : "";
  while (std::ssize(decimals) > leastDecimals && decimals.back() == '0') decimals.pop_back();
  // A negative value that rounds to zero loses its sign: -0.004 with two decimals gives "0.00".
  return (value < 0 && magnitude != 0 ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }
int ParseInt(std::string_view text) { return Parse<int>(text); }
int64_t ParseLong(std::string_view text) { return Parse<int64_t>(text); }
float ParseFloat(std::string_view text) { return Parse<float>(text); }
double ParseDouble(std::string_view text) { return Parse<double>(text); }

bool ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  // Words are tested first because ParseLong throws on anything that isn't an integer; "yes"
  // therefore throws, while "-1" is true.
  return word == "true" || (word != "false" && ParseLong(word) != 0);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

// Equals the number of visits ForEachPart makes, so SplitNumbers reserves exactly once.
size_t CountParts(std::string_view text, char separator) {
  return static_cast<size_t>(std::ranges::count(text, separator)) + 1;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> items;
  // An empty separator would match at 0 without ever shortening the text, so it skips the loop and
  // the whole text becomes one item.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    items.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  items.emplace_back(text);
  return items;
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
  return text.empty() ? std::vector<std::string>() : Split(text, separator);
}
std::vector<int> SplitInts(std::string_view text, char separator) { return SplitNumbers<int>(text, separator); }
std::vector<float> SplitFloats(std::string_view text, char separator) { return SplitNumbers<float>(text, separator); }

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  return fmt::to_string(fmt::join(items, separator));
}
std::string Join(const std::vector<int>& items, std::string_view separator) {
  return fmt::to_string(fmt::join(items, separator));
}

std::string_view Trim(std::string_view text) {
  const auto isBlank = [](char character) { return character == ' ' || (character >= '\t' && character <= '\r'); };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

namespace {

// The length of the white space that the text begins with (back: ends with), 0 when none.
size_t WhiteSpaceAt(std::string_view text, bool back) {
  static constexpr std::string_view kWide[] = {
      "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83",
      "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
      "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
  if (text.empty()) return 0;
  const char edge = back ? text.back() : text.front();
  if (edge == ' ' || (edge >= '\t' && edge <= '\r')) return 1;
  for (std::string_view space : kWide) {
    if (back ? text.ends_with(space) : text.starts_with(space)) return space.size();
  }
  return 0;
}

}  // namespace

// Each turn removes one whole white space character, however many bytes it has, so no character is
// cut in half.
std::string_view TrimWhiteSpace(std::string_view text) {
  while (const size_t size = WhiteSpaceAt(text, false)) text.remove_prefix(size);
  while (const size_t size = WhiteSpaceAt(text, true)) text.remove_suffix(size);
  return text;
}

// Inserted text is not searched again, so `to` may contain `from`. An empty `from` leaves the text
// as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

// Compares single bytes: a character beyond ASCII in the set would strip its bytes out of other
// characters too.
std::string RemoveChars(std::string_view text, std::string_view asciiCharacters) {
  std::string kept(text);
  std::erase_if(kept, [&](char character) { return asciiCharacters.find(character) != std::string_view::npos; });
  return kept;
}

// Bytes outside A to Z pass through, which keeps UTF-8 text intact.
std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& character : lower) {
    if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
  }
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& character : upper) {
    if (character >= 'a' && character <= 'z') character -= 'a' - 'A';
  }
  return upper;
}

std::string FloatText(float value) { return fmt::format("{}", value); }
std::string FloatText(double value) { return fmt::format("{}", value); }

std::string FormatNumber(double value, std::string_view style) {
  // Infinities and NaN have no digits to round or group, so they ignore the style.
  if (style.empty() || !std::isfinite(value)) return FloatText(value);
  // A missing or unreadable count takes the fallback, and others are held to 0 to 15: "N" means
  // two decimals, "N20" means 15.
  const auto digits = [&](int fallback) { return std::clamp(TryParseInt(style.substr(1)).value_or(fallback), 0, 15); };
  const char letter = ToUpper(style)[0];
  if (letter == 'N' || letter == 'F') return Fixed(value, 1, digits(2), digits(2), letter == 'N');
  if (letter == 'P') return Fixed(value * 100, 1, digits(2), digits(2), false) + "%";
  // Here the count is the least number of whole digits: 7 in "D2" gives "07".
  if (letter == 'D') return Fixed(value, std::max(digits(1), 1), 0, 0, false);
  if (style.size() > 16 || style.find_first_not_of("0#,.%") != style.npos) Fail("unknown number style \"{}\"", style);

  const bool percent = style.ends_with('%');
  // The added point guarantees a second part: "00" splits into "00" and an empty text, "0.##" into
  // "0", "##" and an unused empty text.
  const std::vector<std::string> parts = Split(RemoveChars(style, "%,") + ".", '.');
  const auto zeros = [](const std::string& part) { return static_cast<int>(std::ranges::count(part, '0')); };
  // Zeros are digits always shown, while the length of the second part is the most decimals
  // allowed: "0.0#" shows 2 as "2.0" and 1.256 as "1.26". A comma anywhere turns on grouping.
  const std::string number = Fixed(percent ? value * 100 : value, std::max(zeros(parts[0]), 1), zeros(parts[1]),
                                   static_cast<int>(parts[1].size()), Contains(style, ","));
  return percent ? number + "%" : number;
}

std::string AmountText(int64_t value) { return FormatNumber(static_cast<double>(value), "N0"); }

std::string TextArgument::Styled(std::string_view style) const {
  // Text ignores a style. An unstyled number uses the text made from its original type, so a large
  // integer keeps digits that a double would lose.
  return number_ && !style.empty() ? FormatNumber(*number_, style) : text_;
}

std::string FormatTextList(std::string_view pattern, const std::vector<TextArgument>& arguments) {
  std::string out;
  for (size_t index = 0; index < pattern.size(); ++index) {
    const std::string_view rest = pattern.substr(index);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // A doubled brace yields one; this increment and the loop's own pass over both. A lone
      // closing brace is copied by the next branch.
      out += pattern[index++];
    } else if (rest[0] != '{') {
      out += rest[0];
    } else {
      const size_t end = rest.find('}');
      const std::string_view field = rest.substr(1, end - 1);
      const size_t colon = field.find(':');
      // A field without a closing brace, or whose index isn't a number, becomes -1 and fails the
      // range check below.
      const int number = end == rest.npos ? -1 : TryParseInt(field.substr(0, colon)).value_or(-1);
      if (number < 0 || number >= std::ssize(arguments)) Fail("no value for {{{}}} in \"{}\"", field, pattern);
      out += arguments[number].Styled(colon == field.npos ? "" : field.substr(colon + 1));
      // Lands on the closing brace, and the loop steps past it. For "{1:N2}" `end` is 5, the index
      // 1 and the style "N2". Argument text is never scanned for fields itself.
      index += end;
    }
  }
  return out;
}

}  // namespace velkars
