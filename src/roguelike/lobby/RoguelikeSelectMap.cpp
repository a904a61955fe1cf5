/*
 * Runs the expedition lobby, where the player picks a zone and a difficulty and then moves on to
 * the doll plane. The chosen map id and mode live in the scene controller, so they outlast this
 * panel's own widgets, and CheckSelect reads them back on opening. A zone change flows from
 * SelectZon through UpdateZonData to the information side, then into SelectMode, which redraws the
 * buttons and the score. Init must run before OpenTwieen, since it records the home positions that
 * the slides are measured from. Entry costs are judged in one place, and the resulting code
 * decides whether a tap opens the doll plane or shows a message.
 */
#include "roguelike/lobby/RoguelikeSelectMap.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/topbar/TopBarController.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/RoguelikeZon.h"
#include "model/social/UserRank.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/base/RoguelikeBaseProject.h"
#include "roguelike/map/RogueMapControl.h"
#include "ui/items/ItemBox.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(RoguelikeSelectMap);
REGISTER_COMPONENT(RoguelikeSelectMap_LevelSelect);
REGISTER_COMPONENT(RoguelikeSelectMap_LevelButton);
REGISTER_COMPONENT(RoguelikeSelectMap_LevelInfo);

namespace {

constexpr int kRoguelikeSelectMapZones = 3;
constexpr int kRoguelikeSelectMapModes = 3;
// The fades of the information side share this id, so SetZoneData can stop a running chain without
// holding a handle to whichever fade is current.
constexpr char kInfoAnim[] = "RoguelikeSelectedMapUpdateAnim";
// Three minutes in milliseconds, the same unit as the rank page's timestamp and the server time it
// is compared with.
constexpr long long kRankAge = 3 * 60 * 1000;
constexpr size_t kRewardCardsWithoutArrows = 6;
constexpr float kDescriptionWithoutArrows = 80;
const Color kShort{1, 0, 0, 1};

// Null when the scene is not on show. It is asked for again at each use instead of being kept,
// because a fade or a tap may outlive the scene.
RoguelikeSceneController* RoguelikeSelectMapRoot() { return GameMediator::Shown<RoguelikeSceneController>(); }
// Gives an empty Ref when the scene is gone, so callers test the result before reaching for the
// lobby's parts.
Ref<RoguelikeSelectMap> RoguelikeSelectMapLobby() {
  RoguelikeSceneController* root = RoguelikeSelectMapRoot();
  return root ? root->SelectMap() : Ref<RoguelikeSelectMap>();
}

std::shared_ptr<Sprite> Art(const std::string& name) { return RoguelikeSceneController::GetTypeRes(name); }

// Any index outside the list reads as 0. SelectMode takes that as a closed mode and SetScore as an
// unranked one, so a short or empty list from the data needs no check of its own.
int At(const std::vector<int>& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0;
}

// An item the player has none of counts as held zero times.
int HeldCount(const std::string& itemId) {
  const Item* held = Model().ItemData()->GetItem(itemId);
  return held ? held->NowNum : 0;
}

}  // namespace

// The stamina test comes last and overwrites the item's, so when both are short the stamina code
// is returned. Holding exactly the cost is enough for either. Callers read a negative result as
// ready and zero or above as refused.
int RogueEntryError(const RoguelikeZon& zone) {
  int error = kLobbyReady;
  if (HeldCount(zone.CostItem) < zone.CostCount) error = kLobbyItemShort;
  if (Model().PlayerData()->OilCount < zone.CostResCount) error = kLobbyStaminaShort;
  return error;
}

// Null for an empty or unknown id. The pointer belongs to the data library and is the same one the
// selector keeps in its zone list, which lets SetZoneData compare zones by address.
const RoguelikeZon* RogueZone(const std::string& mapId) {
  if (mapId.empty()) return nullptr;
  const auto* zone = BaseDataLibrary::Instance().RoguelikeZonDic.Find(mapId);
  return zone ? zone->get() : nullptr;
}

// Picks the zone to settle on when a drag ends. The row's position is 0 at the first zone and one
// spacing lower for each further one; beyond either end the result is that end's zone.
int RogueZoneAfterDrag(float position, float movedX) {
  if (position >= 0) return 0;
  if (position <= -(kRoguelikeSelectMapZones - 1) * RoguelikeSelectMap_LevelSelect::ZonImageSpacing)
    return kRoguelikeSelectMapZones - 1;
  const float spacing = RoguelikeSelectMap_LevelSelect::ZonImageSpacing;
  // About a tenth of a spacing in the direction of the drag turns the page. Dragged left to -0.15
  // spacings, 0.9 + 0.15 = 1.05 cuts down to zone 1; dragged right from zone 1 to -0.85, 0.1 +
  // 0.85 = 0.95 cuts down to zone 0.
  const float share = movedX < 0 ? 0.9f : 0.1f;
  return std::abs(static_cast<int>((spacing * share - position) / spacing));
}

// The cost item's icon and count, and the stamina; shared by the zone view and the doll plane.
int ShowRogueCost(const RoguelikeZon& zone, const Ref<Image>& icon, const Ref<Text>& count, const Ref<Text>& stamina,
                  const Ref<Image>& tip) {
  const Item* held = Model().ItemData()->GetItem(zone.CostItem);
  if (held) icon->SetSprite(ResMgr::GetIcon("Icon_Item_" + held->Icon));
  const int error = RogueEntryError(zone);
  // Worked out apart from the error code, which names a single shortage. With both short the code
  // is the stamina's, yet the item's count still turns red and its tip still shows.
  const bool itemShort = HeldCount(zone.CostItem) < zone.CostCount;
  count->SetText(std::to_string(zone.CostCount));
  count->SetColor(itemShort ? kShort : Color::White());
  tip->GetNode()->SetActive(itemShort);
  stamina->SetText(std::to_string(zone.CostResCount));
  stamina->SetColor(error == kLobbyStaminaShort ? kShort : Color::White());
  return error;
}

