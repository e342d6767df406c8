#!/usr/bin/env python3
"""Reads Google Benchmark JSON output of command_bench (one file or several
runs) and prints each strTokArray benchmark as a ratio to the contract's
floor measured in the same runs: medians of every repetition.
  bench/floor_ratio.py RUN.json..."""
import collections
import json
import statistics
import sys

times = collections.defaultdict(list)
for path in sys.argv[1:]:
    for benchmark in json.load(open(path))['benchmarks']:
        name = benchmark['run_name']
        if benchmark.get('run_type') == 'iteration' and name.split('/')[0] in ('floor', 'split', 'baseline'):
            times[name].append(benchmark['real_time'])
median = {name: statistics.median(values) for name, values in times.items()}
print(f"{'benchmark':30s} {'median ns':>12s} {'ns/token':>9s} {'floor ns':>12s} {'ratio':>6s}")
for name in sorted(median, key=lambda n: (n.split('/')[-2:], n)):
    parts = name.split('/')
    shape = '/'.join(parts[-2:])
    tokens = int(parts[-2])
    line = f"{name:30s} {median[name]:12.0f} {median[name] / tokens:9.2f}"
    if parts[0] != 'floor':
        floor = median['floor/' + shape]
        line += f" {floor:12.0f} {median[name] / floor:6.2f}"
    print(line)
