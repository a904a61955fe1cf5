/*
 * Keeps the rows, the chosen row and its playback in step with the deck. Choose marks a row,
 * ShowChosen starts the disc's turn, and the end of that turn calls Play, which gets the sound
 * from the starter and records its cue and length. Seeking and rewinding go through Play too,
 * while StopTrack clears playback, cue and length together.
 */
#include "ui/music/MusicShelf.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/GameManager.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Slider.h"
#include "model/FileTool.h"
#include "resources/audio/AudioManager.h"
#include "ui/music/MusicDeck.h"
#include "ui/music/MusicItem.h"

namespace velkars {

namespace {

constexpr char kTrackList[] = "myroom_musicplayer";

}  // namespace

MusicShelf::MusicShelf(Component& owner, Starter start) : owner_(owner), start_(std::move(start)) {}

std::optional<Music> MusicShelf::ReadTrackList() {
  const std::string text = FileTool::ReadStringFromFile(Files::Join(GameManager::Instance->UseResPath, kTrackList));
  if (text.empty() || text == FileTool::kNoFile) return std::nullopt;
  std::optional<Music> music;
  // The result is assigned inside the guard, so a parse that throws leaves it empty.
  Guard("reading the track list", [&] { music = Music::FromJson(Json::Parse(text)); });
  return music;
}

void MusicShelf::Bind(Binder& bind) {
  bind.Field("TrfRoot", TrfRoot);
  bind.Field("TrfPlayer", TrfPlayer);
}

MusicItem& MusicShelf::AddRow(const MusicItem& model, const MusicData& track, Callback<MusicItem&> chosen) {
  MusicItem* row = Clone(&model, TrfRoot);
  row->GetNode()->SetName(fmt::format("Track{}", track.index));
  row->SetData(track);
  row->SetState(MusicItem::kNormal);
  row->Chosen = std::move(chosen);
  row->SetVisible(true);
  MusicItemList.emplace_back(row);
  return *row;
}

void MusicShelf::ListenToBar() {
  TrfPlayer->TimeBar->Pressed.Set(&owner_, [this] { Down(); });
  TrfPlayer->TimeBar->Changed.Set(&owner_, [this](float) { Drag(); });
  TrfPlayer->TimeBar->Released.Set(&owner_, [this] { Up(); });
}

void MusicShelf::DestroyRows() {
  // The exchange empties the list before the first row is destroyed, so nothing that runs
  // meanwhile finds a dying row in it.
  for (const Ref<MusicItem>& row : std::exchange(MusicItemList, {})) row->GetNode()->DestroyNow();
}

bool MusicShelf::Choose(MusicItem& row) {
  if (currMusicItem.Get() == &row) return false;
  if (currMusicItem) currMusicItem->SetState(MusicItem::kNormal);
  currMusicItem = &row;
  row.SetState(MusicItem::kChosen);
  return true;
}

void MusicShelf::ShowChosen() {
  if (!currMusicItem) return;
  // The turn of a track chosen before starts nothing now.
  turn_.Kill();
  StopTrack();
  // The sound starts only when the turn ends, although UICdPlay below already shows the row and
  // deck as playing.
  turn_ = TrfPlayer->ShowTrack(currMusicItem->data(), {&owner_, [this] { Play(0, false); }});
  UICdPlay(true);
}

void MusicShelf::UICdPlay(bool play) {
  if (!currMusicItem) return;
  TrfPlayer->ShowPlaying(play);
  currMusicItem->SetState(play ? MusicItem::kPlaying : MusicItem::kChosen);
}

void MusicShelf::Play(int64_t start, bool pause) {
  if (!currMusicItem) return;
  if (playback_.Status() == SoundStatus::Playing) playback_.Stop();
  const std::string& cue = currMusicItem->data().music;
  const std::optional<int> length = start_(cue, static_cast<int>(start), playback_);
  // Nothing is recorded for a cue that does not start. After ShowChosen the cue name is then still
  // empty, and SetTime ignores the bar.
  if (!length) return;
  cueName_ = cue;
  playTime = *length;
  AudioManager::CurBGM_Pause();
  TrfPlayer->ShowTotal(playTime);
  if (pause) playback_.Pause();
}

void MusicShelf::OnFrame() {
  if (!TrfPlayer->Follow(playback_, playTime, isSet)) return;
  TrfPlayer->ShowStart();
  UICdPlay(false);
  // Starting at 0 and pausing at once leaves a paused playback, which the next Resume simply
  // continues.
  Play(0, true);
}

void MusicShelf::Resume() {
  if (!currMusicItem) return;
  if (playback_.IsPaused()) {
    UICdPlay(true);
    return playback_.Resume();
  }
  // A playback that is not paused is paused here, so one button can call Resume for both
  // directions.
  UICdPlay(false);
  playback_.Pause();
}

void MusicShelf::Drag() {
  if (isSet) TrfPlayer->ShowHeld(playTime);
}

void MusicShelf::Up() {
  isSet = false;
  SetTime();
}

void MusicShelf::SetTime() {
  if (cueName_.empty()) return;
  // The bar holds a fraction of the length: 0.25 of a 200000 ms track starts it at 50000.
  Play(static_cast<int64_t>(TrfPlayer->BarValue() * static_cast<float>(playTime)), false);
  UICdPlay(true);
}

Ref<MusicItem> MusicShelf::Neighbour(int step) const {
  if (!currMusicItem || MusicItemList.size() < 2) return nullptr;
  const auto count = static_cast<ptrdiff_t>(MusicItemList.size());
  const ptrdiff_t at = std::ranges::find(MusicItemList, currMusicItem) - MusicItemList.begin();
  // Adding count before the second remainder keeps the index from going negative: with five rows,
  // -1 from row 0 gives (-1 + 5) % 5 = 4.
  return MusicItemList[static_cast<size_t>(((at + step) % count + count) % count)];
}

void MusicShelf::MoveTo() {
  const auto row = std::ranges::find(MusicItemList, currMusicItem) - MusicItemList.begin();
  Tween::AnchorPosY(TrfRoot, MusicDeck::ListOffset(static_cast<int>(row)), 0.2f);
}

void MusicShelf::Step(int by) {
  Ref<MusicItem> row = Neighbour(by);
  if (!row) return;
  // MoveTo reads currMusicItem, so the callback that chooses the row has to run first.
  row->Chosen(*row);
  MoveTo();
}

void MusicShelf::Close() {
  // A track chosen just before closing must not start afterwards.
  turn_.Kill();
  currMusicItem = nullptr;
  StopTrack();
  // The deck is told directly, because UICdPlay returns early once no row is chosen.
  TrfPlayer->ShowPlaying(false);
  isSet = false;
}

void MusicShelf::StopTrack() {
  playback_.Stop();
  playback_ = {};
  cueName_.clear();
  playTime = 0;
}

}  // namespace velkars
