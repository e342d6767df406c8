#!/usr/bin/env python3
"""--json output as standard readers decode it: Python's json, and jq where
it is installed. Text in several scripts, controls and bytes that are not
UTF-8 in every string field must come back as the exact bytes: from the text
itself when it is UTF-8, else from its base64 *_bytes member.

    json_readers.py TAVIX_HOST
"""
import base64
import json
import re
import shutil
import subprocess
import sys

host = sys.argv[1]

# Each line's string fields and the bytes each must carry.
TEXTS = [
    b"h\xc3\xa9llo",                       # Latin
    "日本 語".encode(),                     # CJK
    "😀 \U0010FFFD".encode(),              # beyond U+FFFF
    b"a\x01\x1f\x7f\"\\\t\n",              # C0 controls, DEL, what JSON requires
    "\u0085\u202e\u2028\u2029\ufeff\uffff".encode(),  # C1, bidi, separators, BOM, non-character
    b"\xff\xc3(\xe6\x97(\xed\xa0\x80x",    # not UTF-8: stray, cut, surrogate
]


def quoted(raw):
    """A script string holding raw, byte for byte."""
    return '"' + "".join(f"\\x{b:02x}" for b in raw) + '"'


def exact(obj, key):
    """The bytes a field carries, as a reader that wants them takes them."""
    if key + "_bytes" in obj:
        extra = obj[key + "_bytes"]
        return [base64.b64decode(e) for e in extra] if isinstance(extra, list) else base64.b64decode(extra)
    value = obj[key]
    return [v.encode() for v in value] if isinstance(value, list) else value.encode()


def replaced(raw):
    """raw as its text member reads: each byte that is not UTF-8 a U+FFFD."""
    return re.sub("[\udc80-\udcff]", "\ufffd", raw.decode("utf-8", "surrogateescape"))


failures = []


def expect(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: {got!r} != {wanted!r}")


lines = []
for raw in TEXTS:
    lines.append(f"strLeft {quoted(raw)} -1")                       # value
    lines.append(f"strTokArray -delims \" \" {quoted(raw + b' z')}")  # array elements
    lines.append(f"strFind {quoted(raw)} \"a\" {quoted(raw)}")        # error, detail
run = subprocess.run([host, "--json"], input="\n".join(lines).encode(), capture_output=True)
out = run.stdout.decode("utf-8")  # the output itself is UTF-8
for text in out.splitlines():
    for ch in text:
        if ord(ch) < 0x20 or 0x7F <= ord(ch) <= 0x9F or ch in "\u202e\u2028\u2029\ufeff":
            failures.append(f"raw {hex(ord(ch))} in {text}")
objects = [json.loads(text) for text in out.splitlines()]
expect("lines", len(objects), len(lines))
for i, raw in enumerate(TEXTS):
    value, array, refused = objects[3 * i:3 * i + 3]
    expect(f"value {raw!r}", exact(value, "value"), raw)
    expect(f"value text {raw!r}", value["value"], replaced(raw))
    expect(f"array {raw!r}", exact(array, "value"), [t for t in (raw + b" z").split(b" ") if t])
    # The reason quotes the argument as messages write it, so it is UTF-8 or not as the input is.
    expect(f"detail {raw!r}", "detail" in refused, True)
    expect(f"error {raw!r}", exact(refused, "error"), b'usage: strFind "string" "subString" index')

# A command name and a log message that are not UTF-8.
refused = json.loads(subprocess.run([host, "--json"], input=b"n\xffpe\n", capture_output=True).stdout)
expect("command", exact(refused, "command"), b"n\xffpe")
expect("error", exact(refused, "error"), b"unknown command n\xffpe")

# jq reads the same lines to the same bytes: the text as it is, and the
# base64 member as the command line's base64 tool takes it.
jq = shutil.which("jq")
for l in (l for l in out.splitlines() if jq and '"type": 3' in l):
    obj = json.loads(l)
    key = "value_bytes" if "value_bytes" in obj else "value"
    got = subprocess.run([jq, "-j", "." + key], input=l.encode(), capture_output=True).stdout
    expect(f"jq {l}", base64.b64decode(got) if key == "value_bytes" else got, exact(obj, "value"))
if not jq:
    print("jq is not installed: decoded with Python's json only")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
