/*
 * Turns XML into blueprints and blueprints into node trees, with caches in front. A path leads to
 * a parsed element in the file cache, and that is expanded into a blueprint which the template
 * cache keeps under the same path; templates parsed from a string or read from a bundle bypass
 * both. Copies of a template share one blueprint, which can be built many times. Text keys go to
 * the resolver first and then to the built-in tables.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/media/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Theme.h"
#include "engine/scene/World.h"

namespace velkars {
namespace {

using TextTable = std::map<std::string, std::string, std::less<>>;

struct Cache {
  // An entry without an element marks a path known to have no file. Map entries stay in place as
  // others are added, so pointers to the elements hold until ClearCache.
  std::map<std::string, std::optional<Element>> files;
  std::map<std::string, Template> templates;
  std::optional<TextTable> builtInTexts;
  std::function<std::optional<std::string>(std::string_view)> textResolver;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// The tables "…Txt" among the built-in resources serve before the game has loaded its own.
const TextTable& BuiltInTexts() {
  std::optional<TextTable>& texts = TheCache().builtInTexts;
  if (texts) return *texts;
  texts.emplace();
  for (const std::string& path : Resources::List("", "json")) {
    if (!path.ends_with("Txt")) continue;
    // With emplace, the first row read for an Id wins over later duplicates.
    for (const Json& row : Json::Parse(Resources::ReadText(path))) texts->emplace(row.Text("Id"), row.Text("Value"));
  }
  return *texts;
}

const auto kDecoder = AssetDecoder::Of<Template>("xml", [](const AssetFile& file, Bundle& bundle) {
  return std::make_shared<Template>(Template::FromBundle(file, bundle));
});

// The constant exists only so that its initialiser adds the hook at start-up.
[[maybe_unused]] const bool kResets = Application::AddShutdownHook(Templates::ClearCache);

}  // namespace

Template Template::Load(const std::string& path) {
  Template found = Find(path);
  if (!found) Fail("unknown template \"{}\"", path);
  return found;
}

Template Template::Find(const std::string& path) {
  auto& templates = TheCache().templates;
  if (const auto cached = templates.find(path); cached != templates.end()) return cached->second;
  const Element* root = FindTemplateFile(path);
  // The miss is not stored among the templates, but FindTemplateFile remembers it, so asking again
  // does not search the resources.
  if (!root) return {};
  Template result;
  result.path_ = path;
  result.blueprint_ = std::make_shared<Blueprint>(Blueprint::Expand(*root, path));
  return templates[path] = result;
}

// Never reads or expands anything. An empty answer tells PrepareInSteps and LoadInSteps that the
// expansion is still to be done.
Template CachedTemplate(const std::string& path) {
  const auto cached = TheCache().templates.find(path);
  return cached == TheCache().templates.end() ? Template() : cached->second;
}

void CacheTemplate(const Template& expanded) { TheCache().templates[expanded.Path()] = expanded; }

Template Template::Parse(std::string_view xml, std::string name) {
  Template result;
  result.blueprint_ = std::make_shared<Blueprint>(Blueprint::Expand(Element::Parse(xml, name), name));
  // Moved only here, because parsing and expanding above still read the name.
  result.path_ = std::move(name);
  return result;
}

Template Template::FromBundle(const AssetFile& file, Bundle& bundle) {
  Template result;
  result.blueprint_ =
      std::make_shared<Blueprint>(Blueprint::Expand(Element::Parse(file.bytes, file.source), file.name));
  result.path_ = file.name;
  // The bundle must already be owned by a shared_ptr, or this throws std::bad_weak_ptr.
  result.bundle_ = bundle.shared_from_this();
  return result;
}

// Uses the blueprint unchecked, so a caller has to rule out an empty template first. The scope
// lets the build find art in the template's own bundle.
Node* Template::Build(int layer) const {
  const Resources::Scope scope(bundle_.get());
  return blueprint_->Build(layer);
}

Node* Template::Instantiate(NodeArg parent) const {
  if (!blueprint_) Fail("An empty template cannot be instantiated");
  Node* root = Build(parent.Get() ? parent->Layer() : 0);
  World::Place(*root, parent.Get(), Scenes::Active());
  return root;
}

void Template::InstantiateInto(Scene& scene) const {
  Node* holder = Build(0);
  if (!blueprint_->name.empty()) return World::Place(*holder, nullptr, &scene);
  // Iterates over a copy, since placing a child takes it out of the holder's own list.
  World::PlaceRoots(std::vector(holder->Children()), scene);
  holder->DestroyNow();
}

void Template::Check() const {
  if (blueprint_) Build(0)->DestroyNow();
}

// Empty text and "none" both mean no template; other text must be a known path, or Load throws.
Template AttributeParser<Template>::Parse(std::string_view text) {
  return text.empty() || text == "none" ? Template() : Template::Load(std::string(text));
}

const Element* FindTemplateFile(const std::string& path) {
  auto& files = TheCache().files;
  // A path without a file gets an empty entry on the first call; the second call finds that entry
  // and returns null without searching again.
  if (const auto cached = files.find(path); cached != files.end()) return cached->second ? &*cached->second : nullptr;
  const std::optional<AssetFile> file = Resources::Find(path + ".xml");
  if (!file) {
    files[path].reset();
    return nullptr;
  }
  // A file that cannot be parsed stays uncached, so that every use reports why.
  Element root = Element::Parse(file->bytes, file->source.empty() ? path : file->source);
  return &files[path].emplace(std::move(root));
}

std::optional<Element> Templates::Read(const std::string& path) {
  // Answers a copy, which stays valid after ClearCache, unlike the pointer.
  const Element* root = FindTemplateFile(path);
  return root ? std::optional(*root) : std::nullopt;
}

std::vector<std::string> Templates::List() {
  std::vector<std::string> paths = Resources::List("", "xml");
  // The root tag is known only after parsing, so the first call parses the listed files and throws
  // at one that is broken.
  std::erase_if(paths, [](const std::string& path) {
    const std::string& tag = FindTemplateFile(path)->tag;
    return tag == "Theme" || tag == "Animations";
  });
  return paths;
}

// Templates already handed out keep working, as they share ownership of their blueprints. Pointers
// from FindTemplateFile dangle afterwards. The text resolver is kept.
void Templates::ClearCache() {
  TheCache().files.clear();
  TheCache().templates.clear();
  TheCache().builtInTexts.reset();
  Theme::Reload();
}

void Templates::SetTextResolver(std::function<std::optional<std::string>(std::string_view key)> resolver) {
  TheCache().textResolver = std::move(resolver);
}

std::string Templates::ResolveText(std::string_view key) {
  if (const auto& resolver = TheCache().textResolver) {
    // A resolver that answers none falls through to the built-in tables; only a key missing there
    // as well throws.
    if (auto text = resolver(key)) return *text;
  }
  const auto found = BuiltInTexts().find(key);
  if (found == BuiltInTexts().end()) Fail("unknown text key \"{}\"", key);
  return found->second;
}

}  // namespace velkars
