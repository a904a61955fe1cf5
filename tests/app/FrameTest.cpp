/*
 * Starts the whole game without a channel, steps it through its login scene and checks what
 * players and other code would notice: dialogs, toasts, the back key, the request queue, sound,
 * resource loading and scene changes. The fixture brings each test to the same quiet starting
 * point and then records queued notifications instead of letting them run. Tests act through the
 * game's own singletons, move time on with the stepping helpers, and read results from two shared
 * logs, one of notifications and one of callback words. Tests about the queue itself replace or
 * clear the recording hook first.
 */
#include <gmock/gmock.h>

#include "app/ApplicationFacade.h"
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/VideoPlayerManager.h"
#include "app/net/MaBuSB.h"
#include "app/popup/GeneralPopups.h"
#include "app/scene/SceneRoot.h"
#include "app/sdk/SDKMgr.h"
#include "boot/Boot.h"
#include "engine/core/Strings.h"
#include "engine/media/Resources.h"
#include "engine/media/Sound.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "model/battle/Team.h"
#include "model/player/Settlement.h"
#include "resources/ResMgr.h"
#include "resources/audio/AudioManager.h"
#include "tests/support/game/NetworkTest.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {
namespace {

// The whole game without a channel, at its login scene. From there on queued notifications are only recorded.
class Frame : public NetworkTest {
 protected:
  Frame() { StartGameAtStandIn(); }

  // The order matters: the message that opens at startup has to be closed before the login scene
  // is awaited, and the recording hook goes in last, so that nothing sent while starting up lands
  // in the log. A fatal assertion here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(RunUntil([] { return Message().IsOpen(); }));
    Message().CloseView();
    ASSERT_TRUE(RunUntil([] { return OrvSceneManager::NowScene() == "LoginScene"; }));
    // The condition is never true, so this runs for its whole limit and lets the scene settle.
    // Other tests use the same form as a plain wait.
    RunUntil([] { return false; }, 2);
    // The comma expression records the notification and then returns true, which marks it as
    // intercepted. A hook that returns false lets the notification go on to the queue.
    Hooks().InterceptQueued = [this](const Notification& note) { return sent.push_back(note), true; };
  }

  static GameManager& Game() { return *GameManager::Instance; }
  static GeneralPopwinController& Message() { return *Game().GeneralPopwin; }
  static GeneralOptionPopwinController& Confirm() { return *Game().OptionPopwin; }
  // Both halves of the key press are fed before any step. The second that follows covers the
  // closing fade, which takes less than half of that, and the opening of a dialog that was
  // waiting, so a test can press again directly.
  static void PressBack() {
    Input::Feed({.type = WindowEvent::Type::KeyDown, .key = Key::Escape});
    Input::Feed({.type = WindowEvent::Type::KeyUp, .key = Key::Escape});
    StepFor(1);
  }
  // The word is captured by value, so the callback may outlive the caller's string. Words are
  // appended, so the log shows both the order of the callbacks and any that ran twice.
  std::function<void()> Note(std::string word) {
    return [this, word] { heard += word; };
  }

  // Filled by the hook from SetUp, in the order of sending.
  std::vector<Notification> sent;
  std::string heard;
};

// Three kinds of request meet an open question. The back key answers "no ", then the waiting
// failure opens and gives "retry ", and the message asked for during the failure gives "later ".
// The log has neither "yes " nor "dropped ".
TEST_F(Frame, AFailureDialogWaitsItsTurnAndIsNeverReplaced) {
  ShowConfirm("question", "", Note("yes "), Note("no "));
  // The failure comes as a function that opens the dialog, so the opening can be put off until the
  // question has been answered.
  GeneralDialog::ShowFailure([this] { ShowMessage("failure", "", Note("retry ")); });
  // With a failure already waiting, this message is discarded and not queued, and its callback
  // never runs.
  ShowMessage("dropped", "", Note("dropped "));
  EXPECT_FALSE(Message().IsOpen());
  PressBack();
  ASSERT_TRUE(Message().IsOpen());
  // Asked for while the failure is on screen, this message neither replaces it nor is lost: it
  // opens once the failure has been answered, hence two presses.
  ShowMessage("later", "", Note("later "));
  PressBack();
  PressBack();
  EXPECT_EQ(heard, "no retry later ");

  ShowMessage("notice", "");
  // A network error asks through the option dialog, and it too waits until the open message has
  // closed.
  NotificationHandler::Instance->OnNetError();
  EXPECT_FALSE(Confirm().IsOpen());
  PressBack();
  EXPECT_TRUE(Confirm().IsOpen());
}

