/*
 * Runs the HUD over a run's map and the end-round button in it. Init places the groups off their
 * rest and transparent, ShowUI slides them in, and UpdateUI copies the shown map's state into the
 * round number, the button, the teams, the train line and the skill icons. The transitions are
 * kept in named tweens that are killed before a new one starts, so a later call takes over from an
 * unfinished one. The info mode lives in Prefs and the order mark in the run's data, and both are
 * also shown on the mini HUD when it exists.
 */
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/base/RoguelikeBaseProject.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "roguelike/base/RoguelikeBaseProject.h"
#include "roguelike/hud/RoguelikeActionSkill.h"
#include "roguelike/hud/RoguelikeMini.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/line/RoguelikeOrderFactory.h"
#include "roguelike/line/RoguelikeTrainLine.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"
#include "roguelike/map/RoguelikeSceneObject.h"
#include "roguelike/room/RoguelikeItemPanels.h"
#include "roguelike/team/RoguelikeCharView.h"
#include "roguelike/team/RoguelikeTeamList.h"
#include "ui/text/ImageNumber.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_RoundButton);
REGISTER_COMPONENT(Roguelike_MainUI);

namespace {

// The team strip's edges from the bottom of the screen, and the height at which it rests.
constexpr float kTeamLeft = 472.75f, kTeamBottom = 13.3f, kTeamRight = 188.9f, kTeamTop = 143.7f, kTeamRest = 78.5f;
// The side groups wait this far beyond their rest until the HUD slides in.
constexpr float kOutside = 100;
// The teams' distance from the lower left, as the template lays them out.
constexpr float kTeamsInset = 16;

}  // namespace

void Roguelike_RoundButton::Bind(Binder& bind) {
  BIND(bind, RoundEffect, RoundIcon, RoundIcon_Effect, RoundStatus, SetColor, UseSprite, MyButton, RoundOver);
}

// Builds the looping animation once and leaves it paused, since ShowReady decides when it runs. A
// repeated Init keeps the tween and just resets Status.
void Roguelike_RoundButton::Init() {
  if (!RunAnim) {
    // Within the 5 s loop the icon grows to twice its size while it fades, from 0 to 0.5 s and
    // again from 2.5 to 3 s. The 0.001 s steps snap it back to full alpha and size, so the return
    // is not seen as a movement.
    Node* pulse = RoundIcon_Effect->GetNode();
    // A full turn of the ring every 5 s, and two pulses of the icon.
    RunAnim = Tween::Sequence(this)
                  .Insert(0, Tween::LocalRotate(RoundEffect, Vec3(0, 0, -360), 5, RotateMode::Add).Ease(Ease::Linear))
                  .Insert(0, Tween::Fade(RoundIcon_Effect, 0, 0.5f))
                  .Insert(0, Tween::Scale(pulse, 2, 0.5f))
                  .Insert(0.5f, Tween::Fade(RoundIcon_Effect, 1, 0.001f))
                  .Insert(0.5f, Tween::Scale(pulse, 1, 0.001f))
                  .Insert(2.5f, Tween::Fade(RoundIcon_Effect, 0, 0.5f))
                  .Insert(2.5f, Tween::Scale(pulse, 2, 0.5f))
                  .Insert(3, Tween::Fade(RoundIcon_Effect, 1, 0.001f))
                  .Insert(3, Tween::Scale(pulse, 1, 0.001f))
                  .Ease(Ease::Linear)
                  .Loops(-1)
                  .Pause();
  }
  // With -1 the first CheckRoundStatus takes the direct branch, so a button that is ready from the
  // start appears without the flip.
  Status = -1;
}

// Flips the button only on the change from not ready (0) to ready; the other calls set the final
// look at once. A second call with true during the flip finds Status at 1, so it drops the flip
// and goes straight to the ready state.
void Roguelike_RoundButton::CheckRoundStatus(bool UseOver) {
  Anim_Show.Kill();
  if (UseOver && Status == 0) {
    Node* button = GetNode();
    Anim_Show = Tween::Sequence(this)
                    .Append(Tween::Scale(button, 0.3f, 0.1f).Ease(Ease::Linear))
                    .AppendCallback(this,
                                    [this] {
                                      // The pictures are swapped while the button is at 0.3 of its
                                      // size, where the change is least visible.
                                      RoundEffect->SetSprite(UseSprite[0]);
                                      RoundIcon->SetSprite(UseSprite[2]);
                                    })
                    .Append(Tween::Scale(button, 1, 0.1f).Ease(Ease::Linear))
                    .AppendCallback(this, [this] { ShowReady(true); });
    // Clicks stay off during the 0.2 s flip; ShowReady(true) turns them on at its end.
    MyButton->SetInteractable(false);
  } else {
    // A flip cut short by the Kill above may have left the button shrunk, so the scale is put back
    // here.
    GetNode()->SetLocalScale(1);
    RoundEffect->SetSprite(UseSprite[UseOver ? 0 : 1]);
    RoundIcon->SetSprite(UseSprite[UseOver ? 2 : 3]);
    ShowReady(UseOver);
  }
  Status = UseOver ? 1 : 0;
}

