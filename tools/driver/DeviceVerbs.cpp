#include <span>

#include "app/Game.h"
#include "app/net/NetFunc.h"
#include "app/sdk/StoredAccount.h"
#include "engine/core/Files.h"
#include "engine/device/AppSettings.h"
#include "engine/device/SecureStore.h"
#include "engine/device/Storage.h"
#include "engine/media/Archive.h"
#include "sample/device/JavaStandIn.h"
#include "sample/server/Server.h"
#include "sample/server/core/World.h"
#include "sample/server/modules/Login.h"
#include "tools/driver/Driver.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

using standin::JavaStandIn;

std::mutex logMutex;
std::string wholeLog;
// Calls before this one have been claimed by an `expect call`.
size_t firstUnclaimedCall = 0;

void KeepLog() {
  [[maybe_unused]] static const int kListener = Log::AddListener([](const LogEntry& entry) {
    const std::lock_guard lock(logMutex);
    wholeLog += entry.message;
  });
  const std::lock_guard lock(logMutex);
  wholeLog.clear();
}

// What follows the first word, as it was written.
std::string Rest(const DriverLine& line) { return std::string(Trim(line.text.substr(line.Word(0).size()))); }

void ForgetAccount(const DriverLine&) {
  SecureStore::Delete("EmAccount");
  SecureStore::Delete("EmPassword");
  Prefs::DeleteAll();
}

void ExpectCall(const DriverLine& line) {
  const auto& calls = JavaStandIn::Instance().Calls();
  const auto claim = [&] {
    const auto call = std::find_if(calls.begin() + firstUnclaimedCall, calls.end(),
                                   [&](const std::string& one) { return one.starts_with(line.text); });
    if (call != calls.end()) firstUnclaimedCall = call - calls.begin() + 1;
    return call != calls.end();
  };
  if (!Driver::WaitUntil(claim)) Fail("the Java side has had only {}", Join(calls, " "));
}

void ExpectLog(const DriverLine& line) {
  const auto isLogged = [&] {
    const std::lock_guard lock(logMutex);
    return Contains(wholeLog, line.text);
  };
  if (!Driver::WaitUntil(isLogged)) Fail("it has not been logged");
}

// Changes one byte in the middle of an installed file, or of one entry of an installed archive: of a sprite, the
// page that it lies on.
void SpoilFile(const DriverLine& line) {
  const std::string path = Storage::PersistentPath(line.Word(0));
  std::string bytes = Files::Read(path);
  size_t middle = bytes.size() / 2;
  if (line.words.size() > 1) {
    const Archive archive(path);
    const Archive::Entry* entry = archive.Find(line.Word(1));
    if (entry && entry->type == "sprite") entry = archive.Find(entry->about.Text("page"), "page");
    if (!entry || entry->size == 0) Fail("{} has no entry {} with bytes", line.Word(0), line.Word(1));
    middle = static_cast<size_t>(entry->offset + entry->size / 2);
  }
  bytes.at(middle) ^= 1;
  Files::WriteAtomically(path, bytes);
}

// Cuts an installed file to half its size.
void TruncateFile(const DriverLine& line) {
  const std::string path = Storage::PersistentPath(line.text);
  std::string bytes = Files::Read(path);
  bytes.resize(bytes.size() / 2);
  Files::WriteAtomically(path, bytes);
}

// Damages a stored secret: "flip" changes one bit of it, "truncate" halves it, "empty" and "delete" say themselves.
void SpoilSecret(const DriverLine& line) {
  const std::string &key = line.Word(0), &how = line.Word(1);
  std::string secret = SecureStore::Find(key).value_or("");
  if (how == "delete") return SecureStore::Delete(key);
  if (how == "flip" && !secret.empty()) secret[secret.size() / 2] ^= 1;
  if (how == "truncate") secret.resize(secret.size() / 2);
  if (how == "empty") secret.clear();
  if (how != "flip" && how != "truncate" && how != "empty") Fail("flip, truncate, empty or delete");
  SecureStore::Set(key, secret);
}

// Without a text, the stored password and the session.
void ExpectSecret(const DriverLine& line) {
  std::string open;
  for (const std::string& key : Prefs::Keys()) open += Prefs::GetString(key);
  const std::lock_guard lock(logMutex);
  open += wholeLog;
  for (const std::string& secret :
       line.words.empty() ? std::vector{StoredAccount::Password().value(), NetFunc::Session} : line.words) {
    if (Contains(open, secret)) Fail("a secret is in the log or the plain settings");
  }
}

