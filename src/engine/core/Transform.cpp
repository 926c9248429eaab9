/*
 * Keeps an object's local position, rotation and scale and derives its 2D world map from them.
 * Setters mark the whole subtree dirty, and World() rebuilds a stale map on demand, parents first.
 * World-space setters convert into the parent's space and then use the local setters. The tree
 * itself lives in the game objects: a parent's _children or the scene's _roots own each object,
 * and SetParent moves that ownership. Links must stay free of cycles, because the walks up the
 * tree end only at a null parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// One counter serves all transforms, so each change gets a number no earlier change had.
uint64_t g_versionCounter = 1;

// World rotation of a map: mirrored flag and the in-plane angle, ignoring scale.
void Decompose(const Affine2D& m, bool& mirrored, float& angle) {
    mirrored = m.Determinant() < 0;
    // Mirrored maps are F * R(angle) * S with F = diag(-1, 1): undo F on the first row.
    float a = mirrored ? -m.a : m.a;
    // A positive x scale cancels out in atan2. With y = 180, z = 30 and scale 2, a is -1.73 and c
    // is 1; undoing the mirror gives atan2(1, 1.73), which is 30 degrees.
    angle = std::atan2(m.c, a) * Mathf::Rad2Deg;
}
}  // namespace

Affine2D Transform::Local() const {
    const float z = _localEuler.z * Mathf::Deg2Rad;
    const float cz = std::cos(z), sz = std::sin(z);
    // Turning about y only foreshortens x in the plane; 180 mirrors it.
    float cy = std::cos(_localEuler.y * Mathf::Deg2Rad);
    // In float the cosine of 90 degrees is a tiny negative number, whose sign alone would make an
    // edge-on object count as mirrored.
    if (std::fabs(cy) < 1e-6f) cy = 0.0f;
    if (std::fabs(std::fabs(cy) - 1.0f) < 1e-6f) cy = cy > 0 ? 1.0f : -1.0f;
    Affine2D m;
    m.a = cy * cz * _localScale.x;
    m.b = -cy * sz * _localScale.y;
    m.c = sz * _localScale.x;
    m.d = cz * _localScale.y;
    m.tx = _localPosition.x;
    m.ty = _localPosition.y;
    return m;
}

const Affine2D& Transform::World() const {
    if (_dirty) {
        Transform* p = parent();
        // The parent's map stands on the left, so a point goes through the local map first and
        // then through the parent's.
        _world = p ? p->World() * Local() : Local();
        _dirty = false;
    }
    return _world;
}

void Transform::MarkDirty() {
    _dirty = true;
    _version = ++g_versionCounter;
    // Descends even into children that are already dirty, because their versions must change with
    // every move.
    for (auto& child : gameObject()._children) child->transform().MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    // The old value is kept, since a NaN or infinity would spread into the maps of all
    // descendants.
    if (!p.IsFinite()) {
        Log::Warning("Ignored a non-finite position for '" + gameObject().name + "'");
        return;
    }
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    if (!e.IsFinite()) return;
    _localEuler = e;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    if (!s.IsFinite()) return;
    _localScale = s;
    MarkDirty();
}

Vec3 Transform::position() const {
    const Affine2D& w = World();
    float z = _localPosition.z;
    for (Transform* p = parent(); p; p = p->parent()) z += p->_localPosition.z;
    return {w.tx, w.ty, z};
}

void Transform::SetPosition(Vec3 p) {
    if (!p.IsFinite()) {
        Log::Warning("Ignored a non-finite position for '" + gameObject().name + "'");
        return;
    }
    Transform* par = parent();
    float parentZ = 0;
    for (Transform* q = par; q; q = q->parent()) parentZ += q->_localPosition.z;
    // With a parent at (10, 0) turned by 90 degrees, the world point (10, 3) becomes local (3, 0).
    // z skips the map: a target of 5 under parents summing to 2 is stored as 3.
    Vec2 local = par ? par->InverseTransformPoint(Vec2{p.x, p.y}) : Vec2{p.x, p.y};
    SetLocalPosition({local.x, local.y, p.z - parentZ});
}

Vec3 Transform::eulerAngles() const {
    bool mirrored;
    float angle;
    Decompose(World(), mirrored, angle);
    // Gives a normal form rather than the angles that were set: a y of 30 reads back as 0.
    return {0.0f, mirrored ? 180.0f : 0.0f, angle};
}

void Transform::SetEulerAngles(Vec3 e) {
    Transform* par = parent();
    if (!par) {
        // A root stores the angles as given, while under a parent x is dropped and y becomes
        // exactly 0 or 180.
        SetLocalEulerAngles(e);
        return;
    }
    bool pm;
    float pa;
    Decompose(par->World(), pm, pa);
    const bool wantMirror = std::fabs(Mathf::WrapAngle(e.y)) > 90.0f;
    // world = Fp R(pa) Fl R(la), and R(a) F = F R(-a): a local mirror flips the world's and turns the
    // parent's angle around.
    const bool localMirror = wantMirror != pm;
    // Under a mirrored parent at 30 degrees, a wanted world angle of 50 without mirror needs a
    // local mirror and 50 + 30 = 80. Under an unmirrored parent at 30 it needs 50 - 30 = 20.
    const float la = localMirror ? e.z + pa : e.z - pa;
    SetLocalEulerAngles({0.0f, localMirror ? 180.0f : 0.0f, Mathf::WrapAngle(la)});
}

Vec2 Transform::right() const {
    return World().ApplyVector({1, 0}).Normalized();
}
Vec2 Transform::up() const {
    return World().ApplyVector({0, 1}).Normalized();
}

Vec2 Transform::TransformDirection(Vec2 v) const {
    float len = v.Magnitude();
    // Scale can bend the direction but not change the length, unless the map collapses the vector
    // to zero.
    return World().ApplyVector(v).Normalized() * len;
}

// Multiplies scales without regard to rotation, so a turned child under an unevenly scaled parent
// gets an approximation.
Vec2 Transform::lossyScale() const {
    Vec2 s{std::fabs(_localScale.x), std::fabs(_localScale.y)};
    for (Transform* p = parent(); p; p = p->parent()) {
        s.x *= std::fabs(p->_localScale.x);
        s.y *= std::fabs(p->_localScale.y);
    }
    return s;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()._parent;
    return p ? &p->transform() : nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this object, so it counts as its own child; SetParent relies on that to
    // refuse an object as its own parent.
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == other) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Warning("Cannot parent '" + self.name + "' under its own descendant");
        return;
    }
    // World values must be read before the links change, as they depend on the old parents.
    const Vec3 worldPos = position();
    const Vec3 worldRot = eulerAngles();
    const Vec2 worldScale = lossyScale();

    // Take ownership out of the old owner.
    std::unique_ptr<GameObject> owned;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& g) { return g.get() == &self; });
        if (it != list.end()) {
            // The pointer is moved out before the erase, which would otherwise destroy the object.
            owned = std::move(*it);
            list.erase(it);
        }
    };
    if (self._parent) {
        take(self._parent->_children);
    } else if (self._scene) {
        take(self._scene->_roots);
    }
    if (!owned) return;

    Scene* newScene = newParent ? newParent->gameObject()._scene : self._scene;
    self._parent = newParent ? &newParent->gameObject() : nullptr;
    if (newParent) {
        newParent->gameObject()._children.push_back(std::move(owned));
    } else {
        newScene->_roots.push_back(std::move(owned));
    }
    // The whole subtree follows into the new scene.
    std::vector<GameObject*> stack{&self};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->_scene = newScene;
        for (auto& c : g->_children) stack.push_back(c.get());
    }
    if (worldPositionStays) {
        Vec2 parentScale = newParent ? newParent->lossyScale() : Vec2{1, 1};
        // A world scale of 6 under a parent scale of 2 gives 3 with the old local sign, since
        // lossyScale carries none. A parent scale of 0 cannot be divided out, so the local value
        // stays.
        _localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x * (_localScale.x < 0 ? -1.0f : 1.0f)
                                          : _localScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y * (_localScale.y < 0 ? -1.0f : 1.0f)
                                          : _localScale.y,
                       _localScale.z};
        // _localScale was written without its setter, so the subtree is marked here.
        MarkDirty();
        SetEulerAngles(worldRot);
        SetPosition(worldPos);
    } else {
        MarkDirty();
    }
    self.RefreshActive(self._parent ? self._parent->activeInHierarchy() : true);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()._children.size());
}

Transform* Transform::GetChild(int index) const {
    auto& c = gameObject()._children;
    if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
    return &c[index]->transform();
}

int Transform::GetSiblingIndex() const {
    GameObject& self = gameObject();
    auto& list = self._parent ? self._parent->_children : self._scene->_roots;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &self) return static_cast<int>(i);
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    auto& list = self._parent ? self._parent->_children : self._scene->_roots;
    int from = GetSiblingIndex();
    if (from < 0) return;
    // The index is the final position: moving A to 2 in A B C D leaves B C D after the erase and
    // then B C A D. The last old index equals the end of the shortened list, so it is still a
    // valid insert position.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    // Any index past the end works, as SetSiblingIndex clamps it.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& c : cur->gameObject()._children) {
            // Only the first child with the name is followed; if the rest of the path fails below
            // it, a later sibling of the same name is not tried. An empty path returns this
            // transform.
            if (c->name == part) {
                next = &c->transform();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

void Transform::Fields(FieldVisitor& v) {
    // The visitor works on copies, so one that only reads leaves the map and version alone, while
    // changed values pass through the setters and their checks.
    Vec3 p = _localPosition, e = _localEuler, s = _localScale;
    v("position", p);
    v("rotation", e);
    v("scale", s);
    if (!(p == _localPosition)) SetLocalPosition(p);
    if (!(e == _localEuler)) SetLocalEulerAngles(e);
    if (!(s == _localScale)) SetLocalScale(s);
}

}  // namespace engine
