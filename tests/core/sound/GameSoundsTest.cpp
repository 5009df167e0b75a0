#include "BuildPaths.h"
#include "core/progress/DataManager.h"
#include "core/sound/SoundManager.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/LocationCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "support/ContentDriver.h"
#include "support/Harness.h"
#include "support/MainSceneBoot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

using Voice = plat::AudioClip::Voice;
using plat::ClipRole;

nlohmann::json manifestClips() {
    std::ifstream in(std::filesystem::path(GAME_ASSETS_DIR) / "sounds" / "manifest.json");
    return nlohmann::json::parse(in).at("clips");
}

// Whatever code asks for a clip while the game boots to its map and builds each listed location
// finds it in the manifest, so a new name cannot slip in as a silent clip of no length.
TEST(GameSoundsTest, TheManifestListsEveryClipTheGameAsksFor) {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    ASSERT_NE(test::bootMainSceneToMap(h), nullptr); // the boot lists the catalogue
    game::SoundManager::shared();                    // both sound tables
    for (const auto& entry : game::locationCatalogue()) {
        plat::Engine::Batch batch(e);
        e.destroy(entry.build(e));
    }
    h.step();
    EXPECT_EQ(e.system<plat::AudioSystem>().unlistedClips(), std::vector<std::string>{});
}

// A clip named twice would silently take its last entry; merges of the manifest make that easy.
TEST(GameSoundsTest, TheManifestNamesEachClipOnce) {
    std::ifstream in(std::filesystem::path(GAME_ASSETS_DIR) / "sounds" / "manifest.json");
    std::vector<std::set<std::string>> open;
    std::vector<std::string> twice;
    (void)nlohmann::json::parse(in, [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            open.emplace_back();
        } else if (event == Event::object_end) {
            open.pop_back();
        } else if (event == Event::key && !open.back().insert(parsed.get<std::string>()).second) {
            twice.push_back(parsed.get<std::string>());
        }
        return true;
    });
    EXPECT_EQ(twice, std::vector<std::string>{});
}

TEST(GameSoundsTest, EveryManifestClipHasALengthAndARole) {
    const auto clips = manifestClips();
    for (const auto& [name, clip] : clips.items()) {
        ASSERT_TRUE(clip.is_object()) << name;
        EXPECT_GT(clip.value("length", 0.0f), 0.0f) << name;
        const auto role = plat::clipRoleFromName(clip.value("role", ""));
        EXPECT_TRUE(role && *role != ClipRole::None) << name << " has no known role";
    }
}

// A location layout keeps its sound lengths beside its code; they must not drift from the
// manifest, which the builder's lengths override.
TEST(GameSoundsTest, LayoutSoundLengthsAgreeWithTheManifest) {
    const auto clips = manifestClips();
    int layouts = 0;
    // The story's locations, the play room and its games, and the developer test rooms.
    const std::filesystem::path src = game::layoutDir();
    for (const auto& dir : {src / "locations", src / "playroom", src / "devtools"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(dir)) {
            if (file.path().extension() != ".json") {
                continue;
            }
            std::ifstream in(file.path());
            const auto layout = nlohmann::json::parse(in);
            ++layouts;
            const auto sounds = layout.value("sounds", nlohmann::json::object());
            for (const auto& [name, length] : sounds.items()) {
                ASSERT_TRUE(clips.contains(name)) << name << " of " << file.path();
                EXPECT_FLOAT_EQ(clips[name].value("length", 0.0f), length.get<float>())
                    << name << " of " << file.path();
            }
        }
    }
    EXPECT_GT(layouts, 0);
}

// Played as the player plays it, with no sound files: touches and finds are heard as their
// roles' tones, and the location's music stays silent.
TEST(GameSoundsTest, WithoutFilesTouchesAndFindsPlayTonesAndMusicIsSilent) {
    test::GameHarness h;
    plat::Engine& e = h.engine();
    game::DataManager::SaveLocationCompleted(game::LocName::PoliceRoom, true);
    ASSERT_NE(test::bootMainSceneToMap(h), nullptr);
    test::ContentDriver play(h);
    ASSERT_TRUE(play.playBackyardToTheEgg());
    play.tap("Egg");

    const auto& played = e.system<plat::AudioSystem>().played();
    auto heard = [&](const std::string& clip) {
        auto it = std::find_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; });
        return it == played.end() ? std::optional<plat::AudioSystem::Played>{} : *it;
    };
    struct Expected {
        const char* clip;
        Voice voice;
        ClipRole role;
    };
    for (const Expected& x : {Expected{"backyardMusic", Voice::Silent, ClipRole::Music},
                              Expected{"wheatScattered", Voice::Tone, ClipRole::Swipe},
                              Expected{"found", Voice::Tone, ClipRole::Found}}) {
        const auto p = heard(x.clip);
        ASSERT_TRUE(p) << x.clip << " was not played";
        EXPECT_EQ(p->voice, x.voice) << x.clip;
        EXPECT_EQ(p->role, x.role) << x.clip;
    }
}

} // namespace
