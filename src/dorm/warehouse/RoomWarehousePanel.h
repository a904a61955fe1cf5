/*
 * Declares a screen panel with three views, a card for one slot of saved room sets and a popup
 * that names a slot. The panel holds the templates for its list entries, the nodes that make up
 * its views and the state that says which view is open. Card and popup each take a slot number,
 * through SetData and OpenWin, and hold no pointer to the panel.
 */
#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace velkars {

// Below, these types occur only inside Ref or as references, so a declaration is enough here; code
// that uses their members has to include their headers.
class Button;
class Image;
class InputField;
class RoomTag;
class Text;

enum class RoomWarehouseState { Furniture, Roomset, SaveRoomSet };
// Held by the panel as RoomSetState and by each card as CardState. Both start as Read, so a new
// card does not take over the panel's Save mode by itself.
enum class UserRoomSetState { Save, Read };

// One of the ten slots of saved room sets.
class UserRoomSetCard : public Component {
 public:
  void SetData(int index, const std::string* name);

  void Bind(Binder& bind) override;

  int Index = 0;
  bool hascontent = false;
  UserRoomSetState CardState = UserRoomSetState::Read;

 private:
  void OnBtnUse();
  void OnBtnNew();
  void OnBtnSave();
  void OnBtnDelete();
  void OnBtnRename();

  Ref<Text> TxtName;
  Ref<Node> BGRoot, UseRoot, WriteRoot, NewRoot, EmptyRoot;
  Ref<Button> BtnUse, BtnOverwrite, BtnRename, BtnDelete, BtnNew;
};

// The stored furniture, the bought room sets and the saved ones.
class RoomWarehousePanel : public UIPanel {
 public:
  static constexpr char kName[] = "WarehouseView";
  static constexpr int kSlots = 10;

  void LoadPanel();
  void LoadData();
  void ChangeState(RoomWarehouseState state);
  void GenerateUserRoomSets();
  void ShowMainTag(bool shown);
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

  RoomWarehouseState ViewState = RoomWarehouseState::Furniture;
  UserRoomSetState RoomSetState = UserRoomSetState::Read;
  Ref<RoomTag> SelectedTag;

 private:
  void LoadFurnitureTag();
  void LoadRoomsetTag();
  void OnBtnTag(RoomTag& tag);
  void OnBtnRoomSetTag(RoomTag& tag);
  void ShowFurnitureList(int mainTag, int secTag);
  void OnBtnFurniture(const std::string& id);
  void GenerateBoughtRoomSets();
  void OnBtnRoomSet(const std::string& goodsId);
  RoomTag& AddTag(const Template& from, const std::string& caption, int type, int mainTag, int secTag);

  Ref<Image> ImgTitle;
  std::vector<std::shared_ptr<Sprite>> TitleSprites;
  Ref<Node> FurnitureRoot, RoomSetRoot, FurnitureContent, RoomSetContent, MainTagRoot, SecTagRoot, MainTagContent;
  Ref<Node> EmptyObj;
  Template FurnitureObj, RoomSetObj, UserRoomSetObj, MainTagObj, SecTagObj;
  std::vector<Ref<RoomTag>> maintaglist;
};

// Names one saved set.
class RenameRoomsetWindow : public PopupWindow {
 public:
  void OpenWin(int index);
  void CloseWin();
  // Trimmed, one to thirty characters.
  static bool IsValidName(const std::string& name);

  void Bind(Binder& bind) override;

  int RoomSetIndex = 0;

 private:
  void OnEndIFNameEdit();
  void OnBtnConfirm();

  Ref<InputField> IFName;
  Ref<Button> BtnConfirm, BtnCancel;
  // Starts false, so input counts as invalid until a check has set it.
  bool validinput = false;
};

}  // namespace velkars
