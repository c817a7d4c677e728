#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/ui/Bounds.h"

class Texture;
struct FT_FaceRec_;
struct FT_LibraryRec_;

/// The interface's typeface, measured in ems. A glyph is drawn into the atlas when first painted, as a field of
/// distances to its edge, so that one picture serves every size and outline.
class Font {
public:
    static constexpr float c_LineHeight = 1.2f;
    static constexpr float c_CapHeight = 0.7f;

    enum class Field {
        Ink,
        Silhouette,  ///< With the eyes of letters filled, for outlines and shadows.
    };

    struct Glyph {
        float advance = 0;
        Bounds box;  ///< From the pen, with a margin. Empty for white space.
    };

    /// Read once a process. Throws when the font file can't be read.
    static Font& Get();

    const Glyph& Measure(char32_t code);
    /// From the glyph's bottom left corner to its top right.
    Bounds PlaceInAtlas(char32_t code);
    std::shared_ptr<const Texture> Atlas() const { return m_Atlas; }
    /// The `UIVertex::shape` that draws a field, grown by so many ems.
    static Vec4 ShapeOf(Field field, float thickening);

private:
    Font();

    void Load(char32_t code) const;
    std::optional<Int2> Allocate(Int2 size);
    Bounds DrawIntoAtlas(char32_t code);

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> m_Library;
    FT_FaceRec_* m_Face = nullptr;  ///< Owned by the library.
    std::map<char32_t, Glyph> m_Glyphs;
    std::map<char32_t, Bounds> m_Places;
    std::shared_ptr<Texture> m_Atlas;
    Int2 m_ShelfEnd{0, 0};
    int m_ShelfHeight = 0;
};
