#include "app/varnok_form.h"

// Until the activation reset lands: the scale only.
void TVarnok_Form::Syokika(TObject*) { st.ZahyoHaba = 20; }

// Filled when the entry flow lands.
void TVarnok_Form::BuildTargetTable() {}
