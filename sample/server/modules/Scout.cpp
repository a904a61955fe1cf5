/*
 * Answers the routes of the scouting mode by wrapping the account's saved "scout" object in a
 * Scout, changing the run inside it and replying with copies of its rows. Start creates the run;
 * Walk, Meet and the handlers then edit it in place, mostly as comma-separated text lists. A run
 * closes in one of two ways: End pays the rewards into a settlement and clears the run, while
 * Extraction grants the lists itself and leaves the clearing to its caller. Replies that show the
 * run must copy it before it is cleared.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "sample/server/Module.h"

// The scouting mode as a server runs it: chances and their restores, the last team, and one run at a time on a map
// of 100 by 100 points, whose oil, film, health, buildings, monsters, boxes and fog it keeps.
namespace velkars::standin {
namespace {

constexpr char kBadPath[] = "A010034";
constexpr char kNoRun[] = "501";
constexpr int kContinuable = 1;
// Coordinates run from 0 to 99, so ParsePoint refuses 100.
constexpr int kGrid = 100;
constexpr int kScoutMonsters = 5;
constexpr int kStepDistance = 4;

// "[baseStamina:20_N_N_N_480_5_1_0_9_IM0003_3]": cost, three unused, minutes a chance, most chances, chances a
// restore, unused, nearest monster, restoring item, restores a day.
std::vector<std::string> Settings() {
  // The brackets go first, so that the first and last fields come out bare. Fields are then known
  // by position alone: in the sample above, index 5 is "5", index 9 is "IM0003" and index 10 is
  // "3".
  return Split(Replace(Replace(Config().Text("spyConfig"), "[", ""), "]", ""), '_');
}
std::string Setting(std::size_t index) {
  // An index past the end gives empty text, which SettingInt turns into 0. A shortened setting
  // therefore reads as no chances or no restores.
  const auto settings = Settings();
  return index < settings.size() ? settings[index] : "";
}
int SettingInt(std::size_t index) { return TryParseInt(Setting(index)).value_or(0); }

const Json& Area(std::string_view spyId) { return Row("SpySet/TbSpyBaseConfigMap", "spyId", spyId); }
const Json& MapOf(const Json& area) { return Row("SpySet/TbSpyMapMap", "mapId", area.Text("mapId")); }

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// Takes exactly two whole numbers, as in "40:52". Points sent by the client pass through here too,
// so a malformed or off-map one is refused before it reaches the run.
Point ParsePoint(std::string_view text) {
  const auto parts = Split(text, ':');
  Require(parts.size() == 2, kBadPath);
  const auto x = TryParseInt(parts[0]);
  const auto y = TryParseInt(parts[1]);
  Require(x && y && *x >= 0 && *x < kGrid && *y >= 0 && *y < kGrid, kBadPath);
  return {*x, *y};
}
std::string PointKey(Point point) { return fmt::format("{}:{}", point.x, point.y); }
// "id-x:y".
std::pair<std::string, Point> ParseMark(std::string_view mark) {
  // The first dash ends the id, so an id must not hold one. "M3-40:52" gives "M3" and the point
  // 40:52.
  const std::size_t dash = mark.find('-');
  Require(dash != mark.npos, kBadRequest);
  return {std::string(mark.substr(0, dash)), ParsePoint(mark.substr(dash + 1))};
}

// Returns a fresh list, not a view of the run: after changing it, call SetList or the change is
// lost.
std::vector<std::string> List(const Json& run, std::string_view key) { return SplitList(run.Text(key)); }
void SetList(Json& run, std::string_view key, const std::vector<std::string>& items) { run[key] = Join(items, ","); }

class Scout {
 public:
  // Merely building a Scout creates the state when there is none, with full chances. Code that
  // only wants to look should search the account state instead, as the snapshot does.
  explicit Scout(Account& account) : account_(account), state_(account["scout"]) {
    if (!state_.IsObject()) {
      state_ = Json::Object({{"chance", SettingInt(5)}, {"numberOfUsed", 0}, {"teamData", ""}, {"course", ""}});
    }
  }

  Json BaseRow() const {
    return Json::Object({{"userId", account_.Uid()},
                         {"acquireFocusBoxInfo", state_.TextOr("acquireFocusBoxInfo")},
                         {"course", state_.TextOr("course")},
                         {"teamData", state_.TextOr("teamData")},
                         {"chance", state_.Int("chance")},
                         {"lastUpdateTime", Now()}});
  }
  // A run exists exactly while "run" holds an object; assigning an empty Json is what ends it.
  bool HasRun() const { return state_["run"].IsObject(); }
  // Hands out a reference into the saved state, so edits persist without a separate store step.
  // The reference no longer describes a run once "run" has been cleared.
  Json& Run() {
    Require(HasRun(), kNoRun);
    return state_["run"];
  }
  // Returns a copy, which keeps its contents when the run is cleared afterwards.
  Json RunRow() { return Run(); }
  Json& State() { return state_; }
  Account& Player() { return account_; }

  // Checks the request, takes the price and one chance, then builds the run. Monsters come last
  // because their placement reads the stored run.
  void Start(const std::string& spyId, const std::string& team) {
    const Json& area = Area(spyId);
    const Json& map = MapOf(area);
    // These checks and those on the dolls come before the payment, so a start refused by them
    // costs neither the price nor a chance.
    Require(!HasRun(), kNotAllowed);
    Require(state_.Int("chance") > 0, kNotEnough);
    const auto dolls = SplitList(team);
    Require(!dolls.empty() && dolls.size() <= 6, kBadRequest);
    std::vector<std::string> healthy;
    for (const std::string& doll : dolls) {
      Require(account_.HasDoll(doll), kUnknownId);
      // Health grows by 10 a level from 100: a doll of level 5 starts as "id:150/150", current
      // before the slash and full after it. Meet rewrites only the first number.
      const int most = 100 + 10 * account_.Doll(doll).Int("level");
      healthy.push_back(fmt::format("{}:{}/{}", doll, most, most));
    }
    account_.Pay(ParseNamedPrice(Setting(0)));
    Increase(state_, "chance", -1);
    state_["teamData"] = team;
    const Point start = StartPoint(map);
    Json run = Json::Object({{"userId", account_.Uid()},
                             {"spyId", spyId},
                             {"boxInfo", ""},
                             {"buildInfo", map.Text("buildArea")},
                             {"fogInfo", "迷雾"},
                             {"buildUsed", ""},
                             {"buildView", ""},
                             {"playerPosition", PointKey(start)},
                             {"teamDataAndHealthy", Join(healthy, ",")},
                             {"monsterInfo", ""},
                             {"monsterCount", "0"},
                             {"oil", map.Int("initialOli")},
                             {"film", map.Int("initialFilm")},
                             // What a continuing init sends back; "0" there asks for a new run.
                             {"extra", kContinuable},
                             {"stepDistance", kStepDistance},
                             {"mode", 0},
                             {"initTime", Now()}});
    // Must be stored before PlaceMonsters, which asks Taken about the run's buildings and squad
    // position and writes its list into the run.
    state_["run"] = run;
    PlaceMonsters(map, start);
  }

  bool IsHigh(const Json& map, Point point) const {
    return std::ranges::count(SplitList(map.Text("highArea")), PointKey(point)) > 0;
  }

  // Walks the path, charging each step; answers the oil it cost.
  int Walk(const std::string& path) {
    Json& run = Run();
    const Json& map = MapOf(Area(run.Text("spyId")));
    // Mode 0 is low flight, barred from high ground; the other mode crosses it at its own oil
    // rate.
    const bool low = run.Int("mode") == 0;
    const int each = low ? map.Int("oliConsumptionLow") : map.Int("oliConsumptionHigh");
    Point at = ParsePoint(run.Text("playerPosition"));
    const auto steps = SplitList(path);
    Require(!steps.empty(), kBadPath);
    int cost = 0;
    for (const std::string& step : steps) {
      const Point next = ParsePoint(step);
      const int dx = std::abs(next.x - at.x);
      const int dy = std::abs(next.y - at.y);
      // A step goes to one of the eight neighbouring points. Standing still is refused, and so is
      // a jump of two.
      Require(dx <= 1 && dy <= 1 && dx + dy > 0, kBadPath);
      Require(!low || !IsHigh(map, next), kBadPath);
      // No cutting a corner of the high ground in low flight.
      if (dx == 1 && dy == 1 && low) Require(!IsHigh(map, {next.x, at.y}) && !IsHigh(map, {at.x, next.y}), kBadPath);
      // The point of a building mark blocks the way in both modes; the squad works a building from
      // the ring around it, as InContact tells.
      for (const std::string& mark : List(run, "buildInfo")) Require(ParseMark(mark).second != next, kBadPath);
      // A diagonal step counts 14 against 10 for a straight one, close to the true ratio of
      // lengths. At a rate of 3, one straight and one diagonal step cost 30 + 42 = 72 oil.
      cost += (dx + dy == 2 ? 14 : 10) * each;
      at = next;
    }
    // Nothing in the run changes until the whole path has passed, so a refused path leaves both
    // the oil and the position as they were.
    Require(run.Int("oil") >= cost, kNotEnough);
    Increase(run, "oil", -cost);
    run["playerPosition"] = PointKey(at);
    return cost;
  }

  // The monster met at the end of the walk hits every doll; answers whether the squad is lost.
  bool Meet(const std::string& mark) {
    Json& run = Run();
    auto monsters = List(run, "monsterInfo");
    const auto found = std::ranges::find(monsters, mark);
    Require(found != monsters.end(), kBadRequest);
    Require(ParseMark(mark).second == ParsePoint(run.Text("playerPosition")), kBadRequest);
    monsters.erase(found);
    SetList(run, "monsterInfo", monsters);
    // The count is kept as text, so it is parsed, raised and written back as text.
    run["monsterCount"] = std::to_string(TryParseInt(run.Text("monsterCount")).value_or(0) + 1);
    const Json* monster = FindRow("SpySet/TbSpyMonsterMap", "monId", ParseMark(mark).first);
    // A monster id without a row does no damage, but its mark still leaves the map and counts.
    const int damage = monster ? monster->Int("damage") : 0;
    std::vector<std::string> healthy;
    bool standing = false;
    for (const std::string& entry : List(run, "teamDataAndHealthy")) {
      const std::size_t colon = entry.find(':');
      const std::size_t slash = entry.find('/');
      // Takes the number between colon and slash and stops at 0. With damage 40, "D1:150/150"
      // becomes "D1:110/150" and "D1:30/150" becomes "D1:0/150".
      const int hp = std::max(0, TryParseInt(entry.substr(colon + 1, slash - colon - 1)).value_or(0) - damage);
      // One doll above 0 keeps the squad going; those at 0 stay in the list.
      standing = standing || hp > 0;
      healthy.push_back(fmt::format("{}:{}{}", entry.substr(0, colon), hp, entry.substr(slash)));
    }
    SetList(run, "teamDataAndHealthy", healthy);
    return !standing;
  }

  // The run's end: the guaranteed rewards, and on success those of success; the settlement holds them all.
  Json End(bool success) {
    const Json& area = Area(Run().Text("spyId"));
    Reward reward(account_);
    reward.Items(ParseNamedCounts(area.Text("guaranteedRewardsItem")));
    reward.Resources(ParseNamedPrice(area.Text("guaranteedRewardsBR")));
    if (success) {
      reward.Items(ParseNamedCounts(area.Text("successRewardsItem")));
      reward.Resources(ParseNamedPrice(area.Text("successRewardsBR")));
    }
    state_["run"] = Json();
    return reward.Settlement();
  }

 private:
  // Draws points until one is free, and falls back to the middle, 50:50, after 1000 misses so that
  // the search ends.
  Point StartPoint(const Json& map) {
    for (int tries = 0; tries < 1000; ++tries) {
      const Point point{Dice().Range(10, kGrid - 10), Dice().Range(10, kGrid - 10)};
      if (!IsHigh(map, point) && !Taken(point)) return point;
    }
    return {kGrid / 2, kGrid / 2};
  }
  // A point counts as taken when it is that of a building, of a monster already placed or of the
  // squad. Without a run nothing is taken.
  bool Taken(Point point) {
    if (!HasRun()) return false;
    for (const std::string& mark : List(state_["run"], "buildInfo")) {
      if (ParseMark(mark).second == point) return true;
    }
    for (const std::string& mark : List(state_["run"], "monsterInfo")) {
      if (ParseMark(mark).second == point) return true;
    }
    return PointKey(point) == state_["run"].Text("playerPosition");
  }
  void PlaceMonsters(const Json& map, Point squad) {
    const auto pool = SplitList(map.Text("monsterPool"));
    if (pool.empty()) return;
    // The setting can widen the gap around the squad but not bring it below 3. The distance is the
    // sum of both axes: from 40:40, the point 42:41 is 3 away.
    const int nearest = std::max(3, SettingInt(8));
    std::vector<std::string> monsters;
    // Only placed monsters advance the count, while each draw advances the tries, so a crowded map
    // ends the loop with fewer than five.
    for (int placed = 0, tries = 0; placed < kScoutMonsters && tries < 5000; ++tries) {
      const Point point{Dice().Range(0, kGrid), Dice().Range(0, kGrid)};
      if (std::abs(point.x - squad.x) + std::abs(point.y - squad.y) < nearest || IsHigh(map, point) || Taken(point))
        continue;
      // The pool is used in order and starts over: two ids and five monsters give first, second,
      // first, second, first.
      monsters.push_back(fmt::format("{}-{}", pool[static_cast<std::size_t>(placed) % pool.size()], PointKey(point)));
      // Written back after each monster so that Taken sees it and the next one cannot share its
      // point.
      SetList(state_["run"], "monsterInfo", monsters);
      ++placed;
    }
  }

  Account& account_;
  Json& state_;
};

// The points from which the squad reaches a building of that volume: the ring one or two points out.
bool InContact(Point squad, Point centre, int volume) {
  // The larger of the two axis distances, which makes square rings. A squad at 12:9 and a centre
  // at 10:10 give 2, which is contact for volume 3 but not for volume 2. Standing on the centre is
  // never contact.
  const int reach = std::max(std::abs(squad.x - centre.x), std::abs(squad.y - centre.y));
  return (volume == 2 || volume == 3) && reach == volume - 1;
}

// Each box found gives the first item of its pool, as many times as it was found.
std::string OpenBoxes(const std::string& boxes) {
  std::vector<std::string> rewards;
  for (const std::string& entry : SplitList(boxes)) {
    const std::size_t colon = entry.find(':');
    const Json* box = FindRow("SpySet/TbSpyBoxMap", "boxId", entry.substr(0, colon));
    if (!box) continue;
    const auto pool = SplitList(box->Text("itemIdPool"));
    if (pool.empty()) continue;
    // Only the first pool entry counts, and its amount is multiplied by the boxes found: a box
    // entry "B1:3" with the pool entry "IT1:2" gives "IT1:6". Boxes without a row or a pool are
    // skipped.
    const auto [item, count] = ParseNamedCounts(pool.front()).at(0);
    rewards.push_back(fmt::format("{}:{}", item, count * TryParseInt(entry.substr(colon + 1)).value_or(1)));
  }
  return Join(rewards, ",");
}

// Grants a reward list as the client will apply it: items it knows, and resources by name.
void ScoutGrant(Account& account, const std::string& list) {
  static constexpr std::string_view kResources[] = {"baseStamina", "highStamina", "gold",      "intenCoin",
                                                    "bulidCoin",   "token",       "tokenmoney"};
  for (const auto& [id, count] : ParseNamedCounts(list)) {
    // A name in the list above is earned as a resource; any other id goes to the items.
    if (std::ranges::count(kResources, id)) {
      account.Earn(PriceOf(ResourceNamed(id), count));
    } else {
      account.AddItem(id, count);
    }
  }
}

// Out through the extraction point: the run ends in success, with its boxes opened. The lists are granted here and
// applied by the client; no settlement repeats them.
Json Extraction(Scout& scout, Account& account) {
  const Json& area = Area(scout.Run().Text("spyId"));
  const auto joined = [&](const char* items, const char* resources) {
    std::vector<std::string> lists;
    for (const char* key : {items, resources}) {
      // Empty lists are left out, so the joined text has no stray comma.
      if (!area.Text(key).empty()) lists.push_back(area.Text(key));
    }
    return Join(lists, ",");
  };
  Json reply = Json::Object({{"grewards", joined("guaranteedRewardsItem", "guaranteedRewardsBR")},
                             {"srewards", joined("successRewardsItem", "successRewardsBR")},
                             {"brewards", OpenBoxes(scout.Run().Text("boxInfo"))}});
  // Grants from the very texts in the reply, which keeps what the server adds and what the client
  // applies the same.
  for (const char* key : {"grewards", "srewards", "brewards"}) ScoutGrant(account, reply.Text(key));
  return reply;
}

// The extraction point that the squad stands beside, not yet used.
bool BesideExtraction(Scout& scout) {
  const Json& run = scout.Run();
  const auto used = List(run, "buildUsed");
  const Point squad = ParsePoint(run.Text("playerPosition"));
  for (const std::string& mark : List(run, "buildInfo")) {
    const auto [id, centre] = ParseMark(mark);
    const Json* building = FindRow("SpySet/TbSpyBuildMap", "buildId", id);
    // Building type 4 is the extraction point. Marks are compared whole, so two buildings with one
    // id at different points are used up separately.
    if (building && building->Int("buildType") == 4 && !std::ranges::count(used, mark) &&
        InContact(squad, centre, building->Int("volume")))
      return true;
  }
  return false;
}

// Copies the run into the reply, so it has to be called before End or any other clearing.
Json WithRun(Scout& scout, Json reply) {
  reply["userSpyMap"] = scout.RunRow();
  return reply;
}

// The state counts the restores used; the client is told how many are left today.
int RestoresLeft(const Json& state) { return std::max(SettingInt(10) - state.Int("numberOfUsed"), 0); }

Json ScoutInfo(Request& request) {
  Scout scout(request.Player());
  Json reply = Json::Object(
      {{"userSpyBaseData", scout.BaseRow()}, {"numberOfUsed", RestoresLeft(scout.State())}, {"forcedSubmitMark", 0}});
  // Run refuses without a run, so these two fields are sent only when there is one to continue.
  if (scout.HasRun()) {
    reply["spyId"] = scout.Run().Text("spyId");
    reply["extra"] = scout.Run().Int("extra");
  }
  return reply;
}

Json Init(Request& request) {
  Scout scout(request.Player());
  // "0" starts a run; any other value continues the saved one. Both then pass the check below, so
  // continuing with another area's id is refused.
  if (request.Text("e") == "0") scout.Start(request.Text("si"), request.Text("td"));
  Require(scout.HasRun() && scout.Run().Text("spyId") == request.Text("si"), kNoRun);
  return WithRun(scout, Json::Object({{"userSpyBaseData", scout.BaseRow()},
                                      {"ur", Json::Object({{"baseStamina", request.Player().Amount(kOil)}})}}));
}

Json MoveAndMeet(Request& request) {
  Scout scout(request.Player());
  // The walk comes first because Meet compares the monster's point with the squad's new position.
  scout.Walk(request.Text("mp"));
  Json& run = scout.Run();
  // The fog is the client's to describe: kept as sent.
  run["fogInfo"] = request.TextOr("fi");
  const std::string met = request.TextOr("ms");
  if (!met.empty() && scout.Meet(met)) {
    // The lost run is copied before End clears it, so the client still sees the final health
    // beside the settlement.
    Json reply = WithRun(scout, Json::Object());
    reply["settlement"] = scout.End(false);
    return reply;
  }
  return WithRun(scout, Json::Object());
}

Json UseAircraft(Request& request) {
  Scout scout(request.Player());
  Json& run = scout.Run();
  const Json& map = MapOf(Area(run.Text("spyId")));
  const std::string id = request.Text("ai");
  Require(std::ranges::count(SplitList(map.Text("aircraftId")), id) > 0, kUnknownId);
  const Json& aircraft = Row("SpySet/TbSpyScoutAirCraft", "aircraftId", id);
  // Called only for its check: a malformed point is refused before any film or oil is spent.
  ParsePoint(request.Text("sc"));
  Require(run.Int("film") >= aircraft.Int("film") && run.Int("oil") >= aircraft.Int("oil"), kNotEnough);
  Increase(run, "film", -aircraft.Int("film"));
  Increase(run, "oil", -aircraft.Int("oil"));
  run["fogInfo"] = request.TextOr("fi");
  auto seen = List(run, "buildView");
  const auto all = List(run, "buildInfo");
  for (const std::string& mark : SplitList(request.TextOr("bv"))) {
    // Accepts only marks that are among the run's buildings, each once, so the client cannot add
    // buildings of its own to the view.
    if (std::ranges::count(all, mark) && !std::ranges::count(seen, mark)) seen.push_back(mark);
  }
  SetList(run, "buildView", seen);
  return WithRun(scout, Json::Object({{"aircraftId", id}}));
}

Json UseBuilding(Request& request) {
  Scout scout(request.Player());
  Json& run = scout.Run();
  const std::string mark = request.Text("bs");
  Require(std::ranges::count(List(run, "buildInfo"), mark) > 0, kUnknownId);
  auto used = List(run, "buildUsed");
  // Each building mark works once a run.
  Require(!std::ranges::count(used, mark), kNotAllowed);
  const auto [id, centre] = ParseMark(mark);
  const Json& building = Row("SpySet/TbSpyBuildMap", "buildId", id);
  Require(InContact(ParsePoint(run.Text("playerPosition")), centre, building.Int("volume")), kNotAllowed);
  if (building.Int("buildType") == 4) {
    // Extraction needs the run for its area and boxes. The mark is then added and the row copied,
    // so that the reply shows the point as used, and only after that is the run cleared.
    Json reply = Extraction(scout, request.Player());
    reply["extra"] = 0;
    used.push_back(mark);
    SetList(run, "buildUsed", used);
    reply["userSpyMap"] = scout.RunRow();
    scout.State()["run"] = Json();
    return reply;
  }
  used.push_back(mark);
  SetList(run, "buildUsed", used);
  for (const auto& [what, amount] : ParseNamedCounts(building.Text("resourcePool"))) {
    // Other names in the pool are passed over; these two are the supplies kept in the run itself.
    if (what == "oil" || what == "film") Increase(run, what, amount);
  }
  if (const std::string box = building.Text("commonBox"); !box.empty()) {
    std::vector<std::string> boxes;
    bool counted = false;
    // Rebuilds the list with this box raised by one: "B1:1,B2:1" and another B1 give "B1:2,B2:1".
    // A box not yet found is added with 1.
    for (const std::string& entry : List(run, "boxInfo")) {
      const std::size_t colon = entry.find(':');
      if (entry.substr(0, colon) != box) {
        boxes.push_back(entry);
        continue;
      }
      boxes.push_back(fmt::format("{}:{}", box, TryParseInt(entry.substr(colon + 1)).value_or(0) + 1));
      counted = true;
    }
    if (!counted) boxes.push_back(box + ":1");
    SetList(run, "boxInfo", boxes);
  }
  // A building that hides a monster hits the squad; if none is left standing, the run is lost here.
  if (!building.Text("monId").empty()) {
    // The hidden monster is given the squad's own point and put on the list, because Meet accepts
    // only a listed monster standing there. Meet then takes it off again.
    const std::string lurking = building.Text("monId") + "-" + PointKey(ParsePoint(run.Text("playerPosition")));
    auto monsters = List(run, "monsterInfo");
    monsters.push_back(lurking);
    SetList(run, "monsterInfo", monsters);
    if (scout.Meet(lurking)) {
      Json reply = WithRun(scout, Json::Object());
      reply["settlement"] = scout.End(false);
      return reply;
    }
  }
  return WithRun(scout, Json::Object());
}

Json SwitchMode(Request& request) {
  Scout scout(request.Player());
  Json& run = scout.Run();
  const Json& map = MapOf(Area(run.Text("spyId")));
  // Toggles between 0 and 1, and the saved mode sets the rate and the barred ground of the next
  // Walk.
  const int mode = run.Int("mode") == 0 ? 1 : 0;
  // No coming down onto the high ground.
  Require(mode == 1 || !scout.IsHigh(map, ParsePoint(run.Text("playerPosition"))), kNotAllowed);
  run["mode"] = mode;
  return Json::Object({{"mode", mode}});
}

Json ScoutSubmit(Request& request) {
  Scout scout(request.Player());
  Require(request.Text("o") == "1", kBadRequest);
  const int extra = -1;
  // Given up beside the extraction point, the run is taken as left through it.
  if (scout.HasRun() && BesideExtraction(scout)) {
    Json reply = Extraction(scout, request.Player());
    scout.State()["run"] = Json();
    reply["userSpyBaseData"] = scout.BaseRow();
    reply["operation"] = 0;
    reply["extra"] = extra;
    return reply;
  }
  // Giving up elsewhere still pays the guaranteed rewards; those of success are left out, and the
  // boxes stay unopened.
  Json settlement = scout.End(false);
  return Json::Object(
      {{"userSpyBaseData", scout.BaseRow()}, {"operation", 1}, {"extra", extra}, {"settlement", settlement}});
}

Json ScoutRestore(Request& request) {
  Scout scout(request.Player());
  Json& state = scout.State();
  const std::string item = Setting(9);
  // Both limits are checked before the item is taken, so a refusal here does not use it up.
  Require(state.Int("chance") < SettingInt(5), kNotAllowed);
  Require(state.Int("numberOfUsed") < SettingInt(10), kNotAllowed);
  const Json taken = request.Player().TakeItem(item, 1);
  // Never fills past the most chances: at 4 of 5, a restore worth 3 adds only 1.
  const int added = std::min(SettingInt(6), SettingInt(5) - state.Int("chance"));
  Increase(state, "chance", added);
  Increase(state, "numberOfUsed");
  return Json::Object({{"chance", state.Int("chance")},
                       {"addChance", added},
                       {"numberOfUsed", RestoresLeft(state)},
                       {"userItem", Json::Object({{"itemid", item}, {"addnumber", -1}})}});
}

// The chances, once the player has asked for the scout state.
void ScoutAddToSnapshot(Account& account, Json& snapshot) {
  Json& described = snapshot["scout"] = Json::Object();
  // Looks the state up without building a Scout, which would create it. A player who has none gets
  // an empty object.
  const Json* scout = account.State().Find("scout");
  if (scout && scout->IsObject()) described["chance"] = scout->Int("chance");
}

const Module kScout = ModuleBuilder("scout")
                          .OnSnapshot(ScoutAddToSnapshot)
                          .Route("VelkarsServer/spy/info", ScoutInfo)
                          .Route("VelkarsServer/spy/init", Init)
                          .Route("VelkarsServer/spy/moveAndMeet", MoveAndMeet)
                          .Route("VelkarsServer/spy/switchMode", SwitchMode)
                          .Route("VelkarsServer/spy/useScoutAircraft", UseAircraft)
                          .Route("VelkarsServer/spy/buildUsed", UseBuilding)
                          .Route("VelkarsServer/spy/submitSpy", ScoutSubmit)
                          .Route("VelkarsServer/spy/restore", ScoutRestore)
                          .OnNewDay([](Account& account) {
                            // Checked before a Scout is built, so the new day does not create
                            // state for a player who has none.
                            const Json* kept = account.State().Find("scout");
                            if (!kept || !kept->IsObject()) return;
                            Scout scout(account);
                            scout.State()["numberOfUsed"] = 0;
                            // Raises the chances to the daily full number but takes none away:
                            // with 5 as the most, 2 becomes 5 and 7 stays 7.
                            scout.State()["chance"] = std::max(scout.State().Int("chance"), SettingInt(5));
                          });

}  // namespace
}  // namespace velkars::standin
