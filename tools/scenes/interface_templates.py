#!/usr/bin/env python3
"""Writes the head-up display's templates and the HudPreview scene into data/.

Laid out on the 1920x1080 reference canvas; run it again after a change and commit what it writes:
    python3 tools/scenes/interface_templates.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import flow_scenes  # noqa: E402  (the rooms and props of the play scenes, the JSON writer)
from flow_scenes import rect, write  # noqa: E402

LIGHT = [0.97, 0.94, 0.88, 1]
WARM = [1, 0.86, 0.62, 1]
OUTLINE = {"effect": "Outline", "effectColor": [0.05, 0.03, 0.02, 0.9], "effectDistance": [2, -2]}
BUTTON_COLORS = {"normalColor": [0.9, 0.88, 0.86, 1], "highlightedColor": [1, 1, 1, 1],
                 "selectedColor": [1, 1, 1, 1], "pressedColor": [0.65, 0.6, 0.56, 1],
                 "disabledColor": [0.4, 0.38, 0.37, 0.7], "colorMultiplier": 1.2}
MINIMAP_MASK = ["MinimapIcon"]


def fill(inset=0):
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def node(name, comps, children=(), active=True):
    n = {"name": name, "layer": "UI", "components": list(comps)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def text(name, rt, key=None, value="", size=32, color=LIGHT, align="MiddleCenter", bold=True):
    comps = [rt, {"type": "Text", "fields": dict({"text": value, "fontSize": size, "alignment": align,
                                                  "color": color, "bold": bold, "raycastTarget": False},
                                                 **OUTLINE)}]
    if key:
        comps.append({"type": "TextLocalizerUI", "fields": {"key": key}})
    return node(name, comps)


def image(sprite, sliced=False, ppu=0.25, color=None, raycast=False, **extra):
    fields = {"raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    if sliced:
        fields.update({"type": "Sliced", "pixelsPerUnitMultiplier": ppu})
    if color:
        fields["color"] = color
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def click(calls, navigation=None):
    fields = {"onClick": [{"target": t, "method": m} for t, m in calls], "colors": BUTTON_COLORS}
    if navigation:
        fields["navigation"] = navigation
    return {"type": "Button", "fields": fields}


def outline_pulse():
    return {"type": "Animator", "fields": {"controller": "OutlinePulse", "updateMode": "UnscaledTime",
                                           "parameters": ["Outline"]}}


def outline_child(size):
    return node("Outline", [rect(size=(size, size)), image("ui/nav_outline", color=[1, 0.85, 0.35, 1])],
                active=False)


# ---------------------------------------------------------------- the face: bars, buttons, corners

def vital_bar(kind, fill_sprite, y):
    return node(kind, [rect((0, 1), pivot=(0, 1), pos=(184, y), size=(600, 60)),
                       image("ui/bar_frame", sliced=True, ppu=0.25),
                       {"type": kind, "fields": {"slider": "Main", "changedslider": "Trail", "Value": "Value"}}],
                [slider("Trail", "ui/bar_trail"), slider("Main", fill_sprite),
                 text("Value", fill(), size=40)])


def slider(name, sprite):
    return node(name, [fill(10), {"type": "Slider", "fields": {
        "fillRect": "Fill", "interactable": False, "navigation": "None", "maxValue": 100, "value": 0,
        "transition": "None"}}], [node("Fill", [fill(), image(sprite, sliced=True, ppu=0.5)])])


def player_button():
    return node("PlayerButton", [
        rect((0, 1), pivot=(0, 1), pos=(0, 0), size=(160, 160)),
        image("ui/button_player", raycast=True),
        click([(".", "ChangeState"), (".", "ClickSound")], navigation="None"),
        {"type": "PlayerButtonCallBack", "fields": {"_animator": ".", "_outline": "Outline"}},
        {"type": "UIButton"}, outline_pulse()],
        [outline_child(190),
         node("LevelBadge", [rect((1, 0), pivot=(0.5, 0.5), pos=(-18, 18), size=(64, 64)),
                             image("ui/slot", sliced=True, ppu=0.5, color=[1, 0.92, 0.75, 1])],
              [text("LevelBorder", fill(), size=34, color=WARM)])])


def experience_bar():
    visual = node("Visual", [fill(), image("ui/bar_frame", sliced=True, ppu=0.25)], [
        slider("Trail", "ui/bar_trail"), slider("Main", "ui/bar_xp"),
        text("Level", rect((0, 0.5), pivot=(1, 0.5), pos=(-12, 0), size=(120, 48)), size=32, color=WARM,
             align="MiddleRight"),
        text("Caption", fill(), key="ui_hud_experience", size=32)])
    return node("ExperienceBar", [rect((0.5, 0), pivot=(0.5, 0), pos=(60, 292), size=(640, 48))], [visual])


def experience_listener():
    """Outside the bars, so the level on the player button is kept up in the tavern too."""
    bar = "../Bars/ExperienceBar/Visual/"
    return node("Experience", [fill(), {"type": "ExperienceBar", "fields": {
        "slider": bar + "Main", "changedslider": bar + "Trail", "Level": bar + "Level",
        "LevelBorder": "../PlayerButton/LevelBadge/LevelBorder", "VisualObject": "../Bars/ExperienceBar/Visual"}}])


def quick_panel_button():
    return node("QuickPanelButton", [
        rect((0, 1), pivot=(0, 1), pos=(800, 0), size=(128, 128)),
        image("ui/button_quick", raycast=True),
        click([("../../../..", "ShowQuickPanel"), (".", "ClickSound")], navigation="None"), {"type": "UIButton"}],
        [node("Icon", [rect(size=(72, 72)), image("ui/silhouette_ability", color=[1, 0.9, 0.7, 1])]),
         text("Key", rect((0.5, 0), pivot=(0.5, 1), pos=(0, -2), size=(200, 40)), key="ui_hud_quick", size=32)])


def interaction():
    def round_button(name, sprite, pos, method):
        return node(name, [rect((1, 0), pivot=(1, 0), pos=pos, size=(170, 170)), image(sprite, raycast=True),
                           click([("..", method), ("..", "ClickSound")], navigation="None")], active=False)
    interact = round_button("InteractButton", "ui/button_interact", (-80, 320), "Action")
    interact["children"] = [text("Label", rect((1, 1), pivot=(1, 0), pos=(0, 8), size=(420, 44)), size=32,
                                 align="MiddleRight")]
    talk = round_button("TalkButton", "ui/button_talk", (-290, 320), "TalkAction")
    talk["children"] = [text("Label", rect((0.5, 1), pivot=(0.5, 0), pos=(0, 8), size=(220, 44)),
                             key="ui_hud_talk", size=32)]
    return node("Interaction", [fill(), {"type": "InteractionUI", "fields": {
        "_interactButton": "InteractButton", "_interactText": "InteractButton/Label",
        "_talkButton": "TalkButton"}}, {"type": "UIButton"}], [interact, talk])


def weapon_icon():
    return node("WeaponIcon", [rect((1, 0), pivot=(1, 0), pos=(-350, 200), size=(112, 112)),
                               image("ui/slot", sliced=True, ppu=0.33, color=[1, 1, 1, 0.95])],
                [node("Icon", [rect(size=(80, 80)), image("ui/fist", preserveAspect=True),
                               {"type": "WeaponDisplayIcon", "fields": {"baseIcon": "ui/fist", "icon": "."}}])])


def minimap():
    return node("Minimap", [rect((1, 1), pivot=(1, 1), pos=(0, -112), size=(300, 300)),
                            image("ui/panel", sliced=True, ppu=0.25),
                            {"type": "Minimap", "fields": {"cameraTemplate": "interface/MinimapCamera"}}],
                [node("Picture", [fill(14), {"type": "Image", "fields": {"renderTexture": "Minimap",
                                                                        "raycastTarget": False}}]),
                 text("Caption", rect((0.5, 0), pivot=(0.5, 1), pos=(0, -4), size=(300, 40)), key="ui_hud_map",
                      size=32)])


def quick_slot(i):
    return node(f"QuickButton{i + 1}", [
        rect(size=(128, 128)), image("ui/button_quick", raycast=True),
        {"type": "QuickSlotOnScene", "fields": {"_image": "Icon", "_amountText": "Count", "quickSlotIndex": i,
                                                "action": f"QuickSlot{i + 1}"}}],
        [node("Icon", [rect(size=(80, 80)), image(None, preserveAspect=True)]),
         text("Key", rect((0, 1), pivot=(0, 1), pos=(8, -2), size=(40, 40)), value=str(i + 1), size=32,
              color=WARM, align="UpperLeft"),
         text("Count", rect((1, 0), pivot=(1, 0), pos=(-8, 0), size=(80, 40)), size=32, align="LowerRight")])


def ability_bar():
    """The ability slots, a row above the item quick slots; part of the skill slots' group."""
    if not landed("interface/AbilityBar"):
        return node("AbilityBar", [fill()])
    overrides = {".": {"RectTransform": {"anchoredPosition": [60, 144], "sizeDelta": [424, 128]}}}
    for i in range(1, 4):
        overrides[f"AbilityButton{i}"] = {"RectTransform": {"sizeDelta": [128, 128]}}
        overrides[f"AbilityButton{i}/Icon"] = {"RectTransform": {"sizeDelta": [80, 80]}}
    return held("interface/AbilityBar", None, overrides, name="AbilityBar")


