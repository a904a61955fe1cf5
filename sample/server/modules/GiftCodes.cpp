#include "sample/server/Module.h"

// Gift codes. The client reads nothing from the reply, so the gifts arrive with the next login.
namespace velkars::standin {
namespace {

Json Redeem(Request& request) {
  Account& account = request.Player();
  const std::string code = ToLower(request.Text("gc"));
  const Json* row = FindRow("GiftCodeSet", "code", code);
  Require(row != nullptr, "101");
  // Checked before the code is marked used, so that a refused code changes nothing.
  Require(row->Int("isOver") == 0, "103");
  Require(Increase(account["usedGiftCodes"], code) == 1, "102");
  for (const Json& gift : (*row)["gifts"].Items()) account["waitingGifts"].Append(gift);
  return Json::Object();
}

void DeliverWaitingGifts(Account& account, Json& reply) {
  if (!reply.Has("uid")) return;  // Another route is only borrowing members of the login reply.
  const Json gifts = std::exchange(account["waitingGifts"], Json::Array());
  if (gifts.IsNull()) return;
  std::vector<std::string> conversions;
  for (const Json& gift : gifts.Items()) {
    Reward(account).Item(gift.Text("itemid"), gift.Int("num"));
    if (gift.Text("expiredid").empty()) continue;
    conversions.push_back(fmt::format("{},{},{},{}", gift.Text("expiredid"), gift.Int("expirednum"),
                                      gift.Text("itemid"), gift.Int("num")));
  }
  if (!conversions.empty()) reply["itemconversion"] = fmt::to_string(fmt::join(conversions, ";"));
}

// Before the modules that list the account's items.
const Module kGiftCodes =
    ModuleBuilder("giftCodes", -35).Route("VelkarsServer/common/getGiftReward", Redeem).OnLogin(DeliverWaitingGifts);

}  // namespace
}  // namespace velkars::standin
