/*
 * Builds the icon names and texts that friend cards share, taking strings from the FriendScene
 * table and measuring the last login against the server clock.
 */
#include "social/friends/FriendLooks.h"

#include "app/Game.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/social/Friend.h"

namespace velkars::friend_looks {

std::string TableText(const std::string& key) { return ResMgr::GetStringTable("FriendScene", key); }

std::string AvatarIcon(const std::string& headId, int icon) {
  if (headId.empty()) return fmt::format("Icon_Friend__{}", icon);
  // An id that is no ItemAppearance gives the same name as an empty headId: icon 3 becomes
  // Icon_Friend__3.
  const auto* look = dynamic_cast<const ItemAppearance*>(Model().ItemData()->GetItem(headId));
  return fmt::format("Icon_Friend_{}_{}", look ? look->SpriteId : "", icon);
}

std::string LastLoginText(int64_t sinceMs) {
  // Integer division drops the rest, so 50 hours read as 2 days; a negative span lands in the
  // under-an-hour text.
  const int64_t hours = sinceMs / kHourMs;
  if (hours < 1) return TableText("1");
  if (hours < 24) return FormatText(TableText("2"), hours);
  return FormatText(TableText("3"), hours / 24);
}

void ShowAvatar(Image& image, const FriendInfo& card) {
  image.SetSprite(ResMgr::GetIcon(AvatarIcon(card.HeadID, card.HeadIcon)));
}

std::string LastLogin(const FriendInfo& card) { return LastLoginText(ServerTime() - card.LastLoginTime); }

}  // namespace velkars::friend_looks
