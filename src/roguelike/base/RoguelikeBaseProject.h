#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ScrollRectArrow;
class Text;
struct RoguelikeBaseProject;
struct RoguelikeMap;
struct Sprite;

class Roguelike_BaseProject;

// A run price as the run's panels show it: only the first resource of the row above 0, against its stock.
struct RunPrice {
  static RunPrice FirstOf(const std::vector<int>& row);
  bool Short() const { return have < need; }
  // "have/need", the amount held in red when it is short.
  std::string Text() const;

  int resource = -1;  // None when the row prices nothing.
  int need = 0;
  int have = 0;
};

// What a project costs on a map: its price, raised for each of its raising projects owned.
RunPrice ProjectCost(const RoguelikeBaseProject& project, const RoguelikeMap& map);

// A name cut to a display width, a wide character counting 2, with ".." where it was cut.
std::string CutProjectName(std::string_view name, int width = 12);
int ProjectNameWidth(std::string_view text);

// One node of the tree, bound to its project in the template.
class Roguelike_BaseProject_ProjectItem : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(Roguelike_BaseProject& tree);
  // The state on the map that is in play now, which may not be the map of the tree's first opening.
  void UpdateState();
  void OnClick();
  bool IsUnlocked() const;

  std::string Project_Key;
  Ref<Node> UnlockLine;
  Ref<Image> BackGround, Icon, LockMask, Name_BG;
  std::vector<Ref<Image>> LockTip;
  Ref<Text> Name;
  Ref<Node> UnlockTip, UnlockOver;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  const RoguelikeBaseProject* CurData = nullptr;
  Ref<Roguelike_BaseProject> MyBaseProject;

 private:
  Tween Anim_BackGround;
};

// The mark that pulses on the selected node.
class Roguelike_BaseProject_SelectEffect : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void Show(Roguelike_BaseProject_ProjectItem* item);

  std::vector<Ref<Image>> Effect;
  float AnimSpeed = 0.9f;

 private:
  Tween Anim_Effect;
};

// The selected project: its picture, description, missing prerequisites, cost and the unlock button.
class Roguelike_BaseProject_Info : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowProject(const RoguelikeBaseProject& project);
  void ClickProject();

  Ref<Image> BackGround, Icon;
  Ref<Text> Text_Name, Text_Dec;
  Ref<ScrollRectArrow> DecGroupArrow;
  Ref<Node> LockTipView;
  Ref<Image> LockMask;
  std::vector<Ref<Node>> LockTip;
  Ref<Image> NeedRes_Icon;
  Ref<Text> NeedRes_Count;
  Ref<Button> UnLockButton;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  const RoguelikeBaseProject* ShowProjectData = nullptr;
  std::string LockTipMessage;

 private:
  Tween Anim_Tip;
};

// The dialog that opens a locked department.
class Roguelike_BaseProject_UnlockSDBM : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(Roguelike_BaseProject& tree);
  void Show(int department);
  void ClickConfirm();
  void Close();

  Ref<Image> BM_Icon;
  Ref<Text> BM_Name, Text_Dec, Text_NeedCount;
  Ref<Image> NeedRes_Icon;
  Ref<Button> UnLockButton;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  Ref<Roguelike_BaseProject> MyBaseProject;
  bool isLock = false;
  std::string CurProjectID;

 private:
  BackKeyHold key_{this};
};

// The base's research tree: four departments at the top and the projects below, each a node of the template.
class Roguelike_BaseProject : public Component {
 public:
  static constexpr const char* kDepartments[] = {"SKU001", "SKU002", "SKU003", "SKU004"};
  static constexpr char kChangeTag[] = "Roguelike_BaseProject_Change";

  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before);
  void SetCurPanel();
  void UpdatePanel();
  // None, or the node already selected, selects nothing.
  void SelectProject(Roguelike_BaseProject_ProjectItem* item);
  void ClickSDBM(int department);
  void CloseView();

  Ref<Roguelike_BaseProject_ProjectItem> Selected() const { return CurProjectItem; }
  bool InfoShown() const { return infoShown_; }

  std::vector<Ref<Image>> AlphaImageList;
  std::vector<Ref<Image>> SDBM_Button;
  std::vector<Ref<Text>> SDBM_Name;
  std::vector<Ref<Node>> SDBM_Tip;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  Ref<Roguelike_BaseProject_SelectEffect> SelectEffect;
  std::vector<Ref<Roguelike_BaseProject_ProjectItem>> ProjectList;
  Ref<Node> ProjectListRoot;
  Ref<Roguelike_BaseProject_Info> MyInfo;
  Ref<Roguelike_BaseProject_UnlockSDBM> MyUnlockSDBM;
  Ref<Roguelike_BaseProject_ProjectItem> CurProjectItem;
  Callback<> BeforeBack;

 private:
  void ShowInfo(bool show, bool animated);

  Tween Anim_Alpha;
  Tween Anim_ChangeMode;
  bool infoShown_ = false;
  BackKeyHold key_{this};
};

// The map in play and the run's resource pictures, as the base's panels read them.
namespace rogue_base {
RoguelikeMap* MapInPlay();
std::string MapId();
int UserRes(int index);
std::shared_ptr<Sprite> ResourceIcon(int index);
std::shared_ptr<Sprite> RunIcon(const std::string& name);
// The price's resource picture at its own size, and its "have/need".
void ShowPrice(const RunPrice& price, Image& icon, Text& count);
// A slot of a template's sprite table; none past its end.
const std::shared_ptr<Sprite>& SpriteAt(const std::vector<std::shared_ptr<Sprite>>& sprites, size_t slot);
// The run's top bar in the doll detail's mode, with that back action.
void SetCharInfoTopBar(Callback<> back);
// A bare button carries its caption as a text of its own: it greys with the disabled face.
void GreyOwnCaption(Button& button);
// The disabled look on a button that still takes the tap that says why it is refused.
void ShowRefused(Button& button, bool refused);
}  // namespace rogue_base

}  // namespace velkars
