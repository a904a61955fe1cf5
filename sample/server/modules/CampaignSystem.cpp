/*
 * Answers the campaign system requests by matching fixed table rows with a small record per
 * account and system. Entering a system creates that record; claiming, note reading and buying
 * look it up through Entered and are refused until it exists. Purchases raise "spend", which
 * unlocks milestones and some goods, while the stock of the system's battlefield item decides the
 * level that unlocks rewards, goods and events. Claim flags are matched to table rows by position,
 * so the row order must stay as it was when an account entered.
 */
#include <algorithm>

#include "sample/server/Module.h"
#include "sample/server/modules/Progress.h"

// The campaign systems as a server runs them: entering, battlefield level rewards, notes and the exchange office.
// An account's member "campaignSystem" keeps, by system id, what it has claimed, bought, spent and read.
namespace velkars::standin {
namespace {

constexpr char kNotEntered[] = "701";
constexpr char kNotReached[] = "702";  // The level, the spend or the note's item is not there yet.
constexpr char kClaimed[] = "703";
constexpr char kSoldOut[] = "704";
constexpr char kSystemNothingToClaim[] = "705";

const Json& Systems() { return Table("CampaignSystemSet"); }
const Json& Office() { return Table("CampaignSystemExchangeOfficeSet"); }

const Json& SystemRow(std::string_view systemId) {
  for (const Json& row : Systems()["campaignSystem"].Items()) {
    if (row.Text("campaignsystemid") == systemId) return row;
  }
  Refuse(kUnknownId);
}

// Collects pointers into the table itself, in table order, not copies. The flag lists lean on that
// order and IsPageOpen compares the addresses, so returning copied rows would break it. No match
// gives an empty list.
std::vector<const Json*> RowsOf(const Json& table, std::string_view list, std::string_view key, std::string_view id) {
  std::vector<const Json*> rows;
  for (const Json& row : table[list].Items()) {
    if (row.Text(key) == id) rows.push_back(&row);
  }
  return rows;
}

const Json& OfficeRow(std::string_view list, std::string_view key, std::string_view id) {
  const std::vector<const Json*> rows = RowsOf(Office(), list, key, id);
  Require(!rows.empty(), kUnknownId);
  return *rows.front();
}

// The position in this list is the index into "rewardGet".
std::vector<const Json*> CampaignSystemLevels(const Json& system) {
  return RowsOf(Systems(), "battlefield", "battlefieldid", system.Text("battlefieldid"));
}
// The position in this list is the index into "exchangeCost".
std::vector<const Json*> Milestones(const Json& system) {
  return RowsOf(Office(), "exchangeOfficeCost", "exchangeofficeid", system.Text("exchangeOfficeId"));
}
std::vector<const Json*> Pages(const Json& system) {
  return RowsOf(Office(), "exchangeOfficePage", "exchangeofficeid", system.Text("exchangeOfficeId"));
}
// A page's goods in the text order of "exchangeOfficePageOrder", the order in which their counts are listed.
std::vector<const Json*> Goods(std::string_view pageId) {
  std::vector<const Json*> goods = RowsOf(Office(), "exchangeOfficeItem", "exchangeofficepageid", pageId);
  std::ranges::stable_sort(goods, {}, [](const Json* good) { return good->Text("exchangeOfficePageOrder"); });
  return goods;
}

Json& CampaignSystemState(Account& account) {
  Json& state = account["campaignSystem"];
  if (!state.IsObject()) state = Json::Object();
  return state;
}

// Flags are the texts "0" and "1", not numbers: the claim code compares Text() with "0", and
// JoinedFlags joins the texts.
Json Zeros(size_t count) {
  Json flags = Json::Array();
  for (size_t index = 0; index < count; ++index) flags.Append("0");
  return flags;
}

// Gives the live record, so writes through the reference change the account. Has is asked before
// indexing, since indexing is also how Enter creates a record.
Json& Entered(Account& account, std::string_view systemId) {
  Json& state = CampaignSystemState(account);
  Require(state.Has(systemId), kNotEntered);
  return state[systemId];
}

// Creates the record only once: entering again returns the existing one with its claims and
// purchases. The flag lists get their lengths here, one "0" per level row and per milestone row,
// and are not resized later.
Json& Enter(Account& account, const Json& system) {
  Json& state = CampaignSystemState(account);
  const std::string& id = system.Text("campaignsystemid");
  if (!state.Has(id)) {
    state[id] = Json::Object({{"rewardGet", Zeros(CampaignSystemLevels(system).size())},
                              {"exchangeCost", Zeros(Milestones(system).size())},
                              {"spend", 0},
                              {"officeNews", true},
                              {"bought", Json::Object()},
                              {"read", Json::Array()}});
  }
  return state[id];
}

// Walks the rows until one asks for more than is held, so they must stand in rising order of
// "levelitemnum". With levels 1, 2 and 3 asking 0, 100 and 200, a stock of 180 gives level 2. The
// result is 1 when no row is reached.
int BattlefieldLevel(Account& account, const Json& system) {
  const int held = account.ItemCount(system.Text("battlefielditemid"));
  int level = 1;
  for (const Json* row : CampaignSystemLevels(system)) {
    if (held < row->Int("levelitemnum")) break;
    level = row->Int("battlefieldlevel");
  }
  return level;
}

const Json& SystemOfCampaign(std::string_view campaignId) {
  for (const Json& row : Systems()["campaignSystemCampaign"].Items()) {
    if (row.Text("campaignid") == campaignId) return SystemRow(row.Text("campaignsystemid"));
  }
  Refuse(kUnknownId);
}

// The events of the entered systems whose conditions are met become open; the first condition set decides.
void OpenDueEvents(Account& account) {
  for (const Json& event : Systems()["campaignCombatEventCampaignSystem"].Items()) {
    const std::string& id = event.Text("eventID");
    // An event already among the stages is skipped, so repeated runs leave it as it is.
    if (account["stages"].Has(id)) continue;
    const Json& system = SystemOfCampaign(event.Text("campaignid"));
    if (!CampaignSystemState(account).Has(system.Text("campaignsystemid"))) continue;
    bool open = true;
    // Conditions are tried in the order events, level, time. An event that names other events and
    // also level 3 opens at level 1 once those events are cleared. The level is at least 1, so a
    // level condition below 2 counts as not set. With no condition the event opens at once.
    if (!event.Text("eventidcondition").empty()) {
      for (const std::string& needed : SplitList(event.Text("eventidcondition")))
        open = open && IsCleared(account, needed);
    } else if (event.Int("battlefieldlevelcondition") >= 2) {
      open = BattlefieldLevel(account, system) >= event.Int("battlefieldlevelcondition");
    } else if (event.LongOr("timecondition") != 0) {
      open = Now() >= event.Long("timecondition");
    }
    if (open) OpenStage(account, id);
  }
}

// "campaignSystemItemNum" is the amount spent at the office, not the amount in stock.
Json UserRow(std::string_view systemId, const Json& entered) {
  return Json::Object({{"campaignSystemId", std::string(systemId)},
                       {"campaignSystemItemNum", entered.Int("spend")},
                       {"rewardGetList", entered["rewardGet"]},
                       {"exchangeCostList", entered["exchangeCost"]}});
}

Json UserRows(Account& account) {
  Json rows = Json::Array();
  for (const auto& [id, entered] : CampaignSystemState(account).Members()) rows.Append(UserRow(id, entered));
  return rows;
}

std::string JoinedFlags(const Json& flags) {
  std::vector<std::string> texts;
  for (const Json& flag : flags.Items()) texts.push_back(flag.Text());
  return Join(texts, ",");
}

// Empty columns grant nothing. The replacement makes one flat list for ParseItems: "X,2|Y,1"
// becomes "X,2,Y,1". Text without "|" passes unchanged, so level rows and milestones can share
// this code.
void Grant(Reward& reward, const Json& row, std::string_view items, std::string_view resources) {
  // Milestones part their item pairs with "|".
  if (!row.Text(items).empty()) reward.Items(ParseItems(Replace(row.Text(items), "|", ",")));
  if (!row.Text(resources).empty()) reward.Resources(ParsePrice(row.Text(resources)));
}

Json ListSystems(Request& request) { return Json::Object({{"userCampaignSystem", UserRows(request.Player())}}); }

Json EnterSystem(Request& request) {
  Account& account = request.Player();
  // Enter must run before OpenDueEvents, which skips systems without a record. The news flag is
  // only read here; it stays set through repeated entries until OfficeMessage clears it.
  const bool hasNews = Enter(account, SystemRow(request.Text("c"))).Bool("officeNews");
  OpenDueEvents(account);
  Json progress = Json::Object();
  AddProgress(account, progress);
  return Json::Object({{"userCampaignSystem", UserRows(account)},
                       {"newExchangeOffice", hasNews ? "1" : "0"},
                       {"usercampaigncampaignsystem", progress["usercampaigncampaignsystem"]}});
}

// A battle of a system's event costs its ticket.
void TakeTicket(Account& account, const Json& stage) {
  if (!stage.Text("eventID").starts_with("CSE") || stage.Text("itemcost").empty()) return;
  account.TakeItems(ParseItems(stage.Text("itemcost")));
}

// Level "0" claims every level reached and not yet claimed.
Json ClaimLevels(Request& request) {
  Account& account = request.Player();
  const Json& system = SystemRow(request.Text("csi"));
  Json& entered = Entered(account, request.Text("csi"));
  const int level = ParseInt(request.Text("level"));
  // Read once before the loop, so items granted along the way cannot raise the level within the
  // same request.
  const int held = account.ItemCount(system.Text("battlefielditemid"));
  Reward reward(account);
  int claimed = 0;
  const std::vector<const Json*> levels = CampaignSystemLevels(system);
  for (size_t index = 0; index < levels.size(); ++index) {
    const Json& row = *levels[index];
    if (level != 0 && row.Int("battlefieldlevel") != level) continue;
    Json& flag = entered["rewardGet"].Items().at(index);
    const bool reached = held >= row.Int("levelitemnum");
    // A named level gets a precise refusal, while level "0" passes over rows that are unreached or
    // claimed. With rows asking 0, 100 and 200, flags 1,0,0 and 180 held, it grants the second row
    // only and leaves 1,1,0.
    if (level != 0) {
      Require(reached, kNotReached);
      Require(flag.Text() == "0", kClaimed);
    }
    if (!reached || flag.Text() != "0") continue;
    flag = "1";
    Grant(reward, row, "itemreward", "resourcereward");
    ++claimed;
  }
  // For a named level, nothing claimed here means that no row has that level, since the other
  // failures were refused inside the loop.
  Require(claimed > 0, level == 0 ? kSystemNothingToClaim : kUnknownId);
  return Json::Object({{"settlement", reward.Settlement()}, {"rewardGet", JoinedFlags(entered["rewardGet"])}});
}

Json ReadNotes(Request& request) {
  Json& entered = Entered(request.Player(), request.Text("csi"));
  if (entered["read"].Items().empty()) return Json::Object();
  return Json::Object({{"userCampaignSystemFiles", Json::Object({{"fileItemId", JoinedFlags(entered["read"])}})}});
}

Json ReadNote(Request& request) {
  Account& account = request.Player();
  Json& entered = Entered(account, request.Text("csi"));
  const std::string& noteId = request.Text("i");
  const Json* note = nullptr;
  // Searches only the named system's notes, so an id of another system is refused. The pointer
  // kept in note leads into the table and outlives this temporary list.
  for (const Json* row : RowsOf(Table("CampaignSystemFileSet"), "file", "campaignsystemid", request.Text("csi"))) {
    if (row->Text("id") == noteId) note = row;
  }
  Require(note, kUnknownId);
  // The note's item must be held but is not taken.
  Require(account.ItemCount(note->Text("itemid")) > 0, kNotReached);
  const auto& read = entered["read"].Items();
  // A note is stored once; reading it again succeeds and changes nothing.
  if (std::ranges::none_of(read, [&](const Json& id) { return id.Text() == noteId; })) entered["read"].Append(noteId);
  return Json::Object();
}

// The system is named by its quest type: the office's page lists and every entered system's spend and claims.
Json OfficeMessage(Request& request) {
  Account& account = request.Player();
  const int questType = ParseInt(request.Text("csi"));
  Json systems = Json::Array(), offices = Json::Array();
  for (auto& [id, entered] : CampaignSystemState(account).Members()) {
    systems.Append(Json::Object({{"campaignSystemId", id},
                                 {"campaignSystemItemNum", entered.Int("spend")},
                                 {"exchangeCostList", entered["exchangeCost"]}}));
    const Json& system = SystemRow(id);
    // Only systems of the asked quest type get their pages listed and their news flag cleared, so
    // the flags of the others still show on entering.
    if (system.IntOr("questTypeId") != questType) continue;
    entered["officeNews"] = false;
    for (const Json* page : Pages(system)) {
      Json counts = Json::Array();
      // The counts carry no ids, so their order has to match Goods. A good never bought has no
      // member in "bought", which IntOr covers.
      for (const Json* good : Goods(page->Text("exchangeofficepageid")))
        counts.Append(entered["bought"].IntOr(good->Text("exchangeItemId")));
      offices.Append(
          Json::Object({{"exchangeOfficePageId", page->Text("exchangeofficepageid")}, {"itemGetList", counts}}));
    }
  }
  return Json::Object({{"campaignSystems", systems}, {"exchangeOffices", offices}});
}

const Json& SystemOfOffice(std::string_view officeId) {
  for (const Json& row : Systems()["campaignSystem"].Items()) {
    if (row.Text("exchangeOfficeId") == officeId) return row;
  }
  Refuse(kUnknownId);
}

// A page opens within its dates, once every good with a limit on the page before it is bought out.
bool IsPageOpen(Json& entered, const Json& page) {
  // A time of 0 means no bound. The page is still open in the very second of "closetime".
  const int64_t opens = page.LongOr("opentime"), closes = page.LongOr("closetime");
  if ((opens != 0 && Now() < opens) || (closes != 0 && closes < Now())) return false;
  if (page.Text("orderid") == "1") return true;
  std::vector<const Json*> pages =
      RowsOf(Office(), "exchangeOfficePage", "exchangeofficeid", page.Text("exchangeofficeid"));
  std::ranges::stable_sort(pages, {}, [](const Json* each) { return each->Text("orderid"); });
  // Looks the page up by address, so the argument must be the table row itself, as OfficeRow
  // returns it, and not a copy.
  const auto at = std::ranges::find(pages, &page);
  if (at == pages.begin() || at == pages.end()) return true;
  // A good without a limit has "itemNum" 0 and passes with nothing bought. If the goods before
  // have limits 3 and 0, buying 3 of the first is enough to open this page.
  return std::ranges::all_of(Goods((*(at - 1))->Text("exchangeofficepageid")), [&](const Json* good) {
    return entered["bought"].IntOr(good->Text("exchangeItemId")) >= good->IntOr("itemNum");
  });
}

// What the good itself waits for: its dates, a cleared event, the spend, the battlefield level, a good bought out.
bool IsGoodOpen(Account& account, Json& entered, const Json& system, const Json& good) {
  // Conditions left at zero or empty pass, and those that are set must all hold. Unlike a page, a
  // good is already shut in the very second of its closing time.
  const int64_t opens = good.LongOr("opentimecondition"), closes = good.LongOr("closeTimeCondition");
  if ((opens != 0 && Now() < opens) || (closes != 0 && Now() >= closes)) return false;
  if (!good.Text("eventcondition").empty() && !IsCleared(account, good.Text("eventcondition"))) return false;
  if (entered.Int("spend") < good.IntOr("campaignsystemitemnumcondition")) return false;
  if (BattlefieldLevel(account, system) < good.IntOr("battlefieldlevelcondition")) return false;
  if (const std::string& before = good.Text("itemCondition"); !before.empty()) {
    const Json& other = OfficeRow("exchangeOfficeItem", "exchangeItemId", before);
    return entered["bought"].IntOr(before) >= other.IntOr("itemNum");
  }
  return true;
}

Json BuyAtOffice(Request& request) {
  Account& account = request.Player();
  const std::string& goodId = request.Text("eid");
  const int count = request.Count("n");
  const Json& good = OfficeRow("exchangeOfficeItem", "exchangeItemId", goodId);
  const Json& page = OfficeRow("exchangeOfficePage", "exchangeofficepageid", good.Text("exchangeofficepageid"));
  const Json& system = SystemOfOffice(page.Text("exchangeofficeid"));
  Json& entered = Entered(account, system.Text("campaignsystemid"));
  Require(IsPageOpen(entered, page) && IsGoodOpen(account, entered, system, good), kNotReached);
  const int limit = good.IntOr("itemNum");
  const int bought = entered["bought"].IntOr(goodId);
  // Tests the total after this purchase: with a limit of 5 and 3 bought, 2 more pass and 3 are
  // refused. A limit of 0 means no limit. The test stands before the payments, so a refusal here
  // costs nothing.
  Require(limit == 0 || bought + count <= limit, kSoldOut);
  const std::string currency = system.Text("campaignSystemItemId");
  const int cost = good.IntOr("campaignsystemitemcost") * count;
  if (cost > 0) account.TakeItem(currency, cost);
  if (good.IntOr("tokencost") > 0) account.Pay(kToken, good.IntOr("tokencost") * count);
  entered["bought"][goodId] = bought + count;
  // Only the system's own item counts towards the spend, not tokens. At a price of 20, buying 3
  // adds 60, so 40 becomes 100, and milestones and goods conditions are measured against the new
  // sum.
  entered["spend"] = entered.Int("spend") + cost;
  Reward reward(account);
  const ItemCounts items = ParseItems(good.Text("itemReward"));
  reward.Items(items, count);
  std::vector<std::string> counts;
  for (const Json* listed : Goods(page.Text("exchangeofficepageid")))
    counts.push_back(std::to_string(entered["bought"].IntOr(listed->Text("exchangeItemId"))));
  return Json::Object({{"settlement", reward.Settlement()},
                       {"itemId", cost > 0 ? currency : ""},
                       {"itemCost", cost},
                       {"token", account.Amount(kToken)},
                       {"tokenMoney", account.Amount(kTokenMoney)},
                       {"sumCost", entered.Int("spend")},
                       {"rewardGet", Join(counts, ",")}});
}

Json ClaimMilestone(Request& request) {
  Account& account = request.Player();
  const Json& system = SystemRow(request.Text("csi"));
  Json& entered = Entered(account, request.Text("csi"));
  const std::vector<const Json*> milestones = Milestones(system);
  for (size_t index = 0; index < milestones.size(); ++index) {
    const Json& row = *milestones[index];
    // The row is found by "costId", but its flag is taken by the row's position among the
    // milestones.
    if (row.Text("costId") != request.Text("n")) continue;
    Json& flag = entered["exchangeCost"].Items().at(index);
    // The spend is compared, not used up, so a sum of 100 can claim milestones at 50 and at 100.
    Require(entered.Int("spend") >= row.Int("campaignsystemitemnum"), kNotReached);
    Require(flag.Text() == "0", kClaimed);
    flag = "1";
    Reward reward(account);
    Grant(reward, row, "itemreward", "resourcereward");
    return Json::Object({{"settlement", reward.Settlement()}, {"rewardGet", JoinedFlags(entered["exchangeCost"])}});
  }
  Refuse(kUnknownId);
}

// A veteran has fought in the first system and holds some of its battlefield record.
void CampaignSystemSeed(Account& account) {
  if (!account.Is(AccountKind::Veteran)) return;
  const Json& first = Systems()["campaignSystem"].Items().at(0);
  Enter(account, first);
  account.AddItem("IM7203", 5);
  // Nothing yet of the second system, whose records open its notes.
  const std::string& other = Systems()["campaignSystem"].Items().at(1).Text("battlefielditemid");
  account.TakeItem(other, account.ItemCount(other));
  const std::string& records = first.Text("battlefielditemid");
  // Emptied first, so that the count ends at exactly 180 and not at 180 on top of an earlier
  // stock.
  account.TakeItem(records, account.ItemCount(records));
  account.AddItem(records, 180);
  account.AddItem(first.Text("campaignSystemItemId"), 60);
}

constexpr char kCampaignSystemPath[] = "VelkarsServer/campaignSystem/";
std::string CampaignSystemPathOf(std::string_view operation) { return kCampaignSystemPath + std::string(operation); }

// Due events are checked at login because a time condition can pass between sessions, and on the
// stage event because a clear or a higher level can meet the others.
const Module kCampaignSystem = ModuleBuilder("campaignSystem")
                                   .OnSeed(CampaignSystemSeed)
                                   .OnLogin([](Account& account, Json&) { OpenDueEvents(account); })
                                   .OnEvent("sortie", TakeTicket)
                                   .OnEvent("stage", [](Account& account, const Json&) { OpenDueEvents(account); })
                                   .Route(CampaignSystemPathOf("unlockCampaignSystemEvent"), ListSystems)
                                   .Route(CampaignSystemPathOf("init"), EnterSystem)
                                   .Route(CampaignSystemPathOf("battlefieldReward"), ClaimLevels)
                                   .Route(CampaignSystemPathOf("fileMessage"), ReadNotes)
                                   .Route(CampaignSystemPathOf("file"), ReadNote)
                                   .Route(CampaignSystemPathOf("exchangeOfficeMessage"), OfficeMessage)
                                   .Route(CampaignSystemPathOf("exchangeOffice"), BuyAtOffice)
                                   .Route(CampaignSystemPathOf("exchangeOfficeCost"), ClaimMilestone);

}  // namespace
}  // namespace velkars::standin
