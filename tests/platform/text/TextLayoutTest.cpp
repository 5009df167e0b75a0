#include "platform/text/TextLayout.h"

#include "platform/log/Log.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/RichText.h"
#include "platform/text/TextRenderer.h"
#include "platform/text/Utf16.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using plat::HorizontalAlignment;
using plat::TextLayout;
using plat::TextSettings;
using plat::VerticalAlignment;

class TextLayoutTest : public ::testing::Test {
protected:
    static plat::FontLibrary& fonts() {
        static plat::FontLibrary lib;
        return lib;
    }
    static TextLayout lay(TextSettings s) { return TextLayout::build(s, fonts()); }
    static TextSettings box(std::string text, float w, float h, float size = 20.0f) {
        TextSettings s;
        s.text = std::move(text);
        s.box = {w, h};
        s.fontSize = size;
        return s;
    }
    // Glyphs sorted left to right, as they are drawn.
    static std::vector<TextLayout::Glyph> visual(const TextLayout& l) {
        auto g = l.glyphs();
        std::stable_sort(g.begin(), g.end(),
                         [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
        return g;
    }
};

TEST(Utf16Test, LengthsAndSubstringsCountUtf16Units) {
    struct Case {
        const char* text;
        int units;
    };
    const Case cases[] = {{"", 0},
                          {"abc", 3},
                          {"é", 1},                // two UTF-8 bytes, one unit
                          {"日本語", 3},           // three bytes each
                          {"\xF0\x9F\x98\x80", 2}, // an emoji: a surrogate pair
                          {"a\xF0\x9F\x98\x80"
                           "b",
                           4},
                          {"\xFF", 1}}; // a stray byte counts once
    for (const auto& c : cases) {
        EXPECT_EQ(plat::utf16Length(c.text), c.units) << c.text;
    }
    const std::string s = "a\xF0\x9F\x98\x80"
                          "bé";
    EXPECT_EQ(plat::utf16Substring(s, 0, 3), "a\xF0\x9F\x98\x80");
    EXPECT_EQ(plat::utf16Substring(s, 1, 1), ""); // half a pair is left out
    EXPECT_EQ(plat::utf16Substring(s, 3, 10), "bé");
    EXPECT_EQ(plat::utf16Substring(s, -4, 2), "a");
}

// Each byte of a form that does not stand for its code point is one U+FFFD: an over-long "/" or "<"
// must not read as the character it disguises.
TEST(Utf16Test, OverLongFormsAndEncodedSurrogatesAreOneReplacementPerByte) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
    };
    const std::u32string bad2(2, U'\uFFFD');
    const std::u32string bad3(3, U'\uFFFD');
    const std::u32string bad4(4, U'\uFFFD');
    const Case cases[] = {
        {"over-long slash", "\xC0\xAF", bad2},
        {"over-long less-than", "\xC0\xBC", bad2},
        {"over-long NUL", "\xC0\x80", bad2},
        {"over-long two-byte top", "\xC1\xBF", bad2},
        {"three-byte over-long slash", "\xE0\x80\xAF", bad3},
        {"three-byte over-long U+07FF", "\xE0\x9F\xBF", bad3},
        {"four-byte over-long slash", "\xF0\x80\x80\xAF", bad4},
        {"four-byte over-long U+FFFF", "\xF0\x8F\xBF\xBF", bad4},
        {"encoded high surrogate", "\xED\xA0\x80", bad3},
        {"encoded low surrogate", "\xED\xBF\xBF", bad3},
        {"surrogate pair in three-byte forms", "\xED\xA0\xBD\xED\xB8\x80", bad3 + bad3},
        {"above U+10FFFF", "\xF4\x90\x80\x80", bad4},
        {"cut short", "\xE2\x82", U"\uFFFD\uFFFD"},
        {"lead byte before plain text",
         "\xC2"
         "A",
         U"\uFFFDA"},
        {"shortest two-byte", "\xC2\x80", U"\u0080"},
        {"shortest three-byte", "\xE0\xA0\x80", U"\u0800"},
        {"shortest four-byte", "\xF0\x90\x80\x80", U"\U00010000"},
        {"last before the surrogates", "\xED\x9F\xBF", U"\uD7FF"},
        {"first after the surrogates", "\xEE\x80\x80", U"\uE000"},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    };
    for (const auto& c : cases) {
        std::u32string decoded;
        std::size_t bytes = 0;
        for (const auto& p : plat::Utf16::decode(c.bytes)) {
            decoded += p.value;
            EXPECT_EQ(p.byteOffset, bytes) << c.name;
            bytes += p.byteLength;
        }
        EXPECT_EQ(decoded, c.decoded) << c.name;
        EXPECT_EQ(bytes, c.bytes.size()) << c.name;
        int units = 0;
        for (char32_t cp : c.decoded) {
            units += plat::Utf16::unitsOf(cp);
        }
        EXPECT_EQ(plat::Utf16::length(c.bytes), units) << c.name;
    }
}

