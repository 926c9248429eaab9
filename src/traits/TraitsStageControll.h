#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
}

/// The recruitment book: shows and hides its three pages and plays the book's sounds (button calls).
class TraitsStageControll : public engine::Component {
  public:
    EH_COMPONENT(TraitsStageControll)
    /// Registers the button calls.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    void TurnONStage1() { Set(Stage1, true); }
    void TurnOFFStage1() { Set(Stage1, false); }
    void TurnONStage2() { Set(Stage2, true); }
    void TurnOFFStage2() { Set(Stage2, false); }
    void TurnONStage3() { Set(Stage3, true); }
    void TurnOFFStage3() { Set(Stage3, false); }
    /// "PageFlip".
    void FlipSound();
    /// "Book".
    void OpenSound();

    engine::Ref<engine::GameObject> Stage1, Stage2, Stage3;

  private:
    static void Set(const engine::Ref<engine::GameObject>& page, bool shown);
};
