/*
 * Builds the recurring pieces of a location on top of a LocationBuilder: pictures, click targets,
 * shelves, overlays, and the list of hints. Wiring is done with listeners that hold handles, so a
 * click arriving after its object is gone does nothing. Findables and the goal are remembered by
 * name, and each registration rewrites the location's whole hint list from them.
 */
#include "locations/kit/LocationKit.h"

#include "core/run/ILocationGoal.h"
#include "core/run/Location.h"
#include "interaction/finds/ItemShelf_2.h"
#include "interaction/items/ClickCatcher.h"
#include "interaction/layout/LayoutParts.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextMesh.h"
#include "ui/narrative/NarrativeCloud.h"

namespace game {

namespace {

constexpr const char* kTable = "LocationTexts";

// Keys are made from the location's name and the given part, as in "<LocName>_hint_Egg", so
// renaming an object also changes the key its hint is looked up by.
plat::LocalizedString locationText(const Location& loc, const std::string& what) {
    return {kTable, std::string(toString(loc.locName())) + "_" + what};
}

} // namespace

// Reads locName() at once, so the location must know its name before the kit is made. Builder and
// location are kept as plain pointers and must outlive the kit.
LocationKit::LocationKit(LocationBuilder& builder, Location& location) : b_(&builder), location_(&location) {
    location.locTextsData.sheriffSpeechAtStart = locationText(location, "sheriffSpeechAtStart");
    location.locTextsData.sheriffSpeechAtEnd = locationText(location, "sheriffSpeechAtEnd");
}

plat::SpriteRenderer& LocationKit::picture(const std::string& name, const std::string& parent) {
    b_->object(name, parent);
    return b_->sprite(name);
}

// Works from the layout entry alone; the object need not be built. A size of 1.5 by 2 is passed on
// as 150 by 200.
plat::Sprite LocationKit::spriteOf(const std::string& name) const {
    const auto& l = layout().object(name);
    plat::Sprite s = plat::Sprite::placeholder(name, l.size * 100.0f, 100.0f);
    s.color = l.color;
    s.picture = l.picture;
    s.pivot = l.pivot;
    return s;
}

ClickCatcher& LocationKit::clickTarget(const std::string& name) {
    b_->collider(name);
    return b_->add<ClickCatcher>(name);
}

NarrativeCloud& LocationKit::touchCloud(const std::string& name) {
    b_->object(name);
    b_->collider(name);
    return b_->add<NarrativeCloud>(name);
}

ClickCatcher& LocationKit::clickTarget(const std::string& name, const std::string& target,
                                       const std::string& operation) {
    ClickCatcher& c = clickTarget(name);
    b_->bind(c.OnClicked, target, operation);
    return c;
}

ItemShelf_2& LocationKit::shelf(const std::string& closed, const std::string& opened,
                                const std::string& parent) {
    picture(closed, parent);
    picture(opened, parent);
    b_->collider(opened);
    auto& shelf = b_->add<ItemShelf_2>(closed);
    shelf.closedState = &b_->find(closed);
    shelf.openedState = &b_->find(opened);
    // Only the closed picture shows at first. The opened object is hidden after its collider and
    // references are in place.
    shelf.openedState->setActive(false);
    auto& opener = clickTarget(closed);
    plat::Handle<ItemShelf_2> ref(&shelf);
    opener.OnClicked.addListener([ref] {
        if (ref) {
            ref->openShelf(true);
        }
    });
    return shelf;
}

plat::TextMesh& LocationKit::text(const std::string& name, const std::string& parent, float fontSize) {
    return layoutText(*b_, name, parent, fontSize);
}

namespace {

// The overlay opened by the opener's finish; returns what closes it.
std::function<void()> opens(ItemInter& opener, plat::GameObject& overlay) {
    plat::Handle<plat::GameObject> shown(&overlay);
    opener.disableInteractionAtFinish = false; // it opens the overlay again after a close
    opener.actionFinishedEvent.addListener([shown] {
        if (plat::GameObject* o = shown.get()) {
            o->setActive(true);
        }
    });
    overlay.setActive(false);
    return [shown] {
        if (plat::GameObject* o = shown.get()) {
            o->setActive(false);
        }
    };
}

} // namespace

void LocationKit::opensAndCloses(ItemInter& opener, plat::GameObject& overlay, ClickCatcher& background) {
    // opens() runs here, during wiring: it hooks the opener and hides the overlay. Only the
    // function it returns waits for the click.
    background.OnClicked.addListener(opens(opener, overlay));
}

void LocationKit::opensAndCloses(ItemInter& opener, plat::GameObject& overlay, ItemInter& background) {
    // The background must stay touchable after its finish, or the overlay could be closed just
    // once.
    background.disableInteractionAtFinish = false;
    background.actionFinishedEvent.addListener(opens(opener, overlay));
}

plat::SpriteRenderer& LocationKit::hiddenPicture(const std::string& name, const std::string& parent) {
    plat::SpriteRenderer& sr = picture(name, parent);
    sr.gameObject().setActive(false);
    return sr;
}

// The view is its own close button: the object that takes the click is the one hidden.
ClickCatcher& LocationKit::closeView(const std::string& view) {
    picture(view);
    auto& closer = clickTarget(view);
    plat::Handle<plat::GameObject> shown(&b_->find(view));
    closer.OnClicked.addListener([shown] {
        if (plat::GameObject* o = shown.get()) {
            o->setActive(false);
        }
    });
    return closer;
}

void LocationKit::found(const std::string& name, int index) {
    b_->findable(*location_, name, index); // throws for an index outside the mask or taken
    const auto slot = static_cast<std::size_t>(index);
    // Indexes may arrive in any order. Registering index 2 first grows the list to three, with
    // empty names at 0 and 1 that hold the places until those findables come.
    if (findables_.size() <= slot) {
        findables_.resize(slot + 1);
    }
    findables_[slot] = name;
    writeHints();
}

// Stores the name instead of appending a hint, so findables registered later still come before the
// goal. A second call replaces the first goal.
void LocationKit::setGoal(ILocationGoal& goal, const std::string& name) {
    location_->lastElementToFindItem = &goal;
    goal_ = name;
    writeHints();
}

// Rebuilds from scratch, which keeps hint i at findable i. With two findables the goal's hint sits
// at 2; a third findable moves it to 3.
void LocationKit::writeHints() {
    auto& hints = location_->locTextsData.hintsData;
    hints.clear();
    std::vector<std::string> names = findables_;
    if (!goal_.empty()) {
        names.push_back(goal_);
    }
    for (const std::string& name : names) {
        hints.push_back({name, locationText(*location_, "hint_" + name)});
    }
}

// Either source must be in the layout: an unknown target or a missing "dropRadius" throws.
float LocationKit::dropRadius(const std::string& target, Area area) const {
    return area == Area::targetRadius ? layout().object(target).radius : layout().tunable("dropRadius");
}

void LocationKit::addAudioSource(const std::string& name) {
    b_->add<plat::AudioSource>(name);
}

} // namespace game
