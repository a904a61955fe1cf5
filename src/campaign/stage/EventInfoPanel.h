#pragma once

#include <memory>
#include <vector>

#include "campaign/map/MapPanel.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Button;
struct CampaignCombatEvent;
struct CampaignEvent;
class EventDropLoader;
class Image;
class ScrollView;
class Text;

// The active stage beside the map: what it is, what it gives, and the ways to a battle or a mop-up.
class EventInfoPanel : public MapPanel {
 public:
  void LoadPanel() override;
  void OnPanelClose() override;
  // Shows the battles left today, and lets the buttons follow.
  void UpdateHardRemain();
  void Bind(Binder& bind) override;

 private:
  enum class ButtonState { Go, CanMop, Mopping, MopOver };
  enum class Badge { MainStage, OtherStage, ResourceSpot };

  void OnDisable() override { backKey_.GiveBack(); }
  void ShowStage(const CampaignCombatEvent& stage);
  void ShowResourceSpot();
  void ShowMopup(const CampaignCombatEvent& stage);
  void ShowBadge(Badge badge);
  void SetButtonState(ButtonState state);
  void SubmitMopup();

  void OnBtnGo();
  void OnBtnGoMop();
  void OnBtnWipeCancel();
  void OnBtnWipeGet();
  void OnBtnReset();
  void OnBtnBack();
  void OnBtnHXH();
  void OnBtnHXHBack();

  Ref<Node> MoveRoot, HardRoot, HxhRoot, HxhPanelRoot, BtnReset;
  Ref<EventDropLoader> Loader;
  Ref<Text> EventName, TxtDesc, TxtRemain, TxtCount, TxtHXH, TxtMop, TxtMopRemain;
  Ref<Image> EventBG, ImgResType;
  Ref<Button> BtnGo, BtnGo2, BtnMop, BtnBack;
  Ref<ScrollView> Srect;
  std::vector<Ref<Node>> ImgType, BtnStateRoot;

  const CampaignEvent* EventData = nullptr;
  int count = 0;
  // The text that says why no mop-up can start; empty when one can.
  std::string mopRefusal_;
  BackKeyHold backKey_{this};
};

}  // namespace velkars
