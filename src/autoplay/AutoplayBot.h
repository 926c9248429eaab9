#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoplayTuning.h"
#include "autoplay/BotCombat.h"
#include "autoplay/BotExplorer.h"
#include "autoplay/BotHands.h"
#include "autoplay/BotMap.h"
#include "autoplay/BotPanels.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputSystem.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class RunTracker;

/// The bot: each frame, before the input is read, it looks at the screen (BotEyes), fights (BotCombat),
/// else walks the level's rooms (BotExplorer) along routes round the walls (BotMap), picks up loot and
/// makes for the way out, and feeds what it decided as input (BotHands). It never calls the game.
class AutoplayBot : public engine::WorldSystem {
  public:
    int order() const override { return engine::InputSystem::kOrder - 50; }

    AutoplayBot(engine::World& world, const AutoplayTuning& tuning, const RunTracker* tracker);

    void OnInput() override;

  private:
    void LearnLevel();
    std::optional<uint64_t> CurrentRoom(engine::Vec2 at) const;
    void Rescan(engine::Vec2 at);
    BotCommand Explore(const BotView& view);
    std::string Name(uint64_t room) const;
    void Unstick(const BotView& view, BotCommand& c);
    /// Presses a wanted button on screen; true while one is shown (the bot does nothing else then).
    bool PressButtons();

    engine::World& _world;
    const AutoplayTuning& _tuning;
    const RunTracker* _tracker;
    BotCombat _combat;
    BotExplorer _explorer;
    BotMap _map;
    BotHands _hands;
    size_t _roomCount = 0;
    std::optional<uint64_t> _room, _hop;
    double _now = 0, _lastPlan = -1e9, _lastScan = -1e9, _lastInteract = -1e9, _lastClick = -1e9, _lastGlance = -1e9;
    bool _buttonsShown = false;
    BotView _view;
    engine::Ref<engine::GameObject> _player;
    uint32_t _wallMask = 0;
    float _bodyRadius = 0.25f;
    engine::Vec2 _stillSince, _sideStep;
    double _stillAt = 0, _sideStepUntil = -1;
    bool _sideLeft = false;
    BotPanels::SeenButton _lastButton;
    std::string _buttonScene;
    std::vector<engine::Vec2> _deadButtons;  // pressed to no effect in this scene
    struct PressedCounter {
        std::string label;
        std::optional<int> before;
        engine::Vec2 middle;
    };
    std::optional<PressedCounter> _pressedCounter;
    std::vector<engine::Vec2> _ignoredLoot;
    engine::Vec2 _lootAt;
    std::optional<double> _lootSince;
};
