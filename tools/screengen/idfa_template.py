#!/usr/bin/env python3
"""Writes the ad-tracking reward offer (content/assets/UI/MainMenu/IDFAUI.prefab)
in the look of the other pop-up panels, and its entry on the home screen
(the node "btn_idfa" of HomeUI.prefab, hidden until the game shows it). The
panel's three parts are what the IDFATarn component switches: the button
that asks for tracking, the button that takes the reward and the note.

    python3 tools/screengen/idfa_template.py      # rewrites IDFAUI, adds the entry once
"""
import json

from challenge_templates import OUT, WHITE, button, frame, label, node, outlets, rect, screen, sprite, text
import text_effects  # noqa: E402  (on the path challenge_templates sets: the shared title and button effects)


def offer():
    gold = node("gold", [rect((300, 150), (0, 60))], [
        node("coin", [rect((120, 120), (-70, 0))] + sprite("Common", "coin_big")),
        label("txt_amount", "200", 64, (160, 100), (70, 0), outline=True, color=WHITE),
    ])
    tips = node("objReceiveTips", [rect((480, 96), (0, -150))], [
        node("tick", [rect((64, 64), (-180, 0))] + sprite("Common", "tick")),
        label("txt", "Reward received", 38, (380, 80), (30, 0), key="IDFAUI_Received"),
    ], active=False)
    parts = frame((620, 640), "IDFAUI_Title", "Free gold") + [
        label("txt_desc", "Allow ad tracking and get 200 gold, once.", 32, (520, 110), (0, 190), key="IDFAUI_Desc"),
        gold,
        button("btnOpenIDFA", "Common", "btn_green", (440, 110), (0, -150), "IDFAUI_Open", "Allow tracking"),
        button("btnReceiveAward", "Common", "btn_orange", (440, 110), (0, -150), "IDFAUI_Receive", "Claim"),
        tips,
    ]
    names = [("btn_close", "Button", "root/btn_close"), ("root", "GameObject", "root"),
             ("btnOpenIDFA", "Button", "root/btnOpenIDFA"), ("btnReceiveAward", "Button", "root/btnReceiveAward"),
             ("objReceiveTips", "GameObject", "root/objReceiveTips")]
    return screen("IDFAUI", names, (620, 640), parts)


def entry():
    return node("btn_idfa", [rect((96, 99.84), (-76, -345), (1, 1))] + sprite("MainUI", "btn_round_blue", raycast=True) +
                [{"type": "Button", "fields": {}}, {"type": "ButtonScale", "fields": {}}], [
        node("icon", [rect((59, 59), (0, 5))] + sprite("MainUI", "gift")),
        node("txt", [rect((136, 34), (0, -10), (0.5, 0))] + text("Free gold", 21, WHITE, key="HomeUI_IDFA", outline=True)),
    ], active=False)


def main():
    path = OUT / "IDFAUI.prefab"
    panel = offer()
    text_effects.apply(panel)
    path.write_text(json.dumps(panel, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print("wrote", path)
    home_path = OUT / "HomeUI.prefab"
    home = json.loads(home_path.read_text(encoding="utf-8"))
    home["children"] = [c for c in home["children"] if c["name"] != "btn_idfa"] + [entry()]
    infos = home["components"][1]["fields"]["outletInfos"]
    if not any(info["Name"] == "btn_idfa" for info in infos):
        infos.append({"Name": "btn_idfa", "ComponentType": "Button", "Object": "btn_idfa"})
    text_effects.apply(home)
    home_path.write_text(json.dumps(home, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print("wrote", home_path)


if __name__ == "__main__":
    main()
