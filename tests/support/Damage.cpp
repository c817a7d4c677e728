/*
 * Spoils a text with one to three random edits, drawn from the caller's generator, and writes
 * files in binary mode so that damaged bytes arrive unchanged.
 */
#include "support/Damage.h"

#include <fstream>

namespace {

const std::string c_StrangeValues[] = {
    "null", "true", "-1",   "0.5",    "2147483647", "2147483648", "-99999999999999999999",
    "1e39", "[]",   "\"\"", "-1e999", "{}",         "[{}]",       std::string(20'000, '[') + std::string(20'000, ']'),
};

}  // namespace

std::string Mutated(std::string text, Random& random) {
    // An edit can empty the text, and then there is no position left to choose.
    for (int edits = random.Range(1, 3); edits > 0 && !text.empty(); --edits) {
        const std::size_t at = random.Range(0, static_cast<int>(text.size()));
        switch (random.Range(0, 8)) {
            case 0: text.resize(at); break;
            case 1: text[at] = static_cast<char>(random.Bits()); break;
            case 2: text.erase(at, random.Range(1, 20)); break;
            default:
                if (const std::size_t colon = text.find(':', at); colon != std::string::npos) {
                    // If no delimiter follows, `end` is `npos` and the count runs past the end of
                    // the text; `replace` then stops at the end.
                    const std::size_t end = text.find_first_of(",}\n", colon);
                    text.replace(colon + 1, end - colon - 1, random.Pick(c_StrangeValues));
                }
        }
    }
    return text;
}

void PutFile(const std::filesystem::path& file, std::string_view content) {
    std::ofstream(file, std::ios::binary) << content;
}
