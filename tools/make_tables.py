#!/usr/bin/env python3
"""Writes the balance tables of assets/Config that follow a curve.

The goods, pet and gift tables are plain lists and are edited by hand.

Slot stars (gems), pet stars (pills) and war patterns (fragments, crystals) each supply about a
third of the strength that levels alone lack. Each is priced to grow evenly and to be complete
after roughly 300 days, well after the last boss falls at about day 200.
"""

import argparse
import json
import sys
from pathlib import Path

CONFIG_DIR = Path(__file__).resolve().parent.parent / "assets" / "Config"

WHOLE = 10000  # Rates and weights are in ten-thousandths.
PERCENT = 100
MINUTE = 60
HOUR = 3600

MAX_LEVEL = 300
MAX_STAGE = 4000
MAX_FORGE_LEVEL = 22

IRON = 5
HERB = 8
CRYSTAL = 10
FIRST_FRAGMENT = 11
PILL = 20

# (hero level, the stage a steady player is expected to hold at that level)
PACE = [(1, 1), (10, 20), (20, 70), (45, 220), (85, 500), (127, 1000), (150, 1400), (181, 2000),
        (218, 3200), (245, 4000), (300, 5000)]


def tidy(value, digits=2):
    """Rounds to a few significant digits, so that prices read well."""
    whole = round(value)
    return round(whole, min(0, digits - len(str(whole))))


def along(points, x):
    """The value at x of the broken line through points; level beyond both ends."""
    if x <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


def late_bloom(step, last_step, per_step, surge, steepness):
    """An even gain with each step, and on top of it a surge that comes mostly with the last few."""
    return per_step * step + surge * (step / last_step) ** steepness


def quality_weights(chances, x, commonest):
    """Weights that sum to WHOLE. `chances` holds a line of percentages for each better quality;
    the quality `commonest` takes what they leave."""
    better = {f"c{quality}": round(along(line, x)) * PERCENT for quality, line in chances.items()}
    return {f"c{commonest}": WHOLE - sum(better.values()), **better}


def level_bands(first_level, width):
    """(id, start, end) of bands that cover every hero level from first_level up."""
    starts = range(first_level, MAX_LEVEL, width)
    ends = [start - 1 for start in starts[1:]] + [MAX_LEVEL]
    return [(i, start, end) for i, (start, end) in enumerate(zip(starts, ends), 1)]


def dungeon_bands(first_level):
    """The columns that the three dungeons share."""
    width = 10
    # A win moves a dungeon on for good, and a band that cannot be won pays nothing, so its boss
    # stays well behind the ladder.
    share_of_stage = 0.7
    return [{"id": i, "level": start, "start": start, "end": end,
             "diff": tidy(share_of_stage * along(PACE, start))}
            for i, start, end in level_bands(first_level, width)]


def forge_cost(level):
    """Gems for the upgrade into a forge-table level."""
    first, growth = 20, 2.2
    return tidy(first * (level - 1) ** growth)


def forge_table():
    first_wait, wait_growth = 30, 3  # Half a minute for level 2, three days for the last.
    price_per_level = 5 * PERCENT
    chances = {  # quality: (forge-table level, percent)
        1: [(1, 20), (5, 35), (10, 28), (22, 10)],
        2: [(1, 5), (6, 20), (12, 29), (22, 18)],
        3: [(1, 0), (2, 1), (8, 12), (15, 24), (22, 27)],
        4: [(4, 0), (5, 1), (12, 9), (22, 23)],
        5: [(8, 0), (9, 1), (15, 5), (22, 13)],
        6: [(12, 0), (13, 1), (15, 1), (22, 6)],
    }

    def wait(level):
        seconds = first_wait * (level - 1) ** wait_growth
        unit = HOUR if seconds > 2 * HOUR else MINUTE if seconds > MINUTE else 1
        return round(seconds / unit) * unit

    return [{"id": level, "time": wait(level), "cost": forge_cost(level), "all": WHOLE,
             "price": price_per_level * (level - 1), **quality_weights(chances, level, 0)}
            for level in range(1, MAX_FORGE_LEVEL + 1)]


