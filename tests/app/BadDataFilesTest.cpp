// Every file the game reads at start or when a scene opens, replaced by what a damaged install, a
// full disk or a slip of the hand leaves there: each gives a log line naming the file, and the game
// plays on with its defaults, shows its error dialog, or, without the main scene, ends at once
// with exit code 2. Never a crash or a hang.
#include "app/GameBoot.h"
#include "app/GameInitialization.h"
#include "BuildPaths.h"
#include "core/progress/DataManager.h"
#include "core/progress/PlayerPrefs.h"
#include "interaction/layout/LocationLayout.h"
#include "locations/part1/backyard/BackyardScene.h"
#include "platform/assets/AssetStore.h"
#include "platform/audio/AudioSystem.h"
#include "platform/locale/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Settings.h"
#include "platform/ui/Canvas.h"
#include "playroom/room/PlayRoomScene.h"
#include "playroom/runner/RunnerScene.h"
#include "playroom/tetris/TetrisScene.h"
#include "services/UserConsentLocalization.h"
#include "support/ContentDriver.h"
#include "support/MainSceneBoot.h"
#include "support/ScreenChecks.h"
#include "ui/dialogs/DialogOnWire.h"
#include "ui/dialogs/PendingErrorDialog.h"
#include "ui/map/MapLayout.h"
#include "ui/menus/PackageMenu.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// ---- what a file may turn out to be

struct Variant {
    const char* name;
    // The file at its place, given the bytes of the good one.
    std::function<void(const fs::path& file, const std::string& good)> make;
};

void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

Variant text(const char* name, std::string content) {
    return {name, [content](const fs::path& f, const std::string&) { write(f, content); }};
}

// /proc/self/mem is a plain file whose first read fails, as a bad disk does, whoever reads it.
const std::vector<Variant>& variants() {
    static const std::vector<Variant> all = {
        {"Missing", [](const fs::path& f, const std::string&) { fs::remove(f); }},
        text("Empty", ""),
        {"CutInHalf",
         [](const fs::path& f, const std::string& good) { write(f, good.substr(0, good.size() / 2)); }},
        {"Folder",
         [](const fs::path& f, const std::string&) {
             fs::remove(f);
             fs::create_directory(f);
         }},
        {"Unreadable",
         [](const fs::path& f, const std::string&) {
             fs::remove(f);
             fs::create_symlink("/proc/self/mem", f);
         }},
        text("NotAnObject", "[1, 2, 3]"),
        text("NotUtf8", "{\"\xff\xfe\": 1}"),
    };
    return all;
}

// ---- the files and their readers

// What a reader gave: the message it threw (empty when it threw nothing).
struct Read {
    std::string thrown;
};

struct DataFile {
    const char* name;
    std::function<fs::path()> original;
    fs::path place;         // relative to the folder the test reads from
    std::string wrongShape; // JSON of the right kind that lacks what the reader needs
    // Reads the file from folder, on an engine of its own where it needs one, checks what must
    // hold after a bad read and reports a throw.
    std::function<Read(const fs::path& folder)> read;
    bool throws; // scene data: the scene's builder throws, and the scene manager turns it away
};

fs::path asset(const char* rel) {
    return fs::path(GAME_ASSETS_DIR) / rel;
}

template <class F>
Read thrownBy(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return {e.what()};
    }
    return {};
}

// Builds in a booted engine as the asset store would and takes the half-built tree away again.
template <class F>
Read built(F&& build) {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    const auto before = e.rootObjects();
    Read r = thrownBy([&] {
        plat::Engine::Batch batch(e);
        build(e);
    });
    for (plat::GameObject* root : e.rootObjects()) {
        if (std::find(before.begin(), before.end(), root) == before.end()) {
            e.destroy(*root);
        }
    }
    h.step();
    return r;
}

