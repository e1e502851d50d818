#!/usr/bin/env python3
"""Writes the templates of the settings and sign-in panels.

    python3 tools/uitemplates/panels.py     (from the repository root)

writes content/assets/UI/MainMenu/SettingUI.prefab, SignInActUI.prefab and
the GM tools' GMUI.prefab and ChooseUI.prefab.
The panels share one look (a dimmed mask, a cream panel popping in on
"root", a ribbon title, a close button); a node is written as a small call
here instead of forty lines of JSON. Captions carry their language keys;
the texts in the template are only what shows before the language loads.
"""
import json
import pathlib

import text_effects

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "assets" / "UI" / "MainMenu"

WHITE = [1, 1, 1, 1]
INK = [0.42, 0.227, 0.118, 1]          # @ink, dark text on cream
OUTLINE = [0.431, 0.231, 0.11, 1.0]    # @outline
GREEN_EDGE = [0.18, 0.478, 0.153, 1.0]
BLUE_EDGE = [0.11, 0.373, 0.627, 1.0]
ORANGE_EDGE = [0.69, 0.322, 0.039, 1.0]
PINK_EDGE = [0.698, 0.227, 0.392, 1.0]


# ---- nodes ------------------------------------------------------------------------------

def rect(size, pos=(0, 0), anchor=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                    "sizeDelta": list(size), "anchoredPosition": list(pos)}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": [0.5, 0.5], "sizeDelta": list(size),
                                                "anchoredPosition": list(pos)}}


def node(name, size, pos=(0, 0), children=(), extra=(), stretch=False):
    n = {"name": name, "components": [rect(size, pos, stretch=stretch), *extra]}
    if children:
        n["children"] = list(children)
    return n


def hidden(n):
    n["active"] = False
    return n


def image(atlas, sprite, sliced=False, raycast=False, color=WHITE):
    fields = {"color": color, "raycastTarget": raycast}
    if sliced:
        fields["type"] = "Sliced"
    return [{"type": "Image", "fields": fields}, {"type": "AtlasSprite", "fields": {"atlasName": atlas, "spriteName": sprite}}]


def pic(name, atlas, sprite, size, pos=(0, 0), sliced=False, raycast=False, children=()):
    return node(name, size, pos, children, image(atlas, sprite, sliced, raycast))


def text(name, size, pos, shown, font, color=WHITE, key=None, edge=None, align="MiddleCenter", stretch=False):
    extra = [{"type": "Text", "fields": {"text": shown, "fontSize": font, "color": color, "alignment": align,
                                         "raycastTarget": False, "horizontalOverflow": "Wrap", "fontStyle": "Bold",
                                         "resizeTextForBestFit": True, "resizeTextMinSize": font // 2,
                                         "resizeTextMaxSize": font}}]
    if edge:
        extra.append({"type": "Outline", "fields": {"effectColor": edge, "effectDistance": [2, -2]}})
    if key:
        extra.append({"type": "UILangText", "fields": {"key": key}})
    return node(name, size, pos, (), extra, stretch)


def button(name, sprite, size, pos, children=(), atlas="Common", sliced=None):
    """Common's buttons are sliced unless told otherwise; other atlases' are not."""
    return node(name, size, pos, children,
                image(atlas, sprite, sliced=atlas == "Common" if sliced is None else sliced, raycast=True) + [{"type": "Button", "fields": {}},
                                                                                 {"type": "ButtonScale", "fields": {}}])


def best_fit_group(labels):
    """Labels of one row or column (paths below the node) that share one best-fit size."""
    return {"type": "BestFitGroup", "fields": {"labels": list(labels)}}


def button_labels(*buttons):
    return [b + "/txt" for b in buttons]


def outlets(entries):
    return {"type": "UIOutlet", "fields": {"outletInfos": [
        {"Name": name, "ComponentType": kind, "Object": path} for name, kind, path in entries]}}


