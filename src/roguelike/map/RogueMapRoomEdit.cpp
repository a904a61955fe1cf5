#include <algorithm>

#include "app/Game.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RoguelikeRingEffect.h"
#include "roguelike/map/RoguelikeSetMode.h"

namespace velkars {

namespace {

constexpr int kTrainViewMode = 1, kTrainEditMode = 2, kBombMode = 3, kBridgeMode = 4;
// The frame of a route room: not linked, resources without a base, linked.
const Color kLinkColors[] = {Color::Hex("#9FB4C8"), Color::Hex("#FFC000"), Color::Hex("#5BD69B")};
constexpr int kBridgeFrame = 6, kBombFrame = 7;

}  // namespace

bool RogueMapRoom::IsSelectEffectShown() const { return SelectEffect->IsEnabled(); }
bool RogueMapRoom::IsSelectTipShown() const { return SelectTip->GetNode()->IsActive(); }

bool RogueMapRoom::ChangeEditMode(int SetEdit) {
  if (Status == RogueMapGrid::Room_Hide) return false;
  if (!Anim_Tip) {
    const float y = SetMode_Button->AnchoredPosition().y;
    Anim_Tip = Tween::Sequence(this)
                   .Insert(0, Tween::AnchorPosY(SetMode_Button, y - 10, 1))
                   .Insert(1, Tween::AnchorPosY(SetMode_Button, y, 1))
                   .Loops(-1)
                   .KeepAlive()
                   .Pause();
  }
  EditMode = SetEdit;
  SelectTip->GetNode()->SetActive(false);
  // A room merely known steps back while the route is drawn.
  if (Status == RogueMapGrid::Room_Init) {
    NullSprite->SetColor(SetEdit == kTrainEditMode ? Color{0.9f, 0.9f, 0.9f, 0.45f} : Color{1, 1, 1, 1});
  }
  const bool built = Status == RogueMapGrid::Room_Build;
  if (SetEdit == kTrainViewMode || SetEdit == kTrainEditMode) {
    HUD_SetMode->SetActive(false);
    const bool pickable = SetEdit == kTrainEditMode && built && !MainScript->CheckRoomInEnemy(Index);
    SelectEffect->SetEnabled(pickable);
    // The route's marks stand where the durability would.
    if (built) HUD->GetNode()->SetActive(false);
    SelectTip->SetSprite(UseSprite.at(kBridgeFrame));
    SelectTip->SetColor(kLinkColors[0]);
    SelectTip->GetNode()->Child(0)->SetActive(false);
    return pickable;
  }
  const bool placing = SetEdit == kBombMode || SetEdit == kBridgeMode;
  const bool entered = Status == RogueMapGrid::Room_Enter || built;
  if (!placing) {
    // Back to the map: a room still to explore glows while explorations are left, and a built one shows its state.
    const RoguelikeMap* map = MainScript->SelectMap();
    SelectEffect->SetEnabled(Status == RogueMapGrid::Room_Init && map && map->EventCount != 0);
    if (built) HUD->GetNode()->SetActive(true);
    HUD_SetMode->SetActive(false);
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
  SetMode_IconImage->SetSprite(setMode.Item_Icon->GetSprite());
  SetMode_IconBG->SetColor(hue);
  SetMode_RingEffect->ChangeRingColor(hue);
  SelectTip->SetColor(hue);
  Node& marker = *SelectTip->GetNode()->Child(0);
  if (SetEdit == kBridgeMode) {
    SelectEffect->SetEnabled(false);
    SelectTip->SetSprite(UseSprite.at(kBridgeFrame));
    marker.SetActive(true);
    return false;
  }
  const bool target = MainScript->CheckRoomInEnemy(Index);
  SelectEffect->SetEnabled(target);
  SelectTip->SetSprite(UseSprite.at(kBombFrame));
  marker.SetActive(false);
  return target;
}

void RogueMapRoom::CheckTrainEditorStatus(int isLink, int LinkState, int MonsterTip, int HPTip) {
  if (EditMode != kTrainViewMode && EditMode != kTrainEditMode) return;
  SelectTip->SetColor(kLinkColors[std::clamp(isLink == 0 && LinkState == 0 ? 0 : LinkState, 0, 2)]);
  // A room of the route keeps its frame; a base off the route calls for a link while the route reaches resources
  // without one.
  SelectTip->GetNode()->SetActive(isLink == 1 || LinkState == 1);
  Node& marker = *SelectTip->GetNode()->Child(0);
  if (MonsterTip != -1 && HPTip != -1) marker.SetActive(MonsterTip == 1 || HPTip == 1);
}

void RogueMapRoom::ShowChangeTip() {
  SpriteRenderer* flash = SelectTip->GetNode()->Child(1)->Get<SpriteRenderer>();
  if (!flash) return;
  Anim_ChangeTip.Kill();
  flash->SetColor({1, 1, 1, 1});
  flash->GetNode()->SetLocalScale(1);
  Anim_ChangeTip = Tween::Sequence(this)
                       .Insert(0, Tween::Scale(flash->GetNode(), 1.3f, 0.25f))
                       .Insert(0, Tween::Fade(flash, 0, 0.25f));
}

void RogueMapRoom::ShowBombDamage(int Damage, Callback<> ShowOver, float WaitTime) {
  Anim_HP.Kill();
  Text_BombDamge->SetText(fmt::format("-{}", Damage));
  Text_BombDamge->SetEnabled(true);
  Text_BombDamge->SetColor({1, 1, 1, 0});
  Text_BombDamge->GetNode()->SetAnchoredPosition({7, 100});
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
  if (EditMode == kBombMode) MainScript->MyUI->MySetMode()->SceneClick(this, true);
}

void RogueMapRoom::ShowSetModeTip(bool isShow, int SetCount) {
  SelectTip->GetNode()->SetActive(isShow);
  HUD_SetMode->SetActive(isShow);
  SetMode_ItemCount->SetText(SetCount > 1 ? fmt::format("x{}", SetCount) : "");
  if (!Anim_Tip) return;
  if (isShow) {
    Anim_Tip.Restart();
  } else {
    Anim_Tip.Pause();
  }
}

}  // namespace velkars
