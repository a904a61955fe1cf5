#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/media/Sound.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tween.h"
#include "model/archive/Music.h"

namespace velkars {

class Binder;
class Component;
class MusicDeck;
class MusicItem;
class Node;

// What the archive's music page and the dorm's room music player do alike: the rows, the chosen track and its
// playback on the deck, the seek bar, and stepping through the list. The player says how a cue starts.
class MusicShelf {
 public:
  // Starts the cue `start` milliseconds in, into `playback`; answers how long it plays, or none when it does not.
  using Starter = std::function<std::optional<int>(const std::string& cue, int start, Playback& playback)>;

  MusicShelf(Component& owner, Starter start);

  // The downloaded track list; none when the file is missing or cannot be read.
  static std::optional<Music> ReadTrackList();

  // The template's list content and deck.
  void Bind(Binder& bind);

  // A row for the track, cloned from `model` under the list, which tells `chosen` when it is tapped.
  MusicItem& AddRow(const MusicItem& model, const MusicData& track, Callback<MusicItem&> chosen);
  // The seek bar's press, drag and release go to Down, Drag and Up.
  void ListenToBar();
  void DestroyRows();
  // Makes the row the chosen one; false when it already was.
  bool Choose(MusicItem& row);
  // The chosen track on the deck, which starts it once its disc has turned.
  void ShowChosen();
  void UICdPlay(bool play);
  void Play(int64_t start, bool pause);
  // Follows the playback; at the end the track goes back to its start and rests there.
  void OnFrame();
  void Resume();
  void Down() { isSet = true; }
  void Drag();
  void Up();
  // Plays from where the bar was let go, when a track is loaded.
  void SetTime();
  // The row before (-1) or after (1) the chosen one, round the list; none with fewer than two rows or none chosen.
  Ref<MusicItem> Neighbour(int step) const;
  // Scrolls the list to the chosen row.
  void MoveTo();
  // Chooses the row before (-1) or after (1) the chosen one, as a tap on it does, and scrolls to it.
  void Step(int by);
  // Stops the track and forgets the chosen row.
  void Close();

  Ref<MusicItem> Current() const { return currMusicItem; }
  const std::vector<Ref<MusicItem>>& Rows() const { return MusicItemList; }
  const Playback& Track() const { return playback_; }
  int PlayTime() const { return playTime; }
  MusicDeck& Deck() const { return *TrfPlayer; }
  Node& List() const { return *TrfRoot; }

 private:
  void StopTrack();

  Component& owner_;
  Starter start_;
  Ref<Node> TrfRoot;
  Ref<MusicDeck> TrfPlayer;
  std::vector<Ref<MusicItem>> MusicItemList;
  Ref<MusicItem> currMusicItem;
  Playback playback_;
  int playTime = 0;  // Of the track that plays; 0 while none does.
  std::string cueName_;
  bool isSet = false;
  Tween turn_;  // The disc's turn that starts a chosen track.
};

}  // namespace velkars
