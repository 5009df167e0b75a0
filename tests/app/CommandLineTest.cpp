/*
 * Feeds argument lists to game::CommandLine::parse and checks the options it fills, the exit code
 * it returns and the text it prints. An empty exit code means the run goes on, 0 ends it normally
 * as for --help and --version, and a refused value gives a nonzero code. The parse helper supplies
 * the program name and captures stderr, so most tests list only the arguments. The scene test
 * calls the parser itself because it passes one more output, the scene name.
 */
#include "app/CommandLine.h"

#include "GameVersion.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Parsed {
    std::optional<int> exitCode;
    plat::AppOptions options;
    std::string err;
};

Parsed parse(std::vector<const char*> args) {
    // By C convention the first argument is the program name, so one goes in front and is part of
    // the count passed on.
    args.insert(args.begin(), "game");
    Parsed p;
    ::testing::internal::CaptureStderr();
    p.exitCode = game::CommandLine::parse(static_cast<int>(args.size()), args.data(), p.options);
    // Ends the capture as well as reading it. GoogleTest allows one stderr capture at a time, so
    // it must be closed before the next parse.
    p.err = ::testing::internal::GetCapturedStderr();
    return p;
}

TEST(CommandLineTest, ReadsEveryOption) {
    const auto p = parse({"--headless", "--quit-after", "2.5",    "--screenshot", "s.png", "--data-dir",
                          "d",          "--assets-dir", "a",      "--width",      "640",   "--height",
                          "360",        "--frame-time", "0.02",   "--tap",        "Door",  "--tap",
                          "Key@1.5",    "--pref",       "level=3"});
    // Tests whether a code is present, not its value: an exit code of 0 would fail here too.
    ASSERT_FALSE(p.exitCode) << p.err;
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.quitAfterSeconds, 2.5);
    EXPECT_EQ(p.options.screenshotFile, "s.png");
    EXPECT_EQ(p.options.dataDir, "d");
    EXPECT_EQ(p.options.assetsDir, "a");
    EXPECT_EQ(p.options.windowSize, glm::ivec2(640, 360));
    EXPECT_FLOAT_EQ(p.options.fixedFrameTime, 0.02f);
    ASSERT_EQ(p.options.taps.size(), 2u);
    EXPECT_EQ(p.options.taps[1].object, "Key");
    EXPECT_EQ(p.options.taps[1].afterSeconds, 1.5);
    EXPECT_EQ(p.options.startPrefs, (std::vector<std::pair<std::string, int>>{{"level", 3}}));
    // Zero is accepted, while -1 is refused in the range test below.
    EXPECT_EQ(parse({"--quit-after", "0"}).options.quitAfterSeconds, 0.0);
    EXPECT_EQ(parse({"--help"}).exitCode, 0);
}

TEST(CommandLineTest, VersionPrintsTheProjectsVersionAndEndsTheRun) {
    ::testing::internal::CaptureStdout();
    const auto p = parse({"--version"});
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(p.exitCode, 0);
    EXPECT_EQ(out, std::string("sheriff-hidden-objects ") + GAME_VERSION + "\n");
}

TEST(CommandLineTest, NumbersThatAreNotFiniteOrInRangeAreRefusedByName) {
    // Pairs of option and value. 1e400 is too large for a double, 1e9 is finite but still refused,
    // 2x has text after the number, and the empty strings hold no number or name.
    const std::vector<std::vector<const char*>> bad = {
        {"--quit-after", "nan"},  {"--quit-after", "inf"},
        {"--quit-after", "-inf"}, {"--quit-after", "1e400"},
        {"--quit-after", "-1"},   {"--quit-after", "1e9"},
        {"--quit-after", "2x"},   {"--quit-after", ""},
        {"--width", "nan"},       {"--width", ""},
        {"--width", "1e400"},     {"--height", "99999"},
        {"--frame-time", "nan"},  {"--frame-time", "inf"},
        {"--frame-time", "0.5"},  {"--frame-time", ""},
        {"--tap", "Door@nan"},    {"--tap", "Door@-1"},
        {"--pref", "level=1e30"}, {"--pref", "level=99999999999"},
        {"--pref", "level="},     {"--tap", ""},
    };
    for (const auto& args : bad) {
        const auto p = parse(args);
        // Must be an ASSERT, since the next check dereferences the optional.
        ASSERT_TRUE(p.exitCode) << args[0] << " " << args[1];
        EXPECT_NE(*p.exitCode, 0);
        EXPECT_NE(p.err.find(args[0]), std::string::npos) << p.err;
    }
    EXPECT_NE(parse({"--quit-after", "nan"}).err.find("'nan' is not valid"), std::string::npos);
}

TEST(CommandLineTest, ATestSceneIsOneOfThePuzzlesOwnScenes) {
    auto scene = [](std::vector<const char*> args, std::optional<int>& exitCode) {
        args.insert(args.begin(), "game");
        plat::AppOptions options;
        // Starts out filled, so the empty result for no arguments shows that parse writes the name
        // even when the option is absent.
        std::string name = "unchanged";
        ::testing::internal::CaptureStderr();
        exitCode = game::CommandLine::parse(static_cast<int>(args.size()), args.data(), options, &name);
        ::testing::internal::GetCapturedStderr();
        return name;
    };
    std::optional<int> exitCode;
    EXPECT_EQ(scene({"--test-scene", "WiresTest"}, exitCode), "WiresTest");
    EXPECT_FALSE(exitCode);
    EXPECT_EQ(scene({}, exitCode), "");
    scene({"--test-scene", "../Backyard"}, exitCode);
    ASSERT_TRUE(exitCode);
    EXPECT_NE(*exitCode, 0);
}

} // namespace
