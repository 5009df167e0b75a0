#include "ui/narrative/DialogsMessageSplitter.h"

#include "platform/text/Utf16.h"

namespace game {

const std::set<char32_t> DialogsMessageSplitter::separators{U'.', U'?', U'!', U'/', U'\u3002'};

namespace {

struct Sentence {
    std::string text;
    int units = 0;
};

std::vector<Sentence> sentencesOf(std::string_view message) {
    const auto points = plat::Utf16::decode(message);
    std::vector<Sentence> out;
    Sentence current;
    auto take = [&](const plat::Utf16::CodePoint& p) {
        current.text.append(message.substr(p.byteOffset, p.byteLength));
        current.units += plat::Utf16::unitsOf(p.value);
    };
    auto close = [&] {
        // A "/" right after another separator leaves nothing: no empty part comes of it.
        if (!current.text.empty()) {
            out.push_back(std::move(current));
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
        } else if (c == U'.') {
            take(points[i]);
            while (i + 1 < points.size() && points[i + 1].value == U'.') {
                take(points[++i]); // an ellipsis stays on the sentence it ends
            }
            close();
        } else {
            take(points[i]);
            close();
        }
    }
    close();
    return out;
}

} // namespace

std::vector<std::string> DialogsMessageSplitter::splitMessageCustom(std::string_view message,
                                                                    int maxCharactersCountMessage) {
    std::vector<std::string> parts;
    int partUnits = 0;
    for (Sentence& s : sentencesOf(message)) {
        if (!parts.empty() && partUnits + s.units <= maxCharactersCountMessage) {
            parts.back() += s.text;
            partUnits += s.units;
        } else {
            parts.push_back(std::move(s.text));
            partUnits = s.units;
        }
    }
    return parts;
}

} // namespace game
