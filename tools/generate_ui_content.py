#!/usr/bin/env python3
"""Writes the window templates under content/templates/UI from the layouts below.

Run from the repository root: python3 tools/generate_ui_content.py
It overwrites the files it writes, so change a layout here rather than in the JSON.

Every window is laid out on the phone reference 1080 x 2340 (the UI root's canvas scaler
keeps that whole rectangle on screen, growing the canvas along the longer side). Controls
sit under a SafeArea panel anchored to the screen's safe area; top controls hang from its
top edge and bottom controls stand on its bottom edge.
"""

import json
import os

OUT = os.path.join("content", "templates", "UI")

INK = "#1C2330"  # outlines and shadows, as the sprites draw them
WHITE = "#FFFFFF"
GOLD = "#FFC83D"
ENEMY = "#FF4D4D"
PLAYER = "#3D8BFF"


def rect(anchor=(0.5, 0.5), anchor_max=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "_anchorMin": list(anchor), "_anchorMax": list(anchor_max or anchor),
            "_anchoredPosition": list(pos), "_sizeDelta": list(size), "_pivot": list(pivot)}


def stretch():
    return rect((0, 0), (1, 1), size=(0, 0))


def obj(name, *components, children=(), active=True, tag=None, rotation=None, scale=None):
    node = {"name": name}
    if tag:
        node["tag"] = tag
    if not active:
        node["active"] = False
    if rotation is not None:
        node["rotation"] = list(rotation)
    if scale is not None:
        node["scale"] = scale
    node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def ref(path):
    return {"path": path}


def res(name):
    return {"resource": name}


def image(sprite=None, color=WHITE, raycast=False, preserve=True):
    c = {"type": "Image", "_color": color, "_raycastTarget": raycast}
    if sprite:
        c["_sprite"] = res(sprite)
        c["_preserveAspect"] = preserve
    return c


def rounded(color, radius, raycast=False):
    return {"type": "RoundedImage", "_color": color, "_cornerRadius": radius, "_raycastTarget": raycast}


def text(size, color=WHITE, bold=True, align="MiddleCenter", value=""):
    return {"type": "Text", "_text": value, "_fontSize": size, "_bold": bold, "_color": color,
            "_alignment": align, "_wrap": False, "_raycastTarget": False}


def outline(distance=4):
    return {"type": "Outline", "_effectColor": INK, "_effectDistance": [distance, -distance]}


def shadow(distance=(0, -8), alpha="40"):
    return {"type": "Shadow", "_effectColor": INK + alpha, "_effectDistance": list(distance)}


def term(key):
    return {"type": "LocalizedText", "_term": key}


def caption(name, key, size, pos, box, color=WHITE, anchor=(0.5, 0.5), active=True):
    comps = [rect(anchor, pos=pos, size=box), text(size, color), outline()]
    if key:
        comps.append(term(key))
    return obj(name, *comps, active=active)


def button(target, method):
    return {"type": "Button", "_transition": "None",
            "_onClick": [{"_target": ref(target), "_method": method}]}


def round_button(name, icon, target, method, anchor, pos, pivot, label=None):
    """A white disc with an icon (settings, reload, reset)."""
    children = [obj("Icon", rect(size=(96, 96)), image(icon))]
    if label:
        children.append(caption("Label", label, 34, (0, -118), (264, 56)))
    return obj(name, rect(anchor, pos=pos, size=(144, 144), pivot=pivot), rounded(WHITE, 72, raycast=True),
               shadow(), button(target, method), children=children)


def coin_counter(base):
    """The stored coins, top right: a dark plate, the coin and the number."""
    return obj(base.split("/")[-1],
               rect((1, 1), pos=(-36, -40), size=(330, 120), pivot=(1, 1)), rounded(INK + "99", 60),
               {"type": "StoredCoinArea", "_coinImageRect": ref(base + "/Icon"), "_coinText": ref(base + "/Amount")},
               children=[obj("Icon", rect((0, 0.5), pos=(64, 0), size=(104, 104)), image("Coin")),
                         obj("Amount", rect((0, 0.5), pos=(132, 0), size=(180, 100), pivot=(0, 0.5)),
                             text(64, align="MiddleLeft", value="0"), outline(3))])


