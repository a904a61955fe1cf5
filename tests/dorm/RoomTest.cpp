/*
 * Exercises the dorm room against the real scene prefab and the sample tables, with JSON written
 * in the form of the server's replies. A typical test parses a reply into the player's room
 * record, announces it with a notification, steps some frames, and then reads the grid, the
 * pieces, the avatars or a window. Others skip the reply and build bare pieces or set model fields
 * directly to reach one rule. Grid, editor and path finder are reached through singletons, while
 * own and visited room are two separate records of one model. Data has to be in the model before
 * the notification goes out, since the notification carries no room content.
 */
#include <gmock/gmock.h>

#include "app/ApplicationFacade.h"
#include "app/UnitLabels.h"
#include "app/scene/OrvSceneManager.h"
#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/avatars/PathFinderProxy.h"
#include "dorm/avatars/RoomAvatar.h"
#include "dorm/dolls/RoomDollWindow.h"
#include "dorm/room/RoomCell.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/story/RoomCollect.h"
#include "dorm/views/RoomMainView.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Json.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "model/doll/DollsDataProxy.h"
#include "model/dorm/DormDataProxy.h"
#include "model/dorm/RoomRecords.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// The own room of the sample: what "place/init" would answer, with these dolls and pieces.
Json RoomReply(const std::string& dolls, const std::string& pieces, int level = 1) {
  // Doubled braces are fmt's escape for literal ones. The dolls go in as one "id:skin" list joined
  // by commas, the pieces as ready JSON objects joined by commas, and an empty string gives an
  // empty list. The level lands in "placeLevel", which FloorUnlock() later returns; floor 1 and
  // five doll places are fixed, and tests below rely on those values.
  return Json::Parse(fmt::format(
      R"({{"userId": "7", "tbUserPlace": {{"userId": "7", "floor": "1", "charIds": "{}", "unlockDollCount": "5"}},
          "placeLevel": "{}", "furnitureList": [{}], "storyList": ""}})",
      dolls, level, pieces));
}

// The position is packed into one "x,y,z" string. A negative z puts the piece on the left wall and
// a positive one on the right, so PieceText("IR0007", 4, 15, -1) hangs on the left wall at x 4.
std::string PieceText(const std::string& id, int x, int y, int z = 0, int side = -1) {
  return fmt::format(R"({{"itemId": "{}", "position": "{},{},{}", "side": "{}", "collectPlaceTime": "0"}})", id, x, y,
                     z, side);
}

// Gives each test its own opened dorm scene with the room controller initialised. The root pointer
// is set once in the constructor and used without null checks by the accessors.
class RoomTest : public ScreenTest {
 protected:
  // The order is mediator, top bar, scene, Init, then one frame, so a test body starts with a live
  // scene but with no room reply shown yet.
  RoomTest() {
    ApplicationFacade::RegisterDeclaredMediator("DormSceneMed");
    TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
    root = &Open<DormSceneRoot>("Scenes/DormScene");
    root->MainController->Init();
    Step();
  }

  RoomController& Room() { return *root->MainController; }
  CellProxy& Grid() { return *CellProxy::Instance; }
  RoomEditor& Editor() { return *RoomEditor::Instance; }
  // This is the player's own room only; tests on visits take VisitRoomData from the same model,
  // and neither record may change the other.
  RoomData& Own() { return model.RoomData()->PlayerRoomData; }

  // A piece of no art, its cells given as X, Y, Z and flags "b", "c" or "e".
  RoomFurniture& Make(const std::string& id, int type, int sx, int sy, int sz,
                      std::vector<std::tuple<int, int, int, std::string>> cells, RoomPos at, int direction = -1) {
    // The caller gives only the cells that carry a flag; the size is separate and may span more
    // cells than are listed.
    auto info = std::make_shared<FurnitureInfo>();
    info->FurID = id;
    info->Type = type;
    info->SizeX = sx;
    info->SizeY = sy;
    info->SizeZ = sz;
    for (const auto& [x, y, z, flags] : cells) {
      // A missing letter gives false, so "b" becomes blocked without carpet or entry, and an empty
      // flag string would leave all three unset.
      info->CellInfo.push_back(
          {x, y, z, flags.find('b') != flags.npos, flags.find('c') != flags.npos, flags.find('e') != flags.npos});
    }
    // LoadFurniture gets nothing but the id, so the description must be in the dictionary first. A
    // second piece under the same id would replace the entry, which is why the tests give each
    // piece its own id.
    model.RoomData()->FurnitureInfoDic.Set(id, info);
    // Tests that need the piece's cells marked in the grid call WriteCells themselves afterwards.
    return *Editor().LoadFurniture(id, {at.x, at.y}, at.z, direction);
  }

  // Stands in for a full server round trip: the reply is parsed into the model, the main panel is
  // loaded, and what was sent so far is taken out before the answer is announced. The "1" in the
  // notification says nothing about the room, so parsing has to come first. The last step lets a
  // frame run before the test looks.
  void Show(const Json& reply) {
    Own().SetDataFromServerJson(reply);
    root->LoadPanel(RoomMainView::kName);
    TakeSent();
    SendNotification("InitRoomBack", {std::string("1")});
    Step();
  }

  DormSceneRoot* root = nullptr;
};

// The sign of z picks the surface and its size the height: 0 is the floor, -2 the second row of
// the left wall, 2 the second row of the right wall. Rows are stored from zero, so height 2 is
// index 1.
TEST_F(RoomTest, EveryFormOfACellAddressFindsTheCellOfThatWallOrNone) {
  struct Case {
    RoomPos at;
    const RoomCell* expected;
  };
  // The empty cases each break one bound: a right wall address whose x is not 15, a height of 4
  // above the wall, a negative x, and a y of 16 past the last index 15.
  const Case cases[] = {
      {{15, 15, 0}, Grid().CellList[15][15].Get()},
      {{15, 15, -2}, Grid().WallListL[15][1].Get()},
      {{15, 15, 2}, Grid().WallListR[15][1].Get()},
      {{14, 15, 1}, nullptr},
      {{3, 15, -4}, nullptr},
      {{-1, 0, 0}, nullptr},
      {{0, 16, 0}, nullptr},
      {{2, 15, -2}, Grid().WallListL[2][1].Get()},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Grid().GetCell(each.at), each.expected) << each.at.x << "," << each.at.y << "," << each.at.z;
  }
  // Without this check a grid that was never filled would pass the loop, since a null result
  // equals a null expectation.
  ASSERT_TRUE(cases[0].expected && cases[1].expected && cases[2].expected);
  Grid().UpdateFreeCells();
  // No piece has been written yet, so every floor cell is free: 16 times 16 is 256.
  ASSERT_EQ(Grid().FreeCellList.size(), 256u);
  // The free cells run by x + y, from (0, 0) with sum 0 to (15, 15) with sum 30.
  EXPECT_EQ(Grid().FreeCellList.front()->PosX + Grid().FreeCellList.front()->PosY, 0);
  EXPECT_EQ(Grid().FreeCellList.back()->PosX + Grid().FreeCellList.back()->PosY, 30);
}

