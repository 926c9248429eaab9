#pragma once
#include <string>

#include "engine/core/Registered.h"

/// AudioManager.Play(name) for the level triggers' "TavernExit" and "Teleport". audio/ (AudioManager)
/// implements it and registers at start-up; until then no sound plays.
class FlowAudioLink : public engine::Registered<FlowAudioLink> {
  public:
    virtual ~FlowAudioLink() = default;
    virtual void Play(const std::string& name) = 0;
};
