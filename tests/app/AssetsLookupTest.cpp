/*
 * Builds a temporary tree of complete data folders, then checks which one the lookup picks and how
 * it words a failure. Most cases start from installed() or inBuild(), which differ only in the
 * executable's path, then add a place or take data away and call find, directly or through
 * failure(), which returns the thrown message. The order expected is the chosen folder, the
 * environment's folder, the one beside the executable and, for the build's own executable, the
 * source tree. The last two tests work on the process itself, so they restore the layout folder or
 * scope the variable.
 */
#include "app/AssetsLookup.h"

#include "interaction/layout/LocationLayoutDir.h"
#include "platform/log/Log.h"
#include "support/Harness.h"
#include "support/ScopedEnv.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::AssetsLookup;
namespace fs = std::filesystem;

// Makes everything a data folder must hold, below the given folders.
void fill(const AssetsLookup::Found& folders) {
    // The list comes from the lookup itself, so a newly required path enters every fixture folder
    // without an edit here.
    for (const fs::path& need : AssetsLookup::required(folders)) {
        if (need.has_extension()) {
            // An output stream does not create missing folders, so the parent has to be there
            // first.
            fs::create_directories(need.parent_path());
            std::ofstream(need) << "{}";
        } else {
            fs::create_directories(need);
        }
    }
}

// An installed game (prefix/bin/game beside prefix/share/<game folder>), a build folder and a
// source tree, each complete unless a case takes a part away.
class AssetsLookupTest : public ::testing::Test {
protected:
    // Must stay the first member: the paths below are initialised from it in declaration order.
    test::TempDir dir;
    const fs::path prefix = dir.path() / "prefix";
    const fs::path share = prefix / "share" / "sheriff-hidden-objects";
    const fs::path chosen = dir.path() / "chosen";
    const fs::path fromEnv = dir.path() / "env";
    const fs::path buildApp = dir.path() / "build" / "src" / "app";
    // Here the layouts lie beside the assets rather than inside them, so messages about this place
    // are relative to the common parent folder.
    const AssetsLookup::Found source{dir.path() / "source" / "assets", dir.path() / "source" / "src"};

    void SetUp() override {
        for (const fs::path& d : {share, chosen, fromEnv}) {
            fill({d, d / "layouts"});
        }
        fill(source);
        // Only the folders are made. No file called game is put in them, as the lookup is just
        // given its path.
        fs::create_directories(prefix / "bin");
        fs::create_directories(buildApp);
    }

