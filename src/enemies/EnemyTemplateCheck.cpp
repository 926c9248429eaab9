/*
 * Vets an enemy template against a table of what each behaviour needs, one row per kind. Check
 * gathers the root's components, looks for a behaviour from the table among them, then tests the
 * common parts, the animator's names and the extras of single kinds, stopping at the first fault.
 * Names of other templates and object paths are read from the behaviour's raw JSON fields and
 * followed from there. Load does the same for callers that hold only a name.
 */
#include "enemies/EnemyTemplateCheck.h"

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/TemplateLibrary.h"

namespace {

// What each behaviour needs beyond the common parts.
struct Kind {
    // The views point at string literals, which live for the whole run, so the table can keep them
    // without copies.
    std::string_view behaviour;
    std::string_view feed;  // the animation feed component
    std::vector<std::string_view> parameters;
    std::vector<std::string_view> events;
};

// Copied into the rows when Kinds() first runs, so it must be initialised by then: Check must not
// be called from another file's static initialiser.
const std::vector<std::string_view> kMelee = {"Horizontal", "Vertical", "Speed", "Attack", "Damaged", "Dead"};

// Takes the base list by value, so kMelee itself stays as it is: With(kMelee, {"Roll"}) gives
// seven names and kMelee still has six.
std::vector<std::string_view> With(std::vector<std::string_view> base,
                                   std::initializer_list<std::string_view> more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// The table is built on the first call and kept, so pointers to its rows stay valid.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"EnemyAI", "NPCAnimationHandler", kMelee, {}},
        {"Warrior", "NPCAnimationHandler", kMelee, {}},
        {"Orc", "NPCAnimationHandler", With(kMelee, {"Attack_State"}), {}},
        {"Goblin", "NPCAnimationHandler", With(kMelee, {"Roll"}), {}},
        {"Archer", "NPCAnimationHandler", kMelee, {}},
        {"Kaban", "NPCAnimationHandler", With(kMelee, {"Crash", "HitPlayer", "Stunned"}), {}},
        {"GolemBoss",
         "DaddyAnimationHandler",
         {"Horizontal", "Speed", "Attack1", "Attack2", "Attack3", "AttackRange", "ChangeStage", "Land",
          "Dead"},
         {"AttackLogic", "AttackStage2", "CreateStone", "Jump", "EndAttack", "OnLandDamaged",
          "EndTransformation"}},
    };
    return kinds;
}

const std::vector<std::string_view> kStats = {"EnemyStat", "GoblinStat", "OgreStat",
                                              "OrcStat",   "RatStat",    "BossStats"};
const std::vector<std::string_view> kColliders = {"CapsuleCollider2D", "CircleCollider2D", "BoxCollider2D"};

bool IsOneOf(std::string_view type, const std::vector<std::string_view>& list) {
    for (std::string_view t : list)
        if (t == type) return true;
    return false;
}

// The components of a node, with those of the template it instances.
void Components(const engine::TemplateNode& n, std::vector<const engine::TemplateComponent*>& out) {
    // The instanced template's components go in first, through any chain of instances, so a search
    // from the front meets them before the node's own. Child nodes are not entered: a part on a
    // child does not count as being on the object.
    if (n.instance) Components(n.instance->root(), out);
    for (const auto& c : n.components) out.push_back(&c);
}

const engine::TemplateComponent* Find(const std::vector<const engine::TemplateComponent*>& list,
                                      std::string_view type) {
    for (const auto* c : list)
        if (c->type == type) return c;
    return nullptr;
}

// The order of the components decides, not the order of the types: the first component whose type
// is in the list is returned.
const engine::TemplateComponent* FindAny(const std::vector<const engine::TemplateComponent*>& list,
                                         const std::vector<std::string_view>& types) {
    for (const auto* c : list)
        if (IsOneOf(c->type, types)) return c;
    return nullptr;
}

