#include <algorithm>
#include <cmath>
#include <map>

#include "sample/server/Module.h"
#include "sample/server/battle/Muster.h"
#include "sample/server/modules/Battles.h"

// The roguelike run as a server runs it; docs/roguelike-server.md gives the rules.
namespace velkars::standin {
namespace {

constexpr char kSet[] = "RoguelikeSet";
constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Map states, room kinds and room statuses, as the client numbers them.
constexpr int kPlay = 1, kCreateEnemy = 2, kMonsters = 3, kRoundStart = 4;
constexpr int kNormal = 1, kBattleEvent = 3, kBoss = 4, kBase = 5;
constexpr int kRoguelikeRecruit = 4;  // The choice kind that offers dolls.
constexpr int kFollowUp = 2;          // The choice kind that leads on to another event of the same room.
constexpr int kHidden = 0, kRevealed = 1, kExplored = 2, kEntered = 3, kBuilt = 4;
constexpr int kResources = 5, kRunDolls = 2, kMostDolls = 6, kRowPlaces = 4, kMostChosen = 8;
// Monsters' own states: on the map, done for this round, dead.
constexpr int kMonsterIdle = 1, kMonsterMoved = 3, kMonsterDead = 4, kMonsterAsleep = 5;
// The boss's look: the model named by the id from its fourth character on.
constexpr char kBossSkin[] = "BSSWarden";
// A monster's points go out packed: what it has left in all in the high half, what it used this round in the low.
constexpr int kRoundBits = 16, kRoundMask = 0xFFFF;
// The rooms that the player may open in a round; `eventCount` is what is left of them.
constexpr int kExplorations = 1;
constexpr const char* kResourceKeys[kResources] = {"part", "buildingMaterial", "victory", "railway", "cmdMaterial"};
// The account's own resources that a run may bring home, in the order of the account's prices.
constexpr const char* kOutsideKeys[kResourceCount] = {"baseStamina", "highStamina", "gold",      "intenCoin",
                                                      "bulidCoin",   "token",       "tokenMoney"};

const Json& Set(std::string_view table) { return Table(kSet)[table]; }

const Json* FindIn(std::string_view table, std::string_view key, std::string_view id) {
  for (const Json& row : Set(table).Items()) {
    if (row.Text(key) == id) return &row;
  }
  return nullptr;
}

const Json* FindZone(std::string_view mapId) {
  for (const Json& row : Table("RogueZoneData").Items()) {
    if (row.Text("MapId") == mapId) return &row;
  }
  return nullptr;
}

const Json& MapRow(std::string_view mapId) {
  const Json* row = FindIn("roguelikemap", "mapID", mapId);
  Require(row, kUnknownId);
  return *row;
}

std::vector<int> Ints(std::string_view text) {
  return SplitInts(Replace(Replace(std::string(text), "[", ""), "]", ""), ',');
}

// A run's state of one account: the maps' run values, and the cells, dolls, teams, monsters, items, lines and order of
// the one map that runs.
class Run {
 public:
  explicit Run(Account& account) : state_(account["roguelike"]), account_(account) {
    if (state_.IsNull()) state_ = Json::Object();
  }

  Json& Map(std::string_view mapId) {
    Json& maps = state_["maps"];
    if (!maps.Has(mapId)) maps[mapId] = Fresh(mapId);
    return maps[mapId];
  }
  Json& Running() {
    Json& map = Map(state_.TextOr("running"));
    Require(!state_.TextOr("running").empty(), kNotAllowed);
    return map;
  }
  Json& Running(std::string_view mapId) {
    Require(state_.TextOr("running") == mapId, kNotAllowed);
    return Map(mapId);
  }
  bool IsRunning() const { return !state_.TextOr("running").empty(); }
  Json& Cells() { return state_["cells"]; }
  Json& Cell(int index) {
    Require(index >= 0 && index < static_cast<int>(Cells().size()), kBadRequest);
    return Cells().Items()[index];
  }
  Json& Chars() { return state_["chars"]; }
  Json& Arms() { return state_["arms"]; }
  Json& Teams() { return state_["teams"]; }
  Json& Monsters() { return state_["monsters"]; }
  Json& Items() { return state_["items"]; }
  Json& Lines() { return state_["lines"]; }
  Json& Order() { return state_["order"]; }
  Account& account() { return account_; }

  // Every map's run values as the client reads them.
  Json AllMaps() {
    Json list = Json::Array();
    for (const Json& row : Set("roguelikemap").Items()) list.Append(Map(row.Text("mapID")));
    return list;
  }
  Json RoomRows() {
    Json rows = Json::Array();
    for (const Json& cell : Cells().Items()) {
      if (cell.Int("roomType") > 0) rows.Append(cell);
    }
    return rows;
  }
  Json Rows(Json& table) {
    Json rows = Json::Array();
    if (table.IsObject()) {
      for (const auto& [key, row] : table.Members()) rows.Append(row);
    } else if (table.IsArray()) {
      rows = table;
    }
    return rows;
  }

  void Begin(std::string_view mapId) { state_["running"] = mapId; }
  // Ends the run: the scores stay with the map, the rest goes.
  void End(std::string_view mapId) {
    Json& map = Map(mapId);
    Json kept = Fresh(mapId);
    for (const char* key : {"firstScore", "secondScore", "thirdScore", "fourthScore"}) kept[key] = map[key];
    map = kept;
    const Json maps = state_["maps"];
    state_ = Json::Object({{"maps", maps}});
  }

 private:
  static Json Fresh(std::string_view mapId) {
    Json map = Json::Object({{"mapID", mapId},
                             {"mapShape", ""},
                             {"mapDetail", ""},
                             {"priceRewardRecord", ""},
                             {"itemRewardRecord", ""},
                             {"battleCount", "0,0,0,0"},
                             {"roomCount", "0,0,0,0,0"},
                             {"baseProjectids", ""},
                             {"baseProjectInfos", ""},
                             {"roleOptions", ""}});
    for (const char* key : {"mapState", "victory", "logistics", "rounds", "part", "buildingMaterial", "railway",
                            "cmdMaterial", "eventCount", "bossPassState", "randomState", "charAddNum", "firstScore",
                            "secondScore", "thirdScore", "fourthScore"}) {
      map[key] = 0;
    }
    return map;
  }

