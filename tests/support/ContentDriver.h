#pragma once

#include "data/LocName.h"
#include "interaction/gestures/SwipeDirection.h"
#include "support/Harness.h"
#include "support/PointerDriver.h"
#include "support/ScreenChecks.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class GameObject;
}

namespace test {

// The player's gestures on a location's objects, through real pointer events at the centre of
// each object's collider, and the waits between them. Like the player, it touches only what is
// drawn and big enough for a finger: a touch at an object that is not drawn at that point, is
// covered there by another, or is a target under 32 x 32 px at 1280 x 720 fails the test naming
// it, and is not made. While screen checks are on, the whole screen passes them before each touch,
// so every step of a chain leaves a screen a player can play.
class ContentDriver {
public:
    // Past the gesture detector's double-click window, so two taps stay two clicks.
    static constexpr float kPauseAfterTap = 0.45f;
    static constexpr float kSwipeLength = 1.0f;
    static constexpr int kSwipeFrames = 3;
    static constexpr int kDragFrames = 12;

    explicit ContentDriver(Harness& harness) : harness_(&harness), pointer_(harness) {}

    PointerDriver& pointer() { return pointer_; }
    // Items the player sees as another object (see ScreenCheckOptions::seenAs).
    void seeAs(SeenAs seenAs);

    // Screen checks before every touch, with these options (the scope follows what is open:
    // change it through screen()); settle runs first, to let effects that pass over the screen end.
    void checkScreenBeforeEachTouch(ScreenCheckOptions options, std::function<void()> settle = {});
    void stopCheckingScreen() { checking_.reset(); }
    // The options of the running checks (the seenAs of seeAs when none run).
    ScreenCheckOptions& screen();

    void tap(const std::string& object);
    // A tap with no pause after it, for a game played in time.
    void tapNow(const std::string& object);
    void doubleTap(const std::string& object);
    void swipe(const std::string& object, game::SwipeDirection direction);
    void drag(const std::string& object, const std::string& target);
    // A drag of the object to a world point (for items held off the finger, or targets that are
    // only pictures).
    void dragTo(const std::string& object, glm::vec2 world);
    // A drag let go on the target's pivot, where the target must be what is drawn on top (for
    // targets that are only pictures, such as a slot).
    void dragOnto(const std::string& object, const std::string& target);
    void hold(const std::string& object, float seconds);
    // Shakes the phone as the desktop does: the shake key held for seconds.
    void shake(float seconds);
    // One stroke through the objects' centres: pressed on the first, moved along each leg in
    // framesPerLeg frames, released on the last (a figure drawn over dots).
    void drawThrough(const std::vector<std::string>& objects, int framesPerLeg = 10);
    // A press and a release at a screen point (game-area pixels, origin bottom left).
    void click(glm::vec2 screen);
    // Clicks a button, toggle or map icon at the centre of its rect.
    void click(const plat::GameObject& element);
    // Clicks the location's icon on the open map and plays until the location is shown; false
    // when it never is.
    bool openLocationFromMap(game::LocName location);
    // From the booted map with the police room done: opens the Backyard, closes its opening line
    // and feeds the goose until the egg is laid; false when a step fails.
    bool playBackyardToTheEgg();
    // Closes the open speech line with taps on its window; false when none closes.
    bool closeSpeech();
    // Closes the open speech cloud of that object with taps on it; false when it stays open.
    bool closeCloud(const std::string& cloud);
    // Steps frames until the predicate holds; false after maxSeconds.
    bool runUntil(const std::function<bool()>& predicate, float maxSeconds = 30.0f);

    // What the player sees of an active object: whether it is shown, the picture its sprite or
    // skeleton shows and the text it writes (empty when it writes none).
    bool shown(const std::string& object) const;
    std::string pictureOf(const std::string& object) const;
    std::string textOf(const std::string& object) const;
    // Where the object is, in world units (its transform's position).
    glm::vec2 at(const std::string& object) const;

private:
    // The object as the player sees it, or null (the test failed) when it is not visible there.
    const plat::GameObject* touchable(const std::string& object);
    // Drags the object to a world point; fails the test when the point is off the game area.
    void dragWithin(const std::string& object, glm::vec2 world);
    // The whole screen, or only what lies below modal (a speech line to close).
    void checkScreen(const plat::GameObject* modal = nullptr);

    Harness* harness_;
    PointerDriver pointer_;
    SeenAs seenAs_;
    ScreenCheckOptions unchecked_;
    std::optional<ScreenCheckOptions> checking_;
    std::function<void()> settle_;
};

} // namespace test
