#include "tools/driver/GameVerbs.h"

#include "app/Game.h"
#include "app/WaitEffectManager.h"
#include "app/popup/PopupWindow.h"
#include "app/topbar/TopBarController.h"
#include "boot/Boot.h"
#include "engine/core/Files.h"
#include "engine/device/AppSettings.h"
#include "engine/media/Sound.h"
#include "engine/scene/Scenes.h"
#include "engine/world/ParticleEmitter.h"
#include "model/BaseDataLibrary.h"
#include "model/items/ItemCraft.h"
#include "model/shop/Shop.h"
#include "model/skill/Skill.h"
#include "model/social/Email.h"
#include "tools/driver/Driver.h"

namespace velkars {
namespace {

constexpr float kLongPatienceSeconds = 60;

// Runs that only open a fixture say "--game off".
void StartClient() {
  if (Driver::Option("game") == "off") return;
  const std::string build = Files::Parent(Files::Parent(Files::ExecutablePath()));
  AppSettings::Load(build + "/../sample/settings.json");
  AppSettings::Load(build + "/pack/settings.json");
  const std::string server = Driver::Option("server").value();
  AppSettings::Set("serverSwitch", "JP_Server");
  AppSettings::Set("loginServers.JP_Server", server.ends_with('/') ? server : server + "/");
  for (const std::string& assignment : SplitList(Driver::Option("set").value_or(""))) AppSettings::Override(assignment);
  StartGame(build + "/pack/app");
}

// "@good:ID", "@mails:ID,ID", "@itempool:ID" and "@skill:TYPE,LEVEL" (a skill's step up to that level) stand for
// the records that a screen hands over with a request; any other word is sent as it stands.
Value SentValue(const std::string& word) {
  if (!word.starts_with('@')) return word;
  const size_t colon = word.find(':');
  const std::string kind = word.substr(1, colon - 1), id = colon == std::string::npos ? "" : word.substr(colon + 1);
  if (kind == "good") {
    auto good = std::make_shared<Shop>();
    good->ID = id;
    return good;
  }
  if (kind == "mails") {
    auto mails = std::make_shared<std::vector<Email>>();
    for (const std::string& mail : SplitList(id)) mails->emplace_back().emailid = mail;
    return mails;
  }
  if (kind == "itempool") return static_cast<const ItemPool*>(BaseDataLibrary::Instance().ItemPoolDataDic.at(id).get());
  if (kind == "skill") {
    const std::vector<std::string> numbers = SplitList(id);
    SkillUpgrade step;
    step.SkillType = ParseInt(numbers.at(0));
    step.SkillLevel = ParseInt(numbers.at(1));
    return step;
  }
  Fail("no record is called \"{}\"", kind);
}

void Send(const DriverLine& line) {
  Body body;
  for (size_t index = 1; index < line.words.size(); ++index) body.Append(SentValue(line.words[index]));
  NotificationHandler::Send(line.Word(0), std::move(body));
}

void ExpectScene(const DriverLine& line) {
  const auto isThere = [&] {
    return OrvSceneManager::NowScene() == line.Word(0) && !OrvSceneManager::Instance->IsLoading();
  };
  if (!Driver::WaitUntil(isThere, kLongPatienceSeconds)) Fail("the scene is {}", OrvSceneManager::NowScene());
}

// "expect played CUE N SECONDS": the cue starts N times while that much time passes.
void ExpectPlayed(const DriverLine& line) {
  const std::string& cue = line.Word(0);
  const int before = Sound::StartsOf(cue);
  Driver::WaitUntil([] { return false; }, line.Number(2));
  if (const int starts = Sound::StartsOf(cue) - before; starts != ParseInt(line.Word(1)))
    Fail("{} started {} times", cue, starts);
}

// "expect playing CATEGORY [CUE…]": the cues of that category that play are these, in the order they started.
void ExpectPlaying(const DriverLine& line) {
  const std::vector<std::string> wanted(line.words.begin() + 1, line.words.end());
  const auto isHeard = [&] { return Sound::PlayingCues(line.Word(0)) == wanted; };
  if (!Driver::WaitUntil(isHeard)) {
    const std::vector<std::string> heard = Sound::PlayingCues(line.Word(0));
    Fail("{} plays {}", line.Word(0), heard.empty() ? "nothing" : Join(heard, " "));
  }
}

// "expect silent CATEGORY": nothing of that category plays now. It does not wait, so that a cue which would end by
// itself is caught where it plays on.
void ExpectSilent(const DriverLine& line) {
  if (const std::vector<std::string> heard = Sound::PlayingCues(line.Word(0)); !heard.empty())
    Fail("{} plays {}", line.Word(0), Join(heard, " "));
}

// "expect volume CATEGORY N": the mixer gives the category that volume.
void ExpectVolume(const DriverLine& line) {
  const float wanted = line.Number(1);
  const auto isSet = [&] { return std::abs(Sound::CategoryVolume(line.Word(0)) - wanted) < 0.001f; };
  if (!Driver::WaitUntil(isSet)) Fail("{} has the volume {}", line.Word(0), Sound::CategoryVolume(line.Word(0)));
}

void ListSounds(const DriverLine&) {
  for (const std::string& cue : Sound::PlayingCues()) fmt::print("{}\n", cue);
}

// "expect bar": every counter of the top bar that is shown holds the amount that the proxy holds, and the home
// module, when shown, the player's avatar, name and level.
void ExpectBar(const DriverLine&) {
  std::vector<std::string> stale;
  const auto current = [&] {
    stale.clear();
    int shown = 0;
    for (Node* root : Scenes::AllRoots()) {
      for (TopBarRes* counter : root->GetAllInChildren<TopBarRes>()) {
        if (!counter->IsActiveAndEnabled()) continue;
        ++shown;
        if (counter->ShownText() != counter->CountText())
          stale.push_back(fmt::format("{} shows {} for {}", counter->GetNode()->Path(), counter->ShownText(),
                                      counter->CountText()));
      }
      for (TopBarHome* home : root->GetAllInChildren<TopBarHome>()) {
        if (!home->IsActiveAndEnabled()) continue;
        if (const std::string text = home->StaleText(); !text.empty())
          stale.push_back(fmt::format("{} shows {}", home->GetNode()->Path(), text));
      }
    }
    if (shown == 0) stale.push_back("the top bar shows no counters");
    return stale.empty();
  };
  if (!Driver::WaitUntil(current, 1)) Fail("{}", Join(stale, "\n"));
}

[[maybe_unused]] const bool kGameVerbsRegistered = [] {
  Driver::AddStartHook(20, StartClient);
  Driver::AddVerb("idle", [](const DriverLine&) { WaitUntilIdle(); });
  Driver::AddVerb("send", Send);
  Driver::AddVerb("expect played", ExpectPlayed);
  Driver::AddVerb("expect playing", ExpectPlaying);
  Driver::AddVerb("expect silent", ExpectSilent);
  Driver::AddVerb("expect volume", ExpectVolume);
  Driver::AddVerb("sounds", ListSounds);
  Driver::AddVerb("expect bar", ExpectBar);
  Driver::AddVerb("jump", [](const DriverLine& line) { GameManager::Instance->Jump(line.Word(0)); });
  return Driver::AddVerb("expect scene", ExpectScene);
}();

}  // namespace

bool IsGameIdle() {
  return WaitEffectManager::Instance && NotificationHandler::IsIdle() && !OrvSceneManager::Instance->IsLoading() &&
         !Scenes::IsBusy() && !WaitEffectManager::Instance->IsBlocking();
}

// Nothing that a shot would catch half-way: a popup fading in or out, or the marks of the last touch.
bool IsSettled() {
  static Ref<Node> touches;
  if (!touches) {
    const std::vector<Node*> found = Driver::FindAll("TouchEffect");
    if (!found.empty()) touches = found.front();
  }
  const auto isPlaying = [](Node* mark) {
    const auto* particles = mark->Get<ParticleEmitter>();
    return particles && particles->IsPlaying();
  };
  return !PopupWindow::IsAnyFading() && (!touches || std::ranges::none_of(touches->Children(), isPlaying));
}

void WaitUntilIdle() {
  if (Driver::WaitUntil([] { return IsGameIdle() && IsSettled(); }, kLongPatienceSeconds)) return;
  if (NotificationHandler::IsLock()) Fail("the queue is still held by {}", NotificationHandler::HandlingNotification());
  if (IsGameIdle()) Fail("a popup or the marks of a touch are still fading in {}", OrvSceneManager::NowScene());
  Fail("input is still blocked in {}", OrvSceneManager::NowScene());
}

}  // namespace velkars
