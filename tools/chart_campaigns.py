#!/usr/bin/env python3
"""Sums up runs of build/campaign in a Markdown table, and can plot their stage and level by day."""

import argparse
import json
from collections import Counter
from pathlib import Path

LAST_STAGE = 4000
LAST_LEVEL = 300
LATE_DAY = 180
# What each currency buys, by its key in a day's "upgrades".
USES = {"gems": "stars", "gold": "refines", "herbs": "pet_level", "pills": "pet_star",
        "crystals": "pattern_levels"}

WIDTH, PANEL_HEIGHT = 760, 250
LEFT, RIGHT, TOP, BOTTOM = 56, 24, 36, 34
DAYS_PER_TICK = 30
COLOURS = ["#2a6fbb", "#d9822b", "#2f9461"]


def first_day(days, key, value):
    return next((day["day"] for day in days if day[key] >= value), "never")


def longest_wait(days):
    """The most days in a row that ended without a new stage, and the stage."""
    stage, evenings = Counter(day["stage"] for day in days
                              if day["stage"] < LAST_STAGE).most_common(1)[0]
    return f"{evenings - 1} (at {stage})"


def bought_late(days, upgrade):
    """What was bought in the ten days after LATE_DAY."""
    if len(days) < LATE_DAY + 10:
        return "-"
    before, after = (days[day - 1]["upgrades"][upgrade] for day in (LATE_DAY, LATE_DAY + 10))
    return f"{before} → {after}"


def attack_share(days, source):
    sources = next((day for day in days if day["stage"] == LAST_STAGE), days[-1])["attack_from"]
    return f"{sources[source] / sum(sources.values()):.0%}"


def figures(days):
    visit = days[0]["first_visit"]
    return {
        "First 20 minutes: tasks handed in": visit["tasks"],
        "First 20 minutes: forge-table level": visit["forge_table"],
        "First 20 minutes: stage": visit["stage"],
        "Share of the first three days' gems from tasks":
            f"{days[2]['gems_from_tasks'] / days[2]['gems_earned']:.0%}",
        **{f"Day of level {level}": first_day(days, "level", level) for level in (10, 50, 100, 150)},
        **{f"Day of stage {stage}": first_day(days, "stage", stage)
           for stage in (1000, 2000, 3000, LAST_STAGE)},
        "Most days without a new stage": longest_wait(days),
        **{f"Days {LATE_DAY}–{LATE_DAY + 10}, {currency}: `{upgrade}`": bought_late(days, upgrade)
           for currency, upgrade in USES.items()},
        **{f"Share of attack at the top: {source}": attack_share(days, source)
           for source in days[0]["attack_from"]},
    }


def table(runs):
    columns = [figures(days) for days in runs.values()]
    rows = [["", *runs], ["---"] * (len(runs) + 1)]
    rows += [[label, *(str(column[label]) for column in columns)] for label in columns[0]]
    return "\n".join(f"| {' | '.join(row)} |" for row in rows)


def text(x, y, content, anchor="start", colour="#333"):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{colour}">{content}</text>'


def panel(runs, key, ticks, offset):
    last_day = max(len(days) for days in runs.values())

    def x(day):
        return LEFT + (WIDTH - LEFT - RIGHT) * day / last_day

    def y(value):
        return offset + TOP + (PANEL_HEIGHT - TOP - BOTTOM) * (1 - value / ticks[-1])

    yield text(LEFT, offset + TOP - 14, f"{key.capitalize()} by day")
    for value in ticks:
        yield f'<path d="M{LEFT} {y(value):.0f}H{WIDTH - RIGHT}" stroke="#ddd"/>'
        yield text(LEFT - 8, y(value) + 4, value, "end")
    for day in range(0, last_day + 1, DAYS_PER_TICK):
        yield text(x(day), y(0) + 20, day, "middle")
    for i, (name, days) in enumerate(runs.items()):
        colour = COLOURS[i % len(COLOURS)]
        points = " ".join(f"{x(day['day']):.0f},{y(day[key]):.0f}" for day in days)
        yield f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.5"/>'
        yield text(WIDTH - RIGHT - 70 * (len(runs) - 1 - i), offset + TOP - 14, name, "end", colour)


def plot(runs):
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{2 * PANEL_HEIGHT}" '
        'font-family="sans-serif" font-size="13">',
        '<rect width="100%" height="100%" fill="#fff"/>',
        *panel(runs, "stage", range(0, LAST_STAGE + 1, 1000), 0),
        *panel(runs, "level", range(0, LAST_LEVEL + 1, 50), PANEL_HEIGHT),
        "</svg>\n"])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("runs", nargs="+", type=Path, help="a campaign's output; its name labels it")
    parser.add_argument("--svg", type=Path, help="where to write the plot")
    arguments = parser.parse_args()

    runs = {path.stem: [json.loads(line) for line in path.read_text().splitlines()]
            for path in arguments.runs}
    print(table(runs))
    if arguments.svg:
        arguments.svg.write_text(plot(runs))


if __name__ == "__main__":
    main()
