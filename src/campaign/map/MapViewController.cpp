/*
 * Shows one zone of the campaign map with a card for each campaign that has an anchor, and leads
 * on to the neighbouring zones and the other modes. LoadPanel picks the zone; LoadZone has the
 * loader build the art and the cards, fills in the texts and ends in CheckBtn, which finds the
 * neighbours. The loader must run before CheckBtn, since it writes the ActiveZoneID that CheckBtn
 * reads. A change of zone runs the same LoadZone between a slide out and a slide in.
 */
#include "campaign/map/MapViewController.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/CampaignLoader.h"
#include "campaign/map/MapSceneController.h"
#include "engine/render/RenderAttributes.h"
#include "model/GameDataCache.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "ui/locks/UnlockEvent.h"

namespace velkars {

namespace {

constexpr int kMainStages = 1;
constexpr float kLockedOpacity = 0.4f;

MapSceneController* ZonesMap() { return GameMediator::Shown<MapSceneController>(); }

// The move and the fade last equally long, so waiting for the returned fade covers the move too.
Tween Slide(const Ref<CanvasGroup>& group, float x, float opacity) {
  Tween::KillAll(group->GetNode());
  Tween::AnchorPosX(group, x, kMapFadeSeconds);
  return Tween::Fade(group, opacity, kMapFadeSeconds);
}

void PutAside(const Ref<CanvasGroup>& group, float x) {
  group->SetAlpha(0);
  group->GetNode()->SetAnchoredPosition({x, 0});
}

}  // namespace

REGISTER_COMPONENT(CampaignCard);
REGISTER_COMPONENT(MapLoader);
REGISTER_COMPONENT(MapViewController);

void CampaignCard::Bind(Binder& bind) {
  BIND(bind, BG, CampaignIcon, ImgMop, Progress, IconClear, LockRoot, TxtName, BtnCard, BGSprite, MopSprites,
       OnBtnCard);
}

void CampaignCard::SetCampaignData(const std::string& campaignId) {
  CampaignData = &RequireCampaign(campaignId);
  TxtName->SetText(CampaignData->CampaignName);
  CampaignIcon->SetSprite(ResMgr::GetIcon("Icon_CampIcon_" + campaignId));
  UpdateData();
}

void CampaignCard::UpdateData() {
  const bool isOpen = CampaignData->IsUnlock;
  const bool isCleared = isOpen && CampaignData->GetProgress() >= 100;
  // The two flags add up to the index: locked is 0, open 1, cleared 2. Cleared includes open, so a
  // locked campaign gets 0 whatever its progress.
  BG->SetSprite(BGSprite.at(isOpen + isCleared));
  IconClear->SetActive(isCleared);
  LockRoot->SetActive(!isOpen);
  // Progress is in percent: 45 fills the bar to 0.45.
  Progress->SetFillAmount(isOpen ? CampaignData->GetProgress() / 100.f : 0);
  BtnCard->SetInteractable(isOpen);
  ShowMopups();
}

void CampaignCard::ShowMopups() {
  bool hasAny = false, hasFinished = false;
  for (const auto& [eventId, mopup] : Campaigns().CampaignMopupDic) {
    if (mopup->State != 0 || mopup->Campaignid != CampaignData->CampaignID) continue;
    hasAny = true;
    // One finished mop-up is enough for the finished sprite: with 0 and 500 seconds left on two of
    // them, the card shows finished.
    hasFinished |= mopup->GetSecondLeft() < 1;
  }
  ImgMop->SetVisible(hasAny);
  ImgMop->SetSprite(MopSprites.at(hasFinished));
}

void CampaignCard::OnBtnCard() {
  // Set before sending, because the notification carries only the panel's name and not the
  // campaign.
  ActiveStage().ActiveCampaignID = CampaignData->CampaignID;
  NotificationHandler::Send("OpenMapPanels", {"CampaignPanel"});
}

void MapLoader::Bind(Binder& bind) { BIND(bind, CampObj); }

void MapLoader::LoadMap(const std::string& zoneId) {
  ActiveStage().ActiveZoneID = zoneId;
  // The references go before the nodes they point to, so UpdateCampaignData finds no card of the
  // old zone in the list.
  CardList.clear();
  GetNode()->DestroyChildren();
  const Template zone = ResMgr::GetTemplate(zoneId, "zone");
  if (!zone) Fail("zone \"{}\" has no map", zoneId);
  const Node* art = zone.Instantiate(this);
  for (const std::string& id : Campaigns().GetCampaignIDListInZone(zoneId)) {
    // A campaign without an anchor in the zone's art is logged and passed over; the remaining ones
    // still get their cards.
    Node* anchor = art->Find("Campaigns/" + id).Get();
    if (!anchor) {
      Log::Debug("{} Missing", id);
      continue;
    }
    CardList.emplace_back(CampObj.Instantiate<CampaignCard>(anchor))->SetCampaignData(id);
    const Campaign& campaign = RequireCampaign(id);
    const Campaign* required = Campaigns().GetCampaign(campaign.ReqCampId());
    // Links join campaigns of one zone only. A requirement that is unknown or lies in another zone
    // has no line to show here.
    if (!required || required->ZoneID != zoneId) continue;
    if (Node* link = art->Find(fmt::format("Link/{}/{}", id, required->CampaignID)).Get()) {
      // With ReqCampLev 2, the link appears once the required campaign's RealLevel is 2 and stays
      // hidden at 1.
      link->SetActive(required->RealLevel() >= campaign.ReqCampLev());
    }
  }
}

void MapLoader::UpdateCampaignData() {
  for (const Ref<CampaignCard>& card : CardList) card->UpdateData();
}

void MapViewController::Bind(Binder& bind) {
  MapPanel::Bind(bind);
  BIND(bind, Loader, BtnPrevZone, BtnNextZone, NextEffect, TxtZoneName, TxtProgress, ImgZone, ImgMainMultiple);
  BIND(bind, UIGroup1, UIGroup2, HolderCG, ImgBtnNext, Group1Offset, Group2Offset, HolderOffset, bossrushlock,
       scoutLock);
  BIND(bind, OnBtnPrev, OnBtnNext, OnBtnChallenge, OnBtnTraining, OnBtnStory, OnBtnBossRush, OnBtnScout);
}

void MapViewController::LoadPanel() {
  GameDataCache& cache = GameDataCache::Instance();
  // An active zone wins over the last one remembered. Whichever is chosen, LoadMap writes it back
  // to ActiveZoneID, the fallback included.
  std::string zoneId = ActiveStage().ActiveZoneID.empty() ? cache.LastZoneID : ActiveStage().ActiveZoneID;
  // The training and challenge zones have no map.
  if (!ResMgr::GetTemplate(zoneId, "zone")) zoneId = ActiveStageDataProxy::defaultzoneid;
  if (auto* map = ZonesMap()) map->CampLoader->UnloadMap();
  SetVisible(true);
  LoadZone(zoneId);
  SendNotification("OpenDaDiTuScene");

  const int multiple = cache.GetMultiple(kMainStages);
  ImgMainMultiple->SetVisible(multiple >= 2);
  if (multiple >= 2) ImgMainMultiple->SetSprite(ResMgr::GetIcon(fmt::format("Icon_MainMultiple_{}", multiple)));
  AnimationIn();
  // Reported as soon as the slide starts, so input does not wait for the groups to arrive.
  ReportLoaded();
}

void MapViewController::LoadZone(const std::string& zoneId) {
  Loader->LoadMap(zoneId);
  const std::vector<std::string>& campaignIds = Campaigns().GetCampaignIDListInZone(zoneId);
  // Goes by the received first pass, whereas a card's clear mark goes by GetProgress, so the two
  // can differ. With 3 of 8 campaigns received the text reads "3/8".
  const auto isCleared = [](const std::string& id) {
    return RequireCampaign(id).IsFirstPassReceived(0, Campaign::kClearAll);
  };
  TxtProgress->SetText(fmt::format("{}/{}", std::ranges::count_if(campaignIds, isCleared), campaignIds.size()));
  TxtZoneName->SetText(Campaigns().GetZone(zoneId)->ZoneName);
  ImgZone->SetSprite(ResMgr::GetIcon("ZoneBG_" + zoneId));
  CheckBtn();
}

void MapViewController::CheckBtn() {
  const std::vector<std::string>& zones = GameDataCache::Instance().ZoneIDList;
  const auto found = std::ranges::find(zones, ActiveStage().ActiveZoneID);
  // A zone that is not in the list counts as the first. Of three zones, index 1 has both
  // neighbours, index 0 has no previous one and index 2 no next one. The index is unsigned, so it
  // must be tested before 1 is taken off.
  const size_t index = found == zones.end() ? 0 : found - zones.begin();
  prevzone = index > 0 ? zones[index - 1] : "";
  nextzone = index + 1 < zones.size() ? zones[index + 1] : "";
  BtnPrevZone->SetActive(!prevzone.empty());
  BtnNextZone->SetActive(!nextzone.empty());
  if (nextzone.empty()) return;
  const auto isOpen = [](const std::string& id) { return RequireCampaign(id).IsUnlock; };
  // One open campaign is enough to open the next zone. Otherwise its button stays in sight but
  // faint, and a tap in OnBtnNext shows the zone's Dec instead of moving.
  btnnext = std::ranges::any_of(Campaigns().GetCampaignIDListInZone(nextzone), isOpen);
  ImgBtnNext->SetAlpha(btnnext ? 1 : kLockedOpacity);
  NextEffect->SetActive(btnnext);
}

// Each group is first put at its offset with no opacity, so the entrance starts from there even if
// the groups were left in place the last time.
void MapViewController::AnimationIn() {
  PutAside(UIGroup1, Group1Offset);
  PutAside(UIGroup2, Group2Offset);
  PutAside(HolderCG, HolderOffset);
  Slide(UIGroup2, 0, 1);
  SlideZone(true);
}

// UIGroup2 takes no part, so it stays put while zones change. The flag also serves as the opacity:
// true is 1, false is 0.
Tween MapViewController::SlideZone(bool isIn) {
  Slide(UIGroup1, isIn ? 0 : Group1Offset, isIn);
  return Slide(HolderCG, isIn ? 0 : HolderOffset, isIn);
}

// Takes the ID by value: the callers pass prevzone or nextzone, which CheckBtn overwrites while
// this routine is still running. User actions are ignored from the first slide to the end of the
// second, so another tap does not start a second switch halfway.
Routine MapViewController::OnSwitchMap(std::string zoneId) {
  IgnoreUserAction(true);
  co_await SlideZone(false);
  Guard(zoneId, [&] { LoadZone(zoneId); });
  co_await SlideZone(true);
  IgnoreUserAction(false);
}

void MapViewController::OnBtnPrev() { StartRoutine(OnSwitchMap(prevzone)); }

void MapViewController::OnBtnNext() {
  if (!btnnext) return Toast(Campaigns().GetZone(nextzone)->Dec);
  StartRoutine(OnSwitchMap(nextzone));
}

void MapViewController::OnBtnChallenge() {
  if (auto* map = ZonesMap()) map->LoadPanel("ChallengePanel");
}

void MapViewController::OnBtnTraining() {
  if (!UnlockEvent::IsCleared(UnlockEvent::UnlockDaily)) {
    return Toast(CodeText("n_daily", RequireEvent(UnlockEvent::UnlockDaily).EventName));
  }
  MapSceneController* map = ZonesMap();
  if (!map) return;
  NotificationHandler::Send("OpenDailyNew");
  map->LoadPanel("DailySelectPanel");
}

void MapViewController::OnBtnStory() {
  if (!UnlockEvent::IsCleared(UnlockEvent::UnlockStory)) {
    return Toast(CodeText("STORY03", RequireEvent(UnlockEvent::UnlockStory).EventName));
  }
  const std::vector<std::string>& chapters = Model().StoryContentData()->StoryContentIdList;
  // Takes the last chapter listed. The test for an empty list is needed because back() on an empty
  // vector is undefined.
  ActiveStage().ActiveChapterID = chapters.empty() ? "" : chapters.back();
  NotificationHandler::Send("ChangeStoryScene");
}

void MapViewController::OnBtnBossRush() {
  // The stage is tested first, so a player who has not cleared it gets that message even while
  // bossrushlock is set.
  if (!UnlockEvent::IsCleared("EVE0102110")) return Toast(CodeText("BOSSRUSHMAINLOCK"));
  if (bossrushlock) return Toast(CodeText("BOSSRUSHMAINLOCK2"));
  NotificationHandler::Send("ChangeBossRushDetailScene");
}

void MapViewController::OnBtnScout() {
  if (scoutLock) return Toast(CodeText("tarmeln_0128"));
  NotificationHandler::Send("ScoutCurrentInfo");
}

}  // namespace velkars