// A timestamp below 1 counts as never fetched. The limit itself is still fresh: an age of 180000
// ms passes and 180001 does not.
bool IsRankFresh(long long milliseconds, long long serverMilliseconds) {
  return milliseconds >= 1 && serverMilliseconds - milliseconds <= kRankAge;
}

// The panel.

void RoguelikeSelectMap::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, CGRoot, Group_L, Group_R, Group_D, BackGround, TopBarItem_Image, TopBarItem, TopBarItem_Count,
       LevelSelectController, LevelInfoController, SelectDollPlane, OnQuicklyBuy);
}

void RoguelikeSelectMap::Init() {
  // False means the zone view and true the doll plane. The value survives closing, so the lobby
  // reopens on the plane it was left on.
  MapOrDoll = false;
  // The homes are read before any slide has moved the groups. Read later, they could catch a group
  // in mid-slide, and each target computed from them would be off.
  homeL_ = Group_L->GetNode()->AnchoredPosition();
  homeR_ = Group_R->GetNode()->AnchoredPosition();
  homeD_ = Group_D->GetNode()->AnchoredPosition();
  LevelSelectController->Init();
  BackGround->SetSprite(Art("RogueSelect_BG"));
  LevelInfoController->ItemTip->SetSprite(Art("RogueSelect_TipIcon_UseItem"));
  SelectDollPlane->ItemTip->SetSprite(Art("RogueSelect_TipIcon_UseItem"));
  SelectDollPlane->Init();
}

void RoguelikeSelectMap::OnQuicklyBuy() { NotificationHandler::Send("GetSingleShop", {"2"}); }

// Passing true stops SetScore from asking for the rank again. Otherwise an answer that left the
// page absent or stale would set off a request, whose answer would set off the next.
void RoguelikeSelectMap::RankArrived() {
  if (auto* root = RoguelikeSelectMapRoot()) LevelInfoController->SetScore(root->SelectModeIndex, true);
}

// Puts each group at its starting offset for the remembered plane and then plays the entrance.
// Both earlier sequences are killed first, because they move the same nodes.
void RoguelikeSelectMap::OpenTwieen() {
  AnimShowPlane.Kill();
  AnimChangePlane.Kill();
  AnimShowPlane = Tween::Sequence(this);
  SetVisible(true);
  CGRoot->interactable = true;
  Group_D->GetNode()->SetActive(true);
  LevelSelectController->CheckSelect(MapOrDoll);
  TopBarManager::Instance().LoadTopBar(RoguelikeSceneController::kScene,
                                       MapOrDoll ? "RoguelikeSetTeamView" : "RoguelikeSelectedMapView");
  RoguelikeSelectMap_SelectDoll& plane = *SelectDollPlane;
  if (MapOrDoll) {
    // On the doll plane the back key and the top bar's back button both lead to the zone view
    // instead of out of the lobby.
    key_.Take({this, [this] { ChangeDollOrMap(false); }});
    TopBarManager::Instance().TopBar->SetCoustomBack({this, [this] { ChangeDollOrMap(false); }});
    plane.SetUI(true);
    plane.RT_Root->SetAnchoredPosition({0, -100});
    plane.CG_Root->SetAlpha(0);
    plane.RT_Root->SetActive(true);
    // The zone groups are left as a finished change to the doll plane leaves them: inactive,
    // transparent and 300 to the left of home. The way back can then slide them in as usual.
    for (const auto& [group, home] : {std::pair{Group_L, homeL_}, std::pair{Group_R, homeR_}}) {
      group->GetNode()->SetActive(false);
      group->SetAlpha(0);
      group->GetNode()->SetAnchoredPosition(home - Vec2{300, 0});
    }
    Group_D->SetAlpha(0);
    Group_D->GetNode()->SetAnchoredPosition(homeD_ - Vec2{0, 136});
    AnimShowPlane.Insert(0, Tween::Fade(CGRoot, 1, 0.2f))
        .Insert(0.2f, Tween::Fade(plane.CG_Root, 1, 0.3f))
        .Insert(0.2f, Tween::AnchorPos(plane.RT_Root, {0, 0}, 0.3f))
        .Insert(0.35f, Tween::Fade(Group_D, 1, 0.3f))
        .Insert(0.35f, Tween::AnchorPosY(Group_D->GetNode(), homeD_.y, 0.3f));
  } else {
    // The hidden doll plane waits 300 to the right, which is where ChangeDollOrMap starts sliding
    // it from and where it returns it.
    plane.RT_Root->SetAnchoredPosition({300, 0});
    plane.CG_Root->SetAlpha(0);
    plane.RT_Root->SetActive(false);
    CGRoot->SetAlpha(0);
    Group_L->GetNode()->SetActive(true);
    Group_R->GetNode()->SetActive(true);
    Group_L->SetAlpha(0);
    Group_L->GetNode()->SetAnchoredPosition(homeL_ - Vec2{300, 0});
    Group_R->SetAlpha(0);
    // On opening, this group enters from the right. A change of plane moves it through the left
    // instead, so the sign here differs from the one in ChangeDollOrMap.
    Group_R->GetNode()->SetAnchoredPosition(homeR_ + Vec2{300, 0});
    Group_D->SetAlpha(0);
    Group_D->GetNode()->SetAnchoredPosition(homeD_ - Vec2{0, 136});
    AnimShowPlane.Insert(0.1f, Tween::Fade(CGRoot, 1, 0.2f))
        .Insert(0.3f, Tween::Fade(Group_L, 1, 0.3f))
        .Insert(0.3f, Tween::AnchorPos(Group_L->GetNode(), homeL_, 0.3f))
        .Insert(0.45f, Tween::Fade(Group_R, 1, 0.3f))
        .Insert(0.45f, Tween::AnchorPos(Group_R->GetNode(), homeR_, 0.3f))
        .Insert(0.6f, Tween::Fade(Group_D, 1, 0.3f))
        .Insert(0.6f, Tween::AnchorPosY(Group_D->GetNode(), homeD_.y, 0.3f));
  }
  // Loading is reported only when the last slide ends: at 0.6 + 0.3 = 0.9 s for the zone view, or
  // 0.35 + 0.3 = 0.65 s for the doll plane.
  AnimShowPlane.OnComplete(this, [this] { ReportLoaded(); });
}

