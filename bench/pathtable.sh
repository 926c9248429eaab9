#!/bin/sh
# Runs the route benchmark tool over every MovingAI map (with its .scen beside it) under a folder,
# A* and jump points one after the other on each map, and prints per map both means, their ratio,
# the planner's own pick (auto) and the optimal counts.
#   bench/pathtable.sh PATHBENCH DIR [extra pathbench flags, e.g. --rescan-every 100]
set -eu
tool=$1
dir=$2
shift 2
maps=$(find "$dir" -name '*.map' | sort)
if [ -z "$maps" ]; then
    echo "pathtable: no .map files under $dir" >&2
    exit 1
fi
printf '%-20s %7s %12s %12s %9s %12s %9s  %s\n' map queries astar_us jps_us jps/astar auto_us auto/astar "optimal astar/jps/auto"
for map in $maps; do
    scen="$map.scen"
    [ -f "$scen" ] || continue
    a=$("$tool" "$map" "$scen" --method astar "$@")
    j=$("$tool" "$map" "$scen" --method jps "$@")
    p=$("$tool" "$map" "$scen" --method auto "$@")
    echo "$a|$j|$p" | awk -v name="$(basename "$map" .map)" -F'|' '{
        split($1, a, " "); split($2, j, " "); split($3, p, " ");
        printf "%-20s %7d %12.3f %12.3f %9.3f %12.3f %9.3f  %d/%d/%d\n", name, a[2], a[4], j[4], j[4] / a[4],
               p[4], p[4] / a[4], a[8], j[8], p[8] }'
done