def screen(name, entries, children):
    return {"name": name,
            "components": [rect((0, 0), stretch=True), outlets(entries), {"type": "CanvasGroup", "fields": {"alpha": 1.0}}],
            "children": [node("img_mask", (0, 0), (0, 0), (), image("Common", "dim", sliced=True, raycast=True,
                                                                     color=[1, 1, 1, 0.72]), stretch=True),
                         *children]}


def panel_frame(size, title_key, title, close_name):
    w, h = size
    return [pic("panel", "Common", "panel", size, sliced=True, raycast=True),
            pic("ribbon", "Common", "ribbon", (540, 128), (0, h / 2 - 6),
                children=[text("txt_title", (-180, -44), (0, 12), title, 44, key=title_key, edge=PINK_EDGE,
                               stretch=True)]),
            button(close_name, "btn_close", (84, 84), (w / 2 - 30, h / 2 - 30), atlas="PopupUI")]


# ---- the settings panel ----------------------------------------------------------------

def switch(name, on_name, off_name, icon, pos, key, caption):
    return button(name, "btn_blue", (170, 150), pos, [
        pic(on_name, "SettingUI", icon, (84, 84), (0, 14)),
        node(off_name, (84, 84), (0, 14), [pic("icon", "SettingUI", icon, (84, 84)),
                                            pic("cross", "SettingUI", "icon_off", (84, 84))]),
        text("txt", (160, 40), (0, -46), caption, 26, key=key, edge=BLUE_EDGE),
    ])


def sdk_button(name, icon, pos, key, caption):
    return button(name, "btn_green", (250, 84), pos, [
        pic("icon", "SettingUI", icon, (52, 52), (-88, 2)),
        text("txt", (170, 56), (28, 2), caption, 26, key=key, edge=GREEN_EDGE),
    ])


