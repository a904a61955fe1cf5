/*
 * Keeps each secret in the system keyring once that is switched on, and otherwise in a file of its
 * own under the private folder. Find looks at the file before the keyring, so Set removes the file
 * after the keyring has taken a secret, and Delete clears both places. Both also depend on the
 * persistent folder, so changing it changes which secrets are found.
 */
#include "engine/device/SecureStore.h"

#include <libsecret/secret.h>

#include <filesystem>

#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/device/Storage.h"

namespace velkars {
namespace {

namespace fs = std::filesystem;

bool useKeyring = false;

const SecretSchema kSchema = {"com.pellmar.velkars",
                              SECRET_SCHEMA_NONE,
                              {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

const char* Folder() { return Storage::PersistentFolder().c_str(); }

// Hex digits keep a slash or dots in a key from leading to another folder.
std::string SecretFilePath(const std::string& key) {
  return Storage::PrivateFolder() + "/secrets/" + Crypto::HexEncode(key);
}

void WriteFile(const std::string& path, const std::string& secret) {
  // The folder is closed first, so that not even the temporary file is ever open to others.
  Files::MakeDirectories(Files::Parent(path));
  fs::permissions(Files::Parent(path), fs::perms::owner_all);
  Files::WriteAtomically(path, secret);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace

void SecureStore::UseSystemKeyring() { useKeyring = true; }

std::optional<std::string> SecureStore::Find(const std::string& key) {
  // A file is left only by a write that the keyring missed, so it is the newer of the two.
  if (auto secret = Files::TryRead(SecretFilePath(key)); secret || !useKeyring) return secret;
  // No error is asked for, so a keyring that fails reads like one without the secret.
  gchar* found =
      secret_password_lookup_sync(&kSchema, nullptr, nullptr, "folder", Folder(), "key", key.c_str(), nullptr);
  if (!found) return std::nullopt;
  std::string secret = found;
  secret_password_free(found);
  return secret;
}

bool SecureStore::Set(const std::string& key, const std::string& secret) {
  return Guard("Storing a secret", [&] {
    if (useKeyring && secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Velkars", secret.c_str(),
                                                 nullptr, nullptr, "folder", Folder(), "key", key.c_str(), nullptr)) {
      // Only after the keyring has accepted the new secret; an old file left here would hide it
      // from Find.
      Files::Remove(SecretFilePath(key));
    } else {
      WriteFile(SecretFilePath(key), secret);
    }
  });
}

void SecureStore::Delete(const std::string& key) {
  if (useKeyring)
    secret_password_clear_sync(&kSchema, nullptr, nullptr, "folder", Folder(), "key", key.c_str(), nullptr);
  Files::Remove(SecretFilePath(key));
}

}  // namespace velkars