  Json& state_;
  Account& account_;
};

Json& TeamOf(Run& run, int teamId) {
  for (Json& team : run.Teams().Items()) {
    if (team.Int("teamid") == teamId) return team;
  }
  Refuse(kUnknownId);
}

// Teams standing in rooms that a monster has taken the building from can fight no more this round, as the client
// counts them; answered as the teams changed.
Json PutOutOfBattle(Run& run, const std::vector<int>& rooms) {
  Json changed = Json::Array();
  for (Json& team : run.Teams().Items()) {
    const int room = team.Int("roomIndex");
    if (team.Text("teamData").empty() || room < 0 || team.Int("battleCount") == -1) continue;
    if (std::ranges::find(rooms, room) == rooms.end() || run.Cell(room).Int("state") >= kBuilt) continue;
    team["battleCount"] = -1;
    changed.Append(team);
  }
  return changed;
}

Json& CharOf(Run& run, const std::string& charId) {
  Require(run.Chars().Has(charId), kUnknownId);
  return run.Chars()[charId];
}

const Json& CharBase(const std::string& charId) {
  const Json* base = FindIn("roguelikecharbasedata", "charid", charId);
  Require(base, kUnknownId);
  return *base;
}

// A team's text with its dolls standing as the client places them: each row filled from its first place, the fourth
// doll of a row marked 1, every other 0.
std::string PackedTeam(const std::vector<std::string>& dolls) {
  std::map<int, int> inRow;
  std::vector<std::string> pairs;
  for (const std::string& id : dolls) {
    const int place = ++inRow[CharBase(id).Int("charType")];
    pairs.push_back(fmt::format("{},{}", id, place == 4 ? 1 : 0));
  }
  return Join(pairs, ",");
}

// A team's dolls in the order the client sent them: "doll,point,doll,point"; a point of 1 marks a row's fourth doll.
Json RoguelikeSaveTeam(Request& request) {
  Run run(request.Player());
  run.Running();
  Json& team = TeamOf(run, request.Int("ti"));
  const std::vector<std::string> parts = request.List("td");
  Require(parts.size() % 2 == 0 && static_cast<int>(parts.size()) / 2 <= kMostDolls, kBadRequest);
  for (size_t i = 0; i < parts.size(); i += 2) {
    CharOf(run, parts[i]);
    const int point = ParseInt(parts[i + 1]);
    Require(point == 0 || point == 1, kBadRequest);
    // A doll stands in one team at a time.
    for (const Json& other : run.Teams().Items()) {
      if (other.Int("teamid") == team.Int("teamid")) continue;
      const std::vector<std::string> theirs = SplitList(other.Text("teamData"));
      for (size_t j = 0; j < theirs.size(); j += 2) Require(theirs[j] != parts[i], kNotAllowed);
    }
  }
  team["teamData"] = request.Text("td");
  return Json::Object({{"userroguelikesingleteam", team}});
}

// The units of a squad at full strength, as the client counts them: the arms' command value, raised by the doll's
// command levels, over what one unit needs; none for arms that need nothing.
int FullStrength(const std::string& armsId, int cmdLevel, const std::string& charId) {
  const Json* arms = FindIn("roguelikearmsbasedata", "armsid", armsId);
  if (!arms || arms->IntOr("charReinforcement") <= 0) return 0;
  int command = arms->IntOr("cmdValue");
  if (cmdLevel > 0) {
    const Json* doll = FindIn("roguelikecharbasedata", "charid", charId);
    const std::vector<int> raises = Ints(doll ? doll->TextOr("cmdValueStr") : "");
    if (cmdLevel - 1 < static_cast<int>(raises.size())) command += raises[cmdLevel - 1];
  }
  return command / arms->IntOr("charReinforcement");
}

int FullStrength(Run& run, const std::string& charId) {
  const Json& doll = CharOf(run, charId);
  return FullStrength(doll.Text("armsid"), doll.Int("cmdLevel"), charId);
}

// Supply brings the squad back to full from the depot's stock, as far as the stock goes; it is never refused.
Json& Supplied(Run& run, const std::string& charId) {
  Json& arms = run.Arms()[CharOf(run, charId).Text("armsid")];
  const float full = static_cast<float>(FullStrength(run, charId));
  const int need = std::max(0, static_cast<int>(std::ceil(full - arms.Float("armsCount"))));
  const int taken = std::min(need, arms.Int("stockCount"));
  arms["stockCount"] = arms.Int("stockCount") - taken;
  arms["armsCount"] = std::min(full, arms.Float("armsCount") + static_cast<float>(taken));
  return arms;
}

Json ArmsSupply(Request& request) {
  Run run(request.Player());
  run.Running(request.Text("gmi"));
  return Json::Object({{"userroguelikearms", Supplied(run, request.Text("rci"))}});
}

Json TeamSupply(Request& request) {
  Run run(request.Player());
  run.Running(request.Text("gmi"));
  const std::vector<std::string> parts = SplitList(TeamOf(run, request.Int("ti")).Text("teamData"));
  Json arms = Json::Array();
  for (size_t i = 0; i < parts.size(); i += 2) arms.Append(Supplied(run, parts[i]));
  return Json::Object({{"userroguelikearms", arms}});
}

// "team,room": a team with dolls guards an entered or built room; room -1 calls it back.
Json TeamGarrison(Request& request) {
  Run run(request.Player());
  run.Running(request.Text("gmi"));
  const std::vector<int> parts = request.Ints("rtri");
  Require(parts.size() == 2, kBadRequest);
  Json& team = TeamOf(run, parts[0]);
  if (parts[1] != -1) {
    Require(!team.Text("teamData").empty(), kNotAllowed);
    const Json& room = run.Cell(parts[1]);
    Require(room.Int("roomType") > 0 && room.Int("state") >= kEntered, kNotAllowed);
  }
  team["roomIndex"] = parts[1];
  return Json::Object({{"userroguelikesingleteams", Json::Array({team})}});
}

// An arms that the doll may carry: her own, or one of the mode's arms records of hers.
Json ChangeArms(Request& request) {
  Run run(request.Player());
  run.Running(request.Text("gmi"));
  Json& doll = CharOf(run, request.Text("rci"));
  const Json* arms = FindIn("roguelikearmsbasedata", "armsid", request.Text("rai"));
  Require(arms && arms->Text("charid") == request.Text("rci"), kNotAllowed);
  doll["armsid"] = request.Text("rai");
  if (!run.Arms().Has(request.Text("rai"))) {
    run.Arms()[request.Text("rai")] = Json::Object({{"armsid", request.Text("rai")},
                                                    {"skinid", arms->Text("initialSkinid")},
                                                    {"jobid", arms->IntOr("initialJobid")},
                                                    {"stockCount", 0},
                                                    {"armsCount", 1}});
  }
  return Json::Object();
}

Json ChangeArmsJob(Request& request) {
  Run run(request.Player());
  run.Running(request.Text("gmi"));
  Require(CharOf(run, request.Text("rci")).Text("armsid") == request.Text("rai"), kNotAllowed);
  const Json* arms = FindIn("roguelikearmsbasedata", "armsid", request.Text("rai"));
  Require(arms, kUnknownId);
  const std::vector<int> jobs = Ints(arms->Text("jobidsStr"));
  Require(std::ranges::find(jobs, request.Int("rji")) != jobs.end(), kNotAllowed);
  run.Arms()[request.Text("rai")]["jobid"] = request.Int("rji");
  return Json::Object();
}

Json ChangeArmsSkin(Request& request) {
  Run run(request.Player());
  run.Running(request.Text("gmi"));
  Require(run.Arms().Has(request.Text("rai")), kUnknownId);
  Json& arms = run.Arms()[request.Text("rai")];
  const Json* base = FindIn("roguelikearmsbasedata", "armsid", request.Text("rai"));
  const std::string& skin = request.Text("rii");
  // The arms' own first skin, a run item, or a skin of the player's that fits the arms.
  const bool owned = request.Player().ItemCount(skin) > 0 &&
                     std::ranges::count(SplitList(ItemInfo(skin).TextOr("armsids")), request.Text("rai")) > 0;
  Require((base && base->Text("initialSkinid") == skin) || run.Items().Has(skin) || owned, kNotAllowed);
  arms["skinid"] = skin;
  return Json::Object({{"userroguelikearms", arms}});
}

// One row of a doll's costs, "a,b,c,d,e|a,b,c,d,e", paid from the run's resources as the client pays it.
void PayRow(Json& map, const std::string& rows, int row) {
  const std::vector<std::string> groups = Split(rows, "|");
  Require(row >= 0 && row < static_cast<int>(groups.size()), kNotAllowed);
  const std::vector<int> cost = Ints(groups[row]);
  for (size_t i = 0; i < cost.size() && i < kResources; ++i) {
    Require(map.Int(kResourceKeys[i]) >= cost[i], kNotEnough);
    map[kResourceKeys[i]] = map.Int(kResourceKeys[i]) - cost[i];
  }
}

const Json& RoomKindRow(int kind) {
  for (const Json& row : Set("roguelikemaproom").Items()) {
    if (row.Int("roomType") == kind) return row;
  }
  Refuse(kUnknownId);
}

// The events that follow-up choices lead to, which a room holds only behind its own event.
bool IsFollowUp(const std::string& eventId) {
  return std::ranges::any_of(Set("roguelikemapchoice").Items(), [&](const Json& choice) {
    return choice.IntOr("choiceType") == kFollowUp && choice.TextOr("eventID") == eventId;
  });
}

// Whether the room's event, or one that its follow-up choices lead to, is this one.
bool RoomOffers(const Json& room, const std::string& eventId) {
  std::vector<std::string> reached{room.Text("eventID")};
  for (size_t next = 0; next < reached.size(); ++next) {
    if (reached[next] == eventId) return true;
    const Json* event = FindIn("roguelikemapevent", "eventID", reached[next]);
    if (!event) continue;
    for (const std::string& choiceId : SplitList(event->Text("choiceStr"))) {
      const Json* choice = FindIn("roguelikemapchoice", "choiceID", choiceId);
      if (!choice || choice->IntOr("choiceType") != kFollowUp) continue;
      const std::string led = choice->TextOr("eventID");
      if (std::ranges::find(reached, led) == reached.end()) reached.push_back(led);
    }
  }
  return false;
}

// The events that an ordinary room may hold.
std::vector<std::string> EventIds() {
  std::vector<std::string> ids;
  for (const Json& row : Set("roguelikemapevent").Items()) {
    if (row.IntOr("eventType") != kBattleEvent && !IsFollowUp(row.Text("eventID"))) ids.push_back(row.Text("eventID"));
  }
  return ids;
}

Json NewCell(int index, int kind) {
  Json cell = Json::Object({{"roomIndex", index},
                            {"roomType", kind},
                            {"state", kHidden},
                            {"durabilityValue", 0},
                            {"monsterGenerationRate", 0},
                            {"round", 0},
                            {"trainLineNum", 0},
                            {"roomID", ""},
                            {"eventID", ""},
                            {"buildingID", ""},
                            {"choiceInfo", ""},
                            {"battleEvent", ""}});
  if (kind <= 0) return cell;
  const Json& room = RoomKindRow(kind);
  cell["roomID"] = room.Text("roomID");
  cell["durabilityValue"] = room.IntOr("durabilityValueLimit");
  cell["monsterGenerationRate"] = room.IntOr("monsterGenerationRate");
  if (kind == kNormal) {
    const std::vector<std::string> events = EventIds();
    if (!events.empty()) cell["eventID"] = events[Dice().Range(0, static_cast<int>(events.size()))];
  }
  // A battle room holds an event of the fighting kind; each of its battle choices leads to a battle.
  if (kind == kBattleEvent) {
    for (const Json& event : Set("roguelikemapevent").Items()) {
      if (event.IntOr("eventType") != kBattleEvent) continue;
      cell["eventID"] = event.Text("eventID");
      std::vector<std::string> battles;
      for (const std::string& choiceId : SplitList(event.Text("choiceStr"))) {
        const Json* choice = FindIn("roguelikemapchoice", "choiceID", choiceId);
        if (choice && !choice->Text("battleEventsetID").empty()) {
          battles.push_back(fmt::format("{}_{},{}", event.Text("eventID"), choiceId, choice->Text("battleEventsetID")));
        }
      }
      cell["battleEvent"] = Join(battles, "|");
      break;
    }
  }
  return cell;
}

// The layout as the client generated it: one code for each cell of the grid, one start and one boss.
std::vector<int> CheckedLayout(const Json& mapRow, const Request& request) {
  const std::vector<int> scale = Ints(mapRow.Text("mapScale"));
  Require(scale.size() == 2 && scale[0] > 2 && scale[1] > 2, kNotAllowed);
  const std::string& seed = request.Text("gms");
  Require(seed.size() == 20 && seed.find_first_not_of(kAlphabet) == std::string::npos, kBadRequest);
  const std::vector<int> codes = request.Ints("gmd");
  const int width = 2 * scale[0] - 1;
  Require(static_cast<int>(codes.size()) == width * (2 * scale[1] - 1), kBadRequest);
  int starts = 0, bosses = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    const bool room = (i % width) % 2 == 0 && (i / width) % 2 == 0;
    const int code = codes[i];
    Require(code == -1 || (room ? code >= kNormal && code <= kBase : code == -2), kBadRequest);
    starts += code == kBase;
    bosses += code == kBoss;
  }
  Require(starts == 1 && bosses == 1, kBadRequest);
  return codes;
}

// The rooms beside a room through passages.
std::vector<int> Linked(const Json& cells, int width, int room) {
  std::vector<int> rooms;
  const int count = static_cast<int>(cells.size());
  for (const auto [wall, next] : {std::pair{room - width, room - 2 * width}, std::pair{room + width, room + 2 * width},
                                  std::pair{room + 1, room + 2}, std::pair{room - 1, room - 2}}) {
    if (next < 0 || next >= count) continue;
    if ((wall == room + 1 || wall == room - 1) && next / width != room / width) continue;
    if (cells[wall].Int("roomType") != -2 || cells[next].Int("roomType") <= 0) continue;
    rooms.push_back(next);
  }
  return rooms;
}

int Width(const Json& map) { return 2 * Ints(MapRow(map.Text("mapID")).Text("mapScale")).at(0) - 1; }

Json RoguelikeInfo(Request& request) {
  Run run(request.Player());
  Json reply = Json::Object({{"userroguelikemaps", run.AllMaps()}});
  if (!run.IsRunning()) return reply;
  reply["userroguelikerooms"] = run.RoomRows();
  reply["userroguelikechars"] = run.Rows(run.Chars());
  reply["userroguelikearmss"] = run.Rows(run.Arms());
  reply["userroguelikesingleteams"] = run.Rows(run.Teams());
  reply["userroguelikemonsters"] = run.Rows(run.Monsters());
  reply["userroguelikeitems"] = run.Rows(run.Items());
  reply["userroguelikeitrainlines"] = run.Rows(run.Lines());
  reply["userroguelikeorder"] =
      run.Order().IsNull() ? Json::Object({{"armsidInfo", ""}, {"orderCost", 0}}) : run.Order();
  return reply;
}

// The run's dolls: the ones the player set, else the mode's first two; the others may join on the way.
// A doll joins the run at level 1 with her base arms in their first skin and job; answers the arms' id.
// An arms joins the run in its first skin and job, at full strength and with a small reserve in the depot.
constexpr int kReserve = 2;

Json& AddArms(Run& run, const std::string& armsId) {
  const Json* arms = FindIn("roguelikearmsbasedata", "armsid", armsId);
  return run.Arms()[armsId] = Json::Object({{"armsid", armsId},
                                            {"skinid", arms ? arms->Text("initialSkinid") : ""},
                                            {"jobid", arms ? arms->IntOr("initialJobid") : 0},
                                            {"stockCount", kReserve},
                                            {"armsCount", FullStrength(armsId, 0, "")}});
}

std::string Enlist(Run& run, const std::string& charId) {
  const std::string armsId = FindIn("roguelikecharbasedata", "charid", charId)->Text("armsid");
  run.Chars()[charId] = Json::Object({{"charid", charId},
                                      {"armsid", armsId},
                                      {"level", 1},
                                      {"cmdLevel", 0},
                                      {"equipments", ""},
                                      {"jobids", ""},
                                      {"extendAttributes", ""}});
  AddArms(run, armsId);
  return armsId;
}

// The first team takes the chosen dolls in their order while a place of their row is free, six at most; the others
// wait in the hangar for another team.
std::vector<std::string> FirstTeam(const std::vector<std::string>& chosen) {
  std::map<int, int> inRow;
  std::vector<std::string> team;
  for (const std::string& id : chosen) {
    if (static_cast<int>(team.size()) == kMostDolls) break;
    if (int& row = inRow[CharBase(id).Int("charType")]; row < kRowPlaces) {
      ++row;
      team.push_back(id);
    }
  }
  return team;
}

// True when the server drew the team, the player having chosen none.
bool SeatDolls(Run& run, const Request& request) {
  std::vector<std::string> chosen;
  for (const std::string& id : request.List("gcs")) {
    if (FindIn("roguelikecharbasedata", "charid", id)) chosen.push_back(id);
  }
  const bool drawn = chosen.empty();
  if (drawn) {
    for (const Json& row : Set("roguelikecharbasedata").Items()) {
      if (static_cast<int>(chosen.size()) < kRunDolls) chosen.push_back(row.Text("charid"));
    }
  }
  Require(static_cast<int>(chosen.size()) <= kMostChosen, kBadRequest);
  run.Chars() = Json::Object();
  run.Arms() = Json::Object();
  for (const std::string& id : chosen) Enlist(run, id);
  run.Teams() = Json::Array();
  for (int teamId = 1; teamId <= 3; ++teamId) {
    run.Teams().Append(Json::Object({{"teamid", teamId},
                                     {"battleCount", 0},
                                     {"roomIndex", -1},
                                     {"teamData", teamId == 1 ? Join(std::vector<std::string>(), ",") : ""}}));
  }
  run.Teams().Items()[0]["teamData"] = PackedTeam(FirstTeam(chosen));
  return drawn;
}

// A new monster of the kind in the room, not yet shown: the map shows it appear.
Json& Hatch(Run& run, const Json& kind, int room) {
  int index = 0;
  for (const Json& monster : run.Monsters().Items()) {
    if (monster.Text("monsterID") == kind.Text("monsterID")) index = std::max(index, monster.Int("index") + 1);
  }
  Json monster = Json::Object({{"monsterID", kind.Text("monsterID")},
                               {"battleEventID", Set("roguelikemapbattleevent")[0].Text("battleEventID")},
                               {"skinid", kind.TextOr("monsterSkin")},
                               {"index", index},
                               {"state", kMonsterIdle},
                               {"roomIndex", room},
                               {"actionPoint", kind.IntOr("allActionPoint") << kRoundBits},
                               {"displayFlag", 1}});
  return run.Monsters().Append(std::move(monster));
}

Json RoguelikeStart(Request& request) {
  Account& account = request.Player();
  Run run(account);
  const std::string& mapId = request.Text("gmi");
  const Json& row = MapRow(mapId);
  Require(row.Int("state") == 1 && !run.IsRunning(), kNotAllowed);
  const std::vector<int> codes = CheckedLayout(row, request);
  // The entry: an item and stamina, as the map's cost names them.
  const std::vector<std::string> cost = Split(Replace(Replace(row.Text("cost"), "[", ""), "]", ""), ",");
  if (cost.size() == 3) {
    account.TakeItem(cost[0], ParseInt(cost[1]));
    account.Pay(kOil, ParseInt(cost[2]));
  }
  Json& map = run.Map(mapId);
  map["mapShape"] = request.Text("gms");
  map["mapDetail"] = request.Text("gmd");
  map["mapState"] = kPlay;
  map["rounds"] = 1;
  map["eventCount"] = kExplorations;
  const std::vector<int> capital = Ints(row.TextOr("capital"));
  for (int i = 0; i < kResources; ++i) map[kResourceKeys[i]] = i < static_cast<int>(capital.size()) ? capital[i] : 0;
  run.Begin(mapId);
  Json cells = Json::Array();
  for (size_t i = 0; i < codes.size(); ++i) cells.Append(NewCell(static_cast<int>(i), codes[i] == -2 ? -2 : codes[i]));
  run.Cells() = cells;
  for (Json& cell : run.Cells().Items()) {
    if (cell.Int("roomType") == kBase) cell["state"] = kBuilt;
  }
  for (const int index : request.Ints("gris")) {
    Json& cell = run.Cell(index);
    Require(cell.Int("roomType") > 0, kBadRequest);
    cell["state"] = kRevealed;
  }
  map["randomState"] = SeatDolls(run, request) ? 1 : 0;
  map["charAddNum"] = 0;
  map["bossPassState"] = 0;
  run.Monsters() = Json::Array();
  // The lord of the swarm waits in its room, asleep until the room is found.
  for (const Json& kind : Set("roguelikemonster").Items()) {
    if (kind.IntOr("bossState") != 1) continue;
    for (const Json& cell : run.Cells().Items()) {
      if (cell.Int("roomType") != kBoss) continue;
      Json& boss = Hatch(run, kind, cell.Int("roomIndex"));
      boss["state"] = kMonsterAsleep;
      boss["displayFlag"] = 0;
      boss["skinid"] = kBossSkin;
    }
    break;
  }
  run.Items() = Json::Object();
  run.Lines() = Json::Array();
  run.Order() = Json::Object({{"armsidInfo", ""}, {"orderCost", 0}});
  return Json::Object({{"userroguelikemap", map},
                       {"userroguelikerooms", run.RoomRows()},
                       {"userroguelikesingleteams", run.Rows(run.Teams())},
                       {"userroguelikemonsters", run.Monsters()},
                       {"userroguelikecharlist", run.Rows(run.Chars())},
                       {"userroguelikearmslist", run.Rows(run.Arms())},
                       {"userroguelikeitemlist", Json::Array()}});
}

// Whether a room's event waits for its answer.
bool EventWaits(Run& run) {
  return std::ranges::any_of(run.Cells().Items(), [](const Json& cell) { return cell.Int("state") == kExplored; });
}

Json RoundEndPrepare(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kPlay && !EventWaits(run), kNotAllowed);
  map["mapState"] = kMonsters;
  // The monsters bred in the player's round have been shown by now; a map opened again keeps them in sight.
  for (Json& monster : run.Monsters().Items()) {
    if (monster.Int("state") != kMonsterDead) monster["displayFlag"] = 0;
  }
  return Json::Object();
}

