#include <cstdlib>
#include <fstream>

#include "app/ApplicationFacade.h"
#include "app/RequestCommand.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/support/model/SampleModel.h"
#include "tools/fuzz/Fuzzer.h"

namespace velkars {
namespace {

// A fresh command of that name, or none when it is no request.
std::shared_ptr<RequestCommand> CommandOf(const std::string& name) {
  const Facade::CommandFactory factory = ApplicationFacade::DeclaredCommand(name);
  return factory ? std::dynamic_pointer_cast<RequestCommand>(factory()) : nullptr;
}

Notification RequestOf(const Json& exchange) {
  std::vector<Value> values;
  for (const Json& value : exchange["request"].Items())
    values.push_back(value.IsNull() ? Value() : Value(value.Text()));
  return Notification(exchange.Text("name"), Body(std::move(values)));
}

// Hands the reply to the command as the network would; a reply without a textual code never reaches one.
void Answer(const Notification& request, const Json& reply) {
  const Json* code = reply.IsObject() ? reply.Find("code") : nullptr;
  if (!code || !code->IsString()) return;
  const std::shared_ptr<RequestCommand> command = CommandOf(request.Name());
  command->Run(request);
  command->updateData(code->Text(), reply);
}

// The reply to the request as a journey received it (the driver keeps them with "--keep-replies"), replayed into a
// fresh command over the sample data, after the exchanges that came before it in that journey.
FuzzTarget PrepareReply(const std::string& name) {
  const std::string folder = Files::Join(Files::Parent(Files::Parent(Files::ExecutablePath())), "fuzz/replies");
  const std::optional<std::string> text = Files::TryRead(Files::Join(folder, name + ".json"));
  if (!CommandOf(name) || !text) {
    fmt::print(stderr, "{} is no request, or no journey has had a reply to it\n", name);
    std::exit(2);
  }
  const Json kept = Json::Parse(*text);
  LoadSampleModel();
  BareGameManager();
  for (const Json& exchange : kept["before"].Items()) {
    if (CommandOf(exchange.Text("name")))
      Guard(exchange.Text("name"), [&] { Answer(RequestOf(exchange), exchange["reply"]); });
  }
  const Notification request = RequestOf(kept);
  FuzzTarget target = [request](std::string_view input) {
    Answer(request, Json::Parse(input.substr(0, std::min(input.find('\0'), input.size()))));
  };
  const char* seedFile = std::getenv("VELKARS_FUZZ_SEED");
  if (!seedFile) return target;
  // The run's seed, written once before fuzzing; one that the command refuses as it stands leaves little to fuzz.
  const std::string seed = kept["reply"].Dump();
  std::ofstream(seedFile, std::ios::binary) << seed;
  try {
    target(seed);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{} refuses its seed: {}\n", name, error.what());
    std::exit(3);
  }
  std::exit(0);
}

[[maybe_unused]] const bool kRegistered = AddFuzzTarget("reply", PrepareReply);

}  // namespace
}  // namespace velkars