def face():
    bars = node("Bars", [fill()], [vital_bar("HealthBar", "ui/bar_health", 0),
                                   vital_bar("ManaBar", "ui/bar_mana", -72),
                                   vital_bar("StaminaBar", "ui/bar_stamina", -144), experience_bar()])
    effects = {"template": "interface/EffectsUI", "overrides": {".": {"RectTransform": {
        "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "anchoredPosition": [184, -222],
        "sizeDelta": [800, 72]}}}}
    top_left = node("TopLeft", [fill()], [player_button(), bars, experience_listener(), effects,
                                          quick_panel_button()])
    quick_row = node("QuickSlots", [fill()], [node("Row", [
        rect((0.5, 0), pivot=(0.5, 0), pos=(60, 0), size=(560, 128)),
        {"type": "HorizontalLayoutGroup", "fields": {"spacing": 16, "childControlWidth": False,
                                                     "childControlHeight": False,
                                                     "childForceExpandWidth": False,
                                                     "childForceExpandHeight": False}}],
        [quick_slot(i) for i in range(4)]), ability_bar()])
    safe = node("Safe", [fill(), {"type": "SafeArea", "fields": {"minimumMargin": 24}}],
                [top_left, minimap(), weapon_icon(), interaction(), quick_row,
                 node("TavernUI", [fill()], [held("interface/TavernUI", None, stretched(), name="Controls")]
                      if landed("interface/TavernUI") else [])])
    # A nested canvas does not place itself: stretched over the display, its corners are the screen's.
    # Its touch buttons are no stop for the keys that steer a menu shown above the display.
    controls = {"template": "interface/CombatControls", "overrides": {
        ".": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        "Safe/AttackButton": {"Button": {"navigation": "None"}}}}
    return node("FaceElements", [fill()], [controls, safe])


