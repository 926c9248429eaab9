#!/usr/bin/env python3
"""Writes the menu, tavern and dungeon-level scenes and the flow's interface templates into data/.

The rooms are drawn here as text maps; run it again after changing a map and commit what it writes:
    python3 tools/scenes/flow_scenes.py
"""
import json
import os

from tavern_people import tavern_people, write_controllers

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DATA = os.path.join(ROOT, "data")

WARM = [1, 0.86, 0.62, 1]
LIGHT = [0.95, 0.92, 0.86, 1]
# Every layer but "MinimapIcon" (10): the map's icons are drawn by the minimap's own camera.
MAIN_CAMERA_MASK = 0xFFFFFFFF & ~(1 << 10)


def write(rel, doc):
    path = os.path.join(DATA, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- interface pieces

def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min), "pivot": list(pivot),
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def fill():
    return rect((0, 0), (1, 1), size=(0, 0))


def label(name, key=None, text="", size=30, color=LIGHT, align="MiddleCenter", bold=False, rt=None):
    comps = [rt or fill(), {"type": "Text", "fields": {"text": text, "fontSize": size, "alignment": align,
                                                        "color": color, "bold": bold, "raycastTarget": False}}]
    if key:
        comps.append({"type": "TextLocalizerUI", "fields": {"key": key}})
    return {"name": name, "layer": "UI", "components": comps}


def button(name, key, target, method, height=72, extra=None, interactable=True):
    fields = {"onClick": [{"target": target, "method": method}], "interactable": interactable,
              "colors": {"normalColor": [0.66, 0.62, 0.6, 1], "highlightedColor": [0.95, 0.92, 0.88, 1],
                         "selectedColor": [1, 1, 1, 1], "pressedColor": [0.55, 0.5, 0.46, 1],
                         "disabledColor": [0.4, 0.38, 0.37, 0.7], "colorMultiplier": 1.3}}
    if extra:
        fields.update(extra)
    return {"name": name, "layer": "UI", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [0, height]}},
        {"type": "Image", "fields": {"sprite": "ui/button", "type": "Sliced", "pixelsPerUnitMultiplier": 0.33}},
        {"type": "Button", "fields": fields}],
        "children": [label("Label", key, size=32, color=[1, 0.97, 0.9, 1])]}


def column(name, children, rt, spacing=16, padding=(36, 36, 32, 32)):
    l, r, t, b = padding
    return {"name": name, "layer": "UI", "components": [
        rt, {"type": "VerticalLayoutGroup", "fields": {
            "padding": {"left": l, "right": r, "top": t, "bottom": b}, "spacing": spacing,
            "childControlWidth": True, "childForceExpandWidth": True, "childForceExpandHeight": False}}],
        "children": children}


def window(name, children, size, sprite="ui/panel", pos=(0, 0), active=True, extra_components=()):
    node = {"name": name, "layer": "UI", "components": [
        rect(size=size, pos=pos),
        {"type": "Image", "fields": {"sprite": sprite, "type": "Sliced", "pixelsPerUnitMultiplier": 0.25}}] + list(extra_components),
        "children": children}
    if not active:
        node["active"] = False
    return node


def canvas(name, order, components=(), children=()):
    return {"name": name, "layer": "UI",
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": order}}]
            + list(components), "children": list(children)}


def load_screen():
    return canvas("LoadScreen", 100, children=[
        {"name": "Black", "layer": "UI", "components": [fill(), {"type": "Image", "fields": {"color": [0.03, 0.02, 0.04, 1]}}]},
        {"name": "Ember", "layer": "UI", "components": [
            rect((1, 0), pivot=(1, 0), pos=(-90, 70), size=(48, 48)),
            {"type": "Image", "fields": {"sprite": "icons_items/teleport_stone", "raycastTarget": False}}]},
        label("Loading", "ui_loading", size=40, color=WARM, align="MiddleRight",
              rt=rect((1, 0), pivot=(1, 0), pos=(-160, 70), size=(500, 50)))])


def crossfade():
    return canvas("LevelLoader", 90, components=[
        {"type": "Animator", "fields": {"controller": "Crossfade", "updateMode": "UnscaledTime"}},
        {"type": "LevelLoader"}], children=[
        {"name": "Black", "layer": "UI", "components": [
            fill(), {"type": "Image", "fields": {"color": [0, 0, 0, 1], "raycastTarget": False}}]}])


