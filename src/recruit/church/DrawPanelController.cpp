/*
 * Shows the open draw pools and turns the player's clicks into draws, resets and information
 * popups. OpenView only sends a request; the reply arrives through SetCharPoolGroupList, which
 * builds a tab per group and presses the remembered one or the first. A tab press runs
 * SetPanelData, which sets CurGroup and fills the banner, background, effects and draw buttons.
 * The group's art lists run in parallel, and CurIndex picks the same entry from each while the
 * player pages. A null CurGroup means that no pool is open, so the click handlers test it before
 * they act.
 */
#include "recruit/church/DrawPanelController.h"

#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/anim/SkeletonView.h"
#include "engine/core/DateTime.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "recruit/church/ChurchSceneController.h"
#include "recruit/church/DrawPanel_SelectPickUp.h"
#include "recruit/church/RecruitRecords.h"
#include "recruit/draw/ChurchPops.h"
#include "recruit/draw/PopCard_PreChar.h"
#include "recruit/draw/PopPreCharInfo.h"
#include "ui/banners/AdData.h"
#include "ui/popup/ShopFaAnPop.h"
#include "ui/reveal/GetViewController.h"

namespace velkars {

namespace {

ChurchSceneController* DrawPanelChurch() { return GameMediator::Shown<ChurchSceneController>(); }

constexpr char kBundle[] = "game_icon_drawpanel";
// Tab i sits at y = -80 - 140 * i, so the third one is at -360.
constexpr float kTabX = 132, kTabTop = -80, kTabStep = 140;

std::shared_ptr<Sprite> DrawIcon(const std::string& name) { return ResMgr::GetIconOther(name, kBundle); }

// An entry of "0" and an index past the end both mean that this layer has no art for the doll.
bool Shows(const std::vector<std::string>& list, int index) {
  return index < static_cast<int>(list.size()) && list[index] != "0";
}

// Keeps the text before the first underscore, so "1001_2" gives "1001". Without an underscore find
// returns npos and the whole entry is kept.
std::string DollOf(const std::string& entry) { return entry.substr(0, entry.find('_')); }

}  // namespace

REGISTER_COMPONENT(DrawButton);
REGISTER_COMPONENT(ToggleBtn);
REGISTER_COMPONENT(DollTransBySlide);
REGISTER_COMPONENT(DrawPanelController);

// Read from the player's data at each call, so a balance that changes after the cost was worked
// out is still seen.
int DrawResCost::Res_5HoldNum() const { return Model().PlayerData()->Token; }
int DrawResCost::Res_6HoldNum() const { return Model().PlayerData()->TokenMoney; }

// The draw button.

void DrawButton::Bind(Binder& bind) {
  BIND(bind, BtnDraw, ImgBg, ImgResIcon, ImgCoin, TxtResCost, TxtDec, TxtCoinNum, TrfDec, OnButtonClick);
}

// The shared part of both SetData calls, which have to set index and drawType first because the
// art and the price depend on them. A pick-up button has a non-zero drawType and takes its art
// from it; an ordinary one uses CountReward, in the big form when it is the group's only pool.
void DrawButton::Common(const CharPool& pool, int count) {
  ChurchSceneController* church = DrawPanelChurch();
  if (!church) return;
  DrawPanelController& panel = *church->ScpDrawPanelCtr();
  const int left = pool.DrawCount - pool.DrawCountNow;
  // With DrawCount 10 and DrawCountNow 7 this gives 3; with nothing left it gives -1, not 0.
  panel.CurDrawCount = left < 1 ? -1 : left;
  const std::string art = drawType != 0 ? fmt::format("DrawPanel_DrawBtnSmall_{}", drawType)
                          : count == 1  ? fmt::format("DrawPanel_DrawBtnBig_{}", pool.CountReward)
                                        : fmt::format("DrawPanel_DrawBtnSmall_{}", pool.CountReward);
  ImgBg->SetSprite(DrawIcon(art));
  TrfDec->SetActive(!pool.Description.empty());
  TxtDec->SetText(pool.Description);
  SetResIconAndCost(pool);
  SetCoin(pool);
}

void DrawButton::SetData(const std::shared_ptr<CharPool>& pool, int count, int poolIndex) {
  index = poolIndex;
  drawType = 0;
  Common(*pool, count);
}

// Both pick-up buttons draw from the group's first pool, hence index 0. The count of 2 has no
// effect as long as type is not 0, since the art is then chosen by drawType.
void DrawButton::SetData(const std::shared_ptr<CharPool>& pool, int type) {
  index = 0;
  drawType = type;
  Common(*pool, 2);
}

// Chooses what the draw is paid with and fills drawResCost for the popup. Items come first if the
// pool asks for one; the priced resources step in when no item is asked for or too few are held.
// ResType records the outcome: "1_0" for items only, "1_1" for items with a price as alternative,
// "0_1" for the price.
void DrawButton::SetResIconAndCost(const CharPool& pool) {
  const bool isPickUp = pool.PoolType == 1;
  // Only a pick-up pool scales its price by the button: a PriceReq of 30 costs 300 on the ten-draw
  // button. An ordinary pool's price already covers its whole CountReward.
  const int times = isPickUp ? drawType : 1;
  drawResCost.DrawCount = isPickUp ? drawType : pool.CountReward;
  if (!pool.ItemReq.at(0).empty()) {
    // In a pick-up pool the single draw uses the first item and the ten draw the second, so that
    // pool needs two entries. CountReq is taken unchanged for either.
    const std::string& itemId = pool.ItemReq.at(isPickUp && drawType != 1 ? 1 : 0);
    const Item* item = Model().ItemData()->GetItem(itemId);
    if (!item) return Log::Debug("消耗道具ID【{}】配置错误", itemId);
    const int spendable = item->Spendable();
    const bool hasPremium = pool.PriceReq[5] != 0 || pool.PriceReq[6] != 0;
    // With CountReq 10 and 4 items held, a pool that also has a price falls through to it. A pool
    // without a price keeps showing the item cost even though the player holds too few.
    if (!hasPremium || spendable >= pool.CountReq) {
      drawResCost.ResType = hasPremium ? "1_1" : "1_0";
      drawResCost.ResIcon = ResMgr::GetIcon("Icon_Item_" + item->Icon);
      drawResCost.ResCost = pool.CountReq;
      ImgResIcon->SetSprite(drawResCost.ResIcon);
      TxtResCost->SetText(std::to_string(pool.CountReq));
      drawResCost.ItemHoldNum = spendable;
      drawResCost.ResName = item->Name;
      return;
    }
  }
  drawResCost.ResType = "0_1";
  if (pool.PriceReq[6] != 0) {
    drawResCost.IsFree = false;
    drawResCost.ResIcon = ResMgr::GetIcon("Icon_Res_6_7");
    drawResCost.ResCost = pool.PriceReq[6] * times;
    TxtResCost->SetText(std::to_string(drawResCost.ResCost));
    drawResCost.ResName = CodeText("tarmeln_0057");
  } else {
    // IsFree marks a cost taken from PriceReq[5], not a cost of zero; it comes with two further
    // icons for the popup. PriceReq[6] wins if both are set.
    drawResCost.IsFree = true;
    drawResCost.ResIcon = ResMgr::GetIcon("Icon_Res_6");
    drawResCost.FirstIcon = ResMgr::GetIcon("Icon_Res_6_6");
    drawResCost.SecondaryResIcon = ResMgr::GetIcon("Icon_Res_6_7");
    drawResCost.ResCost = pool.PriceReq[5] * times;
    // A cost of zero is shown as a word instead of the number.
    TxtResCost->SetText(drawResCost.ResCost == 0 ? CodeText("tarmeln_0093") : std::to_string(drawResCost.ResCost));
    drawResCost.ResName = CodeText("tarmeln_0058");
  }
  ImgResIcon->SetSprite(drawResCost.ResIcon);
}

// Shows the extra item a draw brings. An ItemCount of 5 reads X5 on an ordinary or single draw and
// X50 on the ten draw of a pick-up pool.
void DrawButton::SetCoin(const CharPool& pool) {
  const int times = pool.PoolType == 1 ? drawType : 1;
  if (pool.Itemid.empty()) {
    ImgCoin->SetVisible(false);
    TxtCoinNum->SetVisible(false);
    return;
  }
  const Item* item = Model().ItemData()->GetItem(pool.Itemid);
  if (!item) return;
  ImgCoin->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  TxtCoinNum->SetText(fmt::format("X{}", pool.ItemCount * times));
  ImgCoin->SetVisible(true);
  TxtCoinNum->SetVisible(true);
}

void DrawButton::OnButtonClick(bool isFromSettle) {
  ChurchSceneController* church = DrawPanelChurch();
  if (!church) return;
  DrawPanelController& panel = *church->ScpDrawPanelCtr();
  if (!panel.CurGroup) return;
  const std::shared_ptr<CharPool>& pool = panel.CurGroup->CharPoolList.at(index);
  if (isFromSettle) {
    // Drawing again from the settlement counts down locally: 3 becomes 2, 1 becomes 0, and 0 or
    // less becomes -1.
    panel.CurDrawCount = panel.CurDrawCount >= 1 ? panel.CurDrawCount - 1 : -1;
    // The draw just made may have used up the items, so the payment is chosen again before the
    // popup opens.
    SetResIconAndCost(*pool);
  } else {
    // The settlement's own count follows the button that was pressed, not the one built last.
    panel.CurDrawButton = this;
    const int left = pool->DrawCount - pool->DrawCountNow;
    panel.CurDrawCount = left < 1 ? -1 : left;
  }
  church->ScpPopDrawCtr()->OpenView(pool, drawResCost, isFromSettle, drawType);
}

// The tab of a pool group.

void ToggleBtn::Bind(Binder& bind) { BIND(bind, BtnClick, RtfRoot, ImgTglBg); }

void ToggleBtn::SetData(const std::shared_ptr<CharPoolGroup>& group, DrawPanelController* panel) {
  groupData = group;
  drawPanelCtr = panel;
  SetBg();
  BtnClick->GetNode()->SetName("Tab_" + group->PoolGroup);
  BtnClick->Clicked.Set(this, &ToggleBtn::OnBtnClick);
}

void ToggleBtn::SetBg() { ImgTglBg->SetSprite(DrawIcon("DrawPanel_TglBtn_InActive_" + groupData->PoolGroup)); }

// The active tab slides out by 20 units and changes its art; BackAnim reverses both over the same
// fifth of a second.
void ToggleBtn::ClickAnim() {
  ImgTglBg->SetSprite(DrawIcon("DrawPanel_TglBtn_Active_" + groupData->PoolGroup));
  Tween::AnchorPosX(RtfRoot, 152, 0.2f);
}

void ToggleBtn::BackAnim() {
  SetBg();
  Tween::AnchorPosX(RtfRoot, 132, 0.2f);
}

void ToggleBtn::OnBtnClick() {
  if (drawPanelCtr) drawPanelCtr->OnToggleBtnClick(this, groupData);
}

// The swipe on the banner.

void DollTransBySlide::OnPointerDown(PointerEvent& event) {
  if (!CanWork) return;
  touchFirst = event.position;
  timer = 0;
  // Set only when a pointer goes down and cleared once a page has turned, so one swipe turns at
  // most one page however far it goes.
  CanNext = true;
}

void DollTransBySlide::OnDrag(PointerEvent& event) {
  if (!CanWork || !CanNext) return;
  touchSecond = event.position;
  timer += Time::Delta();
  // Distance is measured over short windows. If one ends without enough movement, the next starts
  // from the current point, so a slow drag never adds up to a page turn.
  if (timer <= kOffsetTime) return;
  const float distance = touchFirst.x - touchSecond.x;
  if (std::abs(distance) > kSlidingDistance && Panel) {
    CanNext = false;
    // A positive distance means the finger moved left: going from x 600 to x 400 gives 200 and
    // shows the next entry.
    distance > 0 ? Panel->OnBtnRightClick() : Panel->OnBtnLeftClick();
  }
  timer = 0;
  touchFirst = touchSecond;
}

// The panel.

void DrawPanelController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ScpSelectPickUp, CvgBgRoot, CvgBanner, CvgBannerTmp, CvgRoot, ImgBG1, ImgBG2, ImgBanner, ImgBannerTmp,
       ImgTitle, ImgTime, ImgPickTime, TrfEffect1, TrfEffect2, TrfEffect3, TrfEffectb1, TrfEffectb2, TrfEffectb3,
       RtfBanner, RtfBannerTmp, RtfToggleRoot, TrfDrawBtnRoot, TrfPreCharInfo, TrfArrowRoot, RtfPoolRoot,
       RtfSelectUpRoot, RtfUpRoot_PickUpRoot, RtfTglContent, ObjToggleBtn, ObjToggleEmpty, ObjDrawBtnBig,
       ObjDrawBtnSmall, BannerDoll, TxtTimeLimit, TxtPickTimeLimit, TxtPickProbability, TxtPickDrawCount,
       BtnReset_Active, BtnReset_Inactive, ScpDollTransBySlide, OnBtnRightClick, OnBtnLeftClick, OnBtnPreCharInfoClick,
       OnBtnProbabilityClick, OnBtnDrawRecordClick, OnBtnLaw);
}

