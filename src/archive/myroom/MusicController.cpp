#include "archive/myroom/MusicController.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/ui/Ui.h"
#include "model/FileTool.h"
#include "ui/music/MusicDeck.h"
#include "ui/music/MusicItem.h"

namespace velkars {

namespace {

constexpr char kTrackList[] = "myroom_musicplayer";

}  // namespace

REGISTER_COMPONENT(MusicController);

void MusicController::Bind(Binder& bind) {
  BIND(bind, CGRoot, TrfRoot, TrfPlayer, MusicItemPre);
  BIND(bind, OnBtnLeftClick, OnBtnRightClick, Resume);
}

bool MusicController::IsOpen() const { return GetNode()->IsActive(); }

void MusicController::FadeOut(Callback<> then) {
  Tween::KillAll(CGRoot.Get());
  Tween::Fade(CGRoot, 0, 0.2f).OnComplete(std::move(then));
}

void MusicController::OpenView() {
  if (!music_) {
    const std::string text = FileTool::ReadStringFromFile(Files::Join(GameManager::Instance->UseResPath, kTrackList));
    if (text.empty() || text == FileTool::kNoFile) return;
    if (!Guard("reading the track list", [&] { music_ = Music::FromJson(Json::Parse(text)); })) return;
  }
  if (!music_->defaultMusic.empty()) AudioManager::PlayerMusic(music_->defaultMusic);
  for (const Ref<MusicItem>& row : std::exchange(MusicItemList, {})) row->GetNode()->DestroyNow();
  for (const MusicData& track : music_->MusicList) {
    MusicItem* row = Clone(MusicItemPre.Get(), TrfRoot);
    row->GetNode()->SetName(fmt::format("Track{}", track.index));
    row->SetData(track);
    row->SetState(MusicItem::kNormal);
    row->Chosen = {this, &MusicController::OnItemClick};
    row->SetVisible(true);
    MusicItemList.emplace_back(row);
  }
  TrfPlayer->TimeBar->Pressed.Set(this, &MusicController::Down);
  TrfPlayer->TimeBar->Changed.Set(this, [this](float) { Drag(); });
  TrfPlayer->TimeBar->Released.Set(this, &MusicController::Up);
  TrfRoot->SetAnchoredPosition({TrfRoot->AnchoredPosition().x, 0});
  TrfPlayer->GetNode()->SetActive(false);
  CGRoot->SetAlpha(0);
  GetNode()->SetActive(true);
  Tween::Fade(CGRoot, 1, 0.2f);
}

void MusicController::CloseView() {
  // A track chosen just before leaving must not start afterwards.
  turn_.Kill();
  GetNode()->SetActive(false);
  for (const Ref<MusicItem>& row : std::exchange(MusicItemList, {})) row->GetNode()->DestroyNow();
  currMusicItem = nullptr;
  music_.reset();
  StopTrack();
  TrfPlayer->ShowPlaying(false);
  isSet = false;
  AudioManager::CurBGM_Play();
}

void MusicController::StopTrack() {
  playback_.Stop();
  playback_ = {};
  cueName_.clear();
  lengthMilliseconds_ = 0;
}

void MusicController::OnItemClick(MusicItem& row) {
  if (currMusicItem.Get() == &row) return;
  if (currMusicItem) currMusicItem->SetState(MusicItem::kNormal);
  currMusicItem = &row;
  row.SetState(MusicItem::kChosen);
  SetRightInfo();
}

void MusicController::SetRightInfo() {
  if (!currMusicItem) return;
  turn_.Kill();
  StopTrack();
  turn_ = TrfPlayer->ShowTrack(currMusicItem->data(), {this, [this] { Play(0, false); }});
  UICdPlay(true);
}

void MusicController::UICdPlay(bool play) {
  if (!currMusicItem) return;
  TrfPlayer->ShowPlaying(play);
  currMusicItem->SetState(play ? MusicItem::kPlaying : MusicItem::kChosen);
}

void MusicController::Play(int64_t start, bool pause) {
  if (!currMusicItem) return;
  if (playback_.Status() == SoundStatus::Playing) playback_.Stop();
  const std::string& cue = currMusicItem->data().music;
  const std::optional<int> length = AudioManager::PlayerOtherMusic(cue, static_cast<int>(start), playback_);
  if (!length || *length < 0) return;
  cueName_ = cue;
  lengthMilliseconds_ = *length;
  AudioManager::CurBGM_Pause();
  TrfPlayer->ShowTotal(lengthMilliseconds_);
  if (pause) playback_.Pause();
}

void MusicController::OnFrame() {
  if (TrfPlayer->Follow(playback_, lengthMilliseconds_, isSet)) ShowEnd();
}

// The track goes back to its start and rests there; the player does not go on to another.
void MusicController::ShowEnd() {
  TrfPlayer->ShowStart();
  if (!currMusicItem) return;
  UICdPlay(false);
  Play(0, true);
}

void MusicController::Down() { isSet = true; }

void MusicController::Drag() {
  if (isSet) TrfPlayer->ShowHeld(lengthMilliseconds_);
}

void MusicController::Up() {
  isSet = false;
  SetTime();
}

void MusicController::SetTime() {
  if (cueName_.empty()) return;
  Play(static_cast<int64_t>(TrfPlayer->BarValue() * static_cast<float>(lengthMilliseconds_)), false);
  UICdPlay(true);
}

void MusicController::Resume() {
  if (playback_.IsPaused()) {
    UICdPlay(true);
    playback_.Resume();
    return;
  }
  UICdPlay(false);
  playback_.Pause();
}

void MusicController::OnBtnLeftClick() {
  if (!currMusicItem || MusicItemList.size() < 2) return;
  const auto at = std::ranges::find(MusicItemList, currMusicItem) - MusicItemList.begin();
  OnItemClick(*MusicItemList[at == 0 ? MusicItemList.size() - 1 : at - 1]);
  MoveTo();
}

void MusicController::OnBtnRightClick() {
  if (!currMusicItem || MusicItemList.size() < 2) return;
  const auto at = std::ranges::find(MusicItemList, currMusicItem) - MusicItemList.begin();
  OnItemClick(*MusicItemList[(at + 1) % MusicItemList.size()]);
  MoveTo();
}

void MusicController::MoveTo() {
  const auto row = std::ranges::find(MusicItemList, currMusicItem) - MusicItemList.begin();
  Tween::AnchorPosY(TrfRoot, MusicDeck::ListOffset(static_cast<int>(row)), 0.2f);
}

}  // namespace velkars