// Slides between the zone view and the doll plane in half a second. A request for the plane
// already shown is dropped, as is one made during the opening slide, which drives the same groups.
void RoguelikeSelectMap::ChangeDollOrMap(bool isDoll) {
  // A change begun while the lobby fades out would be cut with the lobby and leave input shut.
  if (isClosing || isDoll == MapOrDoll || AnimShowPlane.IsPlaying()) return;
  AnimChangePlane.Kill();
  AnimChangePlane = Tween::Sequence(this);
  LevelSelectController->ChangeDollView(isDoll);
  // Input stays shut until the sequence completes, and the completion below is what opens it
  // again.
  IgnoreUserAction(true);
  RoguelikeSelectMap_SelectDoll& plane = *SelectDollPlane;
  TopBarController& bar = *TopBarManager::Instance().TopBar;
  if (isDoll) {
    plane.SetUI(true);
    key_.Take({this, [this] { ChangeDollOrMap(false); }});
    TopBarManager::Instance().LoadTopBar(RoguelikeSceneController::kScene, "RoguelikeSetTeamView");
    bar.SetCoustomBack({this, [this] { ChangeDollOrMap(false); }});
    // Whatever is about to appear is activated before its fade, while whatever leaves is
    // deactivated only on completion, so both sides are visible during the slide.
    plane.RT_Root->SetActive(true);
    AnimChangePlane.Insert(0, Tween::Fade(Group_L, 0, 0.5f))
        .Insert(0, Tween::AnchorPosX(Group_L->GetNode(), homeL_.x - 300, 0.5f))
        .Insert(0, Tween::Fade(Group_R, 0, 0.5f))
        .Insert(0, Tween::AnchorPosX(Group_R->GetNode(), homeR_.x - 300, 0.5f))
        .Insert(0, Tween::Fade(plane.CG_Root, 1, 0.5f))
        .Insert(0, Tween::AnchorPosX(plane.RT_Root, 0, 0.5f));
  } else {
    key_.GiveBack();
    TopBarManager::Instance().LoadTopBar(RoguelikeSceneController::kScene, "RoguelikeSelectedMapView");
    bar.SetCoustomBack(nullptr);
    Group_L->GetNode()->SetActive(true);
    Group_R->GetNode()->SetActive(true);
    AnimChangePlane.Insert(0, Tween::Fade(Group_L, 1, 0.5f))
        .Insert(0, Tween::AnchorPosX(Group_L->GetNode(), homeL_.x, 0.5f))
        .Insert(0, Tween::Fade(Group_R, 1, 0.5f))
        .Insert(0, Tween::AnchorPosX(Group_R->GetNode(), homeR_.x, 0.5f))
        .Insert(0, Tween::Fade(plane.CG_Root, 0, 0.5f))
        .Insert(0, Tween::AnchorPosX(plane.RT_Root, 300, 0.5f));
  }
  AnimChangePlane.OnComplete(this, [this, isDoll] {
    // The flag flips only at the end, so during the slide it still names the plane being left.
    MapOrDoll = isDoll;
    IgnoreUserAction(false);
    if (isDoll) {
      Group_L->GetNode()->SetActive(false);
      Group_R->GetNode()->SetActive(false);
    } else {
      SelectDollPlane->RT_Root->SetActive(false);
    }
  });
}

// Fades the lobby out over 0.3 s. The back key is returned and taps are shut off at once, while
// the flag set here holds off a change of plane until the fade is over.
void RoguelikeSelectMap::CloseView() {
  key_.GiveBack();
  isClosing = true;
  CGRoot->interactable = false;
  Tween::Fade(CGRoot, 0, 0.3f).OnComplete(this, [this] {
    SetVisible(false);
    isClosing = false;
    // Leaving the scene may have ended it while the lobby faded.
    if (auto* root = RoguelikeSelectMapRoot()) root->ClearSelectMap();
  });
}

void RoguelikeSelectMap::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

void RoguelikeSelectMap::UpdatePanel() {
  UIPanel::UpdatePanel();
  // With no zone given, the selector looks up the one the scene controller has saved, which brings
  // the top bar's item count up to date.
  LevelSelectController->UpdateZonData(nullptr);
}

