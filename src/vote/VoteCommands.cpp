#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/GameDataCache.h"
#include "model/items/ItemsDataProxy.h"
#include "model/vote/Vote.h"
#include "vote/VoteState.h"

// The plain vote and the monster vote share one path per request; the monster vote's info also brings its marks.
namespace velkars {
namespace {

constexpr char kSortPath[] = "vote/sortByVote";
constexpr char kVotePath[] = "vote/doVote";
constexpr char kHistoryPath[] = "vote/getUserVoteInfo";

template <class Row>
std::vector<Row> ReadRows(const Json& rows) {
  std::vector<Row> list;
  for (const Json& each : rows.Items()) list.emplace_back().SetDataFromJson(each);
  return list;
}

class GetVoteInfoCommand : public RequestCommand {
  void Execute(const Notification& note) override { Post(kSortPath, {{"vi", note.Text(0)}}, "GetVoteInfoCallBack"); }
  // The scene's mediator fills the cache with the counts and the activity they are of.
  void OnSuccess(const Json& reply) override {
    Carry(ReadRows<VoteCount>(reply["data"]));
    Carry(Request().Text(0));
  }
};
REGISTER_COMMAND("GetVoteInfo", GetVoteInfoCommand);

// Both votes spend the item at once, before any refresh from the server.
template <const char* kReply>
class DoVoteCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(kVotePath, {{"vi", note.Text(0)}, {"ci", note.Text(1)}, {"num", note.Int(2)}}, kReply);
  }
  void OnSuccess(const Json&) override {
    const Notification& note = Request();
    Model().ItemData()->UseItem(note.Text(3), note.Int(2));
    Carry(note.Text(1));
    Carry(note.Int(2));
  }
};
constexpr char kDoVoteReply[] = "DoVoteCallBack", kDoMonsterVoteReply[] = "DoMonsterVoteCallBack";
using DoVoteOfPlainCommand = DoVoteCommand<kDoVoteReply>;
using DoMonsterVoteCommand = DoVoteCommand<kDoMonsterVoteReply>;
REGISTER_COMMAND("DoVote", DoVoteOfPlainCommand);
REGISTER_COMMAND("DoMonsterVote", DoMonsterVoteCommand);

// One command under two names; each scene hears the answer to its own.
class GetUserVoteInfoCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(kHistoryPath, {{"vi", note.Text(0)}}, note.Name() + "CallBack");
  }
  void OnSuccess(const Json& reply) override { Carry(ReadRows<Vote>(reply["uservote"])); }
};
REGISTER_COMMAND("getUserVoteInfo", GetUserVoteInfoCommand);
REGISTER_COMMAND("getUserMonsterVoteInfo", GetUserVoteInfoCommand);

class GetMonsterVoteInfoCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post(kSortPath, {{"vi", note.Text(0)}}, "GetMonsterVoteInfoCallBack");
  }
  void OnSuccess(const Json& reply) override {
    const std::vector<VoteCount> counts = ReadRows<VoteCount>(reply["data"]);
    std::vector<QuestSimpleData> quests = ReadRows<QuestSimpleData>(reply["quests"]);
    const std::string red = reply.Text("red");
    GameDataCache::Instance().SetMonsterVoteInfo(counts, reply.Text("mark"), std::move(quests),
                                                 MonsterVoteState::SpeaceTime, Request().Text(0));
    MonsterVoteState::RedIcon = red;
  }
};
REGISTER_COMMAND("GetMonsterVoteInfo", GetMonsterVoteInfoCommand);

class GetMonsterUserRankInfoCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("vote/getSelfVoteRank", {{"vi", note.Text(0)}}, "GetUserMonsterRankCallBack");
  }
  void OnSuccess(const Json& reply) override { Carry(ReadRows<VoteUserRank>(reply["data"])); }
};
REGISTER_COMMAND("GetUserMonsterRank", GetMonsterUserRankInfoCommand);

// Nothing waits on the answer: the next info reply brings the server's mark.
class UpdateMonsterVoteMarkCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("vote/restore", {{"vi", note.Text(0)}, {"m", GameDataCache::Instance().VoteMark}},
         "UpdateMonsterVoteMarkCallBack");
  }
};
REGISTER_COMMAND("UpdateMonsterVoteMark", UpdateMonsterVoteMarkCommand);

}  // namespace
}  // namespace velkars
