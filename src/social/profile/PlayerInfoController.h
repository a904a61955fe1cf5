#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/GameHooks.h"
#include "app/popup/PopupWindow.h"

namespace velkars {

class AppearancePop;
class ChangeNameWin;
class Image;
struct Sprite;
class SupportEditorWin;
class SupportSelectWin;
class Text;

// The player's profile, with the windows that change the name, the avatar and the secretaries.
class PlayerInfoController : public PopupWindow {
 public:
  static PlayerInfoController* Shared();
  static bool IsShowing();
  // Called when the home screen should load its secretary again.
  static Hook<>& SecretaryChanged();

  void OpenView();
  void CloseView();
  void OpenSelectView();
  void OnChangeNickname();
  // Swaps the avatar, and then releases the queue that its reply holds.
  void UpdateGender(std::function<void()> release);
  void UpdateSupportDoll();

  void Bind(Binder& bind) override;

  Ref<velkars::AppearancePop> AppearancePop;
  Ref<velkars::SupportEditorWin> SupportEditorWin;
  Ref<SupportSelectWin> SelectWin;

 private:
  void OnBtnChangeName();
  void OnBtnChangeClick();
  void OnBtnGender1Click();
  void OnBtnGender2Click();
  void OnBtnVerd2DClick(int state);
  void ShowProgress();
  void ShowGender();
  void ShowModelSwitch();

  Ref<Text> TxtName, TxtNowLv, TxtExp, TxtUpExp, TxtDollsGet, TxtGetPercent, TxtUid, TxtSecretary;
  Ref<Image> ImgProgress, ImgDollsGet, ImgAvatar, ImgChar, ImgName;
  Ref<Node> TrfGender1, TrfGender2, CharRoot, TrfVerd2DOn, TrfVerd2DOff, TrfLock;
  std::vector<std::shared_ptr<Sprite>> BtnNameSprites;
  Ref<ChangeNameWin> ChangeNameWindow;
};

}  // namespace velkars
