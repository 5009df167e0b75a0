/*
 * Lays out marked-up text as positioned glyphs, lines and per-character boxes. build settles the
 * size and calls layoutAt, which starts afresh each time: it splits the parsed text into
 * paragraphs, chooses fonts, scripts and bidi levels, measures by shaping, wraps, then shapes each
 * line again in visual order and places it. Within a paragraph everything is addressed by item
 * index; placement turns that into UTF-16 units, the index into chars_. Fonts are shared and carry
 * a current size, so layoutAt sets the size of the fonts it uses before it measures.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/RichText.h"
#include "platform/text/Utf16.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fribidi.h>
#include <hb.h>

namespace plat {

namespace {

// One character of a paragraph with what decides its run. unit is its index into chars_, an odd
// level means right to left, and font is null when no font loads. advance gathers the glyphs whose
// cluster starts here, so the later characters of a ligature keep 0.
struct Item {
    char32_t cp;
    int unit;
    Color color;
    Font* font;
    int level;
    hb_script_t script;
    float advance = 0.0f;
};

// A range of items, end excluded, that share font, level and script, so one shaping call can serve
// them.
struct Segment {
    int begin;
    int end;
    int level;
};

// These may hang past the box at a line's end without causing a break, and justified lines are
// stretched at them.
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0;
}

// A line may break before or after these without a space. The ranges also take in kana, Hangul
// syllables and the full-width forms.
bool isIdeograph(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// These scripts do not tell how to shape a run, as with spaces, digits and punctuation; layoutAt
// gives such characters the script of a neighbour.
bool weakScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

// A HarfBuzz call takes one font, one direction and one script, so a change in any of them starts
// a new run.
bool sameRun(const Item& a, const Item& b) {
    return a.font == b.font && a.level == b.level && a.script == b.script;
}

// Shapes items [begin, end) with the whole paragraph as context, so letters at a cut still join.
hb_buffer_t* shape(const std::vector<char32_t>& para, int begin, int end, const Item& first) {
    // The caller owns the returned buffer and must destroy it.
    hb_buffer_t* buf = hb_buffer_create();
    // Because the whole paragraph is passed with an offset, clusters come back as indexes into the
    // paragraph, not counted from begin. Callers use them directly to index items.
    hb_buffer_add_codepoints(buf, reinterpret_cast<const hb_codepoint_t*>(para.data()),
                             static_cast<int>(para.size()), static_cast<unsigned>(begin), end - begin);
    // HarfBuzz returns the glyphs of a right-to-left run in left-to-right visual order, so callers
    // move the pen rightwards in both cases.
    hb_buffer_set_direction(buf, (first.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // A script is still weak here when the paragraph holds nothing but digits, spaces or
    // punctuation.
    hb_buffer_set_script(buf, weakScript(first.script) ? HB_SCRIPT_LATIN : first.script);
    hb_buffer_set_language(buf, hb_language_get_default());
    hb_shape(first.font->hbFont(), buf, nullptr, 0);
    return buf;
}

} // namespace

// A unit outside the text gives a shared default record, so callers need no range check of their
// own.
const TextLayout::CharacterInfo& TextLayout::character(int unit) const {
    static const CharacterInfo empty{};
    if (unit < 0 || unit >= characterCount()) {
        return empty;
    }
    return chars_[static_cast<std::size_t>(unit)];
}

// Counts characters, not UTF-16 units: a surrogate pair fills two records of chars_ but is decoded
// once.
int TextLayout::visibleCharacterCount() const {
    int n = 0;
    for (const auto& cp : Utf16::decode(plain_)) {
        n += chars_[static_cast<std::size_t>(cp.unitIndex)].visible ? 1 : 0;
    }
    return n;
}

// A box side of zero or less sets no limit. The slack absorbs rounding in the summed widths:
// 100.005 still fits a box of 100.
bool TextLayout::fitsBox() const {
    constexpr float kSlack = 0.01f;
    if (settings_.box.y > 0.0f && renderedHeight_ > settings_.box.y + kSlack) {
        return false;
    }
    if (settings_.box.x > 0.0f && renderedWidth_ > settings_.box.x + kSlack) {
        return false;
    }
    return true;
}

TextLayout TextLayout::build(const TextSettings& settings, FontLibrary& fonts) {
    TextLayout out;
    out.settings_ = settings;
    if (!settings.bestFit) {
        out.layoutAt(settings.fontSize, fonts);
        return out;
    }
    // Best fit tries whole sizes: a range of 10.5 to 20.7 becomes lo 11 and hi 20. A maxSize below
    // minSize is raised to it, and lo is at least 1.
    int hi = static_cast<int>(std::floor(std::max(settings.maxSize, settings.minSize)));
    int lo = std::max(1, static_cast<int>(std::ceil(settings.minSize)));
    out.layoutAt(static_cast<float>(hi), fonts);
    // With hi at or below lo there is nothing to search, and this layout stays even if it
    // overflows.
    if (out.fitsBox() || hi <= lo) {
        return out;
    }
    // A layout only grows with its size, so the largest fitting size is found by halving:
    // lo fits (or is the floor), hi does not.
    out.layoutAt(static_cast<float>(lo), fonts);
    // Not even the smallest size fits, so it is kept and the text overflows the box.
    if (!out.fitsBox()) {
        return out;
    }
    // With lo 10, hi 20 and 13 the largest size that fits, this tries 15, 12, 13 and 14, and stops
    // at lo 13 and hi 14.
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        out.layoutAt(static_cast<float>(mid), fonts);
        (out.fitsBox() ? lo : hi) = mid;
    }
    // The last size tried may be one that did not fit, so the layout is made once more at lo.
    out.layoutAt(static_cast<float>(lo), fonts);
    return out;
}

// Does the whole layout at one size. It can be called repeatedly on the same object because the
// results of the earlier size are cleared first.
void TextLayout::layoutAt(float size, FontLibrary& fonts) {
    fontSize_ = size;
    glyphs_.clear();
    chars_.clear();
    lines_.clear();
    plain_.clear();

    const auto rich = RichText::parse(settings_.text, settings_.color, settings_.richText);
    for (const auto& c : rich) {
        plain_ += Utf16::encode(c.value);
    }
    int units = 0;
    for (const auto& c : rich) {
        units += Utf16::unitsOf(c.value);
    }
    // One record per UTF-16 unit, so the unit indexes from parse address it directly.
    chars_.assign(static_cast<std::size_t>(units), CharacterInfo{});

    Font* primary = fonts.font(settings_.font);
    // Without a font the layout is estimated: size 20 gives an ascender of 18, a line height of 24
    // and 11 per character. Lines and character boxes are still filled in, while glyphs_ stays
    // empty.
    hasFonts_ = primary != nullptr;
    if (primary) {
        primary->setPixelSize(size);
    }
    const float ascender = primary ? primary->ascender() : size * 0.9f;
    const float lineHeight = primary ? primary->lineHeight() : size * 1.2f;
    const float lineAdvance = lineHeight * settings_.lineSpacing;
    const float boxW = settings_.box.x;
    // Without a box width there is nothing to wrap against.
    const bool wrap = settings_.wrap && boxW > 0.0f;

    struct PendingLine {
        int begin, end, visibleEnd; // items of the paragraph; visibleEnd drops trailing spaces
        bool lastOfParagraph;
    };
    std::vector<std::vector<Item>> paragraphs(1);
    for (const auto& c : rich) {
        // A line break belongs to the line it ends.
        paragraphs.back().push_back({c.value, c.unitIndex, c.color, nullptr, 0, HB_SCRIPT_COMMON});
        if (c.value == U'\n') {
            // A text that ends in a break thereby gets a last, empty paragraph, which becomes an
            // empty line.
            paragraphs.emplace_back();
        }
    }
    // Fonts per character (bold through the face), scripts and bidi levels per paragraph.
    std::size_t richIndex = 0;
    std::vector<std::vector<char32_t>> texts(paragraphs.size());
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        auto& items = paragraphs[p];
        auto& text = texts[p];
        for (auto& it : items) {
            // richIndex runs on across paragraphs, since their items together are the characters
            // of rich in order. It must step for each item, so it comes before the early continue.
            const bool bold = rich[richIndex++].bold;
            text.push_back(it.cp);
            if (!primary) {
                continue;
            }
            const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), it.cp);
            it.script = script;
            Font* chosen = fonts.fontFor(it.cp, primary, bold);
            // Spaces and punctuation stay in the surrounding run when its font draws them.
            if (weakScript(script) && &it != &items.front()) {
                // The previous item already has its font, because items are handled in order.
                // Staying with that font avoids a run of its own for a comma or space.
                Font* prev = (&it - 1)->font;
                if (prev && prev->hasGlyph(it.cp)) {
                    chosen = prev;
                }
            }
            it.font = chosen;
            if (chosen) {
                chosen->setPixelSize(size);
            }
        }
        // Weak scripts take their neighbour's, so a run is not split at every space.
        hb_script_t last = HB_SCRIPT_COMMON;
        // The forward pass copies the last strong script onto weak characters after it. In a
        // space, Arabic letters, a comma and Latin letters, the comma becomes Arabic here, while
        // the leading space has nothing before it yet.
        for (auto& it : items) {
            if (weakScript(it.script)) {
                it.script = last;
            } else {
                last = it.script;
            }
        }
        // The backward pass serves the characters before the first strong script, such as that
        // leading space. A paragraph without a strong script stays weak, and shape falls back to
        // Latin.
        last = HB_SCRIPT_COMMON;
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (weakScript(it->script)) {
                it->script = last;
            } else {
                last = it->script;
            }
        }
        const auto n = static_cast<FriBidiStrIndex>(text.size());
        if (n > 0) {
            std::vector<FriBidiChar> str(text.begin(), text.end());
            std::vector<FriBidiCharType> types(text.size());
            std::vector<FriBidiBracketType> brackets(text.size());
            std::vector<FriBidiLevel> levels(text.size());
            fribidi_get_bidi_types(str.data(), n, types.data());
            fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
            // The base direction comes from the settings, not from the first letters of the text.
            FriBidiParType dir = settings_.rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
            // FriBidi returns the highest level plus one, so 0 means it failed; the paragraph then
            // runs entirely in the base direction.
            if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir, levels.data()) ==
                0) {
                std::fill(levels.begin(), levels.end(), settings_.rightToLeft ? 1 : 0);
            }
            for (std::size_t i = 0; i < items.size(); ++i) {
                items[i].level = levels[i];
            }
        }
    }

    const int baseLevel = settings_.rightToLeft ? 1 : 0;
    float y = 0.0f;
    renderedWidth_ = 0.0f;
    if (rich.empty()) {
        paragraphs.clear(); // an empty text has no line at all
    }
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        auto& items = paragraphs[p];
        auto& text = texts[p];
        const int n = static_cast<int>(items.size());
        const bool endsWithBreak = n > 0 && items.back().cp == U'\n';
        // The closing break is neither shaped nor wrapped. The paragraph's last line takes it back
        // in through its end index, so that its unit gets a position too.
        const int contentEnd = endsWithBreak ? n - 1 : n;

        // Advances per character from shaping whole runs.
        for (int i = 0; i < contentEnd;) {
            int j = i + 1;
            while (j < contentEnd && sameRun(items[i], items[j])) {
                ++j;
            }
            if (items[i].font) {
                hb_buffer_t* buf = shape(text, i, j, items[i]);
                unsigned count = 0;
                const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
                const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
                for (unsigned g = 0; g < count; ++g) {
                    // The advance goes to the first character of the glyph's cluster: for an fi
                    // ligature, f gets the full width and i stays at 0. Several glyphs of one
                    // cluster add up. HarfBuzz counts in 1/64 pixel here.
                    items[info[g].cluster].advance += pos[g].x_advance / 64.0f;
                }
                hb_buffer_destroy(buf);
            } else {
                for (int k = i; k < j; ++k) {
                    items[k].advance = size * 0.55f;
                }
            }
            i = j;
        }

        // Greedy wrapping on logical order; breaks after spaces and around ideographs.
        std::vector<PendingLine> pending;
        int start = 0;
        // Each turn makes one line. The end is tested after the line is stored, so an empty
        // paragraph still gets one.
        while (true) {
            int end = contentEnd;
            if (wrap) {
                float width = 0.0f;
                int lastBreak = -1;
                for (int k = start; k < contentEnd; ++k) {
                    if (k > start && (isSpace(items[k - 1].cp) || isIdeograph(items[k].cp) ||
                                      isIdeograph(items[k - 1].cp))) {
                        lastBreak = k;
                    }
                    // With a box of 50 and 10 per character, "abc defg" overflows at e, and the
                    // line ends at index 4, after the space. A word with no break inside is cut at
                    // k. Requiring k > start puts at least one character on each line, so a
                    // character wider than the box cannot stall the loop.
                    if (!isSpace(items[k].cp) && width + items[k].advance > boxW && k > start) {
                        // Trailing spaces before the overflow do not count.
                        end = lastBreak > start ? lastBreak : k;
                        break;
                    }
                    width += items[k].advance;
                }
            }
            // Trailing spaces stay in the line's range but are left out of its width, so they do
            // not disturb alignment.
            int visibleEnd = end;
            while (visibleEnd > start && isSpace(items[visibleEnd - 1].cp)) {
                --visibleEnd;
            }
            const bool last = end >= contentEnd;
            // The last line runs to n to cover the break, and its flag keeps it from being
            // justified.
            pending.push_back({start, last ? n : end, visibleEnd, last});
            if (last) {
                break;
            }
            start = end;
        }

        for (const auto& pl : pending) {
            Line line;
            line.top = y;
            line.baseline = y + ascender;
            line.height = lineHeight;
            line.firstUnit = pl.begin < n ? items[pl.begin].unit : (n > 0 ? items.back().unit : 0);
            const int lineIndex = static_cast<int>(lines_.size());

            // Visual order of the line's runs (rule L2 on uniform-level segments).
            std::vector<Segment> segs;
            // Segments are cut afresh for each line, as a run from the measuring pass may cross a
            // line end.
            for (int i = pl.begin; i < pl.visibleEnd;) {
                int j = i + 1;
                while (j < pl.visibleEnd && sameRun(items[i], items[j])) {
                    ++j;
                }
                segs.push_back({i, j, items[i].level});
                i = j;
            }
            int maxLevel = baseLevel;
            // Stays above maxLevel when no level is odd, so a purely left-to-right line skips the
            // reordering.
            int minOdd = 1000;
            for (const auto& s : segs) {
                maxLevel = std::max(maxLevel, s.level);
                if (s.level & 1) {
                    minOdd = std::min(minOdd, s.level);
                }
            }
            // From the highest level down to the lowest odd one, each stretch at or above the
            // level is reversed. Segments A B C D E with levels 0 1 2 1 0 keep C in place at level
            // 2, then become A D C B E at level 1. Glyphs inside a segment are already in visual
            // order.
            for (int lvl = maxLevel; lvl >= minOdd && lvl > 0; --lvl) {
                for (std::size_t a = 0; a < segs.size();) {
                    if (segs[a].level < lvl) {
                        ++a;
                        continue;
                    }
                    std::size_t b = a;
                    while (b < segs.size() && segs[b].level >= lvl) {
                        ++b;
                    }
                    std::reverse(segs.begin() + static_cast<long>(a), segs.begin() + static_cast<long>(b));
                    a = b;
                }
            }

            // A shaped segment that has no place on the line yet. The three lists run in step, one
            // entry per glyph. Positions count from the segment's left edge, and unitIndex holds
            // an item index until the glyph is placed.
            struct Placed {
                std::vector<Glyph> glyphs; // position: pen x, y offset
                std::vector<float> advances;
                std::vector<float> offsets;
                float width = 0.0f;
            };
            std::vector<Placed> placed;
            float width = 0.0f;
            int spaces = 0;
            for (const auto& s : segs) {
                Placed pc;
                const Item& first = items[s.begin];
                if (first.font) {
                    // The measured advances served for wrapping; from here on, widths come from
                    // shaping just this line's part, which may differ where a run was cut.
                    hb_buffer_t* buf = shape(text, s.begin, s.end, first);
                    unsigned count = 0;
                    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
                    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
                    for (unsigned g = 0; g < count; ++g) {
                        const Item& it = items[info[g].cluster];
                        // The vertical offset changes sign because HarfBuzz counts upwards and the
                        // layout downwards.
                        pc.glyphs.push_back({first.font,
                                             info[g].codepoint,
                                             {pc.width, -pos[g].y_offset / 64.0f},
                                             it.color,
                                             static_cast<int>(info[g].cluster),
                                             (first.level & 1) != 0});
                        pc.advances.push_back(pos[g].x_advance / 64.0f);
                        pc.offsets.push_back(pos[g].x_offset / 64.0f);
                        pc.width += pos[g].x_advance / 64.0f;
                    }
                    hb_buffer_destroy(buf);
                } else {
                    // Without a font each character gets a placeholder. Right-to-left segments are
                    // walked from the end, matching the visual order that HarfBuzz would give.
                    const bool rtl = (first.level & 1) != 0;
                    for (int k = 0; k < s.end - s.begin; ++k) {
                        const int idx = rtl ? s.end - 1 - k : s.begin + k;
                        pc.glyphs.push_back({nullptr, 0, {pc.width, 0.0f}, items[idx].color, idx, rtl});
                        pc.advances.push_back(items[idx].advance);
                        pc.offsets.push_back(0.0f);
                        pc.width += items[idx].advance;
                    }
                }
                // Segments stop at visibleEnd, so trailing spaces take no share of the
                // justification.
                for (int k = s.begin; k < s.end; ++k) {
                    spaces += isSpace(items[k].cp) ? 1 : 0;
                }
                width += pc.width;
                placed.push_back(std::move(pc));
            }

            float extraPerSpace = 0.0f;
            float x0 = 0.0f;
            // Without a box width, centred text lies around x 0 and right-aligned text ends there.
            switch (settings_.horizontal) {
            case HorizontalAlignment::Left:
                break;
            case HorizontalAlignment::Center:
                x0 = (boxW - width) * 0.5f;
                break;
            case HorizontalAlignment::Right:
                x0 = boxW - width;
                break;
            case HorizontalAlignment::Justified:
                // A width of 170 in a box of 200 with 3 spaces adds 10 to each. The last line, a
                // line without spaces and one that already fills the box are not stretched.
                if (!pl.lastOfParagraph && spaces > 0 && boxW > width) {
                    extraPerSpace = (boxW - width) / static_cast<float>(spaces);
                    width = boxW;
                } else if (baseLevel == 1) {
                    x0 = boxW - width; // a right-to-left paragraph's last line starts on the right
                }
                break;
            }
            line.left = x0;
            line.width = width;

            // Glyphs in visual order; each cluster's range is shared by its characters.
            std::vector<float> minX(static_cast<std::size_t>(n), 1e30f);
            // A minimum above the maximum marks an item that no glyph belongs to; the loop over
            // clusters below tests for exactly that.
            std::vector<float> maxX(static_cast<std::size_t>(n), -1e30f);
            float pen = x0;
            for (auto& pc : placed) {
                // The justification added so far inside this segment. It joins the pen at the end,
                // so the following segments move along.
                float shift = 0.0f;
                for (std::size_t g = 0; g < pc.glyphs.size(); ++g) {
                    Glyph gl = pc.glyphs[g];
                    const float gx = pen + shift + gl.position.x;
                    const float advance = pc.advances[g];
                    const int idx = gl.unitIndex;
                    minX[idx] = std::min(minX[idx], gx);
                    // Several glyphs of one cluster, such as a letter and its mark, widen a common
                    // range.
                    maxX[idx] = std::max(maxX[idx], gx + std::max(advance, 0.0f));
                    gl.position = {gx + pc.offsets[g], line.baseline + gl.position.y};
                    // The item index becomes a UTF-16 unit of the whole text here, so idx must be
                    // used for items from now on.
                    gl.unitIndex = items[idx].unit;
                    // The shift grows after the space itself is measured: its own box keeps its
                    // natural width and the glyphs to its right move.
                    if (isSpace(items[idx].cp)) {
                        shift += extraPerSpace;
                    }
                    // Placeholders are not drawn; they were needed for the ranges above.
                    if (gl.font) {
                        glyphs_.push_back(gl);
                    }
                }
                pen += pc.width + shift;
            }
            // The end in reading direction, which is the left edge when the paragraph runs right
            // to left.
            const float lineEnd = baseLevel == 1 ? x0 : x0 + width;
            for (int k = pl.begin; k < pl.end; ++k) {
                // A cluster: from its first character (the one with a glyph) up to the next one.
                if (k >= pl.visibleEnd || minX[k] > maxX[k]) {
                    continue;
                }
                int m = k + 1;
                while (m < pl.visibleEnd && minX[m] > maxX[m]) {
                    ++m;
                }
                // The characters of a cluster share its width equally. Three characters on one
                // glyph from 10 to 40 get 10 each: the first lies at 10 to 20, or at 30 to 40 when
                // it reads right to left.
                const float span = (maxX[k] - minX[k]) / static_cast<float>(m - k);
                const bool rtl = (items[k].level & 1) != 0;
                for (int q = k; q < m; ++q) {
                    const float a = rtl ? maxX[k] - span * static_cast<float>(q - k + 1)
                                        : minX[k] + span * static_cast<float>(q - k);
                    auto& ci = chars_[static_cast<std::size_t>(items[q].unit)];
                    ci.left = a;
                    ci.right = a + span;
                }
                // The loop's own increment then moves on to m, the next cluster.
                k = m - 1;
            }
            for (int k = pl.begin; k < pl.end; ++k) {
                auto& ci = chars_[static_cast<std::size_t>(items[k].unit)];
                if (k >= pl.visibleEnd) {
                    ci.left = ci.right = lineEnd; // trailing spaces and the break sit at the end
                }
                ci.top = line.top;
                ci.bottom = line.top + lineHeight;
                ci.baseline = line.baseline;
                ci.line = lineIndex;
                // Spaces, breaks and control characters have a position but do not count as
                // visible, which visibleCharacterCount relies on.
                ci.visible = !isSpace(items[k].cp) && items[k].cp != U'\n' && items[k].cp >= 0x20;
                // Both halves of a surrogate pair carry the same record, so a lookup works with
                // either unit.
                if (items[k].cp >= 0x10000) {
                    chars_[static_cast<std::size_t>(items[k].unit) + 1] = ci;
                }
            }
            // A line's units reach up to the first unit of the paragraph's next line, so trailing
            // spaces belong to the line they end. The paragraph's last line reaches past its last
            // character, two units for one above U+FFFF.
            const int endUnit =
                pl.end < n ? items[pl.end].unit
                           : (n > 0 ? items.back().unit + Utf16::unitsOf(items.back().cp) : line.firstUnit);
            line.unitCount = endUnit - line.firstUnit;
            renderedWidth_ = std::max(renderedWidth_, line.width);
            lines_.push_back(line);
            y += lineAdvance;
        }
    }
    // Line spacing counts between lines and not after the last: three lines of height 20 with
    // spacing 1.5 make 30 * 2 + 20 = 80.
    renderedHeight_ =
        lines_.empty() ? 0.0f : lineAdvance * static_cast<float>(lines_.size() - 1) + lineHeight;

    // Vertical alignment moves everything at once.
    float dy = 0.0f;
    // A text taller than the box gets a negative shift and sticks out equally above and below:
    // height 120 in a box of 100 moves up by 10.
    if (settings_.vertical == VerticalAlignment::Middle) {
        dy = (settings_.box.y - renderedHeight_) * 0.5f;
    } else if (settings_.vertical == VerticalAlignment::Bottom) {
        dy = settings_.box.y - renderedHeight_;
    }
    if (dy != 0.0f) {
        for (auto& l : lines_) {
            l.top += dy;
            l.baseline += dy;
        }
        for (auto& g : glyphs_) {
            g.position.y += dy;
        }
        for (auto& c : chars_) {
            c.top += dy;
            c.bottom += dy;
            c.baseline += dy;
        }
    }
}

// Joins the inputs of the layout with the size it ended at, so the best-fit limits need no place
// in the key. The string is built on the first call and kept, so it should be asked for once build
// is done.
const std::string& TextLayout::contentKey() const {
    if (contentKey_.empty()) {
        const auto& s = settings_;
        contentKey_ = fmt::format("{}|{}|{}|{},{},{},{}|{}|{}|{},{}|{}|{}|{}|{}", s.text, s.font, fontSize_,
                                  s.color.r, s.color.g, s.color.b, s.color.a, static_cast<int>(s.horizontal),
                                  static_cast<int>(s.vertical), s.box.x, s.box.y, s.wrap, s.lineSpacing,
                                  s.richText, s.rightToLeft);
    }
    return contentKey_;
}

} // namespace plat