// The string tables as the game starts them, on an engine of their own.
void withLocalization(const fs::path& folder, const std::function<void(plat::Localization&)>& check) {
    test::Harness h;
    plat::Localization::Options o;
    o.folder = folder / "locale";
    o.systemLanguage = "en-US";
    auto& loc = h.engine().addSystem<plat::Localization>(std::move(o));
    auto task = loc.initialize();
    EXPECT_TRUE(h.runUntil([&] { return task.isDone(); }, 10));
    check(loc);
}

const std::vector<DataFile>& dataFiles() {
    static const std::vector<DataFile> all = {
        {"MapLayouts", [] { return asset("maps/layouts.json"); }, "maps/layouts.json",
         R"({"maps": {"MapXmas": {"width": "wide", "icons": []}}})",
         [](const fs::path& folder) {
             return thrownBy([&] { game::MapLayout::load(folder, game::MapType::MapXmas); });
         },
         true},
        {"ConsentTexts", [] { return asset(game::UserConsentLocalization::kFile); },
         game::UserConsentLocalization::kFile, R"({"localizations": {"en": "Accept"}})",
         [](const fs::path& folder) {
             auto texts = game::UserConsentLocalization::load(folder);
             texts->onEnabled();
             EXPECT_EQ(texts->current().GDPRAcceptButton, "Accept"); // the English stand-in
             return Read{};
         },
         false},
        {"Settings", [] { return asset("settings.json"); }, "settings.json", R"("web")",
         [](const fs::path& folder) {
             EXPECT_FALSE(plat::Settings::load(folder).loaded());
             return Read{};
         },
         false},
        {"LocaleList", [] { return asset("locale/locales.json"); }, "locale/locales.json",
         R"({"locales": [{"nativeName": "English"}]})",
         [](const fs::path& folder) {
             withLocalization(folder, [](plat::Localization& loc) {
                 EXPECT_EQ(loc.availableLocales().size(), 1u); // the fallback alone
             });
             return Read{};
         },
         false},
        {"LocaleTable", [] { return asset("locale/en.json"); }, "locale/en.json", R"({"texts": {}})",
         [](const fs::path& folder) {
             withLocalization(folder, [](plat::Localization& loc) {
                 EXPECT_FALSE(loc.getString("GameTexts", "gameTitle").has_value());
             });
             return Read{};
         },
         false},
        {"SoundManifest", [] { return asset("sounds/manifest.json"); }, "sounds/manifest.json",
         R"({"clips": 5})",
         [](const fs::path& folder) {
             test::Harness h;
             plat::AudioSystem::Options o;
             o.useDevice = false;
             o.soundsDir = folder / "sounds";
             auto& audio = h.engine().addSystem<plat::AudioSystem>(h.engine(), o);
             EXPECT_EQ(audio.clip("found")->duration(), 0.0f);
             return Read{};
         },
         false},
        {"Tetris", [] { return game::tetrisLayoutPath(); }, "tetris.json", R"({"objects": {}})",
         [](const fs::path& folder) {
             return built([&](plat::Engine& e) {
                 auto& canvas = e.createObject("Canvas");
                 canvas.addComponent<plat::Canvas>();
                 game::buildTetrisGame(e, game::LocationLayout::fromFile(folder / "tetris.json"), canvas);
             });
         },
         true},
        {"Runner", [] { return game::PlayRoom::runnerLayoutPath(); }, "runner.json", R"({"tunables": {}})",
         [](const fs::path& folder) {
             return built([&](plat::Engine& e) {
                 game::PlayRoom::buildRunnerGame(e, game::LocationLayout::fromFile(folder / "runner.json"),
                                                 game::PlayRoom::RunnerForm::PlayRoom);
             });
         },
         true},
        {"LocationLayout", [] { return game::backyardLayoutPath(); }, "backyard.json", R"({"objects": {}})",
         [](const fs::path& folder) {
             return built([&](plat::Engine& e) {
                 game::buildBackyard(e, game::LocationLayout::fromFile(folder / "backyard.json"));
             });
         },
         true},
        {"PlayRoom", [] { return game::PlayRoom::PlayRoomScene::layoutPath(); }, "playroom.json",
         R"({"objects": {}})",
         [](const fs::path& folder) {
             return built(
                 [&](plat::Engine& e) { game::PlayRoom::PlayRoomScene::build(e, folder / "playroom.json"); });
         },
         true},
    };
    return all;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The file at its place under folder, damaged as variant says.
void damage(const DataFile& file, const Variant& variant, const fs::path& folder) {
    const fs::path at = folder / file.place;
    fs::create_directories(at.parent_path());
    const std::string good = bytesOf(file.original());
    ASSERT_FALSE(good.empty()) << file.original();
    write(at, good);
    if (std::string(variant.name) == "WrongShape") {
        write(at, file.wrongShape);
    } else {
        variant.make(at, good);
    }
}

std::size_t logLinesWith(const std::string& fragment) {
    std::size_t n = 0;
    for (const auto& line : plat::Log::recent()) {
        n += line.find(fragment) != std::string::npos ? 1 : 0;
    }
    return n;
}

// ---- each reader, with each bad variant

using ReadCase = std::tuple<std::size_t, std::size_t>; // file, variant (the last: its wrong shape)

std::string caseName(const ::testing::TestParamInfo<ReadCase>& info) {
    const auto [f, v] = info.param;
    return std::string(dataFiles()[f].name) + "_" +
           (v < variants().size() ? variants()[v].name : "WrongShape");
}

class DataFileReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DataFileReadTest, GivesALineNamingTheFileAndItsDefaultOrAThrowForTheSceneBuilder) {
    const auto [f, v] = GetParam();
    const DataFile& file = dataFiles()[f];
    const Variant wrong{"WrongShape", {}};
    const Variant& variant = v < variants().size() ? variants()[v] : wrong;
    test::TempDir folder;
    damage(file, variant, folder.path());
    plat::Log::clearRecent();
    const Read r = file.read(folder.path());
    const std::string path = (folder.path() / file.place).string();
    if (file.throws) {
        EXPECT_NE(r.thrown.find(path), std::string::npos) << r.thrown;
    } else {
        EXPECT_EQ(r.thrown, "");
        EXPECT_GE(logLinesWith(path), 1u) << "no line names " << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DataFileReadTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, dataFiles().size()),
                                            ::testing::Range<std::size_t>(0, variants().size() + 1)),
                         caseName);

