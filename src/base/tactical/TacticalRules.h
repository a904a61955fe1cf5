#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace velkars {

struct Job;

// One stat line of a job: the row of the template it fills, its label key and its value as shown.
struct JobStatLine {
  std::string row;
  std::string labelKey;
  std::string value;
  bool isGain = false;  // Shown in green with a "+"; anything else is red.
};

// The lines of the job's values that are not zero, in the order of the info popup.
std::vector<JobStatLine> JobStatLines(const Job& job);

// The height that the stat lines add to a popup: one line of three for up to three values, else a line per three.
float JobStatHeight(size_t lines);

// What the player holds of the resource in a cost slot (0 to 6).
int HeldOfCostSlot(int slot);

// One cost of a promotion: a resource slot, or an item with its id.
struct JobCost {
  int slot = -1;  // -1 for an item.
  std::string itemId;
  int amount = 0;
  bool isShort = false;
};

// Resources first, then the items that the item table knows, in the record's order.
std::vector<JobCost> JobCosts(const Job& job);

// The job records of each job, ordered by level, without the level 0 ones; jobs by ascending id.
std::vector<std::vector<const Job*>> JobLadders();

// A promotion reply's "cost": up to seven amounts in the order of the cost slots, the missing ones 0.
std::array<int, 7> ParseJobCost(const std::string& text);
// Its "itemCost": item ids and counts joined by "_", pairs joined by "&"; empty for none.
std::vector<std::pair<std::string, int>> ParseJobItemCost(const std::string& text);

// Whether the first arrow (up, or left) and the second show for a content position.
struct ArrowState {
  bool first = false, second = false;
};
// The job list's view holds four rows unless its height says otherwise; what lies beyond it decides the arrows.
ArrowState JobListArrows(int rows, float y, float viewHeight = 544);
ArrowState SkillStripArrows(int cards, float x);

}  // namespace velkars
