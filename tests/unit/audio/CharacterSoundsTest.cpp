// A character's, a chest's, the buttons' and an area's sounds.
#include <gtest/gtest.h>

#include "AudioWorld.h"
#include "audio/AudioManager.h"
#include "audio/AudioRange.h"
#include "audio/CharacterAudio.h"
#include "audio/ChestAudio.h"
#include "audio/UISound.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/ScriptedRandom.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using Heard = std::vector<std::string>;

// Each slot gets a clip with a different name, so a "Warrior:<clip>" entry in OneShots shows which
// slot a method read. The tests pass 0 or 1 channels to see what happens when a sound's channel is
// not there.
CharacterAudio* Warrior(int channels = 2) {
    auto* a = AudioWorld::WithChannels("Warrior", channels)->AddComponent<CharacterAudio>();
    a->step_sounds = {AudioWorld::Clip("StepStone1"), AudioWorld::Clip("StepStone2"), AudioWorld::Clip("StepStone3")};
    a->take_damage = AudioWorld::Clip("WarriorHurt");
    a->death = AudioWorld::Clip("WarriorDeath");
    // The order matters, because the attack type is the index into this list: fist reads entry 0
    // and mele entry 1.
    a->attack = {AudioWorld::Clip("FistAttack"), AudioWorld::Clip("MeleeAttack")};
    a->swing = AudioWorld::Clip("Swing1");
    a->extraSounds = {AudioWorld::Clip("Roll")};
    return a;
}

}  // namespace

TEST(CharacterAudio, StepsArePickedByTheDrawAndPlayOnChannelZero) {
    AudioWorld w;
    CharacterAudio* a = Warrior();
    ASSERT_EQ(a->source.size(), 2u);
    // The scripted draws serve directly as indexes into step_sounds, so 2, 0, 1 must give
    // StepStone3, StepStone1, StepStone2.
    w.world.random().Push({2, 0, 1});
    a->StepSound();
    a->StepSound();
    a->StepSound();
    EXPECT_EQ(w.OneShots(), (Heard{"Warrior:StepStone3", "Warrior:StepStone1", "Warrior:StepStone2"}));
    // OneShots names the object but not the channel, so the sources themselves are asked which one
    // is in use.
    EXPECT_TRUE(a->source[0]->isPlaying());
    EXPECT_FALSE(a->source[1]->isPlaying()) << "steps keep to channel 0";

    // Nothing to pick from, or no channel: silence, and no draw is spent.
    w.heard.ClearRecords();
    a->step_sounds.clear();
    a->StepSound();
    CharacterAudio* mute = Warrior(0);
    mute->StepSound();
    EXPECT_TRUE(w.OneShots().empty());
    // Still the three draws pushed above. A draw spent on a silent step would shift the later
    // values for everything else that shares the world's random source.
    EXPECT_EQ(w.world.random().Drawn(), 3);
}

TEST(CharacterAudio, EachSoundHasItsClipAndBowsAndMagicAreSilent) {
    AudioWorld w;
    CharacterAudio* a = Warrior();
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer, so each row can call a
        // different method, with its own argument, on the one shared character.
        void (*play)(CharacterAudio&);
        const char* clip;  // null: silent
    };
    const Case cases[] = {
        {"damage", [](CharacterAudio& c) { c.DamageSound(); }, "WarriorHurt"},
        {"death", [](CharacterAudio& c) { c.DeathSound(); }, "WarriorDeath"},
        {"fist", [](CharacterAudio& c) { c.AttackSound(CharacterAudio::Type::fist); }, "FistAttack"},
        {"melee", [](CharacterAudio& c) { c.AttackSound(CharacterAudio::Type::mele); }, "MeleeAttack"},
        {"bow", [](CharacterAudio& c) { c.AttackSound(CharacterAudio::Type::bow); }, nullptr},
        {"magic", [](CharacterAudio& c) { c.AttackSound(CharacterAudio::Type::magic); }, nullptr},
        {"swing", [](CharacterAudio& c) { c.SwingSound(); }, "Swing1"},
        {"extra 0", [](CharacterAudio& c) { c.PlayExtra(0); }, "Roll"},
    };
    for (const Case& c : cases) {
        // The records are cleared for each row, so the comparison covers that row's sound alone
        // and a second, unexpected sound would fail it too.
        w.heard.ClearRecords();
        c.play(*a);
        EXPECT_EQ(w.OneShots(), c.clip ? Heard{std::string("Warrior:") + c.clip} : Heard{}) << c.what;
        EXPECT_FALSE(a->source[0]->isPlaying()) << c.what << ": only steps use channel 0";
    }
    // The two-entry attack list has no clip for a bow or magic, yet neither may be reported like
    // the missing entries in the next test, whose warnings begin with these same words.
    EXPECT_FALSE(w.world.log().Contains("Warrior has no")) << "bows and magic are silent by design";

    // Unset clips are silent.
    w.heard.ClearRecords();
    a->take_damage = nullptr;
    a->DamageSound();
    EXPECT_TRUE(w.OneShots().empty());
}

