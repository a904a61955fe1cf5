#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Attribute.h"
#include "engine/scene/Time.h"

namespace velkars {

class Node;
class Template;

// One node of a template after inclusions, parameters and styles have been worked in.
struct Blueprint {
  std::string tag;
  std::string name;
  SourceLine where;
  std::vector<int> scopes;         // The files that wrote it, innermost first.
  std::vector<Attribute> ids;      // One for each file that gave it one.
  std::vector<Attribute> scripts;  // One name each, outermost file first.
  std::vector<Attribute> attributes;
  std::vector<Element> extras;  // <Script> and data for its components.
  std::vector<Blueprint> children;

  static Blueprint Expand(const Element& root, const std::string& path);
  // The tree is complete but not placed: nothing in it has woken.
  Node* Build(int layer) const;
};

// Builds a blueprint's tree a node or a tie at a time, so that a big one can be spread over frames. The blueprint
// must outlive it; an unfinished tree is destroyed with it.
class BlueprintBuild {
 public:
  BlueprintBuild(const Blueprint& blueprint, int layer);
  ~BlueprintBuild();
  BlueprintBuild(BlueprintBuild&&) = delete;

  // Works on until the tree is complete, which it answers with true, or until the budget is spent. Throws what building
  // does.
  bool Step(FrameBudget budget);
  // The complete tree, as Blueprint::Build gives it.
  Node* Take();

 private:
  class Builder;
  std::unique_ptr<Builder> builder_;
};

// Expands a template as Blueprint::Expand does, but a scene's roots one at a time, so that each can have a frame.
// The element must outlive it.
class SceneExpansion {
 public:
  SceneExpansion(const Element& root, const std::string& path);
  ~SceneExpansion();
  SceneExpansion(SceneExpansion&&) = delete;

  // Expands the next root, or all of a template that is not a scene; true when nothing is left.
  bool Step();
  Blueprint Take();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The template cache, for building a template's blueprint some other way: empty when that path has not been expanded.
Template CachedTemplate(const std::string& path);
void CacheTemplate(const Template& expanded);

// The parsed file of the template at that path, cached until the templates are cleared; null when there is none.
const Element* FindTemplateFile(const std::string& path);

// Replaces the attribute of that name, or adds it.
void Override(std::vector<Attribute>& attributes, Attribute attribute);

// The attributes that every element has: name, tag, layer, active and its place.
bool IsNodeAttribute(std::string_view name);
void ApplyNodeAttributes(Node& node, const std::vector<Attribute>& attributes);

// A handler as a template writes it: "OnTab(1, x)" or "Id.Close".
struct HandlerCall {
  std::string target;
  std::string name;
  std::vector<std::string> arguments;

  // Calls are separated by ";".
  static std::vector<HandlerCall> ParseList(std::string_view text);
};

}  // namespace velkars
