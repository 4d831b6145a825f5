# What the Wine tests add to tests/xvfb/lib.sh, which this sources: the
# Windows program started under Wine as app_start starts a Linux one. Source
# it instead of that library.
wine_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$wine_here/../xvfb/lib.sh"
WINE_RUN="$wine_here/../../packaging/windows/wine-run"

# wine_app_start EXE [ARGUMENT...]: the Windows program in the Wine prefix
# WINEPREFIX names (the project's own unless set), from no kept zoom (it
# keeps its zoom in the prefix's registry); sets WIN, WIN_X, WIN_Y once it
# has painted, and WINE_STARTED (ns) to the moment it was started. Wine's own
# start may take half a minute.
wine_app_start() {
  "$WINE_RUN" reg delete 'HKCU\Software\ichiji-henkan' /f >/dev/null 2>&1 || true
  # In Japanese, as on the Japanese PCs the tests stand for: Wine's own
  # languages follow the machine's locale (English under C.UTF-8).
  "$WINE_RUN" reg add 'HKCU\Software\ichiji-henkan\ichiji-henkan\view' /v language /t REG_SZ \
    /d "${APP_LANGUAGE:-ja}" /f >/dev/null 2>&1 || true
  WINE_STARTED=$(date +%s%N)
  APP_WAIT_STEPS=600 APP_WHAT="the Windows program" app_start "$WINE_RUN" "$@"
}
