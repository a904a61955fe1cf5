/*
 * Plays a room's background track and runs the window in which the player tries tracks and picks
 * one. The window's shelf starts tracks through StartTrack, which borrows the manager's own
 * playback, so trying a track replaces the room's music instead of sounding over it. Closing the
 * window calls SetPlayerMusic, which brings back the stored track and its loop. Choosing a track
 * only sends a request; the manager reads the result from the room data.
 */
#include "dorm/music/RoomMusic.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "dorm/DormSceneRoot.h"
#include "engine/ui/Ui.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/music/MusicDeck.h"

namespace velkars {

REGISTER_COMPONENT(RoomMusicItem);
REGISTER_COMPONENT(RoomMusicManager);
REGISTER_COMPONENT(RoomBGMPlayer);

namespace {

DormDataProxy& RoomMusicDorm() { return *Model().RoomData(); }
Ref<RoomMusicManager> Manager() {
  DormSceneRoot* root = GameMediator::Shown<DormSceneRoot>();
  return root ? root->MusicManager : Ref<RoomMusicManager>();
}

// Preparing counts as sounding, so a track that is still loading is not started again.
bool Sounding(const Playback& playback) {
  const SoundStatus status = playback.Status();
  return status == SoundStatus::Playing || status == SoundStatus::Preparing;
}

}  // namespace

// Rows.

void RoomMusicItem::Bind(Binder& bind) {
  MusicItem::Bind(bind);
  BIND(bind, TrfLock);
}

void RoomMusicItem::SetLock(bool locked) {
  isUnlocked = !locked;
  TrfLock->SetActive(locked);
}

// The room's music.

void RoomMusicManager::Bind(Binder& bind) { BIND(bind, State); }

// Turning the loop off first keeps OnFrame from restarting a tried track when it ends. A missing
// or negative length counts as failure and leaves cue_ and the caller's playback as they were.
std::optional<int> RoomMusicManager::Play(const std::string& music, int start, Playback& playback) {
  loopenabled = false;
  playback_.Stop();
  const std::optional<int> length = AudioManager::PlayerOtherMusic(music, start, playback_);
  if (!length || *length < 0) return std::nullopt;
  cue_ = music;
  playback = playback_;
  return length;
}

void RoomMusicManager::PlayRoomTrack(const std::string& music) {
  playback_.Stop();
  if (AudioManager::PlayerOtherMusic(music, 0, playback_)) cue_ = music;
}

// Returns to the stored track of the own room, or to the default music when the room has no track
// or PlayerPlaced is false. A track that already sounds runs on without a break unless the floor
// differs from CurFloor; then it starts over and the floor is noted.
void RoomMusicManager::SetPlayerMusic() {
  const RoomData& room = RoomMusicDorm().PlayerRoomData;
  CurMusic = room.BGM;
  if (!room.PlayerPlaced || CurMusic.empty()) return PlayDefault();
  AudioManager::CurBGM_Pause();
  if (!Sounding(playback_) || cue_ != CurMusic) {
    PlayRoomTrack(CurMusic);
  } else if (room.Floor != CurFloor) {
    PlayRoomTrack(CurMusic);
    CurFloor = room.Floor;
  }
  isDefault = false;
  loopenabled = true;
}

// Unlike the own room's music, a visited room's track starts from the beginning at each call.
void RoomMusicManager::SetVisitMusic() {
  const RoomData& room = RoomMusicDorm().VisitRoomData;
  if (room.BGM.empty() || !room.PlayerPlaced) return PlayDefault();
  AudioManager::CurBGM_Pause();
  PlayRoomTrack(room.BGM);
  isDefault = false;
  loopenabled = true;
}

void RoomMusicManager::PlayDefault() {
  loopenabled = false;
  playback_.Stop();
  // An empty cue makes the next SetPlayerMusic start its track afresh and keeps OnFrame from
  // looping.
  cue_.clear();
  isDefault = true;
  // The dorm's own music is started from the configuration once; after that it only needs to be
  // resumed.
  if (defaultSet) return AudioManager::CurBGM_Play();
  AudioManager::PlayerMusic(TopBarManager::Instance().ConfigFor("DormScene", "MainView").BGM);
  defaultSet = true;
}

// Loops by starting the cue again once it has stopped or ended. A State other than 0 suspends
// this, as do the default music and a track being tried.
void RoomMusicManager::OnFrame() {
  if (State != 0 || isDefault || !loopenabled || cue_.empty()) return;
  const SoundStatus status = playback_.Status();
  if (status == SoundStatus::Stopped || status == SoundStatus::PlayEnd) PlayRoomTrack(cue_);
}

// The room's track ends with this component, and the music it had paused takes over again.
void RoomMusicManager::OnDisable() {
  loopenabled = false;
  playback_.Stop();
  AudioManager::CurBGM_Play();
}

// The player.

void RoomBGMPlayer::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RightCG, TrfPreviewIcon, MusicItemPre, BtnSetBGM);
  shelf_.Bind(bind);
  BIND(bind, OnBtnLeftClick, OnBtnRightClick, Resume, OnBtnConfirm, CloseView);
}