TEST(RichTextTest, ColourAndBoldTagsAreStrippedUnknownTagsStay) {
    const auto chars = plat::RichText::parse(
        "a<color=#FF0000>b<color=#00FF0080>c</color>d</color><b>e</b><i>f", plat::Color::white(), true);
    std::u32string text;
    for (const auto& c : chars) {
        text += c.value;
    }
    EXPECT_EQ(text, U"abcde<i>f");
    EXPECT_EQ(chars[0].color, plat::Color::white());
    EXPECT_EQ(chars[1].color, (plat::Color{1, 0, 0, 1}));
    EXPECT_NEAR(chars[2].color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(chars[2].color.g, 1.0f);
    EXPECT_EQ(chars[3].color, (plat::Color{1, 0, 0, 1})); // the outer colour again
    EXPECT_FALSE(chars[3].bold);
    EXPECT_TRUE(chars[4].bold);
    EXPECT_EQ(chars[5].color, plat::Color::white());
    EXPECT_EQ(chars[8].unitIndex, 8);

    // Named colours are tags; malformed and unknown colours and plain text mode keep everything.
    const auto named = plat::RichText::parse("<color=red>x</color>", plat::Color::white(), true);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].color, (plat::Color{1, 0, 0, 1}));
    const auto bad = plat::RichText::parse("<color=#12>x<color=reddish>", plat::Color::white(), true);
    EXPECT_EQ(bad.size(), 27u);
    EXPECT_EQ(plat::RichText::parse("<b>x</b>", plat::Color::white(), false).size(), 8u);
}

TEST(RichTextTest, OverLongAngleBracketsOpenNoTag) {
    // "<b>x</b>" with every angle bracket and the slash in over-long two-byte forms.
    const auto chars = plat::RichText::parse("\xC0\xBC"
                                             "b\xC0\xBE"
                                             "x\xC0\xBC\xC0\xAF"
                                             "b\xC0\xBE",
                                             plat::Color::white(), true);
    std::u32string text;
    for (const auto& c : chars) {
        text += c.value;
        EXPECT_FALSE(c.bold);
    }
    EXPECT_EQ(text, U"\uFFFD\uFFFDb\uFFFD\uFFFDx\uFFFD\uFFFD\uFFFD\uFFFDb\uFFFD\uFFFD");
}

TEST_F(TextLayoutTest, FontsAreFoundAndUnknownNamesFallBackWithALogLine) {
    ASSERT_NE(fonts().defaultFont(), nullptr);
    EXPECT_EQ(fonts().defaultFont()->name(), "DejaVuSans");
    EXPECT_TRUE(fonts().hasFont("NotoSansArabic"));
    EXPECT_TRUE(fonts().hasFont("NotoSansCJK"));
    plat::Log::clearRecent();
    EXPECT_EQ(fonts().font("NoSuchFont"), fonts().defaultFont());
    EXPECT_TRUE(plat::Log::contains("font NoSuchFont is unknown"));
    EXPECT_FALSE(fonts().addFont("Gone", "/nonexistent/font.ttf"));
    EXPECT_EQ(fonts().fontNameForLanguage("ar"), "NotoSansArabic");
    EXPECT_EQ(fonts().fontNameForLanguage("en"), "DejaVuSans");
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndAlignsEachLine) {
    const std::string text = "one two three four five six";
    struct Case {
        HorizontalAlignment align;
    };
    for (auto align : {HorizontalAlignment::Left, HorizontalAlignment::Center, HorizontalAlignment::Right}) {
        auto s = box(text, 120, 200);
        s.horizontal = align;
        const auto l = lay(s);
        ASSERT_GT(l.lineCount(), 1);
        for (const auto& line : l.lines()) {
            EXPECT_LE(line.width, 120.0f + 0.01f);
            const float expectedLeft = align == HorizontalAlignment::Left     ? 0.0f
                                       : align == HorizontalAlignment::Center ? (120.0f - line.width) / 2
                                                                              : 120.0f - line.width;
            EXPECT_NEAR(line.left, expectedLeft, 0.01f);
            // Every line starts with a word (the break's spaces stay at the end of the line before).
            EXPECT_NE(l.plainText()[static_cast<std::size_t>(line.firstUnit)], ' ');
        }
        // The first character of each line sits at the line's left edge.
        for (const auto& line : l.lines()) {
            EXPECT_NEAR(l.character(line.firstUnit).left, line.left, 0.01f);
        }
    }
    // Without wrapping everything is one line.
    auto s = box(text, 120, 200);
    s.wrap = false;
    EXPECT_EQ(lay(s).lineCount(), 1);
    EXPECT_FALSE(lay(s).fitsBox());
}

