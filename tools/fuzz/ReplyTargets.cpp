#include <cstdlib>
#include <fstream>

#include "app/ApplicationFacade.h"
#include "app/RequestCommand.h"
#include "engine/core/Strings.h"
#include "sample/server/Module.h"
#include "sample/server/Server.h"
#include "tests/support/model/SampleModel.h"
#include "tools/fuzz/Fuzzer.h"

namespace velkars {
namespace {

// A request as a view sends it, and the posts that bring a veteran's stand-in to a full answer of it.
struct ReplyCase {
  std::string command;
  std::vector<std::string> body;
  std::vector<std::pair<std::string, std::string>> posts;  // The last one is answered for the seed.
};

// The sample's expedition map: 5 x 5 rooms, every wall a passage, the start in the middle and the boss in a corner.
std::string RunLayout() {
  constexpr int kWidth = 9, kCells = 81, kStart = 40, kBoss = 0;
  std::vector<std::string> codes;
  for (int i = 0; i < kCells; ++i) {
    const bool oddColumn = (i % kWidth) % 2 == 1, oddRow = (i / kWidth) % 2 == 1;
    codes.push_back(oddColumn && oddRow ? "-1" : (oddColumn || oddRow ? "-2" : "1"));
  }
  codes[kStart] = "5";
  codes[kBoss] = "4";
  return Join(codes, ",");
}

std::vector<ReplyCase> Cases() {
  const std::string seed = "a1B2c3D4e5F6g7H8i9J0", layout = RunLayout();
  const std::pair<std::string, std::string> start = {
      "roguelike/roguelikeStart", fmt::format("gmi=RM1&gms={}&gmd={}&gcs=&gris=22,58&repi=0", seed, layout)};
  // A round: the room above the start explored, its event chosen, monsters bred, and the round ended.
  std::vector<std::pair<std::string, std::string>> round = {
      start,
      {"roguelike/roguelikeTriggerEvent", "gmi=RM1&gri=22&gris=4,20,24"},
      {"roguelike/roguelikeTriggerEventChoice", "gmi=RM1&gri=22&ei=RE1&ci=RC1"},
      {"roguelike/roguelikeMonsterGenerate", "gmi=RM1&gris=22&mgs=10000"},
      {"roguelike/roguelikeRoundEndPrepare", "gmi=RM1"},
      {"roguelike/roguelikeRoundEnd", "gmi=RM1&gria="},
  };
  const auto upTo = [&](size_t count) { return std::vector(round.begin(), round.begin() + count); };
  return {
      {"GetRoguelikeInfo", {}, {start, {"roguelike/getRoguelikeInfo", ""}}},
      {"RoguelikeStart", {"RM1", seed, layout, "", "22,58", "0"}, upTo(1)},
      {"RoguelikeTriggerEvent", {"RM1", "22", "4,20,24"}, upTo(2)},
      {"RoguelikeTriggerEventChoice", {"RM1", "22", "RE1", "RC1"}, upTo(3)},
      {"RoguelikeMonsterGenerate", {"RM1", "22", "10000"}, upTo(4)},
      {"RoguelikeRoundEndPrepare", {"RM1"}, upTo(5)},
      {"RoguelikeRoundEnd", {"RM1", ""}, upTo(6)},
      {"ScoutCurrentInfo", {}, {{"spy/info", ""}}},
      {"ScoutInit", {"SP1", "DOL1001", "0"}, {{"spy/init", "si=SP1&td=DOL1001&e=0"}}},
      {"getUserVoteInfo",
       {"VOTE001"},
       {{"vote/doVote", "vi=VOTE001&ci=DOL1010&num=3"}, {"vote/getUserVoteInfo", "vi=VOTE001"}}},
      {"InitCampaignSystemInfo", {"CS02"}, {{"campaignSystem/init", "c=CS02"}}},
      {"GetCampaignSystemInfo",
       {},
       {{"campaignSystem/init", "c=CS02"}, {"campaignSystem/unlockCampaignSystemEvent", ""}}},
  };
}

// The stand-in's answer to the case, as a veteran gets it.
std::string AnswerOf(const ReplyCase& test) {
  standin::ServerOptions options;
  options.guests = standin::AccountKind::Veteran;
  standin::Server server(std::move(options));
  int subkey = 10000;
  std::string session = "UNLOGIN", uid = "-1";
  const auto post = [&](const std::string& path, const std::string& form) {
    return server.Post("VelkarsServer/" + path,
                       fmt::format("{}&session={}&subkey={}&uid={}", form, session, ++subkey, uid));
  };
  const Json guest = Json::Parse(post("logi/generateGuest", "u=&key=&c=1"));
  const Json login =
      Json::Parse(post("logi/login", fmt::format("u={}&key={}&v={}", guest.Text("channelKey"), guest.Text("password"),
                                                 standin::ServerOptions().settings.Text("gameVersion"))));
  session = login.Text("session");
  uid = login.Text("uid");
  std::string answer;
  for (const auto& [path, form] : test.posts) answer = post(path, form);
  return answer;
}

// Replays the request's reply into a fresh command, as the network would, over the sample data.
FuzzTarget PrepareReply(const std::string& name) {
  const std::vector<ReplyCase> cases = Cases();
  const auto found = std::ranges::find(cases, name, &ReplyCase::command);
  if (found == cases.end()) std::abort();
  // The run's seed, written once before fuzzing.
  if (const char* seedFile = std::getenv("VELKARS_FUZZ_SEED")) {
    std::ofstream(seedFile, std::ios::binary) << AnswerOf(*found);
    std::exit(0);
  }
  LoadSampleModel();
  const Facade::CommandFactory factory = ApplicationFacade::DeclaredCommand(name);
  if (!factory) std::abort();
  std::vector<Value> values(found->body.begin(), found->body.end());
  const Notification request(name, Body(std::move(values)));
  return [=](std::string_view input) {
    const Json reply = Json::Parse(input.substr(0, std::min(input.find('\0'), input.size())));
    const auto command = std::dynamic_pointer_cast<RequestCommand>(factory());
    if (!command) std::abort();
    command->Run(request);
    command->updateData("1", reply);
  };
}

[[maybe_unused]] const bool kRegistered = AddFuzzTarget("reply", PrepareReply);

}  // namespace
}  // namespace velkars
