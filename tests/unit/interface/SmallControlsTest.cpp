/*
 * Tests the small parts of the interface: the weapon icon, the minimap and its camera, the map
 * view, the web page button and timed removal. The first three tests build the whole interface,
 * because they reach the character manager and the minimap through static instances. The last two
 * create just the component they need in the fixture's world. Events and triggers are called
 * directly, so no item is really equipped and no collision has to happen.
 */
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/SettingsTable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Image.h"
#include "InterfaceWorld.h"
#include "interface/AutoDestroy.h"
#include "interface/MapController.h"
#include "interface/Minimap.h"
#include "interface/MinimapFollow.h"
#include "interface/OpenMap.h"
#include "interface/OpenURL.h"
#include "interface/WeaponDisplayIcon.h"
#include "items/CharacterManager.h"
#include "items/EquipmentItem.h"

namespace {

TEST_F(InterfaceWorld, TheWeaponIconFollowsTheWeaponOnlyAndShowsTheFistWithoutOne) {
    InterfaceManager& m = Interface();
    WeaponDisplayIcon* shown = m.gameObject().GetComponentInChildren<WeaponDisplayIcon>(true);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->baseIcon, nullptr);
    // Steps past the 0.1 s mark, by which the icon must have been set for empty hands.
    hw->StepSeconds(0.15f);
    EXPECT_EQ(shown->icon->sprite, shown->baseIcon) << "nothing worn at 0.1 s";
    CharacterManager* characters = CharacterManager::Instance.Get();
    ASSERT_NE(characters, nullptr);

    // The event is given these items by address, the one put on first and the one taken off
    // second. Sprites are compared by address too, so empty ones are enough.
    EquipmentItem sword, ring, ring2;
    sword.equipmentType = EquipmentType::Weapon;
    engine::Sprite swordLook, ringLook;
    sword.sprite = &swordLook;
    ring.equipmentType = EquipmentType::Ring;
    ring.sprite = &ringLook;
    ring2.equipmentType = EquipmentType::Ring;
    characters->onEquipmentChanged(&sword, nullptr);
    EXPECT_EQ(shown->icon->sprite, &swordLook);
    characters->onEquipmentChanged(&ring, nullptr);
    EXPECT_EQ(shown->icon->sprite, &swordLook) << "a ring put on changes nothing";
    characters->onEquipmentChanged(nullptr, &ring);
    EXPECT_EQ(shown->icon->sprite, &swordLook) << "a ring taken off keeps the sword";
    // A swap passes both items at once. The second ring has no sprite, so an icon that followed it
    // would lose the sword's picture.
    characters->onEquipmentChanged(&ring2, &ring);
    EXPECT_EQ(shown->icon->sprite, &swordLook);
    characters->onEquipmentChanged(nullptr, &sword);
    EXPECT_EQ(shown->icon->sprite, shown->baseIcon) << "the weapon gone: the fist";
}

