#include "ui/reveal/GetViewController.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/Shortcuts.h"
#include "app/UnitLabels.h"
#include "app/audio/CVManager.h"
#include "app/popup/GeneralPopups.h"
#include "app/sdk/SDKMgr.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Input.h"
#include "model/doll/Arms.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/items/ItemBox.h"
#include "ui/reveal/GetView.h"

namespace velkars {

namespace {

std::string Highlighted(const std::string& text) {
  return fmt::format("<color=#FFD200FF>{}</color>", KeltoHelper::ReplaceSpace(text));
}

}  // namespace

namespace {

// The notice of unknown dolls that is showing or waiting for its turn: the dolls it has told of, and what waits on it.
struct UnknownDollsNotice {
  std::vector<std::string> dollIds;
  std::vector<std::function<void()>> then;
};

std::weak_ptr<UnknownDollsNotice>& ShownNotice() {
  static std::weak_ptr<UnknownDollsNotice> notice;
  return notice;
}

}  // namespace

void TellUnknownDolls(const std::vector<std::string>& dollIds, std::function<void()> then) {
  // A purchase tells of its doll and then hands the same settlement to the reward popup, which tells again: a telling
  // while a notice shows or waits joins it, whichever dolls it names, and each goes on, in order, when it closes.
  std::shared_ptr<UnknownDollsNotice> notice = ShownNotice().lock();
  const bool isShown = notice != nullptr;
  if (!isShown) ShownNotice() = notice = std::make_shared<UnknownDollsNotice>();
  for (const std::string& dollId : dollIds) {
    if (std::ranges::find(notice->dollIds, dollId) != notice->dollIds.end()) continue;
    Log::Error("the reply names the unknown doll {}", dollId);
    notice->dollIds.push_back(dollId);
  }
  if (then) notice->then.push_back(std::move(then));
  if (isShown) return;
  // No later message takes its place, which would drop what waits on it: that one waits for the notice to close.
  GeneralDialog::ShowFailure([notice] {
    ShowMessage(CodeText("K008"), CodeText("K008"), [notice] {
      ShownNotice().reset();
      for (const auto& action : std::exchange(notice->then, {})) action();
    });
  });
}

REGISTER_COMPONENT(PopGetView);
REGISTER_COMPONENT(GetViewController);

void PopGetView::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, DollBox, RewardBox, txtInfo, CloseView);
}

void PopGetView::OpenView(const BuildResultEx& result, Callback<> onHide) {
  hideCB = std::move(onHide);
  Present({this, &PopGetView::CloseView});
  const std::string dollName = DollBox->SetDoll(result.Result.DollID);
  DollBox->SetCount(0);
  std::string rewardName = CodeText("tarmeln_0043");
  if (const Item* item = Model().ItemData()->GetItem(result.Result.itemid)) {
    RewardBox->SetItemData(item);
    RewardBox->SetCount(result.Result.itemNum);
    rewardName = item->Name;
  } else {
    const ResourceAmounts price = result.Result.Price.value_or(ResourceAmounts{});
    const auto amount = std::ranges::find_if(price, std::identity());
    RewardBox->SetIntenCoin(amount == price.end() ? 0 : *amount);
  }
  txtInfo->SetText(CodeText("tarmeln_0002", Highlighted(dollName), Highlighted(rewardName)));
}

void PopGetView::CloseView() {
  if (Dismiss()) hideCB();
}

GetViewController* GetViewController::Shared() { return GameManager::SharedPopup<GetViewController>("GetView"); }

void GetViewController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, scpGetView, ScpPopGet, BtnNext, BtnSkip, BtnShare2Twitter, OnBtnNextClick, Skip2DrawSettlement,
       OnBtnShareTwitterClick);
}

void GetViewController::Reveal(const BuildResult& result, Callback<> onClose) {
  if (BuildResultEx::IsKnown(result)) return OpenView(BuildResultEx(result), std::move(onClose));
  TellUnknownDolls({result.DollID}, [onClose = std::move(onClose)] {
    if (onClose) onClose();
  });
}