TEST_F(RoomTest, APieceIsDrawnAtItsRowDepthUnlessItIsACarpetAWallPieceOrOverTheEdge) {
  RoomFurniture& table = Make("T1", 0, 2, 1, 0, {{0, 0, 0, "b"}, {1, 0, 0, "b"}}, {4, 6, 0});
  // MaxPos is the largest cell offset and not the size: a piece two cells wide has offsets 0 and
  // 1, which gives (1, 0).
  EXPECT_EQ(table.MaxPos, (GridPoint{1, 0}));
  EXPECT_EQ(table.VMax, (GridPoint{1, 0}));
  EXPECT_FLOAT_EQ(table.GetNode()->LocalPosition().z, 5.25f);
  // The second cell would now fall on x 16, past the last column 15, so the piece gets a fixed
  // depth instead of one taken from its row.
  table.SetPosition(RoomPos{15, 6, 0});
  EXPECT_FLOAT_EQ(table.GetNode()->LocalPosition().z, 1285);
  // Carpet and wall piece have fixed depths of their own. A larger z is drawn further back, so
  // both lie behind a table standing in the room.
  EXPECT_FLOAT_EQ(Make("C1", 0, 1, 1, 0, {{0, 0, 0, "c"}}, {3, 3, 0}).GetNode()->LocalPosition().z, 1286);
  EXPECT_FLOAT_EQ(Make("W1", 1, 1, 0, 1, {{0, 0, 1, "b"}}, {3, 15, -1}).GetNode()->LocalPosition().z, 1287);
}

TEST_F(RoomTest, MarkersMapThroughTheDirectionAndRefuseWhatTheirCellsAlreadyHold) {
  RoomFurniture& table = Make("T1", 0, 2, 1, 0, {{0, 0, 0, "b"}, {1, 0, 0, "b"}}, {5, 7, 0});
  // In the first direction offset (1, 0) is added as it is: (5, 7) becomes (6, 7). Flipped, the
  // offset's x and y change places, so the same marker stands on (5, 8), and a second flip must
  // bring it back exactly.
  EXPECT_EQ(table.CellList[1]->GetCoordinate(), (RoomPos{6, 7, 0}));
  table.Flip();
  EXPECT_EQ(table.CellList[1]->GetCoordinate(), (RoomPos{5, 8, 0}));
  table.Flip();
  EXPECT_EQ(table.CellList[1]->GetCoordinate(), (RoomPos{6, 7, 0}));
  // From here the grid holds the table's block on (5, 7) and (6, 7), which the checks below are
  // measured against.
  table.WriteCells();

  RoomFurniture& rug = Make("C1", 0, 1, 1, 0, {{0, 0, 0, "c"}}, {5, 7, 0});
  EXPECT_TRUE(rug.CheckCells()) << "a carpet lies under a table";
  rug.WriteCells();
  EXPECT_FALSE(Make("C2", 0, 1, 1, 0, {{0, 0, 0, "c"}}, {5, 7, 0}).CheckCells()) << "not over another carpet";
  // The rug's cell keeps the table's block, and taking the rug away clears only the carpet.
  const RoomCell& shared = *Grid().GetCell(5, 7);
  // Block, carpet and entry are separate flags of one cell, so pieces of different kinds can share
  // it and each can be released without losing the other's mark.
  EXPECT_TRUE(shared.IsBlocked && shared.IsCarpet && !shared.IsEntry);
  rug.ReleaseCells();
  EXPECT_TRUE(shared.IsBlocked);
  EXPECT_FALSE(shared.IsCarpet);
  rug.WriteCells();
  RoomFurniture& chair = Make("E1", 0, 1, 1, 0, {{0, 0, 0, "e"}}, {9, 9, 0});
  chair.WriteCells();
  EXPECT_FALSE(Make("E2", 0, 1, 1, 0, {{0, 0, 0, "e"}}, {9, 9, 0}).CheckCells()) << "not over an entry";

  // Only one cell has a flag, yet CellList has a marker for each cell of the width, so index 2 is
  // the one at offset x 2. Its own Z of 1 stands for the piece's base height, so it maps to -2 and
  // not to -3.
  RoomFurniture& lamp = Make("W1", 1, 3, 0, 1, {{2, 0, 1, "b"}}, {0, 15, -2});
  EXPECT_EQ(lamp.CellList[2]->GetCoordinate(), (RoomPos{2, 15, -2}));
  EXPECT_TRUE(lamp.CheckCells());
  // The same piece passed on the wall just before, so the refusal comes from the floor position
  // alone.
  lamp.SetPositionAbove({4, 4, 0});
  EXPECT_FALSE(lamp.CheckCells()) << "a wall piece on the floor";
}

TEST_F(RoomTest, FloorPiecesLayerByRowAndLeaveEachCellTheNearestPieceInFrontOfIt) {
  Show(RoomReply("",
                 PieceText("IR0006", 2, 3) + "," + PieceText("IR0006", 3, 2) + "," + PieceText("IR0007", 4, 15, -1)));
  // Three pieces were sent and two are layered, because the one with z -1 hangs on a wall.
  ASSERT_EQ(Room().FurnitureLayer.size(), 2u) << "a wall piece takes no part";
  // Both floor pieces have x + y = 5, and the one with the larger x comes first although it was
  // sent second.
  EXPECT_EQ(Room().FurnitureLayer[0].X, 3);
  EXPECT_EQ(Room().FurnitureLayer[0].Furniture->LayerZ, 5);
  // Layers go up in steps of 5 from the front. Cell (0, 0) lies before both pieces and takes the
  // first one's 5, (2, 3) takes 10, and (9, 9), behind both, gets the next step, 15.
  EXPECT_EQ(Grid().GetCell(0, 0)->LayerZ, 5);
  EXPECT_EQ(Grid().GetCell(2, 3)->LayerZ, 10);
  EXPECT_EQ(Grid().GetCell(9, 9)->LayerZ, 15);
  // The controller's own lookup must agree with the value stored in the cell.
  EXPECT_EQ(Room().GetFurnitureLayer(9, 9), 15);
}

