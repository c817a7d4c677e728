#pragma once

/// How the local ad provider behaves.
enum class AdMode {
    Ready,    ///< Every load fills.
    None,     ///< No load fills.
    Failing,  ///< Every load fills, and no ad displays.
};
