/*
 * Shows the player's profile and opens the windows that edit it. OpenView fills the panel from the
 * player and doll data, resetting the rename window and, if the panel was not open, the avatar
 * picker. The gender buttons only send a request; the public update methods redraw the parts
 * concerned from the model. The 2D switch is different, as it is kept in the local preferences and
 * announced through SecretaryChanged.
 */
#include "social/profile/PlayerInfoController.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "social/profile/AppearancePop.h"
#include "social/profile/ChangeNameWin.h"
#include "social/profile/SupportEditorWin.h"
#include "social/profile/SupportSelectWin.h"
#include "ui/locks/UnlockEvent.h"

namespace velkars {

namespace {

constexpr char kShowsModel[] = "Verd2DOnOff";
constexpr float kSwapSeconds = 0.3f, kSwapX = -115;

// Set by OpenView, so that IsShowing can answer without going through Shared.
Ref<PlayerInfoController> opened;

// The constant exists for its initializer, which registers the hook during static initialization;
// its value is not read.
[[maybe_unused]] const bool kPlayerInfoHooked =
    Hooks().OpenPlayerInfo.Add([] { PlayerInfoController::Shared()->OpenView(); });

PlayerDataProxy& Player() { return *Model().PlayerData(); }
// A whole of zero gives an empty bar instead of a division by zero.
float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

REGISTER_COMPONENT(PlayerInfoController);

void PlayerInfoController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtName, TxtNowLv, TxtExp, TxtUpExp, TxtDollsGet, TxtGetPercent, TxtUid, TxtSecretary, ImgProgress,
       ImgDollsGet, ImgAvatar, ImgChar, ImgName, TrfGender1, TrfGender2, CharRoot, TrfVerd2DOn, TrfVerd2DOff, TrfLock);
  BIND(bind, BtnNameSprites, ChangeNameWindow, AppearancePop, SupportEditorWin, SelectWin, CloseView, OpenSelectView,
       OnBtnChangeName, OnBtnChangeClick, OnBtnGender1Click, OnBtnGender2Click, OnBtnVerd2DClick);
}

PlayerInfoController* PlayerInfoController::Shared() {
  return GameManager::SharedPopup<PlayerInfoController>("PlayerInfo");
}

// A panel that is still closing already counts as not showing.
bool PlayerInfoController::IsShowing() { return opened && opened->IsOpen() && !opened->IsClosing(); }

Hook<>& PlayerInfoController::SecretaryChanged() {
  // Being local, the hook is built on the first call, so even code that runs during static
  // initialization can subscribe.
  static Hook<> hook;
  return hook;
}

void PlayerInfoController::OpenView() {
  opened = this;
  // A log-out may have hidden the panel with the picker open.
  if (!IsOpen()) AppearancePop->HideNow();
  ChangeNameWindow->HideNow();
  Present({this, &PlayerInfoController::CloseView});
  OnChangeNickname();
  ShowGender();
  ShowProgress();
  // HideNow does this too, but it is skipped when the panel was already open.
  AppearancePop->ShowAvatar(Player().HeadId);
  TxtUid->SetText(fmt::format("ID:{}", Player().Uid));
  const bool canRename = UnlockEvent::IsCleared(UnlockEvent::UnlockChangeName);
  // The first sprite is for a player who may rename, the second for one who may not, so the list
  // needs at least two.
  ImgName->SetSprite(BtnNameSprites.at(canRename ? 0 : 1));
  TrfLock->SetActive(!canRename);
  UpdateSupportDoll();
  ShowModelSwitch();
}

void PlayerInfoController::CloseView() {
  // ClosePop would start a slide even on a hidden picker, hence the test.
  if (AppearancePop->IsVisible()) AppearancePop->ClosePop();
  Dismiss();
}

