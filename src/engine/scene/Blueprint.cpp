/*
 * Turns the elements of template files into a tree of Blueprint nodes, with inclusions,
 * parameters, slots, conditions and styles worked in. An Expansion stands for one inclusion: Add
 * sorts an element into slot, extra, included file or plain node, and Include opens a further
 * Expansion whose outer_ points back. Attributes pass through Substitute, then WithStyles where
 * styles apply; those that an included file does not take as parameters end on its root or, by
 * dotted names, on nodes below it. SceneExpansion drives the same code one root at a time.
 * Parameters must be read before elements that use them are added.
 */
#include "engine/scene/Blueprint.h"

#include <algorithm>
#include <map>
#include <span>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Theme.h"

namespace velkars {
namespace {

std::optional<Attribute> Take(std::vector<Attribute>& attributes, std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  if (found == attributes.end()) return std::nullopt;
  Attribute taken = std::move(*found);
  attributes.erase(found);
  return taken;
}

// Include calls this for the outer file's attributes after the inner file is done, so ids collect
// from the inside out and the outermost id ends as the name.
void Set(Blueprint& part, Attribute attribute) {
  if (attribute.name == "id") {
    part.name = attribute.value;
    part.ids.push_back(std::move(attribute));
  } else if (attribute.name == "script") {
    // New names go in front but keep their own order: A and B set on a part that has C give A, B,
    // C. The iterator that insert returns stays valid when the vector grows.
    auto position = part.scripts.begin();
    for (std::string_view name : SplitAttribute(attribute.value)) {
      position = part.scripts.insert(position, {"script", std::string(name), attribute.where, attribute.scope}) + 1;
    }
  } else {
    Override(part.attributes, std::move(attribute));
  }
}

// Those written by the file `scope` come before those of the files it includes.
Blueprint* FindById(Blueprint& part, std::string_view id, std::optional<int> scope) {
  for (const Attribute& own : part.ids) {
    if (own.value == id && (!scope || own.scope == *scope)) return &part;
  }
  // Depth first, a node before its children, so the first match in file order wins.
  for (Blueprint& child : part.children) {
    if (Blueprint* found = FindById(child, id, scope)) return found;
  }
  return nullptr;
}

// Any other text counts as true, "no" and "False" included.
bool IsTrue(const std::string& value) { return !value.empty() && value != "false" && value != "0"; }

// One inclusion of one file.
class Expansion {
 public:
  Expansion(std::string path, Expansion* outer) : path_(std::move(path)), outer_(outer), scope_(NewScope()) {}

  // `arguments` loses those that are parameters of the file.
  Blueprint ExpandFile(const Element& root, std::vector<Attribute>& arguments, const std::vector<Element>& content) {
    ReadParameters(root, arguments);
    // Only pointers are kept; `content` must outlive this call, which empties the list before it
    // returns.
    for (const Element& element : content) content_.push_back(&element);

    if (IsScene(root)) {
      Blueprint holder = SceneHolder(root);
      AddChildren(holder, root.children);
      return holder;
    }
    Blueprint holder;
    // The root goes through Add like any other element, so it may itself be an inclusion or carry
    // a condition. A root whose `if` is false leaves no child and fails the count below.
    Add(holder, root);
    if (!holder.extras.empty()) root.where.Fail(fmt::format("unknown tag <{}>", root.tag));
    if (holder.children.size() != 1) root.where.Fail("a template needs exactly one root node");
    Blueprint part = std::move(holder.children.front());
    if (!root.Find("id")) part.name = Files::Name(path_);
    // Content that no slot took goes under the root. The outer expansion adds it, since its
    // parameters and ids are those of the file that wrote it; a leftover that asks for a slot by
    // name is an error.
    for (const Element* element : std::exchange(content_, {})) {
      if (const Attribute* slot = element->Find("slot"))
        slot->where.Fail(fmt::format("unknown slot \"{}\"", slot->value));
      outer_->Add(part, *element);
    }
    return part;
  }

  bool IsScene(const Element& root) const { return root.tag == "Scene" && !outer_; }

  // A scene's roots are the children of a holder.
  Blueprint SceneHolder(const Element& root) const { return {.tag = "Node", .where = root.where, .scopes = {scope_}}; }

