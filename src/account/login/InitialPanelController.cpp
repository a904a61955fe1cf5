/*
 * Runs the panel where a new player enters a name and picks a look. A name is checked when its
 * edit ends, and nickName holds the last one that passed; Choose keeps the look in newIcon and
 * replays the doll's entrance. The next button tests nickName against the block words and sends
 * both values as PlayerInit. The block words are read by a hook once the static data has loaded.
 */
#include "account/login/InitialPanelController.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "engine/core/Json.h"
#include "model/StaticDataSteps.h"
#include "model/player/PlayerName.h"
#include "model/text/BlockWords.h"

namespace velkars {

namespace {

// The doll slides from x 220 to 320 while its y stays at -300.
constexpr Vec2 kDollEntry(220, -300);
constexpr float kDollRestX = 320;

const char* TextKeyOf(PlayerName::Fault fault) {
  using enum PlayerName::Fault;
  switch (fault) {
    case ForbiddenCharacter:
      return "naming.forbidden";
    case Invisible:
      return "naming.invisible";
    case TooShort:
      return "naming.tooShort";
    // Takes in None as well, so call this with a real fault.
    default:
      return "naming.tooLong";
  }
}

// Initialising this constant is what registers the hook; its value is not read.
[[maybe_unused]] const bool kWordsLoaded = Hooks().StaticDataLoaded.Add([] {
  DataFiles(GameManager::Instance->UseResPath).Read("BLOCKDATA", [](const Json& words) {
    BlockWords::Instance().InitBlockData(words);
  });
});

}  // namespace

REGISTER_COMPONENT(InitialPanelController);

void InitialPanelController::Bind(Binder& bind) {
  BIND(bind, RootCG, NickName, BtnNext, Toggle01, Mask01, Mask02, ImgError, imgHead01, imgHead02, imgDoll, TxtError,
       OnvalueChangedClick, OnEndEditClick, OnToggle, OnBtnNextClick);
}

void InitialPanelController::ShowPanel() {
  if (GetNode()->IsActive()) return;
  SetVisible(true);
  Init();
  RootCG->SetAlpha(0);
  Tween::Fade(RootCG, 1, 0.3f);
}

void InitialPanelController::Init() {
  NickName->filter = PlayerName::CanType;
  NickName->SetTextWithoutNotify("");
  // A name left from an earlier opening would otherwise pass OnBtnNextClick without a new check.
  nickName.clear();
  ImgError->SetActive(false);
  BtnNext->SetInteractable(false);
  ShowSetName();
}

void InitialPanelController::ShowSetName() {
  imgHead01->SetSprite(ResMgr::GetIcon("Icon_TBHead_1"));
  imgHead02->SetSprite(ResMgr::GetIcon("Icon_TBHead_2"));
  Toggle01->SetOn(true);
  // If SetOn has already led to OnToggle(0), this second call returns at once.
  Choose(1);
}

void InitialPanelController::Choose(int icon) {
  // newIcon starts at 0, so the first Choose(1) goes through; choosing the same look again does
  // not restart the animation.
  if (std::exchange(newIcon, icon) == icon) return;
  Mask01->SetActive(icon != 1);
  Mask02->SetActive(icon != 2);
  // A sequence still running would go on moving the doll after the reset below.
  replay_.Kill();
  imgDoll->SetSprite(ResMgr::GetIconOther(fmt::format("Agent_{}", icon)));
  imgDoll->SetAlpha(0);
  imgDoll->GetNode()->SetAnchoredPosition(kDollEntry);
  // The fade runs from 0 to 0.4 s, the slide from 0.1 to 0.3 s.
  replay_ = Tween::Sequence(this)
                .Insert(0, Tween::Fade(imgDoll, 1, 0.4f))
                .Insert(0.1f, Tween::AnchorPosX(imgDoll, kDollRestX, 0.2f));
}

void InitialPanelController::OnvalueChangedClick() {
  // The old error no longer fits the edited text, so it goes until the edit ends and CheckName
  // judges anew.
  ImgError->SetActive(false);
  BtnNext->SetInteractable(true);
}

void InitialPanelController::CheckName() {
  const PlayerName::Fault fault = PlayerName::Check(NickName->GetText());
  const bool passes = fault == PlayerName::Fault::None;
  if (passes) nickName = NickName->GetText();
  if (!passes) TxtError->SetText(CodeText(TextKeyOf(fault)));
  ImgError->SetActive(!passes);
  BtnNext->SetInteractable(passes);
}

void InitialPanelController::OnBtnNextClick() {
  // What is typed after the last check counts once its edit has ended; a name never checked is checked now.
  if (nickName.empty()) CheckName();
  // Still empty means CheckName has just found a fault and shown it.
  if (nickName.empty()) return;
  if (!BlockWords::Instance().Check(nickName)) return ShowMessage(CodeText("195"), CodeText("220"));
  NotificationHandler::Send("PlayerInit", {nickName, newIcon});
}

}  // namespace velkars
