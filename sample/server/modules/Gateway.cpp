#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "sample/server/Module.h"
#include "sample/server/Server.h"
#include "sample/server/core/Downloads.h"

// The login server: versions, download bases and the state of the service.
namespace velkars::standin {
namespace {

constexpr char kGatewayOutdated[] = "102";
constexpr char kOpen[] = "2";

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
  return Json::Object({{"serverurl", fmt::format("http://{}/", Authority())},
                       {"state", kOpen},
                       {"allcontent", ""},
                       {"notice", Table("NoticeSet")[0]}});
}

const Module kGateway = ModuleBuilder("gateway")
                            .OpenRoute("VelkarsLogin/getRouteVersion", GetRouteVersion)
                            .OpenRoute("VelkarsLogin/getServerStatus", GetServerStatus);

}  // namespace
}  // namespace velkars::standin
