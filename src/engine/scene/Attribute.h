#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace velkars {

// Turns an attribute's text into a T, or throws. Specialise it to make a type bindable:
// `template <> struct AttributeParser<SpritePtr> { static SpritePtr Parse(std::string_view text); };`
template <class T>
struct AttributeParser;

template <class T>
T ParseAttribute(std::string_view text) {
  return AttributeParser<T>::Parse(text);
}

#define DECLARE_ATTRIBUTE_PARSER(Type)        \
  template <>                                 \
  struct AttributeParser<Type> {              \
    static Type Parse(std::string_view text); \
  }

DECLARE_ATTRIBUTE_PARSER(bool);
DECLARE_ATTRIBUTE_PARSER(int);  // Numbers may be the names of the theme's sizes.
DECLARE_ATTRIBUTE_PARSER(std::int64_t);
DECLARE_ATTRIBUTE_PARSER(float);
DECLARE_ATTRIBUTE_PARSER(double);
DECLARE_ATTRIBUTE_PARSER(std::string);  // "@key" is looked up; "@@" is a plain "@"; "\n" breaks the line.
DECLARE_ATTRIBUTE_PARSER(Vec2);         // "x y", or one number for both.
DECLARE_ATTRIBUTE_PARSER(Vec3);         // "x y z", "x y" with z 0, or one number for all.
DECLARE_ATTRIBUTE_PARSER(Color);  // "#RRGGBB", "#RRGGBBAA" or a theme colour, then optionally an alpha: "ink 0.5".

// Margins: "all", "horizontal vertical" or "left top right bottom".
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Insets&) const = default;
};
DECLARE_ATTRIBUTE_PARSER(Insets);

// Splits at white space, or at "|" when there is one, so that items may hold spaces.
std::vector<std::string_view> SplitAttribute(std::string_view text);

template <class T>
struct AttributeParser<std::vector<T>> {
  static std::vector<T> Parse(std::string_view text) {
    std::vector<T> items;
    for (std::string_view item : SplitAttribute(text)) items.push_back(ParseAttribute<T>(item));
    return items;
  }
};

// An enumeration is written as its number unless it has a parser of its own, for which see ParseChoice.
template <class T>
  requires std::is_enum_v<T>
struct AttributeParser<T> {
  static T Parse(std::string_view text) { return static_cast<T>(ParseAttribute<int>(text)); }
};

template <class T>
T ParseChoice(std::string_view text, std::initializer_list<std::pair<std::string_view, T>> choices) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (name == text) return value;
    names.append(" ").append(name);
  }
  throw std::invalid_argument("\"" + std::string(text) + "\" is not one of:" + names);
}

// An error whose message starts with the file and line at fault.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A line of an XML file.
struct SourceLine {
  std::shared_ptr<const std::string> file;
  int line = 0;

  [[noreturn]] void Fail(std::string_view message) const;
  // Runs the function and gives what it throws this place.
  template <class Function>
  decltype(auto) Blame(std::string_view subject, Function&& function) const {
    try {
      return function();
    } catch (const TemplateError&) {
      throw;
    } catch (const std::exception& error) {
      Fail(std::string(subject) + ": " + error.what());
    }
  }
};

// One name="value" of an element.
struct Attribute {
  std::string name;
  std::string value;
  SourceLine where;
  int scope = 0;  // Which inclusion of which file wrote it; ids are looked up there.

  template <class T>
  T As() const {
    return where.Blame(name, [&] { return ParseAttribute<T>(value); });
  }
};

// An XML element that knows where it came from.
struct Element {
  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  SourceLine where;

  // Throws TemplateError when the text is not well formed.
  static Element Parse(std::string_view xml, std::string fileName);

  const Attribute* Find(std::string_view name) const;
  const Attribute& Require(std::string_view name) const;
  template <class T>
  T Get(std::string_view name, T fallback = {}) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->As<T>() : fallback;
  }
  // Fails on any other attribute.
  void Allow(std::initializer_list<std::string_view> names) const;
};

}  // namespace velkars
