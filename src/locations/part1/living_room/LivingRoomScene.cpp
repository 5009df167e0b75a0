/*
 * Builds the living room from its layout data: it creates the objects, adds the item components
 * and links them to each other by pointer. Items are made before they are linked, and an object
 * comes before the components and children that need it. The findables carry the indices 0 to 7,
 * each used once. Several of them start disabled and are handed to the item that hides or releases
 * them. The finished root, which holds LocLivingRoom, is returned to the caller.
 */
#include "locations/part1/living_room/LivingRoomScene.h"

#include "core/run/Findable.h"
#include "interaction/finds/ItemShelf.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/LocationKit.h"
#include "locations/part1/living_room/ItemBackPack.h"
#include "locations/part1/living_room/ItemBookOnTable.h"
#include "locations/part1/living_room/ItemBoxWithPapers.h"
#include "locations/part1/living_room/ItemBoyInTV.h"
#include "locations/part1/living_room/ItemCap.h"
#include "locations/part1/living_room/ItemCassette.h"
#include "locations/part1/living_room/ItemCat.h"
#include "locations/part1/living_room/ItemClock.h"
#include "locations/part1/living_room/ItemDisk.h"
#include "locations/part1/living_room/ItemGrammNotes.h"
#include "locations/part1/living_room/ItemKey.h"
#include "locations/part1/living_room/ItemPictureOverMoney.h"
#include "locations/part1/living_room/ItemWallpaper.h"
#include "locations/part1/living_room/LocLivingRoom.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

std::filesystem::path livingRoomLayoutPath() {
    return locationLayoutDir() / "part1" / "living_room" / "living_room.json";
}

// Reads the layout from the room's JSON file and passes it to the overload below, which can also
// be called with a layout made elsewhere.
plat::GameObject& buildLivingRoom(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(livingRoomLayoutPath());
    return buildLivingRoom(engine, layout);
}

