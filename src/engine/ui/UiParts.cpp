/*
 * Caches the UI components of each GameObject sorted by kind, so that a look-up need not cast
 * every component again. UiParts::Of finds the entry by the object's address, rebuilds it when
 * Matches says it is out of date, and prunes dead entries once the map passes a threshold. The
 * single static map has no lock, so calls must not overlap across threads.
 */
#include "engine/ui/UiParts.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
struct Entry {
    uint32_t slot = 0, generation = 0;  // the object
    size_t count = 0;                   // its number of components
    uint32_t lastSlot = 0,
             lastGeneration = 0;  // its last component: any change that keeps the count adds one
    UiParts parts;
};

struct Cache {
    std::unordered_map<const GameObject*, Entry> entries;
    size_t pruneAt = 1024;
};

Cache& C() {
    static Cache c;
    return c;
}

// The key is an address, which a new object can reuse after the old one is destroyed; slot and
// generation tell them apart.
bool Matches(const Entry& e, const GameObject& go) {
    if (e.slot != go.RegistrySlot() || e.generation != go.RegistryGeneration()) return false;
    const auto& comps = go.components();
    if (comps.size() != e.count) return false;
    if (comps.empty()) return true;
    return comps.back()->RegistrySlot() == e.lastSlot &&
           comps.back()->RegistryGeneration() == e.lastGeneration;
}

void Build(Entry& e, const GameObject& go) {
    e.slot = go.RegistrySlot();
    e.generation = go.RegistryGeneration();
    const auto& comps = go.components();
    e.count = comps.size();
    e.lastSlot = comps.empty() ? 0 : comps.back()->RegistrySlot();
    e.lastGeneration = comps.empty() ? 0 : comps.back()->RegistryGeneration();
    UiParts& p = e.parts;
    // Reset first, or a rebuild would append to the old graphics and groups.
    p = UiParts{};
    for (auto& c : comps) {
        Component* comp = c.get();
        // The first component of a kind wins, except that graphics and groups keep all of theirs
        // in component order.
        if (auto* r = dynamic_cast<RectTransform*>(comp)) {
            if (!p.rect) p.rect = r;
        } else if (auto* g = dynamic_cast<Graphic*>(comp)) {
            p.graphics.push_back(g);
        } else if (auto* l = dynamic_cast<LayoutGroup*>(comp)) {
            if (!p.layout) p.layout = l;
        } else if (auto* le = dynamic_cast<LayoutElement*>(comp)) {
            if (!p.element) p.element = le;
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(comp)) {
            p.groups.push_back(cg);
        } else if (auto* cv = dynamic_cast<Canvas*>(comp)) {
            if (!p.canvas) p.canvas = cv;
        } else if (auto* m = dynamic_cast<RectMask*>(comp)) {
            if (!p.mask) p.mask = m;
        }
    }
}

void Prune(Cache& c) {
    for (auto it = c.entries.begin(); it != c.entries.end();) {
        // Asks by the stored slot and generation and leaves the key alone, as it may point to a
        // destroyed object.
        if (!Object::Resolve(it->second.slot, it->second.generation)) {
            it = c.entries.erase(it);
        } else {
            ++it;
        }
    }
    // With 3000 survivors the next prune waits until the map exceeds 6000, which spreads the cost
    // of a full scan over many insertions.
    c.pruneAt = std::max<size_t>(1024, c.entries.size() * 2);
}
}  // namespace

const UiParts& UiParts::Of(const GameObject& go) {
    Cache& c = C();
    auto [it, added] = c.entries.try_emplace(&go);
    if (added || !Matches(it->second, go)) Build(it->second, go);
    // Entries stay where they are when others are erased, so the reference survives pruning.
    const UiParts& parts = it->second.parts;
    // Must follow Build: the entry now carries the live object's identity, so pruning cannot erase
    // the one being returned.
    if (c.entries.size() > c.pruneAt) Prune(c);
    return parts;
}

// References handed out earlier by Of dangle after this.
void UiParts::Clear() {
    C().entries.clear();
}

}  // namespace engine::ui
