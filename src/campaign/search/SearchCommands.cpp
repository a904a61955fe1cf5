/*
 * Starts, ends, cancels, speeds up and clears searches, and applies each reply to the search,
 * campaign, item, player and expedition data. Commands about the running search share a base class
 * that carries its campaign and looks up its option before the subclass acts. That order matters,
 * since ending a search changes the state that both are read from.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "campaign/CampaignLookup.h"
#include "campaign/search/SearchOptions.h"
#include "model/campaign/ExpeditionDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {
namespace {

// The values of canceltype in the reply to a cancelled search.
enum CancelType { kUseReturned = 1, kTicketsReturned };

// Resets the campaign's random events, so that results of an earlier search do not remain beside
// new ones.
void ForgetFinds(const std::string& campaignId) {
  Campaigns().ReSetEvents(RequireCampaign(campaignId).RandomEventIdList);
}

void RecallExpeditions(const Json& eventIds) {
  for (const Json& eventId : eventIds) Model().ExpeditionData()->BringHome(eventId.Text());
}

class StartSearchCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("campaign/search", {{"c", note.Text(0)}, {"s", note.Int(1)}, {"cl", note.Int(2)}}, "StartSearchCallBack");
  }
  void OnSuccess(const Json& reply) override {
    // The campaign, the option and the third number are taken from the request, in the order in
    // which Execute read them.
    const std::string campaignId = Request().Text(0);
    const SearchOrder& option = SearchOption(Request().Int(1));
    Searches().StartSearch(option.searchid, campaignId, Request().Int(2));
    Model().PlayerData()->AddDiamond(-option.goldCost);
    Model().PlayerData()->AddToken(-option.tokenCost);
    // Asked after StartSearch has recorded this search. A result of 0 means that a free one was
    // used, and a negative one that the free ones had run out, so tickets pay.
    if (FreeSearchesLeft(option) < 0) Model().ItemData()->AddItem(option.ticketItemId, -option.ticketCount);
    ForgetFinds(campaignId);
    // The reply lists the events whose expeditions have to come home.
    RecallExpeditions(reply["removelist"]);
    Carry(campaignId);
  }
};
REGISTER_COMMAND("StartSearch", StartSearchCommand);

// A request about the running search. Its reply names the search's campaign, whatever the code.
class RunningSearchCommand : public RequestCommand {
  void OnSuccess(const Json& reply) final {
    // Read before Apply, because two of the subclasses call SearchOver there.
    Carry(Searches().CampaignID);
    Apply(reply, SearchOption(Searches().SearchID));
  }
  // A failure carries the campaign too, but leaves the models as they are.
  void OnFailure(const std::string&, const Json&) final { Carry(Searches().CampaignID); }
  virtual void Apply(const Json& reply, const SearchOrder& option) = 0;
};

class SearchOverCommand : public RunningSearchCommand {
  void Execute(const Notification&) override { Post("campaign/searchover", {}, "SearchOverCallBack"); }
  void Apply(const Json& reply, const SearchOrder&) override {
    const auto rows = CampaignEventSimpleData::GetDataArrayFromJson(reply["seachevent"]);
    // The old finds are reset before the new rows are stored. The other way round, the reset would
    // also hit events that were just found.
    ForgetFinds(Searches().CampaignID);
    Campaigns().SetEventDatas(rows);
    Searches().SearchOver();
    std::vector<CampaignEvent*> finds;
    for (const CampaignEventSimpleData& row : rows) {
      // A row whose event is not known is left out, so the carried list holds no null and can be
      // shorter than the reply.
      if (CampaignEvent* event = Campaigns().GetEvent(row.EventId)) finds.push_back(event);
    }
    Carry(std::move(finds));
  }
};
REGISTER_COMMAND("SearchOver", SearchOverCommand);

class SearchCancelCommand : public RunningSearchCommand {
  void Execute(const Notification&) override { Post("campaign/searchcancel", {}, "SearchCancelCallBack"); }
  void Apply(const Json& reply, const SearchOrder& option) override {
    // The search ends whatever the type. After that, type 1 gives back the use and type 2 the
    // tickets, and any other value gives back neither.
    Searches().SearchOver();
    const int type = reply.Int("canceltype");
    if (type == kUseReturned) Searches().SearchCancel(type);
    if (type == kTicketsReturned) Model().ItemData()->AddItem(option.ticketItemId, option.ticketCount);
  }
};
REGISTER_COMMAND("SearchCancel", SearchCancelCommand);

class SearchFastCommand : public RunningSearchCommand {
  void Execute(const Notification&) override { Post("campaign/searchfast", {}, "SearchFastCallBack"); }
  void Apply(const Json& reply, const SearchOrder& option) override {
    // The search data comes from the reply, but the item cost is taken off here by the option's
    // fastCount.
    Searches().ReSetSearchingData(reply["usercampaignsearch"]);
    Model().ItemData()->AddItem(option.fastItemId, -option.fastCount);
  }
};
REGISTER_COMMAND("SearchFast", SearchFastCommand);

class ClearSearchCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("campaign/clearSearchInfo", {}, "ClearSearchCallBack"); }
  void OnSuccess(const Json& reply) override {
    // The post sends no parameters, so the campaign id in the notification only serves this reset.
    ForgetFinds(Request().Text());
    RecallExpeditions(reply["removelist"]);
  }
};
REGISTER_COMMAND("ClearSearch", ClearSearchCommand);

}  // namespace
}  // namespace velkars
