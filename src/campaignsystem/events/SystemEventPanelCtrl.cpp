/*
 * Builds the events tab: a column of episodes and, for the chosen one, a map prefab whose anchors
 * say where each event's button goes. OpenPanel rebuilds the column and picks an episode through
 * the same OnBtnEPClick that a tap uses, which replaces the map, its buttons and the backdrop.
 * That method also works out how far the backdrop moves for each step of the map, and
 * OnValueChanged applies this as the map scrolls. A tap on an event leads to the sortie popup or,
 * if it is locked, to the list of its conditions. The items hold pointers to model data and do not
 * own it.
 */
#include "campaignsystem/events/SystemEventPanelCtrl.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaignsystem/CampaignSystemRules.h"
#include "campaignsystem/CampaignSystemSceneController.h"
#include "campaignsystem/events/CampaignSystemPops.h"
#include "campaignsystem/info/CampaignSystemInfoView.h"
#include "engine/device/Prefs.h"
#include "engine/ui/ScrollView.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

constexpr char kBundle[] = "campaignsystem";
constexpr char kEpisodeTemplate[] = "Prefabs/CampaignSystemScene/CampaignSystemEPItem";
constexpr char kEventTemplate[] = "Prefabs/CampaignSystemScene/CampaignSystemEventItem";
constexpr float kEpisodeHeight = 135, kMostBgRatio = 65;
constexpr int kSystemEventPanelMainKind = 1, kSystemEventPanelSideKind = 2;

CampaignSystemDataProxy& SystemEventPanelSystems() { return *Model().CampaignSystemDataProxy(); }

SpritePtr Picture(const std::string& name) { return ResMgr::GetResFormType(name, kBundle); }

}  // namespace

REGISTER_COMPONENT(CampaignSystemCreateEventCtrl);
REGISTER_COMPONENT(CampaignSystemEventItemCtrl);
REGISTER_COMPONENT(CampaignSystemEPItem);
REGISTER_COMPONENT(SystemEventPanelCtrl);

void CampaignSystemCreateEventCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, EventID);
  // A map's anchor may lack its lines or its marker, so they are tested before each use.
  BIND_OPTIONAL(bind, TrfActiveLine, TrfUnActiveLine, Marker);
}

void CampaignSystemEventItemCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, TrfSpecialBg, TrfMainBg, TrfZXBg, TrfMainLockBg, TrfZXLockBg, TrfDoll1, TrfDoll2, TrfNoDoll, TrfNoDollZX);
  BIND(bind, TrfAVG, TrfMainEvent, TrfZXEvent, TrfSpecialLock, ImageStateS, ImageStateA, ImageStateB);
  BIND(bind, ImageDoll1Head, ImageDoll2Head, TextEventName, OnBtnItemClick);
}

void CampaignSystemEventItemCtrl::ShowHead(const std::string& dollId, const Ref<Image>& head) {
  const Arms* arms = Model().DollData()->GetBaseArms(dollId);
  // A doll without base arms leaves the portrait as it was.
  if (!arms) return;
  // The picture comes through a callback, so the image is tested again before it is set.
  ResMgr::GetArmResource(arms->Skinid(), ArmResourceType::Avatar_C, {this, [head](SpritePtr picture) {
                                                                       if (head) head->SetSprite(std::move(picture));
                                                                     }});
}

