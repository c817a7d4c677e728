#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/AssetCache.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshBounds.h"

class Camera;
class Transform;

/// What one camera sees, sorted and gathered into as few instanced draws as the materials allow. It points into the
/// scene, and holds until that changes.
class DrawList {
public:
    /// A sub-mesh with all that can't vary within one draw.
    struct Surface {
        const MeshPtr* mesh;
        int subMesh;
        const Material* material;
        std::span<const float> blendShapeWeights;  ///< Empty when all are 0.
    };

    struct Instance {
        Vec4 toWorld[3];  ///< Rows.
        Color color;
        float gloss;
    };

    struct Batch {
        Surface surface;
        bool isMirrored;
        int firstInstance;
        int instanceCount;
    };

    /// Replaces the list with what `camera` sees now.
    void Gather(const Camera& camera);

    /// In drawing order: opaque, then water, then blended.
    std::span<const Batch> Batches() const { return m_Batches; }
    std::span<const Instance> Instances() const { return m_Instances; }

    // For a drawable that adds itself.
    void Add(const Surface& surface, const Mat4& toWorld, Color tint);
    Quat CameraRotation() const { return m_CameraRotation; }
    /// The object's place in the world, moved by the swell if it rides it.
    Mat4 DrawnPlacement(const Transform& object) const;

private:
    struct Kind {
        Surface surface;
        bool isMirrored;

        bool operator==(const Kind& other) const;
    };
    struct KindHash {
        std::size_t operator()(const Kind& kind) const;
    };
    struct Item {
        int pass;
        int order;
        float nearness;
        int kind;
        int instance;

        auto operator<=>(const Item&) const = default;
    };

    void FormBatches();

    AssetCache<Mesh, MeshBounds> m_Bounds;
    Mat4 m_WorldToClip{1};
    Quat m_CameraRotation = c_NoRotation;
    float m_Distance = 0;  ///< Of the drawable being added, all of which is sorted as one.
    std::unordered_map<const Transform*, Mat4> m_Displacements;
    std::unordered_map<Kind, int, KindHash> m_KindIndices;
    std::vector<Kind> m_Kinds;
    std::vector<Item> m_Items;
    std::vector<Instance> m_Added;
    std::vector<Instance> m_Instances;
    std::vector<Batch> m_Batches;
};
