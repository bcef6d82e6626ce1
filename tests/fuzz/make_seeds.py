#!/usr/bin/env python3
"""Writes the fuzzer's seed files: saved tests as the program writes them, by section type and by
how the section ended. Run from this folder; the files are committed under corpus/."""
import math
import random

GMAT = [0, 0, 1.8, 1.8, 1.5, 1.3, 1.3, 1, 1, 1, 0.7, 0.7, 0.7, 0.7, 0.5, 0.7, 0.7, 0.7, 0.6,
        0.6, 0.6] + [0.5] * 18 + [0.2] * 4
GRE = [0, 0, 1.8, 1.5, 1.5, 1.3, 1.3, 1.3, 1.3, 1.3, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1, 1, 1.1,
       1, 1, 1, 1, 0.9, 0.9, 0.6, 0.8, 0.8, 0.8, 0.7] + [0.1] * 7
# Length, weights and an even pacing schedule of the same total as the section's.
SECTIONS = {"gmat_quant": (37, GMAT, 4500), "gmat_verbal": (41, GMAT, 4500),
            "gre_math": (28, GRE, 2700), "gre_verbal": (30, GRE, 1800),
            "gre_analytical": (35, GRE, 3600)}


def number(v):
    """Whole numbers without a point, others as the shortest text that reads back the same."""
    if v is None:
        return ""
    if isinstance(v, int):
        return str(v)
    text = repr(v)
    assert "e" not in text
    return text[:-2] if text.endswith(".0") else text


def section(name, answered, open_choice=None, seed=1):
    n, weights, total = SECTIONS[name]
    rng = random.Random(seed)
    ability, block, clock = 30.0, 1, 0
    schedule = [round(total * i / n) for i in range(n + 1)]
    rows = [[None] * 5 for _ in range(42)]
    for q in range(1, answered + 1):
        seconds = rng.randint(15, 260)
        clock += seconds
        factor = max(0, math.floor(10 * seconds / (schedule[q] - schedule[q - 1])) * 0.1)
        right = rng.random() < 0.6
        rows[q] = [block * n + q, rng.randint(1, 5), seconds // 60, seconds % 60, factor]
        ability = ability + weights[q + 1] if right else ability - weights[q + 1]
        block = 0 if ability < 25 else 1 if ability < 34.2 else 2
    end = answered + 1
    if end <= n:
        rows[end] = [block * n + end, open_choice, None, None, None]
    lines = [",".join(number(v) for v in (ability, n, end))]
    lines += [",".join(number(v) for v in rows[p]) for p in range(1, 42)]
    return "".join(line + "\r\n" for line in lines)


def without_leading_zero(text):
    return text.replace(",0.", ",.").replace("\n0.", "\n.")


SEEDS = {
    "gmat_verbal_complete.dat": section("gmat_verbal", 41),
    "gmat_verbal_time_expired_choice_selected.dat": section("gmat_verbal", 19, 3, seed=2),
    "gmat_verbal_ended_early_no_choice.dat": section("gmat_verbal", 10, seed=3),
    "gmat_verbal_ended_at_once.dat": section("gmat_verbal", 0),
    "gmat_verbal_no_leading_zero.dat": without_leading_zero(section("gmat_verbal", 41, seed=4)),
    "gmat_verbal_line_feeds.dat": section("gmat_verbal", 25, 5, seed=5).replace("\r\n", "\n"),
    "gmat_quant_complete.dat": section("gmat_quant", 37, seed=6),
    "gre_math_complete.dat": section("gre_math", 28, seed=7),
    "gre_math_ended_early_no_leading_zero.dat":
        without_leading_zero(section("gre_math", 12, 2, seed=8)),
    "gre_verbal_complete.dat": section("gre_verbal", 30, seed=9),
    "gre_analytical_complete.dat": section("gre_analytical", 35, seed=10),
}

if __name__ == "__main__":
    for name, text in SEEDS.items():
        with open("corpus/" + name, "w", newline="") as f:
            f.write(text)
