#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velkars {

struct FriendInfo;
class Image;
class Text;

// What every card of the friend scene shows alike.
namespace friend_looks {

// "Icon_Friend_", the look's sprite id, "_" and the avatar number.
std::string AvatarIcon(const std::string& headId, int icon);
// Under an hour, whole hours, or whole days since the last login.
std::string LastLoginText(int64_t sinceMs);
void ShowAvatar(Image& image, const FriendInfo& card);
std::string LastLogin(const FriendInfo& card);
std::string TableText(const std::string& key);

}  // namespace friend_looks

}  // namespace velkars
