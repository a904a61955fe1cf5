/*
 * Changes the "login" member of the signed-in account on request, and reports from it at login
 * what has been set. Requests that name the account again go through a check against its stored
 * key first, while the deletion request needs full credentials. Each handler makes its checks
 * before it writes.
 */
#include "engine/core/Utf8.h"
#include "sample/server/Module.h"
#include "sample/server/modules/Login.h"

// The migration password, the birthday, the SNS binding and the deletion of an account.
namespace velkars::standin {
namespace {

constexpr char kWrongPassword[] = "301";
// In UTF-16 units, as the game counts what it lets a player choose.
constexpr size_t kShortestPassword = 6, kLongestPassword = 12;
constexpr int64_t kDeletionDelayMs = 7 * kDayMs;

// These requests name the account a second time.
Json& NamedLogin(Request& request) {
  Json& login = request.Player()["login"];
  // The name sent must be that of the account already signed in; naming another one is answered
  // like a wrong password.
  Require(request.Text("u") == login.Text("key"), kWrongPassword);
  return login;
}

Json UpdatePassword(Request& request) {
  const std::string& password = request.Text("key");
  const size_t length = Utf8::Utf16Length(password);
  Require(length >= kShortestPassword && length <= kLongestPassword, kBadRequest);
  SetPassword(request.Player(), password);
  request.Player()["login"]["keySet"] = 1;
  return Json::Object({{"password", password}});
}

Json SetBirthday(Request& request) {
  Json& login = NamedLogin(request);
  // Year and month come as one number: 199907 gives 1999 and 7, while 199913 gives month 13 and is
  // refused.
  const int year = request.Int("bir") / 100, month = request.Int("bir") % 100;
  Require(year >= 1900 && year <= TodaysDate().year && month >= 1 && month <= 12, kBadRequest);
  // A birthday can be set once; later requests are refused.
  Require(!login.Has("birthday"));
  login["birthday"] = request.Text("bir");
  return {};
}

Json Bind(Request& request) {
  Json& login = NamedLogin(request);
  const std::string& id = request.Text("tw");
  // An id belongs to one account at most, and an account that has one must unbind it before
  // binding another.
  Require(!id.empty() && !login.Has("twitterId") && !FindByLogin("twitterId", id));
  login["twitterId"] = id;
  return {};
}

Json Unbind(Request& request) {
  Json& login = NamedLogin(request);
  // The erasing is part of the condition: it runs only if the ids match, and the request is
  // refused if it removes nothing.
  Require(login.TextOr("twitterId") == request.Text("tw") && login.Erase("twitterId"));
  return {};
}

Json RequestDeletion(Request& request) {
  // Valid credentials are not enough: they must lead to the very account that is signed in, which
  // comparing the addresses establishes.
  Require(FindByCredentials(request.Text("u"), request.Text("key")) == &request.Player(), kWrongPassword);
  request.Player()["login"]["deleteAt"] = Now() + kDeletionDelayMs;
  return {};
}

Json CancelDeletion(Request& request) {
  Json& login = request.Player()["login"];
  // Once the deadline has been reached, the deletion can no longer be called off.
  Require(login.LongOr("deleteAt") > Now());
  login.Erase("deleteAt");
  return {};
}

void AccountSettingsAddToLogin(Account& account, Json& reply) {
  const Json& login = account["login"];
  reply["twBind"] = int{login.Has("twitterId")};
  reply["keySet"] = login.IntOr("keySet");
  reply["birSet"] = int{login.Has("birthday")};
  // Sends the seconds left, not an instant, rounded up: 1 ms left counts as 1 second, and 1001 ms
  // as 2.
  if (login.Has("deleteAt")) reply["deadline"] = (login.Long("deleteAt") - Now() + kSecondMs - 1) / kSecondMs;
}

const Module kAccountSettings = ModuleBuilder("account settings")
                                    .OnLogin(AccountSettingsAddToLogin)
                                    .Route("VelkarsServer/logi/updatePassword", UpdatePassword)
                                    .Route("VelkarsServer/logi/setBir", SetBirthday)
                                    .Route("VelkarsServer/logi/bindingTwitterId", Bind)
                                    .Route("VelkarsServer/logi/unbundleTwitterId", Unbind)
                                    .Route("VelkarsServer/logi/accountCancellation", RequestDeletion)
                                    .Route("VelkarsServer/logi/cancelAccountCancellation", CancelDeletion);

}  // namespace
}  // namespace velkars::standin
