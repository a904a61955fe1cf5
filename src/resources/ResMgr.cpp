/*
 * Answers requests for art, text, effects and sound archives by id, through static methods that
 * share one State behind the living component. An id is turned into a Source (bundle, name,
 * cache), and Request answers from the cache, with a placeholder, or through the loader's queue.
 * StartResMgr has to read the tables first, since an id without a row gets no Source. Caches are
 * trimmed after a scene unloads and emptied around battles, while the icons loaded at the start
 * stay.
 */
#include "resources/ResMgr.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonView.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/device/Prefs.h"
#include "engine/device/Storage.h"
#include "engine/media/ArchiveBinder.h"
#include "engine/media/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "model/RowReading.h"
#include "model/StaticDataSteps.h"
#include "model/text/TextTables.h"
#include "resources/AssetLoader.h"

namespace velkars {

namespace {

constexpr char kNullIcon[] = "Dolls_Null/Null_ItemIcon";
constexpr char kNullAvatar[] = "Dolls_Null/Null_Avatar";
constexpr char kNullNormal[] = "Dolls_Null/Null_Normal";
constexpr char kNullBattle[] = "Dolls_Null/Null_Battle";
constexpr char kNullBroken[] = "Dolls_Null/Null_broken";
constexpr char kNullSkeleton[] = "Dolls_Null/ARM_Null/F4U_SkeletonData";
constexpr char kNullFrames[] = "Dolls_Null/Null_XXQ";
// The cast picks the SetSprite overload that takes a SpritePtr.
constexpr auto kSetSprite = static_cast<void (Image::*)(SpritePtr)>(&Image::SetSprite);

std::string BundleOf(const std::string& id) {
  // Skips the three-character prefix: "ARM1234567" gives "dolls1234", and an enemy id with 20301
  // after its prefix gives "enemy203". The min keeps substr from throwing on an id shorter than
  // three.
  const std::string digits = id.substr(std::min<size_t>(3, id.size()));
  return IsDollArmsId(id) ? "dolls" + digits.substr(0, 4) : "enemy" + digits.substr(0, 3);
}

const char* ArmPlaceholder(ArmResourceType type) {
  // Relies on the avatar kinds coming first in the enum.
  if (type <= ArmResourceType::Avatar_Battle) return kNullAvatar;
  if (type == ArmResourceType::Battle) return kNullBattle;
  return type == ArmResourceType::broken ? kNullBroken : kNullNormal;
}

// What a load that found no asset answers: one picture and one skeleton serve every kind.
template <class Asset>
const char* FailedLoadPlaceholder() {
  if constexpr (std::is_same_v<Asset, Sprite>) return kNullNormal;
  if constexpr (std::is_same_v<Asset, SkeletonData>) return kNullSkeleton;
  return nullptr;
}

template <class Record>
void ReadRecordsInto(OrderedMap<std::string, Record>& table, const Json& rows, std::string Record::* key) {
  ForEachRow(rows, [&](const Json& row) {
    Record record;
    record.SetDataFromJson(row);
    // The first row with a key wins; later duplicates are dropped.
    if (!table.contains(record.*key)) table.Add(record.*key, record);
  });
}

}  // namespace

class ResMgr::State {
 public:
  // Where an asset is. Without a name there is none, and the placeholder serves.
  struct Source {
    std::string bundle, name, group;
    AssetCache* cache = nullptr;
  };

  Source ArmSource(const std::string& skinId, ArmResourceType type) {
    const std::string id = TempChangeID(skinId);
    const ArmInfo* info = arms.Find(id);
    if (!info) return {};
    // Avatars are parts of one multi-part asset named after the skin, so asking for one caches its
    // siblings too. They must not share a cache with the large pictures: Avatar_Battle and Battle
    // have the same type and name, and would be taken for each other.
    if (type <= ArmResourceType::Avatar_Battle) return {"res_card", info->GetAssetName(type), id, &normal};
    // Depends on the enum order: the kinds left before Spine are large pictures, and those after
    // it are texts.
    AssetCache* cache = type < ArmResourceType::Spine    ? &pictures
                        : type == ArmResourceType::Spine ? &skeletons
                                                         : &normal;
    return {BundleOf(id), info->GetAssetName(type), "", cache};
  }

