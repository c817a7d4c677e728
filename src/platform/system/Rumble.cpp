/*
 * Plays haptic presets as timed pulses on one joystick that it holds open. Play looks for a
 * device, loads the preset's pulses and sends those due at once; Advance must then be called with
 * the time passed to send the rest. The device is kept by instance id and looked up again for each
 * pulse.
 */
#include "platform/system/Rumble.h"

#include <SDL.h>

#include <vector>

namespace {

std::span<const Rumble::Pulse> PulsesOf(HapticPreset preset) {
    // Indexed by the preset's number, so the rows must keep the enum's order. Within a row the
    // starts must rise, because Advance stops at the first pulse that isn't due. The table is
    // static, so the returned span stays valid.
    static const std::vector<Rumble::Pulse> c_Patterns[] = {
        /* Selection */ {{0, 0.02f, 0, 0.35f}},
        /* Success */ {{0, 0.04f, 0.2f, 0.4f}, {0.1f, 0.1f, 0.7f, 0.9f}},
        /* Warning */ {{0, 0.12f, 0.8f, 0.8f}, {0.22f, 0.05f, 0.4f, 0.4f}},
        /* Failure */ {{0, 0.07f, 0.6f, 0.4f}, {0.12f, 0.07f, 0.6f, 0.4f}, {0.24f, 0.16f, 1, 0.6f}},
        /* LightImpact */ {{0, 0.04f, 0.15f, 0.35f}},
        /* MediumImpact */ {{0, 0.08f, 0.5f, 0.5f}},
        /* HeavyImpact */ {{0, 0.16f, 1, 0.8f}},
        /* RigidImpact */ {{0, 0.04f, 0.3f, 1}},
        /* SoftImpact */ {{0, 0.1f, 0.25f, 0}},
    };
    return c_Patterns[static_cast<int>(preset)];
}

// Strength must stay within 0 and 1 to fit the type; 0.5 gives 32767.
Uint16 MotorSpeed(float strength) { return static_cast<Uint16>(strength * SDL_MAX_UINT16); }

}  // namespace

Rumble::Rumble() : m_HasSubsystem(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}

Rumble::~Rumble() {
    if (m_HasSubsystem) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void Rumble::Play(HapticPreset preset) {
    if (m_HasSubsystem) FindDevice();
    // Replaces whatever was left of the preset before it.
    m_Pending = PulsesOf(preset);
    m_Time = 0;
    Advance(0);
}

void Rumble::Advance(float seconds) {
    m_Time += seconds;
    // One long step may pass several starts, hence a loop. With steps of 0.1 s, the second pulse
    // of Warning, due at 0.22, goes out on the third step. Due pulses are dropped even without a
    // device, so they don't pile up.
    for (; !m_Pending.empty() && m_Pending.front().start <= m_Time; m_Pending = m_Pending.subspan(1)) {
        const Pulse& pulse = m_Pending.front();
        if (SDL_Joystick* device = SDL_JoystickFromInstanceID(m_Device)) {
            SDL_JoystickRumble(device, MotorSpeed(pulse.low), MotorSpeed(pulse.high),
                               static_cast<Uint32>(pulse.length * 1000));
        }
    }
}

void Rumble::FindDevice() {
    // A device that is still attached ends the search. One that was unplugged is closed, and the
    // mark goes back to -1 so that controllers passed over earlier get another look.
    if (SDL_Joystick* device = SDL_JoystickFromInstanceID(m_Device)) {
        if (SDL_JoystickGetAttached(device)) return;
        SDL_JoystickClose(device);
        m_NewestExamined = -1;
    }
    // Opening a device is slow, so each is tried once. Instance ids rise as devices are plugged in.
    const SDL_JoystickID examined = m_NewestExamined;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        // Compares with the mark from before the loop, since ids need not follow the index order:
        // after id 5, the rising mark would wrongly skip id 4.
        if (id <= examined) continue;
        m_NewestExamined = SDL_max(m_NewestExamined, id);
        SDL_Joystick* device = SDL_JoystickOpen(index);
        if (!device) continue;
        if (SDL_JoystickHasRumble(device)) {
            m_Device = id;
            return;
        }
        SDL_JoystickClose(device);
    }
}