TEST_F(RoomTest, ARoomOfSevenDollsShowsTheFirstFive) {
  Show(RoomReply("DOL1001:,DOL1007:,DOL1010:,DOL1015:,DOL1017:,DOL1020:,DOL1021:", ""));
  ASSERT_EQ(Room().Avatars.size(), 5u);
  for (const Ref<RoomAvatar>& avatar : Room().Avatars) EXPECT_TRUE(avatar->DataSet);
  // DOL1017 is the fifth id sent, so the dolls are taken from the front of the list in the order
  // sent.
  EXPECT_EQ(Room().Avatars[4]->CharID, "DOL1017");
}

// A room skin dresses the hair-and-legs layer and the head in that doll's skin of the skin's figure; the coat and the
// arms stay her own, so no layer is left bare.
TEST_F(RoomTest, ADollInARoomSkinWearsItOnHerHeadAndLegs) {
  Show(RoomReply("DOL1001:IRS001,DOL1007:", ""));
  const RoomAvatar& dressed = *Room().Avatars[0];
  ASSERT_EQ(dressed.SkeletonArray.size(), 4u);
  for (size_t layer = 0; layer < 4; ++layer) {
    const SkeletonRenderer& skeleton = *dressed.SkeletonArray[layer];
    ASSERT_TRUE(skeleton.Data()) << layer;
    // Layers 0 and 2 load the data of the room skin's figure and pick the skin in it that is named
    // after the doll. Layers 1 and 3 keep the doll's own data with the "default" skin.
    const bool worn = layer == 0 || layer == 2;
    EXPECT_EQ(skeleton.Data()->name, fmt::format("SD_{}_{}_SkeletonData", worn ? "IRS001_A" : "DOL1001", layer));
    EXPECT_EQ(skeleton.Skin(), worn ? "DOL1001" : "default") << layer;
  }
  // An entry with nothing after the colon means no room skin, so this doll's layer 0 is her own.
  EXPECT_EQ(Room().Avatars[1]->SkeletonArray[0]->Data()->name, "SD_DOL1007_0_SkeletonData");
}

// A pair that stood talking in one room, or an avatar that stopped searching, must not carry that into the next.
TEST_F(RoomTest, LoadingARoomFreesTheTalkingPairAndEveryPathLock) {
  Show(RoomReply("DOL1001:,DOL1007:", ""));
  RoomAvatar& a = *Room().Avatars[0];
  RoomAvatar& b = *Room().Avatars[1];
  // Puts the two dolls into a conversation by hand, so the test need not wait for them to meet.
  Room().OnAvg(a, b, 1);
  ASSERT_TRUE(a.InAvg && b.Locked);
  ASSERT_TRUE(Room().AVGItemManager->IsShown() && Room().dollstring);
  // Sets the flag directly, as if avatar 0 had used up her searches.
  PathFinderProxy::Instance().OverLimit[0] = true;

  // Two dolls with nothing to say to each other.
  model.RoomData()->VisitRoomData.SetDataFromServerJsonVisit(RoomReply("DOL1017:,DOL1020:", ""));
  Room().LoadFriendRoom();
  // The references taken before the load are read again here, so the new room must reuse these
  // avatar objects and not replace them.
  EXPECT_FALSE(a.InAvg || a.Locked || b.InAvg || b.Locked);
  EXPECT_TRUE(b.Free);
  EXPECT_FALSE(Room().AVGItemManager->IsShown());
  EXPECT_FALSE(Room().dollstring);
  EXPECT_TRUE(Room().avgrlist.empty());
  EXPECT_FALSE(PathFinderProxy::Instance().IsLocked(0));
  EXPECT_NE(a.GetNode()->LocalPosition().x, 5000) << "both are placed again";
  Room().Avatars[0]->Graph().SetTrigger("Idle");
  // The list of lines was emptied by the load, so asking for a dialog must leave the avatar
  // silent.
  Room().PlayDialog();
  EXPECT_FALSE(Room().Avatars[0]->InDialog()) << "no line is left to play";
}

TEST_F(RoomTest, ATapOnEitherOfAPairPlaysTheirLineOnceAndSetsThemFree) {
  Show(RoomReply("DOL1001:,DOL1007:", ""));
  RoomAvatar& a = *Room().Avatars[0];
  RoomAvatar& b = *Room().Avatars[1];
  Room().OnAvg(a, b, 1);
  ASSERT_TRUE(a.InAvg && b.InAvg);
  EXPECT_NE(a.Facing, b.Facing) << "they face each other";
  // The tap lands on one doll of the pair and the line is checked on the other, so it belongs to
  // the pair and not to the doll that was touched.
  b.OnClick();
  EXPECT_TRUE(a.InDialog());
  EXPECT_FALSE(Room().AVGItemManager->IsShown());
  // Long enough for the line to end and both locks to be given back.
  StepFor(2);
  EXPECT_FALSE(a.InAvg || a.Locked || b.InAvg || b.Locked);
  EXPECT_TRUE(a.Free && b.Free);
  // The same tap now takes the ordinary path, because the doll is no longer in a pair.
  b.OnClick();
  Step(2);
  EXPECT_EQ(b.State, RoomAvatar::kTalking) << "a tap now is her own";
}

