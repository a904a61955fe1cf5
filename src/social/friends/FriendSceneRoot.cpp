/*
 * Runs the frame around the friend scene's tabs: switching them, playing the background movie,
 * showing the friend points and the red dot, and handing server replies to the view they concern.
 * Entering starts the movie, and the first tab opens once it plays or when its archive cannot be
 * had. ChangeState closes the old tab, opens the new one and then moves CurrentState, which
 * several reply methods read to choose the view to redraw. FriendSceneCounter times the pause
 * between requests for recommendations.
 */
#include "social/friends/FriendSceneRoot.h"

#include "app/Game.h"
#include "engine/media/MovieView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/Time.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/social/FriendDataProxy.h"
#include "social/friends/FriendCardView.h"
#include "social/friends/FriendTabs.h"

namespace velkars {

namespace {

constexpr float kTabSeconds = 0.3f;
constexpr char kFriendPoints[] = "IM4006";

}  // namespace

REGISTER_COMPONENT(FriendScenePanel);
REGISTER_COMPONENT(FriendToggleGroup);
REGISTER_COMPONENT(FriendSceneBGController);
REGISTER_COMPONENT(FriendSceneCounter);
REGISTER_COMPONENT(FriendSceneRoot);

void FriendToggleGroup::Bind(Binder& bind) { BIND(bind, BtnTransforms, ImgBtn, XPos, BtnSprites); }

void FriendToggleGroup::Show(int tab, bool isSelected) {
  // Also swallows the -1 that CurrentState holds before the first tab, which ChangeState passes on
  // unchecked.
  if (tab < 0 || tab >= std::ssize(BtnTransforms)) return;
  Tween::AnchorPosX(BtnTransforms.at(tab), XPos.at(isSelected ? 1 : 0), kTabSeconds);
  // Two sprites for each tab: tab 2 takes index 4 when selected and 5 when idle.
  ImgBtn.at(tab)->SetSprite(BtnSprites.at(2 * tab + (isSelected ? 0 : 1)));
}

void FriendSceneBGController::Bind(Binder& bind) { BIND(bind, BGPlayer); }

void FriendSceneBGController::LoadResource(std::function<void()> callback) {
  // A movie that already plays needs no archive, so the callback runs inside this call.
  if (BGPlayer->Status() == MovieStatus::Playing) return callback();
  // Stored before the archive is asked for, so OnBound finds it even if the answer comes at once.
  CB = std::move(callback);
  ResMgr::GetCriBinder("LocalMovie", {this, &FriendSceneBGController::OnBound});
}

void FriendSceneBGController::OnBound(ArchiveBinder* binder) {
  if (!binder) {
    // Without the archive the scene goes on with no movie; the first tab must not wait for it
    // forever.
    if (auto callback = std::exchange(CB, nullptr)) callback();
    return;
  }
  isWatching_ = true;
  BGPlayer->SetFile(*binder, "BG_FriendScene.usm");
  BGPlayer->Start();
}

void FriendSceneBGController::OnFrame() {
  // Start only sets the movie going, so the status is polled each frame until it reads Playing.
  if (!isWatching_ || !CB || BGPlayer->Status() != MovieStatus::Playing) return;
  isWatching_ = false;
  // CB is emptied before the call, so a callback that starts another load does not have its new CB
  // wiped afterwards.
  std::exchange(CB, nullptr)();
}

void FriendSceneCounter::Bind(Binder& bind) { BIND_OPTIONAL(bind, recResetSeconds); }

void FriendSceneCounter::StartRec() {
  // recenable makes the clock run and RecLock holds back new requests; OnFixedStep clears both
  // when the count runs out.
  recenable = RecLock = true;
  recCount = recResetSeconds;
}

void FriendSceneCounter::ResetRec() {
  recenable = false;
  recCount = recResetSeconds;
}

void FriendSceneCounter::OnFixedStep() {
  if (!recenable) return;
  recCount -= Time::FixedDelta();
  if (recCount <= 0) recenable = RecLock = false;
}

void FriendSceneRoot::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, AppView, RecommandView, ListView, CardView, AutographWin, BGPlayer, BtnGroup, ImgItem, TxtCount, TxtAdd,
       ImgEmpty, RedDot, ChangeState, OpenAutographWin);
}

void FriendSceneRoot::OnEnterScene() {
  // Tab 1 is the friend list. It alone waits for the movie; the panel, the points and the red dot
  // are set up without it.
  BGPlayer->LoadResource(Owned([this] { ChangeState(1); }));
  LoadPanel("FriendScenePanel");
  InitRes();
  CheckRedIcon();
}

void FriendSceneRoot::LoadPanel(const std::string& name, const Body& values) {
  SceneRoot::LoadPanel(name, values);
  if (name == "FriendScenePanel") return Panel<FriendScenePanel>(name)->LoadPanel();
  Log::Error("the friend scene has no panel \"{}\"", name);
  // No panel will report itself loaded for an unknown name, so user input is given back here.
  IgnoreUserAction(false);
}

