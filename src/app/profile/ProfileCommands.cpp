/*
 * Sends profile changes to the server and copies them into the local model once they have
 * succeeded. Execute posts the notification's body under the server's keys and names the reply
 * notification. OnSuccess then stores either what was asked for, read back through Request(), or
 * what the reply holds. RefreshPlayerData works the other way round: it fetches the profile and
 * spreads the reply over the player, expedition and friend data.
 */
#include "app/GameManager.h"
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/BaseDataLibrary.h"
#include "model/campaign/ExpeditionDataProxy.h"
#include "model/config/GameConfig.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/social/FriendDataProxy.h"

namespace velkars {

namespace {

// Looked up at each call, so the commands hold no reference to the proxy between request and
// reply.
PlayerDataProxy& Player() { return *Model().PlayerData(); }

// Body: the six ids, their weights, the leader's id.
class UpdateSecretaryGroupCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // The leader's id, the third entry of the body, is not sent. It matters only to OnSuccess,
    // which stores it locally.
    Post("secretaryGroup/setSecretaryGroup", {{"cis", note.Text(0)}, {"w", note.Text(1)}},
         "UpdateSecretaryGroupCallBack");
  }
  void OnSuccess(const Json&) override {
    Player().SetSupportData(Request().Text(0), Request().Text(1));
    Player().SupportDollId = Request().Text(2);
  }
};

class UpdateSupportDollCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("logi/updateDoll", {{"c", note.Text()}}, "UpdateSupportDollCallBack");
  }
  // The doll's id comes from the request, as the reply is not read.
  void OnSuccess(const Json&) override { Player().SetSupportDoll(Request().Text()); }
};

// Body: the doll's id, its chosen skins.
class RandomSkinCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("secretaryGroup/randomSkin", {{"ci", note.Text(0)}, {"sk", note.Text(1)}}, "RandomSkinCallBack");
  }
  void OnSuccess(const Json&) override {
    // Both the doll and its skins come from the request, so the body needs its two entries in this
    // order.
    Model().DollData()->getDolls(Request().Text(0)).SetRamDomSkin(Request().Text(1));
  }
};

class UpdateGenderCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("player/updateGameIcon", {{"icon", note.Text()}}, "UpdateGenderDollCallBack");
  }
  // The reply's icon counts here, not the value that was asked for.
  void OnSuccess(const Json& reply) override { Player().SetGender(reply.Text("icon")); }
};

class UpdateAppearanceCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("player/updateUserHeadId", {{"itemid", note.Text()}}, "UpdateAppearanceCallBack");
  }
  void OnSuccess(const Json&) override { Player().SetAppearance(Request().Text()); }
};

class ChangeNickCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("player/updateGameName", {{"gamename", note.Text()}}, "ChangeNickCallBack");
  }
  void OnSuccess(const Json& reply) override {
    // The name is taken from the reply, so it is the server's form of it that is shown.
    Player().Nick = reply.TextOr("gameName");
    // One renaming item is taken off locally, and only on success, so a refused name costs none.
    Model().ItemData()->UseItem(BaseDataLibrary::Instance().GameConfig->ChangeNameItemID, 1);
  }
};

class ChangeIconCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("logi/updateIcon", {{"i", note.Text()}}, "ChangeIconCallBack");
  }
  void OnSuccess(const Json&) override { Player().Icon = Request().Text(); }
};

class ChangeBackgroundCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("player/updateUserBackgroundId", {{"itemid", note.Text()}}, "ChangeBGCallBack");
  }
  // The request spells its key itemid, the reply itemId.
  void OnSuccess(const Json& reply) override { Player().Background = reply.TextOr("itemId"); }
};

// Body: a key and its value.
class UpdatePlayerDataCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("logi/updatePlayerData", {{"pdk", note.Text(0)}, {"pdv", note.Text(1)}}, "UpdatePlayerDataCallBack");
  }
  // The local copy changes after the server has accepted the pair, so a failed request leaves the
  // old value.
  void OnSuccess(const Json&) override { Player().putPlayerData(Request().Text(0), Request().Text(1)); }
};

