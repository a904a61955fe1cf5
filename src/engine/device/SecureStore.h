#pragma once

#include <optional>
#include <string>

namespace velkars {

// Keeps secrets such as stored passwords, apart for each persistent folder.
class SecureStore {
 public:
  // Until this is called, and wherever no keyring answers, secrets go to a file that only the owner can read.
  static void UseSystemKeyring();

  static std::optional<std::string> Find(const std::string& key);
  // Answers false, with a logged error, when the secret could not be kept.
  static bool Set(const std::string& key, const std::string& secret);
  static void Delete(const std::string& key);
};

}  // namespace velkars
