/*
 * Draws the rank tree of an arms as a horizontal strip of pages, together with the chosen node's
 * text, costs and raise buttons. CharacterUpgradeController hands the tree to Upgrade_RankInfo,
 * which picks a way to show it from CharacterSceneState::OpenUpState and fills the pages. A click
 * on a card, by the player or by AutoClickCard, fills Upgrade_Info, which sends the raise with the
 * input mask up. The reply comes back through OpenView or Reset2Show, and the show that follows
 * lowers the mask. The shared state carries pages and nodes across requests and openings, so it
 * has to be set before the draw that reads it.
 */
#include "character/ranks/UpgradePanel.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/audio/CVManager.h"
#include "app/scene/OrvSceneManager.h"
#include "character/CharacterSceneController.h"
#include "character/CharacterSceneMed.h"
#include "character/ranks/PopUnlockRemodel.h"
#include "character/ranks/UpgradeSteps.h"
#include "engine/media/MovieView.h"
#include "engine/world/ParticleEmitter.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGrade.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/skill/Improvement.h"
#include "model/skill/Skill.h"
#include "resources/ResMgr.h"
#include "resources/audio/AudioManager.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PoplItemSourceController.h"

namespace velkars {

namespace {

using State = CharacterSceneState;

constexpr char kUpgradePath[] = "CharacterUpgradePanel/UpgradePanel";
constexpr char kTreePath[] = "Prefabs/CharacterScene/CharacterUpgradePanel/Upgrade_RankTree";
constexpr char kSpotPath[] = "Prefabs/CharacterScene/CharacterUpgradePanel/Upgrade_RankSpot";
constexpr char kLinePath[] = "Prefabs/CharacterScene/CharacterUpgradePanel/Upgrade_Line";
constexpr char kMovieArchive[] = "UpgradeSkinBG";
constexpr char kMoviePrefix[] = "UpgradeBG_";
constexpr char kWhiteText[] = "<color=#FFFFFFFF>{0}</color>", kRedText[] = "<color=#FF0000FF>{0}</color>";

// The node last asked for, by id: its card is rebuilt by the reply's drawing.
std::string& AskedNode() {
  static std::string id;
  return id;
}

void SetPicture(Image& image, const std::string& name) { image.SetSprite(ResMgr::GetIcon(name)); }

// One stat row, read in two ways: gain is the node's value at a level, part is the field of an
// improvement that fills the same row.
struct StatRow {
  int (UpgradeTable::*gain)(int) const;
  int Improvement::* part;
  bool isPercent;
};
// The position in this table is the position in ListAtbBar, so reordering one without the other
// puts values on the wrong rows.
const std::array<StatRow, 11> kStatRows{{
    {&UpgradeTable::GetMaxHpOnLv, &Improvement::Hp, false},
    {&UpgradeTable::GetAGPowerOnLv, &Improvement::PowerAG, false},
    {&UpgradeTable::GetAAPowerOnLv, &Improvement::PowerAA, false},
    {&UpgradeTable::GetArmorOnLv, &Improvement::Armor, false},
    {&UpgradeTable::GetDodgeOnLv, &Improvement::Dodge, false},
    {&UpgradeTable::GetHitOnLv, &Improvement::Hit, false},
    {&UpgradeTable::GetATArmorOnLv, &Improvement::AP, false},
    {&UpgradeTable::GetLuckOnLv, &Improvement::Luck, false},
    {&UpgradeTable::GetCriticalOnLv, &Improvement::Critical, true},
    {&UpgradeTable::GetCritDamageOnLv, &Improvement::CritDamage, true},
    {&UpgradeTable::GetReacOnLv, &Improvement::Reac, false},
}};

}  // namespace

REGISTER_COMPONENT(CharacterUpgradeController);
REGISTER_COMPONENT(Upgrade_RankInfo);
REGISTER_COMPONENT(Upgrade_RankSpot);
REGISTER_COMPONENT(Upgrade_RankTreeController);
REGISTER_COMPONENT(Upgrade_Card);
REGISTER_COMPONENT(Upgrade_Line);
REGISTER_COMPONENT(Upgrade_Info);
REGISTER_COMPONENT(Upgrade_InfoHalf);
REGISTER_COMPONENT(Upgrade_CostCard);
REGISTER_COMPONENT(Upgrade_AtbBar);
REGISTER_COMPONENT(Upgrade_AtbBarController);

// Settles CurArmsID, TmpUpgradeID and OpenUpState before the view opens, because drawing the pages
// reads all three.
REGISTER_CHARACTER_PANEL(CharacterUpgradeController::kName, [](CharacterSceneController& root, const Body&) {
  // Back from the campaign map on the same arms the kept node is dropped; from elsewhere it is opened again.
  GameDataCache& cache = GameDataCache::Instance();
  if (!cache.LastArmsId.empty()) {
    const std::string& last = OrvSceneManager::LastScene();
    if (last == "MapViewScene" && cache.LastArmsId == State::CurArmsID) {
      cache.LastArmsId.clear();
      cache.LastUpgradeID.clear();
    } else if (last != "SetTeamScene" && last != "RoguelikeScene") {
      State::OpenUpState = OpenUpgradeState::JumpReturn;
      // Taking the values empties the cache, so the jump back to the kept node happens once.
      State::TmpUpgradeID = std::exchange(cache.LastUpgradeID, "");
      State::CurArmsID = std::exchange(cache.LastArmsId, "");
    }
  }
  // Without an arms chosen by the caller or the cache, the one the doll wears now is shown.
  if (State::CurArmsID.empty()) {
    const Doll* doll = Model().DollData()->GetDollData(root.CharId);
    State::CurArmsID = doll ? doll->NowArmsID : "";
  }
  // Whatever an earlier visit left in the state becomes a normal entry, and a normal entry has no
  // node to return to.
  if (State::OpenUpState != OpenUpgradeState::JumpReturn) State::OpenUpState = OpenUpgradeState::NormalIn;
  if (State::OpenUpState == OpenUpgradeState::NormalIn) State::TmpUpgradeID.clear();
  root.PanelAt<CharacterUpgradeController>(CharacterUpgradeController::kName, kUpgradePath)
      ->OpenView(State::CurArmsID, false);
});

// --- a line ---

void Upgrade_Line::Bind(Binder& bind) { BIND(bind, ImgLine, SptLines); }

// Stretches one picture between two cards: as long as their distance, centred on the midpoint and
// turned to the direction. From (0,0) to (100,100) it is about 141 long, sits at (50,50) and is
// turned by 45 degrees.
void Upgrade_Line::SetLine(glm::vec2 startPos, glm::vec2 endPos, bool startcomplete) {
  const size_t look = startcomplete ? 0 : 1;
  if (look < SptLines.size()) ImgLine->SetSprite(SptLines[look]);
  const glm::vec2 along = endPos - startPos;
  Node* line = ImgLine->GetNode();
  line->SetSize({std::hypot(along.x, along.y), line->Height()});
  float angle = 0;
  // Two equal points have no direction, and the division below would be by zero.
  if (along != glm::vec2(0)) {
    angle = std::acos(along.x / std::hypot(along.x, along.y)) * 180 / std::numbers::pi_v<float>;
    // The arc cosine gives 0 to 180 degrees and cannot tell up from down. A line to (100,-100)
    // also yields 45 and becomes -45 here.
    if (endPos.y <= startPos.y) angle = -angle;
  }
  line->SetLocalEuler({0, 0, angle});
  line->SetAnchoredPosition((startPos + endPos) / 2.f);
}

// --- a card ---

void Upgrade_Card::Bind(Binder& bind) {
  BIND(bind, TrfRoot, ImgBg, ImgIcon, ImgLocked, ImgCompleteSign, ImgSelected, ImgSelectedFlag, BtnClick, TxtProgress,
       Partical, SptSelecteds, SptSelectedFlags, SptCompleteSigns);
}

// A card in a tree starts at scale 0, for AnimShow to grow it, and takes clicks. Without a tree it
// is the picture in the info area: full size at once and not clickable.
void Upgrade_Card::SetData(const UpgradeDataEx& data, Upgrade_RankTreeController* ctr) {
  Draw(data, ctr);
  const float scale = ctr ? 0 : 1;
  GetNode()->SetLocalScale({scale, scale, 1});
  if (ctr) BtnClick->Clicked.Set(this, &Upgrade_Card::OnBtnClick);
}

// Redraws a card that is already on view, so it stays at full size. The particles play only on the
// node that the last request was sent for.
void Upgrade_Card::RefreshData(const UpgradeDataEx& data, Upgrade_RankTreeController* ctr) {
  Draw(data, ctr);
  GetNode()->SetLocalScale({1, 1, 1});
  if (!ctr) return;
  if (AskedNode() == data.UpData->ID) Partical->Play();
  BtnClick->Clicked.Set(this, &Upgrade_Card::OnBtnClick);
}

// Sets every mark afresh, because a refreshed card still carries the look of its previous state.
// The click is cleared too, and SetData and RefreshData attach it again for cards of a tree.
void Upgrade_Card::Draw(const UpgradeDataEx& data, Upgrade_RankTreeController* ctr) {
  UpDataEx.emplace(data);
  treeCtr = ctr;
  for (Image* hidden : {ImgLocked.Get(), ImgCompleteSign.Get(), ImgSelected.Get(), ImgSelectedFlag.Get()}) {
    hidden->SetVisible(false);
  }
  TxtProgress->SetVisible(false);
  BtnClick->Clicked.Clear();
  const UpGrade& node = *data.UpData;
  const std::string suffix = data.ArmsData ? data.ArmsData->UpgradeSkinID : "";
  const bool complete = data.State == UpgradeState::Complete, locked = data.State == UpgradeState::Locked;
  // Only a complete node gets the Upable icon; one that can be raised still has the Locked icon.
  // The background below instead uses Upable for everything not complete.
  SetPicture(*ImgIcon, (complete ? "UpgradeIcon_Upable_" : "UpgradeIcon_Locked_") + node.Icon + suffix);
  if (complete) ImgCompleteSign->SetVisible(true);
  if (locked) ImgLocked->SetVisible(true);
  // A sprite list that is too short leaves the image as it is.
  const auto pick = [](Image& image, const std::vector<std::string>& sprites, size_t at) {
    if (at < sprites.size()) image.SetSprite(sprites[at]);
  };
  const char* type = data.Type == UpgradeType::KeyNode              ? "KeyNode"
                     : data.Type == UpgradeType::Attribute_Advanced ? "Attribute_Advanced"
                     : data.Type == UpgradeType::Attribute          ? "Attribute"
                                                                    : nullptr;
  // Other types keep just the icon and the marks set above.
  if (!type) return;
  const bool isKey = data.Type == UpgradeType::KeyNode;
  SetPicture(*ImgBg, fmt::format("UpgradeBg_{}_{}{}", type, complete ? "Complete" : "Upable", suffix));
  if (locked) SetPicture(*ImgLocked, fmt::format("UpgradeMask_{}_Locked{}", type, suffix));
  if (complete) pick(*ImgCompleteSign, SptCompleteSigns, isKey ? 1 : 0);
  pick(*ImgSelected, SptSelecteds, isKey ? 1 : 0);
  // Entry 0 is for a node that is not complete, 1 for a complete attribute node, 2 for a complete
  // key node.
  pick(*ImgSelectedFlag, SptSelectedFlags, !complete ? 0 : isKey ? 2 : 1);
  ImgSelected->SetNativeSize();
  const char* ring = !complete ? hexGray : isKey ? hexYellow : hexGreen;
  ImgSelected->SetColor(KeltoHelper::HexToColor(ring));
  // The level count, such as 2/5, appears only in the tree, since the info picture is drawn with a
  // null controller.
  if (data.Type == UpgradeType::Attribute_Advanced && !locked && ctr) {
    TxtProgress->SetVisible(true);
    TxtProgress->SetText(fmt::format("{0}/{1}", node.Lv, node.MaxLv));
    TxtProgress->SetColor(KeltoHelper::HexToColor(complete ? hexGreen : hexColorWhite));
  }
}

// Runs for a player's tap and for AutoClickCard alike, so whatever selecting a node must do
// belongs here.
void Upgrade_Card::OnBtnClick() {
  Tween::KillId("UpgradeCard_ClickAnim");
  // A card picked while its page is being built is still at scale 0 and would otherwise stay
  // unseen until its turn in the entry.
  GetNode()->SetLocalScale({1, 1, 1});
  Tween::Sequence(this)
      .Id("UpgradeCard_ClickAnim")
      .Insert(0, Tween::Scale(TrfRoot, 0.7f, 0.075f))
      .Insert(0.2f, Tween::Scale(TrfRoot, 1.f, 0.1f));
  // The selected card goes last among its siblings and CancelSelected puts it first, so child
  // order says nothing about node order. Go through listCard instead.
  GetNode()->SetSiblingIndex(GetNode()->Parent()->ChildCount() - 1);
  ImgSelected->SetVisible(true);
  ImgSelectedFlag->SetVisible(true);
  if (!treeCtr || !treeCtr->panel || !UpDataEx) return;
  CharacterUpgradeController& panel = *treeCtr->panel;
  panel.ScpUpgrade_Info->SetData(*UpDataEx, this);
  // Drops the earlier choice on this page; the call after it does the same for the other pages and
  // skips this card by its address.
  treeCtr->OnUpgradeCardClick(*this);
  panel.ScpUpgrade_RankInfo->CancelUpgradeCardSelected(*this);
}

void Upgrade_Card::CancelSelected() {
  GetNode()->SetSiblingIndex(0);
  ImgSelected->SetVisible(false);
  ImgSelectedFlag->SetVisible(false);
}

// --- a page ---

void Upgrade_RankTreeController::Bind(Binder& bind) { BIND(bind, CvgRoot, CvgLineRoot, TrfLineRoot, TrfCardRoot); }

// Removes the nodes at once and forgets the selection with them, so that the next click does not
// try to cancel a card that is gone.
void Upgrade_RankTreeController::DestroyAllObj() {
  for (const auto& card : listCard) {
    if (card) card->GetNode()->DestroyNow();
  }
  for (const auto& line : listLine) {
    if (line) line->GetNode()->DestroyNow();
  }
  listCard.clear();
  listLine.clear();
  UpgradeCard = nullptr;
}

// Builds the page from nothing: a card for each node, and a line for each pair in which the first
// node is a front requirement of the second.
void Upgrade_RankTreeController::SetData(const RankTree& tree, int index, int max) {
  DestroyAllObj();
  indexOf = index;
  indexMax = max;
  for (const RankTree::PlacedNode& from : tree.ListShowedUpdata) {
    Node* node = Instantiate(panel->ScpUpgrade_Info->pathCard, TrfCardRoot.Get());
    node->SetLocalPosition({from.Position.x, from.Position.y, 0});
    auto* card = node->Require<Upgrade_Card>();
    card->SetData(from.Node, this);
    listCard.emplace_back(card);
    // The lines stay hidden until the cards have grown; AnimShow brings them in.
    CvgLineRoot->SetAlpha(0);
    for (const RankTree::PlacedNode& to : tree.ListShowedUpdata) {
      if (!from.Node.IsFrontReqOf(*to.Node.UpData)) continue;
      auto* line = Instantiate(kLinePath, TrfLineRoot.Get())->Require<Upgrade_Line>();
      line->SetLine(from.Position, to.Position, from.Node.State == UpgradeState::Complete);
      listLine.emplace_back(line);
    }
  }
  AutoClickCard(false);
}

void Upgrade_RankTreeController::RefreshData(const RankTree& tree, int index, int max) {
  // Cards are matched by their place in the list: a page that shows other nodes is built afresh.
  if (tree.ListShowedUpdata.size() != listCard.size()) return SetData(tree, index, max);
  indexOf = index;
  indexMax = max;
  // The pairs are walked in the same nested order as in SetData, so the nth linked pair takes the
  // nth line. Changing one loop means changing the other.
  size_t nextLine = 0;
  for (size_t i = 0; i < tree.ListShowedUpdata.size(); ++i) {
    const RankTree::PlacedNode& from = tree.ListShowedUpdata[i];
    listCard[i]->RefreshData(from.Node, this);
    CvgLineRoot->SetAlpha(1);
    for (const RankTree::PlacedNode& to : tree.ListShowedUpdata) {
      if (!from.Node.IsFrontReqOf(*to.Node.UpData) || nextLine >= listLine.size()) continue;
      listLine[nextLine++]->SetLine(from.Position, to.Position, from.Node.State == UpgradeState::Complete);
    }
  }
  AutoClickCard(true);
}

void Upgrade_RankTreeController::OnUpgradeCardClick(Upgrade_Card& card) {
  // The cost cards read UpID when an item's source is opened, to come back to this node
  // afterwards.
  if (panel) panel->UpID = card.Data().UpData->ID;
  if (UpgradeCard && UpgradeCard.Get() != &card) UpgradeCard->CancelSelected();
  UpgradeCard = &card;
}

// Chooses the node that is open after a draw. It runs once for each page, and the conditions
// decide which page acts. With three complete pages, for example, pages 1 and 2 do nothing and
// page 3 clicks its first card.
void Upgrade_RankTreeController::AutoClickCard(bool isRefresh) {
  // Makes the front card the one whose id comes first in text order, whatever order the tree
  // listed the nodes in.
  std::ranges::stable_sort(listCard, {}, [](const Ref<Upgrade_Card>& card) { return card->Data().UpData->ID; });
  const Upgrade_RankInfo& info = *panel->ScpUpgrade_RankInfo;
  // Only the page that holds the kept node finds a match here; the others select nothing.
  if (State::OpenUpState == OpenUpgradeState::JumpReturn) {
    for (const auto& card : listCard) {
      if (card->Data().UpData->ID == State::TmpUpgradeID) card->OnBtnClick();
    }
    return;
  }
  if (info.IsAllRankLocked) {
    if (indexOf == 1 && !listCard.empty()) listCard.front()->OnBtnClick();
    return;
  }
  if (info.IsAllRankComplete) {
    if (indexOf == indexMax && !listCard.empty()) listCard.front()->OnBtnClick();
    return;
  }
  // While a finished rank is being celebrated, the info area keeps the node just raised, drawn in
  // its new state. The AnimShow that ends the celebration passes false for isRefresh, so it goes
  // on to the next node that can be raised.
  if (isRefresh && State::OpenUpState == OpenUpgradeState::RankUpReturn) {
    for (const UpgradeDataEx& node : GetArmsUpgradeData(State::CurArmsID)) {
      if (node.UpData->ID == AskedNode()) panel->ScpUpgrade_Info->SetData(node, nullptr);
    }
    return;
  }
  for (const auto& card : listCard) {
    if (card->Data().State == UpgradeState::Upable) return card->OnBtnClick();
  }
}

// --- a page's spot ---

void Upgrade_RankSpot::Bind(Binder& bind) { BIND(bind, ImgSpotBtm, ImgSpotSelected, SptSpotBtms, SptSpotSelected); }

// A page in state None keeps the sprites it was made with. The selected mark starts hidden until
// SetSpot chooses a page.
void Upgrade_RankSpot::SetData(const RankTree& tree) {
  ImgSpotSelected->SetVisible(false);
  if (tree.State == RankTreeState::None) return;
  const size_t look = tree.State == RankTreeState::Complete ? 1 : 0;
  if (look < SptSpotBtms.size()) ImgSpotBtm->SetSprite(SptSpotBtms[look]);
  if (look < SptSpotSelected.size()) ImgSpotSelected->SetSprite(SptSpotSelected[look]);
}

void Upgrade_RankSpot::OnSelected(bool isSelected) { ImgSpotSelected->SetVisible(isSelected); }

// --- the pages ---

void Upgrade_RankInfo::Bind(Binder& bind) {
  BIND(bind, RtfRankTreeRoot, TrfSpotRoot, TrfNum1, TrfNum2, BtnLeft, BtnRight, ImgTen, ImgUnit, ImgRankType, ImgBtm,
       ImgArrow, ImgNum1_Ten, ImgNum1_Unit, ImgNum2_Ten, ImgNum2_Unit, CvgRankUpRoot, CvgNum1, CvgNum2, ParCycle_Big);
}

// The number, counted from 1, of the first page that can be raised: Complete, Upable, Locked gives
// 2. It is also 1 when no page can be raised, so callers have to ask separately whether all are
// locked or complete.
int Upgrade_RankInfo::GetCurIndex(const std::vector<RankTree>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].State == RankTreeState::Upable) return static_cast<int>(i) + 1;
  }
  return 1;
}

