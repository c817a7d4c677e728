/*
 * Paints its object a random colour at the start and reports the first ball that touches it.
 */
#include "shooter/ShooterGameTarget.h"

#include "core/Layers.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

void ShooterGameTarget::OnStart() {
    MeshRenderer& renderer = *Object().GetInTree<MeshRenderer>();
    // Working on a copy keeps the colour off other objects that share the material.
    Material paint = *renderer.m_Materials.at(0);
    paint.color = GetWorld().GetRandom().AnyColor();
    renderer.SetMaterial(0, MakeMaterial(paint));
    OnInitialized.Raise(Object());
}

void ShooterGameTarget::OnContact(const Contact& contact) {
    if (m_IsHit || contact.other.Object().Layer() != Layers::c_Ball) return;
    OnHit.Raise(Object(), contact.point);
    m_IsHit = true;
}
