#!/usr/bin/env python3
"""Writes the tavern's windows (trade, contracts, quest book, coins and renown, dice) and the dwarf into
data/templates. Run it again after changing a layout and commit what it writes:
    python3 tools/scenes/tavern_ui.py
"""
from flow_scenes import write, rect, fill, label
from tavern_people import bubble

INK = [0.25, 0.16, 0.1, 1]
PALE = [1, 0.97, 0.9, 1]
GOLD = [1, 0.84, 0.5, 1]

BUTTON_COLORS = {"normalColor": [0.66, 0.62, 0.6, 1], "highlightedColor": [0.95, 0.92, 0.88, 1],
                 "selectedColor": [1, 1, 1, 1], "pressedColor": [0.55, 0.5, 0.46, 1],
                 "disabledColor": [0.4, 0.38, 0.37, 0.6], "colorMultiplier": 1.3}
ROW_COLORS = {"normalColor": [1, 1, 1, 0], "highlightedColor": [1, 0.95, 0.8, 0.3], "pressedColor": [1, 0.9, 0.7, 0.45],
              "selectedColor": [1, 0.78, 0.3, 0.45], "disabledColor": [1, 1, 1, 0], "fadeDuration": 0.05}
SLOT_COLORS = {"normalColor": [1, 1, 1, 0], "highlightedColor": [1, 1, 1, 0.55], "pressedColor": [1, 1, 1, 0.8],
               "selectedColor": [1, 0.85, 0.45, 1], "disabledColor": [1, 1, 1, 0], "fadeDuration": 0.05}


def node(name, comps, children=(), active=True):
    n = {"name": name, "layer": "UI", "components": comps, "children": list(children)}
    if not active:
        n["active"] = False
    return n


def at(pos, size, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return rect(anchor, anchor, pivot, pos, size)


def text(name, pos, size, key=None, value="", font=28, color=INK, align="MiddleLeft", bold=False, anchor=(0.5, 0.5)):
    return label(name, key, text=value, size=font, color=color, align=align, bold=bold, rt=at(pos, size, anchor))


def push(name, key, calls, pos, size, font=30, value=""):
    """A button at `pos` whose calls go to objects given relative to the button."""
    return node(name, [at(pos, size),
                       {"type": "Image", "fields": {"sprite": "ui/button", "type": "Sliced", "pixelsPerUnitMultiplier": 0.33}},
                       {"type": "Button", "fields": {"onClick": [{"target": t, "method": m} for t, m in calls],
                                                     "colors": BUTTON_COLORS}}],
                [label("Label", key, text=value, size=font, color=PALE)])


def panel(name, pos, size, children=(), sprite="ui/panel_parchment", comps=(), active=True, ppu=0.25):
    return node(name, [at(pos, size), {"type": "Image", "fields": {"sprite": sprite, "type": "Sliced",
                                                                    "pixelsPerUnitMultiplier": ppu}}] + list(comps),
                children, active)


def grid(name, pos, size, cell=72, spacing=8, columns=4, children=(), top=0, pivot=(0.5, 0.5), anchor=(0.5, 0.5)):
    return node(name, [rect(anchor, anchor, pivot, pos, size),
                       {"type": "GridLayoutGroup", "fields": {
                           "cellSize": [cell, cell], "spacing": [spacing, spacing], "constraint": "FixedColumnCount",
                           "constraintCount": columns, "padding": {"left": 4, "right": 4, "top": top, "bottom": 0}}}],
                children)


# ---------------------------------------------------------------- cells

def trade_slot(kind="Player"):
    return {"name": "TradeSlot", "layer": "UI", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [72, 72]}},
        {"type": "Image", "fields": {"sprite": "ui/slot"}},
        {"type": "TradeSlot", "fields": {"targetGraphic": "Focus", "colors": SLOT_COLORS, "tradeSlotType": kind,
                                         "image": "Frame/Icon", "_amountText": "Count"}}],
        "children": [
            node("Focus", [fill(), {"type": "Image", "fields": {"raycastTarget": False, "sprite": "ui/slot_selected"}}]),
            node("Frame", [fill()], [node("Icon", [at((0, 0), (58, 58)), {"type": "Image", "fields": {
                "preserveAspect": True, "raycastTarget": False, "color": [0, 0, 0, 0]}}])]),
            text("Count", (-4, 2), (56, 26), font=22, color=[1, 0.97, 0.88, 1], align="LowerRight", bold=True,
                 anchor=(1, 0)) | {"components": [rect((1, 0), (1, 0), (1, 0), (-4, 2), (56, 26)),
                                                  {"type": "Text", "fields": {"text": "", "fontSize": 22, "bold": True,
                                                                              "alignment": "LowerRight", "raycastTarget": False,
                                                                              "color": [1, 0.97, 0.88, 1], "effect": "Outline",
                                                                              "effectColor": [0.05, 0.03, 0.02, 0.9]}}]}]}


