#pragma once
#include "app/toolkit/application.h"
#include "app/toolkit/button.h"
#include "app/toolkit/form.h"
#include "app/toolkit/paintbox.h"
#include "app/varnok_state.h"

// The main window: the two plane views, the controls and the state.
class TVarnok_Form final : public TForm {
    Q_OBJECT
public:
    TVarnok_Form();

    // Controls (owned by the window through Qt's parent chain).
    TPaintBox* PaintBox1;
    TPaintBox* PaintBox2;
    TButton* BtnSyuryo;

    VarnokState st;

    // Handlers.
    void FormCreate(TObject* Sender);
    void Syokika(TObject* Sender);
    void BtnSyuryoClick(TObject* Sender);
    void PaintBoxPaint(TObject* Sender);
};

// The main window, stored before it is constructed.
extern TVarnok_Form* Varnok_Form;
// The application object of this process.
extern TApplication Application;
