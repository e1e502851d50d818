#!/usr/bin/env python3
"""Writes the challenge screens' templates (content/assets/UI/MainMenu/
ChallengeBeginUI, ChallengeEndUI, ChallengeRankUI .prefab) and the level
rank list's rows (RankItem, RankItem_gs .prefab) from the layout
below, in the look of the other pop-up panels: a dimmed backdrop, a cream
panel with a ribbon title, art of the ChallengeUI, Common and PopupUI
atlases, every caption through the language table.

    python3 tools/screengen/challenge_templates.py      # rewrites the three files
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "uitemplates"))
import text_effects  # noqa: E402  (the shared title effects)
from panels import best_fit_group  # noqa: E402

OUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "assets" / "UI" / "MainMenu"
INK = [0.42, 0.227, 0.118, 1.0]
WHITE = [1, 1, 1, 1]
OUTLINE = {"type": "Outline", "fields": {"effectColor": [0.431, 0.231, 0.11, 1.0], "effectDistance": [2.5, -2.5]}}


def rect(size=(0, 0), pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
                                                "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}}


def stretch(inset=(0, 0), pos=(0, 0)):
    return rect(inset, pos, (0, 0), (1, 1))


def node(name, components, children=(), active=True):
    out = {"name": name}
    if not active:
        out["active"] = False
    out["components"] = components
    if children:
        out["children"] = list(children)
    return out


def sprite(atlas, name, sliced=False, raycast=False):
    fields = {"color": WHITE, "raycastTarget": raycast}
    if sliced:
        fields["type"] = "Sliced"
    return [{"type": "Image", "fields": fields}, {"type": "AtlasSprite", "fields": {"atlasName": atlas, "spriteName": name}}]


def text(value, size, color=INK, align="MiddleCenter", key=None, outline=False, bold=True):
    comps = [{"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": align,
                                         "raycastTarget": False, "fontStyle": "Bold" if bold else "Normal",
                                         "resizeTextForBestFit": True, "resizeTextMinSize": 14, "resizeTextMaxSize": size}}]
    if outline:
        comps.append(OUTLINE)
    if key:
        comps.append({"type": "UILangText", "fields": {"key": key}})
    return comps


def label(name, value, size, box, pos, key=None, color=INK, align="MiddleCenter", outline=False):
    return node(name, [rect(box, pos)] + text(value, size, color, align, key, outline))


def button(name, atlas, art, box, pos, caption_key, caption, video_id=None, icon=None):
    comps = [rect(box, pos)] + sprite(atlas, art, sliced=True, raycast=True) + [
        {"type": "Button", "fields": {}}, {"type": "ButtonScale", "fields": {}}]
    if video_id is not None:
        comps.append({"type": "UIVideoBtn", "fields": {"videoID": video_id}})
    children = []
    inset, shift = (-40, -30), (0, 4)
    if icon:
        children.append(node("icon", [rect((64, 50), (52, 4), (0, 0.5))] + sprite("Common", icon)))
        inset, shift = (-110, -30), (36, 4)
    children.append(node("txt", [stretch(inset, shift)] + text(caption, 40, WHITE, key=caption_key, outline=True)))
    return node(name, comps, children)


def backdrop():
    return node("bg", [stretch(), {"type": "Image", "fields": {"color": [0.08, 0.05, 0.12, 0.62], "raycastTarget": True,
                                                               "sprite": "Square"}}])


def frame(size, title_key, title):
    """The panel, its ribbon title and the close button, as children of root."""
    return [
        node("panel", [stretch()] + sprite("Common", "panel", sliced=True)),
        node("ribbon", [rect((640, 130), (0, 40), (0.5, 1))] + sprite("HeadAndFrame", "ribbon_purple", sliced=True),
             [node("txt_title", [stretch((-200, -40), (0, 10))] + text(title, 46, WHITE, key=title_key, outline=True))]),
        node("btn_close", [rect((96, 100), (-20, -20), (1, 1))] + sprite("PopupUI", "btn_close", raycast=True) +
             [{"type": "Button", "fields": {}}, {"type": "ButtonScale", "fields": {}}]),
    ]


def outlets(entries):
    return {"type": "UIOutlet", "fields": {"outletInfos": [
        {"Name": name, "ComponentType": kind, "Object": path} for name, kind, path in entries]}}


def screen(name, outlet_list, root_size, root_children, root_y=10, root_extra=()):
    return node(name, [stretch(), outlets(outlet_list)],
                [backdrop(), node("root", [rect(root_size, (0, root_y)), *root_extra], root_children)])

def info_rows(rows):
    """Caption on the left, value on the right, one row each, inside the info box."""
    out = []
    for i, (caption_key, caption, value_name, value) in enumerate(rows):
        y = 50 - i * 64
        out.append(label("lbl_" + value_name, caption, 32, (250, 56), (-120, y), caption_key, align="MiddleLeft"))
        out.append(label(value_name, value, 36, (230, 56), (130, y), align="MiddleRight"))
    return out


def player_panel(variant):
    """Begin and end panels: trophy, the player's card, attempts, buttons."""
    begin = variant == "begin"
    rank_caption = ("ChallengeUI_MyRank", "My rank") if begin else ("ChallengeEndUI_BestRank", "Best rank")
    rows = [(*rank_caption, "txt_rank", "-")]
    if begin:
        rows.append(("ChallengeUI_Score", "Score", "txt_score", "0"))
    else:
        rows.append(("ChallengeUI_Score", "Score", "txt_end_score", "0"))
    rows.append(("ChallengeUI_Attempts", "Attempts today", "txt_challengeNum", "0/5"))
    card = node("card", [rect((540, 320), (0, 30))] + sprite("Common", "panel_inner", sliced=True),
                [label("txt_name", "Player", 40, (340, 60), (-70, 114), align="MiddleLeft"),
                 node("globe", [rect((44, 44), (160, 114))] + sprite("HeadAndFrame", "icon_globe")),
                 label("txt_area", "", 34, (80, 56), (222, 114))] + info_rows(rows))
    children = frame((600, 860), "ChallengeUI_Title" if begin else "ChallengeEndUI_Title",
                     "Daily Challenge" if begin else "Challenge over")
    # The end panel's trophy carries the best rank (its txt_score).
    trophy_children = [] if begin else [label("txt_score", "", 34, (90, 46), (0, -52), color=WHITE, outline=True)]
    children.append(node("trophy", [rect((150, 150), (0, 295))] + sprite("HeadAndFrame", "trophy"), trophy_children))
    children.append(card)
    if begin:
        children.append(node("time", [rect((420, 56), (0, -180))], [
            node("clock", [rect((48, 48), (-170, 0))] + sprite("HeadAndFrame", "icon_clock")),
            label("txt_time", "Ends in 0:00:00", 32, (340, 56), (30, 0), align="MiddleLeft")]))
    children.append(button("btn_rank", "Common", "btn_blue", (250, 110), (-140, -300), "ChallengeUI_RankList", "Ranking"))
    children.append(button("btn_begin", "Common", "btn_green", (250, 110), (140, -300), "ChallengeUI_Begin", "Start"))
    children.append(button("bt_ad_begin", "Common", "btn_orange", (250, 110), (140, -300), "ChallengeUI_Begin", "Start",
                           video_id=9, icon="icon_video"))
    paths = [("root", "GameObject", "root"), ("btn_close", "Button", "root/btn_close"),
             ("txt_rank", "Text", "root/card/txt_rank"), ("txt_name", "Text", "root/card/txt_name"),
             ("txt_area", "Text", "root/card/txt_area"), ("txt_challengeNum", "Text", "root/card/txt_challengeNum"),
             ("btn_rank", "Button", "root/btn_rank"), ("btn_begin", "Button", "root/btn_begin"),
             ("bt_ad_begin", "UIVideoBtn", "root/bt_ad_begin")]
    if begin:
        paths += [("txt_score", "Text", "root/card/txt_score"), ("txt_time", "Text", "root/time/txt_time")]
    else:
        paths += [("txt_score", "Text", "root/trophy/txt_score"), ("txt_end_score", "Text", "root/card/txt_end_score")]
    # The buttons side by side, and the captions of the card's rows, each show one size.
    groups = [best_fit_group(["btn_rank/txt", "btn_begin/txt", "bt_ad_begin/txt"]),
              best_fit_group(["card/lbl_" + value_name for _, _, value_name, _ in rows])]
    return screen("ChallengeBeginUI" if begin else "ChallengeEndUI", paths, (600, 860), children, root_extra=groups)


