#pragma once

#include "interaction/drag/ItemDefDrag.h"
#include "interaction/drag/ItemDefDrag_2.h"
#include "interaction/items/ItemDefClick.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/swipe/ItemDefSwipe_2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <type_traits>
#include <vector>

namespace plat {
class SpriteRenderer;
class TextMesh;
} // namespace plat

namespace game {

class ClickCatcher;
class ILocationGoal;
class ItemShelf_2;
class Location;
class NarrativeCloud;

// What every location's builder writes again, once: pictures, click targets, findables with their
// hints, drags onto a target, texts and the goal. One kit per builder, over its LocationBuilder
// and its location:
//
//   LocationBuilder b(engine, layout);
//   auto& loc = b.root("Backyard").addComponent<LocBackyard>();
//   LocationKit kit(b, loc);                       // the sheriff's opening and closing lines
//   auto& egg = kit.findable("Egg", 0, {.startsDisabled = true}); // bit 0; its hint at 0
//   kit.dragItem<ItemDefDrag_2>("Straw", "CupNoPipe", {.activates = &cup, .usedUp = true});
//   kit.goal(boy);                                 // the goal; its hint last
//
// A findable's hint is "<LocName>_hint_<object>" of the location texts, kept at the findable's
// index, the goal's after them, so each hint always describes its own object. Every object,
// sound and tunable named comes from the layout; a name it lacks throws, naming it and the file.
// Fades of sprites and skeletons are interaction/anim/Fade.h (the framework's click item fades
// too); a component's reactions to its skeleton's clips are ClipReactions.
class LocationKit {
public:
    // How a findable is made.
    struct Look {
        std::string parent;          // under this object (the root when empty)
        bool startsDisabled = false; // touched only once its chain has shown it
        bool ownAudioSource = false; // it plays its sounds on a source of its own
        bool pictured = true;        // drawn as its own picture; else a skeleton draws it
    };
    // Where the drop area of a drag item comes from.
    enum class Area {
        dropRadius,   // the layout's tunable "dropRadius"
        targetRadius, // the target object's own "radius" in the layout
    };
    // Where and how a drag item is dropped.
    struct Drop {
        std::string parent;             // the item's and a new target's parent (the root when empty)
        ItemInter* activates = nullptr; // woken when the item is placed
        bool usedUp = false;            // hidden once placed
        Area area = Area::dropRadius;
    };

    // Also gives the location the sheriff's lines "<LocName>_sheriffSpeechAtStart" and "..AtEnd".
    LocationKit(LocationBuilder& builder, Location& location);
    LocationKit(const LocationKit&) = delete;
    LocationKit& operator=(const LocationKit&) = delete;

    LocationBuilder& builder() const { return *b_; }
    const LocationLayout& layout() const { return b_->layout(); }

    // An object of the layout drawn as its picture, under parent (the root when empty).
    plat::SpriteRenderer& picture(const std::string& name, const std::string& parent = {});
    // A picture that starts hidden, shown later by its chain.
    plat::SpriteRenderer& hiddenPicture(const std::string& name, const std::string& parent = {});
    // An item T on an object drawn as its picture.
    template <class T>
    T& pictureItem(const std::string& name, const std::string& parent = {}) {
        picture(name, parent);
        return b_->item<T>(name);
    }
    // The picture of a layout object as a sprite, for what a builder draws many times or swaps in.
    plat::Sprite spriteOf(const std::string& name) const;
    // A click target on a built object: its layout collider and a catcher, whose click calls the
    // operation of the target object when one is named.
    ClickCatcher& clickTarget(const std::string& name);
    // A speech cloud the player closes by touching it: the layout's object with its collider.
    NarrativeCloud& touchCloud(const std::string& name);
    ClickCatcher& clickTarget(const std::string& name, const std::string& target,
                              const std::string& operation);
    // A shelf, lid or door: the closed object (a click on it opens it) and the opened one, both
    // pictures of the layout; the shelf's component is on the closed object.
    ItemShelf_2& shelf(const std::string& closed, const std::string& opened, const std::string& parent = {});
    // A scene controller T on an object of its own (placed by the layout), with an audio source of
    // its own when it plays its sounds on one.
    template <class T>
    T& controller(const std::string& name, bool ownAudioSource = false) {
        b_->object(name);
        if (ownAudioSource) {
            addAudioSource(name);
        }
        return b_->add<T>(name);
    }
    // A text written in the object's layout box, colour, layer and order.
    plat::TextMesh& text(const std::string& name, const std::string& parent, float fontSize);

