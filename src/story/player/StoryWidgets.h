#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class RecyclingList;
class Text;
struct OptionData;
struct Sprite;

// The picture on one side of the stage.
class StoryDoll : public Component {
 public:
  // Back home, hidden and without a picture. A doll that a new background sends away keeps her place.
  void Reset(bool goesHome = true);
  void SetPicture(const std::string& pictureId);
  void Appear(const std::string& pictureId);
  void Leave(bool goesHome = true);
  void MoveTo(float x);
  void MoveAside();
  void Light(bool isLit);
  void CompleteMove() { MoveTwenner.Complete(); }
  void CompleteTweens();
  void KillTweens();

  Ref<Image> Picture;
  std::string dollId;
  Tween FateTweener;

 private:
  void Bind(Binder& bind) override;
  void OnPicture(std::shared_ptr<Sprite> sprite);

  Vec2 Home{0, 0};
  Tween MoveTwenner;
  std::string awaitedId_;
};

// The blur over the background. Its two kinds differ only in the level at which they rest.
class StoryBlur : public Component {
 public:
  static bool IsKind(const std::string& effectType) { return effectType == "1" || effectType == "2"; }

  // Over one second.
  void Run(float from, float to);
  void SwitchOff();

 private:
  Tween fade_;
};

// One button of a choice.
class AvgOptionChoice : public Component {
 public:
  void Init(const OptionData& option);
  void Show();

  Ref<Button> btnClick;

 private:
  void Bind(Binder& bind) override;

  Ref<Text> textValue;
  Ref<Node> TrfReaded;
  Ref<CanvasGroup> CGRoot;
  Vec2 initPos{0, 0}, targetPos{0, 0};
};

// A line of the history, and its voice.
struct HisItemInfo {
  std::string textStr, cvId;
};

// The lines shown so far.
class StoryHistory : public Component {
 public:
  void OnBtnOpenHis();
  void OnBtnCloseClick() { SetVisible(false); }

  std::vector<HisItemInfo> HisItemList;

 private:
  void Bind(Binder& bind) override;
  void OnLateFrame() override;

  Ref<RecyclingList> mLoopListView;
  Ref<Node> TrfArrowUp, TrfArrowDown;
};

}  // namespace velkars
