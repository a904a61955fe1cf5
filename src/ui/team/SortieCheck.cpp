/*
 * Works out who goes to the active stage, what that costs and what stands in the way.
 * SortieMembers turns a team number into a list of dolls or lent units, on which both SortieCheck
 * and SortieRefusal build. SortieCheck weighs a single battle and sets flags; SortieRefusal looks
 * at where the dolls are and at the tickets for a number of battles. SuitSwitch deals with the
 * agent team alone, comparing worn suits with the recorded ones.
 */
#include "ui/team/SortieCheck.h"

#include <map>

#include "app/Shortcuts.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/battle/BattleTeam.h"
#include "model/battle/Lineup.h"
#include "model/battle/Team.h"
#include "model/campaign/CampaignEvent.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/config/GameConfig.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "model/enemy/NpcDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/team/ActiveStage.h"

namespace velkars {

namespace {

SortieMember OwnMember(const std::string& dollId, int point) {
  return {.doll = &OwnedDoll(dollId), .row = Lineup::RowOf(dollId), .point = point};
}

SortieCheck::Note NoteOn(const BattleTeam& record) {
  using enum SortieCheck::Note;
  // The tests follow the order of Note, so the first difference found is the most pressing. More
  // units than recorded is no difference.
  const Doll& doll = OwnedDoll(record.Charid);
  if (IsOnMopup(doll)) return OnMopup;
  if (doll.NowArmsID != record.Armsid) return OtherArms;
  if (UnitCount(doll) < record.Stack) return FewerUnits;
  return WornArms(doll).Jobid() != record.Jobid ? OtherJob : None;
}

}  // namespace

std::vector<SortieMember> SortieMembers(int teamId) {
  std::vector<SortieMember> members;
  if (teamId == kFixedTeam) {
    for (const auto& [id, npc] : Model().NpcData()->NpcTeamDic.at(ActiveEvent().NpcList)->NpcBaseList) {
      members.push_back({.npc = npc.get(), .row = Lineup::RowOf(npc->CharId), .point = npc->Point});
    }
  } else if (teamId == kAgentTeam) {
    for (const auto& record : AgentTeam()) members.push_back(OwnMember(record->Charid, record->Point));
  } else {
    // Any number but the two special ones is looked up as a saved team, kNoTeam included.
    for (const auto& [dollId, point] : SavedTeam(teamId).UnitPoint) members.push_back(OwnMember(dollId, point));
  }
  return members;
}

std::optional<Ticket> TicketOfActiveStage() {
  if (ActiveEventId().find("CSE") == std::string::npos) return std::nullopt;
  const CampaignSystemEvent* event = Model().CampaignSystemDataProxy()->GetEvent(ActiveEventId());
  if (!event || event->ItemCost.empty()) return std::nullopt;
  // The cost is an item id and a count split by a comma: "abc,2" gives two of item abc. With fewer
  // than two fields, at throws.
  const std::vector<std::string> fields = Split(event->ItemCost, ',');
  return Ticket{fields.at(0), ParseInt(fields.at(1))};
}

SortieCheck::SortieCheck(int teamId) : ticket(TicketOfActiveStage()) {
  const std::vector<SortieMember> members = SortieMembers(teamId);
  isEmpty = members.empty();
  // An empty agent team counts as lacking dolls, so Refusals has a text for it.
  NoDoll = isEmpty && teamId == kAgentTeam;
  for (const SortieMember& member : members) {
    if (!member.doll) continue;
    // Lent units cost nothing. Two dolls with base costs 10 and 20 and with 5 and 3 units come to
    // 110.
    oil += WornArms(*member.doll).BaseCost * UnitCount(*member.doll);
    NoDoll |= UnitCount(*member.doll) == 0;
  }
  isFixedCost = ActiveEvent().StaminaCount != 0;
  // A stage with its own stamina cost replaces the sum, and must do so before the stock is
  // compared.
  if (isFixedCost) oil = ActiveEvent().StaminaCount;
  NoRes = Model().PlayerData()->OilCount < oil;
  NoItem = ticket && Model().ItemData()->Count(ticket->itemId) < ticket->count;
  if (teamId != kAgentTeam) return;
  for (const auto& record : AgentTeam()) {
    const Note own = NoteOn(*record);
    // Keeps the lowest note above None: FewerUnits on one doll and OnMopup on another give
    // OnMopup. None is the lowest value, hence its own tests.
    if (own != Note::None && (note == Note::None || own < note)) note = own;
  }
}

std::vector<std::string> SortieCheck::Refusals() const {
  std::vector<std::string> keys;
  if (NoDoll) keys.push_back("291");
  if (NoRes) keys.push_back("100");
  if (NoItem) keys.push_back("SetTeamNoItem");
  return keys;
}

std::string SortieRefusal(int teamId, int battles) {
  for (const SortieMember& member : SortieMembers(teamId)) {
    if (!member.doll) continue;
    if (IsOnExpeditionMap(*member.doll)) return CodeText("295", WornArms(*member.doll).ArmsName);
    if (IsOnMopup(*member.doll)) return CodeText("327", WornArms(*member.doll).ArmsName);
  }
  const std::optional<Ticket> ticket = TicketOfActiveStage();
  if (!ticket) return "";
  const int held = Model().ItemData()->Count(ticket->itemId);
  // Covers the whole run: at 2 tickets a battle, 5 battles need 10, and holding 9 is refused.
  const int needed = ticket->count * battles;
  return held < needed ? CodeText("SystemToBattleItemTip", held, needed) : "";
}

SuitSwitch::SuitSwitch() {
  std::map<std::string, int> wanted;
  for (const auto& record : AgentTeam()) {
    const std::string& worn = WornArms(OwnedDoll(record->Charid)).ClassSuit;
    if (worn == record->Suit) continue;
    isNeeded = true;
    // Oil is paid for taking off a worn suit, an item is needed for putting one on. Changing suits
    // takes both, while undressing takes only oil.
    if (!worn.empty()) oil += BaseDataLibrary::Instance().GameConfig->ClassSuitConsume;
    if (!record->Suit.empty()) ++wanted[record->Suit];
  }
  // Counted per suit first, since two dolls wanting the same one need two in stock.
  for (const auto& [suit, count] : wanted) itemNotFull |= Model().ItemData()->Count(suit) < count;
  resNotFull = Model().PlayerData()->OilCount < oil + ActiveEvent().StaminaCount;
}

}  // namespace velkars
