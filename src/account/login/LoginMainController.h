#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scene/SceneRoot.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class CanvasGroup;
class Image;
class InitialPanelController;
class InputField;
class LoginPanelController;
class PopLoginNoticeController;
class RegisterPanelController;
class Text;
struct Notice;
struct Sprite;

// The title screen, with the terms, the choice of account and the countdown of a pending deletion.
class LoginMainController : public SceneRoot {
 public:
  void InitScene();
  bool IsOpened() const { return IsInitScene; }
  void InitToStart();
  void EnterSelectedServer(const std::string& state, const std::string& allcontent, const Notice* notice);
  void OpenSelectServer();
  void OpenDeletePanel();
  void OpenNaming();
  void OpenLoginPanel();
  // The stored account cannot be signed in to: the migration panel opens, and the SNS buttons stay beside it.
  void OfferOtherSignIns();
  // The stored account has been deleted: the player may begin anew in its place, or sign in to another from Start.
  void OfferNewStart();
  void GetIOSVersionCallBack(const std::string& version);
  // With an account that the device does not store.
  void LogInAs(const std::string& account, const std::string& password);

  void Bind(Binder& bind) override;

  Ref<RegisterPanelController> RegPanel;
  Ref<InitialPanelController> InitialPanel;
  // What LogInAs was given, kept in memory for the second login that follows the naming.
  std::optional<Body> TypedCredentials;

 private:
  void OnWake() override;
  void PlayFadeIn();
  void HideSubPanels();
  void ShowStart(const std::string& state);
  void ShowMigrateLogin();
  Routine SetTimeToStr();

  void OnBtnAgreeClick();
  void OnBtnDisAgreeClick();
  void OnBtnStartClicked();
  void OnBtnStartGameClick();
  void OnBtnTwitterLoginClick();
  void OnBtnAppleLoginClick();
  void OnBtnMigrateLoginClick();
  void OnMigrateLoginEnterClick();
  void CloseMigrateLogin();
  void OnBtnOpenCSMailClick();
  void OnBtnQuitGame();
  void OnBtnCancelDelete();

  Ref<CanvasGroup> Bg, Title, ImgStart, Footer;
  Ref<Text> TextVer, TextUID, TextDeleTeInfo;
  Ref<Image> ImageServerState;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  Ref<Node> BtnStart, BtnDeveloper, TrfSignApple, LoginTrans;
  Ref<Node> PellmarInit, PellmarLogin, PellmarMigrateLogin, PellmarSelectServer, PellmarDelete;
  Ref<InputField> InputFieldMigrateId, InputFieldMigratePw;
  Ref<LoginPanelController> LoginPanel;
  Ref<PopLoginNoticeController> ScpLoginNoticeCtr;

  BackKeyHold migrateBackKey_{this};
  RoutineHandle countdown_;
  Tween fadeIn_;
  bool IsInitScene = false;
};

}  // namespace velkars