def star_table():
    top_star = 40
    bonus = {"per_step": 1, "surge": 400, "steepness": 13}  # Percent of the item's base stats.
    cost_base, cost_scale, cost_growth = 16, 4, 1.85  # About 54 000 gems for a whole slot.
    return [{"id": star,
             "per": round(late_bloom(star, top_star, **bonus)) * PERCENT,
             "cost": tidy(cost_base + cost_scale * star ** cost_growth)}
            for star in range(1, top_star + 1)]


def equipment_skill_table():
    """Late bosses dodge, strike critically or stun 60 % of the time. At level 5 a skill cancels
    each of these, so that no boss is a wall much higher than its neighbours."""
    percent_by_level = [
        (20, 30, 40, 50, 60),  # hit
        (10, 20, 30, 40, 50),  # critical damage
        (20, 30, 40, 50, 60),  # critical resistance
        (5, 10, 15, 20, 25),  # armour piercing
        (20, 30, 40, 50, 60),  # stun resistance
        (10, 15, 20, 25, 30),  # self-heal
        (4, 8, 12, 16, 20),  # combo
        (2, 4, 6, 8, 10),  # thorns
    ]
    return [{"id": skill, "level": level, "per": percent * PERCENT}
            for skill, percents in enumerate(percent_by_level, 1)
            for level, percent in enumerate(percents, 1)]


def war_pattern_table():
    """Many small steps, so that one is never far off. The late strength is mostly damage dealt,
    which is added to the 60 % that some bosses are spared and so wears their walls down. Damage
    spared would make the walls of the hard hitters higher, and no pattern gives it."""
    top_quality, qualities_per_colour = 40, 8
    steepness = 5
    rate_per_step, rate_surge = 1, 40  # Percent of the level's stats.
    # Fragments. A new game holds ten, which create the first pattern.
    cost_base, cost_per_quality = 10, 2.1
    bonuses = {  # type: {attribute: (percent with each step, percent of surge)}
        1: {"atk_per": (0.3, 10)},
        2: {"mhp_per": (0.3, 10), "def_per": (0.3, 10)},
        3: {"spe_per": (0.5, 0), "sb": (0.2, 0)},
        4: {"hurt_add": (0.3, 50), "bj": (0.3, 0)},
        5: {"hurt_add": (0.3, 50), "jh": (0.3, 0)},
        6: {"mhp_per": (0.2, 0), "fj": (0.3, 0)},
    }

    def bonus(quality, per_step, surge):
        percent = late_bloom(quality + 1, top_quality + 1, per_step, surge, steepness)
        return round(percent * 10) * PERCENT // 10  # The windows show one decimal.

    return [{**{field: bonus(quality, *curve) for field, curve in curves.items()},
             "type": kind, "qua": quality, "color": 1 + quality // qualities_per_colour,
             "rate": round(late_bloom(quality, top_quality, rate_per_step, rate_surge,
                                      steepness)) * PERCENT,
             "stid": FIRST_FRAGMENT + kind - 1,
             "snum": tidy(cost_base + cost_per_quality * quality)}
            for kind, curves in bonuses.items()
            for quality in range(top_quality + 1)]


def pet_star_table():
    top_star = 100
    cost_base, cost_square = 100, 45  # Pills to leave a star: 15 million for all of them.
    # Strength is split over the four stats in the proportions that every fighter has.
    strength_curve = {"per_step": 20, "surge": 36000, "steepness": 11}
    shares = {"atk": 0.5, "def": 0.15, "mhp": 2.5, "spe": 0.1}
    rows = []
    for star in range(1, top_star + 1):
        strength = late_bloom(star, top_star, **strength_curve)
        rows.append({"star": star, "exp": tidy(cost_base + cost_square * star ** 2, 3),
                     **{stat: round(strength * share) for stat, share in shares.items()}})
    return rows


