/*
 * Checks the sample art against the data tables that name it. Rows reads a table, and each row's
 * ID leads to a bundle that must hold the pictures and the skeleton named in that row. Each
 * skeleton then goes through ExpectBattleReady, which looks for the animations and shots a battle
 * needs. A last test casts rays at a layered model to see that its touch areas lie where expected.
 */
#include <fstream>

#include "engine/anim/LayeredModel.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/media/Bundle.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

class SampleArt : public EngineTest {
 protected:
  static Json Rows(const std::string& name) {
    std::ifstream file(PackPath("data/" + name + ".json"));
    return Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
  }
  static std::shared_ptr<Bundle> Open(const std::string& name) { return Bundle::Open(PackPath("files/" + name)); }

  // A battle waits on these, so one that is missing would stall or skip an action.
  static void ExpectBattleReady(const std::shared_ptr<SkeletonData>& rig) {
    // A failed ASSERT leaves only this function, so the caller goes on to the next row and one run
    // reports every faulty rig.
    ASSERT_TRUE(rig);
    // The literals join into one string, so each but the last must end in a space or two names
    // would merge.
    for (const auto& name :
         Split("hold march transhold transmarch transform marchT attack attack2 skill deadH deadM dead "
               "underattackH3 underattackM3 underattackDR underattackHC3 underattackHLoop missA3 "
               "Melee0Act Melee1Loop Melee2ActC Melee2AwinC Melee2lose SubshakeEnd SubengineFast",
               ' '))
      ASSERT_TRUE(rig->FindAnimation(name)) << name;
    const auto isShot = [](const SkeletonEvent& event) { return event.name.starts_with("shoot"); };
    EXPECT_EQ(std::ranges::count_if(rig->FindAnimation("attack2")->events, isShot), 2);
  }
};

TEST_F(SampleArt, EveryListedSkinHasItsPicturesAndRig) {
  const auto cards = Open("res_card");
  for (const Json dolls = Rows("ArmBundleInfo"); const Json& row : dolls) {
    const std::string skin = row.Text("ArmID");
    SCOPED_TRACE(skin);
    // Takes four characters after the first three: ARM10010101 gives dolls1001, so skins that
    // share those digits share a bundle.
    const auto own = Open("dolls" + skin.substr(3, 4));
    EXPECT_EQ(cards->Names(typeid(Sprite), skin).size(), 5u);
    EXPECT_EQ(own->Names(typeid(Sprite), skin + "_Anim").size(), 8u);
    for (const char* key : {"Texture_Normal", "Texture_Get"}) EXPECT_TRUE(own->Load<Sprite>(row.Text(key))) << key;
    ExpectBattleReady(own->Load<SkeletonData>(row.Text("Spine_Name")));
  }
  for (const Json enemies = Rows("EnemyBundleInfo"); const Json& row : enemies) {
    SCOPED_TRACE(row.Text("EnemyID"));
    // Enemy bundles go by three characters of the ID, not four.
    const auto own = Open("enemy" + row.Text("EnemyID").substr(3, 3));
    for (const char* key : {"Texture_Avatar", "Texture_Battle"}) EXPECT_TRUE(own->Load<Sprite>(row.Text(key))) << key;
    ExpectBattleReady(own->Load<SkeletonData>(row.Text("Spine_Name")));
  }
}

TEST_F(SampleArt, TheSecretaryIsTouchedWhereSheIsDrawn) {
  Node* root = Open("v2d_arm10010101_normal")->Load<Template>("ARM10010101_Normal")->Instantiate(nullptr);
  const auto model = root->Require<LayeredModel>();
  // Each ray runs along z through x = 0 at the given height. The whole list is compared, so areas
  // that overlap there fail as well as missing ones. Every area also needs its animation, such as
  // HeadTouch.
  for (const auto& [height, area] : {std::pair{3.4f, "Head"}, {1.8f, "Breast"}, {0.f, "Body"}, {-3.f, "Leg"}}) {
    EXPECT_EQ(model->HitAreas(Ray{{0, height, -5}, {0, 0, 1}}), std::vector<std::string>{area});
    EXPECT_TRUE(model->HasAnimation(std::string(area) + "Touch"));
  }
}

}  // namespace
}  // namespace velkars
