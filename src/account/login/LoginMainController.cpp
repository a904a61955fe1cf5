/*
 * Takes the title screen from the terms to the login. InitScene asks for the server status, at
 * once or after the terms; EnterSelectedServer then shows the start panel, a tap on start sends
 * GuestLogin, and OpenSelectServer offers the button that sends Login with the stored account.
 * Requests leave as notifications, and the public methods move the screen to the stage that
 * follows. Which nodes are active is itself state: PellmarLogin decides what a tap on start does.
 * TypedCredentials keeps a login with typed credentials apart from the stored account.
 */
#include "account/login/LoginMainController.h"

#include "account/login/DeveloperPanels.h"
#include "account/login/InitialPanelController.h"
#include "account/login/PopLoginNoticeController.h"
#include "app/Game.h"
#include "app/StoryHooks.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/PellmarGameSdk.h"
#include "app/sdk/StoredAccount.h"
#include "engine/device/AppSettings.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/Application.h"

namespace velkars {

namespace {

// The key's presence is what counts as acceptance; its value is not read.
constexpr char kTermsAccepted[] = "PellmarInit2";
constexpr char kIosVersion[] = "IOSVersion";
// Compared with a strict greater-than, so 13 is the first version that shows the button.
constexpr int kLastIosWithoutAppleSignIn = 12;
constexpr char kTestState[] = "0";
constexpr char kMaintenanceState[] = "1";
constexpr float kTitleHeight = 70;

// Signing in otherwise replaces the account on this device.
void WarnIfAccountStored(const std::string& title, const std::string& warning, std::function<void()> proceed) {
  // With nothing stored there is nothing to replace, so proceed runs without a question.
  StoredAccount::IsStored() ? ShowConfirm(title, warning, std::move(proceed)) : proceed();
}

}  // namespace

REGISTER_COMPONENT(LoginMainController);

void LoginMainController::Bind(Binder& bind) {
  SceneRoot::Bind(bind);
  BIND(bind, Bg, Title, ImgStart, Footer, TextVer, TextUID, TextDeleTeInfo, ImageServerState, SpriteArray, BtnStart,
       BtnDeveloper, TrfSignApple, LoginTrans);
  BIND(bind, PellmarInit, PellmarLogin, PellmarMigrateLogin, PellmarSelectServer, PellmarDelete, InputFieldMigrateId,
       InputFieldMigratePw, LoginPanel, RegPanel, InitialPanel, ScpLoginNoticeCtr);
  BIND(bind, OnBtnAgreeClick, OnBtnDisAgreeClick, OnBtnStartClicked, OnBtnStartGameClick, OnBtnTwitterLoginClick,
       OnBtnAppleLoginClick, OnBtnMigrateLoginClick, OnMigrateLoginEnterClick, CloseMigrateLogin, OnBtnOpenCSMailClick,
       OnBtnQuitGame, OnBtnCancelDelete, OpenLoginPanel);
}

void LoginMainController::OnWake() {
  Time::SetScale(1);
  BtnDeveloper->SetActive(AppSettings::GetBool("developerLogin"));
  PlayFadeIn();
  if (!PellmarGameSdk::IsChannel()) return;
  PellmarGameSdk::RequstProduct(AppSettings::GetString("storeProducts"));
  // Uses the version saved in an earlier run; GetIOSVersionCallBack can still show the button
  // during this one.
  TrfSignApple->SetActive(Prefs::GetInt(kIosVersion) > kLastIosWithoutAppleSignIn);
}

void LoginMainController::PlayFadeIn() {
  // InitToStart replays this, possibly while the first run is still moving the same parts.
  fadeIn_.Kill();
  for (const auto& part : {Bg, Title, ImgStart, Footer}) part->SetAlpha(0);
  // The background fades in during the first second and drifts until 9 s; the title fades from 0.5
  // to 1.5 s and then moves until 2.5 s. Positions are not reset, so a replay moves on from where
  // the last run left them.
  fadeIn_ = Tween::Sequence(this)
                .Insert(0, Tween::Fade(Bg, 1, 1))
                .Insert(1, Tween::AnchorPosY(Bg, 0, 8))
                .Insert(0.5f, Tween::Fade(Title, 1, 1))
                .Insert(1.5f, Tween::AnchorPosY(Title, kTitleHeight, 1))
                .Insert(0.5f, Tween::Fade(ImgStart, 1, 1))
                .Insert(0.5f, Tween::Fade(Footer, 1, 1));
}

void LoginMainController::HideSubPanels() {
  LoginPanel->HidePanel();
  RegPanel->HidePanel();
  InitialPanel->HidePanel();
}

void LoginMainController::InitScene() {
  TopBarManager::Instance().HideTopBar();
  if (Prefs::HasKey(kTermsAccepted)) {
    NotificationHandler::Send("ServerStatus");
  } else {
    PellmarInit->SetActive(true);
  }
  // Until this is set, OnBtnStartClicked ignores taps.
  IsInitScene = true;
}

void LoginMainController::InitToStart() {
  // A login abandoned here must not lend its credentials to a later one.
  TypedCredentials.reset();
  // The routine would otherwise go on lowering deleteTime behind the closed panel.
  countdown_.Stop();
  HideSubPanels();
  PlayFadeIn();
  Story().SkipStory();
  // Undoes what OpenSelectServer and OpenNaming hide. With PellmarLogin active again, the next tap
  // on start goes to GuestLogin and not to ServerStatus.
  for (Node* shown : {BtnStart.Get(), ImgStart->GetNode(), LoginTrans.Get(), PellmarLogin.Get()})
    shown->SetActive(true);
  PellmarSelectServer->SetActive(false);
  PellmarDelete->SetActive(false);
}

void LoginMainController::OnBtnAgreeClick() {
  Prefs::SetInt(kTermsAccepted, 1);
  PellmarInit->SetActive(false);
  NotificationHandler::Send("ServerStatus");
}

void LoginMainController::OnBtnDisAgreeClick() {
  ShowConfirm(CodeText("login.refuse.title"), CodeText("login.refuse.question"), Application::Quit);
}

void LoginMainController::OnBtnStartClicked() {
  if (!IsInitScene) return;
  // The start panel is not up yet, for instance after a failed status request, so the tap asks for
  // the status again.
  if (!PellmarLogin->IsActive()) return NotificationHandler::Send("ServerStatus");
  // An empty body asks for a new account. That is why a stored but unreadable account must not get
  // this far: it is sent to the other sign-ins below, where no new account is made in its place.
  if (!StoredAccount::IsStored()) return NotificationHandler::Send("GuestLogin", Body());
  if (!StoredAccount::IsReadable()) return OfferOtherSignIns();
  NotificationHandler::Send("GuestLogin", StoredAccount::Credentials());
}

void LoginMainController::OfferOtherSignIns() {
  ShowMessage(CodeText("234"), CodeText("236"), Owned([this] {
                InitToStart();
                ShowMigrateLogin();
              }));
}

void LoginMainController::OfferNewStart() {
  InitToStart();
  ShowConfirm(CodeText("login.deleted.title"), CodeText("login.deleted.question"), [] {
    Body inPlace = StoredAccount::Credentials();
    // The third item is what GuestLoginCommand takes as leave to create an account in place of the
    // deleted one; with two it would just claim the old one.
    inPlace.Append(true);
    NotificationHandler::Send("GuestLogin", std::move(inPlace));
  });
}

void LoginMainController::EnterSelectedServer(const std::string& state, const std::string& allcontent,
                                              const Notice* notice) {
  // Returns before ShowStart, so maintenance does not bring up the start panel.
  if (state == kMaintenanceState) return NotificationHandler::Instance->OnMaintaince(allcontent);
  if (state == kTestState) Hooks().TestServerEntered();
  Prefs::SetString("Login2MainScene", "ThroughLogin");
  if (!notice) return ShowStart(state);
  // The state is captured by value because the callback runs after this call has returned.
  ScpLoginNoticeCtr->OpenPop(*notice, Owned([this, state] { ShowStart(state); }));
}

void LoginMainController::ShowStart(const std::string& state) {
  // The test state takes sprite 0, any other sprite 2; at() throws if the scene supplies fewer
  // than three.
  ImageServerState->SetSprite(SpriteArray.at(state == kTestState ? 0 : 2));
  PellmarLogin->SetActive(true);
  const GameManager& game = *GameManager::Instance;
  TextVer->SetText("Ver." + game.APP_VERSION + (game.JP_TestServer ? CodeText("login.testServer") : ""));
}

void LoginMainController::OpenSelectServer() {
  // The panel may still be open and holding the back key.
  CloseMigrateLogin();
  for (Node* hidden : {BtnStart.Get(), ImgStart->GetNode(), PellmarLogin.Get()}) hidden->SetActive(false);
  PellmarSelectServer->SetActive(true);
  // Reads the uid that AccountCommand saves on success, so that has to happen first.
  TextUID->SetText("uid:" + Prefs::GetString("uid"));
}

void LoginMainController::OnBtnStartGameClick() {
  // From here on the stored account is meant, so credentials typed earlier must not be picked up
  // after the naming.
  TypedCredentials.reset();
  NotificationHandler::Send("Login", StoredAccount::Credentials());
}

void LoginMainController::LogInAs(const std::string& account, const std::string& password) {
  // Kept before sending, so they are in place whenever the reply is handled.
  TypedCredentials = Body{account, password};
  NotificationHandler::Send("Login", *TypedCredentials);
}

void LoginMainController::OpenNaming() {
  LoginPanel->HidePanel();
  RegPanel->HidePanel();
  InitialPanel->ShowPanel();
  // InitToStart shows this node again.
  LoginTrans->SetActive(false);
}

void LoginMainController::OnBtnTwitterLoginClick() {
  WarnIfAccountStored(CodeText("276"), CodeText("277"), PellmarGameSdk::TwitterLogin);
}

void LoginMainController::OnBtnAppleLoginClick() {
  WarnIfAccountStored(CodeText("336"), CodeText("337"), PellmarGameSdk::AppleMigrate);
}

void LoginMainController::OnBtnMigrateLoginClick() {
  WarnIfAccountStored("", CodeText("275"), Owned([this] { ShowMigrateLogin(); }));
}

void LoginMainController::ShowMigrateLogin() {
  // Both fields are emptied here, on opening, so nothing from an earlier attempt shows.
  InputFieldMigrateId->SetText("");
  InputFieldMigratePw->SetText("");
  PellmarMigrateLogin->SetActive(true);
  migrateBackKey_.Take({this, &LoginMainController::CloseMigrateLogin});
}

void LoginMainController::OnMigrateLoginEnterClick() {
  const std::string &id = InputFieldMigrateId->GetText(), &password = InputFieldMigratePw->GetText();
  if (id.empty() || password.empty()) return;
  // MigrateLogin forbids creating an account, so a mistyped id does not ask for a new one.
  NotificationHandler::Send("MigrateLogin", {id, password});
  CloseMigrateLogin();
}

void LoginMainController::CloseMigrateLogin() {
  // Also reached from OpenSelectServer with the panel already closed, so the key may not be held
  // at this point.
  migrateBackKey_.GiveBack();
  PellmarMigrateLogin->SetActive(false);
}

void LoginMainController::OnBtnOpenCSMailClick() { PellmarGameSdk::OpenCSMail(); }
void LoginMainController::OnBtnQuitGame() { Application::Quit(); }

void LoginMainController::OpenDeletePanel() {
  PellmarDelete->SetActive(true);
  // Two routines would both lower deleteTime, and the clock would run at double speed.
  countdown_.Stop();
  countdown_ = StartRoutine(SetTimeToStr());
}

Routine LoginMainController::SetTimeToStr() {
  // A reference, so the shared value itself counts down, in seconds, and a reopened panel goes on
  // from what is left.
  int64_t& left = PellmarCallBackListerner::deleteTime;
  const std::string format = CodeTextOr("deleteInfo", "{0}日{1}時間{2}分{3}秒");
  // Lowered before it is shown: 90061 becomes 90060 and reads 1日1時間1分0秒. A start value of 1 or
  // less closes the panel without a text.
  while (--left > 0) {
    TextDeleTeInfo->SetText(FormatText(format, left / 86400, left % 86400 / 3600, left % 3600 / 60, left % 60));
    co_await Seconds(1);
  }
  // A start value of 0 leaves the loop at -1.
  left = 0;
  PellmarDelete->SetActive(false);
}

void LoginMainController::OnBtnCancelDelete() {
  countdown_.Stop();
  PellmarDelete->SetActive(false);
  NotificationHandler::Send("CancelDeleteAcc");
}

void LoginMainController::GetIOSVersionCallBack(const std::string& version) {
  // "13.5.1" gives 13. A text that does not parse leaves the saved version and the button as they
  // were.
  const auto major = TryParseInt(Split(version, '.').front());
  if (!major) return;
  Prefs::SetInt(kIosVersion, *major);
  if (*major > kLastIosWithoutAppleSignIn) TrfSignApple->SetActive(true);
}

void LoginMainController::OpenLoginPanel() {
  // Must come before ShowPanel, since it hides the login panel too.
  HideSubPanels();
  LoginPanel->ShowPanel();
}

}  // namespace velkars
