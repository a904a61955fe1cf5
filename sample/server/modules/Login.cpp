#include "sample/server/modules/Login.h"

#include "engine/core/Crypto.h"
#include "sample/server/Module.h"
#include "sample/server/Server.h"

// Accounts and the ways into them: as a guest, by migration, by a binding, through a publisher or by registration.
namespace velkars::standin {
namespace {

constexpr char kLoginOutdated[] = "100";
constexpr char kBarred[] = "201";
constexpr char kWrongCredentials[] = "202";
constexpr char kDeleted[] = "205";
constexpr char kUnknownCode[] = "200";
constexpr char kUsedCode[] = "201";
constexpr char kBadUserName[] = "221";
constexpr char kUserNameTaken[] = "222";
constexpr char kBadPassword[] = "231";
constexpr size_t kShortestEntry = 6;

std::string RandomText() { return Crypto::HexEncode(Crypto::RandomBytes(12)); }

const Json& StandInSettings() { return Options().settings.at("standIn"); }

// A hash keeps the rounds it was made with, so that a change of the setting leaves stored passwords valid; one stored
// before it held them was made with the former fixed count.
constexpr int kFormerRounds = 50000;

Json Hashed(std::string_view password) {
  const std::string salt = RandomText();
  const int rounds = StandInSettings().Int("passwordRounds");
  return Json::Object({{"salt", salt}, {"hash", Crypto::HashPassword(password, salt, rounds)}, {"rounds", rounds}});
}

bool Matches(const Json* hashed, std::string_view password) {
  return hashed && Crypto::HashPassword(password, hashed->Text("salt"), hashed->IntOr("rounds", kFormerRounds)) ==
                       hashed->Text("hash");
}

// The password, a bound device's own, and the one that a device signed in with before its password was changed: the
// reply that told it of the change may have been lost.
const Json* MatchingHash(const Json& login, std::string_view password) {
  for (const char* member : {"password", "devicePassword", "heldPassword"}) {
    if (const Json* hashed = login.Find(member); Matches(hashed, password)) return hashed;
  }
  return nullptr;
}

// Once a device signs in with the current password, the one that it held before is no longer needed.
void RememberSignIn(Json& login, std::string_view password) {
  const Json* used = MatchingHash(login, password);
  if (!used) {
    login.Erase("signedInWith");
    return;
  }
  Json hashed = *used;
  if (Matches(login.Find("password"), password)) login.Erase("heldPassword");
  login["signedInWith"] = std::move(hashed);
}

bool HasBeenDeleted(const Json& login) { return login.Has("deleteAt") && login.Long("deleteAt") <= Now(); }

// Only the password tells a device that its account has been deleted: a wrong one is just wrong.
void RefuseIfDeleted(std::string_view key, std::string_view password) {
  for (Account* account : AccountsWith("login", "key", key)) {
    const Json& login = (*account)["login"];
    if (HasBeenDeleted(login) && MatchingHash(login, password)) Refuse(kDeleted);
  }
}

void LoginSeed(Account& account) { account["login"]["key"] = fmt::format("VK{}", account.Uid()); }

Json Credentials(Account& account, const std::string& password) {
  return Json::Object({{"channelKey", account["login"]["key"]}, {"password", password}, {"uid", account.Uid()}});
}

Json GenerateGuest(Request& request) {
  const bool isApple = !request.TextOr("ap").empty();
  const char* binding = isApple ? "appleId" : "twitterId";
  const std::string boundId = request.TextOr(isApple ? "ap" : "tw");
  // The password cannot be told again, so this device gets one of its own.
  if (Account* bound = FindByLogin(binding, boundId)) {
    const std::string password = RandomText();
    (*bound)["login"]["devicePassword"] = Hashed(password);
    return Credentials(*bound, password);
  }

  std::string password = request.Text("key");
  Account* account = FindByCredentials(request.Text("u"), password);
  const bool mayCreate = request.Text("c") == "1";
  // A device that asks for a new account in its place has been told; one that asks for its own is told.
  if (!account && !mayCreate) RefuseIfDeleted(request.Text("u"), password);
  // Its owner may still get a known account back with its migration password, so a new one must not replace it.
  Require(account || !FindByLogin("key", request.Text("u")), kWrongCredentials);
  if (!account || (!boundId.empty() && (*account)["login"].Has(binding))) {
    Require(mayCreate, kWrongCredentials);
    account = &CreateAccount(Options().guests);
    SetPassword(*account, password = RandomText());
  }
  if (!boundId.empty()) (*account)["login"][binding] = boundId;
  return Credentials(*account, password);
}

// A publisher's player gets an account at the first login. ZN's login carries no token that could be checked.
Account* FindByPublisher(const std::string& channel, const std::string& uid, const std::string& token) {
  const bool isProven =
      channel == "DORV" ? token == Crypto::Sha256(uid + StandInSettings().Text("publisherSecret")) : token.empty();
  if (channel == "JP" || uid.empty() || !isProven) return nullptr;
  const std::string publisherId = channel + ":" + uid;
  if (Account* known = FindByLogin("publisherId", publisherId)) return known;
  Account& account = CreateAccount(Options().guests);
  account["login"]["publisherId"] = publisherId;
  return &account;
}

Json LogIn(Request& request) {
  Require(request.Text("v") == Options().settings.Text("gameVersion"), kLoginOutdated);
  Account* account = FindByCredentials(request.Text("u"), request.Text("key"));
  if (!account) account = FindByPublisher(request.TextOr("cid", "JP"), request.Text("u"), request.Text("key"));
  if (!account) RefuseIfDeleted(request.Text("u"), request.Text("key"));
  Require(account, kWrongCredentials);
  Json& login = (*account)["login"];
  if (const Json* reason = login.FindFilled("barred")) Refuse(kBarred, Json::Object({{"content", *reason}}));
  RememberSignIn(login, request.Text("key"));

  Modules::Visit(*account);
  Json reply = Json::Object({{"uid", account->Uid()}, {"wsurl", "ws://" + Authority()}, {"u", login["key"]}});
  Modules::AddToLogin(*account, reply);
  reply["session"] = OpenSession(*account);
  return reply;
}

Json Register(Request& request) {
  const std::string &name = request.Text("u"), &code = request.Text("regiskey");
  Require(std::ranges::count(SplitList(StandInSettings().Text("registrationCodes")), code) > 0, kUnknownCode);
  Require(Increase(Shared("registrationCodes"), code) == 1, kUsedCode);
  // "VK" begins the keys of guests.
  Require(name.size() >= kShortestEntry && !name.starts_with("VK") && !Contains(name, " "), kBadUserName);
  Require(!FindByLogin("key", name), kUserNameTaken);
  Require(request.Text("key").size() >= kShortestEntry, kBadPassword);
  Account& account = CreateAccount(Options().guests);
  account["login"]["key"] = name;
  SetPassword(account, request.Text("key"));
  return {};
}

const Module kLogin = ModuleBuilder("login", -40)
                          .OnSeed(LoginSeed)
                          .OpenRoute("VelkarsServer/logi/generateGuest", GenerateGuest)
                          .OpenRoute("VelkarsServer/logi/register", Register)
                          .OpenRoute("VelkarsServer/logi/login", LogIn);

}  // namespace

void SetPassword(Account& account, std::string_view password) {
  Json& login = account["login"];
  // The device that asks may never hear the answer, so what it signed in with keeps signing it in.
  if (const Json* used = login.Find("signedInWith")) {
    Json held = *used;
    login["heldPassword"] = std::move(held);
  }
  login["password"] = Hashed(password);
  login.Erase("devicePassword");
}

Account* FindByLogin(std::string_view member, std::string_view value) {
  for (Account* account : AccountsWith("login", member, value)) {
    const Json& login = (*account)["login"];
    if (!HasBeenDeleted(login)) return account;
  }
  return nullptr;
}

Account* FindByCredentials(std::string_view key, std::string_view password) {
  Account* account = FindByLogin("key", key);
  if (!account) return nullptr;
  return MatchingHash((*account)["login"], password) ? account : nullptr;
}

}  // namespace velkars::standin
