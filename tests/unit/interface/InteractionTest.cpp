/*
 * Calls an interaction detector's trigger callbacks by hand and checks the buttons, the label and
 * the objects' outlines that follow. The fixture builds a bare world with a button holder, a
 * detector linked to it, a chest that can be used and a smith that can be talked to. Tests send
 * enter and exit calls with an object's collider, then press through the button holder. Counters
 * in the two test components show whether a press reached them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IInteractable.h"
#include "core/ITalkable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "interface/InteractDetaction.h"
#include "interface/InteractionUI.h"
#include "text/LocalizationSystem.h"

namespace {

// The label's lookup key is made from action, so a test that wants another label sets it before
// the chest is entered.
struct Chest : engine::Component, IInteractable {
    int uses = 0;
    std::string action = "to tavern";
    void Interact() override { ++uses; }
    std::string GetActionName() const override { return action; }
};

struct Talker : engine::Component, ITalkable {
    int talks = 0;
    void Talk() override { ++talks; }
};

class Interaction : public ::testing::Test {
  protected:
    // The buttons and the label are assigned before Awake is called here, so that this call finds
    // them in place. The detector is linked to the same holder, which is how a trigger call ends
    // up showing a button.
    Interaction() {
        engine::GameObject* ui = engine::GameObject::Create("Interaction");
        buttons = ui->AddComponent<InteractionUI>();
        buttons->_interactButton = engine::GameObject::Create("InteractButton", &ui->transform());
        buttons->_talkButton = engine::GameObject::Create("TalkButton", &ui->transform());
        buttons->_interactText =
            engine::GameObject::Create("Label", &buttons->_interactButton->transform())->AddComponent<engine::ui::Text>();
        buttons->Awake();
        detector = engine::GameObject::Create("InteractionArea")->AddComponent<InteractDetaction>();
        detector->interactionUI = buttons;
        chestObject = Object("Chest");
        chest = chestObject->AddComponent<Chest>();
        talkerObject = Object("Smith");
        talker = talkerObject->AddComponent<Talker>();
    }
    // The renderer carries the outline value that Thickness reads, and the collider is what the
    // trigger callbacks take as their argument.
    engine::GameObject* Object(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<engine::BoxCollider2D>();
        return go;
    }
    // Reads the value from one object's own renderer, which lets a test tell the chest's outline
    // from the smith's.
    static float Thickness(engine::GameObject* go) {
        engine::MaterialPropertyBlock block;
        go->GetComponent<engine::SpriteRenderer>()->GetPropertyBlock(block);
        return block.GetFloat("_Thickness");
    }
    engine::Collider2D& Collider(engine::GameObject* go) { return *go->GetComponent<engine::BoxCollider2D>(); }

    // As a member it is built before the constructor body runs, so the objects created there
    // already have a world. The raw pointers below own nothing.
    engine::World world;
    InteractionUI* buttons = nullptr;
    InteractDetaction* detector = nullptr;
    engine::GameObject* chestObject = nullptr;
    engine::GameObject* talkerObject = nullptr;
    Chest* chest = nullptr;
    Talker* talker = nullptr;
};

TEST_F(Interaction, LeavingTheChestHidesOnlyItsButtonAndClearsOnlyItsOutline) {
    EXPECT_FALSE(buttons->interactShown());
    EXPECT_FALSE(buttons->talkShown());
    detector->OnTriggerEnter2D(Collider(chestObject));
    EXPECT_TRUE(buttons->interactShown());
    EXPECT_FLOAT_EQ(Thickness(chestObject), InteractDetaction::kOutlineThickness);
    EXPECT_EQ(buttons->_interactText->text, LocalizationSystem::GetLocalisedValue("to_tavern"));
    EXPECT_FALSE(buttons->_interactText->text.empty()) << "blanks become '_' in the key";
    detector->OnTriggerEnter2D(Collider(talkerObject));
    EXPECT_TRUE(buttons->talkShown());
    EXPECT_FLOAT_EQ(Thickness(talkerObject), InteractDetaction::kOutlineThickness);

    // Both objects are touched at this point. The exit names just the chest, so the smith's
    // button, outline and entry in the detector must survive it.
    detector->OnTriggerExit2D(Collider(chestObject));
    EXPECT_FALSE(buttons->interactShown());
    EXPECT_TRUE(buttons->talkShown()) << "the smith is still touched";
    EXPECT_FLOAT_EQ(Thickness(chestObject), 0.0f);
    EXPECT_FLOAT_EQ(Thickness(talkerObject), InteractDetaction::kOutlineThickness);
    EXPECT_EQ(detector->interactable, nullptr);
    EXPECT_EQ(detector->talkable, talker);
}

TEST_F(Interaction, APressCallsOnceAndClearsBoth) {
    detector->OnTriggerEnter2D(Collider(chestObject));
    detector->OnTriggerEnter2D(Collider(talkerObject));
    buttons->TalkAction();
    buttons->TalkAction();
    EXPECT_EQ(talker->talks, 1) << "one talk a press; the second finds nothing";
    EXPECT_FALSE(buttons->talkShown());
    EXPECT_FALSE(buttons->interactShown());
    EXPECT_FLOAT_EQ(Thickness(chestObject), 0.0f);
    EXPECT_FLOAT_EQ(Thickness(talkerObject), 0.0f);
    // The talk cleared the chest as well, although no exit was sent for it, so this press finds
    // its button hidden.
    buttons->PressInteract();
    EXPECT_EQ(chest->uses, 0) << "a hidden button does nothing";
    // Entering again is enough to arm the button after a press has cleared it.
    detector->OnTriggerEnter2D(Collider(chestObject));
    buttons->PressInteract();
    EXPECT_EQ(chest->uses, 1);
}

TEST_F(Interaction, AMissingActionKeyGivesAnEmptyLabelAndADestroyedObjectIsForgotten) {
    // With no text for this key the label is empty, yet the button still shows and the use stays
    // available.
    chest->action = "no such action";
    detector->OnTriggerEnter2D(Collider(chestObject));
    EXPECT_EQ(buttons->_interactText->text, "");
    EXPECT_TRUE(buttons->interactShown());
    // No exit call is made, so the button has to go because the object did. Two steps of 0.02 s
    // let the removal happen and be noticed.
    engine::Destroy(chestObject);
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_FALSE(buttons->interactShown());
    buttons->Action();  // nothing left to call
    // Clearing with nothing held must be harmless.
    detector->DeleteInteractionData();
    EXPECT_FALSE(buttons->talkShown());
}

// A chest or station removes its use once spent and stays as scenery: the button goes and a press calls
// nothing (the freed component must not be reached).
TEST_F(Interaction, AUseRemovedFromAnObjectThatStaysIsForgotten) {
    detector->OnTriggerEnter2D(Collider(chestObject));
    ASSERT_TRUE(buttons->interactShown());
    // Destroys the component alone; the chest object and its renderer stay, which is why the
    // outline can still be read below.
    engine::Destroy(chest);
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_FALSE(buttons->interactShown());
    EXPECT_FLOAT_EQ(Thickness(chestObject), 0.0f) << "its outline goes with it";
    detector->CallInteraction();  // must not touch the freed component
}

}  // namespace
