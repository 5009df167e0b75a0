/*
 * Plays the tunnel's closing scene as one routine, started by activate. It waits in turn for
 * Tolvan's arrival, a conversation, the light puzzle, the bomb's move, the explosion and the
 * flying rocks, then reports completion. The puzzle gets this object as its listener, and
 * isGameFinished carries its result back to the waiting routine. Missing scene objects or texts
 * skip their own step, and the scene goes on.
 */
#include "locations/part3/tunnel/LastItem_Tunnel.h"

#include "core/run/Location.h"
#include "core/sound/SoundManager.h"
#include "core/texts/INarrativeCloud.h"
#include "core/texts/LocationSpecificText.h"
#include "core/util/Extensions.h"
#include "locations/kit/ClipEnd.h"
#include "locations/part3/tunnel/LightMiniGame.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "playroom/common/NotImplemented.h"

#include <algorithm>
#include <numeric>

namespace game {

namespace {

void setShown(const plat::Handle<plat::GameObject>& h, bool shown) {
    if (plat::GameObject* go = h.get()) {
        go->setActive(shown);
    }
}

} // namespace

void LastItem_Tunnel::Initialize(Location* loc) {
    ItemLastElementToFind::Initialize(loc);
    isGameFinished = false;
    setShown(bombOnRock, false);
    if (plat::ParticleSystem* explosion = explosionParticles.get()) {
        explosion->gameObject().setActive(false);
    }
    if (plat::SkeletonAnimation* tolvan = tolvanAnim.get()) {
        tolvan->gameObject().setActive(false);
    }
    setShown(bombAtTolvan, false);
    setShown(bombMoving, false);
}

void LastItem_Tunnel::activate() {
    if (_pipelineStarted) {
        plat::Log::line("LOC__ the tunnel's clue pipeline runs already");
        return;
    }
    // Set before the routine starts, so another activation cannot run a second scene beside the
    // first.
    _pipelineStarted = true;
    startRoutine(StartCluePipeline());
}

void LastItem_Tunnel::OnGameFinished() {
    // StartCluePipeline polls this flag, and setting it is enough to move the scene on.
    isGameFinished = true;
}

void LastItem_Tunnel::OnGameOver() {
    PlayRoom::NotImplemented(ListenerName(), "OnGameOver");
}

plat::Routine LastItem_Tunnel::playOnce(const char* clip, bool backwards) {
    plat::SkeletonAnimation* tolvan = tolvanAnim.get();
    // With no animation the routine ends at once and the caller continues with its next step.
    if (!tolvan) {
        co_return;
    }
    const plat::TrackEntryRef entry = tolvan->setAnimation(0, clip, false);
    if (backwards && entry) {
        entry->setTimeScale(-1.0f); // from its end back to its start: Tolvan walks off
    }
    co_await clipEnd(entry);
}

plat::Routine LastItem_Tunnel::StartCluePipeline() {
    Location* loc = location();
    // Texts set on this object win over the location's own. If neither exists, both conversations
    // are skipped.
    const LocationSpecificText* texts = locSpecTexts ? locSpecTexts : (loc ? loc->DialogTexts() : nullptr);
    INarrativeCloud* cloud = tolvanNarrative.get();

    if (plat::SkeletonAnimation* tolvan = tolvanAnim.get()) {
        tolvan->gameObject().setActive(true);
    }
    co_await playOnce(APPEAR, false);

    setShown(bombAtTolvan, true);
    if (plat::SkeletonAnimation* tolvan = tolvanAnim.get()) {
        tolvan->setAnimation(0, IDLE, true);
    }
    if (loc && texts) {
        co_await loc->MakeConversation(
            cloud, false, {texts->tolvanBringsBombTunnel, texts->sheriffBeforeBombActivationTunnel});
    }

    setShown(bombAtTolvan, false);
    // The wait belongs inside this check: with no puzzle nothing here would raise isGameFinished
    // and the scene would stop for good.
    if (LightMiniGame* game = lightGame.get()) {
        game->StartGame(*this, {});
        co_await plat::WaitUntil{[this] { return isGameFinished; }};
    }

    setShown(bombMoving, true);
    if (loc && texts) {
        co_await loc->MakeConversation(cloud, true, {texts->sheriffAfterBombActivationTunnel});
    }
    co_await MoveBombToRock();

    setShown(bombOnRock, true);
    co_await playOnce(APPEAR, true);
    if (plat::SkeletonAnimation* tolvan = tolvanAnim.get()) {
        tolvan->gameObject().setActive(false);
    }
    co_await plat::WaitForSeconds{AFTER_LEAVE};

    setShown(bombOnRock, false);
    if (plat::ParticleSystem* explosion = explosionParticles.get()) {
        explosion->gameObject().setActive(true);
        explosion->play();
    }
    SoundManager::PlaySound(explosionSound, 1.0f);
    co_await plat::WaitForSeconds{AFTER_EXPLOSION};

    co_await flyTheRocks();
    co_await plat::WaitForSeconds{BEFORE_END};
    // Set before the callback, so a listener that asks isPipelineRunning already gets false.
    _completed = true;
    lastActionCompletedCallback.invoke(true);
}

plat::Routine LastItem_Tunnel::MoveBombToRock() {
    plat::GameObject* bomb = bombMoving.get();
    plat::GameObject* target = bombMoveTarget.get();
    if (!bomb || !target) {
        co_return;
    }
    bomb->setActive(true);
    auto& tweens = engine().tweens();
    tweens.move(*bomb, target->transform().position(), BOMB_MOVE).setEase(plat::Ease::OutSine);
    tweens.rotate(*bomb, target->transform().eulerAngles(), BOMB_MOVE).setEase(plat::Ease::OutSine);
    tweens.scale(*bomb, target->transform().localScale(), BOMB_MOVE).setEase(plat::Ease::OutSine);
    // The three tweens run side by side and are not awaited themselves. This wait matches their
    // shared length, so the bomb is hidden as it arrives.
    co_await plat::WaitForSeconds{BOMB_MOVE};
    bomb->setActive(false);
}

plat::Routine LastItem_Tunnel::flyTheRocks() {
    // Rocks and targets pair up by index, and the shorter list sets the count: 5 rocks with 4
    // targets move 4 rocks.
    const std::size_t n = std::min(rocksToMove.size(), rocksTarget.size());
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Only the order of launching is shuffled. Index i still picks both the rock and its target,
    // so the pairs stay intact.
    Extensions::Shuffle(order);
    auto& tweens = engine().tweens();
    plat::Random& random = engine().random();
    _longestFlight = 0.0f;
    for (std::size_t i : order) {
        plat::GameObject* rock = rocksToMove[i].get();
        plat::GameObject* target = rocksTarget[i].get();
        if (!rock || !target) {
            continue;
        }
        const float flight = random.range(ROCK_FLIGHT_MIN, ROCK_FLIGHT_MAX);
        // Skipped pairs never get here, so the longest flight covers just the rocks that really
        // move.
        _longestFlight = std::max(_longestFlight, flight);
        tweens.jump(*rock, target->transform().position(), ROCK_JUMP, 1, flight).setEase(plat::Ease::InQuad);
        tweens.rotate(*rock, target->transform().eulerAngles(), flight).setEase(plat::Ease::InQuad);
        tweens.scale(*rock, target->transform().localScale(), flight).setEase(plat::Ease::InQuad);
    }
    SoundManager::PlaySound(moveRocksSound, 1.0f);
    const float clipLength = moveRocksSound ? moveRocksSound->duration() : 0.0f;
    // Waits for whichever lasts longer: flights of 0.7, 1.0 and 0.9 seconds with a 0.8 second clip
    // give 1.0. A missing clip counts as 0.
    co_await plat::WaitForSeconds{std::max(clipLength, _longestFlight)};
}

} // namespace game
