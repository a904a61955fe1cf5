/*
 * Requests quest lists, claims quest rewards and performs the daily sign-in. Each command posts
 * its request in Execute; OnSuccess then reads the reply, updates the models where needed and
 * hands results on through Carry. What the reply handler needs from the request, such as the quest
 * type, waits in the command's members between the two. The order of the Carry calls is the order
 * of the results, so changing it affects whoever receives them.
 */
#include <algorithm>
#include <map>

#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "engine/core/Strings.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/quest/QuestDataProxy.h"
#include "model/quest/QuestReward.h"
#include "model/quest/UserBattlePassRewardProxy.h"
#include "quest/QuestLists.h"

// Every quest list is one path, told apart by "qw"; claims and the daily sign-in.
namespace velkars {
namespace {

constexpr char kListPath[] = "quests/questsData";
constexpr char kSubmitPath[] = "quests/submitQuests";
constexpr char kBatchPath[] = "quests/batchSubmitQuests";
constexpr int kFirstChapterTab = 6;
constexpr int kRewardSource = 2, kSignInSource = 5;

QuestDataProxy& Quests() { return *Model().QuestData(); }

class RefreshQuestListCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // A claim elsewhere asks again without a tab: the regular list serves every tab.
    const int tab = note.Has(0) ? note.Int(0) : 0;
    // Tab 3 asks for list "1" without naming a tab, while tab 7 asks for list "3" with "qt" 7.
    if (tab < kFirstChapterTab) return Post(kListPath, {{"qw", "1"}}, "RefreshQuestListCallBack");
    Post(kListPath, {{"qw", "3"}, {"qt", tab}}, "RefreshQuestListCallBack");
  }
  void OnSuccess(const Json& reply) override {
    Quests().SetUserQuests(reply["userquests"]);
    // Cleared after the quests are stored, so the new list is in place once the flag drops.
    Quests().IsUpdating = false;
  }
};
REGISTER_COMMAND("RefreshQuestList", RefreshQuestListCommand);

// A list kept under its quest type ("qt").
template <const char* kCode, const char* kReply, bool kPassesPhase = false>
class TypedQuestListCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // Kept because OnSuccess files the quests under the requested type and does not read one from
    // the reply.
    questType = ParseInt(note.Text(0));
    Post(kListPath, {{"qw", kCode}, {"qt", note.Text(0)}}, kReply);
  }
  void OnSuccess(const Json& reply) override {
    Quests().SetUserActivityQuests(reply["userquests"], questType);
    // The phase goes on as text here, whereas MainAdvanceQuestListCommand carries it as a number.
    if (kPassesPhase) Carry(reply.TextOr("phase"));
  }

  int questType = 0;
};

// These are named arrays because a string literal cannot be a template argument; a pointer to a
// static array can.
constexpr char kActivityCode[] = "2", kActivityReply[] = "RefreshActivityQuestListCallBack";
constexpr char kVoteCode[] = "4", kVoteReply[] = "RefresgVoteActivityListCallBack";
constexpr char kAdvanceCode[] = "5", kAdvanceReply[] = "AdvanceQuestListCallBack";
constexpr char kBackCode[] = "9", kBackReply[] = "BackQuestListCallBack";
constexpr char kCampaignCode[] = "10", kCampaignReply[] = "GetCampaignSystemQuestListBack";

using RefreshActivityQuestListCommand = TypedQuestListCommand<kActivityCode, kActivityReply>;
using VoteActivityQuestListCommand = TypedQuestListCommand<kVoteCode, kVoteReply>;
using AdvanceQuestListCommand = TypedQuestListCommand<kAdvanceCode, kAdvanceReply, true>;
using BackQuestListCommand = TypedQuestListCommand<kBackCode, kBackReply, true>;
using CampaignSystemQuestListCommand = TypedQuestListCommand<kCampaignCode, kCampaignReply>;
REGISTER_COMMAND("RefreshActivityQuestList", RefreshActivityQuestListCommand);
REGISTER_COMMAND("RefresgVoteActivityList", VoteActivityQuestListCommand);
REGISTER_COMMAND("AdvanceQuestList", AdvanceQuestListCommand);
REGISTER_COMMAND("BackQuestList", BackQuestListCommand);
REGISTER_COMMAND("GetCampaignSystemQuestList", CampaignSystemQuestListCommand);

