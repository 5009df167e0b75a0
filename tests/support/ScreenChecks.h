#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

namespace plat {
class GameObject;
}

namespace test {

class GameHarness;

// Items a player sees as (or together with) other objects while their own picture is hidden or
// worn by them: the squirrel is its moving skeleton, the dog carries the bone in its mouth. Item
// name to the names of what shows at its touch point.
using SeenAs = std::map<std::string, std::vector<std::string>>;

// What the player sees, read from the null backend's records of a real frame:
// - every enabled touchable (button, toggle, dropdown, map icon, an item with its collider on) is
//   drawn inside the game area, and the topmost element drawn at its touch point is its own;
// - no two runs of text overlap, each text lies inside its box and its clip, and reads at a
//   contrast of at least 4.5:1 against what is drawn under it;
// - a touch target is at least 32 x 32 px at 1280 x 720.
// Each problem names the object by its path.
struct ScreenCheckOptions {
    // Only touchables and texts below these objects (the open dialog, the speech window); all when
    // empty.
    std::vector<const plat::GameObject*> scope;
    bool touchables = true;
    bool texts = true;
    SeenAs seenAs;
};

// The "seenAs" entries of a location layout's objects (a name or a list of names).
SeenAs seenAsIn(const std::filesystem::path& layoutFile);

std::vector<std::string> screenProblems(GameHarness& h, const ScreenCheckOptions& options = {});

// The touch point of an object as the checks and the content driver use it, in screen pixels of
// the game area (origin bottom left): the centre of its rect, or of its collider through the main
// camera. False when it has neither.
bool touchPointOf(const plat::GameObject& go, glm::vec2& screen);

// Why a touch at the object's touch point would not reach what the player sees of it (not drawn
// there, drawn outside the game area, covered by another object, both named, or a target under
// 32 x 32 px at 1280 x 720); empty when it would.
std::string touchProblem(GameHarness& h, const plat::GameObject& go, const SeenAs& seenAs = {});

// Why the player would not see the object at a screen point (game-area pixels, origin bottom left):
// the point lies outside the game area or another object is drawn on top there; empty when seen.
std::string seenAtProblem(GameHarness& h, const plat::GameObject& go, glm::vec2 screen,
                          const SeenAs& seenAs = {});

// Why a pointer cannot reach a screen point: it lies outside the game area; empty when inside.
std::string offScreenProblem(GameHarness& h, glm::vec2 screen);

// "Canvas/MapMenu/BackButton".
std::string pathOf(const plat::GameObject& go);

} // namespace test

// The screen as drawn now passes every check (a frame is drawn first).
#define EXPECT_SCREEN_OK(harness, ...)                                                                       \
    do {                                                                                                     \
        for (const std::string& problem_ : ::test::screenProblems(harness, ##__VA_ARGS__)) {                 \
            ADD_FAILURE() << problem_;                                                                       \
        }                                                                                                    \
    } while (0)
