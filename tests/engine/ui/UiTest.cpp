#include "engine/ui/Ui.h"

#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Input.h"
#include "tests/support/engine/UiTest.h"

namespace velkars {
namespace {

TEST_F(UiTest, CanvasExpandsToTheScreen) {
  Show("");
  for (const auto& [screen, size] : {std::pair<Vec2, Vec2>{{1024, 768}, {1280, 960}}, {{2520, 1080}, {1680, 720}}}) {
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Step();
    EXPECT_LT(glm::distance(root->Size(), size), 0.01f);
  }
}

TEST_F(UiTest, LayoutFollowsContentAndThenRests) {
  Show(R"(<Column id="Box" anchor="bottom-left" width="300" padding="10" gap="4">
    <Row height="40" gap="10"><Node id="A" size="50 20"/><Node id="B" grow="1"/></Row><Text id="T" text="あ"/></Column>)");
  EXPECT_EQ(Box("A").Size(), Vec2(50, 20));
  EXPECT_EQ(Box("B").Size(), Vec2(220, 40));
  const float oneLine = Box("Box").height;
  The<Text>("T")->SetText("あいうえおかきくけこさしすせそたちつてと");
  root->FindDeep("A")->SetWidth(100);
  Step();
  EXPECT_GT(Box("Box").height, oneLine + 20);
  EXPECT_EQ(Box("B").width, 170);

  Node* copy = root->FindDeep("Box")->Clone(root);
  copy->FindDeep("T")->Require<Text>()->SetText("あ");
  Step();
  EXPECT_EQ(copy->Height(), oneLine);
  const auto revision = Node::Revision();
  Step(3);
  EXPECT_EQ(Node::Revision(), revision);
}

// A canvas sorted on its own is drawn apart from the canvas above it, and must still fade with it and follow a move.
TEST_F(UiTest, ASortedNestedCanvasFadesWithWhatIsAboveIt) {
  Show(R"(<Node id="Fade" anchor="fill" alpha="1"><Node id="Own" anchor="fill" script="Canvas" order="5">
    <Image anchor="fill" color="white"/></Node></Node><Node id="Dim" anchor="fill" alpha="0.25"/>)");
  const auto grey = [] {
    const auto shot = Renderer::Screenshot();
    return static_cast<int>(shot->Pixels()[(shot->Height() / 2 * shot->Width() + shot->Width() / 2) * 4]);
  };
  EXPECT_EQ(grey(), 255);
  The<CanvasGroup>("Fade")->SetAlpha(0.5f);
  EXPECT_NEAR(grey(), 128, 1);
  root->FindDeep("Own")->SetParent(root->FindDeep("Dim"));
  Step();
  EXPECT_NEAR(grey(), 64, 1);
  root->Require<Canvas>()->SetEnabled(false);
  Step();
  EXPECT_EQ(grey(), 0);
}

// A backdrop that covers a window of any shape shows the middle of its picture over the whole of its rect.
TEST_F(UiTest, ACoveringPictureFillsItsRectWithItsMiddle) {
  // Red, green and blue upright bands, three times as wide as high.
  std::vector<std::uint8_t> pixels(30 * 10 * 4);
  for (std::size_t texel = 0; texel < 300; ++texel) {
    pixels[texel * 4 + texel % 30 / 10] = 255;
    pixels[texel * 4 + 3] = 255;
  }
  Show(R"(<Image id="Cut" anchor="center" size="200 200" cover="true"/>)");
  The<Image>("Cut")->SetSprite(Sprite::FromTexture(Texture::FromPixels(30, 10, pixels)));
  const auto colour = [](int x, int y) {
    Step();
    const auto shot = Renderer::Screenshot();
    const std::uint8_t* texel = &shot->Pixels()[(static_cast<std::size_t>(y) * shot->Width() + x) * 4];
    return std::array<int, 3>{texel[0], texel[1], texel[2]};
  };
  // The rect spans 540 to 740 across and 260 to 460 down.
  for (const auto& [x, y] : {std::pair{640, 360}, {560, 280}, {720, 440}}) {
    EXPECT_EQ(colour(x, y), (std::array{0, 255, 0})) << x << ", " << y;
  }
  The<Image>("Cut")->SetCover(false);
  EXPECT_EQ(colour(560, 360), (std::array{255, 0, 0})) << "stretched, the left band reaches in";
}

TEST_F(UiTest, CentredGridCentresAShortRowButKeepsFullColumns) {
  Show(R"(<Grid id="G" anchor="top-left" size="500 300" cell="100 50" gap="10" align="center">
    <Node id="A"/><Node id="B"/></Grid>)");
  EXPECT_EQ(Box("B").x - Box("G").x, 255);  // two cells and a gap, 210 wide, centred in 500
  for (const char* name : {"C", "D", "E", "F"}) Node::Create(name, root->FindDeep("G"));
  Step();
  // Four fit across; the fifth and sixth start the next row from the first column.
  EXPECT_EQ(Box("A").x - Box("G").x, 35);
  EXPECT_EQ(Box("E").x, Box("A").x);
}

TEST_F(UiTest, FittingPopupFollowsItsTextWithinLimits) {
  Show(R"(<Popup id="P" width="680" fit="height" min-size="0 240" max-size="0 560">
    <Text id="T" anchor="fill" inset="28 100" font="22" align="top-left" min-font="14"/>
    <Button id="B" anchor="bottom-right" size="172 52" pos="-28 28"/></Popup>)");
  Text* text = The<Text>("T");
  const auto heightFor = [&](int characters) {
    std::string content;
    for (int i = 0; i < characters; ++i) content += "あ";
    text->SetText(content);
    Step();
    return Box("P").height;
  };
  EXPECT_EQ(heightFor(1), 240);
  const float threeLines = heightFor(70);
  EXPECT_GT(threeLines, 240 + 40);
  EXPECT_LT(threeLines, 560);
  EXPECT_EQ(heightFor(700), 560);
  EXPECT_FALSE(text->GetLayout().Overflows());
  EXPECT_EQ(Box("B").y - Box("P").y, 28);
  EXPECT_EQ(heightFor(70), threeLines);
  const auto revision = Node::Revision();
  Step(3);
  EXPECT_EQ(Node::Revision(), revision);
}

// The accent mark and the rule under the title show only with a title to mark: a message without one has no bar.
TEST_F(UiTest, APopupMarksItsHeaderOnlyWhenItHasATitle) {
  Show(R"(<Popup id="P" size="680 240" title-node="T">
    <Text id="T" anchor="top-fill" inset="44 0" pos="0 -20" height="48"/></Popup>)");
  const auto marked = [&](const std::string& title) {
    The<Text>("T")->SetText(title);
    Step();
    const Rect box = Box("P");
    const auto shot = Renderer::Screenshot();
    // The box counts up from the foot of the screen, the picture's rows down from the top.
    const auto texel = [&](float x, float y) {
      const auto at =
          (static_cast<std::size_t>(shot->Height() - 1 - FloorToInt(y)) * shot->Width() + FloorToInt(x)) * 4;
      return std::vector<std::uint8_t>(shot->Pixels().begin() + at, shot->Pixels().begin() + at + 3);
    };
    const float accent = box.Max().y - 42, rule = box.Max().y - 76.3f;
    return std::pair(texel(box.x + 30, accent) != texel(box.x + 20, accent),
                     texel(box.x + 100, rule) != texel(box.x + 100, rule - 10));
  };
  EXPECT_EQ(marked("Notice"), std::pair(true, true));
  EXPECT_EQ(marked(""), std::pair(false, false));
}

TEST_F(UiTest, ButtonsClickOnlyWhenReachedAndMayDestroyThemselves) {
  Show(R"(<Button id="B" text="a"/><Popup id="P" size="100" pos="400 0"/>)");
  Ref<Button> button = The<Button>("B");
  std::string log;
  button->Clicked.Connect(root, [&] { log += "click "; });
  button->Held.Connect(root, [&] { log += "hold "; });
  int dismissals = 0;
  The<PopupFrame>("P")->Dismissed.Connect(root, [&] {
    ++dismissals;
    root->FindDeep("P")->DestroyNow();
  });
  // The second tap of a double tap on what opened the window lands beside it: that closes nothing.
  Tap("B");
  EXPECT_EQ(dismissals, 0);
  StepFor(0.3f);
  Tap("B");
  EXPECT_EQ(dismissals, 1);
  EXPECT_EQ(log, "");
  Tap("B");
  Tap("B", 0.6f);
  Drag(Box("B").Center(), {300, 0});
  button->SetInteractable(false);
  Tap("B");
  EXPECT_EQ(log, "click hold ");
  button->SetInteractable(true);
  button->Clicked.Connect(root, [&] { button->GetNode()->DestroyNow(); });
  Tap("B");
  EXPECT_FALSE(button);
}

// What must keep clear of controls counts those that a press reaches, or would but for an invisible wall such as the
// input mask: not a disabled, hidden or covered one.
TEST_F(UiTest, ReachableControlsAreThoseAPressAtTheirCentreReaches) {
  Show(R"(<Button id="Free" anchor="top-left" size="100 50"/>
          <Button id="Off" anchor="top-left" pos="200 0" size="100 50"/>
          <Button id="Hidden" anchor="top-left" pos="400 0" size="100 50" active="false"/>
          <Button id="Covered" anchor="top-left" pos="600 0" size="100 50"/>
          <Image anchor="top-left" pos="580 0" size="140 80"/>
          <Image anchor="top-left" size="100 50" color="#00000000"/>
          <Text anchor="top-left" pos="0 -200" size="100 50" text="a"/>)");
  The<Button>("Off")->SetInteractable(false);
  EXPECT_THAT(Canvas::ReachableControlRects(), testing::ElementsAre(Box("Free")));
}

// A popup is a window whose edges and title what floats over the screen keeps clear of; a panel may be tagged a
// window too, and a picture a title. Hidden ones, edges off the screen, what a window covers and what lies outside its
// masks count for nothing.
TEST_F(UiTest, WindowsGiveTheirShownEdgesAndTheirTitles) {
  Show(R"(<Text id="Heading" anchor="top-left" size="200 40" text="a" tag="Title"/>
          <Node id="Page" anchor="bottom-left" size="300 100" script="RectMask">
            <Image id="Banner" anchor="top-left" pos="0 40" size="300 80" tag="Title"/>
            <Image anchor="top-left" pos="0 200" size="300 80" tag="Title"/></Node>
          <Popup id="P" size="600 300" title="Notice" dim="0"/>
          <Popup id="Own" size="400 160" pos="0 -260" dim="0" title-node="T"><Text id="T" anchor="top-fill" height="40"/></Popup>
          <Popup id="Hidden" size="200 200" active="false" title="Gone"/>
          <Image id="W" anchor="top-right" pos="0 100" size="300 400" tag="Window"/>)");
  const Rect p = Box("P"), own = Box("Own"), w = Box("W").Intersection({0, 0, 1280, 720});
  const auto frame = [](const Rect& box) {
    return std::vector<Rect>{{box.x, box.y, box.width, 1},
                             {box.x, box.Max().y - 1, box.width, 1},
                             {box.x, box.y, 1, box.height},
                             {box.Max().x - 1, box.y, 1, box.height}};
  };
  std::vector<Rect> edges = frame(p);
  std::ranges::copy(frame(own), std::back_inserter(edges));
  // The window runs off the top of the screen: its top edge is not there, and its sides stop at the screen's edge.
  std::ranges::copy(frame(w), std::back_inserter(edges));
  std::erase(edges, Rect{w.x, w.Max().y - 1, w.width, 1});
  EXPECT_THAT(Canvas::ShownEdgesTagged(kWindowTag), testing::UnorderedElementsAreArray(edges));
  // The banner is scrolled half out of its page, and the picture below it wholly.
  const Rect banner = Box("Banner").Intersection(Box("Page"));
  EXPECT_EQ(banner.height, 40);
  EXPECT_THAT(Canvas::ShownRectsTagged(kTitleTag),
              testing::UnorderedElementsAre(Box("Heading"), banner, Box("PopupTitle"), Box("T")));
  // A window that dims the screen covers what lies beneath it, but not a window above it.
  The<PopupFrame>("P")->dim = 0.72f;
  EXPECT_THAT(Canvas::ShownRectsTagged(kTitleTag), testing::UnorderedElementsAre(Box("PopupTitle"), Box("T")));
}

// The words that a toast keeps clear of are where the lines of shown texts stand, not their whole boxes; an empty,
// hidden or faded text, one scrolled out of its mask, one under a panel or a window and one inside the caller count
// for nothing.
TEST_F(UiTest, ShownTextsGiveTheRectsOfTheirLines) {
  Show(R"(<Text id="Short" anchor="top-left" size="400 100" text="ab" font="20"/>
          <Text anchor="top-left" pos="0 -120" size="100 40"/>
          <Text anchor="top-left" pos="0 -160" size="100 40" text="gone" active="false"/>
          <Text anchor="top-left" pos="0 -200" size="100 40" text="faded" alpha="0"/>
          <Node id="Mask" anchor="top-left" pos="0 -300" size="200 30" script="RectMask">
            <Text id="Half" anchor="top-left" pos="0 15" size="200 30" text="half" font="20"/>
            <Text anchor="top-left" pos="0 60" size="200 30" text="out"/></Node>
          <Node id="Own" anchor="bottom-left" size="200 40"><Text anchor="fill" text="own"/></Node>
          <Text anchor="top-right" size="100 40" text="under a panel"/><Image anchor="top-right" size="200 100"/>
          <Text id="Walled" anchor="center" size="100 40" text="behind a wall" font="16"/>
          <Image anchor="fill" color="#00000000"/>
          <Text anchor="bottom-right" pos="-100 50" size="100 40" text="under a window"/>
          <Popup id="P" anchor="bottom-right" size="300 200" dim="0"><Text id="Inside" anchor="fill" text="in"/></Popup>)");
  const std::vector<Rect> texts = Canvas::ShownTextRects(root->FindDeep("Own").Get());
  // An invisible wall over the screen, as the input mask, hides nothing.
  ASSERT_EQ(texts.size(), 4u);
  const Rect whole = Box("Short"), line = texts[0];
  EXPECT_EQ(line.x, whole.x);
  EXPECT_TRUE(whole.Intersection(line) == line);
  EXPECT_LT(line.width, whole.width / 4);
  EXPECT_LT(line.height, whole.height / 2);
  // Half of the line lies above its mask.
  EXPECT_EQ(texts[1].Max().y, Box("Mask").Max().y);
  EXPECT_LT(texts[1].height, Box("Half").height);
  EXPECT_TRUE(Box("Walled").Intersection(texts[2]) == texts[2]);
  EXPECT_TRUE(Box("Inside").Intersection(texts[3]) == texts[3]);
}

// What keeps clear of words learns from the texts' count that words changed, as a reply filling in a name under a
// toast, without looking at them each frame: the count moves with what a text says, and stands still with the screen.
TEST_F(UiTest, AChangeToATextsWordsIsCounted) {
  Show(R"(<Text id="Name" anchor="top-left" size="300 40"/><Text id="Fit" anchor="top" size="60 40" min-font="10"
    text="あいうえおかきくけこ"/>)");
  const auto revision = Text::Revision();
  Step(3);
  The<Text>("Name")->SetText("");
  EXPECT_EQ(Text::Revision(), revision);
  const std::size_t lines = Canvas::ShownTextRects().size();
  The<Text>("Name")->SetText("霧島ハルカ");
  EXPECT_GT(Text::Revision(), revision);
  EXPECT_EQ(Canvas::ShownTextRects().size(), lines + 1);
  const auto filled = Text::Revision();
  The<Text>("Name")->SetText("霧島ハルカ");
  Step(3);
  EXPECT_EQ(Text::Revision(), filled);
}

// A toast takes the nearest spot on the screen where it and its room cover nothing, moving aside only where that saves
// twice the way up or down; else the nearest where it alone covers nothing; else where it covers the least, but never
// across a window's frame while a spot within or beside it is there.
TEST_F(UiTest, AClearSpotIsTheNearestWhereNothingIsCovered) {
  Show("");
  const Rect box{540, 580, 200, 40};  // Under a bar at the top of a 1280x720 screen.
  const std::vector<Rect> rows{{0, 0, 1280, 300}, {0, 310, 1280, 410}};
  struct Case {
    const char* what;
    std::vector<Rect> taken, frames;
    Vec2 shift;
  };
  const std::vector<Case> cases{
      {"nothing in the way", {}, {}, {0, 0}},
      {"a label beside it", {{760, 580, 100, 40}}, {}, {0, 0}},
      {"a label across its lower half: the nearer way past it, up", {{600, 570, 80, 40}}, {}, {0, 48}},
      {"a row just above and one just below: below wins the tie",
       {{0, 625, 1280, 10}, {0, 565, 1280, 10}},
       {},
       {0, -72}},
      {"a window's side from top to bottom: beside it", {}, {{640, 0, 1, 720}}, {-112, 0}},
      {"a column from the top: below it, which is nearer than twice the way aside",
       {{600, 400, 80, 320}},
       {},
       {0, -232}},
      {"a gap that holds only the box: it fills it", {{0, 0, 1280, 300}, {0, 350, 1280, 370}}, {}, {0, -272}},
      {"no gap that holds it: where the least is covered", rows, {}, {0, -272}},
      {"and there, not across a window's side", rows, {{600, 0, 1, 720}}, {64, -272}},
      {"a card's top rather than a little of a row of buttons, which would hide more of them",
       {{0, 630, 1280, 90}, {0, 560, 1280, 56}, {0, 0, 1280, 550}},
       {},
       {0, -72}},
  };
  for (const Case& each : cases)
    EXPECT_EQ(Canvas::ClearSpot(box, 12, each.taken, each.frames, 8), each.shift) << each.what;
}

// A tap that closes what it touched refuses the second tap of a double tap there, which would reach what lay beneath.
TEST_F(UiTest, TheSecondTapOnWhatClosedReachesNothingBeneath) {
  Show(R"(<Button id="Under" anchor="fill"/><Button id="Over" anchor="center" size="200 200"/>)");
  int under = 0;
  The<Button>("Under")->Clicked.Connect(root, [&] { ++under; });
  The<Button>("Over")->Clicked.Connect(root, [&] {
    root->FindDeep("Over")->SetActive(false);
    Input::RefuseSecondTap();
  });
  const Vec2 at = Box("Over").Center();
  Tap(at);
  Tap(at + Vec2(20, 0));
  EXPECT_EQ(under, 0);
  Tap(at + Vec2(200, 0));
  EXPECT_EQ(under, 1) << "a tap elsewhere is no second tap";
  StepFor(0.3f);
  Tap(at);
  EXPECT_EQ(under, 2);
  // Outside the frame in which a tap ends there is no tap to double.
  Step();
  Input::RefuseSecondTap();
  Tap(at);
  EXPECT_EQ(under, 3);
}

// What a tap brings up a few frames later, under the finger, takes no second tap of that double tap; a later tap does.
TEST_F(UiTest, WhatOpensUnderATapThatJustEndedRefusesItsSecondTap) {
  Show(R"(<Button id="Claim" anchor="center" size="200 200"/>
          <Button id="Reveal" anchor="fill" active="false"/>)");
  int revealed = 0;
  The<Button>("Reveal")->Clicked.Connect(root, [&] { ++revealed; });
  const auto open = [&] {
    root->FindDeep("Reveal")->SetActive(true);
    Input::RefuseSecondTapOfLastTap();
  };
  const Vec2 at = Box("Claim").Center();
  Tap(at);
  Step();
  open();
  Tap(at + Vec2(20, 0));
  EXPECT_EQ(revealed, 0);
  StepFor(0.3f);
  Tap(at);
  EXPECT_EQ(revealed, 1);
  // Opened long after the tap, it takes the next one.
  root->FindDeep("Reveal")->SetActive(false);
  StepFor(0.5f);
  open();
  Tap(at);
  EXPECT_EQ(revealed, 2);
}

// A slow frame may gather a whole gesture; polling code must still tell a flick from a tap.
TEST_F(UiTest, GesturesGatheredInOneFrameArePolledFrameByFrame) {
  Show(R"(<Button id="B" text="a"/>)");
  int clicks = 0;
  The<Button>("B")->Clicked.Connect(root, [&] { ++clicks; });
  const Vec2 at = Box("B").Center(), away = at + Vec2(400, 0);
  const auto polled = [&](const std::vector<WindowEvent>& events, int frames) {
    for (const WindowEvent& event : events) Input::Feed(event);
    std::vector<std::string> seen;
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      seen.push_back(std::string(Input::PointerDown() ? "down " : "") + (Input::PointerUp() ? "up " : "") +
                     std::to_string(static_cast<int>(Input::PointerPosition().x - at.x)));
    }
    return seen;
  };
  EXPECT_THAT(polled({{.type = Type::PointerDown, .position = at}, {.type = Type::PointerUp, .position = at}}, 2),
              testing::ElementsAre("down 0", "up 0"));
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(polled({{.type = Type::PointerDown, .position = at},
                      {.type = Type::PointerMove, .position = away},
                      {.type = Type::PointerUp, .position = away}},
                     3),
              testing::ElementsAre("down 0", "400", "up 400"));
  EXPECT_THAT(polled({{.type = Type::PointerDown, .position = at}, {.type = Type::PointerUp, .position = away}}, 3),
              testing::ElementsAre("down 0", "400", "up 400"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TabsKeepOneOn) {
  Show(R"(<Tabs id="G"><Tab id="A" text="a"/><Tab id="B" text="b"/></Tabs>)");
  std::vector<int> changes;
  The<ToggleGroup>("G")->Changed.Connect(root, [&](int index) { changes.push_back(index); });
  Tap("A");
  Tap("B");
  EXPECT_FALSE(The<Toggle>("A")->IsOn());
  The<ToggleGroup>("G")->SelectWithoutNotify(0);
  EXPECT_FALSE(The<Toggle>("B")->IsOn());
  EXPECT_EQ(changes, std::vector{1});
}

TEST_F(UiTest, DragScrollsInsteadOfClickingAndSpringsBack) {
  Show(R"(<Scroll id="S" size="200"><Column><Button id="B" height="900"/></Column></Scroll>)");
  auto* scroll = The<ScrollView>("S");
  The<Button>("B")->Clicked.Connect(root, [] { ADD_FAILURE(); });
  Tap(Vec2(640, 200));
  Drag({640, 400}, {0, -150});
  EXPECT_GT(scroll->VerticalPosition(), 1);
  StepFor(1.5f);
  EXPECT_NEAR(scroll->VerticalPosition(), 1, 1e-4);
  Drag({640, 300}, {0, 100});
  const float released = scroll->VerticalPosition();
  StepFor(0.3f);
  EXPECT_LT(scroll->VerticalPosition(), released - 0.05f);
}

// Content shown and placed in one frame is held to its ends as laid out, not as it stood while hidden.
TEST_F(UiTest, AClampedScrollKeepsContentWhereItWasPlacedOnShowing) {
  Show(R"(<Node id="Page" active="false"><Scroll size="200" movement="clamped">
    <Column id="C"><Node height="900"/></Column></Scroll></Node>)");
  root->FindDeep("Page")->SetActive(true);
  Node& content = *root->FindDeep("C");
  content.SetAnchoredPosition({0, 300});
  Step();
  EXPECT_NEAR(content.AnchoredPosition().y, 300, 0.01);
  content.SetAnchoredPosition({0, 800});
  Step();
  EXPECT_NEAR(content.AnchoredPosition().y, 700, 0.01);
}

// A fitting view is as tall as its content up to its cap, and what holds it follows; past the cap the content scrolls.
TEST_F(UiTest, AFittingScrollFollowsItsContentUpToItsCap) {
  Show(R"(<Column id="Panel" width="300" padding="12"><Scroll id="S" fit="height" max-size="0 172">
    <Column id="C" gap="8"/></Scroll></Column>)");
  Node& content = *root->FindDeep("C");
  const auto heightWith = [&](int rows) {
    content.DestroyChildren();
    for (int i = 0; i < rows; ++i) Node::Create("Row", &content)->SetHeight(68);
    Step();
    return Box("Panel").height;
  };
  EXPECT_EQ(heightWith(1), 68 + 24);
  EXPECT_EQ(heightWith(2), 144 + 24);
  EXPECT_EQ(heightWith(3), 172 + 24);
  EXPECT_EQ(Box("S").height, 172);
  Drag(Box("S").Center(), {0, 30});
  EXPECT_GT(The<ScrollView>("S")->VerticalPosition(), 0);
  EXPECT_LT(The<ScrollView>("S")->VerticalPosition(), 1);
  EXPECT_EQ(heightWith(1), 68 + 24);
  StepFor(2);
  const auto revision = Node::Revision();
  Step(3);
  EXPECT_EQ(Node::Revision(), revision);
}

TEST_F(UiTest, ListRecyclesItemsOfVaryingHeight) {
  Show(R"(<List id="L" size="300 200"><Text height="40"/></List>)");
  auto* list = The<RecyclingList>("L");
  list->Show<Text>(10000, [](Text& item, int index) {
    item.SetNumber(index);
    item.GetNode()->SetHeight(index % 2 ? 70 : 30);
  });
  const auto top = [&](int index) { return Canvas::ScreenRect(*list->ShownItem(index)).Max().y; };
  list->JumpTo(5001);
  list->SetCount(20000);
  Step();
  EXPECT_EQ(list->ShownItem(5001)->Require<Text>()->GetText(), "5,001");
  EXPECT_NEAR(top(5001), 460, 0.1);
  EXPECT_NEAR(top(5002), 390, 0.1);
  EXPECT_LT(list->content->ChildCount(), 12);
  list->SetCount(2);
  Step();
  EXPECT_NEAR(top(0), 460, 0.1);
  EXPECT_EQ(list->ShownItems().size(), 2u);
}

// A glide to an item ends where a jump to it lands; a press on the way holds the list where it is.
TEST_F(UiTest, AListGlidesToAnItemUntilPressed) {
  Show(R"(<List id="L" size="300 200"><Text height="40"/></List>)");
  auto* list = The<RecyclingList>("L");
  list->Show<Text>(1000, [](Text& item, int index) { item.SetNumber(index); });
  Step();
  const Node& content = *list->content;
  list->GlideTo(100, 1);
  StepFor(0.5f);
  EXPECT_GT(content.AnchoredPosition().y, 40 * 50);
  EXPECT_LT(content.AnchoredPosition().y, 40 * 100);
  StepFor(0.6f);
  EXPECT_NEAR(content.AnchoredPosition().y, 40 * 100, 0.01);
  ASSERT_TRUE(list->ShownItem(100));

  list->GlideTo(0, 1);
  StepFor(0.3f);
  PointerEvent press;
  list->OnDragPress(press);
  const float held = content.AnchoredPosition().y;
  StepFor(1);
  EXPECT_GT(held, 0);
  EXPECT_EQ(content.AnchoredPosition().y, held);
}

// A list may cap its glide as a capped scroll view does, and is then told once when it rests; without a cap it
// glides on and tells nothing.
TEST_F(UiTest, AListWithAGlideCapStopsAtItAndReportsOnce) {
  Show(R"(<List id="C" size="300 200" pos="-200 0" glide-cap="0.5"><Text height="40"/></List>
    <List id="U" size="300 200" pos="200 0"><Text height="40"/></List>)");
  int stops = 0;
  for (const char* name : {"C", "U"}) {
    auto* list = The<RecyclingList>(name);
    list->Show<Text>(1000, [](Text& item, int index) { item.SetNumber(index); });
    list->stopScrollCallback = [&](Node*) { ++stops; };
  }
  const Node& capped = *The<RecyclingList>("C")->content;
  const Node& uncapped = *The<RecyclingList>("U")->content;
  Drag({440, 300}, {0, 150});
  StepFor(0.45f);
  EXPECT_EQ(stops, 0);
  StepFor(0.1f);
  EXPECT_EQ(stops, 1);
  const float rested = capped.AnchoredPosition().y;
  StepFor(1);
  EXPECT_EQ(capped.AnchoredPosition().y, rested);
  EXPECT_EQ(stops, 1);

  Drag({840, 300}, {0, 150});
  const float gliding = uncapped.AnchoredPosition().y;
  StepFor(1);
  EXPECT_GT(uncapped.AnchoredPosition().y, gliding + 10) << "still gliding after the cap's time";
  EXPECT_EQ(stops, 1);
}

// Counts the taps that its template hands it.
struct Tally : Component {
  void Bind(Binder& bind) override { BIND(bind, Count); }
  void Count() { ++count; }
  int count = 0;
};
REGISTER_COMPONENT(Tally);

TEST_F(UiTest, AReusedRowKeepsItsTemplateHandlerAndLosesWhatTheLastFillConnected) {
  Show(R"(<List id="L" size="300 100"><Button height="50" script="Tally" click="Count"/></List>)");
  auto* list = The<RecyclingList>("L");
  std::vector<int> taps;
  list->Show<Button>(100, [&](Button& row, int index) {
    row.Clicked.Connect(list, [&taps, index] { taps.push_back(index); });
    if (index == 0) row.Held.Connect(list, [] {});
  });
  list->JumpTo(50);
  Step();
  for (const int index : {50, 51}) {
    Node* row = list->ShownItem(index);
    ASSERT_TRUE(row);
    row->Require<Button>()->Clicked.Emit();
    EXPECT_EQ(row->Require<Tally>()->count, 1);
    EXPECT_TRUE(row->Require<Button>()->Held.IsEmpty());
  }
  EXPECT_THAT(taps, testing::ElementsAre(50, 51));
}

TEST_F(UiTest, InputComposesFiltersAndLimits) {
  Show(R"(<Input id="I" limit="3"/><Input id="N" content="integer" text="-1a-2" pos="0 100"/>)");
  EXPECT_EQ(The<InputField>("N")->GetText(), "-12");
  auto* field = The<InputField>("I");
  Tap("I");
  Input::Feed({.type = Type::Composition, .text = "そら"});
  Step();
  EXPECT_EQ(field->display->GetText(), "そら");
  EXPECT_EQ(field->GetText(), "");
  Input::Feed({.type = Type::Text, .text = "青空の下"});
  for (Key key : {Key::Left, Key::Backspace, Key::Escape}) Input::Feed({.type = Type::KeyDown, .key = key});
  Step();
  EXPECT_EQ(field->GetText(), "青の");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(Input::BackPressed());
}

TEST_F(UiTest, InputStepsOverCharactersAsThePlayerSeesThem) {
  Show(R"(<Input id="I"/><Input id="L" limit="9" pos="0 100"/>)");
  auto* field = The<InputField>("I");
  Tap("I");
  const auto press = [&](std::initializer_list<Key> keys) {
    for (const Key key : keys) Input::Feed({.type = Type::KeyDown, .key = key});
    Step();
  };
  for (const std::string_view shown : {"👨‍👩‍👧", "🇯🇵", "👍🏽", "1️⃣", "e\u0301", "ẹ́"}) {
    const std::string text = "a" + std::string(shown) + "b";
    SCOPED_TRACE(text);
    field->SetText(text);
    press({Key::Left, Key::Backspace});
    EXPECT_EQ(field->GetText(), "ab");
    field->SetText(text);
    press({Key::Home, Key::Right, Key::Delete});
    EXPECT_EQ(field->GetText(), "ab");
    field->SetText(text);
    press({Key::Home, Key::Right, Key::Right, Key::Backspace});
    EXPECT_EQ(field->GetText(), "ab");
  }

  // A character that the filter refuses in part goes whole, and the limit takes whole characters only.
  field->filter = [](char32_t character) { return character <= 0xFFFF; };
  field->SetText("x👨‍👩‍👧y1️⃣");
  EXPECT_EQ(field->GetText(), "xy1️⃣");
  auto* limited = The<InputField>("L");
  for (const auto& [typed, kept] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
           {"a👨‍👩‍👧b", "a👨‍👩‍👧"},
           {"ab👨‍👩‍👧", "ab"},
           {"abcdefgh🇯🇵", "abcdefgh"},
           {"abcde🇯🇵x", "abcde🇯🇵"}}) {
    limited->SetText(typed);
    EXPECT_EQ(limited->GetText(), kept) << typed;
  }
}

}  // namespace
}  // namespace velkars
