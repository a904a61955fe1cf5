#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Attribute.h"
#include "engine/scene/Node.h"

namespace velkars {

class Bundle;
struct AssetFile;
struct Blueprint;

// A tree of nodes described in XML, parsed once. A cheap value that may be empty, and bindable by its path.
// Whatever is wrong with a template is thrown as a TemplateError.
class Template {
 public:
  Template() = default;

  // The path has no extension: "Prefabs/Common/CostRow".
  static Template Load(const std::string& path);
  // Empty when there is no such file.
  static Template Find(const std::string& path);
  static Template Parse(std::string_view xml, std::string name = "template");
  // It keeps the bundle open, to find the art that it names there.
  static Template FromBundle(const AssetFile& file, Bundle& bundle);

  explicit operator bool() const { return blueprint_ != nullptr; }
  const std::string& Path() const { return path_; }

  // The root is named after the file unless it has an id. Without a parent it joins the active scene.
  Node* Instantiate(NodeArg parent = nullptr) const;
  template <class T>
  T* Instantiate(NodeArg parent = nullptr) const {
    return Instantiate(parent)->Require<T>();
  }
  // Builds the tree, so that every fault shows, and drops it without waking anything.
  void Check() const;

 private:
  friend class Scenes;
  void InstantiateInto(Scene& scene) const;
  Node* Build(int layer) const;

  std::string path_;
  std::shared_ptr<const Blueprint> blueprint_;
  std::shared_ptr<Bundle> bundle_;
};
DECLARE_ATTRIBUTE_PARSER(Template);

// Templates are the XML files among the built-in resources.
class Templates {
 public:
  static std::optional<Element> Read(const std::string& path);
  static std::vector<std::string> List();
  static void ClearCache();

  // Gives the text of "@key", or none when the key is unknown, which is an error.
  static void SetTextResolver(std::function<std::optional<std::string>(std::string_view key)> resolver);
  static std::string ResolveText(std::string_view key);
};

inline Node* Instantiate(const std::string& path, NodeArg parent = nullptr) {
  return Template::Load(path).Instantiate(parent);
}
template <class T>
T* Instantiate(const std::string& path, NodeArg parent = nullptr) {
  return Template::Load(path).Instantiate<T>(parent);
}
// A view made from its template when it is first asked for: a popup of a scene, a card that a panel may never show.
// It reads as none once the view is destroyed, and is made anew when next asked for.
template <class View>
class Lazy {
 public:
  explicit Lazy(std::string path) : path_(std::move(path)) {}

  // Made under the parent the first time, when onMade also runs.
  View* Under(NodeArg parent, const std::function<void(View&)>& onMade = nullptr) {
    if (!made_) {
      made_ = Instantiate<View>(path_, parent);
      if (onMade) onMade(*made_);
    }
    return made_.Get();
  }
  // None until it has been made.
  View* Find() const { return made_.Get(); }
  explicit operator bool() const { return static_cast<bool>(made_); }
  void Destroy() {
    if (made_) made_->GetNode()->Destroy();
    made_ = nullptr;
  }

 private:
  std::string path_;
  Ref<View> made_;
};
// Clones the node of a component and answers the copy's component.
template <class T>
T* Clone(const T* original, NodeArg parent = nullptr) {
  Node* copy = NodeArg(const_cast<T*>(original))->Clone(parent);
  if constexpr (std::is_same_v<T, Node>) {
    return copy;
  } else {
    return copy->Require<T>();
  }
}
template <class T>
T* Clone(const Ref<T>& original, NodeArg parent = nullptr) {
  return Clone(&*original, parent);
}

}  // namespace velkars
