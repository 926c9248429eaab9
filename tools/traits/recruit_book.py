#!/usr/bin/env python3
"""Writes the recruitment book (data/templates/traits/RecruitBook.json), the stats window of the player
panel (data/templates/interface/StatsWindow.json) and the traits panel (data/templates/traits/TraitsPanel.json).
The six trait lists of the book are set here. Run it again after a change and commit what it writes:
    python3 tools/traits/recruit_book.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenes"))
from flow_scenes import ambient, box, button, fill, label, prop, rect, room, torch, write  # noqa: E402

INK = [0.24, 0.15, 0.09, 1]
FADED = [0.42, 0.3, 0.2, 1]

# Favourable (P) and unfavourable (N) traits in tiers 6, 4 and 2: every trait in one list, each list of at
# least three groups.
LISTS = {
    "P_Traits_6": ["Tough", "Runner", "Woodcutter", "Swordsman", "Loan", "FiveHead", "Jugernaut"],
    "P_Traits_4": ["EagleEye", "Hunter", "Pyromaniac", "Cloak", "Clumsy", "Mad", "BeatenAsAChild", "DwarvenCurse",
                   "ParryMaster"],
    "P_Traits_2": ["Concentrated", "ExpandedMind", "PerfectVision", "DenseBlood", "Flamingheart", "Rock", "PassingBy"],
    "N_Traits_6": ["Dystrophic", "Idiot", "Retarded", "NoBackPack", "Nudist", "Lame"],
    "N_Traits_4": ["CantShoot", "DoesNotKnowNumbers", "InjuredHands", "Fragile", "Restless", "WasNotAccepted"],
    "N_Traits_2": ["Smoker", "ThreeHead", "Absent", "CoagulationDisorder", "Immunodeficiency", "Addicted"],
}

NAMES = ["Matilda", "Alice", "Emma", "Eva", "Rose", "William", "John", "Robert", "Henry", "Ralph", "Thomas",
         "Walter", "Roger", "Hugh"]


def node(name, comps, children=(), active=True):
    n = {"name": name, "layer": "UI", "components": comps, "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(name, sprite, rt, color=(1, 1, 1, 1), active=True, preserve=True):
    return node(name, [rt, {"type": "Image", "fields": {"sprite": sprite, "color": list(color),
                                                         "preserveAspect": preserve, "raycastTarget": False}}],
                active=active)


def calls(*pairs):
    return [{"target": t, "method": m} for t, m in pairs]


def small(name, sprite, target, method, rt):
    """A square icon button (plus, minus, arrows)."""
    return node(name, [rt, {"type": "Image", "fields": {"sprite": sprite, "preserveAspect": True}},
                       {"type": "Button", "fields": {"onClick": calls((target, method)), "colors": {
                           "normalColor": [0.85, 0.8, 0.75, 1], "highlightedColor": [1, 1, 1, 1],
                           "selectedColor": [1, 0.78, 0.35, 1], "pressedColor": [0.6, 0.55, 0.5, 1],
                           "disabledColor": [0.5, 0.5, 0.5, 0.5], "colorMultiplier": 1.2}}}])


def placed(b, pos, size):
    b["components"][0] = rect(pos=pos, size=size)
    return b


def wide_button(name, key, target_calls, pos, size=(240, 72)):
    b = button(name, key, "", "")
    b["components"][2]["fields"]["onClick"] = target_calls
    # The focused button glows warm, so keyboard and gamepad players see where they are.
    b["components"][2]["fields"]["colors"]["selectedColor"] = [1, 0.78, 0.35, 1]
    return placed(b, pos, size)


def page(name, left, right, active):
    return node(name, [fill()], [
        node("Left", [rect(pos=(-318, 0), size=(540, 780))], left),
        node("Right", [rect(pos=(318, 0), size=(540, 780))], right)], active=active)


def trait_slot(i, y):
    return node(f"Slot{i}", [rect(pos=(0, y), size=(540, 210)), {"type": "TraitSlot", "fields": {
        "TradeNum": i, "_name": "Name", "_description": "Description", "traitsGenerator": "../../../.."}}], [
        image("Icon", "ui/slot", rect((0, 0.5), pivot=(0, 0.5), pos=(0, 20), size=(96, 96))),
        label("Name", size=34, color=INK, align="MiddleLeft", bold=True,
              rt=rect((0, 1), (1, 1), pivot=(0, 1), pos=(118, -18), size=(-118, 50))),
        label("Description", size=24, color=FADED, align="UpperLeft",
              rt=rect((0, 1), (1, 1), pivot=(0, 1), pos=(118, -72), size=(-118, 130)))])


# From a button on a page up to the book: Right -> Stage -> Book -> the root.
ROOT = "../../../.."


def stage1():
    left = [label("Title", "ui_recruit_title", size=46, color=INK, bold=True,
                  rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(540, 70)))]
    left += [trait_slot(i, 160 - i * 230) for i in range(3)]
    right = [label("Traits", "ui_traits", size=40, color=INK, bold=True,
                   rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(540, 70))),
             label("Intro", "ui_recruit_intro", size=30, color=FADED, align="UpperLeft",
                   rt=rect(pos=(0, 110), size=(500, 320))),
             label("Level", text="", size=30, color=INK, bold=True, rt=rect(pos=(0, -130), size=(520, 170))),
             wide_button("Next", "ui_next", calls((ROOT, "TurnOFFStage1"), (ROOT, "TurnONStage2"),
                                                  (ROOT, "FlipSound")), (0, -300))]
    return page("Stage1", left, right, True)


ATTRS = [("Strength", "ui_strength", "IncrementStrength", "DecStrength", "StrengthPoint", "StrengthChain"),
         ("Agility", "ui_agility", "IncrementAgility", "DecAgility", "AgilityPoint", "AgilityChain"),
         ("Intelligence", "ui_intelligence", "IncrementIntelligence", "DecIntelligence", "IntelligencePoint",
          "IntChain")]

DERIVED = [("MaxHP", "ui_max_health"), ("PhysicalCrit", "ui_physical_crit"), ("PhResistance", "ui_bleed_resist"),
           ("MaxSP", "ui_max_stamina"), ("SPRegen", "ui_stamina_regen"), ("CritChance", "ui_crit_chance"),
           ("Evade", "ui_evade_chance"), ("MaxMP", "ui_max_mana"), ("MPRegen", "ui_mana_regen"),
           ("ElementalResist", "ui_elemental_resist"), ("MagicalCrit", "ui_magical_crit")]


def attribute_row(name, key, inc, dec, y, owner):
    return node(name, [rect(pos=(0, y), size=(520, 90))], [
        label("Label", key, size=32, color=INK, align="MiddleLeft", rt=rect((0, 0.5), pivot=(0, 0.5), size=(250, 60))),
        small("Minus", "ui/button_minus", owner, dec, rect(pos=(80, 0), size=(64, 64))),
        label("Value", text="0", size=36, color=INK, bold=True, rt=rect(pos=(160, 0), size=(90, 60))),
        small("Plus", "ui/button_plus", owner, inc, rect(pos=(240, 0), size=(64, 64))),
        image("Chain", "ui/chain", rect(pos=(160, 0), size=(300, 100)), active=False)])


def points_panel(owner, title_key, save_key=None, save_calls=None, size=(540, 780)):
    """The attribute rows and the derived values: returns (left children, right children, PointsManager
    fields). `owner` is the path from a row's buttons to the object that holds the PointsManager."""
    left = [label("Title", title_key, size=42, color=INK, bold=True,
                  rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(540, 70))),
            node("PointsRow", [rect(pos=(0, 250), size=(520, 70))], [
                label("Label", "ui_points", size=32, color=FADED, align="MiddleLeft",
                      rt=rect((0, 0.5), pivot=(0, 0.5), size=(300, 60))),
                label("Value", text="3", size=38, color=INK, bold=True, rt=rect(pos=(160, 0), size=(120, 60)))])]
    for i, (name, key, inc, dec, _, _) in enumerate(ATTRS):
        left.append(attribute_row(name, key, inc, dec, 130 - i * 120, owner))
    right = []
    for i, (field, key) in enumerate(DERIVED):
        y = 330 - i * 52
        right.append(node(field, [rect(pos=(0, y), size=(520, 48))], [
            label("Label", key, size=24, color=FADED, align="MiddleLeft", rt=rect((0, 0.5), pivot=(0, 0.5), size=(420, 44))),
            label("Value", text="0", size=28, color=INK, bold=True, align="MiddleRight",
                  rt=rect((1, 0.5), pivot=(1, 0.5), size=(100, 44)))]))
    return left, right


