#pragma once

#include <string>
#include <vector>

#include "engine/media/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "model/archive/Music.h"

namespace velkars {

class Image;
class Slider;
class Text;

// The chosen track's half of a music player: its disc and sleeve, its number, title and author, the seek bar and
// the play button. The player owns what plays; the deck shows it.
class MusicDeck : public Component {
 public:
  // "03:05"; there is no hour field.
  static std::string getTime(int64_t milliseconds);
  // Where a list of tracks scrolls to for a row.
  static float ListOffset(int row);

  // Shows the track at its start and turns the disc into place; `turned` runs once it has, unless the turn is killed.
  Tween ShowTrack(const MusicData& track, Callback<> turned);
  // The pause face and a spinning disc, or the play face and a still one.
  void ShowPlaying(bool playing);
  void ShowTotal(int64_t milliseconds);
  // Back at the start: the bar at 0 and "00:00".
  void ShowStart();
  // The time under the bar while it is held.
  void ShowHeld(int64_t length);
  // Moves the bar and the time with the playback; true once it has reached `length`.
  bool Follow(const Playback& playback, int64_t length, bool held);
  float BarValue() const;

  void Bind(Binder& bind) override;

  Ref<Slider> TimeBar;

 private:
  void OnFrame() override;

  Ref<Node> RectCD, RectCover;
  Ref<Image> ImageMusicCD, ImageMusicCover, ImageBtnPlayState;
  Ref<Text> TextNum, TextMusicName, TextAuthor, TextCurrTime, TextTotalTime;
  std::vector<SpritePtr> SpriteArray;  // The play button's two faces.
  float SpinSpeed = 90;
  bool spinning_ = false;
};

}  // namespace velkars