// ---- the game started with a bad file among its data

// A copy of the game's runtime data to damage.
class AssetsCopy {
public:
    AssetsCopy() { fs::copy(GAME_ASSETS_DIR, dir_.path(), fs::copy_options::recursive); }
    const fs::path& path() const { return dir_.path(); }

private:
    test::TempDir dir_;
};

using BootCase = std::tuple<std::size_t, const char*>; // a file read at start, a variant's name

class BadStartFileTest : public ::testing::TestWithParam<BootCase> {};

TEST_P(BadStartFileTest, TheGameStartsWithItsDefaultsOrEndsWithOneLineAndExitCodeTwo) {
    const auto [f, variantName] = GetParam();
    const DataFile& file = dataFiles()[f];
    const Variant* variant = nullptr;
    for (const Variant& v : variants()) {
        variant = std::string(v.name) == variantName ? &v : variant;
    }
    ASSERT_NE(variant, nullptr);
    AssetsCopy assets;
    damage(file, *variant, assets.path());
    const std::string path = (assets.path() / file.place).string();
    plat::Log::clearRecent(); // the settings are read as the services are installed
    test::GameHarness h(1234, assets.path());
    if (!file.throws) {
        EXPECT_NE(test::bootMainSceneToChooser(h), nullptr);
        EXPECT_GE(logLinesWith(path), 1u);
        EXPECT_FALSE(h.engine().quitRequested());
        return;
    }
    // Without its maps the main scene cannot be built: nothing to play, so the run ends.
    game::PlayerPrefs::SetInt(game::GameInitialization::IS_CUT_SCENE_SHOW, 1);
    game::bootGame(h.engine());
    ASSERT_TRUE(h.runUntil(
        [&] {
            test::acceptConsentWindow(h);
            return h.engine().quitRequested();
        },
        900));
    EXPECT_EQ(h.engine().exitCode(), game::kSceneNotBuiltExitCode);
    EXPECT_EQ(logLinesWith(path), 1u);
    EXPECT_TRUE(plat::Log::contains("the scene 'MainScene' cannot be built: " + path));
}

