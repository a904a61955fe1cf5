/*
 * Reports the collected keepsakes, the stories read and the boxes drawn from as synced members,
 * each built afresh from the model when its function is called.
 */
#include <algorithm>

#include "model/GameMainModel.h"
#include "model/activity/Gachabox.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "model/social/FriendDataProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

// Takes a copy, so sorting leaves the model's own list as it was. The result does not depend on
// the order in which the ids were collected.
Json Sorted(std::vector<std::string> ids) {
  std::ranges::sort(ids);
  Json list = Json::Array();
  for (const std::string& id : ids) list.Append(id);
  return list;
}

Json Keepsakes() {
  std::vector<std::string> ids;
  for (const auto& [id, entry] : GameMainModel::Instance().FriendData()->CollectionDic) ids.push_back(id);
  return Sorted(ids);
}

Json ReadStories() {
  const CollecteStoryDataProxy& stories = *GameMainModel::Instance().CollecteStoryDataProxy();
  return stories.IsLoaded ? Sorted(stories.ReadedAVGList) : NotLoaded();
}

// The boxes that something has been drawn from, with what each prize has given.
Json DrawnBoxes() {
  const CollecteStoryDataProxy& stories = *GameMainModel::Instance().CollecteStoryDataProxy();
  // Data that has not loaded is told apart from data that has loaded with no draws, which gives an
  // empty object.
  if (!stories.IsLoaded) return NotLoaded();
  Json boxes = Json::Object();
  for (const auto& [id, box] : stories.GachaboxDic) {
    // Counts of 0, 2, 0 are listed whole, zeros included, so that each keeps its prize's position;
    // a box with only zeros is left out.
    if (std::ranges::none_of(box->NowRewardCount, [](int count) { return count > 0; })) continue;
    Json counts = Json::Array();
    for (const int count : box->NowRewardCount) counts.Append(count);
    boxes[id] = counts;
  }
  return boxes;
}

[[maybe_unused]] const bool kRegistered = AddSyncedMember("keepsakes", Keepsakes) &&
                                          AddSyncedMember("storyAvgs", ReadStories) &&
                                          AddSyncedMember("storyBoxes", DrawnBoxes);

}  // namespace
}  // namespace velkars
