#pragma once

#include <optional>
#include <vector>

#include "engine/media/Sound.h"
#include "engine/scene/Component.h"
#include "model/archive/Music.h"
#include "ui/music/MusicShelf.h"

namespace velkars {

class CanvasGroup;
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
  Ref<MusicItem> Current() const { return shelf_.Current(); }
  const std::vector<Ref<MusicItem>>& Rows() const { return shelf_.Rows(); }
  const Playback& Track() const { return shelf_.Track(); }

  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;
  void SetRightInfo();
  void MoveTo();

  Ref<CanvasGroup> CGRoot;
  Ref<MusicItem> MusicItemPre;

  std::optional<Music> music_;
  static std::optional<int> StartTrack(const std::string& cue, int start, Playback& playback);
  MusicShelf shelf_{*this, &MusicController::StartTrack};
};

}  // namespace velkars
