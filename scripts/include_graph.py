#!/usr/bin/env python3
"""Folder-level include graph of src/: prints "from -> to (count)" lines, or DOT with --dot.

A folder is engine/<name> inside the engine and the top folder elsewhere."""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(rel):
    parts = rel.split('/')
    if parts[0] == 'engine' and len(parts) > 2:
        return 'engine/' + parts[1]
    return parts[0] if len(parts) > 1 else None


def edges(src):
    found = collections.Counter()
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(root, name)
            here = folder_of(os.path.relpath(path, src))
            with open(path, encoding='utf-8', errors='replace') as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    there = folder_of(m.group(1))
                    if there and there != here and os.path.exists(os.path.join(src, m.group(1))):
                        found[(here, there)] += 1
    return found


if __name__ == '__main__':
    args = [a for a in sys.argv[1:] if a != '--dot']
    src = args[0] if args else 'src'
    e = edges(src)
    if '--dot' in sys.argv:
        print('digraph includes {\n  rankdir=BT; node [shape=box, fontname="DejaVu Sans"];')
        for (a, b), n in sorted(e.items()):
            print(f'  "{a}" -> "{b}" [label="{n}"];')
        print('}')
    else:
        for (a, b), n in sorted(e.items()):
            print(f'{a} -> {b} ({n})')
