#pragma once

#include <string>
#include <vector>

namespace velkars {

class Json;

// One track of the music player.
struct MusicData {
  void SetDataFromJson(const Json& row);

  int index = 0;           // List order and the number shown.
  std::string music;       // The sound cue.
  std::string albumCover;  // Stem of the "_cd", "_bar" and "_cover" pictures.
  std::string musicTitle, musicLit, author;
};

// The track list file: the music to switch to when the player opens, and the tracks.
struct Music {
  // The tracks come sorted by `index`. Throws, naming the key, on a damaged file.
  static Music FromJson(const Json& json);

  std::string defaultMusic;
  std::vector<MusicData> MusicList;
};

}  // namespace velkars
