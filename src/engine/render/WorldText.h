#pragma once
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// Text placed in the world (damage numbers, floating labels), upright whatever the object's turn.
/// Its height is fontSize × characterSize world units; the alignment names the point on the object's
/// position (MiddleCenter: the text's centre). Unlit by default.
class WorldText : public WorldDrawable {
  public:
    EH_COMPONENT(WorldText)

    std::string text;
    float fontSize = 2.0f;
    float characterSize = 0.25f;
    Color color{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    std::string font;  ///< file under assets/fonts; empty: the default font
    bool bold = false;
    bool lit = false;  ///< labels stay readable in dark rooms unless asked to take the light

    bool IsLit() const override { return lit; }
    bool IsVisible() const override { return !text.empty() && isActiveAndEnabled(); }
    void Draw(WorldPainter& painter) override;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
