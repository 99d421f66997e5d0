#!/usr/bin/env python3
"""Writes the end-of-level windows and the settings popup under content/templates/UI.

Run from the repository root: python3 tools/generate_end_windows.py
It overwrites the files it writes, so change a layout here rather than in the JSON. The
shared pieces (captions, buttons, the coin counter, the SafeArea panel) come from
generate_ui_content.py, so every window is built the same way on the phone reference
1080 x 2340.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_ui_content import (GOLD, INK, WHITE, button, caption, coin_counter, image, obj, outline,  # noqa: E402
                                 rect, ref, relative, res, rounded, shadow, stretch, term, text, write_template)

ORANGE = "#FF9A3D"
CREAM = "#FFF6E0"


def backdrop(alpha="B3", raycast=True):
    """Dims the level behind a window and takes the touches meant for it."""
    return obj("Backdrop", stretch(), rounded(INK + alpha, 0, raycast=raycast))


def hidden_window(name, window_component, children, back):
    """A window the manager does not drive: it starts hidden and takes no input."""
    return obj(name, stretch(), {"type": "Canvas", "enabled": False},
               {"type": "CanvasGroup", "_alpha": 0, "_interactable": False, "_blocksRaycasts": False},
               window_component,
               children=[back, obj("SafeArea", stretch(), {"type": "SafeAreaFitter"}, children=children)])


def window(name, window_component, children, back):
    return obj(name, stretch(), {"type": "Canvas"}, {"type": "CanvasGroup"}, window_component,
               children=[back, obj("SafeArea", stretch(), {"type": "SafeAreaFitter"}, children=children)])


def ribbon(name, color, label, size=(1080, 560), plate=(900, 180)):
    """A header hanging from the top: only its lower part shows once it has settled at 30 %
    of its height above the top edge, so the plate sits there, below the coin counter."""
    return obj(name, rect((0.5, 1), pos=(0, 0), size=size, pivot=(0.5, 1)),
               children=[obj("Plate", rect((0.5, 0), pos=(0, 20 + plate[1] / 2), size=plate),
                             rounded(color, 60), shadow((0, -12), "66"),
                             children=[label])])


def main_button(name, base, sprite, label_key, target, method, icon=None, pos=(0, 320), size=(740, 208),
                functional=True):
    comps = [rect((0.5, 0), pos=pos, size=size), {"type": "CanvasGroup"},
             image(sprite, raycast=True, preserve=False), {"type": "Mask"}, button(target, method)]
    children = [obj("Shine", rect(pos=(-480, 0), size=(70, 360)), image(color=WHITE + "59"), rotation=(0, 0, -20)),
                obj("LeftIcon", rect((0, 0.5), pos=(96, 6), size=(96, 96)), image(icon)),
                obj("Label", rect(pos=(64 if icon else 0, 8), size=(530 if icon else 540, 120)), text(58 if icon else 66),
                    shadow((0, -5), "66"),
                    term(label_key)),
                obj("RightIcon", rect((1, 0.5), pos=(-90, 6), size=(90, 90)), image())]
    if functional:
        comps.append({"type": "FunctionalButton", "_enableScaleAnimation": True, "_scaleAnimInterval": 0.6,
                      "_enablePressAnimation": True, "_enableShine": True, "_shineInterval": 1.4,
                      "_shineAnimDuration": 0.45, "_button": ref(base), "_buttonImage": ref(base),
                      "_buttonRectTransform": ref(base), "_buttonCanvasGroup": ref(base),
                      "_shineRectTransform": ref(base + "/Shine"), "_leftImage": ref(base + "/LeftIcon"),
                      "_rightImage": ref(base + "/RightIcon"), "_loadingSprite": res("Reload"),
                      "_disableButtonSprite": res("ButtonDisabled")})
    return obj(name, *comps, children=children)


def collected_coin():
    return obj("CollectedCoin", rect(size=(110, 110)), image("Coin"))


def result_window():
    base = "SafeArea/"
    level = obj("LevelCaption", rect(size=(800, 130)), text(88), outline(), )
    children = [
        ribbon("Header", GOLD, level),
        obj("ClearTexts", rect((0.5, 1), pos=(0, -600), size=(1000, 170)),
            children=[caption("Cleared", "Result/LevelCleared", 104, (0, 0), (1000, 170))]),
        obj("RadialBurst", rect(pos=(0, 120), size=(980, 980)), image("RadialBurst", GOLD + "B3")),
        obj("RewardArea", rect(pos=(0, 120), size=(620, 300)),
            children=[caption("Caption", "Result/Reward", 56, (0, 110), (600, 80), CREAM),
                      obj("Plate", rect(pos=(0, -40), size=(560, 190)), rounded(INK + "CC", 95)),
                      obj("Coin", rect(pos=(-150, -40), size=(150, 150)), image("Coin")),
                      obj("Amount", rect(pos=(60, -40), size=(300, 150), pivot=(0.5, 0.5)),
                          text(112, GOLD, value="0"), outline(5))]),
        coin_counter(base + "Coins"),
        main_button("NextLevelButton", base + "NextLevelButton", "ButtonGold", "Generic/Continue",
                    ".", "OnClickNormalCoinButton"),
    ]
    fields = relative({"_storedCoinArea": "Coins", "_headerAreaRect": "Header",
                       "_clearLevelText": "Header/Plate/LevelCaption", "_clearTextsRect": "ClearTexts",
                       "_nonRVCoinText": "RewardArea/Amount", "_nonRVCoinAreaRect": "RewardArea",
                       "_radialImage": "RadialBurst", "_nextLevelButton": "NextLevelButton"}, base)
    fields["_popCoinCountWhenRewarded"] = 10
    fields["_windowCanvasGroup"] = ref(".")
    fields["_collectedCoinImageTemplate"] = res("UI/CollectedCoin")
    return window("ResultWindow", dict({"type": "ResultWindowHandler"}, **fields), children, backdrop("99"))


def failed_window():
    title = caption("LevelCaption", "Failed/LevelFailed", 88, (0, 0), (820, 130))
    children = [
        ribbon("Header", ORANGE, title),
        obj("Title", rect((0.5, 1), pos=(0, -640), size=(700, 360)),
            children=[obj("Plate", rect(size=(360, 360)), rounded(WHITE, 180), shadow((0, -12), "55")),
                      obj("Icon", rect(size=(220, 220)), image("Reload", ORANGE))]),
        main_button("RetryButton", "SafeArea/RetryButton", "ButtonOrange", "Generic/Retry", ".",
                    "OnClickRetryButton", icon="Reload"),
    ]
    fields = relative({"_headerAreaRect": "Header", "_titleTextRect": "Title"}, "SafeArea/")
    return window("FailedWindow", dict({"type": "FailedWindowHandler"}, **fields), children, backdrop())


def template_failed_window():
    children = [
        ribbon("Header", ORANGE, caption("Caption", "Failed/LevelFailed", 88, (0, 0), (820, 130))),
        obj("Title", rect(pos=(0, 200), size=(520, 520)), image("Reload", preserve=True)),
        obj("RetryButton", rect((0.5, 0), pos=(0, 320), size=(620, 208)), {"type": "CanvasGroup"},
            image("ButtonOrange", raycast=True, preserve=False), button(".", "OnClickRetryButton"),
            children=[obj("Label", rect(pos=(0, 8), size=(540, 120)), text(64), term("Generic/Retry"))]),
    ]
    fields = relative({"_headerImageRect": "Header", "_titleImage": "Title",
                       "_retryButtonCanvasGroup": "RetryButton"}, "SafeArea/")
    return hidden_window("TemplateFailedWindow", dict({"type": "TemplateFailedWindowHandler"}, **fields),
                         children, backdrop())


def template_result_window():
    base = "SafeArea/"
    children = [
        ribbon("Header", GOLD, obj("LevelCaption", rect(size=(800, 130)), text(88), outline())),
        obj("Title", rect(pos=(0, 200), size=(520, 520)), {"type": "CanvasGroup"}, image("RadialBurst", GOLD)),
        obj("NextLevelButton", rect((0.5, 0), pos=(0, 320), size=(620, 208)), {"type": "CanvasGroup"},
            image("ButtonGold", raycast=True, preserve=False), {"type": "Mask"},
            button(".", "OnClickNextLevelButton"),
            {"type": "HTRoundedButton", "_useTwinkleEffect": True, "_useScaleAnimation": True,
             "_twinkleEffect": ref(base + "NextLevelButton/Twinkle"), "_button": ref(base + "NextLevelButton")},
            children=[obj("Twinkle", rect(pos=(-480, 0), size=(70, 360)), image(color=WHITE + "59"),
                          rotation=(0, 0, -20)),
                      obj("Label", rect(pos=(0, 8), size=(420, 120)), text(72), term("Generic/Continue"))]),
    ]
    fields = relative({"_headerImageRect": "Header", "_clearLevelText": "Header/Plate/LevelCaption",
                       "_titleImage": "Title", "_nextLevelButton": "NextLevelButton"}, base)
    fields["_confettiEffects"] = []
    return hidden_window("TemplateResultWindow", dict({"type": "TemplateResultWindowHandler"}, **fields),
                         children, backdrop())


def switch_row(name, key, y, method):
    return obj(name, rect(pos=(0, y), size=(700, 150)),
               children=[obj("Label", rect(pos=(-130, 0), size=(420, 100)), text(60, INK), term(key)),
                         obj("Switch", rect(pos=(220, 0), size=(220, 120)), image("SwitchOn", raycast=True),
                             button(".", method))])


def setting_window():
    popup = "SafeArea/Popup/"
    children = [obj("Popup", rect(pos=(0, 80), size=(860, 980)), rounded(CREAM, 60, raycast=True),
                    shadow((0, -16), "55"),
                    children=[
                        obj("TitlePlate", rect((0.5, 1), pos=(0, 0), size=(700, 150)), rounded(ORANGE, 60),
                            children=[caption("Title", "Generic/Settings", 68, (0, 4), (660, 120))]),
                        switch_row("Vibration", "Generic/Vibration", 190, "OnClickVibrationButton"),
                        switch_row("Sound", "Generic/Sound", 10, "OnClickSoundButton"),
                        obj("CloseButton", rect((0.5, 0), pos=(0, 200), size=(440, 160)),
                            image("ButtonGreen", raycast=True, preserve=False),
                            button(".", "OnClickCloseButton"),
                            children=[obj("Label", rect(pos=(0, 6), size=(380, 110)), text(64),
                                          shadow((0, -5), "66"), term("Generic/Close"))]),
                        # Held for more than 5 s it switches on the testers' tools.
                        obj("Version", rect((0.5, 0), pos=(0, 70), size=(560, 80)),
                            dict(text(40, INK + "99", bold=False), _raycastTarget=True),
                            {"type": "AppVersionText", "_text": ref(popup + "Version")},
                            {"type": "EventTrigger",
                             "_onPointerDown": [{"_target": ref("."), "_method": "OnPressedVersionText"}],
                             "_onPointerUp": [{"_target": ref("."), "_method": "OnReleaseVersionText"}]}),
                    ])]
    fields = {"_popupBase": ref("SafeArea/Popup"), "_vibrationEnabledSwitch": ref(popup + "Vibration/Switch"),
              "_soundEnabledSwitch": ref(popup + "Sound/Switch"), "_switchSpriteOn": res("SwitchOn"),
              "_switchSpriteOff": res("SwitchOff")}
    return window("SettingWindow", dict({"type": "SettingWindowHandler"}, **fields), children, backdrop("80"))


HEADER = "// Written by tools/generate_end_windows.py; change the layout there.\n"
OUT = os.path.join("content", "templates", "UI")


def write(name, root):
    write_template(os.path.join(OUT, name + ".json"), root, HEADER)


def main():
    write("ResultWindow", result_window())
    write("FailedWindow", failed_window())
    write("TemplateResultWindow", template_result_window())
    write("TemplateFailedWindow", template_failed_window())
    write("SettingWindow", setting_window())
    write("CollectedCoin", collected_coin())


if __name__ == "__main__":
    main()
