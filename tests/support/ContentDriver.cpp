/*
 * Turns a test's named objects into pointer events and refuses those a player could not make. The
 * gestures that name an object pass through touchable, which runs the screen checks, finds the
 * active object and asks whether it can be seen and hit; a failure is recorded and the gesture is
 * dropped. Visibility is judged only when the harness is a GameHarness with a recorder, otherwise
 * being active is enough. The speech methods check the screen with the speech as modal and leave
 * the closing to SpeechDriver, and the waits come down to stepping the harness.
 */
#include "support/ContentDriver.h"

#include "core/assets/LoadingScreen.h"
#include "core/hub/GameManager.h"
#include "core/run/Game.h"
#include "core/run/Location.h"
#include "locations/part1/backyard/BackyardScene.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/PointerInput.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "support/ScreenChecks.h"
#include "support/SpeechDriver.h"
#include "ui/map/Map.h"
#include "ui/map/MapIcon.h"
#include "ui/map/MapMenu.h"
#include "ui/map/MapXmas.h"
#include "ui/narrative/CharacterNarrative.h"
#include "ui/narrative/CharacterNarrativeController.h"
#include "ui/narrative/NarrativeCloud.h"

#include <cmath>
#include <gtest/gtest.h>

namespace test {

// The map is kept twice: seenAs_ is what touchable and dragOnto judge by, and the copy in
// unchecked_ is what screen() hands out while no checks run. Options of checks already running are
// left as they were.
void ContentDriver::seeAs(SeenAs seenAs) {
    seenAs_ = std::move(seenAs);
    unchecked_.seenAs = seenAs_;
}

void ContentDriver::checkScreenBeforeEachTouch(ScreenCheckOptions options, std::function<void()> settle) {
    checking_ = std::move(options);
    settle_ = std::move(settle);
}

ScreenCheckOptions& ContentDriver::screen() {
    // The reference may point into the optional, so it must not be kept past stopCheckingScreen.
    return checking_ ? *checking_ : unchecked_;
}

void ContentDriver::checkScreen(const plat::GameObject* modal) {
    auto* game = dynamic_cast<GameHarness*>(harness_);
    if (!checking_ || !game || !game->recorder()) {
        return;
    }
    // Settling comes before the options are copied, so a scope that settle_ changes through
    // screen() already counts for this check.
    if (settle_) {
        settle_();
    }
    // A copy, so that the narrowed scope and the skipped texts last for this one check and do not
    // stay in checking_.
    ScreenCheckOptions options = *checking_;
    if (modal) {
        // A line the player closes before anything else; its letters, still fading in and
        // typing, are the speech window's own tests' to judge.
        options.scope = {modal};
        options.texts = false;
    }
    for (const std::string& problem : screenProblems(*game, options)) {
        // Each problem is a non-fatal failure, so all of them are reported and the touch is still
        // tried.
        ADD_FAILURE() << "before a touch: " << problem;
    }
}

const plat::GameObject* ContentDriver::touchable(const std::string& object) {
    // Runs before the lookup because settle_ may play frames, and the object could appear or
    // vanish in them.
    checkScreen();
    const plat::GameObject* go = harness_->engine().findObject(object);
    if (!go) {
        ADD_FAILURE() << "no active object named " << object;
        return nullptr;
    }
    if (auto* game = dynamic_cast<GameHarness*>(harness_); game && game->recorder()) {
        if (const std::string problem = touchProblem(*game, *go, seenAs_); !problem.empty()) {
            ADD_FAILURE() << "not touched: " << problem;
            return nullptr;
        }
    }
    return go;
}

void ContentDriver::tap(const std::string& object) {
    if (!touchable(object)) {
        return;
    }
    pointer_.tapObject(object);
    harness_->runFor(kPauseAfterTap);
}

// Drops the pause but keeps touchable, so an object that is covered or missing still fails the
// test.
void ContentDriver::tapNow(const std::string& object) {
    if (touchable(object)) {
        pointer_.tapObject(object);
    }
}

void ContentDriver::click(glm::vec2 screen) {
    plat::PointerInput& input = pointer_.input();
    // Press and release are each followed by a step, so the game gets to handle the press before
    // the release arrives.
    input.pointerPressed(screen);
    harness_->step();
    input.pointerReleased(screen);
    harness_->step();
}

void ContentDriver::click(const plat::GameObject& element) {
    // Elements are judged without seenAs_ and without the whole-screen check, unlike objects
    // touched by name.
    if (auto* game = dynamic_cast<GameHarness*>(harness_); game && game->recorder()) {
        if (const std::string problem = touchProblem(*game, element); !problem.empty()) {
            ADD_FAILURE() << "not clicked: " << problem;
            return;
        }
    }
    click(plat::RectTransform::of(const_cast<plat::GameObject&>(element)).screenRect().center());
}

bool ContentDriver::openLocationFromMap(game::LocName location) {
    game::GameManager* gm = game::GameManager::shared();
    game::MapMenu* menu = gm ? gm->mapMenu.get() : nullptr;
    // The New Year map opens over the chooser or the map screen, on its own.
    game::Map* xmas = gm ? gm->mapXmas.get() : nullptr;
    // An active New Year map wins over the menu's current map. With no menu and no New Year map
    // the result is null, which the next test reports.
    game::Map* map = xmas && xmas->gameObject().activeInHierarchy() ? xmas
                     : menu                                         ? menu->currentOpenedMap.get()
                                                                    : nullptr;
    if (!menu || !map) {
        ADD_FAILURE() << "no map is open";
        return false;
    }
    const game::MapIcon* icon = nullptr;
    for (auto& i : map->icons) {
        // Empty icon slots are skipped. The loop does not stop at a match, so with two icons for
        // one location the last is clicked.
        if (i && i->locName == location) {
            icon = i.get();
        }
    }
    if (!icon) {
        ADD_FAILURE() << "the open map has no icon for " << game::toString(location);
        return false;
    }
    click(icon->gameObject());
    // Shown means that the wanted location is the current one and active, the map menu is hidden,
    // and no loading screen covers it. The New Year map must be hidden too, but only if the click
    // was made on it. A timeout adds no failure here, so the caller has to test the result.
    const bool shown = runUntil(
        [&] {
            game::Location* loc = gm->game() ? gm->game()->location() : nullptr;
            const bool covered = gm->loadingScreen && gm->loadingScreen->gameObject().activeSelf();
            return loc && loc->locName() == location && loc->gameObject().activeSelf() &&
                   !menu->gameObject().activeSelf() && (map != xmas || !xmas->gameObject().activeSelf()) &&
                   !covered;
        },
        30.0f);
    harness_->runFor(0.2f);
    return shown;
}

bool ContentDriver::playBackyardToTheEgg() {
    // Replaces whatever seeAs set before, and the backyard's map stays in force after the return.
    seeAs(seenAsIn(game::backyardLayoutPath()));
    if (!openLocationFromMap(game::LocName::Backyard) || !closeSpeech()) {
        return false;
    }
    tap("WheatBag");
    return runUntil([&] { return harness_->engine().findObject("Egg") != nullptr; });
}

void ContentDriver::doubleTap(const std::string& object) {
    if (!touchable(object)) {
        return;
    }
    // The centre is read once, so both taps land on the same point even if the first one moves the
    // object. No pause goes between them, which lets them count as a double click.
    const glm::vec2 at = pointer_.centreOf(object);
    pointer_.tap(at);
    pointer_.tap(at);
    harness_->runFor(kPauseAfterTap);
}

void ContentDriver::swipe(const std::string& object, game::SwipeDirection direction) {
    glm::vec2 d{0.0f};
    switch (direction) {
    case game::SwipeDirection::up:
        d = {0.0f, 1.0f};
        break;
    case game::SwipeDirection::down:
        d = {0.0f, -1.0f};
        break;
    case game::SwipeDirection::right:
        d = {1.0f, 0.0f};
        break;
    case game::SwipeDirection::left:
        d = {-1.0f, 0.0f};
        break;
    }
    if (!touchable(object)) {
        return;
    }
    const glm::vec2 from = pointer_.centreOf(object);
    // The stroke is in world units with y upwards: an up swipe from (2, 1) ends at (2, 2), as
    // kSwipeLength is 1.
    pointer_.drag(from, from + d * kSwipeLength, kSwipeFrames);
    harness_->runFor(kPauseAfterTap);
}

void ContentDriver::drag(const std::string& object, const std::string& target) {
    if (!touchable(object)) {
        return;
    }
    // Only the dragged object has to be touchable. The target merely supplies its centre, read
    // after the checks have had their chance to play frames.
    dragWithin(object, pointer_.centreOf(target));
}

void ContentDriver::dragTo(const std::string& object, glm::vec2 world) {
    if (!touchable(object)) {
        return;
    }
    dragWithin(object, world);
}

void ContentDriver::dragOnto(const std::string& object, const std::string& target) {
    if (!touchable(object)) {
        return;
    }
    const plat::GameObject* go = harness_->engine().findObject(target);
    if (!go) {
        ADD_FAILURE() << "no active object named " << target;
        return;
    }
    // Aims at the transform's position and not at a collider's centre, so the target needs no
    // collider.
    const glm::vec2 world(go->transform().position());
    if (auto* game = dynamic_cast<GameHarness*>(harness_); game && game->recorder()) {
        const std::string problem = seenAtProblem(*game, *go, pointer_.toScreen(world), seenAs_);
        if (!problem.empty()) {
            ADD_FAILURE() << "not dropped on " << target << ": " << problem;
            return;
        }
    }
    dragWithin(object, world);
}

void ContentDriver::drawThrough(const std::vector<std::string>& objects, int framesPerLeg) {
    // The whole path is gathered before the press, so one untouchable object means that nothing is
    // drawn. A name may come twice: five names with the last equal to the first make a closed
    // figure of four legs.
    std::vector<glm::vec2> path;
    for (const std::string& object : objects) {
        if (!touchable(object)) {
            return;
        }
        path.push_back(pointer_.centreOf(object));
    }
    if (path.empty()) {
        return;
    }
    pointer_.dragPath(path, framesPerLeg);
    harness_->runFor(kPauseAfterTap);
}

void ContentDriver::dragWithin(const std::string& object, glm::vec2 world) {
    // A mouse lets go inside the window; a point past its edge is a drop no player can make.
    if (auto* game = dynamic_cast<GameHarness*>(harness_); game && game->recorder()) {
        if (const std::string problem = offScreenProblem(*game, pointer_.toScreen(world)); !problem.empty()) {
            ADD_FAILURE() << "not dragged: " << object << " let go at " << problem;
            return;
        }
    }
    pointer_.dragObject(object, world, kDragFrames);
    // A drop gets a single step and not kPauseAfterTap, so callers wait for its effect themselves.
    harness_->step();
}

void ContentDriver::hold(const std::string& object, float seconds) {
    if (!touchable(object)) {
        return;
    }
    pointer_.holdObject(object, seconds);
    harness_->step();
}

void ContentDriver::shake(float seconds) {
    auto* input = harness_->engine().findSystem<plat::PointerInput>();
    // The key comes from the accelerometer's own setting, with S used when the engine has no
    // pointer input.
    pointer_.holdKey(input ? input->accelerometer().shakeKey() : std::string("S"), seconds);
}

bool ContentDriver::closeSpeech() {
    if (auto* speech = game::CharacterNarrativeController::Instance()) {
        // Once its cloud has faded in, as the player sees it.
        game::CharacterNarrative* window = speech->plainWindow();
        plat::Image* cloud = window && window->isOpened() ? window->currentCloud() : nullptr;
        if (cloud) {
            // The wait is capped at a second and its result ignored; the line is closed even if
            // the cloud is not yet opaque.
            runUntil([cloud] { return cloud->color().a >= 1.0f; }, 1.0f);
        }
        checkScreen(&speech->gameObject());
    }
    const bool closed = SpeechDriver(*harness_).closeSpeech();
    harness_->step();
    return closed;
}

bool ContentDriver::closeCloud(const std::string& cloud) {
    plat::GameObject* go = harness_->engine().findObject(cloud);
    game::NarrativeCloud* c = go ? go->getComponent<game::NarrativeCloud>() : nullptr;
    if (!c) {
        ADD_FAILURE() << "no speech cloud named " << cloud;
        return false;
    }
    checkScreen(go);
    const bool closed = SpeechDriver(*harness_).closeCloud(*c);
    harness_->step();
    return closed;
}

bool ContentDriver::runUntil(const std::function<bool()>& predicate, float maxSeconds) {
    // Part of a frame rounds up, so a limit worth 2.5 frames allows 3 and a tiny positive one
    // still allows 1.
    return harness_->runUntil(predicate, static_cast<int>(std::ceil(maxSeconds / Harness::kFrameTime)));
}

bool ContentDriver::shown(const std::string& object) const {
    return harness_->engine().findObject(object) != nullptr;
}

std::string ContentDriver::pictureOf(const std::string& object) const {
    const plat::GameObject* go = harness_->engine().findObject(object);
    if (!go) {
        return {};
    }
    // A disabled or empty sprite renderer is passed over, so an object that has both shows its
    // skeleton's picture instead.
    if (auto* sr = go->getComponent<plat::SpriteRenderer>(); sr && sr->enabled() && sr->sprite()) {
        return sr->sprite()->picture;
    }
    if (auto* sk = go->getComponent<plat::SkeletonAnimation>()) {
        return sk->picture();
    }
    return {};
}

std::string ContentDriver::textOf(const std::string& object) const {
    const plat::GameObject* go = harness_->engine().findObject(object);
    if (!go) {
        return {};
    }
    // A TextMesh takes precedence over a Text, even when what it holds is empty.
    if (auto* mesh = go->getComponent<plat::TextMesh>()) {
        return mesh->text();
    }
    if (auto* text = go->getComponent<plat::Text>()) {
        return text->text();
    }
    return {};
}

glm::vec2 ContentDriver::at(const std::string& object) const {
    const plat::GameObject* go = harness_->engine().findObject(object);
    if (!go) {
        ADD_FAILURE() << "no active object named " << object;
        return glm::vec2(0.0f);
    }
    return glm::vec2(go->transform().position());
}

} // namespace test
