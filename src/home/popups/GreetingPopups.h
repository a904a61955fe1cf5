#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"

// The popups that greet a player. Each hands over to the next: notices, conversions, the advertisement.
namespace velkars {

class HyperlinkText;
class Image;
class ItemSmallBox;
class ScrollView;
class Text;
class Toggle;
struct Notice;

// One full-screen advertisement, named by the game's configuration.
class OpenScreenPop : public PopupWindow {
 public:
  // Opens only when there is an advertisement and the player is due to see it.
  void OpenPop();
  void ClosePop();

  void Bind(Binder& bind) override;

 private:
  void OnBtnOpenUrl();

  Ref<Image> ImgAd;
  std::string openUrl_;
};

// Tells, one at a time, of the items that the server has turned into others.
class ItemConverPop : public PopupWindow {
 public:
  void Open();

  void Bind(Binder& bind) override;

 private:
  void OpenNext();

  Ref<OpenScreenPop> Next;
  Ref<ItemSmallBox> itemSmallBox1, itemSmallBox2;
  Ref<Text> TextItemName1, TextItemName2, TextValue;
  Ref<Node> RectRoot;
  std::vector<std::string> valueArray_;
  size_t index_ = 0;
};

// The notice board.
class NoticePop : public PopupWindow {
 public:
  // Whether the player wants the board after each login.
  static bool IsWanted();
  static void SetWanted(bool isWanted);

  void Open(const std::vector<std::shared_ptr<Notice>>& notices);
  void Close();

  void Bind(Binder& bind) override;

 private:
  void AddBar(const std::shared_ptr<Notice>& notice);
  void Setdata(const Notice& notice);
  void OnHyperClick(const std::string& url);
  void OnTglShowClick(bool isOn);

  Ref<ItemConverPop> Next;
  Ref<Text> txtTitle, txtAuthor;
  Ref<HyperlinkText> txtContent;
  Ref<Image> img;
  Ref<Node> trfContent, objBar, ImgEmpty, Board;
  Ref<ScrollView> Sheet;
  Ref<Toggle> TglShow;
  RoutineHandle picture_;
};

}  // namespace velkars
