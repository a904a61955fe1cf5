/*
 * Gives an event on the map its face and handles the clicks on it. LoadEvent picks one of four
 * faces by the event's kind and state, and the face reads its event from the campaign data. A
 * click makes the event active before it opens a panel or sends a command, since what follows
 * reads ActiveEventID. Main stages can be refreshed in place; the other faces change when their
 * spot is built anew.
 */
#include "campaign/map/EventSpot.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/CampaignLoader.h"
#include "campaign/map/MapSceneController.h"
#include "campaign/mopup/MopupViews.h"
#include "engine/render/RenderAttributes.h"
#include "model/campaign/ExpeditionDataProxy.h"

namespace velkars {

namespace {

using Sprites = std::vector<std::shared_ptr<Sprite>>;

constexpr char kResourceBase[] = "Camp_Cake_SE001";

// Grades and resource types count from 1; one beyond the pictures takes the nearest.
const std::shared_ptr<Sprite>& Numbered(const Sprites& sprites, int number) {
  // With three pictures, 0 and 1 give the first, 3 and 5 the third.
  return sprites.at(std::clamp<int>(number, 1, std::ssize(sprites)) - 1);
}

MapSceneController* SpotsMap() { return GameMediator::Shown<MapSceneController>(); }

}  // namespace

// What the faces of a main stage and a search stage share.
class CombatSpot : public Component {
 public:
  void LoadSpot(const std::string& eventId) {
    // This points into the campaign data, so a later UpdateSpot sees the current state without
    // another lookup.
    eventdata = &RequireStage(eventId);
    EventName->SetText(eventdata->EventName);
    ImgCake->SetSprite(ResMgr::GetIcon("Camp_Cake_" + eventdata->LandEsid));
    ImgLeader->SetSprite(ResMgr::GetIcon(LeaderIconName(*eventdata)));
    // Comes last, because the derived faces read eventdata in it.
    UpdateSpot();
  }
  virtual void UpdateSpot() = 0;

  void Bind(Binder& bind) override {
    BIND(bind, ImgEvent, ImgCake, ImgLeader, EventName, LockRoot, SelectRoot, BtnCard, OnBtnCard);
  }

 protected:
  // Also clears the selection mark, so a refresh of a spot deselects it.
  void SetLocked(bool isLocked) {
    SelectRoot->SetActive(false);
    LockRoot->SetActive(isLocked);
    ImgLeader->SetVisible(!isLocked);
    BtnCard->SetInteractable(!isLocked);
  }

  Ref<Image> ImgEvent;
  const CampaignCombatEvent* eventdata = nullptr;

 private:
  void OnBtnCard() {
    MapSceneController* map = SpotsMap();
    if (!map) return;
    ActiveStage().ActiveEventID = eventdata->EventID;
    // Found through the map's spots, which include those of a search, so this works in both modes.
    map->CampLoader->CenterOnEvent2(eventdata->EventID);
    SelectRoot->SetActive(true);
    NotificationHandler::Send("OpenMapPanels", {"EventInfoPanel"});
  }

  Ref<Image> ImgCake, ImgLeader;
  Ref<Text> EventName;
  Ref<Node> LockRoot, SelectRoot;
  Ref<Button> BtnCard;
};

// The face of a main stage.
class MainEventSpot : public CombatSpot {
 public:
  void UpdateSpot() override {
    const int state = eventdata->State;
    // A stage without enemies is a story stage. While it is open it shows ImgEventAVG in place of
    // ImgEvent; locked or cleared, it shows neither.
    const bool isStory = eventdata->MobDataArray.empty();
    SetLocked(state == CampaignEvent::kLocked);
    ImgEvent->SetVisible(state == CampaignEvent::kOpen && !isStory);
    ImgEventAVG->SetActive(state == CampaignEvent::kOpen && isStory);
    ImgClear->SetVisible(state == CampaignEvent::kCleared);
    // Set even when the stage is not cleared. A grade below 1 then picks the first picture, which
    // stays hidden.
    ImgClear->SetSprite(Numbered(GradeSprites, eventdata->GradeId));
    WipeRoot->SetVisible(FindRunningMopup(eventdata->EventID));
    // The wipe display gets its data only while a mopup of this stage is running.
    if (FindRunningMopup(eventdata->EventID)) WipeRoot->SetData(eventdata->EventID);
  }

  void Bind(Binder& bind) override {
    CombatSpot::Bind(bind);
    BIND(bind, ImgEventAVG, ImgClear, GradeSprites, WipeRoot);
  }

 private:
  Ref<Node> ImgEventAVG;
  Ref<Image> ImgClear;
  Sprites GradeSprites;
  Ref<WipeUIRoot> WipeRoot;
};

// The face of a search stage, which opens once the one before it is cleared.
class RandomEventSpot : public CombatSpot {
 public:
  void UpdateSpot() override {
    // Unlike a main stage, this does not read the event's own state. The answer depends on the
    // active campaign, which must be the one on the map.
    const bool isOpen = Campaigns().IsRandomEventUnlock(ActiveStage().ActiveCampaignID, eventdata->EventID);
    SetLocked(!isOpen);
    ImgEvent->SetSprite(isOpen ? EventNormal : EventLock);
  }

