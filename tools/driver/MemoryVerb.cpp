#include "engine/render/Texture.h"
#include "engine/scene/LiveObjects.h"
#include "resources/ResMgr.h"
#include "sample/server/Server.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Memory.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

// memory [LABEL]: what the process holds now, for laps of a script to be compared. The stand-in shares the process
// and keeps a log of its requests, which is forgotten first, so that what is printed is the client's.
const bool kMemory = Driver::AddVerb("memory", [](const DriverLine& line) {
  DriverServer().ForgetRequests();
  const Texture::Census textures = Texture::Count();
  constexpr double kMegabyte = 1 << 20;
  fmt::print(
      "memory {}: resident {:.1f} MB, heap {:.1f} MB, {} objects, {} nodes, {} textures holding {:.1f} MB "
      "encoded and {:.1f} MB of pixels, {} uploaded, {:.1f} MB on the graphics card, {} assets cached\n",
      line.text, StatusMegabytes("VmRSS:"), HeapMegabytes(), LiveObjectCount(), LiveNodeCount(), textures.textures,
      textures.encodedBytes / kMegabyte, textures.pixelBytes / kMegabyte, textures.uploaded,
      textures.gpuBytes / kMegabyte, ResMgr::CachedCount());
});

}  // namespace
}  // namespace velkars