// A doll standing in a pair is not picked up; a line stays just over five seconds, and a new one starts its time again.
TEST_F(RoomTest, APairedAvatarIsNotPickedUpAndALineStaysFiveSeconds) {
  Show(RoomReply("DOL1001:,DOL1007:,DOL1010:", ""));
  RoomAvatar& a = *Room().Avatars[0];
  RoomAvatar& b = *Room().Avatars[1];
  Room().OnAvg(a, b, 1);
  // The hold must neither make her the current avatar nor change her state to held.
  a.OnHold();
  Step(2);
  EXPECT_FALSE(Room().CurAvatar);
  EXPECT_NE(a.State, RoomAvatar::kHeld);

  RoomAvatar& c = *Room().Avatars[2];
  c.ShowDialog("ひとりごと");
  // The first line has been up for 4 seconds when the second replaces it. After 4.8 more, 8.8 in
  // all, the bubble still stands, so the clock was set back; at 5.2 seconds of the second line it
  // is gone.
  StepFor(4);
  c.ShowDialog("もうひとつ");
  StepFor(4.8f);
  EXPECT_TRUE(c.InDialog());
  StepFor(0.4f);
  EXPECT_FALSE(c.InDialog());
}

TEST_F(RoomTest, WalksGoOrthogonallyAroundBlockedCellsWithinABudget) {
  // One plant blocks (5, 5) to give a detour. The other two, on (1, 0) and (0, 1), close off the
  // corner (0, 0), since there are no diagonal steps.
  Show(RoomReply("", PieceText("IR0006", 5, 5) + "," + PieceText("IR0006", 1, 0) + "," + PieceText("IR0006", 0, 1)));
  PathFinderProxy& finder = PathFinderProxy::Instance();
  // Start and destination being the same gives no path at all, not a path of one node.
  EXPECT_EQ(finder.FindPath({3, 3}, {3, 3}, 0), nullptr);
  auto step = finder.FindPath({3, 3}, {3, 4}, 0);
  ASSERT_TRUE(step);
  // The returned node is the start, and Parent leads onward to the destination: (3, 3), then (3,
  // 4), then null. A walker follows the chain as it is, without reversing it.
  EXPECT_EQ(step->Parent->Pos(), (GridPoint{3, 4}));
  EXPECT_FALSE(step->Parent->Parent);

  auto around = finder.FindPath({4, 5}, {6, 5}, 0);
  ASSERT_TRUE(around);
  // The straight way from (4, 5) to (6, 5) runs through the blocked (5, 5), so each node of the
  // chain is checked against it.
  for (auto node = around; node; node = node->Parent) EXPECT_FALSE(node->Pos() == (GridPoint{5, 5}));
  EXPECT_TRUE(finder.FindPath({4, 5}, {5, 5}, 0)) << "the destination itself may be blocked";
  EXPECT_FALSE(finder.FindPath({5, 5}, {4, 5}, 0)) << "an avatar on a blocked cell goes nowhere";

  // (0, 0) is walled in: each search floods the room and gives up past its budget.
  for (int search = 0; search < 3; ++search) {
    // The lock is still off before each of the three failing searches and on after the third, so
    // it counts failures and does not close at the first.
    EXPECT_FALSE(finder.IsLocked(1));
    EXPECT_FALSE(finder.FindPath({0, 0}, {15, 15}, 1));
  }
  EXPECT_TRUE(finder.IsLocked(1));
  // This is a single free step, so only the lock can be what refuses it. The last argument names
  // the avatar, and the same search succeeds for avatar 0.
  EXPECT_FALSE(finder.FindPath({2, 2}, {2, 3}, 1));
  EXPECT_TRUE(finder.FindPath({2, 2}, {2, 3}, 0)) << "other avatars search on";
  finder.ResetOverLimit(1);
  EXPECT_TRUE(finder.FindPath({2, 2}, {2, 3}, 1));

  // The centre (5, 5) is itself blocked, so the search has to answer with another cell nearby.
  Ref<RoomCell> near = finder.FindFreeCell({5, 5}, 2);
  ASSERT_TRUE(near);
  EXPECT_FALSE(near->IsBlocked || near->IsEntry);
}

// A full reply starts from a cleared room; what it does not name keeps its last value only where the room says so.
TEST_F(RoomTest, ARoomReplyClearsTheRoomAndReadsOnlyWhatItNames) {
  // Leaves old values in the four fields the reply below does not mention, to show that they
  // survive it.
  Own().BGM = "BGM02";
  Own().floorunlock = 3;
  Own().StoryList = {"ST1"};
  Own().Likeinfo.LikeCount = 4;
  Own().SetDataFromServerJson(
      Json::Parse(fmt::format(R"({{"userId": "7", "tbUserPlace": {{}}, "furnitureList": [{}, {}, {}]}})",
                              PieceText("IPB001", 3, 4), PieceText("MU0001", 5, 6, 0, 1), PieceText("IR0002", 2, 2))));
  EXPECT_EQ(Own().UserID, "7");
  // An empty "tbUserPlace" gives the defaults: floor 1, two doll places and no dolls.
  EXPECT_EQ(Own().Floor, 1);
  EXPECT_EQ(Own().UnlockDollCount, 2);
  EXPECT_TRUE(Own().CharInfoList.empty());
  EXPECT_EQ(Own().RoomInfo.BGRes, "IPB001") << "a background is no placement, though it has a position";
  // No floor covering was sent, which is recorded as "NONE" and not as an empty string.
  EXPECT_EQ(Own().RoomInfo.FloorRes, "NONE");
  // Three entries minus the background leaves two placements, in the order sent.
  ASSERT_EQ(Own().RoomInfo.FurnitureList.size(), 2u);
  const RoomFurniturePosition& player = *Own().RoomInfo.FurnitureList[0];
  EXPECT_EQ(std::tie(player.FurID, player.PosX, player.PosY, player.PosZ, player.Dir),
            std::make_tuple(std::string("MU0001"), 5, 6, 0, 1));
  EXPECT_TRUE(Own().PlayerPlaced);
  // PieceText sends a start time with every piece, so the filter works by the kind of piece and
  // not by whether the field is there.
  ASSERT_EQ(Own().CollectInfoDic.size(), 1u) << "only the producing piece has a start time";
  EXPECT_EQ(Own().CollectInfoDic[0].first->FurID, "IR0002");
  EXPECT_EQ(Own().BGM, "BGM02");
  EXPECT_EQ(Own().FloorUnlock(), 3);
  EXPECT_EQ(Own().StoryList, std::vector<std::string>{"ST1"});
  EXPECT_EQ(Own().Likeinfo.LikeCount, 4);

  // Without a music player and without "furnitureList" the room is bare; the dolls come in the order sent.
  Own().SetDataFromServerJson(Json::Parse(
      R"({"tbUserPlace": {"floor": "2", "charIds": "DOL1001:,DOL1007:SK1", "bgm": ""}, "placeLevel": 4,
          "storyList": ""})"));
  EXPECT_TRUE(Own().RoomInfo.FurnitureList.empty());
  EXPECT_EQ(Own().RoomInfo.BGRes, "NONE");
  EXPECT_FALSE(Own().PlayerPlaced);
  EXPECT_EQ(Own().CharInfoList,
            (std::vector<std::pair<std::string, std::string>>{{"DOL1001", ""}, {"DOL1007", "SK1"}}));
  EXPECT_EQ(Own().Floor, 2);
  // A field that is sent empty clears the value, while a missing one kept it above. "bgm" and
  // "storyList" both show this here.
  EXPECT_EQ(Own().BGM, "");
  EXPECT_EQ(Own().FloorUnlock(), 4);
  EXPECT_TRUE(Own().StoryList.empty());

  // A visit and a like write the visited room only.
  RoomData& visited = model.RoomData()->VisitRoomData;
  // A visit takes its level from "floorNum", where the own room takes it from "placeLevel". The
  // story list is sent on purpose, to show that it is not kept.
  visited.SetDataFromServerJsonVisit(Json::Parse(fmt::format(
      R"({{"userId": "9", "floorNum": "2", "furnitureList": [{}], "storyList": "ST2"}})", PieceText("IR0002", 1, 1))));
  // The count comes as a string and the head id as a number, and both must be read into the
  // field's own type. The decoration value is not sent and stays 0.
  visited.GetLikeInfo(Json::Parse(R"({"userid": "9", "likeCount": "12", "headId": 3})"));
  EXPECT_TRUE(visited.CollectInfoDic.empty()) << "no production is kept for a visited room";
  EXPECT_TRUE(visited.StoryList.empty());
  EXPECT_EQ(visited.FloorUnlock(), 2);
  EXPECT_EQ(visited.Likeinfo.LikeCount, 12);
  EXPECT_EQ(visited.Likeinfo.HeadID, "3");
  EXPECT_EQ(visited.Likeinfo.DressUpValue, 0);
  EXPECT_EQ(Own().Floor, 2);
  EXPECT_EQ(Own().Likeinfo.LikeCount, 4);
}