TEST_F(TextLayoutTest, JustifiedLinesFillTheBoxExceptTheLast) {
    auto s = box("one two three four five six seven", 150, 300);
    s.horizontal = HorizontalAlignment::Justified;
    const auto l = lay(s);
    ASSERT_GE(l.lineCount(), 2);
    EXPECT_NEAR(l.lines()[0].width, 150.0f, 0.01f);
    EXPECT_LT(l.lines().back().width, 150.0f);
}

TEST_F(TextLayoutTest, VerticalAlignmentAndLineSpacingMoveLines) {
    auto s = box("a\nb\nc", 100, 300);
    const auto top = lay(s);
    ASSERT_EQ(top.lineCount(), 3);
    const float h = top.lines()[0].height;
    EXPECT_NEAR(top.lines()[1].top - top.lines()[0].top, h, 0.01f);
    EXPECT_NEAR(top.renderedHeight(), 3 * h, 0.01f);
    s.vertical = VerticalAlignment::Bottom;
    EXPECT_NEAR(lay(s).lines().back().top + h, 300.0f, 0.01f);
    s.vertical = VerticalAlignment::Middle;
    EXPECT_NEAR(lay(s).lines()[0].top, (300.0f - 3 * h) / 2, 0.01f);
    s.vertical = VerticalAlignment::Top;
    s.lineSpacing = 1.5f;
    const auto spaced = lay(s);
    EXPECT_NEAR(spaced.lines()[1].top, 1.5f * h, 0.01f);
    EXPECT_NEAR(spaced.renderedHeight(), 2 * 1.5f * h + h, 0.01f);
}

