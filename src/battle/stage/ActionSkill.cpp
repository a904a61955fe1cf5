/*
 * Shows which unit acts with which skill, in one list for each side. A new use retires the side's
 * current entry, which shrinks, moves up a row and slides out after a wait or when too many are
 * retired. Entries come from a pool under Buffer and go back to it once their slide has ended, so
 * an entry can have left its list while it is still on screen.
 */
#include "battle/stage/ActionSkill.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/FieldEffects.h"
#include "battle/field/Piece.h"
#include "battle/hud/HudWidgets.h"
#include "battle/stage/UnitPicture.h"
#include "model/skill/Skill.h"

namespace velkars {

REGISTER_COMPONENT(ActionSkillItem);
REGISTER_COMPONENT(ActionSkillList);
REGISTER_COMPONENT(ActionSkill);

namespace {

constexpr float kHiddenX = -442;
constexpr float kRowHeight = 45;
constexpr size_t kRetiredLimit = 2;

}  // namespace

void ActionSkillItem::Bind(Binder& bind) {
  BIND(bind, Emblem, NullIcon, Bar, SkillTagList, Avatar, SkillName, waittime);
}

void ActionSkillItem::SetItem(ActionSkillList* list, Piece* unit, const Skill* skill, bool hasNoTarget) {
  ListScript = list;
  // Read while the entry is still under its pool, so Close knows where to return it; AddUseSkill
  // moves it to ListRoot only afterwards.
  buffer = GetNode()->Parent();
  MyPiece = unit;
  UseSkill = skill;
  ShowBattleThumbnail(*Avatar, *unit->CharData);
  // A skill without a target is treated like no skill, but gets its own text below.
  const bool hasSkill = skill && !hasNoTarget;
  NullIcon->SetActive(!hasSkill);
  Emblem->SetVisible(hasSkill);
  SkillTagList->SetActive(hasSkill && !skill->Tag.empty());
  if (hasSkill) {
    ShowSkill(*skill);
  } else {
    SkillName->SetText(CodeText(hasNoTarget ? "provak_BT_12" : "provak_BT_13"));
  }
  // A reused entry may still carry the tweens and the 0.95 scale of its last retirement.
  Anim.Kill();
  Anim_Scale.Kill();
  GetNode()->SetLocalScale(1);
  hud::PlaceX(Bar, kHiddenX);
  Anim = Tween::AnchorPosX(Bar, 0, ActionSkill::AnimSpeed);
}

void ActionSkillItem::ShowSkill(const Skill& skill) {
  Emblem->Show(skill, "L_");
  SkillName->SetText(skill.Name);
  const auto tags = SplitList(skill.Tag);
  // Tags beyond the prepared children are dropped: five tags on three children show the first
  // three.
  const int count = std::min<int>(tags.size(), SkillTagList->ChildCount());
  hud::ShowFirst(SkillTagList, count);
  for (int index = 0; index < count; ++index) {
    SkillTagList->Child(index)->Require<Image>()->SetSprite(ResMgr::GetIconOther("SkillTag_" + tags[index]));
  }
}

Tween ActionSkillItem::SlideOut() {
  // Stops the pending timer of ChangeOverWait, so an entry closed early is not closed a second
  // time.
  CancelTimers();
  Anim.Kill();
  return Anim = Tween::AnchorPosX(Bar, kHiddenX, ActionSkill::AnimSpeed);
}

void ActionSkillItem::ChangeOverWait() {
  Anim_Scale.Kill();
  Anim_Scale = Tween::Scale(this, 0.95f, ActionSkill::AnimSpeed);
  After(waittime, [this] { Close(); });
}

void ActionSkillItem::Close() {
  SlideOut().OnComplete(this, [this] {
    ListScript->ItemClose(this);
    GetNode()->SetParent(buffer);
  });
}

void ActionSkillList::Bind(Binder& bind) { BIND(bind, ListRoot, Buffer); }

// One entry is current and one may be sliding out.
void ActionSkillList::OnWake() { FillPool(*Buffer, kRetiredLimit + 2); }

void ActionSkillList::AddUseSkill(Piece* unit, const Skill* skill, bool hasNoTarget) {
  // Repeating the current use keeps its entry instead of retiring it.
  if (CurItem && CurItem->MyPiece.Get() == unit && CurItem->UseSkill == skill) return;
  ChangeNext();
  CurItem = TakePooled(*Buffer)->Require<ActionSkillItem>();
  CurItem->SetItem(this, unit, skill, hasNoTarget);
  CurItem->GetNode()->SetParent(ListRoot);
  CurItem->GetNode()->SetAnchoredPosition({0, -2 * kRowHeight});
}

void ActionSkillList::ChangeNext() {
  if (!CurItem) return;
  CurItem->ChangeOverWait();
  // CurItem is emptied here, so a second ChangeNext without a new entry does nothing.
  MyItemList.push_back(std::exchange(CurItem, nullptr));
  // The oldest moves up with the others as it slides out.
  ChangeListPost();
  if (MyItemList.size() > kRetiredLimit) {
    // Dropped from the list at once, though still sliding; when the slide ends, ItemClose finds
    // nothing to erase and leaves the rows alone.
    MyItemList.front()->Close();
    MyItemList.erase(MyItemList.begin());
  }
}

void ActionSkillList::ChangeListPost() {
  hud::Renew(Anim, this);
  for (size_t age = 0; age < MyItemList.size(); ++age) {
    // The newest retired entry goes to y -45, the one before it to 0 and a third to 45, all above
    // the current one at -90. The float 1 matters, since age is unsigned and 0 - 1 would wrap.
    Anim.Insert(0, Tween::AnchorPosY(MyItemList.rbegin()[age], kRowHeight * (age - 1.0f), ActionSkill::AnimSpeed));
  }
}

void ActionSkillList::ItemClose(ActionSkillItem* item) {
  if (std::erase_if(MyItemList, [item](const auto& other) { return other.Get() == item; }) > 0) ChangeListPost();
}

void ActionSkillList::CloseAll() {
  if (CurItem) std::exchange(CurItem, nullptr)->Close();
  // The list is emptied before the entries close, so their ItemClose calls cannot change it during
  // the loop.
  for (const auto& item : std::exchange(MyItemList, {})) item->Close();
}

void ActionSkill::Bind(Binder& bind) { BIND(bind, PlayerList, EnemyList); }

void ActionSkill::SetUseSkill(Piece* unit, const Skill* skill, bool hasNoTarget) {
  const BattlePhaseRound* phase = unit->SceneScript->PhaseData();
  // Nothing is listed before there is a phase, nor in the opening phase.
  if (!phase || phase->Phaseid == BattlePhaseRound::kOpeningPhase) return;
  if (skill && (skill->SkilltypeMini == 23 || skill->SkilltypeMini == 24)) return;
  (unit->isEnemy ? EnemyList : PlayerList)->AddUseSkill(unit, skill, hasNoTarget);
}

void ActionSkill::SetAllNext() {
  PlayerList->ChangeNext();
  EnemyList->ChangeNext();
}

void ActionSkill::CloseAllList() {
  PlayerList->CloseAll();
  EnemyList->CloseAll();
}

}  // namespace velkars
