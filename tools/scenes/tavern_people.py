"""The tavern's people and what they run: the keeper behind the bar, the smith at the forge, the master at
its table, the dice table, the patrons, the tavern's levels and its windows. flow_scenes.tavern() adds
what tavern_people() returns to "Tavern" and "StartTavern".
"""

KEEPER_STOCK = ["HealthPotion", "ManaPotion", "StaminaPotion", "Bandage", "Antidote", "BurnSalve"]
KEEPER_LIST2 = ["StrongHealthPotion", "LargeStaminaPotion", "RegenerationPotion", "ManaRegenerationPotion",
                "WarmingDraught"]
KEEPER_LIST3 = ["LargeHealthPotion", "LargeManaPotion", "StaminaRegenerationPotion", "TeleportStone"]
SMITH_STOCK = ["weapons/RustySword", "weapons/ShortSword", "weapons/Dagger", "weapons/ShortBow", "weapons/EmberWand",
               "armour/TravellerClothes", "armour/LeatherArmor", "armour/ApprenticeRobe", "rings/CopperRing"]
SMITH_LIST2 = ["weapons/WoodcutterAxe", "weapons/CurvedDagger", "weapons/BattleAxe", "weapons/HuntingBow",
               "weapons/LightCrossbow", "weapons/NatureStaff", "armour/ChainMail", "armour/MageRobe",
               "rings/RingOfAgility", "rings/RingOfStrength"]
SMITH_LIST3 = ["weapons/KnightSword", "weapons/WarHammer", "weapons/Spear", "weapons/HeavyCrossbow",
               "weapons/FireStaff", "weapons/DeathStaff", "armour/ScaleMail", "rings/RingOfWisdom"]
MASTER_OFFER = ["CutthroatContract", "FletcherContract", "ApprenticeContract", "BladeContract", "ArcherContract",
                "MageContract", "GolemContract"]
MASTER_LIST2 = ["ButcherContract", "HunterContract", "SorcererContract", "VeteranContract"]
MASTER_LIST3 = ["MarksmanContract", "ArchmageContract", "SlayerContract"]


def potions(names):
    return [f"items/potions/{n}" for n in names]


def gear(names):
    return [f"items/{n}" for n in names]


def contracts(names):
    return [f"contracts/{n}" for n in names]


def sprite(name, pos, order=4, flip=False):
    fields = {"sprite": name, "sortingOrder": order}
    if flip:
        fields["flipX"] = True
    return {"name": name.split("/")[-1], "transform": {"position": list(pos)},
            "components": [{"type": "SpriteRenderer", "fields": fields}]}


def spots(owner, points):
    return {"name": f"{owner}Spots", "children": [
        {"name": f"Spot{i}", "transform": {"position": list(p)}} for i, p in enumerate(points)]}


def spot_paths(owner, count):
    return [f"/{owner}Spots/Spot{i}" for i in range(count)]


def bubble():
    return {"name": "Speech", "transform": {"position": [0, 1.45]}, "components": [
        {"type": "SpeechBubble", "fields": {"bubble": "Bubble", "line": "Bubble/Line", "back": "Bubble/Back"}}],
        "children": [{"name": "Bubble", "children": [
            {"name": "Back", "transform": {"scale": [5.6, 0.9, 1]}, "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": "ui/panel_tooltip", "sortingOrder": 40}}]},
            {"name": "Line", "components": [{"type": "WorldText", "fields": {
                "text": "", "fontSize": 0.9, "color": [1, 0.95, 0.85, 1], "sortingOrder": 41}}]}]}]}


