/*
 * Walks UTF-8 text into code points that each carry their byte span and their UTF-16 position.
 * length and substring both build on that walk, so they agree on how malformed bytes count, while
 * encode goes the other way for a single code point.
 */
#include "platform/text/Utf16.h"

#include <algorithm>

namespace plat {

std::vector<Utf16::CodePoint> Utf16::decode(std::string_view s) {
    std::vector<CodePoint> out;
    // A code point takes at least one byte, so the byte count is enough room for them all.
    out.reserve(s.size());
    int unit = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (b < 0x80) {
            cp = b;
        } else {
            std::size_t need = 0;
            char32_t v = 0;
            char32_t least = 0; // below it the form is over-long: "/" or "<" in disguise
            if ((b & 0xE0) == 0xC0) {
                need = 1;
                v = b & 0x1F;
                least = 0x80;
            } else if ((b & 0xF0) == 0xE0) {
                need = 2;
                v = b & 0x0F;
                least = 0x800;
            } else if ((b & 0xF8) == 0xF0) {
                need = 3;
                v = b & 0x07;
                least = 0x10000;
            }
            // A stray continuation byte, or one from 0xF8 up, matches no lead pattern, leaves need
            // at 0 and stays U+FFFD.
            bool ok = need > 0;
            for (std::size_t k = 1; ok && k <= need; ++k) {
                if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                    ok = false;
                } else {
                    v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
                }
            }
            // On refusal cp and len keep their defaults, so the walk moves on by a single byte. C0
            // AF gives 0x2F, below the least of 0x80: C0 becomes one U+FFFD and AF, read next,
            // another.
            if (ok && v >= least && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
                cp = v;
                len = need + 1;
            }
        }
        out.push_back({cp, i, len, unit});
        unit += unitsOf(cp);
        i += len;
    }
    return out;
}

int Utf16::length(std::string_view utf8) {
    int n = 0;
    for (const auto& c : decode(utf8)) {
        n += unitsOf(c.value);
    }
    return n;
}

std::string Utf16::substring(std::string_view utf8, int start, int count) {
    if (count <= 0) {
        return {};
    }
    start = std::max(start, 0);
    const long end = static_cast<long>(start) + count;
    std::string out;
    for (const auto& c : decode(utf8)) {
        // Both ends must fit. With "a", an emoji and "b", the emoji holds units 1 and 2, so
        // substring(0, 2) gives just "a".
        if (c.unitIndex >= start && c.unitIndex + unitsOf(c.value) <= end) {
            // Copies the input's own bytes, so malformed ones come out unchanged, not as an
            // encoded U+FFFD.
            out.append(utf8.substr(c.byteOffset, c.byteLength));
        }
    }
    return out;
}

std::string Utf16::encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

} // namespace plat
