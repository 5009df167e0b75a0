#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace plat {

// One face of a font file: FreeType reads it and rasterises glyphs, HarfBuzz shapes with the same
// face, so the positions of a layout match what is drawn. Sizes are in pixels per em.
class Font {
public:
    Font(FT_LibraryRec_* library, std::string name, std::filesystem::path file, int faceIndex);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool valid() const { return face_ != nullptr; }
    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

    // Sets the size that shaping, metrics and rasterising use next.
    void setPixelSize(float size);
    float pixelSize() const { return size_; }
    bool hasGlyph(char32_t cp) const;

    // Metrics at the current size, pixels: ascender above the baseline (positive), descender below
    // it (positive), and the distance between baselines.
    float ascender() const;
    float descender() const;
    float lineHeight() const;

    FT_FaceRec_* face() const { return face_; }
    hb_font_t* hbFont() const { return hb_; }

private:
    std::string name_;
    std::filesystem::path file_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* hb_ = nullptr;
    float size_ = 0.0f;
};

} // namespace plat