# ---------------------------------------------------------------- the player panel

NAV = [("Inventory", "nav_inventory", "ui_panel_inventory"), ("Stats", "nav_stats", "ui_panel_stats"),
       ("SkillTree", "nav_skills", "ui_panel_skills"), ("QuestBook", "nav_quests", "ui_panel_quests"),
       ("ReturnOption", "nav_return", "ui_panel_return")]


def nav_button(kind, sprite, key):
    return node(kind + "Button", [
        rect(size=(150, 150)), image("ui/" + sprite, raycast=True),
        click([(".", "Press")]),
        {"type": "NavigatorButton", "fields": {"_image": ".", "outline": "Outline", "animator": ".",
                                               "windowType": kind}}, outline_pulse()],
        [outline_child(176)])


def panel_window(name, key, content, active=True):
    frame = node(name, [rect(pos=(80, 0), size=(1480, 960)), image("ui/panel", sliced=True, ppu=0.25,
                                                                       raycast=True)],
                 [text("Title", rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -24), size=(-80, 56)), key=key,
                       size=44, color=WARM)] + content, active=active)
    return frame


def place(name, note_key):
    """Room for a window another part of the game fills; a line says what will show there."""
    return node(name, [fill(40)], [text("Note", rect(size=(1200, 60)), key=note_key, size=32,
                                        color=[0.85, 0.8, 0.72, 1])])


def landed(template):
    return os.path.exists(os.path.join(flow_scenes.DATA, "templates", template + ".json"))


