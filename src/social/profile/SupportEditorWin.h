#pragma once

#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "engine/scene/Template.h"

namespace velkars {

class CanvasGroup;
class Image;
class SupportEditorCard;
class SupportSelectWin;
class Text;

// One skin of the skin picker. A tap flips its mark.
class SupportEditorSkinItem : public Component {
 public:
  void SetData(const std::string& itemId, bool isChosen);
  bool IsChosen() const { return TrfSelected->IsActive(); }
  void Bind(Binder& bind) override;

  std::string skinId;

 private:
  void OnBtnSkinItemClick() { TrfSelected->SetActive(!IsChosen()); }

  Ref<Image> ImageQuality, ImageIcon;
  Ref<Node> TrfSelected;
  Ref<Text> TextName;
};

// Edits the dolls who take turns as secretary. Every change is saved at once, and the reply opens it afresh.
class SupportEditorWin : public PopupWindow {
 public:
  void OpenView();
  void UpdateData();
  void OpenEditorNumber(int index);
  void OpenEditorSkin(const std::string& charId);
  void Bind(Binder& bind) override;

  std::vector<Ref<SupportEditorCard>> CardArray;
  Ref<SupportSelectWin> SelectWin;
  std::vector<std::string> SupportList;  // The dolls of the saved group.
  std::string PrevLeaderId;

 private:
  void CloseView() { HideNow(); }
  void OnHidden() override;
  void OnBtnNumberClick(int number);
  void CloseEditorNumber();
  void CloseEditorSkin();
  void HideEditorSkin();

  Ref<Node> RectRoot, RectEditorNumber, RectNumberRoot, TrfEditorSkinPop, TrfGroup, NoSkinNote;
  Ref<CanvasGroup> CGNumberRoot;
  Template SupportEditorSkinItemPre;
  std::vector<Ref<SupportEditorSkinItem>> skinItems_;
  std::string editorCharId_;
  int currIndex_ = 0;
};

}  // namespace velkars
