/*
 * Drives the dorm's real scene through editing, the warehouse, the store, collecting and touches.
 * The fixture opens the scene once a test, and Furnish writes a layout into the player's own room
 * and has the editor load it. The model, the editor and the views share that state, so tests often
 * change the model first and then ask a view to read it again. Requests to the server show up as
 * notifications: they are drained with TakeSent before an action and read with OnlySent after it.
 * Times are set through the server's clock, so no result hangs on the real one.
 */
#include "app/ApplicationFacade.h"
#include "app/Shortcuts.h"
#include "app/panel/PanelManager.h"
#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/avatars/RoomAvatar.h"
#include "dorm/edit/RoomEditViews.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/room/RoomFurniture.h"
#include "dorm/room/RoomOperate.h"
#include "dorm/store/RoomBuyWindows.h"
#include "dorm/store/RoomStorePanel.h"
#include "dorm/story/RoomCollect.h"
#include "dorm/views/RoomMainView.h"
#include "dorm/warehouse/RoomWarehousePanel.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Ui.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "resources/ResMgr.h"
#include "tests/support/game/ScreenTest.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

// Builds one placement. A direction of -1 is the side a piece stands on until it is flipped, which
// makes it 1.
std::shared_ptr<RoomFurniturePosition> At(const std::string& id, int x, int y, int z = 0, int direction = -1) {
  return std::make_shared<RoomFurniturePosition>(RoomFurniturePosition{id, x, y, z, direction});
}

class DormEditTest : public ScreenTest {
 protected:
  DormEditTest() {
    ApplicationFacade::RegisterDeclaredMediator("DormSceneMed");
    ApplicationFacade::RegisterDeclaredMediator("DormEditMed");
    TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
    root = &Open<DormSceneRoot>("Scenes/DormScene");
    root->MainController->Init();
    Own().Floor = 1;
    Step();
  }

  // The instance belongs to the open scene, so this works only after the constructor has opened
  // it.
  RoomEditor& Editor() { return *RoomEditor::Instance; }
  RoomData& Own() { return model.RoomData()->PlayerRoomData; }
  ItemRoom& Furniture(const std::string& id) { return *model.ItemData()->GetItemRoom(id); }

  // The own room holds these pieces and skins, and the editor shows it.
  void Furnish(std::vector<std::shared_ptr<RoomFurniturePosition>> pieces, const std::string& wallpaper = kNoId) {
    // Emptied first, so that a background or floor left from an earlier call does not stay in the
    // new layout.
    Own().RoomInfo = {};
    Own().RoomInfo.FurnitureList = std::move(pieces);
    Own().RoomInfo.WallRes = wallpaper;
    Editor().OnLoadRoom(Own().RoomInfo);
  }

  RoomFurniture& Piece(size_t index) { return *Editor().FurnitureList.at(index); }

  // Fails unless exactly one notification was sent since the last drain. The reference points into
  // sent_, which the next call replaces, so read everything from one notification before asking
  // for another.
  const Notification& OnlySent() {
    sent_ = TakeSent();
    if (sent_.size() != 1) Fail("{} notifications were sent", sent_.size());
    return sent_.front();
  }

  DormSceneRoot* root = nullptr;

 private:
  std::vector<Notification> sent_;
};

