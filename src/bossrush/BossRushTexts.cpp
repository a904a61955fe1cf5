/*
 * Fetches the boss rush's texts and pictures from the resource manager; a missing picture is
 * logged and comes back null, so callers must allow for that.
 */
#include "bossrush/BossRushTexts.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"

namespace velkars {

std::string BossRushText(std::string_view key) { return ResMgr::GetStringTable("BossRush", key); }

std::shared_ptr<Sprite> BossRushSprite(const std::string& name) {
  auto sprite = ResMgr::GetResFormType<Sprite>(name, "bossrush");
  if (!sprite) Log::Warning("the boss rush has no picture \"{}\"", name);
  return sprite;
}

}  // namespace velkars
