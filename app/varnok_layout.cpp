#include "app/varnok_form.h"

// Placeholder until the declarative table of all controls lands: the two
// views and the quit button.
void TVarnok_Form::CreateControls() {
    PaintBox1 = new TPaintBox(Client());
    PaintBox1->SetBounds(24, 21, 420, 420);
    PaintBox1->SetColor(clWhite);
    PaintBox2 = new TPaintBox(Client());
    PaintBox2->SetBounds(576, 21, 420, 420);
    PaintBox2->SetColor(clWhite);
    BtnSyuryo = new TButton(Client(), QStringLiteral("終　了"));
    BtnSyuryo->setGeometry(463, 396, 90, 35);

    PaintBox1->OnPaint = [this](TObject* s) { PaintBoxPaint(s); };
    PaintBox2->OnPaint = [this](TObject* s) { PaintBoxPaint(s); };
    BtnSyuryo->OnClick = [this](TObject* s) { BtnSyuryoClick(s); };
}