std::string bootCaseName(const ::testing::TestParamInfo<BootCase>& info) {
    return std::string(dataFiles()[std::get<0>(info.param)].name) + "_" + std::get<1>(info.param);
}

// The files the start reads from the data folder: the first six.
INSTANTIATE_TEST_SUITE_P(Files, BadStartFileTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, 6),
                                            ::testing::Values("CutInHalf", "Folder", "Unreadable")),
                         bootCaseName);

// ---- a scene that cannot be built when the player opens it

// The play room from the chooser with its layout damaged: the error dialog shows over the part
// chooser, which the main scene comes back with, and its button closes it.
class BadPlayRoomTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BadPlayRoomTest, TheErrorDialogShowsOverTheChooserAndClosesOnItsButton) {
    const DataFile& tetris = dataFiles().back();
    ASSERT_EQ(std::string(tetris.name), "PlayRoom");
    test::TempDir folder;
    const Variant wrong{"WrongShape", {}};
    const Variant* variant = &wrong;
    for (const Variant& v : variants()) {
        variant = std::string(v.name) == GetParam() ? &v : variant;
    }
    damage(tetris, *variant, folder.path());
    const std::string path = (folder.path() / tetris.place).string();

    test::GameHarness h;
    plat::Engine& e = h.engine();
    h.initLocalization();
    game::DataManager::SaveLocationCompleted(game::LocName::BedRoom, true); // the play room is open
    ASSERT_NE(test::bootMainSceneToChooser(h), nullptr);
    game::PlayRoom::PlayRoomScene::registerIn(e.system<plat::AssetStore>(), folder.path() / tetris.place);
    plat::Log::clearRecent();
    test::ContentDriver driver(h);
    driver.click(*e.findObject("PlayroomButton"));

    auto dialogUp = [&] {
        plat::GameObject* ok = e.findObject("OkButton");
        auto* packs = e.findObjectOfType<game::PackageMenu>();
        return ok && packs && packs->gameObject().activeInHierarchy() && !e.findObject("LoadingScreen");
    };
    ASSERT_TRUE(driver.runUntil(dialogUp, 10.0f));
    EXPECT_TRUE(plat::Log::contains("the scene 'PlayRoomScene' cannot be built: "));
    EXPECT_GE(logLinesWith(path), 1u);
    EXPECT_FALSE(e.quitRequested());
    ASSERT_TRUE(driver.runUntil([&] { return e.findObjectOfType<game::DialogOnWire>()->isSettled(); }, 5.0f));
    EXPECT_EQ(test::touchProblem(h, *e.findObject("OkButton")), "");
    driver.click(*e.findObject("OkButton"));
    ASSERT_TRUE(driver.runUntil([&] { return e.findObject("ErrorInfoDialog") == nullptr; }, 5.0f));
    plat::GameObject* playroom = e.findObject("PlayroomButton");
    ASSERT_NE(playroom, nullptr);
    EXPECT_TRUE(playroom->activeInHierarchy());
    EXPECT_EQ(e.findObjectOfType<game::PendingErrorDialog>(true), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Variants, BadPlayRoomTest,
                         ::testing::Values("Empty", "CutInHalf", "Folder", "WrongShape"));

} // namespace
