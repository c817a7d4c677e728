#include <fmt/core.h>
#include <gmock/gmock.h>

#include "scenes/LevelFileError.h"
#include "scenes/fairground/StallFile.h"

namespace {

// A number is read as the float that it becomes, so the ends that a refusal gives are taken.
TEST(StallFile, TakesEveryTargetSizeFromEndToEndThatARefusalNames) {
    const auto parse = [](const char* size) {
        return Fairground::StallFile::Parse(
            fmt::format(R"({{"shelves": [{{"targets": [{{"kind": "can", "x": 0, "size": {}}}]}}]}})", size), "s.json");
    };
    for (const char* size : {"0.6", "1.1", "0.85"}) {
        EXPECT_FLOAT_EQ(parse(size).shelves.at(0).targets.at(0).size, std::stof(size)) << size;
    }
    for (const char* size : {"0.59", "1.1000001", "1e300", "\"1\""}) {
        EXPECT_THAT([&] { parse(size); },
                    testing::ThrowsMessage<LevelFileError>(testing::HasSubstr("must be a number from 0.6 to 1.1")))
            << size;
    }
}

}  // namespace