// Run by the church right after it makes the panel. The swipe needs its Panel set here, because
// OnDrag does nothing without one.
void DrawPanelController::Init() {
  BtnReset_Active->Clicked.Set(this, &DrawPanelController::OnBtnResetClick);
  BtnReset_Inactive->Clicked.Set(this, &DrawPanelController::OnBtnResetInactiveClick);
  ScpDollTransBySlide->Panel = this;
  ScpSelectPickUp->Init();
}

// Nothing is shown yet: the panel becomes visible in SetCharPoolGroupList once the server has
// answered.
void DrawPanelController::OpenView() { NotificationHandler::Send("GetCharPoolList"); }

void DrawPanelController::SetCharPoolGroupList(const std::vector<std::shared_ptr<CharPoolGroup>>& list,
                                               const std::string& groupId) {
  ChurchSceneController* church = DrawPanelChurch();
  if (!church) return;
  church->NowStep = 0;
  DrawComplete = false;
  // An empty id keeps the group from the last visit, so the player returns to the tab that was
  // open.
  if (!groupId.empty()) CurPoolGroupID = groupId;
  ListCharPoolGroup = list;
  SetVisible(true);
  CvgRoot->SetAlpha(1);
  RtfToggleRoot->SetLocalPosition({RtfToggleRoot->LocalPosition().x, RtfToggleRoot->LocalPosition().y, 0});
  BuildTabs();
  if (!ListScpTglBtn.empty()) {
    // A remembered group that is no longer in the list falls back to the first tab. The tab is
    // pressed through its own click handler, so the first selection takes the same path as the
    // player's.
    const Ref<ToggleBtn>* kept = TglBtnDic.Find(CurPoolGroupID);
    ToggleBtn* tab = kept ? kept->Get() : ListScpTglBtn.front().Get();
    tab->OnBtnClick();
  } else {
    // No pool is open: nothing is shown that draws from, resets or describes one, not even the last list's.
    CurGroup = nullptr;
    for (Node* root : {RtfPoolRoot.Get(), RtfSelectUpRoot.Get(), RtfUpRoot_PickUpRoot.Get()}) root->SetActive(false);
    CvgBgRoot->SetAlpha(0);
  }
  // Reached with an empty list as well, so the scene's loading ends whether or not a pool is open.
  church->LoadComplete(this);
  ReportLoaded();
  RetireEndedGroupBanners();
}

