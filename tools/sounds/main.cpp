/*
 * Turns a score file into a WAV file, and exits with 2 for a wrong argument count or 1 for a
 * caught exception.
 */
#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "sounds/Mix.h"

int main(int count, char** arguments) {
    using namespace Synthesiser;
    if (count != 3) {
        fmt::print(stderr, "Usage: moorfall-sounds <score> <WAV file to write>\n");
        return 2;
    }
    try {
        std::ifstream input(arguments[1]);
        if (!input) throw std::runtime_error("cannot read it");
        const std::string wav = ToWav(Mix(Score::Parse({std::istreambuf_iterator(input), {}})));

        // Opened only once the clip is complete, so a mistake in the score leaves an earlier file
        // intact.
        std::ofstream output(arguments[2], std::ios::binary);
        if (!(output << wav << std::flush)) throw std::runtime_error(fmt::format("cannot write {}", arguments[2]));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", arguments[1], failure.what());
        return 1;
    }
}
