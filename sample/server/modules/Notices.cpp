#include "sample/server/Module.h"

// The notice board, and which of the home screen's banners are running.
namespace velkars::standin {
namespace {

Json GetNotices(Request&) { return Json::Object({{"notices", Table("NoticeSet")}}); }

Json GetActiveBanners(Request&) {
  Json ids = Json::Array();
  for (const Json& banner : Table("AdData")) {
    if (banner.Text("Id") != "0") ids.Append(banner["Id"]);
  }
  return Json::Object({{"homebanners", ids}});
}

const Module kNotices = ModuleBuilder("notices")
                            .Route("VelkarsServer/system/getNotice", GetNotices)
                            .OpenRoute("VelkarsLogin/getNoticeLogin", GetNotices)
                            .Route("VelkarsServer/home/getActiveHomeBanners", GetActiveBanners);

}  // namespace
}  // namespace velkars::standin