void RoguelikeSelectMap::InRoguelikeMap() {
  CloseView();
  if (auto* root = RoguelikeSelectMapRoot()) root->LoadPanel(RoguelikeSceneController::kMapPanel);
}

// An empty id or an item the player has no record of hides the top bar's slot. The item is also
// kept for ShowTip, which puts its name into the shortage message.
void RoguelikeSelectMap::SetTopItem(const std::string& itemId) {
  UseItem = itemId.empty() ? nullptr : Model().ItemData()->GetItem(itemId);
  if (UseItem) {
    TopBarItem_Count->SetText(std::to_string(UseItem->NowNum));
    TopBarItem_Image->SetSprite(ResMgr::GetIcon("Icon_Item_" + UseItem->Icon));
  }
  TopBarItem->SetActive(UseItem != nullptr);
}

void RoguelikeSelectMap::ShowTip(int errorCode) {
  switch (errorCode) {
    case kLobbyNoDoll:
      return Toast(ResMgr::GetCodeTxt("provak_RLM_07", "飞空艇远征至少需要一名成员！"));
    case kLobbyStaminaShort:
      return Toast(CodeText("100"));
    case kLobbyItemShort:
      if (UseItem) Toast(CodeText("322", UseItem->Name));
      return;
    default:
      return;
  }
}

// The zone selector.

void RoguelikeSelectMap_LevelSelect::Bind(Binder& bind) {
  BIND(bind, BackGround, Effect, ModeTip, ZoneSize, ZonImage, SelectArrow, ButtonList, ButtonRow, OnPrev, OnNext);
}

// Loads the zones and the art, records the button slots and starts the idle loops. The zone's
// place in the list is also its place in the image row.
void RoguelikeSelectMap_LevelSelect::Init() {
  ZonList.clear();
  for (const auto& [id, zone] : BaseDataLibrary::Instance().RoguelikeZonDic) ZonList.push_back(zone.get());
  // The paging is built for exactly three zones. Any other number empties the list, and the
  // selection methods treat an empty list as a reason to do nothing.
  if (ZonList.size() != kRoguelikeSelectMapZones) {
    ZonList.clear();
    return Log::Debug("战术地图前端配置表难度数量不对！文件为：RogueZoneData");
  }
  // Set before the art is requested below, and also before the requests that the panel's Init
  // makes once this call returns.
  if (auto* root = RoguelikeSelectMapRoot()) root->ResType = ParseInt(ZonList[0]->MapType);
  EventTrigger& drags = *BackGround->GetNode()->GetOrAdd<EventTrigger>();
  drags.DragBegan.Connect(this, [this](PointerEvent& event) { DragStart(event); });
  drags.Dragged.Connect(this, [this](PointerEvent& event) { DragImage(event); });
  drags.DragEnded.Connect(this, [this](PointerEvent& event) { DragEnd(event); });
  const std::shared_ptr<Sprite> glow = Art("RogueSelect_Level_ButtonEffect");
  BackGround->SetSprite(Art("RogueSelect_Level_BG"));
  Effect->SetSprite(Art("RogueSelect_Level_Effect"));
  // Each button stands in a slot of the row: its home is the slot's place.
  Layout::Rebuild(ButtonRow);
  ButtonPosition.clear();
  for (int i = 0; i < static_cast<int>(ButtonList.size()); ++i) {
    ButtonPosition.push_back(ButtonList[i]->RT_Root->Parent()->AnchoredPosition());
    ButtonList[i]->Init(i, glow, i);
    if (i < static_cast<int>(ZonImage.size()))
      ZonImage[i]->SetSprite(Art(fmt::format("RogueSelect_Level_Image_{}", i + 1)));
  }
  Effect->SetAlpha(1);
  // Each idle loop ends on the value it starts from, 1 for the glow and 5 or -5 for the arrows, so
  // repeating it causes no jump.
  AnimEffect =
      Tween::Sequence(this).Insert(0, Tween::Fade(Effect, 0.3f, 2)).Insert(2, Tween::Fade(Effect, 1, 2)).Loops(-1);
  SelectArrow[0]->SetAnchoredPosition({5, 0});
  SelectArrow[1]->SetAnchoredPosition({-5, 0});
  AnimArrow = Tween::Sequence(this)
                  .Insert(0, Tween::AnchorPosX(SelectArrow[0], 15, 1))
                  .Insert(0, Tween::AnchorPosX(SelectArrow[1], -15, 1))
                  .Insert(1, Tween::AnchorPosX(SelectArrow[0], 5, 1))
                  .Insert(1, Tween::AnchorPosX(SelectArrow[1], -5, 1))
                  .Loops(-1);
  CurZoneIndex = 0;
}

