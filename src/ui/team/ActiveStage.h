#pragma once

#include <memory>
#include <string>
#include <vector>

// The stage that the scene prepares for, and the teams that can fight it.
namespace velkars {

struct BattleTeam;
struct CampaignCombatEvent;
struct Team;

// Team numbers beside those of the saved teams, 1 to 6.
inline constexpr int kNoTeam = -1, kAgentTeam = 9, kFixedTeam = -99;
inline constexpr int kSavedTeamCount = 6;
inline bool IsSavedTeam(int teamId) { return teamId >= 1 && teamId <= kSavedTeamCount; }

// Local settings.
inline constexpr char kAgentCountKey[] = "BattleDVCount", kLastTeamKey[] = "OldSelectTeam";

const std::string& ActiveEventId();
// Side stories included. ActiveEvent throws where FindActiveEvent answers none.
CampaignCombatEvent* FindActiveEvent();
CampaignCombatEvent& ActiveEvent();

Team& SavedTeam(int teamId);
// kNoTeam when none is marked.
int DefaultTeamId();
// Empty when the stage has none.
std::vector<std::shared_ptr<BattleTeam>> AgentTeam();

// Makes the stage's campaign and zone the ones to come back to, and asks for the battle.
void StartBattle(int teamId);
// After a story that stood in for the battle.
void EndStoryStage();

}  // namespace velkars
