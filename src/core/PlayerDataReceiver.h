#pragma once

class PlayerData;

/// What takes a resumed player record: the main menu finds it among the children of the player
/// interface it has just made (items/: CharacterManager implements it on its component).
class PlayerDataReceiver {
  public:
    virtual ~PlayerDataReceiver() = default;
    virtual void LoadPlayerData(const PlayerData& record) = 0;
};
