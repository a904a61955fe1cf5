/*
 * Draws one secretary slot and turns its buttons into changes of the group. SetData fills the slot
 * from the saved data, and ShowShare follows once the editor has summed the weights of all cards.
 * The handlers change the card's own fields or leader mark and then call the editor's UpdateData,
 * which reads every card and sends the whole group, so a change has to be on the card before that
 * call.
 */
#include "social/profile/SupportEditorCard.h"

#include "app/Game.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "social/profile/SupportEditorWin.h"
#include "social/profile/SupportSelectWin.h"
#include "ui/locks/UnlockEvent.h"

namespace velkars {

namespace {

// These events unlock the slots with Index 1 and 2. Slots from kFirstPaidSlot on depend on the
// membership, while 0 and 3 have no lock at all.
constexpr char LockEvent1[] = "EVE0102110", LockEvent2[] = "EVE0203110";
constexpr int kFirstPaidSlot = 4;

}  // namespace

REGISTER_COMPONENT(SupportEditorCard);

void SupportEditorCard::Bind(Binder& bind) {
  BIND(bind, Index, ImageChar, TextName, TextNumber, TextNumberPre, TrfCard, TrfWaitAdd, TrfLock, TrfLeader, TrfSet,
       TrfDele, TrfExpire, TrfArrow);
  BIND(bind, OnBtnChangeCharClick, OnBtnDeleClick, OnBtnSetClick, OnBtnChangeNumberClick, OnBtnChangeSkinClick,
       OnBtnLockClick);
}

void SupportEditorCard::SetData(const SupportData& data) {
  charId = data.SupportCharId;
  weight = data.SupportWeight;
  const Doll* doll = Model().DollData()->GetDollData(charId);
  const Arms* arms = doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
  // Exactly one of the three faces shows: the doll, the lock or the invitation to add one. A doll
  // whose data cannot be found looks like an empty slot, though charId keeps her id.
  TrfCard->SetActive(arms != nullptr);
  TrfLock->SetActive(!arms && CheckLock());
  TrfWaitAdd->SetActive(!arms && !CheckLock());
  SetLeader(arms && charId == Model().PlayerData()->SupportDollId);
  if (!arms) return;
  ResMgr::ShowArmPicture(ImageChar.Get(), arms->Skinid(), ArmResourceType::Avatar_B);
  TextName->SetText(doll->CharName);
  TextNumber->SetNumber(weight);
  TrfExpire->SetActive(IsExpired());
}

void SupportEditorCard::ShowShare(int weightSum) {
  const float share = weightSum > 0 ? static_cast<float>(ActiveWeight()) / static_cast<float>(weightSum) : 0;
  // The cast drops the fraction, so three equal weights show 33% each and need not add up to 100.
  TextNumberPre->SetText(fmt::format("{}%", static_cast<int>(share * 100.0f)));
}

// A new doll starts at weight 1 whatever the slot had before, and an empty id clears it to 0.
// Nothing is redrawn or sent here.
void SupportEditorCard::SetCharId(const std::string& dollId) {
  charId = dollId;
  weight = dollId.empty() ? 0 : 1;
}

// The active state of TrfLeader is the only record of the leader on the card. An emptied slot does
// not count, even while its mark is still on.
bool SupportEditorCard::IsLeader() const { return !charId.empty() && TrfLeader->IsActive(); }

void SupportEditorCard::SetLeader(bool isLeader) {
  TrfLeader->SetActive(isLeader);
  TrfSet->SetActive(!isLeader);
  TrfDele->SetActive(!isLeader);
}

bool SupportEditorCard::IsExpired() const {
  return Index >= kFirstPaidSlot && Model().PlayerData()->PlayerState.SecretaryGroupOpen != 1;
}

const char* SupportEditorCard::LockEvent() const { return Index == 1 ? LockEvent1 : Index == 2 ? LockEvent2 : nullptr; }
bool SupportEditorCard::CheckLock() const { return LockEvent() ? !UnlockEvent::IsCleared(LockEvent()) : IsExpired(); }
SupportEditorWin& SupportEditorCard::Editor() const { return *GetNode()->GetInParents<SupportEditorWin>(); }

// Shows the reason itself, so a caller only has to stop when this returns true.
bool SupportEditorCard::RefuseExpired() const {
  if (IsExpired()) Toast(ResMgr::GetCodeTxt("SupportLock1", "激活特别会员或者月卡解锁"));
  return IsExpired();
}

void SupportEditorCard::OnBtnChangeCharClick() {
  if (!RefuseExpired()) Editor().SelectWin->OpenView(Index);
}

// Expiry is not checked, so a doll can still be taken out of a slot whose membership has ended.
void SupportEditorCard::OnBtnDeleClick() {
  SetCharId("");
  Editor().UpdateData();
}

void SupportEditorCard::OnBtnSetClick() {
  if (RefuseExpired()) return;
  // Marking this card clears the others, so UpdateData finds a single leader.
  for (const Ref<SupportEditorCard>& card : Editor().CardArray) card->SetLeader(card == this);
  // The leader may not have weight 0; OnBtnNumberClick keeps the same rule.
  weight = std::max(weight, 1);
  Editor().UpdateData();
}

void SupportEditorCard::OnBtnChangeNumberClick() {
  if (!RefuseExpired()) Editor().OpenEditorNumber(Index);
}

void SupportEditorCard::OnBtnChangeSkinClick() {
  TrfArrow->SetActive(true);
  Editor().OpenEditorSkin(charId);
}

void SupportEditorCard::OnBtnLockClick() {
  if (!RefuseExpired() && LockEvent()) UnlockEvent::ToastLocked(LockEvent());
}

}  // namespace velkars
