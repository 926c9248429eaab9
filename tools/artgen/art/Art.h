#pragma once
#include <vector>

#include "core/Canvas.h"
#include "core/Sheet.h"

namespace artgen {

// Each builder draws one family of sprites into one or more sheets.
void BuildAdventurer(std::vector<Sheet>& out);
void BuildEnemies(std::vector<Sheet>& out);
void BuildBeasts(std::vector<Sheet>& out);
void BuildGolem(std::vector<Sheet>& out);
void BuildPeople(std::vector<Sheet>& out);
void BuildPortraits(std::vector<Sheet>& out);
void BuildTiles(std::vector<Sheet>& out);
void BuildFurniture(std::vector<Sheet>& out);
void BuildDungeonObjects(std::vector<Sheet>& out);
void BuildEffects(std::vector<Sheet>& out);
void BuildItemIcons(std::vector<Sheet>& out);
void BuildSymbolIcons(std::vector<Sheet>& out);
void BuildInterface(std::vector<Sheet>& out);
void BuildWarning(std::vector<Sheet>& out);
void BuildPrompts(std::vector<Sheet>& out);

/// The square desktop icon at `size` pixels a side.
Canvas DrawAppIcon(int size);

}  // namespace artgen