// Restores the saved zone and mode without animation. A saved map id that matches no zone falls
// back to the first one.
void RoguelikeSelectMap_LevelSelect::CheckSelect(bool dollPlaneShown) {
  const RoguelikeSceneController* root = RoguelikeSelectMapRoot();
  if (ZonList.empty() || !root) return;
  CurZoneIndex = 0;
  for (int i = 0; i < kRoguelikeSelectMapZones; ++i) {
    if (ZonList[i]->MapId == root->SelectedMapId) CurZoneIndex = i;
  }
  // Must be read before SelectZon, which ends in SelectMode and writes the controller's mode back
  // from this field.
  CurModeIndex = root->SelectModeIndex;
  SelectZon(CurZoneIndex, false);
  // SelectZon has just started animated button changes. This second call stops them and puts the
  // buttons straight into their final look.
  SelectMode(CurModeIndex, false);
  if (!dollPlaneShown) return;
  for (int i = 0; i < static_cast<int>(ButtonList.size()); ++i) {
    RoguelikeSelectMap_LevelButton& button = *ButtonList[i];
    const bool current = i == CurModeIndex;
    button.CG_Root->SetAlpha(current ? 1 : 0);
    // A button's position is relative to its own slot, so reaching the first slot takes the
    // difference of the two. With slots at x = 0, 200 and 400, button 2 goes to -400. These are
    // the same end values that ChangeDollView slides to.
    button.RT_Root->SetAnchoredPosition(current ? ButtonPosition[0] - ButtonPosition[i] : Vec2{-300, 0});
    button.CG_Root->interactable = false;
    button.Text_Level->SetAlpha(current ? 1 : 0);
  }
  ModeTip->SetAlpha(0);
}

// Makes a zone current and passes it on to the scene controller, the information side and the mode
// buttons. An index out of range is clamped to the nearest zone.
void RoguelikeSelectMap_LevelSelect::SelectZon(int index, bool animated) {
  if (ZonList.empty()) return;
  CurZoneIndex = std::clamp(index, 0, kRoguelikeSelectMapZones - 1);
  // This is only the target. OnFrame eases the images towards it, unless the unanimated case below
  // makes both positions equal and leaves OnFrame nothing to do.
  isMove = -CurZoneIndex * ZonImageSpacing;
  if (!animated) {
    CurPosition = isMove;
    SetZonImage(CurPosition);
  }
  SelectArrow[0]->SetActive(CurZoneIndex != 0);
  SelectArrow[1]->SetActive(CurZoneIndex + 1 != static_cast<int>(ButtonList.size()));
  const RoguelikeZon& zone = *ZonList[CurZoneIndex];
  // Has to be set before SelectMode runs, because the buttons take their size text from this
  // label.
  ZoneSize->SetText(fmt::format("{}x{}", zone.MapScale[0], zone.MapScale[1]));
  if (auto* root = RoguelikeSelectMapRoot()) root->SelectedMapId = zone.MapId;
  // Comes before SelectMode too: it gives the information side the new zone's map data, which
  // SetScore then reads.
  UpdateZonData(&zone);
  if (animated) {
    Anim_Reset.Kill();
    Node& row = *ButtonRow;
    row.SetAnchoredPosition({row.AnchoredPosition().x, -136});
    ButtonRow->Get<CanvasGroup>()->SetAlpha(0);
    Anim_Reset = Tween::Sequence(this)
                     .Insert(0, Tween::Fade(ButtonRow->Get<CanvasGroup>(), 1, 0.25f))
                     .Insert(0, Tween::AnchorPosY(ButtonRow, 0, 0.25f));
  }
  SelectMode(CurModeIndex, true);
}

// Selects a mode, or the first open one when the wanted mode is closed. With states 1, 1, 0 a
// request for mode 2 gives mode 0. If none is open, or the player has no data for the map, the
// requested mode stays selected.
void RoguelikeSelectMap_LevelSelect::SelectMode(int index, bool animated) {
  if (ZonList.empty()) return;
  CurModeIndex = std::clamp(index, 0, kRoguelikeSelectMapModes - 1);
  const RoguelikeZon& zone = *ZonList[CurZoneIndex];
  const RoguelikeMap* map = Model().RoguelikeData()->GetRoguelikeMap(zone.MapId);
  const std::vector<int> states = map ? map->ExtendState : std::vector<int>{};
  if (At(states, CurModeIndex) != 1) {
    for (int mode = 0; mode < kRoguelikeSelectMapModes; ++mode) {
      if (At(states, mode) == 1) {
        CurModeIndex = mode;
        break;
      }
    }
  }
  const std::array<int, 4> scores = map ? map->MapScore() : std::array<int, 4>{};
  for (int i = 0; i < static_cast<int>(ButtonList.size()); ++i) {
    RoguelikeSelectMap_LevelButton& button = *ButtonList[i];
    // Cleared means strictly above the second stage's score: with stages 100, 200 and 300, a score
    // of 200 is not cleared and 201 is.
    button.ChangeModeStatus(At(states, i) == 1, ZoneSize->GetText(), scores[i] > At(zone.ScoreStage, 1));
    button.SetMode(i == CurModeIndex, animated);
    if (i == CurModeIndex) CurSelect = &button;
  }
  if (CurSelect) ModeTip->SetSprite(CurSelect->ModeTip);
  // The mode actually chosen is saved, not the one asked for. After a fallback, going back to the
  // earlier zone therefore keeps the lower mode.
  if (auto* root = RoguelikeSelectMapRoot()) root->SelectModeIndex = CurModeIndex;
  if (auto lobby = RoguelikeSelectMapLobby()) lobby->LevelInfoController->SetScore(CurModeIndex);
}

void RoguelikeSelectMap_LevelSelect::ChangeZone(bool next) {
  int index = CurZoneIndex;
  if (next && index < kRoguelikeSelectMapZones - 1) ++index;
  if (!next && index > 0) --index;
  SelectZon(index, true);
}

