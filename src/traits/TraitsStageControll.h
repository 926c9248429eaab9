#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
}

/// The recruitment book: shows and hides its three pages and plays the book's sounds (button calls). A page
/// that opens takes the keyboard and gamepad focus on its focus control.
class TraitsStageControll : public engine::Component {
  public:
    EH_COMPONENT(TraitsStageControll)
    /// Registers the button calls.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

    /// The book opens: its sound, and the focus of the page shown.
    void Start() override;
    void TurnONStage1() { Show(Stage1, focus1); }
    void TurnOFFStage1() { Set(Stage1, false); }
    void TurnONStage2() { Show(Stage2, focus2); }
    void TurnOFFStage2() { Set(Stage2, false); }
    void TurnONStage3() { Show(Stage3, focus3); }
    void TurnOFFStage3() { Set(Stage3, false); }
    /// "PageFlip".
    void FlipSound();
    /// "Book".
    void OpenSound();

    engine::Ref<engine::GameObject> Stage1, Stage2, Stage3;
    /// The control each page focuses when it opens.
    engine::Ref<engine::GameObject> focus1, focus2, focus3;

  private:
    static void Set(const engine::Ref<engine::GameObject>& page, bool shown);
    static void Show(const engine::Ref<engine::GameObject>& page, const engine::Ref<engine::GameObject>& focus);
};