// A home banner "CP*group" whose group the list no longer has offers a draw that is over.
void DrawPanelController::RetireEndedGroupBanners() const {
  // An empty list proves nothing about a single group; without this return each "CP" banner that
  // names a group would count as ended.
  if (ListCharPoolGroup.empty()) return;
  RetireHomeBanners(GameManager::Instance->UseResPath, [this](const AdData& banner) {
    const std::vector<std::string> parts = Split(banner.Pos, '*');
    return parts.size() > 1 && parts[0] == "CP" &&
           std::ranges::none_of(ListCharPoolGroup, [&](const auto& group) { return group->PoolGroup == parts[1]; });
  });
}

// Rebuilds the column from nothing. The nodes, the buttons, the lookup by group and the current
// tab are reset together, since they all refer to the nodes destroyed here.
void DrawPanelController::BuildTabs() {
  for (const Ref<Node>& tab : ListObjToggle) {
    if (tab) tab->DestroyNow();
  }
  ListObjToggle.clear();
  ListScpTglBtn.clear();
  TglBtnDic.clear();
  CurToggleBtn = nullptr;
  const int count = static_cast<int>(ListCharPoolGroup.size());
  // The column has at least four places: two groups give two tabs and two empty plates, six groups
  // give six tabs.
  for (int i = 0; i < std::max(count, 4); ++i) {
    Node* tab = (i < count ? ObjToggleBtn : ObjToggleEmpty).Instantiate(RtfToggleRoot.Get());
    tab->SetLocalScale({1, 1, 1});
    tab->SetAnchoredPosition({kTabX, kTabTop - kTabStep * static_cast<float>(i)});
    ListObjToggle.emplace_back(tab);
    // Empty plates are kept only for their destruction. They stay out of the button list, so its
    // front is a real tab and an empty list means no group.
    if (i >= count) continue;
    auto* button = tab->Require<ToggleBtn>();
    button->SetData(ListCharPoolGroup[i], this);
    ListScpTglBtn.emplace_back(button);
    TglBtnDic[ListCharPoolGroup[i]->PoolGroup] = button;
  }
  // Only real tabs count towards the scrolled height: five groups make 710.
  RtfTglContent->SetHeight(kTabStep * static_cast<float>(count) + 10);
}