def window_root(name, tag, window_component, children):
    return obj(name, stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, window_component,
               children=[obj("SafeArea", stretch(), {"type": "SafeAreaFitter"}, children=children)],
               tag=tag)


def relative(paths, prefix):
    """Window fields name objects below the window's SafeArea panel."""
    return {k: ref(prefix + v) if isinstance(v, str) else v for k, v in paths.items()}


def attachment_button():
    tile = 220
    return obj("AttachmentButton",
               rect(size=(tile, tile)), image("WeaponTile", raycast=True, preserve=False),
               {"type": "EventTrigger",
                "_onPointerDown": [{"_target": ref("."), "_method": "OnPointerDown"}]},
               {"type": "AttachmentButton", "_image": ref("Icon"), "_shadowImage": ref("Shadow")},
               children=[obj("Shadow", rect(pos=(6, -10), size=(168, 168)), image("BasicGun", INK + "55")),
                         obj("Icon", rect(pos=(0, 4), size=(168, 168)), image("BasicGun"))])


def start_button(base):
    return obj(base.split("/")[-1],
               rect((0.5, 0), pos=(0, 250), size=(520, 208)), {"type": "CanvasGroup"},
               image("ButtonGreen", raycast=True, preserve=False), {"type": "Mask"},
               button(".", "OnClickStartButton"),
               {"type": "FunctionalButton", "_enableScaleAnimation": True, "_scaleAnimInterval": 0.6,
                "_enablePressAnimation": True, "_enableShine": True, "_shineInterval": 1.4,
                "_shineAnimDuration": 0.45, "_button": ref(base), "_buttonImage": ref(base),
                "_buttonRectTransform": ref(base), "_buttonCanvasGroup": ref(base),
                "_shineRectTransform": ref(base + "/Shine"), "_leftImage": ref(base + "/LeftIcon"),
                "_rightImage": ref(base + "/RightIcon"), "_loadingSprite": res("Reload"),
                "_disableButtonSprite": res("ButtonDisabled")},
               children=[obj("Shine", rect(pos=(-420, 0), size=(70, 360)), image(color=WHITE + "59"),
                             rotation=(0, 0, -20)),
                         obj("LeftIcon", rect((0, 0.5), pos=(90, 6), size=(90, 90)), image()),
                         obj("Label", rect(pos=(0, 8), size=(440, 120)), text(76), shadow((0, -5), "66"),
                             term("Generic/Start")),
                         obj("RightIcon", rect((1, 0.5), pos=(-90, 6), size=(90, 90)), image())])


