/*
 * Checks that a script environment built on one public key runs only what the matching private key
 * signed, and that its scripts stay shut in. The fixture runs openssl in a temporary folder, where
 * Signed uses whichever key MakeKey wrote last. Signed text enters through require and its loader,
 * or directly through DoSigned.
 */
#include "engine/device/Scripts.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Crypto.h"
#include "engine/core/Strings.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/TestPaths.h"

namespace velkars {
namespace {

class ScriptsTest : public testing::Test {
 protected:
  std::string Openssl(const std::string& arguments) {
    EXPECT_EQ(std::system(fmt::format("cd '{}' && openssl {} >out 2>log", folder.path, arguments).c_str()), 0);
    return Files::Read(folder / "out");
  }
  std::string MakeKey() {
    Files::WriteAtomically(folder / "key", Openssl("genrsa 1024"));
    return Crypto::Base64Encode(Openssl("rsa -in key -pubout -outform MSBLOB"));
  }
  std::string Signed(const std::string& source) {
    Files::WriteAtomically(folder / "source", source);
    return Openssl("dgst -sha256 -sign key source") + source;
  }

  // Must stay declared before scripts, whose initialiser calls MakeKey and writes into this
  // folder.
  TemporaryDirectory folder;
  ScriptEnvironment scripts{MakeKey()};
};

TEST_F(ScriptsTest, RequireRunsOnlyWhatTheKeyHasSigned) {
  std::map<std::string, std::string> modules = {{"good", Signed("runs = (runs or 0) + Twice(2)")}, {"short", "x = 1"}};
  modules["tampered"] = Replace(modules["good"], "Twice(2)", "Twice(3)");
  // Replaces the key on disk but not the one scripts was built with, so the next module is signed
  // correctly by the wrong key.
  MakeKey();
  modules["foreign"] = Signed("runs = 0");
  scripts.Expose("Twice", [](const auto& arguments) { return std::to_string(2 * ParseInt(arguments.at(0))); });
  scripts.SetLoader([&](const std::string& name) { return modules.at(name); });

  scripts.DoString("require 'good' require 'good'", "chunk");
  for (const std::string name : {"tampered", "foreign", "short"}) {
    EXPECT_TRUE(Contains(ErrorOf([&] { scripts.DoString("require '" + name + "'", "chunk"); }), "signature")) << name;
    EXPECT_THROW(scripts.DoSigned(modules[name], name), ScriptError);
  }
  // One run of good gives 0 + 4. A second would give 8, tampered would add 6 and foreign would
  // reset it to 0.
  EXPECT_EQ(scripts.FindGlobal("runs"), "4");
}

TEST_F(ScriptsTest, AScriptCanNeitherReachOutNorRunForEver) {
  for (const char* name : {"io", "os", "package", "debug", "load", "loadfile", "dofile"}) {
    EXPECT_EQ(scripts.FindGlobal(name), std::nullopt) << name;
  }
  // An error raised in the inner loop is caught by pcall and the outer loop starts again, so the
  // limit has to hold through pcall.
  const std::string endless = Signed("while true do pcall(function() while true do end end) end");
  EXPECT_TRUE(Contains(ErrorOf([&] { scripts.DoSigned(endless, "loop"); }), "too long"));
  EXPECT_NO_THROW(scripts.DoString("x = 1", "after"));
}

}  // namespace
}  // namespace velkars
