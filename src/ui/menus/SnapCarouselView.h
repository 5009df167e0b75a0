/*
 * Adds centring, snapping, self-scrolling and dots to the pooled view. The position is kept by the
 * drag controller, whose value changes come back through OnScrolled to move the cells and announce
 * a new active item. Setup brings in the data and triggers the one-time Initialize. Two routines
 * can move the position: a single scroll started by ScrollTo, and the auto-scroll loop; a drag
 * along the axis stops both, and its release starts a snap.
 */
#pragma once

#include "platform/log/Log.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Action.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"
#include "platform/ui/DragScroll.h"
#include "platform/ui/RectTransform.h"
#include "ui/menus/CarouselCell.h"
#include "ui/menus/CarouselContext.h"
#include "ui/menus/CarouselMath.h"
#include "ui/menus/CarouselProgressView.h"
#include "ui/menus/PooledScrollView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace game {

// A row (or column) of cells with one item at the centre. Released after a drag it snaps to the
// next or previous item when flicked, else to the nearest; it can loop, scroll by itself and drive
// a row of dots. Its position, in item units, lives in a drag-scroll controller.
template <class TData, class TCell>
class SnapCarouselView : public PooledScrollView<TData, CarouselContext> {
    using Base = PooledScrollView<TData, CarouselContext>;

public:
    // Compared with the pointer's last movement along the axis at release; a movement of exactly 3
    // still snaps to the nearest item.
    static constexpr float FlickThreshold = 3.0f;

    plat::Handle<plat::DragScroll> _scroller;
    plat::Handle<TCell> cellPrefab;
    glm::vec2 _cellSize{100.0f, 100.0f};
    float _cellSpacing = 30.0f;
    float _snapAnimationDuration = 0.2f;
    plat::Ease _snapAnimationType = plat::Ease::OutQuad;
    bool _autoScrollingEnabled = false;
    float _autoScrollingIntervalSec = 3.0f;
    bool _inverseAutoScrollingDirection = false;
    plat::Handle<CarouselProgressView> _progressView;
    bool _progressViewInteraction = false;

    plat::Action<int> ActiveCellChanged;
    plat::Action<> DataChanged;

    int DataCount = 0;
    bool IsDragging = false;

    plat::DragScroll* Scroller() const { return _scroller.get(); }
    float position() const { return _scroller ? _scroller->position() : 0.0f; }
    int ActiveCellPosition() const { return CarouselMath::roundHalfToEven(position()); }
    int ActiveCellIndex() const { return CarouselMath::circularIndex(ActiveCellPosition(), DataCount); }
    float GetCircularPosition(float x) const { return CarouselMath::circularPosition(x, DataCount); }
    bool IsScrolling() const { return scrollRoutine_.isRunning(); }
    bool IsAutoScrolling() const { return autoRoutine_.isRunning(); }
    bool Draggable() const { return _scroller && _scroller->draggable(); }

    // Asked for when the pool grows. Null makes the base throw once a new cell is needed.
    plat::GameObject* CellPrefab() const override {
        plat::Log::info("UI", "carousel cell asset missing: {}", cellPrefab ? "False" : "True");
        plat::Log::info("UI", "carousel cell asset: {}", cellPrefab ? cellPrefab->gameObject().name() : "");
        return cellPrefab ? &cellPrefab->gameObject() : nullptr;
    }

    void Initialize() override {
        if (!this->cellContainer) {
            this->cellContainer = &this->gameObject();
        }
        const bool horizontal =
            !_scroller || _scroller->direction() == plat::DragScroll::Direction::Horizontal;
        auto* rect = this->cellContainer->template getComponent<plat::RectTransform>();
        const glm::vec2 containerSize = rect ? rect->size() : glm::vec2(0.0f);
        const float size = horizontal ? containerSize.x : containerSize.y;
        const float cell = horizontal ? _cellSize.x : _cellSize.y;
        if (size > 0.0f) {
            // The unit range stands for two container lengths. A 520 cell with 140 spacing in a
            // 1000 container gives 660 / 2000 = 0.33, which needs 3 cells at position 0 and a
            // fourth at 0.5. A container of size 0 keeps the default interval.
            this->cellInterval = (cell + _cellSpacing) / (2.0f * size);
        }
        CarouselContext& c = *this->Context;
        c.CarouselSize = size;
        c.CellSize = _cellSize;
        c.ScrollDirection =
            horizontal ? plat::DragScroll::Direction::Horizontal : plat::DragScroll::Direction::Vertical;
        activeCellIndex_ = ActiveCellIndex();
        // Announces the starting item even though nothing has moved, so listeners already added
        // learn the first index.
        ActiveCellChanged.invoke(activeCellIndex_);
        if (_scroller) {
            // The controller keeps this callback, so it holds a handle and goes quiet once the
            // carousel is gone.
            plat::Handle<SnapCarouselView> self(this);
            _scroller->setOnValueChanged([self](float p) {
                if (self) {
                    self->OnScrolled(p);
                }
            });
            _scroller->setLoop(this->loop);
        }
        if (_autoScrollingEnabled) {
            StartAutoScrolling();
        }
        if (_progressView && _progressView->isClickable()) {
            plat::Handle<SnapCarouselView> self(this);
            _progressView->onElementClicked.add([self](int index) {
                if (self) {
                    self->OnProgressViewElementClicked(index);
                }
            });
        }
    }

