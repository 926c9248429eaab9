/*
 * Runs the attribute-point panel: button events change three preview attributes, and SaveChanges
 * carries the differences over to the adventurer. Whether a generator is set picks the mode, and
 * with it the target statistics, the floor for taking points back and the way a save is booked. In
 * stats-window mode ResetPanel has to fill the preview before points are spent, because floors and
 * savings are measured against the player's values. The texts are drawn from the preview, so
 * derived figures show the effect of a point before it is saved.
 */
#include "traits/PointsManager.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "stats/PlayerLocator.h"
#include "stats/PlayerStat.h"
#include "stats/StatModifier.h"
#include "text/LocalizationSystem.h"
#include "traits/NumberText.h"
#include "traits/Trait.h"
#include "traits/TraitsGenerator.h"

REGISTER_COMPONENT(PointsManager);

namespace {

// The attributes that have a preview, in the order they are filled and saved; Will has none and is
// left out.
constexpr StatType kSaveOrder[3] = {StatType::Physique, StatType::Mind, StatType::Reaction};

void Show(const engine::Ref<engine::ui::Text>& field, const std::string& text) {
    // A text field left unset is skipped, so a panel may do without some of them.
    if (engine::ui::Text* t = field.Get()) t->text = text;
}
std::string Percent(double value) {
    return ShortNumber(value) + "%";
}

}  // namespace

void PointsManager::Awake() {
    // These names are how the data refers to the calls, so a rename here must be matched there.
    engine::AnimationEvents::Register(*this, "IncrementStrength", [this] { IncrementStrength(); });
    engine::AnimationEvents::Register(*this, "IncrementAgility", [this] { IncrementAgility(); });
    engine::AnimationEvents::Register(*this, "IncrementIntelligence", [this] { IncrementIntelligence(); });
    engine::AnimationEvents::Register(*this, "DecStrength", [this] { DecStrength(); });
    engine::AnimationEvents::Register(*this, "DecAgility", [this] { DecAgility(); });
    engine::AnimationEvents::Register(*this, "DecIntelligence", [this] { DecIntelligence(); });
    engine::AnimationEvents::Register(*this, "SaveChanges", [this] { SaveChanges(); });
}

void PointsManager::Fields(engine::FieldVisitor& v) {
    v("PointsAvailable", PointsAvailable);
    v("generator", generator);
    v("SaveBtn", SaveBtn);
    v("Points", Points);
    v("StrengthPoint", StrengthPoint);
    v("AgilityPoint", AgilityPoint);
    v("IntelligencePoint", IntelligencePoint);
    v("MaxMP", MaxMP);
    v("MPRegen", MPRegen);
    v("ElementalResist", ElementalResist);
    v("MagicalCrit", MagicalCrit);
    v("MaxHP", MaxHP);
    v("PhysicalCrit", PhysicalCrit);
    v("PhResistance", PhResistance);
    v("MaxSP", MaxSP);
    v("SPRegen", SPRegen);
    v("CritChance", CritChance);
    v("Evade", Evade);
    v("StrengthChain", StrengthChain);
    v("AgilityChain", AgilityChain);
    v("IntChain", IntChain);
    v("_player", _player);
}

void PointsManager::Start() {
    // From now on OnEnable rebuilds the panel itself; the first opening is handled here.
    _opened = true;
    if (IsRecruitment()) {
        // The preview starts at its own base values (0).
        for (StatType t : kSaveOrder) Preview(t).ModifyAttribute(StatModifier(0.0f, StatModifierType::Flat));
        UpdateUI();
        ComputeLocks();
        return;
    }
    // The window opens on the adventurer's own unspent points too.
    ResetPanel();
}

void PointsManager::OnEnable() {
    // OnEnable can come before Start, hence the flag. A recruitment preview is kept when the panel
    // is enabled again.
    if (_opened && !IsRecruitment()) ResetPanel();
}

PlayerStat* PointsManager::Target() const {
    if (IsRecruitment()) return generator->characterStat.Get();
    return _player.Get();
}