def setting_ui():
    entries = [("btn_sound", "Button", "root/btn_sound"), ("img_MuteState", "GameObject", "root/btn_sound/img_MuteState"),
               ("img_UnmuteState", "GameObject", "root/btn_sound/img_UnmuteState"),
               ("btn_vibrate", "Button", "root/btn_vibrate"),
               ("img_VibrateState", "GameObject", "root/btn_vibrate/img_VibrateState"),
               ("img_UnVibrateState", "GameObject", "root/btn_vibrate/img_UnVibrateState"),
               ("btn_share", "Button", "root/sdk/btn_share"), ("btn_gdpr", "Button", "root/sdk/btn_gdpr"),
               ("btn_feedback", "Button", "root/sdk/btn_feedback"), ("btn_privacy", "Button", "root/sdk/btn_privacy"),
               ("btn_agreement", "Button", "root/sdk/btn_agreement"), ("btn_exit", "Button", "root/btn_exit"),
               ("btn_music", "Button", "root/btn_music"), ("img_noMusic", "GameObject", "root/btn_music/img_noMusic"),
               ("img_music", "GameObject", "root/btn_music/img_music"),
               ("txt_playerName", "Text", "root/name/txt_playerName"),
               ("btn_randomName", "Button", "root/name/btn_randomName"),
               ("txt_randomCost", "Text", "root/name/btn_randomName/txt_randomCost"),
               ("txt_area", "Text", "root/area/txt_area"), ("root", "GameObject", "root"),
               ("img_mask", "Image", "img_mask"),
               ("img_head", "Image", "root/name/img_head"), ("img_headFrame", "Image", "root/name/img_head/img_headFrame"),
               ("btn_head", "Button", "root/name/img_head")]
    size = (640, 880)
    root = node("root", size, (0, 0), [
        *panel_frame(size, "SettingUI_Title", "Settings", "btn_exit"),
        switch("btn_sound", "img_UnmuteState", "img_MuteState", "icon_sound", (-190, 250), "SettingUI_Sound", "Sound"),
        switch("btn_music", "img_music", "img_noMusic", "icon_music", (0, 250), "SettingUI_Music", "Music"),
        switch("btn_vibrate", "img_VibrateState", "img_UnVibrateState", "icon_vibrate", (190, 250),
               "SettingUI_Vibrate", "Vibrate"),
        pic("name", "Common", "panel_inner", (560, 190), (0, 60), sliced=True, children=[
            # A tap on the head opens the skin panel.
            node("img_head", (110, 110), (-200, 0),
                 [pic("img_headFrame", "HeadAndFrame", "head_frame_01", (136, 136))],
                 image("HeadAndFrame", "head_01", raycast=True) + [{"type": "Button", "fields": {}},
                                                                  {"type": "ButtonScale", "fields": {}}]),
            text("txt_playerName", (380, 60), (70, 40), "Player", 36, color=INK, align="MiddleLeft"),
            button("btn_randomName", "btn_orange", (300, 84), (60, -40), [
                # Dice, caption, coin and cost side by side, each clear of the next.
                pic("icon", "SettingUI", "icon_dice", (52, 52), (-110, 4)),
                text("txt", (120, 50), (-20, 4), "New name", 26, key="SettingUI_RandomName", edge=ORANGE_EDGE),
                pic("coin", "Common", "coin", (36, 36), (64, 4)),
                text("txt_randomCost", (62, 44), (117, 4), "100", 28, edge=ORANGE_EDGE, align="MiddleLeft"),
            ]),
        ]),
        pic("area", "Common", "panel_inner", (560, 80), (0, -80), sliced=True, children=[
            pic("icon", "SettingUI", "icon_globe", (52, 52), (-240, 0)),
            text("txt_label", (260, 50), (-80, 0), "Region", 28, color=INK, key="SettingUI_Area", align="MiddleLeft"),
            text("txt_area", (160, 50), (180, 0), "--", 32, color=INK),
        ]),
        # The SDK hides the functions it does not offer: a grid closes the gaps.
        node("sdk", (560, 200), (0, -240), [
            sdk_button("btn_share", "icon_share", (0, 0), "SettingUI_Share", "Share"),
            sdk_button("btn_gdpr", "icon_shield", (0, 0), "SettingUI_Gdpr", "Privacy consent"),
            sdk_button("btn_feedback", "icon_feedback", (0, 0), "SettingUI_Feedback", "Feedback"),
            sdk_button("btn_privacy", "icon_privacy", (0, 0), "SettingUI_Privacy", "Privacy policy"),
            sdk_button("btn_agreement", "icon_agreement", (0, 0), "SettingUI_Agreement", "User agreement"),
        ], [{"type": "GridLayoutGroup", "fields": {"cellSize": [260, 84], "spacing": [24, 18],
                                                   "childAlignment": "UpperCenter", "constraint": "FixedColumnCount",
                                                   "constraintCount": 2}},
            best_fit_group(button_labels("btn_share", "btn_gdpr", "btn_feedback", "btn_privacy", "btn_agreement"))]),
    ], [best_fit_group(button_labels("btn_sound", "btn_music", "btn_vibrate"))])
    return screen("SettingUI", entries, [root])


# ---- the skin panel -------------------------------------------------------------------------

SKIN_COLUMNS = (-222, -74, 74, 222)
SKIN_ROWS = (170, 0, -170)


def skin_cell(index, pos):
    """One skin: its picture, a lock with the price or level, the tick of the one in use."""
    return button("cell_%02d" % (index + 1), "panel_inner", (136, 156), pos, [
        pic("img_icon", "HeadAndFrame", "head_01", (100, 100), (0, 14)),
        node("img_lock", (136, 156), (0, 0), [
            node("shade", (136, 156), (0, 0), (), image("Common", "dim", sliced=True, color=[1, 1, 1, 0.55])),
            pic("coin", "Common", "coin", (34, 34), (-34, -56)),
            text("txt_price", (90, 40), (32, -56), "0", 26, edge=ORANGE_EDGE, align="MiddleLeft"),
        ]),
        pic("img_select", "Common", "tick", (48, 48), (46, 56)),
    ])


