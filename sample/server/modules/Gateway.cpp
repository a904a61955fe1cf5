#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "sample/server/Module.h"
#include "sample/server/Server.h"
#include "sample/server/core/Downloads.h"
#include "sample/server/core/World.h"

// The login server: versions, download bases and the state of the service.
namespace velkars::standin {
namespace {

constexpr char kGatewayOutdated[] = "102";
constexpr char kOpen[] = "2";
constexpr char kMaintained[] = "1";

// The sample's one maintenance, dated in hours from the noon of the packed day, so that only a run that moves the
// clock into it finds the service closed. Its text is what the title screen shows.
const Json* Maintenance() {
  const Json* standIn = Options().settings.Find("standIn");
  const Json* window = standIn ? standIn->Find("maintenance") : nullptr;
  if (!window) return nullptr;
  const int64_t from = NoonOfThePackedDay(Options()) + window->Long("afterHours") * kHourMs;
  const int64_t now = Now();
  return now >= from && now < from + window->Long("hours") * kHourMs ? window : nullptr;
}

Json GetRouteVersion(Request&) {
  const std::string digest = ToUpper(Crypto::Md5OfFile(Files::Join(Options().packDirectory, kFileList)));
  std::vector<std::string> bases = Options().mirrors;
  bases.push_back(fmt::format("http://{}/{}", Authority(), kDownloadFolder));
  return Json::Object({{"MD5", digest + "," + digest},
                       {"APPVersion", Options().settings["appVersion"]},
                       {"resourceurl", Join(bases, "|")}});
}

Json GetServerStatus(Request& request) {
  Require(request.Text("version") == Options().settings.Text("gameVersion"), kGatewayOutdated);
  const Json* maintenance = Maintenance();
  return Json::Object({{"serverurl", fmt::format("http://{}/", Authority())},
                       {"state", maintenance ? kMaintained : kOpen},
                       {"allcontent", maintenance ? maintenance->Text("content") : ""},
                       {"notice", Table("NoticeSet")[0]}});
}

const Module kGateway = ModuleBuilder("gateway")
                            .OpenRoute("VelkarsLogin/getRouteVersion", GetRouteVersion)
                            .OpenRoute("VelkarsLogin/getServerStatus", GetServerStatus);

}  // namespace
}  // namespace velkars::standin
