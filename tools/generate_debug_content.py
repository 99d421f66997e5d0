#!/usr/bin/env python3
"""Writes the debug scenes (DebugMenu, SelectLanguage, SelectLevel) under content/scenes.

Run from the repository root: python3 tools/generate_debug_content.py
It overwrites the files it writes, so change a layout here rather than in the JSON. The
debug screens are testers' tools: plain dark panels, big rows a finger can hit on the
phone reference 1080 x 2340, the game's white, gold and player blue for what can be pressed.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_ui_content import (GOLD, INK, PLAYER, WHITE, image, obj, outline, rect, ref, rounded,  # noqa: E402
                                 stretch, text)

PANEL = "#2A3444"
PAPER = "#F4F7FB"
MUTED = "#9AA5B4"
RED = "#FF4D4D"
GREEN = "#3DDC84"

ROW_HEIGHT = 150
ROW_WIDTH = 960


def calls(target, method):
    return [{"_target": ref(target), "_method": method}]


def label(name, value, size=52, color=WHITE, align="MiddleLeft", pos=(0, 0), box=(600, 110),
          anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return obj(name, rect(anchor, pos=pos, size=box, pivot=pivot), text(size, color, align=align, value=value))


def text_button(name, caption, target, method, pos, size=(ROW_WIDTH, ROW_HEIGHT - 20), color=PLAYER,
                anchor=(0.5, 1)):
    return obj(name, rect(anchor, pos=pos, size=size), rounded(color, 36, raycast=True),
               {"type": "Button", "_transition": "ColorTint", "_onClick": calls(target, method)},
               children=[label("Label", caption, 56, align="MiddleCenter", box=(size[0] - 40, size[1] - 20))])


def toggle(name, path, target, method, pos, on=True, anchor=(1, 0.5)):
    """A white box with the check mark; the whole box takes the finger."""
    switch = {"type": "Toggle", "_isOn": on, "_graphic": ref(path + "/Check")}
    if method:
        switch["_onValueChanged"] = calls(target, method)
    return obj(name, rect(anchor, pos=pos, size=(110, 110), pivot=(1, 0.5)), rounded(WHITE, 26, raycast=True),
               switch,
               children=[obj("Check", rect(size=(96, 96)), image("Check", GREEN))])


def toggle_row(name, caption, base, target, method, y):
    path = base + "/" + name
    return obj(name, rect((0.5, 1), pos=(0, y), size=(ROW_WIDTH, ROW_HEIGHT - 20)), rounded(PANEL, 30),
               children=[label("Label", caption, 50, pos=(40, 0), box=(760, 110), anchor=(0, 0.5), pivot=(0, 0.5)),
                         toggle("Toggle", path + "/Toggle", target, method, (-20, 0))])


def title(caption, y=-40):
    return obj("Title", rect((0.5, 1), pos=(0, y), size=(ROW_WIDTH, 160), pivot=(0.5, 1)),
               text(88, GOLD, value=caption), outline(5))


def canvas(children):
    """The screen canvas with its backdrop and the safe-area panel holding the children."""
    return obj("Canvas", {"type": "RectTransform"},
               {"type": "CanvasScaler", "_referenceResolution": [1080, 2340], "_screenMatchMode": "Expand"},
               {"type": "Canvas"},
               children=[obj("Backdrop", stretch(), {"type": "Image", "_color": INK, "_raycastTarget": False}),
                         obj("SafeArea", stretch(), {"type": "SafeAreaFitter"}, children=children)])


def singletons():
    """What the launch scene would have made, so a debug scene also works as the first
    scene of a run (--scene DebugMenu); the launch scene's copies win when they exist."""
    return [
        obj("SaveDataManager", {"type": "SaveDataManager"}),
        obj("InputManager", {"type": "InputManager"}),
        obj("LoadingWindow", {"type": "RectTransform"},
            {"type": "CanvasScaler", "_referenceResolution": [1080, 2340], "_screenMatchMode": "Expand"},
            {"type": "Canvas", "_sortingOrder": 100},
            {"type": "CanvasGroup", "_alpha": 0, "_blocksRaycasts": False},
            {"type": "LoadingWindow", "_canvasGroup": ref("LoadingWindow"),
             "_loadingText": ref("LoadingWindow/Caption")},
            children=[obj("Backdrop", stretch(), {"type": "Image", "_color": "#6EC6FF"}),
                      obj("Caption", rect(pos=(0, -200), size=(800, 150)),
                          text(96, value="LOADING"), {"type": "Outline", "_effectColor": "#1F4FA8",
                                                      "_effectDistance": [5, -5]})]),
        obj("Main Camera", {"type": "Camera", "_clearFlags": "SolidColor", "_backgroundColor": INK},
            tag="MainCamera"),
    ]


