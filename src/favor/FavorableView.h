#pragma once

#include <memory>
#include <string>

#include "app/panel/UIPanel.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class Canvas;
class CanvasGroup;
class FavorableAVGCtrl;
class FavorableCVCtrl;
class FavorableGiftCtrl;
class FavorableInfoCtrl;
class FavorableLeftButtonCtrl;
class FavorableNormalInfoCtrl;
class FavorableRightButtonCtrl;
class FavorableSceneController;
class Image;
struct Sprite;
class Text;
struct Settlement;
struct TempDollWithArms;

// The favor scene's main panel: the chosen doll's picture with its touch zones, her level overview, the side buttons,
// and the four sub-views (level details, voices, stories, gifts), which it opens and closes with their transitions.
// It answers the panel names "FavorableView", "FavorableInfoView", "FavorableCVView", "FavorableAVGView" and
// "FavorableGiftView", so that the back step leaves a sub-view through the panel stack.
class FavorableView : public UIPanel {
 public:
  enum Mode { kBusy = -1, kMain = 0, kDetails = 1, kVoices = 2, kStories = 3, kGifts = 4 };

  void Init();
  void OpenView(bool first);
  void OpenInfoView();
  void OpenCVView();
  void OpenAVGView();
  void OpenGiftView();
  void OpenMainView();
  // Shows the view in its main mode, unless it is shown: the scene built again comes back to a sub-view over it.
  void ShowUnder();
  void OnPanelClose() override;

  // The doll choice has closed, with a choice or without.
  void ReFreshDoll();
  // 1 steps to the previous doll of the choice's list, anything else to the next.
  void ChangeChar(int type);
  void SetFavorableUp(int num);
  void SetCharImg();
  // The touch request for the doll in view; one for all that a single tap sets off.
  void SendTouch();

  // What the mediator asks for.
  void OnTouchBack(bool succeeded, int points);
  void OnGiftBack(int points);
  void OnRewardBack(std::shared_ptr<Settlement> settlement);
  // A favor reward counted, with or without the view to show it.
  static void CountReward(Settlement& settlement);
  void OnMarried();

  void OnBtnBackClick();
  void OnBtnLeftClick();
  void OnBtnRightClick();

  // Leaves the scene's way back at the main view, above the top view when that was there, then the panel named.
  void Restack(const std::string& name = "");
  // None while the scene is not shown.
  FavorableSceneController* Root() const;
  std::shared_ptr<TempDollWithArms> Doll() const;
  // The scene's doll choice, when it has been made.
  bool HasDollList() const;

  void Bind(Binder& bind) override;

  Ref<FavorableNormalInfoCtrl> NormalInfoCtrl;
  Ref<FavorableInfoCtrl> InfoCtrl;
  Ref<FavorableLeftButtonCtrl> LeftButtonCtrl;
  Ref<FavorableRightButtonCtrl> RightButtonCtrl;
  Ref<FavorableCVCtrl> CVCtrl;
  Ref<FavorableAVGCtrl> AVGCtrl;
  Ref<FavorableGiftCtrl> GiftCtrl;

  int CurrType = kMain;
  int tempCurrType = kBusy;
  std::string Skinid;

 private:
  void OnFrame() override;
  void OnCharClick();
  void SetBoxColliderPos();
  void OnPicture(std::shared_ptr<Sprite> picture);
  void OnTempPicture(std::shared_ptr<Sprite> picture);
  void SetPictureOrder(int order);
  void FinishTransitions();
  void SlideIn();
  void ShowRightButtons();
  void HideSubViews();
  Routine ShowFavorableInfoItem();
  // Where the picture and the two button groups stand, by mode.
  void PlaceOverview(float x, float alpha);
  void PlaceLeftButtons(float x, float alpha);
  void StartDetails(bool fromVoices, bool fromGifts);
  void StartVoices(bool fromDetails);
  void StartStories();
  void StartGifts(bool fromDetails);
  void Done(int mode);

  Ref<CanvasGroup> CGRoot, CGRootFavorableUp;
  Ref<Image> ImageChar, ImageCharTemp, ImageBg;
  Ref<Node> ShadowChar, RectFavorableUp, RectBody, RectChest, RectHead, RectLeg, RectCharRoot;
  Ref<Canvas> canvasChar, canvasCharTemp;
  Ref<Button> BtnLeft, BtnRight, BtnBack;
  Ref<Text> TextFavorableUp;
  RoutineHandle reveal_;
  Tween change_;
  std::int64_t touchFrame_ = -1;
};

}  // namespace velkars
