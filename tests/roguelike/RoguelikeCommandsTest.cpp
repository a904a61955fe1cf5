#include <gtest/gtest.h>

#include "app/ApplicationFacade.h"
#include "app/RequestCommand.h"
#include "engine/core/Json.h"
#include "engine/mvc/Facade.h"
#include "model/battle/BattlePhaseRound.h"
#include "model/battle/BattleSystemProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// Hears one reply notification, and the battle's log as the reply's handler would read it.
class ReplyListener : public Mediator {
 public:
  explicit ReplyListener(std::string_view reply) : Mediator("RoguelikeCommandsTestListener") {
    On(reply, [this](const Notification& note) {
      heard.push_back(note);
      logsWhenHeard = GameMainModel::Instance().BattleSystem()->m_logs;
    });
  }
  std::vector<Notification> heard;
  std::vector<std::string> logsWhenHeard;
};

class RoguelikeCommands : public ScreenTest {
 protected:
  // The listener stays registered until the next one replaces it; it owns what it hears.
  ReplyListener& Listen(std::string_view reply) {
    auto listener = std::make_unique<ReplyListener>(reply);
    ReplyListener& kept = *listener;
    Facade::Instance().RegisterMediator(std::move(listener));
    return kept;
  }

  // The command of the request, answered with the code and the reply as the network would.
  void Answer(const Notification& request, const std::string& code, const Json& reply) {
    const auto command =
        std::dynamic_pointer_cast<RequestCommand>(ApplicationFacade::DeclaredCommand(request.Name())());
    command->Run(request);
    command->updateData(code, reply);
  }
};

// A battle start leaves the log with its own reply alone, after the handler has seen the log before it; a refused one
// leaves the log as it was.
TEST_F(RoguelikeCommands, ABattleStartBeginsTheLogWithItsReplyAfterTheMapHasHeardIt) {
  BattleSystemProxy& battle = *model.BattleSystem();
  battle.m_logs = {"earlier", "battle"};
  ReplyListener& listener = Listen("RoguelikeBattleStartCommonBack");
  const Notification request("RoguelikeBattleStartCommon",
                             {std::string("RM1"), 12, std::string("RE1"), std::string("C1"), std::string("RB1"), 1});
  Answer(request, "905", Json::Parse(R"({"code": "905"})"));
  EXPECT_EQ(battle.m_logs, (std::vector<std::string>{"earlier", "battle"}));
  const Json reply = Json::Parse(
      R"({"code": "1", "battledata": {"mp": "3", "playerFirst": "TRUE", "player": [], "enemys": [],
          "environmentSkills": "EG0001,EG0001,EG0001,EG0001,EG0001,EG0001,EG0001,EG0001,EA0001",
          "battleDataRounds": []}})");
  Answer(request, "1", reply);
  ASSERT_EQ(listener.heard.size(), 2u);
  EXPECT_EQ(listener.heard[0].Count(), 1u);
  EXPECT_EQ(listener.heard[1].Int(2), 12);
  EXPECT_EQ(listener.logsWhenHeard, (std::vector<std::string>{"earlier", "battle"}));
  EXPECT_EQ(battle.m_logs, (std::vector<std::string>{reply.Dump()}));
  EXPECT_EQ(battle.CurMode, BattleSystemProxy::BattleMode::Roguelike);
}

// A room that would not open is still named in the reply, so that the map can let the player go on.
TEST_F(RoguelikeCommands, ARefusedRoomEntryNamesItsRoom) {
  ReplyListener& listener = Listen("RoguelikeTriggerEventBack");
  Answer(Notification("RoguelikeTriggerEvent", {std::string("RM1"), 24, std::string("14,34")}), "905",
         Json::Parse(R"({"code": "905"})"));
  ASSERT_EQ(listener.heard.size(), 1u);
  EXPECT_EQ(listener.heard[0].Text(0), "905");
  EXPECT_EQ(listener.heard[0].Int(1), 24);
}

}  // namespace
}  // namespace velkars
