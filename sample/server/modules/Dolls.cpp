#include "sample/server/Module.h"

// The dolls an account starts with, and its secretaries.
namespace velkars::standin {
namespace {

constexpr size_t kSecretarySlots = 6;
constexpr size_t kSlotsAlwaysOpen = 4;
constexpr int kDollsLeftToRecruit = 2;

void SeedFirstDolls(Account& account) {
  const Json& academy = Table("AcademySet").Items().at(0);
  account.Profile()["academyid"] = academy["academyid"];
  for (const std::string& dollId : SplitList(academy.Text("initchars"))) {
    account.AddDoll(dollId, account.Is(AccountKind::New) ? 1 : account.Level());
  }
}

// A veteran has remodelled one doll once: every node of her base arms up to the first remodel is at its top level,
// and has given her the parts that it unlocks.
constexpr char kRemodelledDoll[] = "DOL2003";

void SeedRemodel(Account& account) {
  if (!account.HasDoll(kRemodelledDoll)) return;
  const std::string baseArms = Row("CharacterSet", "charid", kRemodelledDoll).Text("armsid");
  std::vector<std::string> levels;
  for (const Json& node : Table("UpgradeSet")) {
    if (node.Text("armsid") != baseArms) continue;
    const auto top = SplitList(node.Text("charLevelReqs")).size();
    levels.push_back(node.Text("upgradeid") + "," + std::to_string(top));
    if (const std::string part = node.Text("improvementid");
        !part.empty() && static_cast<int>(top) >= node.IntOr("unlockLevel")) {
      Json& parts = account.Arms(baseArms)["improvementaids"];
      parts = parts.Text() + "," + part;
    }
    if (node.Text("upgradePoint") != "10-1") continue;
    account.UnlockArms(node.Text("unlockArmsid"));
    account.Arms(baseArms)["upgradeids"] = Join(levels, "|");
    return;
  }
}

void DollsSeed(Account& account) {
  SeedFirstDolls(account);
  const bool isVeteran = account.Is(AccountKind::Veteran), isOther = account.Is(AccountKind::Other);
  const Json& roster = Table("CharacterSet");
  const size_t wanted = isVeteran ? roster.size() - kDollsLeftToRecruit : isOther ? roster.size() / 2 : 0;
  for (size_t index = 0; index < roster.size() && account.Dolls().size() < wanted; ++index) {
    // Each of the other players has a collection of their own.
    const std::string& dollId = roster[(index + (isOther ? account.Uid() : 0)) % roster.size()].Text("charid");
    if (!account.HasDoll(dollId)) account.AddDoll(dollId, account.Level() - static_cast<int>(index % 4) * 5);
  }
  account.Profile()["charid"] = account.Dolls().Members().EntryAt(isOther ? wanted - 1 : 0).first;
  account["secretaryGroupOpen"] = isVeteran ? 1 : 0;
  if (isVeteran) SeedRemodel(account);
}

Json SetLeader(Request& request) {
  request.Player().Profile()["charid"] = request.Player().Doll(request.Text("c"))["charid"];
  return {};
}

// Every account is given its academy's first dolls as it is made, so the academy that it holds may only be taken again.
// As for a first choice, the first of the dolls leads, and the reply holds the whole roster, as the login's does.
Json InitAcademy(Request& request) {
  Account& account = request.Player();
  Require(FindRow("AcademySet", "academyid", request.Text("a")), kUnknownId);
  Require(account.Profile().Text("academyid") == request.Text("a"), kNotAllowed);
  account.Profile()["charid"] = account.Dolls().Members().EntryAt(0).first;
  return Json::Object({{"userchars", Rows(account.Dolls())}, {"userarmss", Rows(account.AllArms())}});
}

Json SetGroup(Request& request) {
  Account& account = request.Player();
  const std::vector<std::string> slots = request.List("cis"), weights = request.List("w");
  Require(slots.size() <= kSecretarySlots && weights.size() == slots.size(), kBadRequest);
  std::set<std::string> members;
  // A closed paid slot may keep the doll it held; only placing one there is refused.
  const Json* saved = account.State().FindFilled("secretaryGroup");
  const std::vector<std::string> savedSlots =
      saved ? SplitList(saved->Text("secretaryGroup")) : std::vector<std::string>{};
  int leaders = 0;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot].empty()) continue;
    const std::string dollId = RemoveChars(slots[slot], "_");
    Require(account.HasDoll(dollId) && members.insert(dollId).second);
    const bool kept = slot < savedSlots.size() && RemoveChars(savedSlots[slot], "_") == dollId;
    Require(slot < kSlotsAlwaysOpen || kept || account["secretaryGroupOpen"].Bool());
    Require(TryParseInt(weights[slot]).value_or(-1) >= 0, kBadRequest);
    if (!slots[slot].ends_with('_')) continue;
    ++leaders;
    account.Profile()["charid"] = dollId;
  }
  Require(leaders == 1, kBadRequest);
  account["secretaryGroup"] = Json::Object({{"secretaryGroup", request.Text("cis")}, {"weight", request.Text("w")}});
  return {};
}

Json SetRandomSkins(Request& request) {
  for (const std::string& skinId : request.List("sk")) Require(ItemInfo(skinId).Text("array") == "itemskins");
  request.Player().Doll(request.Text("ci"))["randomSkin"] = request.Text("sk");
  return {};
}

void DollsAddToLogin(Account& account, Json& reply) {
  reply["userchars"] = Rows(account.Dolls());
  reply["userarmss"] = Rows(account.AllArms());
  reply["secretaryGroupOpen"] = account["secretaryGroupOpen"];
  const Json* group = account.State().FindFilled("secretaryGroup");
  reply["secretaryGroup"] =
      group
          ? *group
          : Json::Object({{"secretaryGroup", account.Profile().Text("charid") + "_,,,,,"}, {"weight", "1,0,0,0,0,0"}});
}

void AddToRefresh(Account& account, Json& reply) {
  reply["playerstate"]["secretaryGroupOpen"] = account["secretaryGroupOpen"];
}

void DollsAddToSnapshot(Account& account, Json& snapshot) {
  Json& dolls = snapshot["dolls"] = Json::Object();
  for (const auto& [dollId, doll] : account.Dolls().Members()) {
    for (const char* key : {"level", "exp", "armsid", "upgradeLevel"}) dolls[dollId][key] = doll.at(key);
  }
}

const Module kDolls = ModuleBuilder("dolls", -10)
                          .OnSeed(DollsSeed)
                          .OnLogin(DollsAddToLogin)
                          .OnRefresh(AddToRefresh)
                          .OnSnapshot(DollsAddToSnapshot)
                          .Route("VelkarsServer/logi/updateDoll", SetLeader)
                          .Route("VelkarsServer/logi/initAcademy", InitAcademy)
                          .Route("VelkarsServer/secretaryGroup/setSecretaryGroup", SetGroup)
                          .Route("VelkarsServer/secretaryGroup/randomSkin", SetRandomSkins);

}  // namespace
}  // namespace velkars::standin
