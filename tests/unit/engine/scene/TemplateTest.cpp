/*
 * Tests building objects from templates and copying live ones, above all where their references
 * end up. Templates from a scratch folder pass through TemplateLibrary::Get and Instantiate;
 * ProbeAt then finds components by path so that pointers can be compared. A reference that stays
 * inside the template or the original has to point into the new copy, which keeps the copies
 * independent when one of them is destroyed.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/testing/HeadlessWorld.h"

using namespace engine;

namespace {

HeadlessWorld::Options In(const DataFolder& data) {
    HeadlessWorld::Options o;
    o.dataRoot = data.root();
    return o;
}

// Null means either that nothing lies at the path or that the object there has no Probe; the
// caller can't tell which.
Probe* ProbeAt(GameObject& root, const char* path) {
    Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<Probe>() : nullptr;
}

}  // namespace

// Three forms of path are used here: "../B" starts from the component's own object, "/B/Deep" from
// the template's root, and an empty path is the object itself.
TEST(Template, SiblingReferencesPointIntoEachInstance) {
    DataFolder data;
    data.Write("templates/Pair.json", R"({
      "children": [
        {"name": "A", "components": [{"type": "Probe", "fields": {
            "other": "../B", "peer": "../B", "group": ["/A", "/B/Deep", ""]}}]},
        {"name": "B", "components": [{"type": "Probe", "fields": {"number": 7}}],
         "children": [{"name": "Deep"}]}
      ]})");
    HeadlessWorld hw(In(data));
    const Template* pair = TemplateLibrary::Get("Pair");
    ASSERT_NE(pair, nullptr);

    GameObject* holder = GameObject::Create("Holder");
    // A parent away from the origin makes world and local positions differ: world (1, 2, 0) is
    // (-9, 2, 0) below this holder, so mixing them up would show.
    holder->transform().SetPosition({10, 0, 0});
    GameObject* one = Instantiate(pair, Vec3{1, 2, 0}, Vec3{}, &holder->transform());
    GameObject* two = Instantiate(pair);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // The JSON gives the root no name, so it takes the template's name with "(Clone)" added.
    EXPECT_EQ(one->name, "Pair(Clone)");
    EXPECT_EQ(one->transform().position(), (Vec3{1, 2, 0}));  // world position, under a moved parent
    EXPECT_EQ(one->parent(), holder);

    Probe* a1 = ProbeAt(*one, "A");
    Probe* b1 = ProbeAt(*one, "B");
    Probe* a2 = ProbeAt(*two, "A");
    Probe* b2 = ProbeAt(*two, "B");
    ASSERT_TRUE(a1 && b1 && a2 && b2);
    // `other` and `peer` hold the same path, "../B". The field's type decides whether it yields
    // the object or the Probe on it.
    EXPECT_EQ(a1->other.Get(), &b1->gameObject());
    EXPECT_EQ(a1->peer.Get(), b1);
    EXPECT_EQ(a2->other.Get(), &b2->gameObject());
    EXPECT_EQ(a2->peer.Get(), b2);
    ASSERT_EQ(a1->group.size(), 3u);
    EXPECT_EQ(a1->group[0].Get(), &a1->gameObject());
    EXPECT_EQ(a1->group[1].Get(), &b1->gameObject().transform().GetChild(0)->gameObject());
    EXPECT_EQ(a1->group[2].Get(), &a1->gameObject());
    // B stands after A in the file, so this holds only if the whole tree is built and its
    // references are set before Awake runs on A.
    EXPECT_TRUE(a1->awakeSawOther) << "Awake ran before the references were read";
    EXPECT_EQ(a1->awakes, 1);

    // The step gives the destruction a frame to finish before the other instance is checked.
    Destroy(one);
    hw.Step();
    EXPECT_TRUE(a2->other);
    EXPECT_EQ(a2->peer.Get(), b2);
    EXPECT_EQ(hw.loadErrorCount(), 0);
}

// Overrides are keyed by path within the nested instance, then by component type, then by field.
// The empty path means the instance's root.
TEST(Template, NestedInstanceTakesItsOverrides) {
    DataFolder data;
    data.Write("templates/parts/Inner.json", R"({
      "components": [{"type": "Probe", "fields": {"number": 1, "label": "inner"}}],
      "children": [{"name": "Tip", "components": [{"type": "Probe", "fields": {"other": "..", "peer": "/", "number": 2}}]}]
    })");
    data.Write("templates/Outer.json", R"({
      "name": "Rig",
      "children": [
        {"name": "Left", "template": "parts/Inner", "transform": {"position": [2, 0]},
         "overrides": {"": {"Probe": {"number": 10}}, "Tip": {"Probe": {"peer": "/Right"}}},
         "children": [{"name": "Extra", "components": [{"type": "Marker"}]}]},
        {"template": "parts/Inner"},
        {"name": "Right", "components": [{"type": "Probe", "fields": {"other": "../Left/Tip"}}]}
      ]})");
    HeadlessWorld hw(In(data));
    GameObject* rig = Instantiate(TemplateLibrary::Get("Outer"));
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->name, "Rig(Clone)");
    ASSERT_EQ(rig->children().size(), 3u);
    GameObject& left = *rig->children()[0];
    EXPECT_EQ(left.name, "Left");
    EXPECT_EQ(rig->children()[1]->name, "Inner");  // an unnamed instance keeps the template's name
    EXPECT_EQ(left.transform().localPosition(), (Vec3{2, 0, 0}));

    Probe* leftProbe = left.GetComponent<Probe>();
    Probe* tip = ProbeAt(*rig, "Left/Tip");
    Probe* right = ProbeAt(*rig, "Right");
    ASSERT_TRUE(leftProbe && tip && right);
    // The override replaces number, 1 with 10, and leaves label as the inner template wrote it.
    EXPECT_EQ(leftProbe->number, 10);
    EXPECT_EQ(leftProbe->label, "inner");
    EXPECT_EQ(tip->number, 2);
    EXPECT_EQ(tip->other.Get(), &left);  // the inner template's own ".." stays inside the instance
    // A path in an override starts from the outer template, so "/Right" is found under the rig.
    // The "/" written in the inner template means that template's own root.
    EXPECT_EQ(tip->peer.Get(), right);
    // Left/Tip comes from the nested template, so the outer template's references can be resolved
    // only after it has been expanded.
    EXPECT_EQ(right->other.Get(), &tip->gameObject());
    // Children listed on the instance are added to those of the template: Left has both Tip and
    // Extra.
    EXPECT_NE(left.transform().Find("Extra"), nullptr);
    EXPECT_EQ(ProbeAt(*rig, "Inner")->number, 1);
    EXPECT_EQ(ProbeAt(*rig, "Inner/Tip")->peer.Get(), ProbeAt(*rig, "Inner"))
        << "'/' is the inner template's root";
}

TEST(Template, CloneOfALiveObject) {
    HeadlessWorld hw;
    GameObject* outside = GameObject::Create("Outside");
    Probe* outsider = outside->AddComponent<Probe>();

    GameObject* hero = GameObject::Create("Hero");
    hero->tag = "Player";
    hero->SetLayer(8);
    hero->transform().SetPosition({4, 5, 0});
    GameObject* hand = GameObject::Create("Hand", &hero->transform());
    hand->tag = "Grip";  // set by code, outside the tag table
    hand->transform().SetLocalPosition({0.5f, 0, 0});
    Probe* handProbe = hand->AddComponent<Probe>();
    // Disabled here, so a copy that merely took the default state would be noticed.
    hand->AddComponent<Marker>()->SetEnabled(false);
    Probe* p = hero->AddComponent<Probe>();
    p->number = 42;
    p->mood = ProbeMood::Angry;
    p->list = {1, 2, 3};
    p->tint = Color{0.25f, 0.5f, 1, 1};
    p->other = hand;
    p->peer = outsider;
    hw.Step();

    // Cloning through a component copies its whole object with children and returns the matching
    // component of the copy.
    Probe* copy = Instantiate(*p);
    ASSERT_NE(copy, nullptr);
    GameObject& clone = copy->gameObject();
    EXPECT_EQ(clone.name, "Hero(Clone)");
    EXPECT_EQ(clone.tag, "Player");
    EXPECT_EQ(clone.layer(), 8);
    EXPECT_EQ(clone.transform().position(), (Vec3{4, 5, 0}));
    EXPECT_EQ(copy->number, 42);
    EXPECT_EQ(copy->mood, ProbeMood::Angry);
    EXPECT_EQ(copy->list, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(copy->tint.g, 0.5f);
    ASSERT_EQ(clone.children().size(), 1u);
    GameObject& cloneHand = *clone.children()[0];
    EXPECT_EQ(copy->other.Get(), &cloneHand) << "a reference inside the original points into the copy";
    EXPECT_EQ(copy->peer.Get(), outsider) << "a reference outside the original keeps its target";
    EXPECT_NE(cloneHand.GetComponent<Probe>(), handProbe);
    EXPECT_EQ(cloneHand.tag, "Grip");
    ASSERT_NE(cloneHand.GetComponent<Marker>(), nullptr);
    EXPECT_FALSE(cloneHand.GetComponent<Marker>()->enabled());

    Destroy(hero);
    hw.Step();
    // With the original hand destroyed, the reference is still live because it points at the
    // copy's hand.
    EXPECT_TRUE(copy->other);
    EXPECT_EQ(hw.loadErrorCount(), 0);
}
