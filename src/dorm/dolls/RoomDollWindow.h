#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "engine/scene/Template.h"

namespace velkars {

class Button;
class Image;
class ItemSmallBox;
class ScrollView;
class Text;
class WorkshopSortWindow;
struct Arms;
struct Doll;

// The look a doll has without a room skin.
inline constexpr char kDefaultRoomSkin[] = "ARP1000";
// Any skin id ending so stands for the doll's own look.
bool IsDefaultRoomSkin(const std::string& skinId);

// One place for a doll in the room.
class RoomSelectDollItem : public Component {
 public:
  enum State { kLocked = -1, kEmpty = 0, kPlaced = 1, kUnlockable = 2 };

  void SetData(const std::string& charId, const std::string& skinId);
  void SetSkin(const std::string& skinId);
  void SetEmpty();
  void SetLock();

  void Bind(Binder& bind) override;

  std::string CharId, SkinId;
  int Index = 0;
  Ref<Image> ImgChar;
  Ref<ItemSmallBox> IsbSkin;
  Ref<Button> BtnCard;
  Ref<Text> TxtName;
  Ref<Node> LockRoot, NormalRoot, EmptyRoot, UnlockRoot;
  int state = kLocked;

 private:
  void ShowFace(Node* face);
};

// A room skin in the skin choice.
class RoomSkinSelectCard : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<ItemSmallBox> ItemBox;
  Ref<Node> SelectRoot, EquipRoot;
};

// A doll in the choice panel, with the label of the order applied.
class RoomCharacterCard : public Component {
 public:
  void SetCharData(const std::string& id);
  void SetState(int s);
  void SetSort(int t);

  void Bind(Binder& bind) override;

  std::string CharID;
  Ref<Node> SelectRoot, SortRoot;
  Ref<ItemSmallBox> ImgChar;
  Ref<Button> BtnCard;
  Ref<Image> SortIcon;
  Ref<Text> TxtSort;
  Doll* d = nullptr;
  const Arms* a = nullptr;
  int state = -1;
  int sorttype = -1;
};

// The dolls that may live in a room, filtered and ordered by the doll sort window; confirming hands the choice to
// the doll window.
class RoomDollInfoPanel : public PopupWindow {
 public:
  struct CardInfo {
    bool show = false;
    Ref<RoomCharacterCard> Card;
  };

  void Init();
  // An empty id opens the list with no doll selected.
  void OpenWin(const std::string& id);
  void CloseWin();
  void UpdateCharCards();
  void SelectCard(const std::string& id);
  void SortDoll(int t);

  void Bind(Binder& bind) override;

  Ref<Node> CardRoot, CardPool, OprMask;
  Template CardObj;
  Ref<RoomCharacterCard> EmptyCard;
  Ref<Button> BtnSort, BtnOrder, BtnConfirm, BtnCancel;
  Ref<ScrollView> SRChar;
  Ref<WorkshopSortWindow> SortWindow;
  std::vector<std::string> unlockDollList;
  int sorttype = -1;
  std::map<std::string, CardInfo> InfoDic;
  std::string selectid;

 private:
  void LoadCharCards();
  void GenerateCard(const std::string& id);
  void OnBtnConfirm();
  Ref<RoomCharacterCard> CardOf(const std::string& id);
};

// Which dolls live in the own room and in which room skin, and the places still to unlock.
class RoomDollWindow : public PopupWindow {
 public:
  void OpenWin();
  void SetDoll();
  void CloseWin();
  void OnBtnDoll(int index);
  void OnBtnSkin(RoomSelectDollItem& slot);
  void SelectSkin(const std::string& id);
  void OnBtnSetSkin();
  void OnSelectDoll(const std::string& id);
  void OnBtnConfirm();
  static bool CheckUnlockCondition(int index);
  static std::string UnlockText(int index);
  // The pairs a save sends: placed slots in order, a doll's own look as no skin.
  std::vector<std::pair<std::string, std::string>> Placement() const;

  void Bind(Binder& bind) override;

  std::vector<Ref<RoomSelectDollItem>> DollItems;
  Ref<Node> SkinSelectRoot, SkinContentRoot;
  Ref<Button> BtnConfirm, BtnClose;
  Template ItemObj;
  std::map<std::string, Ref<RoomSkinSelectCard>> SkinDic;
  Ref<RoomSelectDollItem> selectedDoll;
  std::string selectedSkin;

 private:
  void LoadSkin();
  void DispUnlockStr(int index);
  // Leaving without a save puts the room back as it stood.
  void OnBtnClose();
};

}  // namespace velkars
