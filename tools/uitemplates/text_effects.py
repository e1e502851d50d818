#!/usr/bin/env python3
"""Puts the shader text effects on the screens' ribbon titles.

    python3 tools/uitemplates/text_effects.py     (from the repository root)

Every game template under content/assets/UI whose "root/ribbon/txt_title"
caption carries the plain four-copy rim ("Outline") gets the shader outline
("FontOutline") in the same colour instead: a rim of even width around every
glyph, a soft drop shadow, and a cream-to-gold gradient down the letters.
Button captions (a text with a rim under a node with a Button) get the same
shader rim, narrower, and a drop shadow in a darker shade of the rim; their
letters keep their colour. Each converted caption keeps a record of the rim
it had ("OldOutlineInfo").
The generators (panels.py, screengen) call apply() on what they write, so
running them again keeps the effects; running this twice changes nothing.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "assets" / "UI"

TITLE_GRADIENT = {"keys": [{"time": 0, "color": [1.0, 1.0, 0.96, 1]}, {"time": 0.55, "color": [1.0, 0.95, 0.72, 1]},
                           {"time": 1, "color": [1.0, 0.8, 0.35, 1]}]}
SHADOW = {"keys": [{"time": 0, "color": [0.2, 0.06, 0.1, 0.55]}]}


def font_outline(edge):
    """A shader outline in the edge colour of the rim it replaces."""
    return {"type": "FontOutline", "fields": {
        "OutlineColor": edge, "OutlineWidth": 5.5, "template_material": "Materials/FontOutline",
        "UseTextGradient": True, "TextGradient": TITLE_GRADIENT,
        "UseShadow": True, "ShadowGradient": SHADOW, "ShadowOutlineOffset": [0, -4], "ShadowOutlineWidth": 3,
        "ShadowOutlineColor": [0.2, 0.06, 0.1, 0.55]}}


def button_outline(edge):
    """A narrower shader rim in the edge colour, over a shadow in its darker shade."""
    shade = [round(c * 0.55, 3) for c in edge[:3]] + [0.6]
    return {"type": "FontOutline", "fields": {
        "OutlineColor": edge, "OutlineWidth": 3.5, "template_material": "Materials/FontOutline",
        "UseShadow": True, "ShadowGradient": {"keys": [{"time": 0, "color": shade}]},
        "ShadowOutlineOffset": [0, -3], "ShadowOutlineWidth": 2, "ShadowOutlineColor": shade}}


def old_outline_info(caption, rim):
    """The caption's text settings and the rim it had before."""
    text = next(c["fields"] for c in caption["components"] if c["type"] == "Text")
    lang = next((c["fields"].get("key", "") for c in caption["components"] if c["type"] == "UILangText"), "")
    return {"type": "OldOutlineInfo", "fields": {
        "fontSize": text.get("fontSize", 0), "text": text.get("text", ""),
        "alignment": text.get("alignment", "UpperLeft"), "langKey": lang, "color": text.get("color", [1, 1, 1, 1]),
        "UseOutline": True, "OutlineColor": rim["fields"]["effectColor"],
        "OutlineWidth": abs(rim["fields"].get("effectDistance", [1, -1])[0])}}


def button_captions(node, in_button=False):
    """Texts with a plain rim under a node that holds a Button."""
    types = [c["type"] for c in node.get("components", [])]
    in_button = in_button or "Button" in types
    if in_button and "Text" in types and "Outline" in types:
        yield node
    for child in node.get("children", []):
        yield from button_captions(child, in_button)


def apply_buttons(template):
    """Swaps the plain rim of every button caption; True when any changed."""
    changed = False
    for caption in list(button_captions(template)):
        components = caption["components"]
        at = next(i for i, c in enumerate(components) if c["type"] == "Outline")
        rim = components[at]
        components[at] = button_outline(rim["fields"]["effectColor"])
        components.append(old_outline_info(caption, rim))
        changed = True
    return changed


def find(node, path):
    for name in path:
        node = next((c for c in node.get("children", []) if c["name"] == name), None)
        if node is None:
            return None
    return node


def apply(template):
    """Swaps the plain rims of the title and the button captions for the
    shader outline; True when anything changed."""
    changed = apply_buttons(template)
    title = find(template, ["root", "ribbon", "txt_title"])
    if title is None:
        return changed
    components = title["components"]
    for i, component in enumerate(components):
        if component["type"] == "Outline":
            components[i] = font_outline(component["fields"]["effectColor"])
            return True
    return changed


def main():
    # The simulated phone's own dialogs keep the phone's plain look.
    for path in sorted(p for p in OUT.rglob("*.prefab") if "Phone" not in p.parts):
        template = json.loads(path.read_text(encoding="utf-8"))
        if apply(template):
            path.write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
            print("wrote", path.relative_to(ROOT))


if __name__ == "__main__":
    main()
