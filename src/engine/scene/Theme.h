#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Attribute.h"

namespace velkars {

// Named colours, sizes and styles, from the built-in Theme.xml and Theme/*.xml.
class Theme {
 public:
  // These two throw on an unknown name.
  static Color GetColor(std::string_view name);
  static float GetSize(std::string_view name);
  static std::optional<Color> FindColor(std::string_view name);
  static std::optional<float> FindSize(std::string_view name);
  // The attributes of the style "TAG.NAME", else of "NAME".
  static const std::vector<Attribute>* FindStyle(std::string_view tag, std::string_view name);

  // Adds the entries of a <Theme> element.
  static void Add(const Element& theme);
  static void Reload();
};

}  // namespace velkars
