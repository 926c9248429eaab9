#!/usr/bin/env python3
"""Fails when a folder of src/ includes a folder above it, a circle of includes appears, or a folder is
missing from the floors table of src/README.md.

    check_layers.py [SRC]      check SRC (default: src) against SRC/README.md
    check_layers.py --self-test  show that an upward include in a scratch tree fails the check
"""
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from include_graph import edges, folder_of  # noqa: E402

ROW = re.compile(r'^\|\s*(\d+)\s*\|\s*`([^`]+)`\s*\|')


def floors(readme):
    found = {}
    with open(readme, encoding='utf-8') as f:
        for line in f:
            m = ROW.match(line)
            if m:
                found[m.group(2)] = int(m.group(1))
    return found


def circles(graph):
    """Strongly connected groups of more than one folder (Tarjan)."""
    index, low, stack, on, out = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                out.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return out


def check(src):
    readme = os.path.join(src, 'README.md')
    if not os.path.exists(readme):
        return [f'{readme}: missing (it lists the floors)']
    floor = floors(readme)
    faults = []
    present = set()
    for root, _, files in os.walk(src):
        for name in files:
            if name.endswith(('.h', '.cpp')):
                f = folder_of(os.path.relpath(os.path.join(root, name), src))
                if f:
                    present.add(f)
    for f in sorted(present - set(floor)):
        faults.append(f'{f}: not in the floors table of {readme}')
    e = edges(src)
    graph = {}
    for (a, b), n in sorted(e.items()):
        graph.setdefault(a, set()).add(b)
        if a in floor and b in floor and floor[b] > floor[a]:
            faults.append(f'{a} (floor {floor[a]}) includes {b} (floor {floor[b]}), which stands above it'
                          f' ({n} include{"s" if n > 1 else ""})')
    for group in circles(graph):
        faults.append('circle of includes: ' + ' -> '.join(group))
    return faults


def self_test():
    scratch = tempfile.mkdtemp(prefix='layers-')
    try:
        src = os.path.join(scratch, 'src')
        for folder, text in [('low', '#include "low/A.h"\n'), ('high', '#include "low/A.h"\n')]:
            os.makedirs(os.path.join(src, folder))
            with open(os.path.join(src, folder, 'A.h'), 'w') as f:
                f.write(text)
        with open(os.path.join(src, 'README.md'), 'w') as f:
            f.write('| Floor | Folder |\n|---|---|\n| 1 | `low` |\n| 2 | `high` |\n')
        if check(src):
            print('self-test: a sound tree was refused:', check(src))
            return 1
        with open(os.path.join(src, 'low', 'B.cpp'), 'w') as f:
            f.write('#include "high/A.h"\n')
        faults = check(src)
        if not any('stands above it' in x for x in faults) or not any('circle' in x for x in faults):
            print('self-test: an upward include was not refused:', faults)
            return 1
        print('self-test: an upward include fails the check:\n  ' + '\n  '.join(faults))
        return 0
    finally:
        shutil.rmtree(scratch)


if __name__ == '__main__':
    if sys.argv[1:] == ['--self-test']:
        sys.exit(self_test())
    src = sys.argv[1] if len(sys.argv) > 1 else 'src'
    faults = check(src)
    for x in faults:
        print(x)
    if faults:
        print(f'{len(faults)} layer fault(s); see {os.path.join(src, "README.md")}')
        sys.exit(1)
    print('folders in layers: every include points down')