TEST_F(TextLayoutTest, CharacterQueriesAreByUtf16UnitWithoutTags) {
    auto s = box("<color=#FF0000>ab</color> c\xF0\x9F\x98\x80\nd", 400, 200);
    const auto l = lay(s);
    // "ab c" + emoji (2 units) + "\n" + "d"
    ASSERT_EQ(l.characterCount(), 8);
    EXPECT_EQ(l.lineCount(), 2);
    EXPECT_EQ(l.character(0).line, 0);
    EXPECT_EQ(l.character(7).line, 1);
    EXPECT_LT(l.character(0).left, l.character(1).left);
    EXPECT_NEAR(l.character(0).right, l.character(1).left, 0.01f);
    EXPECT_GT(l.character(3).left, l.character(2).left); // after the space
    EXPECT_FALSE(l.character(2).visible);
    EXPECT_FALSE(l.character(6).visible);                // the line break
    EXPECT_EQ(l.character(4).left, l.character(5).left); // both halves of the pair
    EXPECT_EQ(l.visibleCharacterCount(), 5);             // a, b, c, emoji, d
    EXPECT_NEAR(l.character(7).top, l.lines()[1].top, 0.01f);
    EXPECT_NEAR(l.character(7).bottom - l.character(7).top, l.lines()[1].height, 0.01f);
    EXPECT_NEAR(l.character(7).left, 0.0f, 0.01f);
    // Colour tags colour the glyphs of their characters.
    EXPECT_EQ(l.glyphs().front().color, (plat::Color{1, 0, 0, 1}));
    EXPECT_EQ(l.character(99).line, 0); // out of range: an empty record

    const auto empty = lay(box("", 100, 100));
    EXPECT_EQ(empty.lineCount(), 0);
    EXPECT_EQ(empty.characterCount(), 0);
    EXPECT_EQ(empty.renderedHeight(), 0.0f);
    EXPECT_EQ(lay(box("<b></b>", 100, 100)).lineCount(), 0);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    const std::string text = "The sheriff looked at the old barn and saw a light in the window";
    struct Case {
        float w, h;
    };
    const Case cases[] = {{600, 60}, {300, 120}, {200, 200}, {120, 400}, {80, 40}, {1000, 1000}};
    for (const auto& c : cases) {
        auto s = box(text, c.w, c.h);
        s.bestFit = true;
        s.minSize = 8;
        s.maxSize = 60;
        const auto l = lay(s);
        const float size = l.fontSize();
        EXPECT_GE(size, 8.0f);
        EXPECT_LE(size, 60.0f);
        if (size > 8.0f) {
            EXPECT_TRUE(l.fitsBox()) << c.w << "x" << c.h;
        }
        if (size < 60.0f) {
            auto bigger = s;
            bigger.bestFit = false;
            bigger.fontSize = size + 1;
            EXPECT_FALSE(lay(bigger).fitsBox()) << c.w << "x" << c.h << " size " << size;
        }
    }
    auto huge = box(text, 1000, 1000);
    huge.bestFit = true;
    huge.maxSize = 60;
    EXPECT_EQ(lay(huge).fontSize(), 60.0f);
    auto tiny = box(text, 10, 5);
    tiny.bestFit = true;
    tiny.minSize = 8;
    EXPECT_EQ(lay(tiny).fontSize(), 8.0f); // nothing fits: the minimum
}

TEST_F(TextLayoutTest, ArabicIsShapedIntoJoinedFormsRightToLeft) {
    // Seen, Ba, Ain: three letters that join on both sides.
    const std::string word = "\xD8\xB3\xD8\xA8\xD8\xB9";
    const std::string letters[] = {"\xD8\xB3", "\xD8\xA8", "\xD8\xB9"};
    auto s = box(word, 400, 100);
    s.rightToLeft = true;
    const auto l = lay(s);
    ASSERT_EQ(l.glyphs().size(), 3u);
    EXPECT_EQ(l.glyphs()[0].font->name(), "NotoSansArabic");
    const auto v = visual(l);
    // Drawn left to right: the last letter first.
    EXPECT_EQ(v[0].unitIndex, 2);
    EXPECT_EQ(v[1].unitIndex, 1);
    EXPECT_EQ(v[2].unitIndex, 0);
    EXPECT_GT(l.character(0).left, l.character(2).left);
    for (int i = 0; i < 3; ++i) {
        const auto isolated = lay(box(letters[i], 400, 100));
        ASSERT_EQ(isolated.glyphs().size(), 1u);
        // Initial, medial and final forms are other glyphs than the isolated letters.
        EXPECT_NE(v[static_cast<std::size_t>(2 - i)].glyphId, isolated.glyphs()[0].glyphId) << i;
    }
    // A right-to-left paragraph aligned right ends at the box edge.
    s.horizontal = HorizontalAlignment::Right;
    EXPECT_NEAR(lay(s).lines()[0].left + lay(s).lines()[0].width, 400.0f, 0.01f);
}

TEST_F(TextLayoutTest, MixedLineKeepsLatinRunsLeftToRightAndArabicReversed) {
    const std::string arabic = "\xD8\xB3\xD8\xA8\xD8\xB9"; // units 4..6
    const std::string text = "abc " + arabic + " def";
    const auto ltr = lay(box(text, 600, 100));
    // Left-to-right paragraph: abc, then the Arabic run mirrored, then def.
    EXPECT_LT(ltr.character(0).left, ltr.character(6).left);
    EXPECT_GT(ltr.character(4).left, ltr.character(6).left);
    EXPECT_LT(ltr.character(4).left, ltr.character(8).left);
    EXPECT_LT(ltr.character(8).left, ltr.character(10).left);

    auto s = box(text, 600, 100);
    s.rightToLeft = true;
    const auto rtl = lay(s);
    // Right-to-left paragraph: "abc" is read first, so it stands on the right.
    EXPECT_GT(rtl.character(0).left, rtl.character(4).left);
    EXPECT_GT(rtl.character(4).left, rtl.character(8).left);
    EXPECT_LT(rtl.character(0).left, rtl.character(2).left); // inside a Latin run still left to right
}

