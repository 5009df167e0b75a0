/*
 * Keeps a single layouts path in a function-local static, which starts as the build's
 * GAME_LAYOUTS_DIR on first use and changes for later calls through setLayoutDir.
 */
#include "interaction/layout/LocationLayoutDir.h"

#include "BuildPaths.h"

#include <utility>

namespace game {

namespace {

std::filesystem::path& current() {
    static std::filesystem::path dir = std::filesystem::path(GAME_LAYOUTS_DIR);
    return dir;
}

} // namespace

std::filesystem::path layoutDir() {
    return current();
}

std::filesystem::path locationLayoutDir() {
    return current() / "locations";
}

void setLayoutDir(std::filesystem::path dir) {
    current() = std::move(dir);
}

} // namespace game
