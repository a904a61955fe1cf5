#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkars {

// The local key-value store. A key that is missing, or holds another type, reads as the fallback.
class Prefs {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  // A stored choice outside lowest to highest is damaged: it logs one error and is stored as the fallback.
  static int GetIntIn(const std::string& key, int lowest, int highest, int fallback);
  static float GetFloatIn(const std::string& key, float lowest, float highest, float fallback);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, std::string_view fallback = {});
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, std::string value);

  static bool HasKey(const std::string& key);
  static std::vector<std::string> Keys();
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes pending changes. The application loop calls it at the end of every frame.
  static void Save();
  // Saves, then forgets everything, so that the next use reads the file again.
  static void Close();
};

}  // namespace velkars
