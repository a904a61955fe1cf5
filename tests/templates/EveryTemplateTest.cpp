#include <set>

#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

void CollectIncluded(const Element& element, std::set<std::string>& included) {
  included.insert(element.tag == "Use" ? element.Require("template").value : "Kit/" + element.tag);
  for (const Element& child : element.children) CollectIncluded(child, included);
}

using EveryTemplate = EngineTest;

TEST_F(EveryTemplate, Builds) {
  std::set<std::string> included;
  for (const std::string& path : Templates::List()) CollectIncluded(Templates::Read(path).value(), included);
  // One that is included may need its includer's parameters and handlers, and is built as a part of it.
  for (const std::string& path : Templates::List()) {
    if (!included.contains(path)) EXPECT_EQ(ErrorOf([&] { Template::Load(path).Check(); }), "");
  }
}

}  // namespace
}  // namespace velkars
