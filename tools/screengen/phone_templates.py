#!/usr/bin/env python3
"""Writes the simulated phone's screens (content/assets/UI/Phone/: the toast,
the rewarded video, the interstitial, the permission prompt, the update
dialog, the native ad card over a game's panel, the account menu) in the plain
look of the phone's exit prompt (built-in sprites, no game art), and the
store-rating prompt (content/assets/UI/Evaluate/EvaluateUI.prefab) in the
look of the game's pop-up panels. Captions are set by the screens from the
language tables; the texts here only show before they are.

    python3 tools/screengen/phone_templates.py      # rewrites the eight files
"""
import json
import pathlib

from challenge_templates import INK, WHITE, button, frame, label, node, outlets, rect, sprite, stretch, text
import text_effects  # noqa: E402  (on the path challenge_templates sets)

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "assets" / "UI"
DARK = [0.2, 0.22, 0.3, 1]


def plain(color, sprite_name="UISprite", raycast=False, sliced=True):
    fields = {"color": color, "raycastTarget": raycast, "sprite": sprite_name}
    if sliced:
        fields["type"] = "Sliced"
    return {"type": "Image", "fields": fields}


def caption(name, value, size, box, pos, color=WHITE, anchor=(0.5, 0.5)):
    return node(name, [rect(box, pos, anchor)] + text(value, size, color))


def phone_button(name, caption_name, value, box, pos, color, anchor=(0.5, 0.5)):
    return node(name, [rect(box, pos, anchor), plain(color, raycast=True), {"type": "Button", "fields": {}}],
                [node(caption_name, [stretch((-24, -12))] + text(value, 34, WHITE))])


def shade(alpha, raycast=True):
    return node("bg", [stretch(), plain([0.02, 0.02, 0.05, alpha], "Square", raycast, sliced=False)])


def screen(name, children, paths):
    return node(name, [stretch(), outlets(paths)], children)


def toast():
    pill = node("pill", [rect((600, 84), (0, 190), (0.5, 0)), plain([0.08, 0.08, 0.1, 0.88])],
                [node("txtToast", [stretch((-40, -16))] + text("", 30, WHITE, bold=False))])
    return screen("PhoneToastUI", [pill], [("txtToast", "Text", "pill/txtToast")])


def video():
    picture = node("picture", [rect((640, 360), (0, 120)), plain([0.16, 0.36, 0.62, 1])],
                   [caption("txtTitle", "Rewarded video", 44, (600, 80), (0, 0))])
    children = [
        shade(1.0),
        picture,
        caption("txtCountdown", "Reward in 5 s", 36, (600, 70), (0, -140)),
        phone_button("btnSkip", "txtSkip", "Skip", (200, 80), (-130, -80), [0.35, 0.35, 0.4, 1], (1, 1)),
        phone_button("btnClose", "txtClose", "Close", (200, 80), (-130, -80), [0.36, 0.72, 0.3, 1], (1, 1)),
    ]
    paths = [("txtTitle", "Text", "picture/txtTitle"), ("txtCountdown", "Text", "txtCountdown"),
             ("btnSkip", "Button", "btnSkip"), ("txtSkip", "Text", "btnSkip/txtSkip"),
             ("btnClose", "Button", "btnClose"), ("txtClose", "Text", "btnClose/txtClose")]
    return screen("PhoneVideoUI", children, paths)


def interstitial():
    panel = node("panel", [rect((640, 940), (0, 0)), plain([1, 1, 1, 1], "Background", True)], [
        caption("txtTitle", "Advertisement", 40, (560, 70), (0, -60), DARK, (0.5, 1)),
        node("picture", [rect((560, 620), (0, 10)), plain([0.93, 0.62, 0.25, 1])],
             [caption("logo", "vemt", 96, (500, 160), (0, 0))]),
        phone_button("btnClose", "txtClose", "Close", (260, 90), (0, 80), [0.3, 0.45, 0.75, 1], (0.5, 0)),
    ])
    paths = [("txtTitle", "Text", "panel/txtTitle"), ("btnClose", "Button", "panel/btnClose"),
             ("txtClose", "Text", "panel/btnClose/txtClose")]
    return screen("PhoneInterstitialUI", [shade(0.85), panel], paths)


def permission():
    root = node("root", [rect((600, 420), (0, 0)), plain([1, 1, 1, 1], "Background", True)], [
        node("band", [rect((-24, 14), (0, -12), (0, 1), (1, 1), (0.5, 1)), plain([0.3, 0.45, 0.75, 1])]),
        node("txtQuestion", [stretch((-70, -200), (0, 50))] + text("", 32, DARK, bold=False)),
        phone_button("btnDeny", "txtDeny", "Don't allow", (250, 96), (-135, 86), [0.55, 0.55, 0.6, 1], (0.5, 0)),
        phone_button("btnAllow", "txtAllow", "Allow", (250, 96), (135, 86), [0.3, 0.45, 0.75, 1], (0.5, 0)),
    ])
    paths = [("txtQuestion", "Text", "root/txtQuestion"), ("btnAllow", "Button", "root/btnAllow"),
             ("txtAllow", "Text", "root/btnAllow/txtAllow"), ("btnDeny", "Button", "root/btnDeny"),
             ("txtDeny", "Text", "root/btnDeny/txtDeny")]
    return screen("PhonePermissionUI", [shade(0.6), root], paths)


