/*
 * Turns job records and promotion replies into plain values that the tactical views draw, without
 * touching a node. Stat lines, costs and ladders are built from the records and from what the
 * player holds at the moment of the call, so a result grows stale once the model changes. The cost
 * slots 0 to 6 have one fixed order, shared by the records, the held amounts and the parsed
 * replies.
 */
#include "base/tactical/TacticalRules.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/skill/Job.h"

namespace velkars {
namespace {

constexpr float kLineHeight = 33;
constexpr float kRowHeight = 136;
constexpr float kArrowSlack = 63;
constexpr float kCardWidth = 100;
constexpr float kStripSlack = 50;

// A fraction of 0.15 gives "+15%" and -0.05 gives "-5%", the minus coming from the number itself.
// Seven significant digits hide the rounding error of the float product.
JobStatLine RateLine(std::string row, std::string key, float fraction) {
  const float percent = fraction * 100;
  return {std::move(row), std::move(key), fmt::format("{}{:.7g}%", percent > 0 ? "+" : "", percent), percent > 0};
}

JobStatLine WholeLine(std::string row, std::string key, int value, const char* unit = "") {
  return {std::move(row), std::move(key), fmt::format("{}{}{}", value >= 1 ? "+" : "", value, unit), value >= 1};
}

}  // namespace

std::vector<JobStatLine> JobStatLines(const Job& job) {
  std::vector<JobStatLine> lines;
  const auto rate = [&](const char* row, const char* key, float value) {
    if (value != 0) lines.push_back(RateLine(row, key, value));
  };
  const auto whole = [&](const char* row, const char* key, int value, const char* unit = "") {
    if (value != 0) lines.push_back(WholeLine(row, key, value, unit));
  };
  // The first argument must equal the name of a row node in the template, since
  // TacticalStatRows::Show finds rows by it.
  rate("PowerGround", "263", job.PowerAGRate);
  rate("SkyGround", "264", job.PowerAARate);
  rate("Ap", "268", job.ArmorPenetrationRate);
  rate("Armor", "269", job.ArmorRate);
  rate("Hp", "261", job.HpRate);
  whole("Hit", "266", job.Hit);
  whole("Dodge", "262", job.Dodge);
  whole("TargetWeight", "270", job.TargetWeight);
  // Already in percent, unlike the rates above: 5 is shown as "+5%".
  whole("Critical", "271", job.Critical, "%");
  whole("CritDamage", "272", job.CritDamage, "%");
  whole("Luck", "265", job.Luck);
  return lines;
}

float JobStatHeight(size_t lines) {
  // No values still take one line. Three give 33, four give (4 + 2) / 3 = 2 lines or 66, seven
  // give 99.
  const size_t rows = lines < 4 ? 1 : (lines + 2) / 3;
  return kLineHeight * static_cast<float>(rows);
}

int HeldOfCostSlot(int slot) {
  const PlayerDataProxy& player = *GameMainModel::Instance().PlayerData();
  // The order must match Job::GoldCost and the setter table in TacticalViews.cpp; the index is not
  // checked.
  const int held[] = {player.OilCount,  player.IronCount,  player.GoldCount, player.IntenCoin,
                      player.BulidCoin, player.TokenAll(), player.TokenMoney};
  return held[slot];
}

std::vector<JobCost> JobCosts(const Job& job) {
  std::vector<JobCost> costs;
  for (int slot = 0; slot < static_cast<int>(job.GoldCost.size()); ++slot) {
    const int amount = job.GoldCost[slot];
    // Holding exactly the amount is enough: 100 held against a cost of 100 is not short.
    if (amount != 0) costs.push_back({slot, "", amount, HeldOfCostSlot(slot) < amount});
  }
  const ItemsDataProxy& items = *GameMainModel::Instance().ItemData();
  for (const auto& [itemId, amount] : job.ItemCost) {
    if (const Item* item = items.GetItem(itemId)) costs.push_back({-1, itemId, amount, item->NowNum < amount});
  }
  return costs;
}

std::vector<std::vector<const Job*>> JobLadders() {
  std::map<int, std::vector<const Job*>> byJob;
  for (const auto& [key, job] : BaseDataLibrary::Instance().JobDic) {
    // A ladder comes into being with its first record, so none is empty and callers may take
    // front(). The pointers belong to JobDic.
    if (job->JobLevel != 0) byJob[job->Jobid].push_back(job.get());
  }
  std::vector<std::vector<const Job*>> ladders;
  for (auto& [jobId, ladder] : byJob) {
    std::ranges::stable_sort(ladder, {}, &Job::JobLevel);
    ladders.push_back(std::move(ladder));
  }
  return ladders;
}

std::array<int, 7> ParseJobCost(const std::string& text) {
  std::array<int, 7> amounts{};
  if (text.empty()) return amounts;
  const std::vector<std::string> values = SplitList(text, ',');
  // "10,20" gives 10, 20 and five zeros; values after the seventh are dropped.
  for (size_t i = 0; i < values.size() && i < amounts.size(); ++i) amounts[i] = ParseInt(values[i]);
  return amounts;
}

std::vector<std::pair<std::string, int>> ParseJobItemCost(const std::string& text) {
  std::vector<std::pair<std::string, int>> items;
  if (text.empty()) return items;
  for (const std::string& pair : SplitList(text, '&')) {
    const size_t bar = pair.find('_');
    // Throws before anything is returned, so a malformed pair leaves the caller with no items to
    // spend.
    if (bar == std::string::npos) throw std::runtime_error("itemCost: \"" + pair + "\" is no item and count");
    items.emplace_back(pair.substr(0, bar), ParseInt(pair.substr(bar + 1)));
  }
  return items;
}

ArrowState JobListArrows(int rows, float y, float viewHeight) {
  // Six rows are 816 high, 272 beyond a view of 544. At y 0 only the second arrow shows, at 100
  // both, at 210 only the first, as 62 is less than the slack.
  const float beyond = static_cast<float>(rows) * kRowHeight - viewHeight;
  if (beyond <= 0) return {};
  if (beyond - y < kArrowSlack) return {true, false};
  return {y >= kArrowSlack, true};
}

ArrowState SkillStripArrows(int cards, float x) {
  if (cards <= 5) return {};
  // x falls below 0 as the strip moves left. Seven cards can move 200: at x 0 only the second
  // arrow shows, at -100 both, at -160 only the first.
  if (static_cast<float>(cards - 5) * -kCardWidth - x > -kStripSlack) return {true, false};
  return {x <= -kStripSlack, true};
}

}  // namespace velkars
