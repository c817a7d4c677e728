/*
 * Runs the scene's life cycle: creating objects, waking their components, stepping the frame and
 * freeing what was destroyed. New components pass through creation, then a start step, then frame
 * steps, each stage fed by a list of `Ref`s that is checked again before use, since any step may
 * destroy others. Destruction is collected during the frame and carried out near its end by
 * `DestroyDoomed`. Without focus `Step` does nothing, so time stands still.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/graphics/Stage.h"
#include "engine/haptics/HapticPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/WorldSetup.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/time/SequenceRunner.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Interface.h"

namespace {

bool s_WorldExists = false;

}  // namespace

// Members are built in this order and destroyed in reverse; `setup` comes before the systems that
// read it.
struct World::Systems {
    World& world;
    WorldSetup setup;
    Resources resources{};
    Preferences preferences{setup.dataFolder};
    Audio audio{setup.audioOutput};
    HapticPlayer haptics{setup.hapticOutput};
    Input input{};
    Interface ui{world};
    Stage stage{};
    TweenRunner tweens{};
    SequenceRunner sequences{world};
    Physics physics{world};
};

World::World(WorldSetup setup) : m_Random(setup.seed), m_ScreenSize(setup.screenSize) {
    if (s_WorldExists) throw std::logic_error("Only one world can exist at a time");
    // `m_Systems` is still empty while these are constructed, so their constructors can't use the
    // world's getters. The flag is set only afterwards, so a constructor that throws doesn't block
    // the next world.
    m_Systems.reset(new Systems{*this, std::move(setup)});
    s_WorldExists = true;
}

World::~World() {
    while (!m_Roots.empty()) m_Roots.back()->DestroyNow();
    // Frees the remains while the systems still exist. Static state is reset after this, as
    // destruction steps may still write to it.
    DestroyDoomed();
    WorldState::ResetAll();
    s_WorldExists = false;
}

const WorldSetup& World::Setup() const { return m_Systems->setup; }
Input& World::GetInput() const { return m_Systems->input; }
Interface& World::GetInterface() const { return m_Systems->ui; }
Stage& World::GetStage() const { return m_Systems->stage; }
Audio& World::GetAudio() const { return m_Systems->audio; }
HapticPlayer& World::GetHaptics() const { return m_Systems->haptics; }
Preferences& World::GetPreferences() const { return m_Systems->preferences; }
Resources& World::GetResources() const { return m_Systems->resources; }
Physics& World::GetPhysics() const { return m_Systems->physics; }
TweenRunner& World::GetTweens() const { return m_Systems->tweens; }
SequenceRunner& World::GetSequences() const { return m_Systems->sequences; }

void World::Step(float frameTime) {
    if (!m_HasFocus) return;
    // A two-second hitch advances the game by only a third of a second, and a negative time by
    // nothing.
    m_FrameTime = std::clamp(frameTime, 0.f, c_LongestFrame);
    m_Now += m_FrameTime;
    ++m_FrameNumber;

    GetAudio().Step(m_FrameTime);
    GetHaptics().Step(m_FrameTime);
    GetInput().BeginFrame();
    GetInterface().DispatchTouches();
    RunStartSteps();
    GetPhysics().Step();
    RunFrameSteps();
    GetTweens().Update(m_FrameTime);
    GetSequences().Update();
    // Lets components that were added since the first pass start in this same frame, before the
    // interface is rebuilt.
    RunStartSteps();
    DestroyDoomed();
    GetInterface().Rebuild();
    AnnounceFocus();
}

SceneObject& World::Create(std::string name, Ref<Transform> parent) {
    SceneObject& object = *new SceneObject(*this, std::move(name));
    // Set before `Siblings` is called, which picks the list by the parent.
    object.m_Parent = parent.Get();
    object.Siblings().push_back(&object);
    if (parent) {
        object.m_Layer = parent->Object().m_Layer;
        object.m_IsActiveInScene = parent->Object().m_IsActiveInScene;
    }
    ++m_ObjectCount;
    return object;
}

SceneObject& World::Instantiate(const Template& source, Ref<Transform> parent) {
    SceneObject& root = Create(source.Name(), parent);
    // While this is above 0, `Wake` only queues. A template instantiated inside another is
    // therefore woken with the outermost one.
    ++m_BuildDepth;
    try {
        source.Build(root);
    } catch (...) {
        --m_BuildDepth;
        root.DestroyNow();
        throw;
    }
    if (--m_BuildDepth == 0) {
        // The tree in hierarchy order, then whatever the template touched outside it.
        std::vector<Ref<Component>> components = root.GetAllInTree<Component>();
        // A component may be in both lists, so `Create` and `UpdateRunning` have to bear a second
        // call.
        components.insert(components.end(), m_Unwoken.begin(), m_Unwoken.end());
        // Emptied before waking, because a creation step may instantiate another template, which
        // uses this list again.
        m_Unwoken.clear();
        Wake(components);
    }
    return root;
}

void World::SetScreenSize(Int2 size) {
    size = glm::max(size, Int2(1));
    if (std::exchange(m_ScreenSize, size) != size) OnScreenResized.Raise();
}

void World::SetFocus(bool hasFocus) {
    m_WantsFocus = hasFocus;
    // Before the first frame only the wish is kept, and the end of that frame acts on it. Later it
    // must be announced here, since a world without focus never reaches the end of `Step`.
    if (m_FrameNumber > 0) AnnounceFocus();
}

/// Brings components in line with their objects' activity.
void World::Wake(std::span<const Ref<Component>> components) {
    if (m_BuildDepth > 0) {
        m_Unwoken.insert(m_Unwoken.end(), components.begin(), components.end());
        return;
    }
    // Two passes, so every component in the batch has had its `Create` call before any is switched
    // to running.
    for (const auto step : {&Component::Create, &Component::UpdateRunning}) {
        for (const Ref<Component>& component : components) {
            if (component) ((*component).*step)();
        }
    }
}

void World::RunStartSteps() {
    while (!m_AwaitingStart.empty()) {
        // Start steps may add components. Those land in the emptied list and form the next batch,
        // instead of growing the one being walked.
        std::vector<Ref<Component>> batch = std::exchange(m_AwaitingStart, {});
        // Absent ones must go first, as the sort reads each component's serial.
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::ranges::sort(batch, {}, [](const Ref<Component>& component) { return component->m_Serial; });
        for (const Ref<Component>& component : batch) {
            if (component) component->RunStartStep();
        }
    }
}

void World::RunFrameSteps() {
    std::erase_if(m_FrameSteps, [](const Ref<Component>& component) {
        // Keeps the flag in step with the list: it stays set exactly for the components that
        // remain.
        if (component) component->m_IsInFrameList = component->m_IsRunning;
        return !component || !component->m_IsRunning;
    });
    // The count is fixed up front, so a component added by a frame step waits for the next frame.
    // Indices stay valid if the list reallocates.
    const std::size_t count = m_FrameSteps.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = m_FrameSteps[i].Get();
        if (component && component->m_IsRunning) RunGuarded([component] { component->OnFrame(); });
    }
}

void World::DestroyDoomed() {
    // Indices, because a destruction step may doom more.
    for (std::size_t i = 0; i < m_DoomedObjects.size(); ++i) {
        // A copy, since `DestroyNow` may lead to additions that move the list's elements.
        const DoomedObject doomed = m_DoomedObjects[i];
        if (doomed.object && doomed.time <= m_Now) doomed.object->DestroyNow();
    }
    // Objects whose delay hasn't run out are still present, so they stay listed for a later frame.
    std::erase_if(m_DoomedObjects, [](const DoomedObject& doomed) { return !doomed.object; });
    for (std::size_t i = 0; i < m_DoomedComponents.size(); ++i) {
        if (Component* component = m_DoomedComponents[i].Get()) component->Finish();
    }

    // The locals of a stopped sequence go before the component that they may refer to.
    GetSequences().FreeEnded();
    // The list is emptied before anything is freed, so a component doomed by a destructor is kept
    // for the next call.
    for (const Ref<Component>& component : std::exchange(m_DoomedComponents, {})) {
        if (!component) continue;
        const Component* doomed = component.Get();
        std::erase_if(component->Object().m_Components, [doomed](const auto& owned) { return owned.get() == doomed; });
    }
    m_Remains.clear();
}

void World::AnnounceFocus() {
    if (std::exchange(m_HasFocus, m_WantsFocus) == m_WantsFocus) return;
    // A copy, because a notified component may call `SetFocus` and change the member midway;
    // everyone in this round hears the same value.
    const bool hasFocus = m_HasFocus;
    GetAudio().SetFocus(hasFocus);
    const auto components = FindAll<Component>();
    const auto tellAll = [&components](void (Component::*notice)(bool), bool value) {
        for (const Ref<Component>& component : components) {
            if (component && component->m_IsCreated) RunGuarded([&] { ((*component).*notice)(value); });
        }
    };
    // The two orders mirror each other: pause ends before focus returns, and focus goes before
    // pause begins.
    if (hasFocus) {
        GetInput().CancelTouches();
        tellAll(&Component::OnPauseChanged, false);
        tellAll(&Component::OnFocusChanged, true);
    } else {
        tellAll(&Component::OnFocusChanged, false);
        tellAll(&Component::OnPauseChanged, true);
    }
}
