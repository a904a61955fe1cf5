#pragma once

#include <optional>
#include <vector>

#include "engine/media/Sound.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "model/archive/Music.h"

namespace velkars {

class CanvasGroup;
class MusicDeck;
class MusicItem;

// The music page: the tracks on the left, and the chosen one's disc, cover, seek bar and buttons on the right. While
// a track plays the background music rests; closing the page brings it back. Nothing of it is kept.
class MusicController : public Component {
 public:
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
  Ref<Node> TrfRoot;
  Ref<MusicDeck> TrfPlayer;
  Ref<MusicItem> MusicItemPre;

  std::optional<Music> music_;
  std::vector<Ref<MusicItem>> MusicItemList;
  Ref<MusicItem> currMusicItem;
  Playback playback_;
  int lengthMilliseconds_ = 0;  // Of the track that plays; 0 while none does.
  std::string cueName_;
  bool isSet = false;
  Tween turn_;  // The disc's turn that starts a chosen track.
};

}  // namespace velkars