def contract_slot(name, kind, pos, width=560, height=92, progress=True):
    fields = {"targetGraphic": "Focus", "colors": ROW_COLORS, "type": kind, "tradeSlotType": "Player", "Empty": "Empty",
              "image": "Child/Frame/Icon", "_amountText": "Child/Count", "Child": "Child",
              "Description": "Child/Description", "Value": "Child/Reward/Value"}
    content = [node("Frame", [at((46, 0), (72, 72), anchor=(0, 0.5))],
                    [node("Icon", [at((0, 0), (60, 60)), {"type": "Image", "fields": {
                        "preserveAspect": True, "raycastTarget": False, "color": [0, 0, 0, 0]}}])]),
               text("Count", (0, 0), (1, 1), font=2),
               text("Description", (96 + (width - 300) / 2, 12), (width - 300, 56), font=22, anchor=(0, 0.5)),
               node("Reward", [at((-165, 0), (100, 60), anchor=(1, 0.5))],
                    [text("Label", (0, 14), (100, 26), key="ui_contract_reward", font=18, align="MiddleCenter"),
                     text("Value", (0, -14), (100, 30), font=26, color=[0.55, 0.3, 0.05, 1], align="MiddleCenter", bold=True)])]
    if progress:
        fields["CurrentValue"] = "Child/Progress/Current"
        fields["AimValue"] = "Child/Progress/Aim"
        content.append(node("Progress", [at((-70, 0), (80, 60), anchor=(1, 0.5))],
                            [text("Current", (-16, 0), (34, 40), font=26, align="MiddleRight", bold=True),
                             text("Slash", (0, 0), (12, 40), value="/", font=26, align="MiddleCenter"),
                             text("Aim", (18, 0), (34, 40), font=26, align="MiddleLeft")]))
        content[2] = text("Description", (96 + (width - 330) / 2, 0), (width - 330, 72), font=22, anchor=(0, 0.5))
    return node(name, [at(pos, (width, height)),
                       {"type": "Image", "fields": {"sprite": "ui/panel_parchment", "type": "Sliced",
                                                    "pixelsPerUnitMultiplier": 0.2, "color": [0.86, 0.76, 0.6, 1]}},
                       {"type": "ContractSlot", "fields": fields}],
                [node("Focus", [fill(), {"type": "Image", "fields": {"raycastTarget": False}}]),
                 text("Empty", (0, 0), (width - 40, 40), key="ui_contract_free", font=22, color=[0.45, 0.36, 0.3, 0.9],
                      align="MiddleCenter"),
                 node("Child", [fill()], content)])


# ---------------------------------------------------------------- detail panel

def detail(pos, coin="icons_items/gold"):
    return panel("Detail", pos, (420, 560), ppu=0.25, comps=[{"type": "TradeTooltip", "fields": {
        "nameLabel": "Name", "description": "Description", "price": "PriceRow/Value", "priceText": "PriceRow/Label",
        "image": "IconFrame/Icon", "border": "IconFrame"}}], children=[
        node("IconFrame", [at((0, 180), (120, 120)), {"type": "Image", "fields": {"sprite": "ui/slot"}}],
             [node("Icon", [at((0, 0), (100, 100)), {"type": "Image", "fields": {"preserveAspect": True, "raycastTarget": False}}])]),
        text("Name", (0, 90), (380, 44), font=32, align="MiddleCenter", bold=True),
        text("Description", (0, -20), (380, 160), font=24, align="UpperCenter"),
        node("PriceRow", [at((0, -140), (380, 44))],
             [text("Label", (-70, 0), (200, 44), key="ui_price", font=28, align="MiddleRight") | {"children": [
                 node("Coin", [at((130, 0), (34, 34)), {"type": "Image", "fields": {"sprite": coin, "preserveAspect": True}}])]},
              text("Value", (130, 0), (100, 44), font=32, align="MiddleLeft", bold=True, color=[0.55, 0.3, 0.05, 1])]),
        text("Hint", (0, -215), (360, 60), key="ui_trade_hint", font=20, color=[0.45, 0.36, 0.3, 1], align="MiddleCenter")])


