#include "dorm/music/RoomMusic.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Game.h"
#include "dorm/DormSceneRoot.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/ui/Ui.h"
#include "model/FileTool.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/music/MusicDeck.h"

namespace velkars {

REGISTER_COMPONENT(RoomMusicItem);
REGISTER_COMPONENT(RoomMusicManager);
REGISTER_COMPONENT(RoomBGMPlayer);

namespace {

constexpr char kTrackList[] = "myroom_musicplayer";

DormDataProxy& RoomMusicDorm() { return *Model().RoomData(); }
RoomMusicManager& Manager() { return *DormSceneRoot::Instance->MusicManager; }

ptrdiff_t RowOf(const std::vector<Ref<RoomMusicItem>>& rows, const MusicItem* row) {
  return std::ranges::find_if(rows, [row](const Ref<RoomMusicItem>& each) { return each.Get() == row; }) - rows.begin();
}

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
  cue_.clear();
  isDefault = true;
  if (defaultSet) return AudioManager::CurBGM_Play();
  AudioManager::PlayerMusic(TopBarManager::Instance().ConfigFor("DormScene", "MainView").BGM);
  defaultSet = true;
}

void RoomMusicManager::OnFrame() {
  if (State != 0 || isDefault || !loopenabled || cue_.empty()) return;
  const SoundStatus status = playback_.Status();
  if (status == SoundStatus::Stopped || status == SoundStatus::PlayEnd) PlayRoomTrack(cue_);
}

void RoomMusicManager::OnDisable() {
  loopenabled = false;
  playback_.Stop();
  AudioManager::CurBGM_Play();
}

// The player.

void RoomBGMPlayer::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, RightCG, TrfRoot, TrfPlayer, TrfPreviewIcon, MusicItemPre, BtnSetBGM);
  BIND(bind, OnBtnLeftClick, OnBtnRightClick, Resume, OnBtnConfirm, CloseView);
}

bool RoomBGMPlayer::IsMusicUnlock(const std::string& music) const {
  const Item* item = Model().ItemData()->GetItem(RoomMusicDorm().BGMDic.ValueOr(music));
  return item && item->NowNum > 0;
}

void RoomBGMPlayer::OpenView() {
  if (!music_) {
    const std::string text = FileTool::ReadStringFromFile(Files::Join(GameManager::Instance->UseResPath, kTrackList));
    if (text.empty() || text == FileTool::kNoFile) return;
    if (!Guard("reading the track list", [&] { music_ = Music::FromJson(Json::Parse(text)); })) return;
    for (const auto& [id, item] : RoomMusicDorm().BGMDic) {
      const auto track = std::ranges::find(music_->MusicList, id, &MusicData::music);
      if (track != music_->MusicList.end()) showList.push_back(*track);
    }
    std::ranges::stable_sort(showList, {}, &MusicData::index);
    for (const MusicData& track : showList) {
      auto* row = Clone(MusicItemPre.Get(), TrfRoot);
      row->GetNode()->SetName(fmt::format("Track{}", track.index));
      row->SetData(track);
      row->SetState(MusicItem::kNormal);
      row->Chosen = {this, &RoomBGMPlayer::OnItemClick};
      row->SetVisible(true);
      MusicItemList.emplace_back(row);
    }
    TrfPlayer->TimeBar->Pressed.Set(this, &RoomBGMPlayer::Down);
    TrfPlayer->TimeBar->Changed.Set(this, [this](float) { Drag(); });
    TrfPlayer->TimeBar->Released.Set(this, &RoomBGMPlayer::Up);
  }
  for (const Ref<RoomMusicItem>& row : MusicItemList) row->SetLock(!IsMusicUnlock(row->data().music));
  TopBarManager::Instance().HideTopBar();
  TrfPlayer->GetNode()->SetActive(false);
  TrfPreviewIcon->SetActive(false);
  Present({this, &RoomBGMPlayer::CloseView});
}

void RoomBGMPlayer::CloseView() {
  // A track chosen just before closing must not start once the room's music is back.
  turn_.Kill();
  if (currMusicItem) currMusicItem->SetState(MusicItem::kNormal);
  currMusicItem = nullptr;
  StopTrack();
  TrfPlayer->ShowPlaying(false);
  isSet = false;
  TopBarManager::Instance().ShowTopBar();
  Dismiss();
  Manager().SetPlayerMusic();
}

