/*
 * Links the tab of one tree to the manager's OnTreeChanged event. A click raises the event with
 * the tab's own tree, and the listening tabs, this one included, recolour themselves in answer. A
 * tab therefore turns white through the event, not through the click itself.
 */
#include "abilities/BookButton.h"

#include "abilities/AbilityManager.h"
#include "audio/AudioManager.h"
#include "engine/core/FieldIO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(BookButton);

void BookButton::ChangeTree() {
    if (AbilityManager* manager = AbilityManager::Instance.Get()) manager->OnTreeChanged(_treeType);
}

void BookButton::Recolour(SkillTreeType shown) {
    const bool own = shown == _treeType;
    if (sprite) sprite->color = own ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
    // Only the tab of the shown tree plays the sound, so a change does not sound once per tab.
    if (own) {
        if (AudioManager* audio = AudioManager::Instance.Get()) audio->Play("UIclick");
    }
}

void BookButton::Awake() {
    if (!sprite) sprite = gameObject().GetComponent<engine::ui::Image>();
}

void BookButton::Start() {
    if (auto* button = gameObject().GetComponent<engine::ui::Button>())
        _click = button->onClick.Subscribe([this] { ChangeTree(); });
    // The starting colour is set directly and not through Recolour, which would play the click
    // sound on opening.
    if (AbilityManager* manager = AbilityManager::Instance.Get()) {
        _changed = manager->OnTreeChanged.Subscribe([this](SkillTreeType shown) { Recolour(shown); });
        // A window opened for the first time missed the start-up's change: show the tree it shows now.
        if (sprite) sprite->color = manager->ShownTree() == _treeType ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
    }
}

void BookButton::Fields(engine::FieldVisitor& v) {
    v("_treeType", _treeType);
    v("sprite", sprite);
}