def upgrade_section(master):
    kids = [text("Title", (0, 150), (520, 50), key="ui_trade_upgrade", font=38, align="MiddleCenter", bold=True),
            text("NextLabel", (-130, 80), (260, 44), key="ui_trade_next_level", font=28, align="MiddleRight"),
            text("Next", (135, 80), (240, 44), font=32, align="MiddleLeft", bold=True, color=[0.55, 0.3, 0.05, 1]),
            text("PriceLabel", (-130, 30), (260, 44), key="ui_trade_upgrade_price", font=28, align="MiddleRight"),
            text("Price", (135, 30), (240, 44), font=32, align="MiddleLeft", bold=True, color=[0.55, 0.3, 0.05, 1]),
            push("Confirm", "ui_trade_confirm", [("../..", "Upgrade"), ("../..", "UpgradeButton")], (-130, -150), (230, 70)),
            push("Back", "ui_back", [("../..", "UpgradeButton")], (130, -150), (230, 70))]
    if not master:
        kids.append(text("AddsLabel", (0, -20), (520, 36), key="ui_trade_upgrade_adds", font=24, align="MiddleCenter"))
        kids.append(node("Preview", [at((0, -75), (520, 64)), {"type": "HorizontalLayoutGroup", "fields": {
            "spacing": 6, "childForceExpandWidth": False, "childForceExpandHeight": False, "childAlignment": "MiddleCenter"}}]))
    return panel("UpgradeSection", (0, 0), (600, 420), children=kids, active=False,
                 comps=[{"type": "NavigationFocus"}])


def preview_icon():
    return node("PreviewIcon", [{"type": "RectTransform", "fields": {"sizeDelta": [56, 56]}},
                                {"type": "Image", "fields": {"sprite": "ui/slot"}}],
                [node("Icon", [at((0, 0), (46, 46)), {"type": "Image", "fields": {"preserveAspect": True, "raycastTarget": False}}])])