// The number of the page holding the node in TmpUpgradeID, or 1 if that node is on no page.
int Upgrade_RankInfo::GetReturIndex(const std::vector<RankTree>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    for (const RankTree::PlacedNode& placed : list[i].ListShowedUpdata) {
      if (placed.Node.UpData->ID == State::TmpUpgradeID) return static_cast<int>(i) + 1;
    }
  }
  return 1;
}

// Looks at the last page alone, as GetAllRankLocked looks at the first; an empty tree is neither.
bool Upgrade_RankInfo::GetAllRankComplete(const std::vector<RankTree>& list) {
  return !list.empty() && list.back().State == RankTreeState::Complete;
}

bool Upgrade_RankInfo::GetAllRankLocked(const std::vector<RankTree>& list) {
  return !list.empty() && list.front().State == RankTreeState::Locked;
}

// Stores what the shows need about the whole tree, then picks the show from OpenUpState. The tree
// is stored first because the pages read the all-locked and all-complete flags as they fill.
void Upgrade_RankInfo::SetData(const std::vector<RankTree>& list) {
  BtnLeft->Clicked.Set(this, &Upgrade_RankInfo::OnBtnLeftClick);
  BtnRight->Clicked.Set(this, &Upgrade_RankInfo::OnBtnRightClick);
  // An arms without a tree shows no page.
  if (list.empty()) return panel->LowerMask();
  IsAllRankComplete = GetAllRankComplete(list);
  IsAllRankLocked = GetAllRankLocked(list);
  firstRankLevel = list.front().RankLevel;
  upgradeSkinID = list.front().ArmsData->UpgradeSkinID;
  armsClass = list.front().RankType;
  listCount = static_cast<int>(list.size());
  // UpgradeMed compares the fresh tree with this value to tell whether a raise finished the page,
  // so it must hold the page of the last draw until the reply has been judged. With every page
  // complete it is 1, although the last page is shown.
  State::CurRankIndex = GetCurIndex(list);
  const int page = IsAllRankLocked ? 1 : IsAllRankComplete ? listCount : GetCurIndex(list);
  curRankIndex = nowRankIndex = page;
  switch (State::OpenUpState) {
    case OpenUpgradeState::JumpReturn:
      // A return shows the page of the kept node, even where the doll's progress is on another
      // page.
      curRankIndex = nowRankIndex = GetReturIndex(list);
      return AnimShow(curRankIndex, list);
    case OpenUpgradeState::NormalIn:
      return AnimShow(page, list);
    case OpenUpgradeState::UpgradeReturn:
    case OpenUpgradeState::AutoUpgradeReturn:
      return RefreshDataShow(page, list, true);
    case OpenUpgradeState::RankUpReturn:
      // After the last rank there is no next page to move to, so the tree is refreshed in place
      // and the remodels are announced instead.
      if (IsAllRankComplete) {
        RefreshDataShow(page, list, true);
        return AnnounceRemodels(list);
      }
      // The page just finished is the one before the current one, which page 1 has not.
      if (!IsAllRankLocked && State::CurRankIndex >= 2) return RankLvUpShow(page, list);
      if (!IsAllRankLocked) return RefreshDataShow(page, list, true);
      return panel->LowerMask();
    // A rank-up show leaves this state behind. A redraw after a refused request then keeps the
    // pages and just gives the input back.
    case OpenUpgradeState::NONE:
      return panel->LowerMask();
  }
}

