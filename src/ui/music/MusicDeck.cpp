/*
 * Draws the state of a music player without controlling the sound. ShowTrack resets the deck,
 * animates disc and sleeve into place and reports when the turn is done. From then on the owner
 * calls Follow to move the bar with the playback, and ShowHeld while the bar is held. The spin
 * runs separately in OnFrame, as long as spinning_ is set.
 */
#include "ui/music/MusicDeck.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "ui/music/MusicItem.h"

namespace velkars {

namespace {

// These values are indexes into SpriteArray, so the play face must come first there.
enum Sprites { kPlayFace, kPauseFace };
constexpr float kRowStep = 111.67f;

}  // namespace

REGISTER_COMPONENT(MusicDeck);

void MusicDeck::Bind(Binder& bind) {
  BIND(bind, TimeBar, RectCD, RectCover, ImageMusicCD, ImageMusicCover, ImageBtnPlayState, TextNum, TextMusicName,
       TextAuthor, TextCurrTime, TextTotalTime, SpriteArray, SpinSpeed);
}

std::string MusicDeck::getTime(int64_t milliseconds) {
  // Minutes run on past 59: 3725000 ms gives "62:05".
  return fmt::format("{:02}:{:02}", milliseconds / 60000, milliseconds / 1000 % 60);
}

// Rows up to 3 need no scrolling; row 5 gives 2 * 111.67 = 223.34.
float MusicDeck::ListOffset(int row) { return row > 3 ? static_cast<float>(row - 3) * kRowStep : 0; }

Tween MusicDeck::ShowTrack(const MusicData& track, Callback<> turned) {
  // Movement left from an earlier track would otherwise work against the positions set below.
  Tween::KillAll(RectCD.Get());
  Tween::KillAll(RectCover.Get());
  ImageMusicCD->SetColor(Color(1, 1, 1, 0));
  ImageMusicCover->SetColor(Color(1, 1, 1, 0));
  RectCD->SetAnchoredPosition({45, 20});
  RectCD->SetLocalEuler({0, 0, 0});
  // The spin turns the image's node and the entrance turns RectCD, so both angles are reset.
  ImageMusicCD->GetNode()->SetLocalEuler({0, 0, 0});
  RectCover->SetAnchoredPosition({-7, 20});
  ImageMusicCD->SetSprite(ResMgr::GetIconOther(track.albumCover + "_cd"));
  ImageMusicCover->SetSprite(ResMgr::GetIconOther(track.albumCover + "_cover"));
  TextNum->SetText("NO." + MusicItem::Number(track.index));
  TextMusicName->SetText(track.musicTitle);
  TextAuthor->SetText(track.author);
  ShowStart();
  ImageBtnPlayState->SetSprite(SpriteArray.at(kPlayFace));
  GetNode()->SetActive(true);
  Tween::Fade(ImageMusicCover, 1, 0.3f);
  Tween::AnchorPosX(RectCover, -76, 0.3f);
  Tween::Fade(ImageMusicCD, 1, 0.5f);
  Tween::AnchorPosX(RectCD, 103, 0.5f);
  ShowPlaying(true);
  // The track starts when the disc has turned into place.
  return Tween::LocalRotate(RectCD, {0, 0, -10}, 0.5f).OnComplete(std::move(turned));
}

void MusicDeck::ShowPlaying(bool playing) {
  ImageBtnPlayState->SetSprite(SpriteArray.at(playing ? kPauseFace : kPlayFace));
  spinning_ = playing;
}

void MusicDeck::ShowTotal(int64_t milliseconds) { TextTotalTime->SetText(getTime(milliseconds)); }

void MusicDeck::ShowStart() {
  // Set without notifying, so that listeners do not take it for a seek by the player.
  TimeBar->SetValueWithoutNotify(0);
  TextCurrTime->SetText("00:00");
}

void MusicDeck::ShowHeld(int64_t length) {
  // The bar holds a fraction of the track: 0.5 of 200000 ms shows "01:40".
  TextCurrTime->SetText(getTime(static_cast<int64_t>(TimeBar->Value() * static_cast<float>(length))));
}

float MusicDeck::BarValue() const { return TimeBar->Value(); }

bool MusicDeck::Follow(const Playback& playback, int64_t length, bool held) {
  const SoundStatus status = playback.Status();
  // PlayEnd counts as playing so that a finished track can still reach the check against its
  // length below.
  const bool playing = (status == SoundStatus::Playing && !playback.IsPaused()) || status == SoundStatus::PlayEnd;
  // A held bar is left to the player's finger, and a length of 0 must not reach the division.
  if (held || !playing || length <= 0) return false;
  const int time = playback.PositionMilliseconds();
  TimeBar->SetValueWithoutNotify(static_cast<float>(time) / static_cast<float>(length));
  if (time >= length) return true;
  TextCurrTime->SetText(getTime(time));
  TextTotalTime->SetText(getTime(length));
  return false;
}

void MusicDeck::OnFrame() {
  // Scaled by the frame time, so the disc's speed does not depend on the frame rate.
  if (spinning_) ImageMusicCD->GetNode()->Rotate({0, 0, -SpinSpeed * Time::Delta()});
}

}  // namespace velkars
