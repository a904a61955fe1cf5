#include "app/audio/CVManager.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Text.h"
#include "home/secretary/MainSceneDialogController.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/Favorite.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"
#include "model/player/PlayerDataProxy.h"
#include "model/text/StringsCache.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

class SecretaryLines : public ScreenTest {
 protected:
  SecretaryLines() {
    root->Add<CVManager>()->Init();
    Show(R"(
      <Node id="dialogController" script="MainSceneDialogController">
        <Node id="CG" alpha="0"><Text id="TxtDialog"><Text id="TxtDialogReal"/></Text></Node>
        <Node id="CGHeart" alpha="0"><Text id="TxtHeart"/></Node>
      </Node>)");
    Doll& doll = model.DollData()->getDolls(kDoll);
    doll.NowArmsID = doll.BaseArmsID;
    model.PlayerData()->RamdomDollId = kDoll;
    dialog = The<MainSceneDialogController>("dialogController");
    dialog->ArmsID = doll.NowArmsID;
    dialog->SkinID = model.DollData()->RequireArms(doll.NowArmsID).Skinid();
  }
  ~SecretaryLines() override { Prefs::DeleteKey("isInTutorial"); }

  void SetFavorLevel(int level) {
    auto state = std::make_shared<UserFavorite>();
    state->Dollid = kDoll;
    state->FavoriteLevel = level;
    model.FavoriteData()->userFavorites[kDoll] = state;
  }
  int FavorRequests() {
    int count = 0;
    for (const Notification& note : TakeSent()) count += note.Name() == "FavoriteTouthName";
    return count;
  }
  std::string Said() { return The<Text>("TxtDialog")->GetText(); }
  std::string Line(const char* type) {
    return StringsCache::Instance().GetCVContentTextSkin(dialog->ArmsID, type, dialog->SkinID);
  }

  static constexpr char kDoll[] = "DOL1001";
  Ref<MainSceneDialogController> dialog;
};

// One line at a time: a touch during a line is ignored on any zone, and a doll at her last favor level asks for no
// favor.
TEST_F(SecretaryLines, ATouchDuringALineIsIgnoredAndTheLastLevelAsksForNoFavor) {
  const int top = model.FavoriteData()->FindFavorite(kDoll)->TopLevel();
  ASSERT_GT(top, 0);
  SetFavorLevel(top - 1);
  dialog->OnTouch(TouchArea::Head);
  EXPECT_EQ(FavorRequests(), 1);
  EXPECT_FALSE(Said().empty());
  dialog->OnTouch(TouchArea::Leg);
  EXPECT_EQ(FavorRequests(), 0);
  StepFor(4);  // Past the longest line without a voice: 2.5 s and its fades.
  EXPECT_FALSE(dialog->NoInterrupt);
  EXPECT_TRUE(Said().empty());
  SetFavorLevel(top);
  dialog->OnTouch(TouchArea::Body);
  EXPECT_EQ(FavorRequests(), 0);
  EXPECT_TRUE(dialog->NoInterrupt);
}

// Event lines queue up and are said one after the other; in a lesson none is queued.
TEST_F(SecretaryLines, EventLinesAreSaidInTurnAndNoneDuringALesson) {
  Prefs::SetInt("isInTutorial", 1);
  dialog->NewMail();
  StepFor(0.5f);
  EXPECT_TRUE(Said().empty());
  Prefs::SetInt("isInTutorial", 0);
  dialog->NewMail();
  dialog->ReturnToBase();
  Step(2);
  EXPECT_EQ(Said(), Line("Mail"));
  StepFor(4);
  EXPECT_EQ(Said(), Line("RTB"));
}

}  // namespace
}  // namespace velkars
