/*
 * Runs the weekly boss rush: the player chooses an area and three good words, then crosses maps of
 * thirteen nodes and gathers score until retreating. The steps of a run build a Rush over the
 * account's "bossRush" member, whose constructor fills in what is missing and turns the week. A
 * run passes from kArea to kStage, stops in kBattle, kWord or kRandom for what a node asks, and
 * after a boss waits in kWin for GenerateStage. Battles are started and rebuilt with the functions
 * from Battles, with the mode as their context. New best scores also go to a shared board, which
 * RushRank reads.
 */
#include "sample/server/Module.h"
#include "sample/server/battle/Muster.h"
#include "sample/server/modules/Battles.h"
#include "sample/server/modules/Teams.h"

// The boss rush as a server runs it; docs/bossrush-server.md gives the rules.
namespace velkars::standin {
namespace {

constexpr char kTimeOver[] = "100";
constexpr char kStageNotReady[] = "501";
// The number of nodes on each floor, from the lowest up to the boss, thirteen in all. Move's rule
// for going up depends on each floor having one node fewer than the floor below it, apart from the
// last.
constexpr int kNodes[] = {5, 4, 3, 1};
constexpr const char* kFloorKeys[] = {"nodeOneFloor", "nodeTwoFloor", "nodeThreeFloor", "nodeFourFloor"};
constexpr int kItems = 5, kTeams = 6, kOffered = 6, kStartWords = 3, kMostTeam = 6;
// Run states, node states, node kinds, the five items and the three battle modes, as the client numbers them.
constexpr int kNone = 0, kArea = 1, kStage = 2, kBattle = 3, kWord = 4, kRandom = 5, kWin = 6, kLose = 7;
// A battle may start from kWaiting or kLost. A loss first leaves kUnresolved, which blocks the
// node until the recovery item turns it into kLost.
constexpr int kNew = 0, kWaiting = 1, kMoved = 2, kUnresolved = 3, kLost = 4, kChoosing = 5;
constexpr int kWordNode = 1, kBattleNode = 2, kRandomNode = 3;
// These numbers are places in the run's "items" list, so kStartItems and the setting
// "normalBattleItemReward" have to keep the same order.
constexpr int kAttendance = 0, kAttack = 1, kSoften = 2, kScore = 3, kRecovery = 4;
constexpr int kBattleMode = 0, kPractice = 1, kSurprise = 2;
constexpr int kGradeLost = 3, kBattleScore = 100, kScorePerBadLevel = 10, kEnemyStrengthPerStage = 1;
constexpr std::array<int, kItems> kStartItems{1, 1, 1, 1, 1};

const Json& BossRushConfig() { return Table("BossRushConfigSet"); }
const Json& BossRushSeason() { return Table("BossRushSet"); }
// A list of the season's settings, written in brackets.
std::vector<int> ConfigInts(std::string_view key) {
  // A setting such as "[1,2,3]" gives the numbers 1, 2 and 3.
  return SplitInts(Replace(Replace(BossRushConfig().Text(key), "[", ""), "]", ""), ',');
}

// The week begins on Monday at 06:00 in Japan; the hours before it belong to no week.
int64_t JapanMs() { return Now() + kZoneOffsetMs; }
// Day 0 was a Thursday.
int64_t WeekNow() { return ((JapanMs() - 6 * kHourMs) / kDayMs + 3) / 7; }
// WeekNow still counts these six hours to the week before, so a caller that must keep them out has
// to ask here as well.
bool IsClosed() {
  const DateTime date = DateTime::FromUnixMs(Now(), kZoneOffsetMs);
  return date.DayOfWeek() == 1 && date.hour < 6;
}

// Ids are compared as text, and the first row that fits is given. Null means that there is none,
// which each caller handles in its own way.
const Json* FindInSeason(std::string_view list, std::string_view key, std::string_view id) {
  for (const Json& row : BossRushSeason()[list].Items()) {
    if (row.Text(key) == id) return &row;
  }
  return nullptr;
}
const Json& StageRow(int stage) {
  const int configured = static_cast<int>(BossRushSeason()["bossRushStages"].Items().size());
  // A run may go on past the configured stages, which then start over: with ten of them, stage 11
  // shows stage 1 and stage 20 shows stage 10.
  const int shown = stage > configured ? (stage - 1) % configured + 1 : stage;
  const Json* row = FindInSeason("bossRushStages", "stageid", std::to_string(shown));
  Require(row, kUnknownId);
  return *row;
}
int LevelMax(std::string_view word) {
  int most = 0;
  for (const Json& row : BossRushSeason()["bossRushEventsWords"].Items()) {
    // A word has a row for each of its levels, so its highest level has to be searched for. An
    // unknown word gives 0.
    if (row.Text("eventId") == word) most = std::max(most, row.Int("wordLevel"));
  }
  return most;
}

template <class T>
const T& Pick(const std::vector<T>& from) {
  Require(!from.empty(), kStageNotReady);
  // The upper end of Range is left out, so the size of the list is the right limit. An empty list
  // has nothing to give and is refused above.
  return from[Dice().Range(0, static_cast<int>(from.size()))];
}

// An account's run. Its member "bossRush" keeps the week's scores, the teams and the run itself.
class Rush {
 public:
  explicit Rush(Account& account) : account_(account), state_(account["bossRush"]) {
    // Each step of this constructor fills in only what is missing, so building a second Rush in
    // the same week changes nothing. The week has to be there before it is compared further down.
    if (!state_.IsObject()) state_ = Json::Object({{"week", WeekNow()}, {"scoreMax", 0}, {"lastScoreMax", 0}});
    if (!state_["teams"].IsArray()) {
      state_["teams"] = Json::Array();
      for (int team = 0; team < kTeams; ++team) state_["teams"].Append(Json::Array());
    }
    // A new week keeps the best of the last one for its wipe; after weeks away, the last week had no best.
    if (state_.Long("week") != WeekNow()) {
      state_["lastScoreMax"] = state_.Long("week") == WeekNow() - 1 ? state_.Int("scoreMax") : 0;
      // The best score is cleared only after the line above has kept it. A run left open is not
      // touched; RequireRunning then refuses its steps because its own week no longer fits, until
      // the player retreats.
      state_["scoreMax"] = 0;
      state_["week"] = WeekNow();
    }
    if (!state_["run"].IsObject()) state_["run"] = Json::Object({{"state", kNone}});
  }

  Json& Run() { return state_["run"]; }
  int State() { return Run().Int("state"); }
  void SetState(int state) { Run()["state"] = state; }
  int Area() { return Run().IntOr("area"); }
  int Stage() { return Run().IntOr("stage"); }