def update():
    root = node("root", [rect((600, 460), (0, 0)), plain([1, 1, 1, 1], "Background", True)], [
        node("band", [rect((-24, 14), (0, -12), (0, 1), (1, 1), (0.5, 1)), plain([0.36, 0.72, 0.3, 1])]),
        caption("txtTitle", "Update available", 40, (540, 70), (0, -70), DARK, (0.5, 1)),
        node("txtContent", [stretch((-70, -250), (0, 40))] + text("", 30, DARK, bold=False)),
        phone_button("btnLater", "txtLater", "Later", (250, 96), (-135, 86), [0.55, 0.55, 0.6, 1], (0.5, 0)),
        phone_button("btnUpdate", "txtUpdate", "Update", (250, 96), (135, 86), [0.36, 0.72, 0.3, 1], (0.5, 0)),
    ])
    paths = [("txtTitle", "Text", "root/txtTitle"), ("txtContent", "Text", "root/txtContent"),
             ("btnUpdate", "Button", "root/btnUpdate"), ("txtUpdate", "Text", "root/btnUpdate/txtUpdate"),
             ("btnLater", "Button", "root/btnLater"), ("txtLater", "Text", "root/btnLater/txtLater")]
    return screen("PhoneUpdateUI", [shade(0.6), root], paths)


def account():
    """The account menu: the account and its buttons; a second view asks before a wipe."""
    grey, blue, red = [0.55, 0.55, 0.6, 1], [0.3, 0.45, 0.75, 1], [0.78, 0.26, 0.24, 1]
    menu = node("menu", [stretch()], [
        node("txtStatus", [rect((540, 120), (0, -190), (0.5, 1))] + text("", 30, DARK, bold=False)),
        phone_button("btnSignIn", "txtSignIn", "Sign in", (440, 96), (0, 330), blue, (0.5, 0)),
        phone_button("btnSignOut", "txtSignOut", "Sign out", (440, 96), (0, 330), blue, (0.5, 0)),
        phone_button("btnDelete", "txtDelete", "Delete account", (440, 96), (0, 210), red, (0.5, 0)),
        phone_button("btnClose", "txtClose", "Close", (440, 96), (0, 90), grey, (0.5, 0)),
    ])
    confirm = node("confirm", [stretch()], [
        node("txtQuestion", [stretch((-70, -250), (0, 40))] + text("", 30, DARK, bold=False)),
        phone_button("btnBack", "txtBack", "Back", (250, 96), (-135, 86), grey, (0.5, 0)),
        phone_button("btnConfirm", "txtConfirm", "Sign out", (250, 96), (135, 86), red, (0.5, 0)),
    ], active=False)
    root = node("root", [rect((600, 640), (0, 0)), plain([1, 1, 1, 1], "Background", True)], [
        node("band", [rect((-24, 14), (0, -12), (0, 1), (1, 1), (0.5, 1)), plain(blue)]),
        caption("txtTitle", "Account", 40, (540, 70), (0, -70), DARK, (0.5, 1)),
        menu, confirm,
    ])
    paths = [("txtTitle", "Text", "root/txtTitle"), ("menu", "GameObject", "root/menu"),
             ("confirm", "GameObject", "root/confirm"), ("txtStatus", "Text", "root/menu/txtStatus"),
             ("txtQuestion", "Text", "root/confirm/txtQuestion")]
    for group, name, label_name in (("menu", "btnSignIn", "txtSignIn"), ("menu", "btnSignOut", "txtSignOut"),
                                    ("menu", "btnDelete", "txtDelete"), ("menu", "btnClose", "txtClose"),
                                    ("confirm", "btnBack", "txtBack"), ("confirm", "btnConfirm", "txtConfirm")):
        paths += [(name, "Button", "root/%s/%s" % (group, name)),
                  (label_name, "Text", "root/%s/%s/%s" % (group, name, label_name))]
    return screen("PhoneAccountUI", [shade(0.6), root], paths)


