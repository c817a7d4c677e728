/*
 * Passes each message to one replaceable sink shared by the whole process. Errors are counted
 * before the sink runs, so redirecting the log doesn't hide them from the count.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace {

void WriteToStandardError(Log::Level level, std::string_view message) {
    // Indexed by the value of Level, so the order must follow that enum.
    constexpr const char* c_Prefixes[] = {"", "warning: ", "error: "};
    // A string view need not end in a null, so its length is given as the precision.
    std::fprintf(stderr, "%s%.*s\n", c_Prefixes[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

Log::Sink s_Sink = WriteToStandardError;
int s_ErrorCount = 0;

}  // namespace

Log::Sink Log::Redirect(Sink sink) { return std::exchange(s_Sink, std::move(sink)); }

int Log::ErrorCount() { return s_ErrorCount; }

void Log::Write(Level level, std::string_view message) {
    if (level == Level::Error) ++s_ErrorCount;
    s_Sink(level, message);
}
