#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkars {

// Strict decimal parsing: surrounding blanks and a sign are allowed, nothing else. Parse… throws Error.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);  // true/false in any case, or an integer that is not 0.

// Keeps empty items: "" gives one empty item.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// As Split, without copying: each item is a view of the text.
template <class Visit>
void ForEachPart(std::string_view text, char separator, Visit&& visit) {
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) visit(text.substr(0, end));
  visit(text);
}
size_t CountParts(std::string_view text, char separator);
// Lists in data files: "" gives no items.
std::vector<std::string> SplitList(std::string_view text, char separator = ',');
std::vector<int> SplitInts(std::string_view text, char separator = ',');
std::vector<float> SplitFloats(std::string_view text, char separator = ',');
std::string Join(const std::vector<std::string>& items, std::string_view separator = ",");
std::string Join(const std::vector<int>& items, std::string_view separator = ",");

std::string_view Trim(std::string_view text);
// Also trims the white space beyond ASCII, such as the ideographic space, of UTF-8 text.
std::string_view TrimWhiteSpace(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string RemoveChars(std::string_view text, std::string_view asciiCharacters);
std::string ToLower(std::string_view text);  // ASCII letters only.
std::string ToUpper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// The shortest text that reads back as the same value: 2 gives "2", 0.1f gives "0.1".
std::string FloatText(float value);
std::string FloatText(double value);
// Styles: "N2" (thousands separators), "F1", "D2", "P0", and digit patterns such as "00", "0.0" and "0.##".
std::string FormatNumber(double value, std::string_view style);
// A count or an amount as players read it, with thousands separators: 1234567 gives "1,234,567".
std::string AmountText(int64_t value);

// One value for FormatText.
class TextArgument {
 public:
  TextArgument(std::string text) : text_(std::move(text)) {}
  TextArgument(std::string_view text) : text_(text) {}
  TextArgument(const char* text) : text_(text) {}
  template <std::integral Integer>
  TextArgument(Integer value) : text_(std::to_string(value)), number_(static_cast<double>(value)) {}
  TextArgument(float value) : text_(FloatText(value)), number_(TryParseDouble(text_)) {}
  TextArgument(double value) : text_(FloatText(value)), number_(value) {}

  std::string Styled(std::string_view style) const;

 private:
  std::string text_;
  std::optional<double> number_;
};

// Fills "{0}", "{1:N2}" and the like in a pattern from a text table. Throws on an index without an argument.
std::string FormatTextList(std::string_view pattern, const std::vector<TextArgument>& arguments);
template <class... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
  return FormatTextList(pattern, {TextArgument(arguments)...});
}

}  // namespace velkars
