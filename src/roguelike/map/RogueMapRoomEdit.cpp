/*
 * Switches a room between the map's edit modes and draws the marks that the train-line and
 * placement screens put on it. ChangeEditMode clears the former marks, stores the mode and answers
 * whether the room can be picked; for a pickable room of the train-line editor it goes on to
 * ShowPickableLook, which resets the line marks through CheckTrainEditorStatus. The stored
 * EditMode later decides what a tap on the room or its button does. The bobbing of the placement
 * button is created by the first ChangeEditMode on a room that is not hidden, and ShowSetModeTip
 * then restarts or pauses it. Bomb damage plays on the same tween as ordinary damage, so starting
 * one ends the other.
 */
#include <algorithm>

#include "app/Game.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/map/RoguelikeRingEffect.h"
#include "roguelike/map/RoguelikeSetMode.h"

namespace velkars {

namespace {

// ClickRoom compares EditMode with the same values written as plain numbers, so a change here has
// to be made there too.
constexpr int kTrainViewMode = 1, kTrainEditMode = 2, kBombMode = 3, kBridgeMode = 4;
// The frame of a route room.
const Color kRouteFrame = Color::Hex("#9FB4C8");
// Positions in UseSprite, read with at(), so the list needs at least eight entries. The train-line
// modes borrow the bridge frame and tint it with kRouteFrame.
constexpr int kBridgeFrame = 6, kBombFrame = 7;
// The BuildingType that a train line can link in the same way as a base.
constexpr int kStationBuilding = 3;

}  // namespace

// The glow is switched through its renderer and the tip through its node, so each is asked where
// it is set.
bool RogueMapRoom::IsSelectEffectShown() const { return SelectEffect->IsEnabled(); }
bool RogueMapRoom::IsSelectTipShown() const { return SelectTip->GetNode()->IsActive(); }

bool RogueMapRoom::ChangeEditMode(int SetEdit) {
  if (Status == RogueMapGrid::Room_Hide) return false;
  // Built once, from the button's height at rest. With y at 40 it sinks to 30 in the first second,
  // is back at 40 after the second, and repeats. It stays paused until ShowSetModeTip starts it.
  if (!Anim_Tip) {
    const float y = SetMode_Button->AnchoredPosition().y;
    Anim_Tip = Tween::Sequence(this)
                   .Insert(0, Tween::AnchorPosY(SetMode_Button, y - 10, 1))
                   .Insert(1, Tween::AnchorPosY(SetMode_Button, y, 1))
                   .Loops(-1)
                   .KeepAlive()
                   .Pause();
  }
  // Marks of the former mode go off before any branch runs, so each branch has just its own to
  // switch on.
  EditMode = SetEdit;
  SelectTip->GetNode()->SetActive(false);
  for (const Ref<Node>& part : EffectMesh) part->SetActive(false);
  // A room merely known steps back while the route is drawn.
  if (Status == RogueMapGrid::Room_Init) {
    NullSprite->SetColor(SetEdit == kTrainEditMode ? Color{0.9f, 0.9f, 0.9f, 0.45f} : Color{1, 1, 1, 1});
  }
  const bool built = Status == RogueMapGrid::Room_Build;
  if (SetEdit == kTrainViewMode || SetEdit == kTrainEditMode) {
    HUD_SetMode->SetActive(false);
    // ClickRoom makes the same two tests, built and free of monsters, and tells the player which
    // one failed. Keep them in step, or a glowing room would refuse the tap.
    const bool pickable = SetEdit == kTrainEditMode && built && !MainScript->CheckRoomInEnemy(Index);
    SelectEffect->SetEnabled(pickable);
    // The route's marks stand where the durability would.
    if (built) HUD->GetNode()->SetActive(false);
    SelectTip->SetSprite(UseSprite.at(kBridgeFrame));
    SelectTip->SetColor(kRouteFrame);
    // A built room that cannot be picked still has to drop the line marks that an earlier mode may
    // have left on it.
    if (pickable) {
      ShowPickableLook();
    } else if (built) {
      HUD_Edit->SetActive(false);
    }
    return pickable;
  }
  const bool placing = SetEdit == kBombMode || SetEdit == kBridgeMode;
  const bool entered = Status == RogueMapGrid::Room_Enter || built;
  // The answer is false here although taps on the map still work: nothing is being picked in the
  // normal mode.
  if (!placing) {
    // Back to the map: a room still to explore glows while explorations are left, and a built one shows its state.
    const RoguelikeMap* map = MainScript->SelectMap();
    SelectEffect->SetEnabled(Status == RogueMapGrid::Room_Init && map && map->EventCount != 0);
    if (built) HUD->GetNode()->SetActive(true);
    HUD_SetMode->SetActive(false);
    HUD_Edit->SetActive(false);
    return false;
  }
  if (!entered) {
    SelectEffect->SetEnabled(false);
    HUD_SetMode->SetActive(false);
    return false;
  }
  HUD->GetNode()->SetActive(false);
  // The look of the placement mode: the item's icon and the mode's colour on the button and its rings.
  Roguelike_SetMode& setMode = *MainScript->MyUI->MySetMode();
  const Color hue = setMode.ModeColor.at(SetEdit == kBombMode ? 0 : 1);
  // The icon is copied from the placement panel at this moment, so the panel must show the chosen
  // item before the rooms change mode.
  SetMode_IconImage->SetSprite(setMode.Item_Icon->GetSprite());
  SetMode_IconBG->SetColor(hue);
  SetMode_RingEffect->ChangeRingColor(hue);
  SelectTip->SetColor(hue);
  for (const Ref<SpriteRenderer>& gain : LinkTip) gain->GetNode()->SetActive(false);
  Node& marker = *SelectTip->GetNode()->Child(0);
  // Bridge placement shares one look among all entered rooms: no glow, the bridge frame, and the
  // marker on.
  if (SetEdit == kBridgeMode) {
    SelectEffect->SetEnabled(false);
    SelectTip->SetSprite(UseSprite.at(kBridgeFrame));
    marker.SetActive(true);
    return false;
  }
  // The reverse of the train-line test: a bomb wants a room with monsters, a route one without.
  const bool target = MainScript->CheckRoomInEnemy(Index);
  SelectEffect->SetEnabled(target);
  SelectTip->SetSprite(UseSprite.at(kBombFrame));
  marker.SetActive(false);
  return target;
}

// A room that a route may pass: its marker, and over a room that a line can link (a yard, a base, a station), what
// the line reaches.
void RogueMapRoom::ShowPickableLook() {
  for (const Ref<Node>& part : EffectMesh) part->SetActive(true);
  // The resting scales, the same that ShowChangeTip ends on, so a hop cut short leaves no enlarged
  // part behind.
  EffectMesh.at(0)->SetLocalScale(1);
  EffectMesh.at(1)->SetLocalScale(1.3f);
  // The flash stays transparent until ShowChangeTip lights it.
  SelectTip->GetNode()->Child(1)->Require<SpriteRenderer>()->SetColor({1, 1, 1, 0});
  // RoomBuild comes from UpdateBuild, so a station is recognised once that has run for the room.
  const bool isStation = Type == RogueMapGrid::Room_Base || (RoomBuild && RoomBuild->BuildingType == kStationBuilding);
  SelectTip->GetNode()->Child(0)->SetActive(!isStation);
  const bool isYard = Type == RogueMapGrid::Room_Res;
  if (!isYard && !isStation) return;
  HUD_Edit->SetActive(true);
  // HUD_Edit has to be active by now, as the line marks are skipped while it is not. The zeros
  // start the room as unlinked, with both gain tips hidden.
  CheckTrainEditorStatus(false, 0, 0, 0);
  ResLineStatus.at(0)->GetNode()->Parent()->SetActive(isYard);
  BaseLineStatus->GetNode()->SetActive(!isYard);
  if (!isYard || !RoomData) return;
  const auto& yields = RoomData->BaseResourceReward;
  // The first resource with a yield picks the icon: yields of 0, 0, 5, 2 give icon 2. No yield at
  // all, or an index beyond the icon list, clears the sprite.
  const auto first = std::ranges::find_if(yields, [](int amount) { return amount >= 1; });
  const auto& icons = MainScript->ResRoot->Icon_Base;
  const auto index = static_cast<std::size_t>(first - yields.begin());
  ResIcon->SetSprite(first != yields.end() && index < icons.size() ? icons[index] : nullptr);
}

void RogueMapRoom::CheckTrainEditorStatus(int isLink, int TipLinkRes, int UpMG, int UpHP) {
  if (HUD_Edit->IsActive()) {
    // UseSprite holds the marks in pairs, the even index for a route that links both kinds.
    // TipLinkRes 1 shows sprites 1, 3 and 5 with the link effects on; 2 shows 0, 2 and 4 with the
    // effects off; 0 also hides the base's line.
    BaseLineStatus->SetSprite(UseSprite.at(TipLinkRes < 2 ? 1 : 0));
    BaseLineStatus->SetEnabled(TipLinkRes > 0);
    ResLineStatus.at(0)->SetSprite(UseSprite.at(TipLinkRes <= 1 ? 3 : 2));
    ResLineStatus.at(1)->SetSprite(UseSprite.at(TipLinkRes <= 1 ? 5 : 4));
    BaseLineTip->SetColor(LinkColor.at(isLink ? 0 : 1));
    // Resources reached without a base: the line still wants one.
    for (const Ref<Node>& effect : LinkEffect) effect->SetActive(TipLinkRes == 1);
  }
  if (UpMG == -1 || UpHP == -1) return;
  // A tip jumps from 1.1 to 2 and back within 0.2 seconds. The kill and the scale reset come first
  // so that an interrupted pop does not start from an odd size.
  const auto pop = [this](SpriteRenderer& tip, Tween& anim) {
    anim.Kill();
    tip.GetNode()->SetLocalScale(1.1f);
    anim = Tween::Sequence(this)
               .Append(Tween::Scale(tip.GetNode(), 2, 0.1f))
               .Append(Tween::Scale(tip.GetNode(), 1.1f, 0.1f));
  };
  SpriteRenderer& fewerMonsters = *LinkTip.at(0);
  SpriteRenderer& moreDurability = *LinkTip.at(1);
  // Tested before the tips are switched below, so that a tip pops when it appears and not at each
  // refresh while it stays shown.
  if (UpMG == 1 && !fewerMonsters.GetNode()->IsActive()) pop(fewerMonsters, Anim_ChangeTip_A);
  if (UpHP == 1 && !moreDurability.GetNode()->IsActive()) pop(moreDurability, Anim_ChangeTip_B);
  fewerMonsters.GetNode()->SetActive(UpMG == 1);
  moreDurability.GetNode()->SetActive(UpHP == 1);
  // The durability tip moves to the right when the other tip is shown beside it.
  moreDurability.GetNode()->SetLocalPosition({UpMG == 1 ? -0.733f : -0.979f, 0.034f, 0});
}

void RogueMapRoom::ShowChangeTip() {
  SpriteRenderer* flash = SelectTip->GetNode()->Child(1)->Get<SpriteRenderer>();
  if (!flash || EffectMesh.size() < 2) return;
  // A hop may still be running, so every part is put back to its start before the new one.
  Anim_ChangeEffect.Kill();
  flash->SetColor({1, 1, 1, 1});
  flash->GetNode()->SetLocalScale(1);
  Node* pointer = EffectMesh[0].Get();
  Node* spark = EffectMesh[1].Get();
  pointer->SetLocalScale(1);
  pointer->SetLocalPosition({0, 0.56f, 0});
  spark->SetLocalScale(1.3f);
  spark->SetLocalPosition({-48.8f, -27.1f, 0});
  // Pointer and spark rise and grow for 0.15 seconds and return in the next 0.15, while the flash
  // spreads and fades in 0.25. The return values must equal the starting ones set above, or the
  // parts would jump at the next hop.
  Anim_ChangeEffect = Tween::Sequence(this)
                          .Insert(0, Tween::Scale(flash->GetNode(), 1.3f, 0.25f))
                          .Insert(0, Tween::Fade(flash, 0, 0.25f))
                          .Insert(0, Tween::LocalMoveY(pointer, 0.76f, 0.15f))
                          .Insert(0, Tween::Scale(pointer, 1.3f, 0.15f))
                          .Insert(0, Tween::LocalMoveY(spark, -7.1f, 0.15f))
                          .Insert(0, Tween::Scale(spark, 1.6f, 0.15f))
                          .Insert(0.15f, Tween::LocalMoveY(pointer, 0.56f, 0.15f))
                          .Insert(0.15f, Tween::Scale(pointer, 1, 0.15f))
                          .Insert(0.15f, Tween::LocalMoveY(spark, -27.1f, 0.15f))
                          .Insert(0.15f, Tween::Scale(spark, 1.3f, 0.15f));
}

void RogueMapRoom::ShowBombDamage(int Damage, Callback<> ShowOver, float WaitTime) {
  Anim_HP.Kill();
  Text_BombDamge->SetText(fmt::format("-{}", Damage));
  Text_BombDamge->SetEnabled(true);
  Text_BombDamge->SetColor({1, 1, 1, 0});
  Text_BombDamge->GetNode()->SetAnchoredPosition({7, 100});
  // The number floats from 100 to 130 in one second. The empty delayed call just stretches the
  // sequence: a WaitTime of 2 runs ShowOver after two seconds, one of 0.5 still after the full
  // second.
  Anim_HP = Tween::Sequence(this)
                .Insert(0, Tween::Fade(Text_BombDamge, 1, 0.1f))
                .Insert(0, Tween::AnchorPosY(Text_BombDamge->GetNode(), 130, 1))
                .Insert(0.9f, Tween::Fade(Text_BombDamge, 0, 0.1f))
                .Insert(0, Tween::DelayedCall(this, WaitTime, nullptr))
                .OnComplete(this, [this, ShowOver = std::move(ShowOver)] {
                  Text_BombDamge->SetEnabled(false);
                  ShowOver();
                });
}

void RogueMapRoom::ClickSetButton() {
  // The true marks a press of the button; ClickRoom passes false for a tap on the room itself.
  if (EditMode == kBombMode) MainScript->MyUI->MySetMode()->SceneClick(this, true);
}

void RogueMapRoom::ShowSetModeTip(bool isShow, int SetCount) {
  SelectTip->GetNode()->SetActive(isShow);
  HUD_SetMode->SetActive(isShow);
  SetMode_ItemCount->SetText(SetCount > 1 ? fmt::format("x{}", SetCount) : "");
  // The tween is missing until ChangeEditMode has run on this room while it was not hidden.
  if (!Anim_Tip) return;
  if (isShow) {
    Anim_Tip.Restart();
  } else {
    Anim_Tip.Pause();
  }
}

}  // namespace velkars
