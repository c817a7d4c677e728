/*
 * Finds the assets folder and reads files from it. Relative paths pass through PathOf, and so
 * through Folder, while template paths go as they are to the loader that was set.
 */
#include "engine/storage/Resources.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "engine/storage/Files.h"

namespace {

std::filesystem::path FindFolder() {
    // Starts from the executable, not the working directory: /opt/bin/game tries /opt/bin/assets,
    // then /opt/share/moorfall/assets.
    const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto beside = home / "assets";
    const auto installed = home.parent_path() / "share/moorfall/assets";
    if (std::filesystem::is_directory(beside)) return beside;
    if (std::filesystem::is_directory(installed)) return installed;
    throw std::runtime_error(
        fmt::format("The assets are neither in {} nor in {}", beside.string(), installed.string()));
}

}  // namespace

const std::filesystem::path& Resources::Folder() {
    // Searched for once, at the first call. If that throws, the next call searches again.
    static const std::filesystem::path folder = FindFolder();
    return folder;
}

void Resources::CheckManifest() {
    std::istringstream manifest(Read("manifest.txt"));
    for (std::string name; std::getline(manifest, name);) {
        if (!Files::Exists(PathOf(name))) throw std::runtime_error("An asset is missing: " + PathOf(name).string());
    }
}

std::filesystem::path Resources::PathOf(const std::filesystem::path& path) {
    return path.is_absolute() ? path : Folder() / path;
}

std::string Resources::Read(const std::filesystem::path& path) { return Files::Read(PathOf(path)); }

Template Resources::LoadTemplate(const std::string& path) const {
    // With no loader set, each path counts as having no template and throws.
    Template found = m_TemplateLoader ? m_TemplateLoader(path) : Template();
    if (!found) throw std::runtime_error("There is no template at " + path);
    return found;
}
