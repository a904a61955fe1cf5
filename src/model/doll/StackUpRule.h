#pragma once

#include <string>

namespace velkars {

struct CampaignEvent;
struct Doll;

// When a doll may take her next stack-up step. Only the steps from command levels 0 and 1 have an event and a level
// gate; from level 2 on nothing is ready.
namespace StackUpRule {

constexpr int kTopLevel = 2;

// The one resource of the next step that is checked, always against gold: the last non-zero entry of its price, with
// its slot; slot 0 and amount 0 when the price is all zeros or missing.
struct Price {
  int slot = 0;
  int amount = 0;
};
Price NextPrice(const Doll& doll);

// The campaign event of the step from the doll's level; none outside levels 0 and 1 or without that entry.
const std::string* GateEventId(const Doll& doll);
CampaignEvent* GateEvent(const Doll& doll);
// The doll level the step needs, or -1 without that entry.
int GateLevel(const Doll& doll);

bool IsEventCleared(const Doll& doll);  // The gate event's state is above 1.
bool IsEventGraded(const Doll& doll);   // The gate event has a grade.
bool IsLevelMet(const Doll& doll);
// Gold and every item of the next step, counting only what is not locked.
bool IsCostMet(const Doll& doll);
// All three gates, the event by its state.
bool IsReady(const Doll& doll);

}  // namespace StackUpRule

}  // namespace velkars