// The loot of one step of the run: run resources only; what lies outside the run is none.
Json Settlement(const std::vector<int>& resources) {
  Json settlement =
      Json::Object({{"gradeid", 0}, {"itemInnerMap", ""}, {"charInnerList", Json::Array()}, {"itemOutMap", ""}});
  for (int i = 0; i < kResources; ++i) {
    settlement[kResourceKeys[i]] = i < static_cast<int>(resources.size()) ? resources[i] : 0;
  }
  for (const char* key : kOutsideKeys) settlement[key] = 0;
  return settlement;
}

void AgeBridges(Run& run, Json& map, Json& items);

// The round closes: every monster may move again, the round counts on, and the lines are checked next.
Json RoundEnd(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kMonsters, kNotAllowed);
  Json changed = Json::Array();
  for (const int index : request.Ints("gria")) {
    Json& cell = run.Cell(index);
    if (cell.Int("state") != kBuilt) continue;
    cell["state"] = kEntered;
    cell["buildingID"] = "";
    changed.Append(cell);
  }
  Json monsters = Json::Array();
  for (Json& monster : run.Monsters().Items()) {
    if (monster.Int("state") != kMonsterMoved) continue;
    monster["state"] = kMonsterIdle;
    monster["actionPoint"] = monster.Int("actionPoint") & ~kRoundMask;
    monsters.Append(monster);
  }
  // Teams may fight again.
  Json teams = Json::Array();
  for (Json& team : run.Teams().Items()) {
    team["battleCount"] = 0;
    teams.Append(team);
  }
  Json items = Json::Array();
  AgeBridges(run, map, items);
  // The order is delivered into the stock of its arms.
  Json arms = Json::Array();
  std::vector<std::string> added;
  const std::vector<std::string> order = Split(run.Order().IsNull() ? "" : run.Order().TextOr("armsidInfo"), ",");
  for (size_t i = 0; i + 1 < order.size(); i += 2) {
    const int count = ParseInt(order[i + 1]);
    if (!run.Arms().Has(order[i]) || count <= 0) continue;
    Json& record = run.Arms()[order[i]];
    record["stockCount"] = record.Int("stockCount") + count;
    arms.Append(record);
    added.push_back(order[i]);
    added.push_back(std::to_string(count));
  }
  map["rounds"] = map.Int("rounds") + 1;
  map["eventCount"] = kExplorations;
  map["mapState"] = kRoundStart;
  Json reply = Json::Object(
      {{"userroguelikemap", map}, {"userroguelikemonsterlist", monsters}, {"userroguelikesingleteams", teams}});
  if (!changed.empty()) reply["userroguelikerooms"] = changed;
  // The bridges laid count their rounds down, and those that lapse leave their walls.
  if (!items.empty()) reply["userroguelikeitemlist"] = items;
  if (!added.empty()) {
    run.Order() = Json::Object({{"armsidInfo", ""}, {"orderCost", 0}});
    reply["userroguelikearmsset"] = arms;
    reply["userroguelikeorder"] = run.Order();
    reply["armsstockaddinfo"] = Join(added, ",");
  }
  return reply;
}

std::vector<int> LineYield(const Run& run, const Json& map, const Json& line);
void LeaveRooms(Run& run, const Json& line, Json& changed);

// The trains deliver: a running line whose run is over pays one delivery and sets out again; a line whose route the
// client found broken stops.
Json CollectTrainLine(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kRoundStart, kNotAllowed);
  const std::vector<int> broken = request.Ints("rtlia");
  std::vector<int> paid(kResources, 0);
  Json lines = Json::Array();
  Json rooms = Json::Array();
  bool delivered = false;
  for (Json& line : run.Lines().Items()) {
    if (line.Int("state") != 1) continue;
    if (std::ranges::find(broken, line.Int("trainLineid")) != broken.end()) {
      line["state"] = 2;
      LeaveRooms(run, line, rooms);
      lines.Append(line);
      continue;
    }
    std::vector<int> info = Ints(line.Text("trainLineInitInfo"));
    info.resize(3, 0);
    if (map.Int("rounds") - info[0] < line.Int("runRound")) continue;
    const std::vector<int> yield = LineYield(run, map, line);
    for (int k = 0; k < kResources; ++k) paid[k] += yield[k];
    info[0] = map.Int("rounds");
    line["trainLineInitInfo"] = fmt::format("{},{},{}", info[0], info[1], info[2]);
    lines.Append(line);
    delivered = true;
  }
  for (int k = 0; k < kResources; ++k) map[kResourceKeys[k]] = map.Int(kResourceKeys[k]) + paid[k];
  map["mapState"] = kPlay;
  Json reply = Json::Object({{"userroguelikemap", map}});
  if (!lines.empty()) reply["userrogueliketrainlinelist"] = lines;
  if (!rooms.empty()) reply["userroguelikerooms"] = rooms;
  if (delivered) reply["roguelikesettlement"] = Settlement(paid);
  return reply;
}

// Opening a room: its hidden neighbours come into view, and the room keeps its event until it is answered.
Json TriggerEvent(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kPlay && map.Int("eventCount") > 0 && !EventWaits(run), kNotAllowed);
  const int index = request.Int("gri");
  Json& room = run.Cell(index);
  Require(room.Int("roomType") > 0 && room.Int("state") == kRevealed, kNotAllowed);
  const std::vector<int> linked = Linked(run.Cells(), Width(map), index);
  Json changed = Json::Array();
  for (const int next : request.Ints("gris")) {
    Require(std::ranges::find(linked, next) != linked.end(), kBadRequest);
    Json& cell = run.Cell(next);
    if (cell.Int("state") != kHidden) continue;
    cell["state"] = kRevealed;
    changed.Append(cell);
  }
  const bool hasEvent = !room.Text("eventID").empty();
  room["state"] = hasEvent ? kExplored : kEntered;
  map["eventCount"] = map.Int("eventCount") - 1;
  changed.Append(room);
  Json reply = Json::Object({{"userroguelikemap", map}, {"userroguelikerooms", changed}});
  // A boss found in its room wakes, and takes its turns from this round on.
  Json woken = Json::Array();
  for (Json& monster : run.Monsters().Items()) {
    if (monster.Int("roomIndex") != index || monster.Int("state") != kMonsterAsleep) continue;
    monster["state"] = kMonsterIdle;
    woken.Append(monster);
  }
  if (!woken.empty()) reply["userroguelikemonsterlist"] = woken;
  return reply;
}

Json& ItemOf(Run& run, const std::string& id);

// What a choice asks of the run, as the client checks it: the round, the dolls, a key item held.
void RequireChoiceOpen(Run& run, const Json& map, const Json& choice) {
  const std::vector<int> rounds = Ints(choice.TextOr("roundRequireStr"));
  if (rounds.size() == 2) Require(map.Int("rounds") >= rounds[0] && map.Int("rounds") <= rounds[1], kNotAllowed);
  for (const std::string& charId : SplitList(choice.TextOr("charidRequireStr"))) {
    Require(run.Chars().Has(charId), kNotAllowed);
  }
  const std::vector<std::string> keys = SplitList(choice.TextOr("eventKeyItemRequireStr"));
  if (!keys.empty()) {
    Require(
        std::ranges::any_of(
            keys, [&run](const std::string& id) { return run.Items().Has(id) && run.Items()[id].Int("number") > 0; }),
        kNotAllowed);
  }
}

// The first of a reward's "|"-separated rows.
std::string FirstRow(const Json& choice, std::string_view key) { return Split(choice.TextOr(key), "|")[0]; }

// The key items and equipment of a choice's first reward row go into the run's stock; the changed items are appended
// and the gain answered as a settlement's "id,count,..." text.
std::string GrantChoiceItems(Run& run, const Json& choice, Json& items) {
  std::vector<std::pair<std::string, int>> gained;
  const auto gain = [&gained](const std::string& id, int count) {
    auto kept = std::ranges::find(gained, id, &std::pair<std::string, int>::first);
    if (kept == gained.end()) return gained.emplace_back(id, count), void();
    kept->second += count;
  };
  for (const std::string& id : SplitList(FirstRow(choice, "eventKeyItemRewardStr"))) gain(id, 1);
  const std::vector<std::string> pieces = SplitList(FirstRow(choice, "equipmentIDRewardStr"));
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) gain(pieces[i], ParseInt(pieces[i + 1]));
  std::vector<std::string> inner;
  for (const auto& [id, count] : gained) {
    Json& item = ItemOf(run, id);
    item["number"] = item.Int("number") + count;
    items.Append(item);
    inner.push_back(fmt::format("{},{}", id, count));
  }
  return Join(inner, ",");
}

