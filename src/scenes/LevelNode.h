/*
 * Reads values out of a level file and names the exact element when one is wrong. Parse makes the
 * tree, a node wraps its root, and the index operator and List hand out child nodes with a longer
 * path. The readers check type and range first and otherwise end in Refuse, which throws
 * LevelFileError.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <vector>

#include "engine/storage/Json.h"
#include "scenes/LevelFileError.h"
#include "scenes/TutorialStep.h"

// Slow to compile: for source files only.

/// A value that knows where in its level file it stands, so that it can refuse itself.
class LevelNode {
public:
    static constexpr int c_LargestNumber = 1000;  ///< Far beyond any board, and far from overflowing a sum.
    static constexpr float c_LongestDelay = 60;

    /// The whole file, which must outlive its nodes.
    static Json Parse(std::string_view text, std::string_view fileName) {
        try {
            return ParseJsonObject(text);
        } catch (const std::runtime_error& failure) {
            throw LevelFileError(fileName, "the level", failure.what());
        }
    }

    // Only a reference and a view are kept, so the file name has to live as long as the nodes too.
    LevelNode(const Json& json, std::string_view fileName, std::string path = {})
        : m_Json(json), m_FileName(fileName), m_Path(std::move(path)) {}

    [[noreturn]] void Refuse(std::string_view reason) const {
        throw LevelFileError(m_FileName, m_Path.empty() ? "the level" : m_Path, reason);
    }

    bool Has(const char* key) const {
        // Without this, a list or number in an object's place could pass for an object that lacks
        // an optional key.
        if (!m_Json.is_object()) Refuse("must be an object");
        return m_Json.contains(key);
    }

    LevelNode operator[](const char* key) const {
        if (!Has(key)) Refuse(fmt::format("has no \"{}\"", key));
        return {m_Json.at(key), m_FileName, m_Path.empty() ? key : m_Path + "." + key};
    }

    template <class Read>
    auto List(Read read) const {
        if (!m_Json.is_array()) Refuse("must be a list");
        std::vector<std::invoke_result_t<Read, LevelNode>> values;
        for (const Json& entry : m_Json) {
            // The count of values read so far is the entry's index, so the third entry under steps
            // is named steps[2], and its tap steps[2].tap.
            values.push_back(
                std::invoke(read, LevelNode(entry, m_FileName, fmt::format("{}[{}]", m_Path, values.size()))));
        }
        return values;
    }

    // A missing key gives an empty list, but a present one of the wrong type is still refused.
    template <class Read>
    auto OptionalList(const char* key, Read read) const -> decltype(List(read)) {
        if (!Has(key)) return {};
        return (*this)[key].List(read);
    }

    int Whole(int low, int high = c_LargestNumber) const {
        const std::optional<int> number = AsInt(m_Json);
        if (!number || *number < low || *number > high) {
            Refuse(fmt::format("must be a whole number from {} to {}", low, high));
        }
        return *number;
    }

    /// Compared as the float it becomes, so that the ends themselves are taken: 0.6 is a little less than 0.6f.
    float Real(float low, float high) const {
        const bool isNumber = m_Json.is_number();
        const float number = isNumber ? m_Json.get<float>() : 0;
        // Written as a negation so that NaN, which fails both comparisons, is refused as well.
        if (!isNumber || !(number >= low && number <= high)) {
            Refuse(fmt::format("must be a number from {} to {}", low, high));
        }
        return number;
    }

    bool Flag() const {
        if (!m_Json.is_boolean()) Refuse("must be true or false");
        return m_Json.get<bool>();
    }

    std::string Text() const {
        if (!m_Json.is_string()) Refuse("must be a text");
        return m_Json.get<std::string>();
    }

    TutorialStep Step() const {
        TutorialStep step;
        step.tap = (*this)["tap"].Text();
        // Without the key, the step keeps its own default.
        if (Has("message")) step.message = (*this)["message"].Text();
        if (Has("delay")) step.delay = (*this)["delay"].Real(0, c_LongestDelay);
        return step;
    }

private:
    const Json& m_Json;
    std::string_view m_FileName;
    std::string m_Path;
};
