/*
 * Loads the mode's home in stages and routes its buttons. LoadPanel covers the screen with BGMask
 * and waits for the background player, whose callback lifts the mask and requests the run.
 * LoadData draws the run and then requests the quest list and the ranking, which feed the
 * milestone cards and the rank texts. LoadPlayerData copies the run's state into the panel, and
 * that copy decides both how the buttons look and where OnBtnGo leads.
 */
#include "bossrush/main/BossRushMainPanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/StoryHooks.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/events/BossRushEventWindows.h"
#include "engine/core/DateTime.h"
#include "engine/media/MovieView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/GameDataCache.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/quest/QuestDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(BossRushBGPlayer);
REGISTER_COMPONENT(BossrushMilestoneCard);
REGISTER_COMPONENT(BossRushMainPanel);

namespace {

constexpr int kRushQuestType = 88, kPreviews = 3, kLastShownStage = 18;
constexpr char kNone[] = "----";

BossRushDataProxy& MainRush() { return *Model().BossRushData(); }
BossRushDetailRoot* MainRushRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

}  // namespace

void BossRushBGPlayer::Bind(Binder& bind) { BIND(bind, Player); }

// A movie that is already playing answers at once without storing anything. Otherwise the callback
// waits in CB, a single slot, so a second call made before the first has finished replaces the
// earlier callback.
void BossRushBGPlayer::LoadResource(Callback<> callBack) {
  if (Player && Player->Status() == MovieStatus::Playing) return callBack();
  // Stored before the request, so OnBound finds it even if the binder is delivered immediately.
  CB = std::move(callBack);
  ResMgr::GetCriBinder("BossRushBG", {this, &BossRushBGPlayer::OnBound});
}

void BossRushBGPlayer::OnBound(ArchiveBinder* binder) {
  if (!binder) {
    // CB is emptied before the call, so the callback runs once and may itself start another load
    // without its new callback being cleared. A failed bind still counts as finished, which keeps
    // the panel from waiting behind its mask.
    if (auto call = std::exchange(CB, nullptr)) call();
    return;
  }
  SetEnabled(true);
  Player->SetFile(*binder, MainRush().ConfigSet.Background + ".usm");
  Player->Start();
}

// Waits for the movie to be really playing, not merely started, before it reports; it then
// disables the component, since nothing is left to wait for.
void BossRushBGPlayer::OnFrame() {
  if (!CB || !Player || Player->Status() != MovieStatus::Playing) return;
  SetEnabled(false);
  std::exchange(CB, nullptr)();
}

void BossrushMilestoneCard::Bind(Binder& bind) {
  BIND(bind, ImgBG, ImgIcon, ImgArr, TxtScore, ArrRoot, GetRoot, BGSprites, ArrSprites, OnBtnCard);
}

// An unknown rankid leaves the card as it was. The quest may be missing too, in which case the
// reward is still shown but the card counts as not available.
void BossrushMilestoneCard::LoadData(int rankid) {
  const velkars::BossRushReward* reward = Lookup(MainRush().BossRushReward, rankid);
  if (!reward) return;
  const auto* quest = Model().QuestData()->BossRushQuestList.Find(reward->QuestId);
  questdata = quest ? *quest : nullptr;
  // Resource rewards name their icon directly, so "Res_X" loads "Icon_Res_X". Other ids go through
  // the item's own Icon field, and an id with no item keeps the previous picture.
  if (reward->ItemId.starts_with("Res_")) {
    ImgIcon->SetSprite(ResMgr::GetIcon("Icon_" + reward->ItemId));
  } else if (const Item* item = Model().ItemData()->GetItem(reward->ItemId)) {
    ImgIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  }
  TxtScore->SetNumber(reward->RankNum);
  // The card of rank 1 has no arrow.
  ShowArr(rankid != 1);
  available = questdata && questdata->Complete;
  // The bool serves as the index: sprite 0 while the quest is incomplete, sprite 1 once it is
  // complete.
  ImgBG->SetSprite(BGSprites.at(available));
  ImgArr->SetSprite(ArrSprites.at(available));
  GetRoot->SetActive(questdata && questdata->CompleteFlag == 1);
}

