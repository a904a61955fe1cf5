/*
 * Builds the music player's track list from JSON, reading the rows in file order and then sorting
 * them by index.
 */
#include "model/archive/Music.h"

#include <algorithm>

#include "engine/core/Json.h"

namespace velkars {

void MusicData::SetDataFromJson(const Json& row) {
  index = row.Int("index");
  music = row.Text("music");
  albumCover = row.Text("albumCover");
  musicTitle = row.Text("musicTitle");
  musicLit = row.Text("musicLit");
  author = row.Text("author");
}

Music Music::FromJson(const Json& json) {
  Music music;
  music.defaultMusic = json.TextOr("defaultMusic");
  if (const Json* tracks = json.Find("MusicList")) {
    for (const Json& row : tracks->Items()) music.MusicList.emplace_back().SetDataFromJson(row);
  }
  // Stable, so tracks that share an index keep their file order.
  std::ranges::stable_sort(music.MusicList, {}, &MusicData::index);
  return music;
}

}  // namespace velkars
