#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

/// Which objects a search looks at.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene. It owns its components and its children.
class SceneObject final : public Transform {
public:
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// A new last child at this object's origin, on this object's layer.
    SceneObject& AddChild(std::string name);
    SceneObject& AddChild(const Template& source);

    /// Inside a template its creation step waits for the whole tree; anywhere else it runs at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        using Inherited = void (Component::*)();
        constexpr bool lacksStartStep = requires { requires std::same_as<decltype(&T::OnStart), Inherited>; };
        constexpr bool lacksFrameStep = requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; };
        Attach(std::move(owned), !lacksStartStep, !lacksFrameStep);
        return component;
    }

    /// This object's first `T`, or absent.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// Every `T` on this object and below it, in hierarchy order. `ActiveOnly` doesn't enter inactive children.
    template <class T>
    std::vector<Ref<T>> GetAllInTree(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Collect(found, search);
        return found;
    }
    template <class T>
    Ref<T> GetInTree(Search search = Search::ActiveOnly) const {
        if (Ref<T> own = Get<T>()) return own;
        for (const SceneObject* child : Children()) {
            if (!child->IsIn(search)) continue;
            if (Ref<T> match = child->GetInTree<T>(search)) return match;
        }
        return {};
    }
    /// The `T` of this object or of its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInAncestors() const {
        if (Ref<T> own = Get<T>()) return own;
        return m_Parent ? m_Parent->Object().GetInAncestors<T>() : Ref<T>();
    }
    /// The first descendant of that name, active or not.
    Ref<SceneObject> Find(std::string_view name) const;

    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }
    /// Calls `step` for each component that is running, each call guarded on its own.
    void Notify(const std::function<void(Component&)>& step);

    /// Its own switch, whatever its parents' are.
    bool IsActive() const { return m_IsActive; }
    /// It and all its parents are active.
    bool IsActiveInScene() const { return m_IsActiveInScene; }
    void SetActive(bool isActive);

    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetLayerInTree(int layer);

    /// Takes effect at the end of the frame, or of the frame in which the delay runs out.
    void Destroy(float delay = 0);
    /// Takes effect at once. Code that is running on it may finish, since the memory stays until the end of the frame.
    void DestroyNow();

private:
    friend class Component;
    friend class Transform;
    friend class World;

    SceneObject(World& world, std::string name);

    bool IsIn(Search search) const { return m_IsActive || search == Search::IncludeInactive; }
    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
        for (const SceneObject* child : Children()) {
            if (child->IsIn(search)) child->Collect(found, search);
        }
    }

    void Attach(std::unique_ptr<Component> component, bool hasStartStep, bool hasFrameStep);
    void Reparented();
    void UpdateActivity();
    void SpreadActivity(bool isParentActive, std::vector<Ref<Component>>& changed);
    void DoomTree();
    void RetireTree();

    std::string m_Name;
    std::vector<std::unique_ptr<Component>> m_Components;
    int m_Layer = 0;
    bool m_IsActive = true;
    bool m_IsActiveInScene = true;
    bool m_IsBeingDestroyed = false;
};
