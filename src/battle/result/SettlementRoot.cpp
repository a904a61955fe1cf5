/*
 * Steps a battle or mop-up result from the grade screen to the dolls' cards. InitSettlement stores
 * the settlements and resets the card view before ResultView plays the outcome, and the first tap
 * then opens the cards. Rewards are counted by a separate call, so showing the screen applies
 * nothing. The card view reads its settlement back from the root's ListSettlement, which must
 * therefore be filled first.
 */
#include "battle/result/SettlementRoot.h"

#include "app/Game.h"
#include "app/audio/CVManager.h"
#include "engine/anim/Animator.h"
#include "model/GameDataCache.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/Settlement.h"
#include "ui/dolls/DollExCard.h"

namespace velkars {
namespace {

constexpr int kBattleSource = 6;
constexpr int kWorstVictory = 2, kWorstGrade = 4;

void CheckCampClear() {
  GameDataCache& cache = GameDataCache::Instance();
  const std::string& eventId = Model().ActiveStageData()->ActiveEventID;
  // An event missing from the list is left alone, and the contains check keeps at() from throwing
  // on it.
  if (cache.CampaignClearList.contains(eventId) && !cache.CampaignClearList.at(eventId))
    cache.SendCampClearInfo(eventId);
}

}  // namespace

REGISTER_COMPONENT(SettlementRoot);
REGISTER_COMPONENT(ResultView);

void SettlementRoot::Bind(Binder& bind) {
  BIND(bind, BtnNext, ImgMask, ResultViewController, DollExViewController, TapNext);
}

void SettlementRoot::InitSettlement(const Settlements& list, bool isAutoSave, bool isSaveSuccess) {
  GameDataCache& cache = GameDataCache::Instance();
  ListSettlement = list;
  isMopUp_ = cache.MopResult;
  std::ranges::copy(list, std::back_inserter(cache.listTotalSettlement));
  DollExViewController->IsAutoSave = isAutoSave;
  DollExViewController->IsSaveSucess = isSaveSuccess;
  // Hidden before the result view starts, because ShowDollExView does nothing while the cards are
  // visible, and an ungraded result opens them at once.
  DollExViewController->SetVisible(false);
  SetVisible(true);
  BtnNext->SetVisible(true);
  ImgMask->SetActive(false);
  // An empty list makes at(0) throw.
  ResultViewController->InitResultView(*list.at(0));
}

void SettlementRoot::ApplySettlements() { CountSettlements(ListSettlement, isMopUp_); }

void SettlementRoot::CountSettlements(const Settlements& list, bool isMopUp) {
  for (const auto& settlement : list) {
    Model().UpdateUserSettlement(*settlement, kBattleSource);
    if (isMopUp) break;
  }
}

void SettlementRoot::OnRepeatRefused() {
  if (IsVisible()) DollExViewController->EndSeries();
}

void SettlementRoot::Close() {
  DollExViewController->DollExController->DestroyAllDollCard();
  SetVisible(false);
}

void SettlementRoot::TapNext() {
  // A copy, since the action usually sets its successor.
  if (const auto action = nextAction_) action();
}

void SettlementRoot::ShowTip(const Settlement& settlement) {
  // Text that is no number counts as 0 and shows nothing. Code 2 gives "tarmeln_0050" and code 6
  // "tarmeln_0054"; 2 and 3 also run the campaign check.
  const int code = TryParseInt(settlement.Code).value_or(0);
  if (code < 2 || code > 6) return;
  Toast(CodeText(fmt::format("tarmeln_{:04}", 48 + code)));
  if (code <= 3) CheckCampClear();
}

void ResultView::Bind(Binder& bind) {
  BIND(bind, SettlementController, DollExViewController, AnimBattleResult, ResultArt, TxtBattleResult);
  BIND(bind, TxtEvaluationLevel, TxtEvaluationWord, Tinted, GradeColors, ShowDollExView);
}

void ResultView::InitResultView(const Settlement& settlement) {
  const bool hasGrade = settlement.Grade >= 1 && settlement.Grade <= kWorstGrade;
  SetVisible(true);
  ResultArt->SetActive(hasGrade);
  PlaySound(settlement);
  // With a grade outside 1 to 4 there is no art to wait for, so the cards follow without a tap.
  if (!hasGrade) return ShowDollExView();
  SetImgAboutBattleResul(settlement.Grade);
  SettlementController->OnNextTap(Owned([this] {
    AnimBattleResult->Play("Docked");
    ShowDollExView();
  }));
}

// Needs a grade from 1 to 4: grade 3 reads as a defeat, with the text "result.grade3" and
// GradeColors[2].
void ResultView::SetImgAboutBattleResul(int grade) {
  const bool isVictory = grade <= kWorstVictory;
  TxtBattleResult->SetText(CodeText(isVictory ? "result.victory" : "result.defeat"));
  TxtEvaluationWord->SetText(CodeText(isVictory ? "result.victoryWord" : "result.defeatWord"));
  TxtEvaluationLevel->SetText(CodeText(fmt::format("result.grade{}", grade)));
  for (const Ref<Graphic>& graphic : Tinted) {
    // Keeps each graphic's own transparency, which the grade's colour would otherwise replace.
    const float alpha = graphic->Alpha();
    graphic->SetColor(GradeColors.at(grade - 1));
    graphic->SetAlpha(alpha);
  }
  AnimBattleResult->Play("In");
  AudioManager::PlayerMusic(isVictory ? "205_Battle_Win" : "206_Battle_Lose");
}

void ResultView::PlaySound(const Settlement& settlement) {
  std::vector<std::string> levelled;
  for (const DollSimpleData& doll : settlement.UserDolls) {
    // Works only while the doll data still holds the levels from before the battle: a doll at 31
    // here and 30 there has levelled, equal levels have not.
    if (doll.Lv > Model().DollData()->getDolls(doll.CharID).Lv) levelled.push_back(doll.CharID);
  }
  CVPlayer::Instance->PlayEndBattleSequence(levelled, settlement.Grade <= kWorstVictory);
}

void ResultView::ShowDollExView() {
  if (!DollExViewController->IsVisible())
    DollExViewController->InitDollExView(SettlementController->ListSettlement.at(0));
}

}  // namespace velkars
