/*
 * Turns object references into text and back: PathTo prefers a path relative to the owner and, in
 * live mode, falls back to "@slot:generation"; ResolveObject reads both forms. SetOwner must come
 * first, since both methods refuse without an owner.
 */
#include "engine/scene/BuildContext.h"

#include <charconv>

#include "engine/core/GameObject.h"

namespace engine {

GameObject* BuildContext::ResolveObject(std::string_view path) {
    if (!_owner) return nullptr;
    if (!path.empty() && path.front() == '@') {
        if (!_live) return nullptr;
        const size_t colon = path.find(':');
        if (colon == std::string_view::npos) return nullptr;
        uint32_t slot = 0, generation = 0;
        auto a = std::from_chars(path.data() + 1, path.data() + colon, slot);
        auto b = std::from_chars(path.data() + colon + 1, path.data() + path.size(), generation);
        // The generation must run to the very end: "@12:3" gives slot 12, generation 3, while
        // "@12:3x" is refused.
        if (a.ec != std::errc() || b.ec != std::errc() || b.ptr != path.data() + path.size()) return nullptr;
        return dynamic_cast<GameObject*>(Object::Resolve(slot, generation));
    }
    return ObjectPath::Resolve(*_owner, path, _scope);
}

bool BuildContext::PathTo(const GameObject* target, std::string& path) {
    if (!_owner || !target) return false;
    // Tried first so that references inside a cloned tree lead to the copy, not to the original.
    if (ObjectPath::Relative(*_owner, *target, _scope, path)) return true;
    if (!_live) return false;
    path = '@';
    path += std::to_string(target->RegistrySlot());
    path += ':';
    path += std::to_string(target->RegistryGeneration());
    return true;
}

}  // namespace engine