// The node an object path names below `root` ("" the root itself).
const engine::TemplateNode* Child(const engine::TemplateNode& root, const std::string& path) {
    const engine::TemplateNode* at = &root;
    size_t start = 0;
    // Takes one name per round. For "Body/Hit" the first round reads "Body" and moves start to 5,
    // the second reads "Hit" and sets start to 8, the path's length, which ends the loop.
    while (at && start < path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const engine::TemplateNode* next = nullptr;
        // An instancing node without children of its own is searched through its template's
        // children; once it has some, only those are seen.
        const auto& children =
            at->instance && at->children.empty() ? at->instance->root().children : at->children;
        for (const auto& c : children) {
            // A child that is not named in place goes by the root name of the template it
            // instances.
            const std::string& name =
                c.name ? *c.name : (c.instance ? c.instance->rootName() : std::string());
            // The loop runs on after a match, so among siblings of the same name the last one is
            // taken.
            if (name == part) next = &c;
        }
        // A name that is not found leaves null here, which ends the walk and is the result.
        at = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return at;
}

// A missing key and a value that is not a string both give the empty string, which callers treat
// as not set.
std::string StringField(const engine::TemplateComponent& c, const char* key) {
    if (!c.fields.is_object()) return {};
    auto it = c.fields.find(key);
    return it != c.fields.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool HasName(const engine::TemplateComponent& c, const char* list, std::string_view name) {
    if (!c.fields.is_object()) return false;
    auto it = c.fields.find(list);
    if (it == c.fields.end() || !it->is_array()) return false;
    for (const auto& e : *it)
        if (e.is_string() && e.get<std::string>() == name) return true;
    return false;
}

// A projectile template named by a behaviour field: present and flying.
bool CheckProjectile(const engine::Template& t, const engine::TemplateComponent& behaviour, const char* field,
                     engine::LoadError& error) {
    const std::string name = StringField(behaviour, field);
    const std::string where = behaviour.path + "." + field;
    if (name.empty())
        return error = {t.file(), where, std::string("needs a template (") + field + ")"}, false;
    engine::LoadError inner;
    const engine::Template* p = engine::TemplateLibrary::Load(name, inner);
    // The loader's own error is handed on, in place of one that points at the enemy's field.
    if (!p) return error = inner, false;
    std::vector<const engine::TemplateComponent*> parts;
    // Only the projectile's root is gathered, so a FlyingObject on one of its children does not
    // satisfy the check.
    Components(p->root(), parts);
    if (!Find(parts, "FlyingObject"))
        return error = {t.file(), where, "template '" + name + "' has no projectile component"}, false;
    return true;
}

}  // namespace

// Writes to error only when it returns false.
bool EnemyTemplateCheck::Check(const engine::Template& t, engine::LoadError& error) {
    std::vector<const engine::TemplateComponent*> parts;
    Components(t.root(), parts);
    const Kind* kind = nullptr;
    const engine::TemplateComponent* behaviour = nullptr;
    // There is no early exit: if several components are known behaviours, the last one gathered is
    // checked.
    for (const auto* c : parts) {
        for (const Kind& k : Kinds()) {
            if (c->type == k.behaviour) {
                kind = &k;
                behaviour = c;
            }
        }
    }
    if (!kind) return true;
    // Fills in the error and returns false, so that each test below can report and leave in one
    // statement.
    auto fail = [&](const std::string& path, std::string message) {
        error = engine::LoadError{t.file(), path, std::move(message)};
        return false;
    };
    const std::string& at = behaviour->path;
    const std::string who = std::string(kind->behaviour);
    const auto* stats = FindAny(parts, kStats);
    if (!stats) return fail(at, who + " needs enemy statistics on its object");
    // stats is the first statistics component gathered, so a Goblin with an EnemyStat ahead of its
    // GoblinStat fails too.
    if (kind->behaviour == "Goblin" && stats->type != "GoblinStat")
        return fail(stats->path, "a Goblin needs GoblinStat (it carries the poison), not " + stats->type);
    if (!Find(parts, "Seeker")) return fail(at, who + " needs a Seeker on its object");
    if (!Find(parts, "Rigidbody2D")) return fail(at, who + " needs a Rigidbody2D on its object");
    if (!FindAny(parts, kColliders)) return fail(at, who + " needs a collider on its object");
    if (!Find(parts, kind->feed))
        return fail(at, who + " needs " + std::string(kind->feed) + " on its object");
    const auto* animator = Find(parts, "Animator");
    if (!animator) return fail(at, who + " needs an Animator on its object");
    for (std::string_view p : kind->parameters)
        if (!HasName(*animator, "parameters", p))
            return fail(animator->path + ".parameters",
                        "lacks '" + std::string(p) + "', which " + who + " sets");
    for (std::string_view e : kind->events)
        if (!HasName(*animator, "events", e))
            return fail(animator->path + ".events",
                        "lacks '" + std::string(e) + "', which " + who + " hears");
    if (kind->behaviour == "Archer") return CheckProjectile(t, *behaviour, "arrow", error);
    if (kind->behaviour == "GolemBoss") return CheckProjectile(t, *behaviour, "rock", error);
    if (kind->behaviour == "Kaban") {
        for (const char* field : {"_damageAreaCollider1", "kabanArea1"}) {
            const std::string path = StringField(*behaviour, field);
            // Child would resolve an empty path to the root itself, so an unset field has to be
            // caught before the call.
            const engine::TemplateNode* area = path.empty() ? nullptr : Child(t.root(), path);
            std::vector<const engine::TemplateComponent*> areaParts;
            if (area) Components(*area, areaParts);
            // The leading underscore tells the two fields apart: "_damageAreaCollider1" must lead
            // to a CapsuleCollider2D and "kabanArea1" to a KabanArea.
            const char* needs = field[0] == '_' ? "CapsuleCollider2D" : "KabanArea";
            if (!area || !Find(areaParts, needs))
                return fail(at + "." + field,
                            "needs the hit area: an object below with a " + std::string(needs));
        }
    }
    return true;
}

// Checks again on each call. Null means either no template by that name or one that failed; only
// the second case is reported here.
const engine::Template* EnemyTemplateCheck::Load(std::string_view name) {
    const engine::Template* t = engine::TemplateLibrary::Get(name);
    if (!t) return nullptr;
    engine::LoadError error;
    if (Check(*t, error)) return t;
    engine::LoadErrors::Report(error);
    return nullptr;
}
