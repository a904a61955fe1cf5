/*
 * Fills one list row from a track and shows its state through images taken by position from
 * SpriteArray. SetData does not touch the state's images, so a new row needs SetState as well. A
 * tap only hands the row to Chosen, and the look changes when the listener calls SetState.
 */
#include "ui/music/MusicItem.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velkars {

namespace {

enum MusicItemSprites {
  kMarkNormal,
  kMarkChosen,
  kMarkPlaying,
  kSelectedStill,
  kSelectedPlaying,
  kStateStill,
  kStatePlaying
};

}  // namespace

REGISTER_COMPONENT(MusicItem);

void MusicItem::Bind(Binder& bind) {
  BIND(bind, ImageChoiceState, ImageCd, ImageBar, ImageState, ImageSelected, TextIndex, TextName, TrfArrow, SpriteArray,
       OnItemClick);
}

std::string MusicItem::Number(int index) { return fmt::format("{:0>3}", index); }

void MusicItem::SetData(const MusicData& track) {
  data_ = track;
  TextIndex->SetText(Number(track.index));
  TextName->SetText(track.musicLit);
  ImageCd->SetSprite(ResMgr::GetIconOther(track.albumCover + "_cd"));
  ImageBar->SetSprite(ResMgr::GetIconOther(track.albumCover + "_bar"));
}

void MusicItem::SetState(int state) {
  state_ = state;
  // Any state besides kNormal and kChosen counts as playing, so a 3 would look like kPlaying.
  const bool playing = state != kNormal && state != kChosen;
  ImageChoiceState->SetSprite(SpriteArray.at(state == kNormal ? kMarkNormal : playing ? kMarkPlaying : kMarkChosen));
  ImageState->SetSprite(SpriteArray.at(playing ? kStatePlaying : kStateStill));
  ImageSelected->SetSprite(SpriteArray.at(playing ? kSelectedPlaying : kSelectedStill));
  ImageCd->SetVisible(playing);
  TrfArrow->SetActive(playing);
}

void MusicItem::OnItemClick() { Chosen(*this); }

}  // namespace velkars
