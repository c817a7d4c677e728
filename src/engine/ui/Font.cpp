#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Resources.h"
#include "engine/ui/DistanceField.h"

namespace {

constexpr int c_AtlasSize = 1024;
constexpr int c_TexelsPerEm = 64;
constexpr int c_Oversampling = 4;
constexpr int c_CellsPerEm = c_TexelsPerEm * c_Oversampling;  ///< Of the mask that distances are measured on.
constexpr float c_UnitsPerEm = c_CellsPerEm * 64;             ///< FreeType counts in 64ths of a cell.

/// The cells of `box` that a rendered glyph covers, from the top row down.
std::vector<bool> MaskOf(const FT_GlyphSlotRec& glyph, const Bounds& box, Int2 size) {
    const int left = glyph.bitmap_left - static_cast<int>(box.min.x * c_CellsPerEm);
    const int top = static_cast<int>(box.max.y * c_CellsPerEm) - glyph.bitmap_top;
    std::vector<bool> mask(size.x * size.y);
    for (int y = 0; y < static_cast<int>(glyph.bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(glyph.bitmap.width); ++x) {
            mask[(top + y) * size.x + left + x] = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x] >= 128;
        }
    }
    return mask;
}

}  // namespace

Font& Font::Get() {
    static Font s_Font;
    return s_Font;
}

Font::Font() : m_Library(nullptr, FT_Done_FreeType) {
    const std::string file = Resources::PathOf("fonts/Quicksand-Bold.ttf").string();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Can't start FreeType");
    m_Library.reset(library);
    if (FT_New_Face(library, file.c_str(), 0, &m_Face) != 0 || FT_Set_Pixel_Sizes(m_Face, 0, c_CellsPerEm) != 0) {
        throw std::runtime_error("Can't read the font " + file);
    }
}

const Font::Glyph& Font::Measure(char32_t code) {
    if (const auto known = m_Glyphs.find(code); known != m_Glyphs.end()) return known->second;
    Load(code);
    const FT_Glyph_Metrics& metrics = m_Face->glyph->metrics;
    Glyph glyph{.advance = static_cast<float>(metrics.horiAdvance) / c_UnitsPerEm};
    if (metrics.width > 0 && metrics.height > 0) {
        const Vec2 corner(metrics.horiBearingX, metrics.horiBearingY - metrics.height);
        const Bounds ink{corner / c_UnitsPerEm, (corner + Vec2(metrics.width, metrics.height)) / c_UnitsPerEm};
        const float texels = c_TexelsPerEm;
        glyph.box =
            Bounds{glm::floor(ink.min * texels) / texels, glm::ceil(ink.max * texels) / texels}.Grown(Vec2(c_Spread));
    }
    return m_Glyphs[code] = glyph;
}

Bounds Font::PlaceInAtlas(char32_t code) {
    if (const auto known = m_Places.find(code); known != m_Places.end()) return known->second;
    return m_Places[code] = DrawIntoAtlas(code);
}

TexturePtr Font::Atlas() {
    if (!m_Atlas) {
        m_Atlas = std::make_shared<Texture>(Int2(c_AtlasSize));
        m_Atlas->m_HasMipmaps = false;
    }
    return m_Atlas;
}

float Font::FieldSlope() { return c_AtlasSize / (2 * c_Spread * c_TexelsPerEm); }

void Font::Load(char32_t code) const {
    if (FT_Load_Char(m_Face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        throw std::runtime_error(fmt::format("Can't read the glyph of U+{:04X}", static_cast<unsigned>(code)));
    }
}

std::optional<Int2> Font::Allocate(Int2 size) {
    if (m_ShelfEnd.x + size.x > c_AtlasSize) m_ShelfEnd = {0, m_ShelfEnd.y + std::exchange(m_ShelfHeight, 0)};
    if (m_ShelfEnd.y + size.y > c_AtlasSize) return std::nullopt;
    m_ShelfHeight = std::max(m_ShelfHeight, size.y);
    return std::exchange(m_ShelfEnd, m_ShelfEnd + Int2(size.x, 0));
}

Bounds Font::DrawIntoAtlas(char32_t code) {
    const Bounds box = Measure(code).box;
    const Int2 size = box.Size() * static_cast<float>(c_TexelsPerEm);
    const std::optional<Int2> corner = Allocate(size);
    Load(code);
    if (!corner || FT_Render_Glyph(m_Face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        Log::Error("Can't add U+{:04X} to the glyph atlas", static_cast<unsigned>(code));
        return {};
    }

    const Int2 cells = size * c_Oversampling;
    const std::vector<float> distances = SignedDistances(MaskOf(*m_Face->glyph, box, cells), cells);
    Atlas();
    const std::span<Pixel> texels = m_Atlas->Edit();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float sum = 0;
            for (int row = y * c_Oversampling; row < (y + 1) * c_Oversampling; ++row) {
                for (int i = 0; i < c_Oversampling; ++i) sum += distances[row * cells.x + x * c_Oversampling + i];
            }
            const float ems = sum / (c_Oversampling * c_Oversampling * c_CellsPerEm);
            const Pixel texel = Pixel::From(c_White.WithAlpha(Clamp01(0.5f + ems / (2 * c_Spread))));
            texels[(corner->y + y) * c_AtlasSize + corner->x + x] = texel;
        }
    }
    const float atlasSize = c_AtlasSize;
    return {Vec2(corner->x, corner->y + size.y) / atlasSize, Vec2(corner->x + size.x, corner->y) / atlasSize};
}
