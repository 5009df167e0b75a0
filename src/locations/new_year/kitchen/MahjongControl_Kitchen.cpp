/*
 * Holds the fruits back until EnableClue is called, then counts collections against the shopping
 * list. Each fruit's collected event carries its row number to RegisterFruitCollect, which lights
 * one picture and, with the row's last, the checkmark. CheckForWin reads progress from which
 * checkmarks are active, so the scene objects themselves are the count and are expected to start
 * inactive.
 */
#include "locations/new_year/kitchen/MahjongControl_Kitchen.h"

#include "interaction/puzzles/fruit/MahjongFruit.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

void MahjongControl_Kitchen::onStarted() {
    FruitMahjongControl::onStarted();
    for (const MahjongFruitPairs& group : FruitPairs()) {
        for (const auto& h : group.Pairs) {
            if (MahjongFruit* fruit = h.get()) {
                fruit->EnableInteraction(false);
            }
        }
    }
    plat::Handle<MahjongControl_Kitchen> self(this);
    for (std::size_t row = 0; row < _mahjongFruitAndCheckmarkPairs.size(); ++row) {
        for (const auto& h : _mahjongFruitAndCheckmarkPairs[row].Fruits) {
            if (MahjongFruit* fruit = h.get()) {
                // The controller is captured through a handle, so a fruit collected after it is
                // gone does nothing.
                fruit->OnFruitCollected.add([self, row] {
                    if (self) {
                        self->RegisterFruitCollect(row);
                    }
                });
            }
        }
    }
}

void MahjongControl_Kitchen::EnableClue() {
    for (const MahjongFruitPairs& group : FruitPairs()) {
        for (const auto& h : group.Pairs) {
            if (MahjongFruit* fruit = h.get()) {
                fruit->EnableInteraction(true);
            }
        }
    }
}

void MahjongControl_Kitchen::RegisterFruitCollect(std::size_t row) {
    if (row >= _mahjongFruitAndCheckmarkPairs.size()) {
        return;
    }
    MahjongFruitAndCheckmarkPairs& r = _mahjongFruitAndCheckmarkPairs[row];
    for (std::size_t i = 0; i < r.FruitsOnList.size(); ++i) {
        plat::SpriteRenderer* picture = r.FruitsOnList[i].get();
        // Lit pictures are skipped to find the next dark one. With three pictures and one lit,
        // this call lights index 1 and stops; the next lights index 2, and 2 + 1 == 3 brings the
        // checkmark. Once all are lit, further fruits change nothing.
        if (!picture || picture->gameObject().activeSelf()) {
            continue;
        }
        picture->gameObject().setActive(true);
        plat::Log::line("NAME__ " + picture->gameObject().name());
        if (i + 1 == r.FruitsOnList.size()) {
            if (plat::SpriteRenderer* mark = r.Checkmark.get()) {
                mark->gameObject().setActive(true);
            }
            CheckForWin();
        }
        return;
    }
}

void MahjongControl_Kitchen::CheckForWin() {
    const bool all = std::all_of(_mahjongFruitAndCheckmarkPairs.begin(), _mahjongFruitAndCheckmarkPairs.end(),
                                 [](const MahjongFruitAndCheckmarkPairs& r) {
                                     // A row without a checkmark counts as unfinished.
                                     const plat::SpriteRenderer* mark = r.Checkmark.get();
                                     return mark && mark->gameObject().activeSelf();
                                 });
    if (all) {
        Win();
    }
}

void MahjongControl_Kitchen::Win() {
    // Keeps OnComplete to a single firing however often the finished list is checked.
    if (won_) {
        return;
    }
    won_ = true;
    plat::Log::line("WIN!!");
    OnComplete();
}

} // namespace game