// Without a channel no platform question is there to ask, so the key that would ask it leaves the game running.
// Toasts stack newest first; a sixth clears the five, and closing them all hides them at once.
TEST_F(Frame, ASixthToastClearsTheFiveAndClosingAllHidesThemAtOnce) {
  GeneralTipPopWinController& toasts = *Game().GeneralTipPopWin;
  // Reads the active labels in child order. Hidden labels stay among the children for later use
  // and have to be skipped.
  const auto shown = [&toasts] {
    std::vector<std::string> texts;
    for (const Node* label : toasts.GetNode()->Children()) {
      if (label->IsActive()) texts.push_back(label->GetInChildren<Text>()->GetText());
    }
    return texts;
  };
  for (const char* text : {"one", "two", "three", "four"}) toasts.Show(text);
  // Half a second lets the first four settle before the fifth pushes them down.
  StepFor(0.5f);
  toasts.Show("five six");
  // A toast never wraps at a blank.
  EXPECT_THAT(shown(), testing::UnorderedElementsAre("one", "two", "three", "four", "five\u00A0six"));
  // The newest shows first, and each older one a step further down.
  StepFor(0.2f);
  // A missing text gives 1, which no expectation below accepts, since a label in the stack sits at
  // zero or lower. One place is 56 high: "four" is one place down at -56, and "one" is four places
  // down at -224.
  const auto heightOf = [&toasts](const std::string& text) {
    for (const Node* label : toasts.GetNode()->Children()) {
      if (label->IsActive() && label->GetInChildren<Text>()->GetText() == text) return label->AnchoredPosition().y;
    }
    return 1.0f;
  };
  EXPECT_EQ(heightOf("five\u00A0six"), 0);
  EXPECT_EQ(heightOf("four"), -56);
  EXPECT_EQ(heightOf("one"), -224);
  // Five toasts are showing, so this sixth one clears them and stands alone, without a step in
  // between.
  toasts.Show("last");
  EXPECT_THAT(shown(), testing::ElementsAre("last"));

  toasts.Show("other");
  toasts.CloseAll();
  EXPECT_THAT(shown(), testing::IsEmpty());
  // The labels come back once their fades end, and serve the next toasts.
  StepFor(4);
  // The count includes hidden labels. If it stays the same after three more toasts, those were
  // shown on labels already there and none was created.
  const int labels = toasts.GetNode()->ChildCount();
  for (const char* text : {"a", "b", "c"}) toasts.Show(text);
  EXPECT_EQ(toasts.GetNode()->ChildCount(), labels);
  EXPECT_THAT(shown(), testing::UnorderedElementsAre("a", "b", "c"));
  // The stack moves as a whole to the right for a toast placed there, and back for the next plain one, where the
  // login scene does not push it aside.
  for (Node* scene : Scenes::AllRoots()) {
    if (scene != toasts.GetNode()->Root()) scene->SetActive(false);
  }
  toasts.Show("right", true);
  EXPECT_EQ(toasts.GetNode()->AnchoredPosition().x, 130);
  toasts.Show("plain");
  EXPECT_EQ(toasts.GetNode()->AnchoredPosition().x, 0);
  // No time has passed since "a", "b" and "c", so they still show beside "right" and "plain". That
  // makes five, which does not yet trigger the clearing.
  EXPECT_EQ(shown().size(), 5u);
}

// A toast over older ones shows once they have moved out of its place, and then for its full time.
TEST_F(Frame, ANewToastShowsOnceTheOlderHaveMovedOutOfItsPlace) {
  GeneralTipPopWinController& toasts = *Game().GeneralTipPopWin;
  // Pairs the place on screen with the opacity. A label that is active but still fully
  // transparent, as a new toast is while it waits, does not count as seen.
  const auto seen = [&toasts] {
    std::vector<std::pair<Rect, float>> labels;
    for (const Node* label : toasts.GetNode()->Children()) {
      const float opacity = Canvas::OpacityOf(*label);
      if (label->IsActive() && opacity > 0) labels.emplace_back(Canvas::ScreenRect(*label), opacity);
    }
    return labels;
  };
  toasts.Show("older");
  StepFor(0.5f);
  toasts.Show("newer");
  // Times below are measured from the moment the newer toast was asked for, in unscaled time, so
  // the game speed has no influence on them.
  const double shown = Time::Unscaled();
  const auto stepTo = [shown](double seconds) {
    while (Time::Unscaled() < shown + seconds) Application::Step();
  };
  // The check runs on each frame of the move, because an overlap could last for a single frame and
  // be gone at the end.
  while (Time::Unscaled() < shown + 0.2) {
    const auto labels = seen();
    // Comparing i + 1 with the size keeps the loop from running on an empty list, where size() - 1
    // would wrap round to a huge number.
    for (size_t i = 0; i + 1 < labels.size(); ++i) {
      for (size_t j = i + 1; j < labels.size(); ++j) {
        EXPECT_TRUE(labels[i].first.Intersection(labels[j].first).IsEmpty()) << Time::Unscaled() - shown;
      }
    }
    Application::Step();
  }
  EXPECT_EQ(seen().size(), 2u);
  // The older has gone; the newer, a tenth later in sight, has not begun to fade.
  stepTo(3.05);
  // "older" was asked for about 3.55 seconds ago and "newer" 3.05 seconds ago. The one label left
  // must still be at full opacity.
  ASSERT_EQ(seen().size(), 1u);
  EXPECT_EQ(seen().front().second, 1);
}

