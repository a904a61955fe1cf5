#pragma once

#include <optional>
#include <string>

#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "home/secretary/MainSceneDialogController.h"

namespace velkars {

class Verd2DMainController;

// The secretary, as a model or a picture. Its node takes the taps on her and the swipe to the next one. Whatever lies
// over the home screen thus keeps touches from her.
class SupportDollLoader : public Component, public PointerHandler, public DragHandler {
 public:
  // Draws a secretary from the group, and one of her skins.
  void ChooseForVisit();
  void LoadDoll();
  void SwitchForm();
  // Moves her to the middle of the screen, or back.
  Tween Centre(bool centred);

  void OnPointerClick(PointerEvent& event) override;
  void OnDragPress(PointerEvent& event) override;
  void Bind(Binder& bind) override;

  Ref<MainSceneDialogController> dialogController;

 private:
  void OnModel(const Template& model);
  void OnPicture(std::shared_ptr<Sprite> picture);
  std::optional<TouchArea> PictureArea(Vec2 screenPoint) const;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  Ref<Image> LeaderImg;
  Ref<Node> Stand, DollRoot;
  Ref<CanvasGroup> DollCG;
  Ref<Verd2DMainController> V2DController;
  float RestX = 0;
  std::string skinid;
  bool isnormal = true;
  float touchFirst_ = 0, timer_ = 0;
  Vec2 lastPoint_{0, 0};
  bool canNext_ = true, isPressed_ = false;
};

}  // namespace velkars
