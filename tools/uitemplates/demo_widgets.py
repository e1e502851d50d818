#!/usr/bin/env python3
"""Writes the second page of the widget demo (vemt --demo-ui, Tab turns the
page): the game's text effects and widgets on the engine's own sprites.

    python3 tools/uitemplates/demo_widgets.py     (from the repository root)

writes content/demo/GameWidgetsUI.template: the shader outline with shadow,
gradient, bend and spacing, the two vertical gradients, on Latin, Chinese,
joined Arabic and Thai marks; an inline picture with a link; a cooldown
button; a button whose hit area is a notched polygon; a bent mesh text.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "demo" / "GameWidgetsUI.template"

INK = [0.3, 0.25, 0.2, 1]
GOLD = [1, 0.85, 0.3, 1]
RIM = [0.43, 0.23, 0.11, 1]
SHADE = [0.2, 0.06, 0.1, 0.55]
SAMPLES = ["Level complete!", "关卡完成！", "اكتمل المستوى!", "ผ่านด่านแล้ว!"]


def rect(size, pos, anchor=(0.5, 1)):
    """Placed from the top of the page (anchor (0.5, 1)) or the parent's centre."""
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
                                                "sizeDelta": list(size), "anchoredPosition": list(pos)}}


def node(name, size, pos, components=(), children=(), anchor=(0.5, 1)):
    n = {"name": name, "components": [rect(size, pos, anchor), *components]}
    if children:
        n["children"] = list(children)
    return n


def text(shown, size, color=INK, align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": shown, "fontSize": size, "color": color, "alignment": align,
                                       "fontStyle": "Bold", "raycastTarget": False, "verticalOverflow": "Overflow"}}


def outline(width=4.0, gradient=None, shadow=True, **more):
    fields = {"OutlineColor": RIM, "OutlineWidth": width, "template_material": "Materials/FontOutline"}
    if gradient:
        fields.update({"UseTextGradient": True, "TextGradient": {"keys": [
            {"time": t, "color": c} for t, c in gradient]}})
    if shadow:
        fields.update({"UseShadow": True, "ShadowGradient": {"keys": [{"time": 0, "color": SHADE}]},
                       "ShadowOutlineOffset": [0, -4], "ShadowOutlineWidth": 3, "ShadowOutlineColor": SHADE})
    fields.update(more)
    return {"type": "FontOutline", "fields": fields}


TITLE_GRADIENT = [(0, [1, 1, 0.96, 1]), (0.55, [1, 0.95, 0.72, 1]), (1, [1, 0.8, 0.35, 1])]


def label(name, y, caption, size=24):
    return node(name, (680, 30), (0, y), [text(caption, size, align="MiddleLeft")])


def samples(name, y, effect):
    """The four scripts side by side, each with the effect."""
    return node(name, (700, 70), (0, y), children=[
        node("s%d" % i, (170, 70), (-262 + 175 * i, 0), [text(s, 26, GOLD), *effect_components(effect)],
             anchor=(0.5, 0.5))
        for i, s in enumerate(SAMPLES)])


def effect_components(effect):
    if effect == "outline":
        return [outline(3.5)]
    if effect == "two":
        return [{"type": "TextVerticalGradientTwoColor", "fields": {
            "topColor": [255, 250, 200, 255], "bottomColor": [255, 110, 20, 255], "center": 0.55}},
                {"type": "Outline", "fields": {"effectColor": RIM, "effectDistance": [2, -2]}}]
    if effect == "three":
        return [{"type": "TextVerticalGradientThreeColor", "fields": {
            "colorTop": [1, 1, 0.9, 1], "colorCenterTop": [1, 0.93, 0.6, 1], "colorCenter": [1, 0.82, 0.3, 1],
            "colorBottomTop": [1, 0.6, 0.2, 1], "colorBottom": [0.85, 0.35, 0.1, 1]}},
                {"type": "Outline", "fields": {"effectColor": RIM, "effectDistance": [2, -2]}}]
    return []


def button(name, size, pos, caption, extra=(), children=()):
    return node(name, size, pos, [
        {"type": "Image", "fields": {"sprite": "UISprite", "type": "Sliced", "color": [0.3, 0.62, 0.95, 1],
                                     "raycastTarget": True}},
        {"type": "Button", "fields": {}}, *extra],
        [node("txt", size, (0, 0), [text(caption, 26, [1, 1, 1, 1]), outline(3, shadow=True)], anchor=(0.5, 0.5)),
         *children])