def prompt(name, action, rt):
    """How to press `action` on the device used last: a key name, or a gamepad glyph."""
    return {"name": name, "layer": "UI", "components": [
        rt, {"type": "ActionPrompt", "fields": {"action": action, "keyText": "Key/Name", "keyCap": "Key",
                                                   "glyph": "Glyph"}}],
        "children": [
            {"name": "Glyph", "layer": "UI", "components": [
                fill(), {"type": "Image", "fields": {"preserveAspect": True, "raycastTarget": False,
                                                     "color": [1, 1, 1, 1]}}]},
            {"name": "Key", "layer": "UI", "components": [
                fill(), {"type": "Image", "fields": {"sprite": "ui/slot", "raycastTarget": False,
                                                     "color": [0.2, 0.14, 0.12, 0.85]}}],
             "children": [label("Name", text="", size=22, color=[1, 0.95, 0.85, 1], bold=True)]}]}


def pause_menu():
    buttons = [
        label("Title", "ui_pause", size=46, color=WARM, bold=True,
              rt={"type": "RectTransform", "fields": {"sizeDelta": [0, 70]}}),
        button("Resume", "ui_pause_resume", "../../../..", "ResumeButton"),
        button("Settings", "ui_pause_settings", "../../../..", "SettingsButton"),
        button("Exit", "ui_pause_exit", "../../../..", "ExitButton"),
    ]
    buttons[1]["children"].append(prompt("Prompt", "Cancel", rect((1, 0.5), pivot=(1, 0.5), pos=(-8, 0), size=(76, 48))))
    panel = {"name": "Panel", "layer": "UI", "active": False, "components": [
        fill(), {"type": "Image", "fields": {"color": [0.02, 0.01, 0.03, 0.6]}},
        {"type": "CanvasGroup"}, {"type": "NavigationFocus"}],
        "children": [window("Window", [column("Buttons", buttons, fill(), spacing=18)], (520, 420))]}
    pause_button = {"name": "PauseButton", "layer": "UI", "components": [
        rect((1, 1), pivot=(1, 1), pos=(-28, -28), size=(84, 84)),
        {"type": "Image", "fields": {"sprite": "ui/button", "type": "Sliced", "pixelsPerUnitMultiplier": 0.33}},
        {"type": "Button", "fields": {"onClick": [{"target": "..", "method": "PauseButton"}],
                                      "navigation": "None"}}],
        "children": [label("Bars", text="II", size=40, color=[1, 0.97, 0.9, 1], bold=True)]}
    return canvas("PauseMenu", 60, components=[
        {"type": "Animator", "fields": {"controller": "PauseMenu", "updateMode": "UnscaledTime"}},
        {"type": "PauseMenu", "fields": {
            "animator": ".", "pauseButton": "PauseButton", "settingsPanel": "interface/SettingsPanel",
            "firstButton": "Panel/Window/Buttons/Resume",
            "survivors": ["PlayerInterface", "AudioManager", "PlayerCamera", "TargetCircle"]}}],
        children=[pause_button, panel])


def small_button(name, target, method, children, width=260, height=56):
    return {"name": name, "layer": "UI", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
                                             "sizeDelta": [width, height]}},
        {"type": "Image", "fields": {"sprite": "ui/button", "type": "Sliced", "pixelsPerUnitMultiplier": 0.33}},
        {"type": "Button", "fields": {"onClick": [{"target": target, "method": method}],
                                      "colors": {"normalColor": [0.66, 0.62, 0.6, 1],
                                                 "highlightedColor": [0.95, 0.92, 0.88, 1],
                                                 "selectedColor": [1, 1, 1, 1], "pressedColor": [0.55, 0.5, 0.46, 1],
                                                 "colorMultiplier": 1.3}}}],
        "children": children}


def row_frame(name, key, control, comps=(), height=58, extra=()):
    return {"name": name, "layer": "UI", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [0, height]}}] + list(comps),
        "children": [label("Label", key, size=30, color=[0.25, 0.16, 0.1, 1], align="MiddleLeft",
                           rt=rect((0, 0), (0.55, 1), size=(0, 0))), control] + list(extra)}


def value_labels(pairs):
    return [label(n, k, text=t, size=28, color=[1, 0.97, 0.9, 1]) for n, k, t in pairs]


def toggle_row(name, key, setting, player=False):
    ctl = small_button("Value", "..", "Next", value_labels([("Off", "ui_settings_off", ""), ("On", "ui_settings_on", "")]))
    fields = {"setting": setting, "kind": "Toggle", "labels": ["Value/Off", "Value/On"]}
    if player:
        fields["playerSetting"] = True
    return row_frame(name, key, ctl, [{"type": "SettingRow", "fields": fields}])


