/*
 * Builds one line of text from an adventurer's name, traits, gold and base attribute values.
 */
#include "traits/RecruitSummary.h"

#include "stats/PlayerStat.h"
#include "traits/NumberText.h"
#include "traits/TraitHolder.h"
#include "traits/Trait.h"

std::string RecruitSummary(const PlayerStat& stats, int gold) {
    std::string traits;
    // Traits are listed only when the stored object is a TraitHolder; otherwise, as with an empty
    // list, the line says "none".
    if (const auto* holder = dynamic_cast<const TraitHolder*>(stats.PlayerTraits.get())) {
        for (const Trait* t : holder->Traits) traits += (traits.empty() ? "" : ", ") + t->_name;
    }
    return "Adventurer " + stats.CharacterName() + ": traits " + (traits.empty() ? "none" : traits) + "; gold " +
           std::to_string(gold) + "; Strength " + ShortNumber(stats.Strength.GetBaseValue()) + ", Agility " +
           ShortNumber(stats.Agility.GetBaseValue()) + ", Intelligence " +
           ShortNumber(stats.Intelligence.GetBaseValue());
}
