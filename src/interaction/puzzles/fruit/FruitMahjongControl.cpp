/*
 * Connects the fruits in the scene to a MahjongBoard that holds the rules. Each fruit is known by
 * its position in fruits_, which equals its number on the board, so a click becomes an index, the
 * board judges it, and the outcome is played back on the fruits. Hint, skip and restart come in
 * through the overlay's actions. Finishing by a match or by a skip ends in solved(), while a
 * restart resets the fruits and the board together.
 */
#include "interaction/puzzles/fruit/FruitMahjongControl.h"

#include "core/sound/SoundManager.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/puzzles/fruit/MahjongFruit.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace game {

void FruitMahjongControl::onStarted() {
    // A second run would add every handler twice, and one tap would then toggle the board twice
    // and cancel itself.
    if (isWired_) {
        return;
    }
    isWired_ = true;
    std::vector<int> sizes;
    fruits_.clear();
    for (std::size_t g = 0; g < _fruitPairs.size(); ++g) {
        sizes.push_back(static_cast<int>(_fruitPairs[g].Pairs.size()));
        for (auto& h : _fruitPairs[g].Pairs) {
            // A missing fruit still takes its slot. Were it left out, all later fruits would shift
            // by one against the board's numbering.
            fruits_.push_back(h);
            MahjongFruit* fruit = h.get();
            if (!fruit) {
                plat::Log::warn("LOC__", "fruit matching '{}': group {} names a missing fruit",
                                gameObject().name(), g);
                continue;
            }
            plat::Handle<FruitMahjongControl> self(this);
            plat::Handle<MahjongFruit> fruitRef(fruit);
            // The group is captured by index and looked up at the click, so the handler holds no
            // reference into _fruitPairs that a change to the vector could invalidate.
            fruit->OnFruitClicked.add([self, fruitRef, g] {
                FruitMahjongControl* c = self.get();
                if (c && g < c->_fruitPairs.size()) {
                    c->RegisterOnFruitClick(fruitRef.get(), c->_fruitPairs[g]);
                }
            });
            fruit->SetSounds(_mahjongSelectSound, _mahjongDisappearSound);
        }
    }
    board_ = MahjongBoard(sizes);
    if (MiniGameUI* ui = miniGameUI.get()) {
        connectOverlay(*ui);
    }
}

// The handlers hold a handle to this control, so a strip that outlives it calls into nothing.
void FruitMahjongControl::connectOverlay(MiniGameUI& ui) {
    plat::Handle<FruitMahjongControl> self(this);
    ui.onHintClicked.add([self] {
        if (FruitMahjongControl* c = self.get()) {
            c->ShowHint();
        }
    });
    ui.onSkipClicked.add([self] {
        if (FruitMahjongControl* c = self.get()) {
            c->SkipGame();
        }
    });
    ui.onRestartClicked.add([self] {
        if (FruitMahjongControl* c = self.get()) {
            c->RestartGame();
        }
    });
    ui.IsHintUsed.add([self] {
        FruitMahjongControl* c = self.get();
        return c && c->IsHintShown();
    });
}

void FruitMahjongControl::solved() {
    // Nothing is left to skip or restart.
    if (MiniGameUI* ui = miniGameUI.get()) {
        for (ClickCatcher* button : {ui->skipBtn.get(), ui->restartHint.get()}) {
            if (button) {
                button->enableInteraction(false);
            }
        }
    }
    OnMiniGameComplete.invoke();
}

// The instance id keeps two boards in one scene apart; killing one board's hint leaves the other's
// running.
std::string FruitMahjongControl::hintTweenId() const {
    return "mahjong_hint_" + std::to_string(instanceId());
}

// Gives -1 for null, so a null fruit is not matched to the slot of a missing one.
int FruitMahjongControl::indexOf(const MahjongFruit* fruit) const {
    for (std::size_t i = 0; i < fruits_.size(); ++i) {
        if (fruit && fruits_[i].get() == fruit) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

MahjongFruit* FruitMahjongControl::fruitAt(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < fruits_.size()
               ? fruits_[static_cast<std::size_t>(index)].get()
               : nullptr;
}

void FruitMahjongControl::RegisterOnFruitClick(MahjongFruit* fruit, const MahjongFruitPairs&) {
    const int index = indexOf(fruit);
    if (index < 0 || board_.isCollected(index)) {
        return;
    }
    // The fruit has toggled itself; the board follows with the same toggle.
    const MahjongBoard::Tap tap = board_.tap(index);
    switch (tap.outcome) {
    case MahjongBoard::Outcome::Deselected:
        _currentFruit.reset();
        return;
    case MahjongBoard::Outcome::Wrong:
        // The board has already deselected both fruits of a wrong pair, so both are reset here to
        // stay in step with it.
        fruit->ResetClick();
        if (MahjongFruit* other = fruitAt(tap.other)) {
            other->ResetClick();
        }
        _currentFruit.reset();
        SoundManager::PlaySound(_mahjongIncorrectSound, 1.0f);
        return;
    case MahjongBoard::Outcome::Selected:
        _currentFruit = fruit;
        return;
    case MahjongBoard::Outcome::GroupCollected:
        break;
    }
    // The hint ends before collecting begins, so its punch does not run on the scale of a fruit
    // that is vanishing.
    killHint();
    for (int member : board_.fruitsOf(board_.groupOf(index))) {
        if (MahjongFruit* f = fruitAt(member)) {
            f->Collect(COLLECT_DELAY);
        }
    }
    _currentFruit.reset();
    if (tap.completed) {
        solved();
    }
}

void FruitMahjongControl::ShowHint() {
    const int group = board_.nextGroup();
    // A running hint is not started again, since a second punch would add to the scale of the
    // first.
    if (group < 0 || IsHintShown()) {
        return;
    }
    for (int member : board_.fruitsOf(group)) {
        if (MahjongFruit* f = fruitAt(member)) {
            engine()
                .tweens()
                .punchScale(f->gameObject(), glm::vec3(0.3f, 0.3f, 0.0f), HINT_DURATION, 6)
                .setId(hintTweenId());
        }
    }
}

// Any tween on a fruit still in play counts as the hint. Fruits being collected are passed over,
// so that their vanishing is not taken for one.
bool FruitMahjongControl::IsHintShown() const {
    for (const auto& h : fruits_) {
        if (const MahjongFruit* f = h.get();
            f && !f->isCollecting() && engine().tweens().isTweening(f->gameObject())) {
            return true;
        }
    }
    return false;
}

void FruitMahjongControl::killHint() {
    engine().tweens().killById(hintTweenId(), true); // back to their own size
}

void FruitMahjongControl::SkipGame() {
    if (board_.isComplete()) {
        return; // won or skipped already this round
    }
    killHint();
    // The fruits are collected before collectAll, which marks every fruit as collected and so
    // would hide which ones were still left.
    for (std::size_t i = 0; i < fruits_.size(); ++i) {
        if (MahjongFruit* f = fruits_[i].get(); f && !board_.isCollected(static_cast<int>(i))) {
            f->Collect(COLLECT_DELAY);
        }
    }
    _currentFruit.reset();
    if (board_.collectAll()) {
        solved();
    }
}

void FruitMahjongControl::RestartGame() {
    // Completing the hint first gives the fruits their own size back before Restore runs. The
    // click handlers stay attached, so a new round needs no wiring.
    killHint();
    for (auto& h : fruits_) {
        if (MahjongFruit* f = h.get()) {
            f->Restore();
        }
    }
    board_.reset();
    _currentFruit.reset();
}

} // namespace game
