/*
 * Shows one room of the run's map and takes the orders for it: lay or remove its railway, show its
 * garrison, open its building menu. OpenView stores the room, lets SetPanelStatus draw what
 * depends on its state, fills the monster cards and starts the opening animation. ChangeMode then
 * places the box, and must come after the cards because it reads whether they are visible. Railway
 * orders pass through a confirmation window before SetTrain or DelectTrain sends them and closes
 * the box.
 */
#include "roguelike/room/RoguelikeRoomBox.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeItemList.h"
#include "roguelike/hud/RoguelikeBuildSet.h"
#include "roguelike/hud/RoguelikePopWindow.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/map/RogueRoomRules.h"
#include "roguelike/map/RoguelikeEnemy.h"
#include "roguelike/map/RoguelikeSceneObject.h"
#include "roguelike/room/RoguelikeEnemyPanels.h"
#include "roguelike/team/RoguelikeGarrison.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_RoomBox);

namespace {

// Positions in UseSprite, so the order here must match the order of the sprites in that list.
enum Sprites { kPlain, kOpen, kBuiltBG, kFrameOpen, kFrameBuilt, kLay, kRemove, kRefused, kBuild, kHasBuilding };

// The box's middle from the mask's left edge: with the monsters, without, and beside the garrison.
constexpr float kWithEnemies = 746, kWithoutEnemies = 640, kGarrison = 408;
// Both masks have the same height, so a mode change alters only the width.
constexpr Vec2 kNormalMask{1200, 521.7f}, kGarrisonMask{570, 521.7f};
constexpr float kModeTime = 0.25f;

// A value of 20 reads as the localized word for durability followed by +20.
std::string DurabilityText(int value) {
  return fmt::format("{}+{}", ResMgr::GetCodeTxt("provak_RLM_34", "耐久"), value);
}

}  // namespace

void Roguelike_RoomBox::Bind(Binder& bind) {
  BIND(bind, BoxMask, RoomBox_Root, PanelRoot, BackGround, Frame, Text_CubeName, Text_Dec, DecGroupArrow, EnemyInfo,
       EnemyInfoList, ButtonGroup, MyTeamGuard, Button_Train, Button_Team, Button_Build, Status_HP, Status_CreateEnemy,
       HP_Max, HP_Cur, HP_Text, CreateEnemy_Text, LineOjbect, LineList, Get_Res, Build_Add, Line_Add, UseSprite,
       OnClick_Train, OnClick_ZhuShou, OnClick_Build, Close_ZhuShou, CloseView);
}

void Roguelike_RoomBox::Init() {
  GetNode()->SetActive(false);
  MyTeamGuard->Init();
}

int Roguelike_RoomBox::CurRoomIndex() const { return shownIndex_; }

// True while a battle room that carries a BuildingID still has a countdown above 0. A missing
// room, table entry, status or map counts as not clearing. The railway button's picture and its
// click handler both ask here, so they agree.
bool Roguelike_RoomBox::IsClearing() const {
  const RoguelikeMap* map = RogueMap().SelectMap();
  if (!RoomData || !RoomData->RoomData || !RoomData->RoomStatus || !map) return false;
  return RoomData->Type == RogueMapGrid::Room_Battle && !RoomData->RoomStatus->BuildingID.empty() &&
         rogue_room::LostCountdown(RoomData->RoomData->RoundCountReq, RoomData->RoomStatus->Round, *map,
                                   RogueData().RoguelikeBaseProjectDic) > 0;
}

