// Where the adventurer's statistics meet parts of the game that are not built yet. Each function is the
// one place its call goes; until the other side exists it finds nothing and does nothing.
#include "stats/PlayerStat.h"

// When first active: a new TraitHolder and ContractHolder when none were given (PlayerTraits,
// PlayerContracts), and the references to PlayerMovement, PlayerAttack and InterfaceManager::Instance.
void PlayerStat::FindSceneParts() {}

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

// The LevelUpEffect template, created at the adventurer's position.
void PlayerStat::SpawnLevelUpEffect() {}

// The adventurer's animator: SetTrigger(trigger) ("Taking Dmg", "Die").
void PlayerStat::SetAnimatorTrigger(const char*) {}

// ScreenShakeController::Instance->StartShake(length, power).
void PlayerStat::ShakeScreen(float, float) {}

// PlayerCamera::Instance->ZoomInToPlayer().
void PlayerStat::ZoomCameraIn() {}

// AccountManager::Instance: Renown += renown (through the setter, so listeners hear it).
void PlayerStat::AddRenown(float) {}

// InterfaceManager::Instance->HideFaceElements().
void PlayerStat::HideFaceElements() {}

// DiePanel::PlayerStartDie() on the scene's defeat panel.
void PlayerStat::StartDiePanel() {}

// The textPb template 0.5 above the adventurer, showing LocalizationSystem::GetLocalisedValue(text) at
// that font size and colour.
void PlayerStat::CreatePlayerSign(const std::string&, engine::Color, float) {}

// The textPb template 0.2 to the right and 0.5 above the adventurer, showing the number as written.
void PlayerStat::CreatePlayerSign(float, engine::Color, float) {}