def choice_row(name, key, setting, choices, shown):
    ctl = small_button("Value", "..", "Next", value_labels(shown))
    return row_frame(name, key, ctl, [{"type": "SettingRow", "fields": {
        "setting": setting, "kind": "Choice", "choices": choices, "labels": ["Value/" + n for n, _, _ in shown]}}])


def slider_row(name, key, setting):
    ctl = {"name": "Slider", "layer": "UI", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
                                             "sizeDelta": [260, 30]}},
        {"type": "Slider", "fields": {"fillRect": "FillArea/Fill", "handleRect": "HandleArea/Handle",
                                      "targetGraphic": "HandleArea/Handle", "value": 1,
                                      "onValueChanged": [{"target": "..", "method": "SetValue"}],
                                      "colors": {"selectedColor": [1, 0.78, 0.35, 1],
                                                 "highlightedColor": [1, 0.9, 0.7, 1]}}}],
        "children": [
            {"name": "Background", "layer": "UI", "components": [
                rect((0, 0.25), (1, 0.75), size=(0, 0)), {"type": "Image", "fields": {"color": [0.35, 0.25, 0.2, 1]}}]},
            {"name": "FillArea", "layer": "UI", "components": [rect((0, 0.25), (1, 0.75), size=(-20, 0))],
             "children": [{"name": "Fill", "layer": "UI", "components": [
                 {"type": "RectTransform", "fields": {"sizeDelta": [0, 0]}},
                 {"type": "Image", "fields": {"color": [0.85, 0.45, 0.18, 1], "raycastTarget": False}}]}]},
            {"name": "HandleArea", "layer": "UI", "components": [rect((0, 0), (1, 1), size=(-20, 0))],
             "children": [{"name": "Handle", "layer": "UI", "components": [
                 {"type": "RectTransform", "fields": {"sizeDelta": [22, 0]}},
                 {"type": "Image", "fields": {"color": [0.98, 0.92, 0.8, 1]}}]}]}]}
    return row_frame(name, key, ctl, [{"type": "SettingRow", "fields": {
        "setting": setting, "kind": "Slider", "slider": "Slider"}}])


def binding_row(action):
    ctl = small_button("Value", "..", "Rebind", [
        label("Key", text="", size=28, color=[1, 0.97, 0.9, 1]),
        label("Waiting", "ui_settings_press_key", size=24, color=[1, 0.9, 0.6, 1])], width=240, height=50)
    reset = small_button("Reset", "..", "ResetRow", [label("Glyph", text="\u21ba", size=30, color=[1, 0.97, 0.9, 1])],
                         width=50, height=50)
    reset["components"][0]["fields"]["anchoredPosition"] = [-250, 0]
    return row_frame(action, "ui_action_" + action, ctl, [{"type": "BindingRow", "fields": {
        "action": action, "valueText": "Value/Key", "waiting": "Value/Waiting",
        "notice": "../../KeysNotice"}}], height=56, extra=[reset])


