/*
 * Keeps the object tree, the activity that spreads down it, and its staged destruction. Changes of
 * activity first update the flags of the whole subtree and gather the affected components, and
 * only then wake them, so their steps see a settled tree. Destruction marks the tree, runs the
 * components' last steps, and then makes references to it absent.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

SceneObject::SceneObject(World& world, std::string name) : Transform(world, *this), m_Name(std::move(name)) {}

SceneObject::~SceneObject() {
    for (SceneObject* child : m_Children) delete child;
}

SceneObject& SceneObject::AddChild(std::string name) { return GetWorld().Create(std::move(name), this); }

SceneObject& SceneObject::AddChild(const Template& source) { return GetWorld().Instantiate(source, this); }

// Searches depth first: a child's whole subtree comes before its next sibling. The object itself
// isn't considered.
Ref<SceneObject> SceneObject::Find(std::string_view name) const {
    for (SceneObject* child : m_Children) {
        if (child->m_Name == name) return child;
        if (const Ref<SceneObject> match = child->Find(name)) return match;
    }
    return {};
}

void SceneObject::Notify(const std::function<void(Component&)>& step) {
    // Components that a step adds aren't told this time. Indexing survives the reallocation that
    // adding may cause, but relies on the list not shrinking.
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *m_Components[i];
        if (component.IsRunning()) RunGuarded([&] { step(component); });
    }
}

void SceneObject::SetActive(bool isActive) {
    m_IsActive = isActive;
    UpdateActivity();
}

void SceneObject::SetLayerInTree(int layer) {
    m_Layer = layer;
    for (SceneObject* child : m_Children) child->SetLayerInTree(layer);
}

void SceneObject::Destroy(float delay) { GetWorld().m_DoomedObjects.push_back({this, GetWorld().Now() + delay}); }

void SceneObject::DestroyNow() {
    // A step of this tree may call for its destruction again.
    if (m_IsBeingDestroyed) return;
    DoomTree();
    const auto components = GetAllInTree<Component>(Search::IncludeInactive);
    // Two passes, so that the components gathered here are all disabled before the first is
    // finished.
    for (const auto step : {&Component::UpdateRunning, &Component::Finish}) {
        for (const Ref<Component>& component : components) {
            if (component) ((*component).*step)();
        }
    }
    if (IsRetired()) return;  // One of those steps destroyed an ancestor.

    std::erase(Siblings(), this);
    m_Parent = nullptr;
    RetireTree();
    // The memory is handed on, not freed here, since the call may come from a step of this very
    // tree.
    GetWorld().m_Remains.emplace_back(this);
}

void SceneObject::Attach(std::unique_ptr<Component> owned, bool hasStartStep, bool hasFrameStep) {
    Component& component = *m_Components.emplace_back(std::move(owned));
    World& world = GetWorld();
    component.m_World = &world;
    component.m_Object = this;
    component.m_Serial = ++world.m_LastSerial;
    component.m_HasStartStep = hasStartStep;
    component.m_HasFrameStep = hasFrameStep;
    // The object and world must be set by now, because waking may run the component's first steps.
    const Ref<Component> added = component;
    world.Wake({&added, 1});
}

void SceneObject::Reparented() {
    for (std::size_t i = 0; i < m_Components.size(); ++i) RunGuarded([&] { m_Components[i]->OnParentChanged(); });
    UpdateActivity();
}

void SceneObject::UpdateActivity() {
    std::vector<Ref<Component>> changed;
    // A root counts as having an active parent.
    SpreadActivity(!m_Parent || m_Parent->Object().m_IsActiveInScene, changed);
    GetWorld().Wake(changed);
}

void SceneObject::SpreadActivity(bool isParentActive, std::vector<Ref<Component>>& changed) {
    const bool isActiveInScene = isParentActive && m_IsActive && !m_IsBeingDestroyed;
    // An unchanged object ends the walk, as its children depend on nothing higher up. Below an
    // object that is itself inactive, switching a parent changes nothing.
    if (std::exchange(m_IsActiveInScene, isActiveInScene) == isActiveInScene) return;
    for (const auto& component : m_Components) {
        if (!isActiveInScene) component->StopAllSequences();
        changed.emplace_back(*component);
    }
    for (SceneObject* child : m_Children) child->SpreadActivity(isActiveInScene, changed);
}

void SceneObject::DoomTree() {
    // This flag also keeps `SpreadActivity` from making the object active again during its last
    // steps.
    m_IsBeingDestroyed = true;
    m_IsActiveInScene = false;
    for (SceneObject* child : m_Children) child->DoomTree();
}

void SceneObject::RetireTree() {
    for (const auto& component : m_Components) component->Retire();
    for (SceneObject* child : m_Children) child->RetireTree();
    Retire();
    --GetWorld().m_ObjectCount;
}
