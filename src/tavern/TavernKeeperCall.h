#pragma once
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

/// The area by the bar: the adventurer walking into it calls the keeper back behind the bar.
class TavernKeeperCall : public engine::Component {
  public:
    EH_COMPONENT(TavernKeeperCall)
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