// What a choice brings from outside the run, the account's resources and items, its settlement shows; the map records
// it ("priceRewardRecord", "itemRewardRecord") until the run is submitted, which pays it.
void GrantOutside(Json& map, const Json& choice, Json& settlement) {
  const std::vector<int> resources = Ints(FirstRow(choice, "outResourceRewardStr"));
  std::vector<int> record = Ints(map.TextOr("priceRewardRecord"));
  record.resize(kResourceCount, 0);
  bool gained = false;
  for (size_t i = 0; i < resources.size() && i < kResourceCount; ++i) {
    settlement[kOutsideKeys[i]] = resources[i];
    record[i] += resources[i];
    gained = gained || resources[i] != 0;
  }
  if (gained) map["priceRewardRecord"] = Join(record);
  const std::vector<std::string> pieces = SplitList(FirstRow(choice, "outItemRewardStr"));
  if (pieces.size() < 2) return;
  std::vector<std::string> items = SplitList(map.TextOr("itemRewardRecord"));
  for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
    size_t kept = 0;
    while (kept + 1 < items.size() && items[kept] != pieces[i]) kept += 2;
    if (kept + 1 < items.size()) {
      items[kept + 1] = std::to_string(ParseInt(items[kept + 1]) + ParseInt(pieces[i + 1]));
    } else {
      items.insert(items.end(), {pieces[i], pieces[i + 1]});
    }
  }
  map["itemRewardRecord"] = Join(items);
  settlement["itemOutMap"] = Join(pieces);
}

// The choice of the room's event: its cost is paid and its reward given, and the monsters breed next. A battle choice
// only sets up its battle; the event waits until the battle is won.
Json TriggerEventChoice(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Json& room = run.Cell(request.Int("gri"));
  Require(room.Int("state") == kExplored && RoomOffers(room, request.Text("ei")), kNotAllowed);
  const Json* event = FindIn("roguelikemapevent", "eventID", request.Text("ei"));
  Require(event, kUnknownId);
  const std::vector<std::string> choices = Split(event->Text("choiceStr"), ",");
  Require(std::ranges::find(choices, request.Text("ci")) != choices.end(), kUnknownId);
  const Json& choice = *FindIn("roguelikemapchoice", "choiceID", request.Text("ci"));
  RequireChoiceOpen(run, map, choice);
  if (choice.Int("choiceType") == kBattleEvent) {
    Require(!choice.Text("battleEventsetID").empty(), kNotAllowed);
    const std::string battle =
        fmt::format("{}_{},{}", request.Text("ei"), request.Text("ci"), choice.Text("battleEventsetID"));
    std::vector<std::string> battles = SplitList(room.Text("battleEvent"), '|');
    if (std::ranges::find(battles, battle) == battles.end()) battles.push_back(battle);
    room["battleEvent"] = Join(battles, "|");
    return Json::Object(
        {{"userroguelikemap", map}, {"userroguelikeroom", room}, {"roguelikesettlement", Settlement({})}});
  }
  const std::vector<int> cost = Ints(choice.TextOr("baseResourceCostStr"));
  for (size_t i = 0; i < cost.size() && i < kResources; ++i) {
    Require(map.Int(kResourceKeys[i]) >= cost[i], kNotEnough);
    map[kResourceKeys[i]] = map.Int(kResourceKeys[i]) - cost[i];
  }
  const std::vector<int> reward = Ints(FirstRow(choice, "baseResourceRewardStr"));
  for (size_t i = 0; i < reward.size() && i < kResources; ++i)
    map[kResourceKeys[i]] = map.Int(kResourceKeys[i]) + reward[i];
  Json items = Json::Array();
  const std::string inner = GrantChoiceItems(run, choice, items);
  room["state"] = kEntered;
  room["choiceInfo"] = fmt::format("{},{},0", request.Text("ei"), request.Text("ci"));
  map["mapState"] = kCreateEnemy;
  // A recruiting choice (kind 4) offers one of up to three of the mode's dolls that the run lacks.
  if (choice.Int("choiceType") == kRoguelikeRecruit) {
    std::vector<std::string> candidates;
    for (const Json& row : Set("roguelikecharbasedata").Items()) {
      if (!run.Chars().Has(row.Text("charid")) && candidates.size() < 3) candidates.push_back(row.Text("charid"));
    }
    if (!candidates.empty()) map["roleOptions"] = "1:" + Join(candidates, ",");
  }
  Json settlement = Settlement(reward);
  settlement["itemInnerMap"] = inner;
  GrantOutside(map, choice, settlement);
  Json reply =
      Json::Object({{"userroguelikemap", map}, {"userroguelikeroom", room}, {"roguelikesettlement", settlement}});
  if (!items.empty()) reply["userroguelikeitemlist"] = items;
  // A doll that answers: the first of the mode's dolls that the run lacks joins it at once.
  const std::vector<int> joins = Ints(choice.TextOr("charReward"));
  if (!joins.empty() && joins[0] > 0) {
    for (const Json& row : Set("roguelikecharbasedata").Items()) {
      const std::string charId = row.Text("charid");
      if (run.Chars().Has(charId)) continue;
      const std::string armsId = Enlist(run, charId);
      reply["userroguelikechars"] = Json::Array({run.Chars()[charId]});
      reply["userroguelikearmss"] = Json::Array({run.Arms()[armsId]});
      reply["roguelikesettlement"]["charInnerList"].Append(charId);
      map["charAddNum"] = map.Int("charAddNum") + 1;
      reply["userroguelikemap"] = map;
      break;
    }
  }
  // A choice that names a monster wakes one of that kind in the room.
  if (const Json* kind = FindIn("roguelikemonster", "monsterID", choice.TextOr("monsterID"))) {
    reply["userroguelikemonsterlist"] = Json::Array({Hatch(run, *kind, request.Int("gri"))});
  }
  return reply;
}

// The jobs that the room's answered choice gives: one group of dolls a job, in the order of the choice's list. Each
// doll named learns the job; a room gives its jobs once.
Json GetJobReward(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Json& room = run.Cell(request.Int("gri"));
  const std::vector<std::string> info = Split(room.Text("choiceInfo"), ",");
  Require(info.size() == 3 && info[2] == "0", kNotAllowed);
  const Json* choice = FindIn("roguelikemapchoice", "choiceID", info[1]);
  Require(choice, kUnknownId);
  const std::vector<int> jobs = Ints(choice->TextOr("jobIDRewardStr"));
  Require(!jobs.empty(), kNotAllowed);
  const std::vector<std::string> groups = Split(request.Text("gcs"), "|");
  Require(groups.size() == jobs.size(), kBadRequest);
  Json changed = Json::Array();
  for (size_t i = 0; i < jobs.size(); ++i) {
    for (const std::string& charId : SplitList(groups[i])) {
      Json& doll = CharOf(run, charId);
      std::vector<int> learned = Ints(doll.Text("jobids"));
      if (std::ranges::find(learned, jobs[i]) == learned.end()) learned.push_back(jobs[i]);
      doll["jobids"] = Join(learned);
      changed.Append(doll);
    }
  }
  room["choiceInfo"] = fmt::format("{},{},1", info[0], info[1]);
  return Json::Object({{"userroguelikemap", map}, {"userroguelikecharset", changed}, {"userroguelikeroom", room}});
}

// One of the dolls on offer joins the run, with her own arms.
Json ChooseRole(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  const std::vector<std::string> offer = Split(map.Text("roleOptions"), ":");
  Require(offer.size() == 2, kNotAllowed);
  const std::vector<std::string> candidates = SplitList(offer[1]);
  const std::string& charId = request.Text("rras");
  Require(std::ranges::find(candidates, charId) != candidates.end(), kNotAllowed);
  const std::string armsId = Enlist(run, charId);
  map["roleOptions"] = "";
  map["charAddNum"] = map.Int("charAddNum") + 1;
  return Json::Object({{"userroguelikemap", map},
                       {"userroguelikearmss", Json::Array({run.Arms()[armsId]})},
                       {"userroguelikechars", Json::Array({run.Chars()[charId]})}});
}

// The rooms that the client reports breed a monster each when the dice fall under their rate, out of ten thousand.
Json MonsterGenerate(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kCreateEnemy, kNotAllowed);
  const std::vector<int> rooms = request.Ints("gris");
  const std::vector<int> rates = request.Ints("mgs");
  Require(rooms.size() == rates.size(), kBadRequest);
  std::vector<Json> kinds;
  for (const Json& kind : Set("roguelikemonster").Items()) {
    if (kind.IntOr("bossState") != 1) kinds.push_back(kind);
  }
  Json born = Json::Array();
  for (size_t i = 0; i < rooms.size() && !kinds.empty(); ++i) {
    const Json& room = run.Cell(rooms[i]);
    Require(room.Int("state") == kEntered, kBadRequest);
    if (Dice().Range(0, 10000) >= std::min(rates[i], room.Int("monsterGenerationRate"))) continue;
    born.Append(Hatch(run, kinds[Dice().Range(0, static_cast<int>(kinds.size()))], rooms[i]));
  }
  map["mapState"] = kPlay;
  return Json::Object({{"userroguelikemap", map}, {"userroguelikemonsters", born}});
}

Json& FindMonster(Run& run, const std::string& id, int index) {
  for (Json& monster : run.Monsters().Items()) {
    if (monster.Text("monsterID") == id && monster.Int("index") == index) return monster;
  }
  Refuse(kUnknownId);
}

// The map in its monsters' turn and the monster that takes its turn ("mi", "i"), with its kind and its action points
// once it has spent "ap" of what is left this round, within its kind's limit.
struct MonsterStep {
  Json& map;
  Json& monster;
  const Json& kind;
  int actionPoint;
};

MonsterStep StepOf(Run& run, Request& request) {
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kMonsters, kNotAllowed);
  Json& monster = FindMonster(run, request.Text("mi"), request.Int("i"));
  Require(monster.Int("state") == kMonsterIdle, kNotAllowed);
  const Json* kind = FindIn("roguelikemonster", "monsterID", monster.Text("monsterID"));
  const int spent = request.Int("ap");
  const int left = monster.Int("actionPoint") >> kRoundBits;
  const int used = monster.Int("actionPoint") & kRoundMask;
  Require(kind && spent >= 0 && spent <= std::min(left, kind->IntOr("actionPoint") - used), kBadRequest);
  return {map, monster, *kind, ((left - spent) << kRoundBits) | (used + spent)};
}

// The rooms that a monster wore down on its way, their states ("grss") and durability ("dv"), answered as the rooms
// changed. A monster only wears rooms down.
Json WearDown(Run& run, Request& request, const std::vector<int>& rooms) {
  const std::vector<int> states = request.Ints("grss");
  const std::vector<int> durability = request.Ints("dv");
  Require(rooms.size() == states.size() && rooms.size() == durability.size(), kBadRequest);
  Json changed = Json::Array();
  for (size_t i = 0; i < rooms.size(); ++i) {
    Json& cell = run.Cell(rooms[i]);
    Require(durability[i] <= cell.Int("durabilityValue") && states[i] <= cell.Int("state"), kBadRequest);
    cell["durabilityValue"] = std::max(0, durability[i]);
    cell["state"] = states[i];
    if (cell.Int("state") < kBuilt) cell["buildingID"] = "";
    changed.Append(cell);
  }
  return changed;
}

