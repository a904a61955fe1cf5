#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Image;
class Text;

// A token of a formation preview: "Prefabs/SetTeamScene/SetTeamCharRound" or "SetTeamEnemyRound".
class SetTeamRound : public Component {
 public:
  void SetData(const std::string& skinId, bool isEnemy);
  void SetEnemyData(int enemyClass, int resistance);
  void SetCount(int count);

  void Bind(Binder& bind) override;

 private:
  Ref<Image> Avatar_Image;
  Ref<Text> TxtCount;
};

// Tokens that share a cell of a formation row stand one above the other, closer when there are many.
void SpreadRoundTokens(const Node& row);

}  // namespace velkars