def settings_panel():
    left = [slider_row("Music", "ui_settings_music", "MusicVolume"),
            slider_row("Effects", "ui_settings_effects", "EffectsVolume"),
            slider_row("Shake", "ui_settings_shake", "ShakeStrength"),
            toggle_row("Fullscreen", "ui_settings_fullscreen", "Fullscreen"),
            toggle_row("VSync", "ui_settings_vsync", "VSync"),
            choice_row("FrameRate", "ui_settings_frame_rate", "TargetFrameRate", ["0", "30", "60", "120", "144"],
                       [("Display", "ui_settings_frame_rate_display", "")] +
                       [("Fps" + n, None, n) for n in ["30", "60", "120", "144"]]),
            choice_row("Language", "ui_settings_language", "Language", ["", "en", "ru"],
                       [("Device", "ui_settings_language_device", ""), ("English", None, "English"),
                        ("Russian", None, "Русский")]),
            toggle_row("Keyboard", "ui_settings_keyboard", "isKeyboardAllowed", player=True),
            toggle_row("PauseOnFocus", "ui_settings_pause_on_focus", "PauseOnFocusLoss"),
            toggle_row("DamageNumbers", "ui_settings_damage_numbers", "DamageNumbers"),
            toggle_row("LargeText", "ui_settings_large_text", "LargeText"),
            toggle_row("ColourAid", "ui_settings_colour_aid", "ColourAid"),
            toggle_row("LowHealthWarning", "ui_settings_low_health", "LowHealthWarning")]
    actions = ["Interact", "Talk", "Attack", "Roll", "Ability1", "Ability2", "Ability3", "OpenPanel", "OpenMap"]
    right = [label("KeysTitle", "ui_settings_keys", size=34, color=[0.45, 0.2, 0.1, 1], bold=True,
                   rt={"type": "RectTransform", "fields": {"sizeDelta": [0, 50]}})] + [binding_row(a) for a in actions]
    reset = button("ResetKeys", "ui_settings_reset_keys", "../../..", "ResetBindings", height=60)
    reset["components"][0] = rect((1, 0), pivot=(1, 0), pos=(-60, 40), size=(420, 64))
    close = button("Close", "ui_close", "../../..", "Close", height=60)
    close["components"][0] = rect((0, 0), pivot=(0, 0), pos=(60, 40), size=(420, 64))
    close["children"].append(prompt("Prompt", "Cancel", rect((1, 0.5), pivot=(0, 0.5), pos=(16, 0), size=(76, 52))))
    win = window("Window", [
        label("Title", "ui_settings_title", size=48, color=[0.45, 0.2, 0.1, 1], bold=True,
              rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -30), size=(800, 70))),
        column("Settings", left, rect((0, 1), pivot=(0, 1), pos=(60, -112), size=(700, 768)), spacing=0,
               padding=(0, 0, 0, 0)),
        column("Keys", right, rect((1, 1), pivot=(1, 1), pos=(-60, -110), size=(620, 620)), spacing=4,
               padding=(0, 0, 0, 0)),
        label("KeysNotice", text="", size=24, color=[0.6, 0.12, 0.08, 1],
              rt=rect((1, 0), pivot=(1, 0), pos=(-60, 112), size=(620, 40))),
        {"name": "Buttons", "layer": "UI", "components": [fill()], "children": [close, reset]}],
        (1500, 1030), sprite="ui/panel_parchment")
    return canvas("SettingsPanel", 80, components=[{"type": "SettingsPanel"}, {"type": "NavigationFocus"}],
                  children=[{"name": "Shade", "layer": "UI", "components": [
                      fill(), {"type": "Image", "fields": {"color": [0.02, 0.01, 0.03, 0.65]}}]}, win])


def managers():
    return {"name": "Managers", "children": [
        {"name": "LevelManager", "components": [{"type": "LevelManager", "fields": {
            "LoadScreen": "LoadScreen", "LoadsToAds": 4}}],
         "children": [{"name": "LoadScreen", "template": "interface/LoadScreen"}]},
        {"name": "AccountManager", "components": [{"type": "AccountManager"}]},
        {"name": "SettingsManager", "components": [{"type": "SettingsManager"}]},
        {"name": "AudioManager", "components": [{"type": "AudioManager"}]},
        {"template": "items/Catalogue"},
        {"name": "Pickups", "components": [{"type": "DungeonPickups"}]},
        {"template": "traits/TraitsCatalogue"},
        {"name": "RunRecorder", "components": [{"type": "RunRecorder"}]},
    ]}


# ---------------------------------------------------------------- rooms

FLOORS = ["floor_0", "floor_1", "floor_2", "floor_3"]


def room(name, sheet, rows, origin):
    """`rows`: '#' wall top, 'W' wall face, '.' floor, ' ' nothing. Returns the tiles and the walls."""
    palette = [f"{sheet}/{f}" for f in FLOORS] + [f"{sheet}/wall_0", f"{sheet}/wall_1", f"{sheet}/wall_top"]
    tiles, walls = [], []
    for y, row in enumerate(rows):
        t, w = "", ""
        for x, c in enumerate(row):
            if c == "#":
                t += "6"
                w += "#"
            elif c == "W":
                t += "4" if (x * 7 + y * 3) % 5 else "5"
                w += "#"
            elif c == ".":
                t += str((x * 13 + y * 7 + (x * y) % 3) % 4)
                w += "."
            else:
                t += " "
                w += "."
        tiles.append(t)
        walls.append(w)
    return {"name": name, "layer": "Wall", "transform": {"position": list(origin)}, "components": [
        {"type": "TileLayer", "fields": {"tileSprites": palette, "rows": tiles, "sortingLayer": "Floor",
                                         "sortingOrder": -100}},
        {"type": "WallGridCollider2D", "fields": {"cellSize": [1, 1], "rows": walls}}]}


def box(w, h, top=2):
    rows = ["#" * w]
    for i in range(top - 1):
        rows.append("#" + "W" * (w - 2) + "#")
    for i in range(h - top - 1):
        rows.append("#" + "." * (w - 2) + "#")
    rows.append("#" * w)
    return rows