TEST_F(DormEditTest, ALayoutTravelsAsPiecesThenBackgroundFloorAndWallpaper) {
  RoomSetInfo layout;
  EXPECT_EQ(LayoutText(layout), "");
  EXPECT_TRUE(layout.IsCleared());
  // Every entry is an id, three coordinates and a direction, with underscores between entries.
  // Skins have no place in the room and carry fixed negative coordinates instead: -3 for the
  // background, -1 for the floor and -2 for the wallpaper.
  layout.BGRes = "IPB001";
  EXPECT_EQ(LayoutText(layout), "_IPB001:-3,-3,-3:-1") << "a layout of skins alone begins with the joint";
  EXPECT_FALSE(layout.IsCleared());
  layout.FurnitureList = {At("IR0001", 4, 12), At("IR0007", 9, 15, -2, 1)};
  layout.WallRes = "IPW002";
  layout.FloorRes = "IPF001";
  EXPECT_EQ(LayoutText(layout),
            "IR0001:4,12,0:-1_IR0007:9,15,-2:1_IPB001:-3,-3,-3:-1_IPF001:-1,-1,-1:-1_IPW002:-2,-2,-2:-1");

  // The skins go back into their own fields, so the list holds the 2 pieces and not all 5 entries.
  const RoomSetInfo read = ParseLayoutText(LayoutText(layout));
  ASSERT_EQ(read.FurnitureList.size(), 2u);
  EXPECT_EQ(read.FurnitureList[1]->PosZ, -2);
  EXPECT_EQ(read.FurnitureList[1]->Dir, 1);
  EXPECT_EQ(read.BGRes, "IPB001");
  EXPECT_EQ(read.WallRes, "IPW002");
  EXPECT_EQ(read.FloorRes, "IPF001");
  for (const std::string empty : {"", "[]"}) EXPECT_TRUE(ParseLayoutText(empty).IsCleared()) << empty;
  // Two coordinates where three are due must throw rather than give a piece with a made-up height.
  EXPECT_THROW(ParseLayoutText("IR0001:4,12:-1"), Error);
}

TEST_F(DormEditTest, PlacementLimitsCountThePiecesOfTheRoomAndItsProducers) {
  // The two checks ask different questions. The first counts the pieces standing, the new one
  // included, so 2 of 2 passes and 3 fails; the second asks whether one more may be added, so 2 of
  // 2 already fails.
  Furniture("IR0003").PlacementCount = 2;
  Furnish({At("IR0003", 2, 2), At("IR0003", 4, 4)});
  EXPECT_TRUE(Editor().CheckPlacementLimit("IR0003")) << "the new one is among the two";
  EXPECT_FALSE(Editor().CheckPlacementLimit2("IR0003")) << "a third may not come out of the warehouse";
  Editor().LoadFurniture("IR0003", {6, 6}, 0, -1);
  EXPECT_FALSE(Editor().CheckPlacementLimit("IR0003"));

  ItemRoom& desk = Furniture("IR0002");
  // Raised out of the way, so that the common limit of three producers decides and not the desk's
  // own.
  desk.PlacementCount = 9;
  // The interval is what makes the desk a producer; without one the common limit would not apply.
  ASSERT_GT(desk.ProduceInterval, 0);
  model.RoomData()->ConfigData.ResMaxCount = 3;
  Furnish({At("IR0002", 2, 2), At("IR0002", 5, 5), At("IR0002", 8, 8)});
  EXPECT_FALSE(Editor().CheckPlacementLimit2("IR0002")) << "three producers are the most";
  Furnish({At("IR0002", 2, 2), At("IR0002", 5, 5)});
  EXPECT_TRUE(Editor().CheckPlacementLimit2("IR0002"));
}

TEST_F(DormEditTest, ARoomSetCountsStandingPiecesFirstAndListsWhatIsMissing) {
  struct Case {
    int standing;
    int stored;
    size_t placed;
    int missing;
  };
  // The set asks for three stools. With none standing and two stored, two are placed and one is
  // listed as missing; with three standing, the empty store does not matter.
  for (const Case& each : {Case{1, 2, 1, 2}, Case{0, 2, 2, 1}, Case{3, 0, 3, 0}}) {
    std::vector<std::shared_ptr<RoomFurniturePosition>> room;
    for (int i = 0; i < each.standing; ++i) room.push_back(At("IR0003", 2 + 2 * i, 2));
    Furnish(room, "IPW001");
    Furniture("IR0003").NowNum = each.stored;
    // None in store, so the wallpaper can stay only because the room already shows it.
    Furniture("IPW001").NowNum = 0;
    RoomSetInfo set;
    set.FurnitureList = {At("IR0003", 5, 5), At("IR0003", 7, 5), At("IR0003", 9, 5)};
    set.WallRes = "IPW001";
    set.FloorRes = "IPF002";
    Furniture("IPF002").NowNum = 0;
    Editor().PlaceRoomSet(set);
    SCOPED_TRACE(testing::Message() << each.standing << " standing, " << each.stored << " stored");
    EXPECT_EQ(Editor().FurnitureList.size(), each.placed);
    EXPECT_EQ(Editor().WallRes, "IPW001") << "the room shows it already";
    EXPECT_EQ(Editor().FloorRes, kNoId) << "neither shown nor stored";
    Node& rows = *root->FListWin->GetNode()->FindDeep("ContentRoot");
    Step();
    // The floor is missing in all the cases and has a row of its own. Missing stools add one more
    // row ahead of it, with their number; without them the floor's "x1" is the first row.
    ASSERT_EQ(rows.ChildCount(), each.missing ? 2 : 1);
    EXPECT_EQ(rows.Child(0)->Require("TxtCount")->Require<Text>()->GetText(),
              each.missing ? "x" + std::to_string(each.missing) : "x1");
    // The list window is closed and given time to go, so that the next case opens it afresh.
    root->FListWin->CloseWin();
    Step(20);
  }
}

