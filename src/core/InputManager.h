#pragma once

#include "core/Manager.h"

namespace Kestrune::Core {

class IInputManager {
public:
    virtual void SetEnabled(bool isEnabled) = 0;

protected:
    ~IInputManager() = default;
};

/// The base of a game mode's touch input, which polls only while it is enabled.
class InputManager : public Manager<InputManager>, public IInputManager {
public:
    void SetEnabled(bool isEnabled) override { Component::SetEnabled(isEnabled); }
};

}  // namespace Kestrune::Core
