/*
 * Builds a layout from settings packed into four leading bytes, then asks for characters from one
 * before the first to one past the last.
 */
#include "FuzzInput.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"

// The first bytes choose the box, alignment and options; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Shared by all runs, so the library is constructed once.
    static plat::FontLibrary fonts;
    if (size < 4) {
        return 0;
    }
    plat::TextSettings s;
    s.box = {static_cast<float>(data[0] * 4), static_cast<float>(data[1] * 2)};
    s.horizontal = static_cast<plat::HorizontalAlignment>(data[2] % 4);
    // A byte of 7 gives horizontal 7 % 4 = 3 and vertical (7 / 4) % 3 = 1.
    s.vertical = static_cast<plat::VerticalAlignment>((data[2] / 4) % 3);
    s.wrap = data[3] & 1;
    s.richText = data[3] & 2;
    s.rightToLeft = data[3] & 4;
    s.bestFit = data[3] & 8;
    // The high half of the byte gives sizes 8 to 68: 0x35 sets wrap and right-to-left, with size 8
    // + 3 * 4 = 20.
    s.fontSize = 8.0f + static_cast<float>(data[3] >> 4) * 4.0f;
    s.text = std::string(fuzz::text(data + 4, size - 4));
    const auto layout = plat::TextLayout::build(s, fonts);
    for (int unit = -1; unit <= layout.characterCount(); ++unit) {
        (void)layout.character(unit);
    }
    return 0;
}