def circle_list():
    """Four rows (three in view) sliding through twelve records, clipped by a mask."""
    rows = [node("row%d" % i, (300, 36), (0, 0), [
        {"type": "Image", "fields": {"sprite": "UISprite", "type": "Sliced", "color": [1, 1, 1, 1]}},
        {"type": "CircleListDemoRow", "fields": {}}],
        [node("txt", (280, 36), (0, 0), [text("", 22, INK)], anchor=(0.5, 0.5))], anchor=(0.5, 0)) for i in range(4)]
    content = node("objList", (300, 124), (0, 0), [
        {"type": "CircleListCtrlMono", "fields": {}}, {"type": "CircleListDemo", "fields": {"count": 12}}], rows,
        anchor=(0.5, 0))
    content["components"][0]["fields"]["pivot"] = [0.5, 0]
    return node("List", (320, 124), (0, -1120), [
        {"type": "Image", "fields": {"sprite": "Background", "type": "Sliced", "color": [0.85, 0.8, 0.72, 1]}},
        {"type": "RectMask2D", "fields": {}}], [content])


def page():
    title = node("Title", (680, 80), (0, -60), [text("Game widgets", 52, GOLD), outline(5.5, TITLE_GRADIENT)])
    # The shadow is not bent with the text: the bend goes without one.
    bent = node("Bent", (560, 90), (0, -560), [text("Bent along a curve", 36, GOLD), outline(
        4, TITLE_GRADIENT, shadow=False, UseCurve=True, curve={"keys": [{"time": 0, "value": -10, "inTangent": 0, "outTangent": 0.3},
                                                       {"time": 280, "value": 24, "inTangent": 0, "outTangent": 0},
                                                       {"time": 560, "value": -10, "inTangent": -0.3,
                                                        "outTangent": 0}]})])
    spaced = node("Spaced", (560, 60), (0, -640), [text("S P A C E D", 30, GOLD),
                                                    outline(3, shadow=False, UseSpacing=True, TextSpacing=6)])
    inline = node("imgtxt", (560, 64), (0, -740), [{"type": "ImageText", "fields": {
        "m_Text": "<quad img=Knob size=44 width=1 height=1/> +25   see the <a href=shop>Shop</a>", "fontSize": 34,
        "fontStyle": "Bold", "color": INK, "alignment": "MiddleCenter", "spriteAtlas": "UI",
        "linkColor": "<color=#2a7be4>"}}])
    cooldown = button("btnCooldown", (300, 84), (-170, -860), "Cooldown 2 s",
                      [{"type": "ButtonCd", "fields": {"defaultCd": 2}}])
    notch = [[-120, -42], [120, -42], [120, 42], [30, 42], [0, 0], [-30, 42], [-120, 42]]
    polygon = button("btnPolygon", (240, 84), (170, -860), "Notched hit", children=[
        node("hit", (240, 84), (0, 0), anchor=(0.5, 0.5), components=[
            {"type": "UIPolygonImage", "fields": {"raycastTarget": True}},
            {"type": "PolygonCollider2D", "fields": {"points": notch}}])])
    # Only the polygon takes the press: a tap in the notch misses.
    polygon["components"][1]["fields"]["raycastTarget"] = False
    warp = node("Warp", (560, 80), (0, -980), [
        {"type": "MeshText", "fields": {"text": "Mesh text warped by a curve", "fontSize": 32,
                                        "alignment": "MiddleCenter", "color": INK}},
        {"type": "TMProWarpText", "fields": {"yCurveScaling": 30, "vertexCurve": {"keys": [
            {"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, {"time": 0.5, "value": 1, "inTangent": 0,
                                                                       "outTangent": 0},
            {"time": 1, "value": 0, "inTangent": -2, "outTangent": 0}]}}}])
    panel = {"name": "Panel", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                             "sizeDelta": [-32, -32], "anchoredPosition": [0, 0]}},
        {"type": "Image", "fields": {"sprite": "Background", "type": "Sliced", "color": [0.96, 0.93, 0.88, 1]}}],
        "children": [
            title,
            label("l1", -120, "Shader outline with a shadow"), samples("Outline", -180, "outline"),
            label("l2", -245, "Two colours down each glyph"), samples("TwoColor", -305, "two"),
            label("l3", -370, "Five bands down each glyph"), samples("ThreeColor", -430, "three"),
            label("l4", -495, "Outline, gradient, bend and spacing"), bent, spaced,
            label("l5", -700, "Inline picture and a link"), inline,
            label("l6", -810, "Cooldown button, polygon hit area"), cooldown, polygon,
            label("l7", -930, "Warped mesh text"), warp,
            label("l8", -1040, "Circular list: rows re-enter at the top"), circle_list(),
            node("Hint", (680, 40), (0, -1220), [text("Tab: the engine's widgets", 22, INK)]),
        ]}
    return {"name": "GameWidgetsUI", "components": [
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay"}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 1280],
                                            "matchWidthOrHeight": 1}},
        {"type": "GraphicRaycaster", "fields": {}}], "children": [panel]}


if __name__ == "__main__":
    OUT.write_text(json.dumps(page(), indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print("wrote", OUT.relative_to(ROOT))