// Tells the player which remodels can now be unlocked, with a voice line and a toast for each. It
// is silent when the doll wears anything but her base arms.
void Upgrade_RankInfo::AnnounceRemodels(const std::vector<RankTree>& list) {
  const Doll* doll = list.front().DollData;
  if (!doll || doll->NowArmsID != doll->BaseArmsID) return;
  for (const UpgradeDataEx& remodel : GetArmsRemodelData(doll->BaseArmsID)) {
    if (remodel.State != UpgradeState::Upable || !remodel.ArmsData) continue;
    if (CVPlayer::Instance) CVPlayer::Instance->PlayModOn(remodel.ArmsData->ArmsID);
    std::string name = remodel.ArmsData->ArmsName;
    if (name.empty()) Log::Debug("{0}的ArmsName字段未配置", remodel.ArmsData->ArmsID);
    // Non-breaking spaces keep a name of several words on one line.
    Toast(CodeText("tarmeln_0091", Replace(name, " ", "\u00a0")));
  }
}

// Throws away all pages and spots and builds them again, then grows the cards of the page at
// index, which counts from 1. The input mask stays as it was until the last card and the lines are
// in.
void Upgrade_RankInfo::AnimShow(int index, const std::vector<RankTree>& list) {
  for (const auto& tree : listRankTreeCtr) {
    if (tree) tree->GetNode()->DestroyNow();
  }
  for (const auto& spot : listRankSpot) {
    if (spot) spot->GetNode()->DestroyNow();
  }
  listRankTreeCtr.clear();
  listRankSpot.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    Node* node = Instantiate(kTreePath, RtfRankTreeRoot.Get());
    // Pages lie side by side and the root moves the other way. Page 3 is at twice the page width
    // and the root goes to minus twice the width, which brings page 3 to 0.
    node->SetAnchoredPosition({static_cast<float>(i) * kPageWidth, 0});
    auto* tree = node->Require<Upgrade_RankTreeController>();
    tree->panel = panel;
    listRankTreeCtr.emplace_back(tree);
  }
  // Every page is in the list before the first fills, since a click on one cancels the others.
  for (size_t i = 0; i < list.size(); ++i) {
    listRankTreeCtr[i]->SetData(list[i], static_cast<int>(i) + 1, listCount);
  }
  for (const RankTree& tree : list) {
    auto* spot = Instantiate(kSpotPath, TrfSpotRoot.Get())->Require<Upgrade_RankSpot>();
    spot->SetData(tree);
    listRankSpot.emplace_back(spot);
  }
  RtfRankTreeRoot->SetAnchoredPosition(
      {static_cast<float>(1 - index) * kPageWidth, RtfRankTreeRoot->AnchoredPosition().y});
  SetRankInfo(curRankIndex);
  SetBtnState(curRankIndex);
  SetSpot(curRankIndex);
  SetPicture(*ImgRankType, Picture("UpgradeRankType_" + std::to_string(armsClass)));
  const auto& cards = listRankTreeCtr.at(index - 1)->Cards();
  // A page without cards has nothing to wait for.
  if (cards.empty()) return panel->LowerMask();
  // Only the shown page is animated. The cards of the other pages are still at scale 0, so they
  // are set to full size here, ready for when the player turns to them.
  const auto finish = [this] {
    for (const auto& tree : listRankTreeCtr) {
      for (const auto& card : tree->Cards()) card->GetNode()->SetLocalScale({1, 1, 1});
      tree->CvgLineRoot->SetAlpha(1);
    }
    panel->LowerMask();
  };
  Upgrade_RankTreeController* shown = listRankTreeCtr.at(index - 1).Get();
  // Cards start 0.05 seconds apart. With six cards the last starts at 0.25 and is done at 0.35,
  // then the lines take 0.1 more before the mask is lowered.
  for (size_t i = 0; i < cards.size(); ++i) {
    auto show =
        Tween::Sequence(this).Insert(static_cast<float>(i) * 0.05f, Tween::Scale(cards[i]->GetNode(), 1.f, 0.1f));
    // Only the last card's sequence carries the ending, so it runs once for the page.
    if (i + 1 == cards.size()) {
      show.OnComplete(this,
                      [this, shown, finish] { Tween::Fade(shown->CvgLineRoot, 1, 0.1f).OnComplete(this, finish); });
    }
  }
}

