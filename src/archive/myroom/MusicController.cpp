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
  BIND(bind, CGRoot, MusicItemPre);
  shelf_.Bind(bind);
  BIND(bind, OnBtnLeftClick, OnBtnRightClick, Resume);
}

bool MusicController::IsOpen() const { return GetNode()->IsActive(); }

void MusicController::FadeOut(Callback<> then) {
  Tween::KillAll(CGRoot.Get());
  Tween::Fade(CGRoot, 0, 0.2f).OnComplete(std::move(then));
}

std::optional<int> MusicController::StartTrack(const std::string& cue, int start, Playback& playback) {
  const std::optional<int> length = AudioManager::PlayerOtherMusic(cue, start, playback);
  if (!length || *length < 0) return std::nullopt;
  return length;
}

void MusicController::OpenView() {
  if (!music_) {
    const std::string text = FileTool::ReadStringFromFile(Files::Join(GameManager::Instance->UseResPath, kTrackList));
    if (text.empty() || text == FileTool::kNoFile) return;
    if (!Guard("reading the track list", [&] { music_ = Music::FromJson(Json::Parse(text)); })) return;
  }
  if (!music_->defaultMusic.empty()) AudioManager::PlayerMusic(music_->defaultMusic);
  shelf_.DestroyRows();
  for (const MusicData& track : music_->MusicList) {
    MusicItem* row = Clone(MusicItemPre.Get(), &shelf_.List());
    row->GetNode()->SetName(fmt::format("Track{}", track.index));
    row->SetData(track);
    row->SetState(MusicItem::kNormal);
    row->Chosen = {this, &MusicController::OnItemClick};
    row->SetVisible(true);
    shelf_.Add(*row);
  }
  MusicDeck& deck = shelf_.Deck();
  deck.TimeBar->Pressed.Set(this, &MusicController::Down);
  deck.TimeBar->Changed.Set(this, [this](float) { Drag(); });
  deck.TimeBar->Released.Set(this, &MusicController::Up);
  Node& list = shelf_.List();
  list.SetAnchoredPosition({list.AnchoredPosition().x, 0});
  deck.GetNode()->SetActive(false);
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

void MusicController::OnBtnLeftClick() { Step(-1); }
void MusicController::OnBtnRightClick() { Step(1); }

void MusicController::Step(int by) {
  MusicItem* row = shelf_.Neighbour(by);
  if (!row) return;
  OnItemClick(*row);
  MoveTo();
}

void MusicController::MoveTo() { shelf_.MoveTo(); }

}  // namespace velkars
