#!/usr/bin/env python3
"""TavixStringExtras against Python's own string operations, on seeded random
inputs: each command where Python has the same operation runs through the
console (--json, one line each) and its result must be Python's, byte for
byte. Strings are bytes, or UTF-8 text for the -utf8 and character commands.
strMatch, which Python has no exact form of, is held to a glob matcher
written here from the command reference.
  extras_differential.py TAVIX-HOST [SEED]"""
import base64
import json
import random
import subprocess
import sys

host = sys.argv[1]
rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 2026)
ALPHABET = b'abcAB ,-*?\t\xc3\xa9\xff\x80'
TEXT = 'abcAB ,-é日😀\u3000'


def some_bytes(most=12, alphabet=ALPHABET):
    return bytes(rng.choice(alphabet) for _ in range(rng.randint(0, most)))


def some_text(most=8):
    return ''.join(rng.choice(TEXT) for _ in range(rng.randint(0, most)))


def quoted(data):
    """A string as the console's line syntax writes it, every byte escaped."""
    return '"' + ''.join('\\x%02x' % b for b in (data.encode() if isinstance(data, str) else data)) + '"'


STAR, ANY = object(), object()


def glob_match(pattern, text, no_case, characters):
    """1 or 0 as the reference's glob rules give, None where strMatch must refuse."""
    try:
        p, s = (pattern.decode(), text.decode()) if characters else \
            (pattern.decode('latin-1'), text.decode('latin-1'))
    except UnicodeDecodeError:
        return None
    pieces, at = [], 0  # STAR, ANY, a character, or (negated, [(low, high)])
    while at < len(p):
        if p[at] == '[':
            negated = p[at + 1:at + 2] in ('!', '^')
            at += 1 + negated
            ranges = []
            while at < len(p) and (p[at] != ']' or not ranges):
                bounds = []
                for _ in range(2):
                    at += p[at] == '\\'
                    if at >= len(p):
                        return None
                    bounds.append(p[at])
                    at += 1
                    if p[at:at + 1] != '-' or p[at + 1:at + 2] in ('', ']') or len(bounds) > 1:
                        break
                    at += 1
                ranges.append((bounds[0], bounds[-1]))
            if at >= len(p):
                return None
            pieces.append((negated, ranges))
        elif p[at] == '\\':
            if at + 1 == len(p):
                return None
            pieces.append(p[at + 1])
            at += 1
        else:
            pieces.append({'*': STAR, '?': ANY}.get(p[at], p[at]))
        at += 1
    lower = lambda c: chr(ord(c) + 32) if 'A' <= c <= 'Z' else c
    upper = lambda c: chr(ord(c) - 32) if 'a' <= c <= 'z' else c

    def one(piece, c):
        if isinstance(piece, tuple):
            forms = {c, lower(c), upper(c)} if no_case else {c}
            return any(lo <= f <= hi for f in forms for lo, hi in piece[1]) != piece[0]
        return piece is ANY or (lower(piece) == lower(c) if no_case else piece == c)
    reach = {0}  # how much of the text the pieces so far can match
    for piece in pieces:
        if piece is STAR:
            reach = set(range(min(reach), len(s) + 1)) if reach else reach
        else:
            reach = {i + 1 for i in reach if i < len(s) and one(piece, s[i])}
    return int(len(s) in reach)


def glob(characters):
    """A glob pattern: literals, escapes, ?, *, sets with ranges, and now and then one cut short."""
    pieces = []
    for _ in range(rng.randint(0, 6)):
        kind = rng.random()
        if kind < 0.25:
            pieces.append('*')
        elif kind < 0.35:
            pieces.append('?')
        elif kind < 0.5:
            members = ''.join(rng.choice('aBé日-]\\-') for _ in range(rng.randint(1, 3)))
            pieces.append('[' + rng.choice(['', '!', '^']) + members + (']' if rng.random() < 0.9 else ''))
        else:
            pieces.append(rng.choice('aAbB-!\\é日' if characters else 'aAbB-!\\'))
    return ''.join(pieces).encode()