standin::Account& StoredAccountOnServer() { return ServedAccount(Prefs::GetString("uid")); }

// Sets one value of the account as the stand-in keeps it, to start a journey in a state that play reaches only
// by chance: "server put bossRush.run.state 4". Numbers in the path index lists; the value is JSON.
void PutOnServer(const DriverLine& line) {
  const std::vector<std::string> path = SplitList(line.Word(0), '.');
  const Json value = Json::Parse(Rest(line));
  DriverServer().With([&] {
    if (path.empty() || path[0].empty()) Fail("a place to put the value at");
    Json* place = &StoredAccountOnServer()[path[0]];
    for (const std::string& step : std::span(path).subspan(1)) {
      const std::optional<int> index = TryParseInt(step);
      if (place->IsArray() && index && *index >= 0 && static_cast<size_t>(*index) < place->size()) {
        place = &(*place)[static_cast<size_t>(*index)];
      } else if (place->IsObject() || place->IsNull()) {
        place = &(*place)[step];
      } else {
        Fail("{} has no place {}", line.Word(0), step);
      }
    }
    *place = value;
  });
}

void BarAccount(const DriverLine& line) {
  DriverServer().With([&] { StoredAccountOnServer()["login"]["barred"] = line.text; });
}

// An order for a good, whose payment only the device knows of ("open") or only the server ("paid").
void LeaveOrderUnfinished(const DriverLine& line) {
  const std::string &number = line.Word(0), &good = line.Word(1), &state = line.Word(2);
  DriverServer().With(
      [&] { StoredAccountOnServer()["orders"][number] = Json::Object({{"shopid", good}, {"state", state}}); });
  if (state == "open") JavaStandIn::KeepPurchase("good" + good, number);
}

// Another account on the stand-in, which a device reaches by migration with its key and this password: a sibling's
// account on the same phone. Its key is "VK" and its uid, printed for the script's writer.
void AddAccount(const DriverLine& line) {
  if (line.words.size() != 2) Fail("a kind and a password");
  std::string key;
  DriverServer().With([&] {
    standin::Account& account = standin::CreateAccount(standin::ParseAccountKind(line.Word(0)));
    standin::SetPassword(account, line.Word(1));
    key = account["login"].Text("key");
  });
  fmt::print("account {}\n", key);
}

void LogInElsewhere(const DriverLine&) {
  DriverServer().With([] { standin::OpenSession(StoredAccountOnServer()); });
}

[[maybe_unused]] const bool kDeviceVerbsRegistered = [] {
  Driver::AddStartHook(15, KeepLog);
  Driver::AddVerb("option", [](const DriverLine& line) { Driver::SetOption(line.Word(0), Rest(line)); });
  Driver::AddVerb("device zone", [](const DriverLine& line) { Driver::SetDeviceZone(line.Word(0)); });
  Driver::AddVerb("device set", [](const DriverLine& line) { AppSettings::Set("device." + line.Word(0), Rest(line)); });
  Driver::AddVerb("device post", [](const DriverLine& line) { JavaBridge::Post(line.Word(0), Rest(line)); });
  Driver::AddVerb("device signin", [](const DriverLine&) { JavaStandIn::Instance().SignIn(); });
  Driver::AddVerb("device spoil", SpoilFile);
  Driver::AddVerb("device truncate", TruncateFile);
  Driver::AddVerb("device spoil secret", SpoilSecret);
  Driver::AddVerb("device lose secrets",
                  [](const DriverLine&) { Files::Remove(Storage::PrivateFolder() + "/secrets"); });
  Driver::AddVerb("expect log", ExpectLog);
  Driver::AddVerb("device forget", ForgetAccount);
  Driver::AddVerb("expect call", ExpectCall);
  Driver::AddVerb("expect secret", ExpectSecret);
  Driver::AddVerb("server order", LeaveOrderUnfinished);
  Driver::AddVerb("server takeover", LogInElsewhere);
  Driver::AddVerb("server account", AddAccount);
  Driver::AddVerb("server put", PutOnServer);
  return Driver::AddVerb("server bar", BarAccount);
}();

}  // namespace
}  // namespace velkars