void Roguelike_RoomBox::OpenView(Callback<> Before, RogueMapRoom* ShowRoomData, bool ShowMenu) {
  OpenFrom(std::move(Before));
  RoomData = ShowRoomData;
  // Kept beside RoomData, so that CurRoomIndex can answer without a room and gives -1 before the
  // first opening.
  shownIndex_ = ShowRoomData->Index;
  RogueMap().MySceneObject->ShowSceneObject(shownIndex_);
  // Must be set before SetPanelStatus, which picks the background, the panel's position and the
  // buttons by it.
  isShowMenu = ShowMenu;
  Text_CubeName->SetText(RoomData->RoomData ? RoomData->RoomData->Name : "");
  Text_Dec->SetText(RoomData->RoomData ? RoomData->RoomData->Desc : "");
  SetPanelStatus();
  const std::vector<Roguelike_Enemy*> enemies = RogueMap().GetRoomEnemy(RoomData->Index);
  // ChangeMode reads this active state at the end of the opening to choose the box's position.
  EnemyInfo->GetNode()->SetActive(!enemies.empty());
  if (!enemies.empty()) {
    EnemyInfo->SetAlpha(1);
    // The first child is the pattern for the others, so the list must hold at least one. Five
    // monsters with 3 cards present add 2 clones; a later room with one monster hides the other 4.
    Node* first = EnemyInfoList->Child(0);
    while (EnemyInfoList->ChildCount() < static_cast<int>(enemies.size())) first->Clone(EnemyInfoList.Get());
    for (int i = 0; i < EnemyInfoList->ChildCount(); ++i) {
      Node* card = EnemyInfoList->Child(i);
      card->SetActive(i < static_cast<int>(enemies.size()));
      if (i < static_cast<int>(enemies.size())) card->Require<Roguelike_EnemyInfo>()->SetEnemyData(*enemies[i]);
    }
  }
  // An opening still running from before would go on driving the same alpha and scale as the new
  // one.
  Anim_Open.Kill();
  CanvasGroup* panel = GetNode()->Get<CanvasGroup>();
  panel->SetAlpha(0);
  BackGround->GetNode()->SetLocalScale({0, 0, 1});
  // The box stays invisible for 0.1 seconds, then fades in and grows together until 0.3. The
  // arrows are settled at 0.15 rather than at once, because they depend on the height of the text
  // that was only just set.
  Anim_Open = Tween::Sequence(this)
                  .Insert(0.1f, Tween::Fade(panel, 1, 0.2f))
                  .Insert(0.1f, Tween::Scale(BackGround->GetNode(), 1, 0.2f))
                  .Insert(0, Tween::DelayedCall(this, 0.15f, Callback<>(this, [this] {
                                                  // A short description needs no arrows.
                                                  DecGroupArrow->HideArrows(Text_Dec->GetNode()->Size().y < 100);
                                                  DecGroupArrow->OnValueChanged({0, 0});
                                                  Text_Dec->GetNode()->SetAnchoredPosition({0, 0});
                                                })));
  // Resets without animation whatever an earlier garrison view left behind: position, mask, alpha
  // and the locked buttons.
  ChangeMode(false, false);
}