  Source EnemySource(const std::string& enemyId, EnemyResourceType type) {
    const std::string id = TempChangeID(enemyId);
    const EnemyInfo* info = enemies.Find(id);
    if (!info) {
      Log::Debug("未找到该资源：{}", id);
      return {};
    }
    // These report gaps in the row whichever kind was asked for. A blank name then leads Request
    // to the placeholder.
    if (info->Texture_Avatar.empty()) Log::Error("{}   没有头像素材！", id);
    if (info->Texture_Battle.empty()) Log::Error("{}   没有战斗立绘！", id);
    if (info->Spine_Name.empty()) Log::Error("{}   没有spine！", id);
    AssetCache* cache = type == EnemyResourceType::Battle  ? &pictures
                        : type == EnemyResourceType::Spine ? &skeletons
                                                           : &normal;
    return {BundleOf(id), info->GetAssetName(type), "", cache};
  }

  // `deliver` is the receiver itself, unless the asset has to be converted for it.
  template <class Asset, class Receiver, class Deliver>
  void Request(const Source& source, const char* placeholder, bool isAsync, Receiver receiver, Deliver deliver) {
    // A receiver waits for one asset at a time. Dropping its earlier request first, even when the
    // new one is answered from the cache, keeps a slow old load from replacing the newer picture.
    loader.Cancel([&](const std::any& other) {
      // The pointer form of any_cast gives null for a receiver of another type, which then does
      // not match.
      const auto* earlier = std::any_cast<Receiver>(&other);
      return earlier && *earlier == receiver;
    });
    // Captures by copy, because the answer may come long after this call has returned. Without a
    // fallback, a null asset is passed on as null.
    const auto answerOr = [=](const char* fallback) {
      return [=](std::shared_ptr<void> asset) {
        deliver(asset || !fallback ? std::static_pointer_cast<Asset>(asset) : Resources::Load<Asset>(fallback));
      };
    };
    const auto cached = source.cache ? source.cache->Find(typeid(Asset), source.name) : nullptr;
    // Answers before Request returns, so callers must be ready for their callback to run at once.
    if (cached || source.name.empty()) return answerOr(placeholder)(cached);
    // The fallback here goes by asset type, not by kind: an avatar whose load fails gets
    // Null_Normal, while one whose id has no row gets Null_Avatar above.
    loader.Enqueue({typeid(Asset), source.bundle, source.name, source.group, source.cache, isAsync,
                    answerOr(FailedLoadPlaceholder<Asset>()), receiver});
  }

  template <class Asset>
  std::shared_ptr<Asset> Load(const std::string& name, const std::string& bundle, AssetCache* cache) {
    // The cast from void holds because the same type is given to the bundle and is part of the
    // cache key.
    return std::static_pointer_cast<Asset>(loader.Load(typeid(Asset), name, bundle, cache));
  }

  // Takes the name by value, since the coroutine goes on after its caller's string may be gone. An
  // id of 0 stands for failure, which is also what a name that is not plain ends with.
  Routine BindCpk(std::string archive) {
    const std::string path = Storage::PersistentPath(archive.ends_with(".cpk") ? archive : archive + ".cpk");
    ArchiveBinder::BindId id = 0;
    if (Files::IsPlainName(archive)) {
      auto binding = binder.BindAsync(path);
      co_await Until([&] { return binding.IsDone(); });
      id = binding.Result();
    }
    if (id) {
      binderDic.Set(archive, id);
    } else {
      Log::Error("Failed to bind CPK. (path={})", path);
    }
    // The list is taken out before any callback runs. A callback that asks for the archive again
    // then finds it bound or, after a failure, starts a new attempt instead of joining a list that
    // nobody will answer.
    const auto callbacks = std::move(awaitingBind.at(archive));
    awaitingBind.erase(archive);
    for (const auto& callback : callbacks) Guard("archive bind", [&] { callback(id ? &binder : nullptr); });
  }

