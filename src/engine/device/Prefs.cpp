/*
 * Keeps typed settings in memory and mirrors them in one JSON file. The first access reads the
 * file; setters and deletions touch memory and raise a flag, and Save writes the file whole when
 * the flag is up. A key has one value whatever its type, so setting a string replaces an int of
 * that name. The entries and the flag have no lock, so callers must not overlap across threads.
 */
#include "engine/device/Prefs.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Storage.h"

namespace velkars {
namespace {

using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry>;

// The file has one object for each type, in the order of Entry's alternatives.
constexpr const char* kSections[] = {"ints", "floats", "strings"};

// Empty until the first access, which is different from a loaded file without entries.
std::optional<Entries> loadedEntries;
bool changed = false;

std::string FilePath() { return Storage::PrivateFolder() + "/prefs.json"; }

// Each damaged file is kept apart, so that a later one does not overwrite what an earlier one held.
std::string CopyFor(const std::string& path) {
  std::string copy = path + ".corrupt";
  // The first copy has no number, and the next are ".corrupt.2", ".corrupt.3" and so on, up to the
  // first free name.
  for (int number = 2; Files::Exists(copy); ++number) copy = fmt::format("{}.corrupt.{}", path, number);
  return copy;
}

// An exception from here is how ReadFile learns that a value does not fit its section.
Entry ReadEntry(size_t section, const Json& value) {
  if (section == 0) return value.Int();
  if (section == 1) return value.Float();
  return value.Text();
}

// A value of the wrong type loses its own key only.
Entries ReadFile() {
  const std::string path = FilePath();
  if (!Files::Exists(path)) return {};
  Entries entries;
  std::vector<std::string> dropped;
  try {
    const Json file = Json::Parse(Files::Read(path));
    for (size_t section = 0; section < std::size(kSections); ++section) {
      const Json* members = file.Find(kSections[section]);
      // A missing section is not damage, and adds no entries.
      if (!members) continue;
      if (!members->IsObject()) {
        dropped.emplace_back(kSections[section]);
        continue;
      }
      for (const auto& [key, value] : members->Members()) {
        try {
          // A key that stands in two sections takes the value of the later one, so a string wins
          // over an int.
          entries[key] = ReadEntry(section, value);
        } catch (const std::exception&) {
          dropped.push_back(key);
        }
      }
    }
  } catch (const std::exception& error) {
    const std::string copy = CopyFor(path);
    Log::Error("The local settings are corrupt and are set aside as {}: {}", copy, error.what());
    // Moved rather than copied, so the next access finds no file and a later Save begins a new
    // one.
    Guard("Setting the local settings aside", [&] { Files::Move(path, copy); });
    return {};
  }
  if (!dropped.empty()) {
    const std::string copy = CopyFor(path);
    Log::Error("The local settings {} hold values of the wrong type, which are dropped and kept in {}",
               Join(dropped, ", "), copy);
    Guard("Keeping the local settings", [&] { Files::WriteAtomically(copy, Files::Read(path)); });
    // The copy is made before this lets the next Save write the file without the dropped values.
    changed = true;
  }
  return entries;
}

Entries& All() {
  if (!loadedEntries) loadedEntries = ReadFile();
  return *loadedEntries;
}

template <class Type>
Type Get(const std::string& key, Type fallback) {
  const auto found = All().find(key);
  // A value of another type gives null here, so the caller gets the fallback and the entry stays
  // as it is.
  const Type* value = found == All().end() ? nullptr : std::get_if<Type>(&found->second);
  return value ? *value : fallback;
}

void Set(const std::string& key, Entry value) {
  // An unchanged value causes no write. Variants of different types are never equal, so the int 1
  // still replaces the float 1.
  if (const auto found = All().find(key); found != All().end() && found->second == value) return;
  All()[key] = std::move(value);
  changed = true;
}

// Unlike Get, this repairs what it finds: with the range 0 to 10 and the fallback 5, a stored 12
// is logged, replaced by 5 and returned as 5. A missing key gives the fallback without storing it,
// as long as the fallback is itself in range.
template <class Type>
Type GetIn(const std::string& key, Type lowest, Type highest, Type fallback) {
  const auto found = All().find(key);
  if (found != All().end() && !std::holds_alternative<Type>(found->second)) {
    Log::Error("The local setting {} holds a value of another type, and is set back to {}", key, fallback);
    Set(key, fallback);
    return fallback;
  }
  const Type value = Get(key, fallback);
  if (value >= lowest && value <= highest) return value;
  const bool isLow = value < lowest;
  Log::Error("The local setting {} holds {}, {} {}, and is set back to {}", key, value, isLow ? "below" : "above",
             isLow ? lowest : highest, fallback);
  Set(key, fallback);
  return fallback;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }

int Prefs::GetIntIn(const std::string& key, int lowest, int highest, int fallback) {
  return GetIn(key, lowest, highest, fallback);
}

float Prefs::GetFloatIn(const std::string& key, float lowest, float highest, float fallback) {
  return GetIn(key, lowest, highest, fallback);
}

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

// The right side runs first, so a flag that loading the file raises is kept, and a key that was
// not there does not lower it.
void Prefs::DeleteKey(const std::string& key) { changed |= All().erase(key) > 0; }

void Prefs::DeleteAll() {
  All().clear();
  changed = true;
}

void Prefs::Save() {
  // Called each frame, so it must cost next to nothing when no setting has changed.
  if (!std::exchange(changed, false)) return;
  Json file;
  for (const char* section : kSections) file[section] = Json::Object();
  for (const auto& [key, entry] : All()) {
    // The variant's index picks the section, a float's 1 giving "floats", so Entry and kSections
    // must change together.
    file[kSections[entry.index()]][key] = std::visit([](const auto& value) { return Json(value); }, entry);
  }
  Guard("Saving the local settings", [&] { Files::WriteAtomically(FilePath(), file.Dump()); });
}

void Prefs::Close() {
  // Must come before the reset, which would discard unsaved changes. The next access after it
  // reads the file again.
  Save();
  loadedEntries.reset();
}

}  // namespace velkars
