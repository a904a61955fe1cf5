#pragma once

#include <string>

namespace velkars {

// Where the app's files are. Folders are absolute and have no trailing slash.
class Storage {
 public:
  // The writable folder that survives restarts; by default under the user's data home. It is created on first use.
  static const std::string& PersistentFolder();
  // Also makes the key-value and secure stores read from the new folder.
  static void SetPersistentFolder(const std::string& folder);
  static std::string PersistentPath(const std::string& name) { return PersistentFolder() + "/" + name; }

  // A subfolder for the engine's own files, which a cache clear leaves alone.
  static std::string PrivateFolder();

  // The read-only resource files shipped with the app.
  static const std::string& PackagedFolder();
  static void SetPackagedFolder(const std::string& folder);
  // The same folder as a file address for WebRequest.
  static std::string PackagedUrl();
};

}  // namespace velkars