// Hands its quests on instead of storing them in the quest proxy. Three results follow in order:
// the quests grouped by unlock day, the number with CompleteFlag 1, and the phase.
class MainAdvanceQuestListCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    questType = ParseInt(note.Text(0));
    Post(kListPath, {{"qw", "6"}, {"qt", note.Text(0)}}, "MainAdvanceQuestListCallBack");
  }
  void OnSuccess(const Json& reply) override {
    const int phase = ParseInt(reply.TextOr("phase", "0"));
    const std::vector<int> taken = ParseTakenFlags(reply.TextOr("completedRewards"));
    // The dictionary is keyed by text, so the number is turned back into a string. An activity
    // that is not there is skipped, and the quests are still carried.
    if (MainActivity* activity = Lookup(Model().ActivityData()->MainActivityDic, std::to_string(questType))) {
      activity->SetPhasedQuestRewards(taken);
    }
    std::map<int, QuestStates> byDay;
    int claimed = 0;
    for (const Json& row : reply["userquests"]) {
      auto state = std::make_shared<QuestSimpleData>();
      state->SetDataFromJson(row);
      const Quest* quest = Quests().GetQuestDataByID(state->QuestID);
      // A quest unknown to the static data lands under day 0 and so stays in the result.
      byDay[quest ? quest->UnlockDay : 0].push_back(state);
      if (state->CompleteFlag == 1) ++claimed;
    }
    for (auto& [day, states] : byDay) {
      // Ids are compared as numbers, because as text "10" would come before "9".
      std::ranges::stable_sort(states, {}, [](const auto& state) { return ParseInt(state->QuestID); });
    }
    Carry(std::move(byDay));
    Carry(claimed);
    Carry(phase);
  }

  int questType = 0;
};
REGISTER_COMMAND("MainAdvanceQuestList", MainAdvanceQuestListCommand);

class PassportQuestListCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    cycleType = ParseInt(note.Text(1));
    // Exactly three arguments set the flag. It is written on every request, so a later one with
    // two arguments clears it again.
    PassTopRefresh() = note.Count() == 3;
    Post(kListPath, {{"qw", "7"}, {"qt", note.Text(0)}, {"qct", note.Text(1)}}, "PassportQuestListCallBack");
  }
  void OnSuccess(const Json& reply) override {
    QuestStates states;
    int claimable = 0;
    for (const Json& row : reply["userquests"]) {
      auto& state = states.emplace_back(std::make_shared<QuestSimpleData>());
      state->SetDataFromJson(row);
      // Counted while reading, so the red point of this cycle matches the list that is carried.
      if (state->IsClaimable()) ++claimable;
    }
    Model().UserBattlePassReward()->SetCycleRedPoint(cycleType, claimable);
    Carry(std::move(states));
  }

  int cycleType = -1;
};
REGISTER_COMMAND("PassportQuestList", PassportQuestListCommand);

// Bossrush quests go into a list of their own, but share the IsUpdating flag with the regular
// list.
class GetBossrushQuestCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(kListPath, {{"qw", "8"}, {"qt", note.Int(0)}}, "GetBossrushQuestListCallBack");
  }
  void OnSuccess(const Json& reply) override {
    Quests().SetBossrushQuests(reply["userquests"]);
    Quests().IsUpdating = false;
  }
};
REGISTER_COMMAND("GetBossrushQuestList", GetBossrushQuestCommand);

// Only reads the reward out of the reply and applies nothing to the player's data.
std::shared_ptr<QuestReward> ReadReward(const Json& reply) {
  auto reward = std::make_shared<QuestReward>();
  reward->SetDataFromJson(reply);
  return reward;
}

// The quest scene's mediator pays the reward whatever is shown; the scene that claimed shows it.
class SubmitQuestCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(kSubmitPath, {{"questsid", note.Text(0)}}, "SubmitQuestCallBack");
  }
  void OnSuccess(const Json& reply) override {
    Carry(ReadReward(reply));
    // The mere presence of the key shows the tip; its value is not looked at.
    if (reply.Has("isBattlePassMax")) Toast(CodeText("PassFullTip"));
    Carry(reply.TextOr("isdayquestscomplete") == "1");
  }
};
REGISTER_COMMAND("SubmitQuest", SubmitQuestCommand);