def goods(title_key):
    # The goods grid scrolls: 360 wide, rows of 80 with a top margin of 15 added as the stock grows.
    return [text("GoodsTitle", (-530, 300), (360, 44), key=title_key, font=30, align="MiddleCenter", bold=True),
            node("Goods", [at((-530, -20), (372, 580)), {"type": "Image", "fields": {"sprite": "ui/slot", "type": "Sliced",
                                                                                   "pixelsPerUnitMultiplier": 0.5,
                                                                                   "color": [0.3, 0.22, 0.16, 0.35]}},
                           {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport"}}],
                 [node("Viewport", [fill(), {"type": "RectMask"}],
                       [grid("Content", (0, 0), (360, 15), top=15, pivot=(0.5, 1), anchor=(0.5, 1))])])]


def trade_window(name, kind, title_key, upgrades):
    fields = {"playerSlotsParent": "Bag", "npcSlotsParent": "Goods/Viewport/Content", "TradeSlot": "interface/TradeSlot",
              "gold": "Purse/Gold", "relation": "Purse/Relation", "action": "Action/Label", "tradeWindow": "."}
    kids = [text("Title", (0, 360), (800, 60), key=title_key, font=44, align="MiddleCenter", bold=True),
            push("Close", None, [("..", "Close")], (680, 360), (64, 64), value="X", font=34)]
    kids += goods("ui_trade_goods")
    kids += [detail((0, 10)),
             push("Action", None, [("..", "Trade")], (0, -320), (300, 76), font=34),
             text("BagTitle", (510, 300), (360, 44), key="ui_inventory", font=30, align="MiddleCenter", bold=True),
             grid("Bag", (510, 140), (336, 256), cell=76, children=[trade_slot() | {"name": f"Slot{i}"} for i in range(12)]),
             node("Purse", [at((510, -80), (360, 120))],
                  [node("Coin", [at((-150, 30), (40, 40)), {"type": "Image", "fields": {"sprite": "icons_items/gold", "preserveAspect": True}}]),
                   text("GoldLabel", (-40, 30), (180, 44), key="ui_gold", font=28),
                   text("Gold", (110, 30), (140, 44), font=32, bold=True, color=[0.55, 0.3, 0.05, 1]),
                   text("RelationLabel", (-40, -20), (180, 44), key="ui_relation", font=28),
                   text("Relation", (110, -20), (140, 44), font=32, bold=True)])]
    if upgrades:
        fields.update({"upgradeMenuButton": "UpgradeMenu", "upgradeConfirmButton": "UpgradeSection/Confirm",
                       "upgradeSection": "UpgradeSection", "LevelValue": "LevelRow/Level", "levelValue": "UpgradeSection/Next",
                       "priceValue": "UpgradeSection/Price", "parent": "UpgradeSection/Preview", "template": "interface/TradePreviewIcon"})
        kids += [node("LevelRow", [at((510, -200), (360, 50))],
                      [text("Label", (-60, 0), (220, 50), key="ui_trade_level", font=28, align="MiddleRight"),
                       text("Level", (110, 0), (120, 50), font=34, bold=True, color=[0.55, 0.3, 0.05, 1])]),
                 push("UpgradeMenu", "ui_trade_upgrade", [("..", "SetUpUpgradeData")], (510, -280), (300, 70)),
                 upgrade_section(False)]
    return panel(name, (0, 0), (1500, 820), active=False, comps=[
        {"type": "TradeWindow", "fields": {"Type": kind, "tradeTooltip": "Detail"}},
        {"type": "TradeUI", "fields": fields},
        {"type": "NavigationFocus"}], children=kids)


def master_window():
    fields = {"playerSlotsParent": "Held", "npcSlotsParent": "Goods/Viewport/Content", "TradeSlot": "interface/TradeSlot",
              "action": "Action/Label", "price": "Detail/PriceRow/Value", "tradeWindow": ".",
              "upgradeMenuButton": "UpgradeMenu", "UButton": "UpgradeSection/Confirm", "upgradeSection": "UpgradeSection",
              "LevelValue": "LevelRow/Level", "levelValue": "UpgradeSection/Next", "priceValue": "UpgradeSection/Price",
              "renownNames": ["Scum", "MurderHobo", "BattleSeasoned", "Adventurer", "Hero"]}
    held = node("Held", [at((420, 110), (580, 470))], [
        text("Label", (0, 215), (560, 40), key="ui_contracts", font=30, align="MiddleCenter", bold=True),
        contract_slot("Regular0", "Regular", (0, 145)),
        contract_slot("Regular1", "Regular", (0, 45)),
        contract_slot("Regular2", "Regular", (0, -55)),
        text("MajorLabel", (0, -125), (560, 36), key="ui_contract_major", font=26, align="MiddleCenter", bold=True),
        contract_slot("Major", "Major", (0, -190))])
    kids = [text("Title", (0, 360), (800, 60), key="Master", font=44, align="MiddleCenter", bold=True),
            push("Close", None, [("..", "Close")], (680, 360), (64, 64), value="X", font=34)]
    kids += goods("Quests")
    kids += [detail((-130, 10), "icons_items/renown") | {"components": detail((-130, 10))["components"][:2] + [
                {"type": "TradeTooltip", "fields": {"nameLabel": "Name", "description": "Description", "price": "PriceRow/Value",
                                                    "image": "IconFrame/Icon", "border": "IconFrame"}}]},
             push("Action", None, [("..", "Trade")], (-130, -320), (300, 76), font=34),
             held,
             node("LevelRow", [at((420, -200), (560, 50))],
                  [text("Label", (-110, 0), (240, 50), key="ui_trade_level", font=28, align="MiddleRight"),
                   text("Level", (150, 0), (260, 50), font=32, bold=True, color=[0.55, 0.3, 0.05, 1])]),
             push("UpgradeMenu", "ui_trade_upgrade", [("..", "SetUpUpgradeData"), ("..", "Click")], (420, -280), (300, 70)),
             upgrade_section(True)]
    return panel("MasterWindow", (0, 0), (1500, 820), active=False, comps=[
        {"type": "ContractTradeWindow", "fields": {"tradeTooltip": "Detail"}},
        {"type": "ContractTradeIUI", "fields": fields},
        {"type": "NavigationFocus"}], children=kids)


def trade_ui(dwarf_only=False):
    windows = [trade_window("DwarfWindow", "dwarf", "Dwarf", False)]
    fields = {"DwarfWindow": "DwarfWindow"}
    if not dwarf_only:
        windows = [trade_window("KeeperWindow", "tavernKeeper", "TavernKeeper", True),
                   trade_window("SmithWindow", "smith", "Smith", True), master_window()] + windows
        fields.update({"KeeperWindow": "KeeperWindow", "SwithWindow": "SmithWindow", "MasterWindow": "MasterWindow"})
    return {"name": "TradeUI", "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 40}},
        {"type": "TradeManager", "fields": fields}], "children": windows}


def quest_panel():
    return panel("QuestPanel", (0, 0), (640, 600), comps=[{"type": "QuestPanel", "fields": {"playerSlotsParent": "Slots"}}],
                 children=[text("Title", (0, 255), (560, 50), key="ui_panel_quests", font=38, align="MiddleCenter", bold=True),
                           node("Slots", [at((0, -20), (600, 480))], [
                               contract_slot("Regular0", "Regular", (0, 180)),
                               contract_slot("Regular1", "Regular", (0, 80)),
                               contract_slot("Regular2", "Regular", (0, -20)),
                               text("MajorLabel", (0, -90), (560, 36), key="ui_contract_major", font=26, align="MiddleCenter", bold=True),
                               contract_slot("Major", "Major", (0, -155))])])


def tavern_display():
    return {"name": "TavernUI", "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 20}},
        {"type": "TavernUI", "fields": {"CoinsValue": "Display/Coins", "RenownValue": "Display/Renown"}}],
        "children": [panel("Display", (30, -30), (330, 120), comps=[], children=[
            node("CoinIcon", [at((-125, 25), (40, 40)), {"type": "Image", "fields": {"sprite": "icons_items/gold", "preserveAspect": True}}]),
            text("Coins", (20, 25), (230, 44), value="0", font=32, bold=True, color=PALE),
            node("RenownIcon", [at((-125, -25), (40, 40)), {"type": "Image", "fields": {"sprite": "icons_items/renown", "preserveAspect": True}}]),
            text("Renown", (20, -25), (230, 44), value="0", font=32, bold=True, color=PALE)]) | {
            "components": [rect((0, 1), (0, 1), (0, 1), (30, -30), (330, 120)),
                           {"type": "Image", "fields": {"sprite": "ui/panel", "type": "Sliced", "pixelsPerUnitMultiplier": 0.25}}]}]}


