#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

/// The level's name banner, shown for a moment when the rooms stand; its text comes from the template.
class DungeonName : public engine::Component {
  public:
    EH_COMPONENT(DungeonName)

    std::string Name;
    float DisplayTime = 2.0f;
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::GameObject> DisplayTab;

    /// Shows the banner; after DisplayTime seconds hides it and removes this object.
    void DisplayName();
    void Fields(engine::FieldVisitor& v) override;
};
