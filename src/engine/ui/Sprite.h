#pragma once

#include <memory>
#include <string>

class Texture;

/// An icon by name: `Sprite("coin")` is assets/icons/coin.svg. Its picture is read when first needed, once a process.
class Sprite {
public:
    /// No sprite.
    Sprite() = default;
    explicit Sprite(std::string name) : m_Name(std::move(name)) {}

    explicit operator bool() const { return !m_Name.empty(); }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return m_Name; }
    /// A picture that can't be read is logged once, and is null.
    std::shared_ptr<const Texture> GetTexture() const;

private:
    std::string m_Name;
};
