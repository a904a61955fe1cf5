#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "character/ranks/UpgradeSteps.h"
#include "model/GameMainModel.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/RankTree.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/skill/Skill.h"

namespace velkars {

namespace {

bool HasRecord(const Json& reply) {
  if (!reply.Has("userarms")) return false;
  const Json& value = reply["userarms"];
  return value.IsObject() ? value.size() > 0 : false;
}

// Body: [node id, arms id]. The reply names only an arms that the level unlocked, never the raised one, so the level
// is counted here once.
class UpGradeUpCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/upgradeUp", {{"u", note.Text(0)}, {"a", note.Text(1)}}, "UpGradeUpCallBack");
  }
  void OnSuccess(const Json& reply) override {
    if (HasRecord(reply)) TakeUnlockedArms(reply["userarms"]);
    const std::string nodeId = Request().Text(0), armsId = Request().Text(1);
    Arms& arms = Model().DollData()->RequireArms(armsId);
    if (UpGrade* node = Model().UpgradeData()->GetUpGrade(armsId, nodeId)) RaiseNodeOnce(arms, *node);
    Carry(armsId);
    Carry(nodeId);
  }
};

// Body: [node id, arms id]: every unfinished node up to that one goes to its top.
class BatchUpgradeUpCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/batchUpgradeUp", {{"u", note.Text(0)}, {"a", note.Text(1)}}, "BatchUpgradeUpCB");
  }
  void OnSuccess(const Json& reply) override {
    if (reply.Has("userarms") && reply["userarms"].IsArray()) {
      for (const Json& row : reply["userarms"]) TakeUnlockedArms(row);
    }
    const std::string nodeId = Request().Text(0), armsId = Request().Text(1);
    Arms& arms = Model().DollData()->RequireArms(armsId);
    std::vector<std::string> ids;
    for (const UpGrade* node : BatchNodes(GetArmsRankTreeData(armsId), nodeId)) ids.push_back(node->ID);
    for (const std::string& id : ids) {
      if (UpGrade* node = Model().UpgradeData()->GetUpGrade(armsId, id)) RaiseNodeToTop(arms, *node);
    }
    Carry(armsId);
    Carry(nodeId);
  }
};

// Body: [arms id, skill level-up row]. No mediator answers its reply, so a sender releases the queue itself.
class SkillUpGradeUpCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/skillUpgradeUp", {{"st", note.Get<SkillUpgrade>(1).SkillType}, {"a", note.Text(0)}},
         "SkillUpGradeUpCallBack");
  }
  void OnSuccess(const Json&) override {
    RaiseSkill(Model().DollData()->RequireArms(Request().Text(0)), Request().Get<SkillUpgrade>(1));
  }
};

}  // namespace

REGISTER_COMMAND("UpGradeUp", UpGradeUpCommand);
REGISTER_COMMAND("BatchUpgradeUp", BatchUpgradeUpCommand);
REGISTER_COMMAND("SkillUpGradeUp", SkillUpGradeUpCommand);

}  // namespace velkars
