#pragma once

#include <cstdint>
#include <string>

namespace velkars {

struct CampaignSystemEvent;

// The battlefield level of the system being viewed.
int CurrentBattlefieldLevel();
// A time condition as the phone shows it.
std::string ConditionTime(int64_t milliseconds);
// Whether an event's conditions keep it closed; a graded event is open whatever they say.
bool IsEventLocked(const CampaignSystemEvent& event);

}  // namespace velkars
