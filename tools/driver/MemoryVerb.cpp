#include "app/NotificationHandler.h"
#include "engine/media/Decoding.h"
#include "engine/media/Sound.h"
#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"
#include "engine/scene/LiveObjects.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"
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
  fmt::print(
      "memory {}: {} scenes loaded, {} tweens, {} routines, {} timers, {} sound voices, {} movie decoders, {} glyph "
      "pages, {} requests queued, {} back-key actions\n",
      line.text, Scenes::Loaded().size(), Tween::RunningCount(), Routines::RunningCount(Routines::Kind::Routine),
      Routines::RunningCount(Routines::Kind::Timer), Sound::VoiceCount(), VideoDecoder::LiveCount(),
      Fonts::AtlasPageCount(), NotificationHandler::QueuedCount(), BackKey::Count());
});

}  // namespace
}  // namespace velkars
