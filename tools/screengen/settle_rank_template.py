#!/usr/bin/env python3
"""Writes the rank climb screen's template (content/assets/UI/MainMenu/
GameSettleUI.prefab): a panel with the stars won and the gold, the rank
scroller (its content holds the rows; a hidden row is the template they are
copied from) and the next button, in the look of the challenge panels.

    python3 tools/screengen/settle_rank_template.py
"""
import json

from challenge_templates import (OUT, WHITE, backdrop, button, label, node, outlets, rank_row, rect, sprite,
                                 stretch)

ROW_H = 88
VISIBLE = 6


def stars_and_gold():
    return node("gain", [rect((540, 90), (0, 330))] + sprite("Common", "panel_inner", sliced=True), [
        node("star", [rect((70, 70), (-200, 0))] + sprite("SettleUI", "star")),
        label("txt_star_num", "+0", 44, (150, 70), (-95, 0), align="MiddleLeft"),
        node("coin", [rect((64, 64), (60, 0))] + sprite("Common", "coin")),
        label("txt_curgold_num", "0", 40, (170, 70), (170, 0), align="MiddleLeft"),
    ])


def scroller():
    height = ROW_H * VISIBLE
    # The rows stand on the content's bottom edge; the frame masks the
    # slots above and below the visible six.
    content = node("objRankContent", [rect((600, height), (0, 0))])
    row = rank_row("rankslot", True)
    row["active"] = False
    # Outlets name their objects from the screen's root; copies of the row
    # find theirs in the copy.
    for component in row["components"]:
        if component["type"] == "UIOutlet":
            for info in component["fields"]["outletInfos"]:
                info["Object"] = "obj/objRankScroll/rankslot/" + info["Object"]
    return node("objRankScroll", [rect((620, height + 24), (0, -40))] + sprite("Common", "panel_inner", sliced=True) +
                [{"type": "RectMask2D", "fields": {}}], [content, row], active=False)


def flying_stars():
    return node("objFlyStars", [rect((10, 10), (-200, 330))],
                [node("star_%d" % i, [rect((48, 48), (x, y))] + sprite("SettleUI", "star"))
                 for i, (x, y) in enumerate([(-14, -10), (12, 8), (-4, 16), (16, -14), (0, 0)])], active=False)


def screen():
    ribbon = node("ribbon", [rect((560, 132), (0, 470))] + sprite("Common", "ribbon", sliced=True),
                  [label("txt_title", "Ranking", 46, (380, 88), (0, 12), "ChallengeUI_RankList", WHITE, outline=True)])
    obj = node("obj", [rect((640, 1000), (0, 0))], [
        node("panel", [stretch()] + sprite("Common", "panel", sliced=True)),
        ribbon, stars_and_gold(), scroller(),
        button("btnNext", "Common", "btn_green", (300, 108), (0, -420), "GameSettleUI_Next", "Next"),
        flying_stars(),
    ])
    paths = [("obj", "GameObject", "obj"), ("btnNext", "Button", "obj/btnNext"),
             ("txt_star_num", "Text", "obj/gain/txt_star_num"), ("txt_curgold_num", "Text", "obj/gain/txt_curgold_num"),
             ("objRankScroll", "GameObject", "obj/objRankScroll"),
             ("objRankContent", "GameObject", "obj/objRankScroll/objRankContent"),
             ("rankslot", "GameObject", "obj/objRankScroll/rankslot"), ("objFlyStars", "GameObject", "obj/objFlyStars")]
    return node("GameSettleUI", [stretch(), outlets(paths)], [backdrop(), obj])


def main():
    template = screen()
    path = OUT / "GameSettleUI.prefab"
    path.write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print("wrote", path)


if __name__ == "__main__":
    main()
