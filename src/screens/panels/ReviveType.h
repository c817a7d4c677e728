#pragma once

/// What pays for a revive: coins or a rewarded video.
enum class ReviveType { Currency, RV };