void DrawPanelController::OnToggleBtnClick(ToggleBtn* tab, const std::shared_ptr<CharPoolGroup>& group) {
  // Pressing the active tab again skips the animation but still refills the panel, which goes back
  // to the first entry.
  if (CurToggleBtn.Get() != tab) {
    if (CurToggleBtn) CurToggleBtn->BackAnim();
    tab->ClickAnim();
    CurToggleBtn = tab;
  }
  SetPanelData(group);
}

// Puts the panel in one of three states: an ordinary group, a pick-up group whose target is still
// to be chosen, or one with a target. While choosing, the selection view replaces the pool and the
// method returns before any draw button is built. The group must have at least one pool, because
// the first one supplies the time limit.
void DrawPanelController::SetPanelData(const std::shared_ptr<CharPoolGroup>& group) {
  CurIndex = 0;
  CurGroup = group;
  CurPoolGroupID = group->PoolGroup;
  SetTimeLimit(*group->CharPoolList.at(0));
  const bool isPickUp = group->IsPickUpPool(), choosing = isPickUp && group->IsShowPickPanel();
  for (CanvasGroup* layer : {CvgBgRoot.Get(), CvgBanner.Get(), CvgBannerTmp.Get()}) layer->SetAlpha(choosing ? 0 : 1);
  RtfSelectUpRoot->SetActive(choosing);
  RtfPoolRoot->SetActive(!choosing);
  RtfUpRoot_PickUpRoot->SetActive(isPickUp && !choosing);
  UpdateSlideCanWork(isPickUp);
  if (choosing) return ScpSelectPickUp->OpenView(group);
  SetPanelCommonData(*group, !isPickUp);
  if (!isPickUp) return;
  // Cuts off after two decimals of the percentage instead of rounding, so the chance is not shown
  // higher than it is: 0.01239 becomes 123 and then 1.23%.
  const double shown = std::trunc(group->CurrentProbability * 10000) / 100;
  TxtPickProbability->SetText(fmt::format("{:.2f}%", shown));
  TxtPickDrawCount->SetText(group->UserSimpleCharPool ? group->UserSimpleCharPool->drawCount : "0");
  BtnReset_Active->SetVisible(group->CanReset());
  BtnReset_Inactive->SetVisible(!group->CanReset());
}

