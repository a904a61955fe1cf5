#pragma once

#include <string>
#include <vector>

namespace velkars {

class Json;

// A buff or debuff. Names, effect types, effect values and icons are parallel lists.
struct Buff {
  std::string buffid;
  std::vector<std::string> buffName;
  std::vector<std::string> effectType;
  int type = 0;
  int groupid = 0;
  std::string groupName;
  int grouplevel = 0;
  int time = 0;
  std::vector<std::string> icon;
  // Only a buff with the value 0 can be dispelled.
  int dispelable = 0;
  std::vector<std::string> dispelValue;
  std::vector<std::string> effectValue;

  static Buff newBuff(const Json& row);
  // The buffs of a comma-separated id list; ids that the buff table lacks are left out.
  static std::vector<const Buff*> FindAll(const std::string& ids);
};

// Whether an actor can move in a pose, and the buffs that the pose gives.
struct ActorPoseData {
  std::string Actorid;
  int Pose = 0;
  int MoveFlag = 0;
  int Apreq = 1;
  std::vector<const Buff*> Buffs;
  std::string Describe;

  void SetDataFromJson(const Json& row);
};

}  // namespace velkars
