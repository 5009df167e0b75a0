/*
 * Lays a long item list over a few reused cells. Setting items, refreshing or moving all end in
 * layout, which works out the first item in view, grows the pool if the range is not covered, then
 * gives each cell its item and position. Derived views supply the cell asset and may set up their
 * geometry in Initialize, which runs once before the first layout.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"
#include "ui/menus/PooledCell.h"

#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace game {

struct NullContext {};

// A list shown through a small pool of recycled cells. The view's position is in item units; each
// visible cell gets an item and a position in the unit range 0..1 across the view. Cells are made
// from the cell asset as needed, or in manual mode taken once from cells already in the scene.
template <class TItemData, class TContext = NullContext>
class PooledScrollView : public plat::Component {
public:
    using Cell = PooledCell<TItemData, TContext>;

    // Distance between neighbouring cells in the unit range; layout divides by it, so it must be
    // above zero.
    float cellInterval = 0.2f;
    // Where in the unit range the item at the current position sits; 0.5 is the middle.
    float scrollOffset = 0.5f;
    bool loop = false;
    plat::Handle<plat::GameObject> cellContainer; // where created cells go
    bool isManualObjectsSet = false;
    std::vector<plat::Handle<Cell>> readyCellsForPool;

    std::vector<TItemData> ItemsSource;
    std::shared_ptr<TContext> Context = std::make_shared<TContext>();

    // The object cells are copied from; it must carry a cell component.
    virtual plat::GameObject* CellPrefab() const = 0;
    virtual void Initialize() {}
    virtual void UpdateContents(std::vector<TItemData> items) {
        ItemsSource = std::move(items);
        Refresh();
    }
    // Moves cells without refilling those that already show the right item; Refresh refills the
    // visible ones too.
    virtual void Relayout() { layout(currentPosition_, false); }
    virtual void Refresh() { layout(currentPosition_, true); }
    virtual void UpdatePosition(float position) { layout(position, false); }

    // 0 for an empty range; -1 maps to size - 1.
    static int CircularIndex(int i, int size) {
        if (size < 1) {
            return 0;
        }
        // With size 4, -1 gives 3, -5 gives 3 and -6 gives 2; the plain % would give a negative
        // result for some of these.
        return i < 0 ? size - 1 + (i + 1) % size : i % size;
    }

    float currentPosition() const { return currentPosition_; }
    const std::vector<plat::Handle<Cell>>& pool() const { return pool_; }

private:
    void layout(float position, bool forced) {
        // Comes before the arithmetic because an override may set cellInterval.
        if (!initialized_) {
            Initialize();
            initialized_ = true;
        }
        currentPosition_ = position;
        // With the defaults at position 0, p is 0 - 0.5 / 0.2 = -2.5, so the first index is -2 at
        // 0.1 and item 0 lands on 0.5.
        const float p = position - scrollOffset / cellInterval;
        const int firstIndex = static_cast<int>(std::ceil(p));
        const float firstPosition = (std::ceil(p) - p) * cellInterval;
        if (firstPosition + static_cast<float>(pool_.size()) * cellInterval < 1.0f) {
            resizePool(firstPosition);
        }
        const int poolSize = static_cast<int>(pool_.size());
        const int count = static_cast<int>(ItemsSource.size());
        for (int i = 0; i < poolSize; ++i) {
            int index = firstIndex + i;
            const float pos = firstPosition + static_cast<float>(i) * cellInterval;
            // The slot follows from the item index, so an item keeps its cell while the view
            // scrolls and needs no refill.
            Cell* cell = pool_[static_cast<std::size_t>(CircularIndex(index, poolSize))].get();
            if (!cell) {
                continue;
            }
            if (loop) {
                index = CircularIndex(index, count);
            }
            // An empty looped list also ends here, as index 0 is not below a count of 0.
            if (index < 0 || index >= count || pos > 1.0f) {
                cell->SetVisible(false);
                continue;
            }
            if (forced || cell->Index != index || !cell->IsVisible()) {
                cell->Index = index;
                cell->SetVisible(true);
                cell->UpdateContent(ItemsSource[static_cast<std::size_t>(index)]);
            }
            cell->UpdatePosition(pos);
        }
    }

    void resizePool(float firstPosition) {
        if (isManualObjectsSet) {
            // Manual cells are taken once; if they are too few to cover the range, layout works
            // with what there is.
            if (!pool_.empty()) {
                return;
            }
            for (const auto& ready : readyCellsForPool) {
                pool_.push_back(ready);
            }
            for (const auto& cell : pool_) {
                if (Cell* c = cell.get()) {
                    prepare(*c);
                }
            }
            return;
        }
        // From a first position of 0.1 with interval 0.2, 0.9 / 0.2 = 4.5 gives 5 cells. The pool
        // never shrinks.
        const int wanted = static_cast<int>(std::ceil((1.0f - firstPosition) / cellInterval));
        const int add = wanted - static_cast<int>(pool_.size());
        plat::GameObject* prefab = CellPrefab();
        for (int i = 0; i < add; ++i) {
            if (!prefab) {
                throw std::runtime_error(missingCell("(none)"));
            }
            plat::GameObject* parent = cellContainer ? cellContainer.get() : &gameObject();
            plat::GameObject& copy = engine().clone(*prefab, parent);
            Cell* cell = copy.getComponent<Cell>();
            if (!cell) {
                // Removes the useless copy before throwing, so it does not stay in the scene.
                engine().destroy(copy);
                throw std::runtime_error(missingCell(prefab->name()));
            }
            // The copy is active while Initialize runs; prepare then hides it until layout gives
            // it an item.
            copy.setActive(true);
            prepare(*cell);
            pool_.emplace_back(cell);
        }
    }

    void prepare(Cell& cell) {
        cell.SetContext(Context);
        cell.Initialize();
        cell.SetVisible(false);
    }

    static std::string missingCell(const std::string& prefabName) {
        return fmt::format("cell of {} and {} missing on the cell asset '{}'", typeid(TItemData).name(),
                           typeid(TContext).name(), prefabName);
    }

    std::vector<plat::Handle<Cell>> pool_;
    bool initialized_ = false;
    float currentPosition_ = 0.0f;
};

} // namespace game
