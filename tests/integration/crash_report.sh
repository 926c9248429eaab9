#!/bin/sh
# A headless run killed with SIGABRT leaves a crash report, and the saves written before it load as they
# were: the next start names the report and resumes the stored game into the tavern and the cellar.
# Usage: crash_report.sh <game> <save tool> <scratch dir> <scenarios dir> <scripts dir>
set -u
game=$1 tool=$2 dir=$3 scenarios=$4 scripts=$5
rm -rf "$dir" && mkdir -p "$dir/save" || exit 1
"$tool" make "$dir/save/player.dat" < "$scenarios/flow_player.json" || exit 1
"$tool" make "$dir/save/account.dat" < "$scenarios/flow_account.json" || exit 1

"$game" --headless --seconds 100000 --seed 4242 --save-dir "$dir/save" --log-level trace \
  --input-script "$scripts/resume_and_wait.txt" 2>"$dir/run.err" &
pid=$!
i=0
until grep -q "Active scene: Tavern" "$dir/run.err"; do
  i=$((i + 1))
  if [ $i -gt 600 ]; then echo "the game never reached the tavern"; kill -KILL $pid; cat "$dir/run.err"; exit 1; fi
  sleep 0.1
done
kill -ABRT $pid
wait $pid
status=$?
[ $status -eq 134 ] || { echo "killed run exited with $status, expected 134"; tail -20 "$dir/run.err"; exit 1; }

report=$(ls "$dir"/save/crash/crash-*.txt 2>/dev/null | head -n 1)
[ -n "$report" ] || { echo "no crash report in $dir/save/crash"; tail -20 "$dir/run.err"; exit 1; }
for line in "Ember Hollow crash report" "version: " "commit: " "cause: signal SIGABRT" "seed: 4242" \
            "scene: Tavern" "last log lines:" "Active scene: Tavern"; do
  grep -q "$line" "$report" || { echo "the report lacks '$line':"; cat "$report"; exit 1; }
done

scenes=$("$game" --headless --save-dir "$dir/save" --log-level trace --input-script "$scenarios/flow.txt" \
  2>"$dir/next.err" | true; grep 'Active scene:' "$dir/next.err" | tr '\n' ' ')
grep -q "An earlier run crashed; its report is $report" "$dir/next.err" ||
  { echo "the next start did not name the report"; tail -20 "$dir/next.err"; exit 1; }
expected="[trace] Active scene: Menu [trace] Active scene: Tavern [trace] Active scene: DB1 [trace] Active scene: Menu "
[ "$scenes" = "$expected" ] || { echo "the saves did not play on: $scenes"; tail -20 "$dir/next.err"; exit 1; }

# A crash folder that cannot be written: one line on standard error, and nothing else goes wrong.
mkdir -p "$dir/blocked" && : > "$dir/blocked/crash"
"$game" --headless --seconds 100000 --save-dir "$dir/blocked" 2>"$dir/blocked.err" &
pid=$!
i=0
until grep -q "Settings have been loaded" "$dir/blocked.err"; do
  i=$((i + 1)); [ $i -gt 600 ] && { kill -KILL $pid; echo "the blocked run never started"; exit 1; }
  sleep 0.1
done
kill -ABRT $pid
wait $pid
grep -q "no crash report written: cannot write" "$dir/blocked.err" ||
  { echo "no word of the unwritable crash folder:"; tail -5 "$dir/blocked.err"; exit 1; }
[ -f "$dir/blocked/crash" ] || { echo "the blocking file went"; exit 1; }
rm -rf "$dir"
