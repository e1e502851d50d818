#!/usr/bin/env python3
"""Checks the configuration tables in content/config against each other.

    python3 tools/levelgen/check.py

Reports every problem it finds (one line each) and exits with 1 when there
is any: unreadable tables, duplicate keys, references to rows that do not
exist, levels without a rule, targets the rule cannot deal, weights the
ready-plate draw cannot use, settings outside what their readers accept, and
language keys the tables use that content/config/README.md does not list.
"""

import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from tabletext import load_object, load_rows  # noqa: E402

CONFIG_DIR = HERE.parent.parent / "content" / "config"
ANY_FOOD = 9999
TUTORIAL_FOODS = {1001, 1002}
NAME_COLUMNS = ["zh_ch", "zh_tw", "en", "ja", "ko", "ru", "sp", "fr", "po", "ge", "In", "It", "Ma"]

# Multi-row tables and the field each is keyed by.
KEYS = {
    "AINameConfig": "id", "ChallengeAIInfoConfig": "playerID", "ChallengeRandomConfig": "Id",
    "ComboConfig": "comboCount", "CountryConfigConfig": "id", "FoodInfoConfig": "id",
    "HeadAINameConfigConfig": "id", "LargeNumConfig": "mag", "LevelConfig": "id",
    "LevelTypeConfig": "levelTypeId", "NewSkinConfig": "id", "RankSubConfig": "id",
    "RefreshRuleConfig": "id", "RewardConfig": "rewardId", "ShopConfig": "id",
    "ShopItemConfig": "id", "UIMonitorConfigConfig": "id",
    "GameItemConfig": "id", "GamePackageConfig": "packageRewardId",
    "GameRewardConfig": "rewardItemId", "GameProductConfig": "id",
    "AudioConfig": "id", "EffectConfig": "id", "VideoBtnConfig": "id",
}
SINGLE = ["SettingConfig", "NewRankSettingConfig"]