// The texts are fixed: they are not looked up in the tables.
void Roguelike_RoundButton::ShowReady(bool ready) {
  // The pulsing icon, the clicks and the loop change together, so the button moves only while it
  // can be pressed.
  RoundIcon_Effect->GetNode()->SetActive(ready);
  MyButton->SetInteractable(ready);
  if (ready) {
    RunAnim.Restart();
  } else {
    RunAnim.Pause();
  }
  RoundStatus->SetText(ready ? "区域探索 1/1" : "区域探索 0/1");
  if (SetColor.size() >= 2) RoundStatus->SetColor(SetColor[ready ? 0 : 1]);
}

// Passes the click on to the map control, and does nothing when there is none.
void Roguelike_RoundButton::RoundOver() {
  if (RogueMapControl::Instance) RogueMapControl::Instance->ChangeRoundOver();
}

void Roguelike_MainUI::Bind(Binder& bind) {
  BIND(bind, MyCG, Root_Left, Root_Right, Root_TeamList, SceneBackGround, SceneBackGround_SetMode, Root_PlayerMode,
       Root_EnemyMode, OrderFactorySetTip, ChangeMode, ChangeModeSprite, RoundText, ActionBuffList, TeamList,
       MyRoundButton, MyLineInfo, ChangeInfoMode, OpenGeNaKu, OpenOrderFactory, OpenLaunchTactics, OpenItemBox,
       OpenMainCrity);
}

// Sets up the parts and puts the HUD in its starting position: invisible, with the groups moved
// away by kOutside. It stays that way until ShowUI fades and slides it in.
void Roguelike_MainUI::Init() {
  GetNode()->SetActive(true);
  MyRoundButton->Init();
  TeamList->Init();
  MyLineInfo->Init();
  // The stored mode is 0 or 1, so this applies it and does not toggle. It also sends the mode to
  // the map control if there is one.
  ChangeInfoMode(Prefs::GetInt("RogueInfoMode", 0));
  MyCG->SetAlpha(0);
  const float inset = RoguelikeUIControl::SceneIndentation;
  Root_TeamList->SetOffsets(Vec2(inset + kTeamLeft, kTeamBottom), Vec2(-kTeamRight - inset, kTeamTop));
  // The middle of the edges 13.3 and 143.7 is 78.5, the rest height that ShowUI moves to. With a
  // centred pivot the strip therefore starts at 78.5 - 100 = -21.5.
  Root_TeamList->SetAnchoredPosition(Root_TeamList->AnchoredPosition() - Vec2(0, kOutside));
  for (const Ref<Node>& group : Root_Left) {
    // With an inset of 40, a left group starts at x = -60 and slides to 40, while a right group
    // starts at 60 and slides to -40. The y of the template is kept.
    group->SetAnchoredPosition(Vec2(inset - kOutside, group->AnchoredPosition().y));
  }
  // The teams stand under the left buttons, so they keep the same side inset.
  TeamList->GetNode()->SetAnchoredPosition(Vec2(kTeamsInset + inset, TeamList->GetNode()->AnchoredPosition().y));
  for (const Ref<Node>& group : Root_Right) {
    group->SetAnchoredPosition(Vec2(kOutside - inset, group->AnchoredPosition().y));
  }
  SceneBackGround[1]->GetNode()->SetActive(false);
  SceneBackGround[0]->SetColor(Color(1, 1, 1, 1));
}

// Fades and slides the groups in together, starting after 0.2 s and ending at 0.2 + AnimTime. The
// targets are absolute positions, so calling it again ends in the same place and does not add up.
void Roguelike_MainUI::ShowUI(float AnimTime) {
  MyUIAnim.Kill();
  const float inset = RoguelikeUIControl::SceneIndentation;
  Tween show = Tween::Sequence(this).Insert(0.2f, Tween::Fade(MyCG, 1, AnimTime));
  show.Insert(0.2f, Tween::AnchorPosY(Root_TeamList, kTeamRest, AnimTime));
  for (const Ref<Node>& group : Root_Left) show.Insert(0.2f, Tween::AnchorPosX(group, inset, AnimTime));
  for (const Ref<Node>& group : Root_Right) show.Insert(0.2f, Tween::AnchorPosX(group, -inset, AnimTime));
  MyUIAnim = show;
}

