#!/usr/bin/env python3
"""Every character in the string literals of the program's sources must be in
the list of characters the browser build's fonts are cut to, and so must every
character of the translations (translations/*.ts),
(app/web/shown_characters.txt): a caption the fonts lack would show as empty
boxes in the page. With --print, prints the characters of the sources
instead, for a first list."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[2]
literal = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')


def source_characters():
    found = {}
    for folder in ("app", "entry", "algebra", "plane", "lesson", "exercise"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or "web" in path.parts:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                code = line.split("//")[0] if '"' not in line.split("//")[0] else line
                for m in literal.finditer(code):
                    text = re.sub(r"\\u([0-9A-Fa-f]{4})", lambda u: chr(int(u.group(1), 16)), m.group(1))
                    for ch in text:
                        if ord(ch) >= 0x80:
                            found.setdefault(ch, f"{path.relative_to(root)}:{number}")
    # The translations' texts: the English window shows them.
    for path in sorted((root / "translations").glob("*.ts")):
        text = path.read_text(encoding="utf-8")
        for m in re.finditer(r"<translation>(.*?)</translation>", text, re.S):
            for ch in m.group(1):
                if ord(ch) >= 0x80:
                    found.setdefault(ch, f"{path.relative_to(root)}")
    return found


def main():
    found = source_characters()
    if "--print" in sys.argv:
        print("".join(sorted(found)))
        return 0
    listed = set((root / "app/web/shown_characters.txt").read_text(encoding="utf-8"))
    missing = {ch: where for ch, where in found.items() if ch not in listed}
    for ch, where in sorted(missing.items()):
        print(f"{where}: «{ch}» (U+{ord(ch):04X}) is not in app/web/shown_characters.txt")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
