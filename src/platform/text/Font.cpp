/*
 * Opens one face with FreeType and hands the same face to HarfBuzz, so a single size setting
 * governs metrics, glyph drawing and shaping.
 */
#include "platform/text/Font.h"

#include "platform/log/Log.h"

#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace plat {

Font::Font(FT_LibraryRec_* library, std::string name, std::filesystem::path file, int faceIndex)
    : name_(std::move(name)), file_(std::move(file)) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file_.c_str(), faceIndex, &face) != 0) {
        Log::warn("TEXT", "font {} could not be read from {}", name_, file_.string());
        return;
    }
    face_ = face;
    // The face needs a size before the HarfBuzz font is made, since that font takes its scale from
    // the face.
    setPixelSize(16.0f);
    hb_ = hb_ft_font_create_referenced(face_);
}

Font::~Font() {
    if (hb_) {
        hb_font_destroy(hb_);
    }
    if (face_) {
        FT_Done_Face(face_);
    }
}

void Font::setPixelSize(float size) {
    // Zero, negative and non-finite sizes leave the old size in place, and an unchanged size skips
    // the work.
    if (!face_ || !std::isfinite(size) || size <= 0.0f || size == size_) {
        return;
    }
    size_ = size;
    // FreeType counts in 1/64 of a point, and at 72 dpi a point is a pixel: size 16 is passed as
    // 1024.
    FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(std::lround(size * 64.0f)), 72, 72);
    if (hb_) {
        // HarfBuzz keeps its own copy of the scale, which would go stale if it were not told.
        hb_ft_font_changed(hb_);
    }
}

bool Font::hasGlyph(char32_t cp) const {
    return face_ && FT_Get_Char_Index(face_, cp) != 0;
}

float Font::ascender() const {
    return face_ ? face_->size->metrics.ascender / 64.0f : size_ * 0.8f;
}

float Font::descender() const {
    // FreeType gives the depth below the baseline as a negative number, so the sign is flipped.
    return face_ ? -face_->size->metrics.descender / 64.0f : size_ * 0.2f;
}

float Font::lineHeight() const {
    return face_ ? face_->size->metrics.height / 64.0f : size_ * 1.2f;
}

} // namespace plat
