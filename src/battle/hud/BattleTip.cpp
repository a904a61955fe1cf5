/*
 * Shows a short message that fades in and out, and keeps a node on the selected unit's head. Both
 * message methods end in ShowInfoText, which replaces a running message with the new one.
 * BattlePieceRoot repositions itself in each late frame while a battle, its controller and a
 * selected unit exist.
 */
#include "battle/hud/BattleTip.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/hud/HudWidgets.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/Camera.h"

namespace velkars {

REGISTER_COMPONENT(BattleTip);
REGISTER_COMPONENT(BattlePieceRoot);

void BattleTip::Bind(Binder& bind) { BIND(bind, InfoText, Label); }

void BattleTip::ShowInfoText_Key(const std::string& key) { ShowInfoText(ResMgr::GetCodeTxt(key)); }

void BattleTip::ShowInfoText(const std::string& text) {
  SetVisible(true);
  const bool isOnTop = hud::Controller().CurMode() == PlayerController::kJoystickMode;
  const Vec2 anchor(0.5f, isOnTop ? 1 : 0);
  GetNode()->SetAnchors(anchor, anchor);
  GetNode()->SetAnchoredPosition(isOnTop ? Vec2(0, -195.8f) : Vec2(86.73f, 185.5f));
  Label->SetText(text);
  // A new message can interrupt an old one halfway, so alpha and height are put back to the start
  // by hand.
  InfoText->SetAlpha(0);
  InfoText->GetNode()->SetAnchoredPosition({0, -50});
  // The text rises in by 0.3 s, rests until 1.3 s, and has faded out by 1.6 s, when the component
  // hides.
  hud::Renew(InfoAnim, this)
      .Insert(0, Tween::AnchorPosY(InfoText, 0, 0.3f))
      .Insert(0, Tween::Fade(InfoText, 1, 0.3f))
      .Insert(1.3f, Tween::AnchorPosY(InfoText, 50, 0.3f))
      .Insert(1.3f, Tween::Fade(InfoText, 0, 0.3f))
      .OnComplete(this, [this] { SetVisible(false); });
}

void BattlePieceRoot::Bind(Binder& bind) { BIND_OPTIONAL(bind, OtherMode); }

void BattlePieceRoot::Follow(Node& follower, const Piece& piece) {
  const Vec3 head = piece.MySpineAnim->GetNode()->LocalToWorld({0, 1.57f, 0});
  const Vec2 onScreen(hud::Director().SceneCamera->WorldToScreenPoint(head));
  // When the point can't be converted, the follower stays where it was.
  if (const auto local = Canvas::ScreenToLocal(*follower.Parent(), onScreen)) follower.SetLocalPosition({*local, 0});
}

void BattlePieceRoot::OnLateFrame() {
  if (!BattleScene::Instance || !BattleScene::Instance->MyPlayerController) return;
  Ref<Piece> selected = hud::Controller().CurSelectPiece();
  if (!selected) return;
  Follow(*GetNode(), *selected);
  if (OtherMode.size() != 2) return;
  OtherMode[0]->SetActive(!hud::Director().isShowAll);
  OtherMode[1]->SetActive(hud::Director().isShowAll);
}

}  // namespace velkars
