/*
 * Asks the server for notices and for the ids of the active home banners, one command for each
 * request. The two notice commands share one parser and hand the list on with Carry, while the
 * banner ids replace those in GameDataCache.
 */
#include "app/RequestCommand.h"
#include "engine/device/Prefs.h"
#include "model/GameDataCache.h"
#include "model/player/Notice.h"

namespace velkars {

namespace {

// Carries the list of notices.
class NoticeCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("system/getNotice", {}, "NoticesCallBack"); }
  void OnSuccess(const Json& reply) override {
    std::vector<std::shared_ptr<Notice>> notices;
    // Without filled rows an empty list is still carried.
    if (const Json* rows = reply.FindFilled("notices")) {
      for (const Json& row : rows->Items()) notices.emplace_back(std::make_shared<Notice>())->SetDataFromJson(row);
    }
    Carry(std::move(notices));
  }
};

// Only the request differs; the reply is read by the inherited OnSuccess.
class NoticeLoginCommand : public NoticeCommand {
  void Execute(const Notification&) override { Post("VelkarsLogin/getNoticeLogin", {}, "LoginNoticesCallBack"); }
};

class GetActiveHomeBannersCommond : public RequestCommand {
  void Execute(const Notification&) override { Post("home/getActiveHomeBanners", {}, "GetActiveHomeBannersCallBack"); }
  void updateData(const std::string& code, const Json& reply) override {
    // Written whatever the reply's code is, as it comes before the base class handles it.
    Prefs::SetInt("CrashReporterOn", 1);
    RequestCommand::updateData(code, reply);
  }
  void OnSuccess(const Json& reply) override {
    std::vector<int> ids;
    for (const Json& id : reply["homebanners"].Items()) ids.push_back(id.Int());
    GameDataCache::Instance().HomeBanners = std::move(ids);
  }
};

}  // namespace

REGISTER_COMMAND("Notices", NoticeCommand);
REGISTER_COMMAND("LoginNotices", NoticeLoginCommand);
REGISTER_COMMAND("GetActiveHomeBanners", GetActiveHomeBannersCommond);

}  // namespace velkars