// The story button follows the dolls the server has just set, not those of the last full reply.
TEST_F(RoomTest, NewDollsRecountTheRoomsStories) {
  Show(RoomReply("DOL1010:", ""));
  Own().UpdateAVGData();
  ASSERT_TRUE(Own().AVGList.empty());
  // This reply carries only the user's place record. It must be in the model before the
  // notification below, which brings no doll list with it.
  Own().UpdateUserData(Json::Parse(R"({"tbUserPlace": {"userid": "7", "charIds": "DOL1001:,DOL1007:"}})"));
  SendNotification("RoomSetDollsBack", {std::string("1")});
  Step();
  EXPECT_EQ(Own().AVGList.size(), 1u);
}

TEST_F(RoomTest, AVisitedRoomShowsOnlyItsOwnersFloors) {
  RoomData& visited = model.RoomData()->VisitRoomData;
  RoomFloorGroup& floors = *root->MainView()->GetNode()->FindDeep("FloorGroup")->Get<RoomFloorGroup>();
  // The larger room comes first, so the second call must also hide buttons that the first one
  // showed.
  visited.SetDataFromServerJsonVisit(Json::Parse(R"({"userId": "9", "floorNum": "5"})"));
  floors.UpdateVisit();
  EXPECT_EQ(floors.ShownButtons(), 5);
  visited.SetDataFromServerJsonVisit(Json::Parse(R"({"userId": "8", "floorNum": "2"})"));
  floors.UpdateVisit();
  EXPECT_EQ(floors.ShownButtons(), 2);
}

// The sample's rooms go up to level 5; a reply past it is refused before the room is touched, own or visited.
TEST_F(RoomTest, ARoomLevelPastTheTableIsRefusedAndTheRoomKept) {
  Show(RoomReply("DOL1001:", "", 5));
  EXPECT_EQ(Own().FloorUnlock(), 5) << "the last level itself is read";
  RoomData& visited = model.RoomData()->VisitRoomData;
  visited.SetDataFromServerJsonVisit(Json::Parse(R"({"userId": "9", "floorNum": "2"})"));
  // One past the last level, the largest int, at which a check that adds one would overflow, and
  // one below zero.
  for (const char* level : {"6", "2147483647", "-1"}) {
    SCOPED_TRACE(level);
    EXPECT_THAT(ErrorOf([&] { Own().SetDataFromServerJson(RoomReply("DOL1007:", "", std::stoi(level))); }),
                testing::HasSubstr("not within 0 and the last, 5"));
    EXPECT_THAT(
        ErrorOf([&] {
          visited.SetDataFromServerJsonVisit(Json::Parse(fmt::format(R"({{"userId": "8", "floorNum": "{}"}})", level)));
        }),
        testing::HasSubstr("not within 0 and the last"));
    // Checked after each refusal. The rejected reply named DOL1007, so finding DOL1001 alone shows
    // that the dolls were not touched either.
    EXPECT_EQ(Own().FloorUnlock(), 5);
    ASSERT_EQ(Own().CharInfoList.size(), 1u);
    EXPECT_EQ(Own().CharInfoList[0].first, "DOL1001");
    EXPECT_EQ(visited.UserID, "9");
    EXPECT_EQ(visited.FloorUnlock(), 2);
  }
}

