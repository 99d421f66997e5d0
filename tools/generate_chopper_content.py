#!/usr/bin/env python3
"""Writes the chopper, weapon, bullet and effect templates under content/templates.

The chopper shapes are easier to see and change as lists of block positions than as JSON,
so they are authored here; every generated file is still plain content that can be edited
by hand (re-running this script overwrites those edits).
Run from the repository root: tools/generate_chopper_content.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "templates")

LAYER_BODY_CHIP, LAYER_COCKPIT, LAYER_DAMAGE_AREA, LAYER_BULLET, LAYER_WEAPON, LAYER_RAGDOLL = 13, 14, 15, 16, 17, 19
SPACING = 0.95  # blocks of radius 0.5 overlap a little, so each finds its neighbours
SIDE = 1.05     # centre of a block beside the cockpit (cockpit half-width 0.6 + 0.45)
BELOW = -0.9    # centre of a block under the cockpit (cockpit half-height 0.45 + 0.45)


def write(path, obj):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump({"object": obj}, f, indent=2)
        f.write("\n")


def ref(path):
    return {"path": path}


def res(name):
    return {"resource": name}


def mesh(name, primitive, material, position=None, rotation=None, scale=None, active=True):
    obj = {"name": name, "components": [{"type": "MeshRenderer", "_primitive": primitive, "_materials": [res(material)]}]}
    if position: obj["position"] = position
    if rotation: obj["rotation"] = rotation
    if scale is not None: obj["scale"] = scale
    if not active: obj["active"] = False
    return obj


# Rigidbody freeze flags. A chopper is a flat toy: its pieces move in the fight's plane
# (z = 0) and turn only about the hinge axis (z), so it never rolls out of the plane.
FREEZE_POSITION_Z, FREEZE_ROTATION_X, FREEZE_ROTATION_Y, FREEZE_ROTATION_Z = 8, 16, 32, 64
IN_PLANE = FREEZE_POSITION_Z | FREEZE_ROTATION_X | FREEZE_ROTATION_Y
# The cockpit and the weapons do not turn at all: the pilot stays upright and guns keep
# pointing across the arena, while the blocks hinged between them wobble and the whole
# chopper bobs on the cockpit's spring.
UPRIGHT = IN_PLANE | FREEZE_ROTATION_Z

# Damage per touch of each weapon's area; the saw's counts each time its blade touches anew.
BASIC_DAMAGE = float(os.environ.get("BASIC_DAMAGE", 20.0))
GATLING_DAMAGE = float(os.environ.get("GATLING_DAMAGE", 8.0))
SAW_DAMAGE = float(os.environ.get("SAW_DAMAGE", 30.0))


def body(mass, kinematic=True, gravity=False, drag=0.5, angular_drag=0.5, constraints=0):
    obj = {"type": "Rigidbody", "_isKinematic": kinematic, "_useGravity": gravity, "_mass": mass, "_drag": drag,
           "_angularDrag": angular_drag}
    if constraints: obj["_constraints"] = constraints
    return obj


def burst(count, speed, size, lifetime, start, end, gravity=0.0):
    return {"type": "ParticleSystem", "_duration": 0.5, "_looping": False, "_playOnAwake": False,
            "_startLifetime": lifetime, "_startSpeed": speed, "_startSize": size, "_startColor": start,
            "_gravityModifier": gravity, "_simulationSpace": "World", "_maxParticles": 64, "_rateOverTime": 0,
            "_bursts": [{"_time": 0, "_count": count}], "_shape": "Sphere", "_shapeRadius": 0.3,
            "_sizeOverLifetime": [1, 0.2], "_colorOverLifetimeStart": start, "_colorOverLifetimeEnd": end,
            "_material": res("ChopperParticle")}


def effects():
    write("Effects/ChipHit", {"name": "ChipHit", "components": [
        burst(8, [1.5, 3.5], [0.12, 0.22], [0.25, 0.45], "#FFFFFF", "#FFFFFF00")]})
    write("Effects/ChipDestroy", {"name": "ChipDestroy", "components": [
        burst(18, [2.5, 5.0], [0.2, 0.4], [0.4, 0.8], "#FFC83D", "#FF4D4D00", gravity=0.6)]})
    write("Effects/CockpitHit", {"name": "CockpitHit", "components": [
        burst(24, [3.0, 6.0], [0.25, 0.45], [0.5, 0.9], "#FFF3A0", "#FFC83D00")]})
    muzzle = burst(6, [0.5, 1.5], [0.15, 0.3], [0.08, 0.15], "#FFF3A0", "#FFC83D00")
    muzzle["_playOnAwake"] = True
    muzzle["_duration"] = 0.2
    write("Effects/Muzzle", {"name": "Muzzle", "components": [muzzle]})


def body_chip():
    def block(name, material, active=True):
        return mesh(name, "RoundedBox", material, scale=0.92, active=active)

    write("Chopper/BodyChip", {
        "name": "BodyChip", "layer": LAYER_BODY_CHIP,
        "components": [
            body(1.0, constraints=IN_PLANE),
            {"type": "SphereCollider", "_radius": 0.5},
            {"type": "ChopperBodyChip", "_skins": ref("Skins"), "_collider": ref("."), "_rb": ref("."),
             "_hitEffect": ref("HitEffect"), "_destroyEffect": ref("DestroyEffect")},
        ],
        "children": [
            {"name": "Skins", "children": [
                {"name": "Default", "children": [block("PlayerModel", "TeamPlayerBlock"),
                                                 block("EnemyModel", "TeamEnemyBlock", active=False)]},
                {"name": "Sunny", "active": False, "children": [block("Model", "ChopperSunnyBlock")]},
                {"name": "Mint", "active": False, "children": [block("Model", "ChopperMintBlock")]},
            ]},
            {"name": "HitEffect", "template": "Effects/ChipHit"},
            {"name": "DestroyEffect", "template": "Effects/ChipDestroy"},
        ]})


def limb(name, primitive, material, position, scale, collider, joint=None, rotation=None):
    obj = mesh(name, primitive, material, position=position, rotation=rotation, scale=scale)
    obj["layer"] = LAYER_RAGDOLL
    obj["components"] = [body(0.2, gravity=True, drag=0.1, angular_drag=0.2), collider] + obj["components"]
    if joint:
        obj["components"].append(joint)
    return obj


def limb_joint(parent, anchor, low, high):
    """A hinge from a limb to the limb it hangs on, so the dead pilot flops as one figure;
    the anchor is the joint's place in the limb's own (scaled) space."""
    return {"type": "HingeJoint", "_connectedBody": ref(parent), "_anchor": anchor, "_axis": [0, 0, 1],
            "_useLimits": True, "_limits": {"_min": low, "_max": high, "_bounciness": 0.1}}


# The character skins in the skin catalog's order (content/settings/SkinSetting.json):
# template name, helmet material, suit material. tools/spritegen draws their shop images
# from the same colours and proportions.
PILOTS = [("Pilot", "TeamPlayer", "ChopperWhite"), ("PilotRed", "TeamEnemy", "ChopperWhite"),
          ("PilotAce", "ChopperSunnyBlock", "PilotNavy"), ("PilotScout", "ChopperMintBlock", "PilotOlive"),
          ("PilotNight", "PilotPurple", "ChopperDarkMetal"), ("PilotCoral", "PilotPink", "ChopperWhite")]


def pilot(name, helmet, suit="ChopperWhite"):
    box = {"type": "BoxCollider", "_size": [1, 1, 1]}
    sphere = {"type": "SphereCollider", "_radius": 0.5}
    arm_rotation = [-60, 0, 0]  # hands on the stick, as the seated pose has them
    write(f"Chopper/{name}", {
        "name": name, "layer": LAYER_RAGDOLL,
        "components": [
            {"type": "Animator", "_controller": res("Pilot")},
            {"type": "RagdollActivator", "_excludeLayer": 0, "_excludeTags": ["EditorOnly"]},
        ],
        "children": [
            limb("Torso", "RoundedBox", suit, [0, 0.2, 0], [0.36, 0.42, 0.26], box),
            limb("Head", "Sphere", "ChopperSkin", [0, 0.62, 0], 0.34, sphere,
                 joint=limb_joint("Torso", [0, -0.6, 0], -30, 30)),
            limb("Helmet", "Sphere", helmet, [0, 0.7, 0], [0.38, 0.22, 0.38], sphere,
                 joint=limb_joint("Head", [0, 0, 0], 0, 0)),
            limb("ArmL", "Capsule", suit, [-0.24, 0.22, 0.12], [0.11, 0.18, 0.11], box,
                 joint=limb_joint("Torso", [0, 0.5, 0], -90, 90), rotation=arm_rotation),
            limb("ArmR", "Capsule", suit, [0.24, 0.22, 0.12], [0.11, 0.18, 0.11], box,
                 joint=limb_joint("Torso", [0, 0.5, 0], -90, 90), rotation=arm_rotation),
            limb("LegL", "Capsule", suit, [-0.1, -0.02, 0.16], [0.12, 0.2, 0.12], box,
                 joint=limb_joint("Torso", [0, 0.5, 0], -45, 45)),
            limb("LegR", "Capsule", suit, [0.1, -0.02, 0.16], [0.12, 0.2, 0.12], box,
                 joint=limb_joint("Torso", [0, 0.5, 0], -45, 45)),
        ]})


def cockpit():
    write("Chopper/Cockpit", {
        "name": "Cockpit", "layer": LAYER_COCKPIT,
        "components": [
            body(2.0, constraints=UPRIGHT),
            {"type": "BoxCollider", "_size": [1.2, 0.9, 1.0]},
            {"type": "LocalGravity", "_gravity": -14.0, "UseGravity": False},
            {"type": "LineRenderer", "_positions": [[0, 0, 0], [0, 1.3, 0]], "_useWorldSpace": True,
             "_startWidth": 0.08, "_endWidth": 0.08, "_startColor": "#4A4A58", "_endColor": "#4A4A58"},
            {"type": "ChopperCockpit", "_collider": ref("."), "_rb": ref("."), "_propeller": ref("Propeller"),
             "_lineRenderer": ref("."), "_charSkins": ref("CharSkins"),
             "_charSkinTemplates": [None] + [res(f"Chopper/{name}") for name, _, _ in PILOTS[1:]],
             "_localGravity": ref("."),
             "_hitBalloon": ref("HitBalloon/Balloon"), "_hitEffect": ref("HitEffect")},
        ],
        "children": [
            {"name": "Skins", "children": [
                {"name": "Classic", "children": [
                    mesh("Shell", "RoundedBox", "ChopperWhite", position=[0, -0.1, 0], scale=[1.2, 0.7, 0.95]),
                    mesh("Nose", "Sphere", "ChopperGlass", position=[0.5, 0.1, 0], scale=[0.45, 0.45, 0.7]),
                ]},
                {"name": "Sunny", "active": False, "children": [
                    mesh("Shell", "RoundedBox", "ChopperSunnyBlock", position=[0, -0.1, 0], scale=[1.2, 0.7, 0.95]),
                    mesh("Nose", "Sphere", "ChopperGlass", position=[0.5, 0.1, 0], scale=[0.45, 0.45, 0.7]),
                ]},
            ]},
            # The first pilot is built with the cockpit; each other one, in its hidden place,
            # the first time the chopper wears it.
            {"name": "CharSkins", "children": [
                dict({"name": "PilotBlue" if name == "Pilot" else name},
                     **({"template": f"Chopper/{name}"} if i == 0 else {}), position=[0, 0.05, 0],
                     **({} if i == 0 else {"active": False}))
                for i, (name, _, _) in enumerate(PILOTS)
            ]},
            {"name": "Propeller", "position": [0, 1.3, 0], "children": [
                mesh("Hub", "Cylinder", "ChopperDarkMetal", scale=[0.22, 0.1, 0.22]),
                mesh("BladeA", "RoundedBox", "ChopperDarkMetal", scale=[2.6, 0.05, 0.2]),
                mesh("BladeB", "RoundedBox", "ChopperDarkMetal", rotation=[0, 90, 0], scale=[2.6, 0.05, 0.2]),
            ]},
            {"name": "HitBalloon", "position": [0, 1.0, -0.6], "components": [
                {"type": "Canvas", "_renderMode": "WorldSpace"}], "children": [
                {"name": "Balloon", "components": [
                    {"type": "RectTransform", "_sizeDelta": [1.2, 0.8]},
                    {"type": "Image", "_sprite": res("RadialBurst"), "_color": "#FFF3A0", "_raycastTarget": False}]}]},
            {"name": "HitEffect", "template": "Effects/CockpitHit"},
        ]})


def weapon_root(name, kind, fields, collider_size, children=()):
    component = {"type": kind, "_attachmentType": kind, "_rb": ref("."), "_outline": ref("."), "_validImage": ref("ValidMarker/Marker")}
    component.update(fields)
    return {
        "name": name, "layer": LAYER_WEAPON,
        "components": [body(0.5, constraints=UPRIGHT), {"type": "BoxCollider", "_size": collider_size}, component,
                       {"type": "OutlineHighlight", "enabled": False, "_outlineColor": "#46E07A", "_outlineWidth": 6}],
        "children": list(children) + [
            {"name": "ValidMarker", "position": [0, 0.75, 0], "components": [{"type": "Canvas", "_renderMode": "WorldSpace"}],
             "children": [{"name": "Marker", "components": [
                 {"type": "RectTransform", "_sizeDelta": [0.5, 0.5]},
                 {"type": "Image", "_sprite": res("Check"), "_color": "#46E07A", "_raycastTarget": False}]}]},
        ]}


def guns():
    gun_fields = {"_fireInterval": 1.1, "_bulletThrust": 14.0, "_bulletTemplate": res("Bullets/BasicBullet"),
                  "_bulletStartPos": ref("Muzzle")}
    write("Weapons/BasicGun", weapon_root("BasicGun", "BasicGun", gun_fields, [0.5, 0.5, 0.8], children=[
        mesh("Base", "RoundedBox", "ChopperSteel", scale=[0.5, 0.5, 0.5]),
        mesh("Barrel", "Cylinder", "ChopperDarkMetal", position=[0, 0.05, 0.35], rotation=[90, 0, 0],
             scale=[0.18, 0.3, 0.18]),
        {"name": "Muzzle", "position": [0, 0.05, 0.75]},
    ]))

    barrels = []
    muzzles = []
    for i, (x, y) in enumerate([(0.0, 0.12), (0.1, -0.06), (-0.1, -0.06)]):
        barrels.append(mesh(f"Barrel{i}", "Cylinder", "ChopperDarkMetal", position=[x, y, 0.3], rotation=[90, 0, 0],
                            scale=[0.09, 0.35, 0.09]))
        muzzles.append({"name": f"Muzzle{i}", "position": [x, y, 0.75]})
    gatling_fields = {"_fireInterval": 0.3, "_bulletThrust": 16.0, "_bulletTemplate": res("Bullets/GatlingBullet"),
                      "_bulletStartPositions": ref("Muzzles"), "_gunModel": ref("Barrels")}
    write("Weapons/GatlingGun", weapon_root("GatlingGun", "GatlingGun", gatling_fields, [0.55, 0.55, 0.85], children=[
        mesh("Base", "RoundedBox", "ChopperSunnyBlock", scale=[0.55, 0.55, 0.5]),
        {"name": "Barrels", "children": barrels + [
            mesh("Ring", "Cylinder", "ChopperSteel", position=[0, 0, 0.55], rotation=[90, 0, 0], scale=[0.32, 0.05, 0.32])]},
        {"name": "Muzzles", "children": muzzles},
    ]))

    for kind, pitch in (("UpwardGun", -90), ("DownwardGun", 90)):
        fields = {"_fireInterval": 1.4, "_bulletThrust": 12.0, "_bulletTemplate": res("Bullets/BasicBullet"),
                  "_bulletStartPos": ref("Turret/Muzzle"), "_turret": ref("Turret")}
        up = -1 if pitch == 90 else 1
        write(f"Weapons/{kind}", weapon_root(kind, kind, fields, [0.5, 0.5, 0.8], children=[
            mesh("Base", "RoundedBox", "ChopperMintBlock", scale=[0.5, 0.5, 0.5]),
            {"name": "Turret", "rotation": [pitch, 0, 0], "children": [
                mesh("Barrel", "Cylinder", "ChopperDarkMetal", position=[0, 0, 0.3], rotation=[90, 0, 0],
                     scale=[0.17, 0.25, 0.17]),
                {"name": "Muzzle", "position": [0, 0, 0.7]},
            ]},
            mesh("Arrow", "Box", "ChopperWhite", position=[0, 0.1 * up, -0.26], rotation=[0, 0, 45],
                 scale=[0.14, 0.14, 0.02]),
        ]))


def saw():
    teeth = [mesh(f"Tooth{i}", "Box", "ChopperSteel", rotation=[0, 0, i * 45], position=[0, 0, 0],
                  scale=[1.25, 0.12, 0.05]) for i in range(4)]
    write("Weapons/Saw", weapon_root("Saw", "Saw", {"_sawBody": ref("Blade"), "_damageArea": ref("Blade/DamageArea")},
                                     [0.4, 0.4, 0.7], children=[
        mesh("Arm", "RoundedBox", "ChopperSteel", position=[0, 0, 0.05], scale=[0.3, 0.3, 0.6]),
        {"name": "Blade", "position": [0, 0, 0.75], "children": [
            mesh("Disc", "Cylinder", "ChopperSawBlade", rotation=[90, 0, 0], scale=[1.1, 0.04, 1.1]),
            mesh("Hub", "Cylinder", "ChopperDarkMetal", rotation=[90, 0, 0], scale=[0.25, 0.08, 0.25]),
        ] + teeth + [
            {"name": "DamageArea", "layer": LAYER_DAMAGE_AREA, "components": [
                {"type": "SphereCollider", "_isTrigger": True, "_radius": 0.62},
                {"type": "DamageArea", "_damage": SAW_DAMAGE, "_collider": ref("Blade/DamageArea")}]},
        ]},
    ]))


def bullets():
    # Damage against a block's 120 health (settings/CharacterSetting): focused gatling fire
    # breaks a block in about three seconds, four basic shots do it.
    for name, damage, radius, scale, thrust_mass in (("BasicBullet", BASIC_DAMAGE, 0.12, 0.26, 0.1),
                                                     ("GatlingBullet", GATLING_DAMAGE, 0.09, 0.18, 0.05)):
        write(f"Bullets/{name}", {
            "name": name, "layer": LAYER_BULLET,
            "components": [
                body(thrust_mass, kinematic=False, gravity=False, drag=0.0, angular_drag=0.05),
                {"type": "SphereCollider", "_radius": radius},
                {"type": name, "_playerBulletModel": ref("PlayerModel"), "_enemyBulletModel": ref("EnemyModel"),
                 "_rb": ref("."), "_trail": ref("."), "_damageArea": ref("DamageArea")},
                {"type": "TrailRenderer", "_time": 0.18, "_minVertexDistance": 0.05, "_startWidth": scale * 0.8,
                 "_endWidth": 0.0, "_startColor": "#FFFFFFCC", "_endColor": "#FFFFFF00"},
            ],
            "children": [
                {"name": "DamageArea", "layer": LAYER_DAMAGE_AREA, "components": [
                    {"type": "SphereCollider", "_isTrigger": True, "_radius": radius * 1.8},
                    {"type": "DamageArea", "_damage": damage, "_collider": ref("DamageArea")}]},
                mesh("PlayerModel", "Sphere", "TeamPlayerBullet", scale=scale),
                mesh("EnemyModel", "Sphere", "TeamEnemyBullet", scale=scale, active=False),
                {"name": "Flash", "template": "Effects/Muzzle"},
            ]})


# The camera frames each chopper by a circle round its cockpit of `radius` (whole units):
# it encloses the blocks and the enemy's mounts, and for a player chopper leaves room for
# the weapons still to be dragged onto its outer blocks. The battle camera fits the two
# circles edge to edge across the narrow portrait screen, so a loose radius makes both
# choppers small.
def chopper(name, chips, weapons=(), enemy=False, radius=4):
    children = [{"name": "Cockpit", "template": "Chopper/Cockpit"}]
    for i, (x, y) in enumerate(chips):
        children.append({"name": f"Chip ({i})", "template": "Chopper/BodyChip", "position": [round(x, 3), round(y, 3), 0]})
    if enemy:
        mounts = []
        for i, (kind, chip, direction, *tuning) in enumerate(weapons):
            x, y = chips[chip]
            # "topLeft": on top of the block, facing left (a saw riding over a gun).
            dx, dy = {"left": (-1, 0), "right": (1, 0), "up": (0, 1), "down": (0, -1),
                      "topLeft": (0, 0.68 / 0.7)}[direction]
            reach = 0.7 if kind == "Saw" else 0.75
            rotation = {"left": [0, -90, 0], "right": [0, 90, 0], "up": [-90, 0, 0], "down": [90, 0, 0],
                        "topLeft": [0, -90, 0]}[direction]
            if kind in ("UpwardGun", "DownwardGun"):
                rotation = [0, -90, 0]  # the muzzle itself points up or down; the body faces the player
            mount = {"name": f"{kind} ({i})", "template": f"Weapons/{kind}",
                     "position": [round(x + dx * reach, 3), round(y + dy * reach, 3), 0], "rotation": rotation}
            if tuning:
                mount["components"] = [dict(type=kind, **tuning[0])]
            mounts.append(mount)
        children.append({"name": "Weapons", "children": mounts})
    write(f"Choppers/{name}", {
        "name": name,
        "components": [{"type": "Chopper", "_cameraTargetGroupRadius": radius, "_cockpit": ref("Cockpit"),
                        "_charSkins": ref("Cockpit/CharSkins"), "_cockpitSkins": ref("Cockpit/Skins")}],
        "children": children})


def row(y, xs):
    return [(x * SPACING, y) for x in xs]


def choppers():
    # Players face +X, towards the enemy.
    chopper("Player1", [(-SIDE, 0), (SIDE, 0)] + row(BELOW, [-1, 0, 1]) + [(0, BELOW - SPACING)], radius=3)
    tail = [(-SIDE - SPACING * i, 0) for i in range(4)] + [(-SIDE - SPACING * 3, SPACING)]
    # A nose of two blocks shields the cockpit as well as the enemies' noses do.
    chopper("Player2", tail + [(SIDE, 0), (SIDE + SPACING, 0)] + row(BELOW, [-1, 0, 1]), radius=5)
    tower = [(-SIDE, 0), (SIDE, 0)] + row(BELOW, [0]) + row(BELOW - SPACING, [-1, 0, 1]) + \
        row(BELOW - 2 * SPACING, [-1, 0, 1]) + row(BELOW - 3 * SPACING, [0])
    chopper("Player3", tower, radius=5)

    # Enemies face -X; their weapon mounts sit on outer blocks facing outwards.
    tutorial = [(-SIDE, 0), (SIDE, 0)] + row(BELOW, [-1, 0, 1]) + [(0, BELOW - SPACING)]
    # The tutorial's enemy arms both its mounts: one slow gun under the cockpit, so a new
    # player's saw and front blocks are not shot away before the first pass, and a gun below.
    chopper("EnemyTutorial", tutorial, enemy=True, radius=3,
            weapons=[("BasicGun", 2, "left", {"_fireInterval": 1.4}), ("DownwardGun", 5, "down")])
    # The row under the cockpit is full, so no shot slips under the side blocks into it.
    cross = [(-SIDE, 0), (-SIDE - SPACING, 0), (SIDE, 0), (SIDE + SPACING, 0)] + row(BELOW, [-1, 0, 1]) + \
        row(BELOW - SPACING, [0])
    # Its upward gun rides the block behind the cockpit and fires a little faster, for a
    # chopper that passes over to drop on the cockpit: on the tail's tip it hit almost nothing.
    chopper("Enemy1", cross, enemy=True, radius=4,
            weapons=[("BasicGun", 1, "left"), ("GatlingGun", 4, "left"), ("Saw", 1, "topLeft"),
                     ("UpwardGun", 2, "up", {"_fireInterval": 1.0})])
    wing = [(-SIDE, 0), (SIDE, 0)] + row(BELOW, [-3, -2, -1, 0, 1, 2, 3])
    chopper("Enemy2", wing, enemy=True,
            weapons=[("Saw", 2, "left"), ("BasicGun", 0, "left"), ("DownwardGun", 4, "down"),
                     ("UpwardGun", 8, "up")], radius=5)
    boss1 = [(-SIDE, 0), (-SIDE - SPACING, 0), (SIDE, 0), (SIDE + SPACING, 0)] + \
        row(BELOW, [-2, -1, 0, 1, 2]) + row(BELOW - SPACING, [-2, -1, 0, 1, 2]) + row(BELOW - 2 * SPACING, [-1, 1])
    chopper("Boss1", boss1, enemy=True, radius=5,
            weapons=[("GatlingGun", 1, "left"), ("BasicGun", 4, "left"), ("Saw", 9, "left"),
                     ("DownwardGun", 14, "down"), ("UpwardGun", 3, "up"), ("GatlingGun", 13, "right")])
    boss2 = [(-SIDE - SPACING * i, 0) for i in range(3)] + [(SIDE + SPACING * i, 0) for i in range(3)] + \
        row(BELOW, [-1, 0, 1]) + row(BELOW - SPACING, [-1, 0, 1]) + row(BELOW - 2 * SPACING, [-1, 0, 1]) + \
        [(-3 * SPACING - SIDE + SPACING, SPACING)]
    chopper("Boss2", boss2, enemy=True, radius=5,
            weapons=[("Saw", 2, "left"), ("GatlingGun", 0, "left"), ("BasicGun", 13, "left"),
                     ("DownwardGun", 14, "down"), ("UpwardGun", 15, "up"), ("Saw", 5, "right")])


if __name__ == "__main__":
    effects()
    body_chip()
    for name, helmet, suit in PILOTS:
        pilot(name, helmet, suit)
    cockpit()
    guns()
    saw()
    bullets()
    choppers()
