/*
 * Shows one ranking at a time, picked by zone, mode and period, with the reward tiers of that
 * mode. Every change of choice ends in ChangeRank, which turns it into a RankKey, and UpRankData
 * then looks that key up among the rankings held by the data proxy. A fresh page is drawn at once;
 * a missing or stale one is requested by notification, and UpRankData has to be called again to
 * draw it. Init must run before OpenView, because it fills the names, the zone list and the
 * buttons that the rest reads.
 */
#include "roguelike/lobby/RoguelikeRank.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/player/PlayerDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/RoguelikeZon.h"
#include "model/social/UserRank.h"
#include "model/text/BlockWords.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/lobby/RoguelikeSelectMap.h"
#include "ui/items/ItemBox.h"

namespace velkars {

REGISTER_COMPONENT(RoguelikeRank);
REGISTER_COMPONENT(RoguelikeRank_SelectButton);
REGISTER_COMPONENT(RoguelikeRank_Ranking);
REGISTER_COMPONENT(RoguelikeRank_Ranking_Label);
REGISTER_COMPONENT(RoguelikeRank_RankAward);

namespace {

// The selector buttons lie in one flat list in zone order, three modes to a zone, so a button's
// place is zone * kRankModes + mode.
constexpr int kZones = 3, kRankModes = 3;
// Places in NameList, after the mode names at 0 to 2.
constexpr int kCurrentName = 4, kPreviousName = 3;
// Compared with the summed Time::FixedDelta, so the countdown text is rewritten about once in 60
// of its units and not at each step.
constexpr float kCountdownStep = 60;
constexpr char kOwnColor[] = "#00f0ff";
constexpr char kOtherColor[] = "#888d8f";
// Resource cards come first, in the order of the outside resources.
constexpr int kOutsideResources = 7;
constexpr float kRowPitch = 36;
constexpr float kButtonPitch = 67.5f, kButtonTop = 5;

// Stored ranks count from 0: rank 0 is written as 1 followed by the place suffix.
std::string PlaceText(int rank) { return std::to_string(rank + 1) + ResMgr::GetCodeTxt("provak_RLM_76", "位"); }

}  // namespace

// The pointers lead into the map's own list, so use them only while that list is alive and
// unchanged.
std::vector<const RoguelikeMapRankReward*> RogueRankTiers(const RoguelikeMap& map, int mode) {
  std::vector<const RoguelikeMapRankReward*> tiers;
  for (const auto& tier : map.RoguelikeMapRankRewardList) {
    if (tier.ExtendIndex == mode) tiers.push_back(&tier);
  }
  // A tier without a range sorts as if it began at 0, which also keeps the read of the first bound
  // valid.
  const auto lower = [](const RoguelikeMapRankReward* tier) {
    return tier->RankRange.empty() ? 0 : tier->RankRange[0];
  };
  // Stable, so tiers with equal lower bounds keep their table order. The position after sorting
  // matters: SetRankAward picks the title picture by it.
  std::ranges::stable_sort(tiers, {}, lower);
  return tiers;
}

bool InRogueRankTier(const RoguelikeMapRankReward& tier, int ownIndex) {
  // With bounds {10, 50}, rows 11 to 49 match. The size test comes first because both bounds are
  // read, so a tier with fewer than two matches nobody.
  return tier.RankRange.size() >= 2 && tier.RankRange[0] < ownIndex && ownIndex < tier.RankRange[1];
}

int OwnRogueRankRow(const std::vector<UserRank>& entries, const std::string& userId) {
  int own = -1;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (entries[i].Userid == userId) own = i;
  }
  return own;
}

std::array<int64_t, 3> RogueRankCountdown(int64_t now, int64_t end) {
  // An end that has passed counts as zero minutes, and a started minute is dropped by the
  // division.
  const int64_t minutes = std::max<int64_t>(0, end - now) / kMinuteMs;
  // 1565 minutes give 1 day (1565 / 1440), 2 hours (26 % 24) and 5 minutes (1565 % 60).
  return {minutes / (24 * 60), minutes / 60 % 24, minutes % 60};
}

// The panel.

void RoguelikeRank::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, NullRank, CG_ButtonList, CG_Ranking, CG_Award, ButtonList, MyRanking, MyRankAwardList, RankName,
       ShowUpdateTime, OverTimeText, ButtonList_CurOld, CurrentLabel, PreviousLabel, OverTimeLabel, UseSprite,
       ChangeCurrent, ChangePrevious);
}

