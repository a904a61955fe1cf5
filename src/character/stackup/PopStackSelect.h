#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Button;
class CanvasGroup;
class CharacterCard;
class Image;
class RecyclingList;
class Text;
struct CampaignEvent;
struct Doll;
struct Sprite;
struct TempDollWithArms;

// The steps of a filter of the sort pop: 0 is "ALL"; an empty list chooses nothing.
std::vector<int> ToggleFilterValue(std::vector<int> list, int value, int fullCount, const std::vector<int>& fullSet);

// A doll of the choice list: a red dot when her next step is ready, a mask when she is the one chosen already.
class StackDollCard : public Component {
 public:
  void SetItemData(std::shared_ptr<TempDollWithArms> dollInfo, int index);
  CharacterCard* Card();
  void OnClick();

  void Bind(Binder& bind) override;

  Lazy<CharacterCard> characterCard{"Prefabs/Common/CharacterCard"};
  std::shared_ptr<TempDollWithArms> dollWithArms;
  Ref<Node> TrfBuildingMask, TrfRedIcon;
  bool isUsed = false, isCurrent = false;
  bool isCamLvEnough = false, isLVEnough = false, isCostEnough = false;
  std::string camid;
  const CampaignEvent* cam = nullptr;
  std::string strDec;
};

// Six cards of the choice list.
class StackDollCardGroup : public Component {
 public:
  void Bind(Binder& bind) override;

  std::vector<Ref<StackDollCard>> mItemList;
};

// Every owned doll to choose from: those ready for a step first, those on the expedition map last.
class PopStackSelect : public Component {
 public:
  static constexpr int mItemCountPerRow = 6;

  void Init();
  void OpenView(int orderIndex);
  void UpdateShowCard();
  void InitTempDollWithArms();
  static bool GetCanUp(const Doll& doll);
  void UpdateCharacterCard(bool);
  static void GetDollListBySort(std::vector<std::shared_ptr<TempDollWithArms>>& list);
  void Rebuild();
  Node* OnGetItemByIndex(int index);
  void OnBtnCharCardClick(StackDollCard& card);
  void CloseView();
  const std::vector<std::shared_ptr<TempDollWithArms>>& Shown() const { return tempDollWithArmseList; }

  void Bind(Binder& bind) override;

  Ref<Button> BtnBack;
  Ref<CanvasGroup> RootCG;
  Ref<RecyclingList> mLoopListView;
  std::vector<std::shared_ptr<TempDollWithArms>> tempDollWithArmseList, tmpOtherList, tmpCanUpList, tmpInRougeList;
  int mListItemTotalCount = 0;

 private:
  BackKeyHold key_{this};
};

// The filters and orders of a doll list, kept while the pop lives.
class PopStackSort : public Component {
 public:
  void Init();
  void OnBtnCloseClick() { CloseView(); }
  void CloseView();
  void OnBtnResetClick();
  void OnBtnShowClick(int type);
  void OnBtnShowUnitTypeAndJobClick(int type);
  void OnBtnSort1Click(int type);
  void OnBtnSort2Click(int type);
  void OnBtnGroundTypeClick(int type);
  void OnBtnSkyTypeClick(int type);
  void OnBtnWeightClick(int type);
  void OnBtnGroundJobClick(int jobid);
  void OnBtnSkyJobClick(int jobid);
  void UpdateGounrdJobShow();
  void UpdateSkyJobShow();

  void Bind(Binder& bind) override;

  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  Ref<Button> BtnClose, BtnEnter, BtnReset;
  Template BtnJobItem;
  Ref<Node> TrfGroundJobRoot, TrfSkyJobRoot;
  std::vector<Ref<Image>> ImageGroundType, ImageSkyType, ImageWeight, ImageGroundJob, ImageSkyJob;
  std::vector<Ref<Image>> ImageShowType, ImageShowUnitTypeAndJob, ImageSortType1, ImageSortType2;
  std::vector<int> SortGorundTypeList, SortSkyTypeList, SortWeightList, SortGounrdJobList, SortSkyJobList;
  int OpenType = 0, ShowType = 0, ShowUnitTypeAndJob = 0, SortType1 = 0, SortType2 = 0;

 private:
  void UpdateGroundTypeShow();
  void UpdateSkyTypeShow();
  void UpdateWeightShow();
  void UpdateOptions(const std::vector<Ref<Image>>& images, int value);
  void UpdateFilter(const std::vector<Ref<Image>>& images, const std::vector<int>& list, int first);
  std::vector<int> ListedJobs(int group) const;
  void BuildJobs(Node* root, std::vector<Ref<Image>>& images, int group);
  void Look(Image& image, bool chosen) const;
};

}  // namespace velkars
