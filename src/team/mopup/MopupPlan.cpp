/*
 * Works out the team, runs, cost and refusals of a mop-up. The constructor reads the campaign's
 * limits once; the view then changes the team and the run count directly, and the cost and texts
 * are computed from them afresh at each call.
 */
#include "team/mopup/MopupPlan.h"

#include "app/Shortcuts.h"
#include "model/GameMainModel.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

MopupPlan::MopupPlan(const CampaignCombatEvent& stage) : Stage(stage) {
  const CampaignDataProxy& campaigns = *Model().CampaignData();
  std::tie(FreeTeams, AllTeams, DayMopCount, DayLimit) = std::tuple_cat(campaigns.GetCampaignMopupNum());
  isHightEvent = stage.SettlecountLimit >= 1 && stage.Level >= 1;
  MaxMopCount = campaigns.MopupRunsLimit(stage);
  // Must follow the limits above, because LeastCount is computed from DayMopCount and MaxMopCount.
  CurrMopCount = LeastCount();
  willTeam = GetAutoTeam();
}

Lineup MopupPlan::GetAutoTeam() const {
  std::vector<std::pair<int, std::string>> candidates;
  for (const Doll* doll : Model().DollData()->GetUnLockDollList()) {
    if (IsOnExpeditionMap(*doll) || IsOnMopup(*doll)) continue;
    candidates.emplace_back(doll->getDollInfo().ReformDegree, doll->CharID);
  }
  // Strongest first. Equal degrees are ordered by the greater id, so the result does not depend on
  // the order of the doll list.
  std::ranges::sort(candidates, std::greater());
  Lineup team;
  for (int sum = 0; const auto& [degree, dollId] : candidates) {
    if (team.Add(dollId)) sum += degree;
    // The sum has to go past the mark, not just reach it: with 500 asked, dolls of 300 and 200
    // stop at exactly 500, so one of 100 is still added. A doll that Add turns down does not
    // count.
    if (sum > Stage.RecommendDegree || team.IsFull()) break;
  }
  return team;
}

int MopupPlan::MostCount() const { return std::clamp(std::min(DayMopCount, MaxMopCount), 0, 9999); }

int MopupPlan::OilCost() const {
  // A stage's own cost takes the place of the team's: 10 for 3 runs is 30, whoever goes. At 0,
  // each member costs its full unit count times the BaseCost of its arms.
  if (Stage.StaminaCount != 0) return Stage.StaminaCount * CurrMopCount;
  int oneRun = 0;
  for (const std::string& dollId : willTeam.Members()) {
    const Doll& doll = OwnedDoll(dollId);
    oneRun += MaxUnitCount(doll) * WornArms(doll).BaseCost;
  }
  return oneRun * CurrMopCount;
}

std::string MopupPlan::LimitText() const {
  if (CurrMopCount < MostCount()) return "";
  // The tighter limit is named; when the two are equal, it is the one of a single mop-up.
  if (DayMopCount < MaxMopCount) return CodeText("330", DayMopCount);
  return CodeText(isHightEvent ? "369" : "331", MaxMopCount);
}

// The first reason that applies is given, so a count of 0 is reported even when oil is short too.
std::string MopupPlan::RefusalText() const {
  const auto isAway = [](const std::string& dollId) { return IsOnExpeditionMap(OwnedDoll(dollId)); };
  if (CurrMopCount == 0) return CodeText("332");
  if (FreeTeams == 0) return CodeText("329");
  if (willTeam.ReformDegree() < Stage.RecommendDegree) return CodeText("323");
  if (Model().PlayerData()->OilCount < OilCost()) return CodeText("100");
  return std::ranges::any_of(willTeam.Members(), isAway) ? CodeText("324") : "";
}

}  // namespace velkars
