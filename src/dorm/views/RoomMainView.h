#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace velkars {

class Button;
class Image;
class ItemSmallBox;
class RoomCollectManager;
class Text;

// The floor buttons of a room: the own room's floors, or the floors of the room being visited.
class RoomFloorGroup : public Component {
 public:
  void UpdateBtnGroup();
  // Shows one button per floor of the visited owner and hides the rest, which a larger room will use again.
  void UpdateVisit();
  int ShownButtons() const;

  void Bind(Binder& bind) override;

  Template FloorObj;
  std::vector<Ref<Button>> Buttons;  // Made as a room needs them and kept for the next.

 private:
  void Show(int floors, int current, bool visiting);
};

// The own room with its buttons around it.
class RoomMainView : public UIPanel {
 public:
  static constexpr char kName[] = "MainView";

  void LoadPanel();
  void OnLoadRoom();
  // The own room could not be loaded: the room stays as it was, and takes input again.
  void OnRoomFailed();
  void SetLikeInfo();
  void OnPanelClose() override;
  void ShowAgain() override;
  RoomFloorGroup& Floors() { return *FloorGroup; }
  RoomCollectManager& Collect();
  // The root hands over its collection when it gives out the view.
  void Init(RoomCollectManager& collect);

  void Bind(Binder& bind) override;

 private:
  Ref<RoomCollectManager> CollectManager;
  void OnBtnDoll();
  void OnBtnStore();
  void OnBtnEdit();
  void OnBtnGet();
  void OnBtnFriend();
  void OnBtnUI();
  void ShowControls(bool shown);
  void OnBtnUpgrade();
  void OnBtnAVG();
  void LeaveRoom();

  Ref<Button> BtnDoll, BtnStore, BtnEdit, BtnGet, BtnFriend, BtnUpgrade, BtnAvg, BtnUI;
  Ref<Image> ImgAvg;
  Ref<Node> AVGNewIcon, UIRoot;
  Ref<Text> TxtLikeCount, TxtDecValue;
  Ref<RoomFloorGroup> FloorGroup;
  bool hide = false;
};

// The dorm's own small resource bar.
class RoomTopBar : public Component {
 public:
  void SetData(const std::vector<std::string>& ids);
  void Show();
  void Hide();
  static std::string CountText(int64_t count);

  void Bind(Binder& bind) override;

  std::vector<Ref<Image>> ImgIcon;
  std::vector<Ref<Text>> TxtCount;
  std::vector<Ref<Node>> Root;
};

// One cost of the next level: the thing and how much of it the player holds of what it takes.
class RoomUpgradeItem : public Component {
 public:
  // Red when the player holds less than it takes.
  void SetCount(int64_t held, int64_t needed);
  bool IsCovered() const { return covered_; }

  void Bind(Binder& bind) override;

  Ref<ItemSmallBox> ItemSmallBox;
  Ref<Text> TxtCount;

 private:
  bool covered_ = true;
};

// What the next room level costs, against what the player holds.
class RoomUpgradeWindow : public PopupWindow {
 public:
  void OpenView();
  // The rows of the next level's costs, each against what the player holds.
  void Fill();
  void CloseWin();
  bool CanConfirm() const { return check; }

  void Bind(Binder& bind) override;

 private:
  void OnBtnConfirm();
  velkars::ItemSmallBox& AddRow(int64_t held, int64_t needed);

  Ref<Node> ContentRoot;
  Ref<Button> BtnConfirm, BtnCancel;
  Ref<Text> TxtDesc;
  Template ItemObj;
  bool check = false;
  int lv = 0;
};

}  // namespace velkars
