#pragma once

#include <string>
#include <vector>

#include "app/popup/GrowingPopup.h"
#include "ui/items/DollDropCard.h"

namespace velkars {

class Button;
class Image;
class ItemSmallBox;
struct CampaignEvent;
struct ItemConsumable;
class Text;

// The larger picture of the picked doll.
class KsCharDropDetailCard : public DollDropCard {};

// One doll that a box can give.
class KsBoxCharItem : public Component {
 public:
  void SetUI(const std::string& charId, bool marksOwned);
  void SetSelected(bool selected);

  void Bind(Binder& bind) override;

  std::string dollId;

 private:
  void OnBtnCharClick();

  Ref<Node> TrfSelected, TrfHasDoll;
  Ref<ItemSmallBox> mItemSmallBox;
};

// What the two box popups share: a row of dolls to pick from and the details of the one picked.
class KsDollPickPopup : public GrowingPopup {
 public:
  void CloseView() override;
  void SetChar(KsBoxCharItem& card);

  void Bind(Binder& bind) override;

 protected:
  void OpenFor(const ItemConsumable& box, std::vector<std::string> dolls, Callback<> action, bool marksOwned);
  virtual void SetDownInfo(const std::string& charId) = 0;
  void ShowDetails(const std::string& charId);

  Ref<Node> TrfSelectedDollTip, TrfItemRoot, TrfDollInfo, TrfEmpty;
  Ref<Button> BtnUse;
  Ref<KsCharDropDetailCard> KsCharDropDetailCard;
  Ref<Text> TextDes, TextName;
  Ref<KsBoxCharItem> KsBoxCharItem;
  std::vector<Ref<velkars::KsBoxCharItem>> ItemList;
  Callback<> CallBack;
  const ItemConsumable* ic = nullptr;
  Ref<velkars::KsBoxCharItem> currKsBoxCharItem;
};

// Opens a doll box for the doll that the player picks.
class KsPopUseBoxCtrl : public KsDollPickPopup {
 public:
  static constexpr char kName[] = "KsPopUseBox";

  void OpenView(const ItemConsumable& box, Callback<> action = {});
  void OnBtnUseClick();

  void Bind(Binder& bind) override;

 private:
  void SetDownInfo(const std::string& charId) override;

  Ref<Node> TrfHasDoll;
};

// Lifts one of the owned dolls of its list that it can still improve.
class KsPopUseQuickLvBoxCtrl : public KsDollPickPopup {
 public:
  static constexpr char kName[] = "KsPopUseQuickLvBox";
  static constexpr char kUnlockStage[] = "EVE0104105";

  // The target level of a box's level requirement: 30, 100, or 80 for any other.
  static int TargetLevel(int requirement);
  static bool IsCandidate(const ItemConsumable& box, const std::string& dollId);

  void OpenView(const ItemConsumable& box, Callback<> action = {});
  void OnBtnUseClick();

  void Bind(Binder& bind) override;

 private:
  void SetDownInfo(const std::string& charId) override;
  // The stage that still keeps the box locked, or none.
  static const CampaignEvent* LockingStage();

  Ref<Text> TxtLocked;
};

}  // namespace velkars
