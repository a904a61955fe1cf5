/*
 * Turns the upgrade nodes of an arms into records and rank pages for the screens. The lookups at
 * the end join arms from the doll proxy with nodes from the upgrade proxy, wrap each node in a
 * record, and for the tree hand each rank's records to a page that places, filters and sorts them.
 * Records point at the live nodes, while their state, type, skill and improvement are worked out
 * once when the record is built.
 */
#include "model/doll/RankTree.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/RowFormats.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"

namespace velkars {

namespace {

bool IconBetween(const UpGrade& node, char first, char last) {
  // Only a one-character icon can match, so "12" or an empty icon falls in no range.
  return node.Icon.size() == 1 && node.Icon[0] >= first && node.Icon[0] <= last;
}

UpgradeState StateOf(const UpGrade& node) {
  // A negative level marks a locked node; level 0 is already unlocked.
  if (node.Lv < 0) return UpgradeState::Locked;
  return node.IsLvMax() ? UpgradeState::Complete : UpgradeState::Upable;
}

UpgradeType TypeOf(const UpGrade& node) {
  // Icon 2 is Attribute_Advanced with a MaxLv of 5 but plain Attribute with a MaxLv of 1. For the
  // other icons MaxLv plays no part.
  if (IconBetween(node, '1', '3')) return node.MaxLv > 1 ? UpgradeType::Attribute_Advanced : UpgradeType::Attribute;
  if (IconBetween(node, '4', '7')) return UpgradeType::KeyNode;
  return IconBetween(node, '8', '9') ? UpgradeType::Modify : UpgradeType::NONE;
}

const Skill* SkillOfNode(const UpGrade& node) {
  if (node.SkillId.empty()) return nullptr;
  const Skill* skill = BaseDataLibrary::Instance().GetSkillData(node.SkillId, node.SkillLevel);
  // A node without a skill id returns quietly above; only an id whose row is missing at that level
  // is logged. Both give null.
  if (!skill) Log::Debug("角色{0}的等级Lv{1}的技能{2}未配置", node.ArmsId, node.SkillLevel, node.SkillId);
  return skill;
}

const Improvement* ImprovementOf(const UpGrade& node) {
  if (node.ImproveID == kNoId) return nullptr;
  const Improvement* part = BaseDataLibrary::Instance().GetImpData(node.ImproveID);
  // A missing part is reported for icons 4 to 6 only. Icon 7 is a key node too, but gets its null
  // without a log line.
  if (!part && IconBetween(node, '4', '6')) Log::Error("角色{0}的装备{1}未配置", node.ArmsId, node.ImproveID);
  return part;
}

// A digit, a hyphen and a digit, anywhere in the text.
bool IsPointId(std::string_view point) {
  const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
  // Starts at 1 and stops one short of the end so that both neighbours exist. In "10-1" the hyphen
  // at index 2 has '0' and '1' beside it and matches; "-1" does not.
  for (size_t i = 1; i + 1 < point.size(); ++i) {
    if (point[i] == '-' && isDigit(point[i - 1]) && isDigit(point[i + 1])) return true;
  }
  return false;
}

bool IsRemodelPoint(std::string_view point) {
  return point == "10-1" || point == "10-2" || point == "11-1" || point == "11-2";
}

DollsDataProxy& Dolls() { return *GameMainModel::Instance().DollData(); }

UpgradeDataEx ShownFor(UpGrade& node, Arms& arms) {
  return {node, Dolls().GetDollData(arms.CharID), &arms, node.Point};
}

}  // namespace

UpgradeDataEx::UpgradeDataEx(UpGrade& node, Doll* doll, Arms* arms, std::string point)
    : UpData(&node),
      State(StateOf(node)),
      Type(TypeOf(node)),
      SkillData(SkillOfNode(node)),
      ImprovementData(ImprovementOf(node)),
      DollData(doll),
      ArmsData(arms),
      Point(std::move(point)) {}

const Skill* UpgradeDataEx::GetMaxLevelSkill(const std::string& skillid, int maxLevel) const {
  if (skillid.empty()) return nullptr;
  const Skill* skill = BaseDataLibrary::Instance().GetSkillData(skillid, maxLevel);
  if (!skill) Log::Debug("角色{0}的技能{2}的最大等级为Lv{1}，配置错误", UpData->ArmsId, maxLevel, skillid);
  return skill;
}

bool UpgradeDataEx::IsFrontReqOf(const UpGrade& other) const { return other.UpgradeFrontReq.contains(UpData->ID); }

bool UpgradeDataEx::GetIsUnrelated(const UpgradeDataEx& other) const {
  // The test is one-sided: a node with any prerequisite counts as related to every other, even to
  // nodes it does not name.
  return UpData->UpgradeFrontReq.empty() && !IsFrontReqOf(*other.UpData);
}

RankTree::RankTree(int rankLevel, Doll* doll, Arms& arms, const std::vector<UpgradeDataEx>& nodes,
                   std::span<const RankTreePoint> layout)
    : RankLevel(rankLevel), RankType(arms.CharClass), DollData(doll), ArmsData(&arms) {
  for (const UpgradeDataEx& node : nodes) {
    const std::string& point = node.UpData->Point;
    // A malformed point is only logged. What drops a node from the page is having no place in the
    // layout, and that happens silently.
    if (!IsPointId(point)) Log::Debug("天赋upid:{0}的point:{1}格式配置错误", node.UpData->ID, point);
    const auto place = std::ranges::find(layout, point, &RankTreePoint::Id);
    if (place != layout.end()) ListAllUpdata.push_back({node, {place->X, place->Y}});
  }
  // Points sort as text, so "10-1" comes before "2-1".
  std::ranges::stable_sort(ListAllUpdata, {}, [](const PlacedNode& placed) { return placed.Node.Point; });

  for (const PlacedNode& placed : ListAllUpdata) {
    const auto isRelated = [&](const PlacedNode& other) { return !other.Node.GetIsUnrelated(placed.Node); };
    // One placed node with a prerequisite is enough to show every placed node; on a page where
    // none has one, nothing is shown.
    if (std::ranges::any_of(ListAllUpdata, isRelated)) ListShowedUpdata.push_back(placed);
  }
  // The page state below reads the last element, so this order decides which node that is.
  std::ranges::stable_sort(ListShowedUpdata, {}, [](const PlacedNode& placed) { return placed.Node.UpData->ID; });

  const auto stateOf = [](const PlacedNode& placed) { return placed.Node.State; };
  // One upable node makes the page upable. Otherwise the node with the last id decides: complete
  // then locked gives Locked, locked then complete stays Complete. A page that shows nothing stays
  // Complete too.
  if (std::ranges::count(ListShowedUpdata, UpgradeState::Upable, stateOf) > 0) {
    State = RankTreeState::Upable;
  } else if (!ListShowedUpdata.empty() && stateOf(ListShowedUpdata.back()) == UpgradeState::Locked) {
    State = RankTreeState::Locked;
  }
}

std::vector<RankTree> GetArmsRankTreeData(const std::string& armsid) {
  Arms* arms = Dolls().GetArmsData(armsid);
  const auto* ranks = GameMainModel::Instance().UpgradeData()->GetArmsUpGradeRankDic(armsid);
  if (!arms || !ranks) return {};
  std::vector<RankTree> pages;
  for (const auto& [rank, nodes] : *ranks) {
    std::vector<UpgradeDataEx> records;
    // The records point into the upgrade proxy's nodes, so they must not outlive them.
    for (const auto& [id, node] : nodes) records.push_back(ShownFor(*node, *arms));
    pages.emplace_back(rank, Dolls().GetDollData(arms->CharID), *arms, records, RankTreeLayout(arms->CharClass));
  }
  return pages;
}

std::vector<UpgradeDataEx> GetArmsUpgradeData(const std::string& armsid) {
  Arms* arms = Dolls().GetArmsData(armsid);
  auto* nodes = GameMainModel::Instance().UpgradeData()->GetArmsUpGradeDic(armsid);
  if (!arms || !nodes) return {};
  std::vector<UpgradeDataEx> records;
  for (auto& [id, node] : *nodes) records.push_back(ShownFor(node, *arms));
  return records;
}

std::vector<UpgradeDataEx> GetArmsRemodelData(const std::string& armsid) {
  std::vector<UpgradeDataEx> records;
  for (const UpgradeDataEx& record : GetArmsUpgradeData(armsid)) {
    if (!IsRemodelPoint(record.Point)) continue;
    if (Arms* remodel = Dolls().GetArmsData(record.UpData->UnLockArmsID)) {
      // Builds the record anew rather than swapping its arms, because the doll is looked up from
      // the unlocked arms as well.
      records.push_back(ShownFor(*record.UpData, *remodel));
    } else {
      Log::Debug("取不到{0}的Arms数据", record.UpData->UnLockArmsID);
    }
  }
  return records;
}

}  // namespace velkars
