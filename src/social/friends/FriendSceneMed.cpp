/*
 * Routes the replies to friend requests into the friend scene on show. Most handlers look up the
 * shown FriendSceneRoot and call the method that matches the reply, while CheckCode turns a code
 * into a toast or a message box. Entering the scene sends RefreshFriendData, and its reply redraws
 * the open tab and the red dot. The hook on the day's turn sends the same request.
 */
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "model/social/Friend.h"
#include "social/friends/FriendLooks.h"
#include "social/friends/FriendSceneRoot.h"

namespace velkars {

namespace {

using friend_looks::TableText;

bool IsIn(std::string_view scene) { return OrvSceneManager::NowScene() == scene; }

// The friend replies' codes, shown as the server's texts.
void CheckCode(const std::string& code) {
  for (const char* toast : {"901", "902", "920", "921"}) {
    if (code == toast) return Toast(TableText(code));
  }
  for (const char* message : {"100", "101", "102", "903", "904", "905", "906", "910", "911"}) {
    if (code == message) return ShowMessage(TableText("00"), TableText(code));
  }
  // Besides the message this code asks for the friend data again, so the open tab is redrawn when
  // RefreshFriendDataBack arrives.
  if (code == "912") {
    ShowMessage(TableText("00"), TableText(code));
    return NotificationHandler::Send("RefreshFriendData");
  }
  // A code outside the lists above is shown raw behind a general text, so it can still be read off
  // the screen.
  ShowMessage(ResMgr::GetCodeTxt("1") + code, code);
}

class FriendSceneMed : public GameMediator {
 public:
  FriendSceneMed() : GameMediator("FriendSceneMed") {
    ShowErrorsWith([](const std::string& code, const std::function<void()>&) { CheckCode(code); });
    OnReply("InFriendScene", [](const Notification& note) {
      // The scene is set up only if the note carries something at 0; the data request goes out
      // either way.
      if (note.Has(0)) RootOf<FriendSceneRoot>(note)->OnEnterScene();
      NotificationHandler::Send("RefreshFriendData");
    });
    OnSuccess<FriendSceneRoot>("GetFriendInfoBack", [](FriendSceneRoot& root, const Notification& note) {
      // A reply without a card is passed on as null, which OnGetInfo ignores.
      const auto* card = note.Find<std::shared_ptr<FriendInfo>>(1);
      root.OnGetInfo(card ? *card : nullptr);
    });
    OnSuccess("AddFriendBack", [](const Notification&) {
      if (auto* root = Shown<FriendSceneRoot>()) root->OnFriendAdded();
      if (IsIn("DormScene")) Toast(TableText("5"));
    });
    OnSuccess<FriendSceneRoot>("GiveFriendPointBack", [](FriendSceneRoot& root, const Notification&) {
      root.RefreshFriendList();
      Toast(TableText("11"));
    });
    OnReply("GetFriendPointBack", [](const Notification& note) {
      auto* root = Shown<FriendSceneRoot>();
      // This code still redraws the list and the red dot, so the gift buttons follow the data.
      // Without a shown root it falls through to CheckCode, which toasts the same text.
      if (note.Code() == "921" && root) {
        root->RefreshFriendList();
        return Toast(TableText("921"));
      }
      if (!note.Succeeded()) return CheckCode(note.Code());
      if (!root) return;
      root->RefreshFriendList();
      root->AddRes(note.Int(1));
    });
    OnSuccess<FriendSceneRoot>("RemoveFriendBack",
                               [](FriendSceneRoot& root, const Notification&) { root.OnFriendRemoved(); });
    OnSuccess<FriendSceneRoot>("MakeFriendBack",
                               [](FriendSceneRoot& root, const Notification&) { root.OnFriendMade(); });
    OnReply("GetRecommandFriendsBack", [](const Notification& note) {
      auto* root = Shown<FriendSceneRoot>();
      if (note.Succeeded()) {
        if (root) root->OnRecommended();
        return;
      }
      // Only this code clears the cards and shows the empty marker; other failures leave the cards
      // standing.
      if (note.Code() == "902" && root) root->ClearFoundCard();
      CheckCode(note.Code());
    });
    OnReply("SearchUserBack", [](const Notification& note) {
      auto* root = Shown<FriendSceneRoot>();
      if (note.Succeeded()) {
        const auto* card = note.Find<std::shared_ptr<FriendInfo>>(1);
        if (root) root->OnSearched(card ? *card : nullptr);
        return;
      }
      if (note.Code() == "901" && root) root->ClearFoundCard();
      CheckCode(note.Code());
    });
    OnReply("RefreshFriendDataBack", [](const Notification& note) {
      auto* root = Shown<FriendSceneRoot>();
      if (!note.Succeeded()) return;
      if (root) {
        root->OnRefreshData();
        root->CheckRedIcon();
      }
      // Checked apart from the root, since this reply also matters in MainScene, where no friend
      // scene need be shown.
      if (IsIn("MainScene")) Hooks().FriendsRefreshed();
    });
    OnReply("OpenFriendInfosBack", [](const Notification& note) {
      auto* root = Shown<FriendSceneRoot>();
      if (note.Succeeded() && root) root->OnGetFriendInfo();
    });
    OnSuccess<FriendSceneRoot>("UpdateAutographBack",
                               [](FriendSceneRoot& root, const Notification&) { root.OnAutographChanged(); });
  }
};

}  // namespace

REGISTER_MEDIATOR(FriendSceneMed);

// Gifts may be given again once the day has turned: a friend list left open asks again, or it would still say given.
const bool kFriendsDayHooked = Hooks().DayTurned.Add([] {
  if (GameMediator::Shown<FriendSceneRoot>()) NotificationHandler::Send("RefreshFriendData");
});

}  // namespace velkars