  // The limits leave at most 24 pictures and 19 skeletons; the other caches grow until they are
  // cleared.
  AssetCache normal, permanent, effects, pictures{25}, skeletons{20};
  AssetLoader loader;
  OrderedMap<std::string, ArmInfo> arms;
  OrderedMap<std::string, EnemyInfo> enemies;
  // Shared, so that rows handed out by GetFX_Info outlive a reset of the table.
  std::shared_ptr<OrderedMap<std::string, FX_Info>> fxList;
  ArchiveBinder binder;
  OrderedMap<std::string, ArchiveBinder::BindId> binderDic;
  OrderedMap<std::string, std::vector<Callback<ArchiveBinder*>>> awaitingBind;
};

namespace {
// Set in OnWake. Self dereferences it without a test, so the static methods need a woken
// component; UnbindCpk checks first.
Ref<ResMgr> instance;
}

REGISTER_COMPONENT(ResMgr);

ResMgr::ResMgr() : state_(std::make_unique<State>()) {}
// Defined here, where State is complete, as unique_ptr needs that to delete it.
ResMgr::~ResMgr() = default;
ResMgr::State& ResMgr::Self() { return *instance->state_; }
void ResMgr::OnWake() {
  instance = this;
  // A scene's nodes are freed at the end of the frame that removes it, so what they showed is let go of after.
  Scenes::SceneUnloaded().Connect(this, [this] {
    // Several scenes unloaded together share one pending release.
    if (!Routines::IsRunning(this, Routines::Kind::Timer, "release")) After(0, ReleaseUnheld, "release");
  });
}

void ResMgr::ReleaseUnheld() {
  State& self = Self();
  // Effects are left out and stay until OverBattleClear, even when nothing shows them at the
  // moment.
  for (AssetCache* cache : {&self.normal, &self.skeletons, &self.pictures}) cache->ReleaseUnheld();
  Resources::ReleaseUnheld();
}

std::size_t ResMgr::CachedCount() {
  State& self = Self();
  return self.normal.Size() + self.skeletons.Size() + self.pictures.Size();
}

// Unscaled time lets bundles go idle even while game time is slowed or stopped.
void ResMgr::OnLateFrame() { state_->loader.CloseIdleBundles(Time::UnscaledDelta()); }

void ResMgr::StartResMgr() {
  const DataFiles files(Storage::PersistentFolder());
  files.Read("ArmBundleInfo", [](const Json& rows) { ReadRecordsInto(Self().arms, rows, &ArmInfo::ArmID); });
  files.Read("EnemyBundleInfo", [](const Json& rows) { ReadRecordsInto(Self().enemies, rows, &EnemyInfo::EnemyID); });
  Log::Debug("AssetInfoCount Arm: {}, AssetInfoCount Enemy: {}", Self().arms.size(), Self().enemies.size());
  TextTables::Instance().Start(files.Folder());
  // Loads all icons up front, so GetIcon can usually answer without opening a bundle.
  Self().loader.LoadAllAsset(typeid(Sprite), "game_icon", Self().permanent);
}

void ResMgr::StartBattleClear() { Self().normal.Clear(); }

void ResMgr::OverBattleClear() {
  State& self = Self();
  // Unlike ReleaseUnheld, this also forgets assets still in use. Their holders keep them alive,
  // but the next request loads a second copy.
  for (AssetCache* cache : {&self.normal, &self.skeletons, &self.pictures, &self.effects}) cache->Clear();
  // The next GetFX_Info reads the table again.
  self.fxList.reset();
}

std::string ResMgr::GetCodeTxt(std::string_view id, std::string_view fallback) {
  return TextTables::Instance().GetCodeTxt(id, fallback);
}

std::string ResMgr::GetStringTable(const std::string& tableId, std::string_view id) {
  return TextTables::Instance().GetStringTable(tableId, id);
}

std::shared_ptr<Sprite> ResMgr::GetIcon(const std::string& id) {
  const auto icon = Self().permanent.Find(typeid(Sprite), id);
  // An icon missing from the permanent set is looked for in a bundle, and ends as the null icon if
  // it is not there either.
  return icon ? std::static_pointer_cast<Sprite>(icon) : GetIconOther(id);
}

std::shared_ptr<Sprite> ResMgr::GetIconOther(const std::string& id, const std::string& bundle) {
  if (auto icon = id.empty() ? nullptr : Self().Load<Sprite>(id, bundle, &Self().normal)) return icon;
  // An empty id gets the null icon without a warning.
  if (!id.empty()) Log::Warning("missing icon \"{}\"", id);
  return Resources::Load<Sprite>(kNullIcon);
}

std::shared_ptr<Sprite> ResMgr::GetIcon_BG(const std::string& itemId, int type) {
  if (itemId.empty()) return GetIcon("Item_BG");
  // Ids starting with "IE" have their type capped at 1: "IE01" with type 3 gives "Item_BG_IE_1",
  // while "AB01" with type 3 gives "Item_BG_AB_3".
  return GetIcon(
      fmt::format("Item_BG_{}_{}", itemId.substr(0, 2), itemId.starts_with("IE") ? std::min(type, 1) : type));
}

std::shared_ptr<void> ResMgr::LoadNow(std::type_index type, const std::string& name, const std::string& bundle) {
  // Passes no cache, so each call loads from the bundle again and the caller holds the result.
  return Self().loader.Load(type, name, bundle);
}

std::shared_ptr<Bundle> ResMgr::GetBundle(const std::string& name) { return Self().loader.GetBundle(name); }

Template ResMgr::GetTemplate(const std::string& name, const std::string& bundle) {
  const auto found = GetResFormType<Template>(name, bundle);
  // A failed load gives an empty Template, not null.
  return found ? *found : Template();
}

Template ResMgr::GetFXGameObject(const std::string& name) {
  const auto found = name.empty() ? nullptr : Self().Load<Template>(name, "battle_fx", &Self().effects);
  return found ? *found : Template();
}

std::shared_ptr<Sprite> ResMgr::GetRes_AVG(const std::string& name) {
  const auto picture = Self().Load<Sprite>(name, "res_avg", &Self().normal);
  return picture ? picture : Resources::Load<Sprite>(kNullAvatar);
}

std::array<std::shared_ptr<Sprite>, 8> ResMgr::GetAnimTextue(const std::string& unitId) {
  const std::string id = TempChangeID(unitId);
  std::array<std::shared_ptr<Sprite>, 8> frames;
  for (size_t index = 0; index < frames.size(); ++index) {
    frames[index] = Self().Load<Sprite>(fmt::format("{}_Anim_{}", id, index), BundleOf(id), &Self().normal);
  }
  // Frame 0 decides for the whole set. If it is there, later gaps stay null; if not, placeholders
  // are copied over the front, and min guards against a folder with fewer or more than eight.
  if (!frames[0]) {
    const auto placeholders = Resources::LoadAll<Sprite>(kNullFrames);
    std::copy_n(placeholders.begin(), std::min(placeholders.size(), frames.size()), frames.begin());
  }
  return frames;
}

// The pointer belongs to the table, and is null for an unknown id. The id is used as given,
// without TempChangeID.
const ArmInfo* ResMgr::GetArmInfo(const std::string& skinId) { return Self().arms.Find(skinId); }

std::shared_ptr<const FX_Info> ResMgr::GetFX_Info(const std::string& armsId) {
  auto& table = Self().fxList;
  // Read on first use. A table that came out empty still counts as read, so the file is not tried
  // again until OverBattleClear.
  if (!table) {
    table = std::make_shared<OrderedMap<std::string, FX_Info>>();
    DataFiles(Storage::PersistentFolder()).ReadOptional("FX_Info", [&](const Json& rows) {
      ReadRecordsInto(*table, rows, &FX_Info::ArmID);
    });
  }
  const FX_Info* row = table->Find(armsId);
  // The result points at the row but shares ownership of the whole table, so it stays valid after
  // fxList is reset.
  return row ? std::shared_ptr<const FX_Info>(table, row) : nullptr;
}

Vec2 ResMgr::GetTextureOffest(const std::string& id) {
  // Skins are tried before enemies; an id in neither table gets no offset.
  if (const ArmInfo* arms = GetArmInfo(id)) return arms->Texture_Offset;
  const EnemyInfo* enemy = Self().enemies.Find(id);
  return enemy ? enemy->Texture_Offset : Vec2(0);
}

std::string ResMgr::TempChangeID(const std::string& id) {
  // "ARM" with six more characters is the old form: "ARM123456" becomes "ARM000000", while the
  // ten-character "ARM1234567" passes unchanged.
  if (!IsDollArmsId(id) || id.size() != 9) return id;
  Log::Error("旧ID {}", id);
  return "ARM000000";
}

void ResMgr::GetArmResource(const std::string& skinId, ArmResourceType type, SpriteCallback callback, bool isAsync) {
  // The callback is passed twice: once as the receiver that Request compares, once as the function
  // that takes the asset.
  Self().Request<Sprite>(Self().ArmSource(skinId, type), ArmPlaceholder(type), isAsync, callback, callback);
}

void ResMgr::GetArmSkeleton(const std::string& skinId, SkeletonCallback callback, bool isAsync) {
  const auto source = Self().ArmSource(skinId, ArmResourceType::Spine);
  Self().Request<SkeletonData>(source, kNullSkeleton, isAsync, callback, callback);
}

void ResMgr::GetArmText(const std::string& skinId, ArmResourceType type, TextCallback callback, bool isAsync) {
  // With no placeholder, the callback has to accept null.
  Self().Request<TextAsset>(Self().ArmSource(skinId, type), nullptr, isAsync, callback, callback);
}

void ResMgr::GetEnemyResource(const std::string& enemyId, EnemyResourceType type, SpriteCallback callback,
                              bool isAsync) {
  // Chosen for an enemy without a row or a name; a load that fails gets Null_Normal whatever the
  // type.
  const char* placeholder = type == EnemyResourceType::Battle ? kNullBattle : kNullAvatar;
  Self().Request<Sprite>(Self().EnemySource(enemyId, type), placeholder, isAsync, callback, callback);
}

void ResMgr::GetEnemySkeleton(const std::string& enemyId, SkeletonCallback callback, bool isAsync) {
  const auto source = Self().EnemySource(enemyId, EnemyResourceType::Spine);
  Self().Request<SkeletonData>(source, kNullSkeleton, isAsync, callback, callback);
}

void ResMgr::GetEnemySkillSound(const std::string& enemyId, TextCallback callback, bool isAsync) {
  const auto source = Self().EnemySource(enemyId, EnemyResourceType::SkillSound);
  Self().Request<TextAsset>(source, nullptr, isAsync, callback, callback);
}

void ResMgr::GetObject_V2D(const std::string& modelId, OwnedCallback<Template> callback) {
  const bool isOff = Prefs::GetInt("Verd2DOnOff", 1) == 0;
  // Switched off, the name is blank, so Request answers at once with an empty Template. Otherwise
  // "Ab01" is looked up as "Ab01" in bundle "v2d_ab01". There is no cache, so every request goes
  // through the queue.
  const State::Source source{"v2d_" + ToLower(modelId), isOff ? "" : modelId};
  // The receiver stays the caller's own callback, which Cancel can compare; the lambda merely
  // turns the pointer into a value.
  Self().Request<Template>(source, nullptr, true, callback,
                           [callback](std::shared_ptr<Template> model) { callback(model ? *model : Template()); });
}

void ResMgr::ShowArmPicture(Image* image, const std::string& skinId, ArmResourceType type, bool isAsync) {
  GetArmResource(skinId, type, {image, kSetSprite}, isAsync);
}

void ResMgr::ShowEnemyPicture(Image* image, const std::string& enemyId, EnemyResourceType type, bool isAsync) {
  GetEnemyResource(enemyId, type, {image, kSetSprite}, isAsync);
}

void ResMgr::ShowArmFigure(SkeletonView* figure, const std::string& skinId) {
  GetArmSkeleton(skinId, {figure, [figure](std::shared_ptr<SkeletonData> data) {
                            // Null arrives here if even the placeholder skeleton cannot be loaded;
                            // the figure then keeps what it shows.
                            if (!data) return;
                            // The data goes in first, because "hold" is looked up in it.
                            figure->SetData(std::move(data));
                            figure->Play(0, "hold", Repeat::Loop);
                          }});
}

void ResMgr::GetCriBinder(const std::string& archive, OwnedCallback<ArchiveBinder*> callback) {
  State& self = Self();
  if (self.binderDic.contains(archive)) return callback(&self.binder);
  auto& waiting = self.awaitingBind[archive];
  waiting.push_back(std::move(callback));
  // Only the first waiter starts the binding; a second makes the size 2 and simply shares the
  // outcome. The waiter is stored before the start, since BindCpk expects to find the list.
  if (waiting.size() == 1) instance->StartRoutine(self.BindCpk(archive));
}

void ResMgr::UnbindCpk(const std::string& archive) {
  if (!instance) return;
  // An empty name unbinds every archive. The loop goes over the keys because entries are erased on
  // the way. An archive still being bound is not in this table yet, so it is not affected.
  for (const std::string& name : Self().binderDic.Keys()) {
    if (!archive.empty() && name != archive) continue;
    Self().binder.Unbind(Self().binderDic.at(name));
    Self().binderDic.erase(name);
  }
}

}  // namespace velkars