// Sets both the shown and the hidden state of each part from RoomData and isShowMenu, so it can
// run again on an open box after the room has changed.
void Roguelike_RoomBox::SetPanelStatus() {
  if (!RoomData) return;
  const RogueMapRoom& room = *RoomData;
  const bool built = room.Status == RogueMapGrid::Room_Build;
  const bool entered = room.Status == RogueMapGrid::Room_Enter;
  const bool enemy = RogueMap().CheckRoomInEnemy(room.Index);
  // Without the menu the plain background is used whether the room is built or not; the frame
  // below follows the built state in both cases.
  BackGround->SetSprite(UseSprite.at(!isShowMenu ? kPlain : built ? kBuiltBG : kOpen));
  Frame->SetSprite(UseSprite.at(built ? kFrameBuilt : kFrameOpen));
  PanelRoot->SetAnchoredPosition({isShowMenu ? 270.0f : 325.0f, 0});
  ButtonGroup->GetNode()->SetActive(isShowMenu);
  if (isShowMenu) {
    Button_Train->GetNode()->SetActive(room.Type != RogueMapGrid::Room_Base);
    const bool refused = IsClearing() || (entered && enemy);
    // Refusal comes before the other two pictures. Otherwise an entered room offers laying, and a
    // room in another state shows removal.
    Button_Train->Background()->SetSprite(UseSprite.at(refused ? kRefused : entered ? kLay : kRemove));
    Button_Team->GetNode()->SetActive(built);
    // A building needs a laid railway, a room that is neither a resource room nor the base, and no
    // monster inside.
    Button_Build->GetNode()->SetActive(built && room.Type != RogueMapGrid::Room_Res &&
                                       room.Type != RogueMapGrid::Room_Base && !enemy);
    Button_Build->Background()->SetSprite(UseSprite.at(room.RoomBuild ? kHasBuilding : kBuild));
  }
  Status_HP->SetActive(built);
  // The alternative to durability is the monster rate: 1250 reads as 12.5%, and a negative rate as
  // 0%.
  Status_CreateEnemy->SetActive(!built);
  if (built) {
    // The lists hold a fixed set of marks. A maximum of 5 and a current value of 3 light the first
    // 5 of one and the first 3 of the other; values beyond the list show only in the text.
    for (size_t i = 0; i < HP_Max.size(); ++i) HP_Max[i]->SetActive(static_cast<int>(i) < room.RoomHP_Max());
    for (size_t i = 0; i < HP_Cur.size(); ++i) HP_Cur[i]->SetActive(static_cast<int>(i) < room.RoomHP_Cur());
    HP_Text->SetText(fmt::format("{}/{}", room.RoomHP_Cur(), room.RoomHP_Max()));
  } else {
    // Rates are kept in hundredths of a percent.
    CreateEnemy_Text->SetText(fmt::format("{:g}%", std::max(0.0f, room.MonsterGenerationRate) / 100));
  }
  // Counts filled places rather than resource indices, so that zero yields leave no gap: a reward
  // of 0 and 5 puts +5 in place 0 with icon 1.
  int used = 0;
  if (room.Type != RogueMapGrid::Room_Base && room.RoomData) {
    const std::vector<int>& reward = room.RoomData->BaseResourceReward;
    for (size_t i = 0; i < reward.size() && i < ItemList::kRunResources; ++i) {
      if (reward[i] <= 0) continue;
      // The places are not cloned here, so a yield beyond the last one is logged and left out.
      if (used >= Get_Res->ChildCount()) {
        Log::Error("room {} yields more than the box has places for", room.Index);
        break;
      }
      Node* slot = Get_Res->Child(used++);
      slot->SetActive(true);
      slot->Child(0)->Require<Image>()->SetSprite(
          i < RogueMap().ResRoot->Icon_Base.size() ? RogueMap().ResRoot->Icon_Base[i] : nullptr);
      slot->Child(1)->Require<Text>()->SetText(fmt::format("+{}", reward[i]));
    }
  }
  Get_Res->SetActive(used > 0);
  for (int i = used; i < Get_Res->ChildCount(); ++i) Get_Res->Child(i)->SetActive(false);
  const int building = room.RoomBuild ? room.RoomBuild->DurabilityValueLimitAdd : 0;
  Build_Add->SetActive(building > 0);
  if (building > 0) Build_Add->Child(0)->Require<Text>()->SetText(DurabilityText(building));
  std::vector<const UserRoguelikeTrainLine*> lines;
  // Only the running lines serve the room; a stopped one waits for its route to be laid again.
  for (const auto& [id, line] : RogueData().UserRoguelikeTrainLineDic) {
    if (line->State == 1 && std::ranges::find(line->RoomIndexArray, room.Index) != line->RoomIndexArray.end()) {
      lines.push_back(line.get());
    }
  }
  LineOjbect->SetActive(!lines.empty());
  Node* labels = LineList.front()->Parent();
  while (LineList.size() < lines.size()) LineList.push_back(LineList.front()->Clone(labels));
  labels->SetAnchoredPosition({0, 0});
  int lineBonus = 0;
  // Runs over all labels, not just the needed ones, to hide those left from a room with more
  // lines. The bonuses are added into one figure: lines with 10 and 15 show +25.
  for (size_t i = 0; i < LineList.size(); ++i) {
    LineList[i]->SetActive(i < lines.size());
    if (i >= lines.size()) continue;
    LineList[i]->Child(0)->Require<Text>()->SetText(fmt::format("LINE {}", lines[i]->TrainLineid));
    lineBonus += lines[i]->AddHP;
  }
  Line_Add->SetActive(lineBonus > 0);
  if (lineBonus > 0) Line_Add->Child(0)->Require<Text>()->SetText(DurabilityText(lineBonus));
}

