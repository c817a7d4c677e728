/*
 * Turns colours into bytes, and copies whole pictures between memory and files as packed four-byte
 * pixels. Loading and saving both report failure by throwing a `std::runtime_error` that names the
 * file.
 */
#include "engine/graphics/Texture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/storage/Files.h"

Pixel Pixel::From(Color color) {
    // Clamped first, since a float outside a byte's range has no defined conversion. The added
    // half rounds to the nearest: 0.5 gives 127.5 + 0.5, so 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Texture::Texture(Int2 size, Pixel fill) : m_Size(size), m_Pixels(size.x * size.y, fill) {}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file) {
    Int2 size;
    // Asks for four channels whatever the file holds, to match `Pixel`. The deleter frees the
    // buffer even when making the texture throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &size.x, &size.y, nullptr, sizeof(Pixel)), stbi_image_free);
    if (!bytes) {
        throw std::runtime_error(fmt::format("Can't read the picture {}: {}", file.string(), stbi_failure_reason()));
    }
    auto texture = std::make_shared<Texture>(size);
    const auto pixels = std::as_writable_bytes(texture->Edit());
    std::memcpy(pixels.data(), bytes.get(), pixels.size());
    return texture;
}

void Texture::SavePng(const std::filesystem::path& file) const {
    std::string encoded;
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    // The stride of 0 means rows without gaps between them.
    if (!stbi_write_png_to_func(write, &encoded, m_Size.x, m_Size.y, sizeof(Pixel), m_Pixels.data(), 0)) {
        throw std::runtime_error(fmt::format("Can't write the picture {}", file.string()));
    }
    try {
        Files::Write(file, encoded);  // Which waits for no pipe that has no reader.
    } catch (const std::system_error& failure) {
        throw std::runtime_error(fmt::format("Can't write the picture {}: {}", file.string(), failure.what()));
    }
}
