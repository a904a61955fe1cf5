#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "app/scene/SceneRoot.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "model/activity/Gachabox.h"

namespace velkars {

class GaChaRootPanel;
struct Item;
class ItemSmallBox;
struct MainActivity;

// One reward of a box: what it gives, how many are left of its stock, and a shake when a draw takes one.
class RwdItem : public Component {
 public:
  void SetData(const std::shared_ptr<GachaboxReward>& rwd, int remain, int total);
  void RefreshState(int remain, int total);

  void Bind(Binder& bind) override;

 private:
  void CheckPriceRwd();
  void SetResNum(int num);
  void CostAnim();
  void OnBtnDecClick();

  Ref<Image> ImgDown, ImgUp, ImgIcon;
  Ref<Node> ImgGoal, ImgEmpty, TrfBoxRoot;
  Ref<CanvasGroup> CvgBoxRoot;
  Ref<Text> TxtRemainNum, TxtNum;
  Template ObjItemSmallBox;
  std::shared_ptr<GachaboxReward> reward;
  const Item* itemData = nullptr;
  Ref<ItemSmallBox> tmpItemBox;
  Color inactiveColor{1, 1, 1, 0.4f}, activeColor{1, 1, 1, 1};
  int priceNum = 0, resIndex = 0, tmpRemain = 0;
  bool isCost = false;
};

// The board of one box's rewards.
class RewardController : public Component {
 public:
  void SetData(const std::vector<std::shared_ptr<GachaboxReward>>& rewards, int index, const std::vector<int>& drawn);
  void RefreshData(const std::vector<int>& drawn);

  void Bind(Binder& bind) override;

  int Index = 0;

 private:
  Template ObjRwdItem;
  std::vector<Ref<RwdItem>> ListRwdItem;
  std::vector<std::shared_ptr<GachaboxReward>> listGaChaRwd;
};

// One ball of the strip: a box, locked, in progress or emptied.
class ChapterBall : public Component {
 public:
  void SetData(const Gachabox& box, int index, GaChaRootPanel* panel);
  void RefreshBtm(const Gachabox& box);

  void Bind(Binder& bind) override;

  Ref<Toggle> TglChapter;
  int Index = 0;

 private:
  Ref<Image> ImgState;
  Ref<Text> TxtIndex;
  std::vector<std::shared_ptr<Sprite>> SptState;
};

// Pages between the boxes' boards, and settles on the nearest when a drag ends.
class GaChaBoxSliderController : public Component, public DragHandler {
 public:
  void Init(int index, const std::vector<Ref<ChapterBall>>& balls, GaChaRootPanel* panel);
  void PageTo(int index);
  void TglPageTo(int index);

  bool FollowsDirection(Vec2) const override { return false; }
  void OnBeginDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  void Bind(Binder& bind) override;

 private:
  void OnFixedStep() override;
  // Sets the slider gliding to a board that exists; false for one that does not.
  bool GlideTo(int index);

  Ref<ScrollView> rect;
  Ref<GaChaRootPanel> panel_;
  std::vector<float> posList;
  std::vector<Ref<ChapterBall>> toggleArray;
  float targethorizontal = 0, startTime = 0;
  bool isDrag = true;
  int curIndex = 0;
  static constexpr float kSpeed = 4;
};

// Offers to switch to the box that a draw has opened.
class PopUnlockNextBox : public PopupWindow {
 public:
  // It goes as it shrinks, in a fifth of a second, before the switch it offers.
  PopUnlockNextBox() { FadeSeconds = 0.2f; }

  void OpenPop(int currentIndex);

  void Bind(Binder& bind) override;

 private:
  void ClosePop(std::function<void()> then);
  void OnBtnConfirmClick();
  void OnBtnCancelClick();

  Ref<Node> RtfThis;
  Ref<Text> TxtDec, TxtDec01;
  int index = 0;
};

// The box gacha: a ball per box, a page of rewards per box, and the one, ten and most draws.
class GaChaRootPanel : public UIPanel {
 public:
  static constexpr char kName[] = "GaChaPanel";

  void OpenView();
  void ReFreshData(bool unlocked);
  void RefreshSmallArrow(int index);
  void ReFreshBallRootPos(int index);
  void CloseView();
  void OnPanelClose() override;
  int BoxCount() const { return static_cast<int>(ListGaChaBox.size()); }

  void Bind(Binder& bind) override;

  int CurIndex = 0;
  Ref<GaChaBoxSliderController> ScpSliderCtr;

 private:
  void SetItemReq(const Gachabox& box);
  void GenerateChapterBall();
  void GenerateRwdCtr();
  void Draw(int count);
  void OnBtnOneClick() { Draw(1); }
  void OnBtnTenClick() { Draw(10); }
  void OnBtnMostClick() { Draw(mostNum); }
  void OnBtnLeftClick();
  void OnBtnRightClick();
  static std::vector<int> DrawnOf(const Gachabox& box);

  std::vector<Ref<ChapterBall>> ListScpChapterBall;
  std::vector<Ref<RewardController>> ListScpRwdCtr;
  Template ObjChapterBall, ObjRwdCtr;
  Ref<Node> RtfBallRoot, RtfRwdCtrRoot, TrfBtnRoot, ImgChapter_Right, ImgChapter_Left;
  Ref<Image> ImgResIcon, ImgResIcon_BtnOne, ImgResIcon_BtnTen, ImgResIcon_BtnMost, ImgDec, ImgBanner;
  Ref<Text> TxtResNum, TxtRwdTotalRemain, TxtNum_BtnOne, TxtNum_BtnTen, TxtNum_BtnMost, TxtBtnOne, TxtBtnTen,
      TxtBtnMost;
  Ref<Button> BtnBuy, BtnRwd_RightArrow, BtnRwd_LeftArrow, BtnOne, BtnTen, BtnMost;
  std::vector<std::shared_ptr<Sprite>> SptDec;
  std::vector<Gachabox*> ListGaChaBox;
  std::vector<MainActivity*> ListActivity;
  int mostNum = 0, targetX = 0, tmpDir = 0;
};

// The box gacha's root.
class GachaSceneController : public SceneRoot {
 public:
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void LoadComplete(UIPanel* panel) override { SceneRoot::LoadComplete(panel); }
  void OnExitScene() override;
  GaChaRootPanel* Panel();
  PopUnlockNextBox* PopUnlock();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfNormalCanvas, TrfPopCanvas;
  Lazy<GaChaRootPanel> scpGaChaPanel{"Prefabs/GachaScene/NormalPanel/GaChaPanel"};
  Lazy<PopUnlockNextBox> scpPopUnlockNextBox{"Prefabs/GachaScene/PopPanel/PopUnLockNextBox"};
};

}  // namespace velkars
