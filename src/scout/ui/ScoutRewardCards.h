#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ItemSmallBox;
class ScrollView;
class Text;
struct ScoutBoxData;

// A kind of loot box with its count: closed, then opened, on the settlement; as collected in the knapsack.
class ScoutSettle_BoxCard : public Component {
 public:
  // The settlement's card; without a box, an empty slot that takes no part in the animations.
  void SetData(const ScoutBoxData* box, int count, bool isSuccess);
  // The knapsack's card.
  void SetData(const ScoutBoxData& box, int count);
  void AddCount(int amount);
  void PlayAnim(int index, float delay);
  void PlayChangeIconAnim(int index, float delay);
  void ChangeImgIcon();
  static std::string AnimId(int index) { return "ScoutSettle_BoxCard_" + std::to_string(index); }
  static std::string ChangeIconId(int index) { return "ScoutSettle_BoxCard_ChangeIcon_" + std::to_string(index); }

  void Bind(Binder& bind) override;

  Ref<Node> RtfCardRoot;
  Ref<CanvasGroup> CvgCardRoot;
  Ref<Image> ImgIcon;
  Ref<Node> RtfIcon, TrfFailMask;
  Ref<Text> TxtCount;
  Ref<Node> TrfTxtRoot;
  Ref<Button> BtnClick;
  const ScoutBoxData* boxData = nullptr;
  bool hasAnim = false;
  int nowCount = 0;
};

// One item or resource with its count, on the common item card.
class ScoutSettle_ItemCard : public Component {
 public:
  void SetItem(const std::string& itemId, int count);
  // A resource by its index of the top bar; outside 0 to 5 a tap does nothing.
  void SetRes(int index, int count);
  void SetCount(int count);
  void AddCount(int amount);
  // Ends by scrolling the list to the given vertical position.
  void PlayAnim(int index, float delay, float scrollPosition, ScrollView* list);
  static std::string AnimId(int index) { return "ScoutSettle_ItemCard" + std::to_string(index); }

  void Bind(Binder& bind) override;

  Ref<Node> RtfRoot;
  Ref<CanvasGroup> CvgRoot;
  Ref<ItemSmallBox> itemSmallBox;
  int nowCount = 0;
  bool IsRepeat = false;
};

}  // namespace velkars