def points_fields(left, right, generator):
    f = {"PointsAvailable": 3, "Points": f"{left}/PointsRow/Value"}
    for name, _, _, _, value_field, chain in ATTRS:
        f[value_field] = f"{left}/{name}/Value"
        f[chain] = f"{left}/{name}/Chain"
    for field, _ in DERIVED:
        f[field] = f"{right}/{field}/Value"
    if generator:
        f["generator"] = generator
    return f


def stage2():
    left, right = points_panel("../../..", "ui_attributes")
    right += [wide_button("Back", "ui_back", calls((ROOT, "TurnOFFStage2"), (ROOT, "TurnONStage1"), (ROOT, "FlipSound")),
                          (-135, -340), (230, 72)),
              wide_button("Next", "ui_next", calls((ROOT, "TurnOFFStage2"), (ROOT, "TurnONStage3"), (ROOT, "FlipSound")),
                          (135, -340), (230, 72))]
    st = page("Stage2", left, right, False)
    st["components"].append({"type": "PointsManager", "fields": points_fields("Left", "Right", "../..")})
    return st


def stage3():
    left = [label("Title", "ui_recruit_look", size=42, color=INK, bold=True,
                  rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(540, 70))),
            image("Avatar", "adventurer_skins/rookie_0", rect(pos=(0, 40), size=(320, 320))),
            small("Prev", "ui/button_left", "../..", "PrevSkin", rect(pos=(-150, -220), size=(84, 84))),
            small("NextSkin", "ui/button_right", "../..", "NextSkin", rect(pos=(150, -220), size=(84, 84)))]
    field = node("NameField", [rect(pos=(0, 120), size=(480, 80)),
                               {"type": "Image", "fields": {"sprite": "ui/panel_parchment", "type": "Sliced",
                                                            "pixelsPerUnitMultiplier": 0.25}},
                               {"type": "InputField", "fields": {"textComponent": "Text", "placeholder": "Placeholder",
                                                                 "characterLimit": 20,
                                                                 "caretColor": [0.2, 0.12, 0.08, 1]}}], [
        label("Text", text="", size=36, color=INK, align="MiddleLeft", rt=rect((0, 0), (1, 1), size=(-64, 0))),
        label("Placeholder", "ui_name", size=36, color=[0.45, 0.35, 0.28, 0.6], align="MiddleLeft",
              rt=rect((0, 0), (1, 1), size=(-64, 0)))])
    right = [label("Title", "ui_name", size=42, color=INK, bold=True,
                   rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -10), size=(540, 70))), field,
             wide_button("Back", "ui_back", calls((ROOT, "TurnOFFStage3"), (ROOT, "TurnONStage2"), (ROOT, "FlipSound")),
                         (-135, -300), (230, 72)),
             wide_button("Confirm", "ui_recruit_confirm", calls((ROOT, "CloseMenu")), (135, -300), (230, 72))]
    st = page("Stage3", left, right, False)
    st["components"].append({"type": "CharacterSkinCreator", "fields": {"avatar": "Left/Avatar"}})
    return st