// Updates the existing pages and slides to the given one. A different number of pages cannot be
// matched to the old ones, so everything is built again.
void Upgrade_RankInfo::RefreshDataShow(int index, const std::vector<RankTree>& list, bool moveStrip) {
  if (listRankTreeCtr.size() != list.size()) return AnimShow(index, list);
  for (size_t i = 0; i < list.size(); ++i) {
    listRankTreeCtr[i]->RefreshData(list[i], static_cast<int>(i) + 1, listCount);
  }
  SetRankInfo(index);
  SetBtnState(index);
  SetSpot(index);
  if (moveStrip) Tween::AnchorPosX(RtfRankTreeRoot, static_cast<float>(1 - index) * kPageWidth, 0.3f);
  ImgRankType->SetVisible(false);
  SetPicture(*ImgRankType, Picture("UpgradeRankType_" + std::to_string(armsClass)));
  ImgRankType->SetVisible(true);
  panel->LowerMask();
}

// Plays the step from a finished page to the next: the old page shrinks away, the old and new rank
// numbers appear, and AnimShow then builds the new page. The caller must make sure that
// CurRankIndex is at least 2.
void Upgrade_RankInfo::RankLvUpShow(int index, const std::vector<RankTree>& list) {
  if (listRankTreeCtr.size() != list.size()) return AnimShow(index, list);
  for (size_t i = 0; i < list.size(); ++i) {
    listRankTreeCtr[i]->RefreshData(list[i], static_cast<int>(i) + 1, listCount);
  }
  // The arrows still belong to the finished page, which is on view until it fades.
  SetBtnState(index - 1);
  SetPicture(*ImgRankType, Picture("UpgradeRankType_" + std::to_string(armsClass)));
  // The finished page is one before the current page, and the list counts from 0. With
  // CurRankIndex 3 this is entry 1, which is page 2.
  Upgrade_RankTreeController& done = *listRankTreeCtr.at(State::CurRankIndex - 2);
  panel->CvgMovieAnim->SetAlpha(1);
  done.CvgRoot->SetAlpha(1);
  done.GetNode()->SetLocalScale({1, 1, 1});
  CvgRankUpRoot->SetVisible(false);
  CvgRankUpRoot->SetAlpha(1);
  // SendRaise stored the old page before the request. Page numbers become rank numbers by adding
  // the first rank less one: page 2 of a tree that starts at rank 4 reads 5.
  ShowNumber(*ImgNum1_Ten, *ImgNum1_Unit, State::LatestRankIndex + firstRankLevel - 1);
  ShowNumber(*ImgNum2_Ten, *ImgNum2_Unit, State::CurRankIndex + firstRankLevel - 1);
  CvgNum1->SetAlpha(0);
  CvgNum2->SetAlpha(0);
  for (Image* image : {ImgArrow.Get(), ImgBtm.Get()}) image->SetColor(Color::White().WithAlpha(0));
  for (Node* node : {ImgBtm->GetNode(), ImgArrow->GetNode(), TrfNum1.Get(), TrfNum2.Get()}) {
    node->SetLocalScale({1.5f, 1.5f, 1});
  }
  // Stops a show that is still running, whose steps would move the same images.
  Tween::KillId("RankUpRootAnim");
  Upgrade_Info* info = panel->ScpUpgrade_Info.Get();
  // The times are absolute from the start. The movie fades from 0.3, the page shrinks from 0.9 to
  // 1.5, the numbers come in from 1.7, and the whole group is gone at 2.6. The last step keeps its
  // own copy of the list, since the caller's is no longer there by then.
  Tween::Sequence(this)
      .Id("RankUpRootAnim")
      .Insert(0.3f, Tween::Fade(panel->CvgMovieAnim, 0, 0.6f)
                        .OnComplete(this, [this] { panel->CvgMovieAnim->SetVisible(false); }))
      .Insert(0.9f, Tween::Fade(done.CvgRoot, 0, 0.6f))
      .Insert(0.9f, Tween::Scale(done.GetNode(), 0.f, 0.6f)
                        .OnComplete(this,
                                    [this] {
                                      CvgRankUpRoot->SetVisible(true);
                                      ParCycle_Big->Play();
                                      AudioManager::PlayerSoundEffects("Button_unlock_E");
                                    }))
      .Insert(1.6f, Tween::Fade(ImgBtm, 1, 0.5f))
      .Insert(1.6f, Tween::Scale(ImgBtm->GetNode(), 1.f, 0.5f))
      .Insert(1.7f, Tween::Fade(CvgNum1, 1, 0.15f)
                        .OnComplete(this,
                                    [this] {
                                      panel->CvgMovieAnim->SetAlpha(0);
                                      panel->CvgMovieAnim->SetVisible(true);
                                      Tween::Fade(panel->CvgMovieAnim, 1, 0.6f);
                                    }))
      .Insert(1.7f, Tween::Scale(TrfNum1, 1.f, 0.15f))
      .Insert(1.8f, Tween::Fade(ImgArrow, 1, 0.15f).OnComplete(this, [info] { info->FadeOut(0.2f); }))
      .Insert(1.8f, Tween::Scale(ImgArrow->GetNode(), 1.f, 0.15f))
      .Insert(1.9f, Tween::Fade(CvgNum2, 1, 0.15f))
      .Insert(1.9f, Tween::Scale(TrfNum2, 1.f, 0.15f))
      .Insert(2.3f, Tween::Fade(CvgRankUpRoot, 0, 0.3f).OnComplete(this, [this, index, list] {
        for (const auto& tree : listRankTreeCtr) {
          tree->GetNode()->SetLocalScale({1, 1, 1});
          tree->CvgRoot->SetAlpha(1);
        }
        AnimShow(index, list);
        // Cleared only after AnimShow, because SetRankInfo pulses the new number just while the
        // state is RankUpReturn.
        State::OpenUpState = OpenUpgradeState::NONE;
      }));
}

