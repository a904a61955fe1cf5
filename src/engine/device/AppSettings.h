#pragma once

#include <string>
#include <string_view>

namespace velkars {

// The build's settings: addresses, keys, channel and switches. Members of nested objects are named "outer.inner".
class AppSettings {
 public:
  // Lays a JSON file over what is already set. Throws when it cannot be read.
  static void Load(const std::string& path);
  // Applies "name=value", as given on the command line. Throws when there is no "=".
  static void Override(std::string_view assignment);
  static void Set(const std::string& name, std::string value);
  static void Clear();

  static bool Has(const std::string& name);
  // Throws when the setting is missing.
  static std::string Require(const std::string& name);
  static std::string GetString(const std::string& name, std::string_view fallback = {});
  static int GetInt(const std::string& name, int fallback = 0);
  static float GetFloat(const std::string& name, float fallback = 0);
  static bool GetBool(const std::string& name, bool fallback = false);
};

}  // namespace velkars
