#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "model/RowFormats.h"

// How a run team's dolls stand in its eight places, and the texts that the team views send.
namespace velkars::rogue_team {

constexpr int kPlaces = 8;
constexpr int kRowPlaces = 4;
constexpr int kMostDolls = 6;
constexpr int kGround = 1;

// The unit kind of a doll (1 ground, 2 sky), or none when the run lacks it.
using KindOf = std::function<std::optional<int>(const std::string& charId)>;

struct Placed {
  std::string CharId;
  int Place = 0;  // 0 to 3 the sky row, 4 to 7 the ground row.
};
struct Layout {
  std::vector<Placed> Dolls;
  int Sky = 0;
  int Ground = 0;
  bool Complete = true;  // False when a doll that the run lacks ended the walk.
};
// A doll with place value 1 stands last in its row; the others fill the row from its first place. The team list's
// marks skip the marked doll when counting the row's next place (`countMarked` false), so a team whose marked doll
// comes early still draws every mark once.
Layout Places(const CountMap& dollPointDic, const KindOf& kindOf, bool countMarked = true);

// The team without one doll, packed again: ground dolls first, then sky, the fourth of a row marked 1.
CountMap WithoutDoll(const CountMap& dollPointDic, const std::string& charId, const KindOf& kindOf);

// The team of the strip's boxes: ground boxes first, then sky, each in box order; value 1 for the fourth box.
struct Box {
  std::string CharId;
  int Index = 0;  // 1 to 4.
};
CountMap FromBoxes(const std::vector<Box>& ground, const std::vector<Box>& sky);

// A team item's member mark by how full the squad is: 5 below 0.3, 6 below full, 7 full.
int MarkSprite(float fill);

// Where a box's figure stands, by the dolls of its row and the box's place in it.
struct FigurePlace {
  int Order = 20;
  Vec2 Position{0};
};
FigurePlace Figure(int dollsInRow, int index);

// The answer of a job reward: one "|"-separated entry a job, each the ids of the dolls that learn it, by the job's
// index; with no learners every entry is empty, which gives the jobs up.
std::string JobAnswer(int jobCount, const std::vector<std::pair<int, std::string>>& learners);

// A role offer "count:id,id,...".
struct RoleOffer {
  int Count = 0;
  std::vector<std::string> Ids;
};
RoleOffer ParseRoleOffer(std::string_view text);

// Skins by id in text order, without a hidden one ("9" as the eighth character) that is not unlocked.
struct SkinEntry {
  std::string Id;
  bool Unlocked = false;
};
std::vector<SkinEntry> ShownSkins(std::vector<SkinEntry> skins);

}  // namespace velkars::rogue_team