def controller(sequence, chill=False):
    """Idle and walk by speed, facing by heading; a chilling patron sits on "Chill"."""
    clips = {"idle": {"sheet": "tavern_people", "sequence": f"{sequence}_idle", "path": "Body"},
             "walk": {"sheet": "tavern_people", "sequence": f"{sequence}_walk", "path": "Body"},
             "face_right": {"length": 0.1, "loop": True, "curves": [{"path": "Body", "property": "scale.x", "keys": [[0, 1]]}]},
             "face_left": {"length": 0.1, "loop": True, "curves": [{"path": "Body", "property": "scale.x", "keys": [[0, -1]]}]}}
    states = [{"name": "Idle", "motion": "idle"}, {"name": "Walk", "motion": "walk"}]
    moves = [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
             {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]
    params = [{"name": "Horizontal", "type": "Float"}, {"name": "Vertical", "type": "Float"}, {"name": "Speed", "type": "Float"}]
    if chill:
        clips["chill"] = {"sheet": "tavern_people", "sequence": f"{sequence}_chill", "path": "Body"}
        states.append({"name": "Chill", "motion": "chill"})
        moves.append({"from": "Idle", "to": "Chill", "conditions": [{"parameter": "Chill", "mode": "If"}]})
        params.append({"name": "Chill", "type": "Trigger"})
    return {"parameters": params, "clips": clips, "layers": [
        {"name": "Base", "defaultState": "Idle", "states": states, "transitions": moves},
        {"name": "Facing", "defaultState": "Right", "states": [{"name": "Right", "motion": "face_right"},
                                                              {"name": "Left", "motion": "face_left"}],
         "transitions": [{"from": "Right", "to": "Left", "conditions": [{"parameter": "Horizontal", "mode": "Less", "threshold": -0.01}]},
                         {"from": "Left", "to": "Right", "conditions": [{"parameter": "Horizontal", "mode": "Greater", "threshold": 0.01}]}]}]}


PEOPLE = {"Keeper": "keeper", "Smith": "smith", "Master": "master", "Dwarf": "dwarf", "Warrior": "patron_warrior",
          "Ranger": "patron_ranger", "Chiller": "patron_chill"}


def write_controllers(write):
    for name, sequence in PEOPLE.items():
        write(f"anim/tavern/{name}.json", controller(sequence, chill=name == "Chiller"))


def person(name, look, pos, kind, fields, reach=1.3, interact=True, stock=None):
    """A walking character: a body, a route requester, the area in which the adventurer may use it."""
    comps = [{"type": "Animator", "fields": {"controller": f"tavern/{name}"}},
             {"type": "NPCAnimationHandler", "fields": {"isEnemy": False}},
             {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic", "freezeRotation": True}},
             {"type": "CircleCollider2D", "fields": {"radius": reach, "isTrigger": True}},
             {"type": "Seeker"}]
    if stock is not None:
        comps.append({"type": "NPCInventory", "fields": stock})
    comps.append({"type": kind, "fields": fields})
    if interact:
        comps.append({"type": "NearbyInteraction"})
    return {"name": name, "layer": "Interaction", "transform": {"position": list(pos)}, "components": comps,
            "children": [{"name": "Body", "components": [{"type": "SpriteRenderer", "fields": {"sprite": look, "sortingOrder": 5}}]},
                         bubble()]}


def walker(speed, wait=2.0):
    return {"movementSpeed": speed, "waitTime": wait, "pointStandingTime": 3}


def tavern_people(start_recruit):
    keeper_spots = [(7, 1.7), (5.9, 1.7), (8.3, 1.7), (4.6, 0.2), (8.9, -0.4)]
    smith_spots = [(-7.9, -2.6), (-6.6, -2.9), (-7.3, -1.7)]
    master_spots = [(0.9, -3.2), (1.8, -2.9), (0.1, -2.9)]
    warrior_spots = [(-3.5, 0.4), (3.5, -1.0), (-1.0, -3.8), (4.6, -2.2)]
    ranger_spots = [(2.0, 1.0), (-4.5, -2.6), (6.0, -3.6), (0.0, 0.8)]
    chill_spots = [(-5.0, -0.6), (-5.8, -0.6), (-5.4, -1.9)]
    objs = [
        {"name": "Grid", "components": [{"type": "NavGrid", "fields": {
            "center": [0, -1], "width": 38, "depth": 16, "nodeSize": 0.5, "collisionRadius": 0.3,
            "obstacleLayers": ["Wall"]}}]},
        {"name": "TavernLevels", "components": [{"type": "TavernKeeperUpgrade", "fields": {
            "TLVL1": "/KeeperCorner/Level1", "TLVL2": "/KeeperCorner/Level2", "TLVL3": "/KeeperCorner/Level3",
            "SLVL1": "/Forge/Level1", "SLVL2": "/Forge/Level2", "SLVL3": "/Forge/Level3",
            "MLVL1": "/MasterTable/Level1", "MLVL2": "/MasterTable/Level2", "MLVL3": "/MasterTable/Level3"}}]},
        # The looks of each part of the tavern at levels 1 to 3.
        {"name": "KeeperCorner", "transform": {"position": [4.3, 2.3]}, "children": [
            sprite(f"furniture/keeper_corner_{n}", (0, 0), order=3) | {"name": f"Level{n}"} for n in (1, 2, 3)]},
        {"name": "Forge", "transform": {"position": [-8.2, -3.9]}, "children": [
            sprite(f"furniture/smith_corner_{n}", (0, 0), order=3) | {"name": f"Level{n}"} for n in (1, 2, 3)]},
        {"name": "MasterTable", "transform": {"position": [0.9, -4.0]}, "children": [
            sprite(f"furniture/master_corner_{n}", (0, 0), order=3) | {"name": f"Level{n}"} for n in (1, 2, 3)]},
        spots("Keeper", keeper_spots), spots("Smith", smith_spots), spots("Master", master_spots),
        spots("Warrior", warrior_spots), spots("Ranger", ranger_spots), spots("Chill", chill_spots),
        {"name": "BarPosition", "transform": {"position": [7, 1.7]}},
        person("Keeper", "tavern_people/keeper_idle_0", (7, 1.7), "TavernKeeper",
               walker(1.6, 4.0) | {"characterName": "TavernKeeper", "hangingPoints": spot_paths("Keeper", len(keeper_spots)),
                                   "barPosition": "/BarPosition", "speechKey": "dialog_TavernKeeper_", "speechLines": 8,
                                   "List2": potions(KEEPER_LIST2), "List3": potions(KEEPER_LIST3)},
               reach=1.5, stock={"relation": 5, "items": potions(KEEPER_STOCK)}),
        {"name": "KeeperCall", "layer": "Interaction", "transform": {"position": [7, -0.4]}, "components": [
            {"type": "BoxCollider2D", "fields": {"size": [4.4, 1.0], "isTrigger": True}},
            {"type": "TavernKeeperCall"}]},
        person("Smith", "tavern_people/smith_idle_10", smith_spots[0], "Smith",
               walker(1.2) | {"characterName": "Smith", "hangingPoints": spot_paths("Smith", len(smith_spots)),
                              "pointStandingTime": 5, "speechKey": "dialog_Smith_", "speechLines": 6,
                              "List2": gear(SMITH_LIST2), "List3": gear(SMITH_LIST3)},
               stock={"relation": 2, "items": gear(SMITH_STOCK)}),
        person("Master", "tavern_people/master_idle_20", master_spots[0], "Master",
               walker(1.0) | {"characterName": "Master", "hangingPoints": spot_paths("Master", len(master_spots)),
                              "pointStandingTime": 6, "speechKey": "dialog_Master_", "speechLines": 6,
                              "List2": contracts(MASTER_LIST2), "List3": contracts(MASTER_LIST3)},
               reach=1.8, stock={"relation": 4, "items": contracts(MASTER_OFFER)}),
        person("Warrior", "tavern_people/patron_warrior_idle_40", warrior_spots[0], "Adventurer",
               walker(1.5) | {"hangingPoints": spot_paths("Warrior", len(warrior_spots)), "speechKey": "dialog_Adventurer_",
                              "speechLines": 6}, reach=1.0),
        person("Ranger", "tavern_people/patron_ranger_idle_50", ranger_spots[0], "Adventurer",
               walker(1.3) | {"hangingPoints": spot_paths("Ranger", len(ranger_spots)), "speechKey": "dialog_Adventurer_",
                              "speechLines": 6}, reach=1.0),
        person("Chiller", "tavern_people/patron_chill_chill_70", chill_spots[0], "Adventurer",
               walker(1.0) | {"hangingPoints": spot_paths("Chill", len(chill_spots)), "_isChilling": True,
                              "speechKey": "dialog_Adventurer_", "speechLines": 6}, reach=1.0),
        {"name": "DiceTable", "layer": "Interaction", "transform": {"position": [0.2, -1.5]}, "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "furniture/dice_table", "sortingOrder": 4}},
            {"type": "CircleCollider2D", "fields": {"radius": 1.2, "isTrigger": True}},
            {"type": "MiniGame"}, {"type": "NearbyInteraction"}]},
        # The room's murmur everywhere, the fire's crackle near the hearth.
        {"name": "Ambience", "components": [{"type": "AudioSource", "fields": {
            "clip": "AmbienceTavern", "loop": True, "playOnAwake": True, "volume": 0.45}}]},
        {"name": "HearthSound", "layer": "Interaction", "transform": {"position": [-2.5, 1.8]}, "components": [
            {"type": "CircleCollider2D", "fields": {"radius": 3.0, "isTrigger": True}},
            {"type": "AudioSource", "fields": {"clip": "Fireplace", "loop": True, "playOnAwake": False, "volume": 0.6}},
            {"type": "AudioRange"}]},
        {"name": "TradeUI", "template": "interface/TradeUI"},
        {"name": "TavernUI", "template": "interface/TavernUI"},
        {"name": "MiniGameUI", "template": "interface/MiniGameUI"},
    ]
    return objs