void BossrushMilestoneCard::ShowArr(bool b) { ArrRoot->SetActive(b); }

void BossrushMilestoneCard::OnBtnCard() {
  // A complete quest is submitted only while CompleteFlag is 0; at 1 the card already shows
  // GetRoot and a press does nothing.
  if (questdata && questdata->Complete && questdata->CompleteFlag == 0)
    NotificationHandler::Send("SubmitQuest", {questdata->QuestID});
}

void BossRushMainPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, ContentRoot, BGMask, ImgPreview, TxtLv, TxtHiScore, TxtRank, TxtPt, TxtTimeTip, BtnRush, BtnGo,
       BtnRushSprites, BtnGoSprites, PreviewEmpty, MilestoneCardObj, SRect, BGPlayer, OnBtnGo, OnBtnRush, OnBtnReatreat,
       OnBtnQuest, OnBtnInfo, OnBtnRank);
}

void BossRushMainPanel::LoadPanel() {
  Story().CheckFirstInScene(21);
  if (auto* root = MainRushRoot()) root->PanelState = BossRushDetailRoot::kMain;
  TxtTimeTip->SetText(BossRushText("Info_TimeTip"));
  BGMask->SetActive(true);
  Root->SetActive(true);
  BGPlayer->LoadResource({this, &BossRushMainPanel::OnResLoadEnd});
}

void BossRushMainPanel::OnResLoadEnd() {
  BGMask->SetActive(false);
  NotificationHandler::Send("BossRushInfo");
}

void BossRushMainPanel::LoadData() {
  LoadPlayerData();
  NotificationHandler::Send("GetBossrushQuestList", {kRushQuestType});
  NotificationHandler::Send("BossRushRank", {0});
  ReportLoaded();
}

void BossRushMainPanel::LoadPlayerData() {
  const BossRushDataProxy& run = MainRush();
  state = run.State;
  TxtHiScore->SetNumber(run.ScoreMax);
  if (state == BossRushState::GAME_NONE) {
    for (const Ref<Image>& preview : ImgPreview) {
      preview->SetVisible(true);
      preview->SetSprite(PreviewEmpty);
      preview->SetNativeSize();
    }
    TxtLv->SetText(kNone);
  } else {
    // Past stage 18 a single preview of the current theme stands for the run, and the other two
    // are hidden.
    if (run.StageNum > kLastShownStage) {
      ImgPreview.at(0)->SetVisible(true);
      ImgPreview.at(0)->SetSprite(BossRushSprite("Prev_" + run.GetCurrentThemeid()));
      ImgPreview.at(0)->SetNativeSize();
      for (int i = 1; i < kPreviews; ++i) ImgPreview.at(i)->SetVisible(false);
    } else {
      for (int i = 0; i < kPreviews; ++i) {
        const Ref<Image>& preview = ImgPreview.at(i);
        preview->SetVisible(true);
        // The previews run backwards from the current stage: at stage 2 they show stages 2 and 1,
        // and the third, stage 0, takes the empty picture. A stage without configuration is
        // treated the same way.
        const BossRushStageConfig* stage = Lookup(run.StageConfigDic, run.StageNum - i);
        preview->SetSprite(run.StageNum - i < 1 || !stage ? PreviewEmpty : BossRushSprite("Prev_" + stage->ThemeId));
        preview->SetNativeSize();
      }
    }
    TxtLv->SetText(fmt::format("L.{}", run.StageNum));
  }
  SetBtnState();
}

void BossRushMainPanel::LoadRankData() {
  const auto& own = MainRush().RankAll.userRank;
  // Rank is stored from 0 and shown from 1; a negative rank or a missing own entry shows the
  // dashes.
  TxtRank->SetText(own && own->Rank >= 0 ? std::to_string(own->Rank + 1) : kNone);
  TxtPt->SetText(own && own->Score >= 1 ? AmountText(own->Score) : kNone);
}

