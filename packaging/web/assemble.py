#!/usr/bin/env python3
"""Puts the browser build together in one static folder: the page, Qt's
loader, the program's .js and .wasm, the whole faces, the licence texts, the
manifest with the program's icon and the service worker with the list of all
of it.

    assemble.py <folder of the built program> <web folder>"""
import hashlib
import json
import pathlib
import shutil
import sys

here = pathlib.Path(__file__).resolve().parent
root = here.parents[1]
built, web = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])

# The faces the layout names (app/toolkit/CMakeLists.txt carries them cut).
WHOLE_FACES = [
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf",
    "/usr/share/fonts/truetype/aoyagi-kouzan-t/AoyagiKouzanT.ttf",
]
LICENCES = [
    "/usr/share/doc/fonts-ipafont-gothic/copyright",
    "/usr/share/doc/fonts-ipafont-mincho/copyright",
    "/usr/share/doc/fonts-liberation2/copyright",
    "/usr/share/doc/fonts-aoyagi-kouzan-t/copyright",
]

if web.exists():
    shutil.rmtree(web)
(web / "fonts").mkdir(parents=True)
for name in ("ichiji-henkan.js", "ichiji-henkan.wasm", "qtloader.js"):
    shutil.copy2(built / name, web / name)
# The window's copy for screen readers.
shutil.copy2(here / "mirror.js", web / "mirror.js")
for face in WHOLE_FACES:
    shutil.copy2(face, web / "fonts" / pathlib.Path(face).name)
for licence in LICENCES:
    src = pathlib.Path(licence)
    if src.exists():
        shutil.copy2(src, web / "fonts" / (src.parent.name + ".copyright.txt"))

# The program's licence, and those of Qt, built into the .wasm.
shutil.copy2(root / "LICENSE", web / "LICENSE.txt")
(web / "LICENSES").mkdir()
shutil.copy2("/usr/share/doc/libqt6core6/copyright", web / "LICENSES" / "libqt6core6.txt")
for text in ("LGPL-3", "GPL-2"):
    shutil.copy2(f"/usr/share/common-licenses/{text}", web / "LICENSES" / f"{text}.txt")

# The desktop program's icon and name.
# The desktop build draws it (packaging/CMakeLists.txt); without a desktop
# build, a stand-in drawn the same way by hand.
drawn = sorted(root.glob("build/*/packaging/icons/256/jp.ichijihenkan.IchijiHenkan.png"))
icon = drawn[0] if drawn else here / "icon.png"
shutil.copy2(icon, web / "icon.png")
manifest = {
    "name": "一次変換",
    "short_name": "一次変換",
    "description": "平面の一次変換",
    "lang": "ja",
    "start_url": "./",
    "scope": "./",
    "display": "standalone",
    "background_color": "#808080",
    "theme_color": "#808080",
    "icons": [{"src": "icon.png", "sizes": "256x256" if drawn else "192x192", "type": "image/png"}],
}
(web / "manifest.webmanifest").write_text(json.dumps(manifest, ensure_ascii=False, indent=2) + "\n",
                                          encoding="utf-8")

faces = [pathlib.Path(f).name for f in WHOLE_FACES]
page = (here / "index.html").read_text(encoding="utf-8").replace("@WHOLE_FACES@", json.dumps(faces))
(web / "index.html").write_text(page, encoding="utf-8")

files = sorted(str(p.relative_to(web)) for p in web.rglob("*") if p.is_file())
digest = hashlib.sha256()
for f in files:
    digest.update(f.encode())
    digest.update((web / f).read_bytes())
# The whole faces are no part of what the worker fetches at its install:
# the page fetches them after its first frame, and the worker keeps them
# then (the network carries them once, not twice).
face_files = [f"fonts/{name}" for name in faces]
kept = [f for f in files if f not in face_files]
worker = (here / "sw.js").read_text(encoding="utf-8")
worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace(
    "@FILES@", json.dumps(["./"] + kept)).replace("@FACES@", json.dumps(face_files))
(web / "sw.js").write_text(worker, encoding="utf-8")
print(f"web: {web} ({len(files) + 1} files)")
