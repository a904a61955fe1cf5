/*
 * Forwards the music page's input and frame calls to shelf_, and itself handles opening, closing
 * and fading. OpenView reads the track list, builds one row per track and fades the page in.
 * CloseView drops rows and list, so the next opening reads them again. FadeOut only changes the
 * alpha: the page still counts as open until CloseView runs.
 */
#include "archive/myroom/MusicController.h"

#include "app/Game.h"
#include "engine/ui/Ui.h"
#include "ui/music/MusicDeck.h"
#include "ui/music/MusicItem.h"

namespace velkars {

REGISTER_COMPONENT(MusicController);

void MusicController::Bind(Binder& bind) {
  BIND(bind, CGRoot, MusicItemPre);
  shelf_.Bind(bind);
  BIND(bind, OnBtnLeftClick, OnBtnRightClick, Resume);
}

bool MusicController::IsOpen() const { return GetNode()->IsActive(); }

void MusicController::FadeOut(Callback<> then) {
  // Stops a fade-in from OpenView that is still running, so that two tweens do not pull at the
  // same alpha.
  Tween::KillAll(CGRoot.Get());
  Tween::Fade(CGRoot, 0, 0.2f).OnComplete(std::move(then));
}

// A missing or negative length becomes nullopt, so the shelf has one failure to test for; a length
// of 0 passes as it is.
std::optional<int> MusicController::StartTrack(const std::string& cue, int start, Playback& playback) {
  const std::optional<int> length = AudioManager::PlayerOtherMusic(cue, start, playback);
  if (!length || *length < 0) return std::nullopt;
  return length;
}

void MusicController::OpenView() {
  if (!music_) {
    music_ = MusicShelf::ReadTrackList();
    // Without a track list the page stays inactive, so IsOpen stays false and the next OpenView
    // tries the read again.
    if (!music_) return;
  }
  if (!music_->defaultMusic.empty()) AudioManager::PlayerMusic(music_->defaultMusic);
  // Rows left from an earlier opening go first, or each track would be listed twice.
  shelf_.DestroyRows();
  for (const MusicData& track : music_->MusicList)
    shelf_.AddRow(*MusicItemPre, track, {this, &MusicController::OnItemClick});
  shelf_.ListenToBar();
  Node& list = shelf_.List();
  list.SetAnchoredPosition({list.AnchoredPosition().x, 0});
  shelf_.Deck().GetNode()->SetActive(false);
  CGRoot->SetAlpha(0);
  GetNode()->SetActive(true);
  Tween::Fade(CGRoot, 1, 0.2f);
}

void MusicController::CloseView() {
  shelf_.Close();
  GetNode()->SetActive(false);
  shelf_.DestroyRows();
  music_.reset();
  AudioManager::CurBGM_Play();
}

void MusicController::OnItemClick(MusicItem& row) {
  if (shelf_.Choose(row)) SetRightInfo();
}

void MusicController::SetRightInfo() { shelf_.ShowChosen(); }
void MusicController::UICdPlay(bool play) { shelf_.UICdPlay(play); }
void MusicController::Play(int64_t start, bool pause) { shelf_.Play(start, pause); }
void MusicController::OnFrame() { shelf_.OnFrame(); }
void MusicController::Down() { shelf_.Down(); }
void MusicController::Drag() { shelf_.Drag(); }
void MusicController::Up() { shelf_.Up(); }
void MusicController::SetTime() { shelf_.SetTime(); }
void MusicController::Resume() { shelf_.Resume(); }

void MusicController::OnBtnLeftClick() { shelf_.Step(-1); }
void MusicController::OnBtnRightClick() { shelf_.Step(1); }

void MusicController::MoveTo() { shelf_.MoveTo(); }

}  // namespace velkars
