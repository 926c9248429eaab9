/*
 * Sets up a playable skill window and gives tests short calls to act on it. The constructor builds
 * the world and picks up the manager; the helpers then go through that manager and the canvas to
 * find slots, press, drag and read back the result. The three pointers are filled once and point
 * at live world objects.
 */
#pragma once
// The shipped skill window and ability bar on a canvas, beside the real adventurer.
#include <string>

#include "AbilityWorld.h"
#include "abilities/AbilityManager.h"
#include "abilities/AbilityQuickSlot.h"
#include "abilities/AbilitySlot.h"
#include "abilities/AbilitySlotOnScene.h"
#include "abilities/AbilityTooltip.h"
#include "abilities/SkillTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace abilitytest {

class SkillWindowWorld : public AbilityWorld {
  public:
    /// The window and the bar, the adventurer with `points` skill points, past the 0.3 s start-up.
    explicit SkillWindowWorld(int points = 3, bool startUp = true, bool open = true) {
        engine::Instantiate(engine::TemplateLibrary::Get("items/Catalogue"));
        player = Adventurer({0, 0});
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::Instantiate(engine::TemplateLibrary::Get("interface/AbilityBar"), &canvas->transform());
        engine::Instantiate(engine::TemplateLibrary::Get("interface/SkillWindow"), &canvas->transform());
        // The manager sits on the window's own object, so Instance is read only after the window
        // has been instantiated.
        manager = AbilityManager::Instance.Get();
        player->stats->SkillPoints(points);
        Steps(1);
        // With startUp false only single steps pass, which leaves a test time to hand over a
        // record before the trees are set up.
        if (startUp) Seconds(0.35f);
        if (open) {
            manager->Open();
        } else {
            manager->Close();
        }
        Steps(1);
    }

    AbilitySlot* Node(const std::string& name) const {
        // Passing true takes in inactive objects too, so Node("Dash") is found while the Fire tree
        // is the one shown.
        for (AbilitySlot* slot : canvas->GetComponentsInChildren<AbilitySlot>(true)) {
            if (slot->gameObject().name == name) return slot;
        }
        ADD_FAILURE() << "no node " << name;
        return nullptr;
    }
    // Counts from 0 without a range check: Quick(2) is the third slot.
    AbilityQuickSlot* Quick(int i) const { return manager->QuickSlots()[i]; }
    AbilitySlotOnScene* Button(int i) const { return Quick(i)->abilitySlotOnScene.Get(); }
    /// A click, a learn-button press.
    void Click(AbilitySlot* slot) { slot->Click(); }
    void Learn() {
        // Calls the handler directly, whether or not the button is usable, so a test can prove
        // that a press without points spends nothing.
        if (engine::ui::Button* b = manager->Tooltip()->_unlock_btn.Get()) b->onClick();
    }
    void Drag(AbilitySlot* from, AbilitySlot* to) {
        // The drop has to come between BeginDrag and EndDrag, while the drag is still open. A null
        // target stands for letting go outside every slot.
        from->BeginDrag({});
        from->Drag({10, 10});
        if (to) to->Dropped();
        from->EndDrag();
    }
    std::string Bar() const {
        std::string out;
        // An empty slot reads as "-", so Fire Ball alone in the third slot gives "- - Fire Ball".
        for (const Ability* a : manager->GetQuickSlots()) out += (out.empty() ? "" : " ") + (a ? a->abilityName : std::string("-"));
        return out;
    }
    bool LearnUsable() const { return manager->Tooltip()->CanUnlock(); }
    std::string Counter() const { return manager->_pointsValue->text; }

    PlayerOnScene* player = nullptr;
    engine::GameObject* canvas = nullptr;
    AbilityManager* manager = nullptr;
};

}  // namespace abilitytest