TEST_F(DormEditTest, ConfirmingSendsTheMoveTheSkinAndItsPredecessorOrTheRemoval) {
  Furnish({At("IR0005", 6, 6)});
  // Written to the saved room after the editor has loaded it: the skin confirmed further down
  // names this one as its predecessor.
  Own().RoomInfo.BGRes = "IPB001";
  root->LoadPanel(RoomEditMainView::kName);
  Step();
  Editor().OnSelect(&Piece(0));
  Step();
  EXPECT_EQ(root->EditView()->State, RoomEditViewState::EditItem);
  Piece(0).SetPosition(RoomPos{9, 9, 0});
  Editor().OnBtnFlip();
  // Drops what selecting and moving may have sent, so that the confirmation is alone.
  TakeSent();
  Editor().OnBtnPlace();
  const Notification& move = OnlySent();
  EXPECT_EQ(move.Name(), "RoomSetFurniture");
  // The first argument after the name's own is the new placement, the second the one it replaces.
  // The old one is what the room last saved, not a step in between.
  EXPECT_EQ(PlacementText(move.Get<RoomFurniturePosition>(1)), "IR0005:9,9,0:1");
  EXPECT_EQ(PlacementText(move.Get<RoomFurniturePosition>(2)), "IR0005:6,6,0:-1");

  Editor().OnBtnDelete();
  // A removal has no new placement. It names the piece by its saved place 6,6 although it stands
  // at 9,9 by now, because the saved layout still has it there.
  const Notification& removal = OnlySent();
  EXPECT_FALSE(removal.Has(1));
  EXPECT_EQ(PlacementText(removal.Get<RoomFurniturePosition>(2)), "IR0005:6,6,0:0") << "a removal names no side";

  // Undo has to bring back the side as well as the place, since the flip was part of the same
  // edit.
  Editor().UndoEdit();
  EXPECT_EQ(Piece(0).Position, (RoomPos{6, 6, 0}));
  EXPECT_EQ(Piece(0).Direction, -1);
  root->EditView()->ClosePanel();
  Step();
  // One in store, so that the warehouse has a background to hand out.
  Furniture("IPB001").NowNum = 1;
  Editor().AddFurnitureFromWarehouse("IPB001");
  Step();
  TakeSent();
  Editor().OnBtnPlace();
  const Notification& skin = OnlySent();
  EXPECT_EQ(PlacementText(skin.Get<RoomFurniturePosition>(1)), "IPB001:-3,-3,-3:-1");
  // The same skin is both new and old here, as the saved room already has it.
  EXPECT_EQ(PlacementText(skin.Get<RoomFurniturePosition>(2)), "IPB001:-3,-3,-3:-1");
  // The predecessor is looked up when the button is pressed, so clearing it between two presses
  // changes the second request.
  Own().RoomInfo.BGRes = kNoId;
  Editor().OnBtnPlace();
  EXPECT_FALSE(OnlySent().Has(2)) << "no background to replace";
}

