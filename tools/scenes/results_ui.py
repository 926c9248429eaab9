#!/usr/bin/env python3
"""Writes the run-results interface into data/: the victory panel and its row, the death screen, the
defeat panel, the run history window and its row, their animation controllers, and the two preview
scenes. Run it again after changing a layout and commit what it writes:
    python3 tools/scenes/results_ui.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from flow_scenes import (WARM, button, camera, ambient, fill, label, rect, write)  # noqa: E402

INK = [0.3, 0.18, 0.1, 1]
DARK_INK = [0.22, 0.12, 0.07, 1]
GOLD = [0.62, 0.38, 0.08, 1]
BLOOD = [0.78, 0.12, 0.08, 1]


def node(name, comps, children=(), active=True):
    n = {"name": name, "layer": "UI", "components": comps, "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(sprite=None, color=None, sliced=False, ppu=0.25, raycast=False):
    fields = {"raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    if color:
        fields["color"] = color
    if sliced:
        fields.update({"type": "Sliced", "pixelsPerUnitMultiplier": ppu})
    return {"type": "Image", "fields": fields}


def hbox(spacing, align="MiddleCenter"):
    return {"type": "HorizontalLayoutGroup", "fields": {
        "spacing": spacing, "childAlignment": align, "childControlWidth": False, "childControlHeight": False,
        "childForceExpandWidth": False, "childForceExpandHeight": False}}


def sized_button(name, key, target, method, rt):
    b = button(name, key, target, method)
    b["components"][0] = rt
    return b


# ---------------------------------------------------------------- victory

def result_row():
    # The first image is the slot, the second the icon; the text is the count.
    return node("ResultRow", [rect(size=(132, 160)), image("ui/slot", sliced=True, ppu=0.5)], [
        node("Icon", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(96, 96)), image()]),
        label("Count", text="", size=32, color=[1, 0.93, 0.78, 1], bold=True,
              rt=rect((0, 0), (1, 0), pivot=(0.5, 0), pos=(0, 12), size=(0, 40)))])


def section(name, key, y, total_name):
    return [
        label(name + "Title", key, size=38, color=INK, bold=True, align="MiddleLeft",
              rt=rect((0, 1), pivot=(0, 1), pos=(80, y), size=(600, 54))),
        label(name + "RenownLabel", "ui_renown", size=32, color=INK, align="MiddleRight",
              rt=rect((1, 1), pivot=(1, 1), pos=(-230, y), size=(300, 54))),
        label(total_name, text="0", size=44, color=GOLD, bold=True, align="MiddleRight",
              rt=rect((1, 1), pivot=(1, 1), pos=(-80, y + 4), size=(140, 60))),
        node(name + "Rows", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, y - 66), size=(960, 160)), hbox(24)]),
        node(name + "Rule", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, y - 240), size=(960, 3)),
                             image(color=[0.45, 0.3, 0.18, 0.35])]),
    ]


def victory_panel():
    window = node("Window", [rect(size=(1120, 860)), image("ui/panel_parchment", sliced=True),
                             {"type": "CanvasGroup"}], [
        label("Title", "ui_victory", size=76, color=GOLD, bold=True,
              rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -40), size=(900, 96))),
        *section("Contract", "ui_victory_contracts", -160, "ContractValue"),
        *section("Treasure", "ui_victory_treasures", -430, "TreasureValue"),
        sized_button("Continue", "ui_victory_continue", "../..", "CloseResults",
                     rect((0.5, 0), pivot=(0.5, 0), pos=(0, 56), size=(520, 84))),
    ])
    window["children"][-1]["components"][2]["fields"]["interactable"] = False
    return {"name": "VictoryPanel", "layer": "UI", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 70}},
        {"type": "Animator", "fields": {"controller": "VictoryPanel"}},
        {"type": "VictoryPanel", "fields": {
            "TreasureValue": "Window/TreasureValue", "ContractValue": "Window/ContractValue",
            "ValuePerTreasure": 0, "template": "interface/ResultRow",
            "TreasureParent": "Window/TreasureRows", "ContractParent": "Window/ContractRows",
            "button": "Window/Continue", "animator": "."}},
        {"type": "NavigationFocus"}],
        "children": [node("Shade", [fill(), image(color=[0.02, 0.01, 0.03, 0.72])]), window]}


def pulse(path):
    return [{"path": path, "property": "scale.x", "keys": [[0, 1], [0.12, 1.3], [0.3, 1]]},
            {"path": path, "property": "scale.y", "keys": [[0, 1], [0.12, 1.3], [0.3, 1]]}]


def counting_anim(open_curves, length, event, pulses):
    """An opening clip ending in `event`, then one pulse state per trigger: {trigger: text path}."""
    clips = {"open": {"length": length, "loop": False, "curves": open_curves,
                      "events": [{"time": length, "function": event}]},
             "idle": {"length": 0.1, "loop": False, "curves": []}}
    states = [{"name": "Open", "motion": "open"}, {"name": "Idle", "motion": "idle"}]
    transitions = [{"from": "Open", "to": "Idle", "hasExitTime": True, "exitTime": 1}]
    for trigger, path in pulses.items():
        clips[trigger] = {"length": 0.3, "loop": False, "curves": pulse(path)}
        states.append({"name": trigger, "motion": trigger})
        transitions += [{"from": "any", "to": trigger, "conditions": [{"parameter": trigger, "mode": "If"}]},
                        {"from": trigger, "to": "Idle", "hasExitTime": True, "exitTime": 1}]
    return {"parameters": [{"name": t, "type": "Trigger"} for t in pulses], "clips": clips,
            "layers": [{"name": "Base", "defaultState": "Open", "states": states, "transitions": transitions}]}


def victory_anim():
    return counting_anim([
        {"path": "Window", "property": "scale.x", "keys": [[0, 0.7], [0.45, 1.03], [0.6, 1]]},
        {"path": "Window", "property": "scale.y", "keys": [[0, 0.7], [0.45, 1.03], [0.6, 1]]},
        {"path": "Window", "property": "alpha", "keys": [[0, 0], [0.3, 1]]},
        {"path": "Shade", "property": "alpha", "keys": [[0, 0], [0.3, 0.72]]}],
        0.6, "StartToDisplayTreasures", {"TreasureCount": "Window/TreasureValue", "KillCount": "Window/ContractValue"})


# ---------------------------------------------------------------- defeat

def stat_line(name, key, value_name, y):
    return [
        label(name, key, size=40, color=INK, align="MiddleLeft",
              rt=rect((0, 1), pivot=(0, 1), pos=(110, y), size=(520, 70))),
        label(value_name, text="0", size=56, color=GOLD, bold=True, align="MiddleRight",
              rt=rect((1, 1), pivot=(1, 1), pos=(-110, y + 4), size=(240, 76))),
    ]


def defeat_panel():
    hint = node("Hint", [fill(), image(color=[0.02, 0.01, 0.03, 0.55], raycast=True)], [
        node("Note", [rect(size=(900, 440)), image("ui/panel_parchment", sliced=True)], [
            label("Text", "ui_defeat_hint", size=36, color=DARK_INK,
                  rt=rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, -50), size=(-120, 220))),
            sized_button("Recruit", "ui_defeat_recruit", "../../..", "Close",
                         rect((0.5, 0), pivot=(0.5, 0), pos=(0, 50), size=(560, 84)))])], active=False)
    window = node("Window", [rect(size=(900, 640)), image("ui/panel_parchment", sliced=True),
                             {"type": "CanvasGroup"}], [
        label("Title", "ui_defeat", size=76, color=BLOOD, bold=True,
              rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -44), size=(800, 96))),
        node("Rule", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -160), size=(680, 3)),
                      image(color=[0.45, 0.3, 0.18, 0.35])]),
        *stat_line("KillsLabel", "ui_defeat_kills", "KillAmmount", -200),
        *stat_line("RenownLabel", "ui_defeat_renown", "KillValue", -300),
        sized_button("Continue", "ui_defeat_continue", "../..", "ClosePanel",
                     rect((0.5, 0), pivot=(0.5, 0), pos=(0, 60), size=(460, 84))),
    ])
    window["children"][-1]["components"][2]["fields"]["interactable"] = False
    return {"name": "DefeatPanel", "layer": "UI", "components": [
        fill(), {"type": "Animator", "fields": {"controller": "LosePanel"}},
        {"type": "LosePanel", "fields": {
            "KillValue": "Window/KillValue", "KillAmmount": "Window/KillAmmount", "button": "Window/Continue",
            "animator": ".", "Hint": "Hint", "hintButton": "Hint/Note/Recruit",
            "survivors": ["PlayerInterface", "PlayerCamera", "TargetCircle"]}},
        {"type": "NavigationFocus"}],
        "children": [window, hint]}


def lose_anim():
    return counting_anim([
        {"path": "Window", "property": "position.y", "keys": [[0, -120], [0.5, 0]]},
        {"path": "Window", "property": "alpha", "keys": [[0, 0], [0.4, 1]]}],
        0.5, "DisplayKills", {"KillAmmount": "Window/KillAmmount", "KillCount": "Window/KillValue"})


def death_screen():
    return {"name": "DeathScreen", "layer": "UI", "components": [
        fill(), {"type": "Canvas", "fields": {"sortingOrder": 85, "overrideSorting": True}},
        {"type": "Animator", "fields": {"controller": "DiePanel"}},
        {"type": "DiePanel", "fields": {"dieAnimator": ".", "background": "Background", "image": "Image",
                                        "results": "interface/DefeatPanel"}}],
        "children": [
            node("Background", [fill(), image(color=[0.06, 0.0, 0.01, 0.82], raycast=True)], active=False),
            node("Image", [fill()], [
                label("Text", "ui_defeat", size=140, color=BLOOD, bold=True,
                      rt=rect(size=(1600, 200)))], active=False)]}


def die_anim():
    return {
        "parameters": [{"name": "Die", "type": "Trigger"}],
        "clips": {
            "hidden": {"length": 0.1, "loop": False, "curves": []},
            "die": {"length": 2.2, "loop": False, "curves": [
                {"path": "Background", "property": "alpha", "keys": [[0, 0], [1.0, 0.82]]},
                {"path": "Image/Text", "property": "alpha", "keys": [[0, 0], [0.6, 0], [1.3, 1]]},
                {"path": "Image/Text", "property": "scale.x", "keys": [[0.6, 1.25], [1.6, 1]]},
                {"path": "Image/Text", "property": "scale.y", "keys": [[0.6, 1.25], [1.6, 1]]}],
                "events": [{"time": 2.2, "function": "SpawnResults"}]},
            "dead": {"length": 0.1, "loop": False, "curves": []}},
        "layers": [{
            "name": "Base", "defaultState": "Hidden",
            "states": [{"name": "Hidden", "motion": "hidden"}, {"name": "Dying", "motion": "die"},
                       {"name": "Dead", "motion": "dead"}],
            "transitions": [
                {"from": "Hidden", "to": "Dying", "conditions": [{"parameter": "Die", "mode": "If"}]},
                {"from": "Dying", "to": "Dead", "hasExitTime": True, "exitTime": 1}]}]}


# ---------------------------------------------------------------- run history

def history_row():
    return node("RunHistoryRow", [
        {"type": "RectTransform", "fields": {"sizeDelta": [0, 118]}},
        image("ui/panel_tooltip", sliced=True, ppu=0.4, raycast=True),
        {"type": "Button", "fields": {"colors": {
            "normalColor": [0.85, 0.82, 0.8, 1], "highlightedColor": [1, 0.97, 0.9, 1],
            "selectedColor": [1, 1, 1, 1], "pressedColor": [0.9, 0.85, 0.8, 1],
            "disabledColor": [0.6, 0.6, 0.6, 1], "colorMultiplier": 1}}}], [
        node("Focus", [fill()], [
            node("Glow", [fill(), image(color=[1, 0.82, 0.45, 0.14])]),
            node("Bar", [rect((0, 0), (0, 1), pivot=(0, 0.5), pos=(6, 0), size=(8, -16)), image(color=[1, 0.74, 0.3, 1])])],
             active=False),
        label("Title", text="", size=32, color=[1, 0.95, 0.85, 1], bold=True, align="MiddleLeft",
              rt=rect((0, 1), pivot=(0, 1), pos=(28, -12), size=(700, 46))),
        label("Outcome", text="", size=32, color=WARM, bold=True, align="MiddleRight",
              rt=rect((1, 1), pivot=(1, 1), pos=(-28, -12), size=(330, 46))),
        label("Details", text="", size=26, color=[0.86, 0.82, 0.76, 1], align="MiddleLeft",
              rt=rect((0, 0), pivot=(0, 0), pos=(28, 12), size=(820, 40))),
        label("Cause", text="", size=26, color=[0.95, 0.7, 0.55, 1], align="MiddleRight",
              rt=rect((1, 0), pivot=(1, 0), pos=(-28, 12), size=(420, 40))),
        label("When", text="", size=24, color=[0.7, 0.66, 0.62, 1], align="MiddleCenter",
              rt=rect((0.5, 1), pivot=(0.5, 1), pos=(120, -14), size=(360, 40)))])


def total(name, key, x):
    return node(name, [rect((0.5, 1), pivot=(0.5, 1), pos=(x, -120), size=(250, 100))], [
        label("Value", text="0", size=46, color=GOLD, bold=True,
              rt=rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(0, 0), size=(0, 56))),
        label("Label", key, size=24, color=INK, rt=rect((0, 0), (1, 0), pivot=(0.5, 0), pos=(0, 0), size=(0, 40)))])


def run_history():
    view = node("Scroll", [rect((0.5, 0), (0.5, 1), pivot=(0.5, 0.5), pos=(0, -60), size=(1320, -380)),
                           {"type": "ScrollRect", "fields": {"content": "Viewport/Content", "viewport": "Viewport",
                                                             "horizontal": False}}], [
        node("Viewport", [fill(), image(color=[0.16, 0.1, 0.07, 0.9], raycast=True), {"type": "RectMask"}], [
            node("Content", [rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 0)),
                             {"type": "VerticalLayoutGroup", "fields": {
                                 "padding": {"left": 16, "right": 16, "top": 16, "bottom": 16}, "spacing": 12,
                                 "childControlWidth": True, "childForceExpandWidth": True,
                                 "childForceExpandHeight": False}}])])])
    frame = node("Frame", [rect(size=(1460, 960)), image("ui/panel_parchment", sliced=True)], [
        label("Title", "ui_runs_title", size=56, color=GOLD, bold=True,
              rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -30), size=(900, 76))),
        total("Runs", "ui_runs_total", -560),
        total("Victories", "ui_runs_victories", -280),
        total("Deaths", "ui_runs_deaths", 0),
        total("Deepest", "ui_runs_deepest", 280),
        total("Renown", "ui_runs_renown", 560),
        view,
        label("Empty", "ui_runs_empty", size=34, color=INK,
              rt=rect(pos=(0, -40), size=(1000, 120))),
        sized_button("Back", "ui_back", "../../..", "CloseRunHistory",
                     rect((0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(420, 80)))])
    window = node("Window", [fill(), image(color=[0.02, 0.01, 0.03, 0.75], raycast=True),
                             {"type": "NavigationFocus"}], [frame], active=False)
    opener = sized_button("Runs", "ui_runs", "..", "OpenRunHistory",
                          rect((0.5, 0), pivot=(0.5, 0), pos=(-210, 232), size=(330, 72)))
    f = "Window/Frame/"
    return {"name": "RunHistory", "layer": "UI", "components": [
        fill(), {"type": "RunHistoryPanel", "fields": {
            "window": "Window", "openButton": "Runs", "closeButton": f + "Back", "menuPanelName": "Book",
            "rowTemplate": "interface/RunHistoryRow", "content": f + "Scroll/Viewport/Content",
            "scroll": f + "Scroll", "emptyState": f + "Empty",
            "totalRuns": f + "Runs/Value", "totalVictories": f + "Victories/Value",
            "totalDeaths": f + "Deaths/Value", "deepestLevel": f + "Deepest/Value",
            "renownEarned": f + "Renown/Value"}}],
        "children": [opener, window]}


# ---------------------------------------------------------------- previews

def preview(fields):
    # A dungeon-like backdrop: the panels are judged over the dark of a level.
    return {"objects": [
        {"name": "Managers", "template": "core/Managers"}, camera(bg="#120E14"), ambient(0.45),
        {"name": "Preview", "components": [{"type": "ResultsPreview", "fields": fields}]},
    ]}


def main():
    write("templates/interface/ResultRow.json", result_row())
    write("templates/interface/VictoryPanel.json", victory_panel())
    write("templates/interface/DefeatPanel.json", defeat_panel())
    write("templates/interface/DeathScreen.json", death_screen())
    write("templates/interface/RunHistoryRow.json", history_row())
    write("templates/interface/RunHistory.json", run_history())
    write("anim/VictoryPanel.json", victory_anim())
    write("anim/LosePanel.json", lose_anim())
    write("anim/DiePanel.json", die_anim())
    t = "items/treasures/"
    write("scenes/ResultsPreview.json", preview({
        "kind": "victory", "delay": 0.2,
        "treasures": [t + "Ruby", t + "GoldBar", t + "Ruby", t + "AncientCoin", t + "AncientCoin", t + "Ruby",
                      t + "Emerald"],
        "contractPrices": [150, 220, 90], "completedContracts": 2}))
    write("scenes/DefeatPreview.json", preview({"kind": "defeat", "delay": 1.0, "kills": 7}))


if __name__ == "__main__":
    main()
