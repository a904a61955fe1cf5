#pragma once

namespace velkars::standin {

// The kind of the battle pass's quests; their cycle is the pass tab that lists them.
inline constexpr int kPassQuestType = 20;

}  // namespace velkars::standin