// A monster's turn without a battle: where it went and the rooms it wore down. It is done for the round; on a trap
// (a building of type 6) it dies, and its loot is paid.
Json MonsterMoveNoBattle(Request& request) {
  Run run(request.Player());
  const auto [map, monster, kind, actionPoint] = StepOf(run, request);
  Json& target = run.Cell(request.Int("gri"));
  Require(target.Int("roomType") > 0, kBadRequest);
  monster["actionPoint"] = actionPoint;
  const std::vector<int> rooms = request.Ints("gris");
  const Json changed = WearDown(run, request, rooms);
  // A team that gave up its forced battle has fought for this round.
  if (request.Int("ti") != 0) {
    Json& team = TeamOf(run, request.Int("ti"));
    team["battleCount"] = -1;
  }
  monster["roomIndex"] = request.Int("gri");
  monster["state"] = kMonsterMoved;
  Json reply = Json::Object({{"userroguelikemap", map}, {"userroguelikemonster", monster}});
  const Json* trap = FindIn("roguelikebuilding", "buildingID", target.Text("buildingID"));
  if (trap && trap->Int("buildingType") == 6) {
    // Flagged, so that the map plays the death as the monster's next turn.
    monster["state"] = kMonsterDead;
    monster["displayFlag"] = 1;
    const std::vector<int> loot = Ints(kind.TextOr("baseResourceRewardStr"));
    for (size_t i = 0; i < loot.size() && i < kResources; ++i)
      map[kResourceKeys[i]] = map.Int(kResourceKeys[i]) + loot[i];
    reply["roguelikesettlement"] = Settlement(loot);
    reply["userroguelikemonster"] = monster;
  }
  if (!changed.empty()) reply["userroguelikerooms"] = changed;
  Json teams = PutOutOfBattle(run, rooms);
  if (request.Int("ti") != 0) teams.Append(TeamOf(run, request.Int("ti")));
  if (!teams.empty()) reply["userroguelikesingleteams"] = teams;
  return reply;
}

Json RoguelikeSubmit(Request& request) {
  Account& account = request.Player();
  Run run(account);
  const std::string& mapId = request.Text("gmi");
  Json& map = run.Running(mapId);
  int score = 0;
  const int weights[kResources] = {4, 6, 4, 0, 8};
  for (int i = 0; i < kResources; ++i) score += std::max(0, map.Int(kResourceKeys[i])) * weights[i];
  const int resourceScore = score;
  const Json& row = MapRow(mapId);
  const int randomScore = map.Int("randomState") == 1 ? row.Int("randomCharScore") : 0;
  const int addedScore = map.Int("charAddNum") * row.Int("charAddScore");
  // As the score box shows it: a boss felled scores 50000, and 500 more for each round under the zone's target.
  const int bossScore = map.Int("bossPassState") > 0
                            ? 50000 + std::max(0, 500 * (row.Int("bossDefeatScore") - map.Int("bossPassState")))
                            : 0;
  score += randomScore + addedScore + bossScore;
  // The total is the sum of the lines the settlement shows, the wonder's among them.
  if (Contains(map.Text("baseProjectids"), "[SKU022]")) {
    if (const Json* wonder = FindIn("roguelikebaseproject", "baseProjectid", "SKU022"))
      score += wonder->Int("scoreAdd");
  }
  map["firstScore"] = std::max(map.Int("firstScore"), score);
  // The zone's grades are reached from the best down; below the last, the run has none.
  int grade = 0;
  if (const Json* zone = FindZone(mapId)) {
    const std::vector<int> thresholds = Ints(zone->Text("Score"));
    grade = static_cast<int>(thresholds.size()) + 1;
    for (size_t i = 0; i < thresholds.size(); ++i) {
      if (score >= thresholds[i]) {
        grade = static_cast<int>(i) + 1;
        break;
      }
    }
  }
  std::vector<int> resources;
  for (const char* key : kResourceKeys) resources.push_back(map.Int(key));
  Json scoreData = Json::Object({{"randomStartScore", randomScore},
                                 {"charAddScore", addedScore},
                                 {"resourceScore", resourceScore},
                                 {"bossDefeatScore", bossScore},
                                 {"scoreRank", grade},
                                 {"totalScore", score},
                                 {"charAddNum", map.Int("charAddNum")},
                                 {"resource", Join(resources)}});
  // Oil for every ten points, and the zone's loot once a grade is reached.
  Reward reward(account);
  Price oil{};
  oil[kOil] = score / 10;
  reward.Resources(oil);
  // What the run brought home from its choices.
  const std::vector<int> brought = Ints(map.TextOr("priceRewardRecord"));
  Price outside{};
  for (size_t i = 0; i < brought.size() && i < outside.size(); ++i) outside[i] = brought[i];
  reward.Resources(outside);
  const std::vector<std::string> items = SplitList(map.TextOr("itemRewardRecord"));
  for (size_t i = 0; i + 1 < items.size(); i += 2) reward.Item(items[i], ParseInt(items[i + 1]));
  if (const Json* zone = FindZone(mapId); zone && grade <= static_cast<int>(Ints(zone->Text("Score")).size())) {
    for (const std::string& entry : Split(Replace(Replace(zone->Text("Loot"), "[", ""), "]", ""), ",")) {
      const std::vector<std::string> loot = Split(entry, "_");
      if (loot.size() == 2) reward.Item(loot[0], ParseInt(loot[1]));
    }
  }
  run.End(mapId);
  return Json::Object({{"settlement", Json::Array({reward.Settlement()})},
                       {"userroguelikemap", run.Map(mapId)},
                       {"roguelikemapscoredata", scoreData}});
}

// The other commanders of a ranking: names of our own, with scores that a zone's level multiplies.
constexpr std::pair<const char*, int> kRunRivals[] = {
    {"灰色の渡り鳥", 610}, {"ミズハ", 575},   {"線路番トウマ", 540}, {"霧笛", 512},       {"カナエ", 488},
    {"旧市街の犬", 455},   {"ユキシロ", 430}, {"鉄骨", 401},         {"アサギ", 377},     {"夜行列車", 350},
    {"ルカ", 322},         {"終点の灯", 298}, {"コハク", 270},       {"錆びた汽笛", 244}, {"ナギ", 219},
    {"転轍手", 191},       {"シオン", 166},   {"北の操車場", 140},   {"ヒナタ", 118},     {"枕木", 95},
    {"ソラ", 71},          {"信号灯", 52},    {"ミオ", 33},          {"見習い機関士", 12}};

// A ranking of the rivals and the player's best of the mode, best first, places from 0; it carries the current time.
Json Rank(Request& request) {
  Account& account = request.Player();
  Run run(account);
  const std::string& mapId = request.Text("gmi");
  const Json& map = run.Map(mapId);
  const int mode = std::clamp(request.Int("repi"), 0, 2);
  const char* scoreKeys[] = {"firstScore", "secondScore", "thirdScore"};
  const int level = std::max(1, MapRow(mapId).Int("mapLevel"));
  struct Entry {
    std::string value;
    int score;
  };
  std::vector<Entry> entries;
  for (size_t i = 0; i < std::size(kRunRivals); ++i) {
    entries.push_back(
        {fmt::format("{}_{}", 7100 + i, kRunRivals[i].first), kRunRivals[i].second * level * (mode + 2) / 2});
  }
  const std::string own = fmt::format("{}_{}", account.Uid(), account.Profile().TextOr("gamename"));
  const int score = map.Int(scoreKeys[mode]);
  if (score > 0) entries.push_back({own, score});
  std::ranges::stable_sort(entries, std::greater(), &Entry::score);
  Json list = Json::Array();
  Json ownRow;
  for (size_t rank = 0; rank < entries.size(); ++rank) {
    Json row = Json::Object(
        {{"value", entries[rank].value}, {"score", entries[rank].score}, {"rank", static_cast<int>(rank)}});
    if (entries[rank].value == own) ownRow = row;
    list.Append(std::move(row));
  }
  Json reply = Json::Object(
      {{"cacheranklist", Json::Object({{"orderList", std::move(list)}, {"milliseconds", std::to_string(Now())}})}});
  if (!ownRow.IsNull()) reply["cacherank"] = std::move(ownRow);
  return reply;
}

Json& ItemOf(Run& run, const std::string& id) {
  Json& item = run.Items()[id];
  if (item.IsNull()) item = Json::Object({{"itemid", id}, {"operation", ""}, {"number", 0}});
  return item;
}

// Each bomb kills the monsters of its room, but not the boss; their loot is paid.
Json UseBomb(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(request.Text("rii").starts_with("IEKRCIbomb"), kBadRequest);
  const std::vector<int> rooms = request.Ints("gria");
  Require(!rooms.empty(), kBadRequest);
  Json& item = ItemOf(run, request.Text("rii"));
  Require(item.Int("number") >= static_cast<int>(rooms.size()), kNotEnough);
  item["number"] = item.Int("number") - static_cast<int>(rooms.size());
  Json settlements = Json::Array();
  Json monsters = Json::Array();
  for (const int index : rooms) {
    Require(run.Cell(index).Int("roomType") > 0 && run.Cell(index).Int("state") >= kRevealed, kBadRequest);
    for (Json& monster : run.Monsters().Items()) {
      const Json* kind = FindIn("roguelikemonster", "monsterID", monster.Text("monsterID"));
      if (monster.Int("roomIndex") != index || monster.Int("state") == kMonsterDead || !kind ||
          kind->Int("bossState") == 1) {
        continue;
      }
      monster["state"] = kMonsterDead;
      monsters.Append(monster);
      const std::vector<int> loot = Ints(kind->TextOr("baseResourceRewardStr"));
      for (size_t k = 0; k < loot.size() && k < kResources; ++k) {
        map[kResourceKeys[k]] = map.Int(kResourceKeys[k]) + loot[k];
      }
      settlements.Append(Settlement(loot));
    }
  }
  return Json::Object({{"userroguelikemap", map},
                       {"roguelikesettlementlist", settlements},
                       {"userroguelikemonsterlist", monsters},
                       {"userroguelikeitemlist", Json::Array({item})}});
}

constexpr int kBridgeRounds = 2;

// A bridge joins two rooms where no passage was, for two rounds; the bridge item keeps "cell:rounds" of each.
Json UseBridge(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(request.Text("rii").starts_with("IEKRCIbridge"), kBadRequest);
  const std::vector<int> walls = request.Ints("gria");
  Require(!walls.empty(), kBadRequest);
  Json& item = ItemOf(run, request.Text("rii"));
  Require(item.Int("number") >= static_cast<int>(walls.size()), kNotEnough);
  const int width = Width(map);
  std::vector<std::string> codes = Split(map.Text("mapDetail"), ",");
  std::vector<std::string> laid = SplitList(item.Text("operation"));
  for (const int wall : walls) {
    // A new bridge takes the place of the remains of an old one.
    std::erase(laid, fmt::format("{}:0", wall));
    const int count = static_cast<int>(codes.size());
    Require(wall >= 0 && wall < count && ((wall % width) % 2 == 1) != ((wall / width) % 2 == 1), kBadRequest);
    const bool across = (wall / width) % 2 == 1;
    const int first = across ? wall - width : wall - 1, second = across ? wall + width : wall + 1;
    Require(codes[wall] == "-1" && run.Cell(first).Int("roomType") > 0 && run.Cell(second).Int("roomType") > 0,
            kNotAllowed);
    codes[wall] = "-2";
    run.Cell(wall)["roomType"] = -2;
    laid.push_back(fmt::format("{}:{}", wall, kBridgeRounds));
  }
  item["number"] = item.Int("number") - static_cast<int>(walls.size());
  item["operation"] = Join(laid, ",");
  map["mapDetail"] = Join(codes, ",");
  return Json::Object({{"userroguelikemap", map}, {"userroguelikeitemlist", Json::Array({item})}});
}

// The bridges that have served their rounds fall away at the round's end, leaving their remains.
void AgeBridges(Run& run, Json& map, Json& items) {
  std::vector<std::string> codes = Split(map.Text("mapDetail"), ",");
  for (auto& [id, item] : run.Items().Members()) {
    if (!id.starts_with("IEKRCIbridge") || item.Text("operation").empty()) continue;
    std::vector<std::string> kept;
    for (const std::string& entry : SplitList(item.Text("operation"))) {
      const std::vector<int> parts = SplitInts(entry, ':');
      if (parts.size() != 2) continue;
      // A lapsed bridge stays listed with no rounds left, so that the client draws what is left of it.
      if (parts[1] == 1) {
        codes[parts[0]] = "-1";
        run.Cell(parts[0])["roomType"] = -1;
      }
      kept.push_back(fmt::format("{}:{}", parts[0], std::max(parts[1] - 1, 0)));
    }
    item["operation"] = Join(kept, ",");
    items.Append(item);
  }
  map["mapDetail"] = Join(codes, ",");
}

