#include "tools/fuzz/Fuzzer.h"

#include <cstdlib>
#include <map>

#include "app/GameManager.h"
#include "app/sdk/SDKMgr.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Storage.h"
#include "engine/media/Resources.h"
#include "sample/server/core/Mangle.h"
#include "tests/support/TestPaths.h"

namespace velkars {
namespace {

FuzzTarget target;

auto& Targets() {
  static std::map<std::string, std::function<FuzzTarget(const std::string&)>> targets;
  return targets;
}

// Changes one value of the JSON that the input begins with, up to a zero byte. Empty when there is no such JSON.
std::string MangledInput(std::string_view input, unsigned seed) {
  const size_t end = std::min(input.find('\0'), input.size());
  try {
    Json document = Json::Parse(input.substr(0, end));
    standin::Mangle(document, seed);
    return document.Dump().append(input.substr(end));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

bool AddFuzzTarget(std::string name, std::function<FuzzTarget(const std::string&)> prepare) {
  return Targets().emplace(std::move(name), std::move(prepare)).second;
}

std::string FuzzScratch(std::string_view name) {
  static const TemporaryDirectory folder;
  return folder / name;
}

GameManager& BareGameManager() {
  static GameManager* const game = [] {
    auto* made = new GameManager;  // Never destroyed: commands may still hold it at exit.
    GameManager::Instance = made;
    // The sign-in asks for the channel, so that a journey's sign-in fills the model as it did in play.
    SDKMgr::Instance = new SDKMgr;
    return made;
  }();
  return *game;
}

extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t room);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* choice = std::getenv("VELKARS_FUZZ");
  const std::vector<std::string> words = Split(choice ? choice : "", ':');
  Resources::AddRoot(PackPath("app"));
  Storage::SetPersistentFolder(FuzzScratch("storage"));
  target = Targets().at(words.at(0))(words.back());
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t room, unsigned seed) {
  const std::string mangled = seed % 4 == 0 ? "" : MangledInput({data, size}, seed);
  return mangled.empty() || mangled.size() > room ? LLVMFuzzerMutate(data, size, room) : mangled.copy(data, room);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  try {
    target({data, size});
  } catch (const std::exception&) {
    // Refusing the input is the sound answer.
  }
  return 0;
}

}  // namespace velkars
