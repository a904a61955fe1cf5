#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "model/social/Friend.h"
#include "social/friends/FriendCardView.h"
#include "social/friends/FriendLooks.h"
#include "social/friends/FriendSceneRoot.h"
#include "social/friends/FriendTabs.h"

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
  if (code == "912") {
    ShowMessage(TableText("00"), TableText(code));
    return NotificationHandler::Send("RefreshFriendData");
  }
  ShowMessage(ResMgr::GetCodeTxt("1") + code, code);
}

class FriendSceneMed : public GameMediator {
 public:
  FriendSceneMed() : GameMediator("FriendSceneMed") {
    OnReply("InFriendScene", [this](const Notification& note) {
      if (note.Has(0)) {
        root_ = RootOf<FriendSceneRoot>(note);
        root_->OnEnterScene();
      }
      NotificationHandler::Send("RefreshFriendData");
    });
    OnFriend("GetFriendInfoBack", [](FriendSceneRoot& root, const Notification& note) {
      const auto* card = note.Find<std::shared_ptr<FriendInfo>>(1);
      root.OnGetInfo(card ? *card : nullptr);
    });
    OnReply("AddFriendBack", [this](const Notification& note) {
      if (!note.Succeeded()) return CheckCode(note.Code());
      if (IsIn("FriendScene") && root_) root_->RecommandView->UpdateAllCardStates();
      if (IsIn("DormScene")) Toast(TableText("5"));
    });
    OnFriend("GiveFriendPointBack", [](FriendSceneRoot& root, const Notification&) {
      root.ListView->RefreshPlayerList();
      Toast(TableText("11"));
    });
    OnReply("GetFriendPointBack", [this](const Notification& note) {
      if (note.Code() == "921" && root_) {
        root_->ListView->RefreshPlayerList();
        root_->CheckRedIcon();
        return Toast(TableText("921"));
      }
      if (!note.Succeeded()) return CheckCode(note.Code());
      if (!root_) return;
      root_->ListView->RefreshPlayerList();
      root_->CheckRedIcon();
      root_->AddRes(note.Int(1));
    });
    OnFriend("RemoveFriendBack", [](FriendSceneRoot& root, const Notification&) {
      if (root.CurrentState == 1) root.ListView->ReloadData();
      if (root.CurrentState == 3) root.AppView->ReloadData();
    });
    OnFriend("MakeFriendBack", [](FriendSceneRoot& root, const Notification&) {
      if (root.CurrentState == 2) root.RecommandView->UpdateAllCardStates();
      if (root.CurrentState == 3) root.AppView->ReloadData();
    });
    OnReply("GetRecommandFriendsBack", [this](const Notification& note) {
      if (note.Succeeded()) {
        if (root_) root_->RecommandView->OnGetRecommandCards();
        return;
      }
      if (note.Code() == "902" && root_) root_->RecommandView->ClearCard();
      CheckCode(note.Code());
    });
    OnReply("SearchUserBack", [this](const Notification& note) {
      if (note.Succeeded()) {
        const auto* card = note.Find<std::shared_ptr<FriendInfo>>(1);
        if (root_) root_->RecommandView->OnSearch(card ? *card : nullptr);
        return;
      }
      if (note.Code() == "901" && root_) root_->RecommandView->ClearCard();
      CheckCode(note.Code());
    });
    OnReply("RefreshFriendDataBack", [this](const Notification& note) {
      if (!note.Succeeded()) return;
      if (IsIn("FriendScene") && root_) {
        root_->OnRefreshData();
        root_->CheckRedIcon();
      }
      if (IsIn("MainScene")) Hooks().FriendsRefreshed();
    });
    OnReply("OpenFriendInfosBack", [this](const Notification& note) {
      if (note.Succeeded() && IsIn("FriendScene") && root_) root_->OnGetFriendInfo();
    });
    OnFriend("UpdateAutographBack", [](FriendSceneRoot& root, const Notification&) {
      root.CardView->ShowAutograph();
      root.AutographWin->CloseView();
    });
  }

 private:
  // A reply to what only the friend scene asks: code "1" acts on the scene, any other shows its text.
  void OnFriend(std::string_view name, std::function<void(FriendSceneRoot&, const Notification&)> handler) {
    OnReply(name, [this, handler = std::move(handler)](const Notification& note) {
      if (!note.Succeeded()) return CheckCode(note.Code());
      if (root_) handler(*root_, note);
    });
  }

  Ref<FriendSceneRoot> root_;
};

}  // namespace

REGISTER_MEDIATOR(FriendSceneMed);

}  // namespace velkars