def recruit_book():
    generator = {"Player": "player/Adventurer", "pointsManager": "Book/Stage2", "namesGenerator": "",
                 "_currentName": "Book/Stage3/Right/NameField", "skinCreator": "Book/Stage3",
                 "confirmButton": "Book/Stage3/Right/Confirm",
                 "levelText": "Book/Stage1/Right/Level", "startGold": [100, 240, 400, 600, 850],
                 "confirmWait": 0.1}
    generator.update({k: [f"traits/{t}" for t in v] for k, v in LISTS.items()})
    return {"name": "RecruitBook", "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 25}},
        {"type": "TraitsGenerator", "fields": generator},
        {"type": "NamesGenerator", "fields": {"Names": NAMES}},
        {"type": "TraitsStageControll", "fields": {"Stage1": "Book/Stage1", "Stage2": "Book/Stage2",
                                                   "Stage3": "Book/Stage3",
                                                   "focus1": "Book/Stage1/Right/Next",
                                                   "focus2": "Book/Stage2/Left/Strength/Plus",
                                                   "focus3": "Book/Stage3/Right/Confirm"}},
        {"type": "NavigationFocus"}],
        "children": [
            node("Shade", [fill(), {"type": "Image", "fields": {"color": [0.02, 0.01, 0.03, 0.5],
                                                                 "raycastTarget": False}}]),
            node("Book", [rect(pos=(0, -10), size=(1440, 980)), {"type": "Image", "fields": {"sprite": "ui/book"}}],
                 [stage1(), stage2(), stage3()])]}


