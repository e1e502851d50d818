#!/usr/bin/env python3
"""Checks the language tables under content/.

  LanguageConfig        content/config/LanguageConfig.json       ("Datas" form, 25 text columns)
  MLanguageImageConfig  content/config/MLanguageImageConfig.json ("Datas" form, 25 [sprite, atlas] lists)
  GFLanguageConfig      content/lang/GFLanguageConfig.json       (array form, 20 text columns)
  FrameWorkLang         content/lang/FrameWorkLang.json          (the 18 built-in texts, 5 columns)

Every text cell must be filled, carry exactly the placeholders of its English
cell and no stray brace, and differ from English unless content/lang/same_as_english.txt
says the word really is the same in that language. Keys the other tables refer to
(Lang values {"key": ...} and the player-name ids of SettingConfig.NameIdRange)
must have a row. Prints one line per problem; exit status 1 when there is any.

  langcheck.py [--root REPO]
"""
import argparse
import json
import os
import re
import sys

# LangData field order; the JSON member names of a LanguageConfig row.
LANG_COLUMNS = ["zh_cn", "zh_tw", "en", "ja", "ko", "ru", "sp", "fr", "po", "ge", "ar", "It", "Ma",
                "Vi", "In", "Th", "PL", "Tr", "Sv", "Ro", "Nl", "Nb", "Fi", "Hu", "Cs"]
# GFLanguageConfig property order: no AR, Nb, Fi, Hu, Cs, and Dutch is "Ni".
GF_COLUMNS = ["ZH_CN", "ZH_TW", "EN", "JA", "KO", "RU", "SP", "Fr", "Po", "Ge", "It", "Ma", "In",
              "Th", "Vi", "PL", "Tr", "Sv", "Ro", "Ni"]
BUILTIN_COLUMNS = ["ZH_CN", "ZH_TW", "EN", "JA", "KO"]
# FrameWorkLangKey in value order, spelled as the enumeration spells them.
BUILTIN_KEYS = ["VideoNoReady", "AntiAddictionTips", "BuyFailed", "UnFinishOrderTips", "True", "Fasle",
                "IapRestoreSuc", "IapBuySuc", "TimeOutTipes", "Evaluate_Title", "Evaluate_unLike",
                "Evaluate_wait", "Evaluate_GoEvaluate", "Login_Reconnect", "Iap_ContinueBuy",
                "Login_GoLogin", "Login_LoginTimeOut", "Iap_UserTourist"]
# Leading spaces the built-in texts keep (key -> spaces per column).
BUILTIN_INDENTS = {"TimeOutTipes": [19, 19, 16, 19, 19], "Login_LoginTimeOut": [10, 10, 0, 0, 0]}

# Keys the code asks for by name; a missing one shows its key on screen.
REQUIRED_LANG_KEYS = ["PlayerName", "GameMainUI_Combo", "ProcessRewardUI_Process", "ReviveUI_ResortPropDesc",
                      "ReviveUI_Title_NoEmpty", "ReviveUI_Title_NoEmptyEnough", "ReviveUI_Title_TimeOver",
                      "ReviveUI_MatchPropDesc", "ReviveUI_AddTime", "ChallengeRankUI_Empty", "ChallengeUI_Time",
                      "SettleUI_Get", "SettleUI_Receive", "SettleUI_Title", "NormalUI_Level",
                      "TipUI_GoldNotEnough", "SkinTitle03", "SignInUI_Day"]
# Keys whose caller formats them, with the placeholders it fills.
FORMATTED_KEYS = {"NormalUI_Level": {0}, "GameMainUI_Combo": {0}, "SettleUI_Receive": {0},
                  "ChallengeUI_Time": {0}, "ProcessRewardUI_Process": {0}, "SignInUI_Day": {0}}
REQUIRED_GF_KEYS = ["Iap.AlreadyBuy", "Sdk_UserProtocol", "Sdk_Policy", "Sdk_And", "EvaluateUI.xunwenTitle",
                    "EvaluateUI.xunwenNo", "EvaluateUI.xunwenYes", "EvaluateUI.Title", "EvaluateUI.Des",
                    "EvaluateUI.False", "EvaluateUI.True", "EvaluateUI.Ignore", "GF.SaveDataError",
                    "Sdk_NoAdsTips"]

# A column of a non-Latin script must hold at least one letter of it.
SCRIPTS = {
    "cjk": r"[\u4e00-\u9fff]",
    "ja": r"[\u3040-\u30ff\u4e00-\u9fff]",
    "ko": r"[\uac00-\ud7af]",
    "ru": r"[\u0400-\u04ff]",
    "ar": r"[\u0600-\u06ff]",
    "th": r"[\u0e00-\u0e7f]",
}
LANG_SCRIPT = {"zh_cn": "cjk", "zh_tw": "cjk", "ja": "ja", "ko": "ko", "ru": "ru", "ar": "ar", "Th": "th",
               "ZH_CN": "cjk", "ZH_TW": "cjk", "JA": "ja", "KO": "ko", "RU": "ru"}