  void ReadParameters(const Element& root, std::vector<Attribute>& arguments) {
    for (const Element& child : root.children) {
      if (child.tag != "Param") continue;
      child.Allow({"name", "default"});
      const std::string& name = child.Require("name").value;
      const Attribute* fallback = child.Find("default");
      // An argument keeps its own line and scope, so ids in it are looked up in the file that
      // passed it. A default gets this file's scope.
      parameters_[name] =
          Take(arguments, name).value_or(Attribute{name, fallback ? fallback->value : "", child.where, scope_});
    }
  }

  void AddChildren(Blueprint& parent, std::span<const Element> children) {
    for (const Element& child : children) {
      if (child.tag != "Param") Add(parent, child);
    }
  }

 private:
  // The outermost expansion holds the one counter, so scopes are unique over the whole tree: it
  // has 1 itself, the first inclusion 2.
  int NewScope() { return outer_ ? outer_->NewScope() : ++lastScope_; }

  // None when it stands for a parameter that is empty.
  std::optional<Attribute> Substitute(Attribute attribute) const {
    attribute.scope = scope_;
    std::string& value = attribute.value;
    for (std::size_t start = 0; (start = value.find('$', start)) != value.npos;) {
      std::size_t end = start + 1;
      while (end < value.size() && (std::isalnum(static_cast<unsigned char>(value[end])) || value[end] == '_')) ++end;
      const std::string name = value.substr(start + 1, end - start - 1);
      const auto found = parameters_.find(name);
      if (found == parameters_.end()) {
        // A "$" that no letter follows, as in "$5", stays as plain text instead of failing.
        if (!name.empty() && std::isalpha(static_cast<unsigned char>(name[0])))
          attribute.where.Fail(fmt::format("unknown parameter ${}", name));
        start = end;
        continue;
      }
      const Attribute& argument = found->second;
      // The value is nothing but the parameter, so the argument's line and scope come along with
      // its text.
      if (end - start == value.size()) {
        // Dropping the attribute leaves whatever the node has without it. An empty `if` must stay,
        // because an absent one would let the element through.
        if (argument.value.empty() && attribute.name != "if") return std::nullopt;
        return Attribute{attribute.name, argument.value, argument.where, argument.scope};
      }
      value.replace(start, end - start, argument.value);
      // Skips the inserted text, so a "$" inside an argument is not expanded again. "Row$n" with n
      // as 3 gives "Row3".
      start += argument.value.size();
    }
    return attribute;
  }

  std::vector<Attribute> Substitute(const std::vector<Attribute>& attributes) const {
    std::vector<Attribute> result;
    result.reserve(attributes.size());
    for (const Attribute& attribute : attributes) {
      if (auto substituted = Substitute(attribute)) result.push_back(std::move(*substituted));
    }
    return result;
  }

  // An extra is not expanded into nodes; below its own element just the parameters are worked in.
  Element SubstituteTree(const Element& element) const {
    Element result{element.tag, Substitute(element.attributes), {}, element.where};
    for (const Element& child : element.children) result.children.push_back(SubstituteTree(child));
    return result;
  }

  // The tag's default style, then the named ones, then the element's own attributes.
  std::vector<Attribute> WithStyles(const std::string& tag, std::vector<Attribute> own, bool useDefault) const {
    std::vector<Attribute> merged;
    merged.reserve(own.size() + 8);
    const auto add = [&](const std::vector<Attribute>& style) {
      for (const Attribute& attribute : style)
        Override(merged, {attribute.name, attribute.value, attribute.where, scope_});
    };
    // Each later source overrides the earlier: width 10 from the default style, 20 from a named
    // one and 30 on the element end as a single width of 30.
    if (const auto* style = useDefault ? Theme::FindStyle(tag, tag) : nullptr) add(*style);
    if (const auto names = Take(own, "style")) {
      for (std::string_view name : SplitAttribute(names->value)) {
        const auto* style = Theme::FindStyle(tag, name);
        if (!style) names->where.Fail(fmt::format("unknown style \"{}\"", name));
        add(*style);
      }
    }
    for (Attribute& attribute : own) Override(merged, std::move(attribute));
    return merged;
  }

