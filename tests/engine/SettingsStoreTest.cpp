// The settings store: typed values of any bytes, the backup kept by flush, recovery from a
// damaged file, and a store that survives being killed in the middle of a flush.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

namespace {

// Exercises a key and value store kept in one file: values are set in memory, flush() writes them,
// and a second store built on the same path shows what reached the disk. The previous file stays
// beside it as a backup, which a new store reads when the main file is damaged. The fixture gives
// each test a folder of its own and collects log lines, while the helpers read, overwrite or list
// the raw files. The last test kills processes while they flush and checks that the file left
// behind is whole.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so a store opened next sees all
  // the bytes.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The files beside the store whose names start with the store's name plus ".damaged-".
std::vector<std::string> setAsideFiles(const std::string& folder) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.find(".damaged-") != std::string::npos) found.push_back(entry.path().string());
  }
  return found;
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink holds a pointer to this fixture, so TearDown() has to replace it before logLines is
    // destroyed.
    ov::setLogSink([this](ov::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override { ov::setLogSink({}); }

  std::string storePath() const { return scratch.path() + "settings.store"; }

  ovtest::ScratchFolder scratch;
  std::vector<std::string> logLines;
};

TEST_F(SettingsStoreTest, ValuesOfAnyBytesSurviveAFlushAndReload) {
  // The explicit lengths keep the NUL bytes, at which a plain literal would be cut. The
  // header-like value would mislead a reader that searched for line patterns instead of counting
  // bytes.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"plain", "value"},
      {"empty", ""},
      {"utf8 金 ключ", "矿工 \xF0\x9F\x92\x8E"},
      {"quotes", "\"'`\\"},
      {"newlines\nin key", "a\nb\r\n\n"},
      {std::string("nul\0key", 7), std::string("\0\0x\0", 4)},
      {"header-like", "OVSTORE 1 9 9 00000000\n3 4\n"},
      {"long", std::string(100000, 'z')},
  };
  {
    ov::SettingsStore store(storePath());
    for (const auto& [key, value] : entries) store.setString(key, value);
    ASSERT_TRUE(store.flush());
  }
  ov::SettingsStore reloaded(storePath());
  for (const auto& [key, value] : entries) {
    EXPECT_TRUE(reloaded.contains(key));
    // The fallback is not empty, so the empty value passes only when it was really stored and read
    // back.
    EXPECT_EQ(reloaded.getString(key, "default"), value) << key;
  }
}

TEST_F(SettingsStoreTest, TypedValuesRoundTripAndMissingOrForeignValuesGiveTheDefault) {
  {
    ov::SettingsStore store(storePath());
    store.setBool("on", true);
    store.setBool("off", false);
    // 2147483648 does not fit an int, so the smallest int has to be written as a subtraction.
    store.setInt("negative", -2147483647 - 1);
    store.setInt("large", 2147483647);
    store.setString("word", "yes");
    store.setString("number with tail", "12x");
    store.setString("too big", "99999999999");
    ASSERT_TRUE(store.flush());
  }
  ov::SettingsStore store(storePath());
  EXPECT_TRUE(store.getBool("on", false));
  EXPECT_FALSE(store.getBool("off", true));
  EXPECT_EQ(store.getInt("negative", 5), -2147483647 - 1);
  EXPECT_EQ(store.getInt("large"), 2147483647);
  EXPECT_TRUE(store.getBool("missing", true));
  EXPECT_EQ(store.getInt("missing", 7), 7);
  EXPECT_EQ(store.getString("missing", "fallback"), "fallback");
  EXPECT_TRUE(store.getBool("word", true));
  // "12x" is not cut down to 12, and 99999999999 below is not clamped to the int range; both give
  // the caller's default.
  EXPECT_EQ(store.getInt("number with tail", 3), 3);
  EXPECT_EQ(store.getInt("too big", 4), 4);
  // A value stored as a bool does not read as a number: the default 9 comes back, not 1.
  EXPECT_EQ(store.getInt("on", 9), 9);
  EXPECT_FALSE(store.contains("missing"));
}

