#pragma once

#include <string>
#include <vector>

namespace velkars {

struct Arms;
class Json;
struct RankTree;
struct SkillUpgrade;
struct UpGrade;

// The nodes that a batch raise aimed at `nodeId` takes, in the tree's order: every unfinished node of the ranks before
// it and of its own rank up to it. The walk ends at the aimed node whatever its state, so an aimed node that is already
// at its top raises nothing after it; only an id that the tree lacks lets the walk take every unfinished node.
std::vector<const UpGrade*> BatchNodes(const std::vector<RankTree>& ranks, const std::string& nodeId);

// One level of a node: raises it, charges the cost of the level it leaves, counts the level on the arms, unlocks the
// improvement that it gives and recomputes the arms. A node at its top is left as it is and costs nothing.
void RaiseNodeOnce(Arms& arms, UpGrade& node);
// Every level that the node lacks, one at a time.
void RaiseNodeToTop(Arms& arms, UpGrade& node);

// A skill type of an arms set to the row's level, paid with the row's price once and its items.
void RaiseSkill(Arms& arms, const SkillUpgrade& row);

// An arms that an upgrade reply names (a remodel that it unlocked): its record, its nodes and its values.
void TakeUnlockedArms(const Json& row);

}  // namespace velkars
