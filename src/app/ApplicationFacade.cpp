/*
 * Collects the factories that features declare and passes them to the facade on request. The
 * REGISTER macros declare during static initialisation, so declaring only records a factory;
 * mediators are built when they are registered. The declarations last as long as the process,
 * while the set of mediators already made lasts for one run.
 */
#include "app/ApplicationFacade.h"

#include <set>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Application.h"
#include "model/EventsEnum.h"

namespace velkars {

namespace {

struct Declarations {
  OrderedMap<std::string, Facade::CommandFactory> commands;
  OrderedMap<std::string, ApplicationFacade::MediatorFactory> mediators;
  std::set<std::string, std::less<>> made;  // In this run of the game.
};

Declarations& Declared() {
  // Built on first use, so a declaration from any source file finds it ready, whatever order the
  // files' statics are initialised in.
  static Declarations declarations;
  return declarations;
}

// A mediator belongs to one run: the next, in the same process, makes its own rather than finding the last one's.
[[maybe_unused]] const bool kFacadeResets = Application::AddShutdownHook([] {
  Facade::Instance().RemoveMediators();
  // If these names stayed, the next run would take those mediators for made and not register them
  // again.
  Declared().made.clear();
});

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
  const MediatorFactory* factory = Declared().mediators.Find(className);
  // The emplace both tests and marks the name: a second call in the same run gets false and builds
  // nothing. The factory is checked first, so an undeclared name is not marked.
  if (factory && Declared().made.emplace(className).second) Facade::Instance().RegisterMediator((*factory)());
}

std::vector<std::string> ApplicationFacade::DeclaredMediators() { return Declared().mediators.Keys(); }

Facade::CommandFactory ApplicationFacade::DeclaredCommand(std::string_view name) {
  const Facade::CommandFactory* factory = Declared().commands.Find(name);
  return factory ? *factory : nullptr;
}

void ApplicationFacade::StartUp(bool isServerTest) {
  Facade::Instance().RegisterCommand(EventsEnum::STARTUP, Declared().commands.at(EventsEnum::STARTUP));
  SendNotification(EventsEnum::STARTUP, {isServerTest});
}

}  // namespace velkars
