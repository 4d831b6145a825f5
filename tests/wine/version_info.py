#!/usr/bin/env python3
"""Reads a VS_VERSIONINFO resource (as `wrestool -x --raw --type=16` gives it)
and prints what Explorer's properties show: the fixed file and product
versions, then one line "key<TAB>value" per string of each string table.

    version_info.py < RESOURCE"""
import struct
import sys


def node(data, at):
    """One node of the tree at offset `at`: (end, key, value, children)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    pos = at + 6
    key_end = pos
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[pos:key_end].decode("utf-16-le")
    pos = (key_end + 2 + 3) & ~3
    if kind == 1:  # text: value_length counts UTF-16 units, with the final zero
        raw = data[pos:pos + 2 * value_length]
        value = raw.decode("utf-16-le").rstrip("\0")
        pos += 2 * value_length
    else:
        value = data[pos:pos + value_length]
        pos += value_length
    pos = (pos + 3) & ~3
    children = []
    while pos < end:
        child = node(data, pos)
        children.append(child)
        pos = (child[0] + 3) & ~3
    return end, key, value, children


data = sys.stdin.buffer.read()
if len(data) < 6:
    sys.exit("version_info: no resource")
_, key, fixed, children = node(data, 0)
if key != "VS_VERSION_INFO" or len(fixed) != 52:
    sys.exit(f"version_info: not a version resource ({key!r})")
signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
if signature != 0xFEEF04BD:
    sys.exit("version_info: the fixed part has no signature")


def dotted(ms, ls):
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


print(f"fixed-file-version\t{dotted(file_ms, file_ls)}")
print(f"fixed-product-version\t{dotted(product_ms, product_ls)}")
for _, name, _, tables in children:
    if name != "StringFileInfo":
        continue
    for _, language, _, strings in tables:
        for _, string_key, value, _ in strings:
            print(f"{language}:{string_key}\t{value}")