def rank_list():
    header = node("header", [rect((580, 180), (0, 345))] + sprite("HeadAndFrame", "header", sliced=True), [
        node("img_rank", [rect((110, 110), (-210, 10))] + sprite("HeadAndFrame", "medal"),
             [label("txt_rank", "-", 40, (104, 70), (0, 2), color=WHITE, outline=True)]),
        label("txt_no_rank", "Play a challenge to enter the ranking", 28, (520, 40), (0, -68),
              "ChallengeRankUI_NoRank", color=WHITE),
        label("txt_name", "Player", 38, (300, 56), (10, 40), color=WHITE, align="MiddleLeft", outline=True),
        label("txt_area", "", 32, (90, 50), (220, 40), color=WHITE),
        label("lbl_score", "Score", 30, (150, 50), (-50, -16), "ChallengeUI_Score", color=WHITE, align="MiddleLeft"),
        label("txt_score", "0", 36, (160, 50), (180, -16), color=WHITE, align="MiddleRight", outline=True),
    ])
    row = node("rankslot", [rect((560, 58), (0, 0))] + sprite("HeadAndFrame", "row_ai", sliced=True, raycast=True) + [
        outlets([("txt_rank", "Text", "root/rankslot/txt_rank"), ("txt_name", "Text", "root/rankslot/txt_name"),
                 ("txt_area", "Text", "root/rankslot/txt_area"), ("txt_score", "Text", "root/rankslot/txt_score")])], [
        label("txt_rank", "1", 34, (70, 54), (-235, 0)),
        label("txt_name", "Name", 32, (270, 54), (-55, 0), align="MiddleLeft"),
        label("txt_area", "", 28, (70, 54), (125, 0)),
        label("txt_score", "0", 32, (110, 54), (215, 0), align="MiddleRight"),
    ], active=False)
    content = node("content", [rect((580, 650), (0, -150))] + sprite("Common", "panel_inner", sliced=True) + [
        {"type": "VerticalLayoutGroup", "fields": {"spacing": 5, "childAlignment": "UpperCenter",
                                                   "childForceExpandWidth": False, "childForceExpandHeight": False,
                                                   "childControlWidth": False, "childControlHeight": False,
                                                   "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10}}}])
    children = frame((640, 1000), "ChallengeRankUI_Title", "Today's ranking") + [
        header,
        node("time", [rect((420, 50), (0, 222))], [
            node("clock", [rect((44, 44), (-170, 0))] + sprite("HeadAndFrame", "icon_clock")),
            label("txt_time", "Ends in 0:00:00", 30, (340, 50), (30, 0), align="MiddleLeft")]),
        content, row]
    paths = [("root", "GameObject", "root"), ("btn_close", "Button", "root/btn_close"),
             ("txt_rank", "Text", "root/header/img_rank/txt_rank"), ("txt_name", "Text", "root/header/txt_name"),
             ("txt_area", "Text", "root/header/txt_area"), ("txt_score", "Text", "root/header/txt_score"),
             ("txt_time", "Text", "root/time/txt_time"), ("img_rank", "GameObject", "root/header/img_rank"),
             ("txt_no_rank", "GameObject", "root/header/txt_no_rank"), ("rankslot", "GameObject", "root/rankslot"),
             ("content", "RectTransform", "root/content")]
    return screen("ChallengeRankUI", paths, (640, 1000), children, -20)


def rank_row(name, badges):
    """A row of the level rank list: rank, flag or head with its frame, name, score."""
    children = [
        node("imgPlayerBg", [stretch()] + sprite("HeadAndFrame", "row_player", sliced=True)),
        label("texRank", "1", 32, (104, 60), (-240, 0)),
        # The frame keeps this picture: rows set only the head or flag.
        node("imgCountry", [rect((72, 72), (-140, 0))] + sprite("HeadAndFrame", "head_01")),
        node("imgCountryFram", [rect((84, 84), (-140, 0))] + sprite("HeadAndFrame", "head_frame_01")),
        label("texPlayerName", "Name", 32, (228, 56), (32, 0), align="MiddleLeft"),
        label("texValue", "0", 32, (140, 56), (200, 0), align="MiddleRight"),
        label("tex", "", 20, (10, 10), (0, 0)),
    ]
    paths = [(n, k, n) for n, k in (("texRank", "Text"), ("texPlayerName", "Text"), ("texValue", "Text"),
                                     ("imgCountry", "Image"), ("imgPlayerBg", "GameObject"),
                                     ("imgCountryFram", "Image"), ("tex", "Text"))]
    if badges:
        for group, text, x in (("imgRankUpShow", "texRankUp", 120), ("imgScoreShow", "texScoreUp", 240)):
            children.append(node(group, [rect((110, 44), (x, 44))] + sprite("HeadAndFrame", "header", sliced=True) +
                                 [{"type": "CanvasGroup", "fields": {"alpha": 0.0}}],
                                 [label(text, "+0", 26, (100, 40), (0, 0), color=WHITE, outline=True)]))
            paths += [(group, "CanvasGroup", group), (text, "Text", group + "/" + text)]
    return node(name, [rect((600, 88)), ] + sprite("HeadAndFrame", "row_ai", sliced=True) + [outlets(paths)], children)


def main():
    for template in (player_panel("begin"), player_panel("end"), rank_list(), rank_row("RankItem", False),
                     rank_row("RankItem_gs", True)):
        text_effects.apply(template)
        path = OUT / (template["name"] + ".prefab")
        path.write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
        print("wrote", path)


if __name__ == "__main__":
    main()