CharacterAttribute& PointsManager::Preview(StatType type) {
    // A type other than Physique and Reaction lands on Intelligence, so Increment and Decrement
    // turn Will away before they get here.
    switch (type) {
        case StatType::Physique:
            return Strength;
        case StatType::Reaction:
            return Agility;
        default:
            return Intelligence;
    }
}
const CharacterAttribute& PointsManager::Preview(StatType type) const {
    // The cast only reuses the switch above; the result is handed out as const again.
    return const_cast<PointsManager*>(this)->Preview(type);
}

float PointsManager::PreviewValue(StatType type) const {
    return Preview(type).GetBaseValue();
}

float PointsManager::PlayerValue(StatType type) const {
    const PlayerStat* p = Target();
    // Without an adventurer the values count as 0.
    if (!p) return 0.0f;
    switch (type) {
        case StatType::Physique:
            return p->Strength.GetBaseValue();
        case StatType::Reaction:
            return p->Agility.GetBaseValue();
        default:
            return p->Intelligence.GetBaseValue();
    }
}

bool PointsManager::IsLocked(StatType type) const {
    switch (type) {
        case StatType::Physique:
            return _disableStrength;
        case StatType::Reaction:
            return _disableAgility;
        case StatType::Mind:
            return _disableInt;
        default:
            // Types without a preview count as locked.
            return true;
    }
}

void PointsManager::FillFromPlayer() {
    for (StatType t : kSaveOrder) {
        // Clearing drops points that were added but not saved. The player's value, say 7, then
        // goes in as a single flat modifier beneath the later steps of 1.
        Preview(t).ClearAttribute();
        Preview(t).ModifyAttribute(StatModifier(PlayerValue(t), StatModifierType::Flat));
    }
}

void PointsManager::ResetPanel() {
    if (IsRecruitment()) return;
    // A player set earlier is kept; the locator is asked only when there is none.
    if (!_player) _player = PlayerLocator::Find();
    PointsAvailable = _player ? _player->StatPoints() : 0;
    FillFromPlayer();
    // The preview now equals the adventurer, so there is nothing to save until a point is spent.
    if (SaveBtn) SaveBtn->SetInteractable(false);
    UpdateUI();
    ComputeLocks();
}

void PointsManager::Increment(StatType type) {
    if (type == StatType::Will || PointsAvailable <= 0 || IsLocked(type)) return;
    // Each point is a modifier of its own, so that Decrement can take back just the last one.
    Preview(type).ModifyAttribute(StatModifier(1.0f, StatModifierType::Flat));
    --PointsAvailable;
    UpdateUI();
    if (SaveBtn) SaveBtn->SetInteractable(true);
}

void PointsManager::Decrement(StatType type) {
    if (type == StatType::Will) return;
    // A recruit may go down to 0, a player only to the saved value: with 5 saved and 7 in the
    // preview, two points can be taken back.
    const float floor = IsRecruitment() ? 0.0f : PlayerValue(type);
    // The point is refunded only if a modifier was really removed, which keeps points and preview
    // in step.
    if (PreviewValue(type) > floor && Preview(type).RemoveLast()) ++PointsAvailable;
    UpdateUI();
}

void PointsManager::SaveChanges() {
    PlayerStat* player = Target();
    if (!player) return;
    if (IsRecruitment()) {
        // Here the points left over replace the recruit's total, whereas the stats window
        // subtracts what was spent.
        player->StatPoints(PointsAvailable);
        // Whatever the sign: the recruit ends up equal to the preview.
        for (StatType t : kSaveOrder) player->AddAttributePoint(t, PreviewValue(t) - PlayerValue(t));
        return;
    }
    // Points gained while the window was open stay: only those spent here come off.
    int spent = 0;
    // With player values 5, 3 and 4 and a preview of 7, 3 and 5, the differences 2, 0 and 1 make 3
    // points spent.
    for (StatType t : kSaveOrder) {
        const float d = PreviewValue(t) - PlayerValue(t);
        // Skips an attribute that gained nothing or that has meanwhile risen above its preview on
        // the player, so saving here cannot lower it.
        if (d <= 0.0f) continue;
        player->AddAttributePoint(t, d);
        // Adding 0.5 before the cut rounds to the nearest whole point, so a difference of 1.9999
        // counts as 2.
        spent += static_cast<int>(d + 0.5f);
    }
    // With 5 unspent points and 3 spent, 2 remain; a negative result becomes 0.
    player->StatPoints(player->StatPoints() - spent < 0 ? 0 : player->StatPoints() - spent);
    // Rebuilds the preview from the saved values, which become the new floors.
    ResetPanel();
}

