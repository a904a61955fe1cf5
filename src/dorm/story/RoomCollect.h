#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/popup/PopupWindow.h"
#include "engine/scene/Template.h"
#include "model/dorm/Furniture.h"

namespace velkars {

class Button;
class Image;
class RoomAvatar;
class RoomFurniture;
struct Sprite;
class Text;
struct RoomStoryData;

// The bubble between two dolls brought together to talk: a story mark or a talk mark, following them on screen.
class RoomAVGItemManager : public Component {
 public:
  void SetAVGItem(const RoomAvatar& avatar1, const RoomAvatar& avatar2, bool isAVG);
  void DisableAVGItem();
  bool IsShown() const { return trackenable; }

  void Bind(Binder& bind) override;

  Ref<Node> AVGTarget;  // In the room, beside the avatars, so that hiding them takes the bubble off screen too.
  Ref<Node> AVGItem;
  Ref<Node> CanvasRect;
  Ref<Image> ImgAVG;
  std::vector<std::shared_ptr<Sprite>> IconSprites;  // Story, then plain talk.

 private:
  void OnLateFrame() override;
  void Place();

  bool trackenable = false;
};

// The bubble over one producing piece: the time left, then a mark that it can be collected.
class RoomCollectItem : public Component {
 public:
  enum States { kUnshown = -1, kCounting = 0, kReady = 1 };

  void SetData(RoomFurniture& furniture, int64_t started);
  void SetState(int s);
  // "{0}" and the unit that suits the time left.
  static std::string TimerText(int64_t milliseconds);

  void Bind(Binder& bind) override;

  Ref<RoomFurniture> rf;
  int64_t countdown = 0;
  int64_t targettime = 0;
  int state = kUnshown;
  bool track = false;

 private:
  void OnLateFrame() override;
  void Place();

  Ref<Node> TimerRoot, GetRoot;
  Ref<Text> TxtTimer;
};

// The bubbles of the own room's producing pieces, and the collect-all button that they enable.
class RoomCollectManager : public Component {
 public:
  void LoadItems();
  void ClearItems();
  bool AnyReady() const;
  // Whether the piece's bubble says its product can be collected.
  bool IsReady(const RoomFurniture& piece) const;
  // The pieces whose bubbles are ready, in the bubbles' order.
  std::vector<RoomFurniturePosition> ReadyPlacements() const;

  void Bind(Binder& bind) override;

  std::vector<Ref<RoomCollectItem>> CollectDic;  // At most one a piece.
  Ref<Button> BtnGetAll;
  bool itemset = false;

 private:
  void OnFrame() override;

  Template CollectObj;
  int btnstate = -1;
};

// One room story of the list.
class RoomAVGCard : public Component {
 public:
  void SetData(RoomStoryData& story);

  void Bind(Binder& bind) override;

  Ref<Button> BtnCard;

 private:
  void OnBtnCard();

  Ref<Image> ImgIcon;
  Ref<Node> ImgNew;
  Ref<Text> TxtTitle;
  RoomStoryData* storydata = nullptr;
};

// The stories that the pairs of dolls living in the room can play.
class RoomAVGListWindow : public PopupWindow {
 public:
  void OpenView();
  void CloseView();
  void LoadAvgCard();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> ContentRoot;
  Template avgobj;
};

}  // namespace velkars
