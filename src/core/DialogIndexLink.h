#pragma once
#include "engine/core/Registered.h"

class AccountData;

/// DialogSystem.LoadDialogIndex(account), called when a game is resumed. text/ (DialogSystem)
/// implements it and registers; until then the dialogue positions are not loaded.
class DialogIndexLink : public engine::Registered<DialogIndexLink> {
  public:
    virtual ~DialogIndexLink() = default;
    virtual void LoadDialogIndex(const AccountData& account) = 0;
};
