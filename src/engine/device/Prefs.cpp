#include "engine/device/Prefs.h"

#include <cmath>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/Storage.h"

namespace velkars {
namespace {

using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry>;

// The file has one object for each type, in the order of Entry's alternatives.
constexpr const char* kSections[] = {"ints", "floats", "strings"};

std::optional<Entries> loadedEntries;
bool changed = false;

std::string FilePath() { return Storage::PrivateFolder() + "/prefs.json"; }

Entries ReadFile() {
  const std::string path = FilePath();
  if (!Files::Exists(path)) return {};
  try {
    const Json file = Json::Parse(Files::Read(path));
    Entries entries;
    for (const auto& [key, value] : file[kSections[0]].Members()) entries[key] = value.Int();
    for (const auto& [key, value] : file[kSections[1]].Members()) entries[key] = value.Float();
    for (const auto& [key, value] : file[kSections[2]].Members()) entries[key] = value.Text();
    return entries;
  } catch (const std::exception& error) {
    Log::Error("The local settings are corrupt and are set aside as {}.corrupt: {}", path, error.what());
    Guard("Setting the local settings aside", [&] { Files::Move(path, path + ".corrupt"); });
    return {};
  }
}

Entries& All() {
  if (!loadedEntries) loadedEntries = ReadFile();
  return *loadedEntries;
}

template <class Type>
Type Get(const std::string& key, Type fallback) {
  const auto found = All().find(key);
  const Type* value = found == All().end() ? nullptr : std::get_if<Type>(&found->second);
  return value ? *value : fallback;
}

void Set(const std::string& key, Entry value) {
  if (const auto found = All().find(key); found != All().end() && found->second == value) return;
  All()[key] = std::move(value);
  changed = true;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }

float Prefs::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }

std::string Prefs::GetString(const std::string& key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }

void Prefs::SetFloat(const std::string& key, float value) {
  // JSON cannot hold it, and the whole file would be unreadable.
  if (!std::isfinite(value)) Fail("The setting {} is not a finite number", key);
  Set(key, value);
}

void Prefs::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

bool Prefs::HasKey(const std::string& key) { return All().contains(key); }

std::vector<std::string> Prefs::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : All()) keys.push_back(entry.first);
  return keys;
}

void Prefs::DeleteKey(const std::string& key) { changed |= All().erase(key) > 0; }

void Prefs::DeleteAll() {
  All().clear();
  changed = true;
}

void Prefs::Save() {
  if (!std::exchange(changed, false)) return;
  Json file;
  for (const char* section : kSections) file[section] = Json::Object();
  for (const auto& [key, entry] : All()) {
    file[kSections[entry.index()]][key] = std::visit([](const auto& value) { return Json(value); }, entry);
  }
  Guard("Saving the local settings", [&] { Files::WriteAtomically(FilePath(), file.Dump()); });
}

void Prefs::Close() {
  Save();
  loadedEntries.reset();
}

}  // namespace velkars
