/*
 * Draws one run team as a row of sky cards and a row of ground cards, and turns taps and holds on
 * them into requests. The panel reads the team record, lays the dolls out and hands each card a
 * doll id or a placeholder word. A card never changes the team itself: it asks its owner, which
 * may be this panel or the battle hand-off, to supply, remove or show the doll. Server requests go
 * out as notifications, and the panel is redrawn from the stored data afterwards. SupplyList
 * remembers which cards a supply concerns. A small separate component animates squad figures.
 */
#include "roguelike/team/RoguelikeTeamInfo.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleEmitter.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "roguelike/doll/RoguelikeCharacterInfo.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/line/RoguelikeOrderFactory.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/room/RogueBlur.h"
#include "roguelike/team/RoguelikeCard.h"
#include "roguelike/team/RoguelikeCharView.h"
#include "roguelike/team/RoguelikeTeamRules.h"
#include "ui/dolls/StackFormation.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_TeamInfo_Card);
REGISTER_COMPONENT(Roguelike_TeamInfo);
REGISTER_COMPONENT(ShowStack_Q);

namespace {

// These values index UseSprite, so their order must match the order of the sprites bound there.
enum RoguelikeTeamInfoSprites {
  kIconMain,
  kIconOther,
  kTitleMain,
  kTitleOther,
  kSupplyOn,
  kSupplyOff,
  kOverOn,
  kOverOff
};
constexpr float kRingAfter = 0.5f;
constexpr float kOpenAfter = 1;
constexpr float kRoguelikeTeamInfoBreath = 1;
constexpr float kFrameSeconds = 0.5f;
constexpr int kMostFigures = 10;

// A slow breath of the marks that ask for a tap.
Tween BreatheInfo(const Object* owner, std::initializer_list<Ref<Image>> images) {
  Tween breath = Tween::Sequence(owner);
  for (const Ref<Image>& image : images) {
    breath.Insert(0, Tween::Fade(image, 0.5f, kRoguelikeTeamInfoBreath))
        .Insert(kRoguelikeTeamInfoBreath, Tween::Fade(image, 1, kRoguelikeTeamInfoBreath));
  }
  return breath.Loops(-1).KeepAlive().Pause();
}

const std::string& RoguelikeTeamInfoMapId() { return RogueMapControl::Instance->SelectMap()->MapID; }

}  // namespace

namespace rogue_supply {

// Stock equal to the need is enough: with a need of 5, a count of 5 stays silent and 4 shows the
// toast.
bool TellShort(const RoguelikeDollInfo& doll) {
  if (doll.DollCount >= rogue_squad::SupplyNeed(doll)) return false;
  Toast(ResMgr::GetCodeTxt("provak_RLM_11", "库存剩余不足！"));
  return true;
}

void TellAnyShort(const std::vector<Ref<Roguelike_TeamInfo_Card>>& cards) {
  // Each doll is held against its own need, not against a team total, and cards without a doll are
  // skipped.
  const bool anyShort = std::ranges::any_of(cards, [](const Ref<Roguelike_TeamInfo_Card>& card) {
    return card->DollData && card->DollData->DollCount < rogue_squad::SupplyNeed(*card->DollData);
  });
  if (anyShort) Toast(ResMgr::GetCodeTxt("provak_RLM_12", "有单位库存剩余不足！"));
}

}  // namespace rogue_supply

// --- A team card ---

void Roguelike_TeamInfo_Card::Bind(Binder& bind) {
  BIND(bind, UseMode, CardRoot, HoldRoundTime, Button_Add, Button_Supply, DelectButton, RepairEffect, CardClick,
       DelectChar);
}

void Roguelike_TeamInfo_Card::Init(int index, Ref<Roguelike_TeamCardOwner> owner) {
  Index = index;
  owner_ = owner;
  // The tween is built once, so a repeated Init changes the index and owner without stacking a
  // second loop on the same images.
  if (!CardEffect) CardEffect = BreatheInfo(this, {Button_Add, Button_Supply});
}

