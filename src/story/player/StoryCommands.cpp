/*
 * Carries out the single story commands: backgrounds and movies, sounds, dolls, talk, narration,
 * shaking and masks. Each routine starts its tweens and waits as long as the story should pause,
 * and the player then takes the next line. A tap can stop a routine at any wait, so tweens that
 * must be completed or killed from outside are kept in members. A movie runs through three methods
 * joined by LoadMovie: ShowBg requests it, OnMovieBound starts it and WaitMovieEffect watches it.
 */
#include <cstdlib>

#include "app/Game.h"
#include "app/audio/CVManager.h"
#include "engine/core/Unicode.h"
#include "engine/core/Utf8.h"
#include "engine/media/MovieView.h"
#include "model/player/PlayerDataProxy.h"
#include "story/player/AVGManager.h"
#include "story/player/StoryText.h"
#include "story/player/StoryWidgets.h"

namespace velkars {
namespace {

// A line of 40 characters takes 40 x 0.03 = 1.2 seconds to type.
constexpr float kSecondsPerCharacter = 0.03f;
constexpr float kUnskippableMovieSeconds = 3;
constexpr float kAsideBackdropAlpha = 146 / 255.f;

bool IsBlank(const std::string& pictureId) { return pictureId == "NONE" || pictureId == "BG0101"; }

// Two fades on one target would fight over its alpha, so the old one is killed before its handle
// is replaced.
void Supersede(Tween& running, const Tween& next) {
  running.Kill();
  running = next;
}

}  // namespace

void AVGManager::SetBackground(const std::string& pictureId) {
  // A blank id hides the image but leaves its sprite in place, which FadeThrough later finds and
  // fades out.
  ImageBg->SetAlpha(IsBlank(pictureId) ? 0 : 1);
  backgroundId_ = IsBlank(pictureId) ? "" : pictureId;
  if (IsBlank(pictureId)) return;
  ImageBg->SetSprite(ResMgr::GetRes_AVG(pictureId));
  ImageBg->SetVisible(true);
}

Routine AVGManager::ShowBg(TalkData line) {
  for (StoryDoll* doll : Dolls()) {
    if (!doll->dollId.empty()) doll->Leave(false);
  }
  CloseTalkBox();
  if (Contains(line.ShowId, "CRI_")) {
    MovieController = MovieControllerPre.Instantiate(TrfMovieRoot.Get());
    // Set before the request, because OnMovieBound ignores an answer while this is false.
    LoadMovie = true;
    ResMgr::GetCriBinder(line.ShowId, {this, &AVGManager::OnMovieBound});
    co_await WaitMovieEffect();
  } else if (StoryBlur::IsKind(line.EffectType)) {
    SetBackground(line.ShowId);
    Blur_Movie->Run(1, 0);
    co_await Seconds(1);
  } else if (line.EffectType == "3") {
    co_await FadeThrough(line.ShowId);
  }
  co_await NextFrame();
}

// A picture hidden by a blank background still fades out first.
Routine AVGManager::FadeThrough(std::string pictureId) {
  // The first picture of a story has nothing to fade out and takes one second; a later change
  // takes two.
  if (ImageBg->GetSprite()) {
    Supersede(FataToTweener, Tween::Fade(ImageBg, 0, 1));
    co_await Seconds(1);
  }
  FataToTweener.Kill();
  SetBackground(pictureId);
  if (IsBlank(pictureId)) co_return;
  // SetBackground has just made the picture opaque, so it goes back to 0 before fading in.
  ImageBg->SetAlpha(0);
  FataToTweener = Tween::Fade(ImageBg, 1, 1);
  co_await Seconds(1);
}

void AVGManager::OnMovieBound(ArchiveBinder* binder) {
  // The story may have been ended while the movie was loading, and MovieController is then gone.
  if (!LoadMovie) return;
  if (!binder) {
    // Without a binder there is nothing to play, and clearing the flag lets WaitMovieEffect
    // finish.
    LoadMovie = false;
    return;
  }
  MovieController->SetActive(true);
  auto* player = MovieController->GetInChildren<MovieView>();
  player->SetFile(*binder, currTalkData->ShowId + ".usm");
  player->Start();
}

Routine AVGManager::WaitMovieEffect() {
  // Ends when OnMovieBound activates the movie or clears LoadMovie after a failure.
  co_await Until([this] { return !LoadMovie || MovieController->IsActive(); });
  for (float elapsed = 0; LoadMovie; elapsed += 0.1f) {
    const MovieStatus status = MovieController->GetInChildren<MovieView>()->Status();
    if (status == MovieStatus::PlayEnd || status == MovieStatus::Error) break;
    // The status is checked ten times a second. After about three seconds, clicking the movie
    // clears LoadMovie, which ends the loop.
    if (elapsed > kUnskippableMovieSeconds) {
      MovieController->Require<Button>()->Clicked.Set(this, [this] { LoadMovie = false; });
    }
    co_await Seconds(0.1f);
  }
  StopMovie();
}

void AVGManager::StopMovie() {
  LoadMovie = false;
  if (!MovieController) return;
  MovieController->DestroyNow();
  // The current line must still be the one that requested the movie, as its id names what to
  // unbind.
  ResMgr::UnbindCpk(currTalkData->ShowId);
}

Routine AVGManager::ShowBgEffect(TalkData line) {
  if (StoryBlur::IsKind(line.EffectType)) {
    Blur_Movie->Run(0, 1);
    co_await Seconds(1);
    // The blur rises for a second and then goes back while the last wait runs, two seconds in all.
    Blur_Movie->Run(1, 0);
  }
  co_await Seconds(1);
}

Routine AVGManager::PlaySound(TalkData line) {
  const std::vector<std::string> parts = Split(line.ShowId, '_');
  if (KindOf(line) == ShowType::Effect) {
    AudioManager::PlayerSoundEffects(line.ShowId);
  } else if (KindOf(line) == ShowType::Music) {
    AudioManager::PlayerMusic(line.ShowId);
  } else if (Contains(line.ShowId, "ARM") && parts.size() > 1) {
    CVManager::Instance->PlayCVSound(parts[0], parts[1]);
  } else {
    AudioManager::PlayCVSound_AVG(line.ShowId);
  }
  // Sounds are not waited for, so the story goes on while they play.
  co_await NextFrame();
}

// Two dolls that come or go together overlap, unless the second is the story's last line.
bool AVGManager::IsPairedWithNext(const TalkData& line) const {
  // talkDatasIndex already points at the next line. In a story of 10 lines, an index of 9 means
  // that the next is the last, and 9 + 1 >= 10 rules out a pair.
  if (talkDatasIndex + 1 >= std::ssize(talkDatas)) return false;
  const TalkData& next = talkDatas[talkDatasIndex];
  return KindOf(next) == ShowType::Doll && next.EffectType == line.EffectType;
}

Routine AVGManager::ShowDoll(TalkData line) {
  // Side "1" is the left doll; any other value means the right one.
  const bool isLeft = line.WhichSide == "1", isPaired = IsPairedWithNext(line);
  StoryDoll &doll = *Dolls()[isLeft ? 0 : 1], &other = *Dolls()[isLeft ? 1 : 0];
  if (line.EffectType == "1") {
    doll.Appear(line.ShowId);
    if (!isPaired) doll.CompleteMove();
    // A doll that comes alone takes the middle. With another on stage both move aside, and in a
    // pair each line moves its own doll.
    if (!isPaired && other.dollId.empty()) {
      doll.MoveTo(0);
    } else {
      doll.MoveAside();
      if (!isPaired) other.MoveAside();
    }
  } else if (line.EffectType == "2") {
    doll.Leave();
  } else {
    co_await NextFrame();
    co_return;
  }
  // The short wait lets the second doll of a pair start while the first is still moving.
  co_await Seconds(isPaired ? 0.2f : 1);
}

void AVGManager::CloseTalkBox() {
  TextName->SetText("");
  TextValue->SetText("");
  TrfTalkBox->SetActive(false);
  BtnOpenHis->SetVisible(false);
}

void AVGManager::HighlightSpeaker(const std::string& side) {
  // "1" lights the left doll, "2" the right, "4" both and "3" neither. Other values leave the
  // light as it was.
  if (side != "1" && side != "2" && side != "3" && side != "4") return;
  ImageDollLeft->Light(side == "1" || side == "4");
  ImageDollRight->Light(side == "2" || side == "4");
  if (side == "1" || side == "2") Dolls()[side == "2"]->GetNode()->SetAsLastSibling();
}

void AVGManager::FinishTyping(const std::string& text) {
  TextValue->SetText(text);
  BtnOpenHis->SetVisible(true);
  // The active tip is also the sign for CheckUpLastDataFinish that the typing is done.
  TrfTip->SetActive(true);
}

Routine AVGManager::ShowTalk(TalkData line) {
  TrfAsideBox->SetActive(false);
  ImageDownMask->SetVisible(!IsMarker(line));
  if (IsMarker(line)) {
    CloseTalkBox();
  } else {
    const std::string nickname = Model().PlayerData()->Nick;
    const std::string text = WithNickname(line.TalkValue, CheckEmoji(nickname) ? ".." : nickname);
    const std::string name = SpeakerName(line, nickname);
    TextName->SetText(name);
    // The mark beside the name would stand alone beside a line that nobody is named for.
    ImgNameMark->SetVisible(Unicode::HasVisible(Utf8::Decode(name)));
    HighlightSpeaker(line.WhichSide);
    TrfTalkBox->SetActive(true);
    if (!line.ShowId.empty()) AudioManager::PlayCVSound_AVG(line.ShowId);
    std::string typed;
    // The pieces are views, so text has to stay alive in this routine across the waits.
    for (const std::string_view character : SplitCharacters(text)) {
      TextValue->SetText(typed += character);
      co_await Seconds(kSecondsPerCharacter);
    }
    FinishTyping(text);
  }
  co_await NextFrame();
}

void AVGManager::ClearAsidePage() {
  // Killed rather than completed, as the slots they drive are hidden right after.
  AsideTalkTweener.Kill();
  AsideTalkScaleTweener.Kill();
  for (const Ref<Text>& slot : AsideTextList) slot->SetVisible(false);
  CurrAsideIndex = 0;
}

Routine AVGManager::ShowAsideTalk(TalkData line) {
  CloseTalkBox();
  // Narration fills the slots one after another. With three slots, the fourth line clears the page
  // and starts again at the first.
  if (IsMarker(line) || CurrAsideIndex >= AsideTextList.size()) ClearAsidePage();
  if (line.TalkValue == "NONE") {
    TrfAsideBox->SetActive(false);
    // "NONE" ends the narration, so its backdrop fades out and is hidden once it can't be seen.
    Supersede(NotHaveBgMaskTweener, Tween::Fade(ImageNotHaveBgMask, 0, 0.3f).OnComplete(this, [this] {
      ImageNotHaveBgMask->SetVisible(false);
    }));
  }
  if (IsMarker(line)) {
    co_await NextFrame();
    co_return;
  }
  // If that fade-out is still running, completing it hides the backdrop, and the check below then
  // fades it in afresh.
  NotHaveBgMaskTweener.Complete();
  if (!ImageNotHaveBgMask->IsVisible()) {
    ImageNotHaveBgMask->SetAlpha(0);
    ImageNotHaveBgMask->SetVisible(true);
    NotHaveBgMaskTweener = Tween::Fade(ImageNotHaveBgMask, kAsideBackdropAlpha, 0.3f);
  }
  TrfAsideBox->SetActive(true);
  ImageDownMask->SetVisible(false);
  // The previous line may still be fading in. It is brought to its end before these handles pass
  // to the next slot.
  AsideTalkTweener.Complete();
  AsideTalkScaleTweener.Complete();
  const Ref<Text> slot = AsideTextList.at(CurrAsideIndex++);
  slot->SetVisible(true);
  slot->SetText(WithNickname(line.TalkValue, Model().PlayerData()->Nick));
  slot->SetAlpha(0);
  slot->GetNode()->SetLocalScale({1.05f, 1.05f, 1});
  AsideTalkScaleTweener = Tween::Scale(slot, 1, 1);
  AsideTalkTweener = Tween::Fade(slot, 1, 2);
  if (!line.ShowId.empty()) AudioManager::PlayCVSound_AVG(line.ShowId);
  // The text fades for two seconds but the wait is one, so the tip appears while the last of the
  // fade runs.
  co_await Seconds(1);
  TrfAsideTip->SetParent(slot->GetNode());
  TrfAsideTip->SetActive(true);
}

Routine AVGManager::ShowShake(TalkData line) {
  const float written = std::strtof(line.Time.c_str(), nullptr);
  // Text that is no number gives 0, and negative, infinite or NaN values are turned into 0. There
  // is then no shake and no real wait.
  const float seconds = std::isfinite(written) && written > 0 ? written : 0;
  // Ends an earlier shake first, so the new one does not start from a displaced doll.
  SharkTweener.Complete();
  if (seconds > 0) SharkTweener = Tween::Shake(Dolls()[line.WhichSide != "1"], seconds, {20, 20, 0});
  co_await Seconds(seconds);
}

Routine AVGManager::ChangeBgMaskAla(TalkData line) {
  if (line.EffectType == "1" || line.EffectType == "2") {
    // Used as a target alpha below: "1" fades ImageMask and ImageHaveBgMask to 1 and
    // ImageNotHaveBgMask to 0, and "2" does the reverse.
    const bool hasBackground = line.EffectType == "1";
    ImageHaveBgMask->SetVisible(hasBackground);
    ImageNotHaveBgMask->SetVisible(!hasBackground);
    Supersede(MaskTweener, Tween::Fade(ImageMask, hasBackground, 0.5f));
    Supersede(HaveBgMaskTweener, Tween::Fade(ImageHaveBgMask, hasBackground, 0.5f));
    Supersede(NotHaveBgMaskTweener, Tween::Fade(ImageNotHaveBgMask, !hasBackground, 0.5f));
  }
  // The half-second fades go on while the next command runs.
  co_await NextFrame();
}

}  // namespace velkars
