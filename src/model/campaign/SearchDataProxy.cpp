/*
 * Keeps the state of the player's search and how often each search option was used on the current
 * game day. ReSetSearchingData takes over the server's record, while StartSearch, SearchOver and
 * SearchCancel change the local copy. The time left is worked out from signtime, so readyendsecond
 * and signtime have to be set together. Uses are counted in Detail, and the methods here that read
 * or change a single count first drop those of an earlier day.
 */
#include "model/campaign/SearchDataProxy.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/RowReading.h"
#include "model/RunClock.h"

namespace velkars {

namespace {

// "1,2|3,1" gives {1: 2, 3: 1}. Empty parts are skipped, an empty number counts as 0, and a
// repeated id keeps its last count.
std::map<int, int> ReadUseCounts(const std::string& text) {
  const auto number = [](const std::string& piece) { return piece.empty() ? 0 : ParseInt(piece); };
  std::map<int, int> counts;
  for (const std::string& part : SplitList(text, '|')) {
    if (part.empty()) continue;
    const auto pieces = Split(part, ',');
    if (pieces.size() < 2) Fail("\"{}\" is no pair", part);
    counts[number(pieces[0])] = number(pieces[1]);
  }
  return counts;
}

}  // namespace

void SearchOrder::SetDataFromJson(const Json& json) {
  searchid = json.Int("searchid");
  timeCost = json.Int("timeCost");
  maxSearch = json.Int("maxSearch");
  freeSearch = json.Int("freeSearch");
  maxEvent = json.Int("maxEvent");
  ParseKey(json, "itemCostStr", [this](const std::string& text) {
    const auto itemCost = Split(text, ',');
    // The text must hold an item and its count twice: "a,2,b,1" makes a search beyond the free
    // ones cost 2 of a, and finishing at once 1 of b.
    if (itemCost.size() < 4) Fail("\"{}\" does not name two items with their counts", text);
    ticketItemId = itemCost[0];
    ticketCount = ParseInt(itemCost[1]);
    fastItemId = itemCost[2];
    fastCount = ParseInt(itemCost[3]);
  });
}

std::vector<SearchOrder> SearchOrder::GetSearchDataArrayFromNetData(const Json& rows) {
  return ReadRecords(rows, &SearchOrder::SetDataFromJson);
}

// Assigning a fresh proxy also resets countedAt_ and whatever fields are added later.
void SearchDataProxy::ResetUserState() { *this = SearchDataProxy(); }

void SearchDataProxy::ReSetSearchingData(const Json& json) {
  // An empty text replaces the counts too: it is what the record says of a new day without searches, and keeping the
  // counts then would charge tickets for searches that are free again.
  Detail = ParseKey(json, "detail", ReadUseCounts);
  countedAt_ = RunClock::Seconds();
  CampaignID = json.Text("campaignid");
  readyendsecond = json.Int("readyendsecond");
  cooldownsecond = json.Int("cooldownsecond");
  SearchID = json.Int("searchid");
  State = json.Int("state");
  CampaignLevel = json.Int("level");
  signtime = RunClock::Seconds();
}

void SearchDataProxy::StartSearch(int searchId, const std::string& campaignId, int campaignLevel) {
  // Stays first, so that a lookup that throws for an unknown id leaves the running state
  // untouched.
  readyendsecond = BaseDataLibrary::Instance().SearchDataDic.at(searchId)->timeCost;
  SearchID = searchId;
  CampaignID = campaignId;
  CampaignLevel = campaignLevel;
  State = kRunning;
  // Has to come before the increment; afterwards it could wipe the new use along with yesterday's
  // counts.
  ForgetEarlierDays();
  ++Detail[searchId];
  signtime = RunClock::Seconds();
}

void SearchDataProxy::SearchOver() {
  State = kIdle;
  readyendsecond = 0;
  cooldownsecond = CooldownSceond;
  signtime = RunClock::Seconds();
}

void SearchDataProxy::SearchCancel(int type) {
  // GetSearchDetail drops an earlier day's counts before the test, so a use from yesterday is not
  // taken off today's, and the count never falls below 0 here.
  if (type == 1 && GetSearchDetail(SearchID) > 0) --Detail[SearchID];
}

int SearchDataProxy::GetSearchDetail(int searchId) {
  ForgetEarlierDays();
  // Indexing adds a 0 for an option not used yet, which is one reason this method is not const.
  return Detail[searchId];
}

// Counts that came with the login, before the server's clock was known, are placed by the clock told since.
void SearchDataProxy::ForgetEarlierDays() {
  const GameDataCache& days = GameDataCache::Instance();
  const double now = RunClock::Seconds();
  const std::optional<int64_t> today = days.GameDayAt(now);
  // While the game day is unknown, the counts and countedAt_ stay as they are, so the comparison
  // is put off until a later call.
  if (!today) return;
  if (*today != *days.GameDayAt(countedAt_)) Detail.clear();
  countedAt_ = now;
}

int SearchDataProxy::GetSearchLeftSecondReal() const {
  // With readyendsecond 90, 30 seconds after signtime leave 60, and 100 seconds leave 0 instead of
  // -10.
  return State == kRunning ? std::max(0, readyendsecond - RunClock::WholeSecondsSince(signtime)) : 0;
}

}  // namespace velkars
