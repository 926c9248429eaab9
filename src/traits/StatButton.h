#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "stats/StatType.h"

namespace engine::ui {
class Image;
}

/// A button that names an attribute: a click calls its listeners with that attribute.
class StatButton : public engine::Component {
  public:
    EH_COMPONENT(StatButton)
    /// Registers the button calls.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;
    /// The button's click (bound in data).
    void OnClick() { onClick(statType); }

    engine::Ref<engine::ui::Image> image;
    StatType statType = StatType::Physique;
    engine::Event<StatType> onClick;
};
