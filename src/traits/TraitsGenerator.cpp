/*
 * Recruits an adventurer in two phases. EnsureDrawn settles the level, the three traits and the
 * suggested name once, whoever asks first. CloseMenu then brings in the adventurer and starts
 * Confirm, which waits, hands over gold, name, traits, points and skin, waits again, hides the
 * screen and saves. OutcomeTraits and Level carry the results of the first phase to the second,
 * and _drawn and _confirmed keep each from running twice.
 */
#include "traits/TraitsGenerator.h"

#include <algorithm>

#include "core/AccountManager.h"
#include "core/SaveManager.h"
#include "engine/assets/AssetField.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "items/CharacterManager.h"
#include "items/Inventory.h"
#include "player/PlayerSkin.h"
#include "stats/PlayerStat.h"
#include "text/LocalizationSystem.h"
#include "traits/CharacterSkinCreator.h"
#include "traits/NamesGenerator.h"
#include "traits/PointsManager.h"
#include "traits/RecruitSummary.h"
#include "traits/Trait.h"
#include "traits/TraitHolder.h"
#include "traits/TraitList.h"

REGISTER_COMPONENT(TraitsGenerator);

using engine::Log;
using engine::Random;

void TraitsGenerator::Awake() {
    engine::AnimationEvents::Register(*this, "CloseMenu", [this] { CloseMenu(); });
}

void TraitsGenerator::Fields(engine::FieldVisitor& v) {
    v("Player", Player);
    v("Interface", Interface);
    // Each TraitList only points at its member list, so reading through these locals fills the
    // member itself. The wrapper adds the check for empty entries and for three distinct groups.
    TraitList p6{&P_Traits_6}, p4{&P_Traits_4}, p2{&P_Traits_2};
    TraitList n6{&N_Traits_6}, n4{&N_Traits_4}, n2{&N_Traits_2};
    v("P_Traits_6", p6);
    v("P_Traits_4", p4);
    v("P_Traits_2", p2);
    v("N_Traits_6", n6);
    v("N_Traits_4", n4);
    v("N_Traits_2", n2);
    v("pointsManager", pointsManager);
    v("namesGenerator", namesGenerator);
    v("_currentName", _currentName);
    v("skinCreator", skinCreator);
    v("spawnPoint", spawnPoint);
    v("screen", screen);
    v("confirmButton", confirmButton);
    v("levelText", levelText);
    v("startGold", startGold);
    v("confirmWait", confirmWait);
}

void TraitsGenerator::Start() {
    EnsureDrawn();
}

void TraitsGenerator::EnsureDrawn() {
    if (_drawn) return;
    // Set at once, so Start, the slots and CloseMenu all share one draw and one suggested name.
    _drawn = true;
    int level = AccountManager::Instance ? AccountManager::Instance->MasterLevel() : 1;
    // The tavern keeps the level within 1 to 5; a broken account still gets a recruit.
    if (level < 1 || level > 5) {
        Log::Warning("Master level " + std::to_string(level) + " is outside 1 to 5; recruiting as Scum");
        level = 1;
    }
    Level = static_cast<RenownLevel>(level);
    DrawTraits(level);
    _playerName = namesGenerator ? namesGenerator->GetName() : std::string();
    // The suggestion is put in without running the field's change listeners, as the player has
    // typed nothing.
    if (_currentName) _currentName->SetTextWithoutNotify(_playerName);
    if (levelText)
        levelText->text = LocalizationSystem::GetLocalisedValue("ui_recruit_level_" + std::to_string(level)) + "\n" +
                          LocalizationSystem::GetLocalisedValue("ui_gold") + ": " + std::to_string(StartGold(level));
}

void TraitsGenerator::DrawTraits(int level) {
    OutcomeTraits.clear();
    // Range leaves out its upper bound, so this is 0 or 1 with even chances. It returns pointers
    // to the lists passed in, which here are members and outlive the draw.
    auto either = [](const std::vector<Trait*>& first, const std::vector<Trait*>& second) {
        return Random::Range(0, 2) == 0 ? &first : &second;
    };
    for (;;) {
        // The lists, each even choice drawn in list order.
        const std::vector<Trait*>* lists[3] = {nullptr, nullptr, nullptr};
        // The position in lists fixes the number in the list's name: 0 takes a _6 list, 1 a _4
        // list and 2 a _2 list. The level only decides between P_ and N_, by rule or by an even
        // draw.
        switch (level) {
            case 1:
                lists[0] = &N_Traits_6;
                lists[1] = &N_Traits_4;
                lists[2] = &P_Traits_2;
                break;
            case 2:
                lists[0] = &N_Traits_6;
                lists[1] = either(N_Traits_4, P_Traits_4);
                lists[2] = &P_Traits_2;
                break;
            case 3:
                lists[0] = either(P_Traits_6, N_Traits_6);
                lists[1] = either(P_Traits_4, N_Traits_4);
                lists[2] = either(P_Traits_2, N_Traits_2);
                break;
            case 4:
                lists[0] = either(P_Traits_6, N_Traits_6);
                lists[1] = &P_Traits_4;
                lists[2] = &N_Traits_2;
                break;
            case 5:
                lists[0] = &P_Traits_6;
                lists[1] = either(N_Traits_4, P_Traits_4);
                lists[2] = &P_Traits_2;
                break;
            default:
                return;
        }
        // The first trait comes from an end list, 0 or 2, with even chances; 1 would open with the
        // middle list and is thrown away. Nothing has been added to OutcomeTraits by then, so
        // starting over leaves no remains.
        const int r = Random::Range(0, 3);
        if (r == 1) continue;  // start over, lists chosen anew
        const int first = r == 0 ? 0 : 2;
        const int other = 2 - first;
        // Each result is stored before the next draw, because DrawFrom compares groups with what
        // OutcomeTraits already holds.
        OutcomeTraits.push_back(DrawFrom(*lists[first]));
        // Settles the order of the two lists left. With r = 2 and s = 0 the order is 2, 1, 0; with
        // s = 1 it is 2, 0, 1. Each list gives exactly one trait.
        const int s = Random::Range(0, 2);
        OutcomeTraits.push_back(DrawFrom(*lists[s == 0 ? 1 : other]));
        OutcomeTraits.push_back(DrawFrom(*lists[s == 0 ? other : 1]));
        return;
    }
}

