#pragma once

#include <map>

#include "engine/graphics/Mesh.h"

/// A mesh that comes in several sizes or kinds. Each is made when it is first asked for.
template <class... Key>
class MeshCache {
public:
    explicit MeshCache(MeshPtr (*make)(Key...)) : m_Make(make) {}

    const MeshPtr& operator()(Key... key) {
        MeshPtr& mesh = m_Meshes[std::tuple(key...)];
        if (!mesh) mesh = m_Make(key...);
        return mesh;
    }

private:
    MeshPtr (*m_Make)(Key...);
    std::map<std::tuple<Key...>, MeshPtr> m_Meshes;
};
