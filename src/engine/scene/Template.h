#pragma once

#include <functional>
#include <memory>
#include <string>

class SceneObject;

/// A name, and a function that builds an object tree under a fresh root and fills in its fields. The tree is complete
/// before any of its creation steps runs. Copies are cheap, and equal to each other.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    /// No template.
    Template() = default;
    Template(std::string name, Builder build) : m_Recipe(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

    explicit operator bool() const { return m_Recipe != nullptr; }
    bool operator==(const Template&) const = default;

    /// Both throw for no template.
    const std::string& Name() const { return GetRecipe().first; }
    void Build(SceneObject& root) const { GetRecipe().second(root); }

private:
    using Recipe = std::pair<std::string, Builder>;

    const Recipe& GetRecipe() const;

    std::shared_ptr<const Recipe> m_Recipe;
};
