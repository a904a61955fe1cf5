/*
 * Changes how an account's arms and dolls are set up, and reports those settings in the snapshot.
 * The handlers check the named arms or doll against the account and the choice against table rows,
 * then write it into the arms or doll record. CTs and suits are also stock items: fitting one
 * takes it from the stock and writes its id into the record, and removing it does the reverse, so
 * both sides must change together.
 */
#include "sample/server/Module.h"

// The character scene: arms jobs, schools, improvements and remodels, CTs, and dolls made from their shards.
namespace velkars::standin {
namespace {

constexpr int kChosenNationality = 6;
// Slot 0 is the main slot, and 1 to 5 are the small ones.
constexpr size_t kCtSlots = 6;

Json ChangeJob(Request& request) {
  Account& account = request.Player();
  const std::string armsId = request.Text("a");
  Require(account.AllArms().Has(armsId));
  const std::string job = request.Text("j");
  const std::vector<std::string> jobs = SplitList(Row("ArmsSet", "armsid", armsId).Text("jobidsStr"));
  Require(std::ranges::find(jobs, job) != jobs.end(), "501");
  Json& arms = account.Arms(armsId);
  arms["jobid"] = job;
  return Json::Object({{"userarms", arms}});
}

Json Synthesize(Request& request) {
  Account& account = request.Player();
  const std::string dollId = request.Text("c");
  Require(!account.HasDoll(dollId), "101");
  // The text holds the item id and then the number needed. With 40 needed, a stock of 30 is
  // refused with nothing taken, and a stock of 45 leaves 5.
  const std::vector<std::string> piece = SplitList(Row("CharacterSet", "charid", dollId).Text("synthesizePiece"));
  const int need = TryParseInt(piece.at(1)).value_or(0);
  Require(account.ItemCount(piece.at(0)) >= need, "102");
  account.TakeItem(piece.at(0), need);
  Json& doll = account.AddDoll(dollId);
  return Json::Object({{"userchar", doll}, {"userarms", account.Arms(doll.Text("armsid"))}});
}

// An unlocked improvement takes the slot that its row names.
Json FitImprovement(Request& request) {
  Account& account = request.Player();
  const std::string armsId = request.Text("a"), improvementId = request.Text("i");
  Require(account.AllArms().Has(armsId));
  Json& arms = account.Arms(armsId);
  const std::vector<std::string> unlocked = SplitList(arms.Text("improvementaids"));
  Require(std::ranges::find(unlocked, improvementId) != unlocked.end(), "101");
  const int slot = Row("ImprovementSet", "improvementid", improvementId).Int("slot");
  // Bounds the array index below: slot 2 writes "impidb", and a slot outside 1 to 3 would reach
  // past the three names.
  Require(slot >= 1 && slot <= 3, "102");
  arms[std::array{"impida", "impidb", "impidc"}[slot - 1]] = improvementId;
  return Json::Object({{"userarms", arms}});
}

Json SwitchArms(Request& request) {
  Account& account = request.Player();
  const std::string armsId = request.Text("a");
  Require(account.AllArms().Has(armsId), "101");
  // The doll comes from the arms' row and not from the request, so arms cannot be given to a doll
  // they do not belong to.
  const std::string dollId = Row("ArmsSet", "armsid", armsId).Text("charid");
  Require(account.HasDoll(dollId));
  account.Doll(dollId)["armsid"] = armsId;
  return {};
}

// The six CT slots, each an item id or empty; the worn ones go back to the stock first.
Json FitEquipment(Request& request) {
  Account& account = request.Player();
  const std::string dollId = request.Text("c");
  Require(account.HasDoll(dollId));
  std::vector<std::string> slots = SplitList(request.Text("i"));
  // Pads a short list with empty slots and drops entries after the sixth.
  slots.resize(kCtSlots);
  Json& doll = account.Doll(dollId);
  // Returned before the stock checks, so a CT worn now can stay or move to another slot without a
  // spare in stock. "NONE" marks an empty slot.
  for (const std::string& worn : SplitList(doll.Text("equipids"))) {
    if (!worn.empty() && worn != "NONE") account.AddItem(worn, 1);
  }
  // Slot 0 takes a main CT; the small slots only what its rules let in.
  std::vector<int> rules;
  // Slot 0 must come first because it fills the rules. Without a main CT there are none, and a CT
  // in a small slot is refused.
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    const std::string& sent = slots[slot];
    if (sent.empty()) continue;
    const Json& info = ItemInfo(sent);
    Require(info.Text("array") == "itemequipments", kBadRequest);
    const int type = info.Int("type");
    if (slot == 0) {
      Require(type == 0, kBadRequest);
      for (const std::string& rule : SplitList(info.Text("lockTypes"))) rules.push_back(std::stoi(rule));
    } else {
      // Slot n reads rule n - 1. Rule 0 lets in any small type, another rule only its own type,
      // and a missing one becomes -1 and refuses. With "lockTypes" of "0,2", slot 1 takes type 1
      // or higher, slot 2 only type 2, and slot 3 nothing.
      const int rule = slot <= rules.size() ? rules[slot - 1] : -1;
      Require(type >= 1 && rule >= 0 && (rule == 0 || rule == type), kBadRequest);
    }
    // Checked and taken slot by slot, so the same CT in two slots needs two in stock.
    Require(account.ItemCount(sent) >= 1, "101");
    account.TakeItem(sent, 1);
  }
  doll["equipids"] = Join(slots, ",");
  return Json::Object({{"userchar", doll}});
}

Json ChooseNation(Request& request) {
  Account& account = request.Player();
  const std::string armsId = request.Text("a");
  Require(account.AllArms().Has(armsId));
  const Json& row = Row("ArmsSet", "armsid", armsId);
  Require(row.Int("nationality") == kChosenNationality, "501");
  const std::vector<std::string> choices = SplitList(row.Text("nationChoices"));
  Require(std::ranges::find(choices, request.Text("n")) != choices.end(), kBadRequest);
  account.Arms(armsId)["nationChoice"] = request.Text("n");
  return {};
}

const Json& SuitRow(const std::string& suitId) {
  const Json& suit = ItemInfo(suitId);
  Require(suit.Text("array") == "tbItemClassSuitList", kBadRequest);
  return suit;
}

// Mark 2 ties a suit to one arms id, and mark 1 to a class and variant that must both match. Any
// other mark fits nothing.
bool SuitFits(const Json& suit, const std::string& armsId) {
  const Json& arms = Row("ArmsSet", "armsid", armsId);
  if (suit.Int("typeMark") == 2) return suit.Text("armsId") == armsId;
  return suit.Int("typeMark") == 1 && suit.Int("charClass") == arms.Int("charClass") &&
         suit.Int("classVariant") == arms.Int("classVariant");
}

// Forging pays the first cost item and resource per suit; an exclusive suit is held once at most.
Json ForgeSuit(Request& request) {
  Account& account = request.Player();
  const std::string suitId = request.Text("csi");
  const Json& suit = SuitRow(suitId);
  const int count = request.Count("c");
  if (suit.Int("typeMark") == 2) {
    Require(count == 1 && account.ItemCount(suitId) == 0, "101");
    // A worn suit is out of the stock, so the stock check alone would miss it.
    for (const auto& [armsId, arms] : account.AllArms().Members()) Require(arms.Text("classSuit") != suitId, "101");
  }
  Json items = Json::Array();
  // Turns "X:3" into "X,3" for ParseItems. At that cost, forging 2 suits takes 6.
  const ItemCounts itemCosts = ParseItems(Replace(suit.Text("itemCostStr"), ":", ","));
  if (!itemCosts.empty()) {
    const auto& [itemId, cost] = itemCosts.front();
    Require(account.ItemCount(itemId) >= cost * count, "101");
    items.Append(account.TakeItem(itemId, cost * count));
  }
  const ItemCounts resourceCosts = ParseItems(Replace(suit.Text("resourceCostStr"), ":", ","));
  if (!resourceCosts.empty()) {
    const auto& [name, cost] = resourceCosts.front();
    account.Pay(ResourceNamed(name), cost * count);
  }
  items.Append(account.AddItem(suitId, count));
  return Json::Object({{"data", Json::Object({{"userResources", account.UserResources()}, {"userItemSet", items}})}});
}

// Wearing takes one from the stock; taking off or swapping returns the worn one and costs the configured fee.
Json WearSuit(Request& request) {
  Account& account = request.Player();
  const std::string armsId = request.Text("ai"), operation = request.Text("o"), suitId = request.Text("csi");
  Require(account.AllArms().Has(armsId), kBadRequest);
  // Called only for its check that the id names a suit.
  SuitRow(suitId);
  Json& arms = account.Arms(armsId);
  const std::string worn = arms.TextOr("classSuit");
  Json items = Json::Array();
  if (operation == "do") {
    Require(worn != suitId && SuitFits(ItemInfo(suitId), armsId), kBadRequest);
    Require(account.ItemCount(suitId) >= 1, "101");
  } else {
    Require(operation == "undo" && worn == suitId, kBadRequest);
  }
  // Swapping A for B pays the fee once, returns A and then takes B. A first suit has nothing to
  // return and costs no fee.
  if (!worn.empty()) {
    account.Pay(kOil, Config().Int("classSuitConsume"));
    items.Append(account.AddItem(worn, 1));
  }
  if (operation == "do") items.Append(account.TakeItem(suitId, 1));
  // Empty text stands for no suit, and the snapshot leaves such arms out.
  arms["classSuit"] = operation == "do" ? suitId : "";
  return Json::Object({{"data", Json::Object({{"userResources", account.UserResources()},
                                              {"userItemSet", items},
                                              {"userArms", arms},
                                              {"operation", operation}})}});
}

void CharactersAddToSnapshot(Account& account, Json& snapshot) {
  Json& arms = snapshot["armsJobs"] = Json::Object();
  Json& nations = snapshot["armsNations"] = Json::Object();
  for (const auto& [armsId, row] : account.AllArms().Members()) {
    arms[armsId] = row.at("jobid");
    if (!row.Text("nationChoice").empty()) nations[armsId] = row.at("nationChoice");
  }
  Json& parts = snapshot["armsImprovements"] = Json::Object();
  for (const auto& [armsId, row] : account.AllArms().Members()) {
    // Empty slots keep their commas, so the position still tells the slot: only the second one set
    // gives ",x,".
    parts[armsId] = row.Text("impida") + "," + row.Text("impidb") + "," + row.Text("impidc");
  }
  Json& suits = snapshot["armsSuits"] = Json::Object();
  for (const auto& [armsId, row] : account.AllArms().Members()) {
    if (!row.TextOr("classSuit").empty()) suits[armsId] = row.at("classSuit");
  }
  Json& cts = snapshot["dollCts"] = Json::Object();
  for (const auto& [dollId, doll] : account.Dolls().Members()) {
    std::vector<std::string> slots = SplitList(doll.Text("equipids"));
    // Dolls with nothing worn are left out. For the others "NONE" becomes empty and the list is
    // padded to six, so "a,NONE" is sent as "a,,,,,".
    if (std::ranges::any_of(slots, [](const std::string& slot) { return !slot.empty() && slot != "NONE"; })) {
      slots.resize(kCtSlots);
      for (std::string& slot : slots) slot = slot == "NONE" ? "" : slot;
      cts[dollId] = Join(slots, ",");
    }
  }
}

const Module kCharacters = ModuleBuilder("characters")
                               .OnSnapshot(CharactersAddToSnapshot)
                               .Route("VelkarsServer/actor/changeArmsJob", ChangeJob)
                               .Route("VelkarsServer/actor/synthesizeChar", Synthesize)
                               .Route("VelkarsServer/actor/updateNationality", ChooseNation)
                               .Route("VelkarsServer/actor/updateImpr", FitImprovement)
                               .Route("VelkarsServer/actor/changeArms", SwitchArms)
                               .Route("VelkarsServer/item/updateEquipment", FitEquipment)
                               .Route("VelkarsServer/classSuit/forge", ForgeSuit)
                               .Route("VelkarsServer/classSuit/doAndUndo", WearSuit);

}  // namespace
}  // namespace velkars::standin
