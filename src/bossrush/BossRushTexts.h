#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace velkars {

struct Sprite;

// A text of the mode's string table "BossRush".
std::string BossRushText(std::string_view key);
// A picture of the mode's bundle "bossrush"; a missing one is a warning.
std::shared_ptr<Sprite> BossRushSprite(const std::string& name);

}  // namespace velkars
