/*
 * Decides from campaign events whether a feature button is open, and answers a tap on its cover
 * with the reason it is shut. ShowOver asks IsUnlocked once and sets the button, the cover and the
 * new mark from that single answer, so the three agree. The second component ignores events and
 * looks at the doll on display when the tap comes.
 */
#include "character/info/BtnLockCtrl.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "character/CharacterSceneController.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

namespace {

const CampaignEvent* EventOf(const std::string& id) { return Model().CampaignData()->GetEvent(id); }

bool IsCleared(const CampaignEvent* event) { return event && event->State == CampaignEvent::kCleared; }

}  // namespace

REGISTER_COMPONENT(BtnLockCtrl);
REGISTER_COMPONENT(BtnLockStateCtrl);

void BtnLockCtrl::Bind(Binder& bind) { BIND_OPTIONAL(bind, EventIdArray, StringId, OnBtnClick); }

bool BtnLockCtrl::IsUnlocked() const {
  if (EventIdArray.empty()) return true;
  if (EventIdArray.size() == 1) {
    const CampaignEvent* event = EventOf(EventIdArray.front());
    return !event || IsCleared(event);
  }
  return std::ranges::any_of(EventIdArray, [](const std::string& id) { return IsCleared(EventOf(id)); });
}

bool BtnLockCtrl::ShowOver(Node* button, Node* newMark, bool neverPressed, bool keepButton) {
  const bool unlocked = IsUnlocked();
  // With two uncleared events and keepButton, the button stays active beneath the visible cover;
  // with one uncleared event it is hidden whatever keepButton says.
  if (button) button->SetActive(unlocked || (keepButton && EventIdArray.size() > 1));
  SetVisible(!unlocked);
  if (newMark) newMark->SetActive(unlocked && neverPressed && !EventIdArray.empty());
  return unlocked;
}

void BtnLockCtrl::OnBtnClick() {
  // A cover with no events stays silent, and so does one with several events and no StringId. An
  // event that is not known is named by its raw id.
  if (EventIdArray.size() == 1) {
    const CampaignEvent* event = EventOf(EventIdArray.front());
    Toast(CodeText("196", event ? event->EventName : EventIdArray.front()));
  } else if (EventIdArray.size() > 1 && !StringId.empty()) {
    Toast(CodeText(StringId));
  }
}

void BtnLockStateCtrl::Bind(Binder& bind) { BIND(bind, OnBtnClick); }

void BtnLockStateCtrl::OnBtnClick() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  const Doll* doll = root ? Model().DollData()->GetDollData(root->CharId) : nullptr;
  // The same entry and value that CharacterInfoParts.cpp names kBusyEntry and kBusy; they have to
  // change together.
  if (doll && doll->AllState[2] == 2) Toast(CodeText("318"));
}

}  // namespace velkars