void GetViewController::OpenView(const BuildResultEx& result, Callback<> onClose, bool isFromDraw) {
  // A purchase reveals its doll and then hands the same settlement to the reward popup, which would reveal her again:
  // the second ask joins the reveal that is showing, and both are answered, in order, when it closes.
  if (IsOpen() && !IsClosing() && !isFromDraw && !isFromDraw_ && result_ &&
      result_->Result.DollID == result.Result.DollID) {
    closeCB_ =
        Callback<>(static_cast<const Object*>(nullptr), [first = std::move(closeCB_), then = std::move(onClose)] {
          first();
          then();
        });
    return;
  }
  result_ = result;
  closeCB_ = std::move(onClose);
  isFromDraw_ = isFromDraw;
  isComplete_ = false;
  Present(nullptr);
  // It comes up under the finger that claimed the doll: the second tap of a double tap there would end its first page.
  Input::RefuseSecondTapOfLastTap();
  // Until the reveal is over the key may only ask to leave the game.
  backKey_.TakeForExit();
  BtnNext->SetVisible(true);
  BtnShare2Twitter->SetVisible(false);
  scpGetView->Play(result, {this, &GetViewController::OnAnimationEnd});
}

void GetViewController::OnAnimationEnd() {
  isComplete_ = true;
  if (SDKMgr::Instance->mSdkChannel == SDKChannel::Pellmar) EnableBtnShare2Twitter(false);
}

void GetViewController::OnBtnNextClick() {
  if (!isComplete_) return scpGetView->Complete();
  BtnNext->SetVisible(false);
  BtnShare2Twitter->SetVisible(false);
  if (isFromDraw_ || result_->IsNewDoll) return Hide();
  ScpPopGet->OpenView(*result_, {this, &GetViewController::Hide});
}

void GetViewController::Hide() {
  CVManager::Instance->StopCVSound();
  const auto close = [onClose = std::exchange(closeCB_, nullptr)] {
    if (onClose) onClose();
  };
  if (!isFromDraw_) return void(Dismiss(close));
  Dismiss();
  close();
}

void GetViewController::OnHidden() {
  scpGetView->Stop();
  BtnSkip->SetVisible(false);
}

void GetViewController::OfferSkip(Callback<> onSkip) {
  skipCallBack_ = std::move(onSkip);
  BtnSkip->SetVisible(static_cast<bool>(skipCallBack_));
}

void GetViewController::SetSkipShown(bool shown) { BtnSkip->SetVisible(shown && skipCallBack_); }

void GetViewController::DisableBtnShare2Twitter() { BtnShare2Twitter->SetVisible(false); }

void GetViewController::Skip2DrawSettlement() {
  IsSkip = true;
  // As a close would: her voice ends with her reveal, before the next reveal may start its own.
  CVManager::Instance->StopCVSound();
  HideNow();
  if (skipCallBack_) skipCallBack_();
}

void GetViewController::EnableBtnShare2Twitter(bool isSettlement) {
  isFromCardSettlement_ = isSettlement;
  BtnShare2Twitter->SetVisible(true);
}

Routine GetViewController::GetScreenshot() {
  // The tap on the share button is not part of the picture.
  const Ref<Node> touches = GameManager::Instance->TouchEffect;
  touches->SetActive(false);
  co_await EndOfFrame();
  const std::string path =
      Files::Join(GameManager::Instance->UseResPath,
                  fmt::format("Screen{}.jpg", KeltoHelper::GetNowTime().Format("yyyy-MM-dd-HH-mm-ss")));
  Renderer::SaveScreenshot(path);
  if (touches) touches->SetActive(true);
  const Arms& arms = *result_->ArmsData;
  const std::string text = GetArmType(arms.CharClass, arms.Variant) + arms.CharName + CodeText("tarmeln_0040");
  SDKMgr::Instance->Bridge().ShareImage(isFromCardSettlement_ ? "" : text, CodeText("tarmeln_0041"), path);
}

}  // namespace velkars