TEST_F(TextLayoutTest, RasterisedPixelsFollowMaxVisibleCharacters) {
    auto s = box("Hello", 200, 50, 24);
    s.color = {1, 0, 0, 1};
    const auto l = lay(s);
    glm::ivec2 size;
    glm::vec2 origin;
    auto countInk = [&](int maxVisible) {
        const auto px = plat::TextRenderer::rasterise(l, maxVisible, size, origin);
        int n = 0;
        for (auto p : px) {
            n += (p >> 24) > 128 ? 1 : 0;
        }
        return n;
    };
    const int all = countInk(-1);
    const int two = countInk(2);
    EXPECT_GT(all, 50);
    EXPECT_GT(two, 0);
    EXPECT_LT(two, all);
    EXPECT_EQ(countInk(0), 0);
    const auto px = plat::TextRenderer::rasterise(l, -1, size, origin);
    const auto solid = std::find_if(px.begin(), px.end(), [](auto p) { return (p >> 24) == 255; });
    ASSERT_NE(solid, px.end());
    EXPECT_EQ(*solid & 0xFFu, 255u); // red
    EXPECT_EQ((*solid >> 8) & 0xFFu, 0u);
}

} // namespace

#include "platform/ui/FakeRender.h"

namespace {

TEST_F(TextLayoutTest, TextureCacheReusesByContentStaysInItsBudgetAndGivesTexturesBack) {
    plat::TextRenderer renderer;
    test::FakeBackend backend;
    const auto hello = lay(box("Hello", 200, 50));
    const auto first = renderer.textureFor(hello, backend, 1);
    EXPECT_NE(first.id, 0u);
    EXPECT_EQ(renderer.textureFor(hello, backend, 2).id, first.id);
    EXPECT_EQ(renderer.textureFor(lay(box("", 200, 50)), backend, 2).id, 0u);
    EXPECT_EQ(renderer.rasterisedCount(), 1u);
    const std::size_t helloBytes = renderer.cachedBytes();
    EXPECT_EQ(helloBytes, static_cast<std::size_t>(first.size.x * first.size.y) * 4u);

    // Big lines, one a frame: the oldest go once past the budget; the newest always stays.
    const auto big = [&](int i) { return lay(box("line " + std::to_string(i), 1200, 400, 60)); };
    for (int i = 0; i < 40; ++i) {
        renderer.textureFor(big(i), backend, 10 + static_cast<std::uint64_t>(i));
        EXPECT_LE(renderer.cachedBytes(), plat::TextRenderer::BUDGET_BYTES);
    }
    ASSERT_FALSE(backend.destroyed.empty());
    EXPECT_EQ(backend.destroyed.front(), first.id); // the least recently drawn went first

    // Drawn in one frame, none is given back, whatever the budget.
    const std::size_t gone = backend.destroyed.size();
    for (int i = 100; i < 140; ++i) {
        renderer.textureFor(big(i), backend, 500);
    }
    EXPECT_GT(renderer.cachedBytes(), plat::TextRenderer::BUDGET_BYTES);
    const std::size_t before = backend.destroyed.size();
    EXPECT_GE(before, gone);
    for (int i = 100; i < 140; ++i) {
        EXPECT_NE(renderer.textureFor(big(i), backend, 500).id, 0u);
    }
    EXPECT_EQ(backend.destroyed.size(), before); // all found again, none made twice

    // A released text gives its texture back at once and is rasterised again when drawn.
    const auto line = big(139);
    const auto t = renderer.textureFor(line, backend, 501);
    const std::size_t bytes = renderer.cachedBytes();
    renderer.release(line);
    EXPECT_EQ(backend.destroyed.back(), t.id);
    EXPECT_EQ(renderer.cachedBytes(), bytes - static_cast<std::size_t>(t.size.x * t.size.y) * 4u);
    renderer.release(line); // twice: nothing more
    EXPECT_EQ(backend.destroyed.back(), t.id);
    EXPECT_NE(renderer.textureFor(line, backend, 502).id, t.id);

    // A new backend: the old textures went with the old one, nothing is destroyed twice.
    test::FakeBackend other;
    renderer.textureFor(hello, other, 503);
    EXPECT_EQ(renderer.cachedCount(), 1u);
    EXPECT_EQ(renderer.cachedBytes(), helloBytes);
    EXPECT_TRUE(other.destroyed.empty());
}

TEST_F(TextLayoutTest, AScaledTextIsRasterisedAgainOnlyOnceItsScaleHolds) {
    plat::TextRenderer renderer;
    test::FakeBackend backend;
    const auto hello = lay(box("Hello", 200, 50));
    const auto whole = renderer.textureFor(hello, backend, 1);
    renderer.release(hello);

    // Drawn first at two thirds: made at that size.
    const auto third = renderer.textureFor(hello, backend, 2, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(third.scale, 2.0f / 3.0f);
    EXPECT_NEAR(third.size.x, whole.size.x * 2.0f / 3.0f, 1.0f);
    EXPECT_NEAR(third.size.y, whole.size.y * 2.0f / 3.0f, 1.0f);
    EXPECT_EQ(renderer.cachedBytes(), static_cast<std::size_t>(third.size.x * third.size.y) * 4u);
    const auto made = renderer.rasterisedCount();

    struct Step {
        std::uint64_t frame;
        float scale;
        bool rasterised; // else the texture in hand, drawn scaled
        float textureScale;
    };
    const Step steps[] = {
        {3, 2.0f / 3.0f, false, 2.0f / 3.0f}, // the same scale: the same texture
        {4, 0.70f, false, 2.0f / 3.0f},       // a new scale, once
        {5, 0.75f, false, 2.0f / 3.0f},       // changing every frame, as in a zoom
        {6, 0.80f, false, 2.0f / 3.0f},
        {7, 0.80f, true, 0.80f}, // held for two frames: made again at it
        {9, 0.90f, false, 0.80f},
        {11, 0.90f, false, 0.80f}, // asked twice, but not in frames one after the other
        {12, 0.90f, true, 0.90f},
        {13, 1.90f, true, 1.90f},  // past twice the texture's: at once, so it stays sharp
        {14, 9.00f, false, 1.90f}, // bounded: not past twice
        {15, 9.00f, true, plat::TextRenderer::kMaxScale},
    };
    auto count = made;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.frame);
        const auto t = renderer.textureFor(hello, backend, s.frame, s.scale);
        count += s.rasterised ? 1u : 0u;
        EXPECT_EQ(renderer.rasterisedCount(), count);
        EXPECT_FLOAT_EQ(t.scale, s.textureScale);
        EXPECT_EQ(renderer.cachedCount(), 1u);
        EXPECT_EQ(renderer.cachedBytes(), static_cast<std::size_t>(t.size.x * t.size.y) * 4u);
        if (s.rasterised) {
            EXPECT_EQ(backend.destroyed.back() + 1u, t.id); // the texture it replaced went
        }
    }
}

