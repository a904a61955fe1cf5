#include <fmt/core.h>

#include <csignal>
#include <cstdio>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "sample/server/Server.h"

namespace velkars::standin {
namespace {

constexpr char kUsage[] =
    "usage: velkars-server [--port N] [--state DIR] [--pack DIR] [--account new|novice|veteran] [--seed N]";

ServerOptions ReadOptions(const std::vector<std::string>& arguments) {
  ServerOptions options;
  options.seed = Random::Shared().Next();
  if (arguments.size() % 2 != 0) Fail("{}", kUsage);
  for (size_t index = 0; index < arguments.size(); index += 2) {
    const std::string &name = arguments[index], &value = arguments[index + 1];
    if (name == "--port") {
      options.port = ParseInt(value);
    } else if (name == "--state") {
      options.stateDirectory = value;
    } else if (name == "--pack") {
      options.packDirectory = value;
    } else if (name == "--account") {
      options.guests = ParseAccountKind(value);
    } else if (name == "--seed") {
      options.seed = ParseLong(value);
    } else {
      Fail("{}", kUsage);
    }
  }
  return options;
}

// Prints the address on a line of its own once it listens, then serves until it is told to end.
void Serve(const std::vector<std::string>& arguments) {
  sigset_t endings;
  sigemptyset(&endings);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const Server server(ReadOptions(arguments));
  fmt::print("{}\n", server.Url());
  std::fflush(stdout);
  int received = 0;
  sigwait(&endings, &received);
}

}  // namespace
}  // namespace velkars::standin

int main(int argc, char** argv) {
  return velkars::Guard("velkars-server", [&] { velkars::standin::Serve({argv + 1, argv + argc}); }) ? 0 : 1;
}
