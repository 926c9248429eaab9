/*
 * Mirrors an adventurer's statistics into text fields. Enabling the component starts a short wait,
 * after which Follow takes the statistics already known or those the locator finds, subscribes to
 * their change event and draws once; from then on each change calls Refresh.
 */
#include "traits/StatUI.h"

#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "player/PlayerMovement.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"
#include "traits/NumberText.h"

REGISTER_COMPONENT(StatUI);

namespace {
constexpr float kFollowDelay = 0.0001f;

void Show(const engine::Ref<engine::ui::Text>& field, const std::string& text) {
    if (engine::ui::Text* t = field.Get()) t->text = text;
}
}  // namespace

void StatUI::Fields(engine::FieldVisitor& v) {
    v("physicalDamagePoints", physicalDamagePoints);
    v("magicDamagePoints", magicDamagePoints);
    v("physicalProtectionPoints", physicalProtectionPoints);
    v("magicProtectionPoints", magicProtectionPoints);
    v("AttackSpeed", AttackSpeed);
    v("CastSpeed", CastSpeed);
    v("MovementSpeed", MovementSpeed);
    v("Level", Level);
    v("Name", Name);
}

void StatUI::OnEnable() {
    StartCoroutine(FollowSoon());
}

engine::Coroutine StatUI::FollowSoon() {
    co_await engine::WaitForSeconds(kFollowDelay);
    Follow(_stats ? _stats.Get() : PlayerLocator::Find());
}

void StatUI::Follow(PlayerStat* stats) {
    // Subscribes again only for a different adventurer or a lapsed subscription, so reopening the
    // panel adds no second listener.
    if (stats != _stats.Get() || !_changed.Active()) {
        _stats = stats;
        // Let go even when stats is null, so that the former adventurer no longer refreshes this
        // panel.
        _changed.Reset();
        if (stats) _changed = stats->onChangeCallback.Subscribe([this] { Refresh(); });
    }
    // Drawn at once, since values may have changed before the subscription began.
    Refresh();
}

void StatUI::Refresh() {
    PlayerStat* s = _stats.Get();
    // With nobody to follow, the texts keep what they last showed.
    if (!s) return;
    Show(physicalDamagePoints, ShortNumber(s->physicalDamage.Value()));
    Show(physicalProtectionPoints, ShortNumber(s->physicalProtection.Value()));
    Show(magicDamagePoints, ShortNumber(s->magicDamage.Value()));
    Show(magicProtectionPoints, ShortNumber(s->magicProtection.Value()));
    Show(AttackSpeed, ShortNumber(s->AttackSpeed().Value()));
    Show(CastSpeed, ShortNumber(s->CastSpeed().Value()));
    // The speed comes from a separate component; without it the text stays as it is.
    if (const PlayerMovement* m = s->gameObject().GetComponent<PlayerMovement>())
        Show(MovementSpeed, ShortNumber(m->GetCurentMovementSpeed()));
    Show(Level, std::to_string(s->Level()));
    Show(Name, s->CharacterName());
}