// Takes a zone, or null for the one saved in the scene controller. Nothing happens if no zone is
// found or the lobby is gone, so SetZoneData is not handed a null from here.
void RoguelikeSelectMap_LevelSelect::UpdateZonData(const RoguelikeZon* zone) {
  const RoguelikeSceneController* root = RoguelikeSelectMapRoot();
  if (!zone && root) zone = RogueZone(root->SelectedMapId);
  Ref<RoguelikeSelectMap> lobby = RoguelikeSelectMapLobby();
  if (!zone || !lobby) return;
  lobby->SetTopItem(zone->CostItem);
  lobby->LevelInfoController->SetZoneData(zone);
}

void RoguelikeSelectMap_LevelSelect::SetZonImage(float offset) {
  for (int k = 0; k < static_cast<int>(ZonImage.size()); ++k) {
    const float x = ZonImageSpacing * k + offset;
    ZonImage[k]->GetNode()->SetAnchoredPosition({x, 0});
    // An image is fully opaque in the centre and gone at 0.7 of a spacing. Halfway between two
    // zones both stand at 0.5, giving each an alpha of about 0.29; at rest the neighbours are a
    // whole spacing away and invisible.
    ZonImage[k]->SetAlpha(1 - std::min(1.0f, std::abs(x) / (ZonImageSpacing * 0.7f)));
  }
}

// Leaves only the chosen button in view beside the doll plane, moved to the first slot and showing
// the zone's size, or brings the row back. Without a selection there is nothing to move.
void RoguelikeSelectMap_LevelSelect::ChangeDollView(bool dollPlaneShown) {
  if (!CurSelect) return;
  AnimChangeDoll.Kill();
  AnimChangeDoll = Tween::Sequence(this);
  for (int i = 0; i < static_cast<int>(ButtonList.size()); ++i) {
    RoguelikeSelectMap_LevelButton& button = *ButtonList[i];
    const bool current = &button == CurSelect.Get();
    if (dollPlaneShown) {
      AnimChangeDoll.Insert(0, Tween::Fade(button.CG_Root, current ? 1 : 0, 0.5f))
          .Insert(0,
                  Tween::AnchorPosX(button.RT_Root, current ? ButtonPosition[0].x - ButtonPosition[i].x : -300, 0.5f))
          .Insert(0, Tween::Fade(button.Text_Level, current ? 1 : 0, 0.5f));
    } else {
      AnimChangeDoll.Insert(0, Tween::Fade(button.CG_Root, 1, 0.5f))
          .Insert(0, Tween::AnchorPosX(button.RT_Root, 0, 0.5f))
          .Insert(0, Tween::Fade(button.Text_Level, 0, 0.5f));
    }
    // Takes effect at once rather than after the fade, so a button on its way out no longer
    // reacts.
    button.CG_Root->interactable = !dollPlaneShown;
  }
  AnimChangeDoll.Insert(0, Tween::Fade(ModeTip, dollPlaneShown ? 0 : 1, 0.5f));
}

void RoguelikeSelectMap_LevelSelect::DragStart(PointerEvent& event) {
  isDrag = true;
  DragStartPoint = Canvas::ScreenToLocal(*BackGround->GetNode(), event.position).value_or(Vec2{});
  DragMove = {};
  // The drag starts from where the images are now, not from the target, so catching them while
  // they still ease causes no jump.
  StartPosition = CurPosition;
}

void RoguelikeSelectMap_LevelSelect::DragImage(PointerEvent& event) {
  // Holds the whole distance since the drag began, not a step, so a skipped event loses nothing.
  // When the point cannot be converted, the last distance stands.
  if (auto local = Canvas::ScreenToLocal(*BackGround->GetNode(), event.position)) DragMove = *local - DragStartPoint;
}

void RoguelikeSelectMap_LevelSelect::DragEnd(PointerEvent&) {
  isDrag = false;
  const int zone = RogueZoneAfterDrag(CurPosition, DragMove.x);
  // If the zone stays the same, the target has not changed either, and OnFrame eases the images
  // back to it by itself.
  if (zone != CurZoneIndex) SelectZon(zone, true);
}

void RoguelikeSelectMap_LevelSelect::OnFrame() {
  if (isDrag) {
    CurPosition = StartPosition + DragMove.x;
    return SetZonImage(CurPosition);
  }
  if (CurPosition == isMove) return;
  // Covers a fifth of the remaining way each frame: 100 left becomes 80, then 64. The steps keep
  // shrinking, so the last hundredth is snapped to let the equality test above end the movement.
  CurPosition += (isMove - CurPosition) * 0.2f;
  if (std::abs(isMove - CurPosition) < 0.01f) CurPosition = isMove;
  SetZonImage(CurPosition);
}

// A difficulty button.

void RoguelikeSelectMap_LevelButton::Bind(Binder& bind) {
  BIND(bind, RT_Root, CG_Root, ButtonImage_UnSelect, ButtonImage, SelectEffect, Button_Null, Text_Level, Tip_Clear,
       OnClick);
}