def stats_window():
    """The points window of the player panel: the same panel without a generator (floors the adventurer's
    values, a save button)."""
    left, right = points_panel("../../../..", "ui_attributes")
    right.append(wide_button("Save", "ui_save_points", calls(("../../..", "SaveChanges")), (0, -300), (260, 72)))
    fields = points_fields("Pages/Left", "Pages/Right", None)
    fields["SaveBtn"] = "Pages/Right/Save"
    fields["PointsAvailable"] = 0
    return {"name": "StatsWindow", "layer": "UI", "components": [
        rect(size=(1200, 820)),
        {"type": "Image", "fields": {"sprite": "ui/panel_parchment", "type": "Sliced", "pixelsPerUnitMultiplier": 0.25}},
        {"type": "PointsManager", "fields": fields}],
        "children": [node("Pages", [fill()], [
            node("Left", [rect(pos=(-300, 0), size=(540, 780))], left),
            node("Right", [rect(pos=(300, 0), size=(540, 780))], right)])]}


def traits_panel():
    """Three TraitSlotUIs: each shows the adventurer's trait of its place when the panel shows."""
    slots = []
    for i in range(3):
        slots.append(node(f"TraitSlot{i}", [rect(pos=(0, 190 - i * 190), size=(720, 170)),
                                            {"type": "TraitSlotUI", "fields": {"icon": "Icon", "traitName": "Name",
                                                                               "briefDescription": "Brief"}}], [
            image("Icon", "ui/slot", rect((0, 0.5), pivot=(0, 0.5), pos=(20, 0), size=(110, 110))),
            label("Name", size=34, color=INK, bold=True, align="MiddleLeft",
                  rt=rect((0, 1), (1, 1), pivot=(0, 1), pos=(150, -20), size=(-170, 50))),
            label("Brief", size=28, color=FADED, align="UpperLeft",
                  rt=rect((0, 1), (1, 1), pivot=(0, 1), pos=(150, -76), size=(-170, 80)))]))
    return {"name": "TraitsPanel", "layer": "UI", "components": [
        rect(size=(760, 640)),
        {"type": "Image", "fields": {"sprite": "ui/panel_parchment", "type": "Sliced", "pixelsPerUnitMultiplier": 0.25}}],
        "children": [label("Title", "ui_traits", size=40, color=INK, bold=True,
                           rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(700, 60)))] + slots}


def player_interface():
    """Until the head-up display's own interface lands: a canvas holding the inventory screen, which the
    character manager (gold, equipment, the save's source) needs, kept out of sight."""
    return {"name": "PlayerInterface", "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 30}}],
        "children": [node("Hidden", [fill(), {"type": "CanvasGroup", "fields": {
            "alpha": 0, "interactable": False, "blocksRaycasts": False}}],
            [{"name": "InventoryScreen", "template": "interface/InventoryScreen"}])]}