TEST_F(DormEditTest, TheWarehouseHidesTheRoomBehindItAndAsksForTheBuyCounts) {
  TakeSent();
  root->LoadPanel(RoomWarehousePanel::kName);
  // The opaque black image behind the panel is what covers the room.
  EXPECT_EQ(root->WarehouseView()->GetNode()->Require("Image")->Require<Image>()->GetColor(), Color::Black());
  EXPECT_EQ(OnlySent().Name(), "RoomStoreInfo");
}

TEST_F(DormEditTest, LeavingAPreviewedSetByTheBackKeyBringsTheOwnRoomBack) {
  Furnish({At("IR0005", 6, 6)});
  // The two ways into a preview: trying a set from the store and laying out one that is owned.
  // Both must end the same way.
  for (const RoomEditViewState state : {RoomEditViewState::BuySet, RoomEditViewState::PlaceSet}) {
    root->LoadPanel(RoomEditMainView::kName);
    Step();
    if (state == RoomEditViewState::BuySet) {
      Editor().BuySetFromStore("RS001");
    } else {
      // Enough of each piece in store for the set to be laid out in the room.
      for (const char* id : {"IR0003", "IR0005", "IR0006"}) Furniture(id).NowNum = 5;
      Editor().EditorState = RoomEditorState::RoomSetMode;
      root->EditView()->State = state;
      root->LoadPanel(RoomEditView::kName);
      Editor().PlaceRoomSet(*Lookup(model.RoomData()->RoomSetInfoDic, "RS002"));
    }
    Step();
    // The preview must really have replaced the single own piece, or finding one piece after the
    // back key would prove nothing.
    ASSERT_NE(Editor().FurnitureList.size(), 1u);
    PanelManager::Instance().PanelBack();
    Step();
    EXPECT_FALSE(Editor().InPreview);
    ASSERT_EQ(Editor().FurnitureList.size(), 1u);
    EXPECT_EQ(Piece(0).FurID, "IR0005");
    // A later edit confirmed in the edit main view saves only the own pieces.
    Editor().OnSaveRoom();
    // Had the preview's pieces stayed in the editor, they would have been saved into the own room
    // here.
    ASSERT_EQ(Own().RoomInfo.FurnitureList.size(), 1u);
  }
}

// A selected main tag is filled with the accent and takes a dark caption; a selected sub-tag is only framed, on the
// dark ground of the bar, so its caption must stay light.
TEST_F(DormEditTest, ASelectedTagsCaptionReadsOnItsLook) {
  // Each tag prefab with the theme colour that its caption takes once selected; before that both
  // use the plain text colour.
  const std::pair<const char*, const char*> looks[] = {{"Prefabs/DormScene/MainTag", "ink"},
                                                       {"Prefabs/DormScene/SecTag", "accent"}};
  for (const auto& [name, colour] : looks) {
    auto& tag = Open<RoomTag>(name);
    tag.SetData("小物", 1, 1, 3);
    const Text& caption = *tag.GetNode()->FindDeep("TxtName")->Require<Text>();
    EXPECT_EQ(caption.GetColor(), Theme::GetColor("text")) << name;
    tag.SetSelected(true);
    EXPECT_EQ(caption.GetColor(), Theme::GetColor(colour)) << name;
  }
}

