/*
 * Steps a value along an eased curve, one frame at a time, until the duration is used up.
 */
#include "widgets/animations/SmoothFade.h"

#include "engine/scene/World.h"

TimedSequence SmoothFade(const World* world, float from, float to, float duration,
                         std::function<void(float)> setAlpha) {
    for (float time = 0; time < duration;) {
        setAlpha(Lerp(from, to, SmoothStep(time / duration)));
        time += world->FrameTime();
        co_await NextFrame();
    }
}
