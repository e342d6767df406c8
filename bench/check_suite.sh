#!/usr/bin/env bash
# A suite of 10,200 script cases in 300 files (half scripts, half Markdown
# pages), checked in one run of the console: the whole process, timed by
# hyperfine (Debian's hyperfine) over repeated runs.
#   bench/check_suite.sh [TAVIX_HOST]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
host=${1:-$root/build/default/bin/tavix-host}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/suite" <<'PY'
import os, sys
suite = sys.argv[1]
lines = [
    'strLength "abcdef"                       # => 6',
    'strCompare -noCase "ABC" "abc"           # => 0',
    'strFind "one two one" "one" 1            # => 8',
    'strMid "substring" 3 -1                  # => "string"',
    'strReplace "a-b-c" "-" " + "             # => "a + b + c"',
    'strTokArray -delims "," "red,green,,blue" # => ["red", "green", "blue"]',
    'strTok -delims "," "x,y"                 # => "x"',
    'strTok -delims ","                       # => "y"',
    'strReverseFind "abc" ""                  # => error "Second argument cannot be an empty string" failed',
    'strLeft "abc"                            # => refused "usage: strLeft \\"string\\" count"',
]
for i in range(300):
    folder = os.path.join(suite, "group%02d" % (i // 30))
    os.makedirs(folder, exist_ok=True)
    cases = [lines[k % len(lines)] for k in range(34)]
    if i % 2:
        text = "# Page %d\n\nSome prose.\n\n```tavix\n%s\n```\n" % (i, "\n".join(cases))
        name = "page%03d.md" % i
    else:
        text = "# Script %d\n%s\n" % (i, "\n".join(cases))
        name = "script%03d.tavix" % i
    open(os.path.join(folder, name), "w").write(text)
PY
"$host" --check "$work/suite" | tail -1
hyperfine --warmup 2 --runs 10 --style basic "$host --check $work/suite"