// Shows a number as one picture per digit: 12 gives 1 and 2, while 5 hides the tens picture.
void Upgrade_RankInfo::ShowNumber(Image& ten, Image& unit, int number) {
  ten.SetVisible(number > 9);
  if (number > 9) SetPicture(ten, Picture("UpgradeRankNum_" + std::to_string(number / 10 % 10)));
  SetPicture(unit, Picture("UpgradeRankNum_" + std::to_string(number % 10)));
  unit.SetVisible(true);
}

// Writes the rank number of a page, and lets it swell and shrink when a rank has just been
// finished.
void Upgrade_RankInfo::SetRankInfo(int index) {
  ShowNumber(*ImgTen, *ImgUnit, index + firstRankLevel - 1);
  if (State::OpenUpState != OpenUpgradeState::RankUpReturn || IsAllRankLocked) return;
  Tween::KillId("SetRankInfo");
  auto pulse = Tween::Sequence(this).Id("SetRankInfo");
  pulse.Insert(0, Tween::Scale(ImgUnit->GetNode(), 1.3f, 0.15f))
      .Insert(0.15f, Tween::Scale(ImgUnit->GetNode(), 0.8f, 0.15f));
  // ShowNumber above has decided whether there is a tens digit, so this check has to come after
  // it.
  if (ImgTen->IsVisible()) {
    pulse.Insert(0, Tween::Scale(ImgTen->GetNode(), 1.3f, 0.15f))
        .Insert(0.15f, Tween::Scale(ImgTen->GetNode(), 0.8f, 0.15f));
  }
}

// With three pages, page 1 has only the right arrow, page 2 has both and page 3 only the left.
void Upgrade_RankInfo::SetBtnState(int index) {
  const bool both = index > 1 && index < listCount;
  BtnLeft->SetVisible(both || index >= listCount);
  BtnRight->SetVisible(both || index < listCount);
}

void Upgrade_RankInfo::SetSpot(int target) {
  for (size_t i = 0; i < listRankSpot.size(); ++i) listRankSpot[i]->OnSelected(static_cast<int>(i) + 1 == target);
}

// Turns to a page without refilling it or changing the selection. Only nowRankIndex, the page on
// view, moves; State::CurRankIndex keeps the page of the doll's progress.
void Upgrade_RankInfo::Page(int to) {
  SetRankInfo(to);
  SetBtnState(to);
  SetSpot(to);
  Tween::AnchorPosX(RtfRankTreeRoot, static_cast<float>(1 - to) * kPageWidth, 0.3f);
  nowRankIndex = to;
}

// Both directions are clamped, so a press at either end stays on the same page.
void Upgrade_RankInfo::OnBtnLeftClick() { Page(std::max(nowRankIndex - 1, 1)); }
void Upgrade_RankInfo::OnBtnRightClick() { Page(std::min(nowRankIndex + 1, std::max(listCount, 1))); }

// Keeps a single selection across all pages, since each page remembers only its own.
void Upgrade_RankInfo::CancelUpgradeCardSelected(const Upgrade_Card& card) {
  for (const auto& tree : listRankTreeCtr) {
    if (tree->UpgradeCard && tree->UpgradeCard.Get() != &card) {
      tree->UpgradeCard->CancelSelected();
      tree->UpgradeCard = nullptr;
    }
  }
}

// --- a cost ---

void Upgrade_CostCard::Bind(Binder& bind) { BIND(bind, TxtCostNum, ObjItemSamllBox); }

// Back from an item's source to the unlock pop that it was opened from.
void Upgrade_CostCard::ReopenUnlock() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  if (root && PopUnlockRemodel::TmpUpData) {
    PopUnlockRemodel::Of(*root)->OpenPopRemodel(*PopUnlockRemodel::TmpUpData, State::CharId, -1);
  }
}

// Made on first use and kept, so setting a card again reuses the same box.
ItemSmallBox& Upgrade_CostCard::Box() {
  if (!box_) {
    Node* node = Instantiate(ObjItemSamllBox, GetNode());
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalScale({0.6f, 0.6f, 1});
    node->SetSiblingIndex(0);
    box_ = node->Require<ItemSmallBox>();
  }
  return *box_;
}

// Gold has no source to look up, so the box takes no clicks. IsEnough compares with the player's
// gold at this moment and does not follow later changes.
void Upgrade_CostCard::SetGoldData(int amount) {
  data = nullptr;
  count = amount;
  ItemSmallBox& box = Box();
  box.SetDiamond(0);
  box.BtnCard->SetInteractable(false);
  IsEnough = Model().PlayerData()->GoldCount >= amount;
  TxtCostNum->SetText(fmt::format(fmt::runtime(IsEnough ? kWhiteText : kRedText), amount));
}

