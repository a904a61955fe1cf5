#pragma once

#include <string>

namespace velkars {

// What the monster vote's mediator shares with its commands and views.
struct MonsterVoteState {
  static inline std::string RedIcon;      // "1" while the main view shows its red dot.
  static constexpr int SpeaceTime = 610;  // Seconds for which fetched totals are kept.
};

}  // namespace velkars