void RoguelikeRank::Init() {
  // One text carries all five names, split at commas: three modes, then the previous period, then
  // the current one. A translation must keep this order.
  NameList = Split(ResMgr::GetCodeTxt("provak_RLM_73", "困难模式,标准模式,继承模式,上期排名,本期排名"), ',');
  // Pads a shorter text with empty names, so the fixed indexes used here and in ChangeRank stay in
  // range.
  NameList.resize(5);
  TimeFormat = ResMgr::GetCodeTxt("provak_RLM_75", "{0}天{1}时{2}分");
  CurrentLabel->SetText(NameList[kCurrentName]);
  PreviousLabel->SetText(NameList[kPreviousName]);
  ZonList.clear();
  // A zone index anywhere in this panel means a position in this list, which follows the
  // dictionary's order. The pointers are borrowed from the library.
  for (const auto& [id, zone] : BaseDataLibrary::Instance().RoguelikeZonDic) ZonList.push_back(zone.get());
  for (int zone = 0; zone < kZones; ++zone) {
    for (int mode = 0; mode < kRankModes; ++mode) {
      // Zone 2 with mode 1 gives 2 * 3 + 1 = 7. ChangeRank uses the same sum to light the chosen
      // button.
      const size_t index = zone * kRankModes + mode;
      if (index >= ButtonList.size()) continue;
      // Only the last zone's two later modes have a button of their own.
      ButtonList[index]->GetNode()->SetActive(index == 7 || index == 8);
      const std::string size = zone < static_cast<int>(ZonList.size())
                                   ? fmt::format("{}x{}", ZonList[zone]->MapScale[0], ZonList[zone]->MapScale[1])
                                   : "";
      ButtonList[index]->SetButton(this, size, zone, mode);
    }
  }
}

// The period is reset first because ChangeRank reads isCurRank for both key and title. ChangeOld
// runs without animation here, so it loads nothing itself and the ranking is looked up once.
void RoguelikeRank::OpenView(int zoneIndex, int mode) {
  SetVisible(true);
  ReportLoaded();
  ShowOverTime = false;
  ChangeOld(false, false);
  ChangeRank(zoneIndex, mode, false);
  Anim_ShowView.Kill();
  // Has to follow ChangeRank: its unanimated path sets the ranking and award groups to full alpha,
  // which would spoil the fades started below.
  for (const Ref<CanvasGroup>& group : {CG_ButtonList, CG_Ranking, CG_Award}) group->SetAlpha(0);
  Anim_ShowView = Tween::Sequence(this).Insert(0.1f, Tween::Fade(CG_ButtonList, 1, 0.4f));
  // The shown buttons stack from the top and slide in one after another.
  int shown = 0;
  for (const Ref<RoguelikeRank_SelectButton>& button : ButtonList) {
    if (!button->GetNode()->IsActive()) continue;
    Node& node = *button->GetNode();
    // The count covers active buttons only, so hidden ones leave no gap. The first sits at y -5,
    // the second at -67.5 - 5 = -72.5; both start at x -200, from where they slide in.
    node.SetAnchoredPosition({-200, -kButtonPitch * shown - kButtonTop});
    Anim_ShowView.Insert(0.1f + 0.05f * shown++, Tween::AnchorPosX(&node, 0.5f, 0.25f));
  }
  // The column's height follows the number of shown buttons: two make 2 * 67.5 - 0.5 = 134.5.
  CG_ButtonList->GetNode()->SetSizeDelta({193, kButtonPitch * shown - 0.5f});
  Anim_ShowView.Insert(0.4f, Tween::Fade(CG_Ranking, 1, 0.3f)).Insert(0.45f, Tween::Fade(CG_Award, 1, 0.3f));
}