TEST(CharacterAudio, ANumberPastTheListsOrChannelsWarnsWithTheObjectsName) {
    AudioWorld w;
    CharacterAudio* a = Warrior();
    // Warrior has one extra sound, so only 0 is valid. 1 is just past the end and -1 lies before
    // the start; the count of 2 below shows that both are turned away with a warning.
    a->PlayExtra(1);
    a->PlayExtra(-1);
    EXPECT_EQ(w.world.log().Count("Warrior has no extraSounds sound"), 2);
    // Only the fist clip is left, so mele, which reads entry 1, is now past the end.
    a->attack.resize(1);
    a->AttackSound(CharacterAudio::Type::mele);
    EXPECT_TRUE(w.world.log().Contains("Warrior has no attack sound 1"));
    // The damage sound plays on channel 1, and a single channel is numbered 0. Unlike a step with
    // no channel at all, this is reported.
    CharacterAudio* oneChannel = Warrior(1);
    oneChannel->DamageSound();
    EXPECT_TRUE(w.world.log().Contains("Warrior has no sound channel 1"));
    // Nothing clears the records in this test, so this covers every call above.
    EXPECT_TRUE(w.OneShots().empty());
}

TEST(ChestAudio, TheLockFromTheTableComesBeforeTheChestsOwnSounds) {
    AudioWorld w;
    // The lock sound is played by its table name through this manager, while the chest's two clips
    // go out as one-shots on its own source. That is why Played lists three sounds below and
    // OneShots only two.
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    auto* chest = AudioWorld::WithChannels("Chest", 1)->AddComponent<ChestAudio>();
    chest->open_sound = AudioWorld::Clip("ChestOpen");
    chest->money_sound = AudioWorld::Clip("ChestMoney");
    chest->OpenSound();
    chest->MoneySound();
    EXPECT_EQ(w.heard.Played(), (Heard{"Lock", "ChestOpen", "ChestMoney"}));
    EXPECT_EQ(w.OneShots(), (Heard{"Chest:ChestOpen", "Chest:ChestMoney"}));
}

TEST(UISound, TheButtonsPlayTheirTableNames) {
    AudioWorld w;
    auto* ui = engine::GameObject::Create("Buttons")->AddComponent<UISound>();
    // This click leaves no record, so the expected list below starts with the second one.
    ui->ClickSound();  // no manager yet: nothing, and no crash
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    ui->ClickSound();
    ui->NewGameSound();
    ui->ResumeSound();
    EXPECT_EQ(w.heard.Played(), (Heard{"UIclick", "NewGame", "Continue"}));
}

// The range counts the Player colliders inside it. Here the count goes to 1 with the body, 2 with
// the feet, back to 1 as the body leaves and to 0 with the feet, and only the last change stops
// the loop.
TEST(AudioRange, TheLoopStopsOnlyWhenTheLastPlayerColliderLeaves) {
    AudioWorld w;
    engine::GameObject* area = AudioWorld::WithChannels("Fireplace", 1);
    auto* loop = area->GetComponent<engine::AudioSource>();
    loop->SetClip(AudioWorld::Clip("Fireplace"));
    loop->SetLoop(true);
    auto* range = area->AddComponent<AudioRange>();

    // The trigger methods are called directly with these colliders, with no physics step, so where
    // the objects stand plays no part and only the tag tells them apart.
    auto collider = [](const char* name, const char* tag) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->tag = tag;
        return go->AddComponent<engine::BoxCollider2D>();
    };
    auto* body = collider("Adventurer", "Player");
    auto* feet = collider("Adventurer feet", "Player");
    auto* rat = collider("Rat", "Enemy");

    range->OnTriggerEnter2D(*rat);
    EXPECT_FALSE(loop->isPlaying()) << "only the adventurer is heard";
    range->OnTriggerEnter2D(*body);
    range->OnTriggerEnter2D(*feet);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(w.heard.PlayCount("Fireplace"), 1) << "a second collider does not restart it";
    range->OnTriggerExit2D(*body);
    // The rat was not counted on entering, so it must not be counted on leaving. Otherwise the
    // count would drop from 1 to 0 here and silence the loop with the feet still inside.
    range->OnTriggerExit2D(*rat);
    EXPECT_TRUE(loop->isPlaying()) << "the feet are still inside";
    range->OnTriggerExit2D(*feet);
    EXPECT_FALSE(loop->isPlaying());
    // If the count could fall to -1, the body's next entry would only bring it back to 0 and the
    // loop would stay silent; the last two lines check that it starts.
    range->OnTriggerExit2D(*feet);  // an extra exit leaves the count at 0
    EXPECT_EQ(range->inside(), 0);
    range->OnTriggerEnter2D(*body);
    EXPECT_TRUE(loop->isPlaying());
}

