#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/FirstClick.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace velkars {

class CVManager;
class GeneralOptionPopwinController;
class GeneralPopwinController;
class GeneralTipPopWinController;
class MaintainceWinController;
class OrvSceneManager;
class PreLoadingView;
class RawImage;
class ScriptEnvironment;
class Texture;
class TopBarController;

// The build's constants.
namespace GameInit {
inline constexpr char FastItemId[] = "IM10000";
inline constexpr char FastExpeditionItemId[] = "IM10001";
inline constexpr char MeleeSkillId[] = "MELEECMD";
inline constexpr char MeleeCmd[] = "30";
inline constexpr char MeleeCmdCancel[] = "31";
}  // namespace GameInit

// The persistent root: starts the game, and holds the shared popups, the back key, the blur and the clocks.
class GameManager : public Component {
 public:
  static constexpr char kActivityClass[] = "com.pellmar.velkardolls.KeltoPlayerActivity";
  static constexpr char PlatformName[] = "android/";
  static inline Ref<GameManager> Instance;

  GameManager();
  ~GameManager() override;

  // Runs once: at once without an SDK channel, otherwise when the SDK is ready.
  void InitGame();
  bool CheckObb();

  // The one instance of "Prefabs/Common/<name>", made above every scene when it is first asked for.
  template <class Popup>
  static Popup* SharedPopup(const std::string& name) {
    return Instance->SharedNode(name)->Require<Popup>();
  }

  void CallMainExit();
  void OnBtnBack();
  void OpenPlayerInfo();
  // Opens what a jump code such as "SHOP*12" names. False when a lock stopped it.
  bool Jump(const std::string& code);

  void StartUpdateCoroutine();
  void StopUpdateCoroutine();

  // Calendar readings in the server's time zone: of the device's clock, the server's clock, and any instant.
  DateTime GetTime() const;
  DateTime GetServerTime() const;
  DateTime GetServerTime(int64_t instant) const;

  void SetFirstClickStatus(FirstClick flag);
  bool GetFirstClickStatus(FirstClick flag) const;  // True until the flag has been set.

  // The blurred copy of the scene behind popups.
  void StartBlurEffect();
  void EndBlurEffect();
  bool BGBlured() const { return isBGBlured_; }

  // Both run only signed code.
  void InitHotFix();
  void LoadCodePatch();
  ScriptEnvironment* HotFixEnvironment() const { return scripts_.get(); }

  void setDesignContentScale();

  void Bind(Binder& bind) override;

  Ref<TopBarController> TopBar;
  Ref<GeneralPopwinController> GeneralPopwin;
  Ref<GeneralTipPopWinController> GeneralTipPopWin;
  Ref<GeneralOptionPopwinController> OptionPopwin;
  Ref<MaintainceWinController> MaintainceWin;
  Ref<velkars::PreLoadingView> PreLoadingView;
  Ref<OrvSceneManager> Scene_Mgr;
  Ref<CVManager> cvmanager;
  Ref<Node> TrfTopMask;
  // The marks that follow each touch, which a picture of the screen leaves out.
  Ref<Node> TouchEffect;

  bool isServerTest = false, JP_Server = false, JP_TestServer = false, UseLocalRes = false;
  float DataRefreshTime = 60;
  int TargetTimeZone = 9;
  std::string GAME_VERSION, APP_VERSION, GAME_RESVERSION, UseResPath, Themepack, DeviceCode;
  std::vector<std::string> CHAR_IP;

  bool IsBtweenScene = false;
  double LastEscTime = 0;

  std::vector<uint32_t> FirstCheck;
  OrderedMap<std::string, FirstClick> ModuleIDDic;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void ReadSettings();
  void ChooseLoginServer();
  void StartChannel();
  void OnBackKey();
  Routine UpdatePlayerData();
  Node* SharedNode(const std::string& name);
  ScriptEnvironment& Scripts();

  Ref<Node> PopupRoot;
  Ref<Node> BlurRoot;
  Ref<RawImage> BlurBG;
  std::shared_ptr<Texture> tex_;
  std::unique_ptr<ScriptEnvironment> scripts_;
  RoutineHandle refresh_;
  bool isBGBlured_ = false;
  bool hasStarted_ = false;
};

}  // namespace velkars
