#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dorm/room/CellProxy.h"
#include "engine/scene/Component.h"
#include "model/dorm/Furniture.h"

namespace velkars {

class Button;
class RoomFurniture;
class SpriteRenderer;
struct RoomGoods;

enum class RoomEditorState { EditMode, BuyMode, WarehouseMode, RoomSetMode };

// Owns the pieces of the room on screen and its background, wallpaper and floor.
class RoomEditor : public Component {
 public:
  static inline Ref<RoomEditor> Instance;

  // Shows a layout: the pieces, their cells, the skins, the free cells and the drawing layers.
  void OnLoadRoom(const RoomSetInfo& layout);
  RoomFurniture* LoadFurniture(const std::string& id, GridPoint at, int z, int direction);
  void WriteAllCells();
  // Lists the pieces that avatars can use, with every entry point free.
  void ResetRoom();
  void OnSelect(RoomFurniture* piece);
  void CheckPlace();
  void ShowGrid(bool shown);
  // Shows the three skins, each the room's default when it is "NONE".
  void ShowSkins(const std::string& background, const std::string& wallpaper, const std::string& floor);

  // Editing, in dorm/edit/RoomEditorEdit.cpp: nothing of the player's room changes before the server agrees.
  void UndoEdit();
  void RemoveFurniture();
  void OnBtnFlip();
  void OnSetRes(const std::string& skin);
  void AddFurnitureFromWarehouse(const std::string& id);
  void AddFurnitureFromStore(const std::string& goodsId);
  void BuySetFromStore(const std::string& goodsId);
  bool CheckPlacementLimit(const std::string& id) const;
  bool CheckPlacementLimit2(const std::string& id) const;
  void PlaceRoomSet(const RoomSetInfo& set);
  void OnBtnPlace();
  void OnBtnDelete();
  void OnBtnCancel();
  void OnSilentBuy();
  void OnSaveRoom();
  // Drops a preview of a store set and shows the own room again.
  void EndPreview();

  void Bind(Binder& bind) override;

  std::vector<Ref<RoomFurniture>> FurnitureList;
  std::vector<Ref<RoomFurniture>> InteractList;
  Ref<Button> BtnPlace;
  Ref<SpriteRenderer> ImgBG, RenderFloor, RenderWall, RenderFloorGrid, RenderWallGrid;
  Ref<Node> FurnitureRoot;
  Ref<RoomFurniture> SelectedFurniture;
  RoomPos PrevPos;
  int PrevDir = -1;
  std::string WallRes = kNoId;
  std::string FloorRes = kNoId;
  std::string BGRes = kNoId;
  bool InPreview = false;
  RoomEditorState EditorState = RoomEditorState::EditMode;
  const RoomGoods* GoodsInfo = nullptr;
  RoomSetInfo RoomInfo;
  std::string curresid;

 private:
  // What the edit view shows of the piece just selected, or of none.
  void ShowSelection(RoomFurniture* piece);
  RoomFurniture* LoadNewPiece(const std::string& id);
};

}  // namespace velkars
