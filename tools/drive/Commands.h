#pragma once

#include <string>
#include <string_view>

class Driver;

/// Carries out one line of a drive script, and answers with one line of JSON. A bad line is an answer too.
std::string RunCommand(Driver& driver, std::string_view line);
