/*
 * Declares the draw side of the church screen: a panel that keeps the list of pool groups and the
 * current one, tabs that switch between groups, draw buttons and a swipe handler for the banner.
 * Tabs and swipe handler hold a reference back to the panel, whose tab, left and right handlers
 * are public so that they can be reached from outside. Each draw button carries its own price in a
 * DrawResCost. Choosing the target of a pick-up group is left to DrawPanel_SelectPickUp, which
 * comes back through ResetCharPool.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "model/recruit/CharPool.h"

namespace velkars {

// Named ahead because ToggleBtn and DollTransBySlide refer to the panel before its definition
// further down.
class DrawPanelController;
// Held only through a Ref here, so a source that calls into it has to include its full header
// itself.
class DrawPanel_SelectPickUp;
class SkeletonView;

// What a draw button will cost, for the confirmation.
struct DrawResCost {
  int DrawCount = 0;
  std::string ResName;
  std::shared_ptr<Sprite> ResIcon, FirstIcon, SecondaryResIcon;
  int ResCost = 0;
  // Kept apart from ResType, since none of the three codes there stands for a free draw.
  bool IsFree = false;
  std::string ResType;  // "1_0" the item alone, "1_1" the item with crystals besides, "0_1" crystals.
  // A plain stored number that does not follow later changes, so the cost has to be filled in
  // again once the holding changes.
  int ItemHoldNum = 0;
  int Res_5HoldNum() const;
  int Res_6HoldNum() const;
};

// One draw button: a normal pool's, or a pick-up pool's one-draw or ten-draw.
class DrawButton : public Component {
 public:
  // Told apart from the overload below by argument count alone: this one takes a draw count and an
  // index, the other a draw type.
  void SetData(const std::shared_ptr<CharPool>& pool, int count, int index);
  void SetData(const std::shared_ptr<CharPool>& pool, int drawType);
  void SetResIconAndCost(const CharPool& pool);
  void SetCoin(const CharPool& pool);
  void OnButtonClick(bool isFromSettle);

  void Bind(Binder& bind) override;

  int drawType = 0;  // 0 a normal pool, else 1 or 10.
  int index = 0;
  DrawResCost drawResCost;

 private:
  void Common(const CharPool& pool, int count);

  Ref<Button> BtnDraw;
  Ref<Image> ImgBg, ImgResIcon, ImgCoin;
  Ref<Text> TxtResCost, TxtDec, TxtCoinNum;
  Ref<Node> TrfDec;
};

// One tab of the pool groups.
class ToggleBtn : public Component {
 public:
  void SetData(const std::shared_ptr<CharPoolGroup>& group, DrawPanelController* panel);
  void SetBg();
  void ClickAnim();
  void BackAnim();
  void OnBtnClick();

  void Bind(Binder& bind) override;

  std::shared_ptr<CharPoolGroup> groupData;

 private:
  Ref<Button> BtnClick;
  Ref<Node> RtfRoot;
  Ref<Image> ImgTglBg;
  Ref<DrawPanelController> drawPanelCtr;
};

// A swipe on the banner pages it, once a press.
class DollTransBySlide : public Component, public PointerHandler, public DragHandler {
 public:
  void OnPointerDown(PointerEvent& event) override;
  // Release, drag start and drag end do nothing, so the whole gesture rests on OnPointerDown and
  // OnDrag, and whatever a swipe leaves behind stays until the next press.
  void OnPointerUp(PointerEvent&) override {}
  void OnBeginDrag(PointerEvent&) override {}
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent&) override {}

  // Off until something outside this class turns it on.
  bool CanWork = false;
  Ref<DrawPanelController> Panel;

 private:
  Vec2 touchFirst{}, touchSecond{};
  float timer = 0;
  bool CanNext = true;
  static constexpr float kOffsetTime = 0.1f, kSlidingDistance = 40;
};

// The church's draw side: a tab for each pool group, its banner, and a button for each way to draw.
class DrawPanelController : public UIPanel {
 public:
  static constexpr char kName[] = "DrawPanel";

  void Init();
  void OpenView();
  void SetCharPoolGroupList(const std::vector<std::shared_ptr<CharPoolGroup>>& list, const std::string& groupId);
  void OnToggleBtnClick(ToggleBtn* tab, const std::shared_ptr<CharPoolGroup>& group);
  void OnBtnRightClick();
  void OnBtnLeftClick();
  void UpdateSlideCanWork(bool isPop);
  // The pool whose record the record button asks for.
  std::string GetCharPoolId() const;
  // Called from the select view's tip pop-up when the group shows no reset cost. A paid change
  // does not pass through here: that view sends CharPoolSetUp itself.
  void ResetCharPool(const std::string& poolId, const std::string& dollId);
  void BackRepickDollPanel(const std::string& poolId);
  void OnPickUpDrawn(bool gotTarget, double probability);
  // No list will come: the load ends, so that the error can be answered.
  void OnListFailed();
  void CloseView();
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

  // Groups are shared, not copied: CurGroup and a tab's groupData can point at the same objects.
  // Replacing this list therefore leaves them on the old group until they are set again.
  std::vector<std::shared_ptr<CharPoolGroup>> ListCharPoolGroup;
  std::shared_ptr<CharPoolGroup> CurGroup;
  std::string CurPoolGroupID;
  int CurIndex = 0;
  Ref<DrawButton> CurDrawButton;
  int CurDrawCount = -1;
  bool DrawComplete = false;

 private:
  void BuildTabs();
  void RetireEndedGroupBanners() const;
  void SetPanelData(const std::shared_ptr<CharPoolGroup>& group);
  void SetPanelCommonData(const CharPoolGroup& group, bool isCommon);
  void SetTimeLimit(const CharPool& pool);
  void SetBg(const CharPoolGroup& group, int index);
  void SetImgBanner(const CharPoolGroup& group, int index);
  void SetImgBannerTmp(const CharPoolGroup& group, int index);
  void SetEffect(const CharPoolGroup& group, int index);
  void SetTitle(const CharPoolGroup& group, int index);
  void ShowDoll(const CharPoolGroup& group, int index);
  void BannerAnim(int changeType);
  std::string Entry(const CharPoolGroup& group, int index) const;
  std::shared_ptr<Sprite> BannerSprite(const CharPoolGroup& group, int index) const;
  void HideGoneBanners();
  void OnBtnPreCharInfoClick();
  void OnBtnProbabilityClick();
  void OnBtnDrawRecordClick();
  void OnBtnLaw(int page);
  void OnBtnResetClick();
  void OnBtnResetInactiveClick();

  // Its OpenView reads the first pool of the group it is given, so a group with an empty
  // CharPoolList must not be passed to it.
  Ref<DrawPanel_SelectPickUp> ScpSelectPickUp;
  Ref<CanvasGroup> CvgBgRoot, CvgBanner, CvgBannerTmp, CvgRoot;
  Ref<Image> ImgBG1, ImgBG2, ImgBanner, ImgBannerTmp, ImgTitle;
  Ref<Node> ImgTime, ImgPickTime;
  Ref<Node> TrfEffect1, TrfEffect2, TrfEffect3, TrfEffectb1, TrfEffectb2, TrfEffectb3;
  Ref<Node> RtfBanner, RtfBannerTmp, RtfToggleRoot, TrfDrawBtnRoot, TrfPreCharInfo, TrfArrowRoot;
  Ref<Node> RtfPoolRoot, RtfSelectUpRoot, RtfUpRoot_PickUpRoot, RtfTglContent;
  Template ObjToggleBtn, ObjToggleEmpty, ObjDrawBtnBig, ObjDrawBtnSmall;
  Ref<SkeletonView> BannerDoll;
  Ref<Text> TxtTimeLimit, TxtPickTimeLimit, TxtPickProbability, TxtPickDrawCount;
  Ref<Button> BtnReset_Active, BtnReset_Inactive;
  Ref<DollTransBySlide> ScpDollTransBySlide;
  std::vector<Ref<Node>> ListObjToggle, ListObjDrawBtn, ListObjEffect;
  std::vector<Ref<ToggleBtn>> ListScpTglBtn;
  OrderedMap<std::string, Ref<ToggleBtn>> TglBtnDic;
  Ref<ToggleBtn> CurToggleBtn;
  bool canContinueOperate = true;
};

}  // namespace velkars