def spirit_field_table():
    top_level = 40
    herbs_first, herbs_growth = 120, 1.15  # An hour.
    store_hours = 12  # A night's growth fits. The store must stay below 500 000.
    gold_first, gold_growth = 500, 2.4
    boss_base, boss_square = 18, 2.3  # The last challenge matches stage 3500.
    rows = []
    for level in range(1, top_level + 1):
        herbs = tidy(herbs_first * herbs_growth ** (level - 1))
        rows.append({"level": level, "star": 0, "gold": tidy(gold_first * level ** gold_growth),
                     "exp": herbs, "lim": herbs * store_hours,
                     "diff": tidy(boss_base + boss_square * level ** 2)})
    return rows


def pet_dungeon_table():
    opens_at = 10
    pills_base, pills_per_level = 100, 8
    species_levels = (10, 20, 40, 60, 90, 120)  # Where each species begins to drop.
    return [{**band, "egg": sum(level <= band["level"] for level in species_levels),
             "dan": pills_base + pills_per_level * band["level"]}
            for band in dungeon_bands(opens_at)]


def war_pattern_boss_table():
    opens_at = 80
    crystals_first, crystals_growth = 50, 1.024  # Six patterns take 5.4 million.
    fragments = [(80, 2), (160, 3), (190, 4), (220, 5), (260, 6)]  # (hero level, count)
    return [{**band, "zwsp": int(along(fragments, band["level"])),
             "zwsj": tidy(crystals_first * crystals_growth ** (band["level"] - opens_at))}
            for band in dungeon_bands(opens_at)]


def beast_dungeon_table():
    opens_at = 150
    pills_first, pills_growth = 200, 1.035
    souls = [(150, 1), (190, 2), (220, 3), (260, 4)]  # (hero level, count)
    chances = {  # quality: (hero level, percent)
        2: [(150, 30), (290, 24)],
        3: [(150, 16), (290, 28)],
        4: [(150, 8), (290, 20)],
        5: [(150, 3), (290, 12)],
        6: [(150, 1), (290, 5)],
    }
    return [{**band, "exp": tidy(pills_first * pills_growth ** (band["level"] - opens_at)),
             "num": int(along(souls, band["level"])), **quality_weights(chances, band["level"], 1)}
            for band in dungeon_bands(opens_at)]


def expedition_table():
    opens_at, width = 50, 25
    relics = [(50, 1), (100, 2), (200, 3)]  # (hero level, count)
    chances = {  # quality: (hero level, percent)
        2: [(50, 30), (125, 34), (275, 20)],
        3: [(50, 10), (150, 25), (275, 28)],
        4: [(50, 2), (275, 24)],
        5: [(50, 0), (275, 13)],
        6: [(100, 0), (275, 6)],
    }
    return [{"id": i, "start": start, "end": end, "num": int(along(relics, start)),
             **quality_weights(chances, start, 1)}
            for i, start, end in level_bands(opens_at, width)]


def training_table():
    maps = [  # (name, hero level, minutes)
        ("青竹幽径", 25, 10), ("落霞溪谷", 50, 15), ("迷雾古林", 75, 30), ("赤焰熔窟", 100, 60),
        ("寒月冰原", 125, 90), ("惊雷绝壁", 150, 120), ("沧海龙渊", 175, 150),
        ("浮云天阙", 200, 180), ("星陨荒墟", 230, 210), ("灵光圣境", 260, 240),
    ]
    gems_per_level = 0.4
    least_pills_per_level, most_pills_per_level = 18, 26
    # A map is listed, locked, as soon as the one before it opens.
    listed_at = [1] + [level for _, level, _ in maps]
    return [{"id": i, "start": level, "show": show, "name": name,
             "time": minutes * MINUTE, "cost": tidy(gems_per_level * level),
             "min": tidy(least_pills_per_level * level), "max": tidy(most_pills_per_level * level)}
            for i, ((name, level, minutes), show) in enumerate(zip(maps, listed_at), 1)]


