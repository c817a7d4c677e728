/*
 * Loads one typeface through FreeType, measures its glyphs and draws them into a single atlas as
 * distance fields. PlaceInAtlas leads to DrawIntoAtlas, which measures the glyph, reserves a
 * place, renders a mask at four times the atlas resolution, and averages the mask's distances down
 * to texels. Red holds the ink's field and green the silhouette's. Both maps keep their results,
 * so a character is measured and drawn once. The face has a single glyph slot, which each Load
 * overwrites.
 */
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

constexpr float c_Margin = 0.25f;  ///< Around each glyph, in ems.
constexpr int c_AtlasSize = 1024;
constexpr int c_TexelsPerEm = 64;
constexpr int c_Oversampling = 4;
constexpr int c_CellsPerEm = c_TexelsPerEm * c_Oversampling;  ///< Of the mask that distances are measured on.
// 64 texels times 4 gives 256 cells to an em, and so 16384 units.
constexpr float c_UnitsPerEm = c_CellsPerEm * 64;             ///< FreeType counts in 64ths of a cell.

/// The cells of `box` that a rendered glyph covers, from the top row down.
std::vector<bool> MaskOf(const FT_GlyphSlotRec& glyph, const Bounds& box, Int2 size) {
    // The box lies on whole texels, so these offsets are whole cells. With box.min.x at -0.25,
    // which is -64 cells, and a bitmap_left of 5, the bitmap starts in column 69.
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

/// The mean distance over the cells of each texel, in ems.
std::vector<float> TexelDepths(const std::vector<float>& distances, Int2 size) {
    const Int2 cells = size * c_Oversampling;
    std::vector<float> depths(size.x * size.y);
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x)
            depths[y / c_Oversampling * size.x + x / c_Oversampling] += distances[y * cells.x + x];
    }
    // Each texel has summed 16 cells. Dividing by 16 gives the mean and by 256 turns cells into
    // ems.
    for (float& depth : depths) depth /= c_Oversampling * c_Oversampling * c_CellsPerEm;
    return depths;
}

/// The texels around a glyph, as opposed to those in its ink or in the eye of an "o".
std::vector<bool> OpenTexels(const std::vector<float>& depths, Int2 size) {
    std::vector<bool> isOpen(depths.size());
    // Floods from the top left texel, which lies in the margin. Steps of one wrap round to the
    // neighbouring row, but the margin is open at both ends of a row, so the flood can't get into
    // an eye that way.
    for (std::vector<int> pending{0}; !pending.empty();) {
        const int i = pending.back();
        pending.pop_back();
        if (i < 0 || i >= std::ssize(depths) || isOpen[i] || depths[i] >= 0) continue;
        isOpen[i] = true;
        pending.insert(pending.end(), {i - 1, i + 1, i - size.x, i + size.x});
    }
    return isOpen;
}

/// A field runs from 0 this far outside the edge to 1 this far inside. The ink's is steep, since eight bits spread over
/// a wide one would show as ripples in large text.
float Reach(Font::Field field) { return field == Font::Field::Ink ? 0.08f : c_Margin; }

// The edge is at 0.5. Ink 0.04 ems deep gives 0.5 + 0.04 / 0.16 = 0.75.
float Level(Font::Field field, float depth) { return Clamp01(0.5f + depth / (2 * Reach(field))); }

}  // namespace

Font& Font::Get() {
    static Font s_Font;
    return s_Font;
}

Font::Font()
    : m_Library(nullptr, FT_Done_FreeType),
      m_Atlas(std::make_shared<Texture>(Int2(c_AtlasSize), Pixel::From(c_Black))) {
    m_Atlas->m_HasMipmaps = false;
    const std::string file = Resources::PathOf("fonts/Quicksand-Bold.ttf").string();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Can't start FreeType");
    // Ownership passes on before the next step that can throw, so that a font that can't be read
    // still releases the library.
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
        // Snaps outwards to whole texels, then adds 16 on each side. Ink from 0.05 to 0.55 ems
        // spans texels 3.2 to 35.2, which becomes 3 to 36 and then -13 to 52.
        glyph.box =
            Bounds{glm::floor(ink.min * texels) / texels, glm::ceil(ink.max * texels) / texels}.Grown(Vec2(c_Margin));
    }
    return m_Glyphs[code] = glyph;
}

