// Where the adventurer's statistics meet the engine and the folders above them. Each function is the one
// place its call goes; calls upward go through the links those folders register (see src/README.md), and
// do nothing while none is registered.
#include <charconv>

#include "audio/AudioManager.h"
#include "core/AccountManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/SettingsTable.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Instantiate.h"
#include "stats/CameraLink.h"
#include "stats/InterfaceLink.h"
#include "stats/PlayerAttackLink.h"
#include "stats/PlayerMovementLink.h"
#include "stats/PlayerStat.h"
#include "stats/ResultsLink.h"
#include "text/LocalizationSystem.h"

// When first active: the object's animator and a trait holder (traits/ makes it) when none was given. The
// contract holder is the business of tavern/; movement, attack and the interface are reached through
// their links.
void PlayerStat::FindSceneParts() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (!PlayerTraits)
        if (auto* link = TraitHolderLink::Current()) PlayerTraits = link->NewHolder(*this);
}

void PlayerStat::StopPlayerMovement() {
    if (auto* link = PlayerMovementLink::Current()) link->StopPlayerMovement();
}
void PlayerStat::StartPlayerMovement() {
    if (auto* link = PlayerMovementLink::Current()) link->StartPlayerMovement();
}

void PlayerStat::SetAttackAllowed(bool allowed) {
    if (auto* link = PlayerAttackLink::Current()) link->SetAttackAllowed(allowed);
}

void PlayerStat::IncreasePlayerSpeed(float percent) {
    if (auto* link = PlayerMovementLink::Current()) link->IncreasePlayerSpeed(percent);
}
void PlayerStat::DecreasePlayerSpeed(float percent) {
    if (auto* link = PlayerMovementLink::Current()) link->DecreasePlayerSpeed(percent);
}

void PlayerStat::HighlightStatsButton() {
    if (auto* link = InterfaceLink::Current()) link->HighlightStatsButton();
}
void PlayerStat::HighlightSkillTreeButton() {
    if (auto* link = InterfaceLink::Current()) link->HighlightSkillTreeButton();
}
void PlayerStat::HighlightNavButton() {
    if (auto* link = InterfaceLink::Current()) link->HighlightNavButton();
}

void PlayerStat::PlayLevelUpSound() {
    if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play("LevelUp");
}

// Below the adventurer, so the effect follows it.
void PlayerStat::SpawnLevelUpEffect() {
    if (LevelUpEffect)
        engine::Instantiate(LevelUpEffect, transform().position(), engine::Vec3{}, &transform());
}

void PlayerStat::SetAnimatorTrigger(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void PlayerStat::ShakeScreen(float length, float power) {
    if (auto* link = CameraLink::Current()) link->ShakeScreen(length, power);
}

void PlayerStat::ZoomCameraIn() {
    if (auto* link = CameraLink::Current()) link->ZoomCameraIn();
}

// Through the setter, so listeners hear it.
void PlayerStat::AddRenown(float renown) {
    if (AccountManager::Instance)
        AccountManager::Instance->SetRenown(AccountManager::Instance->Renown() + renown);
}

void PlayerStat::HideFaceElements() {
    if (auto* link = InterfaceLink::Current()) link->HideFaceElements();
}

void PlayerStat::StartDiePanel() {
    if (auto* link = ResultsLink::Current()) link->StartDiePanel();
}

void PlayerStat::CreatePlayerSign(const std::string& text, engine::Color color, float fontSize) {
    ShowSign(LocalizationSystem::GetLocalisedValue(text), engine::Vec3{0.0f, 0.5f}, color, fontSize);
}

void PlayerStat::CreatePlayerSign(float number, engine::Color color, float fontSize) {
    // The shortest text that reads back as the same float: 5 shows "5", 2.5 shows "2.5".
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    ShowSign(std::string(buffer, end), engine::Vec3{0.2f, 0.5f}, color, fontSize);
}

// The textPb template at the offset from the adventurer, its WorldText showing the sign.
void PlayerStat::ShowSign(std::string text, engine::Vec3 offset, engine::Color color, float fontSize) {
    if (!textPb || !engine::SettingsTable::Main().GetBoolOr("DamageNumbers", true)) return;
    engine::GameObject* sign = engine::Instantiate(textPb, transform().position() + offset, engine::Vec3{});
    if (!sign) return;
    auto* label = sign->GetComponentInChildren<engine::WorldText>(true);
    if (!label) return;
    label->text = std::move(text);
    label->color = color;
    label->fontSize = fontSize;
}
