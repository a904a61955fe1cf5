#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Image;
class Text;
struct RoguelikeDollInfo;
struct Sprite;

enum class RogueCardMode { Normal, Type, Job };

// The doll card of the run's lists, teams and settlements: portrait, tier, icons, stock, build cost and squad.
class Roguelike_Card : public Component {
 public:
  static constexpr int kFactoryMode = 5;

  void CreateCard(std::shared_ptr<RoguelikeDollInfo> DollData, int Mode, RogueCardMode ShowMode);
  // Unless isCreate, the doll is read again from the map's doll table; UpSkin redraws the pictures and icons.
  void UpdateDoll(bool isCreate, bool UpSkin);
  const std::shared_ptr<RoguelikeDollInfo>& Doll() const { return MyData; }

  void Bind(Binder& bind) override;

  Ref<Node> Mode_A, Mode_B;
  Ref<Image> CardImage, CardBackGround, CardFrame, CardLevel;
  Ref<Image> DollType, DollWeight, DollJob;
  Ref<Image> Bar_HP;
  Ref<Text> CurStack, MaxStack, SCL;
  std::vector<Ref<Text>> KuCun;  // The last digit first.
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  bool FullHP = false;

 private:
  void OnPortrait(std::shared_ptr<Sprite> sprite);

  std::shared_ptr<RoguelikeDollInfo> MyData;
  Tween ChangeAnim;
};

// What a squad shows: its size at full strength, its units now and how full it is.
namespace rogue_squad {
int FullStrength(int cmdValue, int foodNeed);
// The units that a supply would bring the doll's squad back to full with.
int SupplyNeed(const RoguelikeDollInfo& doll);
int Units(float armsCount);
float Fill(float armsCount, int fullStrength);
// 0 full, 1 above 0.3, 2 low.
int HpColour(float fill);
// 2 at level 6, 1 above level 3, else 0.
int Tier(int level);
}  // namespace rogue_squad

}  // namespace velkars
