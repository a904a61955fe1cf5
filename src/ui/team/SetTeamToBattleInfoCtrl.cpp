/*
 * Shows the team about to go twice, as cards and as tokens on a formation, and the enemies as
 * tokens facing it. Cards and team tokens both come from SortieMembers, so they agree on who goes.
 * A card's button sends out a supply request or a change to the order scene, and AfterSupply later
 * redraws the card and tells whether the request changed anything. Showing another team destroys
 * the earlier cards or tokens first.
 */
#include "ui/team/SetTeamToBattleInfoCtrl.h"

#include "app/Game.h"
#include "model/campaign/CampaignEvent.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "model/enemy/NpcBaseInfo.h"
#include "ui/dolls/DollHold.h"
#include "ui/dolls/SetTeamRound.h"
#include "ui/locks/UnlockEvent.h"
#include "ui/team/ActiveStage.h"
#include "ui/team/MemberFace.h"

namespace velkars {

namespace {

void DestroyAll(std::vector<Ref<Node>>& nodes) {
  // The list is emptied before the first node goes, so it never holds destroyed nodes during the
  // loop.
  for (const Ref<Node>& node : std::exchange(nodes, {})) node->DestroyNow();
}
}  // namespace

REGISTER_COMPONENT(SetTeamToBattleTeamItem);
REGISTER_COMPONENT(SetTeamToBattleInfoCtrl);
REGISTER_COMPONENT(SetTeamToBattleRightCtrl);

void SetTeamToBattleTeamItem::Bind(Binder& bind) { BIND(bind, Face, Hold, AddRoot, OrderRoot, OnBtnAdd); }

void SetTeamToBattleTeamItem::SetUI(const SortieMember& member) {
  doll_ = member.doll;
  // A lent unit starts with its gun type and a doll with its job. A lent unit also leaves here
  // early, without hold, supply or order handling.
  Face->SetBadge(doll_ ? MemberFace::Badge::Job : MemberFace::Badge::GunType);
  Hold->SetVisible(doll_);
  if (!doll_) return Face->Show(*member.npc);
  GetNode()->SetName(Hold->CharId = doll_->CharID);
  UpdateCard();
}

void SetTeamToBattleTeamItem::UpdateCard() {
  const Arms& arms = WornArms(*doll_);
  NowCount = arms.ArmsCount;
  Face->Show(*doll_);
  // A card short of units offers either supply or ordering, never both, as the stock decides
  // between them.
  const bool isShort = NowCount < MaxUnitCount(*doll_);
  AddRoot->SetActive(isShort && arms.StockCount != 0);
  OrderRoot->SetActive(isShort && arms.StockCount == 0 && UnlockEvent::IsCleared(UnlockEvent::UnlockFactory));
}

bool SetTeamToBattleTeamItem::AfterSupply() {
  // Taken before UpdateCard overwrites NowCount. Going from 3 to 5 of 5 plays the effect and
  // returns true, staying at 3 returns false, and staying at 5 returns true.
  const float before = NowCount;
  IsHandlingSupply = false;
  UpdateCard();
  if (NowCount > before) Face->OpenRestFX();
  return NowCount != before || NowCount >= MaxUnitCount(*doll_);
}

void SetTeamToBattleTeamItem::OnBtnAdd() {
  // One button serves both roots, and the visible one decides what a click does.
  if (OrderRoot->IsActive()) return NotificationHandler::Send("ChangeOrderScene", {doll_->NowArmsID});
  if (IsOnExpeditionMap(*doll_)) return Toast(CodeText("311"));
  // Raised before the request goes out, so it already holds if the answer arrives during Send.
  IsHandlingSupply = true;
  NotificationHandler::Send("ArmsSupply", {doll_->CharID});
}

void SetTeamToBattleInfoCtrl::Bind(Binder& bind) {
  BIND(bind, AirPos, GroundPos, TrfInfoSky, TrfInfoGround, TrfNullSky, TrfNullGround);
}

void SetTeamToBattleInfoCtrl::SetTeamData(int teamId) {
  // Destroyed at once, because the slots below are chosen by their child counts and old cards
  // would make them look taken.
  for (const auto& card : std::exchange(TeamItemList, {})) card->GetNode()->DestroyNow();
  int onGround = 0, inSky = 0;
  for (const SortieMember& member : SortieMembers(teamId)) {
    const bool isOnGround = member.row == Doll::kGround;
    const Node* row = (isOnGround ? GroundPos : AirPos).Get();
    const int turn = isOnGround ? onGround++ : inSky++, last = row->ChildCount() - 1;
    // Outside saved teams, a member at point 1 goes to the row's last slot. Others go by their
    // turn in the row, held to the last slot when the row has more members than slots.
    Node* slot = row->Child(!IsSavedTeam(teamId) && member.point == 1 ? last : std::min(turn, last));
    // Several may stand in front, and no card may hide another.
    if (slot->ChildCount() > 0) {
      // Takes the first empty slot: with three slots and two members at point 1, the first gets
      // index 2 and the second index 0. If none is empty, the card shares its slot.
      const auto free = std::ranges::find(row->Children(), 0, &Node::ChildCount);
      if (free != row->Children().end()) slot = *free;
    }
    TeamItemList
        .emplace_back(Instantiate<SetTeamToBattleTeamItem>("Prefabs/SetTeamScene/SetTeamToBattleTeamItem", slot))
        ->SetUI(member);
  }
  TrfNullGround->SetActive(onGround == 0);
  TrfNullSky->SetActive(inSky == 0);
  TrfInfoGround->SetActive(onGround > 0 && teamId == kFixedTeam);
  TrfInfoSky->SetActive(inSky > 0 && teamId == kFixedTeam);

  // Without this, a second call would leave two timers fading the same cards.
  CancelTimers();
  // One flag serves the whole team, so the cards change in step. It starts true, so the first tick
  // asks for the gun type.
  Every(3, 3, [this, showsJob = true]() mutable {
    showsJob = !showsJob;
    for (const auto& card : TeamItemList) {
      card->Face->FadeToBadge(showsJob ? MemberFace::Badge::Job : MemberFace::Badge::GunType);
    }
  });
}

void SetTeamToBattleRightCtrl::Bind(Binder& bind) { BIND(bind, ImageTypeBox, AirPos, GroundPos); }

Node* SetTeamToBattleRightCtrl::NewToken(std::string_view name, int row, int point) const {
  const Node* cells = (row == Doll::kGround ? GroundPos : AirPos).Get();
  // The point is used as a child index and held to the row: with nine cells, point 9 lands in the
  // cell at index 8.
  Node* token = Instantiate(fmt::format("Prefabs/SetTeamScene/{}", name),
                            cells->Child(std::clamp(point, 0, cells->ChildCount() - 1)));
  // Runs once the new token is in its cell, so that it is spread along with those already there.
  SpreadRoundTokens(*cells);
  return token;
}

void SetTeamToBattleRightCtrl::SetEnemyFormationData() {
  DestroyAll(enemyList);
  for (const MobData& mob : ActiveEvent().MobDataArray) {
    auto* token =
        enemyList.emplace_back(NewToken("SetTeamEnemyRound", mob.CharType, mob.Point))->Require<SetTeamRound>();
    token->SetEnemyData(mob.CharClass, mob.Resistancestr);
    token->SetCount(mob.Num);
  }
  ImageTypeBox->SetSprite(ResMgr::GetIcon("Camp_Cake_" + ActiveEvent().LandEsid));
}

void SetTeamToBattleRightCtrl::SetTeamFormationData(int teamId) {
  DestroyAll(teamList);
  for (const auto& [doll, npc, row, point] : SortieMembers(teamId)) {
    auto* token = teamList.emplace_back(NewToken("SetTeamCharRound", row, point))->Require<SetTeamRound>();
    token->SetData(doll ? WornArms(*doll).Skinid() : npc->Skinid, false);
    token->SetCount(doll ? UnitCount(*doll) : static_cast<int>(std::ceil(npc->Percent * npc->Stack)));
  }
}

}  // namespace velkars
