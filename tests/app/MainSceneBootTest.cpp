#include "support/MainSceneBoot.h"

#include "core/progress/ResourceManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdk/ServiceJournal.h"
#include "ui/map/Map.h"
#include "ui/map/MapMenu.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// Where a boot ended: what was logged and asked of the services, with the numbers (times, ids)
// left out, and the map it shows.
struct BootEnd {
    std::vector<std::string> lines;
    std::map<std::string, std::vector<std::string>> services;
    std::string map;
    std::uint64_t frames = 0;
};

BootEnd bootToMap(bool longFrames) {
    game::ResourceManager::ResetSingleton();
    plat::Log::clearRecent();
    test::GameHarness h;
    h.useLongFrames(longFrames);
    BootEnd end;
    game::MapMenu* menu = test::bootMainSceneToMap(h);
    EXPECT_NE(menu, nullptr);
    if (!menu) {
        return end;
    }
    const std::regex number("[0-9]+([.][0-9]+)?");
    for (const auto& line : plat::Log::recent()) {
        end.lines.push_back(std::regex_replace(line, number, "#"));
    }
    for (const auto& file : std::filesystem::directory_iterator(h.dataDir())) {
        if (file.path().extension() == ".jsonl") {
            for (const auto& entry : plat::ServiceJournal::read(file.path())) {
                end.services[file.path().filename().string()].push_back(
                    std::regex_replace(entry.dump(), number, "#"));
            }
        }
    }
    end.map = menu->currentOpenedMap->gameObject().name();
    end.frames = h.engine().time().frameCount();
    game::ResourceManager::ResetSingleton();
    return end;
}

// The boot's waits pass in long frames: the game logs, asks the services and shows the same as
// when it boots frame by frame, in far fewer frames.
TEST(MainSceneBootTest, InLongFramesTheBootEndsAsFrameByFrame) {
    const BootEnd everyFrame = bootToMap(false);
    const BootEnd longFrames = bootToMap(true);
    EXPECT_EQ(longFrames.lines, everyFrame.lines);
    EXPECT_EQ(longFrames.services, everyFrame.services);
    EXPECT_TRUE(everyFrame.services.count("analytics.jsonl") &&
                everyFrame.services.count("remoteconfig.jsonl"));
    EXPECT_EQ(longFrames.map, everyFrame.map);
    EXPECT_FALSE(longFrames.map.empty());
    EXPECT_LT(longFrames.frames * 2, everyFrame.frames);
}

} // namespace
