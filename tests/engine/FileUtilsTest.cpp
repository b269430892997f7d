// File utilities: resource lookup, the writable folder and its overrides, atomic writes, and the
// system language.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/base/AppIdentity.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/FileUtils.h"
#include "support/ScratchFolder.h"
#include "support/ServiceReset.h"

namespace {

// Whether a temporary file of a write is left in the folder.
bool hasTemporaryFile(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Looks for ".tmp" anywhere in the name, so a temporary file with further characters after it
    // is found too. Subfolders are not searched.
    if (entry.path().filename().string().find(".tmp") != std::string::npos) return true;
  }
  return false;
}

void writeText(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // The stream is a temporary that closes at the end of this statement, so the whole text is in
  // the file when the function returns. An existing file is overwritten.
  std::ofstream(path, std::ios::binary) << text;
}

// Sets environment variables for one test and puts the old values back afterwards.
class EnvironmentGuard {
 public:
  void set(const std::string& name, const std::optional<std::string>& value) {
    // The old value is saved on the first change of a name only. A second change would otherwise
    // save the test's own value as the one to put back.
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name.c_str());
      // The text is copied because the pointer from getenv may not survive the setenv that
      // follows. A variable that did not exist is saved as nullopt, which makes the destructor
      // unset it again.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    apply(name, value);
  }
  ~EnvironmentGuard() {
    for (const auto& [name, value] : saved_) apply(name, value);
  }

 private:
  static void apply(const std::string& name, const std::optional<std::string>& value) {
    // An empty value and no value differ: the first sets the variable to an empty text, the second
    // removes it.
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

class FileUtilsTest : public ::testing::Test {
 protected:
  // Starts from a new instance, so search paths or a writable folder set earlier in the process do
  // not carry over.
  void SetUp() override { ov::FileUtils::destroyInstance(); }
  void TearDown() override {
    ovtest::resetServices();
    // A language left set here would be what the next test reads instead of its locale variables.
    ov::setLanguageOverride("");
  }
  // Asks for the instance on each call, since a kept reference would dangle once the instance is
  // destroyed.
  ov::FileUtils& files() { return *ov::FileUtils::getInstance(); }

  ovtest::ScratchFolder scratch;
  // Declared after the scratch folder and so destroyed before it: the variables that point into
  // the folder are put back first.
  EnvironmentGuard environment;
};

TEST_F(FileUtilsTest, DefaultSearchPathsAreResBesideTheExecutableThenTheInstallFolder) {
  // On Linux this link leads to the running program, so the expected folder does not depend on
  // where the test was started.
  std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string besideExe = std::filesystem::path(exe).parent_path().string() + "/res/";
  ASSERT_EQ(files().searchPaths().size(), 2u);
  EXPECT_EQ(files().searchPaths()[0], besideExe);
  EXPECT_EQ(files().searchPaths()[1], std::string(ov::app::kInstallResDir) + "/");
}

// One path is given without its closing slash and one with it, and both come out joined by a
// single slash. The first path wins for both.png, though the second holds one as well.
TEST_F(FileUtilsTest, FindsANameInTheFirstSearchPathThatHoldsIt) {
  std::string first = scratch.path() + "first", second = scratch.path() + "second/";
  writeText(first + "/both.png", "1");
  writeText(second + "both.png", "2");
  writeText(second + "sounds/only_second.wav", "2");
  files().setSearchPaths({first, second});

  EXPECT_EQ(files().fullPathForFilename("both.png"), first + "/both.png");
  EXPECT_EQ(files().fullPathForFilename("sounds/only_second.wav"),
            second + "sounds/only_second.wav");
  EXPECT_EQ(files().fullPathForFilename("missing.png"), "");
  EXPECT_EQ(files().fullPathForFilename(""), "");

  std::string front = scratch.path() + "front/";
  writeText(front + "both.png", "0");
  // The name was already looked up above, so a remembered answer must not outlive a change of the
  // search paths.
  files().addSearchPathFront(front);
  EXPECT_EQ(files().fullPathForFilename("both.png"), front + "both.png");
}

// The secret file does exist, one level above the search path, so an empty answer means refusal
// and not a failed search. The second name hides the climb: it goes into sub, back to res, then
// out of it.
TEST_F(FileUtilsTest, RefusesNamesThatClimbOutOfTheSearchPaths) {
  writeText(scratch.path() + "secret.txt", "x");
  writeText(scratch.path() + "res/sub/a.txt", "x");
  files().setSearchPaths({scratch.path() + "res"});
  EXPECT_EQ(files().fullPathForFilename("../secret.txt"), "");
  EXPECT_EQ(files().fullPathForFilename("sub/../../secret.txt"), "");
  EXPECT_EQ(files().fullPathForFilename("sub/a.txt"), scratch.path() + "res/sub/a.txt");
}

TEST_F(FileUtilsTest, ReturnsAnExistingAbsolutePathAsIs) {
  writeText(scratch.path() + "abs.txt", "x");
  // With no search paths left, an absolute name can be found only by being taken as it stands.
  files().setSearchPaths({});
  EXPECT_EQ(files().fullPathForFilename(scratch.path() + "abs.txt"), scratch.path() + "abs.txt");
  EXPECT_EQ(files().fullPathForFilename(scratch.path() + "none.txt"), "");
}

TEST_F(FileUtilsTest, TellsFilesFromFolders) {
  writeText(scratch.path() + "file", "x");
  EXPECT_TRUE(files().isFileExist(scratch.path() + "file"));
  EXPECT_FALSE(files().isDirectoryExist(scratch.path() + "file"));
  EXPECT_TRUE(files().isDirectoryExist(scratch.path()));
  EXPECT_FALSE(files().isFileExist(scratch.path()));
  EXPECT_FALSE(files().isFileExist(scratch.path() + "none"));
}

// In the optional fields nullopt means that the source is not given at all, which is different
// from an empty value.
struct WritablePathCase {
  const char* name;
  std::optional<std::string> dataDirVariable;  // OREVAULT_DATA_DIR, below the scratch folder
  std::optional<std::string> xdgDataHome;      // below the scratch folder, or as written
  std::optional<std::string> commandLine;      // setWritablePath, below the scratch folder
  std::string expected;                        // below the scratch folder
};

// GoogleTest finds this by its name and uses it to print the case in place of the raw bytes.
void PrintTo(const WritablePathCase& c, std::ostream* out) {
  *out << c.name;
}

class WritablePathTest : public FileUtilsTest,
                         public ::testing::WithParamInterface<WritablePathCase> {};

TEST_P(WritablePathTest, PicksTheFolderByPrecedenceAndCreatesIt) {
  const WritablePathCase& c = GetParam();
  // Puts a relative value under the scratch folder: "env" becomes the scratch path plus "env".
  // Empty and absolute values pass unchanged, and nullopt stays nullopt so that the variable gets
  // unset.
  auto below = [&](const std::optional<std::string>& relative) -> std::optional<std::string> {
    if (!relative) return std::nullopt;
    if (!relative->empty() && relative->front() != '/') return scratch.path() + *relative;
    return relative;
  };
  // Moves the default into the scratch folder, so the cases without an override do not create
  // folders in the real home.
  environment.set("HOME", scratch.path() + "home");
  environment.set("OREVAULT_DATA_DIR", below(c.dataDirVariable));
  environment.set("XDG_DATA_HOME", below(c.xdgDataHome));
  if (c.commandLine) files().setWritablePath(*below(c.commandLine));

  std::string writable = files().getWritablePath();
  EXPECT_EQ(writable, scratch.path() + c.expected);
  EXPECT_TRUE(files().isDirectoryExist(writable));
}

// A folder named by OREVAULT_DATA_DIR or the command line is used as it is, giving "env/". The
// home default and XDG_DATA_HOME are shared places, so "orevault/" is added below them, giving
// "xdg/orevault/".
INSTANTIATE_TEST_SUITE_P(
    Precedence, WritablePathTest,
    ::testing::Values(
        WritablePathCase{"HomeDefault", std::nullopt, std::nullopt, std::nullopt,
                         "home/.local/share/orevault/"},
        WritablePathCase{"EmptyXdgIgnored", std::nullopt, std::string(), std::nullopt,
                         "home/.local/share/orevault/"},
        WritablePathCase{"XdgDataHome", std::nullopt, "xdg", std::nullopt, "xdg/orevault/"},
        WritablePathCase{"EnvironmentOverXdg", "env", "xdg", std::nullopt, "env/"},
        WritablePathCase{"CommandLineOverAll", "env", "xdg", "cli/deep", "cli/deep/"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileUtilsTest, CreatesNestedFoldersAndFailsWhereAFileBlocks) {
  EXPECT_TRUE(files().createDirectory(scratch.path() + "a/b/c"));
  EXPECT_TRUE(files().isDirectoryExist(scratch.path() + "a/b/c"));
  // A folder that already exists counts as success, with a closing slash as well.
  EXPECT_TRUE(files().createDirectory(scratch.path() + "a/b/c/"));
  writeText(scratch.path() + "blocker", "x");
  EXPECT_FALSE(files().createDirectory(scratch.path() + "blocker/sub"));
}

TEST_F(FileUtilsTest, WritesAtomicallyAndReadsBackAnyBytes) {
  std::string path = scratch.path() + "data.bin";
  // The length is given because the text has a zero byte after "line\n", where a plain conversion
  // would stop. The 20 bytes are the 19 written ones and the literal's own closing zero, so the
  // data also ends in a zero.
  std::string bytes("line\n\0\xff\"quoted\" \xe9\x87\x91", 20);
  // Puts a file in place first, so that the next write has to replace one and not just create it.
  ASSERT_TRUE(files().writeFileAtomically(path, "old"));
  ASSERT_TRUE(files().writeFileAtomically(path, bytes));
  std::string read;
  ASSERT_TRUE(files().readFile(path, read));
  EXPECT_EQ(read, bytes);
  EXPECT_FALSE(hasTemporaryFile(scratch.path()));
}

TEST_F(FileUtilsTest, FailedAtomicWriteLeavesTheTargetAndNoTemporaryFile) {
  std::string target = scratch.path() + "occupied";
  // A file cannot take the place of a folder that has something in it, so the write must fail. The
  // folder has to keep its contents, and the scratch folder must hold no leftover of the attempt.
  std::filesystem::create_directories(target + "/inside");
  EXPECT_FALSE(files().writeFileAtomically(target, "data"));
  EXPECT_TRUE(files().isDirectoryExist(target + "/inside"));
  EXPECT_FALSE(hasTemporaryFile(scratch.path()));
  // The write does not create missing parent folders; the caller must do that first.
  EXPECT_FALSE(files().writeFileAtomically(scratch.path() + "no/such/folder/file", "data"));
}

TEST_F(FileUtilsTest, ReadFileRefusesMissingAndOversizedFilesAndAnyThatIsNone) {
  // Starts with text in it to show that a failed read empties the output rather than leaving the
  // old contents.
  std::string out = "stale";
  EXPECT_FALSE(files().readFile(scratch.path() + "none", out));
  EXPECT_TRUE(out.empty());
  // Neither waited on nor read without end: a FIFO no one writes, a device, a folder.
  ASSERT_EQ(::mkfifo((scratch.path() + "fifo").c_str(), 0600), 0);
  for (const std::string& none : {scratch.path() + "fifo", std::string("/dev/zero"), scratch.path()}) {
    EXPECT_FALSE(files().readFile(none, out)) << none;
  }
  writeText(scratch.path() + "big", std::string(100, 'x'));
  // The limit is inclusive: 100 bytes are refused at a limit of 99 and read in full at 100.
  EXPECT_FALSE(files().readFile(scratch.path() + "big", out, 99));
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(files().readFile(scratch.path() + "big", out, 100));
  EXPECT_EQ(out.size(), 100u);
}

// A relative data folder (--data-dir reld) is taken against the folder the game started in, so
// files kept there are found by their full path wherever the game looks from.
TEST_F(FileUtilsTest, ARelativeWritablePathBecomesAbsolute) {
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(scratch.path());
  files().setWritablePath("reld");
  // Read before going back, so both setting and reading happen with the scratch folder as the
  // current one. The current folder belongs to the whole process, so it is put back before the
  // checks, and the path must then hold from elsewhere.
  const std::string path = files().getWritablePath();
  std::filesystem::current_path(started);
  EXPECT_EQ(path, scratch.path() + "reld/");
  EXPECT_TRUE(files().isDirectoryExist(path));
}

TEST_F(FileUtilsTest, RemoveFileIsTrueOnceTheFileIsGone) {
  writeText(scratch.path() + "gone", "x");
  EXPECT_TRUE(files().removeFile(scratch.path() + "gone"));
  EXPECT_FALSE(files().isFileExist(scratch.path() + "gone"));
  // Removing a file that is not there succeeds too; the result tells whether the file is gone, not
  // whether this call deleted it.
  EXPECT_TRUE(files().removeFile(scratch.path() + "gone"));
}

struct LanguageCase {
  std::optional<std::string> lcAll, lcMessages, lang;
  std::string expected;
};

// Shows an unset variable as "-", so that it can be told from one set to an empty text.
void PrintTo(const LanguageCase& c, std::ostream* out) {
  *out << c.lcAll.value_or("-") << " " << c.lcMessages.value_or("-") << " " << c.lang.value_or("-");
}

class LanguageTest : public FileUtilsTest, public ::testing::WithParamInterface<LanguageCase> {};

// The variables are tried in the order LC_ALL, LC_MESSAGES, LANG, passing over unset, empty, "C"
// and "POSIX" ones. With "C.UTF-8", unset and "PT_br", the first is skipped and the last is cut at
// the underscore and lowered to "pt". If none is left, the answer is "en".
TEST_P(LanguageTest, ReadsTheFirstMeaningfulLocaleVariable) {
  const LanguageCase& c = GetParam();
  environment.set("LC_ALL", c.lcAll);
  environment.set("LC_MESSAGES", c.lcMessages);
  environment.set("LANG", c.lang);
  EXPECT_EQ(ov::systemLanguageCode(), c.expected);
}

// The index is part of the test name because "en" is expected twice and names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageTest,
    ::testing::Values(LanguageCase{std::nullopt, std::nullopt, std::nullopt, "en"},
                      LanguageCase{std::nullopt, std::nullopt, "zh_CN.UTF-8", "zh"},
                      LanguageCase{"de_DE.UTF-8", "fr_FR", "ja_JP", "de"},
                      LanguageCase{"", "fr_FR@euro", "ja_JP", "fr"},
                      LanguageCase{"C", "POSIX", "ko_KR.UTF-8", "ko"},
                      LanguageCase{"C.UTF-8", std::nullopt, "PT_br", "pt"},
                      LanguageCase{"C", "POSIX", "C", "en"}),
    [](const auto& info) { return info.param.expected + "_" + std::to_string(info.index); });

TEST_F(FileUtilsTest, LanguageOverrideWinsUntilCleared) {
  environment.set("LC_ALL", "ja_JP.UTF-8");
  ov::setLanguageOverride("zh_TW");
  EXPECT_EQ(ov::systemLanguageCode(), "zh");
  // A value that is no language code is ignored and leaves the earlier override in force; it does
  // not fall back to the environment.
  ov::setLanguageOverride("not-a-language");
  EXPECT_EQ(ov::systemLanguageCode(), "zh");
  ov::setLanguageOverride("");
  EXPECT_EQ(ov::systemLanguageCode(), "ja");
}

}  // namespace
