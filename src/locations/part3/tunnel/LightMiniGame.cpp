/*
 * Connects the puzzle's rules to the pieces on screen and to the overlay's skip button. Starting
 * goes through begin, which builds a fresh board, and ready, which sets up the pieces and the
 * subscriptions. Clicks and skips both become moves from the rules and pass through apply, which
 * redraws the pieces and, on the winning move, locks them and starts the end show. The run is
 * finished at the end of that show, or straight away when StartGame gets a board that cannot
 * start.
 */
#include "locations/part3/tunnel/LightMiniGame.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/ClipEnd.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "playroom/common/NotImplemented.h"

namespace game {

namespace {

void show(plat::SpriteRenderer* sr, bool shown) {
    if (sr) {
        sr->gameObject().setActive(shown);
    }
}

} // namespace

void LightMiniGame::StartGame(PlayRoom::IGameplayListener& gameplayListener, PlayRoom::GameFinishedCallback) {
    // A refusal here means a run is already going, so it must be left untouched and not finished.
    if (!begin(gameplayListener)) {
        return;
    }
    if (!ready(_rules->start(engine().random()))) {
        // A board that cannot be played must not hold its host for ever.
        plat::Log::warn("LOC__", "the light puzzle cannot start; its host goes on");
        gameObject().setActive(false);
        _run.Finish();
    }
}

bool LightMiniGame::StartAt(PlayRoom::IGameplayListener& gameplayListener,
                            const std::vector<ElementState>& states) {
    // The order matters: startAt is evaluated only after begin accepts, so a running board is
    // never overwritten. Unlike StartGame, a refused board is just reported to the caller as
    // false.
    return begin(gameplayListener) && ready(_rules->startAt(states));
}

void LightMiniGame::RestartGame() {
    PlayRoom::NotImplemented("LightMiniGame", "RestartGame");
}

bool LightMiniGame::begin(PlayRoom::IGameplayListener& listener) {
    if (_rules && !_run.IsFinished() && _run.HasListener()) {
        plat::Log::line("LOC__ the light puzzle runs already");
        return false;
    }
    gameObject().setActive(true);
    _run.Begin(listener);
    std::vector<TunnelLightRules::Element> board;
    for (auto& h : items) {
        MiniGameElement* item = h.get();
        // An empty slot still gets an element, with no correct states, so that board indices and
        // items indices stay equal.
        board.push_back({item ? item->correctStates : std::vector<ElementState>{}});
    }
    _rules = std::make_unique<TunnelLightRules>(std::move(board));
    for (const std::string& fault : _rules->faults()) {
        plat::Log::warn("LOC__", "the light puzzle's board: {}", fault);
    }
    return true;
}

bool LightMiniGame::ready(bool started) {
    if (!started) {
        return false;
    }
    plat::Handle<LightMiniGame> self(this);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        MiniGameElement* item = items[static_cast<std::size_t>(i)].get();
        if (!item) {
            continue;
        }
        // Click handlers stay on the pieces between runs. Adding them again would deliver one
        // click twice and turn the piece two steps.
        if (!_itemsSubscribed) {
            item->OnClicked.add([self](MiniGameElement& clicked) {
                if (LightMiniGame* game = self.get()) {
                    game->OnItemClicked(clicked);
                }
            });
        }
        item->SetUp(i, _rules->state(i));
        item->enableInteraction(true);
    }
    UpdateState();
    show(topCrystal.get(), false);
    show(topCrystalPassive.get(), true);
    if (plat::GameObject* placeholder = fireAnimPlaceholder.get()) {
        placeholder->setActive(true);
    }
    if (plat::SkeletonAnimation* fire = fireAnim.get()) {
        fire->gameObject().setActive(false);
    }
    // Set after the loop, since raising it inside would leave the pieces after the first without a
    // handler.
    _itemsSubscribed = true;
    // A token of 0 means no skip subscription. dropSkip resets it on a win, so the next run
    // subscribes again and shows the button.
    if (MiniGameUI* ui = miniGameUI.get(); ui && _skipToken == 0) {
        _skipToken = ui->onSkipClicked.add([self] {
            if (LightMiniGame* game = self.get()) {
                game->OnSkipClicked();
            }
        });
        if (ClickCatcher* skip = ui->skipBtn.get()) {
            skip->gameObject().setActive(true); // taken away by the last run's win
        }
    }
    return true;
}

