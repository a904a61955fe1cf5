/*
 * Builds a campaign's map from its art, puts event spots on the anchors and scrolls to the stage
 * of interest. LoadCampMap is the way in: it changes the art if the campaign is a new one, lays
 * the main or random spots, and then settles the scroll position. CampaignMap remembers its level
 * and mode to tell whether main spots can be refreshed or must be rebuilt. The loader's two ids
 * tell whether art is loaded and whether that campaign has been focused.
 */
#include "campaign/map/CampaignLoader.h"

#include "app/Game.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/EventSpot.h"
#include "campaign/map/MapPanel.h"
#include "model/GameDataCache.h"
#include "model/campaign/SearchDataProxy.h"

namespace velkars {

namespace {
// The site where the last line of a search ends, whatever the number of stages before it.
constexpr char kLastSite[] = "200";
}

REGISTER_COMPONENT(CampaignMap);
REGISTER_COMPONENT(BGSync);
REGISTER_COMPONENT(CampaignLoader);

void CampaignMap::Bind(Binder& bind) { BIND(bind, ImgMap, ImgBorder, MainRoot, RandomRoot, LvRoot); }

void CampaignMap::InitMap(const std::string& campaignId) {
  CampID = campaignId;
  const std::string& landId = RequireCampaign(CampID).Landid;
  ImgMap->SetSprite(ResMgr::GetIcon("Camp_Map_" + landId));
  ImgBorder->SetSprite(ResMgr::GetIcon("Camp_Border_" + landId));
}

void CampaignMap::AddSpot(const std::string& eventId, Node* anchor) {
  // The spot becomes a child of its anchor, and FindAnchor relies on this when it returns the
  // spot's parent.
  auto* spot = Instantiate<EventSpot>("Prefabs/CampaignView/EventSpot", anchor);
  spot->LoadEvent(eventId);
  EventSpotDic.Set(eventId, spot);
}

void CampaignMap::ClearEventSpots() {
  // Only the spots go; the anchors belong to the art and are used again. They go at once, so
  // JoinSites cannot find an old spot under an anchor.
  for (const auto& [id, spot] : EventSpotDic) spot->GetNode()->DestroyNow();
  EventSpotDic.clear();
}

Node* CampaignMap::FindAnchor(const std::string& eventId) const {
  const auto* spot = EventSpotDic.Find(eventId);
  return spot ? (*spot)->GetNode()->Parent() : nullptr;
}

void CampaignMap::LoadMainEvent(int level) {
  // The same level in main mode needs just a refresh. After a search the mode differs, so the
  // spots are rebuilt even at the same level. The initial -1 makes the first call build.
  if (level == nowlv && mapstate == MapMode::Main) return UpdateSpots();
  ClearEventSpots();
  nowlv = level;
  mapstate = MapMode::Main;
  MainRoot->SetActive(true);
  RandomRoot->SetActive(false);
  for (Node* anchor : LvRoot.at(level)->Children()) {
    // An anchor whose name is no known event stays empty.
    if (Campaigns().GetEvent(anchor->Name())) AddSpot(anchor->Name(), anchor);
  }
  // Drawn after the loop, because a line finds its target through the target's spot, which may be
  // added later than its own.
  DrawMainLines();
}

void CampaignMap::UpdateSpots() {
  if (mapstate == MapMode::Random) return;
  for (const auto& [id, spot] : EventSpotDic) spot->UpdateEvent();
  DrawMainLines();
}

void CampaignMap::DrawMainLines() {
  for (const auto& [id, spot] : EventSpotDic) {
    // EventPoint names the stage that the line leads to. If that stage has no spot on this level,
    // no line is drawn. The line is grey while the target is locked and red otherwise.
    const std::string& next = RequireEvent(id).EventPoint;
    if (const Node* target = FindAnchor(next)) {
      spot->CampLine->SetLine(*target);
      RequireEvent(next).State == CampaignEvent::kLocked ? spot->CampLine->SetGrey() : spot->CampLine->SetRed();
    }
  }
}

void CampaignMap::LoadRandomEvent() {
  // Random spots are rebuilt on every call, since UpdateSpots passes them over.
  ClearEventSpots();
  mapstate = MapMode::Random;
  MainRoot->SetActive(false);
  RandomRoot->SetActive(true);
  for (Node* site : RandomRoot->Children()) {
    if (const CampaignEvent* event = Campaigns().GetRandomEventBySetId(CampID, site->Name()))
      AddSpot(event->EventID, site);
  }
}

void CampaignMap::DrawRandomLines(int passCount, int totalCount) {
  // Joins the sites that lie after the passed ones. With 2 passed of 5, the lines run from 3 to 4
  // and from 4 to 200. With 4 passed of 5 the loop does not run.
  for (int site = passCount + 1; site < totalCount; ++site) {
    JoinSites(std::to_string(site), site + 1 < totalCount ? std::to_string(site + 1) : kLastSite);
  }
}

void CampaignMap::JoinSites(const std::string& from, const std::string& to) {
  const Ref<Node> start = FindSite(from), end = FindSite(to);
  // The line belongs to the spot at its start, so a site without a spot draws nothing, and neither
  // does a missing end.
  if (auto* spot = start && end ? start->GetInChildren<EventSpot>() : nullptr) spot->CampLine->SetLine(*end);
}

void BGSync::Bind(Binder& bind) { BIND(bind, SRect, ImgFar, ImgMid, ImgNear); }

void BGSync::SetBG(const std::string& landId) {
  ImgFar->SetSprite(ResMgr::GetIcon(fmt::format("Camp_BG_{}_Far", landId)));
  ImgMid->SetSprite(ResMgr::GetIcon(fmt::format("Camp_BG_{}_Mid", landId)));
  ImgNear->SetSprite(ResMgr::GetIcon(fmt::format("Camp_BG_{}_Near", landId)));
}

void BGSync::ShowBG(bool show) {
  SetVisible(show);
  ImgNear->SetVisible(show);
}

void BGSync::OnLateFrame() {
  // Scrolling can overshoot the ends, and the clamp keeps the layers from baring their edges.
  const float share = std::clamp(SRect->HorizontalPosition(), 0.f, 1.f);
  for (Image* layer : {ImgFar.Get(), ImgMid.Get(), ImgNear.Get()}) {
    Node* node = layer->GetNode();
    // A layer moves by the width it has beyond this node, so wider layers move faster. One of 1500
    // over a node of 1000 stands at -250 when the map is half scrolled.
    const Vec2 position(-(node->Size().x - GetNode()->Size().x) * share, node->AnchoredPosition().y);
    if (position != node->AnchoredPosition()) node->SetAnchoredPosition(position);
  }
}

void CampaignLoader::Bind(Binder& bind) { BIND(bind, SRect, CampHolder, ViewPoint, ViewPoint2, BGControl); }

void CampaignLoader::LoadCampMap(const std::string& campaignId, MapMode mode) {
  const Campaign& campaign = RequireCampaign(campaignId);
  // This has to come before the map and background are shown, because LoadArt starts with
  // UnloadMap, which hides both.
  if (campaignId != CampID) LoadArt(campaignId);
  SetVisible(true);
  BGControl->SetBG(campaign.Landid);
  BGControl->ShowBG(true);
  // A search map returns before the focusing, so a waiting JumpToEvent is kept for the main map.
  if (mode == MapMode::Random) return LoadRandomEvent();
  campmap->LoadMainEvent(campaign.saveLevel);
  FocusMainMap();
}

void CampaignLoader::LoadArt(const std::string& campaignId) {
  UnloadMap();
  const Template art = ResMgr::GetTemplate(campaignId, "campaign");
  if (!art) Fail("campaign \"{}\" has no map", campaignId);
  campmap = art.Instantiate<CampaignMap>(CampHolder);
  // CampID is set once the template is found, so a campaign without art is never taken for the
  // loaded one.
  campmap->InitMap(CampID = campaignId);
  CampHolder->SetSize(campmap->GetNode()->Size());
  CampHolder->SetAnchoredPosition({0, 0});
}

void CampaignLoader::UnloadMap() {
  // A running scroll moves the holder, not the map, and would otherwise carry on under the next
  // one.
  Tween::KillAll(CampHolder.Get());
  CampHolder->DestroyChildren();
  // With CampID empty, even the same campaign loads its art again.
  CampID = firstLoadCampid = "";
  BGControl->ShowBG(false);
  SetVisible(false);
}

void CampaignLoader::UpdateSpots() {
  if (campmap) campmap->UpdateSpots();
}

void CampaignLoader::LoadRandomEvent() {
  if (std::exchange(firstLoadRandom, false)) {
    // A scroll still under way would pull the map off its left end again.
    Tween::KillAll(CampHolder.Get());
    SRect->SetHorizontalPosition(0);
  }
  campmap->LoadRandomEvent();
  // Lines need a search in progress and a search state of idle; otherwise the spots stand without
  // them.
  if (Campaigns().GetActiveCampaign().empty() || Model().SearchData()->State != SearchDataProxy::kIdle) return;
  if (const auto progress = Campaigns().GetRandomEventProgress(CampID))
    campmap->DrawRandomLines(progress->passed, progress->total);
}

void CampaignLoader::FocusMainMap() {
  GameDataCache& cache = GameDataCache::Instance();
  // A requested jump goes before all else. One for another campaign stays in the cache for that
  // campaign, and this map is then left where it is.
  if (!cache.JumpToEvent.empty()) {
    if (RequireEvent(cache.JumpToEvent).CampaignID == CampID) CenterOnEvent(std::exchange(cache.JumpToEvent, {}));
    return;
  }
  // The exchange gives the id focused before. If it is this campaign, the player's own scroll
  // position is kept.
  if (std::exchange(firstLoadCampid, CampID) == CampID) return;
  const int level = RequireCampaign(CampID).saveLevel;
  // The last stage used at this difficulty comes first, then the newest one. With neither, the map
  // does not move.
  const std::string last = cache.LastEventDic.ValueOr(CampID).ValueOr(level);
  if (!last.empty()) return CenterOnEvent(last);
  if (const CampaignEvent* newest = Campaigns().getNewestEventidByLv(CampID, level)) CenterOnEvent(newest->EventID);
}

void CampaignLoader::CenterOnEvent(const std::string& eventId) {
  CenterOn(campmap->FindAnchor(eventId), ViewPoint.Get());
}
void CampaignLoader::CenterOnEvent2(const std::string& eventId) {
  CenterOn(campmap->FindAnchor(eventId), ViewPoint2.Get());
}
void CampaignLoader::CenterOnEventBySiteID(const std::string& siteId) {
  CenterOn(campmap->FindSite(siteId).Get(), ViewPoint.Get());
}

void CampaignLoader::CenterOn(const Node* anchor, const Node* viewPoint) {
  if (!anchor) return;
  // Stops the scroll view's own motion, which would work against the tween.
  SRect->StopMovement();
  const float shift =
      CampHolder->WorldToLocal(anchor->Position()).x - CampHolder->WorldToLocal(viewPoint->Position()).x;
  // The map can move left by what exceeds the view. For a narrower map this is 0, which also keeps
  // the clamp's limits in order.
  const float range = std::max(0.f, CampHolder->Size().x - SRect->GetNode()->Size().x);
  Tween::KillAll(CampHolder.Get());
  // With the anchor at 900, the view point at 400 and the holder at -100, the shift is 500 and the
  // target -600. A map of 2000 in a view of 1200 allows down to -800, so -600 stands, while -1000
  // would stop at -800.
  Tween::AnchorPosX(CampHolder, std::clamp(CampHolder->AnchoredPosition().x - shift, -range, 0.f), kMapFadeSeconds);
}

}  // namespace velkars