// Needs a freshly made card: the doll portraits and lock backgrounds are only ever switched on
// here, never off, so the template must start with them off. OnBtnEPClick makes new cards for each
// map.
void CampaignSystemEventItemCtrl::SetData(const CampaignSystemEvent& event, CampaignSystemCreateEventCtrl& anchor) {
  cse = &event;
  TextEventName->SetText(event.EventName);
  const int kind = event.Type;
  TrfMainBg->SetActive(kind == kSystemEventPanelMainKind);
  TrfZXBg->SetActive(kind == kSystemEventPanelSideKind);
  TrfSpecialBg->SetActive(kind != kSystemEventPanelMainKind && kind != kSystemEventPanelSideKind);
  if (kind == kSystemEventPanelMainKind || kind == kSystemEventPanelSideKind) {
    // Main and side events show up to two dolls; further IDs are ignored. With one ID the second
    // portrait is left alone, and with none the kind's own "no doll" node shows instead.
    const std::vector<std::string> dolls = SplitList(event.DollsId);
    (kind == kSystemEventPanelMainKind ? TrfNoDoll : TrfNoDollZX)->SetActive(dolls.empty());
    if (!dolls.empty()) {
      (kind == kSystemEventPanelMainKind ? TrfMainEvent : TrfZXEvent)->SetActive(true);
      TrfDoll1->SetActive(true);
      ShowHead(dolls[0], ImageDoll1Head);
      if (dolls.size() >= 2) {
        TrfDoll2->SetActive(true);
        ShowHead(dolls[1], ImageDoll2Head);
      }
    }
  }
  // Grades 1 and 2 count as done: they light their mark and the active line leading to the event.
  // Any other grade shows the inactive line.
  const bool graded = event.GradeId == 1 || event.GradeId == 2;
  ImageStateS->SetActive(event.GradeId == 1);
  ImageStateA->SetActive(event.GradeId == 2);
  if (anchor.TrfActiveLine) anchor.TrfActiveLine->SetActive(graded);
  if (anchor.TrfUnActiveLine) anchor.TrfUnActiveLine->SetActive(!graded);
  // A graded event shows no lock, even if its conditions are not met now.
  if (!graded && IsEventLocked(event)) {
    (kind == kSystemEventPanelMainKind   ? TrfMainLockBg
     : kind == kSystemEventPanelSideKind ? TrfZXLockBg
                                         : TrfSpecialLock)
        ->SetActive(true);
  }
  TrfAVG->SetActive(event.MobDataArray.empty());
}

void CampaignSystemEventItemCtrl::OnBtnItemClick() {
  CampaignSystemSceneController* shown = GameMediator::Shown<CampaignSystemSceneController>();
  if (!shown) return;
  CampaignSystemSceneController& root = *shown;
  // The lock is read from the backgrounds SetData switched on, so the click agrees with what the
  // card shows.
  const bool locked = TrfMainLockBg->IsActive() || TrfZXLockBg->IsActive() || TrfSpecialLock->IsActive();
  if (locked)
    root.LockConditionPop()->OpenPop(*cse);
  else
    root.ToBattlePop()->OpenPop(*cse);
}

void CampaignSystemEPItem::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, ImageSelected, ImageUnSelected, ImageLock, TextEPName, OnBtnItemClick);
}

void CampaignSystemEPItem::SetData(const CampaignSystemCampaign& shown) {
  campaign = &shown;
  TextEPName->SetText(shown.CampaignName);
  // The icon's name gives both pictures: "EP1" would look for "EP1Check" and "EP1UnCheck". A
  // missing one leaves the template's picture.
  if (auto picture = Picture(shown.Icon1 + "Check")) ImageSelected->SetSprite(std::move(picture));
  if (auto picture = Picture(shown.Icon1 + "UnCheck")) ImageUnSelected->SetSprite(std::move(picture));
  SetSelected(false);
  // Zero means no condition, for the level as for the time; either one unmet is enough to lock the
  // episode.
  const bool levelLocked =
      shown.BattlefieldLevelCondition != 0 && CurrentBattlefieldLevel() < shown.BattlefieldLevelCondition;
  ImageLock->SetActive(levelLocked || (shown.TimeCondition != 0 && ServerTime() < shown.TimeCondition));
}

void CampaignSystemEPItem::SetSelected(bool selected) {
  ImageSelected->SetVisible(selected);
  ImageUnSelected->SetVisible(!selected);
}

bool CampaignSystemEPItem::IsLocked() const { return ImageLock->IsActive(); }

void CampaignSystemEPItem::OnBtnItemClick() {
  if (auto* root = GameMediator::Shown<CampaignSystemSceneController>())
    root->SystemInfo()->EventPanel()->OnBtnEPClick(*this);
}

void SystemEventPanelCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, ImageBg, RectEP, TrfEPRoot, CGEP, CGEventRoot, ScrollRect);
}

// Connects the scroll view to the backdrop. It belongs to set-up, not to each opening, since every
// call adds a connection.
void SystemEventPanelCtrl::Init() {
  ScrollRect->Changed.Connect(this, [this](Vec2) { OnValueChanged(); });
}

void SystemEventPanelCtrl::OpenPanel() {
  // The old episodes are destroyed, so the reference to the selected one must go too, before
  // OnBtnEPClick tries to deselect it.
  DestroyNodes(EPItemList);
  LastCampaignSystemEPItem = nullptr;
  // Ends an entrance still running before the start values are set, so that it does not write over
  // them.
  entrance_.Complete();
  entrance_.Kill();
  ImageBg->SetColor(Color::White().WithAlpha(0));
  CGEP->SetAlpha(0);
  CGEventRoot->SetAlpha(0);

  std::vector<const CampaignSystemCampaign*> campaigns;
  if (const auto* list =
          SystemEventPanelSystems().CampaignSystemCampaignDic.Find(SystemEventPanelSystems().CampaignSystemID)) {
    for (const CampaignSystemCampaign& campaign : *list) campaigns.push_back(&campaign);
  }
  // Sorts pointers, leaving the model's list untouched; episodes with the same order number keep
  // their order from that list.
  std::ranges::stable_sort(campaigns, {}, &CampaignSystemCampaign::Orderid);
  for (size_t i = 0; i < campaigns.size(); ++i) {
    auto* episode = Instantiate<CampaignSystemEPItem>(kEpisodeTemplate, TrfEPRoot);
    episode->GetNode()->SetName(fmt::format("Episode{}", i));
    episode->SetData(*campaigns[i]);
    EPItemList.emplace_back(episode);
  }

  LastIndex = 0;
  // The last event is stored for each player and system, under the player's ID followed by the
  // system's.
  const std::string lastEvent =
      Prefs::GetString(fmt::format("{}{}", Model().PlayerData()->Uid, SystemEventPanelSystems().CampaignSystemID));
  // With nothing stored, an unknown event, or an episode that is not in this system, the index
  // stays 0, the first episode.
  if (const CampaignSystemEvent* event = lastEvent.empty() ? nullptr : SystemEventPanelSystems().GetEvent(lastEvent)) {
    // The position in the sorted list is also the position in EPItemList, as both were filled in
    // the same order. If the stored event belongs to the third episode in order, the index is 2.
    const auto found = std::ranges::find(campaigns, event->CampaignID, &CampaignSystemCampaign::CampaignID);
    if (found != campaigns.end()) LastIndex = static_cast<int>(found - campaigns.begin());
  }
  // A system without episodes selects nothing and loads no map.
  if (!EPItemList.empty()) OnBtnEPClick(*EPItemList.at(LastIndex));
  RectEP->SetAnchoredPosition({0, LastIndex <= 2 ? 0 : LastIndex * kEpisodeHeight - 2});

  SetVisible(true);
  entrance_ = Tween::Sequence(this);
  // The parts start in turn, at 0, 0.2 and 0.4 seconds, and overlap; the map is fully visible
  // after 0.73 seconds.
  entrance_.Insert(0, Tween::Tint(ImageBg, Color::White(), 0.33f));
  entrance_.Insert(0.2f, Tween::Fade(CGEP, 1, 0.33f));
  entrance_.Insert(0.4f, Tween::Fade(CGEventRoot, 1, 0.33f));
}

// The event buttons hang on the map's anchors, so they are removed and their list emptied before
// the map itself goes.
void SystemEventPanelCtrl::ClearMap() {
  DestroyNodes(CampaignSystemEventItemCtrlList);
  if (EventMap) EventMap->Destroy();
  EventMap = nullptr;
}