void FriendSceneRoot::ChangeState(int state) {
  if (state == CurrentState) return;
  BtnGroup->Show(CurrentState, false);
  BtnGroup->Show(state, true);
  if (CurrentState == 0) {
    CardView->CloseView();
  } else {
    // A card opened from a list covers its tab without changing CurrentState, so it has to be
    // closed here along with that tab. On the way to state 0 it stays open, since OpenView is
    // called on it next.
    if (CardView->IsOpen() && state != 0) CardView->CloseView();
    CloseTab(CurrentState);
  }
  switch (state) {
    case 0:
      CardView->OpenView();
      break;
    case 1:
      ListView->OpenView();
      break;
    case 2:
      RecommandView->OpenView();
      break;
    case 3:
      AppView->OpenView();
      break;
    default:
      break;
  }
  // Moved last, so whatever runs while the views close and open still reads the old tab.
  PreviousState = std::exchange(CurrentState, state);
}

void FriendSceneRoot::CloseTab(int tab) {
  switch (tab) {
    case 1:
      return ListView->CloseView();
    case 2:
      return RecommandView->CloseView();
    case 3:
      return AppView->CloseView();
    default:
      return;
  }
}

// Sets the buttons again from the stored states without touching the views; before the first tab
// there is nothing to show.
void FriendSceneRoot::ChangeToggleState() {
  if (CurrentState < 0) return;
  if (PreviousState >= 0) BtnGroup->Show(PreviousState, false);
  BtnGroup->Show(CurrentState, true);
}

void FriendSceneRoot::InitRes() {
  const std::string& itemId = BaseDataLibrary::Instance().GameConfig->FriendItem;
  if (itemId.empty()) return Log::Error("the configuration names no friend-point item");
  const Item* item = Model().ItemData()->GetItem(itemId);
  // The header spells the prefix in lower case, as the screens that show a price in items do.
  if (item) ImgItem->SetSprite(ResMgr::GetIcon("icon_Item_" + item->Icon));
  TxtCount->SetText(AmountText(Model().ItemData()->Count(itemId)));
}

void FriendSceneRoot::AddRes(int added) {
  TxtCount->SetText(AmountText(Model().ItemData()->Count(kFriendPoints)));
  TxtAdd->SetText(fmt::format("+{}", added));
  // An earlier amount still fading is brought to its end first, so that its end cannot hide the
  // text made visible below.
  sq.Complete();
  TxtAdd->SetAlpha(0);
  TxtAdd->SetVisible(true);
  // The amount fades in from 0.1 to 0.4 seconds and out from 0.6 to 1.1 seconds.
  sq = Tween::Sequence(this)
           .Insert(0.1f, Tween::Fade(TxtAdd, 1, 0.3f))
           .Insert(0.6f, Tween::Fade(TxtAdd, 0, 0.5f))
           .OnComplete(this, [this] { TxtAdd->SetVisible(false); });
}

void FriendSceneRoot::CheckRedIcon() { RedDot->SetActive(Model().FriendData()->CheckRedIcon()); }

void FriendSceneRoot::OnGetInfo(const std::shared_ptr<FriendInfo>& card) {
  if (card) CardView->OnGetFriendInfo(*card);
}

void FriendSceneRoot::OnRefreshData() {
  switch (CurrentState) {
    case 1:
      return ListView->RefreshPlayerList();
    case 2:
      return RecommandView->UpdateAllCardStates();
    case 3:
      return AppView->RefreshPlayerList();
    default:
      return;
  }
}

// Follows a request for missing cards: the tab that sent it on opening can now build its list.
void FriendSceneRoot::OnGetFriendInfo() {
  if (CurrentState == 3) return AppView->RefreshPlayerList();
  if (CurrentState == 1) ListView->RefreshPlayerList();
}

void FriendSceneRoot::OnFriendAdded() { RecommandView->UpdateAllCardStates(); }

void FriendSceneRoot::OnFriendRemoved() {
  if (CurrentState == 1) ListView->ReloadData();
  if (CurrentState == 3) AppView->ReloadData();
}

void FriendSceneRoot::OnFriendMade() {
  // The recommendations keep their cards and only change the badge, while an accepted application
  // has to leave its list.
  if (CurrentState == 2) RecommandView->UpdateAllCardStates();
  if (CurrentState == 3) AppView->ReloadData();
}

void FriendSceneRoot::RefreshFriendList() {
  ListView->RefreshPlayerList();
  CheckRedIcon();
}

void FriendSceneRoot::OnRecommended() { RecommandView->OnGetRecommandCards(); }

void FriendSceneRoot::OnSearched(const std::shared_ptr<FriendInfo>& card) { RecommandView->OnSearch(card); }

void FriendSceneRoot::ClearFoundCard() { RecommandView->ClearCard(); }

void FriendSceneRoot::OnAutographChanged() {
  CardView->ShowAutograph();
  AutographWin->CloseView();
}

void FriendSceneRoot::OpenAutographWin() { AutographWin->OpenView(); }

void FriendSceneRoot::ShowEmpty(bool isEmpty) { ImgEmpty->SetActive(isEmpty); }

}  // namespace velkars
