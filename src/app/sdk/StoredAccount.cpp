/*
 * Reads and writes the account key and password, with SecureStore as their home and Prefs as an
 * older source. Reads pass through Read, which also moves an old plain copy over, so even a query
 * such as IsStored can change both stores.
 */
#include "app/sdk/StoredAccount.h"

#include "engine/core/Error.h"
#include "engine/device/Prefs.h"
#include "engine/device/SecureStore.h"

namespace velkars {

namespace {

// These names are the keys in both stores; changing one would lose sight of accounts already
// saved.
constexpr char kAccount[] = "EmAccount";
constexpr char kPassword[] = "EmPassword";

// Earlier installations kept the secret in the plain store.
std::optional<std::string> Read(const std::string& key) {
  if (auto secret = SecureStore::Find(key)) {
    if (Prefs::HasKey(key)) Prefs::DeleteKey(key);
    return secret;
  }
  if (!Prefs::HasKey(key)) return std::nullopt;
  std::string secret = Prefs::GetString(key);
  // The plain copy goes only after the secure write has succeeded, so a failed write leaves the
  // secret readable for the next try.
  if (SecureStore::Set(key, secret)) Prefs::DeleteKey(key);
  return secret;
}

}  // namespace

std::optional<std::string> StoredAccount::Account() { return Read(kAccount); }
std::optional<std::string> StoredAccount::Password() { return Read(kPassword); }
Body StoredAccount::Credentials() { return {Account().value_or(""), Password().value_or("")}; }

bool StoredAccount::IsStored() { return !Prefs::GetString("uid").empty() || Account(); }

bool StoredAccount::IsReadable() {
  const auto account = Account(), password = Password();
  return account && password && !account->empty() && !password->empty();
}

const std::string& StoredAccount::SecretOf(const Json& reply, std::string_view key) {
  const Json& secret = reply.at(key);
  if (!secret.IsString() || secret.Text().empty()) Fail("the reply's \"{}\" is no text", key);
  // The result refers into `reply` and must not outlive it.
  return secret.Text();
}

void StoredAccount::Store(const std::string& account, const std::string& password) {
  SecureStore::Set(kAccount, account);
  StorePassword(password);
}

void StoredAccount::StorePassword(const std::string& password) { SecureStore::Set(kPassword, password); }

}  // namespace velkars
