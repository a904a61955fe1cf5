/*
 * Turns the dorm's named notifications into posts to the place endpoints and stores what comes
 * back. Execute reads its arguments from the note by position, so senders must keep their order;
 * the name given with the post is that of the answer, and DormSceneMed handles several of these.
 * Apart from the ranking, which travels with its answer, results go to the own room or to
 * VisitRoomData, so a visit does not overwrite the player's room.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "engine/core/Strings.h"
#include "model/dorm/DormDataProxy.h"
#include "model/player/Settlement.h"

// The requests of the room itself and of visits to other rooms.
namespace velkars {
namespace {

constexpr int kFromDorm = 17;

DormDataProxy& Dorm() { return *Model().RoomData(); }
RoomData& OwnRoom() { return Dorm().PlayerRoomData; }

// Shorter than this, an object or array of the reply holds nothing.
bool Filled(const Json& json, size_t shortest = 4) { return json.Dump().size() >= shortest; }

class RoomInitCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    SornForm form = SornForm::NewSornForm();
    if (note.Count() > 0) form.AddField("f", note.Text(0));
    PostForm("place/init", std::move(form), "InitRoomBack");
  }
  void OnSuccess(const Json& reply) override {
    OwnRoom().SetDataFromServerJson(reply);
    // Runs after the new data is stored, as the pair that can tell a story depends on the room's
    // dolls.
    OwnRoom().UpdateAVGData();
  }
};
REGISTER_COMMAND("InitRoom", RoomInitCommand);

// Posts to the same endpoint as InitRoom but answers under another name, so the data is refreshed
// without DormSceneMed's InitRoomBack handler rebuilding the room.
class RoomSyncResourceTimeCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    SornForm form = SornForm::NewSornForm();
    if (note.Count() > 0) form.AddField("f", note.Text(0));
    PostForm("place/init", std::move(form), "RoomSyncResourceTimeBack");
  }
  void OnSuccess(const Json& reply) override { OwnRoom().SetDataFromServerJson(reply); }
};
REGISTER_COMMAND("RoomSyncResourceTime", RoomSyncResourceTimeCommand);

class RoomVisitCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    SornForm form = SornForm::NewSornForm();
    if (note.Count() > 0) form.AddField("fi", note.Text(0));
    // The field f is the second argument here, while InitRoom takes it first.
    if (note.Count() > 1) form.AddField("f", note.Text(1));
    PostForm("place/visit", std::move(form), "RoomVisitBack");
  }
  void OnSuccess(const Json& reply) override {
    Dorm().VisitRoomData.SetDataFromServerJsonVisit(reply);
    Dorm().VisitRoomData.GetLikeInfo(reply);
  }
};
REGISTER_COMMAND("RoomVisit", RoomVisitCommand);

class RoomLikeCommand : public RequestCommand {
  void Execute(const Notification& note) override { Post("place/like", {{"fi", note.Text(0)}}, "RoomLikeUserBack"); }
  void OnSuccess(const Json& reply) override { Dorm().VisitRoomData.GetLikeInfo(reply); }
};
REGISTER_COMMAND("RoomLikeUser", RoomLikeCommand);

class RoomLikeInfoCommand : public RequestCommand {
  void Execute(const Notification& note) override { Post("place/likeInfo", {{"f", note.Text(0)}}, "RoomLikeInfoBack"); }
  void OnSuccess(const Json& reply) override { OwnRoom().GetLikeInfo(reply); }
};
REGISTER_COMMAND("RoomLikeInfo", RoomLikeInfoCommand);

class RoomLikeRankCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("place/likeRank", {}, "RoomLikeRankBack"); }
  void OnSuccess(const Json& reply) override {
    std::vector<LikeInfo> ranking;
    // A missing or nearly empty list still carries an empty ranking, which the receiver reads like
    // a full one. The limit of 6 also rules out a list with one empty object, whose compact form
    // has 4 characters.
    if (const Json* rows = reply.Find("userPlaceRankInfoList"); rows && Filled(*rows, 6)) {
      for (const Json& row : rows->Items()) ranking.emplace_back().SetDataFromJson(row);
    }
    Carry(std::move(ranking));
  }
};
REGISTER_COMMAND("RoomLikeRank", RoomLikeRankCommand);

// Doll id, ":", skin id, for each doll of the room; a doll in its own look has nothing after the colon.
std::string DollList(const std::vector<std::pair<std::string, std::string>>& dolls) {
  // Doll 12 in skin 5 and doll 7 in its own look become "12:5,7:".
  std::vector<std::string> entries;
  for (const auto& [doll, skin] : dolls) entries.push_back(doll + ":" + skin);
  return Join(entries, ",");
}

class RoomSetDollCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("place/setDolls",
         {{"f", note.Text(0)}, {"c", DollList(note.Get<std::vector<std::pair<std::string, std::string>>>(1))}},
         "RoomSetDollsBack");
  }
  void OnSuccess(const Json& reply) override {
    // A reply such as an empty object, 2 characters long, leaves the user data as it was.
    if (Filled(reply)) OwnRoom().UpdateUserData(reply);
  }
};
REGISTER_COMMAND("RoomSetDolls", RoomSetDollCommand);

class RoomUnlockDollCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("place/unlockDolls", {{"n", note.Text(0)}, {"f", OwnRoom().Floor}}, "RoomUnlockDollsBack");
  }
  // The reply is not read; the count is raised locally once the server has agreed.
  void OnSuccess(const Json&) override { OwnRoom().AddDollCount(); }
};
REGISTER_COMMAND("RoomUnlockDolls", RoomUnlockDollCommand);

class RoomSaveBGMCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // Kept for OnSuccess, which does not read the reply; until then the room keeps its old BGM.
    music_ = note.Text(1);
    Post("place/saveBgm", {{"f", note.Text(0)}, {"bg", music_}}, "RoomSaveBgmBack");
  }
  void OnSuccess(const Json&) override { OwnRoom().BGM = music_; }

  std::string music_;
};
REGISTER_COMMAND("RoomSaveBgm", RoomSaveBGMCommand);

class RoomUpgradeCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("place/upgradePlaceLevel", {{"l", note.Text(0)}}, "RoomUpgradeBack");
  }
  void OnSuccess(const Json& reply) override {
    // The unlocked level is taken from the reply, not from the level that was asked for.
    const int level = Dorm().CheckedLevel(reply.Int("placeLevel"));
    Settlement settlement;
    settlement.SetData(reply["settlement"]);
    OwnRoom().floorunlock = level;
    Model().UpdateUserSettlement(settlement, kFromDorm);
  }
};
REGISTER_COMMAND("RoomUpgrade", RoomUpgradeCommand);

}  // namespace
}  // namespace velkars
