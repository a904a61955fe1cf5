/*
 * Derives a feature's lock, "new" mark and button state from its campaign events, on waking and
 * again whenever UpdateState is called.
 */
#include "ui/locks/ModuleLock.h"

#include "app/GameManager.h"
#include "engine/ui/Ui.h"
#include "ui/locks/UnlockEvent.h"

namespace velkars {

REGISTER_COMPONENT(ModuleLock);

void ModuleLock::Bind(Binder& bind) {
  BIND(bind, UnlockAfterClear, ModuleID, AndOr, Root, LockRoot, NewRoot, OnBtn);
  BIND_OPTIONAL(bind, Btn);
}

void ModuleLock::UpdateState() {
  const auto cleared = std::ranges::count_if(UnlockAfterClear, UnlockEvent::IsCleared);
  // An empty list stays locked. With AndOr set, two cleared of three is not enough.
  const bool isOpen = cleared > 0 && (!AndOr || cleared == std::ssize(UnlockAfterClear));
  const GameManager* game = GameManager::Instance.Get();
  // A non-empty ModuleID must be a key of ModuleIDDic, or at() throws once the feature is open.
  const bool isNew = isOpen && !ModuleID.empty() && game->GetFirstClickStatus(game->ModuleIDDic.at(ModuleID));
  Root->SetActive(!isOpen || isNew);
  LockRoot->SetActive(!isOpen);
  NewRoot->SetActive(isNew);
  if (!Btn) Btn = GetNode()->GetInParents<Button>();
  if (Btn) Btn->SetInteractable(isOpen);
}

void ModuleLock::OnBtn() {
  if (UnlockAfterClear.size() == 1) UnlockEvent::ToastLocked(UnlockAfterClear.front());
}

}  // namespace velkars
