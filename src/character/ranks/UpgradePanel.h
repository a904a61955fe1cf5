#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "model/doll/RankTree.h"

namespace velkars {

struct Arms;
class Button;
class CanvasGroup;
class CharacterUpgradeController;
class Image;
struct Item;
class ItemSmallBox;
class MovieView;
class ParticleEmitter;
class Text;
class Upgrade_RankTreeController;

// A line from a prerequisite to the node that needs it.
class Upgrade_Line : public Component {
 public:
  void SetLine(glm::vec2 startPos, glm::vec2 endPos, bool startcomplete);

  void Bind(Binder& bind) override;

  Ref<Image> ImgLine;
  std::vector<std::string> SptLines;
};

// One node: its icon, background and lock by type and state, its level and, when chosen, a ring and a flag. Without a
// page it is the info area's picture of the chosen node.
class Upgrade_Card : public Component {
 public:
  static constexpr char hexColorWhite[] = "FFFFFFFF", hexGreen[] = "9ACA14FF", hexYellow[] = "E7BA3DFF",
                        hexGray[] = "ECECECFF";

  void SetData(const UpgradeDataEx& data, Upgrade_RankTreeController* ctr);
  void RefreshData(const UpgradeDataEx& data, Upgrade_RankTreeController* ctr);
  void OnBtnClick();
  void CancelSelected();
  const UpgradeDataEx& Data() const { return *UpDataEx; }

  void Bind(Binder& bind) override;

  Ref<Node> TrfRoot;
  Ref<Image> ImgBg, ImgIcon, ImgLocked, ImgCompleteSign, ImgSelected, ImgSelectedFlag;
  Ref<Button> BtnClick;
  Ref<Text> TxtProgress;
  Ref<ParticleEmitter> Partical;
  std::vector<std::string> SptSelecteds, SptSelectedFlags, SptCompleteSigns;
  std::optional<UpgradeDataEx> UpDataEx;
  Upgrade_RankTreeController* treeCtr = nullptr;

 private:
  void Draw(const UpgradeDataEx& data, Upgrade_RankTreeController* ctr);
};

// One rank page: its nodes' cards at their places and a line from each prerequisite.
class Upgrade_RankTreeController : public Component {
 public:
  void SetData(const RankTree& tree, int index, int max);
  void RefreshData(const RankTree& tree, int index, int max);
  void OnUpgradeCardClick(Upgrade_Card& card);
  void DestroyAllObj();
  const std::vector<Ref<Upgrade_Card>>& Cards() const { return listCard; }

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CvgRoot, CvgLineRoot;
  Ref<Node> TrfLineRoot, TrfCardRoot;
  Ref<Upgrade_Card> UpgradeCard;
  std::vector<Ref<Upgrade_Card>> listCard;
  std::vector<Ref<Upgrade_Line>> listLine;
  int indexOf = 0, indexMax = 0;
  CharacterUpgradeController* panel = nullptr;

 private:
  void AutoClickCard(bool isRefresh);
};

class Upgrade_RankSpot : public Component {
 public:
  void SetData(const RankTree& tree);
  void OnSelected(bool isSelected);

  void Bind(Binder& bind) override;

  Ref<Image> ImgSpotBtm, ImgSpotSelected;
  std::vector<std::string> SptSpotBtms, SptSpotSelected;
};

// The pages side by side, their spots, the arrows, the rank number and type, and the rank-up animation.
class Upgrade_RankInfo : public Component {
 public:
  static constexpr float kPageWidth = 670;

  void SetData(const std::vector<RankTree>& list);
  static int GetCurIndex(const std::vector<RankTree>& list);
  static int GetReturIndex(const std::vector<RankTree>& list);
  static bool GetAllRankComplete(const std::vector<RankTree>& list);
  static bool GetAllRankLocked(const std::vector<RankTree>& list);
  void CancelUpgradeCardSelected(const Upgrade_Card& card);
  void OnBtnLeftClick();
  void OnBtnRightClick();
  int NowRankIndex() const { return nowRankIndex; }

  void Bind(Binder& bind) override;

  Ref<Node> RtfRankTreeRoot, TrfSpotRoot, TrfNum1, TrfNum2;
  Ref<Button> BtnLeft, BtnRight;
  Ref<Image> ImgTen, ImgUnit, ImgRankType, ImgBtm, ImgArrow, ImgNum1_Ten, ImgNum1_Unit, ImgNum2_Ten, ImgNum2_Unit;
  Ref<CanvasGroup> CvgRankUpRoot, CvgNum1, CvgNum2;
  Ref<ParticleEmitter> ParCycle_Big;
  bool IsAllRankComplete = false, IsAllRankLocked = false;
  std::vector<Ref<Upgrade_RankTreeController>> listRankTreeCtr;
  std::vector<Ref<Upgrade_RankSpot>> listRankSpot;
  int firstRankLevel = 1, curRankIndex = 1, nowRankIndex = 1, listCount = 0;
  std::string upgradeSkinID;
  int armsClass = 0;
  CharacterUpgradeController* panel = nullptr;