TEST_F(DormEditTest, StoreCardsKeepToTheirWindowOfSaleAndSayHowLongIsLeft) {
  constexpr int64_t kHour = 3600'000;
  TellServerTime(model, 1'800'000'000'000);
  // A copy, so the changed dates reach this card alone and not the model's goods.
  RoomGoods goods = *Lookup(model.RoomData()->GoodsDic, "PG001");
  auto& card = Open<FurnitureCard>("Prefabs/DormScene/FurnitureCard");
  const auto countdown = [&] { return card.GetNode()->FindDeep("TxtCountDown")->Require<Text>()->GetText(); };
  // Goods with no start time are not bound to a window of sale and show no countdown.
  goods.StartTime = 0;
  card.SetShopData(goods);
  EXPECT_FALSE(card.GetNode()->FindDeep("CountDownRoot")->IsActive());
  goods.StartTime = ServerTime() - kHour;
  // 30 hours are more than a day, so the card counts in whole days and rounds down to 1.
  goods.EndTime = ServerTime() + 30 * kHour;
  card.SetShopData(goods);
  EXPECT_EQ(countdown(), FormatText(RoomText("TimeLeftDay"), 1));
  // Below a day it counts whole hours; the extra second is dropped and 23 remains.
  goods.EndTime = ServerTime() + 23 * kHour + 1000;
  card.SetShopData(goods);
  EXPECT_EQ(countdown(), FormatText(RoomText("TimeLeftHours"), 23));
  // A single millisecond past the end is enough to close the sale, and the card hides itself.
  goods.EndTime = ServerTime() - 1;
  card.SetShopData(goods);
  EXPECT_FALSE(card.GetNode()->IsActive()) << "its sale has ended";
  EXPECT_FALSE(room_store::OnSale(goods));
  // Kind 7 has an icon name of its own; 3 simply has its number put at the end.
  EXPECT_EQ(room_store::ResIconName(7), "Icon_Res_6_7_it");
  EXPECT_EQ(room_store::ResIconName(3), "Icon_Res_3");
}

TEST_F(DormEditTest, BuyWindowsChargeForWhatIsBoughtAndPayTheWayChosen) {
  // A reference into the model, because the window looks the goods up by id and must see the
  // changed limit.
  RoomGoods& stool = *Lookup(model.RoomData()->GoodsDic, "PG005");
  stool.PurchaseLimit = 5;
  stool.BuyCount = 2;
  BuyFurnitureSilentWindow& quick = *root->BuyFurnitureSilentWin;
  quick.OpenWindow("PG005");
  // Five allowed less two bought leaves 3, and the add button after it may not go past that.
  quick.OnBtnMax();
  EXPECT_EQ(quick.BuyCount(), 3);
  quick.OnBtnAdd();
  EXPECT_EQ(quick.BuyCount(), 3) << "no more than the limit leaves";
  // The price for all three, at 300 a piece, not for one.
  EXPECT_EQ(quick.GetNode()->FindDeep("TxtBRPrice")->Require<Text>()->GetText(), "900");
  model.PlayerData()->GoldCount = 100000;
  TakeSent();
  quick.OnBtnBuy();
  const Notification& bought = OnlySent();
  // The count travels as text.
  EXPECT_EQ(bought.Text(1), "3");
  EXPECT_TRUE(bought.Bool(2));
  EXPECT_EQ(bought.Count(), 3u) << "paid with resources";
  Step(20);

  // The set has three kinds of piece; one of each is held, so only the rest is charged.
  const RoomGoods& set = *Lookup(model.RoomData()->GoodsDic, "RS002");
  int pieces = 0;
  int64_t gold = 0;
  for (const auto& [id, count] : set.Contents) {
    Furniture(id).NowNum = 1;
    pieces += count;
    // Charges for what is missing of each kind: with one held, a kind that the set has three of
    // costs two.
    gold += int64_t{count - 1} * Furniture(id).PriceBR.second;
  }
  BuyRoomSetWindow& window = *root->BuyRoomSetWin;
  window.silent = false;
  window.OpenWindow("RS002");
  EXPECT_EQ(window.pricebr, gold);
  EXPECT_EQ(window.GetNode()->FindDeep("TxtCount")->Require<Text>()->GetText(),
            FormatText(RoomText("RoomSetCount"), pieces - static_cast<int>(set.Contents.size()), pieces));
  // Gold for exactly the price must be enough.
  model.PlayerData()->GoldCount = static_cast<int>(gold);
  window.OnBtnBuy();
  EXPECT_EQ(OnlySent().Text(0), "RS002");
}

