#pragma once
#include <string_view>

#include "engine/assets/LoadError.h"

namespace engine {
class Template;
}

/// Checks an enemy template before it is used: every part its behaviour relies on is there. Faults
/// name the file and the JSON path of the behaviour (or of the part that falls short):
/// - statistics (a goblin's must be goblin statistics), a seeker, a body, a collider, an animator;
/// - the animator's "parameters"/"events" lists holding what the kind sets and hears;
/// - the boar's hit area (a capsule with a KabanArea), the archer's arrow and the golem's rock, each a
///   template whose root carries a FlyingObject.
/// Ranges, speeds and times that are zero or negative and a stage share outside (0, 1] fail when the
/// fields are read.
class EnemyTemplateCheck {
  public:
    /// True for a template without a behaviour (not an enemy) or one that has all it needs.
    static bool Check(const engine::Template& t, engine::LoadError& error);
    /// The named template loaded and checked, or null with the fault reported (LoadErrors).
    static const engine::Template* Load(std::string_view name);
};
