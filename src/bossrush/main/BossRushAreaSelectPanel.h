#pragma once

#include <memory>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class Text;
struct Sprite;

// The choice of one of four areas for a new run, on a model that turns a quarter turn per area.
class BossRushAreaSelectPanel : public UIPanel {
 public:
  static constexpr int kAreas = 4;

  void LoadPanel();
  void LoadAreaImmediate(int a);
  void LoadArea(int a);
  void LoadArea2(int a);
  void UpdateBtnState();
  void OnBtnNext();
  void OnBtnPrev();
  void OnBtnArea(int a);
  void OnBtnGo();
  void OnBtnHome();
  void CloseView();
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

  Ref<Node> Root, ModelRoot, OprMask;
  std::vector<Ref<Button>> BtnAreas;
  std::vector<std::shared_ptr<Sprite>> BtnSprites, AreaSprites, DescSprites;
  Ref<CanvasGroup> PreviewCG;
  Ref<Image> ImgArea, ImgDesc;
  Ref<Text> TxtPredict;
  std::vector<Ref<Image>> ImgPrev, ImgRoute;
  std::vector<Ref<Node>> AreaPreviewObj;
  int curarea = 0;
  Tween sq;

 private:
  void ShowArea(int a);
  void ShowPreview(int a, float scale);
  Node* PreviewImg(int a) const;
};

}  // namespace velkars
