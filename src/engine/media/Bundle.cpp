/*
 * Turns the entries of an archive into typed assets. Load finds a decoder by result type and file
 * type, runs it on the entry's bytes and remembers the asset weakly, so it is shared while
 * somebody holds it and read again afterwards. Pages are also held strongly, since sprites load
 * theirs through the same bundle. Prefetch decodes pages on a worker and enters them in the same
 * tables when its work is waited for.
 */
#include "engine/media/Bundle.h"

#include <map>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/media/Archive.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"

namespace velkars {
namespace {

// By result type, then by file type; the file type "" stands for any.
using Decoders = std::map<std::type_index, std::map<std::string, AssetDecoder::Function>>;

// A local static exists as soon as the first decoder registers, whatever order the files' statics
// are built in.
Decoders& AllDecoders() {
  static Decoders decoders;
  return decoders;
}

struct Match {
  const Archive::Entry* entry = nullptr;
  const AssetDecoder::Function* decode = nullptr;
};

// File types are tried in sorted order, so for a TextAsset a "json" entry wins over a "txt" one of
// the same name.
Match FindMatch(const Archive& archive, std::type_index type, std::string_view name) {
  for (const auto& [fileType, decode] : AllDecoders()[type]) {
    if (const Archive::Entry* entry = archive.Find(name, fileType)) return {entry, &decode};
  }
  return {};
}

// A texture page; only sprites ask for one.
struct Page {
  TexturePtr texture;
};

SpritePtr MakeSprite(Bundle& bundle, const Archive::Entry& entry) {
  const Json& about = entry.about;
  const auto page = bundle.Load<Page>(about.Text("page"));
  if (!page) Fail("the page of {} cannot be read", entry.name);

  auto sprite = std::make_shared<Sprite>();
  // "ui/icons/star" becomes "star". Without a slash, npos + 1 is 0 and the whole name stays.
  sprite->name = entry.name.substr(entry.name.rfind('/') + 1);
  // The sprite keeps the page alive, so that other sprites find it loaded.
  sprite->texture = TexturePtr(page, page->texture.get());
  const auto number = [&](const char* key, size_t index) { return about[key][index].Float(); };
  const float width = number("rect", 2), height = number("rect", 3), units = number("units", 0);
  // Written as a negation so that NaN fails too.
  if (!(width > 0 && height > 0 && units > 0)) Fail("the sprite {} is empty", entry.name);
  // The index counts y from the top of the page, the sprite from the bottom: on a page 256 high, y
  // 16 and height 64 give 256 - 16 - 64 = 176.
  sprite->rect = {number("rect", 0), sprite->texture->Size().y - number("rect", 1) - height, width, height};
  // Pixels per unit: 64 pixels over 2 units give 32.
  sprite->density = width / units;
  if (about.Has("pivot")) sprite->pivot = {number("pivot", 0), number("pivot", 1)};
  if (about.Has("border")) {
    // The second and fourth numbers trade places: 1, 2, 3, 4 in the index become 1, 4, 3, 2.
    sprite->border = {number("border", 0), number("border", 3), number("border", 2), number("border", 1)};
  }
  return sprite;
}

SpritePtr DecodeSprite(const AssetFile& file, Bundle& bundle) {
  // Looked up again because the file does not carry its index row. The entry exists, since Load
  // built the file from one with this name and type.
  return MakeSprite(bundle, *bundle.Contents().Find(file.name, file.type));
}

// A picture that shares its page is cut out, because texture coordinates must span the whole of it.
TexturePtr DecodeSpriteTexture(const AssetFile& file, Bundle& bundle) {
  const SpritePtr sprite = DecodeSprite(file, bundle);
  const Texture& page = *sprite->texture;
  if (sprite->rect.Size() == page.Size()) return sprite->texture;

  // Turns y back into rows counted from the top, as the pixels are stored.
  const int left = TruncateToInt(sprite->rect.x), top = TruncateToInt(page.Size().y - sprite->rect.Max().y);
  const int width = TruncateToInt(sprite->rect.width), height = TruncateToInt(sprite->rect.height);
  if (left < 0 || top < 0 || width > page.Width() - left || height > page.Height() - top) {
    Fail("the sprite {} lies outside its page", file.name);
  }
  std::vector<std::uint8_t> pixels;
  for (int y = top; y < top + height; ++y) {
    // Four bytes per pixel: on a page 256 wide, row 2 from column 8 starts at byte (2 * 256 + 8) *
    // 4 = 2080.
    const auto row = page.Pixels().subspan((size_t(y) * page.Width() + left) * 4, size_t(width) * 4);
    pixels.insert(pixels.end(), row.begin(), row.end());
  }
  return Texture::FromPixels(width, height, std::move(pixels), sprite->name);
}

std::shared_ptr<TextAsset> DecodeText(const AssetFile& file, Bundle&) {
  return std::make_shared<TextAsset>(TextAsset{file.name, file.bytes});
}

// Building this array registers the decoders. A "sprite" entry can thus be loaded as a Sprite or
// as a Texture.
const AssetDecoder kDecoders[] = {
    AssetDecoder::Of<AssetFile>("", [](const AssetFile& file, Bundle&) { return std::make_shared<AssetFile>(file); }),
    AssetDecoder::Of<Page>("page",
                           [](const AssetFile& file, Bundle&) {
                             return std::make_shared<Page>(Page{Texture::FromEncoded(file.bytes, file.name)});
                           }),
    AssetDecoder::Of<Sprite>("sprite", DecodeSprite),
    AssetDecoder::Of<Texture>("sprite", DecodeSpriteTexture),
    AssetDecoder::Of<TextAsset>("txt", DecodeText),
    AssetDecoder::Of<TextAsset>("json", DecodeText),
};

}  // namespace

AssetDecoder::AssetDecoder(std::type_index result, std::string type, Function decode) {
  // A later decoder for the same pair of types replaces the earlier one.
  AllDecoders()[result][std::move(type)] = std::move(decode);
}

struct Bundle::Loaded {
  // Entry pointers can serve as keys because the archive's entries stay put once it is open, and
  // the bundle keeps the archive.
  std::map<std::pair<std::type_index, const Archive::Entry*>, std::weak_ptr<void>> assets;
  // Held until the bundle closes, so that loading sprites one by one reads their page once.
  std::vector<std::shared_ptr<void>> pages;
};

Bundle::Bundle(std::shared_ptr<Archive> archive) : archive_(std::move(archive)), loaded_(std::make_unique<Loaded>()) {}

Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::Open(const std::string& path) {
  auto archive = Archive::TryOpen(path);
  return archive ? std::make_shared<Bundle>(std::move(archive)) : nullptr;
}

AsyncResult<std::shared_ptr<Bundle>> Bundle::OpenAsync(const std::string& path) {
  auto bundle = std::make_shared<std::shared_ptr<Bundle>>();
  // The worker fills the shared slot and Result reads it only after waiting, so no lock is needed.
  return {AsyncWork([=] { *bundle = Open(path); }), [=] { return *bundle; }};
}

std::shared_ptr<void> Bundle::Load(std::type_index type, std::string_view name) {
  const auto [entry, decode] = FindMatch(*archive_, type, name);
  if (!entry) return nullptr;
  // This reference outlasts the decoding below, although a sprite's decoder calls Load for its
  // page and adds to the map: std::map does not move its elements.
  std::weak_ptr<void>& known = loaded_->assets[{type, entry}];
  std::shared_ptr<void> asset = known.lock();
  if (asset) return asset;

  try {
    asset = (*decode)({entry->name, entry->type, entry->about.TextOr("source"), archive_->Read(*entry)}, *this);
  } catch (const std::exception& exception) {
    // The asset stays null and its record expired, so the next Load tries again.
    Log::Exception(fmt::format("Loading {} from {}", name, archive_->Path()), exception);
  }
  if (type == typeid(Page)) loaded_->pages.push_back(asset);
  known = asset;
  return asset;
}

// Unlike Load, this throws on a missing name or an unreadable page, and builds a new sprite each
// time; only the page is shared.
std::shared_ptr<Sprite> Bundle::LoadPart(std::string_view name) {
  const Archive::Entry* entry = archive_->Find(name, "part");
  if (!entry) Fail("there is no picture {}", name);
  return MakeSprite(*this, *entry);
}

void Bundle::ReleaseUnheldPages() {
  // A count of 1 means that only this list holds the page. Sprites share ownership of theirs, so
  // pages in use stay.
  std::erase_if(loaded_->pages, [](const std::shared_ptr<void>& page) { return page.use_count() == 1; });
}

bool Bundle::Contains(std::type_index type, std::string_view name) const {
  return FindMatch(*archive_, type, name).entry != nullptr;
}

std::vector<std::string> Bundle::Names(std::type_index type, std::string_view group) const {
  std::set<std::string> names;
  for (const Archive::Entry& entry : archive_->Entries()) {
    // An entry without a group counts as a group under its own name.
    const bool inGroup = group.empty() || entry.about.TextOr("group", entry.name) == group;
    // The set sorts the names and lists one that occurs under several file types once.
    if (inGroup && Contains(type, entry.name)) names.insert(entry.name);
  }
  return {names.begin(), names.end()};
}

AsyncWork Bundle::Prefetch(std::string_view name) {
  if (!Window::IsOpen()) return AsyncWork();
  // Nobody else can see these pages until they are decoded, so the worker has them to itself.
  std::map<const Archive::Entry*, std::shared_ptr<Page>> fresh;
  for (const Archive::Entry& entry : archive_->Entries()) {
    // The name may be that of a single entry or of a whole group.
    if (entry.name != name && entry.about.TextOr("group") != name) continue;
    const Archive::Entry* page = archive_->Find(entry.about.TextOr("page"), "page");
    // Keyed by page, so ten sprites on one page cause one decoding. Pages that are still loaded
    // are skipped.
    if (page && loaded_->assets[{typeid(Page), page}].expired()) fresh[page] = std::make_shared<Page>();
  }
  const auto decode = [archive = archive_, fresh] {
    for (const auto& [entry, page] : fresh) {
      // Guarded one by one, so a damaged page keeps a null texture while the others go on, and the
      // job does not throw.
      Guard(archive->Path(), [&] {
        page->texture = Texture::FromEncoded(archive->Read(*entry), entry->name);
        page->texture->Pixels();
      });
    }
  };
  // Runs on the waiting thread, so the tables are not touched by the worker. Holding the bundle
  // keeps them alive until then.
  const auto publish = [self = shared_from_this(), fresh] {
    for (const auto& [entry, page] : fresh) {
      std::weak_ptr<void>& known = self->loaded_->assets[{typeid(Page), entry}];
      // If Load has read the page in the meantime, that one stays and this copy is dropped, so
      // sprites do not end up on two copies.
      if (page->texture && known.expired()) known = self->loaded_->pages.emplace_back(page);
    }
  };
  return AsyncWork(decode, publish);
}

}  // namespace velkars