// Pick-up groups and an open popup both pass true to stop the swipe. Otherwise it works only if
// there are at least two entries to page through.
void DrawPanelController::UpdateSlideCanWork(bool isPop) {
  ScpDollTransBySlide->CanWork = !isPop && CurGroup && CurGroup->ArrDollId.size() > 1;
}

// Replaces the draw buttons and then fills each layer of art for CurIndex. An ordinary group gets
// a button per pool, a big one if it has just one pool; a pick-up group gets two on its first
// pool, for one and for ten draws.
void DrawPanelController::SetPanelCommonData(const CharPoolGroup& group, bool isCommon) {
  for (const Ref<Node>& button : ListObjDrawBtn) {
    if (button) button->DestroyNow();
  }
  ListObjDrawBtn.clear();
  const auto place = [this](const Template& pattern) {
    Node* node = pattern.Instantiate(TrfDrawBtnRoot.Get());
    // Named before it is added to the list, so the current size is its index and the first button
    // is DrawBtn0.
    node->SetName(fmt::format("DrawBtn{}", ListObjDrawBtn.size()));
    node->SetLocalScale({1, 1, 1});
    ListObjDrawBtn.emplace_back(node);
    return node->Require<DrawButton>();
  };
  const int pools = static_cast<int>(group.CharPoolList.size());
  if (isCommon) {
    for (int i = 0; i < pools; ++i)
      place(pools == 1 ? ObjDrawBtnBig : ObjDrawBtnSmall)->SetData(group.CharPoolList[i], pools, i);
  } else {
    place(ObjDrawBtnSmall)->SetData(group.CharPoolList[0], 1);
    place(ObjDrawBtnSmall)->SetData(group.CharPoolList[0], 10);
  }
  SetBg(group, CurIndex);
  SetImgBanner(group, CurIndex);
  SetImgBannerTmp(group, CurIndex);
  SetEffect(group, CurIndex);
  SetTitle(group, CurIndex);
}