// A reply whose field past the first ones is bad is refused whole: the room read before it keeps every doll, piece,
// owner and floor, own or visited.
TEST_F(RoomTest, ARoomReplyThatFailsPartWayLeavesTheRoomWhole) {
  struct Case {
    const char* what;
    std::string dolls;
    std::string pieces;
    const char* error;
  };
  // In both cases a good entry comes before the bad one, so a parser that writes as it reads would
  // already have changed the room. The error text must name the entry at fault.
  const Case cases[] = {
      {"a doll entry without its skin", "DOL1010:,DOL1017", PieceText("IR0006", 2, 2), "DOL1017"},
      {"a piece's position short of its height", "DOL1010:",
       PieceText("IR0006", 2, 2) + R"(,{"itemId": "IR0005", "position": "3,4", "side": "-1", "collectPlaceTime": "0"})",
       "3,4"},
  };
  // Own and visited room start with different owners, levels, dolls and pieces, so a value that
  // leaks from one into the other would show.
  Show(RoomReply("DOL1001:,DOL1007:", PieceText("IR0005", 6, 6), 3));
  RoomData& visited = model.RoomData()->VisitRoomData;
  visited.SetDataFromServerJsonVisit(Json::Parse(fmt::format(
      R"({{"userId": "9", "floorNum": "2", "tbUserPlace": {{"userId": "9", "floor": "2", "charIds": "DOL1015:"}},
          "furnitureList": [{}]}})",
      PieceText("IR0006", 1, 1))));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Nearly every field differs from what both rooms hold, so a single one written too early is
    // noticed. It has "placeLevel" as well as "floorNum", so the same reply can be given to either
    // reader.
    const Json reply = Json::Parse(fmt::format(
        R"({{"userId": "8", "placeLevel": "4", "floorNum": "4",
            "tbUserPlace": {{"userId": "8", "floor": "4", "charIds": "{}", "unlockDollCount": "6"}},
            "furnitureList": [{}], "storyList": ""}})",
        c.dolls, c.pieces));
    EXPECT_THAT(ErrorOf([&] { Own().SetDataFromServerJson(reply); }), testing::HasSubstr(c.error));
    EXPECT_THAT(ErrorOf([&] { visited.SetDataFromServerJsonVisit(reply); }), testing::HasSubstr(c.error));
    EXPECT_EQ(Own().UserID, "7");
    EXPECT_EQ(Own().Floor, 1);
    EXPECT_EQ(Own().FloorUnlock(), 3);
    EXPECT_EQ(Own().UnlockDollCount, 5);
    ASSERT_EQ(Own().CharInfoList.size(), 2u);
    EXPECT_EQ(Own().CharInfoList[1].first, "DOL1007");
    ASSERT_EQ(Own().RoomInfo.FurnitureList.size(), 1u);
    EXPECT_EQ(Own().RoomInfo.FurnitureList[0]->FurID, "IR0005");
    EXPECT_EQ(visited.UserID, "9");
    EXPECT_EQ(visited.Floor, 2);
    EXPECT_EQ(visited.FloorUnlock(), 2);
    ASSERT_EQ(visited.CharInfoList.size(), 1u);
    EXPECT_EQ(visited.CharInfoList[0].first, "DOL1015");
    ASSERT_EQ(visited.RoomInfo.FurnitureList.size(), 1u);
    EXPECT_EQ(visited.RoomInfo.FurnitureList[0]->FurID, "IR0006");
  }
}

// An avatar stands between the piece that has her cell in front of it and the one before: behind the sofa's back
// row she is drawn behind it, on the cell before it in front of it.
TEST_F(RoomTest, AnAvatarPassesBehindAndInFrontOfAPiece) {
  Show(RoomReply("DOL1017:", PieceText("IR0005", 6, 6) + "," + PieceText("IR0006", 2, 2)));
  RoomAvatar& avatar = *Room().Avatars[0];
  const RoomFurniture& sofa = *Editor().FurnitureList.at(0);
  const auto depthAt = [&](int x, int y) {
    // The cell is set before the depth is worked out for it. The result is the world z of the
    // skeleton's root, where a larger value is further from the viewer.
    avatar.SetCellPos(GridPoint{x, y});
    avatar.SetPosZ(x, y);
    return avatar.SkeletonRoot->Position().z;
  };
  // Depth follows x + y. The sofa at (6, 6) has 12, so (7, 9) with 16 is behind it and (6, 5) with
  // 11 in front. The plant at (2, 2) has 4, so (1, 1) is in front of it and (4, 4) behind.
  EXPECT_GT(depthAt(7, 9), sofa.GetNode()->Position().z) << "behind";
  EXPECT_LT(depthAt(6, 5), sofa.GetNode()->Position().z) << "in front";
  EXPECT_LT(depthAt(1, 1), Editor().FurnitureList.at(1)->GetNode()->Position().z) << "in front of the plant";
  EXPECT_GT(depthAt(4, 4), Editor().FurnitureList.at(1)->GetNode()->Position().z) << "behind the plant";
}

TEST_F(RoomTest, TheUpgradeWindowWeighsEachCostAgainstWhatThePlayerHolds) {
  RoomUpgrage& next = *model.RoomData()->UpgradeDic.at(2);
  // The table's own costs are overwritten so the figures below do not depend on the sample. Entry
  // 2 is the one used because the room is set to level 1.
  next.ResourceNeed = {{"gold", 8000}};
  next.ItemNeed = {{"IM1001", 12000}};
  model.PlayerData()->GoldCount = 12345;
  model.ItemData()->GetItem("IM1001")->NowNum = 500;
  Own().floorunlock = 1;
  RoomUpgradeWindow& window = *root->UpgradeWindow;
  window.Fill();
  window.Fill();
  Step();
  Node& rows = *window.GetNode()->FindDeep("ContentRoot");
  ASSERT_EQ(rows.ChildCount(), 2) << "one set of rows however often it opens";
  const Text& gold = *rows.Child(0)->Require("TxtCount")->Require<Text>();
  const Text& parts = *rows.Child(1)->Require("TxtCount")->Require<Text>();
  // Amounts are cut, not rounded, and 8000 is still short enough to be written in full: 12345
  // becomes 12K. The player holds enough gold, so the text keeps full green; 500 of 12000 parts is
  // too few and loses it.
  EXPECT_EQ(gold.GetText(), "12K/8000");
  EXPECT_EQ(gold.GetColor().g, 1);
  EXPECT_EQ(parts.GetText(), "500/12K");
  EXPECT_EQ(parts.GetColor().g, 0);
  // One cost that is not met is enough to block the upgrade.
  EXPECT_FALSE(window.CanConfirm());
  EXPECT_EQ(ShortAmount(25'000'000), "25M");
  // Just under ten million still counts in thousands and is cut down to 9999K, so a shortened
  // amount never claims more than there is.
  EXPECT_EQ(ShortAmount(9'999'999), "9999K");
  EXPECT_EQ(ShortAmount(9999), "9999");
  // The top bar has room for eight digits. The largest such number is written plainly, and the
  // plus sign appears only beyond it.
  EXPECT_EQ(RoomTopBar::CountText(123'456'789), "99999999+");
  EXPECT_EQ(RoomTopBar::CountText(99'999'999), "99999999");
}

