#pragma once

#include <memory>
#include <string_view>

#include "engine/mvc/Facade.h"

namespace velkars {

// The game's side of the facade: collects the commands and mediators that features declare, and starts the frame.
class ApplicationFacade {
 public:
  using MediatorFactory = std::unique_ptr<Mediator> (*)();

  static bool DeclareCommand(std::string_view name, Facade::CommandFactory factory);
  static bool DeclareMediator(std::string_view className, MediatorFactory factory);

  static void RegisterDeclaredCommands();
  // Does nothing when no feature declares that class, or when this run of the game has registered it.
  static void RegisterDeclaredMediator(std::string_view className);
  static std::vector<std::string> DeclaredMediators();
  // The factory of a declared command, or none.
  static Facade::CommandFactory DeclaredCommand(std::string_view name);

  // Sends "startup".
  static void StartUp(bool isServerTest);
};

}  // namespace velkars

// At namespace scope in the command's own source file.
#define REGISTER_COMMAND(name, Type)                                         \
  [[maybe_unused]] static const bool VELKARS_UNIQUE(kCommand, __COUNTER__) = \
      ::velkars::ApplicationFacade::DeclareCommand(                          \
          name, [] { return std::shared_ptr<::velkars::Command>(static_cast<::velkars::Command*>(new Type)); })
// Start-up registers mediators in the order of boot/StartupCommand.cpp.
#define REGISTER_MEDIATOR(Type)                                                                       \
  [[maybe_unused]] static const bool kMediator##Type = ::velkars::ApplicationFacade::DeclareMediator( \
      #Type, [] { return std::unique_ptr<::velkars::Mediator>(new Type); })

#define VELKARS_UNIQUE(prefix, count) VELKARS_CONCATENATE(prefix, count)
#define VELKARS_CONCATENATE(left, right) left##right
