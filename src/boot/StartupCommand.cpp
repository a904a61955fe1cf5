#include "app/ApplicationFacade.h"
#include "boot/Boot.h"
#include "model/EventsEnum.h"
#include "model/GameMainModel.h"

namespace velkars {
namespace {

// Mediators that share a notification hear it in this order. Those of features that do not exist are skipped.
constexpr std::string_view kSceneMediators[] = {
    "TestViewMed",
    "LoginViewMed",
    "MapViewMed",
    "MainCityMed",
    "BattleStageMed",
    "ItemViewMed",
    "MainSceneMed",
    "QuestSceneMed",
    "CommonMed",
    "OrderSceneMed",
    "ChurchSceneMed",
    "KnapsackSceneMed",
    "CharacterSceneMed",
    "MailSceneMed",
    "ShopMed",
    "SetBattleTeamSceneMed",
    "DailyNewMed",
    "MemorySceneMed",
    "FileSceneMed",
    "CheckInSceneMed",
    "MyRoomSceneMed",
    "TrainSceneMed",
    "RoguelikeMed",
    "GaChaSceneMed",
    "VoteSceneMed",
    "MonsterVoteSceneMed",
    "StorySceneMed",
    "AdvanceSceneMed",
    "StackUpSceneMed",
    "FavorableSceneMed",
    "PassSceneMed",
    "TacticalSceneMed",
    "BossRushDetailMed",
    "FriendSceneMed",
    "CollectionSceneMed",
    "ScoutMed",
    "CampaignSystemSceneMed",
    "DormSceneMed",
    "WorkshopSceneMed",
    "TutorialMed",
};

// Registers every proxy, command and mediator, then starts the version check.
class StartupCommand : public Command {
  void Execute(const Notification& note) override {
    GameMainModel::RegisterProxies();
    GameMainModel::Instance().InstProxy();
    ApplicationFacade::RegisterDeclaredCommands();
    ApplicationFacade::RegisterDeclaredMediator("SceneMed");
    if (const bool isServerTest = note.Bool(); !isServerTest) {
      for (const std::string_view mediator : kSceneMediators) ApplicationFacade::RegisterDeclaredMediator(mediator);
      // Mediators that are not in the list come last.
      for (const std::string& mediator : ApplicationFacade::DeclaredMediators()) {
        ApplicationFacade::RegisterDeclaredMediator(mediator);
      }
    }
    WireModel();
    SendNotification(EventsEnum::GAMEINIT);
  }
};

}  // namespace

REGISTER_COMMAND(EventsEnum::STARTUP, StartupCommand);

}  // namespace velkars