// A window opens under a toast and shows its name only as its content fades in, after the toast has found a place:
// the toast finds its place again, clear of the name.
TEST_F(Frame, AToastMovesClearOfWhatFadesInInAWindowUnderIt) {
  GeneralTipPopWinController& toasts = *Game().GeneralTipPopWin;
  // With the other scenes hidden, nothing in them can push the toast aside, so the window built
  // below is the only thing it has to avoid.
  for (Node* scene : Scenes::AllRoots()) {
    if (scene != toasts.GetNode()->Root()) scene->SetActive(false);
  }
  toasts.Show("bought");
  StepFor(0.2f);
  // The body starts at alpha 0, so the name already has its place on the screen but cannot be
  // seen. The long text without blanks is there to give the name a wide area under the toast.
  Node* window = Build(R"(<Canvas order="300"><Popup size="1200 680" dim="0">
    <Node id="Body" anchor="fill" alpha="0"><Text id="Name" anchor="top-fill" inset="28 80 28 0" wrap="true"
      text="あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんアイウエオカキクケコ"/>
    </Node></Popup></Canvas>)");
  const Rect name = Canvas::ScreenRect(*window->FindDeep("Name"));
  const auto overName = [&toasts, &name] {
    return std::ranges::any_of(toasts.GetNode()->Children(), [&name](const Node* label) {
      return label->IsActive() && Canvas::ScreenRect(*label).Overlaps(name);
    });
  };
  StepFor(0.2f);
  // The toast must lie over the hidden name at first, otherwise the final check would pass without
  // the toast having moved.
  ASSERT_TRUE(overName());
  // The fade lasts 0.3 seconds, and the 0.6 seconds after it leave time for the toast to notice
  // the name and move.
  Tween::Fade(window->FindDeep("Body")->Require<CanvasGroup>(), 1, 0.3f);
  StepFor(0.6f);
  EXPECT_FALSE(overName());
  window->Destroy();
}

// The second message takes over the open dialog instead of waiting behind it, so a single press
// closes it for good. The next press finds no popup, and the game must stay in its login scene.
TEST_F(Frame, TheBackKeySurvivesAReopenedDialogAndWithoutAChannelNeverEndsTheGame) {
  ShowMessage("first", "");
  ShowMessage("second", "");
  PressBack();
  EXPECT_FALSE(Message().IsOpen());
  EXPECT_FALSE(Application::IsQuitting());
  PressBack();
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_EQ(OrvSceneManager::NowScene(), "LoginScene");
}

// As a battle ends under an open popup: the popup still closes by the key, and the battle's own action is gone.
TEST_F(Frame, DroppingTheKeyBeneathPopupsLeavesThemTheirOwn) {
  // The order is the point here: the battle takes the key first, the popup then lies above it, and
  // the battle gives back from below. Only the battle's own entry may go, so the press is heard as
  // "closed " and not as "battle ".
  BackKeyHold battle(&Game());
  battle.Take({nullptr, Note("battle ")});
  ShowMessage("over the battle", "", Note("closed "));
  battle.GiveBack();
  PressBack();
  EXPECT_FALSE(Message().IsOpen());
  EXPECT_EQ(heard, "closed ");
  // With the popup closed and the battle's entry removed, nothing may be left to answer the key.
  EXPECT_EQ(BackKey::Top(), BackKey::Answer::None);

  // The same hold can be taken again after it was given back, and this time it is given back from
  // the top.
  battle.Take({nullptr, Note("battle ")});
  battle.GiveBack();
  EXPECT_EQ(BackKey::Top(), BackKey::Answer::None);
}

// What the driver's idle waits for, so that a shot never catches a dialog half-way.
TEST_F(Frame, APopupFadesEachWayUntilItsFadeEndsOrItIsHidden) {
  ShowMessage("notice", "");
  // The fade counts from the call itself, before any step, so code that waits for it cannot slip
  // through in the first frame.
  EXPECT_TRUE(PopupWindow::IsAnyFading());
  StepFor(0.5f);
  EXPECT_FALSE(PopupWindow::IsAnyFading());
  Message().CloseView();
  EXPECT_TRUE(PopupWindow::IsAnyFading());
  StepFor(0.5f);
  EXPECT_FALSE(PopupWindow::IsAnyFading());
  EXPECT_FALSE(Message().IsOpen());

  ShowMessage("cut short", "");
  // This hides the popup in the middle of its opening fade. The fade must be counted as over at
  // once, or a wait for it could go on without end.
  OrvSceneManager::Instance->CloseAllPop();
  EXPECT_FALSE(PopupWindow::IsAnyFading());
}

// A tap on a popup that is closing would answer it a second time.
TEST_F(Frame, AClosingPopupTakesNoTapsUntilItOpensAgain) {
  ShowMessage("notice", "");
  StepFor(0.5f);
  // Holding a reference works because the dialog is reopened and not rebuilt: the same group is
  // read before, during and after the closing.
  const CanvasGroup& group = *Message().Get<CanvasGroup>();
  EXPECT_TRUE(group.interactable);
  Message().CloseView();
  // Taps are refused from the call to close, without waiting for a step.
  EXPECT_FALSE(group.interactable);
  // This one waits for the fade, then opens the same dialog.
  ShowMessage("later", "");
  StepFor(0.5f);
  ASSERT_TRUE(Message().IsOpen());
  EXPECT_FALSE(Message().IsClosing());
  EXPECT_TRUE(group.interactable);
}

// The first text is the key and the second its value. Of the two values for "a" only "new" goes
// out, and it stands ahead of "b" although it was sent after it.
TEST_F(Frame, TheNewestValueOfEachKeyIsSaved) {
  NotificationHandler::Send("UpdatePlayerData", {"a", "old"});
  NotificationHandler::Send("UpdatePlayerData", {"b", "other"});
  NotificationHandler::Send("UpdatePlayerData", {"a", "new"});
  // The updates are gathered before they are sent on, so time has to pass before the record is
  // complete.
  StepFor(1);
  for (const Notification& note : sent) heard += note.Text(0) + "=" + note.Text(1) + " ";
  EXPECT_EQ(heard, "a=new b=other ");
}