// Battles, fought in the battle's roguelike mode by a run team against a battle event's enemies.

constexpr char kEventBattle[] = "event", kMonsterBattle[] = "monster";

Json MusterBattle(Run& run, int teamId, std::string_view battleEventId, Json context) {
  const Json* battle = FindIn("roguelikemapbattleevent", "battleEventID", battleEventId);
  Require(battle, kUnknownId);
  const std::vector<std::string> parts = SplitList(TeamOf(run, teamId).Text("teamData"));
  Require(!parts.empty(), kNotAllowed);
  Muster muster;
  for (size_t i = 0; i < parts.size(); i += 2) {
    const float squad = run.Arms()[CharOf(run, parts[i]).Text("armsid")].Float("armsCount");
    Require(squad > 0, kNotAllowed);
    muster.Doll(run.account(), parts[i], i == 0 ? 1 : 0);
    // She fights with the squad that the run has left her, and the submit keeps the share of it that survives.
    Json& units = muster.start["player"];
    Json& unit = units[units.size() - 1];
    const int stacks = static_cast<int>(std::ceil(squad));
    unit["hp"] = unit.Int("stackhp") * stacks;
    unit["hpMax"] = unit.Int("stackhp") * std::max(stacks, FullStrength(run, parts[i]));
    unit["stacks"] = stacks;
  }
  muster.Enemies(battle->Text("mobdata"), run.Map(context.Text("map")).Int("rounds") - 1)
      .Environments("EG0001", "EA0001");
  context["team"] = teamId;
  return StartBattle(run.account(), muster.start, std::move(context));
}

// A choice of the room's event that the room holds a battle for.
Json BattleStartCommon(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kPlay, kNotAllowed);
  const Json& room = run.Cell(request.Int("gri"));
  Require(room.Int("state") == kExplored && room.Text("eventID") == request.Text("ei"), kNotAllowed);
  const std::string key = request.Text("ei") + "_" + request.Text("ci") + "," + request.Text("bei");
  const std::vector<std::string> battles = SplitList(room.Text("battleEvent"), '|');
  Require(std::ranges::find(battles, key) != battles.end(), kNotAllowed);
  const Json context = Json::Object({{"kind", kEventBattle},
                                     {"map", request.Text("gmi")},
                                     {"room", request.Int("gri")},
                                     {"event", request.Text("ei")},
                                     {"choice", request.Text("ci")}});
  return Json::Object({{"battledata", MusterBattle(run, request.Int("ti"), request.Text("bei"), context)}});
}

// A monster's attack that a team takes on: the rooms it wore down on its way are kept, then the battle begins.
Json BattleStartMonster(Request& request) {
  Run run(request.Player());
  const auto [map, monster, kind, actionPoint] = StepOf(run, request);
  Json& team = TeamOf(run, request.Int("ti"));
  Require(team.Int("battleCount") != -1, kNotAllowed);
  const std::vector<int> rooms = request.Ints("gris");
  const Json changed = WearDown(run, request, rooms);
  monster["roomIndex"] = request.Int("gri");
  monster["actionPoint"] = actionPoint;
  // The team's battle counts once it has been fought, at the submit.
  const Json context = Json::Object({{"kind", kMonsterBattle},
                                     {"map", request.Text("gmi")},
                                     {"room", request.Int("gri")},
                                     {"monster", monster.Text("monsterID")},
                                     {"index", monster.Int("index")}});
  const std::string battleEvent = monster.Text("battleEventID").empty()
                                      ? Set("roguelikemapbattleevent")[0].Text("battleEventID")
                                      : monster.Text("battleEventID");
  Json reply = Json::Object({{"userroguelikemonster", monster},
                             {"userroguelikemap", map},
                             {"battledata", MusterBattle(run, request.Int("ti"), battleEvent, context)}});
  if (!changed.empty()) reply["userroguelikerooms"] = changed;
  if (Json teams = PutOutOfBattle(run, rooms); !teams.empty()) reply["userroguelikesingleteams"] = teams;
  return reply;
}

// The battle's end: the team's arms keep what they have left. A won event battle settles the room's choice; a won
// monster battle kills the monster and pays its loot; a lost one leaves the monster done for the round.
Json BattleSubmit(Request& request) {
  Account& account = request.Player();
  Run run(account);
  const Referee referee = RunningBattle(account);
  const Json battle = std::exchange(account["battle"], nullptr);
  const Json& context = battle["context"];
  Json& map = run.Running(context.Text("map"));
  Json arms = Json::Array();
  for (const Fighter& unit : referee.Units()) {
    if (unit.IsEnemy() || unit.data.Bool("isNpc") || !run.Chars().Has(unit.data.Text("charid"))) continue;
    // The squad keeps the share of its stacks that the battle left.
    const std::string& charId = unit.data.Text("charid");
    Json& worn = run.Arms()[run.Chars()[charId].Text("armsid")];
    const float left =
        static_cast<float>(unit.Stacks()) / static_cast<float>(std::max(1, unit.data.IntOr("stacks", unit.Stacks())));
    worn["armsCount"] = worn.Float("armsCount") * left;
    arms.Append(worn);
  }
  const bool won = referee.GetOutcome() == Referee::Outcome::Won;
  Json& room = run.Cell(context.Int("room"));
  Json reply = Json::Object({{"userroguelikearmss", arms}});
  std::vector<int> loot;
  std::string inner;
  if (context.Text("kind") == kEventBattle) {
    if (won) {
      const Json* choice = FindIn("roguelikemapchoice", "choiceID", context.Text("choice"));
      loot = Ints(choice ? FirstRow(*choice, "baseResourceRewardStr") : "");
      if (choice) {
        Json items = Json::Array();
        inner = GrantChoiceItems(run, *choice, items);
        if (!items.empty()) reply["userroguelikeitemlist"] = items;
      }
      room["state"] = kEntered;
      room["choiceInfo"] = fmt::format("{},{},0", context.Text("event"), context.Text("choice"));
      map["mapState"] = kCreateEnemy;
    }
  } else {
    Json& monster = FindMonster(run, context.Text("monster"), context.Int("index"));
    monster["state"] = won ? kMonsterDead : kMonsterMoved;
    if (won) monster["displayFlag"] = 1;
    if (won) {
      const Json* kind = FindIn("roguelikemonster", "monsterID", monster.Text("monsterID"));
      const std::vector<int> dead = Ints(kind ? kind->TextOr("baseResourceRewardStr") : "");
      for (size_t k = 0; k < dead.size() && k < kResources; ++k) {
        map[kResourceKeys[k]] = map.Int(kResourceKeys[k]) + dead[k];
      }
      reply["roguelikesettlementmonsterdead"] = Settlement(dead);
      // The round in which the boss fell: the sooner, the more the run scores.
      if (kind && kind->IntOr("bossState") == 1) map["bossPassState"] = map.Int("rounds");
    }
    reply["userroguelikemonster"] = monster;
    Json& team = TeamOf(run, context.Int("team"));
    team["battleCount"] = team.Int("battleCount") + 1;
    reply["userroguelikesingleteam"] = team;
  }
  for (size_t k = 0; k < loot.size() && k < kResources; ++k)
    map[kResourceKeys[k]] = map.Int(kResourceKeys[k]) + loot[k];
  Json settlement = Settlement(loot);
  settlement["itemInnerMap"] = inner;
  settlement["gradeid"] = won ? 1 : 3;
  reply["roguelikesettlement"] = settlement;
  reply["userroguelikemap"] = map;
  reply["userroguelikeroom"] = room;
  return reply;
}

// Teams and dolls.

// A level pays its row and brings what the doll's growth lists give at it: a piece of equipment into the stock and
// another arms of hers into the run. The job that a level opens needs no record: it follows from the level.
Json CharLevelUp(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Json& doll = CharOf(run, request.Text("rci"));
  const Json& base = CharBase(request.Text("rci"));
  PayRow(map, base.Text("levelBaseResourceCostStr"), doll.Int("level") - 1);
  doll["level"] = doll.Int("level") + 1;
  Json reply = Json::Object({{"userroguelikechar", doll}});
  const auto gained = [&](std::string_view list) {
    const std::vector<std::string> entries = Split(base.TextOr(list), ",");
    const size_t at = static_cast<size_t>(doll.Int("level") - 2);
    return at < entries.size() ? entries[at] : std::string();
  };
  if (const std::string piece = gained("equipmentGrowthStr"); !piece.empty()) {
    Json& item = run.Items()[piece];
    if (item.IsNull()) item = Json::Object({{"itemid", piece}, {"operation", ""}, {"number", 0}});
    item["number"] = item.Int("number") + 1;
    reply["userroguelikeitem"] = item;
  }
  if (const std::string arms = gained("unlockArmsidGrowthStr"); !arms.empty() && !run.Arms().Has(arms)) {
    reply["userroguelikearms"] = AddArms(run, arms);
  }
  return reply;
}

// The research that opens each of the first two command levels.
constexpr const char* kCommandResearch[] = {"SKU014", "SKU015"};

bool Researched(const Json& map, std::string_view project) {
  return Contains(map.Text("baseProjectids"), fmt::format("[{}]", project));
}

Json CharCmdUp(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Json& doll = CharOf(run, request.Text("rci"));
  const int level = doll.Int("cmdLevel");
  Require(level >= std::ssize(kCommandResearch) || Researched(map, kCommandResearch[level]), kNotAllowed);
  PayRow(map, CharBase(request.Text("rci")).Text("cmdBaseResourceCostStr"), level);
  doll["cmdLevel"] = level + 1;
  return Json::Object();
}

// Puts a piece into a doll's slot from the stock or from another doll, or empties the slot into the stock.
Json CharEquipment(Request& request) {
  Run run(request.Player());
  run.Running(request.Text("gmi"));
  Json& doll = CharOf(run, request.Text("rci"));
  const int slot = request.Int("rcsi");
  Require(slot == 0 || slot == 1, kBadRequest);
  const auto slots = [](const Json& row) {
    std::vector<std::string> worn = Split(row.Text("equipments"), ",");
    worn.resize(2);
    return worn;
  };
  std::vector<std::string> worn = slots(doll);
  Json changedItems = Json::Array();
  const auto stock = [&](const std::string& id, int count) {
    Json& item = run.Items()[id];
    if (item.IsNull()) item = Json::Object({{"itemid", id}, {"operation", ""}, {"number", 0}});
    Require(item.Int("number") + count >= 0, kNotEnough);
    item["number"] = item.Int("number") + count;
    changedItems.Append(item);
  };
  Json chars = Json::Array();
  if (!worn[slot].empty()) stock(worn[slot], 1);
  const std::string& piece = request.Text("rei");
  if (!piece.empty()) {
    const Json* record = FindIn("roguelikeequipment", "equipmentid", piece);
    Require(record, kUnknownId);
    // A piece made for some dolls, or for some kinds, fits no other.
    const std::vector<std::string> dolls = SplitList(record->TextOr("charRequireStr"));
    const std::vector<std::string> kinds = SplitList(record->TextOr("charTypeRequireStr"));
    Require(dolls.empty() || std::ranges::find(dolls, request.Text("rci")) != dolls.end(), kNotAllowed);
    Require(kinds.empty() || std::ranges::find(kinds, CharBase(request.Text("rci")).Text("charType")) != kinds.end(),
            kNotAllowed);
  }
  if (!piece.empty() && request.Text("rsci").empty()) {
    stock(piece, -1);
  } else if (!piece.empty()) {
    Json& source = CharOf(run, request.Text("rsci"));
    std::vector<std::string> theirs = slots(source);
    const int from = request.Int("rscsi");
    Require(from >= 0 && from < 2 && theirs[from] == piece, kNotAllowed);
    theirs[from].clear();
    source["equipments"] = Join(theirs, ",");
    chars.Append(source);
  }
  worn[slot] = piece;
  doll["equipments"] = Join(worn, ",");
  chars.Append(doll);
  return Json::Object({{"userroguelikecharlist", chars}, {"userroguelikeitemset", changedItems}});
}

// The base.

void PayRogue(Json& map, const std::vector<int>& cost) {
  for (size_t i = 0; i < cost.size() && i < kResources; ++i) Require(map.Int(kResourceKeys[i]) >= cost[i], kNotEnough);
  for (size_t i = 0; i < cost.size() && i < kResources; ++i)
    map[kResourceKeys[i]] = map.Int(kResourceKeys[i]) - cost[i];
}

