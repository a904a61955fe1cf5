#include "sample/server/Module.h"

// The notice board, and which of the home screen's banners are running.
namespace velkars::standin {
namespace {

Json GetNotices(Request&) { return Json::Object({{"notices", Table("NoticeSet")}}); }

// The default banner is the client's own, for when none runs. One without dates runs until it leaves the file.
bool BannerRuns(const Json& banner) {
  const Json* run = FindRow("AdSchedule", "Id", banner.Text("Id"));
  return banner.Text("Id") != "0" && (!run || (run->Long("startTimeT") <= Now() && Now() < run->Long("endTimeT")));
}

Json GetActiveBanners(Request&) {
  Json ids = Json::Array();
  for (const Json& banner : Table("AdData")) {
    if (BannerRuns(banner)) ids.Append(banner["Id"]);
  }
  return Json::Object({{"homebanners", ids}});
}

const Module kNotices = ModuleBuilder("notices")
                            .Route("VelkarsServer/system/getNotice", GetNotices)
                            .OpenRoute("VelkarsLogin/getNoticeLogin", GetNotices)
                            .Route("VelkarsServer/home/getActiveHomeBanners", GetActiveBanners);

}  // namespace
}  // namespace velkars::standin