void DrawPanelController::SetTimeLimit(const CharPool& pool) {
  // Both times at zero mean a pool without a time limit, and both labels are hidden. Otherwise the
  // end time, in Unix milliseconds, is shown in local time.
  const bool hasWindow = pool.StartTimeT != 0 || pool.EndTimeT != 0;
  ImgTime->SetActive(hasWindow);
  ImgPickTime->SetActive(hasWindow);
  if (!hasWindow) return;
  const std::string text =
      DateTime::LocalFromUnixMs(pool.EndTimeT).Format("yyyy-MM-dd HH:mm") + CodeText("tarmeln_0094");
  TxtTimeLimit->SetText(text);
  TxtPickTimeLimit->SetText(text);
}

std::string DrawPanelController::Entry(const CharPoolGroup& group, int index) const {
  return index < static_cast<int>(group.ArrDollId.size()) ? group.ArrDollId[index] : "";
}

void DrawPanelController::SetBg(const CharPoolGroup& group, int index) {
  const bool hasTarget = group.IsPickUpPool() && !group.IsShowPickPanel();
  // A pick-up group keys its background by the group, an ordinary one by the entry on show. Once a
  // target is chosen the key is not used and the common pick-up art takes its place.
  const std::string name = Entry(group, index), key = group.IsPickUpPool() ? group.PoolGroup : name;
  ImgBG1->SetVisible(Shows(group.ArrBackGround_1, index));
  ImgBG2->SetVisible(Shows(group.ArrBackGround_2, index));
  ImgBG1->SetSprite(DrawIcon(hasTarget ? "DrawPanel_PickUp_Bg" : "DrawPanel_Bg1_" + key));
  ImgBG2->SetSprite(DrawIcon(hasTarget ? "DrawPanel_PickUp_Bg" : "DrawPanel_Bg2_" + key));
}

// Under a chosen target the banner belongs to that doll and group, whatever the index; otherwise
// the entry names it.
std::shared_ptr<Sprite> DrawPanelController::BannerSprite(const CharPoolGroup& group, int index) const {
  if (group.IsPickUpPool() && !group.IsShowPickPanel())
    return DrawIcon(fmt::format("DrawPanel_Banner_{}_{}", group.UserSimpleCharPool->targetCharId, group.PoolGroup));
  return DrawIcon("DrawPanel_Banner_" + Entry(group, index));
}

void DrawPanelController::SetImgBanner(const CharPoolGroup& group, int index) {
  ImgBanner->SetSprite(BannerSprite(group, index));
  // The entry decides, also under a chosen target: a picture entry has no doll of its own.
  const bool hasDoll = !Entry(group, index).starts_with("PIC");
  TrfPreCharInfo->SetActive(hasDoll);
  BannerDoll->SetVisible(hasDoll);
  if (hasDoll) ShowDoll(group, index);
  TrfArrowRoot->SetActive(group.ArrDollId.size() > 1);
}

void DrawPanelController::SetImgBannerTmp(const CharPoolGroup& group, int index) {
  ImgBannerTmp->SetSprite(BannerSprite(group, index));
}

void DrawPanelController::ShowDoll(const CharPoolGroup& group, int index) {
  const std::string dollId = DollOf(Entry(group, index));
  const Arms* arms = Model().DollData()->GetBaseArms(dollId);
  BannerDoll->SetColor({1, 1, 1, 1});
  if (!arms) return;
  ResMgr::ShowArmFigure(BannerDoll.Get(), arms->InitialSkinid);
}

