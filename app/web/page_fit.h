#pragma once
// In the browser the canvas is the program's screen, and the page sizes it to
// the layout at the largest whole per cent that fits the browser window
// (app/zoom/fit_zoom.h). The window follows: at that zoom it fills the canvas
// exactly, and it follows again whenever the page resizes the canvas (a
// tablet turned, a browser window made smaller).

#include "app/web/page_host.h"

void FollowPageSize(const PageHost& host);