def dice_ui():
    def field(i, total):
        art = {4: "ui/field_wedding"}.get(i, "ui/field")
        return node(f"Field{i}", [{"type": "RectTransform", "fields": {"sizeDelta": [118, 150]}},
                                  {"type": "Image", "fields": {"sprite": art}}],
                    [label("Sum", None, text=str(total), size=34, color=PALE, bold=True,
                           rt=at((0, 50), (110, 40))) | {"components": [at((0, 50), (110, 40)), {"type": "Text", "fields": {
                               "text": str(total), "fontSize": 34, "bold": True, "alignment": "MiddleCenter", "raycastTarget": False,
                               "color": PALE, "effect": "Outline", "effectColor": [0.05, 0.03, 0.02, 0.9]}}]},
                     node("Coins", [at((0, -18), (80, 80)), {"type": "Image", "fields": {"preserveAspect": True, "raycastTarget": False}}])])
    fields = [field(i, total) for i, total in enumerate([3, 4, 5, 6, 7, 8, 9, 10, 11])]
    board = node("Board", [at((0, 55), (1160, 180)),
                           {"type": "Image", "fields": {"sprite": "ui/dice_board", "type": "Sliced", "pixelsPerUnitMultiplier": 0.25}},
                           {"type": "HorizontalLayoutGroup", "fields": {
                               "spacing": 8, "padding": {"left": 14, "right": 14, "top": 15, "bottom": 15},
                               "childForceExpandWidth": False, "childForceExpandHeight": False, "childAlignment": "MiddleCenter"}}],
                 fields)
    die = lambda n, x: node(n, [at((x, -100), (64, 64)), {"type": "Image", "fields": {"preserveAspect": True, "raycastTarget": False,
                                                                                    "color": [0, 0, 0, 0]}}])
    window = panel("Window", (0, 0), (1300, 720), active=False, comps=[{"type": "NavigationFocus"}], children=[
        text("Title", (0, 300), (800, 60), key="ui_dice_title", font=46, align="MiddleCenter", bold=True),
        text("Rules", (0, 215), (1150, 90), key="ui_dice_rules", font=22, align="MiddleCenter"),
        board,
        text("Turn", (-250, -100), (520, 50), font=32, align="MiddleRight", bold=True),
        die("Die1", 50), die("Die2", 125),
        text("AmountLabel", (240, -100), (140, 50), key="ui_dice_sum", font=28, align="MiddleRight"),
        text("Amount", (360, -100), (100, 50), font=40, align="MiddleLeft", bold=True, color=[0.55, 0.3, 0.05, 1]),
        node("Coins", [at((0, -175), (1150, 50))], [
            text("You", (-380, 0), (360, 50), font=28, align="MiddleCenter", bold=True),
            text("First", (0, 0), (360, 50), font=28, align="MiddleCenter"),
            text("Second", (380, 0), (360, 50), font=28, align="MiddleCenter")]),
        push("Throw", None, [("../..", "ThrowCubes")], (-170, -280), (300, 80), font=36),
        push("Exit", "ui_dice_forfeit", [("../..", "Forfeit")], (170, -280), (300, 80), font=30)])
    ui = {"fieldImages": [f"Window/Board/Field{i}/Coins" for i in range(9)],
          "coinSprites": [f"ui/coins_{n}" for n in range(7)],
          "diceImages": ["Window/Die1", "Window/Die2"], "diceSprites": [f"ui/die_{n}" for n in range(1, 7)],
          "miniGameWindow": "Window", "amountUI": "Window/Amount", "turnUI": "Window/Turn",
          "buttonExit": "Window/Exit", "buttonThrow": "Window/Throw", "throwLabel": "Window/Throw/Label",
          "coinsLabels": ["Window/Coins/You", "Window/Coins/First", "Window/Coins/Second"]}
    return {"name": "MiniGameUI", "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 41}},
        {"type": "MiniGameUI", "fields": ui}], "children": [window]}


