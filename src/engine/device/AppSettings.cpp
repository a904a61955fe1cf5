/*
 * Keeps one table of settings for the process, held as text and converted to a type each time one
 * is read. Load, Override and Set write to the same table, so the last to name a setting wins. The
 * table has no lock, so changes must not overlap with reads on other threads.
 */
#include "engine/device/AppSettings.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace velkars {
namespace {

std::map<std::string, std::string> settings;

// Flattens nested objects by calling itself with a longer prefix: {"a": {"b": 1}} sets "a.b".
void Take(const Json& object, const std::string& prefix) {
  for (const auto& [name, value] : object.Members()) {
    if (value.IsObject()) {
      Take(value, prefix + name + ".");
    } else {
      settings[prefix + name] = value.Text();
    }
  }
}

}  // namespace

void AppSettings::Load(const std::string& path) {
  try {
    // Reading and parsing finish before Take begins, so a failure in either leaves the table as it
    // was.
    Take(Json::Parse(Files::Read(path)), "");
  } catch (const std::exception& error) {
    Fail("The settings in {} cannot be read: {}", path, error.what());
  }
}

void AppSettings::Override(std::string_view assignment) {
  // The first "=" divides, so a value may hold more of them: "a=b=c" sets "a" to "b=c".
  const size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) Fail("A setting is written name=value");
  Set(std::string(assignment.substr(0, equals)), std::string(assignment.substr(equals + 1)));
}

void AppSettings::Set(const std::string& name, std::string value) { settings[name] = std::move(value); }

void AppSettings::Clear() { settings.clear(); }

bool AppSettings::Has(const std::string& name) { return settings.contains(name); }

std::string AppSettings::Require(const std::string& name) {
  if (!Has(name)) Fail("The setting \"{}\" is missing", name);
  return settings.at(name);
}

std::string AppSettings::GetString(const std::string& name, std::string_view fallback) {
  return Has(name) ? settings.at(name) : std::string(fallback);
}

int AppSettings::GetInt(const std::string& name, int fallback) {
  return Has(name) ? ParseInt(settings.at(name)) : fallback;
}

float AppSettings::GetFloat(const std::string& name, float fallback) {
  return Has(name) ? ParseFloat(settings.at(name)) : fallback;
}

bool AppSettings::GetBool(const std::string& name, bool fallback) {
  return Has(name) ? ParseBool(settings.at(name)) : fallback;
}

}  // namespace velkars