TEST_F(Frame, APublishersResultsReleaseTheQueue) {
  // The hook lets everything through, because this test needs the queue to handle the
  // notifications itself.
  Hooks().InterceptQueued = [](const Notification&) { return false; };
  for (const char* name :
       {"CheckUID", "PayCallBackDorv", "PayCallBackDorvByPass", "PayCallBackZN", "PayCallBackZNByPass",
        "DorvOrderCallBack", "DorvOrderByPassCallBack", "ZNOrderCallBack", "ZNOrderByPassCallBack"}) {
    NotificationHandler::Send(name, {"1"});
    Step(2);
    // Each result must leave the queue idle before the next is sent, so the name in the message
    // points to the one that blocked it.
    EXPECT_TRUE(NotificationHandler::IsIdle()) << name;
  }
}

TEST_F(Frame, AnImprovementReplyReleasesTheQueueWhenTheCharacterSceneIsGone) {
  Hooks().InterceptQueued = [](const Notification&) { return false; };
  // The login scene is showing, so no character scene is there to deal with the reply. Whatever
  // the code, the queue must be released and no dialog may open.
  for (const char* code : {"1", "101", "999"}) {
    NotificationHandler::Send("UpdateImproveCallBack", {code});
    Step(2);
    EXPECT_TRUE(NotificationHandler::IsIdle()) << code;
    EXPECT_FALSE(Message().IsOpen()) << code;
  }
}

TEST_F(Frame, AReplyThatNobodyReleasesOrHoldsIsAnErrorNamingIt) {
  Hooks().InterceptQueued = nullptr;
  // The expectation is set up before the reply arrives, because the error is logged in the course
  // of handling it.
  ExpectLoggedError("the reply \"ProbeForgetCallBack\" reached its mediators");
  NotificationHandler::Send("Probe", {"Forget"});
  RunUntil([] { return false; }, 2);
  NotificationHandler::RecievedNotification("ProbeForgetCallBack");
  NotificationHandler::Send("Probe", {"Hold"});
  RunUntil([] { return false; }, 3);
  // Both requests are called "Probe", so this name alone does not tell them apart. The idle queue
  // at the end shows that neither was left behind.
  EXPECT_EQ(NotificationHandler::HandlingNotification(), "Probe");
  NotificationHandler::RecievedNotification("ProbeHoldCallBack");
  Step();
  EXPECT_TRUE(NotificationHandler::IsIdle());
}

// A cancelled queue has nothing in flight: the tutorial's step and the city's collection, which wait while a request
// is, go on at once.
TEST_F(Frame, ACancelledQueueNamesNoRequestInFlight) {
  Hooks().InterceptQueued = nullptr;
  NotificationHandler::Send("Probe", {"Hold"});
  RunUntil([] { return false; }, 3);
  ASSERT_EQ(NotificationHandler::HandlingNotification(), "Probe");
  // The request is still being handled at this point, as its reply has not come. Cancelling clears
  // its name and makes the queue idle without a step.
  NotificationHandler::CancelQueue();
  EXPECT_EQ(NotificationHandler::HandlingNotification(), "");
  EXPECT_TRUE(NotificationHandler::IsIdle());
  // A reply that comes after its request was cancelled must not set the queue to work again.
  NotificationHandler::RecievedNotification("ProbeHoldCallBack");
  EXPECT_TRUE(NotificationHandler::IsIdle());
}

TEST_F(Frame, APanelThatNeverReportsItselfLoadedIsAnErrorNamingIt) {
  auto* root = OrvSceneManager::ShownRoot<SceneRoot>();
  ASSERT_TRUE(root);
  // The qualified name calls the base class version directly, even if the shown root overrides it.
  root->SceneRoot::LoadPanel("SilentPanel");
  // The error is not due in these four seconds: it is expected only from the next line on, within
  // the two seconds that follow.
  RunUntil([] { return false; }, 4);
  ExpectLoggedError("the panel \"SilentPanel\" of LoginScene never reported itself loaded");
  RunUntil([] { return false; }, 2);
  // The panel never finished loading, so its entry is taken off the scene's stack by hand.
  PanelManager::Instance().ClearStack("LoginScene");
}

TEST_F(Frame, EachArchiveRequestIsAnsweredOnceAndAMissingMovieEnds) {
  ExpectLoggedError("Failed to bind");
  // Copies a real archive to a name of its own, so that one of the names asked for below can be
  // bound and the other cannot.
  Files::WriteAtomically(Files::Join(Game().UseResPath, "Spare.cpk"), Files::Read(PackPath("files/BattleStage.cpk")));
  // Answers are appended per caller, so a second answer to one caller would read "boundbound" and
  // fail the comparison.
  std::map<std::string, std::string> answers;
  // The first and last callers want the same archive while its request is still open, and each
  // must get an answer of its own. A null binder means failure.
  for (const auto& [caller, archive] : {std::pair{"a", "Spare"}, {"b", "Absent"}, {"c", "Spare"}}) {
    ResMgr::GetCriBinder(archive, {&holder, [&answers, caller](ArchiveBinder* binder) {
                                     answers[caller] += binder ? "bound" : "failed";
                                   }});
  }
  // A movie that cannot be found still has to report its end, or whoever waits for it would be
  // stuck. Its skip button must not stay on the screen either.
  VideoPlayerManager::Instance->PlayerVideo("Absent", "movie", [this](const std::string& word) { heard += word; });
  RunUntil([] { return false; }, 2);
  EXPECT_EQ(answers, (decltype(answers){{"a", "bound"}, {"b", "failed"}, {"c", "bound"}}));
  EXPECT_EQ(heard, "VideoOver");
  EXPECT_FALSE(VideoPlayerManager::Instance->BtnSkip->IsVisible());
}

