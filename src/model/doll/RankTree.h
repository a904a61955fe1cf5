#pragma once

#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkars {

struct Arms;
struct Doll;
struct Improvement;
struct Skill;
struct UpGrade;

enum class UpgradeState { Locked, Upable, Complete };
enum class UpgradeType { Attribute, Attribute_Advanced, KeyNode, Modify, NONE };
enum class RankTreeState { Locked, Upable, Complete, None };

// A node as the screens see it. The state is that at construction, so screens build new ones after each reply.
struct UpgradeDataEx {
  UpgradeDataEx(UpGrade& node, Doll* doll, Arms* arms, std::string point);

  const Skill* GetMaxLevelSkill(const std::string& skillid, int maxLevel) const;
  bool IsFrontReqOf(const UpGrade& other) const;
  bool GetIsUnrelated(const UpgradeDataEx& other) const;

  UpGrade* UpData;
  UpgradeState State;
  UpgradeType Type;
  const Skill* SkillData;
  const Improvement* ImprovementData;
  Doll* DollData;
  Arms* ArmsData;
  std::string Point;
};

// Where the card of a point id lies on a rank page; y grows upwards.
struct RankTreePoint {
  std::string_view Id;
  float X;
  float Y;
};

// Empty for a class outside 1 to 7.
std::span<const RankTreePoint> RankTreeLayout(int armsClass);

// One page of an arms' rank tree.
struct RankTree {
  struct PlacedNode {
    UpgradeDataEx Node;
    glm::vec2 Position;
  };

  RankTree(int rankLevel, Doll* doll, Arms& arms, const std::vector<UpgradeDataEx>& nodes,
           std::span<const RankTreePoint> layout);

  int RankLevel;
  int RankType;
  Doll* DollData;
  Arms* ArmsData;
  RankTreeState State = RankTreeState::Complete;
  // In point order.
  std::vector<PlacedNode> ListAllUpdata;
  // In node-id order.
  std::vector<PlacedNode> ListShowedUpdata;
};

// All three are empty for an arms without a tree.
std::vector<RankTree> GetArmsRankTreeData(const std::string& armsid);
std::vector<UpgradeDataEx> GetArmsUpgradeData(const std::string& armsid);
// Each record carries the arms that its node unlocks, not the one that the tree belongs to.
std::vector<UpgradeDataEx> GetArmsRemodelData(const std::string& armsid);

}  // namespace velkars
