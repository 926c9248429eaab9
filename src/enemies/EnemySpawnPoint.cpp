#include "enemies/EnemySpawnPoint.h"

#include "enemies/EnemyTemplateCheck.h"
#include "engine/assets/AssetField.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"

REGISTER_COMPONENT(EnemySpawnPoint);

namespace {
// An enemy template, read by name and checked for the parts its behaviour uses.
struct CheckedEnemy {
    const engine::Template** target;
};
}  // namespace

template <>
struct engine::FieldIO<CheckedEnemy> {
    static const char* TypeName() { return "enemy template"; }
    static bool Read(const nlohmann::json& j, CheckedEnemy& f, FieldContext& ctx) {
        if (!FieldIO<const Template*>::Read(j, *f.target, ctx)) return false;
        LoadError fault;
        if (*f.target && !EnemyTemplateCheck::Check(**f.target, fault)) return ctx.Fail(fault.ToString()), false;
        return true;
    }
    static void Write(const CheckedEnemy& f, nlohmann::json& j, FieldContext& ctx) {
        FieldIO<const Template*>::Write(*f.target, j, ctx);
    }
};

void EnemySpawnPoint::Fields(engine::FieldVisitor& v) {
    CheckedEnemy checked{&enemy};
    v("enemy", checked);
}

void EnemySpawnPoint::Start() {
    if (!enemy) return;
    engine::GameObject* made = engine::Instantiate(enemy, transform().position(), engine::Vec3{});
    // Named as in its template, so the behaviour log reads "Warrior: ..." rather than a clone's name.
    if (made) made->name = enemy->rootName();
}