TEST_F(DormEditTest, TheDormBarShowsEachResourceByItsOwnIconAndHidesSlotsLeftOver) {
  RoomTopBar& bar = *root->FakeTopBar;
  // The keys fill the slots in order. "oil" is not among the resources that this bar knows, so its
  // slot shows the placeholder icon instead of staying blank.
  bar.SetData({"tokenMoney", "token", "oil"});
  EXPECT_EQ(bar.ImgIcon[0]->GetSprite(), ResMgr::GetIcon("Icon_Res_6_7_it")) << "paid tokens";
  EXPECT_EQ(bar.ImgIcon[1]->GetSprite(), ResMgr::GetIcon("Icon_Res_6"));
  EXPECT_EQ(bar.ImgIcon[2]->GetSprite(), ResMgr::GetIcon("")) << "an unknown key has the placeholder";
  // A shorter list has to switch off the slots that the longer one filled, or old resources would
  // stay on show.
  bar.SetData({"gold"});
  EXPECT_EQ(bar.ImgIcon[0]->GetSprite(), ResMgr::GetIcon("Icon_Res_3"));
  EXPECT_TRUE(bar.Root[0]->IsActive());
  EXPECT_FALSE(bar.Root[1]->IsActive());
  EXPECT_FALSE(bar.Root[2]->IsActive());
}

