#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

/// Takes over the log while it lives. An error that the test doesn't `Take` from it fails the test after all.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    /// Removes the lines that contain `text`, and says how many there were.
    int Take(std::string_view text);

private:
    std::vector<std::pair<Log::Level, std::string>> m_Lines;
    Log::Sink m_Previous;
};
