#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Image;
class Text;
struct RoguelikeSettlement;
struct UserRoguelikeTrainLine;

// The trains have delivered: the lines that completed a run, what they brought, and on closing the lines that stopped.
class Roguelike_LineSettlement : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(const std::shared_ptr<RoguelikeSettlement>& GetRes,
                const std::vector<std::shared_ptr<UserRoguelikeTrainLine>>& UpList);
  void OverClick();

  Ref<Text> ShowTitle;
  std::vector<Ref<Image>> ResList;
  std::vector<Ref<Text>> ResCount;
  std::string StopLine;

 private:
  BackKeyHold key_{this};
};

}  // namespace velkars
