#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

/// Tells the player once, in the main menu, that the last run crashed and where its report lies; hidden
/// otherwise.
class CrashNotice : public engine::Component {
  public:
    EH_COMPONENT(CrashNotice)

    engine::Ref<engine::ui::Text> reportFile;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
};
