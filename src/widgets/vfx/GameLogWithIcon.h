#pragma once

#include "engine/ui/Image.h"
#include "widgets/vfx/GameLogMessageBase.h"

namespace Kestrune::InGameVFX {

/// A bubble with an icon beside its text.
class GameLogWithIcon : public GameLogMessageBase {
public:
    Ref<Image> m_gameLogImage;

    void Initialize(std::string text, Sprite sprite) {
        GameLogMessageBase::Initialize(std::move(text));
        m_gameLogImage->m_Sprite = std::move(sprite);
    }
};

}  // namespace Kestrune::InGameVFX