COMBAT = [("Name", None), ("Level", "ui_level"), ("physicalDamagePoints", "ui_physical_damage"),
          ("magicDamagePoints", "ui_magic_damage"), ("physicalProtectionPoints", "ui_physical_protection"),
          ("magicProtectionPoints", "ui_magic_protection"), ("AttackSpeed", "ui_attack_speed"),
          ("CastSpeed", "ui_cast_speed"), ("MovementSpeed", "ui_movement_speed")]


def combat_stats():
    """The adventurer's combat statistics (StatUI): name, level, damage, protection and speeds."""
    rows, fields = [], {}
    for i, (field, key) in enumerate(COMBAT):
        y = 190 - i * 46
        if key is None:
            rows.append(label(field, text="", size=38, color=INK, bold=True, rt=rect(pos=(0, y), size=(600, 50))))
            fields[field] = field
            continue
        rows.append(node(field, [rect(pos=(0, y), size=(540, 44))], [
            label("Label", key, size=26, color=FADED, align="MiddleLeft", rt=rect((0, 0.5), pivot=(0, 0.5), size=(420, 40))),
            label("Value", text="0", size=28, color=INK, bold=True, align="MiddleRight",
                  rt=rect((1, 0.5), pivot=(1, 0.5), size=(150, 40)))]))
        fields[field] = f"{field}/Value"
    return {"name": "CombatStats", "layer": "UI", "components": [
        rect(size=(640, 460)),
        {"type": "Image", "fields": {"sprite": "ui/panel_parchment", "type": "Sliced", "pixelsPerUnitMultiplier": 0.25}},
        {"type": "StatUI", "fields": fields}], "children": rows}


def placed_instance(name, template, pos, scale):
    return {"name": name, "template": template, "transform": {"scale": [scale, scale, 1]},
            "overrides": {"": {"RectTransform": {"anchoredPosition": list(pos)}}}}


def traits_lab():
    """The developer scene of the player panel's trait and point windows, on an adventurer with traits."""
    ui = {"name": "LabCanvas", "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 20}}, {"type": "NavigationFocus"}],
        "children": [
            placed_instance("StatsWindow", "interface/StatsWindow", (-330, 0), 0.85),
            placed_instance("TraitsPanel", "traits/TraitsPanel", (620, 230), 0.8),
            placed_instance("CombatStats", "traits/CombatStats", (620, -300), 0.8)]}
    return {"objects": [
        {"name": "Managers", "template": "core/Managers"},
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]}, "components": [
            {"type": "Camera", "fields": {"orthographicSize": 5.625, "backgroundColor": "#0C0A10", "pixelPerfect": True}}]},
        ambient(0.5), room("Room", "tiles_tavern", box(22, 12, top=3), (-11, -6)),
        {"name": "Adventurer", "template": "player/Adventurer"},
        {"name": "PlayerInterface", "template": "traits/PlayerInterface"},
        {"name": "Lab", "components": [{"type": "TraitsLab", "fields": {
            "traits": ["Idiot", "Tough", "Runner"], "points": 3, "strength": 2, "agility": 3, "intelligence": 0}}]},
        ui]}


# Ready-made characters for the selection scene: the adventurer with another name, look and attributes.
CHARACTERS = [("Knight", "sellsword", {"Strength": 4, "Agility": 1, "Intelligence": 0}),
              ("Ranger", "ranger", {"Strength": 1, "Agility": 4, "Intelligence": 1}),
              ("Mage", "wanderer", {"Strength": 0, "Agility": 1, "Intelligence": 4})]


def character(name, look, attributes):
    stat = {"characterName": name}
    stat.update({a: {"baseValue": v} for a, v in attributes.items()})
    return {"name": "Adventurer", "template": "player/Adventurer", "overrides": {"": {
        "PlayerStat": stat, "PlayerSkin": {"baseLook": f"adventurer_skins/{look}_"}}}}


