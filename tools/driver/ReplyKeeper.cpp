#include "app/ReplyObserver.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "tools/driver/Driver.h"

// "--keep-replies FOLDER" keeps a successful reply to each request as NAME.json: the values that the view sent, the
// reply, and every exchange of the run before it, which brings a fresh model to the state it was answered in. Of
// several, the longest record is kept. The fuzzer replays them into the command.
namespace velkars {
namespace {

Json Exchange(const Notification& request, const std::string& code, const Json& reply) {
  Json values = Json::Array();
  for (size_t index = 0; index < request.Count(); ++index) {
    // A record that a view hands over cannot be kept; it is replayed as no value.
    const std::string* scalar = request.GetBody().at(index).FindText();
    values.Append(scalar ? Json(*scalar) : Json());
  }
  return Json::Object({{"name", request.Name()}, {"request", std::move(values)}, {"code", code}, {"reply", reply}});
}

struct Transcript {
  Json exchanges = Json::Array();
  size_t bytes = 0;  // Of the exchanges, written out.
};

void Keep(const std::string& folder, Transcript& before, const Notification& request, const std::string& code,
          const Json& reply) {
  Json exchange = Exchange(request, code, reply);
  const size_t bytes = exchange.Dump().size();
  const std::string path = Files::Join(folder, request.Name() + ".json");
  // Several journeys may run at once; each file is whole, and the longer record wins most of the time.
  if (code == "1" && Files::IsPlainName(request.Name()) &&
      Files::Size(path) < static_cast<int64_t>(before.bytes + bytes)) {
    Json kept = exchange;
    kept["before"] = before.exchanges;
    Files::WriteAtomically(path, kept.Dump());
  }
  before.exchanges.Append(std::move(exchange));
  before.bytes += bytes;
}

[[maybe_unused]] const bool kReplyKeeperRegistered = Driver::AddStartHook(0, [] {
  const auto folder = Driver::Option("keep-replies");
  if (!folder) return;
  Files::MakeDirectories(*folder);
  ReplyObserver = [folder = *folder, before = Transcript()](const Notification& request, const std::string& code,
                                                            const Json& reply) mutable {
    Keep(folder, before, request, code, reply);
  };
});

}  // namespace
}  // namespace velkars
