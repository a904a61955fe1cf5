#pragma once

#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/mvc/Notification.h"

namespace velkars {

// The account key and password that this device signs in with. They live in the secure store only.
class StoredAccount {
 public:
  static std::optional<std::string> Account();
  static std::optional<std::string> Password();
  // Both, as the body of "Login"; what is missing is empty.
  static Body Credentials();
  // This device has signed in to an account: its uid is kept, even where its key or password is lost.
  static bool IsStored();
  // Both the key and the password are there to be sent.
  static bool IsReadable();

  // The key or password under `key` of a reply that hands one over. Throws when it is no text or empty, so that a
  // spoilt one never takes the place of one that still brings the account back.
  static const std::string& SecretOf(const Json& reply, std::string_view key);
  static void Store(const std::string& account, const std::string& password);
  static void StorePassword(const std::string& password);
};

}  // namespace velkars
