#include <fmt/core.h>

#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "scenes/harbour/LevelFile.h"

namespace {

constexpr int c_LargestNumber = 1000;  // Far beyond any board, and far from overflowing a sum.
constexpr float c_LongestDelay = 60;

/// A value that knows where in its file it stands, so that it can refuse itself.
class Node {
public:
    Node(const Json& json, std::string_view fileName, std::string path = {})
        : m_Json(json), m_FileName(fileName), m_Path(std::move(path)) {}

    [[noreturn]] void Refuse(std::string_view reason) const {
        throw LevelFileError(m_FileName, m_Path.empty() ? "the level" : m_Path, reason);
    }

    bool Has(const char* key) const {
        if (!m_Json.is_object()) Refuse("must be an object");
        return m_Json.contains(key);
    }

    Node operator[](const char* key) const {
        if (!Has(key)) Refuse(fmt::format("has no \"{}\"", key));
        return {m_Json.at(key), m_FileName, m_Path.empty() ? key : m_Path + "." + key};
    }

    template <class Read>
    auto List(Read read) const {
        if (!m_Json.is_array()) Refuse("must be a list");
        std::vector<std::invoke_result_t<Read, Node>> values;
        for (const Json& entry : m_Json) {
            values.push_back(std::invoke(read, Node(entry, m_FileName, fmt::format("{}[{}]", m_Path, values.size()))));
        }
        return values;
    }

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

    float Real(float low, float high) const {
        if (!m_Json.is_number() || m_Json.get<double>() < low || m_Json.get<double>() > high)
            Refuse(fmt::format("must be a number from {} to {}", low, high));
        return m_Json.get<float>();
    }

    bool Flag() const {
        if (!m_Json.is_boolean()) Refuse("must be true or false");
        return m_Json.get<bool>();
    }

    std::string Text() const {
        if (!m_Json.is_string()) Refuse("must be a text");
        return m_Json.get<std::string>();
    }

private:
    const Json& m_Json;
    std::string_view m_FileName;
    std::string m_Path;
};

Int2 ReadPair(const Node& node, int low) {
    const auto numbers = node.List([low](const Node& number) { return number.Whole(low); });
    if (numbers.size() != 2) node.Refuse("must be a pair of numbers");
    return {numbers[0], numbers[1]};
}

Int2 ReadCell(const Node& node) { return ReadPair(node, -c_LargestNumber); }

Facing ReadFacing(const Node& node) {
    for (const Facing facing : {Facing::Up, Facing::Right, Facing::Down, Facing::Left}) {
        if (node.Text() == NameOf(facing)) return facing;
    }
    node.Refuse(R"(must be "up", "right", "down" or "left")");
}

ItemColor ReadColor(const Node& node) {
    const auto color = PaletteColorNamed(node.Text());
    if (!color) node.Refuse(fmt::format("unknown colour \"{}\"", node.Text()));
    return *color;
}

LevelFile::Boat ReadQueuedBoat(const Node& node) {
    LevelFile::Boat boat;
    boat.id = node["id"].Text();
    if (boat.id.empty()) node["id"].Refuse("must not be empty");
    boat.length = node["length"].Whole(LevelFile::c_ShortestBoat, LevelFile::c_LongestBoat);
    if (node["color"].Text() != NameOf(ItemColor::colorless)) boat.color = ReadColor(node["color"]);
    boat.passengers = node.OptionalList("passengers", ReadColor);
    return boat;
}

LevelFile::Boat ReadBoat(const Node& node) {
    LevelFile::Boat boat = ReadQueuedBoat(node);
    boat.at = ReadCell(node["at"]);
    boat.facing = ReadFacing(node["facing"]);
    boat.hidden = node.Has("hidden") && node["hidden"].Flag();
    return boat;
}

LevelFile::Barrier ReadBarrier(const Node& node) {
    const std::string along = node["along"].Text();
    if (along != "x" && along != "y") node["along"].Refuse(R"(must be "x" or "y")");
    return {ReadCell(node["at"]), along == "x", node["sections"].Whole(1), ReadColor(node["color"])};
}

LevelFile::Key ReadKey(const Node& node) { return {ReadCell(node["at"]), ReadColor(node["color"])}; }

LevelFile::Dispenser ReadDispenser(const Node& node) {
    return {ReadCell(node["at"]), ReadFacing(node["facing"]), node["boats"].List(ReadQueuedBoat)};
}

LevelFile::TutorialStep ReadTutorialStep(const Node& node) {
    LevelFile::TutorialStep step;
    step.tap = node["tap"].Text();
    if (node.Has("message")) step.message = node["message"].Text();
    if (node.Has("delay")) step.delay = node["delay"].Real(0, c_LongestDelay);
    return step;
}

Json ParseJson(std::string_view text, std::string_view fileName) {
    try {
        return ParseJsonObject(text);
    } catch (const std::runtime_error& failure) {
        throw LevelFileError(fileName, "the level", failure.what());
    }
}

}  // namespace

LevelFile LevelFile::Read(const std::filesystem::path& path) { return Parse(Resources::Read(path), path.string()); }

LevelFile LevelFile::Parse(std::string_view text, std::string_view fileName) {
    const Json json = ParseJson(text, fileName);
    const Node root(json, fileName);

    LevelFile level;
    level.size = ReadPair(root["size"], 1);
    const Node slots = root["slots"];
    level.openSlots = slots["open"].Whole(0);
    if (slots.Has("rewarded")) level.rewardedSlots = slots["rewarded"].Whole(0);
    level.boats = root["boats"].List(ReadBoat);
    level.locked = root.OptionalList("locked", ReadCell);
    level.waiting = root.OptionalList("waiting", ReadColor);
    level.barriers = root.OptionalList("barriers", ReadBarrier);
    level.keys = root.OptionalList("keys", ReadKey);
    level.dispensers = root.OptionalList("dispensers", ReadDispenser);
    level.tutorial = root.OptionalList("tutorial", ReadTutorialStep);
    level.solution = root.OptionalList("solution", &Node::Text);
    level.Validate(fileName);
    return level;
}
