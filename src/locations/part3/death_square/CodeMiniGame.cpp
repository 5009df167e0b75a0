/*
 * Connects the pointer and the dots on screen to a DotPathLock, which holds the segments of the
 * stroke. A click on a dot starts a line, onFrame passes the held pointer on and asks the board on
 * release whether the figure is right, and drawLines shows the segments while the stroke goes on.
 * A right figure and the skip button both end in Win, which takes effect once, hides the puzzle
 * and then works on the lid and the bottle.
 */
#include "locations/part3/death_square/CodeMiniGame.h"

#include "core/sound/SoundManager.h"
#include "interaction/gestures/PointerWorld.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/items/ItemDefClick.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace game {

void CodeMiniGame::onStarted() {
    _lines.prefab = _webLinePrefab;
    std::vector<CodeDot> dots;
    for (const auto& h : _dots) {
        CodeDot d;
        if (ClickCatcher* c = h.get()) {
            // Position and bounds are read once, so the dots must already stand in their final
            // place when the component starts.
            d.position = glm::vec2(c->transform().position());
            if (auto* col = c->gameObject().getComponent<plat::Collider2D>()) {
                const plat::Bounds b = col->bounds();
                d.boundsMin = glm::vec2(b.min());
                d.boundsMax = glm::vec2(b.max());
            }
        }
        // Pushed even for an empty handle, so that an index into _dots and an index into the board
        // mean the same dot.
        dots.push_back(d);
    }
    std::vector<int> win;
    for (const auto& w : _winDots) {
        // The board is given indices, so each winning handle is looked up among the dots; one that
        // is not there is left out.
        auto it = std::find_if(_dots.begin(), _dots.end(), [&](const auto& d) { return d.get() == w.get(); });
        if (it != _dots.end()) {
            win.push_back(static_cast<int>(it - _dots.begin()));
        }
    }
    _board.emplace(std::move(dots), std::move(win));
    plat::Handle<CodeMiniGame> self(this);
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        if (ClickCatcher* c = _dots[i].get()) {
            c->OnClicked.addListener([self, i] {
                if (self) {
                    self->AddNewLineFromDot(static_cast<int>(i));
                }
            });
        }
    }
}

void CodeMiniGame::AddNewLineFromDot(int dot) {
    if (_won || !_board) {
        return;
    }
    _board->AddNewLineFromDot(dot);
    drawLines();
}

void CodeMiniGame::drawLines() {
    _lines.sync(_board->segments(), [this](int dot) -> plat::GameObject* {
        ClickCatcher* c = dot >= 0 && dot < static_cast<int>(_dots.size())
                              ? _dots[static_cast<std::size_t>(dot)].get()
                              : nullptr;
        return c ? &c->gameObject() : &gameObject();
    });
}

void CodeMiniGame::onFrame() {
    auto* input = engine().findSystem<plat::PointerInput>();
    if (_won || !_board || !input) {
        return;
    }
    // Release is handled before the held pointer, and a win returns at once, so nothing more is
    // drawn in the winning frame.
    if (input->state().releasedThisFrame) {
        if (_board->Release()) {
            Win();
            return;
        }
        _lines.clear();
    }
    if (input->state().held) {
        _board->Drag(glm::vec2(pointerWorldPoint(engine(), plat::Camera::main())));
        drawLines();
    }
}

void CodeMiniGame::Win() {
    if (_won) {
        return;
    }
    _won = true;
    for (auto& h : _dots) {
        if (ClickCatcher* c = h.get()) {
            c->enableInteraction(false);
        }
    }
    gameObject().setActive(false);
    ClickCatcher* lid = _basketTop.get();
    if (!lid) {
        return;
    }
    plat::GameObject& lidObject = lid->gameObject();
    engine().tweens().killTweensOf(lidObject);
    lid->enableInteraction(false);
    // Read before the lift starts, as it is the place the lid drops back to when the bottle is
    // taken.
    const glm::vec3 closed = lidObject.transform().localPosition();
    SoundManager::PlaySound(_basketOpen, 1.0f);
    plat::Handle<plat::GameObject> lidRef(&lidObject);
    ItemDefClick* bottle = FF_Bottle.get();
    if (bottle) {
        bottle->gameObject().setActive(true); // seen as the lid lifts
        bottle->actionFinishedCallback.add([lidRef, closed] {
            if (plat::GameObject* l = lidRef.get()) {
                l->engine().tweens().moveLocal(*l, closed, LID_CLOSE_TIME).setEase(plat::Ease::Linear);
            }
        });
    }
    plat::Handle<ItemDefClick> bottleRef(bottle);
    // The bottle is shown from the start of the lift but is enabled only once the 0.4 s are over.
    engine().tweens().moveLocalY(lidObject, LID_OPEN_Y, LID_OPEN_TIME).onComplete([bottleRef] {
        if (ItemDefClick* b = bottleRef.get()) {
            b->enableInteraction(true);
        }
    });
}

void CodeMiniGame::OnSkipButtonClicked() {
    Win();
}

void CodeMiniGame::Reset() {
    _lines.clear();
    if (_board) {
        _board->Reset();
    }
}

void CodeMiniGame::CloseMiniGame() {
    // The stroke is dropped before hiding, so the lock does not come up with the old lines when it
    // is shown again.
    Reset();
    gameObject().setActive(false);
}

} // namespace game