TEST_F(RoomTest, TwoFingersZoomWithinItsBoundsAndOneFingerPansWithinTheRoom) {
  Show(RoomReply("", ""));
  Node& zoom = *Room().ScaleRoot;
  Node& pan = *Room().MoveRoot;
  const Vec2 middle(900, 600);
  // Each frame that the fingers move apart or together zooms by a hundredth.
  const auto pinch = [&](float from, float to) {
    // Both fingers start at the same distance from the middle and move in mirror image, so their
    // centre stays put and only the distance changes.
    Input::Feed({.type = Type::PointerDown, .pointer = 0, .position = middle - Vec2(from, 0)});
    Input::Feed({.type = Type::PointerDown, .pointer = 1, .position = middle + Vec2(from, 0)});
    Step();
    for (int frame = 1; frame <= 80; ++frame) {
      const float apart = from + (to - from) * static_cast<float>(frame) / 80;
      Input::Feed({.type = Type::PointerMove, .pointer = 0, .position = middle - Vec2(apart, 0)});
      Input::Feed({.type = Type::PointerMove, .pointer = 1, .position = middle + Vec2(apart, 0)});
      Step();
    }
    Input::Feed({.type = Type::PointerUp, .pointer = 1, .position = middle + Vec2(to, 0)});
    Input::Feed({.type = Type::PointerUp, .pointer = 0, .position = middle - Vec2(to, 0)});
    Step(3);
  };
  pinch(40, 360);
  // The 80 frames would add 0.8, more than the bound allows, so the scale stops at 1.5.
  EXPECT_FLOAT_EQ(zoom.LocalScale().x, 1.5f);
  // One pinch inward takes at most 0.8 and would end at 0.7, so a second is needed to run into the
  // lower bound of 0.5.
  pinch(360, 40);
  pinch(360, 40);
  EXPECT_FLOAT_EQ(zoom.LocalScale().x, 0.5f);
  EXPECT_EQ(Room().EventListener->CurrentState(), "Idle");

  Drag(middle, Vec2(3000, 0));
  Step(2);
  // The limit for panning grows with the zoom: at scale 0.5 the room stops at 5, however far the
  // finger goes.
  EXPECT_FLOAT_EQ(pan.LocalPosition().x, 10 * zoom.LocalScale().x);

  // Once panning, the room travels twice the finger's way.
  pan.SetLocalPosition(Vec3(0, 0, 0));
  Input::Feed({.type = Type::PointerDown, .pointer = 0, .position = middle});
  Step();
  // A small first move only brings the listener into its drag state. Measuring starts after it, so
  // the change of state does not blur the distance.
  Input::Feed({.type = Type::PointerMove, .pointer = 0, .position = middle + Vec2(2, 0)});
  Step(2);
  ASSERT_EQ(Room().EventListener->CurrentState(), "Drag");
  const float from = pan.LocalPosition().x;
  Input::Feed({.type = Type::PointerMove, .pointer = 0, .position = middle + Vec2(42, 0)});
  Step();
  const Camera& camera = *Camera::Main();
  const Node& space = *pan.Parent();
  // Turns the 40 pixels between the two finger positions into the units of the pan node's parent,
  // the space in which its local position is given.
  const float finger = space.WorldToLocal(camera.ScreenToWorldPoint(Vec3(middle + Vec2(42, 0), 0))).x -
                       space.WorldToLocal(camera.ScreenToWorldPoint(Vec3(middle + Vec2(2, 0), 0))).x;
  ASSERT_GT(finger, 0);
  EXPECT_NEAR(pan.LocalPosition().x - from, 2 * finger, 1e-3f);
  Input::Feed({.type = Type::PointerUp, .pointer = 0, .position = middle + Vec2(42, 0)});
  Step(2);
}

// In the edit state a short press selects a piece; a press of half a second starts dragging it.
TEST_F(RoomTest, EditingTellsATapOnAPieceFromAHold) {
  Show(RoomReply("", PieceText("IR0005", 6, 6)));
  Room().State = RoomController::kEditing;
  RoomFurniture& sofa = *Editor().FurnitureList.at(0);
  // The sofa stands at (6, 6), and the press goes to its cell (6, 7), so any cell of the piece has
  // to answer and not just its origin.
  const RoomCell& seat = *Grid().GetCell(6, 7);
  const Vec2 at(Camera::Main()->WorldToScreenPoint(seat.GetNode()->Position()));
  // Held for 0.45 seconds, just under the half second at which a press becomes a drag.
  Tap(at, 0.45f);
  EXPECT_EQ(Editor().SelectedFurniture, &sofa);
  EXPECT_EQ(Room().EventListener->CurrentState(), "Idle");
  // Clears the selection and writes the pieces' cells again, so the hold below starts from the
  // same room as the tap did.
  Editor().OnSelect(nullptr);
  Editor().WriteAllCells();

  Point(Type::PointerDown, at);
  // At 0.6 seconds the limit is passed while the finger is still down, so dragging begins without
  // any movement.
  StepFor(0.6f);
  EXPECT_EQ(Room().EventListener->CurrentState(), "DragItem");
  EXPECT_EQ(Editor().SelectedFurniture, &sofa);
  Point(Type::PointerUp, at);
  Step(2);
  EXPECT_EQ(Room().EventListener->CurrentState(), "Idle");
}

// The doll window.

RoomDollUnlockCondition Condition(std::string_view text) {
  // The text has three parts joined by "_": a resource with its amount, an item with its count,
  // and a decoration value. "N" means that part asks for nothing.
  RoomDollUnlockCondition condition;
  condition.SetDataFromString(text);
  return condition;
}

// The codes are 1 for a placed doll, 0 for an open empty place, 2 for the place that can be opened
// next and -1 for a locked one.
std::vector<int> SlotStates(const RoomDollWindow& window) {
  std::vector<int> states;
  for (const auto& slot : window.DollItems) states.push_back(slot->state);
  return states;
}