    // A findable: the item T on its object, found at index (its bit in the stored progress: it
    // never changes), its hint at index.
    template <class T = ItemDefClick>
    T& findable(const std::string& name, int index) {
        return findable<T>(name, index, Look{});
    }
    template <class T = ItemDefClick>
    T& findable(const std::string& name, int index, const Look& look) {
        LocationBuilder& b = *b_;
        b.object(name, look.parent);
        if (look.pictured) {
            b.sprite(name);
        }
        T& item = b.item<T>(name);
        item.disableInteractionAtStart = look.startsDisabled;
        if (look.ownAudioSource) {
            addAudioSource(name);
        }
        found(name, index);
        return item;
    }
    // A findable that a chain reveals: touched only once the chain has shown and woken it.
    template <class T = ItemDefClick>
    T& revealed(const std::string& name, int index, const std::string& parent = {}) {
        return findable<T>(name, index, {.parent = parent, .startsDisabled = true});
    }
    // The findable and hint of an item built otherwise.
    void found(const std::string& name, int index);

    // A drag item drawn as its picture, dropped on the target object: onto its transform (built
    // here as a point when it is no object yet) for an ItemDefDrag_2, onto its layout position for
    // the older ItemDefDrag.
    template <class T = ItemDefDrag_2>
    T& dragItem(const std::string& name, const std::string& target) {
        return dragItem<T>(name, target, Drop{});
    }
    template <class T = ItemDefDrag_2>
    T& dragItem(const std::string& name, const std::string& target, const Drop& drop) {
        static_assert(std::is_base_of_v<ItemDefDrag_2, T> || std::is_base_of_v<ItemDefDrag, T>,
                      "a drag item is an ItemDefDrag_2 or an ItemDefDrag");
        LocationBuilder& b = *b_;
        picture(name, drop.parent);
        T& item = b.item<T>(name);
        item.placingAreaRadius = dropRadius(target, drop.area);
        if constexpr (std::is_base_of_v<ItemDefDrag_2, T>) {
            item.destPosTransform = &(b.has(target) ? b.find(target) : b.object(target, drop.parent));
        } else {
            item.destPosition = glm::vec3(layout().object(target).pos, 0.0f);
        }
        if (drop.activates) {
            item.itemToActivate = drop.activates;
        }
        item.hideAfterInteraction = drop.usedUp;
        return item;
    }

    // An item taking swipes in the given directions, drawn as its picture.
    template <class T = ItemDefSwipe_2>
    T& swipeItem(const std::string& name, std::vector<SwipeDirection> directions,
                 const std::string& parent = {}) {
        picture(name, parent);
        T& item = b_->item<T>(name);
        item.swipeDirection = std::move(directions);
        return item;
    }

    // An overlay opened by the opener's finish and closed by a click on its dark background (its
    // ClickCatcher); the overlay starts closed.
    void opensAndCloses(ItemInter& opener, plat::GameObject& overlay, ClickCatcher& background);
    // The same, closed by the finish of its dark background's own item (its click).
    void opensAndCloses(ItemInter& opener, plat::GameObject& overlay, ItemInter& background);

    // A close view drawn as its dark background, which closes it on a click; it starts shown.
    ClickCatcher& closeView(const std::string& view);

    // The location's goal; its hint comes after every findable's.
    template <class G>
    G& goal(G& item) {
        setGoal(item, item.gameObject().name());
        return item;
    }

private:
    void setGoal(ILocationGoal& goal, const std::string& name);
    float dropRadius(const std::string& target, Area area) const;
    void addAudioSource(const std::string& name);
    void writeHints();

    LocationBuilder* b_;
    Location* location_;
    std::vector<std::string> findables_; // by index
    std::string goal_;
};

} // namespace game
