/*
 * Works out where each doll of a run team stands in its two rows of four, and handles the short
 * texts around that. A team maps doll ids to a place value, of which 1 means the row's last place
 * and all others read alike; Places reads that form, WithoutDoll and FromBoxes write it. No state
 * is kept here.
 */
#include "roguelike/team/RoguelikeTeamRules.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace velkars::rogue_team {

// The map's order decides the places. Ground dolls a (1), b (0), c (0) take 7, 5 and 6, or 7, 4
// and 5 when `countMarked` is false.
Layout Places(const CountMap& dollPointDic, const KindOf& kindOf, bool countMarked) {
  Layout layout;
  int skyBefore = 0, groundBefore = 0;
  for (const auto& [charId, point] : dollPointDic) {
    const std::optional<int> kind = kindOf(charId);
    // The dolls placed before the stop stay in the layout.
    if (!kind) {
      layout.Complete = false;
      break;
    }
    int place = 0;
    const bool counted = countMarked || point != 1;
    if (*kind == kGround) {
      place = point == 1 ? kPlaces - 1 : kRowPlaces + groundBefore;
      ++layout.Ground;
      if (counted) ++groundBefore;
    } else {
      place = point == 1 ? kRowPlaces - 1 : skyBefore;
      ++layout.Sky;
      if (counted) ++skyBefore;
    }
    layout.Dolls.push_back({charId, place});
  }
  return layout;
}

CountMap WithoutDoll(const CountMap& dollPointDic, const std::string& charId, const KindOf& kindOf) {
  // A doll of unknown kind is packed with the sky row here, where Places would stop.
  std::vector<std::string> ground, sky;
  for (const auto& [id, point] : dollPointDic) {
    if (id == charId) continue;
    (kindOf(id).value_or(0) == kGround ? ground : sky).push_back(id);
  }
  CountMap team;
  for (const std::vector<std::string>* row : {&ground, &sky}) {
    for (size_t i = 0; i < row->size(); ++i) team.Set((*row)[i], i == kRowPlaces - 1 ? 1 : 0);
  }
  return team;
}

CountMap FromBoxes(const std::vector<Box>& ground, const std::vector<Box>& sky) {
  CountMap team;
  for (const std::vector<Box>* row : {&ground, &sky}) {
    for (const Box& box : *row) {
      // The mark follows the box's own number, so a doll alone in box 4 still gets 1.
      if (!box.CharId.empty()) team.Set(box.CharId, box.Index == kRowPlaces ? 1 : 0);
    }
  }
  return team;
}

int MarkSprite(float fill) { return fill < 0.3f ? 5 : fill < 1 ? 6 : 7; }

FigurePlace Figure(int dollsInRow, int index) {
  switch (dollsInRow) {
    case 1:
      return {20, {-47.5f, 5}};
    case 2:
      return index == 1 ? FigurePlace{20, {-34.9f, 35}} : FigurePlace{21, {-59.5f, -25}};
    default:
      break;
  }
  switch (index) {
    case 1:
      return {20, {-23.4f, 65}};
    case 2:
      return {21, {-47.5f, 5}};
    case 3:
      return {22, {-70.8f, -55}};
    default:
      // In a row of three, index 4 shares the place of index 3.
      return dollsInRow == 3 ? FigurePlace{22, {-70.8f, -55}} : FigurePlace{23, {39.2f, 5}};
  }
}

std::string JobAnswer(int jobCount, const std::vector<std::pair<int, std::string>>& learners) {
  // A negative count reads as no jobs. Three jobs with learners (0, a), (2, b), (0, c) give
  // "a,c||b".
  std::vector<std::vector<std::string>> entries(std::max(jobCount, 0));
  for (const auto& [job, charId] : learners) {
    if (job >= 0 && job < jobCount) entries[job].push_back(charId);
  }
  std::vector<std::string> joined;
  for (const auto& entry : entries) joined.push_back(Join(entry, ","));
  return Join(joined, "|");
}

RoleOffer ParseRoleOffer(std::string_view text) {
  RoleOffer offer;
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return offer;
  // A count that does not parse reads 0, yet the ids are still taken.
  offer.Count = TryParseInt(text.substr(0, colon)).value_or(0);
  for (std::string_view id : Split(text.substr(colon + 1), ',')) {
    if (!id.empty()) offer.Ids.emplace_back(id);
  }
  return offer;
}

std::vector<SkinEntry> ShownSkins(std::vector<SkinEntry> skins) {
  std::ranges::sort(skins, {}, &SkinEntry::Id);
  std::erase_if(skins, [](const SkinEntry& skin) { return skin.Id.size() > 7 && skin.Id[7] == '9' && !skin.Unlocked; });
  return skins;
}

}  // namespace velkars::rogue_team