class Checker:
    def __init__(self, folder):
        self.folder = folder
        self.problems = []
        self.tables = {}

    def problem(self, table, text):
        self.problems.append(f"{table}: {text}")

    def expect(self, ok, table, text):
        if not ok:
            self.problem(table, text)
        return ok

    # --- loading --------------------------------------------------------
    def load(self):
        for name, key in KEYS.items():
            path = self.folder / f"{name}.json"
            if not path.exists():
                self.problem(name, "table file missing")
                self.tables[name] = {}
                continue
            try:
                rows = load_rows(path)
            except ValueError as error:
                self.problem(name, str(error))
                rows = []
            table = {}
            for row in rows:
                if key not in row:
                    self.problem(name, f"row without key field {key}: {row}")
                elif row[key] in table:
                    self.problem(name, f"duplicate key {row[key]}")
                else:
                    table[row[key]] = row
            self.tables[name] = table
        for name in SINGLE:
            try:
                record = load_object(self.folder / f"{name}.json")
            except (OSError, ValueError) as error:
                self.problem(name, str(error))
                record = {}
            self.expect("Datas" not in record, name, "a single record is one object, not a Datas list")
            self.tables[name] = record

    def t(self, name):
        return self.tables[name]

    # --- level play -----------------------------------------------------
    def check_levels(self):
        levels, rules, foods = self.t("LevelConfig"), self.t("RefreshRuleConfig"), self.t("FoodInfoConfig")
        rewards = self.t("RewardConfig")
        self.expect(len(levels) >= 100, "LevelConfig", f"only {len(levels)} levels")
        self.expect(sorted(levels) == list(range(1, len(levels) + 1)), "LevelConfig",
                    "level ids must run from 1 without gaps (levels are played by number)")
        for level in levels.values():
            lid = level["id"]
            self.expect(level["ruleId"] in rules, "LevelConfig", f"level {lid} has no rule {level['ruleId']}")
            self.expect(level["goldReward"] > 0, "LevelConfig", f"level {lid} pays no gold")
            for reward in level["ProgressRewardId"]:
                self.expect(reward in rewards, "LevelConfig", f"level {lid} milestone reward {reward} missing")
        used = {level["ruleId"] for level in levels.values()}
        for rid in rules:
            self.expect(rid in used, "RefreshRuleConfig", f"rule {rid} is used by no level")

        for rule in rules.values():
            rid, where = rule["id"], f"rule {rule['id']}"
            pool = rule["type"]
            self.expect(pool, "RefreshRuleConfig", f"{where}: empty type list")
            self.expect(len(pool) == len(set(pool)), "RefreshRuleConfig", f"{where}: repeated food type")
            for food in pool:
                self.expect(food in foods, "RefreshRuleConfig", f"{where}: food {food} has no FoodInfoConfig row")
            seen = set()
            for target in rule["targetNum"]:
                pair = target.get("datas", [])
                if not self.expect(len(pair) == 2, "RefreshRuleConfig", f"{where}: target {pair} is not [food, count]"):
                    continue
                food, count = pair
                self.expect(food not in seen, "RefreshRuleConfig", f"{where}: target food {food} repeated")
                seen.add(food)
                self.expect(count > 0, "RefreshRuleConfig", f"{where}: target {food} count {count}")
                if food != ANY_FOOD:
                    self.expect(food in foods, "RefreshRuleConfig", f"{where}: target food {food} unknown")
                    self.expect(food in pool, "RefreshRuleConfig", f"{where}: target food {food} is never dealt")
            self.expect(rule["targetNum"], "RefreshRuleConfig", f"{where}: no targets (passes at the first clear)")
            num, kinds = rule["numWeight"], rule["typeWeight"]
            self.expect(0 < len(num) <= 6, "RefreshRuleConfig", f"{where}: numWeight must have 1 to 6 entries")
            self.expect(all(w >= 0 for w in num) and sum(num) > 0, "RefreshRuleConfig",
                        f"{where}: numWeight needs positive weights")
            self.expect(0 < len(kinds) <= 6 and all(w >= 0 for w in kinds), "RefreshRuleConfig",
                        f"{where}: typeWeight must have 1 to 6 weights of 0 or more")
            self.expect(bool(kinds) and kinds[0] > 0, "RefreshRuleConfig",
                        f"{where}: typeWeight[0] must be positive or a one-food plate has no type count")
            self.expect(0 <= rule["pr"] <= 100, "RefreshRuleConfig", f"{where}: pr {rule['pr']} not a percent")
        first = rules.get(levels.get(1, {}).get("ruleId"))
        if first:
            for target in first["targetNum"]:
                self.expect(target["datas"][0] in TUTORIAL_FOODS, "RefreshRuleConfig",
                            "level 1 deals fixed plates of 1001 and 1002 only; its targets must use them")

        for food in foods.values():
            self.expect(food["ResPath"] and food["iconPath"], "FoodInfoConfig", f"food {food['id']} without paths")
            self.expect(food["foodHeight"] > 0, "FoodInfoConfig", f"food {food['id']} height")

    # --- settings ---------------------------------------------------------
    def check_settings(self):
        s, rank = self.t("SettingConfig"), self.t("NewRankSettingConfig")
        levels, rewards, items = self.t("LevelConfig"), self.t("RewardConfig"), self.t("GameItemConfig")
        needed = ["AllMusic_PlayWaitTime", "InitStarNum", "InitMatchPropCount", "InitResortPropCount",
                  "InitGoldCount", "ReviveAddTime", "ratioAnimV_f", "GSRatioAnimT", "LoopLevel",
                  "BannerShowLevel", "InsertAdShowLevel", "EvaluateShowLevel", "EvaluateShowAgainLevel",
                  "NameIdRange", "RandomNameCost", "SettleADGetCoinRatio", "SettleRatioAniTime",
                  "ReviveGoldCost", "ChallengeRiviveGoldCost", "SignInRewards", "ChallengeCountLimit",
                  "ChallengeUnlockLevel", "ChallengeAIAverage", "ChallengeAINormalDelta", "ChallengeAIMax",
                  "ChallengeAIRandomR", "ProceessRewardGoldRatio", "RotateSpeed", "moveSpeed"]
        for field in needed:
            self.expect(field in s, "SettingConfig", f"missing {field}")
        if any(field not in s for field in needed):
            return
        self.expect(1 <= s["LoopLevel"] <= len(levels), "SettingConfig", "LoopLevel outside the level table")
        self.expect(len(s["SignInRewards"]) >= 7, "SettingConfig", "SignInRewards needs seven days")
        for reward in s["SignInRewards"]:
            self.expect(reward in rewards, "SettingConfig", f"sign-in reward {reward} missing")
        self.expect(s["ReviveGoldCost"] and all(p > 0 for p in s["ReviveGoldCost"]), "SettingConfig",
                    "ReviveGoldCost needs positive prices")
        self.expect(len(s["SettleADGetCoinRatio"]) >= 5, "SettingConfig", "SettleADGetCoinRatio needs 5 cells")
        self.expect(len(s["ratioAnimV_f"]) > 0, "SettingConfig", "ratioAnimV_f is empty")
        low, high = s["NameIdRange"]
        self.expect(low <= high, "SettingConfig", "NameIdRange low above high")
        self.expect(1 <= len(s["ChallengeAIRandomR"]) <= 2, "SettingConfig", "ChallengeAIRandomR is a range")
        self.expect(s["moveSpeed"] > 0 and s["RotateSpeed"] > 0, "SettingConfig", "food flight times")
        for field in ("MatchPropID", "ResortPropID", "CoinPropID"):
            if field in s:
                self.expect(s[field] in items, "SettingConfig", f"{field} {s[field]} is no item")
        gap = rank.get("GM_RankGapRe", [])
        self.expect(len(gap) == 2 and gap[0] <= gap[1], "NewRankSettingConfig", "GM_RankGapRe must be [low, high]")
        self.expect(rank.get("rankAnimUpMaxNum", 0) > 0, "NewRankSettingConfig", "rankAnimUpMaxNum")
        self.expect(2001 in rewards, "RewardConfig", "reward 2001 (debug grant and progress screen) missing")

    # --- items --------------------------------------------------------------
    def check_items(self):
        items, packages = self.t("GameItemConfig"), self.t("GamePackageConfig")
        entries, products, rewards = self.t("GameRewardConfig"), self.t("GameProductConfig"), self.t("RewardConfig")
        for iid, kinds in ((1000, (1, 1)), (1001, (1, 2))):
            row = items.get(iid)
            if self.expect(row is not None, "GameItemConfig", f"item {iid} missing"):
                self.expect((row["type1"], row["type2"]) == kinds, "GameItemConfig", f"item {iid} kind")
        package_ids = {p["packageId"] for p in packages.values()}
        groups = {e["rewardId"] for e in entries.values()}
        for row in items.values():
            self.expect(row["type1"] in (1, 2), "GameItemConfig", f"item {row['id']} type1 {row['type1']}")
            if row["type1"] == 2:
                self.expect(row["type2"] in (1, 2), "GameItemConfig", f"package {row['id']} type2")
                self.expect(row["paramInt"] in package_ids, "GameItemConfig",
                            f"package {row['id']} opens package {row['paramInt']}, which has no slots")
        for slot in packages.values():
            self.expect(slot["rewardId"] in groups, "GamePackageConfig", f"slot {slot['packageRewardId']} group")
            self.expect(0 <= slot["rewardRandom"] <= 10000, "GamePackageConfig", "rewardRandom in 0..10000")
            self.expect(slot["rewardItemCount"] >= 1, "GamePackageConfig", "rewardItemCount")
        for e in entries.values():
            self.expect(e["itemId"] in items, "GameRewardConfig", f"entry {e['rewardItemId']} item {e['itemId']}")
            self.expect(0 < e["itemCountMin"] <= e["itemCountMax"], "GameRewardConfig", f"entry {e['rewardItemId']} counts")
            self.expect(e["weight"] > 0, "GameRewardConfig", f"entry {e['rewardItemId']} weight")
        for p in products.values():
            where = f"product {p['id']}"
            self.expect(p["itemId"] in items, "GameProductConfig", f"{where} item {p['itemId']}")
            self.expect(all(-1 <= b <= 3 for b in p["buyTypeOrder"]), "GameProductConfig", f"{where} buy types")
            self.expect(0 <= p["buyLimit"] <= 5 and 0 <= p["priceType"] <= 5, "GameProductConfig", f"{where} rules")
            if 1 in p["buyTypeOrder"] or p["getType"] == 1:
                costs = p["costItemPriceParams"]
                self.expect(costs and len(costs) == len(p["costItemPriceTypes"]) == len(p["costItemBuyTimesArray"]),
                            "GameProductConfig", f"{where}: one price type and limit per cost item")
                for cost in costs:
                    self.expect(len(cost["datas"]) >= 2 and cost["datas"][0] in items, "GameProductConfig",
                                f"{where}: cost {cost['datas']}")
                self.expect(len(p["priceCalParam"]) >= 2, "GameProductConfig", f"{where}: priceCalParam")
            if p["buyLimit"] in (3, 4, 5):
                self.expect(p["refreshPeriod"], "GameProductConfig", f"{where}: refreshPeriod empty")
        for reward in rewards.values():
            where = f"reward {reward['rewardId']}"
            self.expect(reward["rewardType"] in (0, 1), "RewardConfig", f"{where} type")
            self.expect(reward["rewardItems"], "RewardConfig", f"{where} grants nothing")
            for pair in reward["rewardItems"]:
                self.expect(len(pair["datas"]) == 2 and pair["datas"][0] in items and pair["datas"][1] > 0,
                            "RewardConfig", f"{where} item {pair['datas']}")

    # --- features -----------------------------------------------------------
    def check_features(self):
        names = self.t("AINameConfig")
        self.expect(sorted(names) == list(range(1, len(names) + 1)), "AINameConfig", "ids must run 1..N")
        self.expect(len(names) >= 12, "AINameConfig", "the settle list draws 12 distinct names")
        for row in names.values():
            self.expect(all(row.get(c) for c in NAME_COLUMNS), "AINameConfig", f"row {row['id']} has an empty name")
        heads = self.t("HeadAINameConfigConfig")
        self.expect(all(0 <= k <= 13 for k in heads), "HeadAINameConfigConfig", "ids are AINameLangeType values")
        self.expect(any(h["randomWeigInA"] > 0 for h in heads.values()), "HeadAINameConfigConfig", "no weight")
        self.expect(heads.get(10, {}).get("randomWeigInA", 0) == 0, "HeadAINameConfigConfig",
                    "VI has no name column; its weight must be 0")
        for c in self.t("CountryConfigConfig").values():
            self.expect(0 <= c["LangKey"] <= 13 and c["LangKey"] != 10, "CountryConfigConfig", f"country {c['id']} LangKey")
            self.expect(c["countryCode"] and c["countryFlagName"], "CountryConfigConfig", f"country {c['id']}")
        self.expect(sorted(self.t("ChallengeAIInfoConfig")) == list(range(2001, 2011)), "ChallengeAIInfoConfig",
                    "challengers 2001..2010 are drawn by id")
        random_rows = self.t("ChallengeRandomConfig")
        self.expect(9 <= len(random_rows) <= 10, "ChallengeRandomConfig", "needs 9 or 10 rows")
        for row in random_rows.values():
            r = row["RandomRange"]
            self.expect(len(r) in (1, 2) and r[0] <= r[-1], "ChallengeRandomConfig", f"row {row['Id']} range")
        combos = self.t("ComboConfig")
        self.expect(sorted(combos) == list(range(1, len(combos) + 1)), "ComboConfig", "keys must run 1..N")
        steps = self.t("RankSubConfig")
        self.expect(sorted(steps) == list(range(1, len(steps) + 1)), "RankSubConfig", "ids must run 1..N")
        bounds = [steps[k]["areaValue"] for k in sorted(steps)]
        self.expect(bounds == sorted(bounds), "RankSubConfig", "areaValue must rise with the id")
        for row in steps.values():
            r = row["randValue"]
            self.expect(len(r) == 2 and 0 < r[0] <= r[1], "RankSubConfig", f"step {row['id']} randValue")
        mags = list(self.t("LargeNumConfig"))
        self.expect(mags == sorted(mags) and mags, "LargeNumConfig", "magnitudes must rise")
        skins = self.t("NewSkinConfig")
        for default in (301, 401):
            row = skins.get(default)
            self.expect(row is not None and (row["unlockType"], row["unlockParam"]) == (0, 0), "NewSkinConfig",
                        f"skin {default} must exist and be free (the default of a new player)")
        for kind in (4, 5):
            self.expect(any(s["skinType"] == kind and s["unlockType"] == 0 for s in skins.values()), "NewSkinConfig",
                        f"skin type {kind} needs coin skins for the computer players")
        for s in skins.values():
            self.expect(1 <= s["skinType"] <= 5 and s["unlockType"] in (0, 1), "NewSkinConfig", f"skin {s['id']}")

    # --- framework tables -----------------------------------------------------
    def check_framework(self):
        audio, effects = self.t("AudioConfig"), self.t("EffectConfig")
        for clip in range(1001, 1010):
            self.expect(clip in audio, "AudioConfig", f"clip {clip} missing")
        for row in audio.values():
            self.expect(row["VoiceType"] in (1, 2) and row["Atype"] in (1, 2) and 1 <= row["Ptype"] <= 4,
                        "AudioConfig", f"clip {row['id']} kinds")
            self.expect(row["ResPath"], "AudioConfig", f"clip {row['id']} path")
        for effect in (1001, 1002):
            self.expect(effect in effects, "EffectConfig", f"effect {effect} missing")
        for row in effects.values():
            self.expect(0 <= row["type"] <= 3 and row["res"], "EffectConfig", f"effect {row['id']}")
        for row in self.t("VideoBtnConfig").values():
            self.expect(0 <= row["VideFlag"] <= 2 and 0 <= row["showType"] <= 2, "VideoBtnConfig", f"button {row['id']}")
            self.expect(row["AudioId"] == -1 or row["AudioId"] in audio, "VideoBtnConfig", f"button {row['id']} sound")

    # --- language keys ----------------------------------------------------------
    def language_keys(self):
        keys = set()
        for name in ("GameItemConfig", "GameProductConfig"):
            for row in self.t(name).values():
                for value in row.values():
                    if isinstance(value, dict) and value.get("key"):
                        keys.add(value["key"])
        for row in self.t("ShopItemConfig").values():
            keys.add(row["ItemName"])
        return keys

    def check_language(self):
        readme = (self.folder / "README.md").read_text(encoding="utf-8") if (self.folder / "README.md").exists() else ""
        listed = set(re.findall(r'"([A-Za-z0-9_]+)"', readme))
        for key in sorted(self.language_keys()):
            self.expect(key in listed, "README.md", f"language key {key} is used but not listed")
        low, high = self.t("SettingConfig").get("NameIdRange", [0, -1])
        self.expect(f'"{low}"' in readme and f'"{high}"' in readme, "README.md",
                    "the player-name key range of NameIdRange is not listed")

    def missing_texts(self):
        """Keys the tables use that LanguageConfig.json does not hold yet."""
        path = self.folder / "LanguageConfig.json"
        if not path.exists():
            return []
        present = {str(row.get("id")) for row in load_rows(path)}
        low, high = self.t("SettingConfig").get("NameIdRange", [0, -1])
        wanted = self.language_keys() | {str(k) for k in range(low, high + 1)}
        return sorted(wanted - present)

    def run(self):
        self.load()
        for step in (self.check_levels, self.check_settings, self.check_items,
                     self.check_features, self.check_framework, self.check_language):
            try:
                step()
            except (KeyError, TypeError, IndexError) as error:
                self.problem(step.__name__, f"malformed row ({error!r})")
        return self.problems


def main():
    checker = Checker(CONFIG_DIR)
    problems = checker.run()
    for line in problems:
        print(line)
    missing = checker.missing_texts()
    if missing:
        print(f"note: {len(missing)} language keys not in LanguageConfig.json yet, e.g. {', '.join(missing[:4])}")
    print(f"{len(problems)} problems in {CONFIG_DIR}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
