#!/usr/bin/env bash
# Makes each one-line change of the list (scripts/mutants.txt) in a scratch copy of the tree, builds the
# test programs the line names, runs them, and prints every change that no test noticed. The copy and
# its build stay in build/mutants between runs, so a run rebuilds only what the changes touch.
#
# A line of the list:  FILE @@ TEXT @@ REPLACEMENT @@ PROGRAM[:FILTER] ...
# TEXT must occur exactly once in FILE. Exit status 1 when a change survived or a line no longer applies.
#
# Environment: JOBS (build jobs, default 6), MUTANTS_LIST, MUTANTS_DIR, MUTANTS_ONLY (run only the lines
# whose text holds this string).
set -uo pipefail
shopt -u patsub_replacement 2>/dev/null || true  # '&' in a replacement is just '&'

root=$(cd "$(dirname "$0")/.." && pwd)
list=${MUTANTS_LIST:-$root/scripts/mutants.txt}
scratch=${MUTANTS_DIR:-$root/build/mutants}
jobs=${JOBS:-6}
tree=$scratch/tree
build=$scratch/build
logs=$scratch/logs
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export EH_SOURCE_DIR=$tree

mkdir -p "$tree" "$logs"

# Bring the copy up to the working tree (committed or not). Only files that differ are written, so the
# build sees only what changed; a file left changed by an interrupted run is put back here too.
sync_tree() {
    (cd "$root" && git ls-files -co --exclude-standard | sort) >"$scratch/files"
    while IFS= read -r f; do
        [[ -f "$root/$f" ]] || continue
        if ! cmp -s "$root/$f" "$tree/$f"; then
            mkdir -p "$(dirname "$tree/$f")"
            cp "$root/$f" "$tree/$f"
        fi
    done <"$scratch/files"
    (cd "$tree" && find . -type f | sed 's|^\./||' | sort) | comm -23 - "$scratch/files" |
        while IFS= read -r gone; do rm -f "$tree/$gone"; done
}

# Builds the programs of "prog[:filter] ..." and runs each; status 0 when every one passed.
build_and_run() {
    local log=$1
    shift
    local targets=()
    for spec in "$@"; do targets+=("${spec%%:*}"); done
    if ! cmake --build "$build" -j "$jobs" --target "${targets[@]}" >"$log.build" 2>&1; then
        return 2
    fi
    for spec in "$@"; do
        local prog=${spec%%:*} filter='*'
        [[ $spec == *:* ]] && filter=${spec#*:}
        if ! (cd "$tree" && timeout 600 "$build/bin/$prog" --gtest_brief=1 --gtest_fail_fast \
                                "--gtest_filter=$filter") >"$log.run" 2>&1; then
            return 1
        fi
    done
    return 0
}

sync_tree
cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEH_SANITIZE=ON -DEH_BENCH=OFF \
    -DEH_BIN_DIR="$build/bin" >"$logs/configure" 2>&1 || { cat "$logs/configure"; exit 1; }

# Read the list: file, text, replacement, programs.
files=() olds=() news=() progs=()
while IFS= read -r line || [[ -n $line ]]; do
    [[ -z ${line//[[:space:]]/} || $line =~ ^[[:space:]]*# ]] && continue
    [[ -n ${MUTANTS_ONLY:-} && $line != *"$MUTANTS_ONLY"* ]] && continue
    rest=$line
    fields=()
    while [[ $rest == *" @@ "* ]]; do
        fields+=("${rest%% @@ *}")
        rest=${rest#* @@ }
    done
    fields+=("$rest")
    if ((${#fields[@]} != 4)); then
        echo "mutants: bad line (four fields joined by ' @@ '): $line"
        exit 1
    fi
    files+=("${fields[0]}") olds+=("${fields[1]}") news+=("${fields[2]}") progs+=("${fields[3]}")
done <"$list"
count=${#files[@]}

# The unchanged tree must pass what every change will be measured by.
all=$(printf '%s\n' "${progs[@]}" | tr ' ' '\n' | sed '/^$/d' | sort -u)
# shellcheck disable=SC2086
build_and_run "$logs/baseline" $all
case $? in
    0) ;;
    2) echo "mutants: the unchanged tree does not build (see $logs/baseline.build)"; exit 1 ;;
    *) echo "mutants: the tests fail without any change (see $logs/baseline.run)"; exit 1 ;;
esac

survived=0 broken=0
for ((i = 0; i < count; i++)); do
    f=${files[i]} old=${olds[i]} new=${news[i]}
    where="$f: $old  ->  $new"
    target=$tree/$f
    if [[ ! -f $target ]]; then
        echo "NO FILE   $where"
        broken=$((broken + 1))
        continue
    fi
    n=$(grep -o -F -- "$old" "$target" | wc -l)
    if ((n != 1)); then
        echo "STALE     $where  (the text occurs $n times)"
        broken=$((broken + 1))
        continue
    fi
    lineno=$(grep -n -F -- "$old" "$target" | head -n 1 | cut -d: -f1)
    content=$(cat "$target"; printf x)
    content=${content%x}
    printf '%s' "${content/"$old"/"$new"}" >"$target"
    trap 'cp "$root/$f" "$target"; exit 130' INT TERM
    # shellcheck disable=SC2086
    build_and_run "$logs/$i" ${progs[i]}
    status=$?
    cp "$root/$f" "$target"  # a fresh time stamp, so the next build takes the file again
    trap - INT TERM
    case $status in
        1) echo "caught    $f:$lineno" ;;
        0) echo "SURVIVED  $f:$lineno: $old  ->  $new  (${progs[i]})"; survived=$((survived + 1)) ;;
        *) echo "NO BUILD  $f:$lineno: $old  ->  $new  (see $logs/$i.build)"; broken=$((broken + 1)) ;;
    esac
done

echo "mutants: $count changes, $survived survived, $broken could not be tried"
((survived == 0 && broken == 0))
