#pragma once

#include "platform/backend/AppRunner.h"
#include "platform/scene/Engine.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace test {

// A temporary folder removed with the fixture.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Drives the real frame loop headless with a fixed frame time.
class Harness {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // For stretches of game time no test watches, such as the boot: the longest frame the game
    // steps, so the same code runs as on a slow machine, in a sixth of the frames.
    static constexpr float kLongFrameTime = plat::AppRunner::kLongestFrame;

    // Runtime data from assetsDir, or from the game's own assets folder when it is empty.
    explicit Harness(std::uint64_t seed = 1234, const std::filesystem::path& assetsDir = {});
    virtual ~Harness();

    plat::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return data_.path(); }

    void step(int frames = 1);
    // Steps frames until the scaled clock has advanced by at least seconds.
    void runFor(float seconds);
    // Steps until the predicate holds; false when it still does not after maxFrames.
    bool runUntil(const std::function<bool()>& predicate, int maxFrames = 60 * 60);
    // As runUntil, in long frames; false when the predicate still does not hold after maxSeconds.
    bool fastForwardUntil(const std::function<bool()>& predicate, float maxSeconds);
    // Off, fastForwardUntil steps ordinary frames, so a test can compare the two.
    void useLongFrames(bool on) { longFrames_ = on; }

private:
    bool stepUntil(const std::function<bool()>& predicate, int maxFrames, float frameTime);

    TempDir data_;
    std::unique_ptr<plat::Engine> engine_;
    bool longFrames_ = true;
};

} // namespace test

namespace plat {
class NullBackend;
class RenderBackend;
} // namespace plat

namespace test {

// The harness with every headless platform service installed, as the game runs them: the null
// renderer (1280 x 720, its draw records readable), preferences in the temporary data folder,
// offline web recorders, no sound device, input and collider world.
//
// Frames are laid out but not drawn: a frame is drawn when a test looks at it, by the screen
// checks or through backend(). drawEveryFrame(true) draws each frame as the game does.
class GameHarness : public Harness {
public:
    explicit GameHarness(std::uint64_t seed = 1234);
    // With another renderer (a real window under SDL's offscreen driver).
    GameHarness(std::uint64_t seed, std::unique_ptr<plat::RenderBackend> renderer);
    // Reading its runtime data from another folder (a copy with a file damaged, say).
    GameHarness(std::uint64_t seed, const std::filesystem::path& assetsDir);
    void drawEveryFrame(bool on);
    // The null backend holding the current frame's records (drawn now when the loop skipped it).
    plat::NullBackend& backend();
    // The null backend's records, or null under another renderer.
    plat::NullBackend* recorder();
    // Loads the string tables (a frame or two) so texts can be read.
    void initLocalization();

private:
    GameHarness(std::uint64_t seed, const std::filesystem::path& assetsDir,
                std::unique_ptr<plat::RenderBackend> renderer);
};

} // namespace test