void RoomBGMPlayer::StopTrack() {
  Playback_.Stop();
  Playback_ = {};
  cueName_.clear();
  playTime = 0;
}

void RoomBGMPlayer::OnItemClick(MusicItem& row) {
  if (currMusicItem.Get() == &row) return;
  if (currMusicItem) currMusicItem->SetState(MusicItem::kNormal);
  currMusicItem = &row;
  row.SetState(MusicItem::kChosen);
  SetRightInfo();
}

void RoomBGMPlayer::SetRightInfo() {
  if (!currMusicItem) return;
  // The turn of a track chosen before starts nothing now.
  turn_.Kill();
  StopTrack();
  const bool unlocked = static_cast<RoomMusicItem&>(*currMusicItem).IsUnlocked();
  RightCG->SetAlpha(unlocked ? 1 : 0.5f);
  BtnSetBGM->SetInteractable(unlocked);
  inpreview = !unlocked;
  TrfPreviewIcon->SetActive(!unlocked);
  turn_ = TrfPlayer->ShowTrack(currMusicItem->data(), {this, [this] { Play(0, false); }});
  UICdPlay(true);
}

void RoomBGMPlayer::UICdPlay(bool play) {
  if (!currMusicItem) return;
  TrfPlayer->ShowPlaying(play);
  currMusicItem->SetState(play ? MusicItem::kPlaying : MusicItem::kChosen);
}

void RoomBGMPlayer::Play(int64_t start, bool pause) {
  if (!currMusicItem) return;
  Playback_.Stop();
  const std::string& cue = currMusicItem->data().music;
  const std::optional<int> length = Manager().Play(cue, static_cast<int>(start), Playback_);
  if (!length) return;
  cueName_ = cue;
  playTime = inpreview && *length >= kPreviewMilliseconds ? kPreviewMilliseconds : *length;
  AudioManager::CurBGM_Pause();
  TrfPlayer->ShowTotal(playTime);
  if (pause) Playback_.Pause();
}

void RoomBGMPlayer::OnFrame() {
  if (!TrfPlayer->Follow(Playback_, playTime, isSet)) return;
  // The end of a track, or of a preview, sets it back to its start.
  TrfPlayer->ShowStart();
  UICdPlay(false);
  Play(0, true);
}

void RoomBGMPlayer::Resume() {
  if (!currMusicItem) return;
  if (Playback_.IsPaused()) {
    UICdPlay(true);
    return Playback_.Resume();
  }
  UICdPlay(false);
  Playback_.Pause();
}

void RoomBGMPlayer::Down() { isSet = true; }

void RoomBGMPlayer::Drag() {
  if (isSet) TrfPlayer->ShowHeld(playTime);
}

void RoomBGMPlayer::Up() {
  isSet = false;
  if (cueName_.empty()) return;
  Play(static_cast<int64_t>(TrfPlayer->BarValue() * static_cast<float>(playTime)), false);
  UICdPlay(true);
}

void RoomBGMPlayer::OnBtnLeftClick() {
  if (!currMusicItem || MusicItemList.size() < 2) return;
  const auto at = RowOf(MusicItemList, currMusicItem.Get());
  OnItemClick(*MusicItemList[at == 0 ? MusicItemList.size() - 1 : at - 1]);
  MoveTo();
}

void RoomBGMPlayer::OnBtnRightClick() {
  if (!currMusicItem || MusicItemList.size() < 2) return;
  const auto at = RowOf(MusicItemList, currMusicItem.Get());
  OnItemClick(*MusicItemList[(at + 1) % MusicItemList.size()]);
  MoveTo();
}

void RoomBGMPlayer::MoveTo() {
  const auto row = RowOf(MusicItemList, currMusicItem.Get());
  Tween::AnchorPosY(TrfRoot, MusicDeck::ListOffset(static_cast<int>(row)), 0.2f);
}

void RoomBGMPlayer::OnBtnConfirm() {
  if (!currMusicItem) return;
  NotificationHandler::Send("RoomSaveBgm", {RoomMusicDorm().PlayerRoomData.Floor, currMusicItem->data().music});
}

}  // namespace velkars