// Research: the map keeps what it owns as "[id][id]"; a project costs more for each of its raising projects owned,
// and one whose earlier projects are not all owned is refused with "298".
Json BaseProjectUp(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  const std::string& id = request.Text("rbpi");
  const Json* project = FindIn("roguelikebaseproject", "baseProjectid", id);
  Require(project, kUnknownId);
  const bool owned = Researched(map, id);
  Require(!owned || project->Int("baseProjectType") == 2, kNotAllowed);
  for (const std::string& needed : SplitList(project->TextOr("preBaseProjectidsStr"))) {
    Require(Researched(map, needed), "298");
  }
  // A command is bought again only once it has cooled down, counted from the round it was bought.
  const std::vector<std::string> infos = SplitList(map.Text("baseProjectInfos"));
  for (size_t i = 0; i + 1 < infos.size(); i += 2) {
    if (infos[i] != id) continue;
    const int cooled =
        ParseInt(infos[i + 1]) + std::max(project->IntOr("roundCooling"), project->IntOr("roundContinued"));
    Require(map.Int("rounds") >= cooled, kNotAllowed);
  }
  std::vector<int> cost = Ints(project->TextOr("baseResourceCostStr"));
  const std::vector<int> raise = Ints(project->TextOr("baseResourceCostAddStr"));
  for (const std::string& raiser : SplitList(project->TextOr("baseProjectidsAddStr"))) {
    if (!Researched(map, raiser)) continue;
    for (size_t i = 0; i < cost.size() && i < raise.size(); ++i) cost[i] += raise[i];
  }
  PayRogue(map, cost);
  if (!owned) map["baseProjectids"] = map.Text("baseProjectids") + fmt::format("[{}]", id);
  // A command (kind 2) runs from this round.
  if (project->Int("baseProjectType") == 2) {
    // Project ids and their start rounds, alternating.
    const std::vector<std::string> before = SplitList(map.Text("baseProjectInfos"));
    std::vector<std::string> started;
    for (size_t i = 0; i + 1 < before.size(); i += 2) {
      if (before[i] == id) continue;
      started.push_back(before[i]);
      started.push_back(before[i + 1]);
    }
    started.push_back(id);
    started.push_back(std::to_string(map.Int("rounds")));
    map["baseProjectInfos"] = Join(started, ",");
  }
  // A command may bring resources and pieces of equipment along, each piece once.
  std::vector<int> reward;
  Json items = Json::Array();
  std::vector<std::string> inner;
  if (project->Int("baseProjectType") == 2) {
    reward = Ints(FirstRow(*project, "baseResourceRewardStr"));
    for (size_t i = 0; i < reward.size() && i < kResources; ++i) {
      map[kResourceKeys[i]] = map.Int(kResourceKeys[i]) + reward[i];
    }
    for (const std::string& piece : SplitList(FirstRow(*project, "equipmentRewardStr"))) {
      Json& item = ItemOf(run, piece);
      item["number"] = item.Int("number") + 1;
      items.Append(item);
      inner.push_back(piece + ",1");
    }
  }
  Json settlement = Settlement(reward);
  settlement["itemInnerMap"] = Join(inner, ",");
  Json reply = Json::Object({{"userroguelikemap", map}, {"roguelikesettlement", settlement}});
  if (!items.empty()) reply["userroguelikeitems"] = items;
  return reply;
}

Json GetBuilding(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Json& room = run.Cell(request.Int("gri"));
  Require(room.Int("state") == kBuilt && room.Int("roomType") != kBase, kNotAllowed);
  const Json* building = FindIn("roguelikebuilding", "buildingID", request.Text("bi"));
  Require(building, kUnknownId);
  // Another building may replace the one standing, but not itself, a locked one or the nest's own.
  Require(room.Text("buildingID") != request.Text("bi") && building->TextOr("buildingIcon") != "Room_3_1", kNotAllowed);
  const std::string lock = building->TextOr("lockState");
  Require(lock.empty() || Researched(map, lock), kNotAllowed);
  std::vector<int> cost = Ints(building->TextOr("baseResourceCostStr"));
  // The contractor takes its share off each resource, as the client shows it.
  if (const Json* contractor = FindIn("roguelikebaseproject", "baseProjectid", "SKU009");
      contractor && Researched(map, "SKU009")) {
    const std::vector<int> reduce = Ints(contractor->TextOr("buildingCostReduceStr"));
    for (size_t i = 0; i < cost.size() && i < reduce.size(); ++i) {
      cost[i] = static_cast<int>(static_cast<float>(cost[i]) * (1.0f + static_cast<float>(reduce[i]) / -100.0f));
    }
  }
  PayRogue(map, cost);
  room["buildingID"] = request.Text("bi");
  return Json::Object({{"userroguelikemap", map}, {"userroguelikeroom", room}});
}

// Railway reaches an entered room from a built room beside it, for the room kind's cost.
Json GetRailway(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  const int index = request.Int("gri");
  Json& room = run.Cell(index);
  Require(room.Int("state") == kEntered, kNotAllowed);
  const std::vector<int> linked = Linked(run.Cells(), Width(map), index);
  Require(std::ranges::any_of(linked, [&](int next) { return run.Cell(next).Int("state") == kBuilt; }), kNotAllowed);
  PayRogue(map, Ints(RoomKindRow(room.Int("roomType")).TextOr("baseResourceCostStr")));
  room["state"] = kBuilt;
  return Json::Object({{"userroguelikemap", map}, {"userroguelikeroom", room}});
}

// The room first, then those that lost their way to the base with it: all go back to entered, and teams there leave.
// Each room's railway is paid back, as the confirmation promises.
Json RemoveRailway(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  const std::vector<int> rooms = request.Ints("gris");
  Require(!rooms.empty(), kBadRequest);
  for (auto at = rooms.begin(); at != rooms.end(); ++at) {
    const Json& room = run.Cell(*at);
    Require(room.Int("state") == kBuilt && room.Int("roomType") != kBase, kNotAllowed);
    Require(std::find(rooms.begin(), at, *at) == at, kBadRequest);
  }
  Json changed = Json::Array();
  Json teams = Json::Array();
  for (const int index : rooms) {
    Json& room = run.Cell(index);
    const std::vector<int> cost = Ints(RoomKindRow(room.Int("roomType")).TextOr("baseResourceCostStr"));
    for (size_t i = 0; i < cost.size() && i < kResources; ++i)
      map[kResourceKeys[i]] = map.Int(kResourceKeys[i]) + cost[i];
    room["state"] = kEntered;
    room["buildingID"] = "";
    changed.Append(room);
    for (Json& team : run.Teams().Items()) {
      if (team.Int("roomIndex") != index) continue;
      team["roomIndex"] = -1;
      teams.Append(team);
    }
  }
  Json reply = Json::Object({{"userroguelikemap", map}, {"userroguelikerooms", changed}});
  if (!teams.empty()) reply["userroguelikesingleteams"] = teams;
  return reply;
}

const Json* UnitRow(std::string_view id) { return FindIn("rogueliketrainunit", "trainUnitid", id); }

// The percent that a resource room yields to a new line while `lines` lines already pass it.
int ResourcePercent(const Json& kind, int lines) {
  const std::vector<int> counts = Ints(kind.TextOr("trainLineCountArrayStr"));
  const std::vector<int> percents = Ints(kind.TextOr("resourcePercentArrayStr"));
  if (counts.empty() || percents.empty()) return 100;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (lines >= counts[i]) continue;
    if (i == 0 || i - 1 >= percents.size() || percents[i - 1] == -1) break;
    return percents[i - 1];
  }
  return percents.back();
}

// What one delivery of a linked line brings: each resource room's reward at its percent, rounded up, raised by the
// train's capacity and by the mining research, both truncated; the client shows the same sums.
std::vector<int> LineYield(const Run& run, const Json& map, const Json& line) {
  std::vector<int> yield(kResources, 0);
  std::vector<int> info = Ints(line.Text("trainLineInitInfo"));
  info.resize(3, 0);
  if (info[1] != 1) return yield;
  std::map<int, int> percents;
  const std::vector<int> pairs = Ints(line.TextOr("roomResourcePercent"));
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) percents[pairs[i]] = pairs[i + 1];
  std::vector<std::vector<int>> research;
  for (const char* project : {"SKU005", "SKU006", "SKU007"}) {
    const Json* row = FindIn("roguelikebaseproject", "baseProjectid", project);
    if (row && Researched(map, project)) research.push_back(Ints(row->TextOr("baseResourceAddPercentStr")));
  }
  const Json& cells = const_cast<Run&>(run).Cells();
  for (const int index : Ints(line.Text("roomIndexs"))) {
    if (index < 0 || index >= static_cast<int>(cells.size())) continue;
    const Json& cell = cells.Items()[index];
    if (cell.Int("roomType") != 2) continue;
    const std::vector<int> reward = Ints(RoomKindRow(2).TextOr("baseResourceRewardStr"));
    const float p = percents.contains(index) ? static_cast<float>(percents[index]) / 100.0f : 1.0f;
    for (int k = 0; k < kResources; ++k) {
      const int base =
          static_cast<int>(std::ceil(p * static_cast<float>(k < static_cast<int>(reward.size()) ? reward[k] : 0)));
      int bonus = 0;
      for (const std::vector<int>& row : research) {
        const int add = k < static_cast<int>(row.size()) ? row[k] : 0;
        bonus += static_cast<int>(static_cast<float>(add) / 100.0f * static_cast<float>(base));
      }
      yield[k] += base + static_cast<int>(static_cast<float>(info[2]) / 100.0f * static_cast<float>(base)) + bonus;
    }
  }
  return yield;
}

// A line that stops or is laid anew no longer counts on its rooms.
void LeaveRooms(Run& run, const Json& line, Json& changed) {
  for (const int index : Ints(line.Text("roomIndexs"))) {
    Json& cell = run.Cell(index);
    cell["trainLineNum"] = std::max(0, cell.Int("trainLineNum") - 1);
    changed.Append(cell);
  }
}

// The held copies of a train unit.
int Held(Run& run, const std::string& id) {
  const Json& item = run.Items()[id];
  return item.IsNull() ? 0 : item.Int("number");
}

// The extra price of a train unit, rising with the lines and the held units, by the map's bounds and rates.
int TrainUnitCostAdd(Run& run, const Json& map) {
  const Json& zone = MapRow(map.Text("mapID"));
  const std::vector<int> bounds = Ints(zone.TextOr("trainUnitCostAddRangeStr"));
  const std::vector<int> rates = Ints(zone.TextOr("trainUnitCostAddFixStr"));
  if (bounds.empty() || rates.size() != bounds.size() + 1) return 0;
  int n = static_cast<int>(run.Lines().size());
  for (const auto& [id, item] : run.Items().Members()) {
    if (id.starts_with("TU")) n += item.Int("number");
  }
  int sum = 0, previous = 0;
  for (size_t i = 0; i < bounds.size(); ++i) {
    if (bounds[i] >= n) return sum + rates[i] * (n - previous);
    sum += rates[i] * (bounds[i] - previous);
    previous = bounds[i];
  }
  return sum + (n - previous) * rates.back();
}

