#pragma once

#include <string_view>

#include "sample/server/core/Account.h"

// How far an account has come in the campaign. Its members "campaigns" and "stages" hold, by id, the rows of what is
// open to it.
namespace velkars::standin {

enum StageState { kStageLocked, kStageOpen, kStageCleared };

// The static row of a stage or resource spot of "CampaignSet" or "StoryContentSet". Refuses an unknown id.
const Json& StageInfo(std::string_view eventId);
// The member of a reply that carries the stage's row.
const char* StageMember(std::string_view eventId);
// Adds the rows of every open campaign, episode and stage.
void AddProgress(Account& account, Json& reply);
bool IsCleared(Account& account, std::string_view eventId);
// Answers the account's row, which it adds if it is missing.
Json& OpenStage(Account& account, std::string_view eventId);
// Keeps the best grade (1 is S), and opens the stages, level and campaigns that follow. Pays no reward.
void ClearStage(Account& account, std::string_view eventId, int grade);
// Pays, once each, for clearing the stage's whole level and for doing so with grade S, or, for a stage that a search
// found, for beating all that the search found; appends the settlements.
void PayCampaignRewards(Account& account, std::string_view eventId, Json& settlements);

}  // namespace velkars::standin
