#!/usr/bin/env bash
# The English window at 100, 125 and 150 % (QT_SCALE_FACTOR), against the
# Japanese one at the same scale, from where the program reports each caption
# drawn and how far its glyphs reach (ICHIJI_PRINT_CAPTIONS,
# app/toolkit/caption_extent.h): every English caption is whole, unless the
# Japanese caption of the same control is cut by the layout itself, and then
# it is cut no deeper, give or take a device pixel. The English window has
# as many captions in the same controls, and none of them is Japanese but the
# keypad's own signs.
#   english_captions_test.sh BINARY [REPORTS_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/../wine/captions.sh"
app=$1 out=${2:-$XVFB_WORK/reports}
mkdir -p "$out"

report() {  # LANG SCALE: the report of the window just started, into $out
  local lang=$1 title="一次変換"
  [ "$lang" = en ] && title="Linear Transformations"
  : >"$XVFB_WORK/app.log"
  QT_SCALE_FACTOR=$2 ICHIJI_PRINT_CAPTIONS=1 APP_TITLE=$title app_start "$app" --lang "$lang"
  report_settled "$out/$lang-$2.txt"
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
}

for scale in 1 1.25 1.5; do
  export APP_SCALE=$scale
  xvfb_start "$(scaled 1100)x$(scaled 1000)"
  report ja "$scale"
  report en "$scale"
  kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=""
  awk -v scale="$scale" -F'\t' '
    function depth(area, ink,   a, i, d) {
      split(area, a, " "); split(ink, i, " ")
      d = a[1] - i[1]
      if (a[2] - i[2] > d) d = a[2] - i[2]
      if (i[1] + i[3] - a[1] - a[3] > d) d = i[1] + i[3] - a[1] - a[3]
      if (i[2] + i[4] - a[2] - a[4] > d) d = i[2] + i[4] - a[2] - a[4]
      return d
    }
    FNR == 1 { file++ }
    /^(frame|ratio) / { next }
    # A control is its kind and the area it draws its caption in; a label
    # broken into lines has an area for each line, and is seen by its left edge.
    function control(   a) { split($4, a, " "); return $2 " " a[1] }
    file == 1 { c = control(); ja[c] = 1; if ($6 > 0) { d = depth($4, $5); if (d > jaDeep[c]) jaDeep[c] = d }; next }
    {
      c = control(); n++
      if (!(c in ja)) { print "FAIL: " scale ": «" $3 "» (" $2 ") stands where the Japanese window has no caption"; bad = 1; next }
      if ($6 > 0) {
        d = depth($4, $5)
        if (!(c in jaDeep)) { print "FAIL: " scale ": «" $3 "» (" $2 ") is cut off: " $6 " of its pixels outside " $4 " (ink " $5 ")"; bad = 1 }
        else if (d > jaDeep[c] + 1 / scale) { print "FAIL: " scale ": «" $3 "» (" $2 ") is cut " d " deep, the Japanese " jaDeep[c]; bad = 1 }
        else print "cut by the layout in both languages at " scale ": «" $3 "» (" $2 ")"
      }
    }
    END { if (n < 30) { print "FAIL: " scale ": only " n " English captions"; bad = 1 }; exit bad }
  ' "$out/ja-$scale.txt" "$out/en-$scale.txt"
  # Kana and kanji; the keypad's full-width digits and signs are its own.
  if japanese=$(cut -f3 "$out/en-$scale.txt" | grep -P '[\p{Han}\p{Hiragana}\p{Katakana}]'); then
    fail "$scale: Japanese captions in the English window: $japanese"
  fi
done
echo "every English caption fits its control at 100, 125 and 150 %"