def build_phase_window():
    top = [
        round_button("SettingButton", "SettingsGear", ".", "OnClickSettingButton", (0, 1), (36, -40), (0, 1)),
        # Shown, and opening the skin shop, only when the general settings switch it on.
        round_button("SkinShopButton", "SkinPilot", ".", "OnClickSkinShopButton", (0, 1), (36, -210), (0, 1)),
        caption("LevelCaption", None, 96, (0, -236), (760, 130), anchor=(0.5, 1)),
        # The rebuild comes before the last phase, boss or not.
        caption("BossCaption", "Build/FinalBattle", 72, (0, -236), (1000, 130), ENEMY, anchor=(0.5, 1),
                active=False),
        coin_counter("SafeArea/Coins"),
        # The current enemy, live; shown once the enemy preview renders into it.
        obj("EnemyPreview", rect((1, 1), pos=(-44, -196), size=(220, 280), pivot=(1, 1)), {"type": "RawImage"},
            {"type": "Outline", "_effectColor": ENEMY, "_effectDistance": [8, -8]}),
    ]
    bottom = [
        caption("DragHint", "Build/DragWeapon", 42, (0, 740), (1000, 80), anchor=(0.5, 0)),
        obj("AttachmentButtons", rect((0.5, 0), pos=(0, 560), size=(220, 220)),
            {"type": "GridLayoutGroup", "_cellSize": [220, 220], "_spacing": [44, 44],
             "_constraint": "FixedRowCount", "_constraintCount": 1, "_childAlignment": "MiddleCenter"},
            {"type": "ContentSizeFitter", "_horizontalFit": "PreferredSize", "_verticalFit": "PreferredSize"}),
        start_button("SafeArea/StartButton"),
        round_button("ResetButton", "Reload", ".", "OnClickResetAttachmentsButton", (0, 0), (66, 290),
                     (0, 0), label="Build/ResetWeapons"),
        # The tutorial finger starts on the first of the tutorial's two buttons.
        obj("NavFinger", rect((0.5, 0), pos=(-132, 540), size=(190, 190), pivot=(0.406, 0.94)),
            image("Finger")),
    ]
    fields = relative({
        "_storedCoinArea": "Coins", "_resetAttachmentsButton": "ResetButton", "_nowLevelText": "LevelCaption",
        "_bossBattleText": "BossCaption", "_startButton": "StartButton", "_skinShopButton": "SkinShopButton",
        "_attachmentButtonsParent": "AttachmentButtons", "_buttonsParentContentSizeFitter": "AttachmentButtons",
        "_buttonsParentLayoutGroup": "AttachmentButtons", "_enemyPreviewRawImage": "EnemyPreview",
        "_navFingerRect": "NavFinger", "_navFingerImage": "NavFinger", "_dragHint": "DragHint"}, "SafeArea/")
    fields["_attachmentButtonTemplate"] = res("UI/AttachmentButton")
    fields["_weaponAttachEffect"] = res("UI/WeaponAttachEffect")
    return window_root("BuildPhaseWindow", "BuildPhaseWindow", dict({"type": "BuildPhaseWindow"}, **fields),
                       top + bottom)


def playing_window():
    diamond = [(0, 150), (190, 0), (0, -150), (-190, 0)]
    hint = obj("SteeringHint", rect((0.5, 0), pos=(0, 560), size=(600, 520)), {"type": "CanvasGroup"},
               {"type": "MoveNavigationJoystick", "_finger": ref("SafeArea/SteeringHint/Finger"),
                "_fingerPath": ref("SafeArea/SteeringHint/Path"),
                "_canvasGroup": ref("SafeArea/SteeringHint")},
               children=[obj("Ring", rect(size=(460, 380)), rounded(WHITE + "33", 190)),
                         obj("Path", rect(size=(0, 0)),
                             children=[obj("Mark (%d)" % i, rect(pos=p, size=(0, 0))) for i, p in enumerate(diamond)]),
                         obj("Finger", rect(pos=diamond[0], size=(170, 170), pivot=(0.406, 0.94)), image("Finger")),
                         caption("Caption", "Playing/DragToMove", 52, (0, -370), (900, 80))])
    notice = obj("StolenWeapon", rect(pos=(0, 380), size=(640, 640)),
                 children=[obj("Burst", rect(size=(620, 620)), image("RadialBurst", GOLD + "CC")),
                           obj("Tile", rect(size=(280, 280)), image("WeaponTile", preserve=False)),
                           obj("Weapon", rect(pos=(0, 6), size=(220, 220)), image("BasicGun")),
                           caption("Caption", "Playing/WeaponStolen", 72, (0, -300), (900, 110), GOLD)])
    children = [
        round_button("ReloadButton", "Reload", ".", "OnClickReloadButton", (0, 1), (36, -40), (0, 1)),
        caption("LevelCaption", None, 96, (0, -236), (760, 130), anchor=(0.5, 1)),
        caption("BossCaption", "Build/BossBattle", 72, (0, -236), (1000, 130), ENEMY, anchor=(0.5, 1)),
        coin_counter("SafeArea/Coins"),
        notice,
        hint,
    ]
    fields = relative({"_storedCoinArea": "Coins", "_nowLevelText": "LevelCaption", "_bossBattleText": "BossCaption",
                       "_joystickNav": "SteeringHint", "_stolenWeaponUIGroup": "StolenWeapon",
                       "_stolenWeaponRadialImage": "StolenWeapon/Burst",
                       "_stolenWeaponImage": "StolenWeapon/Weapon"}, "SafeArea/")
    return window_root("PlayingWindow", "PlayingWindow", dict({"type": "PlayingWindowHandler"}, **fields), children)