def bar(name, colour, y, maximum):
    return node(name, [rect(pos=(110, y), size=(440, 28)),
                       {"type": "Slider", "fields": {"fillRect": "Fill", "minValue": 0, "maxValue": maximum,
                                                     "interactable": False, "value": 0}}], [
        node("Back", [fill(), {"type": "Image", "fields": {"color": [0.3, 0.2, 0.15, 1], "raycastTarget": False}}]),
        node("Fill", [{"type": "RectTransform", "fields": {"sizeDelta": [0, 0]}},
                      {"type": "Image", "fields": {"color": colour, "raycastTarget": False}}])])


def character_select():
    """The developer scene of the ready-made characters: three displays, a gliding camera, a card with the
    selected one's name and maxima, and the buttons."""
    displays = [prop(f"Option{i}", f"adventurer_skins/{look}_0", (-4 + 4 * i, -0.5), order=10)
                for i, (_, look, _) in enumerate(CHARACTERS)]
    card = node("Card", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(860, 400)),
                         {"type": "Image", "fields": {"sprite": "ui/panel_parchment", "type": "Sliced",
                                                      "pixelsPerUnitMultiplier": 0.25}}], [
        label("Title", "ui_select_character", size=32, color=FADED,
              rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -22), size=(760, 44))),
        label("Name", text="", size=46, color=INK, bold=True, rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -66), size=(760, 58)))])
    for i, (field, key, colour) in enumerate([("Health", "ui_max_health", [0.75, 0.2, 0.18, 1]),
                                              ("Stamina", "ui_max_stamina", [0.3, 0.65, 0.25, 1]),
                                              ("Mana", "ui_max_mana", [0.2, 0.4, 0.8, 1])]):
        y = 20 - i * 46
        card["children"].append(label(field + "Label", key, size=26, color=FADED, align="MiddleLeft",
                                      rt=rect(pos=(-250, y), size=(260, 36))))
        card["children"].append(bar(field, colour, y, 60))
    card["children"] += [
        small("Left", "ui/button_left", "../..", "SwapLeft", rect(pos=(-300, -140), size=(72, 72))),
        wide_button("Start", "ui_start_game", calls(("../..", "StartGame")), (0, -140), (260, 72)),
        small("Right", "ui/button_right", "../..", "SwapRight", rect(pos=(300, -140), size=(72, 72)))]
    ui = {"name": "SelectionCanvas", "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 20}},
        {"type": "CharacterSelection", "fields": {
            "Interface": "../PlayerInterface", "NameText": "Card/Name", "healthStat": "Card/Health",
            "staminaStat": "Card/Stamina", "manaStat": "Card/Mana", "selectionCamera": "../SelectionCamera",
            "speed": 1.5, "characters": [f"traits/characters/{n}" for n, _, _ in CHARACTERS],
            "options": [f"../Option{i}" for i in range(len(CHARACTERS))]}},
        {"type": "NavigationFocus"}], "children": [card]}
    return {"objects": [
        {"name": "Managers", "template": "core/Managers"},
        {"name": "SelectionCamera", "transform": {"position": [-3.2, 0, -10]}, "components": [
            {"type": "Camera", "fields": {"orthographicSize": 3.5, "backgroundColor": "#0C0A10", "depth": 1,
                                          "pixelPerfect": True}}]},
        {"name": "MainCamera", "template": "player/MainCamera"},
        ambient(0.55), room("Room", "tiles_tavern", box(20, 9, top=3), (-10, -4.5)),
        torch("Torch0", (-4, 1.6)), torch("Torch1", (4, 1.6)),
        {"name": "PlayerInterface", "template": "traits/PlayerInterface", "active": False}] + displays + [ui]}


def main():
    for name, look, attributes in CHARACTERS:
        write(f"templates/traits/characters/{name}.json", character(name, look, attributes))
    write("scenes/CharacterSelect.json", character_select())
    write("templates/traits/CombatStats.json", combat_stats())
    write("scenes/TraitsLab.json", traits_lab())
    write("templates/traits/RecruitBook.json", recruit_book())
    write("templates/traits/PlayerInterface.json", player_interface())
    write("templates/interface/StatsWindow.json", stats_window())
    write("templates/traits/TraitsPanel.json", traits_panel())


if __name__ == "__main__":
    main()
