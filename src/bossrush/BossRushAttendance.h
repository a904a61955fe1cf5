#pragma once

namespace velkars {

class Json;

// Each doll of a reply's "userActors" takes its new attendance count; a doll that the player lacks is skipped.
void ReadBossRushAttendance(const Json& actors);

}  // namespace velkars
