/*
 * Hands out inactive copies of a template and makes one more when a pool has none free, so pools
 * grow with demand. Both lookups scan the list in order and activate the copy they return. Pools
 * listed before creation are filled in `OnCreated`, later ones as they are added.
 */
#include "core/PoolScript.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace {

[[noreturn]] void ThrowNoPool(std::string_view name) {
    throw std::invalid_argument(fmt::format("There is no pool of \"{}\"", name));
}

}  // namespace

void PoolScript::OnCreated() {
    SingletonBehaviour::OnCreated();
    // Pools that are added along the way fill themselves.
    const std::size_t listed = SpawnDetailsList.size();
    // Goes by index, since adding a pool to the deque invalidates its iterators, though not
    // references to its elements.
    for (std::size_t i = 0; i < listed; ++i) InitializePool(SpawnDetailsList[i]);
}

SceneObject& PoolScript::GetPooledObject(std::string_view name) {
    for (SpawnDetails& details : SpawnDetailsList) {
        if (details.Template.Name() == name) return Take(details);
    }
    ThrowNoPool(name);
}

SceneObject& PoolScript::GetPooledObject(const Template& source) {
    const auto details = std::ranges::find(SpawnDetailsList, source, &SpawnDetails::Template);
    if (details == SpawnDetailsList.end()) ThrowNoPool(source.Name());
    return Take(*details);
}

void PoolScript::AddObjectToPool(const Template& poolObject, int count) {
    InitializePool(SpawnDetailsList.emplace_back(SpawnDetails{poolObject, count, Object()}));
}

void PoolScript::InitializePool(SpawnDetails& details) {
    // The copies are deactivated so that `Take` finds them free. A count of 0 or less makes none.
    for (int i = 0; i < details.Count; ++i) AddCopy(details).SetActive(false);
}

SceneObject& PoolScript::Take(SpawnDetails& details) {
    // A copy that was destroyed leaves an absent reference in the list, which is passed over.
    const auto isFree = [](const Ref<SceneObject>& copy) { return copy && !copy->IsActive(); };
    const auto free = std::ranges::find_if(details.PooledObjects, isFree);
    SceneObject& copy = free == details.PooledObjects.end() ? AddCopy(details) : **free;
    copy.SetActive(true);
    return copy;
}

SceneObject& PoolScript::AddCopy(SpawnDetails& details) {
    SceneObject& copy = GetWorld().Instantiate(details.Template, details.Parent);
    details.PooledObjects.emplace_back(copy);
    return copy;
}