    void Setup(std::vector<TData> dataList) {
        // Set before UpdateContents, whose first call runs Initialize, and that reads DataCount to
        // find the active item.
        DataCount = static_cast<int>(dataList.size());
        this->UpdateContents(std::move(dataList));
        if (_scroller) {
            _scroller->setTotalCount(DataCount);
        }
        DataChanged.invoke();
        if (_progressView) {
            _progressView->Setup(DataCount);
        }
    }

    void onEnabled() override {
        if (_progressView) {
            plat::Handle<CarouselProgressView> dots = _progressView;
            // The dots follow the active item only while the carousel is enabled; the token lets
            // onDisabled remove this listener, so enabling again does not add a second one.
            dotsToken_ = ActiveCellChanged.add([dots](int index) {
                if (dots) {
                    dots->SetActiveIndex(index);
                }
            });
        }
    }
    void onDisabled() override {
        if (dotsToken_) {
            ActiveCellChanged.remove(dotsToken_);
            dotsToken_ = 0;
        }
    }

    void OnScrolled(float position) {
        this->UpdatePosition(position);
        // Computed from the controller's own position, not from the argument. Listeners hear of a
        // change of item, not of each small movement.
        const int active = ActiveCellIndex();
        if (active != activeCellIndex_) {
            activeCellIndex_ = active;
            ActiveCellChanged.invoke(active);
        }
    }

    void ScrollTo(float target, float duration, plat::Ease ease, std::function<void()> onComplete) {
        // Keeps a zero duration away from the animation, which divides by it.
        if (duration <= 0.0f) {
            if (onComplete) {
                onComplete();
            }
            return;
        }
        // One ScrollTo at a time: the new one starts from wherever the stopped one left the
        // position.
        StopScrollAnimation();
        scrollRoutine_ =
            this->startRoutine(scrollAnimation(target, duration, ease, std::move(onComplete), true));
    }
    void ScrollToBefore(float duration, plat::Ease ease, std::function<void()> onComplete) {
        int target = ActiveCellPosition() - 1;
        if (!this->loop) {
            // Without looping the first item is the limit; with looping -1 is allowed and is
            // mapped into range when the animation ends.
            target = std::max(target, 0);
        }
        ScrollTo(static_cast<float>(target), duration, ease, std::move(onComplete));
    }
    void ScrollToAfter(float duration, plat::Ease ease, std::function<void()> onComplete) {
        int target = ActiveCellPosition() + 1;
        if (!this->loop) {
            target = std::min(target, DataCount - 1);
        }
        ScrollTo(static_cast<float>(target), duration, ease, std::move(onComplete));
    }

    void StartAutoScrolling() {
        StopAutoScrolling();
        autoRoutine_ = this->startRoutine(autoScrolling());
    }
    void StopAutoScrolling() {
        if (autoRoutine_.isRunning()) {
            this->stopRoutine(autoRoutine_);
        }
        autoRoutine_ = {};
    }
    void StopScrolling() { StopAutoScrolling(); }

    virtual void OnBeginDrag(const plat::PointerEventData& e) {
        if (!_scroller) {
            return;
        }
        // Remembered because a cross-axis gesture switches dragging off below, and OnEndDrag must
        // put the earlier setting back.
        draggableCache_ = _scroller->draggable();
        if (!draggableCache_) {
            return;
        }
        const bool horizontal = _scroller->direction() == plat::DragScroll::Direction::Horizontal;
        const float dx = std::abs(e.delta.x);
        const float dy = std::abs(e.delta.y);
        // On a horizontal carousel a move of 3 across and 8 down is refused; equal amounts count
        // as along the axis.
        if ((!horizontal && dx > dy) || (horizontal && dx < dy)) {
            _scroller->setDraggable(false); // across the axis: not this carousel's gesture
            return;
        }
        StopScrollAnimation();
        StopAutoScrolling();
        IsDragging = true;
    }
    void OnDrag(const plat::PointerEventData&) {}
    virtual void OnEndDrag(const plat::PointerEventData& e) {
        if (!_scroller) {
            return;
        }
        // Comes before the early return, so the setting is restored for a refused gesture too.
        _scroller->setDraggable(draggableCache_);
        if (!draggableCache_) {
            return;
        }
        const float pos = _scroller->position();
        // At 1.4 these are 2 and 1. On a whole position both equal it, so a flick from exactly 2
        // stays on 2. Without looping, 3.2 in a list of four gives 3 rather than 4.
        int next = static_cast<int>(std::ceil(pos));
        int prev = static_cast<int>(std::floor(pos));
        if (!this->loop) {
            next = std::min(next, DataCount - 1);
            prev = std::max(prev, 0);
        }
        const bool horizontal = _scroller->direction() == plat::DragScroll::Direction::Horizontal;
        const float d = horizontal ? e.delta.x : e.delta.y;
        int target = ActiveCellPosition();
        // Released at 1.4 on a horizontal carousel, a last move of -5 goes to item 2, while -2 is
        // no flick and settles on the nearest, item 1. On a vertical one the signs work the other
        // way round.
        if (d < -FlickThreshold) {
            target = horizontal ? next : prev;
        } else if (d > FlickThreshold) {
            target = horizontal ? prev : next;
        }
        ScrollTo(static_cast<float>(target), _snapAnimationDuration, _snapAnimationType, nullptr);
        if (_autoScrollingEnabled) {
            // Restarts the wait, so a full interval passes before the carousel moves by itself
            // again.
            StartAutoScrolling();
        }
        IsDragging = false;
    }

