#pragma once

// Attribute kinds of the point and save interfaces. Will names no attribute and is ignored.
enum class StatType : int { Will = 0, Physique = 1, Mind = 2, Reaction = 3 };