void Roguelike_RoomBox::SetCurPanel() { ShowOnTop(RogueLikeTopBar::RoomBox, {this, &Roguelike_RoomBox::CloseView}); }

void Roguelike_RoomBox::CloseView() {
  CloseToBefore();
  RogueMap().MySceneObject->Close();
}

// Switches between the normal view and the garrison view. The garrison's position wins over the
// monsters'; without it the box moves aside only if there are monsters to show.
void Roguelike_RoomBox::ChangeMode(bool SetTeamGuard, bool Anim) {
  Anim_ChangeMode.Kill();
  // Takes effect at once even when the change is animated, so buttons that are fading out cannot
  // be pressed.
  ButtonGroup->interactable = !SetTeamGuard;
  const bool enemies = EnemyInfo->GetNode()->IsActive();
  const float enemyAlpha = SetTeamGuard ? 0 : 1;
  const float x = SetTeamGuard ? kGarrison : enemies ? kWithEnemies : kWithoutEnemies;
  const Vec2 mask = SetTeamGuard ? kGarrisonMask : kNormalMask;
  const float buttons = SetTeamGuard ? 0 : 1;
  if (!Anim) {
    EnemyInfo->SetAlpha(enemyAlpha);
    RoomBox_Root->SetAnchoredPosition({x, RoomBox_Root->AnchoredPosition().y});
    BoxMask->SetSize(mask);
    ButtonGroup->SetAlpha(buttons);
    return;
  }
  // Going to the garrison view starts at once and takes 0.25 seconds; the way back waits 0.25
  // first and ends at 0.5.
  const float at = SetTeamGuard ? 0 : kModeTime;
  Anim_ChangeMode = Tween::Sequence(this)
                        .Insert(at, Tween::Fade(EnemyInfo, enemyAlpha, kModeTime))
                        .Insert(at, Tween::AnchorPosX(RoomBox_Root, x, kModeTime))
                        .Insert(at, Tween::SizeDelta(BoxMask, mask, kModeTime))
                        .Insert(at, Tween::Fade(ButtonGroup, buttons, kModeTime));
}

// Costs of 0, 0, 30 and 5 give index 2 and amount 30. Callers must judge by the amount, since
// index 0 is also a real resource.
std::pair<int, int> Roguelike_RoomBox::RailwayCost() const {
  if (!RoomData || !RoomData->RoomData) return {0, 0};
  const std::vector<int>& cost = RoomData->RoomData->BaseResourceCost;
  for (size_t i = 0; i < cost.size(); ++i) {
    if (cost[i] > 0) return {static_cast<int>(i), cost[i]};
  }
  return {0, 0};
}

