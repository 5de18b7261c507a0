// The host's saved settings never lose what a file holds: one that cannot be read stops the host
// and stays as it is, each corrupt one is set aside under a name of its own, and entries the host
// cannot read as texts stay in the file.
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/error.h"
#include "engine/json.h"
#include "engine/log.h"
#include "sim/settings.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SavedSettings : public ::testing::Test {
 protected:
  SavedSettings() : folder(fs::temp_directory_path() / ("sim-settings-test-" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~SavedSettings() override {
    std::error_code ec;
    fs::permissions(folder / "settings.json", fs::perms::owner_all, ec);
    fs::remove_all(folder, ec);
  }
  fs::path file() const { return folder / "settings.json"; }
  void write(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
  // The names in the folder that start with "settings.json.bad".
  std::set<std::string> set_aside() const {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      if (name.rfind("settings.json.bad", 0) == 0) out.insert(name);
    }
    return out;
  }

  engine::log::Capture log;
  fs::path folder;
};

// Root reads a file whatever its permissions; while this lives, the thread reads as any user does.
// Capabilities belong to the thread, so the effective set is lowered and raised again from the
// permitted one.
class WithoutReadOverride {
 public:
  WithoutReadOverride() {
    if (::geteuid() != 0) return;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~WithoutReadOverride() {
    if (lowered_) syscall(SYS_capset, &header_, saved_);
  }
  bool active() const { return ::geteuid() != 0 || lowered_; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};

TEST_F(SavedSettings, AFileThatExistsButCannotBeReadStopsTheHostAndStaysAsItIs) {
  const std::string saved = R"({"228_version": "101", "frame_bg_select_228": "3"})";
  write(saved);
  {
    fs::permissions(file(), fs::perms::none);
    WithoutReadOverride as_a_user;
    if (!as_a_user.active()) GTEST_SKIP() << "cannot read files as a user does here";
    try {
      sim::Settings settings(folder);
      ADD_FAILURE() << "a settings file that cannot be read was taken as absent";
      settings.set("228_version", "102");
    } catch (const engine::RuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find(file().string() + " exists but cannot be read"), std::string::npos) << e.what();
    }
  }
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(read_file(file()), saved);
  EXPECT_TRUE(set_aside().empty());
}

TEST_F(SavedSettings, AFolderOrAPipeWhereTheFileShouldBeStopsTheHostWithoutWaiting) {
  fs::create_directory(file());
  std::ofstream(file() / "inside") << "kept";
  EXPECT_THROW(sim::Settings{folder}, engine::RuntimeError);
  EXPECT_EQ(read_file(file() / "inside"), "kept");
  fs::remove_all(file());
  ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
  EXPECT_THROW(sim::Settings{folder}, engine::RuntimeError);  // no writer ever comes
  EXPECT_TRUE(fs::is_fifo(file()));
  EXPECT_TRUE(set_aside().empty());
}

TEST_F(SavedSettings, EveryCorruptFileIsSetAsideUnderANameOfItsOwn) {
  const int deep = engine::json::max_depth;  // "a" holds lists nested one level more than a text may
  const std::string corrupt[] = {"[1, 2", "{\"a\": ", "\"just a text\"",
                                 "{\"a\": " + std::string(deep, '[') + std::string(deep, ']') + "}"};
  for (const auto& text : corrupt) {
    write(text);
    sim::Settings settings(folder);
    EXPECT_TRUE(settings.all().empty());
    EXPECT_TRUE(settings.set("228_version", "101"));  // the new file goes where the corrupt one was
  }
  const auto names = set_aside();
  ASSERT_EQ(names.size(), std::size(corrupt));
  std::multiset<std::string> kept, expected(std::begin(corrupt), std::end(corrupt));
  for (const auto& name : names) kept.insert(read_file(folder / name));
  EXPECT_EQ(kept, expected);
  EXPECT_TRUE(log.contains("set aside as " + (folder / "settings.json.bad").string()));
}

TEST_F(SavedSettings, EntriesThatAreNoTextsAreReportedAndStayInTheFile) {
  write(R"({"228_version": "101", "count": 5, "list": [1, {"a": null}], "off": false,)"
        R"( "odd_hex": {"hex": "zz"}, "gbk": {"hex": "d5c5"}, "replaced": 7})");
  {
    sim::Settings settings(folder);
    EXPECT_EQ(settings.get("228_version"), "101");
    EXPECT_EQ(settings.get("gbk"), "\xD5\xC5");
    for (const char* key : {"count", "list", "off", "odd_hex", "replaced"}) {
      EXPECT_EQ(settings.get(key), std::nullopt) << key;
      EXPECT_TRUE(log.contains(std::string("saved setting '") + key + "' is not a text")) << key;
    }
    EXPECT_TRUE(settings.set("228_version", "102"));
    EXPECT_TRUE(settings.set("replaced", "now a text"));
  }
  const auto file_now = engine::json::parse(read_file(file()));
  EXPECT_EQ(file_now, engine::Json::parse(R"({"228_version": "102", "count": 5, "list": [1, {"a": null}], "off": false,)"
                                          R"( "odd_hex": {"hex": "zz"}, "gbk": {"hex": "d5c5"}, "replaced": "now a text"})"));
  sim::Settings again(folder);
  EXPECT_EQ(again.get("replaced"), "now a text");
  EXPECT_EQ(again.get("228_version"), "102");
}

}  // namespace
