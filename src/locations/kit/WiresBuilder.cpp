/*
 * Builds the targets, sockets and wires of a wires game under its panel and adds them to the
 * game's lists in index order, so that entry i of both lists belongs together when they start
 * empty.
 */
#include "locations/kit/WiresBuilder.h"

#include "interaction/layout/LocationBuilder.h"
#include "interaction/puzzles/wires/Wire.h"
#include "interaction/puzzles/wires/WiresGame.h"
#include "platform/render/LineRenderer.h"

namespace game {

namespace {

plat::GameObject& shown(LocationBuilder& b, const std::string& name, const std::string& parent) {
    plat::GameObject& go = b.object(name, parent);
    b.sprite(name);
    return go;
}

} // namespace

void WiresBuilder::build(LocationBuilder& b, WiresGame& game, const std::string& panel, float lineWidth,
                         const std::string& lineLayer) {
    // The "Wire" entries alone set the count: with 3 of them, indices 0 to 2 are built, and each
    // needs its Target, Socket, Rest and Cap too.
    const int count = b.layout().numbered("Wire");
    for (int i = 0; i < count; ++i) {
        game.targetWires.emplace_back(&shown(b, "Target" + std::to_string(i), panel));
    }
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        shown(b, "Socket" + n, panel);
        b.object("Rest" + n, panel);
        shown(b, "Wire" + n, panel);
        b.collider("Wire" + n);
        auto& wire = b.add<Wire>("Wire" + n);
        wire.leftDefPos = &b.find("Socket" + n);
        wire.rightDefPos = &b.find("Rest" + n);
        // The cap is a child of its wire, so it follows when the wire moves.
        wire.endCup = &shown(b, "Cap" + n, "Wire" + n);
        auto& line = b.add<plat::LineRenderer>("Wire" + n);
        line.setWidth(lineWidth);
        // The line takes its colour from the wire's layout entry.
        line.setColor(b.layout().object("Wire" + n).color);
        line.setSortingLayerName(lineLayer);
        line.setSortingOrder(4);
        wire.line = &line;
        game.wires.emplace_back(&wire);
    }
}

} // namespace game
