#include "ui/narrative/DialogsMessageSplitter.h"

#include "platform/text/Utf16.h"

namespace game {

const std::set<char32_t> DialogsMessageSplitter::separators{U'.', U'?', U'!', U'/', U'\u3002'};

namespace {

// A sentence is a run of the message: a "/" ends one and is left out, so none holds it.
struct Sentence {
    std::size_t offset = 0;
    std::size_t bytes = 0;
    int units = 0;
};

// One pass over the message; the sentences point into it, so nothing is copied twice.
std::vector<Sentence> sentencesOf(std::string_view message) {
    const auto points = plat::Utf16::decode(message);
    std::vector<Sentence> out;
    Sentence current;
    auto take = [&](const plat::Utf16::CodePoint& p) {
        if (current.bytes == 0) {
            current.offset = p.byteOffset;
        }
        current.bytes += p.byteLength;
        current.units += plat::Utf16::unitsOf(p.value);
    };
    auto close = [&] {
        // A "/" right after another separator leaves nothing: no empty part comes of it.
        if (current.bytes != 0) {
            out.push_back(current);
        }
        current = {};
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i].value;
        if (!DialogsMessageSplitter::separators.contains(c)) {
            take(points[i]);
            continue;
        }
        if (c == U'/') {
            close(); // a split point without a visible mark
            continue;
        }
        take(points[i]);
        while (c == U'.' && i + 1 < points.size() && points[i + 1].value == U'.') {
            take(points[++i]); // an ellipsis stays on the sentence it ends
        }
        close();
    }
    close();
    return out;
}

} // namespace

std::vector<std::string> DialogsMessageSplitter::splitMessageCustom(std::string_view message,
                                                                    int maxCharactersCountMessage) {
    std::vector<std::string> parts;
    int partUnits = 0;
    for (const Sentence& s : sentencesOf(message)) {
        const std::string_view text = message.substr(s.offset, s.bytes);
        if (!parts.empty() && partUnits + s.units <= maxCharactersCountMessage) {
            parts.back().append(text);
            partUnits += s.units;
        } else {
            parts.emplace_back(text);
            partUnits = s.units;
        }
    }
    return parts;
}

} // namespace game
