#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scene/SceneRoot.h"

namespace velkars {

class BGSync;
struct CampaignEvent;
class CampaignLoader;
class CampaignRewardDetailWin;
class CampaignViewController;
class ChallengePanel;
class CharDropDetail;
class EventInfoPanel;
class MapViewController;
class MopInfoWindow;
class MultipleRoot;
class ResetEventWinItem;
class ResetEventWinToken;
struct Settlement;
class SettlementRoot;

// The root of the map scene: opens its panels by name and holds what they share.
class MapSceneController : public SceneRoot {
 public:
  static constexpr char kScene[] = "MapViewScene";
  // Set while the player is away setting up a mop-up. It outlives the scene, which may be unloaded meanwhile.
  static inline bool InMopup = false;

  void InitializeScene() override;
  void OnEnterScene();
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  // The doll picker lies over the search map without entering the panel stack.
  void OpenExpeditionPicker();

  void SetBlur(int layer);
  void EndBlur() { SetBlur(0); }
  void SetMask(bool show) { MapMask->SetActive(show); }

  void Bind(Binder& bind) override;

  Ref<CampaignLoader> CampLoader;
  Ref<BGSync> BGControl;
  Ref<MapViewController> _MapPanel;
  Ref<CampaignViewController> _CampaignPanel;
  Ref<EventInfoPanel> _EventInfoPanel;
  Ref<ChallengePanel> _ChallengePanel;
  Ref<ResetEventWinItem> ResetEventItem;
  Ref<ResetEventWinToken> ResetEventToken;
  Ref<CampaignRewardDetailWin> RewardWin;
  Ref<CharDropDetail> CharDrop;
  Ref<SettlementRoot> MopResultWin;
  Ref<MopInfoWindow> MopInfoWin;
  Ref<MultipleRoot> MRoot;

  // Shared with the search and expedition panels.
  int OrderID = -1;
  bool IsFastSearch = false, NeedStartSearch = false, OnExpedition = false;
  std::shared_ptr<Settlement> s;
  // A settlement's doll rows hold the state after the gain, so the level before is taken as it is applied.
  int LevelBefore = 0;
  std::vector<CampaignEvent*> SearchResultList;
  Signal<> SearchInfoRequested, ExpeditionStarted;

 private:
  Ref<Node> MapMask;
  std::vector<Ref<Node>> BlurSources;
};

}  // namespace velkars
