#pragma once
#include <string>

/// What the interaction button of the head-up display offers: a tavern character, a station, the
/// dice table, the portal back.
class IInteractable {
  public:
    virtual ~IInteractable() = default;
    virtual void Interact() = 0;
    /// The label of the offered interaction.
    virtual std::string GetActionName() const = 0;
};
