#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class Image;
class QuestCardScript;

// The tasks tab: the current system's quests, those to claim first and the claimed ones last.
class SystemTaskPanelCtrl : public Component {
 public:
  void OpenPanel();
  void ClearAll();
  void ClosePanel();
  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfGroup;
  Ref<CanvasGroup> CGRoot;
  Ref<Image> ImageBg;
  std::vector<Ref<QuestCardScript>> QuestList;
  Tween fade_;
};

}  // namespace velkars
