/*
 * Stores each saved team as one comma-separated text in "teams" and its name at the same place in
 * "teamNames", both counted from 1. Seeding writes six of each, and the save and rename routes
 * swap single entries through SetEntry. TeamMembers turns a stored text back into dolls for the
 * save check and for team supply, and it also serves agent teams, which are kept as rows by event
 * id. Supply moves units from an arms row's stock into its count and keeps the doll's own count
 * equal.
 */
#include "sample/server/modules/Teams.h"

#include "sample/server/Module.h"

namespace velkars::standin {
namespace {

// A team text has four leading fields, then three for each member: doll id, a field that is
// skipped on reading, and the point. "0,1,1,000000,12,0,1" is a default team with doll 12 in
// front.
constexpr size_t kTeamFieldsBeforeMembers = 4;
constexpr size_t kDefaultField = 2;
constexpr size_t kMostMembers = 6;
constexpr int kRowSize = 4;
constexpr int kGroundLayer = 1;
constexpr int kStartingStock = 200;

int LayerOf(std::string_view dollId) { return Row("CharacterSet", "charid", dollId).Int("charType"); }

void GiveStock(Account& account, const Json& doll) { account.Arms(doll.Text("armsid"))["stockCount"] = kStartingStock; }

// The first team takes the strongest dolls: four for the ground, of whom two stand in front, and two for the sky.
// The veteran's second team has the next of each kind, both worn down, and the one in the sky without stock.
void TeamsSeed(Account& account) {
  // Pointers are sorted instead of rows, and the stable sort keeps dolls of equal level in the
  // account's order, so the same account gives the same teams.
  std::vector<const Json*> dolls;
  for (const auto& [id, doll] : account.Dolls().Members()) dolls.push_back(&doll);
  std::ranges::stable_sort(dolls, std::greater(), [](const Json* doll) { return doll->Int("level"); });
  std::array<std::string, kTeamCount> members;
  std::map<int, int> taken;
  for (const Json* doll : dolls) {
    const std::string& dollId = doll->Text("charid");
    const int layer = LayerOf(dollId);
    // Place counts from 0 within a layer. Ground places 0 to 3 join the first team with points 1,
    // 1, 0, 0, and sky places 0 and 1 both get point 1. The place equal to the room, 4 or 2, is
    // the first doll left over and goes to the veteran's second team.
    const int place = taken[layer]++, room = layer == kGroundLayer ? kRowSize : 2;
    if (place < room) members[0] += fmt::format(",{},0,{}", dollId, int{place < 2});
    if (place != room || !account.Is(AccountKind::Veteran)) continue;
    members[1] += fmt::format(",{},0,0", dollId);
    account.Doll(dollId)["armsCount"] = account.WornArms(dollId)["armsCount"] = 1;
    if (layer != kGroundLayer) account.WornArms(dollId)["stockCount"] = 0;
  }
  // Only team 1 carries the default mark. A team without members keeps just its four leading
  // fields, which TeamMembers reads as nobody.
  for (int team = 1; team <= kTeamCount; ++team) {
    account["teams"].Append(fmt::format("0,1,{},000000{}", int{team == 1}, members[team - 1]));
    account["teamNames"].Append(fmt::format("第{}部隊", team));
  }
}

std::string Joined(const Json& texts, std::string_view separator) {
  std::vector<std::string> items;
  for (const Json& text : texts) items.push_back(text.Text());
  return Join(items, separator);
}

void TeamsAddToLogin(Account& account, Json& reply) {
  reply["useruniqueteam"] =
      Json::Object({{"teamData", Joined(account["teams"], "|")}, {"teamNames", Joined(account["teamNames"], ",")}});
}

// Replaces one of the six texts of "teams" or "teamNames".
void SetEntry(Json& texts, int team, std::string text) {
  // Team numbers count from 1, so 0 and 7 are refused, and so is the agent team's 9.
  Require(team >= 1 && team <= kTeamCount, kBadRequest);
  Json changed = Json::Array();
  for (int number = 1; const Json& old : texts) changed.Append(number++ == team ? text : old.Text());
  texts = std::move(changed);
}

// At most one team may be the default, so a save that sets the mark first clears it in all six
// texts.
void ClearDefaultMarks(Account& account) {
  for (int team = 1; team <= kTeamCount; ++team) {
    std::vector<std::string> fields = Split(account["teams"].Items().at(team - 1).Text(), ',');
    fields.at(kDefaultField) = "0";
    SetEntry(account["teams"], team, Join(fields));
  }
}

Json TeamsSaveTeam(Request& request) {
  Account& account = request.Player();
  const std::vector<std::string> fields = Split(request.Text("td"), ',');
  // The length must be 4 plus a multiple of 3: 4, 7 or 10 fields pass, while 5 is refused as a
  // broken member.
  Require(fields.size() >= kTeamFieldsBeforeMembers && (fields.size() - kTeamFieldsBeforeMembers) % 3 == 0,
          kBadRequest);
  const bool isDefault = fields[kDefaultField] == "1";
  // The marks go before the new text is written; the other way round, the saved team would lose
  // its own mark.
  if (isDefault) ClearDefaultMarks(account);
  SetEntry(account["teams"], request.Int("ti"), request.Text("td"));

  Json dolls = Json::Object();
  std::map<int, int> taken;
  // The members are read back from the stored text, so the write above has to come first. No doll
  // may appear twice, and no layer may hold more than four.
  for (const TeamMember& member : TeamMembers(account, request.Int("ti"))) {
    Require(!dolls.Has(member.dollId) && ++taken[LayerOf(member.dollId)] <= kRowSize);
    dolls[member.dollId] = account.Doll(member.dollId);
  }
  // Four on the ground and two in the sky pass, but four and three make seven and fail. "taken" is
  // empty just when the team has no members, which a default team may not be.
  Require(dolls.Members().size() <= kMostMembers && !(isDefault && taken.empty()));
  return Json::Object({{"userchars", Rows(dolls)}});
}

Json RenameTeam(Request& request) {
  // Login and GetTeams send the names joined by commas, so a comma inside one would shift the
  // names after it.
  Require(request.Text("tn").find(',') == std::string::npos, kBadRequest);
  SetEntry(request.Player()["teamNames"], request.Int("ti"), request.Text("tn"));
  return {};
}

Json GetTeams(Request& request) {
  Account& account = request.Player();
  return Json::Object({{"teamdata", Joined(account["teams"], "|")}, {"teamname", Joined(account["teamNames"], ",")}});
}

// Each missing or damaged unit takes one from the stock.
Json Supply(Account& account, std::string_view dollId) {
  // Entry 2 is the expedition map and the value 2 means busy, so a doll who is out there can't be
  // supplied.
  Require(account.DollState(dollId, 2) != 2);
  Json& arms = account.WornArms(dollId);
  // The fraction of a damaged unit is cut off and a whole unit replaces it. With 3.4 of 5 units
  // and a stock of 1, whole is 3, added is 1, and the result is 4 units and no stock. With no
  // stock nothing is written, and the count stays 3.4.
  const int whole = static_cast<int>(arms.Float("armsCount"));
  const int added =
      std::min(FullUnitCount(Row("ArmsSet", "armsid", arms.Text("armsid"))) - whole, arms.Int("stockCount"));
  if (added > 0) {
    arms["stockCount"] = arms.Int("stockCount") - added;
    account.Doll(dollId)["armsCount"] = arms["armsCount"] = whole + added;
  }
  return arms;
}

Json SupplyArms(Request& request) { return Json::Object({{"userarms", Supply(request.Player(), request.Text("c"))}}); }

Json SupplyTeam(Request& request) {
  Json rows = Json::Array();
  // "e" names the event and matters only when "ti" is the agent team's number; a saved team
  // ignores it.
  for (const TeamMember& member : TeamMembers(request.Player(), request.Int("ti"), request.TextOr("e"))) {
    rows.Append(Supply(request.Player(), member.dollId));
  }
  return Json::Object({{"userarms", rows}});
}

// Gives the agent team the class suits of its record. Taking one off costs oil and returns it to the stock.
Json SwitchSuits(Request& request) {
  Account& account = request.Player();
  const Json* team = account["agentTeams"].Find(request.Text("eid"));
  Require(team);
  Json items = Json::Array(), armsList = Json::Array();
  for (const Json& member : *team) {
    Json& arms = account.WornArms(member.Text("dollsid"));
    const std::string worn = arms.Text("classSuit"), wanted = member.TextOr("classSuitId");
    // Equal suits, or none on both sides, cost nothing and leave the member out of the reply.
    // Changing from one suit to another pays the oil once, returns the old suit and takes the new
    // one; putting a suit on a bare member costs no oil.
    if (worn == wanted) continue;
    if (!worn.empty()) {
      account.Pay(kOil, Table("GameConfigSet").Int("classSuitConsume"));
      items.Append(account.AddItem(worn, 1));
    }
    if (!wanted.empty()) items.Append(account.TakeItem(wanted, 1));
    arms["classSuit"] = wanted;
    armsList.Append(arms);
  }
  return Json::Object({{"data", Json::Object({{"userResources", account.UserResources()},
                                              {"userItemSet", items},
                                              {"userArmsList", armsList}})}});
}

void TeamsAddToSnapshot(Account& account, Json& snapshot) { snapshot["teams"] = account["teams"]; }

const Module kTeamsModule = ModuleBuilder("teams")
                                .OnSeed(TeamsSeed)
                                .OnLogin(TeamsAddToLogin)
                                .OnSnapshot(TeamsAddToSnapshot)
                                .OnEvent("doll", GiveStock)
                                .Route("VelkarsServer/actor/updateteam", TeamsSaveTeam)
                                .Route("VelkarsServer/actor/updateteamname", RenameTeam)
                                .Route("VelkarsServer/actor/getteams", GetTeams)
                                .Route("VelkarsServer/actor/updateArmsSupply", SupplyArms)
                                .Route("VelkarsServer/actor/updateTeamSupply", SupplyTeam)
                                .Route("VelkarsServer/classSuit/quickSwitch", SwitchSuits);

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
  // The step of 3 moves from one doll id to the next, and at + 2 must still lie inside the text.
  // With 7 fields the loop reads fields 4 and 6, then stops at 7.
  for (size_t at = kTeamFieldsBeforeMembers; at + 2 < items.size(); at += 3) {
    members.push_back({items[at], ParseInt(items[at + 2])});
  }
  return members;
}

Json SupplyDoll(Account& account, std::string_view dollId) { return Supply(account, dollId); }

}  // namespace velkars::standin
