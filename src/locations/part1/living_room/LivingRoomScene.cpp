#include "locations/part1/living_room/LivingRoomScene.h"

#include "core/run/Findable.h"
#include "interaction/finds/ItemShelf.h"
#include "interaction/layout/LocationBuilder.h"
#include "interaction/layout/LocationLayoutDir.h"
#include "locations/kit/SceneParts.h"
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

namespace {

plat::Sprite variant(const plat::Sprite& base, const std::string& name, const std::string& picture,
                     float alpha) {
    plat::Sprite s = base;
    s.name = name;
    s.picture = picture;
    s.color.a = alpha;
    return s;
}

} // namespace

std::filesystem::path livingRoomLayoutPath() {
    return locationLayoutDir() / "part1" / "living_room" / "living_room.json";
}

plat::GameObject& buildLivingRoom(plat::Engine& engine) {
    const LocationLayout layout = LocationLayout::fromFile(livingRoomLayoutPath());
    return buildLivingRoom(engine, layout);
}

plat::GameObject& buildLivingRoom(plat::Engine& engine, const LocationLayout& layout) {
    LocationBuilder b(engine, layout);
    plat::GameObject& root = b.root("LivingRoom");
    auto& loc = root.addComponent<LocLivingRoom>();
    loc.bgMusic = b.sound("livingRoomMusic");
    loc.sounds.catMeows = b.sound("catMeows");
    loc.sounds.catPurrs = b.sound("catPurrs");
    loc.sounds.paperPop = b.sound("paperPop");
    loc.sounds.wallpaperTear = b.sound("wallpaperTear");
    loc.sounds.grammoPlaying = b.sound("grammoPlaying");
    loc.sounds.tvSwitchON = b.sound("tvSwitchON");
    setSheriffSpeeches(loc);

    b.object("MomCloud");
    loc.momNarrative = &b.add<NarrativeCloud>("MomCloud");

    // Backpack and cap.
    b.object("BackPack");
    auto& pack = b.item<ItemBackPack>("BackPack");
    pack.swipeDirection = b.swipeTunable("backPackSwipe");
    pack.sr = &b.sprite("BackPack");
    pack.closed = *pack.sr->sprite();
    pack.openedWithCap =
        variant(pack.closed, "BackPack_openedWithCap", layout.tunableText("capInPack"), 1.0f);
    pack.opened = variant(pack.closed, "BackPack_opened", pack.closed.picture, 0.55f);
    auto& cap = b.findableItem<ItemCap>(loc, "Cap", 0, true);
    cap.pack = &pack;
    pack.cap = &cap;

    // Book on the table, then on the floor.
    b.object("BookOnTable");
    b.sprite("BookOnTable");
    auto& book = b.item<ItemBookOnTable>("BookOnTable");
    book.bookFloor = &b.findableItem<ItemDefClick>(loc, "BookFloor", 1, false);

    // Box with papers.
    b.object("BoxWithPapers");
    b.sprite("BoxWithPapers");
    auto& box = b.item<ItemBoxWithPapers>("BoxWithPapers");
    box.targetPaper = &b.findableItem<ItemDefClick>(loc, "TargetPaper", 2, true);
    for (int i = 0; i < static_cast<int>(layout.tunable("paperCount")); ++i) {
        const std::string name = "Paper" + std::to_string(i);
        box.papers.emplace_back(&b.object(name));
        b.sprite(name);
        box.paperDestPositions.emplace_back(layout.tunableVec2(name + "Dest"), 0.0f);
    }

    // Key and shelf.
    b.object("Shelf");
    b.sprite("Shelf"); // closed; the opened state is drawn over it
    auto& shelf = b.item<ItemShelf>("Shelf");
    shelf.disableInteractionAtStart = true; // only the key opens it
    shelf.openedState = &b.object("ShelfOpened", "Shelf");
    b.sprite("ShelfOpened");
    b.findableItem<ItemDefClick>(loc, "Medal", 3, false, "ShelfOpened");
    auto& key = dragItem<ItemKey>(b, "Key", "Shelf");
    b.add<plat::AudioSource>("Key");
    key.shelf = &shelf;

    // Disk, gramophone and notes.
    b.object("Gramophone");
    auto& gramophone = b.skeleton("Gramophone", {ItemGrammNotes::IDLE, ItemGrammNotes::PLAYING});
    auto& notes = b.findableItem<ItemGrammNotes>(loc, "GrammNotes", 4, true);
    notes.skAnim = &gramophone;
    b.add<plat::AudioSource>("GrammNotes");
    auto& disk = dragItem<ItemDisk>(b, "Disk", "GrammNotes");
    disk.hideAfterInteraction = true;
    disk.grammo = &notes;

    // Clock.
    auto& clock = b.findableItem<ItemClock>(loc, "Clock", 5, false);
    clock.minuteHand = &b.object("MinuteHand", "Clock");
    b.sprite("MinuteHand");
    clock.finalSprite = *b.get<plat::SpriteRenderer>("Clock").sprite();

    // Wallpaper and what it hides.
    b.object("Wallpaper");
    b.sprite("Wallpaper");
    auto& wallpaper = b.item<ItemWallpaper>("Wallpaper");
    wallpaper.swipeDirection = b.swipeTunable("wallpaperSwipe");
    wallpaper.destPos = layout.tunableVec2("wallpaperDest");
    wallpaper.destPosRotation = {0.0f, 0.0f, layout.tunable("wallpaperDestRotation")};
    wallpaper.hiddenItemDef = &b.findableItem<ItemDefClick>(loc, "Ticket", 6, true);

    // The picture over the money.
    b.object("PictureOverMoney");
    b.sprite("PictureOverMoney");
    auto& picture = b.item<ItemPictureOverMoney>("PictureOverMoney");
    picture.swipeDirection = b.swipeTunable("pictureSwipe");
    picture.additionalDirection = b.swipeTunable("pictureAdditionalSwipe");
    picture.destPos = layout.tunableVec2("pictureDest");
    picture.destPosRotation = {0.0f, 0.0f, layout.tunable("pictureDestRotation")};
    picture.hiddenItemDef = &b.findableItem<ItemDefClick>(loc, "Money", 7, true);

    // The goal: cat, cassette and TV.
    b.object("BoyInTV");
    auto& tv = b.item<ItemBoyInTV>("BoyInTV");
    tv.skAnimTV = &b.skeleton("BoyInTV", {ItemBoyInTV::IDLE_TV_ANIM, tv.PLAY_TV_ANIM});
    b.add<plat::AudioSource>("BoyInTV");
    tv.disableInteractionAtStart = true;
    b.object("BoyCloud");
    tv.narrativeCloud = &b.add<NarrativeCloud>("BoyCloud");
    b.object("Cat");
    auto& cat = b.item<ItemCat>("Cat");
    cat.skAnim = &b.skeleton("Cat", {cat.SLEEP, cat.WALK, cat.WRONG});
    b.add<plat::AudioSource>("Cat");
    auto& cassette = dragItem<ItemCassette>(b, "Cassette", "BoyInTV");
    cassette.disableInteractionAtStart = true;
    cassette.hideAfterInteraction = true;
    cassette.boy = &tv;
    tv.cat = &cat;
    tv.cassette = &cassette;
    loc.lastElementToFindItem = &tv;

    // One hint per findable in index order, then the goal icon's.
    for (const char* name :
         {"Cap", "BookFloor", "TargetPaper", "Medal", "GrammNotes", "Clock", "Ticket", "Money", "BoyInTV"}) {
        addHint(loc, name);
    }
    return root;
}

} // namespace game
