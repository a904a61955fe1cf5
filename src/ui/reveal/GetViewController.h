#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "model/recruit/DrawResult.h"

namespace velkars {

class Button;
class GetView;
class ItemSmallBox;
class Text;

// The player is told that a reply named dolls that this client does not know, and that are left out; then `then` runs.
void TellUnknownDolls(const std::vector<std::string>& dollIds, std::function<void()> then = nullptr);

// Tells what a doll who was already owned has been exchanged for.
class PopGetView : public PopupWindow {
 public:
  void OpenView(const BuildResultEx& result, Callback<> onHide);
  void Bind(Binder& bind) override;

 private:
  void CloseView();

  Ref<ItemSmallBox> DollBox, RewardBox;
  Ref<Text> txtInfo;
  Callback<> hideCB;
};

// The full-screen reveal of a doll who has just been obtained. A first tap ends the animation and a second closes it.
class GetViewController : public PopupWindow {
 public:
  static GetViewController* Shared();

  // In a draw, the close action runs before the fade, and duplicates get no notice.
  void OpenView(const BuildResultEx& result, Callback<> onClose, bool isFromDraw = false);
  // A doll that a reply names and this client does not know is not revealed: the player is told, then the close
  // action runs.
  void Reveal(const BuildResult& result, Callback<> onClose);
  // Offers the draw's skip button, or with no action takes it away.
  void OfferSkip(Callback<> onSkip);
  // Hides or shows again the skip button that was offered.
  void SetSkipShown(bool shown);
  // The picture of a draw's results is shared without a text.
  void EnableBtnShare2Twitter(bool isSettlement);
  void DisableBtnShare2Twitter();

  void Bind(Binder& bind) override;

  bool IsSkip = false;

 private:
  void OnBtnNextClick();
  void OnAnimationEnd();
  void Hide();
  void Skip2DrawSettlement();
  void OnBtnShareTwitterClick() { StartRoutine(GetScreenshot()); }
  Routine GetScreenshot();
  void OnHidden() override;

  Ref<GetView> scpGetView;
  Ref<PopGetView> ScpPopGet;
  Ref<Button> BtnNext, BtnSkip, BtnShare2Twitter;
  std::optional<BuildResultEx> result_;
  Callback<> closeCB_, skipCallBack_;
  bool isFromDraw_ = false, isComplete_ = false, isFromCardSettlement_ = false;
};

}  // namespace velkars