// Switches the period's look and isCurRank. With animation the ranking is reloaded when the slide
// ends; without it, the caller must call ChangeRank afterwards.
void RoguelikeRank::ChangeOld(bool isOld, bool animated) {
  Anim_ChangeCurOld.Kill();
  isCurRank = !isOld;
  // Sprites 2 and 3 are the current button's chosen and unchosen faces, 4 and 5 the previous
  // button's. Entries 0 and 1 of the same list belong to the countdown label.
  ButtonList_CurOld[0]->Background()->SetSprite(UseSprite.at(isCurRank ? 2 : 3));
  ButtonList_CurOld[1]->Background()->SetSprite(UseSprite.at(isCurRank ? 5 : 4));
  // Dark on the lit button, light on the raised one.
  CurrentLabel->SetColor(Theme::GetColor(isCurRank ? "ink" : "muted"));
  PreviousLabel->SetColor(Theme::GetColor(isCurRank ? "muted" : "ink"));
  // The chosen button stands at 4 and the other at -4. For the previous period, button 1 gives
  // false == false, hence 4.
  const auto shownY = [this](int button) { return (button == 0) == isCurRank ? 4.0f : -4.0f; };
  if (!animated) {
    for (int i = 0; i < 2; ++i) {
      Node& node = *ButtonList_CurOld[i]->GetNode();
      node.SetAnchoredPosition({node.AnchoredPosition().x, shownY(i)});
    }
    return;
  }
  Anim_ChangeCurOld = Tween::Sequence(this)
                          .Insert(0, Tween::AnchorPosY(ButtonList_CurOld[0]->GetNode(), shownY(0), 0.25f))
                          .Insert(0, Tween::AnchorPosY(ButtonList_CurOld[1]->GetNode(), shownY(1), 0.25f))
                          .OnComplete(this, [this] { ChangeRank(m_MapIndex, m_SetMode, true); });
}

// Turns a choice into CurMapData and RankKey, then hands over to UpRankData. The key is the map
// id, an underscore and the mode; NullRankKey means that there is no ranking to look up.
void RoguelikeRank::ChangeRank(int zoneIndex, int mode, bool animated) {
  // Out-of-range input falls to the nearest valid mode or zone, so NameList and the button sum can
  // use the fields unchecked.
  m_SetMode = std::clamp(mode, 0, kRankModes - 1);
  m_MapIndex = std::clamp(zoneIndex, 0, kZones - 1);
  for (int i = 0; i < static_cast<int>(ButtonList.size()); ++i) {
    ButtonList[i]->SetSelect(i == m_MapIndex * kRankModes + m_SetMode);
  }
  RoguelikeDataProxy& rogue = *Model().RoguelikeData();
  CurMapData =
      m_MapIndex < static_cast<int>(ZonList.size()) ? rogue.GetRoguelikeMap(ZonList[m_MapIndex]->MapId) : nullptr;
  // Reset before the early returns, so a zone without a map or a map without a predecessor ends up
  // as "no ranking" instead of keeping the last key.
  RankKey = NullRankKey;
  if (!CurMapData) {
    RankName->SetText("");
    return UpRankData(animated);
  }
  const std::vector<int>& scale = CurMapData->MapScaleArray;
  RankName->SetText(fmt::format("{}x{}{}·{}", scale.size() > 0 ? scale[0] : 0, scale.size() > 1 ? scale[1] : 0,
                                NameList[m_SetMode], NameList[isCurRank ? kCurrentName : kPreviousName]));
  const RoguelikeMap* ranked = CurMapData;
  if (isCurRank) {
    RankKey = fmt::format("{}_{}", CurMapData->MapID, m_SetMode);
  } else if (!CurMapData->PrevMapID.empty()) {
    RankKey = fmt::format("{}_{}", CurMapData->PrevMapID, m_SetMode);
    // The previous period is judged by the previous map's flags, while CurMapData stays on the
    // current map and goes on supplying the title, the reward tiers and the countdown.
    ranked = rogue.GetRoguelikeMap(CurMapData->PrevMapID);
  } else {
    return UpRankData(animated);
  }
  const std::vector<int> flags = ranked ? ranked->ExtendRank : std::vector<int>{};
  // A mode counts as ranked only with a non-zero flag in ExtendRank. A map that was not found has
  // no flags, so it loses its key here as well.
  if (m_SetMode >= static_cast<int>(flags.size()) || flags[m_SetMode] == 0) RankKey = NullRankKey;
  UpRankData(animated);
}