  void FillSlot(Blueprint& parent, const Element& slot) {
    const auto nameOf = [](const Element& element, const char* attribute) {
      return element.Get<std::string>(attribute);
    };
    bool filled = false;
    // Walks a copy, because taking an element erases it from content_.
    for (const Element* element : std::vector(content_)) {
      // Extras are no nodes for a slot to hold; they stay in content_ and reach the template's
      // root in ExpandFile.
      if (nameOf(*element, "slot") != nameOf(slot, "name") || outer_->IsExtra(*element)) continue;
      std::erase(content_, element);
      outer_->Add(parent, *element);
      // Counts as filled even when a condition made Add skip the element, so the slot's own
      // children do not appear in its place.
      filled = true;
    }
    if (!filled) AddChildren(parent, slot.children);
  }

  const Element* KitTemplate(const std::string& tag) const {
    const std::string path = "Kit/" + tag;
    // Inside Kit/Button the tag Button means the component itself; without this test the file
    // would include itself.
    return path_ == path ? nullptr : FindTemplateFile(path);
  }

  bool IsExtra(const Element& element) const {
    const std::string& tag = element.tag;
    if (tag == "Node" || tag == "Use" || tag == "Slot" || TemplateRegistry::FindTag(tag)) return false;
    const ComponentType* type = element.where.Blame(tag, [&] { return TemplateRegistry::FindType(tag); });
    return !(type && type->factory) && !KitTemplate(tag);
  }

  void Add(Blueprint& parent, const Element& element) {
    // Comes first, so that conditions may be parameters: if="$icon" with an empty icon skips the
    // element.
    std::vector<Attribute> attributes = Substitute(element.attributes);
    // The slot name has served its purpose in the including file and must not reach a component as
    // an attribute.
    Take(attributes, "slot");
    if (const auto condition = Take(attributes, "if"); condition && !IsTrue(condition->value)) return;
    if (const auto condition = Take(attributes, "unless"); condition && IsTrue(condition->value)) return;

    if (element.tag == "Slot") return FillSlot(parent, element);
    if (IsExtra(element)) {
      parent.extras.push_back(SubstituteTree(element));
      // SubstituteTree worked on the raw attributes, so they are replaced by the list from which
      // slot and conditions have been taken.
      parent.extras.back().attributes = std::move(attributes);
    } else if (element.tag == "Use") {
      const auto path = Take(attributes, "template");
      if (!path) element.where.Fail("<Use> needs the attribute template");
      const Element* root = FindTemplateFile(path->value);
      if (!root) path->where.Fail(fmt::format("unknown template \"{}\"", path->value));
      // Without the default style: these attributes override the template's root, so a default
      // here would beat what the template itself says.
      attributes = WithStyles(root->tag, std::move(attributes), false);
      parent.children.push_back(Include(path->value, *root, element, std::move(attributes)));
    } else if (const auto root = KitTemplate(element.tag)) {
      attributes = WithStyles(element.tag, std::move(attributes), true);
      parent.children.push_back(Include("Kit/" + element.tag, *root, element, std::move(attributes)));
    } else {
      Blueprint part{.tag = element.tag, .name = element.tag, .where = element.where, .scopes = {scope_}};
      // The kit file's root gets no default style, as the element that included the file has
      // already passed it in.
      const bool useDefault = path_ != "Kit/" + element.tag;
      std::vector<Attribute> styled = WithStyles(element.tag, std::move(attributes), useDefault);
      part.attributes.reserve(styled.size());
      for (Attribute& attribute : styled) Set(part, std::move(attribute));
      AddChildren(part, element.children);
      parent.children.push_back(std::move(part));
    }
  }

  Blueprint Include(const std::string& path, const Element& root, const Element& use,
                    std::vector<Attribute> attributes) {
    // Slot content is added by the outer expansion, whose chain lacks the template being filled,
    // so a Panel inside a Panel's content is no cycle.
    for (const Expansion* file = this; file; file = file->outer_) {
      if (file->path_ == path) use.where.Fail(fmt::format("inclusion cycle through \"{}\"", path));
    }
    std::vector<Element> content = use.children;
    std::erase_if(content, [](const Element& child) { return child.tag == "Param"; });
    Expansion inner(path, this);
    Blueprint part = inner.ExpandFile(root, attributes, content);
    part.scopes.push_back(scope_);
    // What ExpandFile left are not parameters. They are set last and so win over the template's
    // own values.
    for (Attribute& attribute : attributes) SetNested(part, std::move(attribute), inner.scope_);
    return part;
  }

