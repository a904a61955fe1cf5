#include "model/dorm/Furniture.h"

#include "engine/core/Json.h"
#include "model/RowReading.h"
#include "model/TableReading.h"

namespace velkars {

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
  CellInfo = ReadRecords(OptionalRows(row, "CellInfo"), &velkars::CellInfo::SetDataFromJson);
  ForeRes = ReadRecords(OptionalRows(row, "ForeRes"), &FurnitureResInfo::SetDataFromJson);
  BackRes = ReadRecords(OptionalRows(row, "BackRes"), &FurnitureResInfo::SetDataFromJson);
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

}  // namespace velkars
