#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class Image;
class Text;
struct Sprite;

// A floating change number beside a resource slot; it returns to its pool when it has faded.
class Roguelike_TopBar_ChangeEffect : public Component {
 public:
  void SetData(float StartTime, int Count);

  Ref<Node> Buffer;
  Ref<Text> MyText;

 private:
  Tween Anim_Update;
};

// The modes of the top bar, one for each kind of view.
enum class RogueLikeTopBar {
  Init,  // Only stored on creation, so that the first SetTopBar always applies.
  Keep,
  Main,
  TeamInfo,
  Menu,
  CharView,
  Hangar,
  CharInfo,
  Event,
  EventOther,
  ToBattle,
  ToBattle_Lock,
  RoomBox,
  BuildMenu,
  TrainLine,
  OrderFactory,
  BaseProject,
  ActionSkill,
  GetBox,
  ItemBox,
  SetMode,
  SelectJob,
};

// The one top bar of a run: the open view's title and back action, the five run resources with their changes, the
// reward box, and in the main view the help.
class Roguelike_TopBar : public Component {
 public:
  static constexpr int kSlots = 5;

  void Bind(Binder& bind) override;
  void Init();
  void SetTopBar(RogueLikeTopBar SetMode, Callback<> Back);
  void ShowUI(float AnimTime);
  void UpdateUI(bool Init);
  void ShowResInfo(int index);
  void FunctionClick();
  void ShowGetBox();
  void ShowHelp();
  void Hide(bool isHide);
  void Close();

  // The title of a mode, "" when the titles lack it.
  std::string TitleOf(RogueLikeTopBar mode) const;

  Ref<Node> Root_Top;
  Ref<Node> MainMode;
  Ref<Node> OtherMode;
  std::vector<Ref<Node>> ButtonHelp;
  Ref<Button> BackButton;
  std::vector<std::shared_ptr<Sprite>> ButtonImage;
  Ref<Text> CurName;
  Ref<Image> Button_GetBox;
  Ref<Image> GetBox_Effect;
  std::vector<std::shared_ptr<Sprite>> GetButtonSprite;
  std::vector<Ref<Node>> ResList;
  std::vector<Ref<Image>> TopRes_image;
  std::vector<Ref<Text>> TopRes_Text;
  std::vector<Ref<Node>> Buffer_Change;
  RogueLikeTopBar CurMode = RogueLikeTopBar::Init;
  std::vector<std::string> SceneName;
  std::array<int, kSlots> CurRes{};
  Callback<> BackFunction;
  bool RunBack = false;

 private:
  Tween MyUIAnim;
  Tween Anim_OverTip;
};

}  // namespace velkars
