/*
 * Turns a level table's JSON into a LevelTableFile and refuses a bad one with a message that names
 * the exact spot. Read loads the text and wraps the parsed root in an Element; ReadTable walks its
 * chapters and their levels, and ReadLevel fills in each level. Every value passes through an
 * Element getter, which checks it and throws if it doesn't fit. ApplyTo then hands the finished
 * table to a level manager.
 */
#include "scenes/LevelTableFile.h"

#include <limits>
#include <stdexcept>

#include "core/level/LevelManager.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"

using namespace Kestrune::Core;

namespace {

/// An object in the file, which knows where it stands so that a refusal can say so.
class Element {
public:
    // Keeps a reference to the JSON, not a copy, so the parsed document must outlive each Element
    // made from it.
    Element(const Json& json, std::string place) : m_Json(json), m_Place(std::move(place)) {}

    bool Has(const char* key) const { return m_Json.contains(key); }

    // The key is required, as At refuses a missing one. Both bounds are allowed values. A caller
    // with an optional number asks Has first.
    int Number(const char* key, int least, int most = std::numeric_limits<int>::max()) const {
        const std::optional<int> number = AsInt(At(key));
        if (!number || *number < least || *number > most) {
            Refuse(key, fmt::format("must be a whole number from {} to {}", least, most));
        }
        return *number;
    }

    // A missing flag counts as false, but one of another type is refused, so "boss": 1 doesn't
    // pass for true.
    bool Flag(const char* key) const {
        if (Has(key) && !At(key).is_boolean()) Refuse(key, "must be true or false");
        return Has(key) && At(key).get<bool>();
    }

    std::string Name(const char* key) const {
        if (!At(key).is_string() || At(key) == "") Refuse(key, "must be a name");
        return At(key).get<std::string>();
    }

    std::vector<Element> Objects(const char* key) const {
        if (!At(key).is_array() || At(key).empty()) Refuse(key, "must be a list that is not empty");
        std::vector<Element> objects;
        for (const Json& item : At(key)) {
            // The size before the item is added is its index from zero. Places grow as the walk
            // goes down: a negative reward in the first level of the second chapter is refused as
            // "chapters[1].levels[0].reward must be a whole number from 0 to 2147483647".
            const std::string name = fmt::format("{}[{}]", key, objects.size());
            if (!item.is_object()) Refuse(name, "must be an object");
            objects.emplace_back(item, m_Place + name + ".");
        }
        return objects;
    }

private:
    const Json& At(const char* key) const {
        // This has to come before the lookup, since a const object can't add a missing key.
        if (!Has(key)) Refuse(key, "is missing");
        return m_Json[key];
    }

    [[noreturn]] void Refuse(std::string_view key, std::string_view reason) const {
        throw std::runtime_error(fmt::format("{}{} {}", m_Place, key, reason));
    }

    const Json& m_Json;
    std::string m_Place;
};

GameLevel ReadLevel(const Element& entry, const std::string& loadPath) {
    GameLevel level;
    level.name = level.m_LevelTemplateName = entry.Name("file");
    level.m_LoadPath = loadPath;
    level.m_CurrencyReward = entry.Number("reward", 0);
    level.m_IsBossLevel = entry.Flag("boss");
    level.m_IsHardLevel = entry.Flag("hard");
    level.m_IsTutorialLevel = entry.Flag("tutorial");
    if (entry.Has("icon")) level.m_NewElementIcon = entry.Name("icon");
    return level;
}

LevelTableFile ReadTable(const Element& root, const std::string& loadPath) {
    LevelTableFile file;
    for (const Element& element : root.Objects("chapters")) {
        // The count before the chapter is added is its index from zero.
        Chapter chapter{.index = file.table.LevelGroupCount()};
        for (const Element& entry : element.Objects("levels")) {
            chapter.m_SubLevels.push_back(ReadLevel(entry, loadPath));
            chapter.m_SubLevels.back().index = chapter.SublevelsCount() - 1;
        }
        file.table.m_LevelGroups.push_back(std::move(chapter));
    }
    if (root.Has("loopStart")) file.loopStart = root.Number("loopStart", 0);
    // -1 is let through here, while loopStart begins at 0. When either key is absent, the field
    // keeps its default.
    if (root.Has("finalTutorialLevel")) file.table.m_FinalTutorialLevel = root.Number("finalTutorialLevel", -1);
    return file;
}

}  // namespace

LevelTableFile LevelTableFile::Read(const std::filesystem::path& path) {
    const std::string text = Resources::Read(path);
    try {
        // The empty last part leaves a slash at the end: "levels/table.json" gives "levels/", to
        // which a level's name can be joined directly. The parsed JSON is a temporary that lives
        // until ReadTable has returned, and the result keeps no reference to it.
        return ReadTable(Element(ParseJsonObject(text), ""), path.parent_path() / "");
    } catch (const std::runtime_error& refusal) {
        // Puts the file in front of the place and the reason. The text is read outside the try
        // block, so an error from that step goes out as it is.
        throw std::runtime_error(fmt::format("{}: {}", Resources::PathOf(path).string(), refusal.what()));
    }
}

void LevelTableFile::ApplyTo(LevelManager& manager) const {
    manager.m_ChapteredLevelContainer = table;
    manager.m_LoopStartIndex = loopStart;
}