TEST_F(SettingsStoreTest, AMissingFileIsAnEmptyStoreThatFlushCreates) {
  ov::SettingsStore store(storePath());
  EXPECT_FALSE(store.contains("anything"));
  // A missing file is a normal first start and logs nothing, unlike a damaged one.
  EXPECT_TRUE(logLines.empty());
  store.setInt("k", 1);
  ASSERT_TRUE(store.flush());
  EXPECT_TRUE(std::filesystem::exists(storePath()));
}

// The data folder deleted while the game runs: the next save makes it again, for the player
// alone to read.
TEST_F(SettingsStoreTest, ASaveMakesTheDataFolderAgainWhenItWasDeleted) {
  const std::string folder = scratch.path() + "data/";
  ov::SettingsStore store(folder + "settings.store");
  store.setInt("k", 1);
  ASSERT_TRUE(store.flush());
  std::filesystem::remove_all(folder);
  store.setInt("k", 2);
  // The store still holds its values in memory, so it needs nothing from the deleted folder to
  // write a complete file.
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(ov::SettingsStore(folder + "settings.store").getInt("k"), 2);
  // The bits must be exactly 0700, so any permission for the group or for others fails here.
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

TEST_F(SettingsStoreTest, FlushKeepsThePreviousFileAsTheBackup) {
  ov::SettingsStore store(storePath());
  store.setInt("generation", 1);
  ASSERT_TRUE(store.flush());
  // Kept as raw bytes, so the backup is compared with the exact earlier file and not just by its
  // values.
  std::string first = readBytes(storePath());
  store.setInt("generation", 2);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(readBytes(store.backupPath()), first);
  EXPECT_EQ(ov::SettingsStore(store.backupPath()).getInt("generation"), 1);
  EXPECT_EQ(ov::SettingsStore(storePath()).getInt("generation"), 2);
}

TEST_F(SettingsStoreTest, FailedFlushReportsFalseLeavesTheFileAndTheNextFlushTriesAgain) {
  ov::SettingsStore store(storePath());
  store.setString("k", "saved");
  ASSERT_TRUE(store.flush());
  std::string saved = readBytes(storePath());
  store.setString("k", "kept in memory");
  {
    // Saving fails while this object is in scope; the block ends before the retry below.
    const ovtest::FileSizeLimit fullDisk;
    EXPECT_FALSE(store.flush());
    // Asked twice because a failed save must not count as done: otherwise the second call could
    // report success with nothing written.
    EXPECT_FALSE(store.flush());
  }
  // Nothing of the failed saves stays beside the store, not even a second name of the backup.
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(readBytes(storePath()), saved);
  EXPECT_FALSE(logLines.empty());
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(ov::SettingsStore(storePath()).getString("k"), "kept in memory");
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

// What stands at a temporary name of earlier versions (a FIFO nobody reads, a folder, a link to
// a file elsewhere) is neither opened, followed nor in the way; strays of saves cut short go.
TEST_F(SettingsStoreTest, SavingNeverOpensOrFollowsWhatStandsBesideTheStore) {
  ASSERT_EQ(::mkfifo((storePath() + ".tmp").c_str(), 0600), 0);
  std::filesystem::create_directory(storePath() + ".bak.tmp");
  const std::string outside = scratch.path() + "outside.txt";
  writeBytes(outside, "not the store's");
  std::filesystem::create_symlink(outside, storePath() + ".tmp-Ab12Cd");
  writeBytes(storePath() + ".tmp-Zz99Yy", "left by a killed save");
  ov::SettingsStore store(storePath());
  // Checked before the first flush(), so it is building the store that clears the stray.
  EXPECT_FALSE(std::filesystem::exists(storePath() + ".tmp-Zz99Yy"));
  for (int generation = 1; generation <= 3; ++generation) {
    store.setInt("generation", generation);
    // Opening a FIFO for writing blocks until somebody opens it for reading. The save therefore
    // runs on a thread of its own, and the wait for it is limited.
    std::future<bool> saved = std::async(std::launch::async, [&store] { return store.flush(); });
    // A future from std::async waits for its thread when it is destroyed, so leaving the test with
    // the writer still blocked would hang. Opening the reading end lets the writer go on, and
    // O_NONBLOCK keeps that open from waiting itself.
    if (saved.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      // Lets the blocked writer go, so the failure is reported instead of hanging.
      ::close(::open((storePath() + ".tmp").c_str(), O_RDONLY | O_NONBLOCK));
      FAIL() << "the save blocked on the FIFO";
    }
    EXPECT_TRUE(saved.get()) << generation;
  }
  EXPECT_EQ(ov::SettingsStore(storePath()).getInt("generation"), 3);
  // The third save moved generation 2 into the backup, so the folder standing at the .bak.tmp name
  // did not stop the rotation.
  EXPECT_EQ(ov::SettingsStore(store.backupPath()).getInt("generation"), 2);
  EXPECT_EQ(readBytes(outside), "not the store's");
  EXPECT_TRUE(std::filesystem::is_fifo(storePath() + ".tmp"));
}

// Each way a file may be hurt: a cut at several places, flipped bits, foreign content.
struct Damage {
  const char* name;
  std::string (*apply)(const std::string& intact);
};

// Each entry makes the damaged bytes from an intact file. The cuts and the extra byte change the
// length, by as little as one; the flipped bit leaves it alone, so comparing sizes would not find
// that damage and the content itself has to be checked.
const Damage kDamages[] = {
    {"Empty", [](const std::string&) { return std::string(); }},
    {"CutInHeader", [](const std::string& s) { return s.substr(0, 10); }},
    {"CutAfterHeader", [](const std::string& s) { return s.substr(0, s.find('\n') + 1); }},
    {"CutInLastRecord", [](const std::string& s) { return s.substr(0, s.size() - 3); }},
    {"MissingLastByte", [](const std::string& s) { return s.substr(0, s.size() - 1); }},
    {"TrailingByte", [](const std::string& s) { return s + "x"; }},
    {"FlippedValueBit",
     [](const std::string& s) {
       std::string d = s;
       d[d.size() - 2] ^= 0x01;
       return d;
     }},
    {"ForeignText", [](const std::string&) { return std::string("<plist>not ours</plist>"); }},
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name where it
// would otherwise dump the struct's bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.name;
}

class DamagedStoreTest : public SettingsStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, DamagedFileIsSetAsideAndTheBackupRead) {
  {
    ov::SettingsStore store(storePath());
    // Two saves are needed to have a backup: the file with "one" becomes the backup when "two" is
    // written. "extra" exists only in the second, so the values found later tell which file was
    // read.
    store.setString("generation", "one");
    ASSERT_TRUE(store.flush());
    store.setString("generation", "two");
    store.setString("extra", "value");
    ASSERT_TRUE(store.flush());
  }
  std::string damaged = GetParam().apply(readBytes(storePath()));
  writeBytes(storePath(), damaged);

  ov::SettingsStore recovered(storePath());
  EXPECT_EQ(recovered.getString("generation"), "one");
  EXPECT_FALSE(recovered.contains("extra"));
  std::vector<std::string> kept = setAsideFiles(scratch.path());
  ASSERT_EQ(kept.size(), 1u);
  // The set-aside file keeps the damaged bytes unchanged, so nothing that might still be rescued
  // from them is lost.
  EXPECT_EQ(readBytes(kept[0]), damaged);
  EXPECT_EQ(std::filesystem::status(kept[0]).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(logLines.empty());

  // The good backup is not replaced by the next flush; the one after that rotates as usual.
  recovered.setString("generation", "three");
  ASSERT_TRUE(recovered.flush());
  EXPECT_EQ(ov::SettingsStore(recovered.backupPath()).getString("generation"), "one");
  // The main file written by the flush above is intact and holds "three", so it may now become the
  // backup.
  ASSERT_TRUE(recovered.flush());
  EXPECT_EQ(ov::SettingsStore(recovered.backupPath()).getString("generation"), "three");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, BothFilesDamagedGiveAnEmptyStoreAndKeepBothFiles) {
  writeBytes(storePath(), "garbage one");
  writeBytes(storePath() + ".bak", "garbage two");
  ov::SettingsStore store(storePath());
  EXPECT_FALSE(store.contains("generation"));
  // The unreadable backup is set aside too, under a name of its own, so neither file overwrites
  // the other.
  EXPECT_EQ(setAsideFiles(scratch.path()).size(), 2u);
}

TEST_F(SettingsStoreTest, TheGameStoreLivesInTheWritableFolder) {
  // Drops any instance made earlier, so the getInstance() call after setWritablePath() builds a
  // new store in the new folder.
  ov::SettingsStore::destroyInstance();
  ov::FileUtils* files = ov::FileUtils::getInstance();
  // Given without a trailing slash, yet the store must land inside the folder, at
  // data/settings.store.
  files->setWritablePath(scratch.path() + "data");
  ov::SettingsStore::getInstance()->setInt("k", 3);
  ov::SettingsStore::destroyInstance();
  // The test never calls flush(), so finding the value here shows that it was saved by the time
  // the instance was destroyed.
  EXPECT_EQ(ov::SettingsStore(scratch.path() + "data/settings.store").getInt("k"), 3);
  ov::FileUtils::destroyInstance();
}

// The child rewrites every key with one generation number per flush, for ever; killed at any
// moment, the file it leaves must hold one whole generation, never a mix and never a step back.
constexpr int kKeys = 24;

std::string valueFor(int key, int generation) {
  // Built from key and generation alone, so the parent can work out what the child must have
  // written. The generation in the text makes a value from another save fail the comparison.
  std::string value = "generation " + std::to_string(generation) + " key " + std::to_string(key);
  value.append(std::string("\n\0\"", 3));
  // Keys 0 to 23 give the letters a to x; more than 26 keys would run past z.
  value.append(400, static_cast<char>('a' + key));
  return value;
}

[[noreturn]] void flushForever(const std::string& path) {
  ov::SettingsStore store(path);
  // Goes on from the generation on disk, so the number keeps rising from child to child, as the
  // parent's check expects.
  for (int generation = store.getInt("generation") + 1; generation < 1000000; ++generation) {
    store.setInt("generation", generation);
    for (int key = 0; key < kKeys; ++key) {
      store.setString("key" + std::to_string(key), valueFor(key, generation));
    }
    store.flush();
  }
  // Ends the child without running the exit handlers and static destructors it inherited from the
  // test process.
  _exit(0);
}

TEST_F(SettingsStoreTest, KilledDuringFlushLeavesOneWholeGeneration) {
  ov::setLogSink({});
  // A fixed seed repeats the same delays in each run, though the moment a kill hits still depends
  // on how the system schedules the child.
  std::mt19937 random(20261230);
  std::uniform_int_distribution<int> delayMicroseconds(0, 10000);
  int lastGeneration = 0;
  for (int round = 0; round < 200; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) flushForever(storePath());
    usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Reaps the child and makes sure it is gone before the parent opens the same file.
    ASSERT_EQ(waitpid(child, &status, 0), child);

    ov::SettingsStore readBack(storePath());
    int generation = readBack.getInt("generation");
    // An equal generation is fine, since a child killed early may not have finished a save. A
    // smaller one would mean that a finished save was lost.
    ASSERT_GE(generation, lastGeneration) << "round " << round;
    // Generation 0 means that no save has finished yet, so there are no keys to compare.
    for (int key = 0; key < kKeys && generation > 0; ++key) {
      ASSERT_EQ(readBack.getString("key" + std::to_string(key)), valueFor(key, generation))
          << "round " << round << " key " << key;
    }
    lastGeneration = generation;
  }
  // At least one save must have finished in the 200 rounds, or the loop above would have compared
  // nothing.
  EXPECT_GT(lastGeneration, 0);
  // No round left a main file that had to be set aside, so recovery from the backup cannot have
  // hidden a torn write.
  EXPECT_TRUE(setAsideFiles(scratch.path()).empty());
}

}  // namespace