PLACEHOLDER = re.compile(r"\{(\d+)\}")
ESCAPES = re.compile(r"\{\{|\}\}")
MACHINE_MARKS = re.compile(r"TODO|TBD|FIXME|XXX|\?\?\?|^#|^\[.*\]$")


class Report:
    def __init__(self):
        self.problems = []

    def add(self, where, message):
        self.problems.append("%s: %s" % (where, message))


def placeholders(text):
    """Indices of the {n} placeholders, or None when a brace is not part of one."""
    rest = PLACEHOLDER.sub("", ESCAPES.sub("", text))
    if "{" in rest or "}" in rest:
        return None
    return sorted(int(n) for n in PLACEHOLDER.findall(ESCAPES.sub("", text)))


def load_json(path, report):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        report.add(path, "missing")
    except json.JSONDecodeError as e:
        report.add(path, "not valid JSON: %s" % e)
    return None


def load_same_as_english(path, report):
    """key -> set of columns allowed to equal the English text."""
    allowed = {}
    if not os.path.exists(path):
        return allowed
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if len(words) < 2:
                report.add("%s:%d" % (path, number), "needs a key and at least one column")
                continue
            allowed.setdefault(words[0], set()).update(words[1:])
    return allowed


def rows_of(table, path, form, report):
    if form == "Datas":
        if not isinstance(table, dict) or list(table) != ["Datas"] or not isinstance(table["Datas"], list):
            report.add(path, 'expected the "Datas" form: {"Datas": [rows]}')
            return []
        return table["Datas"]
    if not isinstance(table, list):
        report.add(path, "expected a JSON array of rows")
        return []
    return table


def check_rows(rows, path, columns, english, report, allowed=None):
    """Shared checks of a text table; returns its rows by id."""
    by_id = {}
    for index, row in enumerate(rows):
        key = row.get("id") if isinstance(row, dict) else None
        where = "%s: %s" % (path, key if isinstance(key, str) else "row %d" % index)
        if not isinstance(key, str) or not key:
            report.add(where, "row without a text id")
            continue
        if key in by_id:
            report.add(where, "duplicate id (the reader keeps the first row)")
            continue
        by_id[key] = row
        if list(row) != ["id"] + columns:
            report.add(where, "members must be id then %s in that order" % ", ".join(columns))
        english_text = row.get(english)
        english_marks = placeholders(english_text) if isinstance(english_text, str) else None
        for column in columns:
            text = row.get(column)
            cell = "%s: %s" % (where, column)
            if not isinstance(text, str) or not text.strip():
                report.add(cell, "empty or missing")
                continue
            # Spaces around a text are kept only where English has them too (joining words).
            if text != text.strip() and isinstance(english_text, str) and english_text == english_text.strip():
                report.add(cell, "leading or trailing spaces")
            if MACHINE_MARKS.search(text) or text == key:
                report.add(cell, "placeholder text, not a translation: %r" % text)
            marks = placeholders(text)
            if marks is None:
                report.add(cell, "stray brace (formatting would fail): %r" % text)
            elif english_marks is not None and marks != english_marks:
                report.add(cell, "placeholders %s differ from English %s" % (marks, english_marks))
            script = LANG_SCRIPT.get(column)
            # Texts without letters (a price, "x{0}") need no script.
            if script and re.search(r"[^\W\d_]", text) and not re.search(SCRIPTS[script], text):
                report.add(cell, "no letter of the language's script: %r" % text)
            if (column != english and allowed is not None and text == english_text
                    and re.search(r"[A-Za-z]", text) and column not in allowed.get(key, ())):
                report.add(cell, "same as English (list it in same_as_english.txt if the word is genuinely the same)")
    return by_id


def check_language_config(root, report, allowed):
    path = os.path.join(root, "content", "config", "LanguageConfig.json")
    table = load_json(path, report)
    if table is None:
        return {}
    by_id = check_rows(rows_of(table, path, "Datas", report), path, LANG_COLUMNS, "en", report, allowed)
    for key in REQUIRED_LANG_KEYS:
        if key not in by_id:
            report.add(path, "missing key %s" % key)
    # A placeholder the caller does not fill shows as "{0}" on screen.
    for key in REQUIRED_LANG_KEYS:
        text = by_id.get(key, {}).get("en")
        if isinstance(text, str) and set(placeholders(text) or []) - FORMATTED_KEYS.get(key, set()):
            report.add("%s: %s" % (path, key), "uses a placeholder its caller does not fill")
    return by_id