// Refreshes the HUD from the shown map, and leaves it as it was when no map is shown.
void Roguelike_MainUI::UpdateUI() {
  const RoguelikeMap* map = RogueMapControl::ShownMap();
  if (!map) return;
  RoundText->SetNumber(map->Rounds);
  // The round can end only when the map is in Map_Play, its EventCount is 0 and no event room is
  // current, which a negative CurEventRoom marks. If one of these fails, the button shows 0/1 and
  // takes no clicks.
  const bool ready =
      map->MapState == RogueMapControl::Map_Play && map->EventCount == 0 && RogueMapControl::Instance->CurEventRoom < 0;
  MyRoundButton->CheckRoundStatus(ready);
  TeamList->UpdateTeamInfo(false);
  MyLineInfo->UpdataLineStatus();
  UpdateTip();
  UpdateActionSkill();
}

// For a value of 0 or more, 1 turns the mode on and others turn it off. A negative value inverts
// the stored mode: with 1 stored, -1 gives off, and with 0 stored it gives on. The result is
// written back to Prefs, where the next toggle reads it.
void Roguelike_MainUI::ChangeInfoMode(int Set) {
  const bool mode = Set >= 0 ? Set == 1 : Prefs::GetInt("RogueInfoMode", 0) != 1;
  ChangeMode->SetSprite(InfoModeSprite(mode));
  // MadeRogueUI and MadeMini may give nothing. A mini HUD set up later reads the stored mode in
  // its own Init, so the two buttons still agree.
  if (Ref<RoguelikeUIControl> ui = MadeRogueUI()) {
    if (auto mini = ui->MadeMini()) mini->ChangeMode->SetSprite(InfoModeSprite(mode));
  }
  Prefs::SetInt("RogueInfoMode", mode ? 1 : 0);
  if (RogueMapControl::Instance) RogueMapControl::Instance->ChangeInfoMode(mode);
}

// Gives null when the template has fewer than two pictures; otherwise [1] is the picture for the
// mode being on.
std::shared_ptr<Sprite> Roguelike_MainUI::InfoModeSprite(bool mode) const {
  return ChangeModeSprite.size() >= 2 ? ChangeModeSprite[mode ? 1 : 0] : nullptr;
}

// Lights the mark while ArmsInfoDic holds an entry, on this HUD and on the mini HUD, so the two do
// not differ when one replaces the other.
void Roguelike_MainUI::UpdateTip() {
  const bool waiting = !RogueData().UserRoguelikeOrder.ArmsInfoDic.empty();
  OrderFactorySetTip->GetNode()->SetActive(waiting);
  if (Ref<RoguelikeUIControl> ui = MadeRogueUI()) {
    if (auto mini = ui->MadeMini()) mini->OrderFactorySetTip->GetNode()->SetActive(waiting);
  }
}

// Shows one icon for each project that GetActionBaseProject returns. Without a shown map the list
// is empty and the icons are hidden.
void Roguelike_MainUI::UpdateActionSkill() {
  const RoguelikeMap* map = RogueMapControl::ShownMap();
  const std::vector<const RoguelikeBaseProject*> active = map ? map->GetActionBaseProject() : decltype(active){};
  // The first icon serves as the model for the clones, so the template must supply at least one.
  // Clones are kept for reuse: after three projects drop to one, the second and third icons are
  // hidden and not destroyed.
  while (ActionBuffList.size() < active.size()) {
    Node* icon = ActionBuffList[0]->Clone(ActionBuffList[0]->Parent());
    icon->SetName(fmt::format("SkillBuff ({})", ActionBuffList.size() + 1));
    ActionBuffList.emplace_back(icon);
  }
  RogueRes* res = RogueMapControl::Instance ? RogueMapControl::Instance->ResRoot.Get() : nullptr;
  for (size_t i = 0; i < ActionBuffList.size(); ++i) {
    ActionBuffList[i]->SetActive(i < active.size());
    // Without the map's resources an icon is still shown but keeps its present picture. An icon
    // without a child has no image to fill.
    if (i >= active.size() || ActionBuffList[i]->ChildCount() == 0 || !res) continue;
    ActionBuffList[i]->Child(0)->Require<Image>()->SetSprite(res->GetIconRes(active[i]->Icon + "_L"));
  }
}

