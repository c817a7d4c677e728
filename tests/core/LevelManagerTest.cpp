/*
 * Loads levels from a table of ten chapters and checks which chapter is chosen, what becomes of
 * the old and new level objects and what is reported on failure. The fixture's template loader
 * names the root of a level after its chapter, so Load can read the choice back from the object. A
 * test shapes the next level through furnish, which runs while that level is being built. Replaced
 * levels vanish at the end of a frame, hence the RunFrames calls before objects are counted.
 */
#include "core/level/LevelManager.h"

#include <gmock/gmock.h>

#include <set>

#include "core/level/HardLevelModule.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/storage/Resources.h"
#include "engine/tween/Tween.h"
#include "support/TestWorld.h"

namespace {

using namespace Kestrune::Core;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Levels : testing::Test {
    Levels() {
        world.GetResources().SetTemplateLoader([this](const std::string& path) {
            if (path == "levels/missing") return Template();
            // std::size counts the terminating zero, so 7 characters are cut, the slash included:
            // "levels/3" becomes "3".
            return Template(path.substr(std::size("levels")), [this, path](SceneObject& root) {
                if (path != "levels/scenery") Invoke(furnish, root.Add<LevelObject>());
            });
        });
        for (int i = 0; i < 10; ++i) {
            const GameLevel level(20, false, false, false, "", {}, std::to_string(i), "levels/");
            table.m_LevelGroups.push_back({.m_SubLevels = {level}});
        }
    }

    /// The chapter that is played for a level index.
    int Load(int level) {
        manager.LoadLevel(level, 0, {}, true);
        return std::stoi(Current().Name());
    }
    SceneObject& Current() const { return manager.GetCurrentLevelObject()->Object(); }

    TestWorld world;
    LevelManager& manager = world.Make<LevelManager>();
    ChapteredLevelContainer& table = manager.m_ChapteredLevelContainer;
    std::function<void(LevelObject&)> furnish;
};

TEST_F(Levels, PastTheTableChaptersAreDrawnFromTheLoopAvoidingTutorials) {
    manager.m_LoopStartIndex = 4;
    // One tutorial sub-level among others is enough to keep the whole chapter out of the loop.
    table[6].m_SubLevels.emplace_back().m_IsTutorialLevel = true;
    EXPECT_EQ(Load(9), 9);
    std::set<int> drawn;
    for (int level = 10; level < 100; ++level) {
        const int chapter = Load(level);
        // Asking again for the same level must give the same chapter, not a new draw.
        EXPECT_EQ(Load(level), chapter);
        drawn.insert(chapter);
    }
    EXPECT_THAT(drawn, ElementsAre(4, 5, 7, 8, 9));
}

TEST_F(Levels, TheFiftiethDrawIsPlayedWhateverItHolds) {
    // So many chapters that fifty draws leave most of them untouched: the draws seen here are made tutorials.
    constexpr int c_Chapters = 1000;
    table.m_LevelGroups.resize(c_Chapters, table.m_LevelGroups[0]);
    // A copy of the generator foresees the draws without using them up in the world's own.
    Random peek = world.GetRandom();
    std::vector<int> draws;
    for (int i = 0; i < 51; ++i) draws.push_back(peek.Range(0, c_Chapters));
    for (int i = 0; i < 50; ++i) table[draws[i]][0].m_IsTutorialLevel = true;
    // These two make the fiftieth draw distinguishable: stopping one draw earlier would give
    // another chapter, and going on would find one that is no tutorial.
    ASSERT_NE(draws[48], draws[49]);
    ASSERT_FALSE(table[draws[50]][0].m_IsTutorialLevel);

    manager.LoadLevel(c_Chapters, 0, {}, true);
    // The chapters copied from the first share its template name, so the address tells them apart.
    EXPECT_EQ(manager.GetCurrentGameLevel(), &table[draws[49]][0]);
}

TEST_F(Levels, TheTableStartsOverWhenTheLoopIsShortOrNotRandom) {
    manager.m_LoopStartIndex = 8;
    // Starting at 8 leaves two of ten chapters, too few for a loop, so the index wraps over the
    // whole table: 10 gives 0 and 13 gives 3.
    EXPECT_EQ(Load(10), 0);
    EXPECT_EQ(Load(13), 3);
    manager.m_LoopStartIndex = 4;
    manager.m_LoopLevelsRandomly = false;
    EXPECT_EQ(Load(22), 2);
}

TEST_F(Levels, TutorialStepsEndWithTheFinalTutorialLevel) {
    furnish = [](LevelObject& level) { level.m_TutorialData.resize(2); };
    table.m_FinalTutorialLevel = 2;
    Load(2);
    EXPECT_EQ(manager.GetTutorialData().size(), 2u);
    Load(3);
    EXPECT_TRUE(manager.GetTutorialData().empty());
}

TEST_F(Levels, TheOldLevelIsOutOfPlayWhileTheNewOneIsMadeAndGoesAtTheEndOfTheFrame) {
    Load(0);
    const Ref<SceneObject> old = Current();
    const Tween arrival = Tween::Move(old->AddChild("Boat"), c_One, 1);
    // Runs while the new level is being built, when the old one still exists but must be inactive
    // with its animation stopped.
    furnish = [&](LevelObject&) { EXPECT_FALSE(old->IsActiveInScene() || arrival.IsRunning()); };

    Ref<SceneObject> fresh;
    manager.LoadLevel(
        0, 0, [&] { fresh = Current(); }, true);
    EXPECT_TRUE(old);
    world.RunFrames();
    EXPECT_TRUE(!old && fresh && fresh->IsActiveInScene());
}

TEST_F(Levels, UnloadingAndReloadingLeaveOneLevelAtMost) {
    Load(1);
    manager.ReloadLevel();
    world.RunFrames();
    EXPECT_EQ(world.FindAll<LevelObject>(Search::IncludeInactive).size(), 1u);

    manager.UnloadPreviousLevel({}, true);
    world.RunFrames();
    EXPECT_FALSE(world.Find<LevelObject>(Search::IncludeInactive));
    EXPECT_EQ(Load(1), 1);
}

TEST_F(Levels, AnyHardSubLevelGivesTheChapterItsHardLook) {
    const MaterialPtr day = MakeMaterial({}), dusk = MakeMaterial({});
    furnish = [&](LevelObject& level) {
        SceneObject& root = level.Object();
        SceneObject &moon = root.AddChild("Moon"), &both = root.AddChild("Both");
        moon.SetActive(false);
        auto& sea = root.Add<MeshRenderer>(nullptr, std::vector{day, day, day});
        level.m_HardLevelModule = root.Add<HardLevelModule>();
        level.m_HardLevelModule->m_ObjectsToEnable = {moon, both};
        // Both is listed to be enabled and to be disabled; disabling wins.
        level.m_HardLevelModule->m_ObjectsToDisable = {both};
        level.m_HardLevelModule->m_HardLevelMeshMaterialDatas = {{sea, 0, dusk}, {sea, 2, dusk}};
    };
    table[1].m_SubLevels.emplace_back().m_IsHardLevel = true;

    Load(0);
    EXPECT_FALSE(Current().Find("Moon")->IsActive());
    Load(1);
    EXPECT_TRUE(Current().Find("Moon")->IsActive());
    EXPECT_FALSE(Current().Find("Both")->IsActive());
    EXPECT_THAT(Current().Get<MeshRenderer>()->m_Materials, ElementsAre(dusk, day, dusk));
}

TEST_F(Levels, WhatCannotBeLoadedIsNamedAndTheNextLoadCleansUp) {
    Load(0);
    // An empty template and a template without a LevelObject fail in different places; neither may
    // leave an object behind after the next load.
    for (const std::string name : {"missing", "scenery"}) {
        table[1][0].m_LevelTemplateName = name;
        EXPECT_THAT([&] { Load(1); }, ThrowsMessage<std::runtime_error>(HasSubstr("levels/" + name)));
    }
    Load(2);
    world.RunFrames();
    EXPECT_THAT(world.Roots(), ElementsAre(&manager.Object(), &Current()));

    table.m_LevelGroups.clear();
    EXPECT_THROW(Load(0), std::runtime_error);
}

}  // namespace
