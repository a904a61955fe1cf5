#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class DollHold;
class Image;
class MemberFace;
struct Sprite;
class Text;

// A doll of the boss rush team on the set-up panel: her face and units, her supply or order button, the delete button
// and the battles she has left.
class BossRushTeamCard : public Component {
 public:
  static constexpr int kUses = 3;

  void SetUI(const std::string& charId);
  void UpdateCard();
  void SetBossRushCount();
  void OnBtnAdd();
  void OnBtnDelete();
  void OpenRestFX();
  void SetShowType(int type);
  // The face shows the doll's busy state.
  bool ShowsBusyTag() const;

  void Bind(Binder& bind) override;

  Ref<MemberFace> Face;
  Ref<Node> AddRoot, OrderRoot, BossRushCountRoot;
  Ref<Image> BossRushCountBG;
  Ref<Text> BossRushCountText;
  Ref<DollHold> Hold;
  std::vector<std::shared_ptr<Sprite>> BRCountBGSprites;
  std::string CharId = "-1";
  float NowCount = 0;
  int TotalCount = 0;
  int BossRushCount = 0;
};

}  // namespace velkars
