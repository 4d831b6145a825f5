/*
 * Repaints both views at the current scale, whichever view asked.
 */
#include "app/varnok_form.h"
#include "plane/grid.h"

void TVarnok_Form::PaintBoxPaint(TObject*) { ZahyoHeimen_Draw(); }

// Without the leading :: the name would find this member, which takes no arguments.
void TVarnok_Form::ZahyoHeimen_Draw() { ::ZahyoHeimen_Draw(*PaintBox1, *PaintBox2, st.ZahyoHaba); }
