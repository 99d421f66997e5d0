#!/usr/bin/env python3
"""Writes the skin shop's and skin reward's window templates under content/templates/UI and
the skin preview stage under content/templates/Skins.

Run from the repository root: python3 tools/generate_skin_content.py
The windows are laid out on the phone reference 1080 x 2340 like every window (see
tools/generate_ui_content.py, whose helpers this uses). The preview stage's character
models are the pilots of tools/generate_chopper_content.py, in the skin catalog's order.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from generate_ui_content import (INK, WHITE, GOLD, PLAYER, button, coin_counter, image, obj, outline,  # noqa: E402
                                 rect, ref, relative, res, rounded, shadow, stretch, text, window_root,
                                 write_template)
from generate_chopper_content import PILOTS  # noqa: E402

CELLS_PER_PAGE = 4
CELL = 340
TAB_TOP = -1120  # the tabs stand on this line, measured from the safe area's top
SHOP_BLUE = ("#8FD0FF", "#3D8BFF")
SHOP_VIOLET = ("#E3C7FF", "#8A5CF6")


def gradient(colors):
    return {"type": "UiGradient", "_direction": "Vertical", "_startColor": colors[1], "_endColor": colors[0]}


def tab_button(name, label, x, method, extra):
    return obj(name, rect((0.5, 1), pos=(x, TAB_TOP), size=(420, 80), pivot=(0.5, 0)),
               rounded(WHITE, 30, raycast=True), shadow((0, -6), "30"), button(".", method), *extra,
               children=[obj("Label", rect(size=(400, 70)), text(44, INK, value=label))])


def skin_shop_window():
    base = "SafeArea/"
    close = obj("CloseButton", rect((0, 1), pos=(36, -40), size=(144, 144), pivot=(0, 1)),
                rounded(WHITE, 72, raycast=True), shadow(), button(".", "OnClickCloseButton"),
                children=[obj("Icon", rect(size=(84, 84)), image("Close"))])
    preview = obj("Preview", rect((0.5, 1), pos=(0, -230), size=(780, 780), pivot=(0.5, 1)),
                  rounded(WHITE + "59", 80),
                  children=[obj("Turntable", rect(size=(760, 760)), rounded(INK + "14", 380)),
                            obj("SkinDisplay", rect(size=(760, 760)), {"type": "RawImage", "_raycastTarget": False})])
    char_tab = tab_button("CharTabButton", "CHARACTER", -220, "OnClickCharTabButton", [
        {"type": "CharSkinTab", "_cellCountPerPage": CELLS_PER_PAGE, "_scrollSnap": ref("SafeArea/Panel/Pages"),
         "_gridTemplate": res("UI/SkinPage"), "_cellTemplate": res("UI/SkinCell")}])
    guitar_tab = tab_button("GuitarTabButton", "GUITAR", 220, "OnClickGuitarTabButton", [{"type": "GuitarSkinTab"}])
    # The grid's card: the guitar tab's background tints it.
    panel_height = 2340 + TAB_TOP - 60
    panel = obj("Panel", rect((0.5, 1), pos=(0, TAB_TOP), size=(1000, panel_height), pivot=(0.5, 1)),
                rounded(WHITE, 48), gradient(SHOP_VIOLET), shadow((0, -10), "30"),
                children=[obj("Pages", rect(size=(960, panel_height - 60)), {"type": "RectMask2D"},
                              {"type": "ScrollSnap", "_content": ref("SafeArea/Panel/Pages/Content")},
                              image(color=WHITE + "01", raycast=True),
                              children=[obj("Content", rect((0, 0), (0, 1), size=(960, 0), pivot=(0, 0.5)))])])
    children = [
        obj("Title", rect((0.5, 1), pos=(0, -112), size=(600, 110)), text(84, value="SKINS"), outline()),
        close, coin_counter(base + "StoredCoinArea"), preview, panel, char_tab, guitar_tab,
    ]
    fields = relative({"_storedCoinArea": "StoredCoinArea", "_skinDisplayRawImage": "Preview/SkinDisplay",
                       "_charTabButton": "CharTabButton", "_guitarTabButton": "GuitarTabButton",
                       "_charBackground": "../Backdrop", "_guitarBackground": "Panel"}, base)
    fields["_charBackground"] = ref("Backdrop")
    root = window_root("SkinShopWindow", "SkinShopWindow", dict({"type": "SkinShopWindowHandler"}, **fields), children)
    # The whole window's backdrop: the character tab's background tints it.
    backdrop = obj("Backdrop", stretch(), image(color=WHITE, raycast=True), gradient(SHOP_BLUE))
    root["children"].insert(0, backdrop)
    return root


def skin_page():
    grid = {"type": "GridLayoutGroup", "_cellSize": [CELL, CELL], "_spacing": [60, 60],
            "_constraint": "FixedColumnCount", "_constraintCount": 2, "_childAlignment": "MiddleCenter"}
    return obj("SkinPage", stretch(), grid)


def skin_cell():
    return obj("SkinCell", rect(size=(CELL, CELL)),
               {"type": "SkinCell", "_button": ref("Button"), "_skinImage": ref("Button/SkinImage"),
                "_selectedView": ref("Selected"), "_lockedImage": ref("Button/Locked")},
               children=[
                   obj("Selected", rect(size=(CELL + 24, CELL + 24)), rounded("#46E07A", 52), active=False),
                   obj("Button", rect(size=(CELL - 8, CELL - 8)), rounded(WHITE, 40, raycast=True), shadow((0, -8), "38"),
                       {"type": "Button", "_transition": "None"},
                       children=[obj("SkinImage", rect(size=(CELL - 48, CELL - 48)), image()),
                                 obj("Locked", rect(size=(CELL - 8, CELL - 8)), rounded("#9AA6B8", 40),
                                     children=[obj("Icon", rect(size=(150, 150)), image("Lock"))], active=False)])])


def skin_reward_window():
    base = "SafeArea/"
    children = [
        obj("Title", rect((0.5, 1), pos=(0, -220), size=(900, 130)), text(96, GOLD, value="NEW SKIN!"), outline(5)),
        obj("Preview", rect((0.5, 0.5), pos=(0, 220), size=(860, 860)),
            children=[obj("Burst", rect(size=(1000, 1000)), image("RadialBurst", GOLD + "AA")),
                      obj("SkinDisplay", rect(size=(820, 820)), {"type": "RawImage", "_raycastTarget": False})]),
        obj("UseButton", rect((0.5, 0), pos=(0, 420), size=(640, 200), pivot=(0.5, 0)),
            image("ButtonGreen", preserve=False, raycast=True), button(".", "OnClickUseButton"),
            children=[obj("Label", rect(size=(600, 120)), text(72, value="USE"), outline(4))]),
        obj("NotUseButton", rect((0.5, 0), pos=(0, 220), size=(500, 110), pivot=(0.5, 0)),
            text(54, WHITE + "DD", bold=False, value="No, thanks"), outline(3),
            button(".", "OnClickNotUseButton")),
    ]
    # Its confetti is in the preview stage (the scene sets _confettiEffects to the stage's
    # emitters). The window is not the window manager's: it is a canvas of its own, hidden
    # until its opener fades it in.
    fields = relative({"_skinDisplayRawImage": "Preview/SkinDisplay"}, base)
    root = window_root("SkinRewardWindow", "SkinRewardWindow", dict({"type": "SkinRewardWindowHandler"}, **fields),
                       children)
    root["components"] = [
        rect(size=(1080, 2340)),
        {"type": "CanvasScaler", "_uiScaleMode": "ScaleWithScreenSize", "_referenceResolution": [1080, 2340],
         "_screenMatchMode": "Expand"},
        {"type": "Canvas", "_sortingOrder": 20, "enabled": False},
        {"type": "CanvasGroup", "_alpha": 0, "_interactable": False, "_blocksRaycasts": False},
        root["components"][-1]]
    root["children"].insert(0, obj("Backdrop", stretch(), image(color=INK + "D9", raycast=True)))
    return root


def confetti(i, x, color):
    return {"name": f"Confetti ({i})", "position": [x, 1.4, -0.3], "rotation": [180, 0, 0], "components": [{
        "type": "ParticleSystem", "_duration": 1.0, "_looping": False, "_playOnAwake": False,
        "_startLifetime": [1.2, 1.8], "_startSpeed": [0.6, 1.6], "_startSize": [0.05, 0.09], "_startColor": color,
        "_gravityModifier": 0.25, "_simulationSpace": "World", "_maxParticles": 80, "_rateOverTime": 0,
        "_bursts": [{"_time": 0, "_count": 40}], "_shape": "Cone", "_shapeAngle": 40, "_shapeRadius": 0.2,
        "_sizeOverLifetime": [1, 0.7], "_colorOverLifetimeStart": "#FFFFFF", "_colorOverLifetimeEnd": "#FFFFFF00",
        "_material": res("ChopperParticle")}]}


def skin_display():
    """The preview stage, far below the arena: the pilots on a turntable, lit by the scene's
    sun, filmed by its own camera against a plain colour."""
    # Each pilot's place; the display builds the pilot in it the first time it is shown.
    places = [{"name": name, "position": [0, 0, 0], "rotation": [0, 0, 0]} for name, _, _ in PILOTS]
    return {"name": "SkinDisplay", "tag": "SkinDisplay", "position": [0, -200, 0],
            "components": [{"type": "SkinDisplay", "_models": ref("Models"), "_charModels": ref("Models/CharModels"),
                            "_charModelTemplates": [res(f"Chopper/{name}") for name, _, _ in PILOTS],
                            "_guitarModels": ref("Models/GuitarModels"), "_renderCamera": ref("Camera")}],
            "children": [
                {"name": "Models", "rotation": [0, 150, 0], "children": [
                    {"name": "CharModels", "position": [0, -0.3, 0], "scale": [1.6, 1.6, 1.6], "children": places},
                    {"name": "GuitarModels"}]},
                {"name": "Confetti", "children": [confetti(i, x, c) for i, (x, c) in
                                                  enumerate([(-0.7, GOLD), (0.0, PLAYER), (0.7, "#FF7EB6")])]},
                {"name": "Camera", "position": [0, 0.3, -4.4], "rotation": [2, 0, 0], "components": [
                    {"type": "Camera", "_fieldOfView": 30, "_nearClipPlane": 0.3, "_farClipPlane": 10,
                     "_clearFlags": "SolidColor", "_backgroundColor": "#00000000"}]}]}


def write(folder, name, root, header):
    write_template(os.path.join("content", "templates", folder, name + ".json"), root, header)


def main():
    header = "// Written by tools/generate_skin_content.py; change the layout there.\n"
    write("UI", "SkinShopWindow", skin_shop_window(), header)
    write("UI", "SkinPage", skin_page(), header)
    write("UI", "SkinCell", skin_cell(), header)
    write("UI", "SkinRewardWindow", skin_reward_window(), header)
    write("Skins", "SkinDisplay", skin_display(), header)


if __name__ == "__main__":
    main()
