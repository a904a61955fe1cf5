#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velkars {

// The fog of war of the scout map: the scouting centres and where each came from (0 the squad, 1 to 3 an aircraft),
// every grid point scouted so far, and the fog picture the map's ground reads. Points are named by their key,
// "column:row", outside, and by column × 100 + row within.
class ScoutFog {
 public:
  static constexpr int kGridSize = 100;
  static constexpr int kBorder = 15;
  static constexpr int kTextureSize = kGridSize + 2 * kBorder;

  // Parses "column:row"; false for anything else or a point off the grid.
  static bool ParseKey(std::string_view key, int& column, int& row);
  static std::string Key(int column, int row);

  // The filled disc around a point, clipped to the grid, each point once in the order first reached.
  static std::vector<int> ScoutArea(int column, int row, int radius);
  static std::vector<std::string> GetScoutArea(int column, int row, int radius);

  // Sets the source of a centre, adding it at the end when it is new.
  void AddScoutCenterPoint(const std::string& key, int state);
  // A value of -1 stands for column × 100 + row. A point keeps its first value.
  void AddAllScoutedPoint(const std::string& key, int value);
  void AddAllScouted(int column, int row, int value);
  bool IsScouted(int column, int row) const { return scoutedValue_[Index(column, row)] >= 0; }
  int ScoutedCount() const { return scoutedCount_; }
  int CenterCount() const { return static_cast<int>(centers_.size()); }
  // The sources of the centres in the order they were added, as column × 100 + row and source.
  struct Center {
    int point;
    int source;
  };
  const std::vector<Center>& Centers() const { return centers_; }

  // The centres as the server keeps them: source and point run together, joined by ",", gzipped and in Base64.
  std::string GetFogInfo() const;
  // Rebuilds everything from a stored fog text; an empty one, or "迷雾", is a fresh run with the squad's sight at
  // `squadKey` alone. Throws on a text that cannot be read.
  void Rebuild(const std::string& fogInfo, const std::string& squadKey);
  // Reveals a disc and marks it on the picture.
  void Reveal(int column, int row, int radius);
  // The squad's sight at a point, each frame while it walks: the disc marked scouted and stamped on the picture.
  void PlayerSetDraw(int column, int row);

  // RGBA rows of the picture, the row of the lowest grid row first: white where scouted, black in the fog.
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Rises whenever the picture changes.
  std::uint64_t PixelsRevision() const { return pixelsRevision_; }
  // A round stamp of that radius, with a soft rim, at a grid point.
  void Stamp(int column, int row, int radius);

  int playerViewRadius = 5;
  std::array<int, 3> aircraftRadius{0, 0, 0};  // ScoutRadius of aircraft 1 to 3.
  // Told of each point the first time it is scouted, so that what stands there may leave the fog.
  std::function<void(int column, int row)> PointScouted;

 private:
  static int Index(int column, int row) { return column * kGridSize + row; }
  void Clear();
  void AddCenter(int column, int row, int source);
  void MarkTexel(int column, int row, std::uint8_t level);

  std::vector<Center> centers_;
  std::array<int, kGridSize * kGridSize> centerAt_{};  // Index into centers_ + 1, or 0.
  std::array<int, kGridSize * kGridSize> scoutedValue_{};
  int scoutedCount_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t pixelsRevision_ = 0;

 public:
  ScoutFog() { Clear(); }
};

}  // namespace velkars
