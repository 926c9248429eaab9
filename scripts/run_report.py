#!/usr/bin/env python3
"""Reads the run lines the bot prints (one JSON object a line).

  run_report.py summary LINES            prints "runs N victories V deaths D stuck S crashes C";
                                         status 1 on any crash or stuck run (the soak's verdict)
  run_report.py balance LINES OUT.md     writes the balance report
"""
import json
import statistics
import sys
from collections import Counter


def load(path):
    runs = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                continue
            try:
                runs.append(json.loads(line))
            except json.JSONDecodeError as e:
                sys.exit(f"{path}:{number}: not a run line: {e}")
    return runs


def counts(runs):
    c = Counter(r.get("outcome", "crash") for r in runs)
    known = c["victory"] + c["death"] + c["stuck"]
    return len(runs), c["victory"], c["death"], c["stuck"], len(runs) - known


def summary(path):
    n, v, d, s, crashes = counts(load(path))
    print(f"runs {n} victories {v} deaths {d} stuck {s} crashes {crashes}")
    return 1 if crashes or s or n == 0 else 0


def percentile(values, share):
    if not values:
        return 0.0
    ordered = sorted(values)
    rank = max(1, -(-int(share * 1000) * len(ordered) // 1000))  # nearest rank, rounded up
    return ordered[min(rank, len(ordered)) - 1]


def merged(runs, key):
    total = Counter()
    for r in runs:
        for name, n in (r.get(key) or {}).items():
            total[name] += n
    return total


def table(rows, head):
    out = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    out += ["| " + " | ".join(str(c) for c in row) + " |" for row in rows]
    return out


def balance(path, out_path):
    runs = load(path)
    played = [r for r in runs if r.get("outcome") in ("victory", "death", "stuck")]
    n, v, d, s, crashes = counts(runs)
    lengths = [r["game_seconds"] for r in played]
    lines = ["# Balance report", "", f"From {path}: {n} runs.", ""]
    lines += table([[n, v, d, s, crashes, f"{100.0 * v / n:.1f} %" if n else "-"]],
                   ["runs", "victories", "deaths", "stuck", "crashes", "win rate"])
    lines += ["", "## Run length (game seconds)", ""]
    lines += table([[f"{statistics.median(lengths):.1f}" if lengths else "-", f"{percentile(lengths, 0.9):.1f}"]],
                   ["median", "90th percentile"])
    deaths = [r for r in played if r.get("outcome") == "death"]
    lines += ["", "## Deaths by level", ""]
    by_level = Counter(r.get("deepest_level", 0) for r in deaths)
    lines += table([[f"DB{k}" if k else "none", by_level[k]] for k in sorted(by_level)] or [["-", 0]],
                   ["level", "deaths"])
    lines += ["", "## Deaths by enemy kind", ""]
    by_kind = Counter(r.get("cause_of_death") or "unknown" for r in deaths)
    lines += table([[k, c] for k, c in by_kind.most_common()] or [["-", 0]], ["killed by", "deaths"])
    gold = [r.get("gold", 0) for r in played]
    renown = [r.get("renown_gained", 0) for r in played]
    lines += ["", "## Gold and renown per run", ""]
    lines += table([["gold", f"{statistics.mean(gold):.1f}" if gold else "-", f"{statistics.median(gold):.1f}" if gold else "-",
                     max(gold, default=0)],
                    ["renown gained", f"{statistics.mean(renown):.1f}" if renown else "-",
                     f"{statistics.median(renown):.1f}" if renown else "-", max(renown, default=0)]],
                   ["", "mean", "median", "most"])
    for key, title in (("items_used", "Items used"), ("abilities_used", "Abilities used")):
        used = merged(played, key)
        lines += ["", f"## {title}", ""]
        if not used:
            lines.append("None used in these runs.")
            continue
        ranked = used.most_common()
        lines += ["Most: " + ", ".join(f"{k} ({c})" for k, c in ranked[:5]),
                  "", "Least: " + ", ".join(f"{k} ({c})" for k, c in ranked[::-1][:5])]
    kills = merged(played, "kills")
    lines += ["", "## Kills by enemy kind", ""]
    lines += table([[k, c] for k, c in kills.most_common()] or [["-", 0]], ["kind", "kills"])
    for key, title in (("enemy_levels", "Enemy levels met"), ("boss_levels", "Boss levels met")):
        met = merged(played, key)
        lines += ["", f"## {title}", ""]
        lines += table([[k, met[k]] for k in sorted(met, key=int)] or [["-", 0]], ["level", "met"])
    hits = sum(r.get("hits", 0) for r in played)
    empty = sum(r.get("hits_no_damage", 0) for r in played)
    high_boss = sum(1 for r in played if any(int(k) >= 12 for k in (r.get("boss_levels") or {})))
    lines += ["", "## Hits that did no damage", "",
              f"{empty} of {hits} hits ({100.0 * empty / hits:.1f} %)." if hits else "No hits landed in these runs.",
              "", f"Runs that met a boss of level 12 or more (immune to physical hits): {high_boss} of {len(played)}."]
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(f"runs {n} victories {v} deaths {d} stuck {s} crashes {crashes}; report in {out_path}")
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "summary":
        return summary(argv[2])
    if len(argv) == 4 and argv[1] == "balance":
        return balance(argv[2], argv[3])
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
