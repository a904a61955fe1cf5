/*
 * Builds small widgets from inline markup and drives them with simulated touches and stepped time.
 * A test shows its markup, fetches the widgets by node id, feeds input and steps frames, then
 * compares positions, visibility or a log of callbacks. Glides, timers and loops advance as frames
 * are stepped, so the length of a step is often the very thing under test. Fixed screen points
 * such as {640, 200} depend on the sizes and positions in the markup and have to change along with
 * them.
 */
#include "engine/scene/Time.h"
#include "engine/ui/HyperlinkText.h"
#include "tests/support/engine/UiTest.h"
#include "ui/CanvasFitters.h"
#include "ui/UITimer.h"
#include "ui/input/ButtonWithHoldEvent.h"
#include "ui/input/ImageDrag.h"
#include "ui/scroll/ScrollPaging.h"
#include "ui/scroll/ScrollRectEx.h"
#include "ui/text/EmojiText.h"
#include "ui/text/ImageNumber.h"
#include "ui/text/TextSpacing.h"

namespace velkars {
namespace {

class WidgetsTest : public UiTest {
 protected:
  // Finds the first glyph of that character and returns the middle of its quad, halfway between
  // two opposite corners, as a screen point. The character has to occur in the laid out text.
  Vec2 GlyphOnScreen(Text* text, char32_t character) {
    const auto glyph = std::ranges::find(text->GetLayout().Glyphs(), character, &GlyphQuad::character);
    return Canvas::LocalToScreen(*text->GetNode(), (glyph->corners[0] + glyph->corners[2]) / 2.0f);
  }
  // Looks at the parents too, so a node inside a hidden one counts as not shown.
  bool IsShown(const char* name) { return root->FindDeep(name)->IsActiveInHierarchy(); }
};

TEST_F(WidgetsTest, LinksAreHitWhereTheyAreDrawn) {
  Show(R"(<Text id="T" script="HyperlinkText" size="205 200"/>)");
  auto* text = The<HyperlinkText>("T");
  std::string tapped;
  text->onHrefClick.Connect(text, [&](std::string name) { tapped += name + ";"; });
  // Three of the four anchors become links. Tag and attribute names match in either case, a
  // no-break space separates like a plain one, and the last anchor has no href and makes no link.
  text->SetContent(
      "<b>前 置</b>きの文です<a href=\"one\">甲い <i>ろは</i>にほ乙</a>間\n<A\u00a0HREF=two\u00a0x>丙</A>"
      "<a href='3 3'>丁</a><a>後");
  ASSERT_EQ(text->Links().size(), 3u);
  EXPECT_EQ(text->Links()[0].boxes.size(), 2u);
  // 甲 and 乙 are the two ends of the first link, which is broken over two boxes, so "one" comes
  // twice. 前, す, 間 and 後 stand outside the links and add nothing.
  for (const char32_t character : std::u32string(U"前す甲乙間丙丁後")) Tap(GlyphOnScreen(text, character));
  EXPECT_EQ(tapped, "one;one;two;3 3;");

  // An anchor without an href and a tag that never closes both stay in the text as typed, and a
  // tag of 200000 characters has to be coped with.
  const std::string unclosed = "<a " + std::string(200000, 'x') + ">x</a><a href=x";
  text->SetContent(unclosed);
  EXPECT_EQ(text->GetText(), unclosed);
}

TEST_F(WidgetsTest, ALinkTakesTheFirstHrefWithAValue) {
  Show(R"(<Text id="T" script="HyperlinkText" size="400 100"/>)");
  auto* text = The<HyperlinkText>("T");
  // An empty href is passed over for the next one, a quote that never closes belongs to the value,
  // and the end of data-href counts as href. An unquoted value stops at a tab or a no-break space
  // but keeps ©, although both characters begin with the same byte in UTF-8.
  const std::pair<const char*, const char*> cases[] = {
      {"<a href=\"a b\">x</a>", "a b"},
      {"<a HrEf='q\"r'>x</a>", "q\"r"},
      {"<a href=\"open>x</a>", "\"open"},
      {"<a href=>x</a>", ""},
      {"<a href= href=z>x</a>", "z"},
      {"<a href=t\tu>x</a>", "t"},
      {"<a href=c\u00a9\u00a0d>x</a>", "c\u00a9"},
      {"<a data-href=w>x</a>", "w"},
  };
  for (const auto& [content, address] : cases) {
    text->SetContent(content);
    // An empty address stands for a case that makes no link at all.
    ASSERT_EQ(text->Links().size(), *address ? 1u : 0u) << content;
    if (*address) EXPECT_EQ(text->Links()[0].name, address) << content;
  }
}

TEST_F(WidgetsTest, EmojiTakeThePlaceOfTheirCodes) {
  Show(R"(<Text id="T" script="EmojiText" size="200 200" text="あ [nosuch] [smile]い&#10;[heart]う[]"/>)");
  auto* text = The<EmojiText>("T");
  ASSERT_EQ(text->Emoji().size(), 2u);
  // Both known codes leave one % in the layout to hold their place; [nosuch] and [] are not taken
  // for emoji.
  EXPECT_EQ(std::ranges::count(text->GetLayout().Glyphs(), U'%', &GlyphQuad::character), 2);
  for (const auto& [index, next] : {std::pair{0, U'い'}, {1, U'う'}}) {
    // Measures from the middle of the picture to the character after it, which should stand about
    // 28 pixels to the right on the same line.
    const Vec2 gap =
        GlyphOnScreen(text, next) - Canvas::LocalToScreen(*text->GetNode(), text->Emoji()[index].rect.Center());
    EXPECT_NEAR(gap.x, 28, 8);
    EXPECT_NEAR(gap.y, 0, 4);
  }
}

TEST_F(WidgetsTest, SpacingAndPictureNumbers) {
  Show(R"(<Text id="A" script="TextSpacing" _textSpacing="5" size="200 40" text="あいう"/>
    <Text id="B" script="TextSpacing" _textSpacing="0" size="200 40" text="あいう"/>
    <Node id="N" script="ImageNumber" NumberImage="S0 S1 S2" NumberSprite="Digits/0 Digits/1 Digits/2 Digits/3 Digits/4
      Digits/5 Digits/6 Digits/7 Digits/8 Digits/9 Digits/None"><Image id="S0"/><Image id="S1"/><Image id="S2"/></Node>)");
  // Three characters have two gaps before the last, so a spacing of 5 moves it by 2 * 5 = 10.
  EXPECT_FLOAT_EQ(The<TextSpacing>("A")->LastPos().x - The<TextSpacing>("B")->LastPos().x, 10);
  The<Text>("A")->SetText("あ");
  EXPECT_EQ(The<TextSpacing>("A")->LastPos(), TextSpacing::kOffScreen);

  auto* number = The<ImageNumber>("N");
  // There are three slots, so 98765 shows just its first three digits. Zero is one digit by
  // default, but two empties turn it into two blank pictures.
  for (const auto& [value, empties, expected] :
       {std::tuple{42, 2, "42"}, {98765, 0, "987"}, {0, 0, "0"}, {0, 2, "::"}}) {
    number->SetNumber(value, 0, empties);
    std::string shown;
    for (Image* slot : number->GetNode()->GetAllInChildren<Image>()) {
      // Turns a sprite's place in the list into a character: 0 to 9 give the digits, and place 10,
      // Digits/None, gives the colon that follows '9'.
      shown += '0' + (std::ranges::find(number->NumberSprite, slot->GetSprite()) - number->NumberSprite.begin());
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(WidgetsTest, TimerCountsToMinusOneUnlessEndlessOrReplaced) {
  Show(R"(<Node id="T" script="UITimer"/>)");
  auto* timer = The<UITimer>("T");
  std::string calls;
  // From 1 the counts are 0 and -1, then the end. From -1 it goes on without an end, three steps
  // in the 3.5 seconds. From -5 it ends without a count.
  for (const auto& [start, expected] : {std::pair{1, "0 -1 end"}, {-1, "-2 -3 -4 "}, {-5, "end"}}) {
    calls.clear();
    timer->SetCountDown(start, 1, [&](int count) { calls += fmt::format("{} ", count); }, [&] { calls += "end"; });
    timer->StartCountDown();
    StepFor(3.5f);
    EXPECT_EQ(calls, expected);
  }
  // The count callback replaces the countdown it is called from. The old one's end must then not
  // be called, nor the new one's, since it is never started.
  timer->SetCountDown(0, 1, [&](int) { timer->SetCountDown(-9, 1, nullptr, [] { FAIL(); }); }, [] { FAIL(); });
  timer->StartCountDown();
  StepFor(3);
}

TEST_F(WidgetsTest, TimerStepsKeepToTheirTimesUnderFramesThatDoNotDivideThem) {
  Show(R"(<Node id="T" script="UITimer"/>)");
  auto* timer = The<UITimer>("T");
  int left = 0;
  bool ended = false;
  // A minute in tenths at 25 frames a second: a tenth waited from each step's frame would take three frames.
  timer->SetCountDown(600, 0.1f, [&](int count) { left = count; }, [&] { ended = true; });
  timer->StartCountDown();
  // 750 frames of 0.04 make 30 seconds, or 300 steps, which leaves 300. At three frames to a step
  // only 250 would be done and 350 left.
  for (int frame = 0; frame < 750; ++frame) Application::Step(0.04f);
  EXPECT_NEAR(left, 300, 1);
  // All 1503 frames make 60.12 seconds, just past the step to -1 at 60.1 that ends the countdown.
  for (int frame = 0; frame < 753; ++frame) Application::Step(0.04f);
  EXPECT_TRUE(ended);
}

TEST_F(WidgetsTest, GlideIsCappedAndReportedOnce) {
  Show(R"(<Scroll id="S" script="ScrollRectEx" size="400 400"><Image id="C" size="400 9000"/>
    <Use template="Prefabs/Common/ScrollArrows" Valve="0.01"/></Scroll>)");
  int stops = 0;
  The<ScrollRectEx>("S")->stopScrollCallback = [&](Node*) { ++stops; };
  EXPECT_TRUE(IsShown("Arr0") && !IsShown("Arr1"));
  Drag({640, 200}, {0, 300});
  // The stop has to be reported between 0.45 and 0.55 seconds after the drag. The second that
  // follows shows that the content stays at rest and no other report comes.
  StepFor(0.45f);
  EXPECT_EQ(stops, 0);
  StepFor(0.1f);
  EXPECT_EQ(stops, 1);
  const Rect rested = Box("C");
  StepFor(1);
  EXPECT_EQ(Box("C"), rested);
  EXPECT_EQ(stops, 1);
  // The content now rests away from both ends, so both arrows show, where at the start there was
  // only one.
  EXPECT_TRUE(IsShown("Arr0") && IsShown("Arr1"));
}

// After a capped glide the timer stands at the cap until a drag move resets it.
TEST_F(WidgetsTest, TheFirstDragMoveAfterACappedGlideIsRefusedAndTheNextCatchesUp) {
  Show(R"(<Scroll id="S" script="ScrollRectEx" size="400 400"><Image id="C" size="400 9000"/></Scroll>)");
  auto& scroll = *The<ScrollRectEx>("S");
  const Node& content = *root->FindDeep("C");
  Drag({640, 200}, {0, 300});
  StepFor(1);
  const float rested = content.AnchoredPosition().y;
  PointerEvent event{.position = {640, 300}, .dragging = true};
  scroll.OnBeginDrag(event);
  event.position.y = 340;
  scroll.OnDrag(event);
  EXPECT_EQ(content.AnchoredPosition().y, rested);
  // Positions are measured from where the drag began, at 300, so this move makes up the 40 refused
  // before and the content ends 60 away.
  event.position.y = 360;
  scroll.OnDrag(event);
  EXPECT_NEAR(std::abs(content.AnchoredPosition().y - rested), 60, 0.5f);
  scroll.OnEndDrag(event);
}

// The times are real ones: a paused game changes none of them.
TEST_F(WidgetsTest, AGlideThatRestsByItselfIsReportedAfterItsWaitAndACallbackSetLaterWaitsForTheNextDrag) {
  Show(R"(<Scroll id="S" script="ScrollRectEx" size="400 400"><Image id="C" size="400 9000"/></Scroll>)");
  auto& scroll = *The<ScrollRectEx>("S");
  int stops = 0;
  scroll.stopScrollCallback = [&](Node*) { ++stops; };
  Time::SetScale(0);
  // The finger stops before it lifts, so nothing glides and no move is refused.
  Point(Type::PointerDown, {640, 200});
  for (int i = 1; i <= 10; ++i) Point(Type::PointerMove, {640, 200 + 8.0f * i});
  StepFor(1);
  Point(Type::PointerUp, {640, 280});
  // The report comes between 0.65 and 0.75 seconds after the finger lifts, later than for a capped
  // glide.
  StepFor(0.65f);
  EXPECT_EQ(stops, 0);
  StepFor(0.1f);
  EXPECT_EQ(stops, 1);

  scroll.stopScrollCallback = nullptr;
  Drag({640, 200}, {0, 300});
  // Set only after the drag has ended, so this callback must not hear of that glide: a call would
  // bring the count to 11.
  scroll.stopScrollCallback = [&](Node*) { stops += 10; };
  StepFor(1);
  EXPECT_EQ(stops, 1);
  Time::SetScale(1);
}

TEST_F(WidgetsTest, RowsSnapBeyondTheFiftiethAndPagesEase) {
  Show(
      R"(<Scroll id="S" script="ScrollRectCtrl" InitPosY="0" size="400 459" pos="-300 0"><Image id="C" size="400 12240"/>
      <Node id="ImageArrUp"/><Node id="ImageArrDown"/></Scroll>
    <Scroll id="P" script="PanelScroll" Pages="3" axis="horizontal" size="400 400" pos="300 0"><Image size="1200 400"/></Scroll>)");
  The<ScrollRectCtrl>("S")->Init(400);
  root->FindDeep("C")->SetAnchoredPosition({0, 153 * 60});
  // The content starts on row 60, and the drag of 140 falls short of a row's 153, yet it settles
  // on row 61.
  Drag({340, 300}, {0, 140});
  Drag({1100, 300}, {-260, 0});
  StepFor(3);
  EXPECT_NEAR(root->FindDeep("C")->AnchoredPosition().y, 153 * 61, 0.1f);
  EXPECT_TRUE(IsShown("ImageArrUp") && IsShown("ImageArrDown"));
  // Three pages rest at 0, 0.5 and 1, so the drag has moved on by one page.
  EXPECT_NEAR(The<ScrollView>("P")->HorizontalPosition(), 0.5f, 0.01f);
}

// Ten items of 183 with six in view make four pages; a drag stops on the nearest, and ShowMove slides to the last.
TEST_F(WidgetsTest, HorizontalPagesSnapAndSlideToTheLast) {
  Show(R"(<Scroll id="H" script="ScrollRectHorizCtrl" AutoCorrent="true" InitPosX="0" axis="horizontal"
      size="1098 100"><Image id="C" size="1830 100" anchor="left"/><Node id="TrfArrUp"/><Node id="TrfArrDown"/></Scroll>)");
  auto& pages = *The<ScrollRectHorizCtrl>("H");
  Node& content = *root->FindDeep("C");
  pages.Init(10);
  EXPECT_TRUE(!IsShown("TrfArrUp") && IsShown("TrfArrDown"));
  Drag({640, 360}, {-250, 0});
  StepFor(3);
  // A drag of 250 is 1.37 items of 183, and the nearest stop is item 1 at -183.
  EXPECT_EQ(pages.TargetIndex, 1);
  EXPECT_NEAR(content.AnchoredPosition().x, -183, 0.1f);
  EXPECT_TRUE(IsShown("TrfArrUp") && IsShown("TrfArrDown"));
  // Asks for item 10, but the content can move no further than 1830 - 1098 = 732, which is four
  // items.
  pages.ShowMove(10);
  StepFor(2);
  EXPECT_NEAR(content.AnchoredPosition().x, -732, 0.1f);
  EXPECT_TRUE(IsShown("TrfArrUp") && !IsShown("TrfArrDown"));
}

TEST_F(WidgetsTest, HoldsTapsThroughOverlaysAndShortDrags) {
  Show(R"(<Button id="H" script="ButtonWithHoldEvent" pos="-300 0"/>
    <Button id="Under"/><Image script="EventPenetrate" size="200 200"/>
    <Scroll size="200 200" pos="300 0"><Node size="200 900" script="ContentTool" canMoveValue="30">
      <Button id="Row" anchor="fill"/></Node></Scroll>)");
  std::string calls;
  for (const char* name : {"H", "Under", "Row"}) {
    The<Button>(name)->Clicked.Connect(root.Get(), [&, name] { calls += name + std::string(" "); });
  }
  The<ButtonWithHoldEvent>("H")->Held.Connect(root.Get(), [&] { calls += "held "; });
  Tap("H", 0.6f);
  Tap("H", 0.3f);
  // Slid off before the half second, a press is neither a hold nor a tap.
  const Vec2 at = Box("H").Center();
  Point(Type::PointerDown, at);
  Point(Type::PointerMove, at + Vec2(0, 200));
  StepFor(0.6f);
  Point(Type::PointerUp, at + Vec2(0, 200));
  // A button closed to taps still holds.
  The<ButtonWithHoldEvent>("H")->BtnInteractable = false;
  Tap("H");
  Tap("H", 0.6f);
  // The touch lands on the image drawn over the button and reaches it through EventPenetrate.
  Tap("Under");
  // A drag of 25 stays within canMoveValue, 30, and still taps the row; the one of 90 scrolls and
  // taps nothing.
  Drag({940, 300}, {0, 25});
  Drag({940, 300}, {0, 90});
  // In order: the long press, the short one, the long press while closed to taps, the covered
  // button and the short drag.
  EXPECT_EQ(calls, "held H held Under Row ");
}

TEST_F(WidgetsTest, FittersReadTheScreensShape) {
  for (const auto& [width, match, isWider] : {std::tuple{1700, 0, false}, {2100, 1, true}}) {
    // The size is set before the canvas is built, because the results are read without a frame in
    // between. The fitters change over somewhere between the shapes 1.7 and 2.1.
    Screen::SetSize(width, 1000);
    const Node* canvas = Build(R"(<Canvas script="FitterTool CanvasFix"/>)");
    EXPECT_EQ(canvas->Get<Canvas>()->match, match);
    EXPECT_EQ(canvas->Get<CanvasFix>()->CheckCanvasWH(), isWider);
  }
}

TEST_F(WidgetsTest, RipplesKeepFiveRings) {
  Show(R"(<Node id="G" script="SpreadAndFadeGenerator" WaitTime="0.5"><Node id="Root"/>
    <Image id="Target" script="SpreadAndFade" FadeSpeed="0.33" active="false"/></Node>)");
  const Node* rings = root->FindDeep("Root").Get();
  StepFor(2.9f);
  EXPECT_EQ(rings->GetAllInChildren<Image>().size(), 5u);
  root->FindDeep("G")->SetActive(false);
  root->FindDeep("G")->SetActive(true);
  // Switching the generator off and on keeps the five rings as children but leaves a single one
  // active, so rings are used again and not added.
  EXPECT_EQ(rings->ChildCount(), 5);
  EXPECT_EQ(rings->GetAllInChildren<Image>().size(), 1u);
}

TEST_F(WidgetsTest, LoopsAreWhereTheyShouldBeAfterASecondAndAHalf) {
  const auto alpha = [](Node& node) { return node.Get<Image>()->Alpha(); };
  const auto x = [](Node& node) { return node.LocalPosition().x; };
  const auto y = [](Node& node) { return node.LocalPosition().y; };
  // Scale is read tenfold, so the common tolerance of 0.07 notices a change of 0.007.
  const auto scale = [](Node& node) { return node.LocalScale().x * 10; };
  const struct {
    const char* attributes;
    std::function<float(Node&)> read;
    float expected;
  } cases[] = {
      {R"(script="Rotation" Speed="0.01")", [](Node& node) { return node.LocalEuler().y; }, 0.75f},
      {R"(script="RotateScript" Speed="1" dir="true")", [](Node& node) { return node.LocalEuler().z; }, 1.5f},
      {R"(script="Rotate_3D" axis="0" speed="1")", [](Node& node) { return node.LocalEuler().x; }, 1.5f},
      {R"(script="MovePingpong" Range="1" Speed="1")", y, 0.5f},
      {R"(script="MoveXPingpong" Range="1" Speed="1" Direction="-1")", x, -0.5f},
      {R"(script="MoveLoop" Move_Post="2 0 0")", x, 1},
      {R"(script="MoveLoopAn" RectRoot="." Move_Post="0 2")", y, 1},
      {R"(script="Loop_BG_UGUI" MovePost="2 0")", x, 1},
      {R"(script="MovePingpongTween" Range="1 0 0" StayTime="0.25")", x, 0.75f},
      {R"(script="AlphaEffect" mix="0.2" Speed="1")", alpha, 0.3f},
      {R"(script="FadeEffect" Speed="0.5")", alpha, 0.75f},
      {R"(script="BtnBreathe" LgtImg="." Speed="0.5")", alpha, 0.27f},
      {R"(script="HalfBreath" delayStartTime="1")", alpha, 0.5f},
      {R"(script="EasyAnim" SpriteList="Digits/1 Digits/2" Speed="0.3")", alpha, 0},
      {R"(script="SpreadLoop_Remodel" Img="." waitTime="1.25")", scale, 10.25f},
      {R"(script="SpreadLoop" Image="." speed="30")", y, 1.4f},
      {R"(script="SpreadEffect" ImageSpread=".")", scale, 10.7f},
  };
  std::string xml;
  // One image for each case, in the order of the table, since the loop below pairs children and
  // cases by index.
  for (const auto& each : cases) xml += fmt::format("<Image {}/>", each.attributes);
  Show(xml);
  StepFor(1.48f);
  for (size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_NEAR(cases[index].read(*root->Child(index)), cases[index].expected, 0.07f) << cases[index].attributes;
  }
}

// Two fingers zoom the picture by their spread, a hundred pixels to a step of one, within 0.8 and 3; the finger left
// after the pinch keeps the zoom, and a disabled view leaves the picture alone.
TEST_F(WidgetsTest, APinchZoomsThePictureWithinItsBounds) {
  Show(R"(<Scroll id="Drag" anchor="fill" axis="both" movement="elastic" script="ImageDrag">
    <Node id="Picture" anchor="fill"><Image anchor="fill" color="clear"/></Node></Scroll>)");
  Node& picture = *root->FindDeep("Picture");
  const auto finger = [&](Type type, int pointer, Vec2 at) {
    Input::Feed({.type = type, .pointer = pointer, .position = at});
    Step();
  };
  const auto scale = [&] { return picture.LocalScale().x; };
  finger(Type::PointerDown, 0, {600, 360});
  finger(Type::PointerDown, 1, {700, 360});
  // The spread grows from 100 to 150 pixels, and 50 / 100 added to a scale of 1 gives 1.5.
  finger(Type::PointerMove, 1, {750, 360});
  EXPECT_FLOAT_EQ(scale(), 1.5f);
  EXPECT_FLOAT_EQ(picture.LocalScale().y, 1.5f);
  // A spread of 500 would take the scale to 5, so it stops at 3. The next move closes the fingers
  // to 10 pixels and ends at the lower bound.
  finger(Type::PointerMove, 1, {1100, 360});
  EXPECT_FLOAT_EQ(scale(), 3.0f);
  finger(Type::PointerMove, 1, {610, 360});
  EXPECT_FLOAT_EQ(scale(), 0.8f);
  finger(Type::PointerUp, 1, {610, 360});
  finger(Type::PointerMove, 0, {620, 360});
  EXPECT_FLOAT_EQ(scale(), 0.8f);
  finger(Type::PointerUp, 0, {620, 360});

  The<ImageDrag>("Drag")->SetEnabled(false);
  finger(Type::PointerDown, 0, {600, 360});
  finger(Type::PointerDown, 1, {700, 360});
  // The spread goes from 100 to 300, which would add 2 to the scale if the view were enabled.
  finger(Type::PointerMove, 1, {900, 360});
  EXPECT_FLOAT_EQ(scale(), 0.8f);
}

}  // namespace
}  // namespace velkars