TEST_F(TextLayoutTest, ATypedLineIsRevealedFromOneTextureCharacterByCharacter) {
    auto s = box("Hello there, sheriff", 160, 200, 24); // wraps onto two lines or more
    const auto l = lay(s);
    ASSERT_GT(l.lineCount(), 1);
    auto area = [](const std::vector<plat::PixelRect>& rs) {
        int a = 0;
        for (const auto& r : rs) {
            a += r.w * r.h;
        }
        return a;
    };
    // As drawn on screens smaller and larger than the layout's.
    for (const float scale : {1.0f, 0.5f, 1.5f}) {
        SCOPED_TRACE(scale);
        plat::TextTexture tex;
        tex.scale = scale;
        plat::TextRenderer::rasterise(l, -1, tex.size, tex.origin, scale);
        EXPECT_TRUE(plat::TextRenderer::revealed(l, tex, 0).empty());
        int last = 0;
        for (int shown = 1; shown <= l.characterCount(); ++shown) {
            const auto parts = plat::TextRenderer::revealed(l, tex, shown);
            for (const auto& r : parts) {
                EXPECT_GE(r.x, 0);
                EXPECT_GE(r.y, 0);
                EXPECT_LE(r.x + r.w, tex.size.x);
                EXPECT_LE(r.y + r.h, tex.size.y);
            }
            EXPECT_GE(area(parts), last) << shown; // never takes a letter back
            last = area(parts);
        }
        // Shown whole: every line reaches both edges, together the whole texture.
        EXPECT_EQ(last, tex.size.x * tex.size.y);
        // One letter shows only the first line's start: its ink and nothing of the rest.
        const auto one = plat::TextRenderer::revealed(l, tex, 1);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(one[0].x, 0);
        EXPECT_LT(one[0].w, tex.size.x / 2);
        const auto px = plat::TextRenderer::rasterise(l, -1, tex.size, tex.origin, scale);
        const auto firstOnly = plat::TextRenderer::rasterise(l, 1, tex.size, tex.origin, scale);
        for (int y = 0; y < tex.size.y; ++y) {
            for (int x = 0; x < tex.size.x; ++x) {
                const bool inside =
                    x >= one[0].x && x < one[0].x + one[0].w && y >= one[0].y && y < one[0].y + one[0].h;
                const auto i = static_cast<std::size_t>(y * tex.size.x + x);
                if (inside) {
                    EXPECT_EQ(px[i] >> 24, firstOnly[i] >> 24) << x << "," << y; // what a copy shows
                }
            }
        }
    }
}

} // namespace