  // Every step of a run needs its week to go on.
  void RequireRunning(std::initializer_list<int> states) {
    Require(State() != kNone, kNotAllowed);
    // The run carries the week in which it began, since the week beside it in the account has
    // already moved on by now. This is tested before the state, so a run from an earlier week is
    // told that its time is over, whatever its state.
    if (Run().Long("week") != WeekNow() || IsClosed()) Refuse(kTimeOver);
    Require(std::ranges::find(states, State()) != states.end(), kNotAllowed);
  }

  Json& Node(int floor, int pos) {
    Json& nodes = Run()["nodes"];
    // All the bounds are tested before the map is indexed, so a place taken from a request cannot
    // reach outside the map. Without a map the call is refused too.
    Require(floor >= 0 && floor < 4 && pos >= 0 && pos < kNodes[floor] && nodes.IsArray(), kBadRequest);
    return nodes[floor][pos];
  }
  // Before the first move the floor is -1, and Node refuses that.
  Json& Current() { return Node(Run().Int("floor"), Run().Int("pos")); }
  bool HasPlace() { return Run().IntOr("floor", -1) >= 0; }

  int BadLevels() {
    int levels = 0;
    // Levels are added up, not words: one word at level 2 and another at level 1 make 3.
    for (const auto& [word, level] : Run()["bad"].Members()) levels += level.Int();
    return levels;
  }

  std::array<int, kItems> Items() {
    std::array<int, kItems> counts{};
    const Json& items = Run()["items"];
    // Kinds that the run does not list stay at 0, as do all of them when there is no run.
    for (int i = 0; i < kItems && i < static_cast<int>(items.size()); ++i) counts[i] = items[i].Int();
    return counts;
  }
  // A negative count takes items away. Nothing is checked here, so callers first make sure that
  // the item is there.
  void AddItem(int item, int count) { Run()["items"][item] = Run()["items"][item].Int() + count; }
  bool HasBuff(int item) { return Run()["buffs"].Has(std::to_string(item)); }

  // Good words count for each battle; bad ones strengthen the enemy and raise the score.
  int Strength() {
    // Stage 3 with four bad levels and five good words gives 3 + 4 - 2 = 5: two good words make up
    // for one bad level, and an odd one has no effect.
    return std::max(0, Stage() * kEnemyStrengthPerStage + BadLevels() - static_cast<int>(Run()["gain"].size()) / 2);
  }
  int BattleScore() {
    // Each bad level adds ten percent. Stage 2 with three bad levels gives 100 * 2 * 130 / 100 =
    // 260.
    int score = kBattleScore * Stage() * (100 + kScorePerBadLevel * BadLevels()) / 100;
    // The buff raises the score that already includes the bad words; with a scoreAdd of 50, 260
    // becomes 390.
    if (HasBuff(kScore)) score = score * (100 + BossRushConfig().Int("scoreAdd")) / 100;
    return score;
  }

  void AddScore(int score) {
    Run()["score"] = Run().Int("score") + score;
    // The week's best, the announcement and the shared board change only when this run passes the
    // earlier best. A weaker run raises its own score alone.
    if (Run().Int("score") > state_.Int("scoreMax")) {
      state_["scoreMax"] = Run().Int("score");
      account_.Announce("bossRushScore", Json::Object({{"score", state_.Int("scoreMax")}}));
      // The board has one part for each week and one row for each player, so a better score
      // replaces the player's older row and other weeks stay as they are.
      Json& board = Shared("bossRush")["weeks"][std::to_string(WeekNow())];
      board[std::to_string(account_.Uid())] =
          Json::Object({{"name", account_.Profile().Text("gamename")}, {"score", state_.Int("scoreMax")}});
    }
  }

  // Gives a bad word or raises it; false when the player holds as many as allowed and must give one up first.
  bool TakeBadWord(const std::string& word, Json& changed) {
    Json& bad = Run()["bad"];
    if (bad.Has(word)) {
      // A word already held takes no new place and is raised by one level. At its highest level it
      // stays there and is still reported as changed.
      const int level = std::min(bad.Int(word) + 1, LevelMax(word));
      bad[word] = level;
      changed.Append(fmt::format("{}_{}", word, level));
      return true;
    }
    if (static_cast<int>(bad.size()) >= BossRushConfig().Int("eventWordMax")) {
      // The word waits in the run until ReplaceBadWord decides about it. The caller has to set the
      // state kWord when it gets false, or that choice could not be made.
      Run()["incoming"] = word;
      return false;
    }
    bad[word] = 1;
    changed.Append(word + "_1");
    return true;
  }
  void TakeGoodWord(const std::string& word) {
    Json& gain = Run()["gain"];
    // A good word that is already held, or that comes when the list is full, is dropped without a
    // word to the caller and is not counted in "goodWords".
    if (static_cast<int>(gain.size()) < BossRushConfig().Int("bossRushGainChoose") &&
        std::ranges::find(gain.Items(), Json(word)) == gain.Items().end()) {
      gain.Append(word);
      Increase(Run(), "goodWords");
    }
  }
  // A word of either kind; false when a bad one waits to replace another.
  bool TakeWord(const std::string& word, Json& changed) {
    // The first letter tells the kinds apart: "P" marks a good word, and anything else is treated
    // as a bad one.
    if (word.starts_with("P")) {
      TakeGoodWord(word);
      return true;
    }
    return TakeBadWord(word, changed);
  }

  Json User() {
    Json& run = Run();
    // Once wiped, last week's best offers the wipe no more.
    const int lastBest = state_.LongOr("wiped", -1) == WeekNow() ? 0 : state_.Int("lastScoreMax");
    Json user = Json::Object({{"choosedArea", Area()},
                              {"stageNum", Stage()},
                              {"floorPos", run.IntOr("floor", -1)},
                              {"nodePos", run.IntOr("pos", -1)},
                              {"score", run.IntOr("score")},
                              {"scoreMax", state_.Int("scoreMax")},
                              {"lastScoreMax", lastBest},
                              {"state", State()}});
    std::string triggers = "_";
    for (const auto& [place, word] : run["triggers"].Members()) triggers += fmt::format("_{}:{}", place, word.Text());
    // Two triggers give a text such as "_0,1:N002_0,3:0": one of the two leading underscores goes
    // and the other stays. Without triggers the text is empty.
    user["randomEventTrigger"] = triggers.size() > 1 ? triggers.substr(1) : "";
    std::vector<std::string> buffs, items, bad, gain, teams;
    for (const auto& [item, on] : run["buffs"].Members()) buffs.push_back(item);
    for (const int count : Items()) items.push_back(std::to_string(count));
    for (const auto& [word, level] : run["bad"].Members()) bad.push_back(fmt::format("{}_{}", word, level.Int()));
    for (const Json& word : run["gain"].Items()) gain.push_back(word.Text());
    for (const Json& team : state_["teams"].Items()) {
      std::vector<std::string> dolls;
      for (const Json& doll : team.Items()) dolls.push_back(doll.Text());
      // An empty team is written as "0", so that the teams after it keep their places between the
      // underscores.
      teams.push_back(dolls.empty() ? "0" : Join(dolls, ","));
    }
    user["itemBuff"] = "[" + Join(buffs, ",") + "]";
    // Without a run, Items gives five zeros; the empty text tells the client that there is no run
    // instead.
    user["itemResources"] = State() == kNone ? "" : Join(items, ",");
    user["badWords"] = Join(bad, ",");
    user["gainWords"] = Join(gain, ",");
    user["battleTeam"] = Join(teams, "_");
    return user;
  }