// Claims over the same path as SubmitQuestCommand but under its own reply name, and carries the
// reward alone, without the flag for the completed day.
class SubmitMonsterVoteQuestCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(kSubmitPath, {{"questsid", note.Text(0)}}, "SubmitMonsterVoteQuestCallBack");
  }
  void OnSuccess(const Json& reply) override { Carry(ReadReward(reply)); }
};
REGISTER_COMMAND("SubmitMonsterVoteQuest", SubmitMonsterVoteQuestCommand);

// Both batch claims send the same request and differ only in the reply name, which lets each
// caller listen for its own answer. The reward is carried first, then whether the day's quests are
// complete.
template <const char* kReply>
class BatchSubmitCommand : public RequestCommand {
  void Execute(const Notification& note) override { Post(kBatchPath, {{"qt", note.Text(0)}}, kReply); }
  void OnSuccess(const Json& reply) override {
    Carry(ReadReward(reply));
    Carry(reply.TextOr("isdayquestscomplete") == "1");
  }
};
constexpr char kBatchReply[] = "BatchSubmitQuestBack", kBatchByPassReply[] = "BatchSubmitQuestByPassBack";
using BatchSubmitQuestCommand = BatchSubmitCommand<kBatchReply>;
using BatchSubmitQuestByPassCommand = BatchSubmitCommand<kBatchByPassReply>;
REGISTER_COMMAND("BatchSubmitQuest", BatchSubmitQuestCommand);
REGISTER_COMMAND("BatchSubmitQuestByPass", BatchSubmitQuestByPassCommand);

// Claims one phase reward of a main activity. Number and type stay as text, the form in which they
// are sent, and OnSuccess uses them again to find the claimed entry.
class GetPhasedQuestRewardCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    questnum = note.Text(0);
    questType = note.Text(1);
    Post("quests/getPhasedQuestReward", {{"qn", questnum}, {"qt", questType}}, "GetPhasedQuestRewardCallBack");
  }
  void OnSuccess(const Json& reply) override {
    auto settlement = Model().ApplySettlementOf(reply["settlement"], kRewardSource);
    if (MainActivity* activity = Lookup(Model().ActivityData()->MainActivityDic, questType)) {
      // Marks the reward as taken in the local data without asking for the list again. If the
      // activity or the phase is not found, the settlement is carried all the same.
      if (auto found = activity->PhasedQuestRewardDic.find(ParseInt(questnum));
          found != activity->PhasedQuestRewardDic.end())
        found->second.IsGet = 1;
    }
    Carry(std::move(settlement));
  }

  std::string questnum, questType;
};
REGISTER_COMMAND("GetPhasedQuestReward", GetPhasedQuestRewardCommand);

class ReturnActivtyListCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("quests/ActivitysList", {}, "GetActivityListCallBack"); }
  void OnSuccess(const Json& reply) override {
    std::vector<RrturnActivityList> rows;
    for (const Json& row : reply["returnList"]) rows.emplace_back().SetBaseDataFromJson(row);
    Carry(std::move(rows));
  }
};
REGISTER_COMMAND("GetActivityList", ReturnActivtyListCommand);

// Signs in for the day. Unlike a phased reward, "settlement" is a list here, and each row is
// applied and collected in the order of the reply.
class SignedCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("logi/signed", {}, "SignedCallBack"); }
  void OnSuccess(const Json& reply) override {
    std::vector<std::shared_ptr<Settlement>> settlements;
    for (const Json& row : reply["settlement"]) settlements.push_back(Model().ApplySettlementOf(row, kSignInSource));
    // Written after the settlements, so the resources given in the reply have the last word where
    // both touch the same value.
    Model().PlayerData()->SetPlayerDataByJson(reply["userresources"]);
    Carry(std::move(settlements));
  }
};
REGISTER_COMMAND("Signed", SignedCommand);

}  // namespace

// Turns a text such as "[1, 0, 1]" into {1, 0, 1}; the brackets may be missing.
std::vector<int> ParseTakenFlags(std::string_view text) {
  std::string flags(text);
  std::erase(flags, '[');
  std::erase(flags, ']');
  std::vector<int> taken;
  // Returns early so that "" and "[]" give an empty list and no empty piece reaches ParseInt.
  if (Trim(flags).empty()) return taken;
  for (const std::string& piece : Split(flags, ',')) taken.push_back(ParseInt(Trim(piece)));
  return taken;
}

// One flag for the whole program, returned by reference so that callers can both read and set it.
// It starts as false and is written by each passport list request.
bool& PassTopRefresh() {
  static bool updateTop = false;
  return updateTop;
}

}  // namespace velkars