// Draws the ranking named by RankKey, or asks for it and returns. On the asking path the two
// groups are left at alpha 0 and their old contents stay in place.
void RoguelikeRank::UpRankData(bool animated, bool justArrived) {
  Anim_UpRank.Kill();
  CG_Ranking->SetAlpha(0);
  CG_Award->SetAlpha(0);
  const UserRankAll* page = nullptr;
  if (RankKey != NullRankKey) {
    const auto* found = Model().RoguelikeData()->UserRankAllDic.Find(RankKey);
    page = found ? found->get() : nullptr;
    // A ranking that has just come is shown even when its time is old, or every reply would ask again.
    if (!justArrived && (!page || !IsRankFresh(page->milliseconds, ServerTime()))) {
      // Splits at the first underscore, so a key "12_1" sends "12" and 1. A map id must therefore
      // not contain an underscore itself.
      const size_t split = RankKey.find('_');
      NotificationHandler::Send("RoguelikeRank",
                                {RankKey.substr(0, split), ParseInt(RankKey.substr(split + 1)), isCurRank ? 0 : 1, 1});
      return;
    }
  }
  const bool hasRank = page != nullptr;
  ShowUpdateTime->GetNode()->SetActive(hasRank);
  OverTimeLabel->GetNode()->SetActive(hasRank);
  NullRank->SetActive(!hasRank);
  CG_Ranking->GetNode()->SetActive(hasRank);
  CG_Award->GetNode()->SetActive(hasRank);
  if (!hasRank) {
    ShowOverTime = false;
    return;
  }
  // The returned row counts from 0 within the listed entries and is -1 for a player who is not
  // among them. This row, not the stored rank, decides which tier gets the mark.
  const int own = MyRanking->SetList(isCurRank, page->userRank ? &*page->userRank : nullptr, page->userRankList);
  const int mode = ParseInt(RankKey.substr(RankKey.find('_') + 1));
  const std::vector<const RoguelikeMapRankReward*> tiers =
      CurMapData ? RogueRankTiers(*CurMapData, mode) : std::vector<const RoguelikeMapRankReward*>{};
  // Runs over the slots, not the tiers: spare slots are set to their empty look, and tiers beyond
  // the last slot are not shown.
  for (int i = 0; i < static_cast<int>(MyRankAwardList.size()); ++i) {
    if (i < static_cast<int>(tiers.size())) {
      MyRankAwardList[i]->SetRankAward(tiers[i], i, InRogueRankTier(*tiers[i], own), !isCurRank);
    } else {
      MyRankAwardList[i]->SetRankAward(nullptr, 0, false, false);
    }
  }
  const int64_t now = ServerTime();
  ShowOverTime = CurMapData && CurMapData->State == 1 && now < CurMapData->EndTimeT;
  OverTimeLabel->SetSprite(UseSprite.at(ShowOverTime ? 0 : 1));
  if (ShowOverTime) {
    // Any value above kCountdownStep makes the next fixed step write the text at once; starting
    // from 0 would leave it outdated for a whole step.
    CurNextUp = 999;
  } else {
    OverTimeText->SetText("");
  }
  ShowUpdateTime->SetText(ResMgr::GetCodeTxt("provak_RLM_74", "数据最后更新时间：") +
                          GameManager::Instance->GetServerTime(page->milliseconds).Format("yyyy/MM/dd HH:mm"));
  if (animated) {
    Anim_UpRank =
        Tween::Sequence(this).Insert(0, Tween::Fade(CG_Ranking, 1, 0.25f)).Insert(0, Tween::Fade(CG_Award, 1, 0.25f));
  } else {
    CG_Ranking->SetAlpha(1);
    CG_Award->SetAlpha(1);
  }
}

// Idle unless UpRankData found a running period. After the end is reached, the countdown writes
// zeros until UpRankData decides again.
void RoguelikeRank::OnFixedStep() {
  if (!ShowOverTime || !CurMapData) return;
  CurNextUp += Time::FixedDelta();
  if (CurNextUp <= kCountdownStep) return;
  CurNextUp = 0;
  const auto [days, hours, minutes] = RogueRankCountdown(ServerTime(), CurMapData->EndTimeT);
  OverTimeText->SetText(FormatText(TimeFormat, days, hours, minutes));
}

void RoguelikeRank::OnPanelClose() {
  UIPanel::OnPanelClose();
  isClosing = false;
  SetVisible(false);
}

// A selector button.

void RoguelikeRank_SelectButton::Bind(Binder& bind) { BIND(bind, ButtonImage, ArrowTip, ButtonAreaText, ButtonClick); }

// Must come before SetSelect, which reads the two sprites and the arrow's tween set up here.
void RoguelikeRank_SelectButton::SetButton(RoguelikeRank* panel, const std::string& zoneSize, int zoneIndex,
                                           int setMode) {
  MyRoguelikeRank = panel;
  ButtonAreaText->SetText(zoneSize);
  index = zoneIndex;
  mode = setMode;
  UseSprite = {RoguelikeSceneController::GetTypeRes(fmt::format("Roguelike_Ranking_Button_{}_Normal", mode)),
               RoguelikeSceneController::GetTypeRes(fmt::format("Roguelike_Ranking_Button_{}_Select", mode))};
  // Built once and kept paused, so repeated setup adds no second loop. The arrow swings between x
  // 75 and 70 while its button is selected.
  if (!Anim_Arrow) {
    Node& arrow = *ArrowTip->GetNode();
    Anim_Arrow = Tween::Sequence(this)
                     .Insert(0, Tween::AnchorPosX(&arrow, 75, 0.5f))
                     .Insert(0.5f, Tween::AnchorPosX(&arrow, 70, 0.5f))
                     .Loops(-1)
                     .KeepAlive()
                     .Pause();
  }
}

