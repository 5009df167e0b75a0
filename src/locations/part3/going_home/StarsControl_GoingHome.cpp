/*
 * Runs a puzzle in which stars are dragged onto a grid until the winning cells are covered.
 * Opening moves the camera in and then enables the board; closing locks the board and moves the
 * camera back. Letting go of a star calls RegisterStarPlacement and then CheckForWin, while the
 * skip flies the stars into place with Solve; both ways end in Win, which shows the final line,
 * closes the board and enables the findable stars. _canOpen, _solving and _won keep these phases
 * from overlapping.
 */
#include "locations/part3/going_home/StarsControl_GoingHome.h"

#include "core/camera/CamFocusData.h"
#include "core/camera/CamFocuser.h"
#include "core/hub/GameManager.h"
#include "interaction/anim/Fade.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/puzzles/MiniGameUI.h"
#include "locations/kit/SceneRefs.h"
#include "locations/part3/going_home/StarMovement_GoingHome.h"
#include "locations/part3/going_home/StarSky.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/tween/TweenManager.h"

#include <memory>

namespace game {

namespace {

// One rectangle comes out for each handle, filled or not, so an index into the result is also an
// index into the cells. For an empty handle min lies above max, which no point can satisfy.
std::vector<StarSky::Rect> rectsOf(const std::vector<plat::Handle<plat::SpriteRenderer>>& cells) {
    std::vector<StarSky::Rect> rects;
    for (const auto& h : cells) {
        if (const plat::SpriteRenderer* sr = h.get()) {
            const plat::Bounds b = sr->bounds();
            rects.push_back({glm::vec2(b.min()), glm::vec2(b.max())});
        } else {
            rects.push_back({glm::vec2(1.0e9f), glm::vec2(-1.0e9f)}); // holds nothing
        }
    }
    return rects;
}

} // namespace

void StarsControl_GoingHome::onStarted() {
    if (GameManager* gm = GameManager::shared(); gm && gm->mainCamera) {
        _camFocuser = gm->mainCamera->gameObject().getComponent<CamFocuser>();
    }
    plat::Handle<StarsControl_GoingHome> self(this);
    if (ItemDefClick* start = _miniGameStartCatcher.get()) {
        start->actionFinishedCallback.add([self] {
            if (self) {
                self->OpenMiniGame();
            }
        });
    }
    if (ItemDefClick* close = _miniGameCloseCatcher.get()) {
        close->actionFinishedCallback.add([self] {
            if (self) {
                self->CloseMiniGame(nullptr);
            }
        });
    }
    for (const auto& h : _stars) {
        StarMovement_GoingHome* star = h.get();
        if (!star) {
            continue;
        }
        plat::Handle<StarMovement_GoingHome> which(star);
        star->onTouchedDown.add([self, which] {
            if (self && which) {
                // One field serves all the stars; it holds the start of the latest pick-up, the
                // place a refused star returns to.
                self->_currentStarInitial = which->transform().position();
            }
        });
        star->onTouchedUp.add([self, which] {
            if (self && which) {
                // The placement comes first, so the win check sees a snapped star at its cell's
                // centre.
                self->RegisterStarPlacement(*which);
                self->CheckForWin();
            }
        });
    }
}

void StarsControl_GoingHome::SetStarsInteractive(bool interactive) {
    for (const auto& h : _stars) {
        if (StarMovement_GoingHome* star = h.get()) {
            star->enableInteraction(interactive);
        }
    }
}

// Keeps one entry per star so that indices match _stars. A missing star is put at 1.0e9 on both
// axes, far off the board.
std::vector<glm::vec2> StarsControl_GoingHome::starPositions() const {
    std::vector<glm::vec2> at;
    for (const auto& h : _stars) {
        at.push_back(h ? glm::vec2(h->transform().position()) : glm::vec2(1.0e9f));
    }
    return at;
}

void StarsControl_GoingHome::OpenMiniGame() {
    if (!_canOpen) {
        return;
    }
    // Cleared before the camera moves, so a second click on the way cannot open the board twice.
    // CloseMiniGame sets it again once the camera is back.
    _canOpen = false;
    if (ItemDefClick* start = _miniGameStartCatcher.get()) {
        start->enableInteraction(false);
    }
    plat::Handle<StarsControl_GoingHome> self(this);
    // Input is enabled only on arrival, so no star can be dragged while the view is still moving.
    // Without a focuser or a target it runs at once.
    auto arrived = [self] {
        if (!self) {
            return;
        }
        setShown(self->_miniGameUI, true);
        if (plat::Collider2D* box = self->_boardBox.get()) {
            box->setEnabled(true);
        }
        self->SetStarsInteractive(true);
        if (ItemDefClick* close = self->_miniGameCloseCatcher.get()) {
            close->enableInteraction(true);
        }
    };
    CamFocuser* focuser = _camFocuser.get();
    const CamFocusData* target = _cameraTarget.get();
    if (!focuser || !target) {
        arrived();
        return;
    }
    focuser->focusOnLocalPosition(target->transform().localPosition(), target->camOrthoSize,
                                  target->focusAnimDuration, arrived);
}

// The board is locked straight away, but the completion waits until the camera is back. It may be
// empty, as it is for the close catcher.
void StarsControl_GoingHome::CloseMiniGame(std::function<void()> completion) {
    setShown(_miniGameUI, false);
    for (ItemDefClick* catcher : {_miniGameCloseCatcher.get(), _miniGameStartCatcher.get()}) {
        if (catcher) {
            catcher->enableInteraction(false);
        }
    }
    SetStarsInteractive(false);
    if (plat::Collider2D* box = _boardBox.get()) {
        box->setEnabled(false);
    }
    plat::Handle<StarsControl_GoingHome> self(this);
    auto back = [self, completion = std::move(completion)] {
        if (!self) {
            return;
        }
        if (completion) {
            completion();
        }
        self->_canOpen = true;
        // After a win the start catcher stays off, so the solved board cannot be opened again.
        if (ItemDefClick* start = self->_miniGameStartCatcher.get(); start && !self->_won) {
            start->enableInteraction(true);
        }
    };
    CamFocuser* focuser = _camFocuser.get();
    const CamFocusData* target = _cameraTarget.get();
    if (!focuser || !target) {
        back();
        return;
    }
    focuser->focusOnOriginPos(target->focusAnimDuration, back);
}

// Decides what becomes of a star just let go: it returns to its start, snaps to a cell or stays
// where it lies. Positions are taken before any of this, so the dropped star is judged where the
// finger left it.
void StarsControl_GoingHome::RegisterStarPlacement(StarMovement_GoingHome& star) {
    const std::vector<glm::vec2> at = starPositions();
    int index = -1;
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        if (_stars[i].get() == &star) {
            index = static_cast<int>(i);
        }
    }
    // The rectangles are built from the sprites' bounds at each drop, so they match where the grid
    // is now.
    const StarSky::Outcome out = StarSky(rectsOf(_grid)).drop(index, at);
    if (out.drop == StarSky::Drop::SentBack) {
        // Locked for the way back, so the star cannot be grabbed while the tween moves it.
        star.enableInteraction(false);
        plat::Handle<StarsControl_GoingHome> self(this);
        plat::Handle<StarMovement_GoingHome> which(&star);
        engine()
            .tweens()
            .move(star.gameObject(), _currentStarInitial, SEND_BACK_TIME)
            .setEase(plat::Ease::Linear)
            .onComplete([self, which] {
                // Not once the board is won or being solved: those lock every star.
                if (self && which && !self->_won && !self->_solving) {
                    which->enableInteraction(true);
                }
            });
        return;
    }
    if (out.drop == StarSky::Drop::Snaps) {
        // The handle at this index is filled, because an empty one has a rectangle that contains
        // no point and drop never picks it.
        const plat::Transform& cell = _grid[static_cast<std::size_t>(out.cell)]->transform();
        const glm::vec3 c = cell.position();
        star.transform().setPosition({c.x, c.y, star.transform().position().z});
    }
}