Bounds Font::PlaceInAtlas(char32_t code) {
    if (const auto known = m_Places.find(code); known != m_Places.end()) return known->second;
    return m_Places[code] = DrawIntoAtlas(code);
}

Vec4 Font::ShapeOf(Field field, float thickening) {
    // The change in level across the whole atlas, which is 16 ems wide: 100 for ink and 32 for the
    // silhouette. The first component below is the level at which the grown edge lies; thickening
    // a silhouette by 0.125 lowers it from 0.5 to 0.25. Beyond the field's reach it stays at 0.
    const float slope = c_AtlasSize / (2 * Reach(field) * c_TexelsPerEm);
    return {Level(field, -thickening), slope, field == Field::Ink ? 0 : 1, 0};
}

void Font::Load(char32_t code) const {
    if (FT_Load_Char(m_Face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        throw std::runtime_error(fmt::format("Can't read the glyph of U+{:04X}", static_cast<unsigned>(code)));
    }
}

std::optional<Int2> Font::Allocate(Int2 size) {
    // Glyphs fill shelves from left to right. A full shelf is closed, and the next begins below
    // its tallest glyph with its height back at zero.
    if (m_ShelfEnd.x + size.x > c_AtlasSize) m_ShelfEnd = {0, m_ShelfEnd.y + std::exchange(m_ShelfHeight, 0)};
    if (m_ShelfEnd.y + size.y > c_AtlasSize) return std::nullopt;
    m_ShelfHeight = std::max(m_ShelfHeight, size.y);
    return std::exchange(m_ShelfEnd, m_ShelfEnd + Int2(size.x, 0));
}

Bounds Font::DrawIntoAtlas(char32_t code) {
    const Bounds box = Measure(code).box;
    const Int2 size = box.Size() * static_cast<float>(c_TexelsPerEm);
    const std::optional<Int2> corner = Allocate(size);
    // Measure may have answered from its map, which leaves some other glyph in the slot.
    Load(code);
    if (!corner || FT_Render_Glyph(m_Face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        // PlaceInAtlas stores the empty result too, so a failure is logged once for each character
        // and not tried again.
        Log::Error("Can't add U+{:04X} to the glyph atlas", static_cast<unsigned>(code));
        return {};
    }

    const Int2 cells = size * c_Oversampling;
    const std::vector<float> depths = TexelDepths(SignedDistances(MaskOf(*m_Face->glyph, box, cells), cells), size);
    const std::vector<bool> isOpen = OpenTexels(depths, size);
    const std::span<Pixel> texels = m_Atlas->Edit();
    for (int i = 0; i < size.x * size.y; ++i) {
        // Enclosed texels outside the ink are raised to the edge's own level, which closes the
        // eyes. Open ones keep their negative depth, so an outline can still grow outwards.
        const float silhouette = isOpen[i] ? depths[i] : std::max(depths[i], 0.f);
        const Color levels{Level(Field::Ink, depths[i]), Level(Field::Silhouette, silhouette), 0, 1};
        texels[(corner->y + i / size.x) * c_AtlasSize + corner->x + i % size.x] = Pixel::From(levels);
    }
    const float atlasSize = c_AtlasSize;
    // Rows run downwards in the atlas, so min.y is the larger one here, and IsEmpty would be true
    // of every place.
    return {Vec2(corner->x, corner->y + size.y) / atlasSize, Vec2(corner->x + size.x, corner->y) / atlasSize};
}
