/*
 * While statics are initialized, hooks networking, Java messages and preferences into the
 * application's loop, and has the network shut down and the preferences closed when the
 * application ends.
 */
#include "engine/device/JavaBridge.h"
#include "engine/device/Prefs.h"
#include "engine/net/Network.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"

namespace velkars {
namespace {

[[maybe_unused]] const bool kHooked = [] {
  Application::AddHook(Phase::Network, [] { Network::Update(Time::UnscaledDelta()); });
  Application::AddHook(Phase::Network, JavaBridge::DeliverMessages);
  Application::AddHook(Phase::EndOfFrame, Prefs::Save);
  Application::AddShutdownHook(Network::Shutdown);
  return Application::AddShutdownHook(Prefs::Close);
}();

}  // namespace
}  // namespace velkars