void SystemEventPanelCtrl::OnBtnEPClick(CampaignSystemEPItem& episode) {
  const CampaignSystemCampaign& campaign = *episode.campaign;
  // A locked episode changes nothing on screen: the selection and map stay, and a toast names the
  // level if that is unmet, otherwise the time.
  if (episode.IsLocked()) {
    if (campaign.BattlefieldLevelCondition != 0 && CurrentBattlefieldLevel() < campaign.BattlefieldLevelCondition)
      Toast(CodeText("SystemEventPanelCtrlTip1", std::to_string(campaign.BattlefieldLevelCondition)));
    else if (campaign.TimeCondition != 0 && ServerTime() < campaign.TimeCondition)
      Toast(CodeText("SystemEventPanelCtrlTip2", ConditionTime(campaign.TimeCondition)));
    return;
  }
  ClearMap();
  if (LastCampaignSystemEPItem) LastCampaignSystemEPItem->SetSelected(false);
  episode.SetSelected(true);
  LastCampaignSystemEPItem = &episode;

  const Template map = ResMgr::GetTemplate(campaign.CampaignID, kBundle);
  // The old map is already gone here and the episode selected, so without a prefab the tab shows
  // no events, and EventMap stays null.
  if (!map) {
    Log::Debug("战役:{} 未打包", campaign.CampaignID);
    return;
  }
  EventMap = map.Instantiate(ScrollRect->GetNode());
  ScrollRect->content = EventMap;
  ScrollRect->PrepareContent();
  for (CampaignSystemCreateEventCtrl* anchor : EventMap->GetAllInChildren<CampaignSystemCreateEventCtrl>()) {
    if (anchor->Marker) anchor->Marker->SetActive(false);
    const CampaignSystemEvent* event = SystemEventPanelSystems().GetEvent(anchor->EventID);
    // An anchor with an unknown event stays empty; the other anchors are still filled.
    if (!event) {
      Log::Debug("配置了不存在的eventID:{}", anchor->EventID);
      continue;
    }
    auto* button = Instantiate<CampaignSystemEventItemCtrl>(kEventTemplate, anchor->GetNode());
    button->GetNode()->SetName(anchor->EventID);
    button->GetNode()->SetLocalPosition({0, 0, 0});
    button->SetData(*event, *anchor);
    CampaignSystemEventItemCtrlList.emplace_back(button);
  }

  const std::string backdrop = campaign.Icon1.empty() ? "DefBg" : campaign.Icon1;
  if (auto picture = Picture(backdrop)) {
    // The size follows the new picture here, before the widths below are measured, since the
    // backdrop's travel depends on it.
    ImageBg->SetSprite(std::move(picture));
    ImageBg->SetNativeSize();
  }
  const float panelWidth = GetNode()->Size().x, backWidth = ImageBg->GetNode()->Size().x;
  const float mapWidth = EventMap->Size().x, viewWidth = ScrollRect->GetNode()->Size().x;
  // The backdrop's leftmost position, where its right edge meets the panel's. With a panel of
  // 1920, a backdrop of 2400, a map of 3000 and a view of 1800, this is -480 and the ratio is 480
  // / 1200 = 0.4, so both reach their end together.
  maxPosBg = panelWidth - backWidth;
  // A map no wider than its view does not scroll; the background then stays.
  valueBg = mapWidth > viewWidth ? std::min(kMostBgRatio, (backWidth - panelWidth) / (mapWidth - viewWidth)) : 0;
  ImageBg->GetNode()->SetAnchoredPosition({0, 0});
}

void SystemEventPanelCtrl::OnValueChanged() {
  // There is no map before the first choice, or when an episode's prefab is not found.
  if (!EventMap) return;
  tween.Kill();
  // At a ratio of 0.4 and a limit of -480, a map at -600 puts the backdrop at -240. Pulled past
  // its end to -1500, the map would give -600, and the backdrop stops at -480; pulled past its
  // start, it stops at 0.
  const float target = EventMap->AnchoredPosition().x * valueBg;
  tween = target < maxPosBg ? Tween::AnchorPosX(ImageBg->GetNode(), maxPosBg, 0.3f)
                            : Tween::AnchorPosX(ImageBg->GetNode(), std::min(target, 0.0f), 0.1f);
}

}  // namespace velkars