cases = []  # (line, the result Python gives)
for _ in range(150):
    ascii_text = bytes(rng.choice(b'abcXYZ 09,;') for _ in range(rng.randint(0, 10)))
    cases.append((f'strUpper {quoted(ascii_text)}', ascii_text.upper()))
    cases.append((f'strLower {quoted(ascii_text)}', ascii_text.lower()))
    data, chars = some_bytes(), some_bytes(3)
    for flags, method in (('', bytes.strip), ('-left ', bytes.lstrip), ('-right ', bytes.rstrip)):
        cases.append((f'strTrim {flags}-chars {quoted(chars)} {quoted(data)}',
                      method(data, chars) if chars else data))
    text, text_chars = some_text(), some_text(2)
    if text_chars:
        cases.append((f'strTrim -utf8 -chars {quoted(text_chars)} {quoted(text)}',
                      text.strip(text_chars).encode()))
    count = rng.randint(0, 5)
    cases.append((f'strRepeat {quoted(data)} {count}', data * count))
    cases.append((f'strReverse {quoted(data)}', data[::-1]))
    cases.append((f'strReverse -utf8 {quoted(text)}', text[::-1].encode()))
    parts = [some_bytes(4) for _ in range(rng.randint(0, 4))]
    separator = some_bytes(2)
    cases.append((f'strJoin [{", ".join(quoted(p) for p in parts)}] {quoted(separator)}',
                  separator.join(parts)))
    for flags in ('', '-noCase ', '-utf8 ', '-noCase -utf8 '):
        pattern = glob('utf8' in flags)
        subject = ''.join(rng.choice('aAbB-]!\\é日') for _ in range(rng.randint(0, 4))).encode()
        subject += b'\xff' * (rng.random() < 0.1)
        cases.append((f'strMatch {flags}{quoted(pattern)} {quoted(subject)}',
                      glob_match(pattern, subject, 'noCase' in flags, 'utf8' in flags)))
    needle = some_bytes(2) or b'a'
    cases.append((f'strCount {quoted(data)} {quoted(needle)}', data.count(needle)))
    cases.append((f'strFindLast {quoted(data)} {quoted(needle)}', data.rfind(needle)))
    prefix = data[:rng.randint(0, 3)] if rng.random() < 0.5 else some_bytes(2)
    cases.append((f'strStartsWith {quoted(data)} {quoted(prefix)}', int(data.startswith(prefix))))
    cases.append((f'strEndsWith {quoted(data)} {quoted(prefix)}', int(data.endswith(prefix))))
    cases.append((f'strCharLength {quoted(text)}', len(text)))
    first, take = rng.randint(0, 9), rng.choice([-1, 0, 1, 2, 5])
    cases.append((f'strCharMid {quoted(text)} {first} {take}',
                  (text[first:] if take == -1 else text[first:first + take]).encode()))
    width, fill = rng.randint(0, 14), rng.choice(b'.x\xff')
    cases.append((f'strPad -fill {quoted(bytes([fill]))} {quoted(data)} {width}',
                  data.ljust(width, bytes([fill]))))
    cases.append((f'strPad -left -fill {quoted(bytes([fill]))} {quoted(data)} {width}',
                  data.rjust(width, bytes([fill]))))
    fill_text = rng.choice('.é日')
    cases.append((f'strPad -utf8 -left -fill {quoted(fill_text)} {quoted(text)} {width}',
                  text.rjust(width, fill_text).encode()))

lines = '\n'.join(line for line, _ in cases) + '\n'
run = subprocess.run([host, '--json'], input=lines.encode(), capture_output=True)
outcomes = [json.loads(line) for line in run.stdout.decode().splitlines()]
failures = 0
for (line, expected), outcome in zip(cases, outcomes):
    value = outcome.get('value')
    if 'value_bytes' in outcome:
        value = base64.b64decode(outcome['value_bytes'])
    elif isinstance(value, str):
        value = value.encode()
    if outcome['ok'] != (expected is not None) or (expected is not None and value != expected):
        failures += 1
        print(f'differs: {line}\n  Python: {expected!r}\n  console: {outcome}')
if len(outcomes) != len(cases):
    print(f'{len(cases)} lines run, {len(outcomes)} outcomes')
    failures += 1
print(f'{len(cases)} lines against Python, {failures} differ')
sys.exit(1 if failures else 0)