  // "Label.text" sets `text` on the included node with the id Label.
  static void SetNested(Blueprint& root, Attribute attribute, int scope) {
    Blueprint* part = &root;
    for (std::size_t dot; (dot = attribute.name.find('.')) != std::string::npos; attribute.name.erase(0, dot + 1)) {
      const std::string id = attribute.name.substr(0, dot);
      // An id written by the included file itself is preferred; failing that, one from a file
      // further in will do. "Row.Label.text" finds Row, then Label inside it, then sets `text`.
      Blueprint* found = FindById(*part, id, scope);
      part = found ? found : FindById(*part, id, std::nullopt);
      if (!part) attribute.where.Fail(fmt::format("unknown id \"{}\"", id));
    }
    if (attribute.name != "style") return Set(*part, std::move(attribute));
    const auto* style = Theme::FindStyle(part->tag, attribute.value);
    if (!style) attribute.where.Fail(fmt::format("unknown style \"{}\"", attribute.value));
    // The style arrives after the node's own attributes and therefore replaces them.
    for (const Attribute& styled : *style) SetNested(*part, styled, scope);
  }

  std::string path_;
  Expansion* outer_;
  // Must stay declared before scope_, whose initializer counts it up in the outermost expansion.
  int lastScope_ = 0;
  int scope_;
  std::map<std::string, Attribute> parameters_;
  std::vector<const Element*> content_;  // The including element's children that have no place yet.
};

}  // namespace

struct SceneExpansion::State {
  const Element& root;
  Expansion expansion;
  Blueprint holder;
  std::size_t next = 0;
};

SceneExpansion::SceneExpansion(const Element& root, const std::string& path)
    : state_(std::make_unique<State>(root, Expansion(path, nullptr))) {
  if (!state_->expansion.IsScene(root)) return;
  std::vector<Attribute> noArguments;
  // Once for all roots, as each may use the scene's parameters.
  state_->expansion.ReadParameters(root, noArguments);
  state_->holder = state_->expansion.SceneHolder(root);
}

SceneExpansion::~SceneExpansion() = default;

bool SceneExpansion::Step() {
  State& state = *state_;
  if (!state.expansion.IsScene(state.root)) {
    std::vector<Attribute> noArguments;
    state.holder = state.expansion.ExpandFile(state.root, noArguments, {});
    state.next = state.root.children.size();
  }
  if (state.next < state.root.children.size()) {
    // A Param among the children uses up a step too, without adding a node.
    state.expansion.AddChildren(state.holder, std::span(state.root.children).subspan(state.next++, 1));
  }
  return state.next == state.root.children.size();
}

Blueprint SceneExpansion::Take() { return std::move(state_->holder); }

Blueprint Blueprint::Expand(const Element& root, const std::string& path) {
  std::vector<Attribute> noArguments;
  return Expansion(path, nullptr).ExpandFile(root, noArguments, {});
}

void Override(std::vector<Attribute>& attributes, Attribute attribute) {
  // A replaced attribute keeps its place in the list but takes the new line and scope, so errors
  // point at the value that won.
  const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
  (found == attributes.end() ? attributes.emplace_back() : *found) = std::move(attribute);
}

std::vector<HandlerCall> HandlerCall::ParseList(std::string_view text) {
  std::vector<HandlerCall> calls;
  for (const std::string& item : Split(text, ';')) {
    std::string_view head = Trim(item);
    if (head.empty()) continue;
    HandlerCall& call = calls.emplace_back();
    if (const std::size_t open = head.find('('); open != head.npos) {
      if (!head.ends_with(')')) Fail("\"{}\" lacks its closing bracket", head);
      // For "OnTab(1, x)" the bracket opens at 5 of 11 characters, which leaves the 4 characters
      // "1, x".
      for (const std::string& argument : SplitList(Trim(head.substr(open + 1, head.size() - open - 2)))) {
        call.arguments.emplace_back(Trim(argument));
      }
      head = Trim(head.substr(0, open));
    }
    // Looked for after the arguments are cut off, so the dot in "Set(0.5)" does not split a
    // target. The last dot counts: "A.B.Close" has the target "A.B".
    const std::size_t dot = head.rfind('.');
    if (dot != head.npos) call.target = head.substr(0, dot);
    call.name = head.substr(dot == head.npos ? 0 : dot + 1);
  }
  return calls;
}

}  // namespace velkars