    // The pointer's drag events reach the carousel on its controller's object.
    void onBeginDrag(const plat::PointerEventData& e) override { OnBeginDrag(e); }
    void onDrag(const plat::PointerEventData& e) override { OnDrag(e); }
    void onEndDrag(const plat::PointerEventData& e) override { OnEndDrag(e); }

    void OnProgressViewElementClicked(int index) {
        if (!_progressViewInteraction) {
            return;
        }
        // Self-scrolling rests during the jump and starts again from its completion callback, so
        // the two do not both write the position.
        StopAutoScrolling();
        plat::Handle<SnapCarouselView> self(this);
        ScrollTo(static_cast<float>(index), _snapAnimationDuration, _snapAnimationType, [self] {
            if (self && self->_autoScrollingEnabled) {
                self->StartAutoScrolling();
            }
        });
    }

private:
    void StopScrollAnimation() {
        if (scrollRoutine_.isRunning()) {
            this->stopRoutine(scrollRoutine_);
        }
        scrollRoutine_ = {};
    }

    void setPosition(float p) {
        if (_scroller) {
            _scroller->setPosition(p);
        }
    }

    // Moves from the position at its start to the target, one step a frame. The remembered flag
    // tells whether scrollRoutine_ is this routine's own handle to clear.
    plat::Routine scrollAnimation(float to, float duration, plat::Ease ease, std::function<void()> onComplete,
                                  bool remembered) {
        const float from = position();
        float t = 0.0f;
        for (;;) {
            // The clamp makes the last step land on the full duration, so a long frame cannot
            // overshoot and the loop ends with t equal to it.
            t = std::clamp(t, 0.0f, duration);
            const float e = std::clamp(plat::Easing::evaluate(ease, t / duration), 0.0f, 1.0f);
            setPosition(from + e * (to - from));
            if (t >= duration) {
                break;
            }
            co_await plat::NextFrame{};
            t += this->engine().time().deltaTime();
        }
        setPosition(GetCircularPosition(to));
        if (remembered) {
            // Cleared before the callback, so a ScrollTo made from it neither stops the routine it
            // is running in nor has its new handle wiped afterwards.
            scrollRoutine_ = {};
        }
        if (onComplete) {
            onComplete();
        }
    }

    plat::Routine autoScrolling() {
        for (;;) {
            co_await plat::WaitForSeconds{_autoScrollingIntervalSec};
            // Read after the wait, so the step starts from where the carousel is now.
            int next = ActiveCellPosition() + 1;
            int prev = ActiveCellPosition() - 1;
            if (!this->loop) {
                // On the last item the target is that item again, so a carousel that does not loop
                // stays there. The inner max keeps the upper bound at 0 for an empty list, as
                // std::clamp needs bounds in order.
                next = std::clamp(next, 0, std::max(DataCount - 1, 0));
                prev = std::clamp(prev, 0, std::max(DataCount - 1, 0));
            }
            const float target = static_cast<float>(_inverseAutoScrollingDirection ? prev : next);
            // Runs inside the auto routine, so it passes false: scrollRoutine_ is not its handle,
            // and clearing it would lose track of a scroll started by ScrollTo.
            co_await scrollAnimation(target, _snapAnimationDuration, _snapAnimationType, nullptr, false);
        }
    }

    // Last announced item; -1 until Initialize sets it.
    int activeCellIndex_ = -1;
    bool draggableCache_ = true;
    plat::RoutineHandle scrollRoutine_;
    plat::RoutineHandle autoRoutine_;
    plat::ListenerToken dotsToken_ = 0;
};

} // namespace game
