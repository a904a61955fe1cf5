#pragma once

#include "app/panel/UIPanel.h"
#include "engine/scene/Template.h"

namespace velkars {

class CanvasGroup;
class Image;

// Puts a black backdrop first under a panel's root, once.
void AddBlackBackdrop(Node& root);

// The boss rush quests with their progress and reward buttons.
class BossRushQuestPanel : public UIPanel {
 public:
  void LoadPanel();
  void LoadQuest();
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

  Ref<Node> Root, ContentRoot;
  Ref<CanvasGroup> RootCG;
  Ref<Image> ImgBG;
  Template CardObj;
  int QuestType = 88;
};

}  // namespace velkars
