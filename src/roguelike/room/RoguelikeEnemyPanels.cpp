/*
 * Fills and runs two small views about monsters: a panel of the loot they left, and a card with
 * one monster's picture and action points. The loot panel holds two callbacks from OpenView until
 * CloseView, which runs one before hiding and the other after. With nothing to draw, OpenView goes
 * straight to CloseView, so the caller's turn goes on either way.
 */
#include "roguelike/room/RoguelikeEnemyPanels.h"

#include "app/Game.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeEvents.h"
#include "model/roguelike/RoguelikeItemList.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RoguelikeEnemy.h"
#include "ui/scroll/ScrollHints.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_EnemyGet);
REGISTER_COMPONENT(Roguelike_EnemyInfo);

namespace {

constexpr int kCardsWithoutArrows = 5;

}  // namespace

void Roguelike_EnemyGet::Bind(Binder& bind) { BIND(bind, Root_CG, ItemBox, ItemRoot, MyArrowGroup, CloseView); }

void Roguelike_EnemyGet::Init() { GetNode()->SetActive(false); }

void Roguelike_EnemyGet::OpenView(Callback<> Before, Callback<> Run,
                                  const std::shared_ptr<RoguelikeSettlement>& DeathSettlementList) {
  BeforeBack = std::move(Before);
  BackRun = std::move(Run);
  GetNode()->SetActive(true);
  key_.Take({this, &Roguelike_EnemyGet::CloseView});
  RogueMap().GiveBackItems(ItemRoot);
  const ItemList loot = DeathSettlementList ? ItemList::SetDataForSettlement(*DeathSettlementList) : ItemList{};
  const bool drawn = RogueMap().SetItemList(loot, ItemRoot, 0.8f);
  Root_CG->SetAlpha(0);
  ItemBox->SetLocalScale({1, 0, 1});
  if (!drawn) return CloseView();
  ItemRoot->SetAnchoredPosition({5000, 0});
  if (auto* scroll = ItemRoot->GetInParents<ScrollView>()) scroll->ScrollToStart();
  // Four children pass true here and five pass false, so the arrows belong to lists of five cards
  // or more.
  MyArrowGroup->HideArrows(ItemRoot->ChildCount() < kCardsWithoutArrows);
  MyArrowGroup->OnValueChanged({0, 0});
  Anim_ShowAnim.Kill();
  Anim_ShowAnim =
      Tween::Sequence(this).Insert(0, Tween::Fade(Root_CG, 1, 0.5f)).Insert(0, Tween::ScaleY(ItemBox.Get(), 1, 0.5f));
}

// Also the way out for empty loot, after both callbacks are stored and the back key is taken, so
// each step here has something to undo. BackRun is emptied before it is called: if it opens this
// panel again, the callback stored by that call is kept.
void Roguelike_EnemyGet::CloseView() {
  key_.GiveBack();
  BeforeBack();
  GetNode()->SetActive(false);
  Anim_ShowAnim.Kill();
  std::exchange(BackRun, {})();
}

void Roguelike_EnemyInfo::Bind(Binder& bind) { BIND(bind, EnemyImage, MaxPoint, PointList, PointList_Max); }

void Roguelike_EnemyInfo::SetEnemyData(const Roguelike_Enemy& EnemyData) {
  // An enemy still hidden on the map keeps its picture inactive there; without any picture the card shows none, not a
  // blank box.
  const SpriteRenderer* picture =
      EnemyData.EnemyMesh ? EnemyData.EnemyMesh->GetNode()->GetInChildren<SpriteRenderer>(Search::All) : nullptr;
  EnemyImage->SetEnabled(picture && picture->GetSprite());
  if (picture) {
    EnemyImage->SetSprite(picture->GetSprite());
    EnemyImage->SetColor(picture->GetColor());
    EnemyImage->material = picture->materials.empty() ? nullptr : picture->materials[0];
    EnemyImage->SetNativeSize();
  }
  MaxPoint->SetText(EnemyData.MaxActionPoint->GetText());
  const int slots = EnemyData.BaseMonsterInfo ? EnemyData.BaseMonsterInfo->ActionPoint : 0;
  // With 3 slots and 1 point left, the first three frames show and only the first point is lit.
  // PointList may be shorter than PointList_Max, hence the check on its size.
  for (size_t i = 0; i < PointList_Max.size(); ++i) {
    PointList_Max[i]->SetActive(static_cast<int>(i) < slots);
    if (i < PointList.size()) PointList[i]->SetEnabled(static_cast<int>(i) < EnemyData.CurPointData());
  }
}

}  // namespace velkars
