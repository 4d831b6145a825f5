#!/usr/bin/env python3
"""Every Japanese string literal of the window's sources (app/) goes through
the translation: QCoreApplication::translate(...), tr(...) or
QT_TRANSLATE_NOOP(...), which lupdate reads into translations/*.ts. Left out
are the texts that are the same in every language, each named below: the
faces' names, the keypad's own signs, the program's name where it names the
program (the PDF's creator, the command line's help)."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[1]
japanese = re.compile("[\u3040-\u30ff\u3400-\u9fff]")
literal = r'"(?:[^"\\\n]|\\.)*"'
marked = re.compile(r'(?:QCoreApplication::translate|QT_TRANSLATE_NOOP|\btr)\(\s*(?:' + literal +
                    r'\s*,\s*)?(?:' + literal + r'\s*)+')
comment = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
# Texts that are the same in every language.
same = {
    "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝", "HGS行書体",            # the faces' names
    "'ＭＳ 明朝', 'IPAPMincho', 'IPAMincho', serif",
    "一次変換",                                                        # the program's name (PDF creator)
    "一次変換: linear transformations of the plane, shown on a grid.\\n",  # --help, in English
}


def strip_comments(text):
    # Keep the literals: a "//" inside one is not a comment.
    out, i = [], 0
    for m in re.finditer(literal + '|' + comment.pattern, text, re.S):
        out.append(text[i:m.start()])
        out.append(m.group(0) if m.group(0).startswith('"') else ' ')
        i = m.end()
    out.append(text[i:])
    return ''.join(out)


def main():
    found = []
    for path in sorted((root / "app").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = strip_comments(path.read_text(encoding="utf-8"))
        text = marked.sub(lambda m: "\n" * m.group(0).count("\n"), text)
        for m in re.finditer(literal, text):
            s = m.group(0)[1:-1]
            if japanese.search(s) and s not in same:
                line = text.count("\n", 0, m.start()) + 1
                found.append(f"{path.relative_to(root)}:{line}: «{s}» is not marked for translation")
    for f in found:
        print(f)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
