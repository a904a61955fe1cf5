/*
 * Turns XML text into a tree of Elements that know their lines, and attribute text into typed
 * values. Element::Parse hands the text to an ElementReader, which copies names and values out, so
 * the tree does not depend on the parsed buffer. Values stay text until Attribute::As calls a
 * parser here; what that throws passes through SourceLine::Blame, which adds the file and line.
 */
#include "engine/scene/Attribute.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "engine/scene/Theme.h"

namespace velkars {
namespace {

// Items are parsed as floats one by one, so each may also name a theme size. Empty text gives no
// numbers and is refused, which is why callers may use front() or a remainder by the size.
std::vector<float> Numbers(std::string_view text, std::initializer_list<std::size_t> counts) {
  auto numbers = ParseAttribute<std::vector<float>>(text);
  if (std::ranges::count(counts, numbers.size()) == 0) Fail("\"{}\" has the wrong count of numbers", text);
  return numbers;
}

// Reads a document that was parsed in place, where a name's address gives its line.
class ElementReader {
 public:
  ElementReader(std::string_view xml, std::string fileName)
      : buffer_(xml), file_(std::make_shared<std::string>(std::move(fileName))) {
    // Line ends are noted before parsing, because parsing in place overwrites parts of the buffer,
    // line breaks within attribute values among them.
    for (std::size_t i = 0; i < xml.size(); ++i) {
      if (xml[i] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }

  Element Read() {
    pugi::xml_document document;
    const auto result =
        document.load_buffer_inplace(buffer_.data(), buffer_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) At(result.offset).Fail(result.description());
    if (const auto second = document.document_element().next_sibling())
      At(second.offset_debug()).Fail("there is more than one root element");
    return Read(document.document_element());
  }

 private:
  SourceLine At(std::ptrdiff_t offset) const {
    return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
  }

  Element Read(pugi::xml_node node) const {
    Element element{.tag = node.name(), .where = At(node.name() - buffer_.data())};
    for (const auto attribute : node.attributes()) {
      const SourceLine where = At(attribute.name() - buffer_.data());
      // pugixml accepts repeated attributes, so they are caught here; Find would otherwise return
      // just the first.
      if (element.Find(attribute.name())) where.Fail(fmt::format("{} is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value(), where});
    }
    for (const auto child : node.children()) {
      // The default parse options already drop comments, processing instructions and text that is
      // only white space, so what is refused here is real text or CDATA. The error names the
      // enclosing element's line.
      if (child.type() != pugi::node_element) element.where.Fail("text belongs in an attribute");
      element.children.push_back(Read(child));
    }
    return element;
  }

  std::string buffer_;
  std::shared_ptr<const std::string> file_;
  std::vector<std::ptrdiff_t> lineEnds_;
};

}  // namespace

bool AttributeParser<bool>::Parse(std::string_view text) {
  return ParseChoice<bool>(text, {{"true", true}, {"false", false}, {"1", true}, {"0", false}});
}

int AttributeParser<int>::Parse(std::string_view text) {
  if (const auto number = TryParseInt(text)) return *number;
  if (const auto size = Theme::FindSize(text)) return RoundHalfAway(*size);
  Fail("\"{}\" is not a whole number", text);
}

std::int64_t AttributeParser<std::int64_t>::Parse(std::string_view text) { return ParseLong(text); }

float AttributeParser<float>::Parse(std::string_view text) {
  if (const auto number = TryParseFloat(text)) return *number;
  const bool negated = text.starts_with('-');
  // The minus is cut off before the lookup, so if the theme has a size "gap" of 8, "-gap" gives
  // -8.
  if (const auto size = Theme::FindSize(text.substr(negated))) return negated ? -*size : *size;
  Fail("\"{}\" is not a number", text);
}

double AttributeParser<double>::Parse(std::string_view text) { return ParseDouble(text); }

// "@title" looks up "title" and returns the result as it is. "@@home" loses one "@" and goes on as
// plain text, "@home", in which a backslash followed by n becomes a line break.
std::string AttributeParser<std::string>::Parse(std::string_view text) {
  if (text.starts_with('@')) {
    text.remove_prefix(1);
    if (!text.starts_with('@')) return Templates::ResolveText(text);
  }
  return Replace(text, "\\n", "\n");
}

Vec2 AttributeParser<Vec2>::Parse(std::string_view text) {
  const auto numbers = Numbers(text, {1, 2});
  return {numbers.front(), numbers.back()};
}

Vec3 AttributeParser<Vec3>::Parse(std::string_view text) {
  const auto numbers = Numbers(text, {1, 2, 3});
  if (numbers.size() == 1) return Vec3(numbers[0]);
  return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

Color AttributeParser<Color>::Parse(std::string_view text) {
  const auto words = SplitAttribute(text);
  if (words.empty() || words.size() > 2) Fail("\"{}\" is not a colour", text);
  const Color color = words[0].starts_with('#') ? Color::Hex(words[0]) : Theme::GetColor(words[0]);
  return words.size() == 2 ? color.WithAlpha(ParseAttribute<float>(words[1])) : color;
}

Insets AttributeParser<Insets>::Parse(std::string_view text) {
  const auto numbers = Numbers(text, {1, 2, 4});
  // The remainder repeats short lists: "8 4" gives left 8, top 4, right 8, bottom 4. Three numbers
  // are not allowed, as the bottom would then take the left's value.
  const auto side = [&](std::size_t index) { return numbers[index % numbers.size()]; };
  return {side(0), side(1), side(2), side(3)};
}

// The items are views into `text`, which has to outlive them. Empty items are dropped: "a b | | c"
// gives "a b" and "c".
std::vector<std::string_view> SplitAttribute(std::string_view text) {
  const std::string_view separators = Contains(text, "|") ? "|" : " \t\n";
  std::vector<std::string_view> items;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further separator, find_first_of returns npos; the minimum turns that into the
    // text's end, so that the last item is taken and the loop stops.
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (const auto item = Trim(text.substr(start, end - start)); !item.empty()) items.push_back(item);
    start = end + 1;
  }
  return items;
}

void SourceLine::Fail(std::string_view message) const {
  throw TemplateError(fmt::format("{}:{}: {}", file ? *file : "", line, message));
}

Element Element::Parse(std::string_view xml, std::string fileName) {
  return ElementReader(xml, std::move(fileName)).Read();
}

// The pointer leads into `attributes` and is valid only until that vector changes. Null means that
// the attribute is absent, which Get answers with its fallback and Require with an error.
const Attribute* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

const Attribute& Element::Require(std::string_view name) const {
  if (const Attribute* attribute = Find(name)) return *attribute;
  where.Fail(fmt::format("<{}> needs the attribute {}", tag, name));
}

void Element::Allow(std::initializer_list<std::string_view> names) const {
  for (const Attribute& attribute : attributes) {
    if (std::ranges::count(names, attribute.name) == 0)
      attribute.where.Fail(fmt::format("unknown attribute {} on <{}>", attribute.name, tag));
  }
}

}  // namespace velkars