def held(template, note_key, overrides=None, name="Content"):
    """Another part of the game's window where it has landed; until then a line saying what comes."""
    if not landed(template):
        return place(name, note_key)
    n = {"name": name, "template": template}
    if overrides:
        n["overrides"] = overrides
    return n


def stretched():
    return {".": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}}


def player_panel():
    column = node("Column", [rect((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(190, 900)),
                             image("ui/panel", sliced=True, ppu=0.25, raycast=True),
                             {"type": "VerticalLayoutGroup", "fields": {
                                 "padding": {"left": 20, "right": 20, "top": 22, "bottom": 22}, "spacing": 22,
                                 "childControlWidth": False, "childControlHeight": False,
                                 "childForceExpandWidth": False, "childForceExpandHeight": False,
                                 "childAlignment": "MiddleCenter"}}],
                  [nav_button(*n) for n in NAV])
    navigator = node("Navigator", [fill(), {"type": "NavigationFocus"}], [
        node("Shade", [rect((0, 0), (1, 1), size=(400, 400)), image(None, color=[0.02, 0.01, 0.03, 0.72],
                                                                   raycast=True)]),
        column], active=True)
    inventory = panel_window("InventoryWindow", "ui_panel_inventory", [
        {"template": "interface/InventoryScreen", "overrides": {
            "EquipmentPanel": {"RectTransform": {"anchoredPosition": [-250, -50]}},
            "InventoryWindow": {"RectTransform": {"anchoredPosition": [310, -50]}}}}])
    stats = panel_window("StatsWindow", "ui_panel_stats", [held("interface/StatsWindow", "ui_panel_stats_soon")])
    skills = panel_window("SkillsWindow", "ui_panel_skills",
                          [held("interface/SkillWindow", "ui_panel_skills_soon", stretched())])
    quests = panel_window("QuestWindow", "ui_panel_quests", [held("interface/QuestPanel", "ui_panel_quests_soon")])
    safe = node("Safe", [fill(), {"type": "SafeArea", "fields": {"minimumMargin": 24}}],
                [navigator, inventory, stats, skills, quests])
    return node("PlayerPanel", [fill(), {"type": "PlayerPanelManager", "fields": {
        "navigator": "Safe/Navigator", "inventoryPanel": "Safe/InventoryWindow", "statsPanel": "Safe/StatsWindow",
        "skillsPanel": "Safe/SkillsWindow", "questPanel": "Safe/QuestWindow",
        "stats": "Safe/Navigator/Column/StatsButton", "skills": "Safe/Navigator/Column/SkillTreeButton",
        "runningWindows": ["Safe/InventoryWindow", "Safe/SkillsWindow"]}}],
        [safe])


def quick_panel():
    frame = node("Frame", [rect(size=(1000, 560)), image("ui/panel", sliced=True, ppu=0.25, raycast=True)], [
        text("Title", rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -28), size=(-80, 56)), key="ui_quick_panel",
             size=44, color=WARM),
        place("Abilities", "ui_quick_panel_abilities"),
        node("Back", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 36), size=(320, 128)),
                      image("ui/button", sliced=True, ppu=0.25, raycast=True),
                      click([("../../..", "HideQuickPanel"), (".", "ClickSound")]), {"type": "UIButton"}],
             [text("Label", fill(), key="ui_back", size=40)])])
    frame["children"][1]["components"][0] = rect((0, 0), (1, 1), pos=(0, 40), size=(-80, -280))
    return node("QuickPanel", [fill(), {"type": "NavigationFocus"},
                               image(None, color=[0.02, 0.01, 0.03, 0.6], raycast=True)], [frame], active=False)


def map_view():
    frame = node("Frame", [rect(size=(900, 900)), image("ui/panel", sliced=True, ppu=0.25, raycast=True)], [
        node("Picture", [fill(24), {"type": "Image", "fields": {"renderTexture": "Minimap",
                                                                "raycastTarget": False}}]),
        node("Close", [rect((1, 1), pivot=(1, 1), pos=(-20, -20), size=(128, 128)),
                       image("ui/button_close", raycast=True),
                       click([("../../..", "ClickSound"), ("../../..", "TurnOffMap")])])])
    return node("MapView", [fill(), {"type": "NavigationFocus"}, {"type": "MapController"},
                            image(None, color=[0.02, 0.01, 0.03, 0.75], raycast=True)],
                [node("Safe", [fill(), {"type": "SafeArea", "fields": {"minimumMargin": 24}}], [frame])],
                active=False)