namespace {

TEST(FontFallbackTest, WithoutFontFilesTextIsLaidOutWithEstimatesAndALogLine) {
    plat::Log::clearRecent();
    plat::FontLibrary none(std::vector<std::filesystem::path>{"/nonexistent-fonts"});
    EXPECT_TRUE(plat::Log::contains("DejaVuSans"));
    EXPECT_EQ(none.defaultFont(), nullptr);
    plat::TextSettings s;
    s.text = "one two three four";
    s.box = {100, 200};
    s.fontSize = 20;
    const auto l = plat::TextLayout::build(s, none);
    EXPECT_FALSE(l.hasFonts());
    EXPECT_TRUE(l.glyphs().empty());
    EXPECT_GT(l.lineCount(), 1); // still wrapped, on estimated advances
    EXPECT_EQ(l.characterCount(), 18);
    EXPECT_LT(l.character(0).left, l.character(1).left);
    s.rightToLeft = true;
    s.text = "\xD8\xB3\xD8\xA8\xD8\xB9";
    const auto rtl = plat::TextLayout::build(s, none);
    EXPECT_GT(rtl.character(0).left, rtl.character(2).left);
}

} // namespace

namespace {

// Ink columns of the first `visible` units, in layout pixels.
std::pair<float, float> inkSpan(const TextLayout& l, int visible) {
    glm::ivec2 size;
    glm::vec2 origin;
    const auto px = plat::TextRenderer::rasterise(l, visible, size, origin);
    int lo = size.x, hi = -1;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if ((px[static_cast<std::size_t>(y * size.x + x)] >> 24) > 64) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
    }
    return {origin.x + static_cast<float>(lo), origin.x + static_cast<float>(hi + 1)};
}

TEST_F(TextLayoutTest, DrawnInkSitsWhereTheLayoutPutsEachCharacter) {
    auto s = box("HW", 300, 60, 32);
    s.horizontal = HorizontalAlignment::Center;
    const auto latin = lay(s);
    const auto [lo, hi] = inkSpan(latin, 1);
    EXPECT_GE(lo, latin.character(0).left - 1.0f);
    EXPECT_LE(hi, latin.character(0).right + 1.0f);
    EXPECT_LT(hi, latin.character(1).left + 2.0f);

    // Right to left: the first letter is drawn on the right, inside its own span.
    auto a = box("\xD8\xB3\xD8\xA8\xD8\xB9", 300, 60, 32);
    a.rightToLeft = true;
    const auto arabic = lay(a);
    const auto [alo, ahi] = inkSpan(arabic, 1);
    EXPECT_GE(alo, arabic.character(0).left - 2.0f);
    EXPECT_LE(ahi, arabic.character(0).right + 2.0f);
    EXPECT_GT(alo, arabic.character(2).right - 2.0f);
}

} // namespace
