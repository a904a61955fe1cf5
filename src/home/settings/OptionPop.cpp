/*
 * Runs the settings popup: it shows the stored choices, writes back changed ones, and starts the
 * account and gift code requests. Open fills in everything before it presents the popup. Quality
 * and battle tip are stored when chosen, the volumes only on closing. The legal, password and
 * deletion pages all go through OpenPage and ClosePage, which keep page_ and the hold on the back
 * key in step. Replies come back from outside through GetTwitterBingState and
 * SetMigratePasswordCallBack.
 */
#include "home/settings/OptionPop.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/WaitEffectManager.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/PellmarGameSdk.h"
#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"

namespace velkars {

namespace {

using Account = PellmarCallBackListerner;

constexpr size_t kShortestGiftCode = 16;
constexpr size_t kShortestPassword = 6, kLongestPassword = 12;

// Added during static initialisation, so the menu can open the popup before any instance of it has
// been asked for.
const bool kOptionHooked = Hooks().HomeMenuTapped.Add([](HomeMenu menu) {
  if (menu == HomeMenu::Settings) OptionPop::Shared()->Open();
});

// The key of the text that says what is wrong; none for a good password.
const char* PasswordFault(const std::string& password, const std::string& repetition) {
  // The checks go from the plainest fault to the finest, and the first one wins. Two different
  // passwords that are both too short give "50", not "51".
  if (password.empty() || repetition.empty()) return "49";
  if (password != repetition) return "50";
  // Counts UTF-16 units, so a character outside the basic plane counts as two. Lengths 6 and 12
  // are both still good.
  const size_t length = Utf8::Utf16Length(password);
  return length < kShortestPassword || length > kLongestPassword ? "51" : nullptr;
}

}  // namespace

REGISTER_COMPONENT(OptionPop);

OptionPop* OptionPop::Shared() { return GameManager::SharedPopup<OptionPop>("OptionPop"); }

void OptionPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, slider_Music, slider_Sound, slider_CV, QualityChoice, BattleTipChoice, TrfUseCode, InputFieldCode,
       BtnUseCode, BtnTwitterBing, BtnAgree, PopNotSetPw, PopIsSetedPw, PopChangePw, PopXieYi, PopYingShi,
       PopDeleteAccTip1, PopDeleteAccTip2, PopDeleteAccTip3, TextPopNotSetId, TextPopIsSetedId, TrfEnterAgree,
       PopChangeSetPwInputField1, PopChangeSetPwInputField2, PopPwInputField1, PopPwInputField2);
  BIND(bind, Close, ClosePage, OnVolumeEnd, OnQualityChosen, OnBattleTipChosen, OnBtnUseCode, OnBtnLogoutClick,
       OnBtnUserAgreementClick, OnBtnPrivacyPolicyClick, OnBtnTwitterBingClick, OnBtnAccountSetClick, OnCopyClick,
       OnBtnEnterPasswordClick, OnBtnSubmitPasswordClick, OnBtnDeleteAccClick, OnBtnNextTipClick, OnBtnEnterAgreeClick,
       OnBtnAgreeClick, OnBtnEnterDeleClick);
  // For names whose functions belong to other classes, so the popup needs no forwarding methods.
  const auto handler = [&](std::string_view name, auto function) {
    bind.Member(name, this, function, Binder::Need::Required);
  };
  handler("ChangeVolume_Music", &AudioManager::ChangeVolume_Music);
  handler("ChangeVolume_Sound", &AudioManager::ChangeVolume_Sound);
  handler("ChangeVolume_CV", &AudioManager::ChangeVolume_CV);
  handler("OnBtnInquiryEmailClick", &PellmarGameSdk::OpenCSMail);
  handler("OnBtnOfficialWebsiteClick", &PellmarGameSdk::OpenHomePageUrl);
  handler("OnBtnTwitterOWClick", &PellmarGameSdk::OpenTwitterPageUrl);
}

void OptionPop::OnWake() {
  InputFieldCode->Changed.Connect(
      this, [this](const std::string& code) { BtnUseCode->SetInteractable(code.size() >= kShortestGiftCode); });
}

void OptionPop::Open() {
  showing_ = this;
  OrvSceneManager::Instance->SceneCacheCount = 3;
  ShowStoredSettings();
  // The first switch governs gift codes. An empty list hides them too, and is tested before
  // front(), which needs an element.
  const std::vector<int>& switches = BaseDataLibrary::Instance().GameConfig->ModuleSwitch;
  // Gift codes are not redeemed on iOS.
  TrfUseCode->SetActive(!Device::OperatingSystem().starts_with("iOS") && !switches.empty() && switches.front() != 0);
  InputFieldCode->SetText("");
  // Set here directly, so that it does not depend on the emptied field reporting a change.
  BtnUseCode->SetInteractable(false);
  // The link may have changed since the popup was last open.
  GetTwitterBingState();
  Present({this, &OptionPop::Close});
}

void OptionPop::ShowStoredSettings() {
  slider_Music->SetValue(Prefs::GetFloatIn("Volume_Music", 0, 1, 1));
  slider_Sound->SetValue(Prefs::GetFloatIn("Volume_Sound", 0, 1, 1));
  slider_CV->SetValue(Prefs::GetFloatIn("Volume_CV", 0, 1, 1));
  if (!Prefs::HasKey("GameQuality")) Prefs::SetInt("GameQuality", 1);
  // Any stored value but 0 selects the second choice. Selecting without notice keeps the mere
  // display from storing the choice again.
  QualityChoice->SelectWithoutNotify(Prefs::GetInt("GameQuality") == 0 ? 0 : 1);
  BattleTipChoice->SelectWithoutNotify(Prefs::GetInt("QuickStartBattle") == 1 ? 1 : 0);
}

