#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "engine/core/Strings.h"
#include "engine/device/AppSettings.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/JavaBridge.h"
#include "engine/device/Prefs.h"
#include "engine/device/SecureStore.h"
#include "engine/device/Storage.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/TestPaths.h"

namespace velkars {
namespace {

class DeviceTest : public testing::Test {
 protected:
  DeviceTest() { Storage::SetPersistentFolder(storage.path); }
  TemporaryDirectory storage;
};

TEST_F(DeviceTest, PrefsKeepTheirTypesAcrossRunsAndSetACorruptFileAside) {
  Prefs::SetInt("count", -3);
  Prefs::SetFloat("volume", 1);
  Prefs::SetString("name", "7");
  Prefs::Close();
  EXPECT_EQ(Prefs::GetInt("count"), -3);
  EXPECT_EQ(Prefs::GetFloat("volume"), 1);
  EXPECT_EQ(Prefs::GetString("name"), "7");
  EXPECT_EQ(Prefs::GetInt("name", 9), 9);

  Prefs::Close();
  Files::WriteAtomically(storage / "private/prefs.json", "{\"ints\":");
  ExpectLoggedError("corrupt");
  EXPECT_FALSE(Prefs::HasKey("count"));
  EXPECT_EQ(Files::Read(storage / "private/prefs.json.corrupt"), "{\"ints\":");
}

TEST_F(DeviceTest, AWronglyTypedPrefLosesOnlyItsOwnKeyAndEachDamagedFileIsKept) {
  const std::string file = storage / "private/prefs.json";
  const std::string typed = R"({"ints":{"count":"three","level":4},"floats":{"volume":0.5,"gain":[1]},"strings":7})";
  Files::WriteAtomically(file, typed);
  ExpectLoggedError("count, gain, strings");
  EXPECT_EQ(Prefs::GetInt("level"), 4);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
  EXPECT_FALSE(Prefs::HasKey("count") || Prefs::HasKey("gain"));
  EXPECT_EQ(Files::Read(file + ".corrupt"), typed);

  // The file is written again without them, so the next start finds nothing to drop.
  Prefs::Close();
  EXPECT_EQ(Prefs::GetInt("level"), 4);
  EXPECT_FALSE(Files::Exists(file + ".corrupt.2"));

  Prefs::Close();
  Files::WriteAtomically(file, "{");
  ExpectLoggedError("corrupt");
  EXPECT_FALSE(Prefs::HasKey("level"));
  EXPECT_EQ(Files::Read(file + ".corrupt"), typed);
  EXPECT_EQ(Files::Read(file + ".corrupt.2"), "{");
}

TEST_F(DeviceTest, AStoredChoiceOutOfRangeOrOfAnotherTypeReadsAsTheFallbackOnce) {
  Prefs::SetInt("quality", 1);
  EXPECT_EQ(Prefs::GetIntIn("quality", 0, 1, 0), 1);
  EXPECT_EQ(Prefs::GetIntIn("missing", 1, 2, 1), 1);
  EXPECT_FALSE(Prefs::HasKey("missing"));
  for (const int damaged : {-1, 2}) {
    Prefs::SetInt("quality", damaged);
    ExpectLoggedError("quality holds " + std::to_string(damaged));
    EXPECT_EQ(Prefs::GetIntIn("quality", 0, 1, 0), 0);
    // Set back, it is read without a further error.
    EXPECT_EQ(Prefs::GetIntIn("quality", 0, 1, 0), 0);
  }
  Prefs::SetString("quality", "1");
  ExpectLoggedError("quality holds a value of another type");
  EXPECT_EQ(Prefs::GetIntIn("quality", 0, 1, 0), 0);
  Prefs::Close();
  EXPECT_EQ(Prefs::GetInt("quality", 9), 0);

  EXPECT_EQ(Prefs::GetFloatIn("volume", 0, 1, 1), 1);
  Prefs::SetFloat("volume", 0);
  EXPECT_EQ(Prefs::GetFloatIn("volume", 0, 1, 1), 0);
  Prefs::SetFloat("volume", 1.5f);
  ExpectLoggedError("volume holds 1.5");
  EXPECT_EQ(Prefs::GetFloatIn("volume", 0, 1, 1), 1);
  EXPECT_EQ(Prefs::GetFloat("volume"), 1);
}

TEST_F(DeviceTest, SecretsAreClosedToOtherUsers) {
  using std::filesystem::perms;
  ASSERT_TRUE(SecureStore::Set("../password", "hidden"));
  EXPECT_EQ(SecureStore::Find("../password"), "hidden");
  const std::string file = storage / Files::ListRecursively(storage.path).at(0);
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
  SecureStore::Delete("../password");
  EXPECT_EQ(SecureStore::Find("../password"), std::nullopt);
}

TEST_F(DeviceTest, SettingsAreLaidOverEachOther) {
  Files::WriteAtomically(storage / "a.json", R"({"channel": 3, "servers": {"main": "a", "test": "b"}})");
  AppSettings::Load(storage / "a.json");
  AppSettings::Override("servers.main=http://host/?a=b");
  EXPECT_EQ(AppSettings::GetInt("channel"), 3);
  EXPECT_EQ(AppSettings::Require("servers.main"), "http://host/?a=b");
  EXPECT_EQ(AppSettings::Require("servers.test"), "b");
  EXPECT_TRUE(Contains(ErrorOf([] { AppSettings::Require("absent"); }), "absent"));
}

TEST_F(DeviceTest, OnlyWebPagesAreOpened) {
  ExpectLoggedError("not a web page");
  EXPECT_FALSE(Device::OpenUrl("file:///bin/sh"));
  EXPECT_TRUE(Device::OpenUrl("https://example.invalid/"));
}

TEST_F(DeviceTest, JavaAnswersAtOnceAndItsMessagesWaitForTheFrame) {
  struct Echo : JavaRuntime {
    JavaValue Call(JavaTarget, const std::string&, const std::string& method, const JavaArguments& arguments) override {
      JavaBridge::Post("OnAnswer", method);
      return arguments.at(0);
    }
  };
  EXPECT_THROW(JavaBridge::CallStatic("Center", "login"), JavaError);
  JavaBridge::Install(std::make_shared<Echo>());
  std::string heard;
  JavaBridge::Listen("OnAnswer", [&](const std::string& text) { heard = text; });
  EXPECT_EQ(JavaBridge::CallStatic("Center", "login", {5}), JavaValue(5));
  EXPECT_EQ(heard, "");
  JavaBridge::DeliverMessages();
  EXPECT_EQ(heard, "login");
  JavaBridge::Install(nullptr);
}

TEST_F(DeviceTest, ACrashLeavesAReport) {
  EXPECT_EXIT((CrashReporter::Start("build 7"), std::raise(SIGSEGV)), testing::KilledBySignal(SIGSEGV), "");
  EXPECT_TRUE(Files::Read(CrashReporter::ReportPath()).starts_with("build 7\nSIGSEGV\n"));
}

}  // namespace
}  // namespace velkars
