#!/usr/bin/env python3
"""Puts the shader text effects on the screens' ribbon titles.

    python3 tools/uitemplates/text_effects.py     (from the repository root)

Every template under content/assets/UI/MainMenu whose "root/ribbon/txt_title"
caption carries the plain four-copy rim ("Outline") gets the shader outline
("FontOutline") in the same colour instead: a rim of even width around every
glyph, a soft drop shadow, and a cream-to-gold gradient down the letters.
The generators (panels.py, screengen) call apply() on what they write, so
running them again keeps the effects; running this twice changes nothing.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "assets" / "UI" / "MainMenu"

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


def find(node, path):
    for name in path:
        node = next((c for c in node.get("children", []) if c["name"] == name), None)
        if node is None:
            return None
    return node


def apply(template):
    """Swaps the title's plain rim for the shader outline; True when changed."""
    title = find(template, ["root", "ribbon", "txt_title"])
    if title is None:
        return False
    components = title["components"]
    for i, component in enumerate(components):
        if component["type"] == "Outline":
            components[i] = font_outline(component["fields"]["effectColor"])
            return True
    return False


def main():
    for path in sorted(OUT.glob("*.prefab")):
        template = json.loads(path.read_text(encoding="utf-8"))
        if apply(template):
            path.write_text(json.dumps(template, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
            print("wrote", path.relative_to(ROOT))


if __name__ == "__main__":
    main()
