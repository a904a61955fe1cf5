/*
 * Reads a folder's banner list, chooses the banners to show, retires used ones and builds signed
 * links. The methods share the id list GameDataCache::HomeBanners: apart from the default banner,
 * one is shown only while its id is there, and retiring erases the id. The banner file itself
 * stays as it is.
 */
#include "ui/banners/AdData.h"

#include "app/Shortcuts.h"
#include "engine/core/Crypto.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/AppSettings.h"
#include "model/BaseDataLibrary.h"
#include "model/FileTool.h"
#include "model/GameDataCache.h"
#include "model/GameMainModel.h"
#include "model/player/PlayerDataProxy.h"
#include "model/quest/SignedGroup.h"

namespace velkars {

namespace {

constexpr size_t kMostBanners = 20;
constexpr char kDefaultId[] = "0";
constexpr char kGroup[] = "PELM";

bool IsActive(const AdData& banner) {
  const auto& active = GameDataCache::Instance().HomeBanners;
  return active && banner.Id != kDefaultId &&
         std::ranges::any_of(*active, [&](int id) { return std::to_string(id) == banner.Id; });
}

bool IsSpentCheckIn(const AdData& banner) {
  if (!Contains(banner.Pos, "ACT*SC")) return false;
  // The test above ensures a '*', so at(1) exists: "ACT*SC01" gives "SC01".
  const std::string code = Split(banner.Pos, '*').at(1);
  const auto& groups = BaseDataLibrary::Instance().SignedGroupDataDic;
  const auto group = groups.find(code);
  const int* signedDays = Model().PlayerData()->SignedData.Find(code);
  // An unknown group counts as spent, and a missing day count as 0. A group with 7 entries is
  // spent once 7 days are signed.
  return group == groups.end() || (signedDays ? *signedDays : 0) >= std::ssize(group->second->Signeds);
}

void Retire(const std::string& folder, const std::function<bool(const AdData&)>& wanted, bool all) {
  auto& active = GameDataCache::Instance().HomeBanners;
  if (!active || active->empty()) return;
  for (const AdData& banner : ReadAdData(folder)) {
    if (!wanted(banner)) continue;
    const auto id = std::ranges::find_if(*active, [&](int each) { return std::to_string(each) == banner.Id; });
    if (id != active->end()) active->erase(id);
    // The first match ends the search, even if its id was no longer active and nothing was erased.
    if (!all) return;
  }
}

}  // namespace

std::vector<AdData> ReadAdData(const std::string& folder) {
  std::vector<AdData> banners;
  Guard("AdData", [&] {
    const std::string text = FileTool::ReadOptionalFile(folder + "/AdData");
    if (text.empty() || text == FileTool::kNoFile) return;
    const Json rows = Json::Parse(text);
    for (const Json& row : rows.Items())
      banners.push_back({row.Text("Id"), row.TextOr("ImgRes"), row.TextOr("Pos"), row.TextOr("Url")});
  });
  return banners;
}

void RetireHomeBanner(const std::string& folder, const std::function<bool(const AdData&)>& wanted) {
  Retire(folder, wanted, false);
}

void RetireHomeBanners(const std::string& folder, const std::function<bool(const AdData&)>& wanted) {
  Retire(folder, wanted, true);
}

std::vector<AdData> ChooseBanners(const std::vector<AdData>& all) {
  std::vector<AdData> shown;
  for (const AdData& banner : all) {
    if (shown.size() < kMostBanners && IsActive(banner) && !IsSpentCheckIn(banner)) shown.push_back(banner);
  }
  const auto fallback = std::ranges::find(all, kDefaultId, &AdData::Id);
  // The default joins only an empty choice. If the list has no default either, the result is
  // empty.
  if (shown.empty() && fallback != all.end()) shown.push_back(*fallback);
  return shown;
}

std::string BuildUrl(const std::string& url) {
  const int uid = Model().PlayerData()->Uid;
  const int64_t time = ServerTime();
  // Group, time, user id and salt are joined in this order without separators. The time is read
  // once, because the address must carry the same value that was signed.
  const std::string sign = Crypto::Md5(fmt::format("{}{}{}{}", kGroup, time, uid, AppSettings::Require("linkSalt")));
  return fmt::format("{}?userId={}&groupId={}&timestamp={}&sign={}", url, uid, kGroup, time, sign);
}

}  // namespace velkars
