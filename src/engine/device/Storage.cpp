/*
 * Works out the persistent and the packaged folder when first asked and remembers them until a
 * setter replaces them. The persistent folder is created on disk, while the packaged one is only
 * normalized.
 */
#include "engine/device/Storage.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/device/Prefs.h"
#include "engine/net/Http.h"

namespace velkars {
namespace {

namespace fs = std::filesystem;

std::string persistentFolder;
std::string packagedFolder;

// Works on the text alone and follows no links: "/a/b/../c/" becomes "/a/c". The size test keeps
// the root "/" whole.
std::string Normalized(const fs::path& folder) {
  std::string text = fs::absolute(folder).lexically_normal().string();
  if (text.size() > 1 && text.ends_with('/')) text.pop_back();
  return text;
}

std::string Created(const fs::path& folder) {
  fs::create_directories(folder);
  return Normalized(folder);
}

fs::path DataHome() {
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) return dataHome;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

const std::string& Storage::PersistentFolder() {
  if (persistentFolder.empty()) persistentFolder = Created(DataHome() / "velkars");
  return persistentFolder;
}

void Storage::SetPersistentFolder(const std::string& folder) {
  // Comes first, so that pending changes are saved while the old folder is still set.
  Prefs::Close();
  persistentFolder = Created(folder);
}

std::string Storage::PrivateFolder() { return Created(PersistentPath("private")); }

const std::string& Storage::PackagedFolder() {
  // A program at /opt/x/bin/game finds /opt/x/pack/app/Packaged.
  if (packagedFolder.empty())
    packagedFolder = Normalized(Files::Parent(Files::ExecutablePath()) + "/../pack/app/Packaged");
  return packagedFolder;
}

void Storage::SetPackagedFolder(const std::string& folder) { packagedFolder = Normalized(folder); }

std::string Storage::PackagedUrl() { return "file://" + EscapeUrl(PackagedFolder(), "/"); }

}  // namespace velkars
