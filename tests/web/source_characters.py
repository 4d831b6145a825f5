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
    return 1 if missing or not credit_covered() else 0


def credit_covered():
    """The brush face is cut to the credit's characters alone
    (app/web/credit_characters.txt): the credit (kCredit of the window's
    layout) and its translations must be made of them."""
    layout = (root / "app/window/varnok_layout.cpp").read_text(encoding="utf-8")
    m = re.search(r'kCredit = QT_TRANSLATE_NOOP\("Layout", "([^"]*)"\)', layout)
    if not m:
        print("app/window/varnok_layout.cpp: no kCredit found")
        return False
    texts = [m.group(1)]
    for path in sorted((root / "translations").glob("*.ts")):
        t = path.read_text(encoding="utf-8")
        for hit in re.finditer(r"<source>" + re.escape(m.group(1)) + r"</source>\s*<translation>(.*?)</translation>", t, re.S):
            texts.append(hit.group(1))
    listed = set((root / "app/web/credit_characters.txt").read_text(encoding="utf-8")) - {"\n"}
    ok = True
    for text in texts:
        for ch in text:
            if ch not in listed:
                print(f"the credit «{text}»: «{ch}» is not in app/web/credit_characters.txt")
                ok = False
    return ok


if __name__ == "__main__":
    sys.exit(main())
