#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Tween.h"

namespace velkars {

struct Arms;
class BreakCharInfo;
class BreakThroughView;
class Button;
class CanvasGroup;
struct CharUpGrade;
struct CharUpgradeLvUpReq;
struct Doll;
class Image;
struct Item;
class ItemSmallBox;
class ParticleEmitter;
class Text;

enum class CycleState { Lock, Upable, Complete, Error };

// The circle of one breakthrough level; the next level's circle opens the confirm pop.
class BreakCycle : public Component {
 public:
  void SetData(const Doll& doll, int index);
  void SetCycleStatus();
  void SetShowStatus();
  bool GetItemEnough() const { return itemEnough; }
  bool GetLvEnough() const { return lvEnough; }
  void OnBtnOpenPopClick();

  void Bind(Binder& bind) override;

  Ref<Node> RtfCycRoot, TrfLockRoot, TrfUpableRoot, TrfComRoot;
  Ref<Text> TxtCharUpLv;
  Ref<Button> BtnOpenPopBreakThough;
  CycleState CycState = CycleState::Lock;
  std::string dollId;
  int index = -1;
  bool itemEnough = false, lvEnough = false;
};

class CycleGroupController : public Component {
 public:
  void SetAllCycleData(const Doll& doll);
  Tween OpenAnim();
  void Reset2Show(int charUpLv, bool isshowcycanim);

  void Bind(Binder& bind) override;

  std::vector<Ref<BreakCycle>> ListCycle;
  std::vector<Ref<CanvasGroup>> ListCvgCycle;
  BreakThroughView* panel = nullptr;
};

// The level as n/3, the required item with its count, the required doll level and the quick-buy.
class BreakBottomController : public Component {
 public:
  void InitShow();
  void SetData(const Doll& doll);
  void RefreshData(const Doll& doll);
  Tween OpenAnim();
  bool SetItemCost();
  bool SetLvReq();
  void SetBtnBuy(bool isItemEnough);
  void GenerateItemCard();
  void OnBtnCardClick();
  void OnBtnBuyClick();

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CvgRoot, CvgUpableStep, CvgCompleteStep;
  Ref<Node> TrfRoot, TrfItemCardRoot;
  std::string ObjItemSamllBox;
  Ref<Text> TxtItemReq, TxtLvReq, TxtCurBreakLv;
  Ref<Image> ImgLVTip;
  std::vector<std::string> ArrSptLVTip;
  Ref<Button> BtnBuy;
  Ref<ItemSmallBox> scpItemBox;
  std::string dollId, reqItemId;
  int reqItemNum = 0;
  int shopid_1 = -1, shopid_2 = -1;
  BreakThroughView* panel = nullptr;

 private:
  void Fill(const Doll& doll, bool isRefresh);
};

// One star slot of the row; the next star pulses.
class BreakStarPrefab : public Component {
 public:
  void SetStarRootActive(bool active);
  void SetStarSprite(int baseRare);
  void SetCurStarActive(bool active);
  void PlayStarBreathAnim();
  void StopStarBreath(bool isMaxLv);

  void Bind(Binder& bind) override;

  Ref<Node> RtfStarRoot;
  Ref<Image> ImgStarActive;
  std::vector<std::string> ArrStarSpts;
  bool isShowBreath = false;
};

class BreakStarController : public Component {
 public:
  void SetData(const Doll& doll);
  void RefreshData(const Doll& doll);
  Tween OpenAnim();
  void SetGroupBtmSprite();
  void SetBreakStarData();
  void HidePreStar();
  void ShowPreStarBreth();
  void SetCurStarActive(int index);

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CvgRoot;
  Ref<Image> ImgStarGroupBtm;
  std::vector<std::string> ArrStarGroupBtmSpts;
  std::vector<Ref<BreakStarPrefab>> ListScpStar;
  std::vector<Ref<CanvasGroup>> ListCvgStar;
  int curRare = 0, baseRare = 0, maxRare = 0;
};

// Raises a doll's breakthrough level, one request a level: what the next level needs and gives, its animation and the
// result pop.
class BreakThroughView : public UIPanel {
 public:
  static constexpr char kName[] = "BreakThroughView";
  // Where the new star's effect lands, by base rarity, for new levels 1 to 3.
  static constexpr std::array<std::array<glm::vec2, 3>, 3> kParStar{{
      {{{-37, 0}, {7, 0}, {51, 0}}},
      {{{-15, 0}, {29, 0}, {73, 0}}},
      {{{7, 0}, {51, 0}, {95, 0}}},
  }};

  void OpenView(const std::string& charid);
  void RefreshData(const std::string& charid);
  void ResetAllData2Show(const std::string& charid);
  void ReShow(const std::string& charid);
  void CloseView();
  void OnPanelClose() override;
  void UpdatePanel() override;
  void KillAllAnim();
  // Sequences that the panel stops when it resets or closes.
  void Register(std::string id) { ListAnimId.push_back(std::move(id)); }
  // The panel fades away under the result pop, and takes no input until it shows again.
  void HideBehindResult();
  const Doll* DollData() const { return dollData_; }
  bool IsAllComplete = false;

  void Bind(Binder& bind) override;

  Ref<Image> ImgMask, ImgBg, ImgDollMask, ImgMask_Right, ImgDoll, ImgDoll2;
  Ref<Node> RtfArmsRoot, RtfMask_Right, RtfBottomBar, RtfStarRoot, RtffImgDoll, RtffImgDoll2, RtfParStarRoot;
  Ref<CanvasGroup> CvgRoot, CvgArmsRoot, CvgBreakLv, CvgCycleGroup, CvgBreakCharInfo, CvgBottomBar;
  Ref<CycleGroupController> ScpCycleGroupCtr;
  Ref<BreakCharInfo> ScpCharInfo;
  Ref<BreakStarController> ScpBreakStarCtr;
  Ref<BreakBottomController> ScpBreakBottomCtr;
  Ref<ParticleEmitter> ParImgDoll1, ParImgDoll2, ParStar;
  Ref<Node> ScpEasyAnim;  // Its frame animation runs while it is shown.
  std::vector<std::string> SptDollMasks, SptBgs;
  std::vector<std::string> ListAnimId;

 private:
  bool Look(const std::string& charid);
  void SetImgDoll();
  void FillParts(bool isOpening);
  void PutAtRest();
  void SetSprites(size_t look);
  void UpAnim();

  Doll* dollData_ = nullptr;
  const Arms* armsData_ = nullptr;
};

}  // namespace velkars
