#!/usr/bin/env python3
"""Writes the stage templates under content/templates/Stage and their materials.

Segments, stands, the level's end and the four biome sets are rows of simple shapes, easier
to keep consistent as code than as hand-written JSON; every generated file is still plain
content that can be edited by hand (re-running this script overwrites those edits).
Run from the repository root: tools/generate_stage_content.py
"""
import json
import os
import random

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
TEMPLATES = os.path.join(CONTENT, "templates")
MATERIALS = os.path.join(CONTENT, "materials")

LAYER_COIN, LAYER_ENEMY, LAYER_DAMAGE_AREA, LAYER_WALL = 10, 12, 15, 18
LAYER_SHIELD = 20     # stops choppers, lets shots through (settings/PhysicsSetting.json)
SEGMENT_WIDTH = 24.0  # left wall at the origin, right wall here
FIGHT_HEIGHT = 7.0    # where the player and the enemy start
SHIELD_HEIGHT = 14.0  # the underside of the arena's shield roof
STAGE_FROM, STAGE_TO = -40.0, 200.0  # what the scenery covers along X: the longest level and its end


def write(path, obj):
    full = os.path.join(TEMPLATES, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump({"object": obj}, f, indent=1)
        f.write("\n")


def material(name, color, shade, alpha=None):
    full = os.path.join(MATERIALS, "Stage", name + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    data = {"shader": "Toon", "colors": {"_Color": color, "_SColor": shade}}
    if alpha is not None:
        data["colors"]["_Color"] = color + "%02X" % int(alpha * 255)
        data.update({"floats": {"_Mode": 2}, "ints": {"_SrcBlend": 5, "_DstBlend": 10, "_ZWrite": 0},
                     "keywords": ["_ALPHABLEND_ON"], "tags": {"RenderType": "Transparent"}, "renderQueue": 3000})
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    return "Stage/" + name


def ref(path):
    return {"path": path}


def res(name):
    return {"resource": name}


def r(v):
    return [round(x, 3) for x in v]


def mesh(name, primitive, mat, position=None, rotation=None, scale=None, children=None, extra=None):
    obj = {"name": name, "components": [{"type": "MeshRenderer", "_primitive": primitive, "_materials": [res(mat)]}]}
    if position is not None: obj["position"] = r(position)
    if rotation is not None: obj["rotation"] = r(rotation)
    if scale is not None: obj["scale"] = r(scale) if isinstance(scale, list) else scale
    if extra: obj["components"] += extra
    if children: obj["children"] = children
    return obj


def group(name, children, position=None, active=True, **more):
    obj = {"name": name, "children": children}
    if position is not None: obj["position"] = r(position)
    if not active: obj["active"] = False
    obj.update(more)
    return obj


def burst(count, speed, size, lifetime, start, end, gravity=0.0, shape="Sphere", radius=0.3, angle=25):
    return {"type": "ParticleSystem", "_duration": 0.6, "_looping": False, "_playOnAwake": False,
            "_startLifetime": lifetime, "_startSpeed": speed, "_startSize": size, "_startColor": start,
            "_gravityModifier": gravity, "_simulationSpace": "World", "_maxParticles": max(64, count * 2),
            "_rateOverTime": 0, "_bursts": [{"_time": 0, "_count": count}], "_shape": shape,
            "_shapeRadius": radius, "_shapeAngle": angle, "_sizeOverLifetime": [1, 0.3],
            "_colorOverLifetimeStart": start, "_colorOverLifetimeEnd": end, "_material": res("ChopperParticle")}


M = {}


def materials():
    M["sand"] = material("Sand", "#F2D8A0", "#C9A86A")
    M["seat"] = material("StandSeat", "#FFFFFF", "#B8C4D0")
    M["frame"] = material("StandFrame", "#8A97A6", "#56606B")
    M["grass"] = material("Grass", "#8EDB78", "#5AAE52")
    M["hill"] = material("Hill", "#5DBB63", "#3A8A45")
    M["trunk"] = material("Trunk", "#9B6B43", "#6B4629")
    M["leaves"] = material("Leaves", "#3FAF5A", "#2A7A3F")
    M["dusk"] = material("DuskStand", "#6A5A9A", "#3A2F5E")
    M["duskGround"] = material("DuskGround", "#C98A6A", "#8A5444")
    M["post"] = material("LampPost", "#3A3A48", "#22222C")
    M["lamp"] = material("LampLight", "#FFF2C0", "#FFD36B")
    M["steel"] = material("Steel", "#A4B0BC", "#66717D")
    M["steelDark"] = material("SteelDark", "#5E6975", "#3A424B")
    M["brick"] = material("Chimney", "#C0634F", "#7A3A2F")
    M["pipe"] = material("Pipe", "#F0B030", "#A87418")
    M["wall"] = material("Wall", "#DDF3FF", "#9FD4F0", alpha=0.28)
    M["wallEdge"] = material("WallEdge", "#FFFFFF", "#A9D8F2")
    M["shield"] = material("Shield", "#BFE8FF", "#8CCBEF", alpha=0.22)
    M["shieldEdge"] = material("ShieldEdge", "#C8F0FF", "#8FD2F2", alpha=0.7)
    M["deck"] = material("Deck", "#D39A5E", "#8A5F36")
    M["pole"] = material("FlagPole", "#F4F4F4", "#B8C0C8")
    M["buoy"] = material("Buoy", "#FF8A3D", "#B85A1C")


# --- audience ---------------------------------------------------------------------------

def fans():
    for side, team in (("Player", "TeamPlayer"), ("Enemy", "TeamEnemy")):
        write("Stage/Audience/" + side + "Fan", {
            "name": side + "Fan",
            "components": [{"type": "ArenaAudience", "_audienceType": side, "_charMesh": ref("Body"),
                            "_playerColorChangeEffect": ref("PlayerPuff"), "_enemyColorChangeEffect": ref("EnemyPuff"),
                            "_playerMat": res("TeamPlayer"), "_enemyMat": res("TeamEnemy")}],
            "children": [
                mesh("Body", "Capsule", team, position=[0, 0.55, 0], scale=[0.55, 0.55, 0.55]),
                mesh("Head", "Sphere", "ChopperSkin", position=[0, 1.35, 0], scale=0.45),
                {"name": "PlayerPuff", "position": [0, 0.9, 0],
                 "components": [burst(14, [1.5, 3.0], [0.15, 0.3], [0.3, 0.6], "#3D8BFF", "#FFFFFF00")]},
                {"name": "EnemyPuff", "position": [0, 0.9, 0],
                 "components": [burst(14, [1.5, 3.0], [0.15, 0.3], [0.3, 0.6], "#FF4D4D", "#FFFFFF00")]},
            ]})


def stands(name, seat, frame, width, rng, enemy_share):
    """Three stepped rows of seats behind the arena, with fans of both sides on them."""
    children = []
    for row in range(3):
        y, z = 0.6 + row * 1.1, 9.0 + row * 1.3
        children.append(mesh("Row%d" % row, "Box", seat, position=[width / 2, y - 0.35, z], scale=[width, 0.3, 1.1]))
        children.append(mesh("Step%d" % row, "Box", frame, position=[width / 2, (y - 0.5) / 2 - 0.6, z],
                             scale=[width, y + 0.7, 1.1]))
        x = 1.2 + rng.uniform(0, 0.6)
        index = 0
        while x < width - 0.8:
            side = "Enemy" if rng.random() < enemy_share else "Player"
            children.append({"name": "Fan %d-%d" % (row, index), "template": "Stage/Audience/" + side + "Fan",
                             "position": r([x, y - 0.2, z]), "rotation": [0, 180, 0]})
            x += rng.uniform(1.3, 2.4)
            index += 1
    return group(name, children)


# --- segments ---------------------------------------------------------------------------

def wall(name, x):
    return group(name, [
        mesh("Panel", "Box", M["wall"], position=[0, 9, 0], scale=[0.3, 18, 6]),
        mesh("Top", "RoundedBox", M["wallEdge"], position=[0, 18.1, 0], scale=[0.6, 0.4, 6.2]),
        mesh("Foot", "RoundedBox", M["wallEdge"], position=[0, 0.1, 0], scale=[0.6, 0.5, 6.2]),
    ], position=[x, 0, 0], layer=LAYER_WALL,
        components=[{"type": "BoxCollider", "_center": [0, 12, 0], "_size": [1, 24, 6]}])


def shield_roof():
    """The arena's shield: a translucent roof between the walls' tops that keeps both
    choppers in the fight below it (and in the camera's frame) whether the walls are up or
    not; shots pass through, so nothing piles up on it."""
    return group("Shields", [{
        "name": "Roof", "layer": LAYER_SHIELD, "position": [SEGMENT_WIDTH / 2, SHIELD_HEIGHT + 0.25, 0],
        "components": [{"type": "BoxCollider", "_size": [SEGMENT_WIDTH, 0.5, 6]}, {"type": "ShieldObject"}],
        "children": [
            mesh("Panel", "Box", M["shield"], scale=[SEGMENT_WIDTH, 0.12, 6]),
            mesh("Rim", "RoundedBox", M["shieldEdge"], position=[0, 0, -3], scale=[SEGMENT_WIDTH, 0.16, 0.16]),
        ]}])


def coin_row(name, points):
    return group(name, [{"name": "Coin %d" % i, "template": "Stage/Coin", "position": r(p)} for i, p in enumerate(points)])


def enemy():
    # The combatants' enemy, pointed at this segment's water so its random moves stay clear of it.
    return {"name": "Enemy", "template": "Characters/Enemy", "active": False,
            "position": [SEGMENT_WIDTH - 6.0, FIGHT_HEIGHT, 0],
            "components": [{"type": "EnemyMovement", "_waterCollider": ref("WaterDamageArea")}]}


def segment(name, boss, coins, buoys, seed):
    rng = random.Random(seed)
    children = [
        {"name": "LeftWall", "position": [0, 0, 0]},
        {"name": "RightWall", "position": [SEGMENT_WIDTH, 0, 0]},
        group("Walls", [wall("Left", 0.0), wall("Right", SEGMENT_WIDTH)]),
        shield_roof(),
        {"name": "WaterDamageArea", "layer": LAYER_DAMAGE_AREA, "active": False,
         "position": [SEGMENT_WIDTH / 2, -0.3, 0],
         "components": [{"type": "BoxCollider", "_isTrigger": True, "_size": [SEGMENT_WIDTH, 0.4, 20]},
                        {"type": "DamageArea", "_damage": 100, "_collider": ref("WaterDamageArea"),
                         "Attacker": "Neutral"}]},
        {"name": "PlayerStartPos", "position": [6.0, FIGHT_HEIGHT, 0]},
        enemy(),
        stands("Stands", M["seat"], M["frame"], SEGMENT_WIDTH, rng, 0.75 if boss else 0.6),
        coin_row("Coins", coins),
        group("Buoys", [mesh("Buoy %d" % i, "Sphere", M["buoy"], position=[x, 0.05, z], scale=[0.7, 0.45, 0.7])
                        for i, (x, z) in enumerate(buoys)]),
    ]
    if boss:
        # A red board along the front of the stands, just above the water: higher up, at any
        # depth, it ran behind the fight at the choppers' height and read as part of the enemy.
        children.append(group("BossBanner", [
            mesh("Board", "Box", "TeamEnemy", position=[12, 0.45, 8.35], scale=[20, 0.9, 0.15]),
        ]))
    write("Stage/Segments/" + name, {
        "name": name,
        "components": [{"type": "PhaseChip", "_enemy": ref("Enemy"), "_walls": ref("Walls"),
                        "_leftWall": ref("LeftWall"), "_rightWall": ref("RightWall"),
                        "_waterDamageArea": ref("WaterDamageArea"), "_playerStartPos": ref("PlayerStartPos"),
                        "_shields": [ref("Shields/Roof")]}],
        "children": children})


def segments():
    # Coins sit on the way to the next start (y 7) and a few where the fight goes. Buoys
    # float between x 13 and 21: the build view round the start (x 6) shows the water
    # under the weapon buttons, where a buoy would read as one of them.
    segment("Normal1", False, [[21, 7, 0], [23, 7.6, 0], [12, 10.5, 0]], [(14, -3), (20, -2)], 11)
    segment("Normal2", False, [[20, 6.4, 0], [22, 7, 0], [11, 4.5, 0], [14, 4.5, 0]], [(13.5, -3), (17, -2.5)], 12)
    segment("Boss1", True, [[20, 7, 0], [22, 7, 0], [12, 11, 0]], [(13, -2.5), (17, -3), (21, -2.5)], 13)


def coin():
    write("Stage/Coin", {
        "name": "Coin", "layer": LAYER_COIN,
        "components": [{"type": "SphereCollider", "_isTrigger": True, "_radius": 0.6},
                       {"type": "CoinController", "Collider": ref("."), "_coinMesh": ref("Mesh"),
                        "_pickedEffect": res("Effects/CoinPicked")}],
        "children": [mesh("Mesh", "Cylinder", "Gallery/Coin", rotation=[90, 0, 0], scale=[0.8, 0.08, 0.8], children=[
            mesh("Rim", "Cylinder", M["pipe"], scale=[1.1, 0.6, 1.1])])]})
    write("Effects/CoinPicked", {
        "name": "CoinPicked",
        "components": [burst(18, [2.0, 4.0], [0.12, 0.25], [0.3, 0.6], "#FFE27A", "#FFC83D00", gravity=0.3)]})


# --- the level's end --------------------------------------------------------------------

def level_end():
    confetti = []
    for i, (x, color) in enumerate([(2, "#3D8BFF"), (7, "#FFC83D"), (12, "#46E07A"), (4.5, "#FFFFFF"), (9.5, "#3D8BFF")]):
        confetti.append({"name": "Confetti %d" % i, "position": [x, 3.6, -1.5], "rotation": [-90, 0, 0],
                         "components": [burst(40, [6, 10], [0.15, 0.3], [1.2, 2.2], color, color[:7] + "00",
                                              gravity=0.5, shape="Cone", radius=0.2, angle=25)]})
    rng = random.Random(7)
    stand = stands("Stands", M["seat"], M["frame"], 16, rng, 0.85)
    stand["position"] = [-1, 0, 0]
    write("Stage/LevelEnd", {
        "name": "LevelEnd",
        "components": [{"type": "EnemyTerritory",
                        "_confettiEffects": [ref("Confetti/Confetti %d" % i) for i in range(len(confetti))],
                        "_flagMesh": ref("Flag/Cloth"), "_flagColorChangeEffect": ref("Flag/Puff"),
                        "_playerFlagMat": res("TeamPlayer")}],
        "children": [
            mesh("Deck", "RoundedBox", M["deck"], position=[7, 1.6, 0], scale=[12, 0.6, 6]),
            mesh("Leg L", "Cylinder", M["steelDark"], position=[2.5, 0.6, 0], scale=[0.6, 1.2, 0.6]),
            mesh("Leg R", "Cylinder", M["steelDark"], position=[11.5, 0.6, 0], scale=[0.6, 1.2, 0.6]),
            mesh("Rail", "Box", M["pole"], position=[7, 2.1, 2.8], scale=[12, 0.2, 0.2]),
            group("Flag", [
                mesh("Pole", "Cylinder", M["pole"], position=[0, 2.5, 0], scale=[0.22, 2.5, 0.22]),
                {"name": "Cloth", "position": [1.3, 4.2, 0], "scale": [2.4, 1.5, 0.12],
                 "components": [{"type": "MeshRenderer", "_primitive": "Box",
                                 "_materials": [res(M["pole"]), res("TeamEnemy")]}]},
                {"name": "Puff", "position": [1.3, 4.2, -0.5],
                 "components": [burst(30, [2, 4], [0.2, 0.35], [0.4, 0.8], "#3D8BFF", "#FFFFFF00")]},
            ], position=[10.5, 1.9, 1.2]),
            group("Confetti", confetti),
            {"name": "PlayerFinishPos", "tag": "PlayerFinishPos", "position": [6, 5.2, 0]},
            stand,
        ]})


# --- biomes -----------------------------------------------------------------------------

def span(step, offset=0.0):
    x = STAGE_FROM + offset
    while x < STAGE_TO:
        yield x
        x += step


def default_arena(rng):
    kids = tiles("Beach", M["sand"], STAGE_FROM - 24, STAGE_TO + 24, 0.2, 16, 32)
    for i, x in enumerate(span(30, 5)):
        kids.append(mesh("LowStand %d" % i, "RoundedBox", M["seat"], position=[x, 1.2, 20], scale=[18, 2.4, 3]))
        kids.append(mesh("Umbrella %d" % i, "Sphere", "TeamPlayer" if i % 2 else M["pipe"],
                         position=[x + 11, 3.2, 21], scale=[3, 0.8, 3]))
        kids.append(mesh("UmbrellaPole %d" % i, "Cylinder", M["pole"], position=[x + 11, 1.5, 21], scale=[0.15, 1.6, 0.15]))
    return kids


def forest_arena(rng):
    kids = tiles("Meadow", M["grass"], STAGE_FROM - 24, STAGE_TO + 24, 0.2, 16, 48)
    for i, x in enumerate(span(22, 3)):
        kids.append(mesh("Hill %d" % i, "Sphere", M["hill"], position=[x, -2, 40], scale=[30, 14 + rng.uniform(0, 8), 12]))
    for i, x in enumerate(span(6.5, 1)):
        h = rng.uniform(4, 7)
        z = 20 + rng.uniform(-2, 4)
        kids.append(group("Tree %d" % i, [
            mesh("Trunk", "Cylinder", M["trunk"], position=[0, 1, 0], scale=[0.5, 1, 0.5]),
            mesh("Crown", "Capsule", M["leaves"], position=[0, 1.8 + h / 2, 0], scale=[h * 0.45, h / 2, h * 0.45]),
        ], position=[x + rng.uniform(-1.5, 1.5), 0, z]))
    return kids


def evening_arena(rng):
    kids = tiles("Promenade", M["duskGround"], STAGE_FROM - 24, STAGE_TO + 24, 0.2, 16, 32)
    for i, x in enumerate(span(26, 0)):
        kids.append(mesh("Stand %d" % i, "Box", M["dusk"], position=[x, 3, 26], scale=[22, 6, 4]))
        kids.append(mesh("StandRoof %d" % i, "Box", M["post"], position=[x, 6.3, 25], scale=[23, 0.4, 6]))
    for i, x in enumerate(span(13, 6)):
        kids.append(group("Lamp %d" % i, [
            mesh("Post", "Cylinder", M["post"], position=[0, 3, 0], scale=[0.25, 3, 0.25]),
            mesh("Arm", "Box", M["post"], position=[0.5, 6, 0], scale=[1.2, 0.15, 0.15]),
            mesh("Light", "Sphere", M["lamp"], position=[1.1, 5.8, 0], scale=0.7),
        ], position=[x, 0, 18]))
    return kids


def factory_arena(rng):
    kids = tiles("Dock", M["steel"], STAGE_FROM - 24, STAGE_TO + 24, 0.4, 16, 48)
    for i, x in enumerate(span(20, 0)):
        kids.append(mesh("Hall %d" % i, "Box", M["steelDark"], position=[x, 4, 32], scale=[16, 8 + rng.uniform(0, 6), 8]))
    for i, x in enumerate(span(34, 10)):
        h = rng.uniform(12, 18)
        kids.append(group("Chimney %d" % i, [
            mesh("Stack", "Cylinder", M["brick"], position=[0, h / 2, 0], scale=[1.8, h / 2, 1.8]),
            mesh("Band", "Cylinder", M["pole"], position=[0, h - 1.2, 0], scale=[1.9, 0.3, 1.9]),
        ], position=[x, 0, 28]))
    for i, x in enumerate(span(40, 20)):
        kids.append(mesh("Pipe %d" % i, "Cylinder", M["pipe"], position=[x, 2.2, 19], rotation=[0, 0, 90], scale=[0.7, 16, 0.7]))
        kids.append(mesh("Tank %d" % i, "Cylinder", M["steel"], position=[x + 8, 2.5, 21], scale=[3, 2.5, 3]))
    return kids


def tiles(name, mat, x0, x1, top, z0, z1, depth=1.6, size=16.0):
    """A flat ground of tiles: fog is worked out per corner, so one huge box would fog all over."""
    out = []
    z = z0
    while z < z1 - 1e-3:
        x = x0
        while x < x1 - 1e-3:
            out.append(mesh("%s %d,%d" % (name, int(x), int(z)), "Box", mat, position=[x + size / 2, top - depth / 2, z + size / 2],
                            scale=[size, depth, size]))
            x += size
        z += size
    return out


def water():
    write("Stage/Water", group("Water", tiles("Tile", "ChopperWater", STAGE_FROM - 24, STAGE_TO + 24, 0.0, -64, 48, depth=4)))


def biomes():
    for seed, (name, build) in enumerate([("DefaultArena", default_arena), ("ForestArena", forest_arena),
                                          ("EveningArena", evening_arena), ("FactoryArena", factory_arena)]):
        write("Stage/Biomes/" + name, group(name, build(random.Random(100 + seed))))


def main():
    materials()
    fans()
    coin()
    segments()
    level_end()
    water()
    biomes()


if __name__ == "__main__":
    main()