Roguelike_Card* Roguelike_TeamInfo_Card::MyCard() {
  return m_Roguelike_Card.Under(CardRoot, [](Roguelike_Card& made) { made.GetNode()->SetLocalScale(1); });
}

// The hold and the doll are dropped first, so a placeholder or an unknown id leaves DollData null.
// The other methods take that as "no doll here", and UpdateStatus then answers true.
void Roguelike_TeamInfo_Card::SetCard(const std::string& CharID) {
  GetNode()->SetActive(true);
  HoldRoundTime->GetNode()->Parent()->SetActive(false);
  isHold = false;
  DollData = nullptr;
  if (CharID == "ADD" || CharID == "NULL") {
    const bool add = CharID == "ADD";
    Button_Add->GetNode()->SetActive(add);
    Button_Supply->GetNode()->SetActive(false);
    CardRoot->SetActive(false);
    DelectButton->GetNode()->SetActive(false);
    if (add) {
      CardEffect.Restart();
    } else {
      CardEffect.Pause();
    }
    return;
  }
  Button_Add->GetNode()->SetActive(false);
  CardRoot->SetActive(true);
  const auto* doll = RogueMapControl::Instance->RogueDollDic.Find(CharID);
  if (!doll) return Log::Error("no run doll {} for a team card", CharID);
  DollData = *doll;
  MyCard()->CreateCard(DollData, 0, RogueCardMode::Normal);
  UpdateStatus();
  const UserRoguelikeSingleTeam* team = Lookup(RogueData().UserRoguelikeSingleTeamDic, owner_->TeamID());
  const int members = team ? static_cast<int>(team->DollPointDic.size()) : 0;
  // Spent means that neither arms nor stock are left. The hand-off offers removal only for such
  // dolls, while the team panel offers it for any doll. Under both, the last doll of team 1 stays:
  // with one member the button is hidden, with two it can show.
  const bool spent = DollData->ArmsCount == 0 && DollData->DollCount == 0;
  bool removable = false;
  if (UseMode == kTeamPanel) {
    removable = owner_->TeamID() != 1 || members > 1;  // Team 1 keeps at least one doll.
  } else {
    removable = spent && (owner_->TeamID() != 1 || members >= 2);
  }
  DelectButton->GetNode()->SetActive(removable);
}

bool Roguelike_TeamInfo_Card::UpdateStatus() {
  if (!DollData) return true;
  // The run data may hold a newer object for the same id, so the pointer is fetched again. If the
  // id is gone, the card keeps the doll it had.
  if (const auto* fresh = RogueMapControl::Instance->RogueDollDic.Find(DollData->charid)) DollData = *fresh;
  Roguelike_Card& card = *MyCard();
  card.UpdateDoll(false, false);
  Button_Supply->GetNode()->SetActive(!card.FullHP);
  if (card.FullHP) {
    CardEffect.Pause();
  } else {
    CardEffect.Restart();
  }
  return card.FullHP;
}

// Testing the card pointer here avoids creating a card just to ask. The answer is as fresh as the
// last UpdateStatus.
bool Roguelike_TeamInfo_Card::NeedsSupply() const { return DollData && m_Roguelike_Card && !m_Roguelike_Card->FullHP; }

void Roguelike_TeamInfo_Card::PlayRepair() {
  RepairEffect->Clear();
  RepairEffect->Play();
}

