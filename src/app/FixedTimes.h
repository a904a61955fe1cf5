#pragma once

namespace velkars {

// Whether the table "FixedTimeSet" has those features open at the server's present time.
bool CheckConstructionEnable();
bool CheckRogueLikeOpen();

}  // namespace velkars