def prop(name, sprite, pos, order=5, anim=None):
    comps = [{"type": "SpriteRenderer", "fields": {"sprite": sprite, "sortingOrder": order}}]
    if anim:
        comps.append({"type": "Animator", "fields": {"controller": anim}})
    return {"name": name, "transform": {"position": list(pos)}, "components": comps}


def torch(name, pos, color=(1, 0.72, 0.42), look=("furniture/torch_4", "Torch")):
    t = prop(name, look[0], pos, order=6, anim=look[1])
    t["children"] = [{"name": "Light", "transform": {"position": [0, 0.6]}, "components": [
        {"type": "Light2D", "fields": {"color": list(color), "intensity": 1.5, "pointLightOuterRadius": 6,
                                       "pointLightInnerRadius": 0.6}},
        {"type": "LightFlicker", "fields": {"minIntensity": 1.25, "maxIntensity": 1.7, "interval": 0.09}}]}]
    return t


def camera(pos=(0, 0), bg="#0C0A10"):
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [pos[0], pos[1], -10]},
            "components": [{"type": "Camera", "fields": {"orthographicSize": 5.625, "backgroundColor": bg,
                                                         "pixelPerfect": True, "cullingMask": MAIN_CAMERA_MASK}}]}


def ambient(intensity):
    return {"name": "Ambient", "components": [{"type": "Light2D", "fields": {"lightType": "Global",
                                                                             "intensity": intensity}}]}


def start_point(pos):
    return {"name": "StartPoint", "transform": {"position": list(pos)}, "components": [{"type": "StartPoint"}]}


def level_trigger(name, target, kind, pos, size, sprite=None, anim=None, arrive=(0, 0)):
    comps = [{"type": "BoxCollider2D", "fields": {"size": list(size), "isTrigger": True}},
             {"type": "NextLevelTrigger", "fields": {"nextLevel": target, "type": kind,
                                                     "NextLevelposition": list(arrive)}}]
    node = {"name": name, "layer": "Interaction", "transform": {"position": list(pos)}, "components": comps}
    if sprite:
        node["children"] = [prop("Look", sprite, (0, 0), order=4, anim=anim)]
    return node


def play_scene(objects, cam=(0, 0), light=0.45):
    return {"objects": [camera(cam), ambient(light)] + objects + [
        {"name": "LevelLoader", "template": "interface/Crossfade"},
        {"name": "PauseMenu", "template": "interface/PauseMenu"}]}


def tavern(start_recruit):
    rows = box(20, 11, top=3)
    objs = [room("Room", "tiles_tavern", rows, (-10, -5.5)), start_point((-7.5, 1.2))]
    objs += [torch("Torch0", (-5, 3.1)), torch("Torch1", (0.5, 3.1)), torch("Torch2", (4.5, 3.1)),
             torch("Torch3", (9, 3.1))]
    objs += [prop("Fireplace", "furniture/fireplace_0", (-2.5, 2.6), order=4, anim="Fireplace"),
             prop("BarShelf", "furniture/bar_shelf", (7, 2.6), order=3),
             prop("BarLeft", "furniture/bar_left", (5.5, 0.8)), prop("BarMid0", "furniture/bar_mid", (6.5, 0.8)),
             prop("BarMid1", "furniture/bar_mid", (7.5, 0.8)), prop("BarRight", "furniture/bar_right", (8.5, 0.8)),
             prop("Keg", "furniture/keg", (8.6, 2.0)),
             prop("Rug", "furniture/rug", (0, -1.2), order=1),
             prop("Table0", "furniture/table_round_set", (-5.5, -1.2)), prop("Table1", "furniture/table_round_set", (-7, -3.6)),
             prop("LongTable", "furniture/table_long", (3, -3)), prop("Bench", "furniture/bench", (3, -3.9)),
             prop("Barrel0", "furniture/barrel", (-9, -1.5)), prop("Barrel1", "furniture/barrel", (-9, -2.4)),
             prop("Crates", "furniture/crate_stack", (9, -3.9)), prop("Sack", "furniture/sack", (8, -4.2)),
             prop("Notice", "furniture/notice_board", (2, 2.6), order=3),
             prop("Plant", "furniture/plant", (-9, -4.3))]
    objs += tavern_people(start_recruit)
    if start_recruit:
        objs += recruitment()
    # The cellar door in the north wall leads down to the first level.
    objs += [prop("DoorFrame", "tiles_tavern/door_frame_n", (-7.5, 2.5), order=3),
             prop("Door", "tiles_tavern/door_ns_open", (-7.5, 2.5), order=2),
             level_trigger("CellarDoor", "DB1", "door", (-7.5, 2.3), (1.4, 0.6))]
    return play_scene(objs, light=0.5)