def player_interface():
    return {"name": "PlayerInterface", "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 30}},
        {"type": "InterfaceManager", "fields": {
            "playerPanelManager": "PlayerPanel", "faceElements": "FaceElements", "quickPanel": "QuickPanel",
            "panelTimeScale": 0, "joystickAttack": "FaceElements/CombatControls/Safe/AimJoystick",
            "fixedJoystick": "FaceElements/CombatControls/Safe/MovementJoystick",
            "playerButton": "FaceElements/Safe/TopLeft/PlayerButton", "Bars": "FaceElements/Safe/TopLeft/Bars",
            "TavernUI": "FaceElements/Safe/TavernUI", "QuickSlots": "FaceElements/Safe/QuickSlots",
            "mapView": "MapView"}}],
        "children": [face(), quick_panel(), player_panel(), map_view(),
                     # Outside what HideAll hides: the death screen and the low-health glow.
                     {"name": "LowHealthWarning", "template": "player/LowHealthWarning", "overrides": stretched()},
                     {"name": "DeathScreen", "template": "interface/DeathScreen"}]}


def minimap_camera():
    return {"name": "MinimapCamera", "transform": {"position": [0, 0, -10]}, "components": [
        {"type": "Camera", "fields": {"orthographicSize": 12, "backgroundColor": [0.05, 0.04, 0.06, 1],
                                      "cullingMask": MINIMAP_MASK, "targetTexture": "Minimap", "depth": -5}},
        {"type": "MinimapFollow"}]}


def map_icon(name, sprite, pos, scale):
    return {"name": name, "layer": "MinimapIcon", "transform": {"position": list(pos), "scale": [scale, scale]},
            "components": [{"type": "SpriteRenderer", "fields": {"sprite": sprite, "sortingOrder": 1}}]}


def hud_preview():
    fs = flow_scenes
    chest = fs.prop("Chest", "dungeon_objects/chest_shut", (1.1, -0.9))
    chest["layer"] = "EnvObjects"
    chest["components"] += [{"type": "BoxCollider2D", "fields": {"size": [0.9, 0.8], "isTrigger": True}},
                            {"type": "PreviewCounter", "fields": {"actionName": "Open"}}]
    talker = fs.prop("Smith", "tavern_people/smith_idle_10", (-1.0, -0.8))
    talker["layer"] = "EnvObjects"
    talker["components"] += [{"type": "BoxCollider2D", "fields": {"size": [0.8, 1.2], "isTrigger": True}},
                             {"type": "PreviewTalker"}]
    rooms = [map_icon("MapRoom", "ui/map_room_current", (0, 0), 28), map_icon("MapRoomEast", "ui/map_room", (16, 0), 28),
             map_icon("MapRoomNorth", "ui/map_room_reward", (0, 14), 24),
             map_icon("MapDoor", "ui/map_door_h", (8, 0), 10)]
    driver = {"name": "HudPreview", "components": [{"type": "HudPreview", "fields": {
        "wornIds": [100, 130, 138], "bagIds": [105, 117, 139], "quickIds": [154, 157, 159, 168],
        "quickCounts": [3, 2, 1, 1], "healthLoss": 12.6, "manaLoss": 6, "staminaLoss": 9, "experience": 120,
        "effects": ["effects/goblin_poison", "effects/health_regeneration"]}}]}
    objects = [fs.camera(), fs.ambient(0.8), fs.room("Room", "tiles_tavern", fs.box(22, 12, top=3), (-11, -6)),
               fs.torch("Torch0", (-4, 3.1)), fs.torch("Torch1", (4, 3.1)),
               {"name": "Adventurer", "template": "player/Adventurer", "transform": {"position": [0, -1]}},
               chest, talker] + rooms + [
               {"name": "PlayerInterface", "template": "interface/PlayerInterface"},
               {"name": "PauseMenu", "template": "interface/PauseMenu"}, driver]
    return {"objects": objects}


def main():
    write("templates/interface/PlayerInterface.json", player_interface())
    write("templates/interface/MinimapCamera.json", minimap_camera())
    write("scenes/HudPreview.json", hud_preview())


if __name__ == "__main__":
    main()
