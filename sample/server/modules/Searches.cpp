/*
 * Runs timed searches of a campaign and the gathering trips sent to some of the stages they turn
 * up. A search goes from idle to running, becomes collectable when its end time has passed, and
 * then opens stages in the account. Starting the next search, or clearing the finds, erases those
 * stages and brings home the dolls still gathering there. The account's "search", "searchUses",
 * "stages" and "expeditions" entries carry the state between requests, and an expedition shares
 * its key with its stage. Times are stored in milliseconds and reported in seconds.
 */
#include "sample/server/Module.h"
#include "sample/server/modules/Progress.h"

// Searches, what they find, and the expeditions to the resource spots among the finds.
namespace velkars::standin {
namespace {

enum SearchState { kSearchIdle = 1, kSearchRunning };
enum DollState { kAtHome = 1, kAway };
enum ResourceType { kExperience = 3 };
constexpr char kNoSearchThere[] = "101", kSearchesUsedUp[] = "105";
constexpr int kCooldownSeconds = 12, kGathering = 3, kMostExpeditions = 3, kFirstSpotSite = 101, kExpPerStack = 1000;
constexpr int64_t kSearchesSecondMs = 1000;

const Json& OptionOf(const Json& search) {
  return Row("SearchSet", "searchid", std::to_string(search.Int("searchid")));
}
// Rounds up, so 1 ms left still counts as one second and zero means that the end has really
// passed. CollectSearch relies on this.
int SecondsLeft(const Json& search) {
  return std::max<int64_t>(0, (search.Long("ends") - Now() + 999) / kSearchesSecondMs);
}
// The ticket, then the item that finishes at once.
ItemCounts CostsOf(const Json& search) { return ParseItems(OptionOf(search).Text("itemCostStr")); }

// Creates an idle search on first use, so callers can read the fields of an account that has never
// searched. The reference points into the account, and writes through it are kept.
Json& SearchOf(Account& account) {
  Json& search = account["search"];
  if (search.IsNull())
    search = Json::Object({{"campaignid", ""}, {"searchid", 0}, {"state", int{kSearchIdle}}, {"ends", 0}});
  return search;
}

Json& RunningSearch(Account& account) {
  Require(SearchOf(account).Int("state") == kSearchRunning, kNoSearchThere);
  return SearchOf(account);
}

// A search that ends leaves its unit resting for a while.
void EndSearch(Account& account) {
  // The campaign and option stay in the row after the end; just the state and the resting time
  // change.
  SearchOf(account)["state"] = int{kSearchIdle};
  SearchOf(account)["cooledAt"] = Now() + kCooldownSeconds * kSearchesSecondMs;
}

Json SearchRow(Account& account) {
  std::vector<std::string> uses;
  // Uses are packed as "option,count" pairs joined by bars, such as "1,2|3,1" for two uses of
  // option 1 and one of option 3.
  for (const auto& [option, count] : account["searchUses"].Members())
    uses.push_back(fmt::format("{},{}", option, count.Int()));
  const Json& search = SearchOf(account);
  return Json::Object(
      {{"detail", Join(uses, "|")},
       {"campaignid", search["campaignid"]},
       {"readyendsecond", SecondsLeft(search)},
       {"cooldownsecond", std::max<int64_t>(0, (search.LongOr("cooledAt") - Now() + 999) / kSearchesSecondMs)},
       {"searchid", search["searchid"]},
       {"state", search["state"]},
       {"level", search.IntOr("level")}});
}

// Rounds down, unlike SecondsLeft, so a second that has not fully passed earns nothing.
int SecondsGathered(const Json& expedition) {
  return static_cast<int>((Now() - expedition.Long("since")) / kSearchesSecondMs);
}

Json ExpeditionRow(const Json& expedition) {
  return Json::Object({{"charid", expedition["charid"]},
                       {"eventid", expedition["eventid"]},
                       {"gathersumsecond", SecondsGathered(expedition)}});
}

// Frees the doll before erasing the expedition, because the row being erased is what names her.
void BringHome(Account& account, const std::string& eventId) {
  account.Doll(account["expeditions"][eventId].Text("charid"))["state"] = int{kAtHome};
  account["expeditions"].Erase(eventId);
}

// Answers the spots whose expeditions it has recalled.
Json ForgetFinds(Account& account) {
  Json recalled = Json::Array();
  for (const Json& row : Rows(account["stages"])) {
    const std::string& id = row.Text("eventid");
    // Stages with other prefixes are not finds of a search and must survive this sweep.
    if (!id.starts_with("SVE") && !id.starts_with("RVE")) continue;
    account["stages"].Erase(id);
    if (!account["expeditions"].Has(id)) continue;
    BringHome(account, id);
    recalled.Append(id);
  }
  return Json::Object({{"removelist", recalled}});
}

Json StartSearch(Request& request) {
  Account& account = request.Player();
  Require(account["campaigns"].Has(request.Text("c")), kUnknownId);
  Require(SearchOf(account).Int("state") == kSearchIdle);
  const int level = request.Int("cl");
  Require(level >= 0 && level <= account["campaigns"][request.Text("c")].Int("campaignlv"));
  Json search = Json::Object({{"campaignid", request.Text("c")},
                              {"searchid", request.Int("s")},
                              {"level", level},
                              {"state", int{kSearchRunning}}});
  const Json& option = OptionOf(search);
  // The count returned includes this search. With freeSearch 2 and maxSearch 5, uses 1 and 2 are
  // free, 3 to 5 cost a ticket, and a sixth is refused.
  const int uses = Increase(account["searchUses"], option.Text("searchid"));
  Require(uses <= option.Int("maxSearch"), kSearchesUsedUp);
  search["ends"] = Now() + option.Int("timeCost") * kSearchesSecondMs;
  // Remembered in the search because CancelSearch must know whether to return a ticket or a use,
  // and the day's count may have been reset by then.
  search["isPaid"] = int{uses > option.Int("freeSearch")};
  if (search.Int("isPaid")) account.TakeItems({CostsOf(search).at(0)});
  // Replaces the whole row, which also drops the resting time left by the previous search.
  account["search"] = search;
  return ForgetFinds(account);
}

// A better option finds more of each kind.
Json CollectSearch(Request& request) {
  Account& account = request.Player();
  const Json search = RunningSearch(account);
  Require(SecondsLeft(search) == 0);
  EndSearch(account);
  Json finds = Json::Array();
  // Opens the first stages of the family in table order, up to the given number, and gives them
  // consecutive sites. The site is written before the row is appended, so the reply carries it.
  const auto find = [&](const Json& stages, std::string_view family, int firstSite, int most) {
    for (int found = 0; const Json& stage : stages) {
      if (found == most || !stage.Text("eventID").starts_with(family)) continue;
      Json& row = OpenStage(account, stage.Text("eventID"));
      row["eventSetID"] = std::to_string(firstSite + found++);
      finds.Append(row);
    }
  };
  for (const Json& zone : Table("CampaignSet")) {
    for (const Json& campaign : zone["campaignList"]) {
      if (campaign.Text("campaignid") != search.Text("campaignid")) continue;
      // The option shifts the mix between the two families. With maxEvent 3, option 1 allows three
      // SVE stages and one RVE, while option 3 allows one SVE and three RVE. SVE sites count from
      // 1 and RVE sites from 101, so the two ranges start well apart.
      find(campaign["comevents"], "SVE", 1, OptionOf(search).Int("maxEvent") - search.Int("searchid") + 1);
      find(campaign["resevents"], "RVE", kFirstSpotSite, search.Int("searchid"));
    }
  }
  return Json::Object({{"seachevent", finds}});
}

Json CancelSearch(Request& request) {
  Account& account = request.Player();
  const Json search = RunningSearch(account);
  EndSearch(account);
  SearchOf(account)["ends"] = 0;
  const std::string& option = OptionOf(search).Text("searchid");
  // A paid search gets its ticket back but its use stays counted; a free one gets the use back
  // instead.
  if (search.Int("isPaid")) {
    const auto [ticketId, count] = CostsOf(search).at(0);
    // The entry may be gone if a new day emptied the counts while the search ran. Lowering it then
    // would leave -1 and grant an extra search.
    account.AddItem(ticketId, count);
  } else if (account["searchUses"].Has(option)) {
    Increase(account["searchUses"], option, -1);
  }
  return Json::Object({{"canceltype", search.Int("isPaid") ? 2 : 1}});
}

Json FinishSearch(Request& request) {
  Account& account = request.Player();
  // The running search is looked up before the item is taken, so nothing is spent when there is
  // none. The search stays in the running state and still has to be collected.
  account.TakeItems({CostsOf(RunningSearch(account)).at(1)});
  SearchOf(account)["ends"] = 0;
  return Json::Object({{"usercampaignsearch", SearchRow(account)}});
}

Json ClearFinds(Request& request) { return ForgetFinds(request.Player()); }

Json StartExpedition(Request& request) {
  Account& account = request.Player();
  const std::string &eventId = request.Text("e"), &dollId = request.Text("ci");
  Json* spot = account["stages"].Find(eventId);
  Require(spot && eventId.starts_with("RVE") && spot->Int("state") == kStageOpen);
  (*spot)["state"] = kGathering;
  (*spot)["charid"] = dollId;
  // The doll must be at home, and fewer than three expeditions may be under way, this one not
  // counted.
  Require(account.Doll(dollId).Int("state") == kAtHome && std::ssize(Rows(account["expeditions"])) < kMostExpeditions);
  account.Doll(dollId)["state"] = int{kAway};
  const Json expedition = Json::Object({{"charid", dollId}, {"eventid", eventId}, {"since", Now()}});
  account["expeditions"][eventId] = expedition;
  return Json::Object({{"userexpedition", ExpeditionRow(expedition)}});
}

Json& RunningExpedition(Request& request) {
  Json* expedition = request.Player()["expeditions"].Find(request.Text("e"));
  Require(expedition, kNoSearchThere);
  return *expedition;
}

Json HurryExpedition(Request& request) {
  const Json& spot = StageInfo(request.Text("e"));
  request.Player().TakeItem("IM10001", 1);
  // Moves the start back by the time a full spot takes. With exploreTime 600 and gatherStack 5
  // that is 3000 seconds, enough for five stacks; SearchesCollect caps the yield at what is left.
  RunningExpedition(request)["since"] = Now() - spot.Int("exploreTime") * spot.Int("gatherStack") * kSearchesSecondMs;
  return Json::Object({{"userexpedition", ExpeditionRow(RunningExpedition(request))}});
}

// The doll stays until the spot is exhausted, unless she is recalled.
Json SearchesCollect(Request& request, bool isRecalled) {
  Account& account = request.Player();
  const std::string& eventId = request.Text("e");
  // Taken as a copy, since BringHome erases the stored expedition and the doll's id is still
  // needed for the reward.
  const Json expedition = RunningExpedition(request);
  const Json& spot = StageInfo(eventId);
  const int left = account["stages"][eventId].Int("gatherStack");
  // Whole stacks count, up to what the spot still holds. With 5 left, exploreTime 600 and 1500
  // seconds gathered, the yield is 2.
  const int stacks = std::min(left, SecondsGathered(expedition) / spot.Int("exploreTime"));
  Json reply;
  if (isRecalled || stacks == left) {
    BringHome(account, eventId);
    // A recall before the spot is exhausted reopens it, so another expedition can gather the
    // remaining stacks.
    account["stages"][eventId]["state"] = int{stacks == left ? kStageCleared : kStageOpen};
    account["stages"][eventId]["charid"] = "";
  } else {
    // Advances the start by the time already paid out instead of resetting it to now. In the
    // example of 1500 seconds it moves by 1200, and the other 300 count towards the next stack.
    RunningExpedition(request)["since"] =
        expedition.Long("since") + stacks * spot.Int("exploreTime") * kSearchesSecondMs;
    reply["userexpedition"] = ExpeditionRow(RunningExpedition(request));
  }
  account["stages"][eventId]["gatherStack"] = left - stacks;
  reply["usercampaignevent"] = account["stages"][eventId];
  Reward reward(account);
  // Experience goes straight to the gathering doll, 2000 for two stacks; other resource types give
  // one of the spot's item per stack.
  if (spot.Int("resourceType") == kExperience) {
    reward.DollExp({expedition.Text("charid")}, stacks * kExpPerStack);
  } else if (stacks > 0) {
    reward.Item(spot.Text("EventDrop"), stacks);
  }
  reply["settlement"] = reward.Settlement();
  return reply;
}

void AddExpeditions(Account& account, Json& reply) {
  // Set even when there are no expeditions, so the reply then holds an empty list.
  Json& rows = reply["userexpeditions"] = Json::Array();
  for (const Json& expedition : Rows(account["expeditions"])) rows.Append(ExpeditionRow(expedition));
}

void SearchesAddToLogin(Account& account, Json& reply) {
  reply["usercampaignsearch"] = SearchRow(account);
  AddExpeditions(account, reply);
}

const Module kSearches = ModuleBuilder("searches", 5)
                             .OnLogin(SearchesAddToLogin)
                             .OnRefresh(AddExpeditions)
                             .OnNewDay([](Account& account) { account["searchUses"] = Json::Object(); })
                             .Route("VelkarsServer/campaign/search", StartSearch)
                             .Route("VelkarsServer/campaign/searchover", CollectSearch)
                             .Route("VelkarsServer/campaign/searchcancel", CancelSearch)
                             .Route("VelkarsServer/campaign/searchfast", FinishSearch)
                             .Route("VelkarsServer/campaign/clearSearchInfo", ClearFinds)
                             .Route("VelkarsServer/campaign/expedition", StartExpedition)
                             .Route("VelkarsServer/campaign/expeditionFast", HurryExpedition)
                             .Route("VelkarsServer/campaign/expeditionover",
                                    [](Request& request) { return SearchesCollect(request, false); })
                             .Route("VelkarsServer/campaign/expeditioncancel",
                                    [](Request& request) { return SearchesCollect(request, true); });

}  // namespace
}  // namespace velkars::standin
