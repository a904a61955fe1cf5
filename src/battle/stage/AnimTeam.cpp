/*
 * Builds a unit's figures on the close-up stage, puts them in formation and runs their attacks,
 * single animations, reinforcements and melee. CreateTeam must come first, since later steps read
 * the stage, the unit and the CurAnimList that it sets. Staggered actions run as routines over a
 * copy of that list, because RemoveAnim can shrink it while they wait. Attack and ShowAnim share
 * the FireOver counter: figures report through AllFireOver or AllSingleOver, and the last report
 * tells the stage. One must therefore have finished before the other starts.
 */
#include "battle/stage/AnimTeam.h"

#include "app/audio/CVManager.h"
#include "battle/field/FieldEffects.h"
#include "battle/field/Piece.h"
#include "battle/stage/AnimStage.h"
#include "battle/stage/MySpineAnime.h"
#include "battle/stage/StageEffects.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"

namespace velkars {

REGISTER_COMPONENT(AnimTeam);

namespace {

using Post = AnimTeam::Post;

constexpr float kOutOfView = 10000;
constexpr float kChargeSeconds = 0.4f;
constexpr float kStrikingDistance = 1.3f;

// clang-format off
constexpr std::array<Post, Piece::kFigureCount> SpinePost_Ground{{
    {6640, 0.057f, 0.7f, 0.4936f},     {6040, -0.738f, 1.693f, 0.4269f}, {7040, -1.509f, 0.231f, 0.53424f},
    {6440, -2.253f, 1.237f, 0.463f},   {6240, 1.152f, 1.487f, 0.4466f},  {7240, 1.165f, -0.407f, 0.5777f},
    {6840, 2.176f, 0.466f, 0.527f},    {7440, -0.403f, -0.819f, 0.6354f}}};
constexpr std::array<Post, Piece::kFigureCount> SpinePost_Air{{
    {6640, -0.343f, 0.339f, 0.6528f},  {6240, -1.561f, 1.425f, 0.45857f}, {1640, 0.33f, 2.981f, 0.27058f},
    {6440, 1.403f, 1.172f, 0.50518f},  {7040, 1.51f, -1.5f, 0.99324f},    {6840, -2.31f, -0.12f, 0.76196f},
    {1240, -0.568f, 3.416f, 0.18875f}, {1440, -1.829f, 3.149f, 0.25531f}}};
// A row for each number of figures.
const std::array<std::vector<Post>, Piece::kFigureCount> SpineMeleePost{{
    {{55, 0, 0}},
    {{55, 0, 0}, {54, -0.85f, 1.17f}},
    {{55, 0, 0}, {54, -0.78f, 1.26f}, {56, -0.74f, -1.23f}},
    {{55, 0, 0}, {54, -0.91f, 1.37f}, {56, 1.18f, -1.1f}, {57, -1.15f, -1.26f}},
    {{55, 0, 0}, {54, 0.96f, 1.02f}, {53, -0.91f, 1.37f}, {56, 1.18f, -1.1f}, {57, -1.15f, -1.26f}},
    {{55, 0, 0}, {53, -0.38f, 1.27f}, {54, 1.36f, 0.75f}, {56, -1.65f, -0.16f}, {57, 1.28f, -1.15f},
     {58, -0.46f, -1.58f}},
    {{55, 0, 0}, {52, -0.25f, 1.38f}, {53, 1.34f, 0.66f}, {54, -1.49f, 0.63f}, {56, 1.43f, -0.86f},
     {57, -1.57f, -0.88f}, {58, -0.13f, -1.38f}},
    {{55, 0, 0}, {56, -1.38f, -0.03f}, {54, 1.37f, 0.64f}, {57, 1.43f, -0.87f}, {53, -0.21f, 1.38f},
     {58, -0.13f, -1.39f}, {52, -1.87f, 1.35f}, {59, -1.85f, -1.41f}}}};
// clang-format on

}  // namespace

// Sky and ground units have separate tables; at() throws for a slot outside them.
const Post& AnimTeam::PostOf(const Piece& unit, int slot) {
  return (unit.IsSky() ? SpinePost_Air : SpinePost_Ground).at(slot);
}

bool AnimTeam::IsMoving(const Piece& unit) { return unit.IsSky() || unit.MyPose == 1; }

void AnimTeam::Bind(Binder& bind) { BIND(bind, LoopGap, ShakeScript, FigureScale); }

float AnimTeam::Facing() const { return PieceData->isEnemy ? -1 : 1; }

// Slots of fallen members, and slots for which the stage yields no figure, are left out, so a
// position in CurAnimList need not equal a slot number.
void AnimTeam::CreateTeam(AnimStage* stage, Piece* unit, bool isMelee) {
  // Routines from an earlier setup hold copies of the old list and would go on driving those
  // figures.
  StopAllRoutines();
  CurAnimList.clear();
  SetVisible(true);
  AnimScript = stage;
  PieceData = unit;
  for (int slot = 0; slot < Piece::kFigureCount; ++slot) {
    MySpineAnime* figure = unit->TeamSurvival[slot] ? AddFigure(slot) : nullptr;
    if (figure && !isMelee) IsMoving(*unit) ? figure->PlayMove() : figure->PlayIdle();
  }
  // For melee this detaches loop effects instead of adding them. It and MeleeCreate both need the
  // finished list: effects hang on its front figure, and the melee row depends on its size.
  CheckBuff(isMelee);
  if (isMelee) MeleeCreate();
}

MySpineAnime* AnimTeam::AddFigure(int slot) {
  MySpineAnime* figure = AnimScript->TakeFigure(*PieceData->CharData);
  if (!figure) return nullptr;
  const Post& post = PostOf(*PieceData, slot);
  figure->GetNode()->SetLayerRecursively(GetNode()->Layer());
  figure->GetNode()->SetParent(this);
  figure->PostIndex = slot;
  // The first figure leads even if its slot is not the first: without a centre, no shot would land.
  figure->CreateAnim(this, post.order, CurAnimList.empty());
  CurAnimList.push_back(figure);
  Place(*figure, post, FigureScale);
  return figure;
}

void AnimTeam::Place(MySpineAnime& figure, const Post& post, float size) const {
  Node& node = *figure.GetNode();
  // A tween still moving the node would pull it off the post set below.
  Tween::KillAll(&node);
  node.SetLocalPosition({Facing() * post.x, post.y, 0});
  node.SetLocalEuler({0, 0, 0});
  node.SetLocalScale(post.scale * size);
}

// Searches by PostIndex because list positions shift: with only slots 0 and 2 alive, slot 2 is at
// position 1.
MySpineAnime* AnimTeam::FigureAt(int slot) const {
  const auto found =
      std::ranges::find_if(CurAnimList, [slot](const auto& figure) { return figure->PostIndex == slot; });
  return found == CurAnimList.end() ? nullptr : found->Get();
}

Routine AnimTeam::PlayInTurn(std::function<void(MySpineAnime&)> play) {
  const auto figures = CurAnimList;
  // Set before the first figure plays, so that a report made at once is already counted.
  FireOver = static_cast<int>(figures.size());
  for (const auto& figure : figures) {
    play(*figure);
    co_await Seconds(LoopGap);
  }
}

void AnimTeam::Attack(const std::string& animName, Voice voice) {
  if (!PieceData->isEnemy) {
    if (voice == Voice::Skill) CVManager::Instance->PlaySkillCV(PieceData->CharData->ArmsId);
    if (voice == Voice::Attack) CVManager::Instance->PlayAttackCV(PieceData->CharData->ArmsId);
  }
  // No figure would report back, so the stage is told at once instead of waiting for good.
  if (CurAnimList.empty()) return AnimScript->AttackOver();
  const auto parts = Split(animName, ',');
  // The comparison serves as the index: "a,b" has two parts, which gives 1 and plays b, while a
  // single name gives 0.
  StartRoutine(
      PlayInTurn([name = parts.at(parts.size() > 1)](MySpineAnime& figure) { figure.PlayAttackEffect(name); }));
}

void AnimTeam::AllFireOver() {
  // The value before the decrement is tested: with three figures the reports see 3, 2 and 1, and
  // the third ends the attack. Further reports see 0 or less and do nothing.
  if (FireOver-- == 1) AnimScript->AttackOver();
}

void AnimTeam::ShowAnim(const std::string& animName, const std::string& overAnim) {
  // A figure that is still falling would leave without reporting.
  std::erase_if(CurAnimList, [](const auto& figure) { return figure->IsFalling(); });
  if (CurAnimList.empty()) return AnimScript->SingleOver();
  StartRoutine(PlayInTurn([animName, overAnim](MySpineAnime& figure) { figure.PlaySingleAnim(animName, overAnim); }));
}

void AnimTeam::AllSingleOver() {
  if (FireOver-- == 1) AnimScript->SingleOver();
}

void AnimTeam::SpineAdd() {
  for (int slot = 0; slot < Piece::kFigureCount; ++slot) {
    MySpineAnime* figure = PieceData->TeamSurvival[slot] && !FigureAt(slot) ? AddFigure(slot) : nullptr;
    if (!figure) continue;
    figure->AddCreate(PieceData->MyPose != 1);
    // AddFigure has already set the post, so the shift is added to it. Place in PlayAddAnim later
    // overwrites the position and thereby undoes the shift.
    figure->GetNode()->SetLocalPosition(figure->GetNode()->LocalPosition() + Vec3(0, kOutOfView, 0));
  }
}

void AnimTeam::PlayAddAnim() {
  for (const auto& figure : CurAnimList) {
    if (figure->AddPlay()) Place(*figure, PostOf(*PieceData, figure->PostIndex), FigureScale);
  }
}

void AnimTeam::CheckBuff(bool isClosing) {
  if (isClosing) {
    for (const auto& figure : CurAnimList) ResetBuffEffect(*figure->GetNode());
    return;
  }
  if (CurAnimList.empty()) return;
  for (const Buff& buff : PieceData->BuffList) {
    // Icons and names go in pairs; a buff whose two lists differ in length gets no loop.
    if (buff.icon.size() != buff.buffName.size()) continue;
    for (const std::string& icon : buff.icon) AttachLoopEffect("Loop_" + icon);
  }
}

// Buffs with the same icon share one loop. A node of that name in the buffer is reused; otherwise
// a pooled one is initialised and named so that a later Find can fetch it. A failed initialisation
// returns before the name is listed, so the next CheckBuff tries again.
void AnimTeam::AttachLoopEffect(const std::string& name) {
  if (std::ranges::count(LoopEffectList, name) > 0) return;
  Node* node = AnimScript->Buffer_EffectLoop->Find(name).Get();
  if (!node) {
    node = TakePooled(*AnimScript->Buffer_EffectLoop_Root);
    if (!node->Require<BuffEffect_Loop>()->Initialization(name)) return;
    node->SetName(name);
  }
  LoopEffectList.push_back(name);
  node->SetLayer(GetNode()->Layer());
  auto* effect = node->Require<BuffEffect_Loop>();
  effect->Buffer = AnimScript->Buffer_EffectLoop;
  effect->PlayEffect(CurAnimList.front(), {0, 1.2f, 0}, {Facing(), 1, 1});
}

void AnimTeam::ResetBuffEffect(Node& figure) {
  const auto effects = figure.GetAllInChildren<BuffEffect_Loop>(Search::All);
  for (BuffEffect_Loop* effect : effects) effect->ResetBuffer();
  // Loops hang on the list's front figure. Forgetting their names once it gives them up lets a
  // later CheckBuff attach them to whichever figure leads then.
  if (!effects.empty()) LoopEffectList.clear();
}

void AnimTeam::RemoveAnim(MySpineAnime& figure) {
  ResetBuffEffect(*figure.GetNode());
  figure.GetNode()->SetParent(AnimScript->Buffer_Spine);
  std::erase_if(CurAnimList, [&figure](const auto& other) { return other.Get() == &figure; });
}

void AnimTeam::MeleeCreate() {
  GetNode()->SetLocalPosition({-3.6f * Facing(), -1.2f, 0});
  for (size_t index = 0; index < CurAnimList.size(); ++index) {
    // The row goes by the number of figures and the entry by list position, not by slot: three
    // figures take the third row, with orders 55, 54 and 56. For an empty list the body does not
    // run, so size() - 1 cannot wrap around.
    const Post& post = SpineMeleePost.at(CurAnimList.size() - 1).at(index);
    Place(*CurAnimList[index], post, 1);
    CurAnimList[index]->MyAnim->SetSortingOrder(post.order);
    CurAnimList[index]->PlayMelee_Create();
  }
}

void AnimTeam::MeleeReady() {
  for (const auto& figure : CurAnimList) figure->PlayMelee_Ready();
}

Routine AnimTeam::TeamMeleeReady() {
  const auto figures = CurAnimList;
  for (size_t index = 0; index < figures.size(); ++index) {
    figures[index]->PlayMelee_Ready(index + 1 == figures.size());
    co_await Seconds(index == 0 ? 0.3f : 0.05f);
  }
}

// Skeletons strike in place, so the run is the node's: up to the opposite number, or else up to the opposing line.
void AnimTeam::Charge(MySpineAnime& figure, size_t index, const AnimTeam& opponents) const {
  // Fallback for an index with no opposite number. A player's figure at x 0 gets 5.5, which
  // becomes 4.2 once the striking distance is taken off.
  Vec3 goal = figure.GetNode()->LocalPosition() + Vec3(Facing() * 5.5f, 0, 0);
  if (index < opponents.CurAnimList.size()) {
    // The tween is in local coordinates and the teams are separate nodes, so the opponent's world
    // position is converted into this team's space.
    goal = GetNode()->WorldToLocal(opponents.CurAnimList[index]->GetNode()->Position());
  }
  goal.x -= Facing() * kStrikingDistance;
  Tween::LocalMove(figure, goal, kChargeSeconds).Ease(Ease::InQuad).OnComplete(&figure, [&figure] {
    figure.ShowClash();
  });
}

// Followers charge first and the front figure last, after a pause that a lone figure skips. The
// flags mark the first and the last attacker; a lone figure is both. The team must have at least
// one figure.
Routine AnimTeam::MeleeAttack(Ref<AnimTeam> opponents) {
  const auto figures = CurAnimList;
  for (size_t index = 1; index < figures.size(); ++index) {
    Charge(*figures[index], index, *opponents);
    figures[index]->PlayMelee_Attack(index == 1, false);
    co_await Seconds(index == 1 ? 0.3f : 0.1f);
  }
  if (figures.size() > 1) co_await Seconds(2.5f);
  Charge(*figures.front(), 0, *opponents);
  figures.front()->PlayMelee_Attack(figures.size() == 1, true);
}

// Leaves out the front figure, whose fate MeleeOver shows, though survivors counts it: with 3
// survivors of 5, figures 1 and 2 win while 3 and 4 lose. MeleeLost passes 0, so all followers
// lose.
Routine AnimTeam::MeleeWin(bool isAttacking, float useTime, int survivors) {
  const auto figures = CurAnimList;
  const int count = static_cast<int>(figures.size());
  for (int index = 1; index < count; ++index) {
    if (index < survivors) {
      figures[index]->PlayMelee_Win(isAttacking);
    } else {
      figures[index]->PlayMelee_Lost(isAttacking);
    }
    // A defending team spreads its reactions over useTime: 1 second for 5 figures gives steps of
    // 0.2. With no figures the loop is not entered, so count is not zero here.
    co_await Seconds(!isAttacking ? useTime / count : index == 1 ? 0.3f : 0.1f);
  }
}

// Settles the duel of the front figures. It is called on the winning team, and the orders 56 and
// 55 replace the equal ones that MeleeCreate gave both leaders.
void AnimTeam::MeleeOver(MySpineAnime& loser, bool isAttacking) {
  MySpineAnime& winner = *CurAnimList.at(0);
  winner.PlayMelee_Win(isAttacking);
  winner.MyAnim->SetSortingOrder(56);
  loser.MyAnim->SetSortingOrder(55);
  winner.Capture(loser);
  loser.PlayMelee_Lost(isAttacking);
}

}  // namespace velkars