TEST_F(Frame, TheMusicResumesWhenTheBackKeyClosesAWebPage) {
  // The cue must play exactly once, so music started a second time on top of itself would fail as
  // well.
  const auto isPlaying = [] { return std::ranges::count(Sound::PlayingCues(), "101_MainScreen") == 1; };
  AudioManager::PlayerMusic("101_MainScreen");
  StepFor(1);
  ASSERT_TRUE(isPlaying());
  SDKMgr::Instance->OpenWebView("https://example.com/");
  // The music falls silent with the call that opens the page. The back key is then used up by
  // closing the page and does not reach the game.
  EXPECT_FALSE(isPlaying());
  PressBack();
  EXPECT_TRUE(isPlaying());
  EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(Frame, MusicFromATimeKeepsTheLastStartTimeWhenAskedForANegativeOne) {
  Playback first, second;
  ASSERT_TRUE(AudioManager::PlayerOtherMusic("101_MainScreen", 1500, first));
  // No step lies between the start and this reading, so the position is still exactly the start
  // time.
  EXPECT_EQ(first.PositionMilliseconds(), 1500);
  first.Stop();
  // A negative start time means the last one given, here 1500, and not the beginning of the cue.
  ASSERT_TRUE(AudioManager::PlayerOtherMusic("101_MainScreen", -1, second));
  EXPECT_EQ(second.PositionMilliseconds(), 1500);
  second.Stop();
}

TEST_F(Frame, MusicStopsForAContextWithOtherMusicAndASkippedStoryPlaysItAgain) {
  const auto playing = [](std::string_view cue) { return std::ranges::count(Sound::PlayingCues(), cue) == 1; };
  AudioManager::PlayerMusic("101_MainScreen");
  // "NONE" leaves the current music playing, as the check after half a second shows.
  AudioManager::PlayerMusic("NONE");
  StepFor(0.5f);
  ASSERT_TRUE(playing("101_MainScreen"));
  // Battle keeps the music sheet of the main screens, yet is another context.
  AudioManager::LoadOtherAcb(MyAcb::Battle);
  EXPECT_FALSE(playing("101_MainScreen"));
  EXPECT_EQ(AudioManager::CurBGM(), "");
  // Asked for in the battle context, the cue is the one heard after the change back to the main
  // context.
  AudioManager::PlayerMusic("101_MainScreen");
  AudioManager::LoadOtherAcb(MyAcb::Main);
  StepFor(0.5f);
  EXPECT_TRUE(playing("101_MainScreen"));
  AudioManager::LoadOtherAcb(MyAcb::AVG);
  EXPECT_FALSE(playing("101_MainScreen"));
  // Goes back from the story to the main context. The music returns without another call to play
  // it, and it is again the current one.
  AudioManager::LoadOtherAcb_PreviousType(true);
  StepFor(0.5f);
  EXPECT_TRUE(playing("101_MainScreen"));
  EXPECT_EQ(AudioManager::CurBGM(), "101_MainScreen");
}

TEST_F(Frame, AVoiceStopsTheOneThatPlays) {
  // The calls below get a raw pointer, so this shared pointer must keep the sheet alive while its
  // voices play.
  const CueSheetPtr bank = CueSheet::Load(Files::Join(Game().UseResPath, "cv_dolls1001.acb"));
  for (const char* type : {"Ready1", "TapHead1"}) {
    EXPECT_GT(AudioManager::PlayCVSound(bank.get(), std::string("ARM10010101_CV_") + type), 0) << type;
  }
  StepFor(0.1f);
  // Both voices were started, yet only the second is left in the voice category a moment later.
  EXPECT_EQ(Sound::PlayingCues("Category_Voice"), std::vector<std::string>{"ARM10010101_CV_TapHead1"});
  AudioManager::StopCVSound();
}

TEST_F(Frame, VolumesAreClampedAndEffectsFollowTheGameSpeed) {
  // 1.5 is cut to 1, -0.2 is raised to 0, and 0.4 stays. Both effect categories and the value read
  // back must agree.
  for (const auto& [asked, applied] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}}) {
    AudioManager::ChangeVolume_Sound(asked);
    EXPECT_FLOAT_EQ(Sound::CategoryVolume("Category_SE"), applied) << asked;
    EXPECT_FLOAT_EQ(Sound::CategoryVolume("Category_limit_SE"), applied) << asked;
    EXPECT_FLOAT_EQ(AudioManager::Volume_Sound(), applied) << asked;
  }
  // The control gets the speed divided by three: 3 gives 1, and 1 gives a third. Ending with 1
  // also leaves the game at normal speed.
  for (const float scale : {3.0f, 1.0f}) {
    Time::SetScale(scale);
    AudioManager::PlayerSoundEffects(SoundType::Button_normal);
    EXPECT_FLOAT_EQ(Sound::CategoryControl("Category_limit_SE", "AisacControl_playback_rate").value_or(0), scale / 3);
  }
}

