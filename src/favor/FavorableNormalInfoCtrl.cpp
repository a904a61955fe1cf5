/*
 * Works out a doll's favor progress and shows it in her block of the main view, together with her
 * speech bubble. The doll comes from the enclosing FavorableView, and SetUI refreshes the block
 * from it, cutting off any running line when the doll has changed. SetSpeek plays a voice and ties
 * the bubble's fades and typing to its length in one tween sequence. lockstate is set while a line
 * runs and cleared by the end of that sequence or by SetUI.
 */
#include "favor/FavorableNormalInfoCtrl.h"

#include "app/Game.h"
#include "app/audio/CVManager.h"
#include "engine/render/RenderAttributes.h"
#include "favor/FavorableSceneController.h"
#include "favor/FavorableSideButtons.h"
#include "favor/FavorableView.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"
#include "ui/RedIconCtrl.h"

namespace velkars {

namespace {

constexpr float kBubbleWidth = 429, kBubbleMargin = 50;
constexpr float kFadeSeconds = 0.3f, kTypeSeconds = 1.0f;

}  // namespace

REGISTER_COMPONENT(FavorableNormalInfoCtrl);

std::optional<FavorProgress> FavorProgressOf(const std::string& dollId) {
  const FavoriteProxy& favors = *Model().FavoriteData();
  const Favorite* row = favors.FindFavorite(dollId);
  if (!row) return std::nullopt;
  const auto state = favors.FindUserFavorite(dollId);
  FavorProgress progress;
  progress.level = state ? state->FavoriteLevel : 0;
  // There is no next level to count towards at the top, so the text stays empty and the bar is
  // full.
  if (progress.level >= row->TopLevel()) {
    progress.fill = 1;
    return progress;
  }
  const int points = state ? state->FavoriteNum : 0;
  // The table is keyed by the level to be reached, hence the + 1. A missing entry gives a target
  // of 0, which the test below keeps out of the division. With 30 points of 120 the text is
  // "30/120" and the fill 0.25.
  const int* needed = row->FavoriteLevel.Find(progress.level + 1);
  const int target = needed ? *needed : 0;
  progress.exp = fmt::format("{}/{}", points, target);
  progress.fill = target > 0 ? static_cast<float>(points) / static_cast<float>(target) : 0;
  return progress;
}

void FavorableNormalInfoCtrl::Bind(Binder& bind) {
  BIND(bind, RectRoot, CGRoot, CGDialogRoot, SpriteArray, ContentFrame, TrfRedIcon, TrfAVGRedIcon, ImageExpSlider,
       ImageSchool, TextFavorableLv, TextFavorableExp, TextCharName, TextDialog, BtnOpenFavorableInfo);
}

// Searched through the parents on each call and dereferenced at once, so this component must sit
// below a FavorableView.
FavorableView& FavorableNormalInfoCtrl::View() const { return *GetNode()->GetInParents<FavorableView>(); }

void FavorableNormalInfoCtrl::Init() {
  BtnOpenFavorableInfo->Clicked.Connect(this, &FavorableNormalInfoCtrl::OnBtnFavorableInfoClick);
}

void FavorableNormalInfoCtrl::OnBtnFavorableInfoClick() {
  const int mode = View().CurrType;
  if (mode == FavorableView::kBusy || mode == FavorableView::kStories) return;
  if (FavorableSceneController* root = View().Root()) root->LoadPanel("FavorableInfoView");
}

void FavorableNormalInfoCtrl::SetUI(bool setLockDef) {
  const auto pair = View().Doll();
  if (!pair) return;
  if (setLockDef) lockstate = false;
  const std::string& dollId = pair->Doll->CharID;
  // hisCharId starts empty, so the first doll passes through here too. The sequence is killed
  // before the bubble is cleared, so that it does not go on driving the text and alpha.
  if (dollId != hisCharId) {
    sq.Kill();
    sq = {};
    lockstate = false;
    TextDialog->SetText("");
    CGDialogRoot->SetAlpha(0);
    CVManager::Instance->StopCVSound();
  }
  hisCharId = dollId;
  if (const auto progress = FavorProgressOf(dollId)) {
    TextFavorableLv->SetText(fmt::format("Lv.{}", progress->level));
    TextFavorableExp->SetText(progress->exp);
    ImageExpSlider->SetFillAmount(progress->fill);
    TrfRedIcon->SetActive(RedIconCtrl::CheckFavoritesRedIconByCharId(dollId));
    TrfAVGRedIcon->SetActive(RedIconCtrl::CheckFavoritesAVGRedIconByCharId(dollId));
    View().RightButtonCtrl->BtnAVG->SetVisible(RedIconCtrl::CheckHasFavoritesAVGByCharId(dollId));
  } else {
    Log::Info("{}没有好感数据", dollId);
  }
  const int school = pair->Arms->Nationality();
  // Schools count from 1 and sprites from 0, so school 3 takes index 2. A value outside the array
  // leaves the sprite as it is.
  if (school >= 1 && school <= std::ssize(SpriteArray)) ImageSchool->SetSprite(SpriteArray.at(school - 1));
  TextCharName->SetText(pair->Arms->ArmsName);
}

void FavorableNormalInfoCtrl::SetSpeek(std::string value, const std::string& armsId, const std::string& cvType,
                                       bool willLock) {
  // Only callers that pass willLock respect the lock; the others go on and replace the running
  // line.
  if (willLock && lockstate) return;
  CGDialogRoot->SetAlpha(0);
  // Non-breaking spaces keep the text from wrapping at its spaces.
  value = Replace(value, " ", "\u00A0");
  lockstate = true;
  // The whole line is set just to measure it, so the bubble has its final height before typing
  // starts; the text is then emptied for the typing tween.
  TextDialog->SetText(value);
  ContentFrame->SetSize(Vec2(kBubbleWidth, TextDialog->PreferredHeight() + kBubbleMargin));
  TextDialog->SetText("");
  sq.Kill();
  const float length = CVManager::Instance->PlayCVSoundAndGetLength(armsId, cvType);
  // With a voice of 4 seconds the bubble fades in until 0.3, types from 0.3 to 1.3, starts to fade
  // out at 4.3 and ends at 4.6, when the lock is released.
  sq = Tween::Sequence(this)
           .Insert(0, Tween::Fade(CGDialogRoot, 1, kFadeSeconds))
           .Insert(kFadeSeconds, Tween::Type(TextDialog, value, kTypeSeconds))
           .Insert(length + kFadeSeconds, Tween::Fade(CGDialogRoot, 0, kFadeSeconds))
           .OnComplete(this, [this] {
             lockstate = false;
             TextDialog->SetText("");
             sq = {};
           });
}

bool FavorableNormalInfoCtrl::IsQuiet() const { return CGDialogRoot->Alpha() == 0; }

void FavorableNormalInfoCtrl::HideRewardDot() { TrfRedIcon->SetActive(false); }

}  // namespace velkars
