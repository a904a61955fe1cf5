/*
 * Resolves a feature key or event id to its campaign event, to test it or name it.
 */
#include "ui/locks/UnlockEvent.h"

#include "app/Shortcuts.h"
#include "model/GameMainModel.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"

namespace velkars {

namespace {

const CampaignEvent* FindEvent(const std::string& event) {
  // "Daily" becomes "EVE0101105", while ids starting with "EVE" pass unchanged. Other names must
  // be in UnlockDic, or at() throws.
  return Model().CampaignData()->GetEvent(event.starts_with("EVE") ? event : UnlockEvent::UnlockDic.at(event));
}

}  // namespace

bool UnlockEvent::IsCleared(const std::string& event) {
  const CampaignEvent* found = FindEvent(event);
  return found && found->State == CampaignEvent::kCleared;
}

void UnlockEvent::ToastLocked(const std::string& event) {
  if (const CampaignEvent* found = FindEvent(event)) Toast(CodeText("196", found->EventName));
}

}  // namespace velkars
