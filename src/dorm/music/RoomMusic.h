#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "engine/media/Sound.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "model/archive/Music.h"
#include "ui/music/MusicItem.h"
#include "ui/music/MusicShelf.h"

namespace velkars {

class Button;
class CanvasGroup;
class MusicDeck;

// A track that can become the room's music; a locked one plays only as a preview.
class RoomMusicItem : public MusicItem {
 public:
  void SetLock(bool locked);
  bool IsUnlocked() const { return isUnlocked; }

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfLock;
  bool isUnlocked = false;
};

// Plays the music of the room on screen: the own room's track, a visited room's, or the dorm's own music.
class RoomMusicManager : public Component {
 public:
  void SetPlayerMusic();
  void SetVisitMusic();
  // Answers the cue's length, or none when nothing plays; the loop is off meanwhile.
  std::optional<int> Play(const std::string& music, int start, Playback& playback);
  bool IsDefault() const { return isDefault; }
  const std::string& Playing() const { return cue_; }

  void Bind(Binder& bind) override;

  std::string CurMusic;
  int CurFloor = -1;
  int State = 0;

 private:
  void PlayRoomTrack(const std::string& music);
  void PlayDefault();
  void OnFrame() override;
  void OnDisable() override;

  Playback playback_;
  std::string cue_;
  bool defaultSet = false;
  bool isDefault = false;
  bool loopenabled = false;
};

// The tracks that can become the room's music: browsed with a turning disc, played, and set with a request.
class RoomBGMPlayer : public PopupWindow {
 public:
  static constexpr int kPreviewMilliseconds = 30000;

  void OpenView();
  void CloseView();
  void OnItemClick(MusicItem& row);
  void OnBtnLeftClick();
  void OnBtnRightClick();
  void Resume();
  void Down();
  void Drag();
  void Up();
  void OnBtnConfirm();
  Ref<MusicItem> Current() const { return shelf_.Current(); }
  const std::vector<Ref<MusicItem>>& Rows() const { return shelf_.Rows(); }
  int PlayTime() const { return shelf_.PlayTime(); }

  void Bind(Binder& bind) override;

 private:
  void SetRightInfo();
  void Play(int64_t start, bool pause);
  void UICdPlay(bool play);
  void MoveTo();
  void OnFrame() override;
  bool IsMusicUnlock(const std::string& music) const;
  // A locked track plays only its first seconds.
  std::optional<int> StartTrack(const std::string& cue, int start, Playback& playback) const;

  Ref<CanvasGroup> RightCG;
  Ref<Node> TrfPreviewIcon;
  Ref<RoomMusicItem> MusicItemPre;
  Ref<Button> BtnSetBGM;

  std::optional<Music> music_;
  std::vector<MusicData> showList;
  bool inpreview = false;
  MusicShelf shelf_{*this, [this](const std::string& cue, int start, Playback& playback) {
                      return StartTrack(cue, start, playback);
                    }};
};

}  // namespace velkars
