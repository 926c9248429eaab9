#!/bin/sh
# Runs the route benchmark tool over every MovingAI map (with its .scen beside it) under a folder:
# A*, jump points, the precomputed jump distances (jps+) and the planner's own pick (auto) one after
# the other on each map, REPEAT times (default 1), and prints per map each method's mean (the median
# over the repeats, which a busy machine moves less), its ratio to A*'s and the optimal counts (the
# fewest over the repeats).
#   [REPEAT=N] bench/pathtable.sh PATHBENCH DIR [extra pathbench flags, e.g. --rescan-every 100]
set -eu
tool=$1
dir=$2
shift 2
repeat=${REPEAT:-1}
maps=$(find "$dir" -name '*.map' | sort)
if [ -z "$maps" ]; then
    echo "pathtable: no .map files under $dir" >&2
    exit 1
fi
printf '%-16s %7s %11s %10s %9s %10s %9s %10s %9s  %s\n' map queries astar_us jps_us jps/astar \
    jps+_us jps+/astar auto_us auto/astar "optimal astar/jps/jps+/auto"
for map in $maps; do
    scen="$map.scen"
    [ -f "$scen" ] || continue
    r=0
    while [ "$r" -lt "$repeat" ]; do
        for method in astar jps jps+ auto; do
            echo "$method $("$tool" "$map" "$scen" --method "$method" "$@")"
        done
        r=$((r + 1))
    done | awk -v name="$(basename "$map" .map)" '
        { n[$1]++; mean[$1, n[$1]] = $5; queries = $3
          if (!($1 in best) || $9 < best[$1]) best[$1] = $9 }
        function median(m,   k, i, j, t, v) {
            k = n[m]; for (i = 1; i <= k; i++) v[i] = mean[m, i]
            for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
            return v[int((k + 1) / 2)] }
        END { a = median("astar"); j = median("jps"); t = median("jps+"); p = median("auto")
              printf "%-16s %7d %11.3f %10.3f %9.3f %10.3f %9.3f %10.3f %9.3f  %d/%d/%d/%d\n", name, queries, a,
                     j, j / a, t, t / a, p, p / a, best["astar"], best["jps"], best["jps+"], best["auto"] }'
done
