/*
 * Becomes the log's sink and keeps each line. At the end it restores the previous sink and passes
 * on the lines that weren't taken.
 */
#include "support/CapturedLog.h"

CapturedLog::CapturedLog()
    : m_Previous(
          Log::Redirect([this](Log::Level level, std::string_view line) { m_Lines.emplace_back(level, line); })) {}

CapturedLog::~CapturedLog() {
    Log::Redirect(m_Previous);
    for (const auto& [level, line] : m_Lines) m_Previous(level, line);
}

int CapturedLog::Take(std::string_view text) {
    return static_cast<int>(
        std::erase_if(m_Lines, [text](const auto& line) { return line.second.find(text) != std::string::npos; }));
}
