#!/usr/bin/env bash
# Plays RUNS bot runs of GAME from consecutive seeds starting at SEED, JOBS series at a time, and writes
# every run's line to OUT (in seed order). Extra arguments go to every run.
#   scripts/autoplay_runs.sh GAME RUNS JOBS SEED OUT [game flags...]
set -u
game=$1 runs=$2 jobs=$3 seed=$4 out=$5
shift 5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
per=$(( (runs + jobs - 1) / jobs ))
pids=()
for ((j = 0; j < jobs; j++)); do
  first=$(( j * per ))
  (( first >= runs )) && break
  n=$(( runs - first < per ? runs - first : per ))
  "$game" --headless --autoplay --offline --runs "$n" --seed $(( seed + first )) "$@" \
    >"$tmp/lines-$j.txt" 2>"$tmp/err-$j.txt" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p"; done
# Only the run lines; a run's own messages stay in the error logs.
cat "$tmp"/lines-*.txt | grep '^{' | python3 -c 'import json,sys; ls=[l for l in sys.stdin]; ls.sort(key=lambda l: json.loads(l).get("seed") or 0); sys.stdout.writelines(ls)' >"$out"
# The runs' error output, for a look at what a crash said.
cat "$tmp"/err-*.txt >"$out.log"