// BGMDic leads from the track to the item that unlocks it. The track is open when at least one is
// held; without an item record it stays locked.
bool RoomBGMPlayer::IsMusicUnlock(const std::string& music) const {
  const Item* item = Model().ItemData()->GetItem(RoomMusicDorm().BGMDic.ValueOr(music));
  return item && item->NowNum > 0;
}

// The list is built at the first opening and kept. If reading it fails, music_ stays empty and the
// next opening tries again.
void RoomBGMPlayer::OpenView() {
  if (!music_) {
    music_ = MusicShelf::ReadTrackList();
    if (!music_) return;
    for (const auto& [id, item] : RoomMusicDorm().BGMDic) {
      const auto track = std::ranges::find(music_->MusicList, id, &MusicData::music);
      // Tracks that BGMDic names but the track list lacks are left out.
      if (track != music_->MusicList.end()) showList.push_back(*track);
    }
    // A stable sort keeps tracks of equal index in the order of BGMDic.
    std::ranges::stable_sort(showList, {}, &MusicData::index);
    for (const MusicData& track : showList) shelf_.AddRow(*MusicItemPre, track, {this, &RoomBGMPlayer::OnItemClick});
    shelf_.ListenToBar();
  }
  for (const Ref<MusicItem>& row : shelf_.Rows()) {
    // Locks are set at each opening, since items may have been gained since the last one. The cast
    // relies on the rows being made from MusicItemPre, a RoomMusicItem.
    static_cast<RoomMusicItem&>(*row).SetLock(!IsMusicUnlock(row->data().music));
  }
  TopBarManager::Instance().HideTopBar();
  shelf_.Deck().GetNode()->SetActive(false);
  TrfPreviewIcon->SetActive(false);
  Present({this, &RoomBGMPlayer::CloseView});
}

void RoomBGMPlayer::CloseView() {
  if (auto row = shelf_.Current()) row->SetState(MusicItem::kNormal);
  shelf_.Close();
  TopBarManager::Instance().ShowTopBar();
  Dismiss();
  // Runs after the shelf has closed, so that the room's track is not started while the shelf still
  // plays. Without a dorm scene there is no manager to call.
  if (Ref<RoomMusicManager> manager = Manager()) manager->SetPlayerMusic();
}

void RoomBGMPlayer::OnItemClick(MusicItem& row) {
  if (shelf_.Choose(row)) SetRightInfo();
}

void RoomBGMPlayer::SetRightInfo() {
  if (!shelf_.Current()) return;
  const bool unlocked = static_cast<RoomMusicItem&>(*shelf_.Current()).IsUnlocked();
  RightCG->SetAlpha(unlocked ? 1 : 0.5f);
  BtnSetBGM->SetInteractable(unlocked);
  // inpreview has to match the new row before ShowChosen, because StartTrack reads it when the
  // shelf starts a track.
  inpreview = !unlocked;
  TrfPreviewIcon->SetActive(!unlocked);
  shelf_.ShowChosen();
}

// Starts the cue through the manager and reports how long the shelf should play it. A locked track
// of 45000 ms is reported as 30000, one of 20000 keeps its length, and an unlocked one is never
// shortened. The sound itself is not cut here; only the reported length changes.
std::optional<int> RoomBGMPlayer::StartTrack(const std::string& cue, int start, Playback& playback) const {
  playback.Stop();
  Ref<RoomMusicManager> manager = Manager();
  const std::optional<int> length = manager ? manager->Play(cue, start, playback) : std::nullopt;
  if (!length) return length;
  return inpreview && *length >= kPreviewMilliseconds ? kPreviewMilliseconds : *length;
}

void RoomBGMPlayer::UICdPlay(bool play) { shelf_.UICdPlay(play); }
void RoomBGMPlayer::Play(int64_t start, bool pause) { shelf_.Play(start, pause); }
// The end of a track, or of a preview, sets it back to its start.
void RoomBGMPlayer::OnFrame() { shelf_.OnFrame(); }
void RoomBGMPlayer::Resume() { shelf_.Resume(); }
void RoomBGMPlayer::Down() { shelf_.Down(); }
void RoomBGMPlayer::Drag() { shelf_.Drag(); }
void RoomBGMPlayer::Up() { shelf_.Up(); }
void RoomBGMPlayer::OnBtnLeftClick() { shelf_.Step(-1); }
void RoomBGMPlayer::OnBtnRightClick() { shelf_.Step(1); }

void RoomBGMPlayer::MoveTo() { shelf_.MoveTo(); }

void RoomBGMPlayer::OnBtnConfirm() {
  if (!shelf_.Current()) return;
  // CurMusic is left alone; SetPlayerMusic picks up the stored track when the window closes.
  NotificationHandler::Send("RoomSaveBgm", {RoomMusicDorm().PlayerRoomData.Floor, shelf_.Current()->data().music});
}

}  // namespace velkars
