#!/usr/bin/env python3
"""Holds the console's includes to its districts, as docs/maintaining.md
names them: a file under console/ includes console headers by their district
("text/byte_buffer.h"), only from its own district and those its row lets it
include, and every other quoted include is a framework header (or, beside
main.cpp, one of the program's own). Run from
anywhere: tests/district_audit.py SOURCE-ROOT"""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
guide = open(os.path.join(root, 'docs', 'maintaining.md'), encoding='utf-8').read()
allowed = {}
for row in re.findall(r'^\| `([a-z]+)/` \|.*\| (.*) \|$', guide, re.M):
    district, may = row
    allowed[district] = {district} | set(re.findall(r'`([a-z]+)/`', may))
if not allowed:
    sys.exit('district audit: docs/maintaining.md names no districts')
framework = set(os.listdir(os.path.join(root, 'tavixcore', 'include')))
console = os.path.join(root, 'console')
problems = []
for folder, _, files in os.walk(console):
    for name in files:
        if not name.endswith(('.h', '.cpp')):
            continue
        path = os.path.join(folder, name)
        where = os.path.relpath(path, console)
        district = where.split(os.sep)[0] if os.sep in where else None  # None: the program itself
        if district is not None and district not in allowed:
            problems.append(f'{where}: in a folder that is no district')
            continue
        for number, line in enumerate(open(path, encoding='utf-8'), 1):
            match = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not match:
                continue
            included = match.group(1)
            if '/' not in included:
                if district is None and os.path.isfile(os.path.join(console, included)):
                    continue  # the program's own headers, beside main.cpp
                if included not in framework:
                    problems.append(f'{where}:{number}: "{included}" is no framework header; '
                                    'name a console header by its district')
                continue
            target = included.split('/')[0]
            if target not in allowed:
                problems.append(f'{where}:{number}: "{included}" is in no district')
            elif district is not None and target not in allowed[district]:
                problems.append(f'{where}:{number}: {district}/ may not include {target}/ '
                                '(an arrow that runs upward or sideways)')
if problems:
    print('district audit failed:\n  ' + '\n  '.join(problems))
    sys.exit(1)
print(f'district audit passed: {len(allowed)} districts, every include runs downward')
