#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Animator;
class Button;
class DollExController;
class DollExView;
class Graphic;
class ResultView;
class Text;
struct CampaignMopup;
struct Settlement;

using Settlements = std::vector<std::shared_ptr<Settlement>>;

// The result screen of a battle or a mop-up, which one full-screen button steps through.
// Its template is "Prefabs/Battle/Settlement".
class SettlementRoot : public Component {
 public:
  // The first settlement is the battle's own. The flags tell whether its commands were saved for agent mode.
  void InitSettlement(const Settlements& list, bool isAutoSave = false, bool isSaveSuccess = false);
  // Applies the rewards, once however often it is called.
  void ApplySettlements();
  // Applies `list`, for a mop-up only its first.
  static void CountSettlements(const Settlements& list, bool isMopUp);
  // The next battle of an agent series did not start.
  void OnRepeatRefused();
  // Hides the screen and destroys its cards.
  void Close();

  // Sets what the next tap does; nothing when empty.
  void OnNextTap(std::function<void()> action) { nextAction_ = std::move(action); }
  void TapNext();

  // The toast that says what a settlement is a reward for, if it is a special one.
  static void ShowTip(const Settlement& settlement);

  Settlements ListSettlement;
  Ref<Button> BtnNext;
  Ref<Node> ImgMask;
  // For a mop-up's result: its stage, and the window that offers to repeat it (else the confirm popup).
  std::string ResultEventID;
  std::function<void(const std::string& text, std::function<void()> onConfirm)> OpenMopInfo;

 private:
  void Bind(Binder& bind) override;

  Ref<ResultView> ResultViewController;
  Ref<DollExView> DollExViewController;
  std::function<void()> nextAction_;
  bool isMopUp_ = false;
};

// Victory or defeat, and the grade.
class ResultView : public Component {
 public:
  void InitResultView(const Settlement& settlement);
  void ShowDollExView();

 private:
  void Bind(Binder& bind) override;
  void SetImgAboutBattleResul(int grade);
  static void PlaySound(const Settlement& settlement);

  Ref<SettlementRoot> SettlementController;
  Ref<DollExView> DollExViewController;
  Ref<Animator> AnimBattleResult;
  Ref<Node> ResultArt;
  Ref<Text> TxtBattleResult, TxtEvaluationLevel, TxtEvaluationWord;
  std::vector<Ref<Graphic>> Tinted;
  std::vector<Color> GradeColors;
};

// The dolls' cards, the player's level, the rewards and the ways on.
class DollExView : public Component {
 public:
  // One member of a stage's agent team: the stack it fights with, and its arms as they are now.
  struct AgentMember {
    int teamStack = 0;
    float armsCount = 0;
    int unitCost = 0;
  };
  struct AgentSupply {
    bool isShort = false;
    int cost = 0;
  };
  // Whether a member has lost too much of its unit to fight again, and the alloy the next battle takes: the stage's
  // own cost, or else the supply of the members that can fight.
  static AgentSupply SupplyOf(const std::vector<AgentMember>& team, int stageCost);

  void InitDollExView(std::shared_ptr<Settlement> settlement);
  void EndSeries();

  Ref<velkars::DollExController> DollExController;
  bool IsAutoSave = false;
  bool IsSaveSucess = false;

 private:
  void Bind(Binder& bind) override;
  void CompleteDollExCardAnimation();
  void CharLv();
  bool HoldsRewards() const;
  void OpenItemGet();
  void OpenItemPopGet();
  void OpenItemMop();
  void ShowBtnGroup();
  void ShowSaveButton(const std::string& eventId, bool isSideEvent);
  void closeSettlementView();
  void OnBtnAgainClick();
  void OnBtnConfirmClick();
  void OnBtnConfirmMop();

  Routine AutoClick();
  Routine NormalClcik();
  void Re2Battle();
  bool CheckCan2Battle();
  void OnBtnAgainMop();
  static void OnMopAgain2(const CampaignMopup& mopUp, int count);

  Ref<SettlementRoot> SettlementController;
  Ref<Node> TrfBtnChilldRoot;
  Ref<Button> BtnSaveAgent;
  Ref<Node> SaveOffer;
  float internalTime = 1;

  std::shared_ptr<Settlement> settlement_;
  // The player before the rewards.
  int lv = 0, exp = 0, upexp = 0;
  bool can2Battle = false;
  bool isMopUp_ = false;
};

}  // namespace velkars