// Placed dolls, open places, the one place that can be opened next, and locked places after it; a skin id too short
// to name a skin is the doll's own look, and a save sends no skin for it.
TEST_F(RoomTest, SlotsFollowTheRoomAndSaveOwnLooksAsNoSkin) {
  Own().CharInfoList = {{"DOL1001", ""}, {"DOL1007", "RS01001"}};
  // Three open places and two dolls give 1, 1, 0. Place 3 asks for a decoration value of 50 and
  // the room has 100, so it is 2. Place 4 asks for nothing, yet stays -1 because only the first
  // closed place can be opened.
  Own().UnlockDollCount = 3;
  Own().Likeinfo.DressUpValue = 100;
  model.RoomData()->ConfigData.DollUnlockConditionDic[3] = Condition("N_N_50");
  model.RoomData()->ConfigData.DollUnlockConditionDic[4] = Condition("N_N_N");
  RoomDollWindow& window = *root->SetDollView;
  window.SetDoll();
  EXPECT_EQ(SlotStates(*root->SetDollView), (std::vector<int>{1, 1, 0, 2, -1}));
  EXPECT_EQ(window.DollItems[0]->SkinId, kDefaultRoomSkin);
  EXPECT_EQ(window.Placement(),
            (std::vector<std::pair<std::string, std::string>>{{"DOL1001", ""}, {"DOL1007", "RS01001"}}));

  // A doll chosen for a place starts in her own look; choosing none empties the place.
  window.selectedDoll = window.DollItems[2].Get();
  // The choice applies to whichever slot selectedDoll points at, so that has to be set before each
  // call; it is null again afterwards.
  window.OnSelectDoll("DOL1010");
  window.selectedDoll = window.DollItems[1].Get();
  window.OnSelectDoll("");
  EXPECT_EQ(window.selectedDoll, nullptr);
  EXPECT_EQ(SlotStates(*root->SetDollView), (std::vector<int>{1, 0, 1, 2, -1}));
  // The emptied slot 1 is left out of the placement, so the third slot's doll moves up to second
  // in the list.
  EXPECT_EQ(window.Placement(), (std::vector<std::pair<std::string, std::string>>{{"DOL1001", ""}, {"DOL1010", ""}}));

  // The next place stays locked while its decoration value is not reached.
  Own().Likeinfo.DressUpValue = 10;
  // The window reads the room again here: 10 is below the 50 that place 3 asks for, so its state
  // falls from 2 to -1.
  window.SetDoll();
  EXPECT_EQ(SlotStates(*root->SetDollView)[3], -1);
}

// The label under a doll of the choice names what the list is sorted by: a mark, and a number but for rarity.
TEST_F(RoomTest, AChoiceCardsLabelFollowsTheSort) {
  auto& card = Open<RoomCharacterCard>("Prefabs/DormScene/RoomCharacterCard");
  // The doll has to be set first, because the sort label is filled from her values.
  card.SetCharData("DOL1001");
  const Doll& doll = *model.DollData()->GetDollData("DOL1001");
  // A doll without a favourite record is expected to show level 0, not an empty label.
  const auto favor = model.FavoriteData()->FindUserFavorite("DOL1001");
  const struct {
    int sort;
    std::string text;
    bool mark;
  } rows[] = {{1, fmt::format("Lv.{}", doll.Lv), false},
              {2, "", true},
              {3, std::to_string(favor ? favor->FavoriteLevel : 0), true},
              {4, std::to_string(doll.Rare()), true}};
  for (const auto& row : rows) {
    card.SetSort(row.sort);
    EXPECT_TRUE(card.SortRoot->IsActive()) << row.sort;
    EXPECT_EQ(card.TxtSort->GetText(), row.text) << row.sort;
    EXPECT_EQ(card.SortIcon->IsVisible(), row.mark) << row.sort;
  }
  // With no sort chosen the whole label is hidden, after the loop has shown it for each of the
  // four sorts.
  card.SetSort(0);
  EXPECT_FALSE(card.SortRoot->IsActive());
}

TEST_F(RoomTest, ConditionsAreMetPartByPart) {
  // The value 300 is the exact border: a condition of 300 is met and one of 301 is not. An item
  // the player does not hold, or more gold than they have, fails by itself even when the other
  // parts are "N".
  Own().Likeinfo.DressUpValue = 300;
  const struct {
    std::string text;
    bool met;
  } cases[] = {
      {"N_N_N", true}, {"N_N_300", true},       {"N_N_301", false},
      {"N_N_0", true}, {"N_NOITEM:1_N", false}, {"gold:999999999_N_N", false},
  };
  for (const auto& c : cases) {
    // The same row is overwritten for each case, so the lookup has to read the table afresh at
    // every call.
    model.RoomData()->ConfigData.DollUnlockConditionDic[2] = Condition(c.text);
    EXPECT_EQ(RoomDollWindow::CheckUnlockCondition(2), c.met) << c.text;
  }
  EXPECT_FALSE(RoomDollWindow::CheckUnlockCondition(9));  // A place with no condition row never opens.
}

// The condition text lists the resource, the item and a positive decoration value, joined by commas.
TEST_F(RoomTest, ConditionTextNamesEachPart) {
  model.RoomData()->ConfigData.DollUnlockConditionDic[2] = Condition("gold:5000_IM1002:2_300");
  const std::string all = RoomDollWindow::UnlockText(2);
  // The comma is part of the match, which shows that another part follows the amount.
  EXPECT_THAT(all, ::testing::HasSubstr("x5000,"));
  EXPECT_THAT(all, ::testing::HasSubstr("x2,"));
  EXPECT_THAT(all, ::testing::HasSubstr("300"));
  // With no resource and a decoration value of 0 only the item is left, so there is nothing to
  // join and no comma may appear.
  model.RoomData()->ConfigData.DollUnlockConditionDic[2] = Condition("N_IM1002:2_0");
  const std::string item = RoomDollWindow::UnlockText(2);
  EXPECT_THAT(item, ::testing::HasSubstr("x2"));
  EXPECT_THAT(item, ::testing::Not(::testing::HasSubstr(",")));
}

}  // namespace
}  // namespace velkars