def debug_menu():
    base = "Canvas/SafeArea"
    menu = base + "/Menu"
    rows = [("ShowSceneName", "Show scene name", None),
            ("ShowInterstitial", "Interstitial ads", "OnInterstitialToggleChanged"),
            ("ShowRewarded", "Rewarded ads", "OnRewardedToggleChanged"),
            ("ShowBanner", "Banner ads", "OnBannerToggleChanged"),
            ("SendAnalyticsEvent", "Send analytics events", "OnAnalyticsEventToggleChanged")]
    children = [title("DEBUG MENU")]
    y = -240
    for name, caption, method in rows:
        children.append(toggle_row(name, caption, menu, menu, method, y))
        y -= ROW_HEIGHT
    y -= 40
    buttons = [("SelectLevelButton", "Select level", "OnClickSelectLevelButton", PLAYER),
               ("SelectLangButton", "Select language", "OnClickSelectLangButton", PLAYER),
               ("MaxCoinButton", "Coins 999999", "OnClickMaxCoinButton", "#E0A526"),
               ("UnlockAllSkinsButton", "Unlock all skins", "OnClickUnlockAllSkinsButton", "#E0A526"),
               ("DeleteAllDataButton", "Delete all data", "OnClickDeleteAllDataButton", RED)]
    for name, caption, method, color in buttons:
        children.append(text_button(name, caption, menu, method, (0, y), color=color))
        y -= ROW_HEIGHT
    children.append(text_button("CloseButton", "Close", menu, "OnClickCloseButton", (0, 140), color=GREEN,
                                anchor=(0.5, 0)))
    fields = {"_showSceneNameToggle": ref(menu + "/ShowSceneName/Toggle"),
              "_showInterstitialToggle": ref(menu + "/ShowInterstitial/Toggle"),
              "_showRewardedToggle": ref(menu + "/ShowRewarded/Toggle"),
              "_showBannerToggle": ref(menu + "/ShowBanner/Toggle"),
              "_sendAnalyticsEventToggle": ref(menu + "/SendAnalyticsEvent/Toggle")}
    root = canvas([obj("Menu", stretch(), dict({"type": "DebugMenuController"}, **fields), children=children)])
    return {"objects": singletons() + [root]}


def list_scene(title_text, component, fields, button_template, back_target):
    base = "Canvas/SafeArea/List"
    grid = obj("Grid", rect((0.5, 1), pos=(0, -240), size=(ROW_WIDTH, 1600), pivot=(0.5, 1)),
               {"type": "GridLayoutGroup", "_cellSize": [460, 140], "_spacing": [40, 30],
                "_constraint": "FixedColumnCount", "_constraintCount": 2, "_childAlignment": "UpperCenter"})
    children = [title(title_text), grid]
    if button_template is not None:
        children.append(button_template)
    children.append(text_button("BackButton", "Back", base, "OnClickBackButton", (0, 140), color=MUTED,
                                anchor=(0.5, 0)))
    component = dict({"type": component}, **{k: ref(base + "/" + v) for k, v in fields.items()})
    return {"objects": singletons() + [canvas([obj("List", stretch(), component, children=children)])]}


def select_language():
    # The template button lies hidden in the list; the menu clones it into the grid.
    template = obj("LanguageButton", rect(size=(460, 140)), rounded(PLAYER, 36, raycast=True),
                   {"type": "Button", "_transition": "ColorTint"},
                   children=[label("Label", "", 56, align="MiddleCenter", box=(420, 120))], active=False)
    return list_scene("LANGUAGE", "DebugSelectLanguageMenu",
                      {"_grid": "Grid", "_languageButton": "LanguageButton"}, template, None)


def select_level():
    template = obj("LevelButton", rect(size=(460, 140)), rounded(PLAYER, 36, raycast=True),
                   {"type": "Button", "_transition": "ColorTint"},
                   children=[label("Label", "", 56, align="MiddleCenter", box=(420, 120))], active=False)
    return list_scene("LEVELS", "LevelSelectMenuController", {"_grid": "Grid", "_levelButton": "LevelButton"},
                      template, None)


HEADER = "// Written by tools/generate_debug_content.py; change the layout there.\n"


def write(path, root):
    with open(path, "w") as f:
        f.write(HEADER)
        json.dump(root, f, indent=1)
        f.write("\n")


def main():
    scenes = os.path.join("content", "scenes")
    write(os.path.join(scenes, "DebugMenu.json"), debug_menu())
    write(os.path.join(scenes, "SelectLanguage.json"), select_language())
    write(os.path.join(scenes, "SelectLevel.json"), select_level())


if __name__ == "__main__":
    main()