void RoguelikeRank_SelectButton::SetSelect(bool selected) {
  ArrowTip->GetNode()->SetActive(selected);
  selected ? Anim_Arrow.Play() : Anim_Arrow.Pause();
  ButtonImage->SetSprite(UseSprite.at(selected ? 1 : 0));
}

// Passes only zone and mode; the period stays whichever the panel shows.
void RoguelikeRank_SelectButton::ButtonClick() { MyRoguelikeRank->ChangeRank(index, mode, true); }

// The list.

void RoguelikeRank_Ranking::Bind(Binder& bind) { BIND(bind, ListMask, Text_MyRank, TmpNull); }

int RoguelikeRank_Ranking::SetList(bool isCurrent, const UserRank* ownEntry, const std::vector<UserRank>& entries) {
  Anim_Arrow.Kill();
  // The rows are filled by a callback that runs again as they recycle, so it must read from
  // members that outlive this call and not from the caller's page.
  entries_ = entries;
  own_ = OwnRogueRankRow(entries_, std::to_string(Model().PlayerData()->Uid));
  ListMask->Show<RoguelikeRank_Ranking_Label>(static_cast<int>(entries_.size()),
                                              [this](RoguelikeRank_Ranking_Label& row, int index) {
                                                // The callback sees own_ and entries_ as they are
                                                // when a row is filled, so both have to be set
                                                // before Show.
                                                Ref<Image> highlight = row.Set(index == own_, &entries_[index]);
                                                if (index != own_) return;
                                                Tween::KillAll(highlight.Get());
                                                highlight->SetColor(Color::White());
                                                // The pulse is tied to the image itself, which lets
                                                // Set stop it by that image when the row is reused
                                                // for another entry.
                                                Tween::Sequence(highlight.Get())
                                                    .Insert(0, Tween::Fade(highlight, 0.5f, 1))
                                                    .Insert(1, Tween::Fade(highlight, 1, 1))
                                                    .Loops(-1);
                                              });
  CheckListPost(own_, isCurrent, static_cast<int>(entries_.size()));
  // The previous period has no own-place row; the list takes its room.
  Node& place = *Text_MyRank->GetNode()->Parent();
  place.SetActive(isCurrent);
  ListMask->GetNode()->SetOffsetMin({ListMask->GetNode()->OffsetMin().x, isCurrent ? 70.0f : 0.0f});
  if (isCurrent) {
    // An own entry with an empty id means that the player has no place, the same as no entry at
    // all; dashes are shown then.
    const bool placed = ownEntry && !ownEntry->Userid.empty();
    Text_MyRank->SetText(placed ? PlaceText(ownEntry->Rank) : "———");
    Text_MyRank->SetColor(placed ? Color::Hex(kOwnColor) : Color::White());
  }
  TmpNull->SetActive(entries_.empty());
  return own_;
}

// The list starts at the top; a row of the player's that lies below what shows is brought into view.
void RoguelikeRank_Ranking::CheckListPost(int index, bool, int count) {
  // Counts whole rows only. With room for 10 rows and 50 entries, row 20 scrolls to 20, while row
  // 45 scrolls to 40, so the last page stays full.
  const int shown = static_cast<int>(ListMask->GetNode()->Size().y / kRowPitch);
  if (index < 0 || index < shown) return ListMask->JumpTo(0);
  ListMask->JumpTo(std::min(index, std::max(0, count - shown)));
}

