#include "sample/server/Module.h"

// The roguelike run as a server runs it; docs/roguelike-server.md gives the rules.
namespace velkars::standin {
namespace {

constexpr char kSet[] = "RoguelikeSet";
constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Map states, room kinds and room statuses, as the client numbers them.
constexpr int kPlay = 1, kCreateEnemy = 2, kMonsters = 3, kRoundStart = 4;
constexpr int kNormal = 1, kBattle = 3, kBoss = 4, kBase = 5;
constexpr int kHidden = 0, kRevealed = 1, kExplored = 2, kEntered = 3, kBuilt = 4;
constexpr int kResources = 5, kRunDolls = 2, kMostDolls = 6;
// Monsters' own states: on the map, moved this round with points left, done for this round.
constexpr int kMonsterIdle = 1, kMonsterMoved = 3, kMonsterDone = 4;
constexpr const char* kResourceKeys[kResources] = {"part", "buildingMaterial", "victory", "railway", "cmdMaterial"};

const Json& Set(std::string_view table) { return Table(kSet)[table]; }

const Json* FindIn(std::string_view table, std::string_view key, std::string_view id) {
  for (const Json& row : Set(table).Items()) {
    if (row.Text(key) == id) return &row;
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

const Json& RoomKindRow(int kind) {
  for (const Json& row : Set("roguelikemaproom").Items()) {
    if (row.Int("roomType") == kind) return row;
  }
  Refuse(kUnknownId);
}

// The events that an ordinary room may hold.
std::vector<std::string> EventIds() {
  std::vector<std::string> ids;
  for (const Json& row : Set("roguelikemapevent").Items()) ids.push_back(row.Text("eventID"));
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
  if (kind == kBattle) {
    if (const Json* battle =
            Set("roguelikemapbattleevent").Items().empty() ? nullptr : &Set("roguelikemapbattleevent")[0]) {
      cell["battleEvent"] = fmt::format("_,{}", battle->Text("battleEventID"));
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

Json Info(Request& request) {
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

// The run's dolls: the ones the player set, else two drawn from the mode's dolls.
void SeatDolls(Run& run, const Request& request) {
  std::vector<std::string> chosen;
  for (const std::string& id : request.List("gcs")) {
    if (FindIn("roguelikecharbasedata", "charid", id)) chosen.push_back(id);
  }
  if (chosen.empty()) {
    for (const Json& row : Set("roguelikecharbasedata").Items()) chosen.push_back(row.Text("charid"));
    while (static_cast<int>(chosen.size()) > kRunDolls) chosen.erase(chosen.begin() + Dice().Range(0, chosen.size()));
  }
  Require(static_cast<int>(chosen.size()) <= kMostDolls, kBadRequest);
  run.Chars() = Json::Object();
  run.Arms() = Json::Object();
  Json team = Json::Array();
  for (const std::string& id : chosen) {
    const Json& base = *FindIn("roguelikecharbasedata", "charid", id);
    const std::string& armsId = base.Text("armsid");
    run.Chars()[id] = Json::Object({{"charid", id},
                                    {"armsid", armsId},
                                    {"level", 1},
                                    {"cmdLevel", 0},
                                    {"equipments", ""},
                                    {"jobids", ""},
                                    {"extendAttributes", ""}});
    const Json* arms = FindIn("roguelikearmsbasedata", "armsid", armsId);
    run.Arms()[armsId] = Json::Object({{"armsid", armsId},
                                       {"skinid", arms ? arms->Text("initialSkinid") : ""},
                                       {"jobid", arms ? arms->IntOr("initialJobid") : 0},
                                       {"stockCount", 0},
                                       {"armsCount", 1}});
    team.Append(id);
    team.Append(1);
  }
  run.Teams() = Json::Array();
  for (int teamId = 1; teamId <= 3; ++teamId) {
    run.Teams().Append(Json::Object({{"teamid", teamId},
                                     {"battleCount", 0},
                                     {"roomIndex", -1},
                                     {"teamData", teamId == 1 ? Join(std::vector<std::string>(), ",") : ""}}));
  }
  std::vector<std::string> pairs;
  for (const std::string& id : chosen) pairs.push_back(id + ",1");
  run.Teams().Items()[0]["teamData"] = Join(pairs, ",");
}

Json Start(Request& request) {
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
  map["eventCount"] = 0;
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
  SeatDolls(run, request);
  run.Monsters() = Json::Array();
  run.Items() = Json::Object();
  run.Lines() = Json::Array();
  run.Order() = Json::Object({{"armsidInfo", ""}, {"orderCost", 0}});
  return Json::Object({{"userroguelikemap", map},
                       {"userroguelikerooms", run.RoomRows()},
                       {"userroguelikesingleteams", run.Rows(run.Teams())},
                       {"userroguelikemonsters", Json::Array()},
                       {"userroguelikecharlist", run.Rows(run.Chars())},
                       {"userroguelikearmslist", run.Rows(run.Arms())},
                       {"userroguelikeitemlist", Json::Array()}});
}

Json RoundEndPrepare(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kPlay && map.Int("eventCount") == 0, kNotAllowed);
  map["mapState"] = kMonsters;
  return Json::Object();
}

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
    if (monster.Int("state") == kMonsterMoved || monster.Int("state") == kMonsterDone) monster["state"] = kMonsterIdle;
    monsters.Append(monster);
  }
  map["rounds"] = map.Int("rounds") + 1;
  map["mapState"] = kRoundStart;
  Json reply = Json::Object({{"userroguelikemap", map}, {"userroguelikemonsterlist", monsters}});
  if (!changed.empty()) reply["userroguelikerooms"] = changed;
  return reply;
}

Json CollectTrainLine(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kRoundStart, kNotAllowed);
  map["mapState"] = kPlay;
  return Json::Object({{"userroguelikemap", map}});
}

// Opening a room: its hidden neighbours come into view, and the room keeps its event until it is answered.
Json TriggerEvent(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kPlay && map.Int("eventCount") == 0, kNotAllowed);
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
  if (hasEvent) map["eventCount"] = 1;
  changed.Append(room);
  return Json::Object({{"userroguelikemap", map}, {"userroguelikerooms", changed}});
}

Json Settlement(const std::vector<int>& resources) {
  Json settlement = Json::Object();
  for (int i = 0; i < kResources; ++i)
    settlement[kResourceKeys[i]] = i < static_cast<int>(resources.size()) ? resources[i] : 0;
  settlement["gradeid"] = 0;
  return settlement;
}

// The choice of the room's event: its cost is paid and its reward given, and the monsters breed next.
Json TriggerEventChoice(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("eventCount") > 0, kNotAllowed);
  Json& room = run.Cell(request.Int("gri"));
  Require(room.Int("state") == kExplored && room.Text("eventID") == request.Text("ei"), kNotAllowed);
  const Json* event = FindIn("roguelikemapevent", "eventID", request.Text("ei"));
  Require(event, kUnknownId);
  const std::vector<std::string> choices = Split(event->Text("choiceStr"), ",");
  Require(std::ranges::find(choices, request.Text("ci")) != choices.end(), kUnknownId);
  const Json& choice = *FindIn("roguelikemapchoice", "choiceID", request.Text("ci"));
  const std::vector<int> cost = Ints(choice.TextOr("baseResourceCostStr"));
  for (size_t i = 0; i < cost.size() && i < kResources; ++i) {
    Require(map.Int(kResourceKeys[i]) >= cost[i], kNotEnough);
    map[kResourceKeys[i]] = map.Int(kResourceKeys[i]) - cost[i];
  }
  const std::vector<int> reward = Ints(choice.TextOr("baseResourceRewardStr"));
  for (size_t i = 0; i < reward.size() && i < kResources; ++i)
    map[kResourceKeys[i]] = map.Int(kResourceKeys[i]) + reward[i];
  room["state"] = kEntered;
  room["choiceInfo"] = fmt::format("{},{},0", request.Text("ei"), request.Text("ci"));
  map["eventCount"] = 0;
  map["mapState"] = kCreateEnemy;
  return Json::Object(
      {{"userroguelikemap", map}, {"userroguelikeroom", room}, {"roguelikesettlement", Settlement(reward)}});
}

// The rooms that the client reports breed a monster each when the dice fall under their rate, out of ten thousand.
Json MonsterGenerate(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kCreateEnemy, kNotAllowed);
  const std::vector<int> rooms = request.Ints("gris");
  const std::vector<int> rates = request.Ints("mgs");
  Require(rooms.size() == rates.size(), kBadRequest);
  const Json& kinds = Set("roguelikemonster");
  Json born = Json::Array();
  for (size_t i = 0; i < rooms.size() && !kinds.Items().empty(); ++i) {
    const Json& room = run.Cell(rooms[i]);
    Require(room.Int("state") == kEntered, kBadRequest);
    if (Dice().Range(0, 10000) >= std::min(rates[i], room.Int("monsterGenerationRate"))) continue;
    const Json& kind = kinds[Dice().Range(0, static_cast<int>(kinds.size()))];
    int index = 0;
    for (const Json& monster : run.Monsters().Items()) {
      if (monster.Text("monsterID") == kind.Text("monsterID")) index = std::max(index, monster.Int("index") + 1);
    }
    Json monster = Json::Object({{"monsterID", kind.Text("monsterID")},
                                 {"battleEventID", ""},
                                 {"skinid", kind.TextOr("monsterSkin")},
                                 {"index", index},
                                 {"state", kMonsterIdle},
                                 {"roomIndex", rooms[i]},
                                 {"actionPoint", kind.IntOr("actionPoint")},
                                 {"displayFlag", 1}});
    run.Monsters().Append(monster);
    born.Append(monster);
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

// A monster's turn without a battle: where it went, the rooms it wore down, and whether it has points left.
Json MonsterMoveNoBattle(Request& request) {
  Run run(request.Player());
  Json& map = run.Running(request.Text("gmi"));
  Require(map.Int("mapState") == kMonsters, kNotAllowed);
  Json& monster = FindMonster(run, request.Text("mi"), request.Int("i"));
  Require(monster.Int("state") == kMonsterIdle || monster.Int("state") == kMonsterMoved, kNotAllowed);
  const Json* kind = FindIn("roguelikemonster", "monsterID", monster.Text("monsterID"));
  const int spent = request.Int("ap");
  Require(spent >= 0 && spent <= monster.Int("actionPoint"), kBadRequest);
  Json& target = run.Cell(request.Int("gri"));
  Require(target.Int("roomType") > 0, kBadRequest);
  monster["roomIndex"] = request.Int("gri");
  monster["actionPoint"] = monster.Int("actionPoint") - spent;
  const std::vector<int> rooms = request.Ints("gris");
  const std::vector<int> states = request.Ints("grss");
  const std::vector<int> durability = request.Ints("dv");
  Require(rooms.size() == states.size() && rooms.size() == durability.size(), kBadRequest);
  Json changed = Json::Array();
  for (size_t i = 0; i < rooms.size(); ++i) {
    Json& cell = run.Cell(rooms[i]);
    // A monster only wears rooms down.
    Require(durability[i] <= cell.Int("durabilityValue") && states[i] <= cell.Int("state"), kBadRequest);
    cell["durabilityValue"] = std::max(0, durability[i]);
    cell["state"] = states[i];
    if (cell.Int("state") < kBuilt) cell["buildingID"] = "";
    changed.Append(cell);
  }
  monster["state"] = monster.Int("actionPoint") > 0 ? kMonsterMoved : kMonsterDone;
  if (kind && monster.Int("actionPoint") <= 0) monster["actionPoint"] = kind->IntOr("actionPoint");
  Json reply = Json::Object({{"userroguelikemap", map}, {"userroguelikemonster", monster}});
  if (!changed.empty()) reply["userroguelikerooms"] = changed;
  return reply;
}

Json Submit(Request& request) {
  Account& account = request.Player();
  Run run(account);
  const std::string& mapId = request.Text("gmi");
  Json& map = run.Running(mapId);
  int score = 0;
  const int weights[kResources] = {4, 6, 4, 0, 8};
  for (int i = 0; i < kResources; ++i) score += std::max(0, map.Int(kResourceKeys[i])) * weights[i];
  score += map.Int("rounds") * 10;
  map["firstScore"] = std::max(map.Int("firstScore"), score);
  Json scoreData =
      Json::Object({{"randomStartScore", 0}, {"charAddScore", 0}, {"resourceScore", score}, {"totalScore", score}});
  run.End(mapId);
  return Json::Object(
      {{"settlement", Json::Array()}, {"userroguelikemap", run.Map(mapId)}, {"roguelikemapscoredata", scoreData}});
}

Json Rank(Request& request) {
  Account& account = request.Player();
  Run run(account);
  const Json& map = run.Map(request.Text("gmi"));
  Json own = Json::Object({{"userid", account.Uid()},
                           {"name", account.Profile().TextOr("gamename")},
                           {"score", map.Int("firstScore")},
                           {"rank", 1}});
  return Json::Object(
      {{"cacherank", own},
       {"cacheranklist", Json::Object({{"orderList", Json::Array({own})}, {"milliseconds", std::to_string(Now())}})}});
}

const Module kRoguelike = ModuleBuilder("roguelike")
                              .Route("VelkarsServer/roguelike/getRoguelikeInfo", Info)
                              .Route("VelkarsServer/roguelike/roguelikeStart", Start)
                              .Route("VelkarsServer/roguelike/roguelikeRoundEndPrepare", RoundEndPrepare)
                              .Route("VelkarsServer/roguelike/roguelikeRoundEnd", RoundEnd)
                              .Route("VelkarsServer/roguelike/roguelikeCollectTrainLine", CollectTrainLine)
                              .Route("VelkarsServer/roguelike/roguelikeTriggerEvent", TriggerEvent)
                              .Route("VelkarsServer/roguelike/roguelikeTriggerEventChoice", TriggerEventChoice)
                              .Route("VelkarsServer/roguelike/roguelikeMonsterGenerate", MonsterGenerate)
                              .Route("VelkarsServer/roguelike/roguelikeMonsterMoveNoBattle", MonsterMoveNoBattle)
                              .Route("VelkarsServer/roguelike/roguelikeSubmit", Submit)
                              .Route("VelkarsServer/roguelike/roguelikeRank", Rank);

}  // namespace
}  // namespace velkars::standin
