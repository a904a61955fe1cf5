#pragma once

#include <optional>
#include <vector>

#include "engine/media/Sound.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "model/archive/Music.h"

namespace velkars {

class CanvasGroup;
class Image;
class MusicItem;
class Slider;
class Text;

// The music page: the tracks on the left, and the chosen one's disc, cover, seek bar and buttons on the right. While
// a track plays the background music rests; closing the page brings it back. Nothing of it is kept.
class MusicController : public Component {
 public:
  // "03:05"; there is no hour field.
  static std::string getTime(int64_t milliseconds);
  // Where the list scrolls to for a row.
  static float ListOffset(int row);

  void OpenView();
  void CloseView();
  void OnItemClick(MusicItem& row);
  void OnBtnLeftClick();
  void OnBtnRightClick();
  void Resume();
  void Down();
  void Drag();
  void Up();
  void SetTime();
  void Play(int64_t start, bool pause);
  void UICdPlay(bool play);

  bool IsOpen() const;
  // Fades the page out, then calls back.
  void FadeOut(Callback<> then);
  MusicItem* Current() const { return currMusicItem.Get(); }
  const std::vector<Ref<MusicItem>>& Rows() const { return MusicItemList; }
  const Playback& Track() const { return playback_; }

  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;
  void SetRightInfo();
  void MoveTo();
  void StopTrack();
  void ShowEnd();

  Ref<CanvasGroup> CGRoot;
  Ref<Node> RectCD, RectCover, TrfRoot, TrfPlayer;
  Ref<Image> ImageMusicCD, ImageMusicCover, ImageBtnPlayState;
  Ref<Text> TextNum, TextMusicName, TextAuthor, TextCurrTime, TextTotalTime;
  Ref<MusicItem> MusicItemPre;
  Ref<Slider> TimeBar;
  std::vector<SpritePtr> SpriteArray;  // The play button's two faces.
  float SpinSpeed = 90;

  std::optional<Music> music_;
  std::vector<Ref<MusicItem>> MusicItemList;
  Ref<MusicItem> currMusicItem;
  Playback playback_;
  int lengthMilliseconds_ = 0;  // Of the track that plays; 0 while none does.
  std::string cueName_;
  bool isSet = false, spinning_ = false;
  Tween turn_;  // The disc's turn that starts a chosen track.
};

}  // namespace velkars
