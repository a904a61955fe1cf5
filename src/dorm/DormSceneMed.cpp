/*
 * Maps the answers to the dorm's requests onto what the scene shows, drawing on data the commands
 * have put into the model. The handlers are registered once, in the constructor, and look up the
 * scene root when an answer arrives. Those registered with OnSuccess leave refusals to the shared
 * error popup, while the OnReply ones for requests test the result themselves. Where an answer
 * concerns a single panel, PanelState decides whether that view is touched.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "dorm/DormMediator.h"
#include "dorm/dolls/RoomDollWindow.h"
#include "dorm/room/RoomController.h"
#include "dorm/story/RoomCollect.h"
#include "dorm/views/RoomFriendViews.h"
#include "dorm/views/RoomMainView.h"
#include "model/dorm/DormDataProxy.h"

namespace velkars {
namespace {

void OnError(const std::string& code) { ShowRoomError(code); }

// Null while the dorm does not show; an answer can arrive after the player has left, so callers
// test it.
DormSceneRoot* Root() { return GameMediator::Shown<DormSceneRoot>(); }

// The dorm's end of the request road: refreshes the views, reports errors and releases the queue.
class DormSceneMed : public DormMediator {
 public:
  DormSceneMed() : DormMediator("DormSceneMed") {
    OnReply("InDormScene", [](const Notification& note) {
      DormSceneRoot* root = RootOf<DormSceneRoot>(note);
      root->MainController->Init();
      root->LoadPanel(RoomMainView::kName);
    });
    OnReply("InitRoomBack", [](const Notification& note) {
      if (!Root()) return;
      if (!note.Succeeded()) {
        OnError(note.Code());
        // Opening the view blocked input until the room was built; the old room stays.
        if (Root()->PanelState == DormSceneRoot::kMain) Root()->MainView()->OnRoomFailed();
        return;
      }
      RoomController::Instance->LoadRoom();
      Root()->MainView()->Floors().UpdateBtnGroup();
    });
    OnSuccess<DormSceneRoot>("RoomSetDollsBack", [](DormSceneRoot& root, const Notification&) {
      root.SetDollView->CloseWin();
      // The pair that can tell a story may have changed with the dolls.
      Model().RoomData()->PlayerRoomData.UpdateAVGData();
      RoomController::Instance->LoadRoom();
    });
    OnSuccess<DormSceneRoot>("RoomUnlockDollsBack",
                             [](DormSceneRoot& root, const Notification&) { root.SetDollView->SetDoll(); });
    OnReply("RoomVisitBack", [](const Notification& note) {
      if (!note.Succeeded()) return OnError(note.Code());
      Ref<DormSceneRoot> root = Root();
      if (!root) return;
      // The markers belong to the own room and must not stay over a friend's.
      root->MainView()->Collect().ClearItems();
      // FindPanel tests for the friend panel before its list is hidden, as a visit need not start
      // from there.
      if (root->FindPanel<RoomFriendView>(RoomFriendView::kName)) root->FriendView()->HideList();
      // Going from one visited room to the next reloads in place; coming from another panel, the
      // visit view is opened first.
      if (root->PanelState == DormSceneRoot::kVisit) return root->VisitView()->LoadFriendRoom();
      root->LoadPanel(RoomVisitView::kName);
    });
    OnReply("RoomLikeUserBack", [](const Notification& note) {
      // This refusal gets a toast of its own, so it must be tested before the general error popup.
      if (note.Code() == "A020061") return Toast(RoomText("LikeRoomLimit"));
      if (!note.Succeeded()) return OnError(note.Code());
      Toast(RoomText("LikeRoom"));
      if (Root()) Root()->VisitView()->SetLikeInfo();
    });
    OnSuccess<DormSceneRoot>("RoomLikeInfoBack",
                             [](DormSceneRoot& root, const Notification&) { root.MainView()->SetLikeInfo(); });
    OnSuccess<DormSceneRoot>("RoomLikeRankBack", [](DormSceneRoot& root, const Notification& note) {
      // Slot 1 holds the ranking that RoomLikeRankCommand carries; the type asked for here must
      // match the carried one.
      root.FriendView()->GenerateLikeRankCard(note.Get<std::vector<LikeInfo>>(1));
    });
    OnSuccess<DormSceneRoot>("RoomUpgradeBack", [](DormSceneRoot& root, const Notification&) {
      TopBarManager::Instance().UpdateTopBar();
      root.UpgradeWindow->CloseWin();
      root.MainView()->Floors().UpdateBtnGroup();
    });
    // The friends feature answers these and releases the queue; the dorm only follows along.
    On("OpenFriendInfosBack", [](const Notification& note) {
      // PanelState is tested because the player may have moved to another panel before the answer
      // came.
      if (note.Succeeded() && Root() && Root()->PanelState == DormSceneRoot::kFriend)
        Root()->FriendView()->LoadFriendList();
    });
    On("AddFriendBack", [](const Notification& note) {
      if (note.Succeeded() && Root() && Root()->PanelState == DormSceneRoot::kVisit) Root()->VisitView()->CheckFriend();
    });
  }
};
REGISTER_MEDIATOR(DormSceneMed);

}  // namespace
}  // namespace velkars