// While _solving is set the skip calls Win itself when the flight ends, so a drop in between must
// not win early.
void StarsControl_GoingHome::CheckForWin() {
    if (_won || _solving) {
        return;
    }
    if (StarSky::covers(rectsOf(_winGridSlots), starPositions())) {
        Win();
    }
}

void StarsControl_GoingHome::Win() {
    if (_won) {
        return;
    }
    // Set before CloseMiniGame is reached, since its return step reads the flag to decide about
    // the start catcher.
    _won = true;
    ++_wins;
    plat::Log::line("WIN!!");
    SetStarsInteractive(false);
    setShown(_miniGameUI, false); // no skip is spent on a won board
    plat::Handle<StarsControl_GoingHome> self(this);
    auto close = [self] {
        if (!self) {
            return;
        }
        // The findable stars become clickable only when the camera has returned to the location.
        self->CloseMiniGame([self] {
            if (ItemDefClick* stars = self ? self->FF_Stars.get() : nullptr) {
                stars->gameObject().setActive(true);
                stars->enableInteraction(true);
            }
        });
    };
    plat::SpriteRenderer* line = _shineFinalLine.get();
    if (!line) {
        close();
        return;
    }
    fadeIn(*line, SHINE_TIME).setEase(plat::Ease::Linear).onComplete(close);
}

void StarsControl_GoingHome::OnSkipButtonClicked() {
    // A second skip during the flight would start Solve again, so _solving is tested along with
    // _won.
    if (_won || _solving) {
        return;
    }
    setShown(_miniGameUI, false); // one skip spent, not one more while the stars fly
    plat::Handle<StarsControl_GoingHome> self(this);
    Solve([self] {
        if (self) {
            self->Win();
        }
    });
}

// Flies star i to winning slot i and runs the completion once, after the last arrival. With five
// stars and three slots only the first three move; if one of those pairs lacks its star or slot,
// the count is 2 and the second arrival finishes.
void StarsControl_GoingHome::Solve(std::function<void()> completion) {
    _solving = true;
    SetStarsInteractive(false);
    // Counter and completion are shared, because the tween callbacks use them after this method
    // has returned.
    auto left = std::make_shared<int>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(completion));
    plat::TweenManager& tweens = engine().tweens();
    const std::size_t count = std::min(_stars.size(), _winGridSlots.size());
    for (std::size_t i = 0; i < count; ++i) {
        StarMovement_GoingHome* star = _stars[i].get();
        const plat::SpriteRenderer* slot = _winGridSlots[i].get();
        if (!star || !slot) {
            continue;
        }
        star->disableInteractionAtFinish = true;
        tweens.killTweensOf(star->gameObject()); // a star on its way back goes to its cell instead
        const glm::vec3 c = slot->transform().position();
        ++*left;
        tweens.move(star->gameObject(), {c.x, c.y, star->transform().position().z}, SOLVE_TIME)
            .setEase(plat::Ease::Linear)
            .onComplete([left, done] {
                if (--*left == 0 && *done) {
                    // Moved out and cleared before the call, so the completion cannot run a second
                    // time.
                    auto run = std::move(*done);
                    *done = nullptr;
                    run();
                }
            });
    }
    // When no pair could fly there is no arrival to wait for, so the completion runs here and the
    // skip still ends in a win.
    if (*left == 0 && *done) {
        auto run = std::move(*done);
        *done = nullptr;
        run();
    }
}

} // namespace game
