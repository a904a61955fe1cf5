/*
 * Reads furniture and room layouts from JSON and converts layouts to and from a compact text. In
 * that text the three skins look like ordinary placements, told apart by the prefix of their id.
 * LayoutText writes them through SkinPlacement, and ParseLayoutText hands each id to TakeSkin
 * before treating it as a piece.
 */
#include "model/dorm/Furniture.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RowReading.h"
#include "model/TableReading.h"

namespace velkars {

// A key that is absent leaves its field alone, so a fresh record keeps the defaults of the struct.
void CellInfo::SetDataFromJson(const Json& row) {
  if (row.Has("X")) X = row.Int("X");
  if (row.Has("Y")) Y = row.Int("Y");
  if (row.Has("Z")) Z = row.Int("Z");
  if (row.Has("Blocked")) Blocked = row.Bool("Blocked");
  if (row.Has("Carpet")) Carpet = row.Bool("Carpet");
  if (row.Has("Entry")) Entry = row.Bool("Entry");
}

void FurnitureResInfo::SetDataFromJson(const Json& row) {
  if (row.Has("ResId")) ResId = row.Text("ResId");
  if (row.Has("ResType")) ResType = row.Int("ResType");
  if (row.Has("ResOrder")) ResOrder = row.Int("ResOrder");
  if (row.Has("ResLayer")) ResLayer = row.Int("ResLayer");
  if (row.Has("PosX")) PosX = row.Double("PosX");
  if (row.Has("PosY")) PosY = row.Double("PosY");
  if (row.Has("HasMirrorRes")) HasMirrorRes = row.Bool("HasMirrorRes");
  // Unlike the fields above, this one is assigned even when the key is absent.
  MirrorResId = row.TextOr("MirrorResId", "none");
}

void FurnitureInfo::SetDataFromJson(const Json& row) {
  FurID = row.Text("FurID");
  if (row.Has("Type")) Type = row.Int("Type");
  if (row.Has("SizeX")) SizeX = row.Int("SizeX");
  if (row.Has("SizeY")) SizeY = row.Int("SizeY");
  if (row.Has("SizeZ")) SizeZ = row.Int("SizeZ");
  if (row.Has("MaxEntry")) MaxEntry = row.Int("MaxEntry");
  EntryAnim = row.TextOr("EntryAnim");
  ActionAnim = row.TextOr("ActionAnim");
  ExitAnim = row.TextOr("ExitAnim");
  // The type needs its namespace here, because the member of the same name hides it.
  CellInfo = ReadRecords(OptionalRows(row, "CellInfo"), &velkars::CellInfo::SetDataFromJson);
  ForeRes = ReadRecords(OptionalRows(row, "ForeRes"), &FurnitureResInfo::SetDataFromJson);
  BackRes = ReadRecords(OptionalRows(row, "BackRes"), &FurnitureResInfo::SetDataFromJson);
  // The points are appended while the lists above are replaced, so the record must be fresh:
  // reading into it again would add the points a second time.
  for (const Json& x : OptionalRows(row, "ColliderPointsX")) ColliderPointsX.push_back(x.Double());
  for (const Json& y : OptionalRows(row, "ColliderPointsY")) ColliderPointsY.push_back(y.Double());
}

void RoomFurniturePosition::SetDataFromJson(const Json& row) {
  FurID = row.Text("FurID");
  if (row.Has("PosX")) PosX = row.Int("PosX");
  if (row.Has("PosY")) PosY = row.Int("PosY");
  if (row.Has("PosZ")) PosZ = row.Int("PosZ");
  if (row.Has("Dir")) Dir = row.Int("Dir");
}

void RoomSetInfo::SetDataFromJson(const Json& row) {
  RoomSetID = row.Text("RoomSetID");
  WallRes = row.TextOr("WallRes", kNoId);
  BGRes = row.TextOr("BGRes", kNoId);
  FloorRes = row.TextOr("FloorRes", kNoId);
  FurnitureList = ReadSharedRows(OptionalRows(row, "FurnitureList"), &RoomFurniturePosition::SetDataFromJson);
}

// Compares with kNoId, so an empty string in a skin slot counts as a skin.
bool RoomSetInfo::IsCleared() const {
  return FurnitureList.empty() && BGRes == kNoId && FloorRes == kNoId && WallRes == kNoId;
}

bool IsSkinId(const std::string& id) { return id.starts_with("IPB") || id.starts_with("IPW") || id.starts_with("IPF"); }

// A slot holds one skin, so a second background, wallpaper or floor replaces the earlier one.
bool TakeSkin(RoomSetInfo& layout, const std::string& id) {
  std::string* slot = id.starts_with("IPB")   ? &layout.BGRes
                      : id.starts_with("IPW") ? &layout.WallRes
                      : id.starts_with("IPF") ? &layout.FloorRes
                                              : nullptr;
  if (slot) *slot = id;
  return slot != nullptr;
}

// Any id other than a background or wallpaper gets the floor's -1, so callers must pass a skin id.
// "IPW7" becomes x, y and z of -2 with direction -1, or "IPW7:-2,-2,-2:-1" as text. The braces
// follow the field order of RoomFurniturePosition.
RoomFurniturePosition SkinPlacement(const std::string& id) {
  const int spot = id.starts_with("IPB") ? -3 : id.starts_with("IPW") ? -2 : -1;
  return {id, spot, spot, spot, -1};
}

std::string PlacementText(const RoomFurniturePosition& placement) {
  return fmt::format("{}:{},{},{}:{}", placement.FurID, placement.PosX, placement.PosY, placement.PosZ, placement.Dir);
}

std::string LayoutText(const RoomSetInfo& layout) {
  std::vector<std::string> pieces;
  for (const auto& placement : layout.FurnitureList) pieces.push_back(PlacementText(*placement));
  std::string text = Join(pieces, "_");
  for (const std::string* skin : {&layout.BGRes, &layout.FloorRes, &layout.WallRes}) {
    // With no furniture the text begins with "_"; ParseLayoutText skips the empty entry that this
    // makes.
    if (*skin != kNoId) text += "_" + PlacementText(SkinPlacement(*skin));
  }
  return text;
}

// "F1:2,3,0:1_IPF2:-1,-1,-1:-1" gives one piece F1 at 2,3,0 with direction 1, and IPF2 as the
// floor. Ids must contain neither "_" nor ":", since the text is split at both. RoomSetID is not
// part of the text and stays empty.
RoomSetInfo ParseLayoutText(const std::string& text) {
  RoomSetInfo layout;
  // Too short to hold an id, a position and a direction, so it is read as an empty layout and not
  // as an error.
  if (text.size() < 4) return layout;
  for (const std::string& entry : Split(text, '_')) {
    if (entry.empty()) continue;
    const std::vector<std::string> parts = Split(entry, ':');
    if (parts.size() != 3) throw Error(fmt::format("\"{}\" is not a placement", entry));
    const std::string& id = parts[0];
    // A skin's position and direction are dropped unread, as its prefix alone decides the slot.
    if (TakeSkin(layout, id)) continue;
    const std::vector<int> at = SplitInts(parts[1], ',');
    if (at.size() != 3) throw Error(fmt::format("\"{}\" is not a position", parts[1]));
    layout.FurnitureList.push_back(
        std::make_shared<RoomFurniturePosition>(RoomFurniturePosition{id, at[0], at[1], at[2], ParseInt(parts[2])}));
  }
  return layout;
}

}  // namespace velkars
