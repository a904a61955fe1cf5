#pragma once

#include <string>

// What decides whether an owned doll can be sent out.
namespace velkars {

struct Arms;
struct Doll;

// These two throw for an unknown doll, and for one without arms.
Doll& OwnedDoll(const std::string& dollId);
Arms& WornArms(const Doll& doll);

// The units still standing, a damaged one counted whole.
int UnitCount(const Doll& doll);
int MaxUnitCount(const Doll& doll);
// From 0 to 1; 0 for a doll who can lead no unit.
float UnitShare(const Doll& doll);

bool IsOnExpeditionMap(const Doll& doll);
bool IsOnMopup(const Doll& doll);

}  // namespace velkars