TEST_F(Frame, OnlyASignedCodePatchRuns) {
  // The listener writes to the fixture, so it has to be removed before the test ends.
  const int listener = Log::AddListener([this](const LogEntry& entry) { heard += entry.message; });
  std::string patch = MaBuSB::DESEncrypt(Files::Read(PackPath("files/VelKarsFix")));
  for (const bool isSigned : {true, false}) {
    // Emptied for each round, so that a message from the signed patch cannot count for the altered
    // one.
    heard.clear();
    if (!isSigned) ExpectLoggedWarning("IF Error:");
    // One added blank is enough to make the content differ from what was signed. The patch must
    // then be refused with a warning.
    Files::WriteAtomically(Files::Join(Game().UseResPath, "VelKarsIF"), isSigned ? patch : patch + " ");
    Game().LoadCodePatch();
    EXPECT_EQ(Contains(heard, "is in place"), isSigned);
    EXPECT_EQ(Contains(heard, "IF Error:"), !isSigned);
  }
  Log::RemoveListener(listener);
}

TEST_F(Frame, ALateAvatarDoesNotReplaceTheCardsNewPicture) {
  auto* box = Instantiate("Prefabs/General/ItemSmallBox", Game().GetNode())->Require<ItemSmallBox>();
  // Three pictures are asked for before a single step. The dolls' pictures load later while the
  // oil icon is there at once, so a late arrival must not overwrite it.
  box->SetDoll("DOL1003");
  box->SetDoll("DOL1020");
  box->SetOil(1);
  const auto oil = box->ImageIcon->GetSprite();
  RunUntil([] { return false; }, 1);
  EXPECT_EQ(box->ImageIcon->GetSprite(), oil);
  box->SetDoll("DOL1020");
  // The same doll's picture does arrive within a second, which shows that the wait above was long
  // enough for a late one to do harm.
  EXPECT_TRUE(RunUntil([&] { return box->ImageIcon->GetSprite() != oil; }, 1));
}

TEST_F(Frame, AMissingBundleAnswersThePicturePlaceholderForAnyPicture) {
  ASSERT_TRUE(Files::Exists(Files::Join(Game().UseResPath, "dolls1001")));
  Files::Remove(Files::Join(Game().UseResPath, "dolls1001"));
  RunUntil([] { return false; }, 3);
  // The callback holds its own share of the list, so an answer that came after the test would
  // still have somewhere to go.
  const auto answers = std::make_shared<std::vector<std::shared_ptr<Sprite>>>();
  auto owner = std::make_unique<Object>();
  for (const ArmResourceType type : {ArmResourceType::broken, ArmResourceType::Battle}) {
    ResMgr::GetArmResource("ARM10010101", type, {owner.get(), [answers](auto sprite) { answers->push_back(sprite); }},
                           true);
    ASSERT_TRUE(RunUntil([&] { return !answers->empty(); }, 2));
    // Shared pointers compare by address, so this asks for the very same placeholder object,
    // whichever picture was wanted.
    EXPECT_EQ(answers->back(), velkars::Resources::Load<Sprite>("Dolls_Null/Null_Normal"));
    answers->clear();
  }
}

// A scene that has gone takes with it the icons that only it showed; what another holder keeps stays cached.
TEST_F(Frame, TheCachesLetGoOfWhatOnlyASceneThatHasGoneShowed) {
  const std::size_t before = ResMgr::CachedCount();
  // This local pointer is the other holder: it accounts for one of the two new entries and is the
  // one that must survive the unloading.
  const auto kept = ResMgr::GetIconOther("SkillTag_1");
  Scenes::LoadAsync("TestScene");
  ASSERT_TRUE(RunUntil([] { return Scenes::Find("TestScene") != nullptr; }));
  // The second icon goes straight to the image, with no local copy, since a copy here would keep
  // it cached after the scene is gone.
  Build("<Image/>", Scenes::Find("TestScene")->Roots().back())
      ->Require<Image>()
      ->SetSprite(ResMgr::GetIconOther("SkillTag_2"));
  EXPECT_EQ(ResMgr::CachedCount(), before + 2);
  Scenes::UnloadAsync("TestScene");
  StepFor(0.5);
  EXPECT_EQ(ResMgr::CachedCount(), before + 1);
  EXPECT_EQ(ResMgr::GetIconOther("SkillTag_1"), kept);
}

TEST_F(Frame, AQueuedLoadNeverAnswersAnOwnerThatIsGone) {
  auto view = std::make_unique<Object>();
  std::string answered;
  const auto load = [&](const Object* owner, std::string word) {
    ResMgr::GetArmSkeleton("ARM10010101",
                           {owner, [&answered, word](std::shared_ptr<SkeletonData>) { answered += word; }});
  };
  load(view.get(), "gone ");
  // The owner goes before any step, while its request is still queued. The second request wants
  // the same skeleton, so the load itself still completes.
  view.reset();
  load(&holder, "kept ");
  EXPECT_TRUE(RunUntil([&] { return !answered.empty(); }, 2));
  // Waits on after the first answer, so that a later one to the lost owner would still be caught.
  RunUntil([] { return false; }, 1);
  EXPECT_EQ(answered, "kept ");
}

TEST_F(Frame, ALogOutForgetsTheRewardRowsWithoutCallingBack) {
  auto settlement = std::make_shared<Settlement>();
  settlement->Oil = settlement->Iron = 5;
  PopGetItemController& popup = *PopGetItemController::Shared();
  const auto rows = [&] { return popup.GetNode()->GetAllInChildren<ItemSmallBox>().size(); };
  popup.OpenView(settlement, {&holder, Note("closed")});
  StepFor(2);
  const size_t first = rows();
  // Stands in for the log out: it closes the popup without running the callback given to OpenView.
  OrvSceneManager::Instance->CloseAllPop();
  EXPECT_FALSE(popup.IsOpen());
  popup.OpenView(settlement);
  StepFor(2);
  // Rows left over from the first opening would add to the new ones and make this number larger.
  EXPECT_EQ(rows(), first);
  popup.CloseView();
  EXPECT_EQ(heard, "");
}

