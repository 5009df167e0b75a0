/*
 * Cuts rectangles into disjoint pieces. One subtraction, minus, does the geometry, and unionOf and
 * outside apply it over lists, so their pieces never overlap.
 */
#include "platform/render/ScreenRect.h"

namespace plat {

std::vector<ScreenRect> ScreenRect::minus(const ScreenRect& cut) const {
    const ScreenRect c = intersect(cut);
    // Touching edges count as no overlap. Without this return, the strips below would be built
    // from an inside-out intersection.
    if (c.empty()) {
        return empty() ? std::vector<ScreenRect>{} : std::vector<ScreenRect>{*this};
    }
    std::vector<ScreenRect> out;
    auto add = [&out](ScreenRect r) {
        if (!r.empty()) {
            out.push_back(r);
        }
    };
    // Below and above take the full width, left and right only the cut's height, so corners are
    // not covered twice. (0,0)-(10,10) minus (2,3)-(5,6) gives areas 30 + 40 + 6 + 15 = 91.
    add({min, {max.x, c.min.y}});                // below
    add({{min.x, c.max.y}, max});                // above
    add({{min.x, c.min.y}, {c.min.x, c.max.y}}); // left
    add({{c.max.x, c.min.y}, {max.x, c.max.y}}); // right
    return out;
}

std::vector<ScreenRect> ScreenRect::unionOf(const std::vector<ScreenRect>& rects) {
    std::vector<ScreenRect> pieces;
    for (const ScreenRect& r : rects) {
        std::vector<ScreenRect> fresh{r};
        // Only what no kept piece covers yet is added, so a duplicate rectangle adds nothing.
        for (const ScreenRect& p : pieces) {
            std::vector<ScreenRect> next;
            for (const ScreenRect& f : fresh) {
                auto cut = f.minus(p);
                next.insert(next.end(), cut.begin(), cut.end());
            }
            fresh = std::move(next);
        }
        for (const ScreenRect& f : fresh) {
            if (!f.empty()) {
                pieces.push_back(f);
            }
        }
    }
    return pieces;
}

std::vector<ScreenRect> ScreenRect::outside(const ScreenRect& area, const std::vector<ScreenRect>& rects) {
    std::vector<ScreenRect> pieces{area};
    for (const ScreenRect& r : rects) {
        std::vector<ScreenRect> next;
        for (const ScreenRect& p : pieces) {
            auto cut = p.minus(r);
            next.insert(next.end(), cut.begin(), cut.end());
        }
        pieces = std::move(next);
    }
    return pieces;
}

} // namespace plat
