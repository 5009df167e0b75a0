/*
 * Decodes the input and checks that the code points cover it without gaps. Running totals of bytes
 * and units say where the next point must start, and must end equal to the whole text's size and
 * length.
 */
#include "FuzzInput.h"
#include "platform/text/Utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::text(data, size);
    const auto points = plat::Utf16::decode(text);
    int units = 0;
    std::size_t bytes = 0;
    for (const auto& p : points) {
        // Every byte is covered once, in order; nothing decodes to a surrogate or past U+10FFFF.
        fuzz::check(p.byteOffset == bytes && p.byteLength > 0 && p.unitIndex == units);
        fuzz::check(p.value <= 0x10FFFF && (p.value < 0xD800 || p.value > 0xDFFF));
        bytes += p.byteLength;
        units += plat::Utf16::unitsOf(p.value);
        fuzz::check(!plat::Utf16::encode(p.value).empty());
    }
    fuzz::check(bytes == text.size() && units == plat::Utf16::length(text));
    if (size >= 2) {
        // Both values run from -1 to units: with 3 units, % 5 gives 0 to 4, then -1 to 3. Adding 2
        // also keeps the divisor above zero for empty results.
        const int start = data[0] % (units + 2) - 1;
        const int count = data[1] % (units + 2) - 1;
        const auto part = plat::Utf16::substring(text, start, count);
        fuzz::check(plat::Utf16::length(part) <= units);
    }
    return 0;
}