 private:
  void AnimShow(int index, const std::vector<RankTree>& list);
  void RefreshDataShow(int index, const std::vector<RankTree>& list, bool moveStrip);
  void RankLvUpShow(int index, const std::vector<RankTree>& list);
  void AnnounceRemodels(const std::vector<RankTree>& list);
  void SetRankInfo(int index);
  void SetBtnState(int index);
  void SetSpot(int target);
  void ShowNumber(Image& ten, Image& unit, int number);
  void Page(int to);
  std::string Picture(const std::string& name) const { return name + upgradeSkinID; }
};

// A cost of a node: gold or an item, with what the player holds.
class Upgrade_CostCard : public Component {
 public:
  void SetGoldData(int count);
  void SetItemData(const Item* data, int costnum, std::string openFrom);
  bool IsEnough = false;

  void Bind(Binder& bind) override;

  Ref<Text> TxtCostNum;
  std::string ObjItemSamllBox;
  const Item* data = nullptr;
  int count = 0, costNum = 0;
  std::string openFrom;

 private:
  ItemSmallBox& Box();
  void ReopenUnlock();
  Ref<ItemSmallBox> box_;
};

class Upgrade_AtbBar : public Component {
 public:
  void SetData(int addvalue, bool ispercent);
  void SetImData(int value, bool ispercent);

  void Bind(Binder& bind) override;

  Ref<Text> TxtAddValue;
};

// The eleven stat rows of a node: what its next level adds, or what its part gives.
class Upgrade_AtbBarController : public Component {
 public:
  void SetData(const UpgradeDataEx& data, bool isimprove);

  void Bind(Binder& bind) override;

  std::vector<Ref<Upgrade_AtbBar>> ListAtbBar;
};

// One half of the info area, laid out alike for skill nodes and for the others.
class Upgrade_InfoHalf : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<Node> Rtf, TrfUpCardRoot, TrfCostCardRoot, TrfCostCard_CardRoot, TrfLvRoot, RtfDecMask, RtfDec;
  Ref<CanvasGroup> Cvg;
  Ref<Image> ImgInfoBtm;
  std::vector<std::string> SptInfoBtms;
  Ref<Text> TxtName, TxtDec, TxtLvReq;
  Ref<Button> BtnDecUp, BtnDecDown, BtnLock, BtnUp, BtnAutoUp, BtnComplete;
  glm::vec2 UpCardVec{-135, 65};
  float DecTop = 37.5f, DecThreshold = 75;
  int decCount = 0, decIndex = 0;
  float decRest = 0;
};

// What the chosen node is, gives and costs, with its single and batch raises.
class Upgrade_Info : public Component {
 public:
  void SetData(const UpgradeDataEx& data, Upgrade_Card* card);
  void UpdateCostAndBtn();
  void OnBtnUpClick();
  void OnBtnAutoUpClick();
  void FadeOut(float seconds);

  void Bind(Binder& bind) override;

  Ref<Upgrade_InfoHalf> ScpSkillInfo, ScpAtbInfo;
  Ref<Upgrade_AtbBarController> ScpAtbBarCtr;
  std::string pathCard, pathCost_GoldCard, pathCost_ItemCard;
  std::vector<Ref<Upgrade_CostCard>> listCostCard;
  Ref<Upgrade_Card> cardData, tmpCard;
  std::optional<UpgradeDataEx> tmpUpdata;
  CharacterUpgradeController* panel = nullptr;

 private:
  Upgrade_InfoHalf& Half() const;
  Upgrade_InfoHalf& OtherHalf() const;
  void GenerateCostCard();
  void AutoGenerateCostCard();
  Upgrade_CostCard& AddCostCard(const std::string& path);
  bool SetTxtLvReq();
  bool GetCostEnough() const;
  void SetButtons();
  void ShowHalf();
  void SetPaging();
  void PageDec(int step);
  void SendRaise(const char* name);
};

// The rank tree of one arms: its pages, the chosen node's info and, when it opens, the class's movie behind them.
class CharacterUpgradeController : public UIPanel {
 public:
  static constexpr char kName[] = "UpgradePanel";

  void OpenView(const std::string& armsid, bool isUpReturn);
  void Reset2Show(const std::string& armsid);
  void SetData(const std::string& armsid);
  void ResetData(const std::string& armsid);
  void OnPanelClose() override;
  void UpdatePanel() override;
  void OnFrame() override;
  // The mask comes down once a drawing is over, also one that drew nothing.
  void LowerMask();
  void RaiseMask();

  void Bind(Binder& bind) override;

  Ref<Upgrade_RankInfo> ScpUpgrade_RankInfo;
  Ref<Upgrade_Info> ScpUpgrade_Info;
  Ref<MovieView> ScpMoviePlayer;
  Ref<Node> TrfMovieRoot;
  Ref<CanvasGroup> CvgRoot, CvgMovieAnim;
  Ref<Image> ImgMask;
  std::string UpID;
  const Arms* armsData = nullptr;
  bool isPlay = false;

 private:
  void PlayMovieAnim(const std::string& name);
  void MovieShowAnim();
};

}  // namespace velkars
