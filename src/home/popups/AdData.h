#pragma once

#include <string>
#include <vector>

namespace velkars {

// One banner of the home screen.
struct AdData {
  std::string Id, ImgRes, Pos, Url;
};

// Empty when the file is missing or damaged.
std::vector<AdData> ReadAdData(const std::string& folder);
// Those that are running and still of use to the player, or else the default banner.
std::vector<AdData> ChooseBanners(const std::vector<AdData>& all);
// The address with the signature by which the web side trusts the player.
std::string BuildUrl(const std::string& url);

}  // namespace velkars