POOLS = {"Start": "PossibleStartRooms", "Normal": "PossibleNormalRooms", "Hub": "PossibleHubRooms",
         "Reward": "PossibleRewardRooms", "Shop": "PossibleShopRooms", "Event": "PossibleEventRooms",
         "Boss": "PossibleBossRooms"}


def recruitment():
    """The master's recruitment book (traits/RecruitBook), the spot where the recruit appears, and the player
    interface the book shows on confirmation."""
    return [{"name": "RecruitSpot", "transform": {"position": [-2.5, -0.4]}},
            {"name": "PlayerInterface", "template": "interface/PlayerInterface", "active": False},
            {"name": "RecruitBook", "template": "traits/RecruitBook", "overrides": {"": {"TraitsGenerator": {
                "Interface": "../PlayerInterface", "spawnPoint": "../RecruitSpot"}}}}]


def generator(theme, room_num):
    """The level's rooms, placed from the room maps of data/rooms/<theme> when the scene starts; each map
    joins the pool of its own room kind."""
    fields = {pool: [] for pool in POOLS.values()}
    folder = os.path.join(DATA, "rooms", theme)
    for f in sorted(os.listdir(folder)):
        if f.endswith(".json"):
            with open(os.path.join(folder, f), encoding="utf-8") as fh:
                kind = json.load(fh)["components"]["PhysicalRoom"].get("roomType", "Normal")
            fields[POOLS[kind]].append("rooms/%s/%s" % (theme, f[:-5]))
    fields["dungeonName"] = "Banner/DungeonName"
    return {"name": "Dungeon", "components": [{"type": "RoomGraph", "fields": {"RoomNum": room_num}},
                                              {"type": "SpawnLogic", "fields": fields}],
            "children": [banner(theme)]}


def banner(theme):
    """The level's name across the top of the screen for a moment when the rooms stand."""
    tab = window("Tab", [label("Name", "dungeon_" + theme, size=44, color=WARM, bold=True)], (760, 120),
                 pos=(0, -150), active=False)
    tab["components"][0] = rect((0.5, 1), pivot=(0.5, 1), pos=(0, -210), size=(760, 120))
    return canvas("Banner", 20, children=[
        {"name": "DungeonName", "layer": "UI",
         "components": [fill(), {"type": "DungeonName", "fields": {"Name": theme, "DisplayTime": 2.5,
                                                                  "label": "../Tab/Name", "DisplayTab": "../Tab"}}]},
        tab])


# The main camera leaves the minimap's marks to the minimap.
SEEN = ["Default", "IgnoreRaycast", "UI", "Player", "Wall", "EnvObjects", "Enemy",
        "Door", "Projectile", "Interaction"]


def dungeon(name, room_num, ambient_light, clips):
    objs = [{"name": "MainCamera", "template": "player/MainCamera",
             "overrides": {".": {"Camera": {"cullingMask": SEEN}}}},
            ambient(ambient_light),
            {"name": "StartPoint", "transform": {"position": [0, -1]},
             "components": [{"type": "PlayerFallback", "fields": {"templates": ["player/Adventurer", "interface/CombatControls"],
                                                                  "strength": 9, "agility": 6, "intelligence": 3}},
                            {"type": "StartPoint"}]},
            # The fought room's grid: each room's entry trigger moves it onto the room and rescans it.
            {"name": "PathGrid", "components": [{"type": "NavGrid", "fields": {
                "center": [0, 0], "width": 60, "depth": 48, "nodeSize": 0.5, "collisionRadius": 0.35,
                "obstacleLayers": ["Wall"]}}]},
            {"name": "Music", "components": [{"type": "DungeonMusic", "fields": {"BattleClips": clips}}]},
            generator(name, room_num)]
    return {"objects": objs + [{"name": "LevelLoader", "template": "interface/Crossfade"},
                               {"name": "PauseMenu", "template": "interface/PauseMenu"}]}


