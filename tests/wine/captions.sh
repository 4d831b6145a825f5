# Reading the report of the captions the program prints when
# ICHIJI_PRINT_CAPTIONS is set (app/toolkit/caption_extent.h), for the Wine
# tests. Source it after tests/xvfb/lib.sh; the program's output is
# $XVFB_WORK/app.log.

# report_settled OUT: the report of the window as it stands, into OUT: the
# last one, once the log has stopped growing for longer than the program
# waits after a paint before it reports (a quarter of a second). (A Windows
# program ends its lines with CR LF.)
report_settled() {
  local out=$1 before now
  before=$(wc -c <"$XVFB_WORK/app.log")
  for _ in $(seq 40); do
    sleep 0.6
    now=$(wc -c <"$XVFB_WORK/app.log")
    if [ "$now" = "$before" ] && tail -n 1 "$XVFB_WORK/app.log" | grep -q '^ichiji: captions-end'; then
      awk '/^ichiji: caption\t/ { block = block $0 "\n" }
           /^ichiji: captions-end/ { last = block; ratio = $3; frame = $5; block = "" }
           END { printf "%s", last; print "ratio " ratio; print "frame " frame }' \
        <(tr -d '\r' <"$XVFB_WORK/app.log") >"$out"
      return 0
    fi
    before=$now
  done
  fail "the program printed no report of its captions: $(tail -n 5 "$XVFB_WORK/app.log")"
}

# check_captions REPORT WHEN BASELINE: each caption of REPORT (the Windows
# program at the device pixel ratio $scale) against the same caption (the
# n-th of its kind and text) in BASELINE (the Linux program at that ratio):
# whole there, whole here; cut there by the layout itself, no deeper here,
# give or take one device pixel. Prints the captions the layout cuts; fails
# on any other cut, a caption missing or one too many.
check_captions() {
  local report=$1 when=$2 baseline=$3
  awk -v scale="$scale" -v when="$when" -F'\t' '
    function key(kind, text,   id) { id = kind "\t" text; return id "\t" (++seen[FILENAME, id]) }
    # How far the ink reaches past the area, on its worst side, in layout pixels.
    function depth(area, ink,   a, i, d) {
      split(area, a, " "); split(ink, i, " ")
      d = a[1] - i[1]
      if (a[2] - i[2] > d) d = a[2] - i[2]
      if (i[1] + i[3] - a[1] - a[3] > d) d = i[1] + i[3] - a[1] - a[3]
      if (i[2] + i[4] - a[2] - a[4] > d) d = i[2] + i[4] - a[2] - a[4]
      return d
    }
    FNR == 1 { file++ }
    /^frame / { next }
    /^ratio / { if ($0 != "ratio " sprintf("%.3f", scale)) {
                  print "FAIL: " when ": a report is at device pixel ratio " substr($0, 7); bad = 1 }
                next }
    file == 1 { k = key($2, $3); cut[k] = $6; deep[k] = depth($4, $5); next }
    {
      k = key($2, $3); n++
      if (!(k in cut)) { print "FAIL: " when ": «" $3 "» (" $2 ") is not a caption of the baseline"; bad = 1; next }
      found[k] = 1
      if (cut[k] == 0 && $6 > 0) {
        print "FAIL: " when ": «" $3 "» (" $2 ") is cut off: " $6 " of its pixels outside " $4 " (ink " $5 ")"; bad = 1
      } else if (cut[k] > 0) {
        d = depth($4, $5)
        if (d > deep[k] + 1 / scale + 0.01) {
          print "FAIL: " when ": «" $3 "» (" $2 ") is cut " d " px deep, in the baseline " deep[k]; bad = 1
        } else if ($6 > 0) {
          printf "note: %s: «%s» (%s) is cut by the layout itself, %.2f px deep (%.2f in the baseline)\n", when, $3, $2, d, deep[k]
        }
      }
    }
    END {
      for (k in cut) if (!(k in found)) { split(k, p, "\t"); print "FAIL: " when ": «" p[2] "» (" p[1] ") is missing"; bad = 1 }
      if (n == 0) { print "FAIL: " when ": no captions"; bad = 1 }
      exit bad
    }' "$baseline" "$report"
}