  void Bind(Binder& bind) override {
    CombatSpot::Bind(bind);
    BIND(bind, EventNormal, EventLock);
  }

 private:
  std::shared_ptr<Sprite> EventNormal, EventLock;
};

// The face of a resource spot to which nobody has been sent.
class ResEventSpot : public Component {
 public:
  void LoadSpot(const std::string& eventId) {
    eventdata = &RequireResourceSpot(eventId);
    EventName->SetText(eventdata->EventName);
    ImgCake->SetSprite(ResMgr::GetIcon(kResourceBase));
    ImgEvent->SetSprite(Numbered(IconSprites, eventdata->ResourceType));
  }

  void Bind(Binder& bind) override { BIND(bind, ImgEvent, ImgCake, EventName, IconSprites, OnBtnCard); }

 private:
  void OnBtnCard() {
    MapSceneController* map = SpotsMap();
    if (!map) return;
    // Must come before the picker opens, as its LoadPanel looks up this event for the title.
    ActiveStage().ActiveEventID = eventdata->EventID;
    map->OpenExpeditionPicker();
  }

  Ref<Image> ImgEvent, ImgCake;
  Ref<Text> EventName;
  Sprites IconSprites;
  const CampaignResEvent* eventdata = nullptr;
};

// The face of a resource spot with a doll at work.
class CollectSpot : public Component {
 public:
  void SetData(const std::string& eventId) {
    constexpr float kFillSeconds = 2;
    eventid = eventId;
    ImgCake->SetSprite(ResMgr::GetIcon(kResourceBase));
    ImgIcon->SetSprite(Numbered(IconSprites, RequireResourceSpot(eventId).ResourceType));
    // The button is off until the bar is full. The bar takes two seconds for any expedition and
    // does not show how far the gathering is.
    BtnSpot->SetInteractable(false);
    Tween::Fill(Progress, 1, kFillSeconds).OnComplete(this, [this] { BtnSpot->SetInteractable(true); });
    // If the model has no expedition for the event, the spot appears without a figure.
    if (const auto expedition = Model().ExpeditionData()->GetExpeditionByEventID(eventId))
      Figure->Show(expedition->CharID);
  }

  void Bind(Binder& bind) override { BIND(bind, ImgCake, ImgIcon, Progress, BtnSpot, Figure, IconSprites, OnBtn); }

 private:
  void OnBtn() {
    // The reply's handler looks at the active event to choose how the reward is shown.
    ActiveStage().ActiveEventID = eventid;
    // False asks for the ordinary end rather than a recall.
    NotificationHandler::Send("ExpeditionOver", {eventid, false});
  }

  Ref<Image> ImgCake, ImgIcon, Progress;
  Ref<Button> BtnSpot;
  Ref<MapFigure> Figure;
  Sprites IconSprites;
  std::string eventid;
};

REGISTER_COMPONENT(CampaignLine);
REGISTER_COMPONENT(EventSpot);
REGISTER_COMPONENT(MainEventSpot);
REGISTER_COMPONENT(RandomEventSpot);
REGISTER_COMPONENT(ResEventSpot);
REGISTER_COMPONENT(CollectSpot);

void CampaignLine::Bind(Binder& bind) { BIND(bind, ImgLine, RedSprite, GreySprite); }
void CampaignLine::SetRed() { ImgLine->SetSprite(RedSprite); }
void CampaignLine::SetGrey() { ImgLine->SetSprite(GreySprite); }

// Stretches and turns the line from its parent's origin to the target. A target at (30, 40) in the
// parent's space gives a length of 50 and an angle of about 53 degrees. The thickness is kept, and
// atan2 covers targets to the left and below as well.
void CampaignLine::SetLine(const Node& target) {
  Node* line = GetNode();
  const Vec3 span = line->Parent()->WorldToLocal(target.Position());
  line->SetActive(true);
  line->SetSize({std::hypot(span.x, span.y), line->Size().y});
  line->SetLocalEuler({0, 0, glm::degrees(std::atan2(span.y, span.x))});
}

void EventSpot::Bind(Binder& bind) { BIND(bind, UIRoot, CampLine); }

void EventSpot::LoadEvent(const std::string& eventId) {
  const CampaignEvent& event = RequireEvent(eventId);
  // Hidden until SetLine is called, so the last stage of a chain shows no loose line.
  CampLine->SetVisible(false);
  if (IsCombat(event) && event.EventCategory == CampaignEvent::kMainLine) {
    MainSpot = Instantiate<MainEventSpot>("MapUIs/MainUI", UIRoot);
    MainSpot->LoadSpot(eventId);
  } else if (IsCombat(event)) {
    Instantiate<RandomEventSpot>("MapUIs/RandomUI", UIRoot)->LoadSpot(eventId);
  } else if (event.State == CampaignEvent::kGathering) {
    Instantiate<CollectSpot>("MapUIs/CollectUI", UIRoot)->SetData(eventId);
  } else {
    Instantiate<ResEventSpot>("MapUIs/ResUI", UIRoot)->LoadSpot(eventId);
  }
}

void EventSpot::UpdateEvent() {
  // MainSpot is set for main stages alone, so for the other faces this does nothing.
  if (MainSpot) MainSpot->UpdateSpot();
}

}  // namespace velkars