// Switches between the player's and the enemy's group, with a 0.5 s cross-fade or at once.
void Roguelike_MainUI::ChangeSceneMode(bool isPlayer, bool isAnim) {
  // The enemy's round shows the close-up of the first monster of the table.
  if (!isPlayer && RogueMapControl::Instance && RogueMapControl::Instance->MySceneObject) {
    const auto& monsters = RogueData().RoguelikeMonsterDic;
    // An empty monster table gives an empty skin name, so begin() is not dereferenced.
    const std::string skin = monsters.empty() ? std::string() : monsters.begin()->second->MonsterSkin;
    RogueMapControl::Instance->MySceneObject->ShowSceneObject(skin);
  }
  Anim_ChangeMode.Kill();
  const float player = isPlayer ? 1 : 0;
  if (isAnim) {
    // Both groups must be active for the cross-fade to be seen; the callback then switches off the
    // one that has faded out.
    Root_PlayerMode->GetNode()->SetActive(true);
    Root_EnemyMode->GetNode()->SetActive(true);
    Anim_ChangeMode = Tween::Sequence(this)
                          .Insert(0, Tween::Fade(Root_PlayerMode, player, 0.5f))
                          .Insert(0, Tween::Fade(Root_EnemyMode, 1 - player, 0.5f))
                          .AppendCallback(this, [this, isPlayer] {
                            Root_PlayerMode->GetNode()->SetActive(isPlayer);
                            Root_EnemyMode->GetNode()->SetActive(!isPlayer);
                          });
  } else {
    // The alphas are set here too, because an interrupted cross-fade may have left them between 0
    // and 1.
    Root_PlayerMode->SetAlpha(player);
    Root_EnemyMode->SetAlpha(1 - player);
    Root_PlayerMode->GetNode()->SetActive(isPlayer);
    Root_EnemyMode->GetNode()->SetActive(!isPlayer);
  }
}

void Roguelike_MainUI::UpdateCharStatus() { TeamList->UpdateTeamInfo(true); }

// Mode matters only when hiding, where it picks the background to switch on. Coming back switches
// off both, so the caller need not know which was used.
void Roguelike_MainUI::HideMainUI(bool isHide, bool Mode) {
  HideAnim.Kill();
  if (isHide) {
    // Input is blocked as soon as hiding starts, and given back only when the fade in has ended,
    // so a half-visible HUD takes no clicks.
    MyCG->blocksRaycasts = false;
    if (Mode) {
      SceneBackGround_SetMode->GetNode()->SetActive(true);
    } else {
      SceneBackGround[1]->GetNode()->SetActive(true);
    }
    HideAnim =
        Tween::Sequence(this).Insert(0, Tween::Fade(MyCG, 0, 0.5f)).Insert(0, Tween::Fade(SceneBackGround[0], 0, 0.5f));
  } else {
    HideAnim = Tween::Sequence(this)
                   .Insert(0, Tween::Fade(MyCG, 1, 0.5f))
                   .Insert(0, Tween::Fade(SceneBackGround[0], 1, 0.5f))
                   .AppendCallback(this, [this] {
                     MyCG->blocksRaycasts = true;
                     SceneBackGround_SetMode->GetNode()->SetActive(false);
                     SceneBackGround[1]->GetNode()->SetActive(false);
                   });
  }
}

// Hands the panel SetMainScene as its callback, as the other Open methods here do.
void Roguelike_MainUI::OpenGeNaKu() {
  RoguelikeUIControl& ui = RogueUI();
  ui.MyCharView()->OpenGeNaKu({&ui, &RoguelikeUIControl::SetMainScene});
}

void Roguelike_MainUI::OpenOrderFactory() {
  RoguelikeUIControl& ui = RogueUI();
  ui.MyOrderFactory()->OpenView({&ui, &RoguelikeUIControl::SetMainScene});
}

void Roguelike_MainUI::OpenLaunchTactics() {
  RoguelikeUIControl& ui = RogueUI();
  ui.MyActionSkill()->OpenView({&ui, &RoguelikeUIControl::SetMainScene});
}

void Roguelike_MainUI::OpenItemBox() {
  RoguelikeUIControl& ui = RogueUI();
  ui.MyItemBox()->OpenView({&ui, &RoguelikeUIControl::SetMainScene});
}

void Roguelike_MainUI::OpenMainCrity() {
  // Needs a live map control. The map is centred on the room at m_StartIndex before the panel
  // opens.
  RogueMapControl& map = *RogueMapControl::Instance;
  map.CenterRoom(map.m_StartIndex, true);
  RoguelikeUIControl& ui = RogueUI();
  ui.MyBaseProject()->OpenView({&ui, &RoguelikeUIControl::SetMainScene});
}

void Roguelike_MainUI::Close() { MyUIAnim.Kill(); }

}  // namespace velkars
