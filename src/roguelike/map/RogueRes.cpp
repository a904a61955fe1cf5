/*
 * Loads the pictures and monster models of the current run's bundle and keeps them by name.
 * InitRes fetches the emoji sheet, the building pictures and the monster skins ahead of use and
 * skips what is already there; icons and bridges are loaded when first asked for. The lookups
 * differ on a miss: skins and bridges remember it, icons do not, and buildings are read only from
 * what InitRes stored.
 */
#include "roguelike/map/RogueRes.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/media/Resources.h"
#include "engine/render/RenderAttributes.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/RoguelikeSceneController.h"

namespace velkars {

REGISTER_COMPONENT(RogueRes);

namespace {

std::string RunBundle() {
  // The bundle follows the shown scene's ResType, with 1 when no such scene is shown: rogue_res_1.
  const RoguelikeSceneController* root = GameMediator::Shown<RoguelikeSceneController>();
  return fmt::format("rogue_res_{}", root ? root->ResType : 1);
}

// The picture names that rooms and buildings ask for, and the resources that draw them.
constexpr std::pair<const char*, const char*> kBuildings[] = {
    {"Build_Main", "BeasBuild_5_1"},     {"Build_Main_Up", "BeasBuild_5_2"},  {"Build_1", "RoomBuild_1"},
    {"Build_2", "RoomBuild_2"},          {"Build_3", "RoomBuild_3"},          {"Build_4", "RoomBuild_4"},
    {"Build_5_1", "RoomBuild_5_1"},      {"Build_5_2", "RoomBuild_5_2"},      {"Build_5_3", "RoomBuild_5_3"},
    {"Build_6", "RoomBuild_6"},          {"Room_2_1", "ResBuild_2_1"},        {"Room_2_1_L", "ResBuild_Lost_2_1"},
    {"Room_2_2", "ResBuild_2_2"},        {"Room_2_2_L", "ResBuild_Lost_2_2"}, {"Room_2_4", "ResBuild_2_4"},
    {"Room_2_4_L", "ResBuild_Lost_2_4"}, {"Room_3_1", "BeasBuild_3_1"},       {"Room_3_1_L", "BeasBuild_Lost_3_1"},
};

}  // namespace

void RogueRes::Bind(Binder& bind) { BIND_OPTIONAL(bind, Icon_Base); }

void RogueRes::InitRes() {
  if (!TextAsset_Emoji) {
    TextAsset_Emoji = ResMgr::GetResFormType<TextAsset>("Rogue_Emoji", RunBundle());
    Material_Emoji = ResMgr::GetResFormType<Sprite>("Rogue_EmojiAtlas", RunBundle());
  }
  if (Build_Res.empty()) {
    // The pictures hang under an inactive node, so none of them is drawn from here.
    Node* shelf = Node::Create("Buildings", GetNode());
    shelf->SetActive(false);
    for (const auto& [name, resource] : kBuildings) {
      const Template picture = ResMgr::GetTemplate(resource, RunBundle());
      // A picture that the bundle lacks is stored as null, which GetBuildRes returns just as for
      // an unknown name.
      Build_Res.Set(name, picture ? picture.Instantiate(shelf) : nullptr);
    }
  }
  for (const auto& [id, monster] : Model().RoguelikeData()->RoguelikeMonsterDic) {
    // Monsters may share a skin, so each skin is loaded once; the test is for an entry, so a skin
    // already found missing is skipped as well.
    if (!Enemy_Res.Find(monster->MonsterSkin)) GetEnemyRes(monster->MonsterSkin);
  }
}

// A skin that the bundle lacks is kept as none, so that it is looked for and reported once.
Template RogueRes::GetEnemyRes(const std::string& SkinID) {
  if (const Template* loaded = Enemy_Res.Find(SkinID)) return *loaded;
  Template model = ResMgr::GetTemplate(SkinID, RunBundle());
  if (!model) Log::Error("无该怪物皮肤资源：{}", SkinID);
  Enemy_Res.Set(SkinID, model);
  return model;
}

Node* RogueRes::GetBuildRes(const std::string& name) const {
  const Ref<Node>* picture = Build_Res.Find(name);
  return picture ? picture->Get() : nullptr;
}

std::shared_ptr<Sprite> RogueRes::GetIconRes(const std::string& name) {
  if (const std::shared_ptr<Sprite>* kept = Icon_Res.Find(name)) return *kept;
  // A record without a picture names none: the empty icon, said nothing of.
  if (name.empty()) return Resources::Load<Sprite>("Dolls_Null/Null_ItemIcon");
  std::shared_ptr<Sprite> picture = ResMgr::GetResFormType<Sprite>(name, RunBundle());
  if (!picture) {
    // The empty icon isn't put into Icon_Res, so a missing name is looked up and warned of again
    // on the next request.
    Log::Warning("the run's bundle has no picture \"{}\"", name);
    return Resources::Load<Sprite>("Dolls_Null/Null_ItemIcon");
  }
  Icon_Res.Set(name, picture);
  return picture;
}

}  // namespace velkars

namespace velkars {

std::shared_ptr<Sprite> RogueRes::GetBridgeSkin(const std::string& name) {
  if (const std::shared_ptr<Sprite>* kept = OtherBridge.Find(name)) return *kept;
  std::shared_ptr<Sprite> picture = name.empty() ? nullptr : ResMgr::GetResFormType<Sprite>(name, RunBundle());
  // A null is stored too, so a missing bridge is searched for once; ChangeSkin then keeps the
  // picture it has.
  OtherBridge.Set(name, picture);
  return picture;
}

}  // namespace velkars
