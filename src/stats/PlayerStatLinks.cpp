// Where the adventurer's statistics meet the engine and the other parts of the game. Each function is the
// one place its call goes; where the other side is not built yet it finds nothing and does nothing.
#include <charconv>

#include "core/AccountManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Instantiate.h"
#include "stats/PlayerStat.h"
#include "text/LocalizationSystem.h"

// When first active: the object's animator when none was given. Still to come: a new TraitHolder and
// ContractHolder when none were given (PlayerTraits, PlayerContracts), and the references to
// PlayerMovement, PlayerAttack and InterfaceManager::Instance.
void PlayerStat::FindSceneParts() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

// PlayerMovement: StopMoving() / StartMoving().
void PlayerStat::StopPlayerMovement() {}
void PlayerStat::StartPlayerMovement() {}

// PlayerAttack: AllowedToAttack.
void PlayerStat::SetAttackAllowed(bool) {}

// PlayerMovement: IncreaseMovementSpeed(p) / DecreaseMovementSpeed(p).
void PlayerStat::IncreasePlayerSpeed(float) {}
void PlayerStat::DecreasePlayerSpeed(float) {}

// InterfaceManager: HighlightPanelButton(WindowType::Stats), HighlightPanelButton(WindowType::SkillTree),
// HighlightNavButton().
void PlayerStat::HighlightStatsButton() {}
void PlayerStat::HighlightSkillTreeButton() {}
void PlayerStat::HighlightNavButton() {}

// AudioManager::Instance->Play("LevelUp").
void PlayerStat::PlayLevelUpSound() {}

// Below the adventurer, so the effect follows it.
void PlayerStat::SpawnLevelUpEffect() {
    if (LevelUpEffect)
        engine::Instantiate(LevelUpEffect, transform().position(), engine::Vec3{}, &transform());
}

void PlayerStat::SetAnimatorTrigger(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

// ScreenShakeController::Instance->StartShake(length, power).
void PlayerStat::ShakeScreen(float, float) {}

// PlayerCamera::Instance->ZoomInToPlayer().
void PlayerStat::ZoomCameraIn() {}

// Through the setter, so listeners hear it.
void PlayerStat::AddRenown(float renown) {
    if (AccountManager::Instance)
        AccountManager::Instance->SetRenown(AccountManager::Instance->Renown() + renown);
}

// InterfaceManager::Instance->HideFaceElements().
void PlayerStat::HideFaceElements() {}

// DiePanel::PlayerStartDie() on the scene's defeat panel.
void PlayerStat::StartDiePanel() {}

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
    if (!textPb) return;
    engine::GameObject* sign = engine::Instantiate(textPb, transform().position() + offset, engine::Vec3{});
    if (!sign) return;
    auto* label = sign->GetComponentInChildren<engine::WorldText>(true);
    if (!label) return;
    label->text = std::move(text);
    label->color = color;
    label->fontSize = fontSize;
}
