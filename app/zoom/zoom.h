#pragma once
// The zoom kept for the next start.
#include "app/zoom/zoom_steps.h"

// The zoom kept from the last run: 100 when none is kept or what is kept is
// no step.
int SavedZoom();
void SaveZoom(int percent);

// The zoom a start-up uses: the command line's (0: none given), else the
// kept one.
int StartZoom(int given);
