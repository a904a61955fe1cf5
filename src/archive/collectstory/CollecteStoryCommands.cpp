/*
 * Sends the requests of the story collections and writes their replies into the story proxy. The
 * full read replaces the whole copy and marks it loaded. A change clears that mark while its reply
 * is awaited and puts it back before its own result is applied. The views do not change the proxy
 * themselves; they are told through the notes that the commands carry.
 */
#include <memory>
#include <utility>

#include "app/Game.h"
#include "app/RequestCommand.h"
#include "model/activity/Gachabox.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/Settlement.h"

namespace velkars {
namespace {

CollecteStoryDataProxy& Stories() { return *Model().CollecteStoryDataProxy(); }

// A change awaiting its reply leaves the copy unknown, as a lost reply keeps it until the next read.
class StoryChange : public RequestCommand {
 protected:
  // Must run before Post. It keeps the old mark, so a copy that was not loaded before the change
  // does not become loaded through it.
  void Begin() { wasLoaded_ = std::exchange(Stories().IsLoaded, false); }
  // Final, so that a change puts the mark back first and does its own work in Apply.
  void OnSuccess(const Json& reply) final {
    Stories().IsLoaded = wasLoaded_;
    Apply(reply);
  }
  void OnFailure(const std::string&, const Json&) override { Stories().IsLoaded = wasLoaded_; }
  virtual void Apply(const Json& reply) = 0;

 private:
  bool wasLoaded_ = false;
};

// Shared by the full read and the reply to a draw, so a box is parsed the same way in both.
void ApplyBox(const Json& row) {
  GachaboxSimpleData data;
  data.SetData(row);
  Stories().SetGachaData(data);
}

// The whole state of the story collections, read afresh each time they are entered.
class GetCollecteStoryInfo : public RequestCommand {
  void Execute(const Notification&) override { Post("story/info", {}, "GetCollecteStoryInfoBack"); }
  void OnSuccess(const Json& reply) override {
    // Cleared first, so that nothing from the previous read survives when the reply leaves it out.
    // Each list below is read only if it is there and is an array.
    Stories().ReSetAll();
    Stories().IsLoaded = true;
    if (const Json* rows = reply.Find("userCampaignEvents"); rows && rows->IsArray())
      Stories().UpdateCampaignData(*rows);
    if (const Json* lists = reply.Find("userStoryAVGS"); lists && lists->IsArray()) Stories().SetAvgData(*lists);
    if (const Json* boxes = reply.Find("userGachaboxes"); boxes && boxes->IsArray()) {
      for (const Json& row : boxes->Items()) ApplyBox(row);
    }
    Carry(std::make_shared<Settlement>());
  }
  // Carries an empty settlement, as success does, so the receiver gets the same type in both
  // cases.
  void OnFailure(const std::string&, const Json&) override { Carry(std::make_shared<Settlement>()); }
};
REGISTER_COMMAND("GetCollecteStoryInfo", GetCollecteStoryInfo);

class UnlockStoryAvg : public StoryChange {
  void Execute(const Notification& note) override {
    // The note holds the collection at 0 and the story at 1. The story is kept in a field because
    // Apply needs it once the reply is there.
    avgId = note.Text(1);
    Begin();
    Post("story/unlockStoryAvg", {{"cid", note.Text(0)}, {"aid", avgId}}, "UnlockStoryAvgBack");
  }
  void Apply(const Json&) override {
    Stories().UpdateAvgData(avgId);
    Carry(avgId);
  }

  std::string avgId;
};
REGISTER_COMMAND("UnlockStoryAvg", UnlockStoryAvg);

// The battle to fight stays on the client, in the active event.
class UnlockUserStoryCollectionCampaignEvents : public RequestCommand {
  void Execute(const Notification&) override {
    Post("story/unlockUserStoryCollectionCampaignEvents", {}, "UnlockUserStoryCollectionCampaignEventsBack");
  }
};
REGISTER_COMMAND("UnlockUserStoryCollectionCampaignEvents", UnlockUserStoryCollectionCampaignEvents);

// The draw's prizes are applied once their popup closes; the cost is taken here.
class CSGachaboxSubmitCommand : public StoryChange {
  void Execute(const Notification& note) override {
    gachaID = note.Text(0);
    num = note.Int(1);
    Begin();
    Post("story/storyCollectionGachaBox", {{"gid", gachaID}, {"n", std::to_string(num)}}, "CSGachaboxSubmitBack");
  }
  void Apply(const Json& reply) override {
    // The box is stored first, so the cost below is read from the current one.
    if (const Json* row = reply.FindFilled("userGachabox")) ApplyBox(*row);
    if (const STGachabox* box = Stories().GetGachabox(gachaID)) {
      // The cost is worked out here: 10 draws at 3 each take 30 of the box's item. If the proxy
      // does not know the box, nothing is taken.
      Model().ItemData()->UseItem(box->ItemReqID, num * box->ItemReqNum);
    }
    auto settlement = std::make_shared<Settlement>();
    // Without prizes in the reply an empty settlement is carried.
    if (const Json* drawn = reply.FindFilled("settlement")) settlement->SetData(*drawn);
    Carry(settlement);
  }

  std::string gachaID;
  int num = 0;
};
REGISTER_COMMAND("CSGachaboxSubmit", CSGachaboxSubmitCommand);

}  // namespace
}  // namespace velkars