TEST_F(InterfaceWorld, TheMinimapCameraDrawsOnlyIconsAndFollowsTheAdventurerKeepingItsDepth) {
    InterfaceManager& m = Interface();
    ASSERT_NE(Minimap::instance.Get(), nullptr);
    engine::GameObject* cam = Minimap::instance->mapCamera();
    ASSERT_NE(cam, nullptr);
    const engine::Camera* camera = cam->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // Compares the whole mask with a single bit, so a camera that draws any further layer fails.
    EXPECT_EQ(camera->cullingMask.value, engine::LayerMask::Bit(engine::Layers::NameToLayer("MinimapIcon")));
    EXPECT_NE(camera->targetTexture, nullptr);
    // Kept from before the adventurer exists. The adventurer is later placed at depth 7, and the
    // camera must take its x and y but keep this z.
    const float z = cam->transform().position().z;
    hw->Step(2);
    EXPECT_EQ(cam->transform().position().x, 0.0f) << "no adventurer: the camera stays";
    PlayerStat& p = Player();
    p.transform().SetPosition({3, -4, 7});
    hw->Step(1);
    EXPECT_FLOAT_EQ(cam->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(cam->transform().position().y, -4.0f);
    EXPECT_FLOAT_EQ(cam->transform().position().z, z);
    // The corner picture shows the camera's texture.
    bool shows = false;
    // Hidden images are searched as well, and one that uses the very same texture is enough.
    for (engine::ui::Image* image : m.gameObject().GetComponentsInChildren<engine::ui::Image>(true))
        shows = shows || image->renderTexture == camera->targetTexture;
    EXPECT_TRUE(shows);

    engine::GameObject* second = engine::GameObject::Create("SecondMap");
    // Only the component removes itself; the object stays, so it can still be asked for it. The
    // first minimap must remain the instance after the second has gone.
    second->AddComponent<Minimap>();
    hw->Step(1);
    EXPECT_EQ(second->GetComponent<Minimap>(), nullptr) << "a second minimap removes itself";
    EXPECT_NE(Minimap::instance.Get(), nullptr);
    // The instance must stay reachable while its object is inactive, or ShowMap could not be
    // called to bring it back.
    Minimap::instance->HideMap();
    EXPECT_FALSE(Minimap::instance->gameObject().activeSelf());
    Minimap::instance->ShowMap();
    EXPECT_TRUE(Minimap::instance->gameObject().activeSelf());
}

TEST_F(InterfaceWorld, AMapTriggerOpensTheViewForTheAdventurerOnlyAndClosingBringsTheFaceBack) {
    InterfaceManager& m = Interface();
    m.HideTavernUI();
    engine::GameObject* trigger = engine::GameObject::Create("MapTrigger");
    OpenMap* open = trigger->AddComponent<OpenMap>();
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    auto* crateCollider = crate->AddComponent<engine::BoxCollider2D>();
    open->OnTriggerEnter2D(*crateCollider);
    EXPECT_FALSE(m.mapView->activeSelf()) << "only the adventurer opens it";
    PlayerStat& p = Player();
    auto* heroCollider = p.gameObject().AddComponent<engine::BoxCollider2D>();
    // Opened before the trigger fires, so that its disappearance below can be put down to the map
    // view.
    m.ShowQuickPanel();
    const engine::Camera* camera = Minimap::instance->mapCamera()->GetComponent<engine::Camera>();
    // The size of the corner map, kept for both comparisons: opening multiplies it by the zoom, so
    // 5 with a zoom of 2 would become 10, and closing must restore exactly this value.
    const float size = camera->orthographicSize;
    open->OnTriggerEnter2D(*heroCollider);
    EXPECT_TRUE(m.mapView->activeSelf());
    EXPECT_FLOAT_EQ(camera->orthographicSize, size * m.mapView->GetComponent<MapController>()->zoom)
        << "the view looks farther than the corner map";
    EXPECT_FALSE(m.faceElements->activeSelf());
    EXPECT_FALSE(m.QuickPanelShown()) << "the whole display hides";
    m.mapView->GetComponent<MapController>()->TurnOffMap();
    EXPECT_FALSE(m.mapView->activeSelf());
    EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    EXPECT_TRUE(m.faceElements->activeSelf());
}

TEST_F(InterfaceWorld, OpenURLOpensOnlyWebAddressesFromTheSetting) {
    OpenURL* button = engine::GameObject::Create("Page")->AddComponent<OpenURL>();
    engine::SettingsTable& table = engine::SettingsTable::Main();
    ASSERT_NE(table.Find("URL"), nullptr) << "the URL row of the settings";
    // Copied before the loop overwrites the row. The opener records addresses, so the test can
    // compare what was passed to it.
    const std::string shipped = table.GetString("URL");
    EXPECT_TRUE(button->OpenWebURL());
    ASSERT_EQ(hw->urls().opened().size(), 1u);
    EXPECT_EQ(hw->urls().opened()[0], shipped);
    // Other schemes and an empty setting must be refused. The count after the loop shows that
    // nothing was opened, which the return value alone would not prove.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://example.com"}) {
        table.Set("URL", std::string(bad));
        EXPECT_FALSE(button->OpenWebURL()) << bad;
    }
    EXPECT_EQ(hw->urls().opened().size(), 1u);
}

}  // namespace

namespace {

TEST_F(InterfaceWorld, AutoDestroyRemovesItsObjectATenthOfASecondAfterItStarts) {
    engine::GameObject* flash = engine::GameObject::Create("Flash");
    flash->AddComponent<AutoDestroy>();
    // Turns false once the object is destroyed, so it can be tested afterwards where the raw
    // pointer could not.
    engine::Ref<engine::GameObject> kept = flash;
    // The checks fall on either side of the 0.1 s limit, at 0.05 s and at 0.15 s.
    hw->StepSeconds(0.05f);
    EXPECT_TRUE(kept);
    hw->StepSeconds(0.1f);
    EXPECT_FALSE(kept);
}

}  // namespace
