#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/Template.h"

/// What ships with the game. A path counts from the assets folder, unless it is absolute.
class Resources {
public:
    /// Answers no template for a path that it doesn't know, and throws for one that it refuses.
    using TemplateLoader = std::function<Template(const std::string& path)>;

    /// `assets` beside the executable or, once installed, `../share/moorfall/assets`. Throws when there is neither.
    static const std::filesystem::path& Folder();
    /// Throws an error that names the first asset of the manifest that is missing.
    static void CheckManifest();
    static std::filesystem::path PathOf(const std::filesystem::path& path);
    /// The bytes of a file: `Read("shaders/lit.vert")`. Throws an error that names the file and the reason.
    static std::string Read(const std::filesystem::path& path);

    void SetTemplateLoader(TemplateLoader loader) { m_TemplateLoader = std::move(loader); }
    /// Throws an error that names the path when there is no template there.
    Template LoadTemplate(const std::string& path) const;

private:
    TemplateLoader m_TemplateLoader;
};
