/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their colour and boldness,
 * so the layout needs no knowledge of tags. parse decodes the text to code points and walks it
 * once, keeping a stack of colours and a count of open bold tags. A recognised tag changes that
 * state and vanishes; other text is emitted with the state of the moment. The two colour helpers
 * decide whether a colour tag is recognised.
 */
#include "platform/text/RichText.h"

#include "platform/text/Utf16.h"

#include <array>
#include <optional>
#include <utility>

namespace plat {

namespace {

// Reads two digits per channel, with alpha 255 when it is left out: FF8000 gives 255, 128, 0 and
// 255, each then divided by 255. Another length or a character that is not a hex digit gives
// nothing, and parse then keeps the tag as text.
std::optional<Color> parseHexColor(std::u32string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned byte = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            const char32_t c = hex[i + k];
            unsigned d = 0;
            if (c >= '0' && c <= '9') {
                d = c - '0';
            } else if (c >= 'a' && c <= 'f') {
                d = c - 'a' + 10;
            } else if (c >= 'A' && c <= 'F') {
                d = c - 'A' + 10;
            } else {
                return std::nullopt;
            }
            byte = byte * 16 + d;
        }
        v[i / 2] = byte;
    }
    return Color{v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
}

// The match is exact, case included: "red" is found and "Red" is not.
std::optional<Color> namedColor(std::u32string_view name) {
    static constexpr std::array<std::pair<std::u32string_view, Color>, 8> names{{
        {U"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {U"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {U"green", {0.0f, 1.0f, 0.0f, 1.0f}},
        {U"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
        {U"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
        {U"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {U"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {U"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    }};
    for (const auto& [n, c] : names) {
        if (n == name) {
            return c;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<RichText::Char> RichText::parse(std::string_view utf8, Color baseColor, bool richText) {
    std::u32string text;
    for (const auto& c : Utf16::decode(utf8)) {
        text += c.value;
    }
    std::vector<Char> out;
    out.reserve(text.size());
    // The base colour at the bottom is never popped, so colors.back() is valid throughout and a
    // stray closing colour tag does nothing.
    std::vector<Color> colors{baseColor};
    // A count instead of a flag, so closing an inner bold tag does not end the outer one.
    int boldDepth = 0;
    // Grows with emitted characters alone. For a, a character above U+FFFF and c, the indexes are
    // 0, 1 and 3, whatever tags stand between them.
    int unit = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == U'<') {
            const auto close = text.find(U'>', i);
            if (close != std::u32string::npos) {
                const std::u32string_view tag(text.data() + i + 1, close - i - 1);
                bool known = true;
                if (tag == U"b") {
                    ++boldDepth;
                } else if (tag == U"/b") {
                    boldDepth = boldDepth > 0 ? boldDepth - 1 : 0;
                } else if (tag == U"/color") {
                    if (colors.size() > 1) {
                        colors.pop_back();
                    }
                } else if (tag.starts_with(U"color=#")) {
                    // This test must come before the one for plain names, whose prefix also
                    // matches a hex tag and would look its digits up as a name.
                    if (auto c = parseHexColor(tag.substr(7))) {
                        // The tag's colour replaces the base, alpha included, as the game's
                        // typing effect hides letters with a transparent colour.
                        colors.push_back(*c);
                    } else {
                        known = false;
                    }
                } else if (tag.starts_with(U"color=")) {
                    if (auto c = namedColor(tag.substr(6))) {
                        colors.push_back(*c);
                    } else {
                        known = false;
                    }
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // A rejected tag also ends up here. Its opening bracket alone is emitted and the walk goes
        // on from the next character, so a valid tag further inside is still recognised.
        out.push_back({text[i], unit, colors.back(), boldDepth > 0});
        unit += Utf16::unitsOf(text[i]);
        ++i;
    }
    return out;
}

} // namespace plat