void Roguelike_TeamInfo_Card::CardClick() {
  // Supply comes before everything else: while a doll is short, a tap asks for supply in both
  // modes, and the team editor opens only for a full doll or an add mark.
  if (NeedsSupply()) return owner_->ArmsSupply(this);
  if (UseMode != kTeamPanel) return;
  // A "NULL" place shows neither a card nor the add mark, so a tap on it ends here.
  if (!CardRoot->IsActive() && !Button_Add->GetNode()->IsActive()) return;
  Ref<Roguelike_TeamInfo> panel = owner_.As<Roguelike_TeamInfo>();
  if (!panel) return;
  const bool sky = Index < rogue_team::kRowPlaces;
  panel->GetNode()->SetActive(false);
  // The editor gets a row and a place counted from 1 within that row. Card 0 becomes row 2, place
  // 1; the first ground card, whose index is kRowPlaces, becomes row 1, place 1.
  RogueUI().MyCharView()->OpenBianDui({panel.Get(), &Roguelike_TeamInfo::SetCurPanel}, sky ? 2 : 1, panel->TeamID(),
                                      sky ? Index + 1 : Index - (rogue_team::kRowPlaces - 1));
}

void Roguelike_TeamInfo_Card::DelectChar() {
  if (!DollData) return;
  if (UseMode == kTeamPanel) return owner_->TeamDelect(DollData->charid);
  // A doll taken out before the battle cannot join again from here, so the hand-off asks first.
  ShowConfirm(CodeText("provak_RLM_31"), CodeText("provak_RLM_32"), Owned([this, charId = DollData->charid] {
                owner_->TeamDelect(charId);
                RunBlur(true);
              }),
              [] { RunBlur(true); });
}

void Roguelike_TeamInfo_Card::OnPointerDown(PointerEvent&) {
  if (!DollData) return;
  isHold = true;
  CurTime = 0;
}

void Roguelike_TeamInfo_Card::OnPointerUp(PointerEvent& event) {
  // OnFrame leaves CurTime as it is when it ends a long hold, so this test still sees it. Without
  // it, the release that follows the opened details would also count as a tap and run CardClick.
  if (CurTime > kOpenAfter) event.eligibleForClick = false;
  isHold = false;
  HoldRoundTime->GetNode()->Parent()->SetActive(false);
}

void Roguelike_TeamInfo_Card::OnFrame() {
  if (!isHold) return;
  if (CurTime > kOpenAfter) {
    HoldRoundTime->GetNode()->Parent()->SetActive(false);
    // The hold ends before the owner is called, so one press opens the details once.
    isHold = false;
    if (DollData) owner_->OpenCharInfo(DollData->charid);
    return;
  }
  if (CurTime > kRingAfter) {
    HoldRoundTime->GetNode()->Parent()->SetActive(true);
    // The ring fills over the half second between kRingAfter and kOpenAfter: at 0.75 s it is (0.75
    // - 0.5) * 2 = 0.5. The factor 2 depends on that gap and must change with either constant.
    HoldRoundTime->SetFillAmount((CurTime - kRingAfter) * 2);
  }
  CurTime += Time::Delta();
}

// --- The team panel ---

void Roguelike_TeamInfo::Bind(Binder& bind) {
  BIND(bind, TeamIcon, Image_Title, Title_Main, Title_Other, SuppyButton, OverButton, CardList, UseSprite, TeamSupply,
       CloseView);
}

void Roguelike_TeamInfo::Init() {
  isOpen = false;
  GetNode()->SetActive(false);
  if (!SuppyAnim) SuppyAnim = BreatheInfo(this, {SuppyButton->Background()});
  // The position in CardList becomes the card's place, which decides its row, so the list must
  // hold the sky cards first.
  for (size_t i = 0; i < CardList.size(); ++i) CardList[i]->Init(static_cast<int>(i), this);
}

void Roguelike_TeamInfo::OpenView(Callback<> Before, int TeamIndex) {
  // The team and the open flag are set before OpenFrom, because UpdateTeamChar reads the first and
  // does nothing without the second.
  m_TeamID = TeamIndex;
  isOpen = true;
  const bool main = TeamIndex == 1;
  Title_Other->SetText(CodeText("roguelike.team_number", TeamIndex));
  TeamIcon->SetSprite(UseSprite.at(main ? kIconMain : kIconOther));
  TeamIcon->SetNativeSize();
  Image_Title->SetSprite(UseSprite.at(main ? kTitleMain : kTitleOther));
  Title_Main->SetActive(main);
  Title_Other->GetNode()->SetActive(!main);
  OpenFrom(std::move(Before));
}