plat::GameObject& buildLivingRoom(plat::Engine& engine, const LocationLayout& layout) {
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("LivingRoom");
    auto& loc = root.addComponent<LocLivingRoom>();
    LocationKit kit(b, loc);
    // Sounds are looked up by name and stored on the location, where items reach them through
    // livingRoomSoundsOf.
    loc.bgMusic = b.sound("livingRoomMusic");
    loc.sounds.catMeows = b.sound("catMeows");
    loc.sounds.catPurrs = b.sound("catPurrs");
    loc.sounds.paperPop = b.sound("paperPop");
    loc.sounds.wallpaperTear = b.sound("wallpaperTear");
    loc.sounds.grammoPlaying = b.sound("grammoPlaying");
    loc.sounds.tvSwitchON = b.sound("tvSwitchON");

    b.object("MomCloud");
    loc.momNarrative = &b.add<NarrativeCloud>("MomCloud");

    // Backpack and cap.
    plat::SpriteRenderer& packPicture = kit.picture("BackPack");
    auto& pack = b.item<ItemBackPack>("BackPack");
    pack.sr = &packPicture;
    pack.swipeDirection = b.swipeTunable("backPackSwipe");
    // The closed look is taken from the sprite the picture already shows, so the picture must
    // exist and have a sprite by now; the two open looks come from the layout by name.
    pack.closed = *pack.sr->sprite();
    pack.openedWithCap = b.look("BackPackOpen"); // the cap is drawn in it, by its own picture
    pack.opened = b.look("BackPackEmpty");
    auto& cap = kit.findable<ItemCap>("Cap", 0, {.startsDisabled = true});
    // Backpack and cap point at each other, so both must exist before either link is set.
    cap.pack = &pack;
    pack.cap = &cap;

    // Book on the table, then on the floor.
    kit.picture("BookOnTable");
    auto& book = b.item<ItemBookOnTable>("BookOnTable");
    // The book on the table isn't a findable itself; the one that counts is the book on the floor,
    // linked here.
    book.bookFloor = &kit.findable("BookFloor", 1);

    // Box with papers.
    kit.picture("BoxWithPapers");
    auto& box = b.item<ItemBoxWithPapers>("BoxWithPapers");
    box.targetPaper = &kit.findable("TargetPaper", 2, {.startsDisabled = true});
    // Papers are named from zero without gaps: with a count of 3 the loop makes Paper0, Paper1 and
    // Paper2 and reads Paper0Dest to Paper2Dest. Both lists grow together, so entry i of one
    // belongs to entry i of the other; a new paper needs its picture and its destination in the
    // layout.
    for (int i = 0; i < layout.numbered("Paper"); ++i) {
        const std::string name = "Paper" + std::to_string(i);
        box.papers.emplace_back(&kit.picture(name).gameObject());
        box.paperDestPositions.emplace_back(layout.tunableVec2(name + "Dest"), 0.0f);
    }

    // Key and shelf.
    kit.picture("Shelf"); // closed; the opened state is drawn over it
    auto& shelf = b.item<ItemShelf>("Shelf");
    shelf.disableInteractionAtStart = true; // only the key opens it
    shelf.openedState = &kit.picture("ShelfOpened", "Shelf").gameObject();
    // The medal hangs under the opened state, so ShelfOpened has to be built first.
    kit.findable("Medal", 3, {.parent = "ShelfOpened"});
    auto& key = kit.dragItem<ItemKey>("Key", "Shelf");
    // ItemKey::Initialize looks for an audio source on its own object and uses it for the pick-up
    // sound, so the key needs this component.
    b.add<plat::AudioSource>("Key");
    key.shelf = &shelf;

    // Disk, gramophone and notes.
    b.object("Gramophone");
    // The clip names come from the constants ItemGrammNotes plays, which keeps the skeleton and
    // the item in step.
    auto& gramophone = b.skeleton("Gramophone", {ItemGrammNotes::IDLE, ItemGrammNotes::PLAYING});
    auto& notes =
        kit.findable<ItemGrammNotes>("GrammNotes", 4, {.startsDisabled = true, .ownAudioSource = true});
    notes.skAnim = &gramophone;
    // The disk is dropped on the notes' object, not on the gramophone, although the skeleton that
    // starts playing belongs to the gramophone.
    auto& disk = kit.dragItem<ItemDisk>("Disk", "GrammNotes", {.usedUp = true});
    disk.grammo = &notes;

    // Clock.
    auto& clock = kit.findable<ItemClock>("Clock", 5);
    clock.minuteHand = &kit.picture("MinuteHand", "Clock").gameObject();
    // The final sprite is the clock's own starting picture, so a finished clock shows that same
    // face again.
    clock.finalSprite = *b.get<plat::SpriteRenderer>("Clock").sprite();

    // Wallpaper and what it hides.
    kit.picture("Wallpaper");
    auto& wallpaper = b.item<ItemWallpaper>("Wallpaper");
    wallpaper.swipeDirection = b.swipeTunable("wallpaperSwipe");
    wallpaper.destPos = layout.tunableVec2("wallpaperDest");
    wallpaper.destPosRotation = {0.0f, 0.0f, layout.tunable("wallpaperDestRotation")};
    // The ticket starts disabled and is linked as the item the wallpaper hides; the money below is
    // set up the same way.
    wallpaper.hiddenItemDef = &kit.findable("Ticket", 6, {.startsDisabled = true});

    // The picture over the money.
    kit.picture("PictureOverMoney");
    auto& picture = b.item<ItemPictureOverMoney>("PictureOverMoney");
    picture.swipeDirection = b.swipeTunable("pictureSwipe");
    // ItemPictureOverMoney accepts this second direction but reports it to its base class as
    // swipeDirection, so both swipes lead to the same destination.
    picture.additionalDirection = b.swipeTunable("pictureAdditionalSwipe");
    picture.destPos = layout.tunableVec2("pictureDest");
    picture.destPosRotation = {0.0f, 0.0f, layout.tunable("pictureDestRotation")};
    picture.hiddenItemDef = &kit.findable("Money", 7, {.startsDisabled = true});

    // The goal: cat, cassette and TV.
    b.object("BoyInTV");
    auto& tv = kit.goal(b.item<ItemBoyInTV>("BoyInTV"));
    tv.skAnimTV = &b.skeleton("BoyInTV", {ItemBoyInTV::IDLE_TV_ANIM, tv.PLAY_TV_ANIM});
    b.add<plat::AudioSource>("BoyInTV");
    // The TV and the cassette both start closed to interaction, while the cat is left open to
    // clicks.
    tv.disableInteractionAtStart = true;
    b.object("BoyCloud");
    tv.narrativeCloud = &b.add<NarrativeCloud>("BoyCloud");
    b.object("Cat");
    auto& cat = b.item<ItemCat>("Cat");
    // The cat's clip names are read from the item's own string members, so they must hold their
    // final values before this call.
    cat.skAnim = &b.skeleton("Cat", {cat.SLEEP, cat.WALK, cat.WRONG});
    b.add<plat::AudioSource>("Cat");
    auto& cassette = kit.dragItem<ItemCassette>("Cassette", "BoyInTV", {.usedUp = true});
    cassette.disableInteractionAtStart = true;
    cassette.boy = &tv;
    // The TV needs both the cat and the cassette, and the cassette needs the TV, so the links are
    // closed only after all three exist.
    tv.cat = &cat;
    tv.cassette = &cassette;
    return root;
}

} // namespace game