// Shows what can be spent against what is needed. The caller's name in from decides where the
// player returns to after looking at the item's source.
void Upgrade_CostCard::SetItemData(const Item* item, int costnum, std::string from) {
  data = item;
  costNum = costnum;
  openFrom = std::move(from);
  ItemSmallBox& box = Box();
  box.SetItemData(item);
  box.SetCount(0);
  box.BtnCard->Clicked.Set(this, [this] {
    if (!data) return;
    auto* scene = GameMediator::Shown<CharacterSceneController>();
    // The unlock pop is closed before the source opens, and the callback below opens it again.
    if (openFrom == "PopUnlockRemodel" && scene) PopUnlockRemodel::Of(*scene)->ClosePopRemodel();
    // What the return keeps is read now, while the scene is shown; the source may close in another scene.
    auto* panel = scene ? scene->FindPanel<CharacterUpgradeController>(CharacterUpgradeController::kName) : nullptr;
    std::optional<std::string> upgrade = panel ? std::optional(panel->UpID) : std::nullopt;
    const Callback<> onClose(this, [this, upgrade] {
      if (openFrom == "PopUnlockRemodel") return ReopenUnlock();
      if (openFrom != "Upgrade_Info") return;
      const std::string& last = OrvSceneManager::LastScene();
      // These scenes leave the state untouched, as the panel's opener also leaves its cache alone
      // after them.
      if (last == "SetTeamScene" || last == "RoguelikeScene") return;
      if (upgrade) State::TmpUpgradeID = *upgrade;
      // Makes the next opening go to the page of the kept node and select it.
      State::OpenUpState = OpenUpgradeState::JumpReturn;
    });
    PoplItemSourceController::Shared()->OpenView(*data, onClose, 0);
  });
  // A missing item counts as none held. Holding 3 of 5 reads 3/5 with the 3 in red.
  const int free = item ? item->Spendable() : 0;
  IsEnough = free >= costnum;
  TxtCostNum->SetText(
      fmt::format("{0}/{1}", fmt::format(fmt::runtime(IsEnough ? kWhiteText : kRedText), free), costnum));
}

// --- the stat rows ---

void Upgrade_AtbBar::Bind(Binder& bind) { BIND(bind, TxtAddValue); }

// A gain, written with a plus sign. A row without a gain is hidden.
void Upgrade_AtbBar::SetData(int addvalue, bool ispercent) {
  SetVisible(addvalue != 0);
  TxtAddValue->SetText(fmt::format("<color=#00FFFCFF>+{0}{1}</color>", addvalue, ispercent ? "%" : ""));
}

// An improvement's own value, written without the plus sign that marks a gain.
void Upgrade_AtbBar::SetImData(int value, bool ispercent) {
  SetVisible(value != 0);
  TxtAddValue->SetText(fmt::format("<color=#FFFFFFFF>{0}{1}</color>", value, ispercent ? "%" : ""));
}

void Upgrade_AtbBarController::Bind(Binder& bind) { BIND(bind, ListAtbBar); }

void Upgrade_AtbBarController::SetData(const UpgradeDataEx& data, bool isimprove) {
  const UpGrade& node = *data.UpData;
  // The level whose gain is shown: the first for a locked node, the reached one at the top,
  // otherwise the next. A node at 2 of 5 shows level 3.
  const int level = data.State == UpgradeState::Locked ? 1 : node.IsLvMax() ? node.Lv : node.Lv + 1;
  for (size_t row = 0; row < ListAtbBar.size() && row < kStatRows.size(); ++row) {
    const StatRow& stat = kStatRows[row];
    // An improvement has one fixed set of values, so the node's level plays no part.
    if (isimprove && data.ImprovementData) {
      ListAtbBar[row]->SetImData(data.ImprovementData->*stat.part, stat.isPercent);
      continue;
    }
    const int now = level >= 1 ? (node.*stat.gain)(level) : 0;
    // The table gives the total at a level, so the gain is the difference to the level below.
    // Totals of 20 at level 2 and 30 at level 3 show +10. Level 1 has nothing below it and shows
    // its full value.
    const int gain = level > 1 ? now - (node.*stat.gain)(level - 1) : now;
    ListAtbBar[row]->SetData(gain, stat.isPercent);
  }
}

// --- the info area ---

void Upgrade_InfoHalf::Bind(Binder& bind) {
  BIND(bind, Rtf, TrfUpCardRoot, TrfCostCardRoot, TrfCostCard_CardRoot, TrfLvRoot, RtfDecMask, RtfDec, Cvg, ImgInfoBtm,
       SptInfoBtms, TxtName, TxtDec, TxtLvReq, BtnDecUp, BtnDecDown, BtnLock, BtnUp, BtnAutoUp, BtnComplete, UpCardVec,
       DecTop, DecThreshold);
}

void Upgrade_Info::Bind(Binder& bind) {
  BIND(bind, ScpSkillInfo, ScpAtbInfo, ScpAtbBarCtr, pathCard, pathCost_GoldCard, pathCost_ItemCard);
}

// The half follows the stored node: skills have their own, and everything else, even no node at
// all, uses the other. The answer changes as soon as tmpUpdata does.
Upgrade_InfoHalf& Upgrade_Info::Half() const { return tmpUpdata && tmpUpdata->SkillData ? *ScpSkillInfo : *ScpAtbInfo; }
Upgrade_InfoHalf& Upgrade_Info::OtherHalf() const {
  return tmpUpdata && tmpUpdata->SkillData ? *ScpAtbInfo : *ScpSkillInfo;
}

// Fills the info area for a node. The node is stored first, since Half, the costs and the buttons
// all work from it. The card is null when the node is shown without a selection in the tree.
void Upgrade_Info::SetData(const UpgradeDataEx& data, Upgrade_Card* card) {
  tmpCard = card;
  tmpUpdata.emplace(data);
  // The raise buttons of both halves stop working until ShowHalf has finished, so a press during
  // the change cannot raise a node.
  for (Upgrade_InfoHalf* half : {ScpSkillInfo.Get(), ScpAtbInfo.Get()}) {
    half->BtnUp->Clicked.Clear();
    half->BtnAutoUp->Clicked.Clear();
  }
  Upgrade_InfoHalf& half = Half();
  // The old picture may hang under the other half, so it is replaced instead of reused.
  if (cardData) cardData->GetNode()->DestroyNow();
  Node* picture = Instantiate(pathCard, half.TrfUpCardRoot.Get());
  picture->SetLocalPosition({half.UpCardVec.x, half.UpCardVec.y, 0});
  cardData = picture->Require<Upgrade_Card>();
  cardData->SetData(data, nullptr);
  UpdateCostAndBtn();
  // Skill text goes before improvement text, and the node's own text is used when it has neither.
  // The stat rows belong to the two cases without a skill.
  if (data.SkillData) {
    half.TxtName->SetText(data.SkillData->Name);
    half.TxtDec->SetText(data.SkillData->Dec);
  } else if (data.ImprovementData) {
    half.TxtName->SetText(data.ImprovementData->Name);
    half.TxtDec->SetText(data.ImprovementData->Dec);
    ScpAtbBarCtr->SetData(data, true);
  } else {
    half.TxtName->SetText(data.UpData->Name);
    half.TxtDec->SetText(data.UpData->Dec);
    ScpAtbBarCtr->SetData(data, false);
  }
  // A new text starts at its first page, whatever page the last one was left on.
  half.decCount = half.decIndex = 0;
  half.decRest = 0;
  half.RtfDec->SetAnchoredPosition({0, half.DecTop});
  half.BtnDecUp->Clicked.Clear();
  half.BtnDecDown->Clicked.Clear();
  ShowHalf();
}

// Works out the costs and then the buttons, which depend on the cost cards. A locked node of an
// owned arms shows the sum of the whole batch up to it; any other node shows a single step. Does
// nothing until a node has been chosen.
void Upgrade_Info::UpdateCostAndBtn() {
  if (!tmpUpdata) return;
  DestroyNodesNow(listCostCard);
  const bool isOwned = tmpUpdata->ArmsData && tmpUpdata->ArmsData->IsUnlock;
  if (isOwned && tmpUpdata->State == UpgradeState::Locked) {
    AutoGenerateCostCard();
  } else {
    GenerateCostCard();
  }
  SetButtons();
}

Upgrade_CostCard& Upgrade_Info::AddCostCard(const std::string& path) {
  auto* card = Instantiate(path, Half().TrfCostCard_CardRoot.Get())->Require<Upgrade_CostCard>();
  listCostCard.emplace_back(card);
  return *card;
}