Ref<Image> RoguelikeRank_Ranking_Label::Set(bool isOwn, const UserRank* entry) {
  // A recycled row may still be pulsing from its time as the player's own, so the tween is stopped
  // before the colour is reset.
  Tween::KillAll(BackGround.Get());
  BackGround->SetColor(Color::White());
  BackGround->GetNode()->SetActive(isOwn);
  // An entry without a name or an id gets placeholders in all three texts, so that no half-filled
  // row appears.
  if (!entry || entry->Name.empty() || entry->Userid.empty()) {
    Text_Rank->SetText("??");
    Text_Name->SetText("Null");
    Text_Score->SetText("??????");
  } else {
    Text_Rank->SetText(PlaceText(entry->Rank));
    Text_Name->SetText(BlockWords::Instance().CheckAndReplace(entry->Name));
    Text_Score->SetText(std::to_string(entry->Score));
  }
  Text_Rank->SetColor(isOwn ? Color::Black() : Color::White());
  Text_Name->SetColor(isOwn ? Color::Black() : Color::Hex(kOtherColor));
  Text_Score->SetColor(isOwn ? Color::Black() : Color::Hex(kOtherColor));
  return BackGround;
}

void RoguelikeRank_Ranking_Label::Bind(Binder& bind) { BIND(bind, BackGround, Text_Rank, Text_Name, Text_Score); }

// A reward tier.

void RoguelikeRank_RankAward::Bind(Binder& bind) {
  BIND(bind, Object_Null, Object_Label, ItemRoot, Buffer_Item, SetTip, TitleImage);
}

// Fills one slot. A null tier shows the empty face and returns at once; the old cards stay under
// the hidden label until the slot is next filled.
void RoguelikeRank_RankAward::SetRankAward(const RoguelikeMapRankReward* tier, int index, bool isPlayersTier,
                                           bool isOld) {
  Object_Null->SetActive(!tier);
  Object_Label->SetActive(tier != nullptr);
  if (!tier) return;
  TitleImage->SetSprite(RoguelikeSceneController::GetTypeRes(fmt::format("Roguelike_RankAward_Title_{}", index)));
  if (!Anim_Arrow) {
    SetTip->SetColor(Color::White());
    Anim_Arrow = Tween::Sequence(this)
                     .Insert(0, Tween::Fade(SetTip, 0.5f, 1))
                     .Insert(1, Tween::Fade(SetTip, 1, 1))
                     .Loops(-1)
                     .KeepAlive();
  }
  SetTip->GetNode()->SetActive(isPlayersTier);
  if (isPlayersTier) {
    Anim_Arrow.Restart();
  } else {
    Anim_Arrow.Pause();
  }
  // The row goes back to its start, and the holders of the last filling return to the pool, before
  // new cards are drawn from it.
  ItemRoot->SetAnchoredPosition({0, 0});
  while (ItemRoot->ChildCount() > 0) ItemRoot->Child(0)->SetParent(Buffer_Item.Get());
  // Amounts are matched to resources by position, so a list of any other length is left out
  // entirely. Zero amounts get no card, yet the index still names the right resource.
  if (tier->PriceReward.size() == kOutsideResources) {
    for (int i = 0; i < kOutsideResources; ++i) {
      if (tier->PriceReward[i] <= 0) continue;
      ItemSmallBox* card = GetSetItemBox(isOld);
      card->SetRes(i, tier->PriceReward[i], 0.8f);
      card->SetCount(tier->PriceReward[i]);
      card->DescribeOnTap();
    }
  }
  for (const auto& [itemId, count] : tier->ItemReward) {
    ItemSmallBox* card = GetSetItemBox(isOld);
    card->SetItemData(itemId);
    card->SetCount(count);
    card->DescribeOnTap();
  }
  if (!tier->Charid.empty()) {
    ItemSmallBox* card = GetSetItemBox(isOld);
    card->SetDoll(tier->Charid);
    card->SetCount(0);
    card->DescribeOnTap();
  }
}

ItemSmallBox* RoguelikeRank_RankAward::GetSetItemBox(bool isOld) {
  // The pool keeps a spare holder to copy.
  if (Buffer_Item->ChildCount() <= 1) Buffer_Item->Child(0)->Clone(Buffer_Item.Get());
  // The pool must start with at least one holder. One is taken only after the copy above, so it
  // never runs empty.
  Node* holder = Buffer_Item->Child(0);
  holder->SetParent(ItemRoot.Get());
  // A lone child is the mark for a past period. The new card is moved in front of it, giving the
  // order that the lines below rely on: card at 0, mark at 1.
  if (holder->ChildCount() == 1) {
    Node* card = Instantiate("Prefabs/General/ItemSmallBox", holder);
    card->SetSiblingIndex(0);
    card->SetLocalScale(0.55f);
  }
  holder->Child(1)->SetActive(isOld);
  return holder->Child(0)->Require<ItemSmallBox>();
}

}  // namespace velkars