// Walk and attack animations and buttons call the sounds by name.
TEST(CharacterAudio, AnimationsAndButtonsCallTheSoundsByName) {
    AudioWorld w;
    CharacterAudio* a = Warrior();
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    auto* ui = engine::GameObject::Create("Buttons")->AddComponent<UISound>();
    // The one draw is for the step and picks entry 1, StepStone2.
    w.world.random().Push(1);
    engine::AnimationEvent attack;
    attack.function = "AttackSound";
    // The event's whole number arrives as the attack type, and 1 is mele.
    attack.intParameter = 1;
    // The methods are found by text, so the compiler cannot notice when one is renamed and its
    // event no longer reaches it; these calls do.
    EXPECT_TRUE(engine::AnimationEvents::Send(a->gameObject(), "StepSound"));
    EXPECT_TRUE(engine::AnimationEvents::Send(a->gameObject(), attack));
    EXPECT_TRUE(engine::AnimationEvents::Send(a->gameObject(), "SwingSound"));
    EXPECT_TRUE(engine::AnimationEvents::Send(ui->gameObject(), "ClickSound"));
    EXPECT_EQ(w.heard.Played(), (Heard{"StepStone2", "MeleeAttack", "Swing1", "UIclick"}));
}

// The same through the physics: the adventurer's body and feet walk in, then out one after the other.
TEST(AudioRange, TriggersFromThePhysicsStartAndStopTheLoop) {
    AudioWorld w;
    engine::GameObject* area = AudioWorld::WithChannels("Fountain", 1);
    auto* loop = area->GetComponent<engine::AudioSource>();
    loop->SetClip(AudioWorld::Clip("Fireplace"));
    loop->SetLoop(true);
    auto* zone = area->AddComponent<engine::BoxCollider2D>();
    // The zone reaches from -1 to 1 on both axes around the origin.
    zone->SetSize({2, 2});
    zone->SetIsTrigger(true);
    auto* range = area->AddComponent<AudioRange>();

    engine::GameObject* hero = engine::GameObject::Create("Adventurer");
    hero->tag = "Player";
    // A kinematic body is not moved by gravity, so the hero stays where SetPosition puts it during
    // the steps.
    hero->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    hero->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    auto* feet = hero->AddComponent<engine::BoxCollider2D>();
    feet->SetSize({0.4f, 0.4f});
    // The feet are a box 0.4 high centred 1.2 below the hero, far enough from the body circle for
    // one to be in the zone without the other.
    feet->SetOffset({0, -1.2f});
    hero->transform().SetPosition({5, 0, 0});
    w.world.Step(3);
    EXPECT_FALSE(loop->isPlaying());

    // The body now spans y 0.2 to 0.8 and the feet -0.9 to -0.5, so both are inside and the count
    // is 2.
    hero->transform().SetPosition({0, 0.5f, 0});
    w.world.Step(3);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(range->inside(), 2);
    // The body spans y 1.7 to 2.3, above the zone's top edge at 1, while the feet at 0.6 to 1.0
    // still overlap it.
    hero->transform().SetPosition({0, 2.0f, 0});  // only the feet still inside
    w.world.Step(3);
    EXPECT_EQ(range->inside(), 1);
    EXPECT_TRUE(loop->isPlaying());
    hero->transform().SetPosition({5, 2.0f, 0});
    w.world.Step(3);
    EXPECT_EQ(range->inside(), 0);
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(w.heard.PlayCount("Fireplace"), 1);
}