// The order of the checks decides the answer: clearing first, then monsters in an entered room,
// then removal for a built one. Only an entered room that passes them gets the offer to lay a
// railway. The refused button can still be pressed, which is why the conditions are tested again
// here.
void Roguelike_RoomBox::OnClick_Train() {
  if (!RoomData) return;
  const bool entered = RoomData->Status == RogueMapGrid::Room_Enter;
  if (IsClearing()) {
    AudioManager::PlayerSoundEffects(SoundType::Button_normal);
    return Toast(ResMgr::GetCodeTxt("provak_RLM_35", "工程部队尚未将此区域清理完毕，请等待倒计时结束。"));
  }
  if (entered && RogueMap().CheckRoomInEnemy(RoomData->Index)) {
    AudioManager::PlayerSoundEffects(SoundType::Button_normal);
    return Toast(ResMgr::GetCodeTxt("provak_RLM_36", "该区域有敌方单位，无法铺设铁路。"));
  }
  if (RoomData->Status == RogueMapGrid::Room_Build) {
    AudioManager::PlayerSoundEffects(SoundType::Button_build_C);
    return RogueUI().MyPopWindow()->OpenWindows(
        ResMgr::GetCodeTxt("provak_RLM_39", "铁路即将被拆除，并且返还消耗的资源。"),
        {this, &Roguelike_RoomBox::DelectTrain}, {}, {}, true);
  }
  if (!entered) return;
  const auto [index, cost] = RailwayCost();
  const int owned = RogueMap().GetUserRes(index);
  const std::string ownedText =
      owned < cost ? fmt::format("<color=#FF0000FF>{}</color>", owned) : std::to_string(owned);
  std::string line = FormatText(ResMgr::GetCodeTxt("provak_RLM_38", "消耗：          {0}/{1}"), ownedText, cost);
  // Drops the spaces of the localized text and puts one fixed gap after the colon, so its width
  // does not depend on the translation. The color tag holds no space and survives this.
  std::erase(line, ' ');
  line = Replace(line, "：", "：           ");
  const bool anyCost = cost > 0;
  auto icon = anyCost && static_cast<size_t>(index) < RogueMap().ResRoot->Icon_Base.size()
                  ? RogueMap().ResRoot->Icon_Base[index]
                  : nullptr;
  AudioManager::PlayerSoundEffects(SoundType::Button_build_B);
  // The last argument tells the window whether the amount suffices; owning exactly the cost is
  // enough.
  RogueUI().MyPopWindow()->OpenWindows(ResMgr::GetCodeTxt("provak_RLM_37", "确认在该区域铺设铁路?"), std::move(icon),
                                       line, {this, &Roguelike_RoomBox::SetTrain}, {}, {}, owned >= cost);
}

void Roguelike_RoomBox::SetTrain() {
  NotificationHandler::Send("RoguelikeGetRailway", {RogueMap().SelectMap()->MapID, RoomData->Index});
  CloseView();
}

// Removes this room's railway, then that of each room CheckBaseLink reports as cut off. The room's
// own status goes first, so the check sees the map without it. If removing 7 cuts off 8 and 9, the
// message carries 7, 8 and 9.
void Roguelike_RoomBox::DelectTrain() {
  std::vector<int> removed{RoomData->Index};
  RoomData->RemoveBuildStatus(true);
  for (const int index : RogueMap().CheckBaseLink(RoomData->Index)) {
    // The list begins with this room, so neither it nor a repeated index is removed or sent twice.
    if (std::ranges::find(removed, index) != removed.end()) {
      Log::Error("room {} is cut off twice", index);
      continue;
    }
    if (Ref<RogueMapRoom> cut = RogueMap().GetRoomData(index)) cut->RemoveBuildStatus(true);
    removed.push_back(index);
  }
  NotificationHandler::Send("RoguelikeRemoveRailway", {RogueMap().SelectMap()->MapID, Join(removed)});
  CloseView();
}

// Takes the top again with another close handler, so that closing leaves the garrison view first
// and not the whole box.
void Roguelike_RoomBox::OnClick_ZhuShou() {
  AudioManager::PlayerSoundEffects(SoundType::Button_build_A);
  ChangeMode(true, true);
  MyTeamGuard->ShowTeamGuard(CurRoomIndex());
  ShowOnTop(RogueLikeTopBar::RoomBox, {this, &Roguelike_RoomBox::Close_ZhuShou});
}

// SetCurPanel puts CloseView back as the close handler; without it the next close would end up
// here again.
void Roguelike_RoomBox::Close_ZhuShou() {
  MyTeamGuard->CloseView();
  ChangeMode(false, true);
  SetCurPanel();
}

void Roguelike_RoomBox::UpdateTeamGuard() { MyTeamGuard->UpdateLabel(); }

// The building menu takes the box's place; its closing shows the box again.
void Roguelike_RoomBox::OnClick_Build() {
  // Only hidden, not closed, so the callback given to OpenView stays in force for when the box is
  // shown again.
  GetNode()->SetActive(false);
  RogueUI().MyBuildSet()->OpenView({this, &Roguelike_RoomBox::SetCurPanel}, CurRoomIndex());
}

}  // namespace velkars
