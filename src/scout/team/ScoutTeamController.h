#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
struct Sprite;
class Text;
struct ScoutBaseConfigData;
struct ScoutMapData;
struct SpyConfig;
struct TempDollWithArms;

// A doll with the value that her development gives her in the scout.
struct ScoutTmpDollData {
  // None for a doll the player does not have.
  static std::shared_ptr<ScoutTmpDollData> Of(const std::string& dollId);
  explicit ScoutTmpDollData(std::shared_ptr<TempDollWithArms> pair);

  // From rarity r, the arms' class k, the reform degree R and the command value C, in single precision.
  static int CalculateValue(int rarity, int armsClass, int reformDegree, int cmdValue);
  int CalculateValue() const;

  std::shared_ptr<TempDollWithArms> DollWithArms;
  int CombatValue = 0;
};

// Three digit pictures of a team's total.
void SetTotalValueSprite(int total, const Ref<Image>& hundred, const Ref<Image>& ten, const Ref<Image>& one,
                         const std::vector<std::shared_ptr<Sprite>>& digits);
int TotalValue(const std::vector<std::shared_ptr<ScoutTmpDollData>>& team);

// A slot of the team: the doll's battle avatar, her value, and a button that takes her out.
class ScoutTeam_DollCard : public Component {
 public:
  void SetData(std::shared_ptr<ScoutTmpDollData> data, bool showCombat);
  void OnBtnCancelClick();
  const std::shared_ptr<ScoutTmpDollData>& Data() const { return tmpData; }

  void Bind(Binder& bind) override;

  Ref<Node> CardObject, TrfCombatBtm;
  Ref<Button> BtnCancel;
  Ref<Image> Avatar;
  Ref<Text> TxtCombat;

 private:
  void OnAvatar(std::shared_ptr<Sprite> sprite);

  std::shared_ptr<ScoutTmpDollData> tmpData;
};

// A reward of an area: a resource or an item, which a tap describes.
class ScoutTeam_ItemCard : public Component {
 public:
  void SetRes(const std::string& resName);
  void SetItem(const std::string& itemId);
  void SetNull();

  void Bind(Binder& bind) override;

  Ref<Button> BtnDes;
  Ref<Image> ImgBtm, ImgIcon;
  std::vector<std::shared_ptr<Sprite>> SptBtms;
};

class ScoutTeam_Spot : public Component {
 public:
  void SetState(bool selected);
  void Bind(Binder& bind) override;

  Ref<Node> TrfRoot, TrfSelect;
};

// The page dots of the areas.
class ScoutTeam_SpotController : public Component {
 public:
  void Init() { listSpots.clear(); }
  void GenerateSpots(int count);
  void SetSpotSelect(int index);
  void DestroyAllSpots();

  void Bind(Binder& bind) override;

  std::string pathSpot = "Prefabs/ScoutScene/ScoutTeam_Spot";
  std::vector<Ref<ScoutTeam_Spot>> listSpots;
};

// The first panel of the scout: the areas, their rewards and cost, the daily count and its restore, the team, and the
// start of a run.
class ScoutTeamController : public UIPanel {
 public:
  void Init();
  void OpenView();
  void OpenAnim();
  void CloseView();
  void SetData();
  void SetCost();
  void SetTeam();
  void SetTeamShow(const std::vector<std::string>* ids);
  void GetShowConfigData();
  void SwitchBaseConfig();
  void SetSpots();
  void SetImgShow();
  bool IsEventPass() const;
  void SetRewardsData();
  void SetRewardCards();
  void SetBtnScout();
  void OnBtnLeftClick();
  void OnBtnRightClick();
  void OnBtnSelectDollClick();
  void OnBtnIncreaseClick();
  void OnBtnScoutClick();
  void DestroyAll();

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CvgRoot;
  Ref<Image> ImgBg, ImgPre, ImgTerrainName, ImgResIcon, ImgHundred, ImgTen, ImgOne, ImgBtnScout, IcoBtnScout;
  Ref<Text> TxtBtnScout;
  Ref<Text> TxtTerrainName, TxtCost, TxtRemainNum, TxtCountDown;
  Ref<Node> ImgLock;
  std::vector<std::shared_ptr<Sprite>> SptNums, SptBtnScout;
  Ref<Button> BtnLeft, BtnRight, BtnSelectDoll, BtnScout, BtnIncrease;
  Ref<Node> TrfBtnSelectDoll_CreateRoot, TrfBtnSelectDoll_ChangeRoot;
  Ref<ScoutTeam_SpotController> ScpSpotCtr;
  std::vector<Ref<ScoutTeam_ItemCard>> Guaranteed_ItemCards, Sucess_ItemCards;
  std::vector<Ref<ScoutTeam_DollCard>> ListTeam_DollCards;

  std::vector<const ScoutBaseConfigData*> listShowConfigData;
  int curConfigIndex = 0;
  const ScoutBaseConfigData* curConfigData = nullptr;
  const ScoutMapData* mapData = nullptr;
  const SpyConfig* curSpyConfig = nullptr;
  std::vector<std::string> listGtRewarResName, listGtRewarItemName, listSucRewarResName, listSucRewarItemName;
  std::string btnScoutTipInfo;
  bool canBtnScoutClick = false;
  bool isResEnough = false;
};

}  // namespace velkars