def online_gift_table():
    gifts = [(3, 10), (10, 20), (20, 30), (30, 40), (45, 50), (60, 60)]  # (minutes, gems)
    return [{"id": i, "time": minutes * MINUTE, "gem": gems}
            for i, (minutes, gems) in enumerate(gifts, 1)]


def task_table():
    """The first task opens four lines that run side by side, so that a slow goal never holds up
    the rewards of the others."""
    forge_level, make_level, hero_level, stage = 1, 2, 3, 4  # Condition kinds.
    most_gems = 400  # Tasks carry the first weeks; the daily gifts take over from there.
    last_level = 250  # About where the hero stands at the top of the ladder.

    stages = [2, 5, 10, 15, *range(20, 100, 10), *range(100, 500, 25),
              *range(500, MAX_STAGE + 1, 50)]
    levels = [3, 5, 8, *range(10, last_level + 1, 5)]

    def gems(amount):
        return min(most_gems, tidy(amount))

    def level_goods(level):
        if level < 10:
            return [[IRON, 40 * level]]
        if level < 80:
            return [[HERB, tidy(4 * level ** 2)], [PILL, 10 * level]]
        return [[CRYSTAL, 10 * level], [PILL, 20 * level]]

    def task(name, text, condition, target, gem, gold, goods):
        return {"name": name, "des": text.format(target), "next_tasks": [], "condType": condition,
                "condNum": target, "gem": gem, "gold": gold, "exp": 0, "goods": goods,
                "guide": 0, "hide": 0, "lv": 1}

    first = {"id": 101, "type": 1,
             **task("初试锋芒", "打造装备，打造等级升到{}级", make_level, 2, 50, 200, [[IRON, 150]])}
    lines = [
        [task("一路远行", "到达第{}关", stage, n, gems(30 + 2 * n), tidy(100 * n),
              [[IRON, tidy(50 + 10 * n)]]) for n in stages],
        [task("灵匣进阶", "锻造台升到{}级", forge_level, n, tidy(50 + 0.2 * forge_cost(n)),
              tidy(100 * n ** 2), []) for n in range(2, MAX_FORGE_LEVEL + 1)],
        [task("千锤百炼", "打造等级达到{}级", make_level, n, gems(30 + 4 * n),
              tidy(20 * n ** 2), []) for n in levels],
        [task("修行有成", "角色等级达到{}级", hero_level, n, gems(30 + 4 * n), 0,
              level_goods(n)) for n in levels],
    ]

    rows = [first]
    for order, line in enumerate(lines, 1):
        previous = first
        for step in line:
            row = {"id": rows[-1]["id"] + 1, "type": order, **step}
            previous["next_tasks"].append(row["id"])
            rows.append(row)
            previous = row
    return rows


TABLES = {
    "qdt_crateLv.json": forge_table,
    "qdt_star.json": star_table,
    "qdt_task.json": task_table,
    "qdt_ring.json": war_pattern_table,
    "qdt_zw_boss.json": war_pattern_boss_table,
    "qdt_petStar.json": pet_star_table,
    "qdt_farm.json": spirit_field_table,
    "qdt_pet_boss.json": pet_dungeon_table,
    "qdt_equip_skill.json": equipment_skill_table,
    "qdt_xh_boss.json": beast_dungeon_table,
    "qdt_travel.json": expedition_table,
    "qdt_travel2.json": training_table,
    "qdt_onlineGift.json": online_gift_table,
}


def render(rows):
    lines = ",\n".join("  " + json.dumps(row, ensure_ascii=False) for row in rows)
    return f"[\n{lines}\n]\n".encode()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail if a table differs from its curve")
    check = parser.parse_args().check

    stale = False
    for name, make_rows in TABLES.items():
        path, content = CONFIG_DIR / name, render(make_rows())
        if path.exists() and path.read_bytes() == content:
            continue
        if check:
            print(f"{name} is out of date: run tools/make_tables.py", file=sys.stderr)
            stale = True
        else:
            path.write_bytes(content)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