void DrawPanelController::SetEffect(const CharPoolGroup& group, int index) {
  // The effects belong to the entry shown before, so they are removed first; otherwise they would
  // pile up with each page turn.
  for (const Ref<Node>& effect : ListObjEffect) {
    if (effect) effect->DestroyNow();
  }
  ListObjEffect.clear();
  const std::string name = Entry(group, index);
  // Each row pairs a list of flags with the prefix of its effect names and the node they hang
  // under. The entry's name completes the prefix, so a new effect layer needs only a row here.
  const std::pair<const std::vector<std::string>*, std::pair<const char*, Node*>> slots[] = {
      {&group.ArrEffect_1, {"DrawPanel_Effect1_", TrfEffect1.Get()}},
      {&group.ArrEffect_2, {"DrawPanel_Effect2_", TrfEffect2.Get()}},
      {&group.ArrEffect_3, {"DrawPanel_Effect3_", TrfEffect3.Get()}},
      {&group.ArrEffect_b1, {"DrawPanel_Effectb1_", TrfEffectb1.Get()}},
      {&group.ArrEffect_b2, {"DrawPanel_Effectb2_", TrfEffectb2.Get()}},
      {&group.ArrEffect_b3, {"DrawPanel_Effectb3_", TrfEffectb3.Get()}}};
  for (const auto& [list, slot] : slots) {
    if (!Shows(*list, index)) continue;
    const std::string effect = slot.first + name;
    const Template pattern = ResMgr::GetTemplate(effect, "res_drawpool");
    if (!pattern) {
      Log::Debug("{}特效未取到", effect);
      // A missing effect is logged and skipped, and the remaining layers are still built.
      continue;
    }
    ListObjEffect.emplace_back(pattern.Instantiate(slot.second));
  }
}

void DrawPanelController::SetTitle(const CharPoolGroup& group, int index) {
  ImgTitle->SetVisible(group.Title != "0");
  if (group.Title == "0") return;
  const bool hasTarget = group.IsPickUpPool() && !group.IsShowPickPanel();
  ImgTitle->SetSprite(DrawIcon(hasTarget ? "DrawPanel_PickUp_Title" : "DrawPanel_Title_" + Entry(group, index)));
}

void DrawPanelController::OnBtnRightClick() {
  if (!canContinueOperate || !CurGroup || CurGroup->ArrDollId.size() < 2) return;
  // Locks both arrows and the swipe until the animation completes, so presses made in between are
  // dropped, not queued.
  canContinueOperate = false;
  // Wraps at the end: from index 2 of 3 it goes to 0.
  CurIndex = (CurIndex + 1) % static_cast<int>(CurGroup->ArrDollId.size());
  BannerAnim(1);
}

void DrawPanelController::OnBtnLeftClick() {
  if (!canContinueOperate || !CurGroup || CurGroup->ArrDollId.size() < 2) return;
  canContinueOperate = false;
  const int count = static_cast<int>(CurGroup->ArrDollId.size());
  // Adding count before subtracting keeps the value from going negative: index 0 of 3 becomes 2.
  CurIndex = (CurIndex + count - 1) % count;
  BannerAnim(2);
}

void DrawPanelController::BannerAnim(int changeType) {
  CvgBannerTmp->SetAlpha(1);
  CvgBannerTmp->SetVisible(true);
  CvgBanner->SetAlpha(0);
  SetImgBanner(*CurGroup, CurIndex);
  SetImgBannerTmp(*CurGroup, CurIndex);
  // For type 1 the banner comes in from 200 on the right while the temporary layer leaves to -200;
  // any other type mirrors this.
  const float x = changeType == 1 ? 200.0f : -200.0f;
  RtfBanner->SetAnchoredPosition({x, 0});
  Tween::Sequence(this)
      .Insert(0, Tween::Fade(CvgBannerTmp, 0, 0.3f))
      .Insert(0, Tween::AnchorPosX(RtfBannerTmp, -x, 0.3f))
      .Insert(0, Tween::Fade(CvgBanner, 1, 0.3f))
      .Insert(0, Tween::AnchorPosX(RtfBanner, 0, 0.3f))
      .OnComplete(this, [this] {
        CvgBannerTmp->SetVisible(false);
        // Puts the temporary layer back to the middle for the next turn. The line after it
        // releases the lock taken by the arrow handlers, without which no further page could be
        // turned.
        RtfBannerTmp->SetAnchoredPosition({0, 0});
        canContinueOperate = true;
      });
  SetBg(*CurGroup, CurIndex);
  SetEffect(*CurGroup, CurIndex);
  SetTitle(*CurGroup, CurIndex);
}

// The last two characters tell an ordinary group's pools apart, so A00201 and A00210 both give
// A002 and share a draw record. A pick-up pool keeps its full id.
std::string DrawPanelController::GetCharPoolId() const {
  const std::string& id = CurGroup->CharPoolList.at(0)->ID;
  return CurGroup->IsPickUpPool() ? id : id.substr(0, id.size() - 2);
}