// Also the way back from the doll editor, the factory and the doll details, so it rebuilds the
// cards from the current data.
void Roguelike_TeamInfo::SetCurPanel() {
  ShowOnTop(RogueLikeTopBar::TeamInfo, {this, &Roguelike_TeamInfo::CloseView});
  RogueUI().TeamChangeMode = 1;
  UpdateTeamChar();
}

void Roguelike_TeamInfo::UpdateTeamChar() {
  if (!isOpen) return;
  // Looked up at each redraw rather than kept, since a server reply can replace the record.
  MyTeam = Lookup(RogueData().UserRoguelikeSingleTeamDic, m_TeamID);
  RogueMapControl& map = *RogueMapControl::Instance;
  rogue_team::Layout layout;
  if (MyTeam) {
    layout = rogue_team::Places(MyTeam->DollPointDic, [&map](const std::string& id) -> std::optional<int> {
      const auto* doll = map.RogueDollDic.Find(id);
      return doll ? std::optional<int>((*doll)->CharType) : std::nullopt;
    });
  }
  for (const rogue_team::Placed& placed : layout.Dolls) CardList.at(placed.Place)->SetCard(placed.CharId);
  if (!layout.Complete) return Log::Debug("角色字典中没有队伍中的这个角色！");
  const int count = static_cast<int>(layout.Dolls.size());
  // The first free place of a row gets the add mark and the rest stay blank; a team that has
  // kMostDolls gets no add mark at all. With two sky dolls, places 0 and 1 are taken and place 2
  // offers the add.
  const auto fill = [this, count](int from, int to) {
    for (int place = from; place < to; ++place) {
      CardList.at(place)->SetCard(place == from && count < rogue_team::kMostDolls ? "ADD" : "NULL");
    }
  };
  if (layout.Sky <= rogue_team::kRowPlaces - 1) fill(layout.Sky, rogue_team::kRowPlaces);
  if (layout.Ground <= rogue_team::kRowPlaces - 1) fill(rogue_team::kRowPlaces + layout.Ground, rogue_team::kPlaces);
  OverButton->SetInteractable(count > 0);
  OverButton->Background()->SetSprite(UseSprite.at(count > 0 ? kOverOn : kOverOff));
  CheckTeamStatus();
}

void Roguelike_TeamInfo::CheckTeamStatus() {
  SupplyList.clear();
  for (const Ref<Roguelike_TeamInfo_Card>& card : CardList) {
    // Empty cards answer true as well, so only dolls that lack something enter the list.
    if (!card->UpdateStatus()) SupplyList.push_back(card);
  }
  const bool needed = !SupplyList.empty();
  SuppyButton->SetInteractable(needed);
  SuppyButton->Background()->SetSprite(UseSprite.at(needed ? kSupplyOn : kSupplyOff));
  if (needed) {
    SuppyAnim.Restart();
  } else {
    SuppyAnim.Pause();
  }
}

void Roguelike_TeamInfo::PlaySupplied() {
  // The effects must play before CheckTeamStatus, which rebuilds SupplyList. Until then it names
  // the cards of the last request: one after a single supply, all the short ones after a team
  // supply.
  for (const Ref<Roguelike_TeamInfo_Card>& card : SupplyList) card->PlayRepair();
  CheckTeamStatus();
}

void Roguelike_TeamInfo::TeamDelect(const std::string& CharID) {
  if (!MyTeam) return;
  RogueMapControl& map = *RogueMapControl::Instance;
  MyTeam->DollPointDic = rogue_team::WithoutDoll(MyTeam->DollPointDic, CharID, [&map](const std::string& id) {
    const auto* doll = map.RogueDollDic.Find(id);
    return doll ? std::optional<int>((*doll)->CharType) : std::nullopt;
  });
  // The reply replaces the record with the server's copy.
  NotificationHandler::Send("SaveRTeam", {RogueData().UserRoguelikeSingleTeamDic.at(m_TeamID)});
}