// Asks the server only when the profile is stale, or when the body is {true}.
class RefreshPlayerDataCommand : public RequestCommand {
  static constexpr char kReply[] = "RefreshPlayerDataCallBack";

  void Execute(const Notification& note) override {
    // The count is tested first, so Bool() is not read from an empty body.
    const bool isForced = note.Count() == 1 && note.Bool();
    // With no body and a fresh profile, no request goes out: Code becomes "1" and the reply's
    // notification is sent at once, so listeners need not know which way was taken.
    if (!isForced && !Player().IsNeedUpdate(GameManager::Instance->DataRefreshTime)) {
      // Before the notification, so that a listener reads the new Code and finds no update
      // running.
      End("1");
      return SendNotification(kReply, {"1"});
    }
    // Set before the request goes out. Both OnSuccess and OnFailure lead to End, which clears it
    // again.
    Player().IsUpdateing = true;
    Post("player/playerdata", {}, kReply);
  }

  void OnSuccess(const Json& reply) override {
    FriendDataProxy& friends = *Model().FriendData();
    // Every section of the reply is optional, and one that is absent leaves the data held so far
    // as it is.
    if (const Json* json = reply.Find("userresources")) Player().SetPlayerDataByJson(*json);
    if (const Json* json = reply.Find("userexpeditions")) {
      Model().ExpeditionData()->ReSetExpeditions(ExpeditionSimpleData::GetDataArrayFromJson(*json));
    }
    // Both sections go into the same PlayerState, playerstate first.
    for (const char* key : {"playerstate", "trainexpeditioncn"}) {
      if (const Json* json = reply.Find(key)) Player().PlayerState.UpdateDataFromJson(*json);
    }
    if (const Json* json = reply.Find("userFriendsList")) friends.SetFriendList(*json);
    if (const Json* json = reply.Find("userGiftList")) friends.SetGiftList(*json);
    if (const Json* json = reply.Find("userFriendInfo")) friends.SetPlayerInfo(*json);
    if (const Json* json = reply.Find("userFriendsInfoList")) friends.SetFriendInfoList(*json);
    // Comes after the sections, so IsUpdateing stays set until the data is in place.
    End("1");
  }

  // Keeps the old profile and passes on the server's code.
  void OnFailure(const std::string& code, const Json&) override { End(code); }

  static void End(const std::string& code) {
    Player().Code = code;
    Player().IsUpdateing = false;
  }
};

// Tells the server that the client has followed the day change.
class PlayerRefreshTimeCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("player/playerrefreshtime", {}, "PlyaerRefreshTimeCallBack"); }
};

}  // namespace

// The string is what a sender uses and may differ from the class name: ChangeBG runs
// ChangeBackgroundCommand.
REGISTER_COMMAND("UpdateSecretaryGroup", UpdateSecretaryGroupCommand);
REGISTER_COMMAND("UpdateSupportDoll", UpdateSupportDollCommand);
REGISTER_COMMAND("RandomSkin", RandomSkinCommand);
REGISTER_COMMAND("UpdateGender", UpdateGenderCommand);
REGISTER_COMMAND("UpdateAppearance", UpdateAppearanceCommand);
REGISTER_COMMAND("ChangeNick", ChangeNickCommand);
REGISTER_COMMAND("ChangeIcon", ChangeIconCommand);
REGISTER_COMMAND("ChangeBG", ChangeBackgroundCommand);
REGISTER_COMMAND("UpdatePlayerData", UpdatePlayerDataCommand);
REGISTER_COMMAND("RefreshPlayerData", RefreshPlayerDataCommand);
REGISTER_COMMAND("PlyaerRefreshTime", PlayerRefreshTimeCommand);

}  // namespace velkars
