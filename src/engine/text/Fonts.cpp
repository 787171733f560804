/*
 * Finds installed font faces through Fontconfig, opens them with FreeType and turns characters
 * into shapes measured in ems and into coverage bitmaps. A request picks a family by language,
 * then one FaceLibrary finds the face, falls back to another when the character is missing, and
 * caches the shape. Rasterise later uses the face number and glyph index stored in that shape, so
 * a shape must come from ShapeOf. The library, the language and the revision are process-wide and
 * have no lock.
 */
#include "engine/text/Fonts.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine::Fonts {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>;

std::string_view FamilyFor(std::string_view language) {
    if (language == "zh-Hant") return "Noto Sans CJK TC";
    if (language == "ja") return "Noto Sans CJK JP";
    return "Noto Sans CJK SC";
}

/// The family's quotes are as wide as an ideograph, which tears holes in Latin text.
char32_t WithLatinQuotes(char32_t character) {
    if (character == U'‘' || character == U'’') return U'\'';
    if (character == U'“' || character == U'”') return U'"';
    return character;
}

/// The open faces, and the shapes already looked up in them.
class FaceLibrary {
public:
    FaceLibrary() : config_(FcInitLoadConfigAndFonts()) {
        FT_Library library = nullptr;
        if (!config_ || FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start the font libraries");
        library_.reset(library);
    }

    FT_Face Face(int face) const { return faces_.at(face).get(); }

    // The returned reference stays valid because nothing is erased and both maps are node-based,
    // so growth moves no shape. The family name is kept as a view in the key, so its characters
    // must outlive the library, as FamilyFor's literals do.
    const GlyphShape& ShapeOf(std::string_view familyName, bool bold, char32_t character) {
        const auto [entry, isNew] = families_.try_emplace({familyName, bold});
        Family& family = entry->second;
        // The letter a stands for the whole family here. An empty result is stored too, so later
        // calls throw without searching again.
        if (isNew) family.face = Match(familyName, bold, U'a');
        if (!family.face) throw std::runtime_error("no font is installed (the game needs fonts-noto-cjk)");
        if (const auto known = family.shapes.find(character); known != family.shapes.end()) return known->second;

        int face = *family.face;
        // Index 0 means the face lacks the character. If no other face has it either, the family's
        // own face supplies its missing-glyph shape.
        if (FT_Get_Char_Index(Face(face), character) == 0) face = Match("sans-serif", bold, character).value_or(face);
        return family.shapes[character] = Measure(face, character);
    }

private:
    struct Family {
        std::optional<int> face;
        std::unordered_map<char32_t, GlyphShape> shapes;
    };

    /// The installed outline face nearest to the family that has the character.
    std::optional<int> Match(std::string_view family, bool bold, char32_t character) {
        const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
        const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
        FcCharSetAddChar(characters.get(), character);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(wanted.get(), FC_COLOR, FcFalse);
        FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result{};
        // FcFontMatch returns the nearest font even if it lacks the character, hence the check at
        // the end. The file name belongs to the match and is valid only while that lives.
        const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config_.get(), wanted.get(), &result));
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        const auto face = Open(reinterpret_cast<const char*>(file), index);
        return face && FT_Get_Char_Index(Face(*face), character) != 0 ? face : std::nullopt;
    }

    // A face's number is its position in faces_, which only grows. Failed and bitmap-only files
    // stay in the map as empty, so they are tried once.
    std::optional<int> Open(const std::string& file, int index) {
        const auto [entry, isNew] = opened_.try_emplace({file, index});
        FT_Face face = nullptr;
        if (isNew && FT_New_Face(library_.get(), file.c_str(), index, &face) == 0) {
            faces_.emplace_back(face);
            if (FT_IS_SCALABLE(face)) entry->second = static_cast<int>(faces_.size()) - 1;
        }
        return entry->second;
    }

    GlyphShape Measure(int faceNumber, char32_t character) const {
        const FT_Face face = Face(faceNumber);
        GlyphShape shape{.face = faceNumber, .index = FT_Get_Char_Index(face, character)};
        if (FT_Load_Glyph(face, shape.index, FT_LOAD_NO_SCALE) != 0) return shape;
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        const float em = face->units_per_EM;
        // FT_LOAD_NO_SCALE yields font units: with 1000 to the em, a top of 880 and a height of
        // 1000 put the bottom at -120, or -0.12 em.
        const Vec2 corner(metrics.horiBearingX, metrics.horiBearingY - metrics.height);
        shape.advance = metrics.horiAdvance / em;
        shape.ink = {corner / em, (corner + Vec2(metrics.width, metrics.height)) / em};
        return shape;
    }

    Owned<FcConfig, FcConfigDestroy> config_;
    // Members are destroyed in reverse, so the faces close before the FreeType library that they
    // depend on.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    std::vector<Owned<FT_FaceRec, FT_Done_Face>> faces_;
    std::map<std::pair<std::string, int>, std::optional<int>> opened_;
    std::map<std::pair<std::string_view, bool>, Family> families_;
};

FaceLibrary& Library() {
    static FaceLibrary library;
    return library;
}

std::string_view family = FamilyFor("en");
bool latin = true;
int revision = 0;

} // namespace

void SetLanguage(std::string_view language) {
    family = FamilyFor(language);
    latin = language == "en";
    ++revision;
}

int Revision() {
    return revision;
}

const GlyphShape& ShapeOf(char32_t character, bool bold, std::string_view language) {
    const bool inLatin = language.empty() ? latin : language == "en";
    return Library().ShapeOf(language.empty() ? family : FamilyFor(language), bold,
                             inLatin ? WithLatinQuotes(character) : character);
}

GlyphBitmap Rasterise(const GlyphShape& shape, int pixelsPerEm) {
    const FT_Face face = Library().Face(shape.face);
    if (face->size->metrics.y_ppem != pixelsPerEm) FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Glyph(face, shape.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& drawn = face->glyph->bitmap;
    GlyphBitmap bitmap{.size = glm::ivec2(drawn.width, drawn.rows)};
    // With the top at 40 and 50 rows, the bottom edge lies at -10.
    bitmap.corner = {face->glyph->bitmap_left, face->glyph->bitmap_top - bitmap.size.y};
    for (int row = bitmap.size.y - 1; row >= 0; --row) {
        // FreeType puts the top row first and may pad rows, so rows are copied from the last up,
        // each only to its width.
        const uint8_t* first = drawn.buffer + row * drawn.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + drawn.width);
    }
    return bitmap;
}

} // namespace engine::Fonts
