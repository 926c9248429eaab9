/*
 * A small lab for trying out abilities: shortly after the start it gives the player points and can
 * open the ability window, then logs the ability state whenever it changes. Start only schedules
 * this; _given holds LateUpdate back until it has happened, and LateUpdate compares the text from
 * Describe with _last.
 */
#include "sandbox/AbilitiesLab.h"

#include "abilities/Ability.h"
#include "abilities/AbilityManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/core/FieldIO.h"
#include "engine/core/Log.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"
#include "stats/StatType.h"

REGISTER_COMPONENT(AbilitiesLab);

void AbilitiesLab::Start() {
    // The delay runs slightly past the manager's own start-up wait, so the points and the opening
    // come after it.
    Invoke(
        [this] {
            if (PlayerStat* player = PlayerLocator::Find()) {
                player->AddAttributePoint(StatType::Physique, strength);
                player->AddAttributePoint(StatType::Reaction, agility);
                player->AddAttributePoint(StatType::Mind, intelligence);
                player->SkillPoints(skillPoints);
            }
            // Set even when no player was found, so the logging begins either way.
            _given = true;
            if (AbilityManager* manager = AbilityManager::Instance.Get(); manager && openWindow) {
                manager->Open();
                // The lab has no panel around the window: its own close button shows.
                if (manager->closeButton) manager->closeButton->gameObject().SetActive(true);
            }
        },
        AbilityManager::kStartUpWait + 0.05f);
}

// Gives a line such as "Lab: points 3, learned [A, B], bar [A, -]", where "-" is an empty quick
// slot. Without a manager it ends after "learned []".
std::string AbilitiesLab::Describe() const {
    const AbilityManager* manager = AbilityManager::Instance.Get();
    const PlayerStat* player = PlayerLocator::Find();
    std::string out = "Lab: points " + std::to_string(player ? player->SkillPoints() : 0) + ", learned [";
    if (manager) {
        bool first = true;
        for (const Ability* a : manager->GetUnlockedAbilities()) {
            out += (first ? "" : ", ") + a->abilityName;
            first = false;
        }
        out += "], bar [";
        first = true;
        for (const Ability* a : manager->GetQuickSlots()) {
            out += (first ? "" : ", ") + (a ? a->abilityName : std::string("-"));
            first = false;
        }
    }
    return out + "]";
}

void AbilitiesLab::LateUpdate() {
    if (!_given) return;
    std::string now = Describe();
    if (now == _last) return;
    _last = std::move(now);
    engine::Log::Info(_last);
}

void AbilitiesLab::Fields(engine::FieldVisitor& v) {
    v("skillPoints", skillPoints);
    v("strength", strength);
    v("agility", agility);
    v("intelligence", intelligence);
    v("openWindow", openWindow);
}