// Lines are numbered 1 to n without gaps: a new one takes n + 1; a stopped one is laid again under its number.
// Its rooms are built and each joins one picked before it; its train is a held main unit that drives no other line
// and cars no heavier than it pulls.
Json CreateTrainLine(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  const int id = request.Int("rtli");
  Json& lines = run.Lines();
  if (lines.IsNull()) lines = Json::Array();
  const int count = static_cast<int>(lines.size());
  Require(id >= 1 && id <= count + 1, kBadRequest);
  Json* existing = nullptr;
  for (Json& line : lines.Items()) {
    if (line.Int("trainLineid") == id) existing = &line;
  }
  Require(!existing || existing->Int("state") == 2, kNotAllowed);
  const std::vector<int> rooms = request.Ints("gris");
  Require(!rooms.empty(), kBadRequest);
  const int width = Width(map);
  bool base = false;
  int capacity = 0;
  for (size_t i = 0; i < rooms.size(); ++i) {
    const Json& cell = run.Cell(rooms[i]);
    Require(cell.Int("state") == kBuilt && std::ranges::count(rooms, rooms[i]) == 1, kNotAllowed);
    for (const Json& monster : run.Monsters().Items()) {
      Require(monster.Int("roomIndex") != rooms[i] || monster.Int("state") == kMonsterDead, kNotAllowed);
    }
    const Json* building = FindIn("roguelikebuilding", "buildingID", cell.Text("buildingID"));
    if (cell.Int("roomType") == kBase || (building && building->Int("buildingType") == 3)) base = true;
    if (cell.Int("roomType") != 2 && building && building->Int("buildingType") == 1) {
      capacity += building->Int("trainLoadingCapacityAdd");
    }
    if (i == 0) continue;
    const std::vector<int> linked = Linked(run.Cells(), width, rooms[i]);
    const bool joins = std::ranges::any_of(rooms.begin(), rooms.begin() + static_cast<long>(i), [&](int earlier) {
      return std::ranges::find(linked, earlier) != linked.end();
    });
    Require(joins, kNotAllowed);
  }
  Require(request.Int("rtlc") == (base ? 1 : 0), kBadRequest);
  const std::vector<std::string> units = request.List("rtuis");
  Require(units.size() == 6, kBadRequest);
  const Json* main = UnitRow(units[0]);
  Require(main && main->Int("trainUnitType") == 1 && ParseInt(units[1]) == 1, kBadRequest);
  int driving = 0;
  for (const Json& line : lines.Items()) {
    if (line.Int("trainLineid") != id && SplitList(line.Text("trainUnitids")).front() == units[0]) ++driving;
  }
  Require(Held(run, units[0]) > driving, kNotAllowed);
  int weight = main->Int("weight");
  capacity += main->Int("loadResourceCapacity");
  int pulls = main->Int("loadCapacity");
  for (size_t i = 2; i < units.size(); i += 2) {
    const int cars = ParseInt(units[i + 1]);
    Require(cars >= 0, kBadRequest);
    if (cars == 0) continue;
    const Json* car = UnitRow(units[i]);
    Require(car && car->Int("trainUnitType") == static_cast<int>(i / 2) + 1, kBadRequest);
    weight += cars * car->Int("weight");
    capacity += cars * car->Int("loadResourceCapacity");
  }
  Require(weight <= pulls, kNotAllowed);
  Json changed = Json::Array();
  if (existing) LeaveRooms(run, *existing, changed);
  std::vector<std::string> percents;
  for (const int index : rooms) {
    Json& cell = run.Cell(index);
    if (cell.Int("roomType") == 2) {
      percents.push_back(std::to_string(index));
      percents.push_back(std::to_string(ResourcePercent(RoomKindRow(2), cell.Int("trainLineNum"))));
    }
    cell["trainLineNum"] = cell.Int("trainLineNum") + 1;
  }
  Json& line = existing ? *existing : lines.Append(Json::Object({{"trainLineid", id}}));
  line["state"] = 1;
  line["roomIndexs"] = request.Text("gris");
  line["trainUnitids"] = request.Text("rtuis");
  line["trainLineInitInfo"] = fmt::format("{},{},{}", map.Int("rounds"), base ? 1 : 0, capacity);
  line["roomResourcePercent"] = Join(percents, ",");
  const int speed = main->Int("speed");
  line["runRound"] = speed > 0 ? (static_cast<int>(rooms.size()) + speed - 1) / speed : -1;
  for (const int index : rooms) changed.Append(run.Cell(index));
  return Json::Object({{"userrogueliketrainline", line}, {"userroguelikerooms", changed}});
}

Json StopTrainLine(Request& request) {
  Run run(request.Player());
  run.Running(request.Text("gmi"));
  for (Json& line : run.Lines().Items()) {
    if (line.Int("trainLineid") != request.Int("rtli")) continue;
    Require(line.Int("state") == 1, kNotAllowed);
    line["state"] = 2;
    Json changed = Json::Array();
    LeaveRooms(run, line, changed);
    return Json::Object({{"userrogueliketrainline", line}, {"userroguelikerooms", changed}});
  }
  Refuse(kUnknownId);
}

// Main units only, for their price and the extra that grows with the lines and held units.
Json GetTrainUnit(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  const Json* unit = UnitRow(request.Text("rtui"));
  Require(unit && unit->Int("trainUnitType") == 1, kUnknownId);
  std::vector<int> cost = Ints(unit->TextOr("baseResourceCostStr"));
  cost.resize(kResources, 0);
  const auto paid = std::ranges::find_if(cost, [](int value) { return value > 0; });
  cost[paid == cost.end() ? 0 : paid - cost.begin()] += TrainUnitCostAdd(run, map);
  PayRogue(map, cost);
  Json& item = run.Items()[request.Text("rtui")];
  if (item.IsNull()) item = Json::Object({{"itemid", request.Text("rtui")}, {"operation", ""}, {"number", 0}});
  item["number"] = item.Int("number") + 1;
  return Json::Object({{"userroguelikemap", map}, {"userroguelikeitemlist", Json::Array({item})}});
}

// The factory's capacity: the map's base, the buildings of built rooms, and the order project while it lasts.
int OrderCapacity(Run& run, const Json& map) {
  int capacity = MapRow(map.Text("mapID")).IntOr("orderLimitInit");
  for (const Json& cell : run.Cells().Items()) {
    if (cell.Int("state") != kBuilt) continue;
    if (const Json* building = FindIn("roguelikebuilding", "buildingID", cell.TextOr("buildingID"))) {
      capacity += building->IntOr("orderLimitAdd");
    }
  }
  for (const std::string& entry : SplitList(map.TextOr("baseProjectInfos"))) {
    if (!entry.starts_with("PJT005")) continue;
    const Json* project = FindIn("roguelikebaseproject", "baseProjectid", "PJT005");
    if (project && map.Int("rounds") < ParseInt(entry.substr(6)) + project->IntOr("roundContinued")) {
      capacity += project->IntOr("orderLimitAdd");
    }
  }
  return capacity;
}

// "arms,count,...": each unit takes its arms' build cost of the capacity and is paid for in the map's order
// resource; empty cancels the running order and gives that back. One order runs at a time.
Json CreateOrder(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  const int resource = std::clamp(MapRow(map.Text("mapID")).IntOr("orderResourceIndex"), 0, kResources - 1);
  const bool running = !run.Order().IsNull() && !run.Order().TextOr("armsidInfo").empty();
  const std::vector<std::string> parts = request.List("rais");
  if (parts.empty()) {
    Require(running, kNotAllowed);
    map[kResourceKeys[resource]] = map.Int(kResourceKeys[resource]) + run.Order().Int("orderCost");
    run.Order() = Json::Object({{"armsidInfo", ""}, {"orderCost", 0}});
    return Json::Object({{"userroguelikemap", map}, {"userroguelikeorder", run.Order()}});
  }
  Require(!running && parts.size() % 2 == 0, kNotAllowed);
  int cost = 0;
  for (size_t i = 0; i < parts.size(); i += 2) {
    Require(run.Arms().Has(parts[i]) && ParseInt(parts[i + 1]) > 0, kNotAllowed);
    const Json* arms = FindIn("roguelikearmsbasedata", "armsid", parts[i]);
    cost += (arms ? arms->IntOr("buildCost") : 0) * ParseInt(parts[i + 1]);
  }
  Require(cost <= OrderCapacity(run, map), kNotAllowed);
  std::vector<int> price(kResources, 0);
  price[resource] = cost;
  PayRogue(map, price);
  run.Order() = Json::Object({{"armsidInfo", request.Text("rais")}, {"orderCost", cost}});
  return Json::Object({{"userroguelikemap", map}, {"userroguelikeorder", run.Order()}});
}

// The run in progress, as the client holds it once it has asked for it.
void RoguelikeAddToSnapshot(Account& account, Json& snapshot) {
  Run run(account);
  Json& described = snapshot["roguelike"] = Json::Object();
  if (!run.IsRunning()) return;
  const Json& map = run.Running();
  std::vector<std::string> rooms;
  for (const Json& cell : run.Cells().Items()) {
    if (cell.Int("roomType") > 0) rooms.push_back(fmt::format("{}:{}", cell.Int("roomIndex"), cell.Int("state")));
  }
  std::vector<int> resources;
  for (const char* key : kResourceKeys) resources.push_back(map.Int(key));
  described = Json::Object({{"map", map.Text("mapID")},
                            {"state", map.Int("mapState")},
                            {"round", map.Int("rounds")},
                            {"resources", Join(resources)},
                            {"rooms", Join(rooms, ",")}});
}

const Module kRoguelike = ModuleBuilder("roguelike")
                              .OnSnapshot(RoguelikeAddToSnapshot)
                              .Route("VelkarsServer/roguelike/getRoguelikeInfo", RoguelikeInfo)
                              .Route("VelkarsServer/roguelike/roguelikeStart", RoguelikeStart)
                              .Route("VelkarsServer/roguelike/roguelikeRoundEndPrepare", RoundEndPrepare)
                              .Route("VelkarsServer/roguelike/roguelikeRoundEnd", RoundEnd)
                              .Route("VelkarsServer/roguelike/roguelikeCollectTrainLine", CollectTrainLine)
                              .Route("VelkarsServer/roguelike/roguelikeTriggerEvent", TriggerEvent)
                              .Route("VelkarsServer/roguelike/roguelikeTriggerEventChoice", TriggerEventChoice)
                              .Route("VelkarsServer/roguelike/roguelikeMonsterGenerate", MonsterGenerate)
                              .Route("VelkarsServer/roguelike/roguelikeMonsterMoveNoBattle", MonsterMoveNoBattle)
                              .Route("VelkarsServer/roguelike/roguelikeSubmit", RoguelikeSubmit)
                              .Route("VelkarsServer/roguelike/roguelikeRank", Rank)
                              .Route("VelkarsServer/roguelike/updateteam", RoguelikeSaveTeam)
                              .Route("VelkarsServer/roguelike/updateArmsSupply", ArmsSupply)
                              .Route("VelkarsServer/roguelike/updateTeamSupply", TeamSupply)
                              .Route("VelkarsServer/roguelike/roguelikeTeamGarrison", TeamGarrison)
                              .Route("VelkarsServer/roguelike/roguelikeChangeArms", ChangeArms)
                              .Route("VelkarsServer/roguelike/roguelikeChangeArmsJob", ChangeArmsJob)
                              .Route("VelkarsServer/roguelike/roguelikeChangeArmsSkin", ChangeArmsSkin)
                              .Route("VelkarsServer/roguelike/roguelikeCharLevelUp", CharLevelUp)
                              .Route("VelkarsServer/roguelike/roguelikeCharCmdUp", CharCmdUp)
                              .Route("VelkarsServer/roguelike/roguelikeCharEquipment", CharEquipment)
                              .Route("VelkarsServer/roguelike/roguelikeBaseProjectUp", BaseProjectUp)
                              .Route("VelkarsServer/roguelike/roguelikeGetBuilding", GetBuilding)
                              .Route("VelkarsServer/roguelike/roguelikeGetRailway", GetRailway)
                              .Route("VelkarsServer/roguelike/roguelikeRemoveRailway", RemoveRailway)
                              .Route("VelkarsServer/roguelike/roguelikeCreateTrainLine", CreateTrainLine)
                              .Route("VelkarsServer/roguelike/roguelikeStopTrainLine", StopTrainLine)
                              .Route("VelkarsServer/roguelike/roguelikeGetTrainUnit", GetTrainUnit)
                              .Route("VelkarsServer/roguelike/roguelikeCreateOrder", CreateOrder)
                              .Route("VelkarsServer/roguelike/roguelikeUseBomb", UseBomb)
                              .Route("VelkarsServer/roguelike/roguelikeUseBridge", UseBridge)
                              .Route("VelkarsServer/roguelike/roguelikeBattleStartCommon", BattleStartCommon)
                              .Route("VelkarsServer/roguelike/roguelikeBattleStartMonster", BattleStartMonster)
                              .Route("VelkarsServer/roguelike/roguelikeBattleSubmit", BattleSubmit)
                              .Route("VelkarsServer/roguelike/roguelikeGetJobReward", GetJobReward)
                              .Route("VelkarsServer/roguelike/roguelikeChooseRole", ChooseRole);

}  // namespace
}  // namespace velkars::standin
