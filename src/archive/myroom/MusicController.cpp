#include "archive/myroom/MusicController.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/Time.h"
#include "model/FileTool.h"
#include "ui/music/MusicItem.h"

namespace velkars {

namespace {

constexpr char kTrackList[] = "myroom_musicplayer";
enum Sprites { kPlayFace, kPauseFace };
constexpr float kRowStep = 111.67f;

}  // namespace

REGISTER_COMPONENT(MusicController);

void MusicController::Bind(Binder& bind) {
  BIND(bind, CGRoot, RectCD, RectCover, TrfRoot, TrfPlayer, ImageMusicCD, ImageMusicCover, ImageBtnPlayState, TextNum,
       TextMusicName, TextAuthor, TextCurrTime, TextTotalTime, MusicItemPre, TimeBar, SpriteArray, SpinSpeed);
  BIND(bind, OnBtnLeftClick, OnBtnRightClick, Resume);
}

std::string MusicController::getTime(int64_t milliseconds) {
  return fmt::format("{:02}:{:02}", milliseconds / 60000, milliseconds / 1000 % 60);
}

float MusicController::ListOffset(int row) { return row > 3 ? (row - 3) * kRowStep : 0; }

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
  TimeBar->Pressed.Set(this, &MusicController::Down);
  TimeBar->Changed.Set(this, [this](float) { Drag(); });
  TimeBar->Released.Set(this, &MusicController::Up);
  TrfRoot->SetAnchoredPosition({TrfRoot->AnchoredPosition().x, 0});
  TrfPlayer->SetActive(false);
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
  spinning_ = false;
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
  Tween::KillAll(RectCD.Get());
  Tween::KillAll(RectCover.Get());
  const MusicData& track = currMusicItem->data();
  ImageMusicCD->SetColor(Color(1, 1, 1, 0));
  ImageMusicCover->SetColor(Color(1, 1, 1, 0));
  RectCD->SetAnchoredPosition({45, 20});
  RectCD->SetLocalEuler({0, 0, 0});
  ImageMusicCD->GetNode()->SetLocalEuler({0, 0, 0});
  RectCover->SetAnchoredPosition({-7, 20});
  ImageMusicCD->SetSprite(ResMgr::GetIconOther(track.albumCover + "_cd"));
  ImageMusicCover->SetSprite(ResMgr::GetIconOther(track.albumCover + "_cover"));
  TextNum->SetText("NO." + MusicItem::Number(track.index));
  TextMusicName->SetText(track.musicTitle);
  TextAuthor->SetText(track.author);
  TimeBar->SetValueWithoutNotify(0);
  TextCurrTime->SetText("00:00");
  ImageBtnPlayState->SetSprite(SpriteArray.at(kPlayFace));
  TrfPlayer->SetActive(true);
  Tween::Fade(ImageMusicCover, 1, 0.3f);
  Tween::AnchorPosX(RectCover, -76, 0.3f);
  Tween::Fade(ImageMusicCD, 1, 0.5f);
  Tween::AnchorPosX(RectCD, 103, 0.5f);
  UICdPlay(true);
  // The track starts when the disc has turned into place.
  turn_ = Tween::LocalRotate(RectCD, {0, 0, -10}, 0.5f).OnComplete(this, [this] { Play(0, false); });
}

void MusicController::UICdPlay(bool play) {
  if (!currMusicItem) return;
  ImageBtnPlayState->SetSprite(SpriteArray.at(play ? kPauseFace : kPlayFace));
  currMusicItem->SetState(play ? MusicItem::kPlaying : MusicItem::kChosen);
  spinning_ = play;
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
  TextTotalTime->SetText(getTime(lengthMilliseconds_));
  if (pause) playback_.Pause();
}

void MusicController::OnFrame() {
  if (spinning_) ImageMusicCD->GetNode()->Rotate({0, 0, -SpinSpeed * Time::Delta()});
  const SoundStatus status = playback_.Status();
  const bool playing = (status == SoundStatus::Playing && !playback_.IsPaused()) || status == SoundStatus::PlayEnd;
  if (isSet || !playing || lengthMilliseconds_ <= 0) return;
  const int time = playback_.PositionMilliseconds();
  TimeBar->SetValueWithoutNotify(static_cast<float>(time) / static_cast<float>(lengthMilliseconds_));
  if (time < lengthMilliseconds_) {
    TextCurrTime->SetText(getTime(time));
    TextTotalTime->SetText(getTime(lengthMilliseconds_));
    return;
  }
  ShowEnd();
}

// The track goes back to its start and rests there; the player does not go on to another.
void MusicController::ShowEnd() {
  ImageBtnPlayState->SetSprite(SpriteArray.at(kPlayFace));
  TimeBar->SetValueWithoutNotify(0);
  TextCurrTime->SetText("00:00");
  if (!currMusicItem) return;
  UICdPlay(false);
  Play(0, true);
}

void MusicController::Down() { isSet = true; }

void MusicController::Drag() {
  if (isSet) TextCurrTime->SetText(getTime(static_cast<int64_t>(TimeBar->Value() * lengthMilliseconds_)));
}

void MusicController::Up() {
  isSet = false;
  SetTime();
}

void MusicController::SetTime() {
  if (cueName_.empty()) return;
  Play(static_cast<int64_t>(TimeBar->Value() * static_cast<float>(lengthMilliseconds_)), false);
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
  Tween::AnchorPosY(TrfRoot, ListOffset(static_cast<int>(row)), 0.2f);
}

}  // namespace velkars
