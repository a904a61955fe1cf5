/*
 * Keeps one state per unlocked box in the account, holding how often each prize was drawn. Seeding
 * unlocks the first box, Draw pays, rolls against the remaining stock and may unlock the following
 * box, and the login lists the states. The prizes themselves stay in the table, and the counts
 * refer to them by position.
 */
#include "sample/server/Module.h"

// The box gacha: boxes of a visible stock, drawn one at a time by dice, each draw paid with the box's item. Drawing a
// box's goal prize opens the box after it.
namespace velkars::standin {
namespace {

// Flattens the boxes of the type 2 activities into table order, which decides what box comes next.
// The pointers refer into the table, so Draw can compare boxes by address.
std::vector<const Json*> Boxes() {
  std::vector<const Json*> boxes;
  for (const Json& activity : Table("MainActivitySet")) {
    if (activity.Int("type") != 2) continue;
    for (const Json& box : activity["gachaboxs"]) boxes.push_back(&box);
  }
  return boxes;
}

// Refuse ends the request, so callers always get a real box.
const Json& BoxById(std::string_view id) {
  for (const Json* box : Boxes()) {
    if (box->Text("gachaID") == id) return *box;
  }
  Refuse(kUnknownId);
}

// A box has an entry here exactly when it is unlocked.
Json& States(Account& account) {
  Json& states = account["gachaboxes"];
  if (states.IsNull()) states = Json::Object();
  return states;
}

// Starts the counts at zero, one for each prize in the same order. An existing state would be
// overwritten, so a caller must first rule that out.
void Unlock(Account& account, const Json& box) {
  Json counts = Json::Array();
  for (size_t i = 0; i < box["gachaboxRewards"].size(); ++i) counts.Append(0);
  States(account)[box.Text("gachaID")] =
      Json::Object({{"gachaID", box.Text("gachaID")}, {"nowCount", 0}, {"counts", counts}});
}

// The client gets the counts as one bracketed text, not as an array.
Json GachaBoxRow(const Json& state) {
  std::vector<int> counts;
  for (const Json& count : state["counts"]) counts.push_back(count.Int());
  return Json::Object({{"gachaID", state.Text("gachaID")},
                       {"nowCount", state.Int("nowCount")},
                       {"rewardCount", "[" + Join(counts) + "]"}});
}

// Checks everything before paying: the box must be unlocked and hold at least as many prizes as
// asked for.
Json Draw(Request& request) {
  Account& account = request.Player();
  const Json& box = BoxById(request.Text("gi"));
  const int count = request.Count("gn", 999);
  Require(count >= 1, kBadRequest);
  Json* state = States(account).Find(box.Text("gachaID"));
  Require(state != nullptr, "104");
  const Json& rewards = box["gachaboxRewards"];
  int left = 0;
  for (size_t i = 0; i < rewards.size(); ++i) left += rewards[i].Int("drawCount") - (*state)["counts"][i].Int();
  Require(count <= left, "105");
  const ItemCounts price = ParseItems(box.Text("itemReqStr"));
  account.TakeItems(price, count);

  Reward reward(account);
  bool goal = false;
  for (int draw = 0; draw < count; ++draw, --left) {
    // Each prize left weighs the same. With stocks of 3, 0 and 5, a roll of 4 loses 3, passes the
    // empty second prize with 1 and lands on the third.
    int roll = Dice().Range(0, left);
    for (size_t i = 0; i < rewards.size(); ++i) {
      const int stock = rewards[i].Int("drawCount") - (*state)["counts"][i].Int();
      if (roll >= stock) {
        roll -= stock;
        continue;
      }
      // Raised within the loop, in step with the falling left, so the next roll sees the smaller
      // stock.
      Json& drawn = (*state)["counts"][i];
      drawn = drawn.Int() + 1;
      goal = goal || rewards[i].Int("goal") == 1;
      reward.Resources(ParsePrice(rewards[i].Text("priceRewardStr")))
          .Items(ParseItems(rewards[i].Text("itemRewardStr")));
      break;
    }
  }
  Increase(*state, "nowCount", count);

  // The goal prize opens the next box of the same activity.
  Json opened = Json::Array();
  const std::vector<const Json*> boxes = Boxes();
  // Runs only after a goal prize and ends before the last box, which has no successor. A box
  // already unlocked is skipped, or its counts would return to zero.
  for (size_t i = 0; goal && i + 1 < boxes.size(); ++i) {
    if (boxes[i] != &box || States(account).Has(boxes[i + 1]->Text("gachaID"))) continue;
    Unlock(account, *boxes[i + 1]);
    opened.Append(GachaBoxRow(States(account)[boxes[i + 1]->Text("gachaID")]));
  }
  return Json::Object({{"usergachabox", GachaBoxRow(*state)},
                       {"newusergachaboxs", std::move(opened)},
                       {"settlement", reward.Settlement()}});
}

void GachaBoxSeed(Account& account) {
  if (account.Is(AccountKind::Other)) return;
  const std::vector<const Json*> boxes = Boxes();
  if (!boxes.empty()) Unlock(account, *boxes.front());
  // Enough lantern wicks to empty the first box.
  const int held = account.ItemCount("IM6001");
  // Tops up to 100 instead of adding 100: an account with 30 gets 70.
  if (held < 100) account.AddItem("IM6001", 100 - held);
}

// Sends an array under the key that holds a single row in the reply of Draw.
void GachaBoxAddToLogin(Account& account, Json& reply) {
  Json rows = Json::Array();
  for (const auto& [id, state] : States(account).Members()) rows.Append(GachaBoxRow(state));
  reply["usergachabox"] = std::move(rows);
}

const Module kGachaBox = ModuleBuilder("gachabox")
                             .Route("VelkarsServer/activity/getGachaboxReward", Draw)
                             .OnSeed(GachaBoxSeed)
                             .OnLogin(GachaBoxAddToLogin);

}  // namespace
}  // namespace velkars::standin
