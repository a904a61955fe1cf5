/*
 * Keeps the theme's named values in three tables that are filled on first use and shared by the
 * lookups. Lookups and Add go through TheEntries, which reads the theme files and hands each one
 * back to Theme::Add. Styles are flattened as they are added, so a base must be in the table
 * before the style that names it. Reload only empties the tables; the next lookup reads the files
 * again.
 */
#include "engine/scene/Theme.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/media/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Template.h"

namespace velkars {
namespace {

template <class Value>
using ThemeTable = std::map<std::string, Value, std::less<>>;

struct Entries {
  ThemeTable<Color> colors;
  ThemeTable<float> sizes;
  ThemeTable<std::vector<Attribute>> styles;
};

constinit std::optional<Entries> loaded;

Entries& TheEntries() {
  if (loaded) return *loaded;
  // Must come before the files are read: Theme::Add calls TheEntries again and has to find the
  // tables here, not start a second load.
  loaded.emplace();
  try {
    for (const std::string& path : Resources::List("Theme", "xml")) {
      if (path == "Theme" || path.starts_with("Theme/")) Theme::Add(Templates::Read(path).value());
    }
  } catch (const std::exception&) {
    // Half a theme would hide the fault behind unknown names.
    loaded.reset();
    throw;
  }
  return *loaded;
}

template <class Value>
std::optional<Value> LookupTheme(const ThemeTable<Value>& table, std::string_view name) {
  const auto found = table.find(name);
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::vector<Attribute> ReadStyle(const Element& style, std::string_view name) {
  std::vector<Attribute> attributes;
  if (const Attribute* bases = style.Find("base")) {
    for (std::string_view baseName : SplitAttribute(bases->value)) {
      // The part before the dot is the tag: in "Button.Big" the base "Plain" is sought as
      // "Button.Plain", then as "Plain". A name without a dot serves whole as the tag.
      const auto* base = Theme::FindStyle(name.substr(0, name.find('.')), baseName);
      if (!base) bases->where.Fail(fmt::format("unknown style \"{}\"", baseName));
      for (const Attribute& attribute : *base) Override(attributes, attribute);
    }
  }
  for (const Attribute& attribute : style.attributes) {
    if (attribute.name != "name" && attribute.name != "base") Override(attributes, attribute);
  }
  return attributes;
}

}  // namespace

Color Theme::GetColor(std::string_view name) {
  if (const auto color = FindColor(name)) return *color;
  Fail("unknown colour \"{}\"", name);
}

float Theme::GetSize(std::string_view name) {
  if (const auto size = FindSize(name)) return *size;
  Fail("unknown size \"{}\"", name);
}

std::optional<Color> Theme::FindColor(std::string_view name) { return LookupTheme(TheEntries().colors, name); }
std::optional<float> Theme::FindSize(std::string_view name) { return LookupTheme(TheEntries().sizes, name); }

const std::vector<Attribute>* Theme::FindStyle(std::string_view tag, std::string_view name) {
  const auto& styles = TheEntries().styles;
  auto found = styles.find(fmt::format("{}.{}", tag, name));
  if (found == styles.end()) found = styles.find(name);
  return found == styles.end() ? nullptr : &found->second;
}

void Theme::Add(const Element& theme) {
  Entries& entries = TheEntries();
  for (const Element& entry : theme.children) {
    const std::string& name = entry.Require("name").value;
    bool isNew = false;
    if (entry.tag == "Color") {
      isNew = entries.colors.emplace(name, entry.Require("value").As<Color>()).second;
    } else if (entry.tag == "Size") {
      isNew = entries.sizes.emplace(name, entry.Require("value").As<float>()).second;
    } else if (entry.tag == "Style") {
      isNew = entries.styles.emplace(name, ReadStyle(entry, name)).second;
    } else {
      entry.where.Fail(fmt::format("unknown tag <{}>", entry.tag));
    }
    // emplace keeps the first entry of a name. Each kind has its own table, so a colour and a size
    // may share a name.
    if (!isNew) entry.where.Fail(fmt::format("\"{}\" is in the theme already", name));
  }
}

// FindStyle answers pointers into these tables, so none may be kept across this call.
void Theme::Reload() { loaded.reset(); }

}  // namespace velkars
