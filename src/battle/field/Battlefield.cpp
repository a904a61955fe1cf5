/*
 * Runs one layer of the battle's row of cells, ground or sky: its skins, the units standing in it,
 * the front lines, the highlights and the aiming lines. Checkerboard is the shared state; it lists
 * the units of a cell from the farthest to the nearest. Moves change it through PutInCell, and
 * ChangePiecePost then drops the dead, finds both fronts and places everything anew. Pointx is the
 * cell a unit started from and Pointx_New the one it is heading for; the move's cost is counted
 * between them. Initialization has to come first, as it sets the scene and sizes Checkerboard.
 */
#include "battle/field/Battlefield.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/HUD.h"
#include "battle/field/Piece.h"
#include "battle/field/Piece_Platform.h"
#include "battle/hud/MoreCubeInfo.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/media/Resources.h"
#include "engine/world/MeshRenderer.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/enemy/EnvData.h"
#include "model/skill/Skill.h"

namespace velkars {
namespace {

// Used for the raised cell and for the units on it, so that they keep standing on its surface.
constexpr float kHighlightLift = 0.3f;
constexpr int kMeleeSkill = 2;
// The scene's unit lists hold both layers: slots 0 to 5 are the ground's, 6 to 11 the sky's.
constexpr int kBattlefieldSlotsPerLayer = 6;

// The first slot is the farthest from the camera.
float SlotDepth(int slot, int count) {
  if (count < 2) return 0;
  const float reach = count == 2 ? 1.16f : 2;
  // Spreads the units evenly around depth 0: two stand at 1.16 and -1.16, three at 2, 0 and -2. A
  // lone unit has returned above, which also avoids dividing by zero.
  return reach - 2 * reach * slot / (count - 1);
}

int SlotOf(const std::vector<Ref<Piece>>& cell, const Piece* piece) {
  const auto found = std::ranges::find(cell, piece, &Ref<Piece>::Get);
  return found == cell.end() ? -1 : static_cast<int>(found - cell.begin());
}

}  // namespace

REGISTER_COMPONENT(VerticalGrid);
REGISTER_COMPONENT(Battlefield);

void VerticalGrid::Bind(Binder& bind) { BIND(bind, TipRoot, BoxRenderer, AnimSpeed); }

// With an `oldId` the cell first wears that skin and keeps the real one in ChangeID until
// ChangeCube is called. MyCubeData is the new environment from the start, so costs and the info
// panel already follow it.
void VerticalGrid::initialization(int index, Button* button, const EnvData* environment, const std::string& oldId) {
  PostIndex = index;
  isNextButton = false;
  MyCubeData = environment;
  CubeButton = button;
  const std::string skin = BattleScene::ChangeSkyID(environment->EnvId);
  ChangeID = oldId.empty() ? "" : skin;
  ShowSkin(oldId.empty() ? skin : BattleScene::ChangeSkyID(oldId));
  button->Clicked.Set(this, &VerticalGrid::OnClickCubeInfo);
  BoxRenderer->GetNode()->SetName(std::to_string(index));
  // Read before a highlight can tint the material, because CloseAreEffect restores these two
  // colours.
  NormalColor = BoxRenderer->GetMaterial()->GetColor("_Color");
  EmissionColor = BoxRenderer->GetMaterial()->GetColor("_EmissionColor");
}

void VerticalGrid::ShowSkin(const std::string& skin) {
  CubeButton->Background()->SetSprite(Resources::Load<Sprite>("Battle/BackGround/Cube/CubeStage_" + skin + "_A"));
  // Other skins have no terrain model and change just the button's picture.
  if (!skin.starts_with("EG")) return;
  if (MeshObject) MeshObject->Destroy();
  const Template terrain = Template::Find("Battle/BackGround/CubeStage/" + skin);
  MeshObject = terrain ? terrain.Instantiate(TipRoot) : nullptr;
}

// Sinks the cell, changes its skin at the lowest point and raises it again. ChangeID is cleared at
// the very end, so a call that interrupts the animation plays it again, while one after it does
// nothing.
void VerticalGrid::ChangeCube() {
  Anim_ChangeCube.Kill();
  if (ChangeID.empty()) return;
  CubeButton->SetVisible(false);
  Anim_ChangeCube = Tween::Sequence(this)
                        .Append(Tween::LocalMoveY(this, -1, 0.25f))
                        .AppendCallback(this, [this] { ShowSkin(ChangeID); })
                        .Append(Tween::LocalMoveY(this, 0, 0.25f))
                        .OnComplete(this, [this] {
                          CubeButton->SetVisible(true);
                          ChangeID.clear();
                        });
}

void VerticalGrid::OnClickCubeInfo() { BattleScene::Instance->MyMoreCubeInfo->ShowCubeInfo(MyCubeData); }

void VerticalGrid::ShowAreEffect(Color color) { Highlight(true, color, color); }

void VerticalGrid::CloseAreEffect() {
  // Cells that were not highlighted are skipped, so CloseCubeButton can call this for the whole
  // row.
  if (isNextButton) Highlight(false, NormalColor, EmissionColor);
}

void VerticalGrid::Highlight(bool highlighted, Color color, Color emission) {
  // ChangePiecePost reads this flag to lift the units along with the cell, so a change here needs
  // a new lay-out afterwards.
  isNextButton = highlighted;
  ChangeAnim.Kill();
  ChangeAnim = Tween::Sequence(this)
                   .Insert(0, Tween::ScaleY(BoxRenderer, highlighted ? 1.5f : 1, AnimSpeed))
                   .Insert(0, Tween::LocalMoveY(TipRoot, highlighted ? kHighlightLift : 0, AnimSpeed));
  BoxRenderer->GetMaterial()->SetColor("_Color", color);
  BoxRenderer->GetMaterial()->SetColor("_EmissionColor", emission);
}

void Battlefield::Bind(Binder& bind) {
  BIND(bind, isAir, OtherBox, FireLine, Tip_Move, Tip_Skill, Tip_Buff, Tip_DeBuff, Tip_JJ, Tip_Attack, VG_List,
       CubeButtonList, MyTouchEffect, MyConfirmTip, AnimSpeed);
}

void Battlefield::initialization(BattleScene* scene, const OrderedMap<int, std::string>* oldIds) {
  MySceneScript = scene;
  for (const auto& tip : {Tip_Move, Tip_Skill, Tip_Buff, Tip_DeBuff}) tip->initialization();
  Tip_Attack->initialization();
  Tip_JJ->initialization();
  MyTouchEffect->initialization();
  MyConfirmTip->initialization();
  for (const auto& box : OtherBox) box->initialization();
  for (const auto& line : FireLine) line->SetActive(false);

  const BattleSystemProxy& battle = *Model().BattleSystem();
  for (int cell = 0; cell < field::kCellCount; ++cell) {
    // The whole sky has one weather.
    const int key = isAir ? 0 : cell;
    // A sky cell therefore takes entry 0 of the weather list, and its old id is looked up under 0
    // as well.
    const EnvData* environment = (isAir ? battle.WeatherList : battle.TerrianList).at(key);
    auto* button = CubeButtonList->GetNode()->Child(cell)->Require<Button>();
    VG_List.at(cell)->initialization(cell, button, environment, oldIds && oldIds->contains(key) ? oldIds->at(key) : "");
  }
  // Stays invisible until RaiseCells fades the buttons in.
  CubeButtonList->SetAlpha(0);
  // ResetAllPost clears the cells and fills them but does not create them, so the board has to be
  // sized before it.
  Checkerboard.assign(field::kCellCount, {});
  ResetAllPost(false);
  ShowCubeInfoMode(false);
}

void Battlefield::OnLateFrame() {
  if (!MySceneScript) return;
  const Quat facing = MySceneScript->CameraRoot->Rotation();
  // Keeps the buttons turned to the camera. Running late in the frame lets this pick up the
  // camera's movement of the same frame.
  if (CubeButtonList->GetNode()->Rotation() != facing) CubeButtonList->GetNode()->SetRotation(facing);
}

Vec3 Battlefield::CellPosition(int cell) const { return VG_List.at(cell)->GetNode()->Position(); }

// The callback is taken out before it runs, so it can start another move and store a new callback
// without losing it.
void Battlefield::RunMoveCallback() { std::exchange(MoveOverCB, {})(); }

// Rebuilds the board from Pointx, while the fronts are then read from Pointx_New, so the two have
// to agree for the living units when this is called.
void Battlefield::ResetAllPost(bool isAnim) {
  for (auto& cell : Checkerboard) cell.clear();
  for (int k = 0; k < kBattlefieldSlotsPerLayer; ++k) {
    const int slot = isAir ? k + kBattlefieldSlotsPerLayer : k;
    for (const auto& piece : {MySceneScript->DollsSceneList.at(slot), MySceneScript->EnemySceneList.at(slot)}) {
      if (piece->IsAlive()) Checkerboard.at(piece->CharData->Pointx).push_back(piece);
    }
  }
  RunMoveCallback();
  ChangePiecePost(isAnim);
}

void Battlefield::ChangePiecePost(bool isAnim, Piece* quickMove) {
  // The fronts start just outside the row, which is also what they stay at when a side has no
  // living unit here. With dolls in cells 1 and 3 and enemies in 6 and 7 they become 3 and 6.
  CurFL_Player = -1;
  CurFL_Enemy = field::kCellCount;
  MoveAnimSequence.Kill();
  // The sequence also runs for an instant lay-out, so that a move that waits for its end is never left waiting.
  const float seconds = isAnim ? AnimSpeed : 0;
  MoveAnimSequence = Tween::Sequence(this).AppendInterval(seconds).OnComplete(this, [this] { RunMoveCallback(); });

  for (std::size_t index = 0; index < Checkerboard.size(); ++index) {
    auto& cell = Checkerboard[index];
    // Removing the dead before counting lets the survivors close up: of three units, the remaining
    // two move to the places for two.
    std::erase_if(cell, [](const Ref<Piece>& piece) { return !piece->IsAlive(); });
    const int count = static_cast<int>(cell.size());
    for (int slot = 0; slot < count; ++slot) {
      Piece& piece = *cell[slot];
      if (piece.isEnemy) {
        CurFL_Enemy = std::min(CurFL_Enemy, piece.CharData->Pointx_New);
      } else {
        CurFL_Player = std::max(CurFL_Player, piece.CharData->Pointx_New);
      }
      const Vec3 place{field::CellCenter(index), VG_List[index]->isNextButton ? kHighlightLift : 0,
                       SlotDepth(slot, count)};
      // The dragged unit is set down at once, while the others glide aside for it.
      if (isAnim && &piece != quickMove) {
        MoveAnimSequence.Insert(0, Tween::LocalMove(piece, place, seconds));
      } else {
        piece.GetNode()->SetLocalPosition(place);
      }
    }
  }
  PlaceFrontLines(isAnim, AnimSpeed == 0 || quickMove);
}

// The lines glide even when the units are placed at once; only a drag moves them at once.
void Battlefield::PlaceFrontLines(bool isAnim, bool atOnce) {
  const std::array edges{field::CellNearEdge(CurFL_Player + 1), field::CellNearEdge(CurFL_Enemy)};
  for (std::size_t side = 0; side < edges.size(); ++side) {
    // A glide left from an earlier instant lay-out would otherwise pull the line against the new
    // one.
    frontLineTweens_[side].Kill();
    if (atOnce) {
      FireLine.at(side)->SetLocalPosition({edges[side], 0, 0});
    } else if (isAnim) {
      MoveAnimSequence.Insert(0, Tween::LocalMoveX(FireLine.at(side), edges[side], AnimSpeed));
    } else {
      // The sequence lasts zero seconds here, so the line gets a tween of its own, kept so that
      // the next lay-out can stop it.
      frontLineTweens_[side] = Tween::LocalMoveX(FireLine.at(side), edges[side], AnimSpeed);
    }
  }
}

// The counterpart of SlotDepth for a dragged unit, which `curCount` has to include. Among three,
// depth 1.5 gives slot 0, -0.5 gives 1 and -1 gives 2; among two, the border is 0, which itself
// counts as the nearer slot.
int Battlefield::ChangeIndex(float curZ, int curCount) {
  constexpr float kMiddleHalfDepth = 0.92f;
  if (curCount == 3) return curZ > kMiddleHalfDepth ? 0 : curZ >= -kMiddleHalfDepth ? 1 : 2;
  return curCount == 2 && curZ <= 0 ? 1 : 0;
}

// Answers true just when the unit enters another cell. Changing places within its cell moves it
// but still answers false. An index outside the row leaves the board alone and runs the callback
// at once.
bool Battlefield::SetMovePiece(Piece* movePiece, int moveIndex, float curZ, Callback<> animOverCB) {
  RunMoveCallback();
  if (moveIndex != field::ClampCell(moveIndex)) {
    animOverCB();
    return false;
  }
  MoveOverCB = std::move(animOverCB);
  const auto& cell = Checkerboard.at(moveIndex);
  const int count = static_cast<int>(cell.size());
  if (const int slot = SlotOf(cell, movePiece); slot >= 0) {
    if (curZ != field::kAnySlot && slot != ChangeIndex(curZ, count)) PutInCell(movePiece, moveIndex, curZ);
    return false;
  }
  // Sides may not pass each other: with the enemy's front at 6, a doll gets no farther than cell
  // 5. The fronts are those of the latest lay-out.
  const bool onOwnSide = movePiece->isEnemy ? moveIndex > CurFL_Player : moveIndex < CurFL_Enemy;
  if (count >= field::kCellCapacity || !onOwnSide) return false;
  PutInCell(movePiece, moveIndex, curZ);
  return true;
}

void Battlefield::ReplayMove(Piece* movePiece, int moveIndex, Callback<> animOverCB) {
  RunMoveCallback();
  MoveOverCB = std::move(animOverCB);
  // The move is already shown, but laying out again starts a sequence whose end runs the callback.
  // Unlike SetMovePiece, this checks neither sides nor room, since it repeats a move that was
  // decided before.
  if (SlotOf(Checkerboard.at(moveIndex), movePiece) >= 0) return ChangePiecePost(true);
  PutInCell(movePiece, moveIndex, field::kAnySlot);
}

void Battlefield::PutInCell(Piece* piece, int cell, float curZ) {
  piece->CharData->Pointx_New = cell;
  // Clearing the unit from the whole board first keeps it in a single cell, and makes the size
  // plus one below right even when it just changes slots in the same cell.
  for (auto& units : Checkerboard) std::erase_if(units, [piece](const auto& other) { return other.Get() == piece; });
  auto& units = Checkerboard.at(cell);
  const bool isDragged = curZ != field::kAnySlot;
  // With two others there and a drag to depth -1.5, ChangeIndex gives 2, which is the end of the
  // list. A move without a drag goes in front.
  units.insert(units.begin() + (isDragged ? ChangeIndex(curZ, static_cast<int>(units.size()) + 1) : 0), piece);
  ChangePiecePost(true, isDragged ? piece : nullptr);
}

// Turns the slot into a sideways rank: -2, 2 and 0 for three units, -1 and 1 for two. A lone unit,
// or one missing from its cell, gets 0.
int Battlefield::GetPieceIndex(const Piece* piece) const {
  const auto& cell = Checkerboard.at(piece->CharData->Pointx_New);
  const int slot = SlotOf(cell, piece);
  if (slot < 0) return 0;
  if (cell.size() == 3) return std::array{-2, 2, 0}[slot];
  return cell.size() == 2 ? 2 * slot - 1 : 0;
}

bool Battlefield::CheckMoveMianYi(const Piece* piece, const std::string& counterSkillID) {
  if (counterSkillID.empty()) return false;
  // The counter string can name several skills, as the unit's ids are searched for inside it.
  return std::ranges::any_of(piece->SkillIDList,
                             [&](const std::string& id) { return counterSkillID.find(id) != std::string::npos; });
}

int Battlefield::StepCost(const Piece* piece, int cell) const {
  const EnvData& environment = *VG_List.at(cell)->MyCubeData;
  const int penalty = CheckMoveMianYi(piece, environment.CounterSkillID) ? 0 : environment.SpeedAdd;
  // The floor applies to a single step, so a cheap cell cannot pay for a dear one: 1 + 1 - 3
  // counts as 0, not -1.
  return std::max(0, 1 + penalty + piece->OtherAP_Move);
}

int Battlefield::GetMoveAP(const Piece* piece) const {
  const int to = piece->CharData->Pointx_New;
  int cost = 0;
  // Charges the cells that are entered, not the one that is left: from 2 to 4 costs cells 3 and 4,
  // from 4 to 2 costs 3 and 2. Staying put is free.
  for (int cell = piece->CharData->Pointx; cell != to;) {
    cell += cell < to ? 1 : -1;
    cost += StepCost(piece, cell);
  }
  return cost;
}

void Battlefield::ShowCubeInfoMode(bool isShow) {
  CubeButtonList->interactable = CubeButtonList->blocksRaycasts = isShow;
  for (Node* button : CubeButtonList->GetNode()->Children()) button->SetLocalScale(isShow ? 1.1f : 1);
}

void Battlefield::ShowCubeButton(Color color, int startPost, int mix, int max) {
  // `mix` and `max` are offsets from `startPost`: 3 with 1 and 2 asks for cells 4 to 5.
  const auto range = field::CellRange::OnRow(startPost + mix, startPost + max);
  if (Checkerboard.empty() || !range) return;
  const float middle = (field::CellCenter(range->first) + field::CellCenter(range->last)) / 2;
  MyConfirmTip->ShowConfirm(color, middle, range->first, range->Count());
  for (int cell = range->first; cell <= range->last; ++cell) VG_List[cell]->ShowAreEffect(color);
  // Comes after the cells are marked, so that the units rise with them; CloseCubeButton keeps the
  // same order to lower them.
  ChangePiecePost(true);
  MyTouchEffect->SetData(color, range->first, range->Count());
}

void Battlefield::CloseCubeButton() {
  if (Checkerboard.empty()) return;
  MyConfirmTip->Close();
  for (const auto& cell : VG_List) cell->CloseAreEffect();
  ChangePiecePost(true);
  MyTouchEffect->ClearSet();
}

void Battlefield::ShowAttackTip(bool isShow, Piece* attacker, int isAOE, bool isLightBulb, int startPost, int mix,
                                int max) {
  const auto range = field::CellRange::OnRow(startPost + mix, startPost + max);
  if (!range) return;
  std::array<std::vector<Piece*>, 9> byWeight;
  for (int cell = 0; cell < static_cast<int>(Checkerboard.size()); ++cell) {
    for (const Ref<Piece>& piece : Checkerboard[cell]) {
      if (!piece->IsAlive()) continue;
      // Old tips go first, for units out of range or, when hiding, for the whole layer. Enemies in
      // range are sorted by weight, weight 1 at index 0, and a light bulb skill takes just the
      // marked ones.
      if (!isShow || !range->Contains(cell)) {
        piece->Platform->ShowAttackTip(false, nullptr);
        piece->MyHUD->ShowMeleeTip(false, 1);
      } else if (piece->isEnemy && (!isLightBulb || piece->isLightBulb)) {
        byWeight[Clamp(piece->TargetWeight(), 1, 9) - 1].push_back(piece.Get());
      }
    }
  }
  if (!isShow) return;
  if (attacker) {
    for (Piece* target : AimAt(*attacker, byWeight, isAOE, *range)) target->Platform->ShowAttackTip(true, attacker);
  }
  // A skill may have marked targets on the other layer already; their estimates must stay readable.
  for (const Ref<Piece>& enemy : MySceneScript->EnemySceneList) {
    if (enemy->IsAlive()) enemy->MyHUD->HideHUD(!enemy->Platform->IsTargeted());
  }
}

// Draws the attack lines to the heaviest targets, and answers them.
std::vector<Piece*> Battlefield::AimAt(Piece& attacker, const std::array<std::vector<Piece*>, 9>& byWeight,
                                       int targetCount, field::CellRange range) {
  std::vector<Piece*> targets;
  std::vector<AttackTargetPost> ends;
  std::vector<bool> isUncertain;
  // Counts groups of equal weight, not units, and 0 stands for all groups. With weights 5, 5 and
  // 3, a count of 1 aims one shared line at the two fives; a count of 2 adds a line to the three.
  int groupsLeft = targetCount == 0 ? static_cast<int>(byWeight.size()) : targetCount;
  int sharedEnds = 0;
  for (auto group = byWeight.rbegin(); group != byWeight.rend() && groupsLeft > 0; ++group) {
    if (group->empty()) continue;
    --groupsLeft;
    // The server picks among equals, so they share one dashed line.
    const bool isShared = targetCount != 0 && group->size() > 1;
    if (isShared) {
      const Vec3 middle = (CellPosition(range.first) + CellPosition(range.last)) / 2.0f;
      // Shared lines end in the middle of the range, each 0.1 further along so that they do not
      // cover one another.
      ends.push_back({nullptr, middle + Vec3(0.1f * sharedEnds++, 0, 0), UnitType()});
    }
    for (Piece* target : *group) {
      targets.push_back(target);
      if (!isShared) ends.push_back({target->FigureRoot, target->FigureRoot->Position(), UnitType()});
      if (attacker.UseSkill && attacker.UseSkill->SkillType == kMeleeSkill) {
        target->MyHUD->ShowMeleeTip(true, BattleScene::Calculation_Melee(attacker, *target));
      }
    }
    // Gives the ends just added their flag and keeps both lists equally long, as SetAttacker takes
    // them side by side.
    isUncertain.resize(ends.size(), isShared);
  }
  attacker.Platform->SetAttacker(std::move(ends), isUncertain);
  return targets;
}

void Battlefield::CloseVG() {
  for (const auto& cell : VG_List) cell->SetVisible(false);
}

void Battlefield::StartInEffect() { StartRoutine(RaiseCells()); }

Routine Battlefield::RaiseCells() {
  // Raises the row from both ends towards the middle, the inner pairs more slowly: 0.3 seconds for
  // the first, 0.45 for the second. Cells go up in pairs, so their number has to be even.
  for (int pair = 0; pair < field::kCellCount / 2; ++pair) {
    co_await Seconds(0.1f);
    for (const int index : {pair, field::kLastCell - pair}) {
      Node* cell = VG_List.at(index)->GetNode();
      cell->SetActive(true);
      cell->SetLocalPosition({field::CellCenter(index), -1, 0});
      Tween::LocalMoveY(cell, 0, 0.3f + 0.15f * pair);
    }
  }
  co_await Seconds(0.4f);
  Tween::Fade(CubeButtonList, 1, 0.5f);
  for (const auto& line : FireLine) line->SetActive(true);
}

void Battlefield::ChangeNewCube() {
  // Cells without a waiting skin stay as they are, so the whole row can be asked.
  for (const auto& cell : VG_List) cell->ChangeCube();
}

}  // namespace velkars
