#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace sandbox {

/// The dungeon objects' lab: readies the adventurer (attributes, full vitals, a purse when no player
/// interface gives one), stands in for the head-up display's interaction button (the "Interact" action
/// uses the nearest interactable within `reach`), and logs what the objects do to the adventurer.
class ObjectsLab : public engine::Component {
  public:
    EH_COMPONENT(ObjectsLab)
    float reach = 1.6f;
    float attributes = 5.0f;

    void Start() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

  private:
    void Ready();
    void Report(const std::string& what);
    bool _ready = false;
    std::string _last;
};

}  // namespace sandbox
