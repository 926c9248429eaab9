#pragma once
#include "abilities/SkillTreeType.h"
#include "engine/core/Component.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Ref.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine::ui {
class Image;
}

/// The tab of one tree: its button (on the same object) asks the manager to show the tree; it shows
/// itself white while its tree is shown and grey otherwise.
class BookButton : public engine::Component {
  public:
    EH_COMPONENT(BookButton)

    /// Raises the manager's OnTreeChanged with _treeType.
    void ChangeTree();
    /// White and "UIclick" for its own tree, grey for another.
    void Recolour(SkillTreeType shown);

    /// Its own image unless given.
    void Awake() override;
    /// Listens to its button and to the manager.
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

    SkillTreeType _treeType = SkillTreeType::Fire;
    engine::Ref<engine::ui::Image> sprite;

  private:
    engine::EventSubscription _click, _changed;
};
