#!/usr/bin/env python3
"""Writes the templates of the two screens no level flow opens (a debug build
opens them with F9 and F10): the combo level HUD and the multiplier settle
screen.

    python3 tools/uitemplates/dev_screens.py     (from the repository root)

writes content/assets/UI/MainMenu/GameMainUI.prefab and GameSettleUI.prefab,
in the look of the level HUD and the pop-up panels (the node helpers of
panels.py).
"""
from panels import BLUE_EDGE, OUTLINE, PINK_EDGE, button, image, node, outlets, pic, text, write
from text_effects import font_outline

GOLD = [1.0, 0.85, 0.3, 1]


def shaded(caption):
    """The shader outline in the caption's rim colour, then a gold-to-orange
    two-colour gradient over the letters (and the rim)."""
    for i, component in enumerate(caption["components"]):
        if component["type"] == "Outline":
            outline = font_outline(component["fields"]["effectColor"])
            outline["fields"].update({"UseTextGradient": False, "UseShadow": False, "OutlineWidth": 4.5})
            caption["components"][i] = outline
    caption["components"].append({"type": "TextVerticalGradientTwoColor", "fields": {
        "topColor": [255, 250, 200, 255], "bottomColor": [255, 120, 20, 255], "center": 0.55}})
    return caption


def banded(caption):
    """Five colour bands down every glyph: cream on top, gold in the middle.
    Before the rim, so the rim's copies keep their own colour."""
    components = caption["components"]
    at = next(i for i, c in enumerate(components) if c["type"] == "Outline")
    components.insert(at, {"type": "TextVerticalGradientThreeColor", "fields": {
        "colorTop": [1, 1, 0.9, 1], "colorCenterTop": [1, 0.93, 0.6, 1], "colorCenter": [1, 0.82, 0.3, 1],
        "colorBottomTop": [1, 0.7, 0.2, 1]}})
    return caption


def video_button(name, pos, size=(150, 150)):
    """A green rewarded-video button with the video icon."""
    return node(name, size, pos, [pic("icon", "Common", "icon_video", (70, 70), (0, 8))],
                image("Common", "btn_green", sliced=True, raycast=True) + [
                    {"type": "Button", "fields": {}}, {"type": "ButtonScale", "fields": {}},
                    {"type": "UIVideoBtn", "fields": {"videoID": 1}}])


def prop_button(name, icon, count_name, pos):
    return node(name, (150, 150), pos, [
        pic("icon", "PublickBK", icon, (96, 96), (0, 6)),
        pic("badge", "MainUI", "badge", (56, 56), (52, 52), children=[
            text(count_name, (56, 56), (0, 0), "0", 28, edge=PINK_EDGE)]),
    ], image("MainUI", "btn_prop", raycast=True) + [{"type": "Button", "fields": {}},
                                                    {"type": "ButtonScale", "fields": {}},
                                                    {"type": "ButtonCd", "fields": {"defaultCd": 0.5}}])


def game_main_ui():
    entries = [("txt_level", "Text", "top/ribbon/txt_level"), ("txt_star_num", "Text", "top/stars/txt_star_num"),
               ("txt_time_count", "Text", "top/time/txt_time_count"), ("btn_setting", "Button", "top/btn_setting"),
               ("btn_matchProp", "Button", "props/btn_matchProp"), ("btn_resortProp", "Button", "props/btn_resortProp"),
               ("txt_matchPropCount", "Text", "props/btn_matchProp/badge/txt_matchPropCount"),
               ("txt_rezePropCount", "Text", "props/btn_resortProp/badge/txt_rezePropCount"),
               ("img_combo_fill", "Image", "combo/bar/img_combo_fill"),
               ("objAdMatchProp", "GameObject", "props/objAdMatchProp"),
               ("btn_matchPropAD", "UIVideoBtn", "props/objAdMatchProp/btn_matchPropAD"),
               ("objAdResortProp", "GameObject", "props/objAdResortProp"),
               ("btn_resortPropAd", "UIVideoBtn", "props/objAdResortProp/btn_resortPropAd"),
               ("txt_combo", "Text", "combo/txt_combo"), ("finger", "RectTransform", "finger"),
               ("GMButton", "Button", "GMButton")]
    top = node("top", (720, 220), (0, 530), [
        pic("ribbon", "MainUI", "level_ribbon", (360, 96), (0, 20), children=[
            banded(text("txt_level", (300, 60), (0, 6), "Level 1", 40, edge=PINK_EDGE))]),
        pic("stars", "MainUI", "pill", (170, 64), (-250, -70), children=[
            pic("icon", "SettleUI", "star", (56, 56), (-60, 0)),
            text("txt_star_num", (100, 56), (16, 0), "0", 32, edge=OUTLINE)]),
        pic("time", "MainUI", "pill", (170, 64), (250, -70), children=[
            text("txt_time_count", (150, 56), (0, 0), "00:00", 32, edge=BLUE_EDGE)]),
        button("btn_setting", "btn_round_blue", (92, 92), (300, 30), [pic("icon", "MainUI", "icon_gear", (60, 60))],
               atlas="MainUI"),
    ])
    combo = node("combo", (520, 110), (0, 330), [
        pic("bar", "SettleUI", "bar_back", (480, 44), (0, -20), sliced=True, children=[
            node("img_combo_fill", (464, 30), (0, 0), (), [
                {"type": "Image", "fields": {"color": GOLD, "raycastTarget": False, "type": "Filled",
                                             "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0}},
                {"type": "AtlasSprite", "fields": {"atlasName": "HomeUI", "spriteName": "bar_fill"}}])]),
        shaded(text("txt_combo", (400, 60), (0, 30), "", 44, color=GOLD, edge=PINK_EDGE)),
    ])
    props = node("props", (720, 180), (0, -540), [
        prop_button("btn_matchProp", "icon_prop_match", "txt_matchPropCount", (-110, 0)),
        node("objAdMatchProp", (150, 150), (-110, 0), [video_button("btn_matchPropAD", (0, 0))]),
        prop_button("btn_resortProp", "icon_prop_resort", "txt_rezePropCount", (110, 0)),
        node("objAdResortProp", (150, 150), (110, 0), [video_button("btn_resortPropAd", (0, 0))]),
    ])
    gm = button("GMButton", "btn_gm", (84, 84), (-300, -400), atlas="MainUI")
    finger = node("finger", (80, 80), (0, -200))
    return {"name": "GameMainUI",
            "components": [node("", (0, 0), stretch=True)["components"][0], outlets(entries)],
            "children": [top, combo, props, gm, finger]}


if __name__ == "__main__":
    write(game_main_ui())
