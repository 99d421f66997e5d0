#!/usr/bin/env python3
"""Writes the debug scenes (DebugMenu, SelectLanguage, SelectLevel) under content/scenes and
the in-game debug windows (Debug/DebugButtonWindow, Debug/DebugWindow) under content/templates.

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


# ---- The in-game debug windows (paths relative to the window's root).

PAGE_TOP = -420  # below the header and the tab bar
ROW = 124


def slider(name, path, target, method, pos, width=560):
    return obj(name, rect((0, 0.5), pos=pos, size=(width, 44), pivot=(0, 0.5)), rounded("#3A4657", 22, raycast=True),
               {"type": "Slider", "_fillRect": ref(path + "/FillArea/Fill"),
                "_handleRect": ref(path + "/HandleArea/Handle"), "_onValueChanged": calls(target, method)},
               children=[obj("FillArea", stretch(),
                             children=[obj("Fill", rect(size=(0, 0)), rounded(GREEN, 22))]),
                         obj("HandleArea", dict(stretch(), _sizeDelta=[-60, 0]),
                             children=[obj("Handle", rect(size=(80, 0)), rounded(WHITE, 40))])])


def dropdown(name, path, target, method, pos, width=560, anchor=(0, 0.5)):
    item = obj("Item", rect((0.5, 1), pos=(0, -60), size=(width - 20, 100)), rounded("#DDE7F5", 20, raycast=True),
               {"type": "Toggle"},
               children=[label("ItemLabel", "", 46, INK, box=(width - 60, 90))])
    template = obj("Template", rect((0.5, 0), pos=(0, -10), size=(width, 560), pivot=(0.5, 1)),
                   rounded(PAPER, 24, raycast=True),
                   children=[obj("Content", stretch(), children=[item])], active=False)
    drop = {"type": "Dropdown", "_template": ref(path + "/Template"), "_captionText": ref(path + "/Caption")}
    if method:
        drop["_onValueChanged"] = calls(target, method)
    return obj(name, rect(anchor, pos=pos, size=(width, 100), pivot=(0, 0.5)), rounded(WHITE, 24, raycast=True),
               drop,
               children=[label("Caption", "", 46, INK, pos=(-30, 0), box=(width - 100, 90)),
                         obj("Arrow", rect((1, 0.5), pos=(-50, 0), size=(56, 56)),
                             image("DropdownArrow", INK)),
                         template])


def input_field(name, path, target, method, pos, placeholder, width=560, content="Standard"):
    field = {"type": "InputField", "_textComponent": ref(path + "/Text"), "_placeholder": ref(path + "/Placeholder"),
             "_characterLimit": 16, "_contentType": content}
    if method:
        field["_onEndEdit"] = calls(target, method)
    return obj(name, rect((0, 0.5), pos=pos, size=(width, 100), pivot=(0, 0.5)), rounded(WHITE, 24, raycast=True),
               field,
               children=[label("Placeholder", placeholder, 44, MUTED, box=(width - 40, 90)),
                         label("Text", "", 44, INK, box=(width - 40, 90))])


def small_button(name, caption, target, method, pos, width=300, color=PLAYER, anchor=(1, 0.5)):
    return obj(name, rect(anchor, pos=pos, size=(width, 100), pivot=(anchor[0], 0.5)),
               rounded(color, 28, raycast=True),
               {"type": "Button", "_transition": "ColorTint", "_onClick": calls(target, method)},
               children=[label("Label", caption, 44, align="MiddleCenter", box=(width - 20, 90))])


def page_row(name, caption, y, *widgets):
    return obj(name, rect((0.5, 1), pos=(0, y), size=(ROW_WIDTH, ROW - 14)), rounded(PANEL, 26),
               children=[label("Label", caption, 44, pos=(30, 0), box=(330, 100), anchor=(0, 0.5), pivot=(0, 0.5)),
                         *widgets])


def page(name, view, children):
    return obj(name, stretch(), {"type": "CanvasGroup"}, view, children=children)


def general_page(base):
    p = base + "/GeneralPage"
    rows = [
        page_row("Preset", "Preset", PAGE_TOP,
                 dropdown("Dropdown", p + "/Preset/Dropdown", p, "OnPresetDropdownValueChanged", (370, 0))),
        page_row("NewPreset", "New preset", PAGE_TOP - ROW,
                 input_field("Name", p + "/NewPreset/Name", p, None, (370, 0), "Name", width=330),
                 small_button("CreateButton", "Create", p, "OnClickCreatePresetButton", (-20, 0), 210, GREEN)),
        page_row("Current", "Current", PAGE_TOP - 2 * ROW,
                 small_button("OverwriteButton", "Overwrite", p, "OnClickOverwritePresetButton", (370, 0), 270,
                              "#E0A526", anchor=(0, 0.5)),
                 small_button("DeleteButton", "Delete", p, "OnClickDeletePresetButton", (-20, 0), 270, RED)),
        obj("Message", rect((0.5, 1), pos=(0, PAGE_TOP - 3 * ROW + 10), size=(ROW_WIDTH, 90)),
            dict(text(50, WHITE, value=""), _richText=True)),
        page_row("Language", "Language", PAGE_TOP - 4 * ROW,
                 dropdown("Dropdown", p + "/Language/Dropdown", p, "OnLangDropdownValueChanged", (370, 0))),
        page_row("Level", "Level", PAGE_TOP - 5 * ROW,
                 dropdown("Dropdown", p + "/Level/Dropdown", p, None, (370, 0))),
        page_row("Coins", "Coins", PAGE_TOP - 6 * ROW,
                 input_field("Value", p + "/Coins/Value", p, "OnCoinValueEndEdit", (370, 0), "Amount",
                             content="IntegerNumber")),
        text_button("UnlockAllSkinButton", "Unlock all skins", p, "OnClickUnlockAllSkinButton",
                    (0, PAGE_TOP - 7 * ROW - 20), size=(ROW_WIDTH, 110), color="#E0A526"),
        text_button("ResetAllDataButton", "Reset all data", p, "OnClickResetAllDataButton",
                    (0, PAGE_TOP - 8 * ROW - 20), size=(ROW_WIDTH, 110), color=RED),
    ]
    view = {"type": "DebugGeneralView", "_presetNameInput": ref(p + "/NewPreset/Name"),
            "_presetDropdown": ref(p + "/Preset/Dropdown"), "_presetOperationMessage": ref(p + "/Message"),
            "_langDropdown": ref(p + "/Language/Dropdown"), "_levelDropdown": ref(p + "/Level/Dropdown"),
            "_coinValueInput": ref(p + "/Coins/Value")}
    return page("GeneralPage", view, rows)


def swatch(name, path, target, method, pos):
    comps = [rect((0, 0.5), pos=pos, size=(330, 100), pivot=(0, 0.5)), rounded(WHITE, 24, raycast=True),
             {"type": "DebugColorPreviewButton", "_buttonImage": ref(path), "_hexLabel": ref(path + "/Hex")}]
    if method:
        comps.append({"type": "Button", "_transition": "None", "_onClick": calls(target, method)})
    return obj(name, *comps, children=[obj("Hex", rect(size=(300, 90)), text(44, INK, value="FFFFFF"),
                                           {"type": "Outline", "_effectColor": WHITE + "CC",
                                            "_effectDistance": [2, -2]})])


def color_picker(path, target):
    def channel(name, y, color):
        return obj(name + "Row", rect((0.5, 1), pos=(0, y), size=(ROW_WIDTH - 60, 100)),
                   children=[label("Label", name, 44, color, pos=(0, 0), box=(80, 90), anchor=(0, 0.5), pivot=(0, 0.5)),
                             slider("Slider", path + "/" + name + "Row/Slider", target, "", (110, 0), width=760)])
    rows = [channel("R", -150, "#FF8080"), channel("G", -270, "#80FF80"), channel("B", -390, "#80B0FF")]
    for row in rows:  # the picker listens to its sliders itself
        row["children"][1]["components"][2].pop("_onValueChanged")
    return obj("ColorPicker", rect((0.5, 0), pos=(0, 60), size=(ROW_WIDTH, 620), pivot=(0.5, 0)),
               rounded("#1C2330F2", 30, raycast=True),
               {"type": "ColorPicker", "_redSlider": ref(path + "/RRow/Slider"),
                "_greenSlider": ref(path + "/GRow/Slider"), "_blueSlider": ref(path + "/BRow/Slider"),
                "_preview": ref(path + "/Preview")},
               children=[label("Title", "Fog colour", 48, GOLD, pos=(40, -50), box=(500, 80), anchor=(0, 1),
                               pivot=(0, 0.5)),
                         obj("Preview", rect((1, 1), pos=(-40, -50), size=(200, 70), pivot=(1, 0.5)),
                             rounded(WHITE, 20)),
                         *rows,
                         small_button("CloseButton", "Done", target, "OnClickClosePickerButton", (0, 80), 400, GREEN,
                                      anchor=(0.5, 0))])


def object_page(base):
    p = base + "/ObjectPage"
    rows = [
        page_row("Fog", "Fog", PAGE_TOP,
                 toggle("Toggle", p + "/Fog/Toggle", p, "OnEnableFogToggleChanged", (-20, 0))),
        page_row("FogColor", "Fog colour", PAGE_TOP - ROW,
                 swatch("Swatch", p + "/FogColor/Swatch", p, "OnClickFogColorButton", (370, 0)),
                 small_button("ResetButton", "Reset", p, "OnClickResetFogColorButton", (-20, 0), 210, MUTED)),
        page_row("Environment", "Environment", PAGE_TOP - 2 * ROW,
                 small_button("ResetButton", "Reset", p, "OnClickResetEnvButton", (-150, 0), 210, MUTED),
                 toggle("Toggle", p + "/Environment/Toggle", p, "OnShowEnvToggleChanged", (-20, 0))),
        page_row("SkyTop", "Sky top", PAGE_TOP - 3 * ROW, swatch("Swatch", p + "/SkyTop/Swatch", p, None, (370, 0))),
        page_row("SkyEquator", "Sky middle", PAGE_TOP - 4 * ROW,
                 swatch("Swatch", p + "/SkyEquator/Swatch", p, None, (370, 0))),
        page_row("SkyBottom", "Sky bottom", PAGE_TOP - 5 * ROW,
                 swatch("Swatch", p + "/SkyBottom/Swatch", p, None, (370, 0))),
        color_picker(p + "/ColorPicker", p),
    ]
    view = {"type": "DebugObjectView", "_colorPicker": ref(p + "/ColorPicker"),
            "_skyBoxTopColorButton": ref(p + "/SkyTop/Swatch"),
            "_skyBoxEquatorColorButton": ref(p + "/SkyEquator/Swatch"),
            "_skyBoxBottomColorButton": ref(p + "/SkyBottom/Swatch"), "_fogColorButton": ref(p + "/FogColor/Swatch"),
            "_enableFogToggle": ref(p + "/Fog/Toggle"), "_showEnvToggle": ref(p + "/Environment/Toggle"),
            "_defaultSkyboxTopColor": "#6BB5FF", "_defaultSkyboxEquatorColor": "#BDE7FF",
            "_defaultSkyboxBottomColor": "#EEF7FF", "_defaultFogColor": "#BDE7FF"}
    return page("ObjectPage", view, rows)


UI_ROWS = [("Settings", "Settings button", "_settingsToggle", "OnSettingsToggleChanged"),
           ("Coin", "Coins", "_coinToggle", "OnCoinToggleChanged"),
           ("CurrentLevel", "Level caption", "_currentLevelToggle", "OnCurrentLevelToggleChanged"),
           ("Upgrades", "Upgrades", "_upgradesToggle", "OnUpgradesToggleChanged"),
           ("SkinShop", "Skin shop", "_skinShopToggle", "OnSkinShopToggleChanged"),
           ("Navigation", "Steering hint", "_navToggle", "OnNavToggleChanged"),
           ("Onboarding", "Onboarding", "_onboardingToggle", "OnOnboardingToggleChanged"),
           ("StackPoint", "Stack point", "_stackPointToggle", "OnStackPointToggleChanged"),
           ("Praise", "Praise", "_praiseToggle", "OnPraiseToggleChanged"),
           ("CoinPick", "Coin pick", "_coinPickToggle", "OnCoinPickToggleChanged"),
           ("FailUI", "Failed window", "_failUIToggle", "OnFailUIToggleChanged"),
           ("EndUI", "Result window", "_endUIToggle", "OnEndUIToggleChanged")]


def ui_page(base):
    p = base + "/UIPage"
    step = 104
    rows = [page_row("AllUI", "All UI", PAGE_TOP,
                     small_button("ResetButton", "Reset", p, "OnClickResetButton", (-150, 0), 210, MUTED),
                     toggle("Toggle", p + "/AllUI/Toggle", p, "OnAllUIToggleChanged", (-20, 0)))]
    view = {"type": "DebugUIView", "_allUIToggle": ref(p + "/AllUI/Toggle")}
    for i, (name, caption, field, method) in enumerate(UI_ROWS):
        row = page_row(name, caption, PAGE_TOP - 130 - i * step,
                       toggle("Toggle", p + "/" + name + "/Toggle", p, method, (-20, 0)))
        row["components"][0]["_sizeDelta"] = [ROW_WIDTH, step - 12]
        row["children"][0]["components"][0]["_sizeDelta"] = [600, 90]
        row["children"][1]["components"][0]["_sizeDelta"] = [86, 86]
        view[field] = ref(p + "/" + name + "/Toggle")
        rows.append(row)
    return page("UIPage", view, rows)


CAMERA_ROWS = [("RotX", "Angle X"), ("RotY", "Angle Y"), ("DampingX", "Damping X"), ("DampingY", "Damping Y"),
               ("DampingZ", "Damping Z"), ("FOV", "Field of view")]


def camera_page(base):
    p = base + "/CameraPage"
    rows = [page_row("Shake", "Shake", PAGE_TOP,
                     small_button("ResetButton", "Reset", p, "OnClickResetShakeButton", (-150, 0), 210, MUTED),
                     toggle("Toggle", p + "/Shake/Toggle", p, "OnEnableShakeToggleChanged", (-20, 0)))]
    view = {"type": "DebugCameraView", "_enableShakeToggle": ref(p + "/Shake/Toggle")}
    for i, (name, caption) in enumerate(CAMERA_ROWS):
        path = p + "/" + name
        rows.append(page_row(name, caption, PAGE_TOP - (i + 1) * ROW,
                             slider("Slider", path + "/Slider", p, "OnPlayingCam" + name + "SliderChanged", (330, 0),
                                    width=450),
                             label("Value", "0.0", 44, GOLD, align="MiddleRight", pos=(-24, 0), box=(150, 90),
                                   anchor=(1, 0.5), pivot=(1, 0.5))))
        view["_playingCam" + name + "Slider"] = ref(path + "/Slider")
        view["_playingCam" + name + "ValueLabel"] = ref(path + "/Value")
    y = PAGE_TOP - 7 * ROW - 20
    for i, (name, caption, method) in enumerate([("ResetRotButton", "Reset angle", "OnClickResetRotButton"),
                                                 ("ResetDampButton", "Reset damping", "OnClickResetDampButton"),
                                                 ("ResetFOVButton", "Reset view", "OnClickResetFOVButton")]):
        rows.append(text_button(name, caption, p, method, (0, y - i * ROW), size=(ROW_WIDTH, 104), color=MUTED))
    return page("CameraPage", view, rows)


TABS = [("General", "OnClickGeneralTabButton"), ("Object", "OnClickObjectTabButton"), ("UI", "OnClickUITabButton"),
        ("Camera", "OnClickCameraTabButton")]


def debug_window():
    base = "SafeArea/Panel"
    width = (ROW_WIDTH - 3 * 16) / 4
    tabs = [obj(name + "Tab", rect((0, 1), pos=(i * (width + 16), -230), size=(width, 120), pivot=(0, 1)),
                rounded(PANEL, 30, raycast=True),
                {"type": "Button", "_transition": "None", "_onClick": calls(".", method)},
                children=[label("Label", name, 48, align="MiddleCenter", box=(width - 10, 100))])
            for i, (name, method) in enumerate(TABS)]
    header = [obj("Title", rect((0, 1), pos=(0, -40), size=(500, 140), pivot=(0, 1)),
                  text(80, GOLD, align="MiddleLeft", value="DEBUG"), outline(4)),
              small_button("ReloadButton", "Reload", ".", "OnClickReloadButton", (-180, -110), 250, PLAYER,
                           anchor=(1, 1)),
              obj("CloseButton", rect((1, 1), pos=(0, -50), size=(120, 120), pivot=(1, 1)), rounded(RED, 60, True),
                  {"type": "Button", "_transition": "ColorTint", "_onClick": calls(".", "OnClickCloseButton")},
                  children=[label("Label", "X", 64, align="MiddleCenter", box=(100, 100))])]
    header[1]["components"][0]["_anchoredPosition"] = [-150, -50]
    header[1]["components"][0]["_pivot"] = [1, 1]
    tab_bar = obj("Tabs", rect((0.5, 1), pos=(0, 0), size=(ROW_WIDTH, 2340), pivot=(0.5, 1)), children=tabs)
    pages = [general_page(base), object_page(base), ui_page(base), camera_page(base)]
    panel = obj("Panel", rect((0.5, 0.5), size=(ROW_WIDTH, 2200)), children=header + [tab_bar] + pages)
    handler = {"type": "DebugWindowHandler", "_generalView": ref(base + "/GeneralPage"),
               "_objectView": ref(base + "/ObjectPage"), "_uiView": ref(base + "/UIPage"),
               "_cameraView": ref(base + "/CameraPage"),
               "_generalTabButton": ref(base + "/Tabs/GeneralTab"), "_objectTabButton": ref(base + "/Tabs/ObjectTab"),
               "_uiTabButton": ref(base + "/Tabs/UITab"), "_cameraTabButton": ref(base + "/Tabs/CameraTab"),
               "_activeTabColor": GOLD, "_inactiveTabColor": PANEL}
    return obj("DebugWindow", stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, handler,
               children=[obj("Backdrop", stretch(), {"type": "Image", "_color": INK + "F0", "_raycastTarget": True}),
                         obj("SafeArea", stretch(), {"type": "SafeAreaFitter"}, children=[panel])])


def debug_button_window():
    # Under the gear and the skin shop button of the build window, clear of both.
    button = obj("DebugButton", rect((0, 1), pos=(36, -380), size=(144, 144), pivot=(0, 1)),
                 rounded(INK + "CC", 72, raycast=True),
                 {"type": "Button", "_transition": "ColorTint", "_onClick": calls(".", "OnClickDebugMenuButton")},
                 children=[label("Label", "DBG", 44, GOLD, align="MiddleCenter", box=(130, 100))])
    return obj("DebugButtonWindow", stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"},
               {"type": "DebugButtonWindowHandler", "_debugMenuButton": ref("SafeArea/DebugButton"),
                "_debugButtonImage": ref("SafeArea/DebugButton")},
               children=[obj("SafeArea", stretch(), {"type": "SafeAreaFitter"}, children=[button])])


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
    templates = os.path.join("content", "templates", "Debug")
    os.makedirs(templates, exist_ok=True)
    write(os.path.join(templates, "DebugButtonWindow.json"), {"object": debug_button_window()})
    write(os.path.join(templates, "DebugWindow.json"), {"object": debug_window()})


if __name__ == "__main__":
    main()