void RoguelikeSelectMap_LevelButton::Init(int index, std::shared_ptr<Sprite> glow, int mode) {
  ModeIndex = mode;
  SelectEffect->SetSprite(std::move(glow));
  ButtonImage->SetSprite(Art(fmt::format("RogueSelect_ModeButton_{}_Select", index)));
  ButtonImage_UnSelect->SetSprite(Art(fmt::format("RogueSelect_ModeButton_{}_UnSelect", index)));
  ModeTip = Art(fmt::format("RogueSelect_ModeButton_{}_Tip", index));
  SelectEffect->SetAlpha(1);
  // Built paused, because only the selected button glows; SetMode restarts it on selection.
  Anim_SelectEffect = Tween::Sequence(this)
                          .Insert(0, Tween::Fade(SelectEffect, 0.3f, 0.75f))
                          .Insert(0, Tween::ScaleY(SelectEffect->GetNode(), 0.8f, 0.75f))
                          .Insert(0.75f, Tween::Fade(SelectEffect, 1, 0.75f))
                          .Insert(0.75f, Tween::ScaleY(SelectEffect->GetNode(), 1, 0.75f))
                          .Loops(-1)
                          .Pause();
  Text_Level->SetColor(Color::Hex("#ffcc00"));
  // The size text stays hidden in the zone view and is faded in on the chosen button when the doll
  // plane opens.
  Text_Level->SetAlpha(0);
}

void RoguelikeSelectMap_LevelButton::ChangeModeStatus(bool open, const std::string& sizeText, bool cleared) {
  IsOpen = open;
  SelectEffect->GetNode()->SetActive(open);
  ButtonImage_UnSelect->GetNode()->SetActive(open);
  Button_Null->SetActive(!open);
  if (!open) return;
  Text_Level->SetText(sizeText);
  Tip_Clear->GetNode()->SetActive(cleared);
}

// Both sequences are stopped first, as they drive the glow's alpha and height along with the
// change made here.
void RoguelikeSelectMap_LevelButton::SetMode(bool selected, bool animated) {
  Anim_Select.Kill();
  Anim_SelectEffect.Pause();
  if (!animated) {
    ButtonImage->SetAlpha(selected ? 1 : 0);
    ButtonImage_UnSelect->GetNode()->SetAnchoredPosition({0, selected ? 8.0f : -8.0f});
    SelectEffect->SetAlpha(selected ? 1 : 0);
    if (selected) Anim_SelectEffect.Restart();
    return;
  }
  Anim_Select = Tween::Sequence(this)
                    .Insert(0, Tween::Fade(ButtonImage, selected ? 1 : 0, 0.5f))
                    .Insert(0, Tween::AnchorPosY(ButtonImage_UnSelect->GetNode(), selected ? 8.0f : -8.0f, 0.5f))
                    .Insert(0, Tween::Fade(SelectEffect, selected ? 1 : 0, 0.5f))
                    .Insert(0, Tween::ScaleY(SelectEffect->GetNode(), selected ? 1 : 0.8f, 0.7f));
  // The pulse waits for the selection to finish; started earlier, it would fight over the glow's
  // alpha and height.
  if (selected) Anim_Select.OnComplete(this, [this] { Anim_SelectEffect.Restart(); });
}

// A closed mode ignores the tap. An open one goes through the selector, so that the other buttons
// are deselected and the score follows.
void RoguelikeSelectMap_LevelButton::OnClick() {
  if (auto lobby = RoguelikeSelectMapLobby(); lobby && IsOpen)
    lobby->LevelSelectController->SelectMode(ModeIndex, true);
}

// The zone's information.

void RoguelikeSelectMap_LevelInfo::Bind(Binder& bind) {
  BIND(bind, TextName, TextDec, MyTotal, RankText, NoRankText, NameBGLevel, ItemTip, Button_Ranking,
       ConditionLable_Text, UseItem_Text, UseItem_Icon, ButtonIn, RankButton, ButtonSprite, BGLevelSprite,
       RankingSprite, CGInfoRoot, RewardRoot, DecGroupArrow, ItemGroupArrow, ToRank, ToSetTeam);
}

// Fades the old zone out, fills in the new one while nothing is visible, and fades it in. The same
// zone again changes nothing. A new zone must not be null, since its map id is read at once.
void RoguelikeSelectMap_LevelInfo::SetZoneData(const RoguelikeZon* zone) {
  if (zone == CurZonData) return;
  // The zone and its map data are replaced before any fade is touched. SetScore, called right
  // after a zone change, thus sees the new map, and ShowInfo reads the new zone whenever it runs.
  CurZonData = zone;
  mapData = Model().RoguelikeData()->GetRoguelikeMap(zone->MapId);
  Tween::CompleteId(kInfoAnim);
  Tween::KillId(kInfoAnim);
  Tween::Fade(CGInfoRoot, 0, 0.1f).Id(kInfoAnim).OnComplete(this, [this] {
    ShowInfo();
    // A fade from 0 to 0 is just a pause of 0.02 s between setting the text and measuring its
    // height.
    Tween::Fade(CGInfoRoot, 0, 0.02f).Id(kInfoAnim).OnComplete(this, [this] {
      ShowDescriptionFromStart();
      Tween::Fade(CGInfoRoot, 1, 0.1f).Id(kInfoAnim);
    });
  });
}

// A description that fits shows no arrows; each zone's is read from its start.
void RoguelikeSelectMap_LevelInfo::ShowDescriptionFromStart() {
  DecGroupArrow->HideArrows(TextDec->PreferredHeight() < kDescriptionWithoutArrows);
  if (auto* scroll = TextDec->GetNode()->GetInParents<ScrollView>()) scroll->ScrollToStart();
  DecGroupArrow->OnValueChanged();
}

