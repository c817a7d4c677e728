/*
 * Keeps one texture for each name. The entry is made before the picture is loaded, so a failed one
 * stays null and isn't tried again.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/Resources.h"

TexturePtr Sprite::GetTexture() const {
    static std::map<std::string, TexturePtr> s_Textures;
    if (!*this) return nullptr;
    const auto [entry, isNew] = s_Textures.try_emplace(m_Name);
    TexturePtr& texture = entry->second;
    if (isNew) RunGuarded([&] { texture = Texture::LoadPng(Resources::PathOf("icons/" + m_Name + ".png")); });
    return texture;
}
