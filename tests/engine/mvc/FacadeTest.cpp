/*
 * Handlers append to one shared string, so its final text shows both the order they ran in and who
 * still ran after one threw.
 */
#include "engine/mvc/Facade.h"

#include <gtest/gtest.h>

#include "tests/support/ExpectedErrors.h"

namespace velkars {
namespace {

std::string trail;

struct Recorder : Mediator {
  Recorder(std::string name, std::string mark) : Mediator(name) {
    On("Ping", [mark](const Notification& note) { trail += mark + note.Text(); });
  }
};

struct NumberCommand : Command {
  void Execute(const Notification& note) override { trail += std::to_string(note.Int(1)); }
};

TEST(Facade, ServesSubscribersInOrderAndSurvivesOneThatThrows) {
  Facade& facade = Facade::Instance();
  facade.RegisterMediator(std::make_unique<Recorder>("first", "a"));
  facade.RegisterMediator(std::make_unique<Recorder>("second", "replaced"));
  facade.RegisterCommand<NumberCommand>("Ping");
  // Reusing the name "second" drops the earlier recorder, and the new one runs after the command:
  // "a!", "7", "b!".
  facade.RegisterMediator(std::make_unique<Recorder>("second", "b"));

  SendNotification("Ping", {"!", 7});
  ExpectLoggedError("notification \"Ping\": value 1");
  // With no value at index 1 the command throws before appending, leaving "a?b?".
  EXPECT_FALSE(facade.Send({"Ping", {"?"}}));
  EXPECT_EQ(trail, "a!7b!a?b?");
  facade.Clear();
}

}  // namespace
}  // namespace velkars
