#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velkars {

// A target may throw on bad input; anything worse is a finding.
using FuzzTarget = std::function<void(std::string_view input)>;

// `prepare` runs once, with what follows the colon in VELKARS_FUZZ=NAME:ARGUMENT.
bool AddFuzzTarget(std::string name, std::function<FuzzTarget(const std::string& argument)> prepare);
// A path in a folder that lasts for the run.
std::string FuzzScratch(std::string_view name);
// A game manager without scenes, and a channel manager, made once: what a target asks of the scenes throws rather
// than crashes.
class GameManager;
GameManager& BareGameManager();

}  // namespace velkars
