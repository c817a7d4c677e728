#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// Eight bits a channel, with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// A picture, row by row from the top: uv (0, 0) is its top left corner. Shaders see it multiplied by its alpha.
class Texture {
public:
    explicit Texture(Int2 size, Pixel fill = {});
    virtual ~Texture() = default;

    /// Throws when the file can't be read as a picture.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file);
    /// Throws when the file can't be written.
    void SavePng(const std::filesystem::path& file) const;

    bool m_HasMipmaps = true;
    bool m_Repeats = false;

    Int2 Size() const { return m_Size; }
    std::span<const Pixel> Pixels() const { return m_Pixels; }
    Pixel At(int x, int y) const { return m_Pixels.at(y * m_Size.x + x); }
    /// The pixels, to change before the next frame is drawn.
    std::span<Pixel> Edit() {
        ++m_Version;
        return m_Pixels;
    }
    /// Differs after each `Edit`.
    std::uint64_t Version() const { return m_Version; }

private:
    Int2 m_Size;
    std::vector<Pixel> m_Pixels;
    std::uint64_t m_Version = 1;
};

using TexturePtr = std::shared_ptr<const Texture>;
