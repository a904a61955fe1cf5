#include "app/ApplicationFacade.h"

#include "engine/core/OrderedMap.h"
#include "model/EventsEnum.h"

namespace velkars {

namespace {

struct Declarations {
  OrderedMap<std::string, Facade::CommandFactory> commands;
  OrderedMap<std::string, ApplicationFacade::MediatorFactory> mediators;
};

Declarations& Declared() {
  static Declarations declarations;
  return declarations;
}

}  // namespace

bool ApplicationFacade::DeclareCommand(std::string_view name, Facade::CommandFactory factory) {
  Declared().commands.Add(name, factory);
  return true;
}

bool ApplicationFacade::DeclareMediator(std::string_view className, MediatorFactory factory) {
  Declared().mediators.Add(className, factory);
  return true;
}

void ApplicationFacade::RegisterDeclaredCommands() {
  for (const auto& [name, factory] : Declared().commands) Facade::Instance().RegisterCommand(name, factory);
}

void ApplicationFacade::RegisterDeclaredMediator(std::string_view className) {
  MediatorFactory* factory = Declared().mediators.Find(className);
  if (factory && *factory) Facade::Instance().RegisterMediator(std::exchange(*factory, nullptr)());
}

std::vector<std::string> ApplicationFacade::DeclaredMediators() { return Declared().mediators.Keys(); }

void ApplicationFacade::StartUp(bool isServerTest) {
  Facade::Instance().RegisterCommand(EventsEnum::STARTUP, Declared().commands.at(EventsEnum::STARTUP));
  SendNotification(EventsEnum::STARTUP, {isServerTest});
}

}  // namespace velkars
