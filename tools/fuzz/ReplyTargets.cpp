#include <cstdlib>
#include <fstream>
#include <map>

#include "app/ApplicationFacade.h"
#include "app/RequestCommand.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/battle/Team.h"
#include "model/battle/TeamDataProxy.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/dorm/Furniture.h"
#include "model/items/ItemCraft.h"
#include "model/recruit/CharPool.h"
#include "model/roguelike/UserRoguelike.h"
#include "model/shop/Shop.h"
#include "model/skill/Skill.h"
#include "model/social/Email.h"
#include "tests/support/model/SampleModel.h"
#include "tools/fuzz/Fuzzer.h"

namespace velkars {
namespace {

// A fresh command of that name, or none when it is no request.
std::shared_ptr<RequestCommand> CommandOf(const std::string& name) {
  const Facade::CommandFactory factory = ApplicationFacade::DeclaredCommand(name);
  return factory ? std::dynamic_pointer_cast<RequestCommand>(factory()) : nullptr;
}

using Values = std::vector<Value>;

std::vector<std::string> Ids(const std::string& list) {
  std::vector<std::string> ids;
  for (const std::string& entry : SplitList(list)) ids.push_back(entry.substr(0, entry.find(':')));
  return ids;
}

// The last reply to each command of the history replayed so far, which some records are made again from.
std::map<std::string, Json, std::less<>>& EarlierReplies() {
  static std::map<std::string, Json, std::less<>> replies;
  return replies;
}

// The users whose rows the reply lists under `key`, for the requests that name them.
std::function<void(Values&, const Json&)> UsersOf(std::string key, std::string field) {
  return [key = std::move(key), field = std::move(field)](Values& values, const Json& reply) {
    std::vector<std::string> users;
    if (const Json* rows = reply.Find(key))
      for (const Json& row : rows->Items()) users.push_back(row.TextOr(field));
    values.at(0) = std::move(users);
  };
}

// The team that a team screen hands over: the model's default one as the exchanges before have left it.
void DefaultTeam(Values& values, const Json&) {
  StageTeamData& teams = GameMainModel::Instance().TeamData()->GetStageTeamData();
  const Team* team = teams.GetDefaultTeam();
  values.at(0) = std::make_shared<Team>(team ? *team : teams.GetTeamById(1));
}

// The pool that the church hands over: the first of the list it was shown, as the list's reply built it.
void FirstPool(Values& values, const Json&) {
  const auto list = EarlierReplies().find("GetCharPoolList");
  if (list == EarlierReplies().end()) return;
  for (const Json& entry : list->second["charpoolgroupreturnlist"].Items()) {
    CharPoolGroup group;
    group.SetDataFromJson(entry);
    if (!group.CharPoolList.empty()) values.at(0) = group.CharPoolList.front();
    return;
  }
}

// The good of a shop's order: the one that the reply's order names.
std::function<void(Values&, const Json&)> OrderedGood(std::string key) {
  return [key = std::move(key)](Values& values, const Json& reply) {
    auto good = std::make_shared<Shop>();
    if (const Json* order = reply.Find(key)) good->ID = order->TextOr("shopid");
    values.at(0) = std::move(good);
  };
}

// A mail that the box hands over. The replies to it do not depend on which one it was.
void AnyMail(Values& values, const Json&) { values.at(0) = std::make_shared<Email>(); }

// A record that a view hands over is kept as no value; it is made again from the reply it drew, or from the model
// as the exchanges before have left it. What a request does not name is left empty.
const std::map<std::string, std::function<void(Values&, const Json& reply)>, std::less<>> kRecords = {
    {"SaveRTeam",
     [](Values& values, const Json& reply) {
       auto team = std::make_shared<UserRoguelikeSingleTeam>();
       if (const Json* row = reply.Find("userroguelikesingleteam")) team->SetUserDataFromJson(*row);
       values.at(0) = team;
     }},
    {"ChooseGoodWord", [](Values& values, const Json&) { values.at(0) = std::vector<std::string>(); }},
    {"BossRushSaveTeam",
     [](Values& values, const Json&) {
       const std::string* number = values.at(0).FindText();
       const int team = number ? TryParseInt(*number).value_or(1) : 1;
       values.at(1) = GameMainModel::Instance().BossRushData()->TeamData.at(std::clamp(team, 1, 6) - 1);
     }},
    {"RoomSetDolls",
     [](Values& values, const Json& reply) {
       std::vector<std::pair<std::string, std::string>> dolls;
       const Json* place = reply.Find("tbUserPlace");
       for (const std::string& entry : SplitList(place ? place->TextOr("charIds") : "")) {
         const size_t colon = entry.find(':');
         dolls.emplace_back(entry.substr(0, colon), colon == std::string::npos ? "" : entry.substr(colon + 1));
       }
       values.at(1) = std::move(dolls);
     }},
    {"OpenFriendInfos", UsersOf("friendCardInfos", "userId")},
    {"GiveFriendPoint", UsersOf("userFriendsGift", "friendId")},
    {"GetFriendPoint", UsersOf("userFriendsGift", "friendId")},
    {"SaveTeam", DefaultTeam},
    {"StartCampaignMopup", DefaultTeam},
    {"PreviewSubmitCharPool", FirstPool},
    {"CharPoolSubmit", FirstPool},
    {"CharPoolStart", FirstPool},
    {"UpdateRedDot", [](Values& values, const Json&) { values.at(0) = std::make_shared<Shop>(); }},
    {"PelmOrder", OrderedGood("pelmorder")},
    {"PelmOrderByPass", OrderedGood("pelmorder")},
    {"DorvOrder", OrderedGood("dorvorder")},
    {"DorvOrderByPass", OrderedGood("dorvorder")},
    {"ZNOrder", OrderedGood("znorder")},
    {"ZNOrderByPass", OrderedGood("znorder")},
    {"IosOrder", OrderedGood("iosOrder")},
    {"IosOrderByPass", OrderedGood("iosOrder")},
    {"EmailDel", [](Values& values, const Json&) { values.at(0) = std::make_shared<std::vector<Email>>(1); }},
    {"EmailRead", AnyMail},
    {"GetEmailItem", AnyMail},
    {"EmailDelSingle", AnyMail},
    // The items used up or sold are not in the reply; none are taken from the model.
    {"UseIntenItem",
     [](Values& values, const Json&) {
       values.at(0) = std::vector<std::string>();
       values.at(1) = std::vector<int>();
     }},
    {"Sellitem",
     [](Values& values, const Json&) {
       values.at(0) = std::vector<std::string>();
       values.at(1) = std::vector<int>();
     }},
    // Which pool or skill step it was is not in the reply; the first pool and a first step stand for them.
    {"ItemPoolSubmit",
     [](Values& values, const Json&) {
       const auto& pools = BaseDataLibrary::Instance().ItemPoolDataDic;
       if (!pools.empty()) values.at(0) = static_cast<const ItemPool*>(pools.EntryAt(0).second.get());
     }},
    {"SkillUpGradeUp",
     [](Values& values, const Json&) {
       SkillUpgrade step;
       step.SkillType = 1;
       step.SkillLevel = 2;
       values.at(1) = step;
     }},
    {"RoomSetFloor", [](Values& values, const Json&) { values.at(1) = RoomSetInfo(); }},
    {"RoomGetResource", [](Values& values, const Json&) { values.at(1) = std::vector<RoomFurniturePosition>(); }},
    {"WorkshopDispatch",
     [](Values& values, const Json& reply) {
       const Json* works = reply.Find("workList");
       values.at(1) = Ids(works && !works->empty() ? (*works)[0].TextOr("charIds") : "");
     }},
};

// What a scene sets beside a request, which its commands read later.
const std::map<std::string, std::function<void(const Notification&)>, std::less<>> kSceneState = {
    {"Battle",
     [](const Notification& request) { GameMainModel::Instance().ActiveStageData()->ActiveEventID = request.Text(0); }},
    {"InitCampaignSystemInfo",
     [](const Notification& request) {
       GameMainModel::Instance().CampaignSystemDataProxy()->CampaignSystemID = request.Text(0);
     }},
};

Notification RequestOf(const Json& exchange) {
  Values values;
  for (const Json& value : exchange["request"].Items())
    values.push_back(value.IsNull() ? Value() : Value(value.Text()));
  if (const auto records = kRecords.find(exchange.Text("name")); records != kRecords.end())
    records->second(values, exchange["reply"]);
  Notification request(exchange.Text("name"), Body(std::move(values)));
  if (const auto state = kSceneState.find(request.Name()); state != kSceneState.end()) state->second(request);
  return request;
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
  if (!CommandOf(name)) {
    fmt::print(stderr, "{} is no request\n", name);
    std::exit(4);
  }
  if (!text) {
    fmt::print(stderr, "no journey has had a reply to {}\n", name);
    std::exit(2);
  }
  const Json kept = Json::Parse(*text);
  LoadSampleModel();
  BareGameManager();
  for (const Json& exchange : kept["before"].Items()) {
    if (!CommandOf(exchange.Text("name"))) continue;
    Guard(exchange.Text("name"), [&] { Answer(RequestOf(exchange), exchange["reply"]); });
    EarlierReplies()[exchange.Text("name")] = exchange["reply"];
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