// The cost of one step. A complete node or one without a requirement may yield no row at all, and
// then no card is made.
void Upgrade_Info::GenerateCostCard() {
  const UpGrade& node = *tmpUpdata->UpData;
  const UpgradeLvUpReq* need = tmpUpdata->State == UpgradeState::Locked
                                   ? (node.LvUpReq.empty() ? nullptr : &node.GetLockedPreLvUpReq())
                                   : node.GetLvUpReq();
  if (!need) return;
  if (need->GoldCost != 0) AddCostCard(pathCost_GoldCard).SetGoldData(need->GoldCost);
  for (size_t i = 0; i < need->ReqItemID.size() && i < need->ReqItemNum.size(); ++i) {
    AddCostCard(pathCost_ItemCard)
        .SetItemData(Model().ItemData()->GetItem(need->ReqItemID[i]), need->ReqItemNum[i], "Upgrade_Info");
  }
  // Each item that is short moves to the second place. From gold, A, B, C with B and C short, B
  // moves first and then C, which gives gold, C, B, A.
  for (size_t i = 1; i < listCostCard.size(); ++i) {
    if (!listCostCard[i]->IsEnough) listCostCard[i]->GetNode()->SetSiblingIndex(1);
  }
}

// Every level that the batch would raise, summed: gold once, each item where it was first met.
void Upgrade_Info::AutoGenerateCostCard() {
  int gold = 0;
  std::vector<std::pair<std::string, int>> items;
  for (const UpGrade* node : BatchNodes(GetArmsRankTreeData(State::CurArmsID), tmpUpdata->UpData->ID)) {
    // Counts from the present level to the one below the top: a node at 1 of 3 adds the costs of
    // levels 1 and 2. A level below 0 counts as 0.
    for (int level = std::max(node->Lv, 0); level < node->MaxLv; ++level) {
      const UpgradeLvUpReq* need = node->GetLvUpReq(level);
      if (!need) continue;
      gold += need->GoldCost;
      for (size_t i = 0; i < need->ReqItemID.size() && i < need->ReqItemNum.size(); ++i) {
        auto found = std::ranges::find(items, need->ReqItemID[i], &std::pair<std::string, int>::first);
        if (found == items.end()) {
          items.emplace_back(need->ReqItemID[i], need->ReqItemNum[i]);
        } else {
          found->second += need->ReqItemNum[i];
        }
      }
    }
  }
  if (gold != 0) AddCostCard(pathCost_GoldCard).SetGoldData(gold);
  for (const auto& [id, count] : items) {
    AddCostCard(pathCost_ItemCard).SetItemData(Model().ItemData()->GetItem(id), count, "Upgrade_Info");
  }
  if (listCostCard.empty()) return;
  // Short items go to the front one by one, then the first card is put back before them. Gold, A,
  // B, C with B and C short becomes C, B, gold, A and finally gold, C, B, A.
  for (size_t i = 1; i < listCostCard.size(); ++i) {
    if (!listCostCard[i]->IsEnough) listCostCard[i]->GetNode()->SetSiblingIndex(0);
  }
  listCostCard.front()->GetNode()->SetSiblingIndex(0);
}

// Writes the required doll level, in red when it is not reached, and returns whether it is. The
// caller relies on both.
bool Upgrade_Info::SetTxtLvReq() {
  const UpGrade& node = *tmpUpdata->UpData;
  const size_t at = node.Lv >= 1 && node.Lv <= node.MaxLv ? static_cast<size_t>(node.Lv - 1) : 0;
  // A level without an entry requires level 0, but without doll data the answer is still no.
  const int required = at < node.CharLvReq.size() ? node.CharLvReq[at] : 0;
  const bool isEnough = tmpUpdata->DollData && tmpUpdata->DollData->Lv >= required;
  Half().TxtLvReq->SetText(fmt::format(
      fmt::runtime(isEnough ? "<color=#FFFFFFFF>LV.{0}</color>" : "<color=#FF0000FF>LV.{0}</color>"), required));
  return isEnough;
}

bool Upgrade_Info::GetCostEnough() const {
  // No cost cards counts as not enough, unlike in the unlock pop. The raise buttons therefore stay
  // disabled for a node that lists no cost.
  if (listCostCard.empty()) return false;
  return std::ranges::all_of(listCostCard, [](const auto& card) { return card->IsEnough; });
}

void Upgrade_Info::SetButtons() {
  Upgrade_InfoHalf& half = Half();
  // Both checks run for every state, since the first also writes the level text.
  const bool levelOk = SetTxtLvReq(), costsOk = GetCostEnough();
  const UpgradeState state = tmpUpdata->State;
  const bool complete = state == UpgradeState::Complete, locked = state == UpgradeState::Locked;
  const size_t look = complete ? 0 : 1;
  if (look < half.SptInfoBtms.size()) half.ImgInfoBtm->SetSprite(half.SptInfoBtms[look]);
  half.TrfCostCardRoot->SetActive(!complete);
  half.TrfLvRoot->SetActive(!complete);
  half.BtnLock->SetVisible(locked);
  half.BtnUp->SetVisible(state == UpgradeState::Upable);
  half.BtnUp->SetInteractable(levelOk && costsOk);
  half.BtnComplete->SetVisible(complete);
  const bool isOwned = tmpUpdata->ArmsData && tmpUpdata->ArmsData->IsUnlock;
  const std::vector<int>& levels = tmpUpdata->UpData->CharLvReq;
  // A node that can be raised shows the batch button too, but the next line enables it for locked
  // nodes only. A node whose first required level is 1 never enables it.
  half.BtnAutoUp->SetVisible(state == UpgradeState::Upable || (locked && isOwned));
  half.BtnAutoUp->SetInteractable(locked && levelOk && costsOk && (levels.empty() || levels.front() != 1));
}

// Fades the other half out while the chosen one slides in from 50 to the right. The buttons are
// attached at the end, after 0.4 seconds.
void Upgrade_Info::ShowHalf() {
  Upgrade_InfoHalf& half = Half();
  Upgrade_InfoHalf& other = OtherHalf();
  const bool isSkill = &half == ScpSkillInfo.Get();
  const char* id = isSkill ? "AnimSkillInfo" : "AnimAtbInfo";
  Tween::KillId(id);
  half.Cvg->SetAlpha(0);
  half.Rtf->SetAnchoredPosition({50, 0});
  half.SetVisible(true);
  Tween::Sequence(this)
      .Id(id)
      .Insert(0, Tween::Fade(other.Cvg, 0, 0.1f)
                     .OnComplete(this,
                                 [this, &other] {
                                   other.SetVisible(false);
                                   // The chosen half was made visible above, so its text can be
                                   // laid out and measured here.
                                   SetPaging();
                                 }))
      .Insert(isSkill ? 0.05f : 0.f, Tween::Fade(half.Cvg, 1, 0.3f))
      .Insert(0.1f, Tween::AnchorPosX(half.Rtf, 0, 0.3f))
      .OnComplete(this, [this, &half] {
        half.BtnDecDown->Clicked.Set(this, [this] { PageDec(1); });
        half.BtnDecUp->Clicked.Set(this, [this] { PageDec(-1); });
        half.BtnUp->Clicked.Set(this, &Upgrade_Info::OnBtnUpClick);
        half.BtnAutoUp->Clicked.Set(this, &Upgrade_Info::OnBtnAutoUpClick);
      });
}

// Decides which arrows the description needs. A text 250 high in a window of 100 has three pages
// with a rest of 50: the first page has only the down arrow, the second both, the third only the
// up arrow.
void Upgrade_Info::SetPaging() {
  Upgrade_InfoHalf& half = Half();
  // The text has just been replaced, so the layout is brought up to date before the heights are
  // read.
  Layout::Rebuild(half.RtfDecMask.Get());
  const float height = half.RtfDec->Height(), window = std::max(half.RtfDecMask->Height(), 1.f);
  half.decCount = static_cast<int>(height / window) + (std::fmod(height, window) != 0 ? 1 : 0);
  half.decRest = std::fmod(height, window);
  const int pages = half.decCount;
  bool up = false, down = false;
  // A text that is no higher than DecThreshold gets no arrows at all.
  if (height > half.DecThreshold && pages >= 1) {
    if (pages == 1 && half.decRest == 0) {
      down = true;
    } else if (pages == 1) {
      down = half.decIndex == 0;
      up = half.decIndex > 0;
    } else {
      up = half.decIndex > 0;
      down = half.decIndex == 0 || half.decIndex != pages - 1;
    }
  }
  half.BtnDecUp->SetVisible(up);
  half.BtnDecDown->SetVisible(down);
}

