#!/usr/bin/env python3
"""Writes the templates of the two screens no level flow opens (a debug build
opens them with F9 and F10): the combo level HUD and the multiplier settle
screen.

    python3 tools/uitemplates/dev_screens.py     (from the repository root)

writes content/assets/UI/MainMenu/GameMainUI.prefab and GameSettleUI.prefab,
in the look of the level HUD and the pop-up panels (the node helpers of
panels.py).
"""

from panels import BLUE_EDGE, GREEN_EDGE, OUTLINE, PINK_EDGE, WHITE, button, hidden, image, node, outlets, pic, text, write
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
    # Above the board and clear of the tutorial's banner below the pills:
    # the caption between the stars and the time, the bar under them.
    combo = node("combo", (520, 130), (0, 425), [
        pic("bar", "SettleUI", "bar_back", (480, 44), (0, -39), sliced=True, children=[
            node("img_combo_fill", (464, 30), (0, 0), (), [
                {"type": "Image", "fields": {"color": GOLD, "raycastTarget": False, "type": "Filled",
                                             "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0}},
                {"type": "AtlasSprite", "fields": {"atlasName": "HomeUI", "spriteName": "bar_fill"}}])]),
        shaded(text("txt_combo", (300, 56), (0, 35), "", 44, color=GOLD, edge=PINK_EDGE)),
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


# The multiplier settle screen draws every sprite of its own from the atlas
# its inline coin comes from (copies of the shared ones, see
# content/art/uiart/PublickBK.json): one texture between its texts.
SETTLE_ATLAS = "PublickBK"


def ratio_cell(i, sprite):
    return pic("cell%d" % i, SETTLE_ATLAS, sprite, (100, 64), (-200 + 100 * i, 0), children=[
        text("txt", (96, 56), (0, 0), "x2", 30, edge=OUTLINE)])


def game_settle_ui():
    entries = [("btnNext", "Button", "obj/btnNext"), ("btnRatioCoinAD", "UIVideoBtn", "obj/objbtnRatioCoinAD/btnRatioCoinAD"),
               ("objRatioV", "GameObject", "obj/bar/objRatioV"), ("imgRatioFlg", "RectTransform", "obj/bar/imgRatioFlg"),
               ("objbtnRatioCoinAD", "GameObject", "obj/objbtnRatioCoinAD"),
               ("texRatio", "Text", "obj/objbtnRatioCoinAD/btnRatioCoinAD/texRatio"),
               ("objRankContent", "CircleListCtrlMono", "obj/objRankScroll/objRankContent"),
               ("objRankScroll", "GameObject", "obj/objRankScroll"), ("objCoin", "GameObject", "obj/objCoin"),
               ("obj", "GameObject", "obj"), ("txt_star_num", "Text", "obj/stars/txt_star_num"),
               ("txt_curgold_num", "Text", "obj/objCoin/txt_curgold_num"),
               ("imgtxt_gold_num", "ImageText", "obj/imgtxt_gold_num"), ("objFlyStars", "GameObject", "obj/objFlyStars")]
    title = text("txt_title", (-180, -44), (0, 12), "Level complete!", 44, key="SettleUI_Title", stretch=True)
    title["components"].insert(2, font_outline(PINK_EDGE))
    # The rank rows come from the level's object pool (content/assets/UI/MainMenu/item/RankItem.prefab).
    scroll = node("objRankScroll", (600, 528), (0, -40), [
        node("objRankContent", (600, 528), (0, -264), (), [{"type": "CircleListCtrlMono", "fields": {}}])],
        [{"type": "RectMask2D", "fields": {}}])
    scroll["children"][0]["components"][0]["fields"].update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                                              "pivot": [0.5, 0], "anchoredPosition": [0, 0]})
    panel = node("obj", (660, 1160), (0, -20), [
        pic("panelBg", SETTLE_ATLAS, "panel", (660, 1160), sliced=True, raycast=True),
        pic("ribbon", SETTLE_ATLAS, "ribbon", (540, 128), (0, 574), children=[title]),
        node("stars", (240, 70), (-150, 440), [pic("icon", SETTLE_ATLAS, "star", (64, 64), (-70, 0)),
                                               text("txt_star_num", (140, 64), (30, 0), "+0", 40, edge=OUTLINE)]),
        node("objCoin", (240, 70), (150, 440), [pic("icon", "PublickBK", "icon_gold", (60, 60), (-70, 0)),
                                                text("txt_curgold_num", (140, 64), (30, 0), "0", 40, edge=OUTLINE)],
             [{"type": "MidLayoutMono", "fields": {}}]),
        # The level's gold reward, its coin drawn inline from the same atlas.
        node("imgtxt_gold_num", (400, 70), (0, 340), (), [
            {"type": "ImageText", "fields": {"m_Text": "+0", "fontSize": 40, "fontStyle": "Bold", "color": [1, 0.85, 0.3, 1],
                                             "alignment": "MiddleCenter", "raycastTarget": False,
                                             "spriteAtlas": "PublickBK"}},
            {"type": "Outline", "fields": {"effectColor": OUTLINE, "effectDistance": [2, -2]}}]),
        scroll,
        node("bar", (520, 80), (0, -350), [
            node("objRatioV", (500, 64), (0, 0), [ratio_cell(i, s) for i, s in enumerate(
                ("cell_blue", "cell_green", "cell_orange", "cell_green", "cell_blue"))]),
            pic("imgRatioFlg", SETTLE_ATLAS, "pointer", (44, 60), (0, 40))]),
        node("objbtnRatioCoinAD", (300, 100), (0, -450), [
            node("btnRatioCoinAD", (300, 100), (0, 0), [
                pic("icon", SETTLE_ATLAS, "icon_video", (60, 60), (-110, 2)),
                text("texRatio", (220, 60), (24, 2), "X2", 34, edge=GREEN_EDGE)],
                image(SETTLE_ATLAS, "btn_green", sliced=True, raycast=True) + [
                    {"type": "Button", "fields": {}}, {"type": "ButtonScale", "fields": {}},
                    {"type": "UIVideoBtn", "fields": {"videoID": 1}}])]),
        button("btnNext", "btn_blue", (220, 84), (0, -540), [
            text("txt", (200, 60), (0, 2), "Claim", 34, key="SettleUI_Get", edge=BLUE_EDGE)], atlas=SETTLE_ATLAS, sliced=True),
        # The stars that fly to the player's score, on the star icon until then.
        hidden(node("objFlyStars", (10, 10), (-220, 440),
                    [pic("star%d" % i, SETTLE_ATLAS, "star", (48, 48)) for i in range(5)])),
    ])
    return {"name": "GameSettleUI",
            "components": [node("", (0, 0), stretch=True)["components"][0], outlets(entries)],
            "children": [node("img_mask", (0, 0), (0, 0), (), image(SETTLE_ATLAS, "dim", sliced=True, raycast=True,
                                                                     color=[1, 1, 1, 0.72]), stretch=True), panel]}


if __name__ == "__main__":
    write(game_main_ui())
    write(game_settle_ui())
