#pragma once

#include "app/panel/UIPanel.h"
#include "engine/ui/ScrollView.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;

// The room's picture, dragged sideways with one finger and held between two limits.
class MyRoomImageDrag : public ScrollView {
 public:
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void Centre();
  float FitHeight();

  int touchNum = 0;
  float LeftPos = -200, RightPos = 200;

 protected:
  void SetContentPosition(Vec2 position) override;

 private:
  float Middle() const;
};

// The hub: the room, with the doll files, the bookshelf, the story playback and the collection board laid over it.
class MyRoomView : public UIPanel {
 public:
  static constexpr char kName[] = "MyRoomView";
  static constexpr char kRandomKey[] = "MyRoomRamdom";
  // How far the room may be dragged on a screen of this shape.
  static float DragLimit(float width, float height);
  // Which character layer a new panel shows: 0 the whole character, 1 half of her, 2 none. Keeps the count of misses.
  static int ChooseLayer();

  void OpenView();
  void OnBtnFilesClick();
  void OnBtnBookshelfClick();
  void OnBtnBtnPlayBackClick(bool openMusic);
  void OnBtnCollectionClick();
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void Init();
  void SetButtonsInteractable(bool interactable);
  void FadeOutThen(const char* scene);

  Ref<CanvasGroup> CGRoot;
  Ref<Node> RectFilesTitle, RectBookshelfTitle, RectPlayBackTitle, RectCollectionTitle;
  Ref<Image> ImageFilesTitle, ImageBookshelfTitle, ImagePlayBackTitle, ImageCollectionTitle;
  Ref<Node> TrfHasChar, TrfHasCharHalf, TrfNotHasChar;
  Ref<Button> BtnFiles, BtnBookshelf, BtnPlayBack, BtnCollection;
  Ref<MyRoomImageDrag> MyRoomImageDrag;
  Ref<Node> RectRoot;
};

}  // namespace velkars