void Roguelike_TeamInfo::TeamSupply() { Supply(nullptr); }

void Roguelike_TeamInfo::ArmsSupply(Roguelike_TeamInfo_Card* card) { Supply(card); }

// The stock that is short is told, and the request goes anyway: the server supplies what it can.
void Roguelike_TeamInfo::Supply(Roguelike_TeamInfo_Card* card) {
  if (card) {
    // Narrowed to this card so that PlaySupplied shows the repair on it alone. The card must hold
    // a doll, which CardClick has checked through NeedsSupply.
    SupplyList = {card};
    const RoguelikeDollInfo& doll = *card->DollData;
    // Short of stock: the factory, which gives this panel back when it closes.
    if (rogue_supply::TellShort(doll)) {
      GetNode()->SetActive(false);
      RogueUI().MyOrderFactory()->OpenView({this, &Roguelike_TeamInfo::SetCurPanel});
    }
    NotificationHandler::Send("RoguelikeArmsRSupply", {RoguelikeTeamInfoMapId(), doll.charid});
    return;
  }
  rogue_supply::TellAnyShort(SupplyList);
  NotificationHandler::Send("RoguelikeTeamRSupply", {RoguelikeTeamInfoMapId(), m_TeamID});
}

void Roguelike_TeamInfo::OpenCharInfo(const std::string& CharID) {
  // Only the node is hidden. isOpen stays true, so UpdateTeamChar keeps working while the details
  // are in front.
  GetNode()->SetActive(false);
  RogueUI().MyCharacterInfo()->OpenView({this, &Roguelike_TeamInfo::SetCurPanel}, CharID);
}

void Roguelike_TeamInfo::CloseView() {
  CloseToBefore();
  isOpen = false;
}

// --- Stack figures ---

void ShowStack_Q::Bind(Binder& bind) { BIND(bind, ImageCharArray, SetIndex); }

void ShowStack_Q::SetData(const std::string& SkinID, int ShowCount) {
  ArrSptQ = ResMgr::GetAnimTextue(SkinID);
  // At least one figure is drawn, even for a count of 0, and a count of 14 draws ten.
  shown_ = std::clamp(ShowCount, 1, kMostFigures);
  const std::vector<Vec2>& layout = StackFormation(shown_);
  for (int i = 0; i < static_cast<int>(ImageCharArray.size()); ++i) {
    Image& figure = *ImageCharArray[i];
    figure.GetNode()->SetActive(i < shown_);
    if (i >= shown_) continue;
    figure.GetNode()->SetAnchoredPosition(layout[i]);
    if (SetIndex >= 0 && SetIndex < static_cast<int>(ArrSptQ.size())) figure.SetSprite(ArrSptQ[SetIndex]);
  }
  CurIndex = SetIndex;
  CurTime = 0;
}

void ShowStack_Q::OnFixedStep() {
  CurTime += Time::FixedDelta();
  if (CurTime <= kFrameSeconds) return;
  CurTime = 0;
  // Flips between SetIndex and the frame after it: 2, 3, 2 and so on. With SetIndex 7 the next
  // frame would be 8, past the eight sprites, so the check below leaves the figures unchanged for
  // that step.
  CurIndex = CurIndex == SetIndex ? SetIndex + 1 : SetIndex;
  if (CurIndex < 0 || CurIndex >= static_cast<int>(ArrSptQ.size())) return;
  for (int i = 0; i < shown_ && i < static_cast<int>(ImageCharArray.size()); ++i)
    ImageCharArray[i]->SetSprite(ArrSptQ[CurIndex]);
}

}  // namespace velkars