// Only sends the request; the mediator reopens the panel when the reply arrives, and the fresh
// list shows the new target.
void DrawPanelController::ResetCharPool(const std::string& poolId, const std::string& dollId) {
  NotificationHandler::Send("CharPoolSetUp", {poolId, dollId});
}

void DrawPanelController::BackRepickDollPanel(const std::string& poolId) {
  NotificationHandler::Send("CharPoolBackRepickDoll", {poolId});
}

// Ends the loading just as a delivered list does, so that the scene does not go on waiting after a
// failure.
void DrawPanelController::OnListFailed() {
  if (ChurchSceneController* church = DrawPanelChurch()) church->LoadComplete(this);
  ReportLoaded();
}

void DrawPanelController::OnPickUpDrawn(bool gotTarget, double probability) {
  // Updates the group held here, so the flag and the chance are right before the next list
  // arrives. With no group open there is nothing to update.
  if (CurGroup) CurGroup->SetTargetFlagAndCurProb(gotTarget, probability);
}

void DrawPanelController::OnBtnPreCharInfoClick() {
  ChurchSceneController* church = DrawPanelChurch();
  if (!church || !CurGroup) return;
  TopBarManager::Instance().HideTopBar();
  // Keeps a drag over the popup from paging the banner beneath it; the swipe stays off until a
  // later call allows it.
  UpdateSlideCanWork(true);
  church->ScpPopCard_PreChar()->OpenPop(DollOf(Entry(*CurGroup, CurIndex)), 1, 1);
}

void DrawPanelController::OnBtnProbabilityClick() {
  if (CurGroup) NotificationHandler::Send("GetCPPList", {CurPoolGroupID});
}

void DrawPanelController::OnBtnDrawRecordClick() {
  // The record is asked for by the shortened pool id, unlike the probability list above, which
  // goes by group.
  if (CurGroup) NotificationHandler::Send("GetDrawCardLog", {GetCharPoolId(), "1"});
}

void DrawPanelController::OnBtnLaw(int page) {
  if (ChurchSceneController* church = DrawPanelChurch()) church->ScpShopFaAnPop()->OpenView(page);
}

void DrawPanelController::OnBtnResetClick() {
  if (!CurGroup) return;
  // Resets are offered only for a price in tokenMoney; any other kind is logged and nothing opens.
  if (CurGroup->ResetCostName != "tokenMoney") return Log::Debug("reset price in {}", CurGroup->ResetCostName);
  // Copied into the callback, so the confirmation resets the pool it was opened for even if
  // another tab has been chosen since.
  const std::string poolId = CurGroup->CharPoolList.at(0)->ID;
  ChurchSceneController* church = DrawPanelChurch();
  if (!church) return;
  church->ScpPopTipInfo()->OpenPop(CodeText("tarmeln_0142", CurGroup->ResetCostCount, CodeText("tarmeln_0057")),
                                   CodeText("tarmeln_0143", CurGroup->ResetNum, CurGroup->ResetLimit),
                                   {this, [this, poolId] {
                                      BackRepickDollPanel(poolId);
                                      if (ChurchSceneController* shown = DrawPanelChurch())
                                        shown->ScpPopTipInfo()->ClosePop();
                                    }});
}

void DrawPanelController::OnBtnResetInactiveClick() { Toast(CodeText("tarmeln_0141")); }

// Destroys the tabs and draw buttons and drops the references to them; the next list builds them
// again. CurPoolGroupID is left alone, which is what brings the player back to the same group.
void DrawPanelController::CloseView() {
  GetViewController::Shared()->DisableBtnShare2Twitter();
  GetViewController::Shared()->OfferSkip(nullptr);
  for (const Ref<Node>& node : ListObjToggle) {
    if (node) node->DestroyNow();
  }
  for (const Ref<Node>& node : ListObjDrawBtn) {
    if (node) node->DestroyNow();
  }
  ListObjToggle.clear();
  ListObjDrawBtn.clear();
  ListScpTglBtn.clear();
  TglBtnDic.clear();
  CurToggleBtn = nullptr;
  if (ChurchSceneController* church = DrawPanelChurch()) {
    // The doll popups belong to the church, not to this panel, so hiding the panel would not take
    // them away.
    church->ScpPopCard_PreChar()->CloseIfOpen();
    church->ScpPopPreCharInfo()->DestroyIfOpen();
  }
  SetVisible(false);
}

void DrawPanelController::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
  // Reset last, since the church keeps this panel in its cache and it can be opened and closed
  // again.
  isClosing = false;
}

}  // namespace velkars
