"""Reading and writing configuration table texts.

Every multi-row table is written in the "Datas" form, one row per line so a
diff shows the rows that changed:

    {"Datas":[
    {"id":1,...},
    {"id":2,...}
    ]}

Single-record tables (SettingConfig, NewRankSettingConfig) are one object.
Readers take the text from its first "{" on, as the game does, so a
byte-order mark or a comment line in front is tolerated.
"""

import json
from pathlib import Path


def row_text(row):
    return json.dumps(row, ensure_ascii=False, separators=(",", ":"))


def write_datas(path, rows):
    body = ",\n".join(row_text(row) for row in rows)
    Path(path).write_text('{"Datas":[\n' + body + "\n]}\n", encoding="utf-8")


def load_object(path):
    text = Path(path).read_text(encoding="utf-8")
    start = text.find("{")
    if start < 0:
        raise ValueError(f"{path}: no JSON object")
    return json.loads(text[start:])


def load_rows(path):
    obj = load_object(path)
    rows = obj.get("Datas")
    if not isinstance(rows, list):
        raise ValueError(f"{path}: no \"Datas\" array")
    return rows
