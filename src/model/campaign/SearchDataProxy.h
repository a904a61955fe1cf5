#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/mvc/Facade.h"

namespace velkars {

class Json;

// One of the options for a search.
struct SearchOrder {
  void SetDataFromJson(const Json& json);
  static std::vector<SearchOrder> GetSearchDataArrayFromNetData(const Json& rows);

  int searchid = 0, timeCost = 0, maxSearch = 0, freeSearch = 0, goldCost = 0, tokenCost = 0, maxEvent = 0;
  // What a search beyond the free ones costs, and what finishing at once costs.
  std::string ticketItemId, fastItemId;
  int ticketCount = 0, fastCount = 0;
};

// The running or last search, and today's use of each option.
class SearchDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "SearchDataProxy";
  static constexpr int CooldownSceond = 12;
  enum States { kUnknown, kIdle, kRunning };

  SearchDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  void ReSetSearchingData(const Json& json);
  void StartSearch(int searchId, const std::string& campaignId, int campaignLevel);
  void SearchOver();
  // Type 1 gives the day's use back.
  void SearchCancel(int type);
  int GetSearchDetail(int searchId);
  int GetSearchLeftSecondReal() const;

  std::map<int, int> Detail;
  std::string CampaignID;
  int CampaignLevel = 0, SearchID = 0, State = kUnknown, readyendsecond = 0, cooldownsecond = 0;
  double signtime = 0;

 private:
  // The server starts each game day's counts afresh, and its record of the new day comes only with the next
  // refresh: until then, counts of an earlier day would charge tickets for a search that is free.
  void ForgetEarlierDays();

  // When the counts were last known to be right, on the run clock.
  double countedAt_ = 0;
};

}  // namespace velkars
