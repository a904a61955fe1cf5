#pragma once

#include <functional>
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
// Takes the first banner of the folder's list that `wanted` picks out of the run's home banners, so that the home
// screen offers it no more.
void RetireHomeBanner(const std::string& folder, const std::function<bool(const AdData&)>& wanted);
// Takes every banner that `wanted` picks out.
void RetireHomeBanners(const std::string& folder, const std::function<bool(const AdData&)>& wanted);
// The address with the signature by which the web side trusts the player.
std::string BuildUrl(const std::string& url);

}  // namespace velkars
