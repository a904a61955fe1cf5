#include "sample/server/modules/Teams.h"

#include "sample/server/Module.h"

namespace velkars::standin {
namespace {

constexpr size_t kFieldsBeforeMembers = 4;
constexpr int kStartingStock = 200;

void GiveStock(Account& account, const Json& doll) { account.Arms(doll.Text("armsid"))["stockCount"] = kStartingStock; }

// The first team takes the strongest dolls: four for the ground, of whom two stand in front, and two for the sky.
void Seed(Account& account) {
  std::vector<const Json*> dolls;
  for (const auto& [id, doll] : account.Dolls().Members()) dolls.push_back(&doll);
  std::ranges::stable_sort(dolls, std::greater(), [](const Json* doll) { return doll->Int("level"); });
  std::string members;
  std::map<int, int> taken;
  for (const Json* doll : dolls) {
    const int layer = Row("CharacterSet", "charid", doll->Text("charid")).Int("charType");
    const int place = taken[layer]++;
    if (place < (layer == 1 ? 4 : 2)) members += fmt::format(",{},0,{}", doll->Text("charid"), int{place < 2});
  }
  for (int team = 1; team <= kTeamCount; ++team) {
    account["teams"].Append(fmt::format("0,1,{},000000{}", int{team == 1}, team == 1 ? members : ""));
    account["teamNames"].Append(fmt::format("第{}部隊", team));
  }
}

std::string Joined(const Json& texts, std::string_view separator) {
  std::vector<std::string> items;
  for (const Json& text : texts) items.push_back(text.Text());
  return Join(items, separator);
}

void AddToLogin(Account& account, Json& reply) {
  reply["useruniqueteam"] =
      Json::Object({{"teamData", Joined(account["teams"], "|")}, {"teamNames", Joined(account["teamNames"], ",")}});
}

const Module kTeams = ModuleBuilder("teams").OnSeed(Seed).OnLogin(AddToLogin).OnEvent("doll", GiveStock);

}  // namespace

std::vector<TeamMember> TeamMembers(Account& account, int team, std::string_view eventId) {
  std::vector<TeamMember> members;
  if (team == kAgentTeam) {
    Require(account["agentTeams"].Has(eventId));
    for (const Json& row : account["agentTeams"][eventId]) members.push_back({row.Text("dollsid"), row.Int("point")});
    return members;
  }
  Require(team >= 1 && team <= kTeamCount, kBadRequest);
  const std::vector<std::string> items = Split(account["teams"].Items().at(team - 1).Text(), ',');
  for (size_t at = kFieldsBeforeMembers; at + 2 < items.size(); at += 3) {
    members.push_back({items[at], ParseInt(items[at + 2])});
  }
  return members;
}

}  // namespace velkars::standin