// Moves the description by one window height; step is 1 for down and -1 for up. The index is held
// at 0 here, while at the other end SetPaging hides the down arrow.
void Upgrade_Info::PageDec(int step) {
  Upgrade_InfoHalf& half = Half();
  const bool isSkill = &half == ScpSkillInfo.Get();
  const char* id = step > 0 ? (isSkill ? "OnBtnSkillDecDownClick" : "OnBtnAtbDecDownClick")
                            : (isSkill ? "OnBtnSkillDecUpClick" : "OnBtnAtbDecUpClick");
  // A quick second press first puts the text where the running move was going, so the next move
  // starts from a whole page.
  Tween::CompleteId(id);
  Tween::KillId(id);
  const float window = half.RtfDecMask->Height();
  half.decIndex = std::max(half.decIndex + step, 0);
  Tween::AnchorPosY(half.RtfDec, half.DecTop + window * static_cast<float>(half.decIndex), 0.2f).Id(id);
  SetPaging();
}

// Fades both halves, so the caller need not know which one is showing.
void Upgrade_Info::FadeOut(float seconds) {
  Tween::Fade(ScpAtbInfo->Cvg, 0, seconds);
  Tween::Fade(ScpSkillInfo->Cvg, 0, seconds);
}

// Sends a single or batch raise of the chosen node. Everything the reply's drawing needs is stored
// before sending.
void Upgrade_Info::SendRaise(const char* name) {
  if (!tmpUpdata || !tmpUpdata->ArmsData) return;
  AskedNode() = tmpCard ? tmpCard->Data().UpData->ID : tmpUpdata->UpData->ID;
  // Read while the model still has the old levels; the rank-up show uses it as the number to start
  // from.
  State::LatestRankIndex = Upgrade_RankInfo::GetCurIndex(GetArmsRankTreeData(tmpUpdata->ArmsData->ArmsID));
  // Blocks further presses while the request is under way. The shows lower the mask when the reply
  // has been drawn.
  if (panel) panel->RaiseMask();
  // Without this, an earlier remodel unlock would make UpgradeMed pass the reply to the remodel
  // panel.
  State::IsRemodelCardUnLock = false;
  NotificationHandler::Send(name, {tmpUpdata->UpData->ID, tmpUpdata->ArmsData->ArmsID});
}

void Upgrade_Info::OnBtnUpClick() { SendRaise("UpGradeUp"); }

void Upgrade_Info::OnBtnAutoUpClick() {
  // The page on view when the batch was asked for. UpgradeMed checks whether that page is complete
  // to choose between the rank-up show and a plain refresh.
  if (panel) State::TargetRankIndex = panel->ScpUpgrade_RankInfo->NowRankIndex();
  SendRaise("BatchUpgradeUp");
}

// --- the panel ---

void CharacterUpgradeController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ScpUpgrade_RankInfo, ScpUpgrade_Info, ScpMoviePlayer, TrfMovieRoot, CvgRoot, CvgMovieAnim, ImgMask);
}

void CharacterUpgradeController::LowerMask() { ImgMask->SetRaycastTarget(false); }
void CharacterUpgradeController::RaiseMask() { ImgMask->SetRaycastTarget(true); }

// Opens the panel for an arms. The movie plays only on a fresh entry; after a raise, or without
// arms data, the pages are drawn straight away.
void CharacterUpgradeController::OpenView(const std::string& armsid, bool isUpReturn) {
  armsData = Model().DollData()->GetArmsData(armsid);
  // Both parts call back into the panel while they draw, so they need it before any data.
  ScpUpgrade_RankInfo->panel = this;
  ScpUpgrade_Info->panel = this;
  SetVisible(true);
  if (isUpReturn || !armsData) {
    SetData(armsid);
    ReportLoaded();
  } else {
    PlayMovieAnim(fmt::format("{}{}{}.usm", kMoviePrefix, armsData->CharClass, armsData->UpgradeSkinID));
  }
  CvgRoot->SetAlpha(1);
}

// Draws the pages from what the model holds, without the movie, as UpgradeMed does after a request
// that did not succeed.
void CharacterUpgradeController::Reset2Show(const std::string& armsid) {
  armsData = Model().DollData()->GetArmsData(armsid);
  ResetData(armsid);
}

void CharacterUpgradeController::SetData(const std::string& armsid) {
  ScpUpgrade_RankInfo->SetData(GetArmsRankTreeData(armsid));
  SetVisible(true);
}

void CharacterUpgradeController::ResetData(const std::string& armsid) {
  ScpUpgrade_RankInfo->SetData(GetArmsRankTreeData(armsid));
  // Cleared after the draw, which uses this id to find the page and card of a return.
  State::TmpUpgradeID.clear();
  SetVisible(true);
}

// Without a player or a movie the pages are drawn at once, so that the panel never waits for what cannot come.
void CharacterUpgradeController::PlayMovieAnim(const std::string& name) {
  if (!ScpMoviePlayer) {
    SetData(armsData->ArmsID);
    return ReportLoaded();
  }
  // The archive arrives through a callback, so the arms data is checked again before it is used.
  ResMgr::GetCriBinder(kMovieArchive, {this, [this, name](ArchiveBinder* binder) {
                                         if (!binder || !armsData) {
                                           if (armsData) SetData(armsData->ArmsID);
                                           return ReportLoaded();
                                         }
                                         TrfMovieRoot->SetActive(true);
                                         ScpMoviePlayer->SetFile(*binder, name);
                                         // On this path the loading is reported by the end of the
                                         // fade, not here.
                                         MovieShowAnim();
                                         SetData(armsData->ArmsID);
                                         isPlay = true;
                                         ScpMoviePlayer->Start();
                                       }});
}

// Waits 0.2 seconds and fades the movie in over one second, so the panel reports itself loaded
// after about 1.2 seconds.
void CharacterUpgradeController::MovieShowAnim() {
  Tween::KillId("UpgradeMovieFade");
  CvgMovieAnim->SetAlpha(0);
  Tween::Sequence(this)
      .Id("UpgradeMovieFade")
      .AppendInterval(0.2f)
      .Insert(0.2f, Tween::Fade(CvgMovieAnim, 1, 1))
      .OnComplete(this, [this] { ReportLoaded(); });
}

void CharacterUpgradeController::OnFrame() {
  if (!isPlay || !ScpMoviePlayer) return;
  const MovieStatus status = ScpMoviePlayer->Status();
  if (status != MovieStatus::PlayEnd && status != MovieStatus::Stopped) return;
  // Cleared so that the end of a movie is handled once and not on each later frame.
  isPlay = false;
  SetVisible(false);
  TrfMovieRoot->SetActive(false);
}

void CharacterUpgradeController::OnPanelClose() {
  UIPanel::OnPanelClose();
  isClosing = false;
  if (ScpMoviePlayer) ScpMoviePlayer->Stop();
  // The state outlives the panel. An empty CurArmsID makes the next opening fall back to the arms
  // the doll wears, and an empty asked node keeps an old raise from playing its particles again.
  State::TmpUpgradeID.clear();
  State::CurArmsID.clear();
  AskedNode().clear();
  SetVisible(false);
}

// Counts the costs again for the node on show and sets the buttons to match, leaving the text and
// the pages alone.
void CharacterUpgradeController::UpdatePanel() {
  UIPanel::UpdatePanel();
  ScpUpgrade_Info->UpdateCostAndBtn();
}

}  // namespace velkars
