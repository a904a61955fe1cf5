/*
 * Plays the arrival of a recruited doll as a timed sequence of two steps, with looping smoke
 * beside it. Play stops what ran before, fills in the result, puts everything at its starting
 * values and only then builds the tweens. That order matters, because AnimStar and Step2 read
 * rare_ and dialogDec_ while building. Every sequence belongs to this view, so Stop ends them all,
 * whereas Complete finishes only the steps.
 */
#include "ui/reveal/GetView.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "app/audio/CVManager.h"
#include "engine/world/ParticleEmitter.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/recruit/DrawResult.h"
#include "model/text/StringsCache.h"

namespace velkars {

namespace {

constexpr int kEliteRarity = 3;
// By particle system, for the top rarity. The middle one's light is white.
constexpr const char* kGoldenLight[] = {"FFD16FA5", "FFA606FF", "FFCC26FF"};

}  // namespace

REGISTER_COMPONENT(GetView);

void GetView::Bind(Binder& bind) {
  BIND(bind, CvgStep0, CvgStep1, cvgStep2, cvgDialog, Smoke, RtfStep1StarRoot, rtfStep2StarRoot, ImgStep0Smoke0,
       ImgStep0Smoke1);
  BIND(bind, ImgStep1DollBg, ImgStep1Logo, ImgStep1Decoration, ImgStep1Decoration_Small, ImgStep1Btm, Step1Word, Light);
  BIND(bind, imgStep2Bg0, imgStep2Bg1, imgStep2Doll, imgStep2Icon, txtDollName, txtDialogContent, WordDollType);
}

void GetView::Play(const BuildResultEx& result, Callback<> onEnd) {
  // Tweens left from an earlier arrival would go on changing the values that Rewind sets.
  Stop();
  SetData(result);
  Rewind();
  CVManager::Instance->PlayCVSound(result.ArmsData->ArmsID, "Intro");
  // The smoke drifts on and starts over until the arrival is complete.
  smoke_ = Tween::Sequence(this)
               .Append(Tween::AnchorPosX(ImgStep0Smoke0, 3, 12))
               .Join(Tween::AnchorPosX(ImgStep0Smoke1, -682, 12))
               .Loops(-1);
  // The fade and the pause take 0.8 seconds together, after which Step1 begins.
  steps_ = Tween::Sequence(this)
               .Append(Tween::Fade(CvgStep0, 1, 0.3f))
               .AppendInterval(0.5f)
               .Append(Step1())
               .AppendCallback(this,
                               [this] {
                                 Smoke->SetActive(false);
                                 // The smoke loops without end, so it has to be stopped by hand
                                 // once it is hidden.
                                 smoke_.Kill();
                                 // These drift on when the steps are skipped.
                                 Tween::Sequence(this)
                                     .Insert(0.2f, Tween::AnchorPosX(imgStep2Bg1, -48, 7))
                                     .Insert(0.2f, Tween::AnchorPosY(imgStep2Bg0, 75, 8));
                               })
               .Append(Step2())
               .OnComplete(onEnd);
}

void GetView::Complete() {
  steps_.Complete();
  // The lights are particles and do not end with the tweens. Clearing them after completion also
  // covers lights that the skipped steps have just started.
  for (const Ref<ParticleEmitter>& light : Light) light->Clear();
}

void GetView::Stop() { Tween::KillAll(this); }

void GetView::SetData(const BuildResultEx& result) {
  const Arms& arms = *result.ArmsData;
  // Rarities outside 1 to 3 are pulled in, so 5 plays as the top rarity and 0 as the lowest.
  rare_ = std::clamp(result.DollData->BaseRare, 1, kEliteRarity);
  ResMgr::ShowArmPicture(ImgStep1DollBg.Get(), arms.InitialSkinid, ArmResourceType::Get);
  ResMgr::ShowArmPicture(imgStep2Doll.Get(), arms.InitialSkinid, ArmResourceType::Battle);
  imgStep2Doll->GetNode()->SetAnchoredPosition(ResMgr::GetTextureOffest(arms.InitialSkinid));
  txtDollName->SetText(KeltoHelper::ReplaceSpace(arms.ArmsName));
  dialogDec_ = KeltoHelper::ReplaceSpace(StringsCache::Instance().GetCVContentText(arms.ArmsID, "Intro"));
  if (dialogDec_.empty()) Log::Debug("---ArmsID:{}没有获取到描述文本---", arms.ArmsID);
  Step1Word->SetText(CodeText(rare_ == kEliteRarity ? "reveal.elite" : "reveal.arrival"));
  const std::string className = UnitTypeName(arms.CharClass);
  // The class is filled in last, so that returning here skips nothing but the icon and the class
  // word.
  if (className.empty()) return;
  imgStep2Icon->SetSprite(ResMgr::GetIcon("Icon_GetStep2_" + className));
  WordDollType->SetText(CodeText("reveal.class" + className));
}

void GetView::Rewind() {
  // The groups hide whole steps. The graphics below are hidden one by one as well, because they
  // fade in later than the group around them.
  for (const Ref<CanvasGroup>& group : {CvgStep0, CvgStep1, cvgStep2, cvgDialog}) group->SetAlpha(0);
  for (const Ref<Graphic>& graphic : std::initializer_list<Ref<Graphic>>{
           ImgStep1Logo, ImgStep1Btm, ImgStep1Decoration, ImgStep1Decoration_Small, Step1Word, imgStep2Bg0, imgStep2Bg1,
           imgStep2Icon, txtDollName, WordDollType}) {
    graphic->SetAlpha(0);
  }
  // These are the places from which the steps move: the logo slides from 0 to 352, and the small
  // decoration rises from -10 to 10.
  const std::pair<Ref<Image>, Vec2> places[] = {{ImgStep0Smoke0, {350, -164}}, {ImgStep0Smoke1, {700, -4}},
                                                {ImgStep1Logo, {0, 0}},        {ImgStep1Decoration_Small, {-60, -10}},
                                                {imgStep2Bg1, {48, 94.5f}},    {imgStep2Bg0, {0, -35}}};
  for (const auto& [image, place] : places) image->GetNode()->SetAnchoredPosition(place);
  ImgStep1Logo->GetNode()->SetLocalScale(Vec3(1.2f));
  imgStep2Doll->GetNode()->SetLocalScale(Vec3(1.2f));
  // Transparent black lets Step2 fade the doll in as a dark shape from 0.2 seconds and bring out
  // its colours from 0.4.
  imgStep2Doll->SetColor(Color(0, 0, 0, 0));
  txtDialogContent->SetText("");
  Smoke->SetActive(true);
}

// Times count from the start of the step, and the parts overlap. The logo appears while shrinking
// from 1.2 to 1, then slides aside from 0.6 seconds. With three stars the step lasts until 1.35:
// the last star starts at 0.85 + 0.2 and takes 0.3 to settle.
Tween GetView::Step1() {
  return Tween::Sequence(this)
      .Insert(0, Tween::Fade(CvgStep1, 1, 0.3f))
      .Insert(0.2f, Tween::Fade(CvgStep0, 0, 0.3f))
      .Insert(0.2f, Tween::Fade(ImgStep1Logo, 1, 0.2f))
      .Insert(0.2f, Tween::Scale(ImgStep1Logo, 1, 0.2f))
      .Insert(0.25f, Tween::Fade(ImgStep1Btm, 1, 0.2f))
      .Insert(0.6f, Tween::AnchorPosX(ImgStep1Logo, 352, 0.5f))
      .Insert(0.75f, Tween::Fade(Step1Word, 1, 0.2f))
      .Insert(0.75f, Tween::Fade(ImgStep1Decoration, 1, 0.2f))
      .Insert(0.85f, AnimStar(*RtfStep1StarRoot))
      .Insert(0.85f, Tween::Fade(ImgStep1Decoration_Small, 1, 0.2f))
      .Insert(0.85f, Tween::AnchorPosY(ImgStep1Decoration_Small, 10, 0.2f))
      .InsertCallback(1.05f, this, [this] { PlayLightParticle(); });
}

// The new step is fully visible at 0.2 seconds, just as the old one begins to fade, so no gap
// shows between them. Typing runs from 1.3 to 4.3 seconds, and the closing interval holds the
// finished picture until 8.2 before the end is reported.
Tween GetView::Step2() {
  return Tween::Sequence(this)
      .Insert(0, Tween::Fade(cvgStep2, 1, 0.2f))
      .Insert(0.2f, Tween::Fade(imgStep2Bg1, 1, 0.5f))
      .Insert(0.2f, Tween::Fade(imgStep2Bg0, 1, 0.6f))
      .Insert(0.2f, Tween::Fade(CvgStep1, 0, 0.3f))
      .Insert(0.2f, Tween::Fade(imgStep2Doll, 1, 0.3f))
      .Insert(0.2f, Tween::Scale(imgStep2Doll, 0.85f, 0.5f))
      .Insert(0.4f, Tween::Tint(imgStep2Doll, Color(1, 1, 1, 1), 0.3f))
      .Insert(0.7f, Tween::Fade(cvgDialog, 1, 0.3f))
      .Insert(0.7f, Tween::Fade(txtDollName, 1, 0.3f))
      .Insert(0.7f, Tween::Fade(imgStep2Icon, 1, 0.3f))
      .Insert(0.7f, Tween::Fade(WordDollType, 1, 0.5f))
      .Insert(1, AnimStar(*rtfStep2StarRoot))
      .Insert(1.3f, Tween::Type(txtDialogContent, dialogDec_, 3))
      .AppendInterval(3.9f);
}

// Builds the stars' entrance for one row, each star starting a little after the one before: at 0
// and 0.15 seconds for rarity 2, and at 0, 0.1 and 0.2 for rarity 3.
Tween GetView::AnimStar(Node& row) {
  const Tween sequence = Tween::Sequence(this);
  const std::vector<Image*> stars = row.GetAllInChildren<Image>(Search::All);
  for (int index = 0; index < std::ssize(stars); ++index) {
    Image* star = stars[index];
    star->SetVisible(index < rare_);
    if (index >= rare_) continue;
    // Rewind does not touch the stars, so their starting alpha and size are set here while the
    // sequence is being built.
    star->SetAlpha(0);
    star->GetNode()->SetLocalScale(Vec3(3));
    const float start = index * (rare_ == 2 ? 0.15f : 0.1f);
    sequence.InsertCallback(start, this, [] { AudioManager::PlayerSoundEffects(SoundType::ChouKa_Star); })
        .Insert(start, Tween::Fade(star, 1, 0.2f))
        .Insert(start, Tween::Scale(star, 1, 0.3f));
  }
  return sequence;
}

void GetView::PlayLightParticle() {
  // The lowest rarity gets neither the light nor its sound.
  if (rare_ < 2) return;
  AudioManager::PlayerSoundEffects(SoundType::ChouKa_ShingB);
  for (size_t index = 0; index < Light.size(); ++index) {
    Light[index]->GetNode()->Require<Graphic>()->SetColor(
        KeltoHelper::HexToColor(rare_ == kEliteRarity ? kGoldenLight[index % 3] : "FFFFFFFF"));
    Light[index]->Play();
  }
}

}  // namespace velkars
