/*
 * Translates between objects and the paths that references are written with. Resolve walks a path
 * segment by segment from the owner; Relative goes the other way, climbing from both ends to a
 * common ancestor. The scope bounds both, and siblings of equal name are told apart by a
 * zero-based index in brackets.
 */
#include "engine/scene/ObjectPath.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// "Name[k]": the base name and k; false when the segment has no index suffix.
bool SplitIndex(std::string_view segment, std::string_view& base, size_t& index) {
    // The shortest indexed segment, "A[0]", has four characters. The test after the search for '['
    // turns down "Name[]" and an empty base name.
    if (segment.size() < 4 || segment.back() != ']') return false;
    const size_t open = segment.rfind('[');
    if (open == std::string_view::npos || open == 0 || open + 2 > segment.size() - 1) return false;
    size_t k = 0;
    for (size_t i = open + 1; i + 1 < segment.size(); ++i) {
        const char c = segment[i];
        if (c < '0' || c > '9') return false;
        k = k * 10 + static_cast<size_t>(c - '0');
        // The cap keeps `k` far from overflow on a long run of digits.
        if (k > 1000000) return false;
    }
    base = segment.substr(0, open);
    index = k;
    return true;
}

template <typename List>
GameObject* Pick(const List& list, std::string_view segment) {
    // An exact match goes first, so an object really named "Door[1]" is found before the second
    // "Door".
    for (auto& g : list) {
        if (g->name == segment) return &*g;
    }
    std::string_view base;
    size_t index;
    if (!SplitIndex(segment, base, index)) return nullptr;
    for (auto& g : list) {
        // `index` counts down on name matches only: for "Hand[1]" the first Hand takes it from 1
        // to 0 and the second is returned.
        if (g->name == base && index-- == 0) return &*g;
    }
    return nullptr;
}

// The segment naming `g` among `list`: its name, with an index when a sibling shares it.
template <typename List>
std::string SegmentOf(const List& list, const GameObject& g) {
    // For siblings A, B, A the last one gives same = 2 and before = 1, hence "A[1]", while B stays
    // "B".
    size_t same = 0, before = 0;
    bool seen = false;
    for (auto& s : list) {
        if (s->name != g.name) continue;
        if (&*s == &g)
            seen = true;
        else if (!seen)
            ++before;
        ++same;
    }
    if (same <= 1) return g.name;
    return g.name + "[" + std::to_string(before) + "]";
}

// Climbs from `g` until it meets the scope's root. In a scene scope `top` ends as the parentless
// ancestor, which must be among the scene's roots.
bool InScope(const GameObject& g, const ObjectPath::Scope& scope) {
    const GameObject* top = &g;
    for (const GameObject* p = &g; p; p = p->parent()) {
        if (p == scope.root) return true;
        top = p;
    }
    if (scope.sceneRoots)
        return std::find(scope.sceneRoots->begin(), scope.sceneRoots->end(), top) != scope.sceneRoots->end();
    return false;
}

}  // namespace

GameObject* ObjectPath::Child(const GameObject& parent, std::string_view segment) {
    return Pick(parent.children(), segment);
}

GameObject* ObjectPath::Resolve(GameObject& owner, std::string_view path, const Scope& scope) {
    GameObject* at = &owner;
    bool atSceneLevel = false;  // above the scene's roots
    size_t start = 0;
    if (!path.empty() && path.front() == '/') {
        start = 1;
        if (scope.sceneRoots) {
            atSceneLevel = true;
            at = nullptr;
        } else {
            at = scope.root;
        }
        if (start == path.size()) return at;
    }
    if (path.empty()) return at;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view seg = path.substr(start, end - start);
        start = end + 1;
        // Empty segments are skipped, so "Body//Hand" and "Body/Hand/" both reach Hand.
        if (seg.empty() || seg == ".") {
            if (end == path.size()) break;
            continue;
        }
        if (seg == "..") {
            if (atSceneLevel || !at) return nullptr;
            if (at == scope.root) return nullptr;  // above the template
            if (!at->parent()) {
                if (!scope.sceneRoots) return nullptr;
                // Up from a scene root leads to the level of its sibling roots, so "../Door" from
                // one root finds the root Door. A path that ends at this level gives null.
                atSceneLevel = true;
                at = nullptr;
            } else {
                at = at->parent();
            }
        } else if (atSceneLevel) {
            at = Pick(*scope.sceneRoots, seg);
            atSceneLevel = false;
            if (!at) return nullptr;
        } else {
            at = Child(*at, seg);
            if (!at) return nullptr;
        }
        if (end == path.size()) break;
    }
    return atSceneLevel ? nullptr : at;
}

// From Root/Body/Hand to Root/Head, `up` is Hand, Body, Root and `down` is Head; the common Root
// has index 2, which gives "../../Head". Equal ends give "". On failure `out` is left alone.
bool ObjectPath::Relative(const GameObject& from, const GameObject& to, const Scope& scope,
                          std::string& out) {
    if (!InScope(to, scope) || !InScope(from, scope)) return false;
    // Ancestors of `from`, nearest first, up to the scope's top.
    std::vector<const GameObject*> up;
    for (const GameObject* p = &from; p; p = p->parent()) {
        up.push_back(p);
        if (p == scope.root) break;
    }
    std::vector<const GameObject*> down;  // from `to` upwards until a common ancestor
    const GameObject* common = nullptr;
    size_t ups = 0;
    for (const GameObject* p = &to; p; p = p->parent()) {
        auto it = std::find(up.begin(), up.end(), p);
        if (it != up.end()) {
            common = p;
            ups = static_cast<size_t>(it - up.begin());
            break;
        }
        down.push_back(p);
        if (p == scope.root) break;
    }
    if (!common) {
        if (!scope.sceneRoots) return false;
        // From child X of root A to root B, `up` holds X and A, so the path is "../../B".
        ups = up.size();  // to the scene level, then down from the root of `to`
    }
    out.clear();
    for (size_t i = 0; i < ups; ++i) out += out.empty() ? ".." : "/..";
    for (auto it = down.rbegin(); it != down.rend(); ++it) {
        const GameObject* g = *it;
        std::string seg =
            g->parent() ? SegmentOf(g->parent()->children(), *g) : SegmentOf(*scope.sceneRoots, *g);
        out += out.empty() ? seg : "/" + seg;
    }
    return true;
}

}  // namespace engine