def hub():
    # A stone yard before the tavern's front; its door leads inside.
    yard = ["#" * 20] + ["#" + "." * 18 + "#" for _ in range(9)] + ["#" * 20]
    front = ["WWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWWW"]
    facade = room("Facade", "tiles_tavern", front, (-10, 3.5))
    facade["components"][1]["fields"]["rows"] = ["#" * 20, "#" * 20]
    objs = [room("Yard", "tiles_db1", yard, (-10, -5.5)), facade, start_point((-6, -2)),
            torch("Torch0", (-3, 4.2)), torch("Torch1", (7, 4.2)),
            prop("Crates", "furniture/crate_stack", (-8.5, 2.4)), prop("Barrel0", "furniture/barrel", (8.5, 2.4)),
            prop("Barrel1", "furniture/barrel", (7.8, 2.3)), prop("Sign", "furniture/notice_board", (-5.5, 2.5), order=3),
            prop("Cart", "furniture/table_long", (-7, -3.5)), prop("Sack", "furniture/sack", (5, -3.8)),
            prop("Plant0", "furniture/plant", (0.2, 2.4)), prop("Plant1", "furniture/plant", (3.8, 2.4)),
            prop("TavernDoor", "tiles_tavern/door_frame_n", (2, 3.5), order=3),
            prop("DoorLeaf", "tiles_tavern/door_ns_shut", (2, 3.5), order=2),
            level_trigger("ToTavern", "Tavern", "door", (2, 3.2), (1.6, 0.8))]
    return play_scene(objs, light=0.6)


