#pragma once

namespace velkars {

// No request or scene change is pending, and input is not blocked.
bool IsGameIdle();
// Throws, saying what holds the game, when that does not come about.
void WaitUntilIdle();

}  // namespace velkars