void LightMiniGame::UpdateState() {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (MiniGameElement* item = items[static_cast<std::size_t>(i)].get()) {
            // Every piece is asked again after a move, not just the turned one, because one turn
            // can change the light on others.
            item->Activate(_rules && _rules->isLit(i));
        }
    }
}

void LightMiniGame::OnItemClicked(MiniGameElement& item) {
    if (!_rules) {
        return;
    }
    // The rules may answer with no move, and then nothing on screen changes.
    if (const auto move = _rules->click(item.index())) {
        apply(*move);
    }
}

void LightMiniGame::OnSkipClicked() {
    if (!_rules) {
        return;
    }
    // The moves are applied one by one in the order given, and the one marked as won starts the
    // end show just as a click would.
    for (const TunnelLightRules::Move& move : _rules->skip()) {
        apply(move);
    }
}

void LightMiniGame::apply(const TunnelLightRules::Move& move) {
    if (move.element < 0 || move.element >= static_cast<int>(items.size())) {
        return;
    }
    if (MiniGameElement* item = items[static_cast<std::size_t>(move.element)].get()) {
        item->ShowState(move.state);
    }
    // Lighting is refreshed before the win check, so the winning move is also seen on the pieces.
    UpdateState();
    if (!move.won) {
        return;
    }
    for (auto& h : items) {
        if (MiniGameElement* item = h.get()) {
            // Pieces are locked before the show starts, so clicks cannot turn the solved chain
            // while it plays.
            item->enableInteraction(false);
        }
    }
    dropSkip();
    ++_endShows;
    startRoutine(GameOverActions());
}

// Once the chain is lit nothing is left to skip: a second skip would pay for nothing and could
// start the show again.
void LightMiniGame::dropSkip() {
    MiniGameUI* ui = miniGameUI.get();
    if (!ui) {
        return;
    }
    if (_skipToken != 0) {
        ui->onSkipClicked.remove(_skipToken);
        _skipToken = 0;
    }
    if (ClickCatcher* skip = ui->skipBtn.get()) {
        skip->gameObject().setActive(false);
    }
}

plat::Routine LightMiniGame::GameOverActions() {
    SoundManager::PlayMusic(shortCircuitSound, 1.0f);
    plat::Random& random = engine().random();
    for (int i = 0; i < FLICKERS; ++i) {
        // Even steps hide the crystal and odd steps show it, so the 8 steps run from hidden at 0
        // to shown at 7. At 0.08 to 0.15 seconds each, the flicker lasts between 0.64 and 1.2
        // seconds.
        show(topCrystal.get(), i % 2 == 1);
        co_await plat::WaitForSeconds{random.range(FLICKER_MIN, FLICKER_MAX)};
    }
    show(topCrystal.get(), true);
    show(topCrystalPassive.get(), false);
    if (plat::GameObject* placeholder = fireAnimPlaceholder.get()) {
        placeholder->setActive(false);
    }
    if (plat::SkeletonAnimation* fire = fireAnim.get()) {
        fire->gameObject().setActive(true);
        // The routine holds here until the fire clip ends; without a fire animation it goes
        // straight to the closing pause.
        co_await clipEnd(fire->setAnimation(0, FIRE_ANIMATION, false));
    }
    co_await plat::WaitForSeconds{AFTER_FIRE};
    // The puzzle is hidden before the run is finished, so it is already off the screen when its
    // host carries on.
    gameObject().setActive(false);
    _run.Finish();
}

} // namespace game