void OptionPop::Close() {
  // OnHidden does the same two steps for an end that does not come through here. Doing them twice
  // does no harm: without a page ClosePage returns at once, and the sliders still hold the same
  // values.
  ClosePage();
  StoreVolumes();
  Dismiss();
}

// The end of the session also closes it.
void OptionPop::OnHidden() {
  ClosePage();
  StoreVolumes();
}

void OptionPop::StoreVolumes() {
  Prefs::SetFloat("Volume_Music", slider_Music->Value());
  Prefs::SetFloat("Volume_Sound", slider_Sound->Value());
  Prefs::SetFloat("Volume_CV", slider_CV->Value());
}

void OptionPop::OnVolumeEnd(int slider, float volume) {
  // The index follows this order: 0 music, 1 sound, 2 voices. Any other makes at() throw.
  std::array{slider_Music, slider_Sound, slider_CV}.at(slider)->SetValue(volume);
}

void OptionPop::OnQualityChosen(int quality) { Prefs::SetInt("GameQuality", quality); }
void OptionPop::OnBattleTipChosen(int skipsTip) { Prefs::SetInt("QuickStartBattle", skipsTip); }
void OptionPop::OnBtnUseCode() { NotificationHandler::Send("GetGift", {InputFieldCode->GetText()}); }

void OptionPop::OnBtnLogoutClick() {
  // Comes before the logout, so that the volumes are stored and the page is gone by then.
  Close();
  if (PellmarGameSdk::IsChannel()) WaitEffectManager::Instance->StartWaitEffect();
  OrvSceneManager::Instance->OnLogOut(true);
}

void OptionPop::OpenPage(Node* page) {
  // The old page must go while page_ still points to it; otherwise it would stay visible, keep its
  // typed text and never give back the key.
  ClosePage();
  page_ = page;
  page->SetActive(true);
  if (auto* scroll = page->GetInChildren<ScrollView>()) scroll->ScrollToStart();
  pageKey_.Take({this, &OptionPop::ClosePage});
}

void OptionPop::ClosePage() {
  if (!page_) return;
  // Passwords and codes typed on a page do not outlive it, so a page opens with empty fields next
  // time.
  for (InputField* field : page_->GetAllInChildren<InputField>()) field->SetText("");
  // page_ is already empty when the node is switched off, so a nested call would return at once.
  std::exchange(page_, nullptr)->SetActive(false);
  pageKey_.GiveBack();
}

void OptionPop::GetTwitterBingState() {
  const bool isLinked = Account::TwitterBing == 1;
  BtnTwitterBing->SetText(CodeText(isLinked ? "option.sns.linked" : "option.sns.link"));
  BtnTwitterBing->Icon()->SetSprite(isLinked ? "Icons/check" : "Icons/share");
}

void OptionPop::OnBtnTwitterBingClick() {
  // Linking starts straight away; only unlinking asks for confirmation.
  if (Account::TwitterBing != 1) return PellmarGameSdk::BindTwitter();
  ShowConfirm(CodeText("191"), CodeText("192"), PellmarGameSdk::UnbindTwitter);
}

void OptionPop::OnBtnAccountSetClick() {
  // Decides both the page and which of the two texts gets the ID, since each page has its own.
  const bool hasPassword = Account::PasswordSet == 1;
  (hasPassword ? TextPopIsSetedId : TextPopNotSetId)->SetText(Account::migrateId);
  OpenPage((hasPassword ? PopIsSetedPw : PopNotSetPw).Get());
}

void OptionPop::OnCopyClick() { Device::SetClipboard(Account::migrateId); }
void OptionPop::OnBtnEnterPasswordClick() { OpenPage(PopChangePw.Get()); }

void OptionPop::OnBtnSubmitPasswordClick() {
  const std::string& password = PopChangeSetPwInputField1->GetText();
  // A fault ends the attempt here: the page stays open with what was typed, and nothing is sent.
  if (const char* fault = PasswordFault(password, PopChangeSetPwInputField2->GetText())) {
    return ShowMessage(CodeText("190"), CodeText(fault));
  }
  NotificationHandler::Send("SetMigratePassword", {password});
}

void OptionPop::SetMigratePasswordCallBack() {
  // The player may have moved on to another page before this runs, and that one must stay open.
  if (page_ == PopChangePw) ClosePage();
}

void OptionPop::OnBtnNextTipClick() {
  // Consent has to be given afresh each time. As the toggle changes without notice,
  // OnBtnEnterAgreeClick does not run, and the button must be disabled separately.
  TrfEnterAgree->SetOnWithoutNotify(false);
  BtnAgree->SetInteractable(false);
  OpenPage(PopDeleteAccTip2.Get());
}

void OptionPop::OnBtnEnterAgreeClick(bool agrees) { BtnAgree->SetInteractable(agrees); }
void OptionPop::OnBtnAgreeClick() { OpenPage(PopDeleteAccTip3.Get()); }

void OptionPop::OnBtnEnterDeleClick() {
  // Both fields are needed; with either one empty the tap does nothing.
  if (PopPwInputField1->GetText().empty() || PopPwInputField2->GetText().empty()) return;
  NotificationHandler::Send("DeleteAcc", {PopPwInputField1->GetText(), PopPwInputField2->GetText()});
}

}  // namespace velkars