TEST_F(Frame, OfTwoOverlappingLoadsTheLaterSceneArrives) {
  OrvSceneManager::Instance->LoadScene("TestScene", true);
  // One step lets the first load begin, so that the second request really overlaps it.
  Step();
  OrvSceneManager::Instance->LoadScene("LoginScene", true);
  StepFor(1);
  // Looks up the current root by its own name in the login scene. The same node comes back only if
  // that root belongs to this scene.
  EXPECT_EQ(OrvSceneManager::RootObj(), Scenes::Find("LoginScene")->FindRoot(OrvSceneManager::RootObj()->Name()));
  EXPECT_FALSE(OrvSceneManager::Instance->IsLoading());
}

// The test scene's battle button sends a fixed team of one ground and one air doll.
TEST_F(Frame, TheTestScenesBattleButtonSendsItsTeam) {
  // A local class cannot use the function's ordinary local variables, so the result has to be
  // static.
  static std::optional<TeamSimpleData> heardTeam;
  struct Overhear : Command {
    void Execute(const Notification& note) override { heardTeam = note.Get<TeamSimpleData>(0); }
  };
  Facade::Instance().RegisterCommand<Overhear>("Battle");
  Scenes::LoadAsync("TestScene");
  ASSERT_TRUE(RunUntil([] { return Scenes::Find("TestScene") != nullptr; }));
  // The click reaches the command before it returns, so the team can be read directly afterwards.
  Scenes::Find("TestScene")->FindRoot("Root")->FindDeep("BtnBattle")->Require<Button>()->Clicked();
  ASSERT_TRUE(heardTeam);
  EXPECT_EQ(heardTeam->TeamId, 1);
  EXPECT_EQ(heardTeam->LeaderSlot, 1);
  EXPECT_EQ(heardTeam->GroundUnitIDList, std::vector<std::string>{"DOL1007"});
  EXPECT_EQ(heardTeam->AirUnitIDList, std::vector<std::string>{"DOL2008"});
  ASSERT_EQ(heardTeam->UnitDic.size(), 2u);
  EXPECT_EQ(heardTeam->UnitDic.at("DOL1007"), 1);
  EXPECT_EQ(heardTeam->UnitDic.at("DOL2008"), 1);
}

