#!/usr/bin/env python3
"""Writes the trait catalogue into data/assets/traits/ (one asset per trait kind: its group (Type), its
numbers and its icon) and the catalogue's object, data/templates/traits/TraitsCatalogue.json. Run it again after changing a row and commit what it writes:
    python3 tools/traits/trait_assets.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "data", "assets", "traits")

# name, group, extra fields. The four requirement traits share one group, the three that zero an attribute
# another, the two speed traits a third.
TRAITS = [
    ("CantShoot", "disabillity", {}),
    ("DoesNotKnowNumbers", "disabillity", {}),
    ("InjuredHands", "disabillity", {}),
    ("Nudist", "disabillity", {}),
    ("EagleEye", "damage", {"value": 0.5}),
    ("Hunter", "damage", {"value": 0.5}),
    ("Pyromaniac", "damage", {"value": 0.5}),
    ("Swordsman", "damage", {"value": 0.5}),
    ("Woodcutter", "damage", {"value": 0.5}),
    ("Cloak", "protection", {"value": 0.1}),
    ("Mad", "damage", {"bonus": 1.5, "threshold": 0.1}),
    ("Clumsy", "evade", {"value": 0.5, "modifierType": "PercentAdd"}),
    ("Restless", "evade", {"value": -0.5, "modifierType": "PercentAdd"}),
    ("DwarvenCurse", "protection", {"protection": 4, "dodgeMultiplier": -1}),
    ("Loan", "gamestart", {"gold": 100}),
    ("NoBackPack", "mechanics", {"capacity": 1}),
    ("BeatenAsAChild", "OZOMOV", {"value": 5, "modifierType": "Flat"}),
    ("Concentrated", "OZOMOV", {"value": 0.5, "modifierType": "PercentAdd"}),
    ("ExpandedMind", "OZOMOV", {"value": 10, "modifierType": "Flat"}),
    ("FiveHead", "OZOMOV", {"value": 0.5, "modifierType": "PercentAdd"}),
    ("Fragile", "OZOMOV", {"value": -0.5, "modifierType": "PercentAdd"}),
    ("PerfectVision", "OZOMOV", {"value": 10, "modifierType": "Flat"}),
    ("Smoker", "OZOMOV", {"value": -0.5, "modifierType": "PercentAdd"}),
    ("ThreeHead", "OZOMOV", {"value": -0.5, "modifierType": "PercentAdd"}),
    ("Tough", "OZOMOV", {"value": 0.5, "modifierType": "PercentAdd"}),
    ("Absent", "resistance", {"value": -0.5, "modifierType": "PercentAdd"}),
    ("CoagulationDisorder", "resistance", {"value": -0.5, "modifierType": "PercentAdd"}),
    ("DenseBlood", "resistance", {"value": 0.5, "modifierType": "PercentAdd"}),
    ("Flamingheart", "resistance", {"value": 0.5, "modifierType": "PercentAdd"}),
    ("Immunodeficiency", "resistance", {"value": -0.5, "modifierType": "PercentAdd"}),
    ("Lame", "speed", {"amount": 1}),
    ("Runner", "speed", {"share": 1.25}),
    ("Dystrophic", "zero", {}),
    ("Idiot", "zero", {}),
    ("Retarded", "zero", {}),
    ("Jugernaut", "mechanics", {}),
    ("ParryMaster", "cooldown", {}),
    ("Rock", "protection", {}),
    ("PassingBy", "gamestart", {}),
    ("WasNotAccepted", "price", {}),
    ("Addicted", "price", {}),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for number, (name, group, extra) in enumerate(TRAITS, start=1):
        fields = {"ID": number, "Icon": f"icons_traits/{name}", "Type": group, "_name": name,
                  "_description": "", "_briefDescription": ""}
        fields.update(extra)
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
            json.dump({"kind": name, "fields": fields}, f, ensure_ascii=False, indent=2)
            f.write("\n")
    catalogue = {"name": "Traits", "components": [{"type": "TraitsDatabase", "fields": {
        "allTraits": [f"traits/{name}" for name, _, _ in TRAITS]}}]}
    path = os.path.join(ROOT, "data", "templates", "traits", "TraitsCatalogue.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(catalogue, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