void PlayerInfoController::ShowProgress() {
  const PlayerDataProxy& player = Player();
  TxtNowLv->SetNumber(player.Lv);
  TxtExp->SetText(AmountText(player.Exp) + "/" + AmountText(player.UpExp));
  // With 300 of 1000 points this shows 700 and the bar fills to 0.3. Points beyond the goal show 0
  // rather than a negative number.
  TxtUpExp->SetNumber(std::max(player.UpExp - player.Exp, 0));
  ImgProgress->SetFillAmount(Share(player.Exp, player.UpExp));

  const int owned = Model().DollData()->GetUnLockDollCount(), all = Model().DollData()->GetAllDollCount();
  TxtDollsGet->SetText(fmt::format("{}/{}", owned, all));
  // Integer division rounds down: 2 dolls of 3 give 200 / 3, shown as 66, and 100 appears only
  // when none is missing.
  TxtGetPercent->SetNumber(all > 0 ? owned * 100 / all : 0);
  ImgDollsGet->SetFillAmount(Share(owned, all));
}

void PlayerInfoController::ShowGender() {
  TrfGender1->SetActive(Player().Icon == "1");
  // Whatever is not "1" counts as the second gender, so exactly one of the two marks is on.
  TrfGender2->SetActive(Player().Icon != "1");
}

void PlayerInfoController::ShowModelSwitch() {
  // A player who has never touched the switch gets 1, which means on.
  const bool isOn = Prefs::GetInt(kShowsModel, 1) == 1;
  TrfVerd2DOn->SetActive(isOn);
  TrfVerd2DOff->SetActive(!isOn);
}

void PlayerInfoController::OnChangeNickname() { TxtName->SetText(Player().Nick); }

void PlayerInfoController::UpdateSupportDoll() {
  const Doll* doll = Model().DollData()->GetDollData(Player().SupportDollId);
  const Arms* arms = doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
  CharRoot->SetActive(arms != nullptr);
  // Without a doll or its arms the whole block stays hidden. Leaving here also protects the lines
  // below, which use both pointers.
  if (!arms) return;
  ResMgr::ShowArmPicture(ImgChar.Get(), arms->Skinid(), ArmResourceType::Avatar_C);
  TxtSecretary->SetText(doll->CharName);
}

// Tweens, unlike a routine, go on if the panel is closed meanwhile, so the queue is always released.
void PlayerInfoController::UpdateGender(std::function<void()> release) {
  ShowGender();
  // The avatar slides to -115 while fading out for 0.3 seconds, changes its picture while
  // invisible, and comes back in another 0.3. The same HeadId gives a different picture because
  // the icon name also contains the player's Icon. The last callback touches nothing of the panel,
  // only the release it owns.
  Tween::Sequence(this)
      .Append(Tween::AnchorPosX(AppearancePop->AvatarRoot1, kSwapX, kSwapSeconds))
      .Join(Tween::Fade(ImgAvatar, 0, kSwapSeconds))
      .AppendCallback(this, [this] { AppearancePop->ShowAvatar(Player().HeadId); })
      .Append(Tween::AnchorPosX(AppearancePop->AvatarRoot1, 0, kSwapSeconds))
      .Join(Tween::Fade(ImgAvatar, 1, kSwapSeconds))
      .OnComplete(nullptr, [release = std::move(release)] { release(); });
}

void PlayerInfoController::OpenSelectView() { SupportEditorWin->OpenView(); }
// Each handler asks for the other gender: the first sends "2", the second "1". The marks change
// only when UpdateGender or OpenView runs.
void PlayerInfoController::OnBtnGender1Click() { NotificationHandler::Send("UpdateGender", {"2"}); }
void PlayerInfoController::OnBtnGender2Click() { NotificationHandler::Send("UpdateGender", {"1"}); }

void PlayerInfoController::OnBtnChangeName() {
  if (!UnlockEvent::IsCleared(UnlockEvent::UnlockChangeName)) return Toast(ResMgr::GetStringTable("ChangeName", "3"));
  ChangeNameWindow->OpenWindow();
}

void PlayerInfoController::OnBtnChangeClick() {
  if (!UnlockEvent::IsCleared(UnlockEvent::UnlockChangeSkin)) {
    return UnlockEvent::ToastLocked(UnlockEvent::UnlockChangeSkin);
  }
  AppearancePop->OpenPop();
}

void PlayerInfoController::OnBtnVerd2DClick(int state) {
  // Stored first, because ShowModelSwitch reads the preference back, and subscribers of the hook
  // can then read the new state too.
  Prefs::SetInt(kShowsModel, state);
  ShowModelSwitch();
  SecretaryChanged()();
}

}  // namespace velkars
