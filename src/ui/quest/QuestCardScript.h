#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace velkars {

class Button;
class Image;
class ItemSmallBox;
class ScrollView;
class Text;
struct Quest;
struct QuestSimpleData;

// One quest with its text, rewards, progress and a claim or go button: "Prefabs/QuestView/QuestCard".
// The quest lists of every mode show it; a claim sends "SubmitQuest" with the quest's id.
class QuestCardScript : public Component {
 public:
  // The quest table must hold the state's quest; an unknown one shows the card empty and logs it.
  void SetQuestData(std::shared_ptr<QuestSimpleData> state);

  void GenerateCharCard(const std::string& dollId);
  void GenerateResCard(int index, int count);
  void GenerateItemCard(const std::string& itemId, int count);
  void OnBtnGet();
  void OnBtnGo();

  // Whether the go button leads anywhere now.
  static bool CanGo(const Quest& quest);

  void Bind(Binder& bind) override;

  Ref<Node> ProgressRoot, ArrRoot, Content;
  Ref<Image> ProgressBar, BG, ImgType;
  Ref<Text> QuestInfo, ProgressText, TxtType;
  Ref<Button> BtnGet, BtnGo;
  Ref<ScrollView> srect;
  std::vector<Color> BGColors;    // In progress, claimable, claimed.
  std::vector<Color> TypeColors;  // Kinds 1 to 4.
  Color CompleteColor, ProgColor;
  Template ItCard, Completemask;
  const Quest* qData = nullptr;
  std::shared_ptr<QuestSimpleData> qSimpleData;

 private:
  ItemSmallBox& NewRewardCard();
  std::optional<float> infoLeft_;  // Where the title starts beside the kind's pill.
};

}  // namespace velkars