void PointsManager::ComputeLocks() {
    // Locks are matched by name, so a trait's name has to equal the localised text of its key.
    const std::string strength = LocalizationSystem::GetLocalisedValue("Dystrophic");
    const std::string intelligence = LocalizationSystem::GetLocalisedValue("Idiot");
    const std::string agility = LocalizationSystem::GetLocalisedValue("Retarded");
    if (IsRecruitment()) {
        // The traits have to be drawn before the list is read.
        generator->EnsureDrawn();
        for (const Trait* t : generator->OutcomeTraits) {
            if (!t) continue;
            const std::string name = t->Name();
            if (name == strength) _disableStrength = true;
            if (name == intelligence) _disableInt = true;
            if (name == agility) _disableAgility = true;
        }
    } else if (_player && _player->PlayerTraits) {
        // The seen marks keep the order of the traits from mattering: a name that locks nothing
        // clears just the locks not yet seen in this pass, and a later match sets its lock again.
        bool seenS = false, seenI = false, seenA = false;
        for (const std::string& name : _player->PlayerTraits->TraitNames()) {
            if (name == strength) {
                _disableStrength = seenS = true;
            } else if (name == intelligence) {
                _disableInt = seenI = true;
            } else if (name == agility) {
                _disableAgility = seenA = true;
            } else {
                if (!seenS) _disableStrength = false;
                if (!seenI) _disableInt = false;
                if (!seenA) _disableAgility = false;
            }
        }
    }
    // Pictures are shown for set locks and never hidden again.
    if (_disableStrength && StrengthChain) StrengthChain->SetActive(true);
    if (_disableAgility && AgilityChain) AgilityChain->SetActive(true);
    if (_disableInt && IntChain) IntChain->SetActive(true);
}

void PointsManager::ShowPoints() {
    Show(Points, std::to_string(PointsAvailable));
}

void PointsManager::ShowStrength() {
    Show(StrengthPoint, ShortNumber(Strength.GetBaseValue()));
    Show(MaxHP, ShortNumber(Strength.MaxHealth.Value()));
    // These values are fractions, so 0.25 is shown as "25%".
    Show(PhysicalCrit, Percent(static_cast<double>(Strength.CritDamage.Value() * 100.0f)));
    Show(PhResistance, Percent(static_cast<double>(Strength.BleedResistance.Value() * 100.0f)));
}

void PointsManager::ShowAgility() {
    Show(AgilityPoint, ShortNumber(Agility.GetBaseValue()));
    Show(MaxSP, ShortNumber(Agility.MaxStamina.Value()));
    Show(SPRegen, ShortNumber(Agility.StaminaRegeniration.Value()));
    // Unlike the fractions above, these two are shown without the factor of 100: a value of 5
    // reads "5%".
    Show(CritChance, Percent(Agility.CritChance.Value()));
    Show(Evade, Percent(Agility.dodgeChance.Value()));
}

void PointsManager::ShowIntelligence() {
    Show(IntelligencePoint, ShortNumber(Intelligence.GetBaseValue()));
    Show(MaxMP, ShortNumber(Intelligence.MaxMana.Value()));
    Show(MPRegen, ShortNumber(Intelligence.ManaRegeniration.Value()));
    Show(ElementalResist, Percent(static_cast<double>(Intelligence.FreezeResistance.Value() * 100.0f)));
    Show(MagicalCrit, Percent(static_cast<double>(Intelligence.MagicalCrit.Value() * 100.0f)));
}

void PointsManager::UpdateUI() {
    ShowPoints();
    ShowStrength();
    ShowAgility();
    ShowIntelligence();
}