// Rewards are looked up by rank, so their keys must run from 1 to the number of rewards. Cards are
// created from the highest rank down on the first call that finds rewards. Later calls refresh
// those cards and skip a row that has none.
void BossRushMainPanel::UpdateMileStone() {
  const int rows = static_cast<int>(MainRush().BossRushReward.size());
  const bool making = CardDic.empty();
  for (int row = rows; row >= 1; --row) {
    if (making) CardDic[row] = MilestoneCardObj.Instantiate(ContentRoot.Get())->Require<BossrushMilestoneCard>();
    if (const auto card = CardDic.find(row); card != CardDic.end() && card->second) card->second->LoadData(row);
  }
  SRect->SetHorizontalPosition(0);
}

bool BossRushMainPanel::CheckTime(int64_t serverMilliseconds) {
  // The zone offset is in hours and is applied before the weekday is read. With an offset of 8,
  // Sunday 20:00 UTC is Monday 04:00 and counts as closed; from Monday 06:00 in that zone the
  // check passes again.
  const DateTime now = DateTime::FromUnixMs(serverMilliseconds, GameDataCache::Instance().TargetTimeZone * kHourMs);
  return !(now.DayOfWeek() == 1 && now.hour < 6);
}

bool BossRushMainPanel::CheckTime() const { return CheckTime(ServerTime()); }

void BossRushMainPanel::SetBtnState() {
  const bool open = CheckTime();
  const bool refused = state == BossRushState::GAME_NONE && !open;
  // Sprite 2 means a run exists, 1 that a new one can start and 0 that the week is closed. The
  // closed hours block starting a run but not going on with one, so only the case without a run
  // looks unavailable.
  BtnGo->Background()->SetSprite(BtnGoSprites.at(state != BossRushState::GAME_NONE ? 2 : open ? 1 : 0));
  BtnGo->SetLooksUnavailable(refused);
  ShowWipeUsable(open && MainRush().LastScoreMax >= 1);
}

// The unavailable image alone keeps a bright caption, which reads as a button that works.
void BossRushMainPanel::ShowWipeUsable(bool usable) {
  BtnRush->Background()->SetSprite(BtnRushSprites.at(usable ? 0 : 1));
  BtnRush->SetLooksUnavailable(!usable);
}

void BossRushMainPanel::OnBtnGo() {
  BossRushDetailRoot* root = MainRushRoot();
  if (!root) return;
  switch (state) {
    case BossRushState::GAME_NONE:
      // Time is checked again at the press because the week may have closed since the button was
      // drawn; if so, the button is redrawn as closed along with the message.
      if (CheckTime()) return root->LoadPanel("AreaSelectPanel");
      BtnGo->Background()->SetSprite(BtnGoSprites.at(0));
      BtnGo->SetLooksUnavailable(true);
      return Toast(BossRushText("Info_TimeUnavailable"));
    case BossRushState::GAME_CHOOSE_AREA:
      return root->OpenStartWords();
    default:
      return root->ContinueWin->OpenView();
  }
}

void BossRushMainPanel::OnBtnRush() {
  // The score is tested before the time, so a player with no earlier score gets that reason even
  // during the closed hours.
  if (MainRush().LastScoreMax < 1) return Toast(BossRushText("Info_WipeUnavailable"));
  if (CheckTime()) return NotificationHandler::Send("BossRushWipe");
  ShowWipeUsable(false);
  Toast(BossRushText("Info_TimeUnavailable"));
}

void BossRushMainPanel::OnBtnReatreat() { NotificationHandler::Send("BossRushRetreat"); }
void BossRushMainPanel::OnBtnQuest() {
  if (auto* root = MainRushRoot()) root->LoadPanel("QuestPanel");
}
void BossRushMainPanel::OnBtnInfo() {
  if (auto* root = MainRushRoot()) root->LoadPanel("InfoPanel");
}
void BossRushMainPanel::OnBtnRank() {
  if (auto* root = MainRushRoot()) root->LoadPanel("RankPanel");
}

}  // namespace velkars
