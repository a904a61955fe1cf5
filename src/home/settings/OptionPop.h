/*
 * Declares the settings popup, one shared instance reached through Shared. Its private handlers
 * are tied to the layout by name in Bind, so renaming one means changing the layout as well. At
 * most one page lies over the settings, tracked by page_ and pageKey_ together.
 */
#pragma once

#include "app/popup/PopupWindow.h"

namespace velkars {

class Button;
class InputField;
class Slider;
class Text;
class Toggle;
class ToggleGroup;

// The settings: sound, quality, the account, gift codes and the legal pages.
class OptionPop : public PopupWindow {
 public:
  static OptionPop* Shared();
  // The secretary ignores touches meanwhile.
  static bool IsShowing() { return showing_ && showing_->IsOpen(); }

  void Open();
  void Close();
  void GetTwitterBingState();
  void SetMigratePasswordCallBack();

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void OnHidden() override;

  void ShowStoredSettings();
  void StoreVolumes();
  // Takes the slider's index, 0 to 2, in the order of the slider fields below.
  void OnVolumeEnd(int slider, float volume);
  void OnQualityChosen(int quality);
  void OnBattleTipChosen(int skipsTip);
  void OnBtnUseCode();
  void OnBtnLogoutClick();

  // One page at a time lies over the settings, and has the back key.
  void OpenPage(Node* page);
  void ClosePage();
  void OnBtnUserAgreementClick() { OpenPage(PopXieYi.Get()); }
  void OnBtnPrivacyPolicyClick() { OpenPage(PopYingShi.Get()); }

  void OnBtnTwitterBingClick();
  void OnBtnAccountSetClick();
  void OnCopyClick();
  void OnBtnEnterPasswordClick();
  void OnBtnSubmitPasswordClick();

  // Deletion takes three pages in a row, and only the button on the third sends the request.
  void OnBtnDeleteAccClick() { OpenPage(PopDeleteAccTip1.Get()); }
  void OnBtnNextTipClick();
  void OnBtnEnterAgreeClick(bool agrees);
  void OnBtnAgreeClick();
  void OnBtnEnterDeleClick();

  // Set by Open and not cleared on closing, which is why IsShowing also asks IsOpen.
  static inline Ref<OptionPop> showing_;

  Ref<Slider> slider_Music, slider_Sound, slider_CV;
  Ref<ToggleGroup> QualityChoice, BattleTipChoice;
  Ref<Node> TrfUseCode;
  Ref<InputField> InputFieldCode;
  Ref<Button> BtnUseCode, BtnTwitterBing, BtnAgree;
  Ref<Node> PopNotSetPw, PopIsSetedPw, PopChangePw, PopXieYi, PopYingShi;
  Ref<Node> PopDeleteAccTip1, PopDeleteAccTip2, PopDeleteAccTip3;
  Ref<Text> TextPopNotSetId, TextPopIsSetedId;
  Ref<Toggle> TrfEnterAgree;
  Ref<InputField> PopChangeSetPwInputField1, PopChangeSetPwInputField2, PopPwInputField1, PopPwInputField2;
  // Empty while no page is open. Change it only through OpenPage and ClosePage, or the back key is
  // left with the wrong owner.
  Ref<Node> page_;
  BackKeyHold pageKey_{this};
};

}  // namespace velkars