def tab(name, pos, key, caption):
    return button(name, "btn_orange", (250, 84), pos, [
        text("txt", (220, 56), (0, 4), caption, 30, key=key, edge=ORANGE_EDGE)])


def new_skin_ui():
    size = (640, 1000)
    cells = [skin_cell(r * 4 + c, (x, y)) for r, y in enumerate(SKIN_ROWS) for c, x in enumerate(SKIN_COLUMNS)]
    entries = [("root", "GameObject", "root"), ("btn_close", "Button", "root/btn_close"),
               ("img_mask", "Image", "img_mask"), ("img_head", "Image", "root/preview/img_head"),
               ("img_headFrame", "Image", "root/preview/img_head/img_headFrame"),
               ("btn_tabHead", "Button", "root/btn_tabHead"), ("btn_tabFrame", "Button", "root/btn_tabFrame")]
    entries += [("cell_%02d" % (i + 1), "GameObject", "root/content/cell_%02d" % (i + 1)) for i in range(len(cells))]
    root = node("root", size, (0, 0), [
        *panel_frame(size, "NewSkinUI_Title", "Avatar", "btn_close"),
        node("preview", (200, 200), (0, 330), [
            pic("img_head", "HeadAndFrame", "head_01", (140, 140),
                children=[pic("img_headFrame", "HeadAndFrame", "head_frame_01", (172, 172))])]),
        tab("btn_tabHead", (-140, 190), "NewSkinUI_Heads", "Heads"),
        tab("btn_tabFrame", (140, 190), "NewSkinUI_Frames", "Frames"),
        pic("content", "Common", "panel_inner", (600, 540), (0, -140), sliced=True, children=cells),
    ], [best_fit_group(button_labels("btn_tabHead", "btn_tabFrame"))])
    return screen("NewSkinUI", entries, [root])


# ---- the sign-in panel ---------------------------------------------------------------------

def day(index, pos, size, special):
    name = "sign_%02d" % (index + 1)
    w, h = size
    # The reward keeps clear of the day above it, also in scripts with long descenders.
    icon_pos = (-60, -4) if special else (0, -12)
    icon_size = (90, 90) if special else (84, 84)
    children = [
        pic("effect", "SignInActUI", "glow", (w + 60, w + 60) if not special else (360, 360)),
        pic("img_state", "SignInActUI", "pafo_qd_ny04" if special else "pafo_qd_ny01", size, sliced=True, raycast=True),
        text("txt_day", (w - 20, 44), (0, h / 2 - 34), "Day %d" % (index + 1), 30, color=INK, key=None),
        pic("img_reward_icon", "PublickBK", "icon_gold", icon_size, icon_pos),
        text("txt_reward_num", (w - 20, 40), (0, -h / 2 + 34), "×100", 30, color=INK),
        text("txt_special", (w - 20, 40), (80, -10), "", 28, color=INK),
        # The claimed tick sits on the reward, clear of the day and the count.
        pic("received", "SignInActUI", "received", (84, 84), (icon_pos[0] + 40, icon_pos[1] - 20)),
    ]
    if special:
        children += [text("txt_day_special", (260, 56), (90, 10), "Day 7", 40, edge=[0.325, 0.227, 0.62, 1.0]),
                     text("txt_day_special2", (260, 56), (90, 10), "Day 7", 40, edge=[0.722, 0.431, 0.039, 1.0])]
    else:
        # An ordinary day shows only txt_day; these stay hidden under it.
        children += [hidden(text("txt_day_special", (w - 20, 44), (0, h / 2 - 34), "", 30, color=INK)),
                     hidden(text("txt_day_special2", (w - 20, 44), (0, h / 2 - 34), "", 30, color=INK))]
    # Outlet paths run from the template root, also for a row's own outlets.
    at = "root/days/" + name + "/"
    row_outlets = outlets([(n, k, at + n) for n, k in (
        ("txt_day", "Text"), ("img_reward_icon", "Image"), ("txt_reward_num", "Text"), ("received", "Image"),
        ("img_state", "Image"), ("txt_special", "Text"), ("effect", "GameObject"), ("txt_day_special", "Text"),
        ("txt_day_special2", "Text"))])
    return node(name, size, pos, children, [row_outlets])


