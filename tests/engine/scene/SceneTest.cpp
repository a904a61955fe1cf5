/*
 * Drives nodes, components, routines, tweens, templates and scenes frame by frame, and mostly
 * checks them by a log of words, which shows both what happened and in which order. Probe,
 * Multiplier and HandlerKinds write to the one static log; the fixture empties it before each
 * test, and reading it through Log() empties it again. A test usually builds a node from a line of
 * XML, steps past its waking, acts, steps on and compares the log. One test runs the real loop
 * instead, through hooks that outlive it.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/core/Error.h"
#include "engine/scene/Application.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/LiveObjects.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

// Writes down what happens to it.
struct Probe : Component {
  // Target and Items are optional so that a bare Probe tag can be built. Needy binds its field
  // with BIND alone, and leaving that one out is an error, as the test of broken templates shows.
  void Bind(Binder& bind) override {
    BIND(bind, Amount, Note);
    BIND_OPTIONAL(bind, Target, Items);
  }
  void Note(std::string text) { log += text + " "; }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // Static, so that what a probe notes while it is being destroyed can still be read once it is
  // gone.
  static inline std::string log;
  int Amount = 0;
  Ref<Node> Target;
  std::vector<Ref<Node>> Items;
  Signal<> Fired;
};
// The name given here is the attribute by which a template ties handlers to the signal, as in
// fire="Note(a)".
const auto kProbe = RegisterComponent<Probe>("Probe").Event("fire", &Probe::Fired);

struct Needy : Component {
  void Bind(Binder& bind) override { BIND(bind, Wanted); }
  Ref<Probe> Wanted;
};
REGISTER_COMPONENT(Needy);

// A second base puts the bound member function's object at an offset.
struct Multiplier {
  virtual ~Multiplier() = default;
  void Mark(int times) { Probe::log += std::to_string(times * step) + " "; }
  // Shows that Mark ran on the right part of the object: Mark(2) has to log 14, which needs the 7
  // stored in this base.
  int step = 7;
};
struct HandlerKinds : Component, Multiplier {
  // Three kinds of function go through one binding: a const member with two arguments, a member of
  // the second base, and a static one that needs no object.
  void Bind(Binder& bind) override { BIND(bind, Add, Mark, Reset); }
  void Add(int amount, std::string_view what) const { Probe::log += std::to_string(amount) + std::string(what) + " "; }
  static void Reset() { Probe::log += "reset "; }
};
REGISTER_COMPONENT(HandlerKinds);

// Registered classes below and beside one another, with one base that no template names.
struct Echo : Probe, Multiplier {};
REGISTER_COMPONENT(Echo);
struct LoudEcho : Echo {};
// The name sorts behind Echo and Probe, so finding it first among a component's types can't come
// from sorting all of them by name.
const auto kLoudEcho = RegisterComponent<LoudEcho>("ZzLoudEcho");

struct SceneTest : EngineTest {
  SceneTest() { Probe::log.clear(); }
  // Builds a probe and steps one frame, so that wake, enable and start are over, then throws their
  // entries away. What a test logs afterwards is its own doing.
  static Probe* Quiet(std::string_view xml = "<Probe/>") {
    Probe* probe = Build(xml)->Require<Probe>();
    Step();
    Log();
    return probe;
  }
  static std::string Log() { return std::exchange(Probe::log, {}); }
};

TEST_F(SceneTest, ComponentsWakeWhenShownAndDieAtTheEndOfTheFrame) {
  const Ref<Node> node = Build(R"(<Probe active="false"/>)");
  Step();
  EXPECT_EQ(Log(), "");
  node->SetActive(true);
  Step(2);
  node->Destroy();
  // Destroy only marks the node: nothing is logged for it until the next step has run.
  EXPECT_EQ(Log(), "wake enable start ");
  Step();
  EXPECT_EQ(Log(), "disable destroy ");
  ExpectLoggedError("has been destroyed");
  // The timer has no owner, so it still runs although the node is gone. Using the empty Ref raises
  // the error expected above, which is logged and does not end the frame.
  Routines::After(nullptr, 0, [node] { node->SetActive(true); });
  Step();
}

TEST_F(SceneTest, AComponentsTypesAreItsOwnFirstThenTheClassesItDerivesFromByName) {
  const auto names = [](const Component& component) {
    std::vector<std::string> found;
    for (const ComponentType* type : TemplateRegistry::TypesOf(component)) found.push_back(type->name);
    return found;
  };
  const LoudEcho loud;
  const Echo echo;
  EXPECT_THAT(names(loud), testing::ElementsAre("ZzLoudEcho", "Echo", "Probe"));
  EXPECT_THAT(names(echo), testing::ElementsAre("Echo", "Probe"));
  EXPECT_THAT(names(HandlerKinds()), testing::ElementsAre("HandlerKinds"));
}

TEST_F(SceneTest, AComponentIsFoundByAnyOfItsClassesOnEachNodeAgain) {
  Node* first = Build("<HandlerKinds/>");
  first->Add<Probe>();
  Node* second = Build("<Probe/>");
  second->Add<HandlerKinds>();
  // The nodes hold the same two classes in opposite order and each is asked twice, so a position
  // remembered from one node would give a wrong answer on the other.
  for (int look = 0; look < 2; ++look) {
    for (Node* node : {first, second}) {
      auto* kinds = node->Require<HandlerKinds>();
      EXPECT_EQ(node->Get<Multiplier>(), static_cast<Multiplier*>(kinds));
      EXPECT_EQ(node->Get<Component>(), node->Components().front());
      EXPECT_EQ(node->Get<Needy>(), nullptr);
    }
  }
  // The search counts the node it starts from: first has no children, and the one probe found is
  // its own.
  EXPECT_THAT(first->GetAllInChildren<Probe>(), testing::SizeIs(1));
}

TEST_F(SceneTest, RectsFollowTheirParentAndReparentingCanKeepThePlace) {
  Node* root = Build(R"(<Node size="200 100"><Node id="A" anchor="fill" inset="10 20"/>
    <Node id="B" anchor="top-right" size="20" inset="5"/></Node>)");
  // Widening after the build shows that the rects are worked out from the parent as it is now. A
  // gets 400 - 2 * 10 by 100 - 2 * 20, centred on the origin; B starts at 200 - 5 - 20 = 175 and
  // 50 - 5 - 20 = 25.
  root->SetWidth(400);
  EXPECT_EQ(root->Require("A")->WorldRect(), (Rect{-190, -30, 380, 60}));
  Node* corner = root->Find("B").Get();
  EXPECT_EQ(corner->WorldRect(), (Rect{175, 25, 20, 20}));
  corner->SetParent(Build(R"(<Node pos="7 8" scale="2" rotation="20 30 40"/>)"), Keep::World);
  // The node's own origin is its top right corner, so 20 back along both axes is the corner that
  // lay at 175, 25 before. The new parent is moved, scaled and turned, hence a tolerance for
  // rounding.
  EXPECT_LT(glm::distance(corner->LocalToWorld({-20, -20, 0}), Vec3(175, 25, 0)), 0.01f);
}

TEST_F(SceneTest, FindAnswersNoneForAMissingNodeAndRequireNamesThePath) {
  Node* root = Build(R"(<Node id="Panel"><Node id="Bar"><Node id="Icon"/></Node></Node>)");
  EXPECT_EQ(root->Find("Bar/Icon"), root->Require("Bar")->Require("Icon"));
  // Icon exists, but two levels down, and a path starts at the direct children. The others miss at
  // the last step, go on below a leaf, or are empty, which does not mean the node itself.
  for (const char* missing : {"Icon", "Bar/Label", "Bar/Icon/Deeper", ""}) {
    EXPECT_FALSE(root->Find(missing)) << missing;
    EXPECT_THAT([&] { root->Require(missing); },
                ThrowsMessage<Error>(testing::HasSubstr(fmt::format("{} has no child {}", root->Path(), missing))))
        << missing;
  }
  const Ref<Node> icon = root->Find("Bar/Icon");
  icon->DestroyNow();
  EXPECT_FALSE(icon);
  EXPECT_FALSE(root->Find("Bar/Icon"));
}

// A list of cards is cleared by destroying what is left of it, whether at the end of the frame or at once.
TEST_F(SceneTest, AListsNodesGoAtTheEndOfTheFrameOrAtOnceAndTheListIsEmptied) {
  for (const bool now : {false, true}) {
    Node* panel = Build("<Node><Probe/><Probe/><Probe/></Node>");
    Step();
    std::vector<Ref<Probe>> cards;
    for (Probe* probe : panel->GetAllInChildren<Probe>()) cards.emplace_back(probe);
    // Leaves a dead entry in the middle of the list, which clearing has to pass over. The log is
    // emptied next, so that only the two remaining cards count.
    cards[1]->GetNode()->DestroyNow();
    Log();
    now ? DestroyNodesNow(cards) : DestroyNodes(cards);
    EXPECT_TRUE(cards.empty());
    EXPECT_EQ(panel->ChildCount(), now ? 0 : 2) << now;
    Step();
    EXPECT_EQ(panel->ChildCount(), 0) << now;
    EXPECT_EQ(Log(), "disable destroy disable destroy ") << now;
    panel->DestroyNow();
  }
}

TEST_F(SceneTest, ScenesLoadBesideEachOtherAndUnloadOnce) {
  Scenes::LoadAsync("FixturePair");
  Step();
  const Ref<Node> second = Scenes::Find("FixturePair")->Roots().at(1);
  EXPECT_EQ(second->Tag(), "Root");
  const Ref<Node> kept = Node::FindAnywhere("First");
  kept->MakePersistent();
  // The second request finds the scene already on its way out and must do no harm. The persistent
  // node outlives the unload, while its former neighbour goes with the scene.
  for (int i = 0; i < 2; ++i) Scenes::UnloadAsync("FixturePair");
  Step();
  EXPECT_TRUE(kept && !second && !Scenes::IsBusy());

  // In steps, a root a frame the first time: nothing is found until all is built, and a load stopped early leaves
  // nothing.
  Templates::ClearCache();
  Routines::Start(nullptr, Scenes::LoadInSteps("FixturePair")).Stop();
  Step(3);
  EXPECT_EQ(Scenes::Find("FixturePair"), nullptr);
  Routines::Start(nullptr, Scenes::LoadInSteps("FixturePair"));
  EXPECT_EQ(Scenes::Find("FixturePair"), nullptr);
  Step(3);
  ASSERT_NE(Scenes::Find("FixturePair"), nullptr);
  EXPECT_EQ(Scenes::Find("FixturePair")->Roots().at(1)->Tag(), "Root");
}

// Once its templates are cached, a scene that comes and goes leaves no object behind.
TEST_F(SceneTest, AnUnloadedSceneLeavesAsManyObjectsAsBefore) {
  const auto loadAndUnload = [] {
    Scenes::LoadAsync("FixturePair");
    Step();
    ASSERT_NE(Scenes::Find("FixturePair"), nullptr);
    Scenes::UnloadAsync("FixturePair");
    Step(2);
  };
  // The first round fills the template cache, whose objects stay, so counting starts only after
  // it.
  loadAndUnload();
  const std::size_t before = LiveObjectCount();
  loadAndUnload();
  EXPECT_EQ(LiveObjectCount(), before);
  Build("<Probe/>");
  // One for the node and one for its component, which shows that the count does move when
  // something is left alive.
  EXPECT_EQ(LiveObjectCount(), before + 2);
}

TEST_F(SceneTest, RoutinesNestAndEndWhenHiddenWhileTimersGoOn) {
  Probe* probe = Quiet();
  const auto inner = [probe]() -> Routine {
    probe->Note("first");
    co_await Seconds(0.5f);
  };
  probe->StartRoutine([&]() -> Routine {
    co_await inner();
    probe->Note("second");
    co_await NextFrame();
    probe->Note("never");
  });
  probe->Every(0.6f, 0.2f, [probe] { probe->Note("tick"); });
  Step(29);
  // The wait of 0.5 seconds ends on the thirtieth step, so after 29 only the inner routine's first
  // word is there.
  EXPECT_EQ(Log(), "first ");
  Step();
  probe->SetVisible(false);
  StepFor(0.3f);
  // Hiding ends the outer routine while it waits for the next frame, so its last word is not
  // logged. The timer goes on: 0.8 seconds have passed, with ticks at 0.6 and 0.8.
  EXPECT_EQ(Log(), "second disable tick tick ");
}

// On the real clock, a routine that waits for work on a thread is resumed inside a frame that stands waiting for
// something else, such as the graphics driver, and not only once that frame is over.
TEST_F(SceneTest, AWokenRoutineResumesInsideTheFrameThatWaits) {
  Probe* probe = Quiet();
  std::atomic<bool> finished = false;
  probe->StartRoutine([&]() -> Routine {
    co_await UntilWoken([&] { return finished.load(); });
    probe->Note("resumed");
  });
  // Hooks stay for the whole process, so these do something only here.
  static std::function<void()> onRender, onEnd;
  // A static initialiser runs once per process, so repeating the test adds no second pair of
  // hooks. The hooks call through the two functions above and do nothing while those are empty.
  [[maybe_unused]] static const bool kHooked =
      Application::AddHook(Phase::Render, [] { onRender ? onRender() : void(); }) &&
      Application::AddHook(Phase::EndOfFrame, [] { onEnd ? onEnd() : void(); });
  int frames = 0;
  onRender = [&] {
    if (++frames != 2) return;
    // Joining first makes sure that the flag is set and the wake has been sent before the routine
    // is resumed. It also lets "waiting" be logged ahead of "resumed", which proves that the wake
    // alone does not run the routine on the other thread.
    std::thread([&] {
      finished = true;
      Application::Wake();
    }).join();
    probe->Note("waiting");
    Application::ResumeWoken();
  };
  onEnd = [&] {
    if (frames != 2) return;
    probe->Note("end");
    Application::Quit();
  };
  Application::Run();
  // Both functions refer to locals of this test, while the hooks stay registered, so they must be
  // emptied before it returns.
  onRender = onEnd = nullptr;
  EXPECT_THAT(Log(), testing::StartsWith("waiting resumed end "));
}

TEST_F(SceneTest, ARoutineStoppedByItsHandleEndsWithWhatItAwaitsWhileItsNodeGoesOn) {
  Probe* probe = Quiet();
  const auto pace = [probe](std::string name) -> Routine {
    for (;;) {
      co_await Seconds(0.1f);
      probe->Note(name);
    }
  };
  const RoutineHandle figure = probe->StartRoutine([pace]() -> Routine { co_await pace("figure"); });
  probe->StartRoutine([pace]() -> Routine { co_await pace("clock"); });
  probe->StartRoutine([figure, probe]() -> Routine {
    co_await figure;
    probe->Note("stopped");
  });
  StepFor(0.15f);
  // Stopping the outer routine also ends the pace it awaits, or "figure" would be logged again at
  // 0.2 seconds. The third routine, which awaits the handle, goes on, as being stopped counts as
  // an end too.
  figure.Stop();
  StepFor(0.1f);
  EXPECT_EQ(Log(), "figure clock stopped clock ");
  EXPECT_FALSE(figure.IsRunning());
}

TEST_F(SceneTest, ATweenCallbackEndsWithTheComponentThatSetItWhileItsTargetAnimatesOn) {
  using Call = std::function<void()>;
  // In each case the tween belongs to the target and only the callback to the view, so the end of
  // the view must silence the callback without stopping the movement.
  const std::function<void(Probe*, Probe*, Call)> setters[] = {
      [](Probe* target, Probe* view, Call call) { Tween::MoveX(target, 10, 1).OnComplete(view, call); },
      [](Probe* target, Probe* view, Call call) { Tween::MoveX(target, 10, 1).OnUpdate(view, call); },
      [](Probe* target, Probe* view, Call call) { Tween::MoveX(target, 10, 1).OnKill(view, call); },
      [](Probe* target, Probe* view, Call call) {
        Tween::Sequence(target).Append(Tween::MoveX(target, 10, 1)).AppendCallback(view, call);
      },
      [](Probe* target, Probe* view, Call call) {
        Tween::Sequence(target).Append(Tween::MoveX(target, 10, 1)).InsertCallback(0.9f, view, call);
      }};
  for (const bool viewGoes : {false, true}) {
    for (const auto& set : setters) {
      Probe* target = Quiet();
      Ref<Probe> view = Quiet();
      int calls = 0;
      set(target, view.Get(), [&calls] { ++calls; });
      StepFor(0.5f);
      if (viewGoes) view->GetNode()->DestroyNow();
      // Only calls from the second half count, after the view may have gone. The callback inserted
      // at 0.9 falls into it, as do the end of the tween and its kill.
      calls = 0;
      StepFor(1);
      EXPECT_EQ(calls > 0, !viewGoes);
      EXPECT_EQ(target->GetNode()->Position().x, 10);
      target->GetNode()->DestroyNow();
      if (view) view->GetNode()->DestroyNow();
    }
  }
}

TEST_F(SceneTest, ANodeMayBeDestroyedFromInsideItsOwnCallbacks) {
  const std::function<void(Probe*, std::function<void()>)> starts[] = {
      [](Probe* probe, auto call) { probe->After(0, call); },
      [](Probe* probe, auto call) { Tween::MoveX(probe, 1, 1).OnUpdate(probe, call); },
      [](Probe* probe, auto call) {
        Tween::Sequence(probe).AppendCallback(probe, call).Append(Tween::MoveX(probe, 1, 1));
      },
      [](Probe* probe, auto call) { Application::Post(probe->Owned(call)); },
      [](Probe* probe, auto call) {
        // Two connections, so that the first call destroys the owner while the signal still has
        // another one to make; that second call must not come.
        for (int i = 0; i < 2; ++i) probe->Fired.Connect(probe, call);
        probe->Fired.Emit();
      },
      [](Probe* probe, auto call) {
        probe->StartRoutine([call]() -> Routine {
          for (;; call()) co_await NextFrame();
        });
      }};
  for (const auto& start : starts) {
    Probe* probe = Quiet();
    start(probe, [probe] {
      probe->GetNode()->DestroyNow();
      // Reads the probe after its node was destroyed, so the object has to last until the callback
      // returns. The single "template" in the log shows that no further call follows, not even
      // from the endless routine.
      probe->Note(probe->NodeName());
    });
    Step(3);
    EXPECT_EQ(Log(), "disable destroy template ");
  }
}

TEST_F(SceneTest, CompletingASequenceRunsItsCallbacksInOrderOfTime) {
  Probe* probe = Quiet();
  const auto note = [probe](const char* text) { return [=] { probe->Note(text); }; };
  Tween::Sequence(probe)
      .Append(Tween::MoveX(probe, 10, 2).OnComplete(probe, note("b")))
      .InsertCallback(1, probe, note("a"))
      .Append(Tween::MoveX(probe, 5, 1).Relative())
      .AppendCallback(probe, note("c"))
      .OnComplete(probe, note("d"))
      .Complete();
  // The order follows time and not the order of the calls: a stands at 1 second, b at 2 where the
  // first move ends, c at 3, and d closes the whole. The relative move starts from the 10 reached
  // before it and ends at 15.
  EXPECT_EQ(Log(), "a b c d ");
  EXPECT_EQ(probe->GetNode()->Position().x, 15);
}

// A scene that is left holds its tweens until it shows again, and one that unloads ends them at once, without their
// callbacks, as its nodes' end would on the next frame; tweens elsewhere go on.
TEST_F(SceneTest, TweensWaitForTheirSceneToShowAgainAndEndWhenItUnloads) {
  Probe* outside = Quiet();
  outside->GetNode()->MakePersistent();
  Scenes::LoadAsync("FixturePair");
  Step();
  Scene* scene = Scenes::Find("FixturePair");
  Node* first = Node::FindAnywhere("First");
  Probe* inScene = Build("<Probe/>", first)->Require<Probe>();
  std::string heard;
  const auto note = [&heard](const char* text) { return [&heard, text] { heard += std::string(text) + " "; }; };
  const auto after = [&](Object* owner, float seconds, const char* text) {
    return Tween::DelayedCall(owner, seconds, {nullptr, note(text)});
  };
  after(inScene, 0.5f, "view");
  after(first, 0.5f, "node");
  after(outside, 0.5f, "outside");
  after(inScene, 0.1f, "paused").Pause();
  // Lasts 2 seconds so that it is still running when the scene unloads; its kill callback must
  // then stay silent.
  Tween::Value(inScene, 0, 1, 2, [](int) {}).OnKill(nullptr, note("killed"));
  Step();
  // Counts the view, the node, the paused one and the running value; the tween of the persistent
  // probe lies outside the scene.
  EXPECT_EQ(Tween::HoldIn(scene, true), 4);
  StepFor(1);
  EXPECT_EQ(heard, "outside ");
  // Letting go of the hold does not undo a tween's own pause, so "paused" stays out of the log
  // although its 0.1 seconds are long over.
  Tween::HoldIn(scene, false);
  StepFor(0.6f);
  EXPECT_EQ(heard, "outside view node ");

  // Within the frame in which the unload begins, as a reply's log-out would begin it.
  heard.clear();
  Tween::DelayedCall(outside, 0.25f, {nullptr, [] { Scenes::UnloadAsync("FixturePair"); }});
  // Due at the same moment as the unload but set after it, so it would run later in that very
  // frame if the unload did not end it at once.
  after(inScene, 0.25f, "late");
  StepFor(0.5f);
  EXPECT_EQ(heard, "");
  EXPECT_EQ(Scenes::Find("FixturePair"), nullptr);
  outside->GetNode()->DestroyNow();
}

TEST_F(SceneTest, TweensLoopWaitAndType) {
  Probe* probe = Quiet();
  float value = 0;
  std::string typed;
  Tween::Value(probe, 0.0f, 10, 1, [&](float now) { value = now; })
      .Ease(Ease::Linear)
      .Delay(0.25f)
      .Loops(2, LoopType::Yoyo);
  Tween::TypeText(probe, "あ<b>いう</b>え", 3, [&](const std::string& text) { typed = text; }).Ease(Ease::Linear);
  Tween::Sequence(probe).AppendCallback(probe, [probe] { probe->Note("lap"); }).AppendInterval(0.6f).Loops(-1);
  Time::SetScale(0);
  StepFor(1);
  Time::SetScale(1);
  StepFor(1.5f);
  // No time passes at scale 0, so 1.5 seconds count: 0.25 of delay, 1 up to 10 and 0.25 back down,
  // which gives 7.5. Half of the typing time shows two of the four characters, with the open tag
  // closed behind them, and laps begin at 0, 0.6 and 1.2.
  EXPECT_NEAR(value, 7.5f, 0.01f);
  EXPECT_EQ(typed, "あ<b>い</b>");
  EXPECT_EQ(Log(), "lap lap lap ");
}

TEST_F(SceneTest, TemplatesBindThroughInclusionsAndClonesPointIntoThemselves) {
  Probe* original = Quiet(R"xml(<Use template="Fixtures/Scene/Frame" script="Probe" Amount="3" kind="bold"
      Label.width="9" Target="./Label" fire="Note(a); Note(b)"><Node id="Items"/><Node id="Items"/></Use>)xml");
  const Ref<Probe> copy = Clone(original);
  // With the original gone, a copied reference or handler that still pointed into it would fail in
  // the checks below.
  original->GetNode()->DestroyNow();
  Log();
  copy->Fired.Emit();
  EXPECT_EQ(Log(), "a b ");
  EXPECT_EQ(copy->Amount, 3);
  EXPECT_EQ(copy->Target->Tag(), "bold");
  EXPECT_EQ(copy->Target->Width(), 9);
  EXPECT_EQ(copy->Items.at(1)->Parent()->Name(), "Body");
}

TEST_F(SceneTest, HandlersOfEveryKindOfFunctionParseTheirArguments) {
  Node* node = Build("<HandlerKinds/>");
  EXPECT_TRUE(Binder::Send(*node, "Add", {"3", "x"}));
  EXPECT_TRUE(Binder::Send(*node, "Mark", {"2"}));
  EXPECT_TRUE(Binder::Send(*node, "Reset"));
  EXPECT_FALSE(Binder::Send(*node, "Missing"));
  EXPECT_EQ(Log(), "3x 14 reset ");
  const Binder binder(*node->Require<HandlerKinds>());
  EXPECT_EQ(binder.FindMethod("Add")->arity, 2u);
  // Text that is no number makes check throw, whereas Send answers an unknown name with false.
  EXPECT_ANY_THROW(binder.FindMethod("Mark")->check({"many"}));
}

// The interface sits at an offset in the component, and has no lifetime of its own.
TEST_F(SceneTest, ARefToAnInterfaceOfAComponentEndsWithTheComponent) {
  Node* node = Build("<HandlerKinds/>");
  HandlerKinds* kinds = node->Require<HandlerKinds>();
  const Ref<Multiplier> multiplier = kinds;
  // A null component must give an empty Ref, and not an address made of the offset of its second
  // base.
  const Ref<Multiplier> none = static_cast<HandlerKinds*>(nullptr);
  ASSERT_EQ(multiplier.Get(), static_cast<Multiplier*>(kinds));
  EXPECT_FALSE(none);
  multiplier->Mark(3);
  EXPECT_EQ(Log(), "21 ");
  node->Destroy();
  Step();
  EXPECT_FALSE(multiplier);
  EXPECT_ANY_THROW(multiplier->Mark(1));
}

TEST_F(SceneTest, ATreeBuiltAStepAtATimeIsTiedAsOneBuiltAtOnce) {
  const Blueprint blueprint = Blueprint::Expand(Element::Parse(R"xml(<Node><Node id="Other"/>
      <Use template="Fixtures/Scene/Frame" script="Probe" Amount="3" Target="Other" fire="Note(a)">
      <Node id="Items"/><Node id="Items"/></Use></Node>)xml",
                                                               "Steps"),
                                                "Steps");
  int steps = 0;
  // An empty budget allows a node or a tie each time.
  const FrameBudget none(std::chrono::milliseconds(0));
  // This build is dropped after three steps, half finished. The next one starts afresh from the
  // same blueprint, which therefore must not be used up by building.
  for (BlueprintBuild unfinished(blueprint, 0); steps < 3; ++steps) EXPECT_FALSE(unfinished.Step(none));
  BlueprintBuild build(blueprint, 0);
  while (!build.Step(none)) ++steps;
  EXPECT_GT(steps, 10);
  Node* root = build.Take();
  Probe* probe = root->GetInChildren<Probe>(Search::All);
  probe->Fired.Emit();
  EXPECT_EQ(Log(), "a ");
  EXPECT_EQ(probe->Amount, 3);
  // Other lies outside the included template, so the tie has to reach across its border although
  // the nodes were made in separate steps.
  EXPECT_EQ(probe->Target, root->Find("Other"));
  EXPECT_EQ(probe->Items.at(1)->Parent()->Name(), "Body");
  root->DestroyNow();
}

TEST_F(SceneTest, BrokenTemplatesNameTheirFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {{"<Bogus/>", "unknown tag"},
                                                       {"<Node bogus='1'/>", "unknown attribute"},
                                                       {"<Node width='wide'/>", "not a number"},
                                                       {"<Node style='bogus'/>", "unknown style"},
                                                       {"<Node script='Bogus'/>", "unknown component"},
                                                       {"<Needy/>", "unbound field"},
                                                       {"<Needy><Node id='Wanted'/></Needy>", "has no Probe"},
                                                       {"<Probe fire='Bogus'/>", "unknown handler"},
                                                       {"<Probe fire='Note'/>", "takes 1"},
                                                       {"<Use template='Bogus'/>", "unknown template"},
                                                       {"<Use template='Scenes/FixturePair'/>", "inclusion cycle"},
                                                       {"<Node a=/>", ""}};
  for (const auto& [xml, message] : cases) {
    // The broken tag stands on the second line, hence the 2 in the message. Parsing under the name
    // Scenes/FixturePair is what turns the inclusion of that template into a cycle. An empty
    // message in the list checks the file and line alone.
    const std::string error =
        ErrorOf([&] { Template::Parse("<Node>\n" + xml + "</Node>", "Scenes/FixturePair").Instantiate(); });
    EXPECT_THAT(error, testing::AllOf(testing::StartsWith("Scenes/FixturePair:2: "), testing::HasSubstr(message)));
  }
  // A build that fails must leave no root behind, however far it got.
  EXPECT_TRUE(Scenes::AllRoots().empty());
}

}  // namespace
}  // namespace velkars