# The windows under the UI root, in drawing order, with the UIManager field that names each
# managed one (the end windows and the settings popup are tools/generate_end_windows.py's).
WINDOWS = [("BuildPhaseWindow", "_buildPhaseWindow"), ("PlayingWindow", "_playingWindow"),
           ("ResultWindow", "_resultWindow"), ("FailedWindow", "_failedWindow"),
           ("TemplateResultWindow", None), ("TemplateFailedWindow", None),
           ("SettingWindow", "_settingWindow"),
           ("SkinShopWindow", "_skinShopWindow"),  # tools/generate_skin_content.py writes it
           ("Debug/DebugButtonWindow", "_debugButtonWindow")]
MANAGER_FIELDS = ["_buildPhaseWindow", "_playingWindow", "_settingWindow", "_skinShopWindow", "_resultWindow",
                  "_failedWindow", "_debugButtonWindow"]
# Windows the first frames do not show: the manager builds each from its template, in its
# place of the drawing order above (UIManager's DRAWING_ORDER), when it is first needed
# (the template windows, which it never shows, only when asked for).
BUILT_WHEN_NEEDED = ["SettingWindow", "SkinShopWindow", "ResultWindow", "FailedWindow", "TemplateResultWindow",
                     "TemplateFailedWindow"]
# The testers' window: the manager builds it, last under the root, when it is first shown.
DEBUG_WINDOW = "Debug/DebugWindow"


def window_name(name):
    """A window from another template folder (Debug/...) is named by its file."""
    return name.split("/")[-1]


def window_template(name):
    return name if "/" in name else "UI/" + name


def ui_root():
    named = {field: window_name(name) for name, field in WINDOWS if field}
    manager = {"type": "UIManager"}
    for field in MANAGER_FIELDS:
        if named[field] not in BUILT_WHEN_NEEDED:
            manager[field] = ref(named[field])
    for name in BUILT_WHEN_NEEDED:
        manager["_" + name[0].lower() + name[1:] + "Template"] = res(window_template(name))
    manager["_debugWindowTemplate"] = res(DEBUG_WINDOW)
    return obj("UI", rect(size=(1080, 2340)),
               {"type": "CanvasScaler", "_uiScaleMode": "ScaleWithScreenSize", "_referenceResolution": [1080, 2340],
                "_screenMatchMode": "Expand"},
               {"type": "Canvas", "_sortingOrder": 10}, manager, {"type": "GameSounds"},
               children=[{"name": window_name(name), "template": window_template(name)} for name, _ in WINDOWS
                         if name not in BUILT_WHEN_NEEDED])


def weapon_attach_effect():
    return obj("WeaponAttachEffect", {
        "type": "ParticleSystem", "_duration": 0.4, "_looping": False, "_playOnAwake": True,
        "_startLifetime": [0.3, 0.55], "_startSpeed": [2.5, 5.0], "_startSize": [0.15, 0.3],
        "_startColor": "#46E07A", "_gravityModifier": 0.0, "_simulationSpace": "World", "_maxParticles": 32,
        "_rateOverTime": 0, "_bursts": [{"_time": 0, "_count": 18}], "_shape": "Sphere", "_shapeRadius": 0.25,
        "_sizeOverLifetime": [1, 0.1], "_colorOverLifetimeStart": "#FFFFFF",
        "_colorOverLifetimeEnd": "#FFFFFF00", "_material": res("ChopperParticle")})


HEADER = "// Written by tools/generate_ui_content.py; change the layout there.\n"


def write_template(path, root, header):
    """Writes one template file: the line naming its generator, then the object."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(header)
        json.dump({"object": root}, out, indent=1)
        out.write("\n")


def write(name, root):
    write_template(os.path.join(OUT, name + ".json"), root, HEADER)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("UIManager", ui_root())
    write("BuildPhaseWindow", build_phase_window())
    write("PlayingWindow", playing_window())
    write("AttachmentButton", attachment_button())
    write("WeaponAttachEffect", weapon_attach_effect())


if __name__ == "__main__":
    main()
