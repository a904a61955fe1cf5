#include "sample/server/modules/Login.h"

#include "engine/core/Crypto.h"
#include "sample/server/Module.h"
#include "sample/server/Server.h"

namespace velkars::standin {
namespace {

constexpr char kOutdated[] = "100";
constexpr char kWrongCredentials[] = "202";

std::string RandomText() { return Crypto::HexEncode(Crypto::RandomBytes(12)); }

void Seed(Account& account) { account["login"]["key"] = fmt::format("VK{}", account.Uid()); }

Json GenerateGuest(Request& request) {
  std::string password = request.Text("key");
  Account* account = FindByCredentials(request.Text("u"), password);
  if (!account) {
    const bool mayCreate = request.Text("c") == "1";
    Require(mayCreate, kWrongCredentials);
    account = &CreateAccount(Options().guests);
    SetPassword(*account, password = RandomText());
  }
  return Json::Object({{"channelKey", (*account)["login"]["key"]}, {"password", password}, {"uid", account->Uid()}});
}

Json LogIn(Request& request) {
  Require(request.Text("v") == Options().settings.Text("gameVersion"), kOutdated);
  Account* account = FindByCredentials(request.Text("u"), request.Text("key"));
  Require(account, kWrongCredentials);
  Modules::Visit(*account);
  Json reply = Json::Object({{"uid", account->Uid()},
                             {"wsurl", "ws://" + Authority()},
                             {"u", (*account)["login"]["key"]},
                             {"twBind", 0},
                             {"keySet", 0},
                             {"birSet", 0}});
  Modules::AddToLogin(*account, reply);
  reply["session"] = OpenSession(*account);
  return reply;
}

const Module kLogin = ModuleBuilder("login", -40)
                          .OnSeed(Seed)
                          .OpenRoute("VelkarsServer/logi/generateGuest", GenerateGuest)
                          .OpenRoute("VelkarsServer/logi/login", LogIn);

}  // namespace

void SetPassword(Account& account, std::string_view password) {
  const std::string salt = RandomText();
  account["login"]["salt"] = salt;
  account["login"]["hash"] = Crypto::HashPassword(password, salt);
}

Account* FindByCredentials(std::string_view key, std::string_view password) {
  for (Account* account : AllAccounts()) {
    const Json& login = (*account)["login"];
    if (login.Text("key") != key || !login.Has("hash")) continue;
    return Crypto::HashPassword(password, login.Text("salt")) == login.Text("hash") ? account : nullptr;
  }
  return nullptr;
}

}  // namespace velkars::standin
