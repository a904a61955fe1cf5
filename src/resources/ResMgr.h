#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "resources/BundleInfo.h"

namespace velkars {

class ArchiveBinder;
class Bundle;
class Image;
class SkeletonView;
struct SkeletonData;
struct Sprite;
struct TextAsset;

// Loads pictures, skeletons, templates and texts out of the downloaded bundles, with caches and placeholders.
class ResMgr : public Component {
 public:
  using SpriteCallback = OwnedCallback<std::shared_ptr<Sprite>>;
  using SkeletonCallback = OwnedCallback<std::shared_ptr<SkeletonData>>;
  using TextCallback = OwnedCallback<std::shared_ptr<TextAsset>>;

  ResMgr();
  ~ResMgr() override;

  // Until this has run only the code texts, and archive binding, can be used.
  static void StartResMgr();
  static void StartBattleClear();
  static void OverBattleClear();
  // The icons, pictures and skeletons that no screen shows, and the app's own pictures, are loaded again when next
  // asked for.
  static void ReleaseUnheld();
  static std::size_t CachedCount();

  static std::string GetCodeTxt(std::string_view id, std::string_view fallback = {});
  static std::string GetStringTable(const std::string& tableId, std::string_view id);

  // A missing icon gives the placeholder.
  static std::shared_ptr<Sprite> GetIcon(const std::string& id);
  static std::shared_ptr<Sprite> GetIconOther(const std::string& id, const std::string& bundle = "game_icon_other");
  static std::shared_ptr<Sprite> GetIcon_BG(const std::string& itemId, int type);

  // At once and uncached; none when the bundle or the asset is missing.
  template <class Asset = Sprite>
  static std::shared_ptr<Asset> GetResFormType(const std::string& name, const std::string& bundle) {
    return std::static_pointer_cast<Asset>(LoadNow(typeid(Asset), name, bundle));
  }
  // Empty when missing.
  static Template GetTemplate(const std::string& name, const std::string& bundle);
  static Template GetFXGameObject(const std::string& name);
  // A story picture, or the placeholder. Other story assets come through GetResFormType from "res_avg".
  static std::shared_ptr<Sprite> GetRes_AVG(const std::string& name);
  static std::array<std::shared_ptr<Sprite>, 8> GetAnimTextue(const std::string& id);
  static std::shared_ptr<Bundle> GetBundle(const std::string& name);

  // These answer none for an unknown id.
  static const ArmInfo* GetArmInfo(const std::string& skinId);
  static std::shared_ptr<const FX_Info> GetFX_Info(const std::string& armsId);
  static Vec2 GetTextureOffest(const std::string& id);
  static std::string TempChangeID(const std::string& id);

  // Queued loads, answered possibly before they return. Of several for one callback, only the newest is answered:
  // pass `{this, &View::OnPicture}`, and a late picture never replaces a newer one.
  static void GetArmResource(const std::string& skinId, ArmResourceType type, SpriteCallback callback,
                             bool isAsync = true);
  static void GetArmSkeleton(const std::string& skinId, SkeletonCallback callback, bool isAsync = true);
  static void GetArmText(const std::string& skinId, ArmResourceType type, TextCallback callback, bool isAsync = true);
  static void GetEnemyResource(const std::string& enemyId, EnemyResourceType type, SpriteCallback callback,
                               bool isAsync = true);
  static void GetEnemySkeleton(const std::string& enemyId, SkeletonCallback callback, bool isAsync = true);
  static void GetEnemySkillSound(const std::string& enemyId, TextCallback callback, bool isAsync = true);
  static void GetObject_V2D(const std::string& modelId, OwnedCallback<Template> callback);
  // The same, straight into an image.
  static void ShowArmPicture(Image* image, const std::string& skinId, ArmResourceType type, bool isAsync = false);
  static void ShowEnemyPicture(Image* image, const std::string& enemyId, EnemyResourceType type, bool isAsync = false);
  // A doll's figure, once loaded, standing in its holding pose.
  static void ShowArmFigure(SkeletonView* figure, const std::string& skinId);

  // Answers once with the shared binder when the archive is bound, or with none, and a logged error, when it fails.
  static void GetCriBinder(const std::string& archive, OwnedCallback<ArchiveBinder*> callback);
  // An empty name unbinds every archive.
  static void UnbindCpk(const std::string& archive = {});

 private:
  class State;

  static State& Self();
  static std::shared_ptr<void> LoadNow(std::type_index type, const std::string& name, const std::string& bundle);
  void OnWake() override;
  void OnLateFrame() override;

  std::unique_ptr<State> state_;
};

}  // namespace velkars