def sign_in_act_ui():
    """The week: six day cards in two rows of three, and the wide seventh day."""
    size = (660, 1000)
    cells = [(-200, 230), (0, 230), (200, 230), (-200, -10), (0, -10), (200, -10)]
    days = [day(i, pos, (180, 220), False) for i, pos in enumerate(cells)] + [day(6, (0, -260), (580, 220), True)]
    entries = [("btn_close", "Button", "root/btn_close"), ("root", "GameObject", "root"), ("img_mask", "Image", "img_mask")]
    entries += [("sign_%02d" % (i + 1), "GameObject", "root/days/sign_%02d" % (i + 1)) for i in range(7)]
    root = node("root", size, (0, 0), [
        *panel_frame(size, "SignInUI_Title", "Daily sign-in", "btn_close"),
        text("txt_tip", (560, 50), (0, 380), "Sign in every day for a reward!", 28, color=INK, key="SignInUI_Tip"),
        # Every "Day N" caption of the week at one size.
        node("days", (620, 760), (0, -30), days,
             [best_fit_group(["sign_%02d/txt_day" % (i + 1) for i in range(7)])]),
    ])
    return screen("SignInActUI", entries, [root])


# ---- the GM plate panel and its food chooser ------------------------------------------------
# Test tools: English captions without language keys.

FOODS = ["Cake%02d" % (i + 1) for i in range(6)]


def gm_ui():
    """Six slot buttons (two rows of three, slot 1 top left), each holding the
    six food pictures of which the chosen one shows, and an OK button."""
    size = (640, 720)
    cells = [(-200, 120), (0, 120), (200, 120), (-200, -80), (0, -80), (200, -80)]
    slots = [button("btn%d" % (i + 1), "btn_blue", (170, 170), pos,
                    [hidden(pic("food%d" % k, "Cake", food, (130, 130))) for k, food in enumerate(FOODS)])
             for i, pos in enumerate(cells)]
    entries = [("btn%d" % (i + 1), "Button", "root/btn%d" % (i + 1)) for i in range(6)]
    entries += [("btnOK", "Button", "root/btnOK"), ("btnClose", "Button", "root/btnClose"), ("root", "GameObject", "root")]
    root = node("root", size, (0, 0), [
        *panel_frame(size, None, "GM plate", "btnClose"),
        text("txt_tip", (560, 50), (0, 250), "Tap a slot, pick its food, then OK", 28, color=INK),
        *slots,
        button("btnOK", "btn_green", (260, 100), (0, -260), [text("txt", (200, 70), (0, 4), "OK", 40, edge=GREEN_EDGE)]),
    ])
    return screen("GMUI", entries, [root])


def choose_ui():
    """The six foods of the food table (1001 to 1006) and a close button."""
    size = (640, 560)
    cells = [(-200, 60), (0, 60), (200, 60), (-200, -140), (0, -140), (200, -140)]
    foods = [button("btn%d" % (i + 1), "btn_orange", (170, 170), pos, [pic("icon", "Cake", FOODS[i], (130, 130))])
             for i, pos in enumerate(cells)]
    entries = [("btn%d" % (i + 1), "Button", "root/btn%d" % (i + 1)) for i in range(6)]
    entries += [("btnClose", "Button", "root/btnClose"), ("root", "GameObject", "root")]
    root = node("root", size, (0, 0), [*panel_frame(size, None, "Choose a food", "btnClose"), *foods])
    return screen("ChooseUI", entries, [root])


def write(template):
    text_effects.apply(template)
    path = OUT / (template["name"] + ".prefab")
    path.write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print("wrote", path.relative_to(ROOT))


if __name__ == "__main__":
    write(setting_ui())
    write(new_skin_ui())
    write(sign_in_act_ui())
    write(gm_ui())
    write(choose_ui())
