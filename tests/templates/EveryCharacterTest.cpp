#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "engine/render/TextLayout.h"
#include "tests/support/TestPaths.h"

namespace velkars {
namespace {

// The folders whose files hold what a player may read: the built-in and downloaded text tables, the sample's data,
// stories and server replies, and the words that the code writes itself.
constexpr std::array kFolders = {"assets", "sample", "src"};
constexpr std::array kTextFiles = {".json", ".xml", ".py", ".txt", ".lua", ".cpp", ".h"};

TEST(EveryCharacter, IsInAFaceThatTheTextIsDrawnWith) {
  const std::string root = Files::Parent(Files::Parent(Files::Parent(Files::ExecutablePath())));
  std::map<char32_t, std::string> firstSeen;
  for (const char* folder : kFolders) {
    for (const std::string& relative : Files::ListRecursively(Files::Join(root, folder))) {
      const std::string path = Files::Join(Files::Join(root, folder), relative);
      if (std::ranges::none_of(kTextFiles, [&](const char* suffix) { return path.ends_with(suffix); })) continue;
      for (const char32_t character : Utf8::Decode(Files::Read(path)))
        if (character > 0x7E) firstSeen.emplace(character, path);
    }
  }
  ASSERT_GT(firstSeen.size(), 1000u);
  for (const bool bold : {false, true}) {
    for (const auto& [character, path] : firstSeen) {
      TextLayout layout;
      layout.Build(Utf8::Encode(std::u32string(1, character)), {.bold = bold}, {0, 0, 1000, 100});
      EXPECT_EQ(layout.MissingGlyphs(), U"")
          << fmt::format("U+{:04X} of {}", static_cast<int>(character), path) << (bold ? " in bold" : "");
    }
  }
}

}  // namespace
}  // namespace velkars