  Json Nodes() {
    // Stage 0, before the good words are chosen, has no row of its own, so the first stage's is
    // read.
    Json map = Json::Object({{"conditionPoolId", StageRow(std::max(1, Stage())).Text("conditionPoolId")}});
    for (int floor = 0; floor < 4; ++floor) {
      Json rows = Json::Array();
      for (int pos = 0; pos < kNodes[floor]; ++pos) {
        const Json& node = Node(floor, pos);
        rows.Append(Json::Object({{"nodeType", node["type"]},
                                  {"nodePos", pos},
                                  {"nodeId", node["id"]},
                                  {"nodeState", node["state"]},
                                  {"nodeChoosed", node.IntOr("choosed", -1)}}));
      }
      map[kFloorKeys[floor]] = Json::Object({{"bossRushNodeList", std::move(rows)}});
    }
    return map;
  }
  bool HasNodes() { return Run()["nodes"].IsArray(); }

  // The reply members of a step: the run and, once a stage stands, its map.
  Json Reply() {
    Json reply = Json::Object({{"userBossRush", User()}});
    if (HasNodes()) reply["userBossRushNode"] = Nodes();
    return reply;
  }

  Json& Teams() { return state_["teams"]; }
  Account& account() { return account_; }

 private:
  // Both references point into the caller's account, so a Rush may live no longer than the request
  // that made it.
  Account& account_;
  Json& state_;
};

// Thirteen nodes: battles, words and random events below, the theme's boss on top. Each floor has a battle.
void BuildStage(Rush& rush, int stage) {
  const Json& config = StageRow(stage);
  // Battle events name the configured stages only, so a stage past the last one looks for its
  // battles under the number it shows. The run itself keeps the real number, which drives strength
  // and score.
  const int shown = config.Int("stageid");
  std::vector<std::string> battles, words, randoms;
  const Json* boss = nullptr;
  for (const Json& battle : BossRushSeason()["bossRushEventsBattles"].Items()) {
    const auto& stages = battle["stageIds"].Items();
    if (std::ranges::find(stages, Json(std::to_string(shown))) == stages.end()) continue;
    // A battle of type 2 is the boss of the stage; the others fill the nodes on the floors below.
    if (battle.Int("battleType") == 2) {
      boss = &battle;
    } else {
      battles.push_back(battle.Text("eventId"));
    }
  }
  for (const Json& word : BossRushSeason()["bossRushEventsWords"].Items()) {
    // The table repeats a word for each level, so only the rows of level 1 are taken; otherwise a
    // word with more levels would be drawn more often.
    if (word.Text("eventId").starts_with("N") && word.Int("wordLevel") == 1) words.push_back(word.Text("eventId"));
  }
  for (const Json& event : BossRushSeason()["bossRushEventsRandoms"].Items()) randoms.push_back(event.Text("eventId"));
  // A stage without a boss is refused here, before the run's old map is cleared.
  Require(boss != nullptr, kStageNotReady);

  Json& run = rush.Run();
  run["nodes"] = Json::Array();
  run["triggers"] = Json::Object();
  for (int floor = 0; floor < 4; ++floor) {
    Json row = Json::Array();
    // Every lower floor has a battle, and the first one a word too.
    const int fight = Dice().Range(0, kNodes[floor]);
    // The step added is 1 to 4 on a floor of five, so the word never falls on the battle's place:
    // a battle at 3 and a step of 4 give (3 + 4) % 5 = 2. On the other floors -1 matches no place.
    const int word = floor == 0 ? (fight + Dice().Range(1, kNodes[floor])) % kNodes[floor] : -1;
    for (int pos = 0; pos < kNodes[floor]; ++pos) {
      // The boss floor and the place of the sure battle are settled first. The remaining nodes
      // draw one of the three kinds, the 1 being there because Range leaves out its upper end.
      const int type = floor == 3 || pos == fight ? kBattleNode
                       : pos == word              ? kWordNode
                                                  : Dice().Range(kWordNode, kRandomNode + 1);
      std::string id;
      if (floor == 3) {
        id = boss->Text("eventId");
      } else if (type == kBattleNode) {
        id = Pick(battles);
      } else if (type == kWordNode) {
        id = Pick(words);
      } else {
        id = Pick(randoms);
        // An ambush brings a battle; any other event a word, or nothing.
        const Json& event = *FindInSeason("bossRushEventsRandoms", "eventId", id);
        // What an event brings is drawn now and kept under "floor,pos". BattleOf and ChooseRandom
        // build the same key, so the three have to change together.
        run["triggers"][fmt::format("{},{}", floor, pos)] =
            id.starts_with("RB") ? Pick(battles) : event.TextOr("randomWordReward", "0");
      }
      row.Append(Json::Object({{"type", type}, {"id", id}, {"state", kNew}}));
    }
    run["nodes"].Append(std::move(row));
  }
  run["stage"] = stage;
  // A floor of -1 means that the player does not stand on the map yet, and Move then allows only
  // the lowest floor.
  run["floor"] = -1;
  run["pos"] = -1;
  rush.SetState(kStage);
}

// The battle event that the current node holds: an ambush's is its trigger.
const Json& BattleOf(Rush& rush) {
  const Json& node = rush.Current();
  std::string id = node.Text("id");
  if (node.Int("type") == kRandomNode)
    id = rush.Run()["triggers"].Text(fmt::format("{},{}", rush.Run().Int("floor"), rush.Run().Int("pos")));
  const Json* battle = FindInSeason("bossRushEventsBattles", "eventId", id);
  Require(battle != nullptr, kUnknownId);
  return *battle;
}

std::vector<std::string> RushTeamOf(Rush& rush, int team) {
  Require(team >= 1 && team <= kTeams, kBadRequest);
  std::vector<std::string> dolls;
  // Teams are numbered from 1 in requests and stored from 0.
  for (const Json& doll : rush.Teams()[team - 1].Items()) dolls.push_back(doll.Text());
  Require(!dolls.empty(), kNotAllowed);
  return dolls;
}

int AttendanceLimit(const std::string& dollId) {
  const int rarity = Row("CharacterSet", "charid", dollId).Int("charRarity");
  // Rarities are sorted into three classes: 1 and below take the first number, 2 the second, 3 and
  // above the third. The setting has to hold three numbers, or at() throws.
  return ConfigInts("dollsAttendance").at(std::clamp(rarity - 1, 0, 2));
}

// Each doll of the team fights once more; one that has fought as often as her rarity allows is refused.
Json Attend(Rush& rush, const std::vector<std::string>& dolls) {
  Account& account = rush.account();
  Json actors = Json::Array();
  for (const std::string& dollId : dolls)
    Require(account.Doll(dollId).Int("bossRushNum") < AttendanceLimit(dollId), kNotEnough);
  // The counts are raised in a second pass, after all the dolls have been checked, so one tired
  // doll does not cost the others a fight.
  for (const std::string& dollId : dolls) {
    Json& doll = account.Doll(dollId);
    doll["bossRushNum"] = doll.Int("bossRushNum") + 1;
    actors.Append(
        Json::Object({{"charid", dollId}, {"userChar", Json::Object({{"bossRushNum", doll["bossRushNum"]}})}}));
  }
  return actors;
}

// The items that a won battle brings: the season's share, and one more of a kind drawn at random.
Json WinItems(Rush& rush) {
  std::vector<int> won = ConfigInts("normalBattleItemReward");
  // The list is cut or filled with zeros to five entries, so that the indexes below exist whatever
  // the setting holds.
  won.resize(kItems);
  // The extra item comes in one battle out of two. It is an attack, soften or score item;
  // attendance and recovery items come only through the season's share.
  if (Dice().Range(0, 2) == 0) ++won[Dice().Range(kAttack, kScore + 1)];
  Json items = Json::Array();
  for (int i = 0; i < kItems; ++i) {
    rush.AddItem(i, won[i]);
    items.Append(won[i]);
  }
  return items;
}

// The node is beaten: the run goes on, or the stage is cleared when it was the boss.
void WinNode(Rush& rush) {
  Json& node = rush.Current();
  node["state"] = kMoved;
  rush.account().Announce("bossRushBattle", Json::Object());
  // The score item is spent by this victory, and after a boss the stage number goes up further
  // down. BattleScore depends on both, so callers work out the score before they call this
  // function.
  rush.Run()["buffs"].Erase(std::to_string(kScore));
  if (rush.Run().Int("floor") != 3) return rush.SetState(kStage);
  rush.account().Announce("bossRushBoss", Json::Object());
  // Areas start at 1 and the setting's list at 0. This bonus for the cleared stage comes on top of
  // the battle's own score.
  rush.AddScore(ConfigInts("activationScore").at(rush.Area() - 1));
  // The number already names the next stage while the beaten map still stands. GenerateStage
  // expects exactly this number from the client.
  rush.Run()["stage"] = rush.Stage() + 1;
  rush.SetState(kWin);
}

Json Info(Request& request) {
  // Even this request, which only shows the run, may write: building the Rush creates the member
  // for a new player and turns the week.
  Rush rush(request.Player());
  return rush.Reply();
}

Json ChooseArea(Request& request) {
  Rush rush(request.Player());
  if (IsClosed()) Refuse(kTimeOver);
  // An earlier run has to be closed by a retreat first, even when its week is over.
  Require(rush.State() == kNone, kNotAllowed);
  const int area = request.Int("areaId");
  Require(area >= 1 && area <= 4, kBadRequest);
  std::vector<std::string> good;
  for (const Json& word : BossRushSeason()["bossRushEventsWords"].Items()) {
    if (word.Text("eventId").starts_with("P")) good.push_back(word.Text("eventId"));
  }
  // The loop below draws until it has six different words, and would not end if there were fewer
  // to draw from.
  Require(static_cast<int>(good.size()) >= kOffered, kStageNotReady);
  Json offered = Json::Array();
  while (static_cast<int>(offered.size()) < kOffered) {
    std::string word = good[Dice().Range(0, static_cast<int>(good.size()))];
    if (std::ranges::find(offered.Items(), Json(word)) == offered.Items().end()) offered.Append(word);
  }
  Json items = Json::Array();
  for (const int count : kStartItems) items.Append(count);
  // Until ChooseGain replaces it, "gain" holds the six words on offer, not words that the player
  // owns. The counters for attacks and battles are absent and are read as 0 later.
  rush.Run() = Json::Object({{"state", kArea},
                             {"area", area},
                             {"week", WeekNow()},
                             {"stage", 0},
                             {"score", 0},
                             {"items", std::move(items)},
                             {"bad", Json::Object()},
                             {"gain", std::move(offered)},
                             {"buffs", Json::Object()}});
  return Json::Object({{"userBossRush", rush.User()}});
}

Json ChooseGain(Request& request) {
  Rush rush(request.Player());
  rush.RequireRunning({kArea});
  const std::vector<std::string> chosen = request.List("words");
  Require(static_cast<int>(chosen.size()) == kStartWords, kBadRequest);
  const auto& offered = rush.Run()["gain"].Items();
  // The choice is gathered in a list of its own, because `offered` refers to the run's "gain" and
  // must stay whole until the last word has been checked against it.
  Json gain = Json::Array();
  for (const std::string& word : chosen) {
    Require(std::ranges::find(offered, Json(word)) != offered.end(), kNotAllowed);
    // The same word sent twice would pass the test for the number of words, so it is refused here.
    Require(std::ranges::find(gain.Items(), Json(word)) == gain.Items().end(), kBadRequest);
    gain.Append(word);
  }
  rush.Run()["gain"] = std::move(gain);
  rush.Run()["goodWords"] = kStartWords;
  rush.Run()["stage"] = 1;
  rush.SetState(kStage);
  return Json::Object({{"userBossRush", rush.User()}});
}

// The first stage after the start words, and each next one after its boss.
Json GenerateStage(Request& request) {
  Rush rush(request.Player());
  rush.RequireRunning({kStage, kWin});
  Require(request.Int("sid") == rush.Stage(), kBadRequest);
  // In kStage a map is built only when there is none, so a player cannot draw a new map halfway
  // through a stage. In kWin the beaten map is replaced.
  Require(rush.State() == kWin || !rush.HasNodes(), kNotAllowed);
  BuildStage(rush, rush.Stage());
  return rush.Reply();
}

Json Move(Request& request) {
  Rush rush(request.Player());
  rush.RequireRunning({kStage});
  const std::vector<int> place = request.Ints("wp");
  Require(place.size() == 2, kBadRequest);
  const int floor = place[0], pos = place[1];
  Json& run = rush.Run();
  // Node checks that the place exists, so the rules below only have to compare it with where the
  // player stands.
  Json& target = rush.Node(floor, pos);
  if (!rush.HasPlace()) {
    Require(floor == 0, kNotAllowed);
  } else {
    const int from = run.Int("floor"), at = run.Int("pos");
    // The player may step to a direct neighbour on the same floor; the boss floor has none.
    const bool sideways = floor == from && from < 3 && std::abs(pos - at) == 1;
    // Going up leads to the same place or the one to its left, so from place 2 on the lowest floor
    // places 1 and 2 can be reached. The third floor leads to the boss from each of its places.
    const bool upwards = floor == from + 1 && (from == 2 ? pos == 0 : pos == at || pos == at - 1);
    Require(sideways || upwards || (floor == from && pos == at), kNotAllowed);
  }
  run["floor"] = floor;
  run["pos"] = pos;
  Json reply = Json::Object();
  Json changed = Json::Array();
  // Only a new node does something. Stepping back onto one that is done moves the player and
  // changes nothing else.
  if (target.Int("state") == kNew) {
    switch (target.Int("type")) {
      case kWordNode:
        // The node is done even when its word has to wait, since the state kWord keeps the player
        // from moving until that is decided.
        target["state"] = kMoved;
        if (!rush.TakeWord(target.Text("id"), changed)) rush.SetState(kWord);
        break;
      case kBattleNode:
        target["state"] = kWaiting;
        rush.SetState(kBattle);
        break;
      default:
        target["state"] = kChoosing;
        rush.SetState(kRandom);
    }
  }
  std::vector<std::string> words;
  for (const Json& word : changed.Items()) words.push_back(word.Text());
  reply["state"] = rush.State();
  reply["badWords"] = Join(words, ",");
  reply["userBossRushNode"] = rush.Nodes();
  return reply;
}

Json ChooseRandom(Request& request) {
  Rush rush(request.Player());
  rush.RequireRunning({kRandom});
  Json& node = rush.Current();
  Require(node.Int("type") == kRandomNode && node.Int("state") == kChoosing, kNotAllowed);
  const int choose = request.Int("isChoose");
  Require(choose == 0 || choose == 1, kBadRequest);
  // Kept on the node, so that the map can show the answer; until then the map reports -1.
  node["choosed"] = choose;
  rush.SetState(kStage);
  // This is the outcome for an event that is declined, and for one that brings no battle. An
  // accepted ambush overrides both the node's state and the run's below.
  node["state"] = kMoved;
  if (choose == 1) {
    const std::string& trigger =
        rush.Run()["triggers"].Text(fmt::format("{},{}", rush.Run().Int("floor"), rush.Run().Int("pos")));
    if (node.Text("id").starts_with("RB")) {
      node["state"] = kWaiting;
      rush.SetState(kBattle);
    } else {
      Json changed = Json::Array();
      // An event without a word has the trigger "0", which the length test leaves out.
      if (trigger.size() > 3 && !rush.TakeWord(trigger, changed)) rush.SetState(kWord);
      // Half of the events also leave a run item behind.
      if (Dice().Range(0, 2) == 0) rush.AddItem(Dice().Range(kAttendance, kScore + 1), 1);
    }
  }
  return rush.Reply();
}

// In the word state a bad word waits: it takes the place of the chosen level-1 word, or is let go.
Json ReplaceBadWord(Request& request) {
  Rush rush(request.Player());
  rush.RequireRunning({kWord});
  Json& run = rush.Run();
  const std::string incoming = run.Text("incoming");
  if (request.Text("c") == "1") {
    const std::string& given = request.Text("wid");
    Require(run["bad"].Has(given) && run["bad"].Int(given) == 1, kNotAllowed);
    run["bad"].Erase(given);
    // The word that comes in starts at level 1, in the place of the one given up, so the number of
    // bad words stays within its limit.
    run["bad"][incoming] = 1;
  } else {
    Require(request.Text("c") == "0", kBadRequest);
  }
  // Either answer ends the waiting, and a word that was let go leaves no trace.
  run.Erase("incoming");
  rush.SetState(kStage);
  return Json::Object({{"userBossRush", rush.User()}});
}

// Bad words that change the field come in as the battle opens: mud over the middle of the ground, fog in the sky, and
// one more foe.
void OpenWithWords(Rush& rush, std::string_view enemyList, Muster& muster) {
  const Json& bad = rush.Run()["bad"];
  Json& opening = muster.start["openingRecords"];
  const auto word = [](const char* obj, const char* wordId) {
    return Json::Object({{"obj", obj}, {"eventid", wordId}});
  };
  // Append gives back the new record, which is then told what the field looks like.
  if (bad.Has("N002")) opening.Append(word("ENVL", "N002"))["environmentOldStr"] = "3,EG0004,4,EG0004";
  if (bad.Has("N001")) opening.Append(word("ENVA", "N001"))["environmentOldStr"] = "EA0003";
  if (!bad.Has("N004")) return;
  // The last kind, as a boss leads its list.
  const std::string kind = Split(Split(enemyList, '_').back(), ',').at(0);
  // The size before the new foe is added is the index at which that foe will stand, so it has to
  // be read first.
  const int newcomer = static_cast<int>(muster.start["enemys"].size());
  // A list such as "A,2,1_B,1,4" gives the kind "B", which comes in as "B,1,7" and with the same
  // strength as the others.
  muster.Enemies(kind + ",1,7", rush.Strength());
  opening.Append(word("EN", "N004"))["tag"] = muster.start["enemys"][newcomer].Int("tag");
}

// The skills that the run adds to an enemy, which its details show, are fought with too, and the client is told of
// them.
void GiveRushSkills(Muster& muster) {
  for (Json& unit : muster.start["enemys"].Items()) {
    const std::vector<std::string> added =
        SplitList(Row("EnemyDataSet", "enemyid", unit.Text("armsid")).TextOr("rushSkills"));
    if (added.empty()) continue;
    std::vector<std::string> skills = SplitList(unit.Text("skills"));
    // The list for the client names all the added skills, including those that the unit already
    // had.
    Json& listed = unit["jobSkillList"] = Json::Array();
    for (const std::string& skillId : added) {
      listed.Append(skillId);
      // The skills used in the fight get each added one only when it is not there yet.
      if (std::ranges::count(skills, skillId) == 0) skills.push_back(skillId);
    }
    unit["skills"] = Join(skills, ",");
  }
}

Json StartRushBattle(Rush& rush, const std::vector<std::string>& dolls, Json reply, int mode) {
  Account& account = rush.account();
  const Json& battle = BattleOf(rush);
  Muster muster;
  for (size_t at = 0; at < dolls.size(); ++at) {
    Require(account.WornArms(dolls[at]).Float("armsCount") > 0, kNotEnough);
    // The dolls are placed at points 1 and 0 in turn, by their order in the team.
    muster.Doll(account, dolls[at], at % 2 == 0 ? 1 : 0);
  }
  // The season's table parts its enemies with "_", which is changed to "|" for Muster.
  // OpenWithWords gets the text as it stands, because it splits at "_" itself.
  muster.Enemies(Replace(battle.Text("enemyList"), "_", "|"), rush.Strength()).Environments("EG0001", "EA0001");
  OpenWithWords(rush, battle.Text("enemyList"), muster);
  // Comes after OpenWithWords, so that the foe brought in by a word gets its added skills too.
  GiveRushSkills(muster);
  // The good word for a quick start raises the dolls' power for their first two turns.
  const auto& gain = rush.Run()["gain"].Items();
  if (std::ranges::find(gain, Json("P002")) != gain.end()) {
    muster.start["firstTurnBuffs"].Append(Json::Object({{"skillid", "SP002"}, {"buffid", "BF001"}}));
  }
  const int cost = BossRushConfig().Int("bossRushCostStamina");
  account.Pay(kOil, cost);
  reply["supplycost"] = cost;
  // The mode travels in the battle's context, where EndBattle finds it again and tells practice
  // from a battle that counts.
  reply["battledata"] = StartBattle(account, muster.start, Json::Object({{"mode", mode}}));
  reply["userActors"] = Attend(rush, dolls);
  return reply;
}

// One doll's value of an attack condition's kind, from her unit as a battle would field it.
int AttackValue(Account& account, const std::string& dollId, std::string_view kind) {
  Muster muster;
  muster.Doll(account, dollId, 0);
  const Json& unit = muster.start["player"][0];
  const Json& character = Row("CharacterSet", "charid", dollId);
  const bool ground = character.Int("charType") == 1, sky = character.Int("charType") == 2;
  // A doll of the other type gives 0, so the sum over a team counts only the dolls that the
  // condition is about.
  if (kind == "reacG") return ground ? unit.Int("reac") : 0;
  if (kind == "reacA") return sky ? unit.Int("reac") : 0;
  if (kind == "powerAG") return ground ? unit.Int("powerag") : 0;
  if (kind == "powerAA") return sky ? unit.Int("poweraa") : 0;
  // A squad that is partly lost counts in full: 4.2 squads of 100 are taken as five, which gives
  // 500.
  if (kind == "hp")
    return unit.Int("stackhp") * static_cast<int>(std::ceil(account.WornArms(dollId).Float("armsCount")));
  if (kind == "reformDegree") return account.Doll(dollId).IntOr("reformDegree", character.IntOr("reformDegree"));
  // A kind that is not known adds nothing, so a condition of that kind with a number above 0
  // cannot be met.
  return 0;
}

// The team's values against the stage's attack conditions: each must be met for a surprise attack.
bool MeetsConditions(Rush& rush, const std::vector<std::string>& dolls) {
  const Json* pool =
      FindInSeason("bossRushConditionPools", "conditionPoolId", StageRow(rush.Stage()).Text("conditionPoolId"));
  // A stage without a pool of conditions sets none, and the surprise attack is open to each team.
  if (!pool) return true;
  for (const std::string& attackId : SplitList(pool->Text("attackId"))) {
    const Json* condition = FindInSeason("bossRushAttacks", "attackId", attackId);
    // An id without a row is passed over and does not block the attack.
    if (!condition) continue;
    int total = 0;
    for (const std::string& dollId : dolls) total += AttackValue(rush.account(), dollId, condition->Text("attackType"));
    // The values of the whole team are added up, and reaching the number exactly is enough.
    if (total < condition->Int("attackNumber")) return false;
  }
  return true;
}

Json Battle(Request& request) {
  Rush rush(request.Player());
  rush.RequireRunning({kBattle});
  const int state = rush.Current().Int("state");
  // A node with an unresolved loss is refused here until CheckLoseItem has written the loss off.
  Require(state == kWaiting || state == kLost, kNotAllowed);
  const std::vector<std::string> dolls = RushTeamOf(rush, request.Int("tid"));
  const std::string& mode = request.Text("ex");
  if (mode == "1") {
    // The setting has the form "[id,count]"; without its brackets it is split into the item and
    // the number that one practice costs.
    const auto [itemId, count] = [&] {
      const std::vector<std::string> parts =
          Split(Trim(Replace(Replace(BossRushConfig().Text("exerciseCost"), "[", ""), "]", "")), ',');
      return std::pair{parts.at(0), ParseInt(parts.at(1))};
    }();
    Require(request.Player().ItemCount(itemId) >= count, kNotEnough);
    request.Player().TakeItem(itemId, count);
    return StartRushBattle(rush, dolls, Json::Object({{"itemCost", fmt::format("{}_{}", itemId, count)}}), kPractice);
  }
  // The modes are sent as "0" for a battle that counts, "1" for practice and "2" for a surprise
  // attack.
  if (mode == "0") return StartRushBattle(rush, dolls, Json::Object(), kBattleMode);
  Require(mode == "2", kBadRequest);
  Require(MeetsConditions(rush, dolls), kNotAllowed);
  const int number =
      BossRushConfig().Int("attackBaseNum") + (rush.HasBuff(kAttack) ? BossRushConfig().Int("attackAdd") : 0);
  const int roll = Dice().Range(1, 100);
  // The attack item is spent by the attempt, whether it succeeds or not. Its bonus has been read
  // above, so it must not be erased sooner. With a base of 40 and a bonus of 20, rolls up to 60
  // succeed.
  rush.Run()["buffs"].Erase(std::to_string(kAttack));
  Json reply = Json::Object({{"attackRandomNum", roll}});
  if (roll > number) {
    reply["result"] = 0;
    // A failed surprise turns into an ordinary battle, with its cost in oil, and EndBattle settles
    // it like one that counts.
    reply = StartRushBattle(rush, dolls, std::move(reply), kSurprise);
    reply["userBossRush"] = rush.User();
    return reply;
  }
  reply["result"] = 1;
  // A surprise that succeeds is won without a battle: no oil is paid and no squads are lost, but
  // the dolls' fights are counted all the same.
  reply["userActors"] = Attend(rush, dolls);
  const int score = rush.BattleScore();
  rush.AddScore(score);
  Increase(rush.Run(), "attacks");
  reply["item"] = WinItems(rush);
  reply["sc"] = score;
  WinNode(rush);
  Json result = rush.Reply();
  // The run and its map are added last, so they show the state after the node has been won.
  for (auto& [key, value] : result.Members()) reply[key] = value;
  return reply;
}

Json EndBattle(Request& request) {
  Account& account = request.Player();
  Rush rush(account);
  rush.RequireRunning({kBattle});
  const Referee referee = RunningBattle(account);
  // Removed from the account once the referee has been rebuilt from it, so that the same battle
  // cannot be settled twice.
  const Json battle = std::exchange(account["battle"], nullptr);
  const int mode = battle["context"].Int("mode");
  // Losses are booked before the mode is looked at, so squads lost in practice are gone too.
  const std::vector<std::string> dollIds = BookLosses(account, referee);
  const bool won = referee.GetOutcome() == Referee::Outcome::Won;
  // The dolls' experience depends on the area, whose numbers start at 1; a lost battle brings them
  // none.
  Json settlement =
      Reward(account).DollExp(dollIds, won ? ConfigInts("bossRushCharExpReward").at(rush.Area() - 1) : 0).Settlement();
  settlement["gradeid"] = won ? 1 : kGradeLost;
  Json reply = Json::Object({{"settlement", Json::Array({settlement})}});
  // Practice ends here: the score, the items, the node and the run's state stay as they were, so
  // the real battle can still be fought.
  if (mode == kPractice) return reply;
  if (won) {
    const int score = rush.BattleScore();
    rush.AddScore(score);
    reply["item"] = WinItems(rush);
    reply["sc"] = score;
    Increase(rush.Run(), "battles");
    WinNode(rush);
  } else {
    const int refund = BossRushConfig().Int("bossRushCostStamina") / 2;
    account.Earn(PriceOf(kOil, refund));
    reply["supplycostreturn"] = refund;
    reply["sc"] = 0;
    // A node whose loss was written off may be fought again; any other loss waits for the recovery item, or without
    // one ends the run.
    Json& node = rush.Current();
    if (node.Int("state") != kLost) {
      node["state"] = kUnresolved;
      // With a recovery item the run stays in kBattle, where CheckLoseItem can be called. In kLose
      // none of the run's steps is accepted any more, and what remains is the retreat.
      if (rush.Items()[kRecovery] == 0) rush.SetState(kLose);
    }
  }
  Json result = rush.Reply();
  for (auto& [key, value] : result.Members()) reply[key] = value;
  return reply;
}

// The recovery item writes a lost battle off: the node may be fought again, as often as it takes.
Json CheckLoseItem(Request& request) {
  Rush rush(request.Player());
  rush.RequireRunning({kBattle});
  // Only a loss that is still open takes an item. Once written off the node stays kLost, so
  // further losses there cost none.
  Require(rush.Current().Int("state") == kUnresolved, kNotAllowed);
  Require(rush.Items()[kRecovery] > 0, kNotEnough);
  rush.AddItem(kRecovery, -1);
  rush.Current()["state"] = kLost;
  return rush.Reply();
}

Json UseItem(Request& request) {
  Rush rush(request.Player());
  // Items cannot be used before the first words are chosen, after a boss while the next map is
  // missing, or in a lost run.
  rush.RequireRunning({kStage, kBattle, kWord, kRandom});
  const int item = request.Int("it");
  // The recovery item has its own route, CheckLoseItem, and is refused here.
  Require(item >= 0 && item < kItems && item != kRecovery, kBadRequest);
  Require(rush.Items()[item] > 0, kNotEnough);
  Json reply = Json::Object();
  switch (item) {
    case kAttendance: {
      // For this item "cd" names a doll; for the softening item below it names a bad word.
      Json& doll = request.Player().Doll(request.Text("cd"));
      Require(doll.Int("bossRushNum") > 0, kNotAllowed);
      doll["bossRushNum"] = doll.Int("bossRushNum") - 1;
      reply["charId"] = request.Text("cd");
      reply["bossRushNum"] = doll["bossRushNum"];
      break;
    }
    case kSoften: {
      Json& bad = rush.Run()["bad"];
      const std::string& word = request.Text("cd");
      Require(bad.Has(word), kNotAllowed);
      // A word at level 1 is removed, which also frees its place; one at level 3 goes down to 2.
      if (bad.Int(word) <= 1) {
        bad.Erase(word);
      } else {
        bad[word] = bad.Int(word) - 1;
      }
      break;
    }
    default:
      // The attack and score items wait as buffs until Battle or WinNode spends them. A second one
      // of a kind would have no effect, so it is refused before it is taken.
      Require(!rush.HasBuff(item), kNotAllowed);
      rush.Run()["buffs"][std::to_string(item)] = 1;
  }
  // The item is taken only after the checks of its own case have passed, so a refused use does not
  // cost it.
  rush.AddItem(item, -1);
  reply["userBossRush"] = rush.User();
  return reply;
}

// Ends the run: its score stands as the week's best when it is higher, and every doll may fight again.
Json Retreat(Request& request) {
  Account& account = request.Player();
  Rush rush(account);
  Require(rush.State() != kNone, kNotAllowed);
  // The totals are read before the run is replaced, as they are stored in it. A counter that was
  // never raised gives 0.
  Json reply = Json::Object({{"attackNum", rush.Run().IntOr("attacks")},
                             {"battleNum", rush.Run().IntOr("battles")},
                             {"itemNum", rush.Run().IntOr("goodWords")}});
  rush.Run() = Json::Object({{"state", kNone}});
  // A battle that is still open goes with the run, so it cannot be taken up or settled afterwards.
  account["battle"] = nullptr;
  for (auto& [id, doll] : account.Dolls().Members()) doll["bossRushNum"] = 0;
  return reply;
}

// Other players, so that the ranking has a field; their scores stay for the week.
constexpr std::pair<const char*, int> kRivals[] = {{"ミズハ", 5200},  {"灯台守", 3900}, {"クロエ", 2800},
                                                   {"鉄道員K", 1700}, {"ヨダカ", 900},  {"しろくま", 420}};

Json RushRank(Request& request) {
  Account& account = request.Player();
  Rush rush(account);
  Require(request.Int("t") == 0, kBadRequest);
  std::vector<std::tuple<int, std::string, std::string>> rows;
  for (int i = 0; i < std::ssize(kRivals); ++i)
    rows.emplace_back(kRivals[i].second, std::to_string(900001 + i), kRivals[i].first);
  const Json& board = Shared("bossRush")["weeks"][std::to_string(WeekNow())];
  for (const auto& [uid, entry] : board.Members()) rows.emplace_back(entry.Int("score"), uid, entry.Text("name"));
  // Highest scores come first. The sort keeps the order of equal scores, and the rivals were added
  // before the players, so a rival stands ahead of a player with the same score.
  std::ranges::stable_sort(rows, std::greater{}, [](const auto& row) { return std::get<0>(row); });
  Json list = Json::Array();
  // A player without a score this week gets this text in place of a row; it is replaced below once
  // the player's own row is found.
  Json own = Json("NullScore");
  for (int rank = 0; rank < std::ssize(rows); ++rank) {
    const auto& [score, uid, name] = rows[rank];
    Json row = Json::Object({{"value", uid + "_" + name}, {"score", score}, {"rank", rank}});
    if (uid == std::to_string(account.Uid())) {
      own = row;
      // Ranks start at 0, so the best player has 0 percent; the third of eight has 2 / 8 = 0.25.
      own["rankPercent"] = static_cast<double>(rank) / static_cast<double>(rows.size());
    }
    list.Append(std::move(row));
  }
  return Json::Object({{"cacherank", std::move(own)},
                       {"cacheranklist", Json::Object({{"orderList", std::move(list)}, {"milliseconds", Now()}})}});
}

Json UpdateSupply(Request& request) {
  Account& account = request.Player();
  Json rows = Json::Array();
  for (const std::string& dollId : request.List("cis")) {
    Require(account.HasDoll(dollId), kUnknownId);
    rows.Append(SupplyDoll(account, dollId));
  }
  return Json::Object({{"userarms", std::move(rows)}});
}

Json SaveTeam(Request& request) {
  Account& account = request.Player();
  Rush rush(account);
  const int team = request.Int("tid");
  Require(team >= 1 && team <= kTeams, kBadRequest);
  Json dolls = Json::Array();
  // A request without "cis" is read as an empty text.
  const std::string cis = request.TextOr("cis");
  for (const std::string& dollId : SplitList(cis)) {
    Require(account.HasDoll(dollId), kUnknownId);
    Require(std::ranges::find(dolls.Items(), Json(dollId)) == dolls.Items().end(), kBadRequest);
    dolls.Append(dollId);
  }
  Require(static_cast<int>(dolls.size()) <= kMostTeam, kBadRequest);
  // The new team is put together apart and stored only after all its checks, so a refused list
  // leaves the saved team as it was.
  rush.Teams()[team - 1] = std::move(dolls);
  return {};
}

// Pays last week's milestones up to last week's best, once, by mail.
Json Wipe(Request& request) {
  Account& account = request.Player();
  // Has to come before the score is read, because building the Rush is what turns the week and
  // moves the old best into "lastScoreMax".
  Rush rush(account);
  if (IsClosed()) Refuse(kTimeOver);
  const int best = account["bossRush"].Int("lastScoreMax");
  // The week of the last wipe is remembered, so a second request in the same week is refused while
  // the next week opens it again.
  Require(best >= 1 && account["bossRush"].LongOr("wiped", -1) != WeekNow(), kNotAllowed);
  Price total{};
  std::vector<std::string> items;
  for (const Json& rank : BossRushSeason()["bossRushRanks"].Items()) {
    // A best of 2600 pays the milestones at 1000 and 2500 but not the one at 3000.
    if (rank.Int("rankNum") > best) continue;
    const Json& quest = Row("QuestsSet", "questsid", rank.Text("questId"));
    const Price price = ParsePrice(quest.TextOr("priceRewardStr"));
    // The prices of all the milestones reached are added up, so that one mail carries them
    // together.
    for (size_t i = 0; i < total.size(); ++i) total[i] += price[i];
    if (!quest.TextOr("userItems").empty()) items.push_back(quest.Text("userItems"));
  }
  account["bossRush"]["wiped"] = WeekNow();
  std::vector<std::string> amounts;
  for (int i = 0; i < 6; ++i) amounts.push_back(std::to_string(total[i]));
  account.Announce("mail",
                   Json::Object({{"title", "連続討伐戦 先週の報酬"},
                                 {"type", 1},
                                 {"description", fmt::format("先週の最高スコア{}までの報酬をお届けします。", best)},
                                 {"emailFrom", "作戦本部"},
                                 {"readFlag", 0},
                                 {"useFlag", 0},
                                 {"priceRewardStr", Join(amounts, ",")},
                                 {"charid", ""},
                                 {"itemReward", Join(items, "|")},
                                 {"validdatenum", 7}}));
  return {};
}

// The active skills that the server adds to an enemy, from the enemy's "rushSkills". An unknown enemy is refused.
Json EnemySkills(Request& request) {
  const Json& enemy = Row("EnemyDataSet", "enemyid", request.Text("cis"));
  return Json::Object({{"skillids", enemy.TextOr("rushSkills")}});
}

// A veteran has played this week and the last.
void BossRushSeed(Account& account) {
  if (!account.Is(AccountKind::Veteran)) return;
  Rush rush(account);
  // Written after the Rush has been built, since its constructor creates the member and sets this
  // value to 0 for a new account.
  account["bossRush"]["lastScoreMax"] = 2600;
  // The run has no score yet, and AddScore counts on one being there.
  rush.Run()["score"] = 0;
  // The score goes through AddScore, so that the announcement and the shared board follow as after
  // a real run.
  rush.AddScore(1300);
  // The run is closed again, while the week's best stays beside it in the account; the veteran can
  // start a new run at once.
  rush.Run() = Json::Object({{"state", kNone}});
}

// The season's background, which the server may change without a data download.
void BossRushAddToLogin(Account&, Json& reply) { reply["bossRushBackGround"] = BossRushConfig().Text("background"); }

constexpr char kBossRushPath[] = "VelkarsServer/bossRush/";
std::string BossRushPathOf(std::string_view operation) { return kBossRushPath + std::string(operation); }

// After the quests, which the seeded scores advance.
const Module kBossRush = ModuleBuilder("bossRush", 1)
                             .OnSeed(BossRushSeed)
                             .OnLogin(BossRushAddToLogin)
                             .Route(BossRushPathOf("getUsingBossRushMessage"), Info)
                             .Route(BossRushPathOf("chooseBossRushAreas"), ChooseArea)
                             .Route(BossRushPathOf("addBossRushGain"), ChooseGain)
                             .Route(BossRushPathOf("randomEvents"), GenerateStage)
                             .Route(BossRushPathOf("move"), Move)
                             .Route(BossRushPathOf("chooseRandomWord"), ChooseRandom)
                             .Route(BossRushPathOf("chooseBadWordMax"), ReplaceBadWord)
                             .Route(BossRushPathOf("bossRushBattle"), Battle)
                             .Route(BossRushPathOf("endBossRushBattle"), EndBattle)
                             .Route(BossRushPathOf("checkLoseItem"), CheckLoseItem)
                             .Route(BossRushPathOf("useItem"), UseItem)
                             .Route(BossRushPathOf("retreatBattle"), Retreat)
                             .Route(BossRushPathOf("getBossRushRank"), RushRank)
                             .Route(BossRushPathOf("updateTeamSupply"), UpdateSupply)
                             .Route(BossRushPathOf("bossRushTeam"), SaveTeam)
                             .Route(BossRushPathOf("completeBossRushQuestLastWeek"), Wipe)
                             .Route(BossRushPathOf("getEnemySkillInfo"), EnemySkills);

}  // namespace
}  // namespace velkars::standin
