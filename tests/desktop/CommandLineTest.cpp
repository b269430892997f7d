// The desktop program's options and its answers to mistakes.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/GameCommandLine.h"

namespace {

// Checks how the desktop program's arguments become a GameOptions, and which error text a mistake
// gives. The tests go through this wrapper, whose vector parameter lets them write the arguments
// as a braced list. A successful parse is judged by the fields it filled, a failed one by a
// fragment of its message and by an option that had to keep its value.
bool parse(std::vector<std::string_view> args, GameOptions& options, std::string& error) {
  return GameCommandLine::parse(args, options, error);
}

TEST(CommandLineTest, ReadsEveryOption) {
  GameOptions options;
  std::string error;
  // Flags without a value stand between options that take one, so a flag that swallowed the next
  // argument would shift the rest and fail the checks below.
  ASSERT_TRUE(
      parse({"--data-dir", "/tmp/d", "--res-dir", "/tmp/r", "--lang", "zh", "--config-server",
             "https://config.example.org", "--headless", "--frames", "120", "--screenshot",
             "out.png", "--script", "s.txt", "--stats", "--fullscreen", "--renderer", "software"},
            options, error))
      << error;
  EXPECT_EQ(options.dataDir, "/tmp/d");
  EXPECT_EQ(options.resDir, "/tmp/r");
  EXPECT_EQ(options.language, "zh");
  EXPECT_EQ(options.configServer, "https://config.example.org");
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 120);
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_EQ(options.script, "s.txt");
  EXPECT_TRUE(options.stats);
  EXPECT_TRUE(options.fullscreen);
  EXPECT_EQ(options.renderer, ov::RendererChoice::Software);
  EXPECT_FALSE(options.help);
}

TEST(CommandLineTest, NoArgumentsRunTheGameWithDefaults) {
  GameOptions options;
  std::string error;
  ASSERT_TRUE(parse({}, options, error));
  EXPECT_FALSE(options.headless);
  // Zero stands for no frame count given. An explicit --frames 0 is refused, as the table of
  // mistakes below shows, so the two cannot be confused.
  EXPECT_EQ(options.frames, 0);
  EXPECT_EQ(options.renderer, ov::RendererChoice::Auto);
  EXPECT_TRUE(options.configServer.empty());
}

TEST(CommandLineTest, MistakesAreNamedAndLeaveTheOptionsAlone) {
  struct Case {
    std::vector<std::string_view> args;
    // Only a fragment of the expected error, found by substring, so the wording around it may
    // change freely.
    std::string_view message;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--headless", "extra"}, "unknown option 'extra'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "positive whole number"},
      {{"--frames", "0"}, "positive whole number"},
      {{"--frames", "12x"}, "positive whole number"},
      {{"--lang", ""}, "--lang needs a non-empty"},
      {{"--config-server", "file:///etc/passwd"}, "http:// or https://"},
      {{"--config-server", "http://"}, "http:// or https://"},
      {{"--renderer", "vulkan"}, "--renderer needs auto, gpu or software, not 'vulkan'"},
  };
  for (const Case& c : cases) {
    GameOptions options;
    // A marker that differs from a fresh GameOptions. If a failed parse reset the options or wrote
    // to the language, the last check of the loop would notice.
    options.language = "kept";
    std::string error;
    EXPECT_FALSE(parse(c.args, options, error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(options.language, "kept");
  }
}

TEST(CommandLineTest, ReadsTheSeedAndTheRecordingFile) {
  GameOptions options;
  std::string error;
  EXPECT_EQ(options.seed, ov::LaunchOptions::kDefaultSeed);
  // 4294967295 is the largest 32-bit unsigned number. The loop below tries 4294967296, one more,
  // which must be refused and not wrap round to 0.
  ASSERT_TRUE(parse({"--seed", "4294967295", "--record", "bug.txt"}, options, error)) << error;
  EXPECT_EQ(options.seed, 4294967295u);
  EXPECT_EQ(options.record, "bug.txt");
  // Zero is a valid seed, unlike a frame count of zero. The same options object is used again, so
  // the new seed has to replace the one from the parse before.
  ASSERT_TRUE(parse({"--seed", "0"}, options, error)) << error;
  EXPECT_EQ(options.seed, 0u);
  for (std::string_view bad : {"-1", "4294967296", "12x", ""}) {
    EXPECT_FALSE(parse({"--seed", bad}, options, error)) << bad;
    EXPECT_NE(error.find("--seed needs a whole number"), std::string::npos) << error;
  }
}

TEST(CommandLineTest, UsageListsEveryOption) {
  const std::string usage = GameCommandLine::usage("orevault");
  for (const char* option :
       {"--data-dir DIR", "--res-dir DIR", "--lang CODE", "--config-server URL", "--headless",
        "--frames N", "--screenshot FILE", "--script FILE", "--stats", "--fullscreen",
        "--renderer WHICH", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
