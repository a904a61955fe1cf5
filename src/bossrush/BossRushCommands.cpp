/*
 * Sends the boss rush requests made outside a battle: reading the run, choosing areas and words,
 * moving, ranking, teams and items. Each command builds its fields from the notification and names
 * the one that will answer it. On success the handlers store what the reply brings in the shared
 * run data, or carry it to the listeners. Values that the reply is not read for are taken from
 * Request(), the notification that started the command.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "bossrush/BossRushAttendance.h"
#include "engine/core/Strings.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/social/UserRank.h"

namespace velkars {
namespace {

constexpr char kPath[] = "bossRush/";

BossRushDataProxy& BossRushRush() { return *Model().BossRushData(); }

// Makes "bossRush/move" from "move".
std::string PathOf(std::string_view operation) { return std::string(kPath) + std::string(operation); }

// A doll that the player lacks is skipped.
void SetAttendance(const std::string& dollId, int count) {
  // Serves the actor lists of the battle replies as well as the single doll in the reply to
  // UseBossRushItem.
  if (Doll* doll = Model().DollData()->GetDollData(dollId)) doll->refreshBossRushNum(count);
}

class BossRushCommand : public RequestCommand {
  void Execute(const Notification&) override { Post(PathOf("getUsingBossRushMessage"), {}, "BossRushInfoBack"); }
  void OnSuccess(const Json& reply) override {
    BossRushRush().SetBossRushInfoFromJson(reply);
    // Works on the stage that the line above has read, so it must come second. Without a current
    // stage there are no enemies to set.
    if (BossRushRush().CurrentStage) BossRushRush().CurrentStage->SetEnemy();
  }
};
REGISTER_COMMAND("BossRushInfo", BossRushCommand);

class ChooseBussRushArea : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("chooseBossRushAreas"), {{"areaId", note.Text(0)}}, "ChooseBossAreaBack");
  }
  void OnSuccess(const Json& reply) override {
    if (const Json* user = reply.Find("userBossRush")) BossRushRush().SetUserBossRushData(*user);
  }
};
REGISTER_COMMAND("ChooseBossArea", ChooseBussRushArea);

class ChooseGoodWord : public RequestCommand {
  void Execute(const Notification& note) override {
    // The first value may be a list or a single text: the list "a" and "b" is sent as "a,b", a
    // text goes out unchanged.
    const auto* words = note.Find<std::vector<std::string>>(0);
    Post(PathOf("addBossRushGain"), {{"words", words ? Join(*words, ",") : note.Text(0)}}, "ChooseGoodWordBack");
  }
  void OnSuccess(const Json& reply) override {
    if (const Json* user = reply.Find("userBossRush")) BossRushRush().SetUserBossRushData(*user);
  }
};
REGISTER_COMMAND("ChooseGoodWord", ChooseGoodWord);

class Move : public RequestCommand {
  void Execute(const Notification& note) override { Post(PathOf("move"), {{"wp", note.Text(0)}}, "BossRushMoveBack"); }
  void OnSuccess(const Json& reply) override {
    if (const Json* state = reply.Find("state")) BossRushRush().UpdateState(state->Text());
    if (const Json* words = reply.Find("badWords")) BossRushRush().UpdateBadWord(*words);
    if (reply.Has("userBossRushNode")) BossRushRush().SetBossRushStageFromJson(reply);
    // The position is the one that was asked for, as the reply is not read for it. It is set last,
    // after the node data has been stored.
    BossRushRush().SetPos(Request().Text(0));
  }
};
REGISTER_COMMAND("BossRushMove", Move);

class chooseRandomWord : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("chooseRandomWord"), {{"isChoose", note.Int(0)}}, "ChooseRandomWordBack");
  }
  void OnSuccess(const Json& reply) override {
    if (const Json* user = reply.Find("userBossRush")) {
      // The bad words are handed over before the user data that contains them is stored. The other
      // commands here that do both keep the same order.
      if (const Json* words = user->Find("badWords")) BossRushRush().UpdateBadWord(*words);
      BossRushRush().SetUserBossRushData(*user);
    }
    // Tells the listeners which choice was sent.
    Carry(Request().Int(0));
  }
};
REGISTER_COMMAND("ChooseRandomWord", chooseRandomWord);

class BossRushRank : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("getBossRushRank"), {{"t", note.Int(0)}}, "BossRushRankBack");
  }
  void OnSuccess(const Json& reply) override {
    // Built afresh, so a player without a rank of their own gets an empty userRank and not the one
    // from an earlier request.
    UserRankAll ranking;
    // "NullScore" stands for a player without a score this week.
    if (const Json* own = reply.Find("cacherank"); own && own->IsObject())
      ranking.userRank.emplace().SetUserDataFromJson(*own);
    const Json& list = reply["cacheranklist"];
    for (const Json& row : list["orderList"].Items()) ranking.userRankList.emplace_back().SetUserDataFromJson(row);
    ranking.milliseconds = list.Long("milliseconds");
    // The local ranking is given up by this move, which is why the next line carries the stored
    // one.
    BossRushRush().RankAll = std::move(ranking);
    Carry(BossRushRush().RankAll);
  }
};
REGISTER_COMMAND("BossRushRank", BossRushRank);

// The dolls of the team that the set-up panel shows, ground first.
class UpdateTeamSupply : public RequestCommand {
  void Execute(const Notification&) override {
    const BossRushTeam& team = BossRushRush().GetActiveTeam();
    // A copy, so that adding the air dolls leaves the team itself unchanged.
    std::vector<std::string> dolls = team.GroundCharList;
    dolls.insert(dolls.end(), team.AirCharList.begin(), team.AirCharList.end());
    Post(PathOf("updateTeamSupply"), {{"cis", Join(dolls, ",")}}, "BossRushTeamAddBack");
  }
  void OnSuccess(const Json& reply) override {
    for (const Json& row : reply["userarms"].Items()) {
      // The row is read into a separate value first, because its id is needed to find the arms it
      // belongs to. Arms that the player lacks are skipped.
      ArmsSimpleData data;
      data.SetData(row);
      if (Arms* arms = Model().DollData()->GetArmsData(data.ArmsId)) arms->SetArmsData(data);
    }
  }
};
REGISTER_COMMAND("BossRushTeamAdd", UpdateTeamSupply);

class getEnemySkillInfo : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("getEnemySkillInfo"), {{"cis", note.Text(0)}}, "BossRushGetEnemySkillInfoBack");
  }
  // The skill ids go straight to the listeners and are not kept in the run data.
  void OnSuccess(const Json& reply) override { Carry(reply.TextOr("skillids")); }
};
REGISTER_COMMAND("BossRushGetEnemySkillInfo", getEnemySkillInfo);

class ReplaceBadWord : public RequestCommand {
  void Execute(const Notification& note) override {
    // The second value is optional. Without it an empty "wid" is sent, and OnSuccess carries an
    // empty text in its place, so listeners find two values either way.
    Post(PathOf("chooseBadWordMax"), {{"c", note.Text(0)}, {"wid", note.Has(1) ? note.Text(1) : ""}},
         "BossRushReplaceBadWordBack");
  }
  void OnSuccess(const Json& reply) override {
    // Unlike in ChooseRandomWord, a successful reply is expected to hold both the user data and
    // its bad words.
    const Json& user = reply["userBossRush"];
    BossRushRush().UpdateBadWord(user["badWords"]);
    BossRushRush().SetUserBossRushData(user);
    Carry(Request().Text(0));
    Carry(Request().Has(1) ? Request().Text(1) : "");
  }
};
REGISTER_COMMAND("BossRushReplaceBadWord", ReplaceBadWord);

class GenerateBossRushStage : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("randomEvents"), {{"sid", note.Int(0)}}, "BossRushGenerateStageBack");
  }
  void OnSuccess(const Json& reply) override {
    // The stage comes first and the user data second, so that SetEnemy runs when both are in
    // place.
    BossRushRush().SetBossRushStageFromJson(reply);
    BossRushRush().SetUserBossRushData(reply["userBossRush"]);
    if (BossRushRush().CurrentStage) BossRushRush().CurrentStage->SetEnemy();
  }
};
REGISTER_COMMAND("BossRushGenerateStage", GenerateBossRushStage);

class UseBossRushItem : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(PathOf("useItem"), {{"it", note.Text(0)}, {"cd", note.Has(1) ? note.Text(1) : ""}}, "BossRushUseItemBack");
  }
  void OnSuccess(const Json& reply) override {
    const Json& user = reply["userBossRush"];
    if (const Json* words = user.Find("badWords")) BossRushRush().UpdateBadWord(*words);
    BossRushRush().SetUserBossRushData(user);
    // Only for item "0" is the reply read for a doll and its new attendance count.
    if (Request().Text(0) == "0") SetAttendance(reply.Text("charId"), reply.Int("bossRushNum"));
  }
};
REGISTER_COMMAND("BossRushUseItem", UseBossRushItem);

class BossRushCheckFailItem : public RequestCommand {
  void Execute(const Notification&) override { Post(PathOf("checkLoseItem"), {}, "BossRushCheckBack"); }
  void OnSuccess(const Json& reply) override {
    BossRushRush().SetBossRushStageFromJson(reply);
    BossRushRush().SetUserBossRushData(reply["userBossRush"]);
  }
};
REGISTER_COMMAND("BossRushCheck", BossRushCheckFailItem);

class BossRushWipe : public RequestCommand {
  // There is no handler of its own for success: this command changes nothing in the run data.
  void Execute(const Notification&) override { Post(PathOf("completeBossRushQuestLastWeek"), {}, "BossRushWipeBack"); }
};
REGISTER_COMMAND("BossRushWipe", BossRushWipe);

class SaveBossRushTeam : public RequestCommand {
  void Execute(const Notification& note) override {
    const BossRushTeam& team = note.Get<BossRushTeam>(1);
    // Air comes first here, the reverse of UpdateTeamSupply: air "c" with ground "a" and "b" is
    // sent as "c,a,b" here and as "a,b,c" there.
    std::vector<std::string> dolls = team.AirCharList;
    dolls.insert(dolls.end(), team.GroundCharList.begin(), team.GroundCharList.end());
    Post(PathOf("bossRushTeam"), {{"tid", note.Int(0)}, {"cis", Join(dolls, ",")}}, "BossRushSaveTeamBack");
  }
  void OnSuccess(const Json&) override {
    // The local team changes only once the server has accepted it, and is copied from the request.
    // Team numbers start at 1 and entries at 0, so team 3 is written to entry 2.
    BossRushRush().TeamData.at(Request().Int(0) - 1).Copy(Request().Get<BossRushTeam>(1));
  }
};
REGISTER_COMMAND("BossRushSaveTeam", SaveBossRushTeam);

}  // namespace

// Stands outside the unnamed namespace because the battle commands call it too.
void ReadBossRushAttendance(const Json& actors) {
  // The id lies on the actor itself, the count one level deeper in its "userChar".
  for (const Json& actor : actors.Items()) SetAttendance(actor.Text("charid"), actor["userChar"].Int("bossRushNum"));
}

}  // namespace velkars