// Views, peers and other scenes reach a command only by its notification's exact spelling, odd ones included; the two
// scene mediators whose names are not their classes' are found by those names alone.
TEST_F(Frame, EveryRequestNameHasItsCommandAndMediatorsAnswerToTheirRegisteredNames) {
  // The pieces are joined into one string, so each piece except the last must end with a blank, or
  // two names would run together. The count below would then be off.
  constexpr std::string_view kCommands =
      "gameinit ServerStatus DeleteAcc CancelDeleteAcc RequestResource TestCmd Instdata Login GuestLogin "
      "MigrateLogin TwitterLogin AppleLogin SetMigratePassword SetBirthday PlayerInit AcademyInit Register Signed "
      "BindSNS UnBindSNS ChangeBG ChangeNick ChangeIcon RefreshPlayerData UpdatePlayerData NetReLink "
      "PlyaerRefreshTime StartSearch SearchCancel SearchFast SearchOver ClearSearch EventInfo SaveTeam SaveTeamName "
      "GetTeams Expedition ExpeditionFast ExpeditionOver Battle BattleCmd Melee BattleSettlement PlotSettlement "
      "BattleReset GetHDCampaignEvents GetCampaignEventCounts GetCampaignMainEventCounts GetAgentTeam "
      "UpdateAgentTeam SwitchAgentTeam QuickSwitchTeam UpdateCampain SaveCampaignlevel GetCampaignSearch "
      "StartCampaignMopup SubmitCampaignMopup UpGradeUp BatchUpgradeUp CharUpGradeUp SkillUpGradeUp UpdateImprove "
      "ChangeArms UpdateEquip UpdateSupportDoll UpdateGender RandomSkin UpdateSecretaryGroup UpdateAppearance "
      "SynthesizeChar ClassSuitEquip ClassSuitForge UpdateNationality ScoutCurrentInfo ScoutInit ScoutMoveAndMeet "
      "ScoutSwitchMode ScoutUseAircraft ScoutSubmit ScoutUseBuilding ScoutFastIncrease Build BuildFast BuildOver "
      "CharPoolSubmit CharPoolStart ItemPoolSubmit GetCharPoolList PreviewSubmitCharPool GetCPPList CharPoolSetUp "
      "CharPoolBackRepickDoll GetDrawCardLog NewOrder OrderSubmit OrderCancel UseItem UseQuickItem UpEquipment "
      "UpEquipmentBatch Sellitem SellSuititem UseIntenItem LockItem RefreshQuestList SubmitQuest "
      "SubmitMonsterVoteQuest BatchSubmitQuest BatchSubmitQuestByPass RefreshActivityQuestList "
      "RefresgVoteActivityList AdvanceQuestList BackQuestList GetActivityList MainAdvanceQuestList "
      "GetPhasedQuestReward PassportQuestList GetBossrushQuestList GetShopList GetSingleShop GetSingleShopByCheckIn "
      "GetSingleShopByKn GetSingleShopBreak DorvOrder DorvOrderByPass ZNOrder ZNOrderByPass PelmOrder "
      "PelmOrderByPass IosOrder IosOrderByPass SubmitShop SubmitShopByPass SubmitSingleShop SubmitShopByKn "
      "GetRandomShopList GetRefreshShopList UpdateRedDot SubmitShopByUpgrade GetEmailList EmailRead EmailDel "
      "GetEmailItem EmailDelSingle EmailDelRead EmailSubmitRecords GetEmailBatch Notices LoginNotices ArmsSupply "
      "TeamSupply ChangeArmsJob ChangeArmsSkin ChangeArmsSkinByBg OrderFast GetUserMyroomDiarys "
      "UpdateMyroomDiaryNewSign GetActiveHomeBanners StartTrainExpedition SubmitTrainExpedition "
      "UnlockTrainExpedition CancelTrainExpedition GachaboxSubmit CSGachaboxSubmit GetVoteInfo DoVote "
      "getUserVoteInfo GetMonsterVoteInfo DoMonsterVote getUserMonsterVoteInfo GetUserMonsterRank "
      "UpdateMonsterVoteMark SaveRTeam RoguelikeArmsRSupply RoguelikeTeamRSupply RoguelikeStart "
      "RoguelikeGetBuilding RoguelikeBattleSubmit RoguelikeRoundEnd RoguelikeSubmit GetRoguelikeInfo "
      "RoguelikeTriggerEvent RoguelikeTriggerEventChoice RoguelikeBattleStartCommon RoguelikeBattleStartMonster "
      "RoguelikeMonsterMoveNoBattle RoguelikeRoundEndPrepare RoguelikeChangeArms RoguelikeCharLevelUp "
      "RoguelikeCharCmdUp RoguelikeChangeArmsJob RoguelikeGetJobReward RoguelikeChooseRole RoguelikeCharEquipment "
      "RoguelikeGetRailway RoguelikeRemoveRailway RoguelikeCreateTrainLine RoguelikeStopTrainLine "
      "RoguelikeCollectTrainLine RoguelikeCreateOrder RoguelikeBaseProjectUp RoguelikeTeamGarrison "
      "RoguelikeMonsterGenerate RoguelikeGetTrainUnit RoguelikeChangeArmsSkin RoguelikeRank RoguelikeUseBridge "
      "RoguelikeUseBomb BuildUpgradeStart BuildUpgradeEnd BuildUpgradeEndFast BuildCharge ItemCraft CharcmdUpgrade "
      "GetGift FavoriteTouthName FavoriteByGiftName FavoritePlotRead FavoriteGetReward GetCollecteStoryInfo "
      "UnlockStoryAvg UnlockUserStoryCollectionCampaignEvents MarryADoll BattlePass UpdateBattlePass "
      "BattlePassReward BattlePassLevel BattlePassGetShop JobUpgrade StartUserConstruction UserConstructionOver "
      "ConstructionOverFast BossRushInfo ChooseBossArea ChooseGoodWord BossRushMove BossRushBattle "
      "BossRushSettlement ChooseRandomWord BossRushRank BossRushTeamAdd BossRushRetreat BossRushGetEnemySkillInfo "
      "BossRushReplaceBadWord BossRushGenerateStage BossRushUseItem BossRushCheck BossRushWipe BossRushSaveTeam "
      "GetFriendInfo SearchUser GetRecommandFriends AddFriend MakeFriend RemoveFriend GiveFriendPoint "
      "GetFriendPoint OpenFriendInfos RefreshFriendData OpenCollection UpdateAutograph GetCampaignSystemInfo "
      "InitCampaignSystemInfo GetCampaignSystemReward GetCampaignSystemQuestList GetCampaignSystemShop "
      "BuyCampaignSystemShop GetCampaignSystemShopReward GetCampaignSystemPhoto SetCampaignSystemPhoto "
      "CampaignSystemGetEnemySkill InitRoom RoomGetResource RoomLikeUser RoomVisit RoomLikeInfo RoomLikeRank "
      "RoomPurchase RoomSaveSet RoomSetDolls RoomSetFloor RoomSetFurniture RoomStoreInfo RoomGetSaveSet "
      "RoomDeleteSaveSet RoomSetRename RoomUnlockDolls RoomSyncResourceTime RoomSaveBgm RoomUpgrade "
      "WorkshopDispatch WorkshopGet WorkshopRefresh WorkshopStop WorkshopUpgrade WorkshopInfo";
  const std::vector<std::string> names = Split(kCommands, ' ');
  EXPECT_EQ(names.size(), 296u);
  const Facade& facade = Facade::Instance();
  // A name has to be declared and also have a subscriber: either one alone would not prove that a
  // request reaches its command.
  for (const std::string& name : names)
    EXPECT_TRUE(ApplicationFacade::DeclaredCommand(name) && facade.HasSubscriber(name)) << name;
  EXPECT_TRUE(facade.RetrieveMediator("SetBattleTeamScene"));
  EXPECT_TRUE(facade.RetrieveMediator("CollectionScene"));
  // The names formed from the classes must find nothing, which shows that these two are registered
  // under their odd names alone.
  EXPECT_FALSE(facade.RetrieveMediator("SetBattleTeamSceneMed"));
  EXPECT_FALSE(facade.RetrieveMediator("CollectionSceneMed"));
  EXPECT_TRUE(facade.RetrieveMediator("SceneMed"));
  EXPECT_TRUE(facade.RetrieveProxy("FavoriteDataProxy"));
  EXPECT_TRUE(facade.RetrieveProxy("TestDataProxy"));
}

}  // namespace
}  // namespace velkars
