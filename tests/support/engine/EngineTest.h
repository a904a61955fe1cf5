#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/Application.h"
#include "engine/scene/Template.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/TestPaths.h"

namespace velkars {

// An empty engine on the manual clock, with the built-in resources, the fixtures and storage of its own.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  static Node* Build(std::string_view xml, NodeArg parent = nullptr) {
    return Template::Parse(xml).Instantiate(parent);
  }
  static void Step(int frames = 1);
  static void StepFor(float seconds) { Application::StepFor(seconds); }

  TemporaryDirectory storage;
};

}  // namespace velkars
