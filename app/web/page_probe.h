#pragma once
// What the browser build tells its page (and its tests) through the console:
// when both views have been painted for the first time, and how long the
// repaint pass takes there. The same timing runs on the desktop
// (tests/web/pass_timing_program.cpp) so the two can be compared in one run.

#include "app/web/page_host.h"

class QWidget;

// The time of one repaint pass (both views whole, the state as it stands),
// in milliseconds: the median of `runs` samples, each the mean of a few
// passes.
double MedianPassMilliseconds(const PageHost& host, int runs);

// Watches the two views; once both have been painted, prints
// "ichiji: first-frame" and the pass timing ("ichiji: pass-ms <median>"),
// and in the browser tells the page (window.ichijiFirstFrame), which then
// loads the whole faces, and from then on keeps the page's copy of the
// window for screen readers in step (app/web/page_mirror.h). With quitAfterTiming the program ends after the
// timing (the desktop's side of the comparison).
void InstallPageProbe(const PageHost& host, bool quitAfterTiming = false);

// One line per control with a caption ("ichiji: text<TAB>name<TAB>text"),
// then "ichiji: texts-end": in the browser the page's tests read the
// window's texts so, and the desktop's side of those tests prints the same
// lines.
void PrintWindowTexts(const QWidget& window);