def ad_widget():
    """The native ad: a card the screen lays over the panel's rectangle; it takes no taps."""
    badge = node("badge", [rect((150, 40), (12, -12), (0, 1), pivot=(0, 1)), plain([0.95, 0.75, 0.2, 1])],
                 [node("txtSponsored", [stretch((-12, -4))] + text("Sponsored", 22, DARK))])
    card = node("card", [rect((600, 400), (0, 0)), plain([1, 1, 1, 1], "Background")], [
        node("picture", [stretch((-24, -130), (0, 53)), plain([0.3, 0.62, 0.56, 1])],
             [caption("logo", "vemt", 72, (400, 120), (0, 0))]),
        badge,
        node("txtTitle", [rect((-260, 90), (20, 20), (0, 0), (1, 0), (0, 0))] + text("", 28, DARK, "MiddleLeft")),
        node("action", [rect((200, 76), (-20, 26), (1, 0), pivot=(1, 0)), plain([0.3, 0.45, 0.75, 1])],
             [node("txtAction", [stretch((-16, -8))] + text("Install", 30, WHITE))]),
    ])
    paths = [("card", "RectTransform", "card"), ("txtSponsored", "Text", "card/badge/txtSponsored"),
             ("txtTitle", "Text", "card/txtTitle"), ("txtAction", "Text", "card/action/txtAction")]
    return screen("PhoneAdWidgetUI", [card], paths)


def evaluate():
    """The rating prompt: its three style groups over one panel."""
    # Stars not chosen yet are dimmed; the chosen ones (under "Choise") shine.
    dim = sprite("SettleUI", "star", raycast=True)
    dim[0]["fields"]["color"] = [0.62, 0.6, 0.66, 1]
    stars = [node(str(i), [rect((96, 96), (-224 + (i - 1) * 112, 0))] + json.loads(json.dumps(dim)) +
                  [{"type": "Button", "fields": {}}]) for i in range(1, 6)]
    chosen = [node("star%d" % i, [rect((96, 96), (-224 + (i - 1) * 112, 0))] + sprite("SettleUI", "star"))
              for i in range(1, 6)]
    star_group = node("New", [stretch()], [
        label("New_title", "Rate our game", 40, (520, 70), (0, 170), color=INK),
        label("New_Des", "", 30, (520, 90), (0, 85), color=INK),
        node("NoChoise", [rect((580, 110), (0, -30))], stars),
        node("Choise", [rect((580, 110), (0, -30))], chosen),
        button("NewBtnNext", "Common", "btn_grey", (260, 100), (0, -175), None, "Not now"),
        button("NewBtnFasle", "Common", "btn_grey", (240, 100), (-135, -175), None, "No"),
        button("NewBtnTrue", "Common", "btn_green", (240, 100), (135, -175), None, "Yes"),
    ])
    ask_group = node("XunWenpingjia", [stretch()], [
        label("XwTitle", "Do you like our game?", 38, (520, 160), (0, 60), color=INK),
        button("btnXwNo", "Common", "btn_grey", (240, 100), (-135, -160), None, "No"),
        button("btnXwGoEvaluate", "Common", "btn_green", (240, 100), (135, -160), None, "Rate"),
    ])
    old_group = node("Old", [stretch()], [
        label("txtOldTitle", "Do you like our game?", 38, (520, 80), (0, 170), color=INK),
        button("btnGoEvaluate", "Common", "btn_green", (480, 96), (0, 50), None, "Yes"),
        button("btnUnLike", "Common", "btn_orange", (480, 96), (0, -60), None, "No"),
        button("btnWait", "Common", "btn_grey", (480, 96), (0, -170), None, "Later"),
    ])
    root = node("root", [rect((620, 520), (0, 0))], [
        node("panel", [stretch()] + sprite("Common", "panel", sliced=True)), star_group, ask_group, old_group])
    names = [("Old", "GameObject", "root/Old"), ("New", "GameObject", "root/New"),
             ("XunWenpingjia", "GameObject", "root/XunWenpingjia"), ("txtOldTitle", "Text", "root/Old/txtOldTitle")]
    for group, members in (("New", ("New_title", "New_Des", "NoChoise", "Choise", "NewBtnNext", "NewBtnFasle", "NewBtnTrue")),
                           ("XunWenpingjia", ("XwTitle", "btnXwNo", "btnXwGoEvaluate")),
                           ("Old", ("btnGoEvaluate", "btnUnLike", "btnWait"))):
        for member in members:
            kind = "Text" if member in ("New_title", "New_Des", "XwTitle") else (
                "GameObject" if member in ("NoChoise", "Choise") else "Button")
            names.append((member, kind, "root/%s/%s" % (group, member)))
    backdrop = node("bg", [stretch(), {"type": "Image", "fields": {"color": [0.08, 0.05, 0.12, 0.62], "raycastTarget": True,
                                                                   "sprite": "Square"}}])
    return node("EvaluateUI", [stretch(), outlets(names)], [backdrop, root])


def main():
    for folder, template in (("Phone", toast()), ("Phone", video()), ("Phone", interstitial()), ("Phone", permission()),
                             ("Phone", update()),
                             ("Phone", ad_widget()), ("Phone", account()),
                             ("Evaluate", evaluate())):
        if folder == "Evaluate":
            text_effects.apply(template)  # the game's panel look; the phone's own screens stay plain
        path = ROOT / folder / (template["name"] + ".prefab")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
        print("wrote", path)


if __name__ == "__main__":
    main()
