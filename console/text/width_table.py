#!/usr/bin/env python3
"""Prints the ranges of code points that glibc's wcwidth, in a UTF-8 locale,
counts as 0 and as 2 columns, as the C++ arrays of
console/text/display_width.cpp; run it to make that table anew when the C
library's Unicode data changes (the display width test then tells).
  console/text/width_table.py"""
import ctypes

libc = ctypes.CDLL('libc.so.6')
libc.setlocale.restype = ctypes.c_char_p
libc.setlocale(6, b'C.UTF-8')  # LC_ALL
libc.wcwidth.argtypes = [ctypes.c_uint32]
ranges = {0: [], 2: []}
for c in range(0x110000):
    width = libc.wcwidth(c) if not 0xD800 <= c <= 0xDFFF else 1
    if width in ranges:
        if ranges[width] and ranges[width][-1][1] == c - 1:
            ranges[width][-1][1] = c
        else:
            ranges[width].append([c, c])
for width, name in ((0, 'kZeroWidth'), (2, 'kDoubleWidth')):
    print(f'const CodeRange {name}[] = {{')
    line = ' '
    for low, high in ranges[width]:
        item = f' {{0x{low:X}, 0x{high:X}}},'
        if len(line) + len(item) > 98:
            print(line)
            line = ' '
        line += item
    print(line)
    print('};')
