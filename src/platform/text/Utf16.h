#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The game counts text the way its original runtime did: in UTF-16 code units (an emoji outside
// the basic plane is two units). A malformed UTF-8 byte counts as one unit (U+FFFD): so does each
// byte of an over-long form or of an encoded surrogate, so no other text can pass for a tag or a
// separator.
class Utf16 {
public:
    struct CodePoint {
        char32_t value;
        std::size_t byteOffset; // where it starts in the UTF-8 input
        std::size_t byteLength;
        int unitIndex; // where it starts in UTF-16 units
    };

    static std::vector<CodePoint> decode(std::string_view utf8);
    static int length(std::string_view utf8);
    // The part of utf8 that covers UTF-16 units [start, start + count), clamped to the text; a
    // surrogate pair cut in half is left out.
    static std::string substring(std::string_view utf8, int start, int count);
    static std::string encode(char32_t cp);
    static int unitsOf(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }
};

inline int utf16Length(std::string_view utf8) {
    return Utf16::length(utf8);
}
inline std::string utf16Substring(std::string_view utf8, int start, int count) {
    return Utf16::substring(utf8, start, count);
}

} // namespace plat