def tutorial():
    rows = box(22, 12, top=3)
    objs = [room("Room", "tiles_tavern", rows, (-11, -6)),
            torch("Torch0", (-6, 3.1)), torch("Torch1", (0, 3.1)), torch("Torch2", (6, 3.1)),
            prop("Fireplace", "furniture/fireplace_0", (-3, 3.0), order=4, anim="Fireplace"),
            prop("Table", "furniture/table_round_set", (-6, -4)), prop("Bookshelf", "furniture/bookshelf", (8, 2.6), order=3),
            prop("Mentor", "tavern_people/mentor_idle_74", (-1, -0.6), order=6),
            {"name": "Doll", "tag": "Doll", "layer": "Player", "transform": {"position": [-6, -2]},
             "components": [{"type": "SpriteRenderer", "fields": {"sprite": "adventurer/idle_0", "sortingOrder": 10}},
                            {"type": "Animator", "fields": {"controller": "Doll"}},
                            {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
                            {"type": "CircleCollider2D", "fields": {"radius": 0.3}}]},
            prop("DoorFrame", "tiles_tavern/door_frame_ew", (10.5, -2), order=3),
            {"name": "ToStartTavern", "layer": "Interaction", "transform": {"position": [5.5, -2]},
             "components": [{"type": "BoxCollider2D", "fields": {"size": [0.8, 2], "isTrigger": True}},
                            {"type": "NextLevelLoader"}]},
            {"name": "Cutscenes", "components": [{"type": "CutsceneManager", "fields": {
                "timelineSequence": ["Walk", "Exit"]}}],
             "children": [
                 {"name": "Walk", "components": [{"type": "PlayableDirector", "fields": {
                     "playableAsset": "IntroWalk", "playOnAwake": False}}]},
                 {"name": "Exit", "components": [{"type": "PlayableDirector", "fields": {
                     "playableAsset": "IntroExit", "playOnAwake": False}}]}]}]
    return {"objects": [camera(), ambient(0.45)] + objs + [{"name": "LevelLoader", "template": "interface/Crossfade"}]}


def build_notes():
    """The version in a corner, and the once-only word that the last run crashed."""
    version = {"name": "Version", "layer": "UI", "components": [
        rect((1, 0), pivot=(1, 0), pos=(-24, 14), size=(520, 40)),
        {"type": "Text", "fields": {"text": "", "fontSize": 22, "color": [0.85, 0.78, 0.7, 0.7],
                                    "alignment": "LowerRight", "raycastTarget": False}},
        {"type": "VersionLabel"}]}
    crash = {"name": "CrashNotice", "layer": "UI", "components": [
        rect((0.5, 1), pivot=(0.5, 1), pos=(0, -215), size=(1500, 90)),
        {"type": "Image", "fields": {"color": [0.3, 0.18, 0.05, 0.85]}},
        {"type": "CrashNotice", "fields": {"reportFile": "File"}}],
        "children": [label("Line", "ui_menu_crash_notice", size=28, color=[1, 0.9, 0.75, 1],
                           rt=rect((0, 0.5), (1, 1), size=(-40, 0))),
                     label("File", text="", size=22, color=[1, 0.95, 0.9, 1],
                           rt=rect((0, 0), (1, 0.5), size=(-40, 0)))]}
    return [version, crash]


def menu():
    bg = room("Room", "tiles_tavern", box(22, 12, top=3), (-11, -6))
    buttons = [
        button("Continue", "ui_menu_continue", "../../..", "ResumeGame", interactable=False),
        button("NewGame", "ui_menu_new_game", "../../..", "NewGame"),
        button("Settings", "ui_pause_settings", "../../..", "OpenSettings"),
        button("Quit", "ui_menu_quit", "../../..", "ExitGame"),
    ]
    book = {"name": "Book", "layer": "UI", "components": [
        rect(pos=(0, -90), size=(880, 600)), {"type": "Image", "fields": {"sprite": "ui/book"}},
        {"type": "NavigationFocus"}],
        "children": [column("Buttons", buttons, rect(pos=(200, 0), size=(380, 440)), spacing=22, padding=(0, 0, 20, 20)),
                     label("Tagline", "ui_menu_tagline", size=28, color=[0.3, 0.2, 0.14, 1],
                           rt=rect(pos=(-210, 20), size=(340, 300)))]}
    confirm = window("ConfirmWindow", [
        label("Question", "ui_menu_confirm_new_game", size=32, color=[0.25, 0.16, 0.1, 1],
              rt=rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -40), size=(-80, 150))),
        {"name": "Buttons", "layer": "UI", "components": [
            rect((0, 0), (1, 0), pivot=(0.5, 0), pos=(0, 40), size=(-120, 80)),
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 40, "childControlWidth": True,
                                                         "childControlHeight": True,
                                                         "childForceExpandWidth": True}}],
         "children": [button("Accept", "ui_confirm", "../..", "StartNewGame"),
                      button("Back", "ui_back", "../../..", "OpenBook")]}],
        (820, 330), sprite="ui/panel_parchment", pos=(0, -90), active=False,
        extra_components=[{"type": "ConfirmWindow"}, {"type": "NavigationFocus"}])
    error = {"name": "RecordError", "layer": "UI", "active": False, "components": [
        rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(1500, 90)),
        {"type": "Image", "fields": {"color": [0.35, 0.06, 0.05, 0.85]}}],
        "children": [label("Line", "ui_menu_record_unreadable", size=28, color=[1, 0.85, 0.8, 1],
                           rt=rect((0, 0.5), (1, 1), size=(-40, 0))),
                     label("File", text="", size=24, color=[1, 0.95, 0.9, 1],
                           rt=rect((0, 0), (1, 0.5), size=(-40, 0)))]}
    ui = canvas("MenuCanvas", 20, components=[{"type": "MainMenu", "fields": {
        "characterTemplates": ["player/Adventurer"], "playerInterface": "interface/PlayerInterface",
        "resumeButton": "Book/Buttons/Continue", "confirmWindow": "ConfirmWindow", "mainMenuPanel": "Book",
        "recordErrorLine": "RecordError", "recordErrorFile": "RecordError/File",
        "settingsPanel": "interface/SettingsPanel"}}], children=[
        {"name": "Shade", "layer": "UI", "components": [fill(), {"type": "Image", "fields": {
            "color": [0.02, 0.01, 0.03, 0.45], "raycastTarget": False}}]},
        label("Title", text="Ember Hollow", size=110, color=WARM, bold=True,
              rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -50), size=(1400, 140))),
        book, confirm, error] + build_notes()
        + [{"name": "RunHistory", "template": "interface/RunHistory"}])  # the "Runs" button and its window
    return {"objects": [{"name": "Managers", "template": "core/Managers"}, camera(), ambient(0.4), bg,
                        torch("Torch0", (-7, 3.1)), torch("Torch1", (7, 3.1)),
                        prop("Fireplace", "furniture/fireplace_0", (0, 3.0), order=4, anim="Fireplace"),
                        ui]}


def main():
    write("templates/interface/LoadScreen.json", load_screen())
    write("templates/interface/Crossfade.json", crossfade())
    write("templates/interface/PauseMenu.json", pause_menu())
    write("templates/interface/SettingsPanel.json", settings_panel())
    write("templates/core/Managers.json", managers())
    write("scenes/Menu.json", menu())
    write_controllers(write)
    write("scenes/Tavern.json", tavern(False))
    write("scenes/StartTavern.json", tavern(True))
    write("scenes/TutorialTavern.json", tutorial())
    write("scenes/Hub.json", hub())
    write("scenes/DB1.json", dungeon("DB1", 8, 0.35, ["CombatMusic1", "CombatMusic2"]))
    write("scenes/DB2.json", dungeon("DB2", 10, 0.3, ["CombatMusic1", "CombatMusic2"]))
    write("scenes/DB3.json", dungeon("DB3", 12, 0.28, ["BossMusic"]))

if __name__ == "__main__":
    main()