TEST_F(DormEditTest, ABubbleCountsDownByTheServersClockAndNamesItsUnit) {
  struct Case {
    int64_t ms;
    std::string text;
  };
  // Parts of a second are dropped, so 59,999 ms reads as 59 seconds. A larger unit takes over one
  // second past its boundary: 3600.5 seconds still count in minutes, and 3601 is the first to show
  // an hour.
  for (const Case& each : {Case{3600'500, "0" + RoomText("Min")}, Case{3601'000, "1" + RoomText("Hr")},
                           Case{60'500, "0" + RoomText("Sec")}, Case{59'999, "59" + RoomText("Sec")}}) {
    EXPECT_EQ(RoomCollectItem::TimerText(each.ms), each.text) << each.ms;
  }
  TellServerTime(model, 1'800'000'000'000);
  Furnish({At("IR0002", 5, 5)});
  ItemRoom& desk = Furniture("IR0002");
  // In seconds, while the clock and the start time are in milliseconds: the product is due 100,000
  // ms after the start.
  desk.ProduceInterval = 100;
  // The key is the placement object of the layout itself, paired with the time its production
  // began.
  Own().CollectInfoDic = {{Own().RoomInfo.FurnitureList[0], ServerTime()}};
  root->MainView()->GetNode()->SetActive(true);
  RoomCollectManager& bubbles = root->MainView()->Collect();
  bubbles.LoadItems();
  ASSERT_EQ(bubbles.CollectDic.size(), 1u);
  EXPECT_EQ(bubbles.CollectDic[0]->state, RoomCollectItem::kCounting);
  Step();
  EXPECT_EQ(bubbles.CollectDic[0]->state, RoomCollectItem::kCounting);
  // Frames summed in whole milliseconds run slow; the server's clock tells when the product is ready.
  TellServerTime(model, ServerTime() + 100'001);
  // The bubble changes state on the frame after the clock has moved, not at the moment the clock
  // is set.
  Step();
  EXPECT_EQ(bubbles.CollectDic[0]->state, RoomCollectItem::kReady);
}

// What is collected, by a tap or by the button, is what the bubbles show as ready; a visit takes the bubbles away.
TEST_F(DormEditTest, CollectingTakesThePiecesWhoseBubblesAreReady) {
  TellServerTime(model, 1'800'000'000'000);
  Furnish({At("IR0002", 5, 5), At("IR0002", 9, 9)});
  Furniture("IR0002").ProduceInterval = 100;
  // The first piece's product is due this very millisecond, the second's a second ago.
  Own().CollectInfoDic = {{Own().RoomInfo.FurnitureList[0], ServerTime() - 100'000},
                          {Own().RoomInfo.FurnitureList[1], ServerTime() - 101'000}};
  root->MainView()->GetNode()->SetActive(true);
  RoomCollectManager& bubbles = root->MainView()->Collect();
  bubbles.LoadItems();
  ASSERT_EQ(bubbles.CollectDic.size(), 2u);
  // Due this instant is not yet ready: the remaining time must have fallen below zero, so 100,000
  // ms elapsed still count down and 101,000 do not.
  EXPECT_EQ(bubbles.CollectDic[0]->state, RoomCollectItem::kCounting);
  EXPECT_EQ(bubbles.CollectDic[1]->state, RoomCollectItem::kReady);
  Piece(0).OnClickRes();
  // A tap on a piece whose bubble still counts must not ask the server for anything.
  EXPECT_TRUE(TakeSent().empty());
  const std::vector<RoomFurniturePosition> ready = bubbles.ReadyPlacements();
  ASSERT_EQ(ready.size(), 1u);
  // Both pieces have the same id, so the x of 9 is what tells the second from the first.
  EXPECT_EQ(ready[0].PosX, 9);
  Piece(1).OnClickRes();
  const Notification& sent = OnlySent();
  EXPECT_EQ(sent.Name(), "RoomGetResource");
  ASSERT_EQ(sent.Get<std::vector<RoomFurniturePosition>>(1).size(), 1u);
  EXPECT_EQ(sent.Get<std::vector<RoomFurniturePosition>>(1)[0].PosX, 9);
  // Stands for the server's answer to a visit. The own room's bubbles must be gone by the next
  // frame, or they would hang over someone else's room.
  SendNotification("RoomVisitBack", {std::string("1")});
  Step();
  EXPECT_TRUE(bubbles.CollectDic.empty());
}

// A doll that speaks by a producing piece is read above the piece's marker, which stays beneath the panels.
TEST_F(DormEditTest, ADollsLineDrawsAboveTheMarkerOfThePieceBesideHer) {
  TellServerTime(model, 1'800'000'000'000);
  Furnish({At("IR0002", 5, 5)});
  Furniture("IR0002").ProduceInterval = 100;
  Own().CollectInfoDic = {{Own().RoomInfo.FurnitureList[0], ServerTime()}};
  root->MainView()->GetNode()->SetActive(true);
  RoomCollectManager& markers = root->MainView()->Collect();
  markers.LoadItems();
  ASSERT_EQ(markers.CollectDic.size(), 1u);
  RoomBubble& line = *root->MainController->Bubbles.at(0);
  line.Show("この棚の並び、直したいですね。");
  // Both stop following their targets, so that the positions set by hand last through the next
  // frame.
  line.track = false;
  RoomCollectItem& marker = *markers.CollectDic[0];
  marker.track = false;
  // Shifted 20 units from the line's own anchor, so the two overlap and the drawing order decides
  // which one is hit.
  marker.GetNode()->SetAnchoredPosition(line.Root->AnchoredPosition() + Vec2(0, 20));
  Step();
  const std::vector<Node*> hits = Canvas::RaycastAll(Canvas::ScreenRect(*marker.GetNode()).Center());
  ASSERT_FALSE(hits.empty());
  // The hits come topmost first, so the front one must belong to the spoken line even at the
  // marker's centre.
  EXPECT_TRUE(hits.front()->IsInside(line.Root.Get())) << hits.front()->Path();
}

TEST_F(DormEditTest, ASetsNameIsOneToThirtyCharactersBesideItsSpaces) {
  // Each of these characters takes three bytes in UTF-8, so the name is 90 bytes long: a limit
  // that counted bytes would turn it down.
  const std::string thirty = [] {
    std::string name;
    for (int i = 0; i < 30; ++i) name += "あ";
    return name;
  }();
  EXPECT_TRUE(RenameRoomsetWindow::IsValidName(thirty));
  EXPECT_FALSE(RenameRoomsetWindow::IsValidName(thirty + "a"));
  // 33 characters with the spaces, yet valid, because the spaces around a name are not counted.
  EXPECT_TRUE(RenameRoomsetWindow::IsValidName("  " + thirty + " "));
  EXPECT_FALSE(RenameRoomsetWindow::IsValidName("   "));
  // The ideographic space is white space too.
  EXPECT_FALSE(RenameRoomsetWindow::IsValidName("\u3000\u3000"));
  EXPECT_TRUE(RenameRoomsetWindow::IsValidName("\u3000" + thirty + "\u3000"));
  EXPECT_FALSE(RenameRoomsetWindow::IsValidName(""));
}

// The room's own touches: a short hold chooses a piece and a long one lifts it; two fingers zoom, one pans, and
// neither takes the room past its bounds.
TEST_F(DormEditTest, TouchesChooseOrLiftAPieceAndKeepTheZoomAndThePanInTheirBounds) {
  Furnish({At("IR0005", 6, 6)});
  RoomController& room = *RoomController::Instance;
  room.State = RoomController::kEditing;
  const Animator& graph = *room.EventListener;
  // Worked out anew at each use, since a lifted piece may have moved on the screen. The point lies
  // a little above the foot of the piece.
  const auto grip = [&] {
    return Vec2(Camera::Main()->WorldToScreenPoint(Piece(0).GetNode()->Position() + Vec3(0, 0.3f, 0)));
  };
  // One hold on each side of kHoldSeconds.
  for (const float held : {0.45f, 0.55f}) {
    // Clears the choice of the round before, which would otherwise satisfy the check on its own.
    Editor().OnSelect(nullptr);
    Point(Type::PointerDown, grip());
    StepFor(held);
    EXPECT_EQ(graph.CurrentState(), held < RoomOperateIdle::kHoldSeconds ? "Idle" : "DragItem") << held;
    Point(Type::PointerUp, grip());
    Step(2);
    // Chosen by the short hold and by the long one alike; they differ only in whether the piece is
    // lifted while the finger is down.
    EXPECT_EQ(Editor().SelectedFurniture.Get(), &Piece(0)) << held;
    EXPECT_EQ(graph.CurrentState(), "Idle") << held;
  }
  // Outside the editor a piece that neither plays music nor produces takes no tap.
  Editor().OnSelect(nullptr);
  room.State = RoomController::kOwnRoom;
  TakeSent();
  Tap(grip());
  Step(2);
  EXPECT_EQ(Editor().SelectedFurniture.Get(), nullptr);
  EXPECT_TRUE(TakeSent().empty());

  // Feeds the input with a numbered pointer, so that two fingers can be down at the same time.
  const auto finger = [&](Type type, int pointer, Vec2 at) {
    Input::Feed({.type = type, .pointer = pointer, .position = at});
  };
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  // The fingers start 80 apart. Sixty moves of half a unit bring them to 110 or to 50, which takes
  // the zoom to its bounds of 1.5 and 0.5. The inward pinch comes last on purpose for the pan
  // below, which needs the zoom of 0.5.
  for (const float way : {1.f, -1.f}) {
    // Without the reset the second pinch would start from the first one's bound.
    room.ScaleRoot->SetLocalScale(Vec3(1, 1, 1));
    finger(Type::PointerDown, 0, middle - Vec2(40, 0));
    finger(Type::PointerDown, 1, middle + Vec2(40, 0));
    Step(2);
    for (int frame = 1; frame <= 60; ++frame) {
      finger(Type::PointerMove, 1, middle + Vec2(40 + way * 0.5f * frame, 0));
      Step();
    }
    EXPECT_EQ(graph.CurrentState(), "Scale");
    EXPECT_FLOAT_EQ(room.ScaleRoot->LocalScale().x, way > 0 ? 1.5f : 0.5f);
    EXPECT_FLOAT_EQ(room.ScaleRoot->LocalScale().y, way > 0 ? 1.5f : 0.5f);
    // Lifting one finger pans with the other; lifting both rests.
    finger(Type::PointerUp, 1, middle);
    // A few frames for the graph to leave the zoom and take up the remaining finger.
    Step(3);
    EXPECT_EQ(graph.CurrentState(), "Drag") << way;
    finger(Type::PointerUp, 0, middle);
    Step(3);
    EXPECT_EQ(graph.CurrentState(), "Idle") << way;
  }

  // A long swipe to the upper right stops at the room's edge for the zoom of 0.5.
  Drag(middle, Vec2(4000, 3000));
  Step(2);
  // The swipe is far longer than the room's play, so both axes end at their limits, 5 across and 3
  // up, instead of following the finger.
  EXPECT_FLOAT_EQ(room.MoveRoot->LocalPosition().x, 5);
  EXPECT_FLOAT_EQ(room.MoveRoot->LocalPosition().y, 3);
}

}  // namespace
}  // namespace velkars