def check_image_config(root, report):
    path = os.path.join(root, "content", "config", "MLanguageImageConfig.json")
    table = load_json(path, report)
    if table is None:
        return
    seen = set()
    for index, row in enumerate(rows_of(table, path, "Datas", report)):
        key = row.get("id") if isinstance(row, dict) else None
        where = "%s: %s" % (path, key if isinstance(key, str) else "row %d" % index)
        if not isinstance(key, str) or not key or key in seen:
            report.add(where, "missing or duplicate id")
            continue
        seen.add(key)
        if list(row) != ["id"] + LANG_COLUMNS:
            report.add(where, "members must be id then the 25 language columns in order")
        for column in LANG_COLUMNS:
            entry = row.get(column)
            if (not isinstance(entry, list) or len(entry) != 2
                    or not all(isinstance(s, str) and s for s in entry)):
                report.add("%s: %s" % (where, column), "needs [sprite name, atlas name]")


def check_gf_config(root, report, allowed):
    path = os.path.join(root, "content", "lang", "GFLanguageConfig.json")
    table = load_json(path, report)
    if table is None:
        return {}
    by_id = check_rows(rows_of(table, path, "array", report), path, GF_COLUMNS, "EN", report, allowed)
    for key in REQUIRED_GF_KEYS:
        if key not in by_id:
            report.add(path, "missing key %s" % key)
    return by_id


def check_allowlist(root, report, allowed, lang_ids, gf_ids):
    path = os.path.join(root, "content", "lang", "same_as_english.txt")
    for key, columns in sorted(allowed.items()):
        if key in lang_ids:
            unknown = columns - set(LANG_COLUMNS)
        elif key in gf_ids:
            unknown = columns - set(GF_COLUMNS)
        else:
            report.add(path, "unknown key %s" % key)
            continue
        if unknown:
            report.add(path, "%s: unknown columns %s" % (key, sorted(unknown)))


def check_builtin(root, report):
    path = os.path.join(root, "content", "lang", "FrameWorkLang.json")
    table = load_json(path, report)
    if table is None:
        return
    if not isinstance(table, list) or [r.get("key") for r in table if isinstance(r, dict)] != BUILTIN_KEYS:
        report.add(path, "must list the %d built-in keys in value order" % len(BUILTIN_KEYS))
        return
    for value, row in enumerate(table):
        where = "%s: %s" % (path, row["key"])
        if row.get("value") != value or list(row) != ["key", "value"] + BUILTIN_COLUMNS:
            report.add(where, "needs key, value %d and the columns %s" % (value, ", ".join(BUILTIN_COLUMNS)))
            continue
        if not all(isinstance(row[c], str) for c in BUILTIN_COLUMNS):
            report.add(where, "texts must be strings (the empty string for none)")
            continue
        indents = [len(row[c]) - len(row[c].lstrip(" ")) for c in BUILTIN_COLUMNS]
        if indents != BUILTIN_INDENTS.get(row["key"], [0] * len(BUILTIN_COLUMNS)):
            report.add(where, "leading spaces %s differ from the built-in table" % indents)


def lang_refs(node):
    """Every {"key": text} value (a Lang field) inside a configuration table."""
    if isinstance(node, dict):
        if list(node) == ["key"] and isinstance(node["key"], str):
            yield node["key"]
            return
        for value in node.values():
            yield from lang_refs(value)
    elif isinstance(node, list):
        for value in node:
            yield from lang_refs(value)


def check_references(root, report, lang_ids):
    folder = os.path.join(root, "content", "config")
    if not os.path.isdir(folder):
        return
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json") or name in ("LanguageConfig.json", "MLanguageImageConfig.json"):
            continue
        path = os.path.join(folder, name)
        table = load_json(path, report)
        if table is None:
            continue
        for key in sorted(set(lang_refs(table))):
            if key and key not in lang_ids:
                report.add(path, "language key %s has no LanguageConfig row" % key)
        if name == "SettingConfig.json" and isinstance(table, dict):
            span = table.get("NameIdRange")
            if isinstance(span, list) and len(span) == 2 and all(isinstance(n, int) for n in span):
                for n in range(span[0], span[1] + 1):
                    if str(n) not in lang_ids:
                        report.add(path, "player-name id %d (NameIdRange) has no LanguageConfig row" % n)


def run(root):
    report = Report()
    allowed = load_same_as_english(os.path.join(root, "content", "lang", "same_as_english.txt"), report)
    lang_ids = check_language_config(root, report, allowed)
    check_image_config(root, report)
    gf_ids = check_gf_config(root, report, allowed) or {}
    check_allowlist(root, report, allowed, lang_ids, gf_ids)
    check_builtin(root, report)
    check_references(root, report, lang_ids)
    return report.problems


def main():
    parser = argparse.ArgumentParser(description="Check the language tables under content/.")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."),
                        help="repository root (default: the one holding this tool)")
    problems = run(os.path.abspath(parser.parse_args().root))
    for line in problems:
        print(line)
    if problems:
        print("langcheck: %d problem(s)" % len(problems), file=sys.stderr)
        return 1
    print("langcheck: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
