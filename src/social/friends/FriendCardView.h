#pragma once

#include <string>

#include "engine/ui/BackKey.h"
#include "social/friends/FriendTabs.h"

namespace velkars {

class InputField;

// One user's public card: the player's own on the first tab, or another's opened from a list.
class FriendCardView : public FriendTabView {
 public:
  void OpenView();
  void OpenView(const std::string& userId);
  void OnGetFriendInfo(const FriendInfo& card);
  void CloseView() override;
  bool IsOpen() const { return isopen; }
  // Shows the player's signature again after it has changed.
  void ShowAutograph();

  void Bind(Binder& bind) override;

 private:
  void OnClosed() override { isopen = false; }
  void OnBtnBack();
  void OnBtnCollection();
  void ShowDoll(const std::string& skinId, const std::string& armsName);
  void ShowEvent(const std::string& eventId);
  void ShowRate(int rate);

  Ref<Image> ImgChar, ImgAvatar, DollCollectionFill, ImgPreview;
  Ref<Text> TxtName, TxtEventName, TxtDollCollectionRate, TxtLv, TxtCharName, TxtUID, TxtAutograph, TxtCollection;
  Ref<Node> BtnBack, BtnAutograph;
  std::string userid;
  bool isopen = false;
  BackKeyHold key_{this};
};

// Edits the player's signature, which is checked before it is sent.
class ChangeAutographWin : public Component {
 public:
  struct Verdict {
    bool isRefused = false;
    std::string tipKey;  // Why it is refused, in the friend scene's table.
  };
  static Verdict Check(const std::string& text);

  void OpenView();
  void CloseView();

  void Bind(Binder& bind) override;

 private:
  void OnEndEdit(const std::string& text);
  void OnBtnConfirm();

  Ref<InputField> InputAutograph;
  Ref<Button> BtnConfirm;
  Verdict last_;
  std::string checked_;  // The text that last_ judged.
  BackKeyHold key_{this};
};

}  // namespace velkars