void RoguelikeSelectMap_LevelInfo::ShowInfo() {
  // A fade that ends after the scene has gone has nothing to show.
  if (!CurZonData || !RoguelikeSelectMapRoot()) return;
  const RoguelikeZon& zone = *CurZonData;
  for (const Ref<Node>& card : ItemList) card->Destroy();
  ItemList.clear();
  TextName->SetText(zone.MapName);
  // Levels count from 1 and sprites from 0, with the ends clamped: level 1 uses sprite 0, and
  // level 5 uses sprite 2.
  NameBGLevel->SetSprite(BGLevelSprite.at(std::clamp(ParseInt(zone.MapLevel) - 1, 0, 2)));
  TextDec->SetText(zone.MapDes);
  if (zone.ScoreDes.size() != 3) return Log::Debug("该战术地图未配置SAB 3个难度");
  for (int k = 0; k < 3; ++k) ConditionLable_Text[k]->SetText(zone.ScoreDes[k]);
  if (zone.ScoreStage.size() != 3) return Log::Debug("该战术地图未配置3个难度的分数");
  const auto addCard = [this](const std::string& itemId, bool firstPass) {
    Node* card = Instantiate("Prefabs/RoguelikeScene/RoguelikeSelectMap_RewardItem", RewardRoot.Get());
    card->Find("Box")->Require<ItemSmallBox>()->SetItemData(itemId);
    card->Find("Box")->Require<ItemSmallBox>()->SetCount(0);
    card->Find("Box")->Require<ItemSmallBox>()->DescribeOnTap();
    card->Find("ImageAppraise")->SetActive(firstPass);
    ItemList.push_back(card);
  };
  // The first-pass rewards stay on offer until the best score passes the first stage.
  const std::array<int, 4> scores = mapData ? mapData->MapScore() : std::array<int, 4>{};
  // Reaching the stage exactly does not pass it: with a first stage of 100, a best score of 100
  // still shows these rewards and 101 hides them. A map without player data counts as all zeros.
  if (*std::ranges::max_element(scores) <= zone.ScoreStage[0]) {
    for (const auto* rewards : {&zone.FirstSReward, &zone.FirstAReward, &zone.FirstBReward}) {
      for (const std::string& id : *rewards) addCard(id, true);
    }
  }
  for (const std::string& id : zone.LootItem) addCard(id, false);
  // Five cards fit without arrows; the sixth brings them in.
  ItemGroupArrow->HideArrows(ItemList.size() < kRewardCardsWithoutArrows);
  ItemGroupArrow->OnValueChanged({0, 0});
  if (auto* scroll = RewardRoot->GetInParents<ScrollView>()) scroll->ScrollToStart();
  // The code is kept for ToSetTeam, which either opens the doll plane or explains the refusal.
  ErrorCode = ShowRogueCost(zone, UseItem_Icon[0], UseItem_Text[0], UseItem_Text[1], ItemTip);
  ButtonIn->Background()->SetSprite(ButtonSprite.at(ErrorCode >= 0 ? 1 : 0));
  // A refused start still takes the tap that says why.
  ButtonIn->SetLooksUnavailable(ErrorCode >= 0);
  if (auto* root = RoguelikeSelectMapRoot()) root->SelectedMapId = zone.MapId;
}

// Shows the score and rank for a mode and asks the server for the rank when the cached page is
// absent or too old. Without map data the display is left as it is.
void RoguelikeSelectMap_LevelInfo::SetScore(int mode, bool justArrived) {
  if (!mapData) return;
  const int score = mapData->MapScore()[std::clamp(mode, 0, 3)];
  MyTotal->SetText(score > 0 ? std::to_string(score) : "----");
  const bool ranked = At(mapData->ExtendRank, mode) == 1;
  RankButton->SetInteractable(ranked);
  Button_Ranking->SetSprite(RankingSprite.at(ranked ? 0 : 1));
  RankText->GetNode()->SetActive(ranked);
  // The face of a mode without a ranking says so, rather than standing empty.
  NoRankText->GetNode()->SetActive(!ranked);
  if (!ranked) return;
  const auto& cache = Model().RoguelikeData()->UserRankAllDic;
  const auto* found = cache.Find(fmt::format("{}_{}", mapData->MapID, mode));
  const UserRankAll* page = found ? found->get() : nullptr;
  std::string label = "———";
  // Ranks count from zero, so a stored 0 is shown as 1. A negative rank or a page without the
  // player's own entry keeps the dashes.
  if (page && page->userRank && page->userRank->Rank >= 0) {
    label = std::to_string(page->userRank->Rank + 1) + ResMgr::GetCodeTxt("provak_RLM_76", "位");
  }
  // An outdated page is still shown while the request is under way; RankArrived draws the label
  // again afterwards.
  if (!justArrived && (!page || !IsRankFresh(page->milliseconds, ServerTime()))) {
    NotificationHandler::Send("RoguelikeRank", {mapData->MapID, mode, 0, 0});
  }
  // A player without a score gets dashes even if the cached page holds a rank.
  RankText->SetText(score < 1 ? "———" : label);
}

void RoguelikeSelectMap_LevelInfo::ToRank() {
  RoguelikeSceneController* root = RoguelikeSelectMapRoot();
  if (!root) return;
  root->LoadPanel(RoguelikeSceneController::kRankPanel,
                  {root->SelectMap()->LevelSelectController->ZoneIndex(), root->SelectModeIndex});
}

void RoguelikeSelectMap_LevelInfo::ToSetTeam() {
  Ref<RoguelikeSelectMap> lobby = RoguelikeSelectMapLobby();
  if (!lobby) return;
  if (ErrorCode < 0) return lobby->ChangeDollOrMap(true);
  lobby->ShowTip(ErrorCode);
}

}  // namespace velkars