    AssetsLookup::Places installed() const {
        AssetsLookup::Places p;
        p.executable = prefix / "bin" / "game";
        // Set for an installed game too, so that only the executable's path can keep the lookup
        // off the source tree.
        p.buildAppDir = buildApp;
        p.sourceTree = source;
        return p;
    }
    AssetsLookup::Places inBuild() const {
        AssetsLookup::Places p = installed();
        p.executable = buildApp / "game";
        return p;
    }
    static std::string failure(const AssetsLookup::Places& p) {
        try {
            AssetsLookup::find(p);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        // Needed because the tests also check that some text is absent, and the empty string
        // returned below would pass such a check.
        ADD_FAILURE() << "the lookup found data";
        return {};
    }
};

TEST_F(AssetsLookupTest, TakesTheFirstPlaceInOrder) {
    struct Case {
        const char* what;
        AssetsLookup::Places places;
        fs::path assets;
        fs::path layouts;
    };
    // Lower places stay complete in each row, so a row passes by order and not because the other
    // folders lack data.
    AssetsLookup::Places both = installed();
    both.chosen = chosen;
    both.fromEnvironment = fromEnv;
    AssetsLookup::Places env = installed();
    env.fromEnvironment = fromEnv;
    // The executable is build/src/app/game, so its shared data would be under build/src/share,
    // which is not made. The source tree is what remains.
    AssetsLookup::Places built = inBuild();
    const std::vector<Case> cases = {
        {"--assets-dir before the variable", both, chosen, chosen / "layouts"},
        {"the variable before the installed data", env, fromEnv, fromEnv / "layouts"},
        {"installed data beside the executable", installed(), share, share / "layouts"},
        {"the source tree for the build's own executable", built, source.assets, source.layouts},
    };
    for (const Case& c : cases) {
        const AssetsLookup::Found found = AssetsLookup::find(c.places);
        EXPECT_EQ(found.assets, c.assets) << c.what;
        EXPECT_EQ(found.layouts, c.layouts) << c.what;
    }
}

TEST_F(AssetsLookupTest, ANamedFolderThatLacksDataStopsTheLookupThere) {
    fs::remove(chosen / "settings.json");
    fs::remove_all(chosen / "layouts");
    AssetsLookup::Places p = installed();
    p.chosen = chosen;
    const std::string named = failure(p);
    EXPECT_NE(named.find(chosen.string() + " (--assets-dir): lacks settings.json, layouts/locations"),
              std::string::npos)
        << named;
    // The installed folder is complete, so its absence from the message shows that the lookup
    // stopped at the named one.
    EXPECT_EQ(named.find(share.string()), std::string::npos) << named;

    // Without this, the chosen folder would fail first again and the variable would not be
    // reached.
    p.chosen.clear();
    p.fromEnvironment = dir.path() / "nowhere";
    const std::string fromEnvironment = failure(p);
    EXPECT_NE(fromEnvironment.find((dir.path() / "nowhere").string() +
                                   " ($SHERIFF_HIDDEN_OBJECTS_ASSETS_DIR): does not exist"),
              std::string::npos)
        << fromEnvironment;
    EXPECT_EQ(fromEnvironment.find(share.string()), std::string::npos) << fromEnvironment;
}

// Each file the game needs, taken away alone, makes the installed folder incomplete.
TEST_F(AssetsLookupTest, EveryRequiredFileIsChecked) {
    for (const fs::path& need : AssetsLookup::required({share, share / "layouts"})) {
        const fs::path aside = dir.path() / "aside";
        fs::rename(need, aside);
        const std::string message = failure(installed());
        EXPECT_NE(message.find("lacks " + need.lexically_relative(share).string()), std::string::npos)
            << message;
        // Put back before the next round, because missing paths are listed together: with two
        // gone, the text could read "lacks settings.json, layouts/locations", and a search for
        // "lacks layouts/locations" would fail.
        fs::rename(aside, need);
    }
    EXPECT_EQ(AssetsLookup::find(installed()).assets, share);
}

TEST_F(AssetsLookupTest, OnlyTheBuildsOwnExecutableFallsBackOnTheSourceTree) {
    fs::remove_all(share);
    const std::string installedGame = failure(installed());
    EXPECT_NE(
        installedGame.find("folders tried: " + share.string() + " (beside the executable): does not exist"),
        std::string::npos)
        << installedGame;
    EXPECT_EQ(installedGame.find(source.assets.parent_path().string()), std::string::npos) << installedGame;

    // The build's executable would otherwise find the source tree complete and throw nothing,
    // leaving no message to check.
    fs::remove(source.assets / "maps" / "layouts.json");
    const std::string built = failure(inBuild());
    const std::string buildShare =
        (dir.path() / "build" / "src" / "share" / "sheriff-hidden-objects").string();
    EXPECT_NE(built.find(buildShare + " (beside the executable): does not exist; " +
                         source.assets.parent_path().string() +
                         " (the source tree): lacks assets/maps/layouts.json"),
              std::string::npos)
        << built;
    EXPECT_NE(built.find("--assets-dir"), std::string::npos) << built;
}

TEST_F(AssetsLookupTest, SettlePointsTheRunAndTheLayoutsAtTheDataFound) {
    // The layout folder is global to the process and settle changes it, so the old value is kept
    // for later tests.
    const fs::path before = game::layoutDir();
    plat::AppOptions options;
    options.assetsDir = chosen;
    plat::Log::clearRecent();
    ASSERT_TRUE(AssetsLookup::settle(options));
    EXPECT_EQ(options.assetsDir, chosen);
    EXPECT_EQ(game::locationLayoutDir(), chosen / "layouts" / "locations");
    EXPECT_TRUE(plat::Log::contains("game data from " + chosen.string()));
    // Also sets the baseline for the second half, where a failed settle must leave the layout
    // folder as it was.
    game::setLayoutDir(before);

    options.assetsDir = dir.path() / "nowhere";
    // Dropping earlier lines makes sure the message found below comes from this call.
    plat::Log::clearRecent();
    EXPECT_FALSE(AssetsLookup::settle(options));
    EXPECT_EQ(game::layoutDir(), before);
    EXPECT_TRUE(plat::Log::contains("the game's data was not found"));
}

TEST_F(AssetsLookupTest, ThisProcessReadsTheVariableAndItsOwnExecutable) {
    test::ScopedEnv env(AssetsLookup::kEnvironmentVariable, fromEnv.c_str());
    const AssetsLookup::Places p = AssetsLookup::Places::ofThisProcess("relative");
    EXPECT_EQ(p.chosen, fs::current_path() / "relative");
    EXPECT_EQ(p.fromEnvironment, fromEnv);
    EXPECT_TRUE(fs::is_regular_file(p.executable)) << p.executable;
    // An empty argument has to stay empty: turned into the current directory, it would count as a
    // chosen folder and come before the variable.
    EXPECT_EQ(AssetsLookup::find(AssetsLookup::Places::ofThisProcess({})).assets, fromEnv);
}

} // namespace