def dwarf():
    # The dwarf brings its own trade window, for the dungeon's shop rooms.
    return {"name": "Dwarf", "layer": "Interaction", "components": [
        {"type": "Animator", "fields": {"controller": "tavern/Dwarf"}},
        {"type": "NPCAnimationHandler", "fields": {"isEnemy": False}},
        {"type": "CircleCollider2D", "fields": {"radius": 0.9, "isTrigger": True}},
        {"type": "NPCInventory", "fields": {"relation": 3}},
        {"type": "DwarfSeller", "fields": {"characterName": "Dwarf", "speechKey": "dialog_Dwarf_", "speechLines": 3,
                                           "movementSpeed": 0}},
        {"type": "NearbyInteraction"}],
        "children": [{"name": "Body", "components": [{"type": "SpriteRenderer", "fields": {
            "sprite": "tavern_people/dwarf_idle_30", "sortingOrder": 5}}]},
                     bubble(), {"name": "Trade", "template": "interface/TradeUIDwarf"}]}


def main():
    write("templates/interface/TradeSlot.json", trade_slot("NPC"))
    write("templates/interface/TradePreviewIcon.json", preview_icon())
    write("templates/interface/TradeUI.json", trade_ui())
    write("templates/interface/TradeUIDwarf.json", trade_ui(dwarf_only=True))
    write("templates/interface/QuestPanel.json", quest_panel())
    write("templates/interface/TavernUI.json", tavern_display())
    write("templates/interface/MiniGameUI.json", dice_ui())
    write("templates/tavern/Dwarf.json", dwarf())


if __name__ == "__main__":
    main()