// Uniform over the list; a taken group draws again, at most ten more times. If the last is still taken,
// one more draw among the list's free traits, so a list that holds one is never left for a taken one.
Trait* TraitsGenerator::DrawFrom(const std::vector<Trait*>& list) const {
    // The null takes a place in OutcomeTraits, and both TraitSlot and AddTrait skip it.
    if (list.empty()) return nullptr;
    auto isFree = [this](const Trait* t) {
        return t && std::none_of(OutcomeTraits.begin(), OutcomeTraits.end(),
                                 [t](const Trait* o) { return o && o->Type == t->Type; });
    };
    const int n = static_cast<int>(list.size());
    Trait* trait = list[Random::Range(0, n)];
    for (int extra = 0; extra < 10 && !isFree(trait); ++extra) trait = list[Random::Range(0, n)];
    if (isFree(trait)) return trait;
    std::vector<Trait*> free;
    for (Trait* t : list)
        if (isFree(t)) free.push_back(t);
    // Reached when every trait of the list shares a group with a drawn one; the taken trait is
    // then kept. Lists read through TraitList have at least three groups and DrawTraits has at
    // most two taken here, so they don't come to this.
    if (free.empty()) {
        Log::Warning("Could not find appropriate Trait");
        return trait;
    }
    return free[Random::Range(0, static_cast<int>(free.size()))];
}

// With the default startGold, level 3 gives index 2 and 400 gold, while level 7 falls back to
// index 0 and 100. A list too short for the index gives 0.
int TraitsGenerator::StartGold(int level) const {
    const int index = level >= 2 && level <= 5 ? level - 1 : 0;
    return index < static_cast<int>(startGold.size()) ? startGold[index] : 0;
}

// A name of only blanks and tabs counts as empty; any other is used just as typed.
std::string TraitsGenerator::ChosenName() const {
    const std::string typed = _currentName ? _currentName->text() : std::string();
    return typed.find_first_not_of(" \t") == std::string::npos ? _playerName : typed;
}

void TraitsGenerator::CloseMenu() {
    if (_confirmed) return;  // a second press brings no second adventurer
    EnsureDrawn();
    // Checked before _confirmed is set, so a failed press leaves the button usable.
    if (!Player) {
        Log::Error("Recruitment has no adventurer template to bring in");
        return;
    }
    _confirmed = true;
    if (confirmButton) confirmButton->SetInteractable(false);
    _PlayerStartMoney = StartGold(static_cast<int>(Level));
    const engine::Vec3 at = spawnPoint ? spawnPoint->position() : transform().position();
    engine::GameObject* made = engine::Instantiate(Player, at, engine::Vec3{});
    characterStat = made ? made->GetComponent<PlayerStat>() : nullptr;
    if (engine::GameObject* ui = Interface.Get()) {
        ui->SetActive(true);
        engine::DontDestroyOnLoad(*ui);
    }
    StartCoroutine(Confirm());
}

engine::Coroutine TraitsGenerator::Confirm() {
    co_await engine::WaitForSeconds(confirmWait);
    // Fetched through the Ref only now, since the adventurer may have gone during the wait.
    PlayerStat* stats = characterStat.Get();
    ::Inventory* bag = CharacterManager::Instance ? CharacterManager::Instance->Inventory() : nullptr;
    if (bag) {
        bag->Gold = _PlayerStartMoney;
        bag->UpdateGold();
    }
    if (stats) {
        stats->SetName(ChosenName());
        TraitHolder& holder = TraitHolder::Of(*stats);
        // Places beyond the drawn traits pass null, which AddTrait ignores.
        for (size_t i = 0; i < 3; ++i) holder.AddTrait(i < OutcomeTraits.size() ? OutcomeTraits[i] : nullptr);
        if (pointsManager) pointsManager->SaveChanges();
        if (PlayerSkin* skin = stats->gameObject().GetComponent<PlayerSkin>(); skin && skinCreator)
            skin->SetSkin(skinCreator->GetSkin(), skinCreator->GetSkinID());
        // Comes after the traits and points, so it works with the statistics they have changed.
        stats->SetUpPlayerInfo();
        stats->onChangeCallback();
        Log::Info(RecruitSummary(*stats, bag ? bag->Gold : 0));
    } else {
        Log::Error("The adventurer template carries no PlayerStat; nothing to recruit");
    }
    co_await engine::WaitForSeconds(confirmWait);
    engine::GameObject* shown = screen ? screen.Get() : &gameObject();
    // No further wait follows, so the save doesn't depend on this coroutine resuming after its own
    // object may have been switched off.
    shown->SetActive(false);
    SaveManager::AccountAutoSave();
}
