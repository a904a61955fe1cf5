#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace velkars {

class EventSpot;
class Image;
class ScrollView;

// The main stages of the saved difficulty, or what a search has found.
enum class MapMode { Main = 1, Random };

// The root of a campaign's art, whose anchors carry the spots. Main anchors are named by stage, random ones by site.
class CampaignMap : public Component {
 public:
  void InitMap(const std::string& campaignId);
  void LoadMainEvent(int level);
  void LoadRandomEvent();
  void DrawRandomLines(int passCount, int totalCount);
  void UpdateSpots();

  // None for a stage that has no spot now.
  Node* FindAnchor(const std::string& eventId) const;
  Ref<Node> FindSite(const std::string& siteId) const { return RandomRoot->Find(siteId); }

  void Bind(Binder& bind) override;

 private:
  void AddSpot(const std::string& eventId, Node* anchor);
  void ClearEventSpots();
  void DrawMainLines();
  void JoinSites(const std::string& from, const std::string& to);

  std::string CampID;
  Ref<Image> ImgMap, ImgBorder;
  Ref<Node> MainRoot, RandomRoot;
  std::vector<Ref<Node>> LvRoot;
  OrderedMap<std::string, Ref<EventSpot>> EventSpotDic;
  int nowlv = -1;
  MapMode mapstate = MapMode::Main;
};

// The three scenery layers, which move at their own speeds as the map scrolls.
class BGSync : public Component {
 public:
  void SetBG(const std::string& landId);
  void ShowBG(bool show);
  void Bind(Binder& bind) override;

 private:
  void OnLateFrame() override;

  Ref<ScrollView> SRect;
  Ref<Image> ImgFar, ImgMid, ImgNear;
};

// Loads a campaign's art into the scroll view, and decides where it is centred.
class CampaignLoader : public Component {
 public:
  // Also shows the map and its background.
  void LoadCampMap(const std::string& campaignId, MapMode mode);
  // Also hides them. The next campaign is focused afresh.
  void UnloadMap();
  bool IsLoaded() const { return static_cast<bool>(campmap); }
  void UpdateSpots();

  // These do nothing for a stage or site without an anchor. The second leaves room for the stage panel.
  void CenterOnEvent(const std::string& eventId);
  void CenterOnEvent2(const std::string& eventId);
  void CenterOnEventBySiteID(const std::string& siteId);

  void Bind(Binder& bind) override;

  bool firstLoadRandom = true;  // The next random map starts at its left end.

 private:
  void LoadArt(const std::string& campaignId);
  void LoadRandomEvent();
  void FocusMainMap();
  void CenterOn(const Node* anchor, const Node* viewPoint);

  Ref<ScrollView> SRect;
  Ref<Node> CampHolder, ViewPoint, ViewPoint2;
  Ref<BGSync> BGControl;
  Ref<CampaignMap> campmap;
  std::string CampID, firstLoadCampid;
};

}  // namespace velkars
