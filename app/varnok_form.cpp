/*
 * Builds the main window's two plane views and quit button and ties their events to the handlers.
 * Activation sets the scale in st, which is zero until then, and each paint event of either view
 * passes both views and that scale to the drawing function.
 */
#include "app/varnok_form.h"

#include "plane/grid.h"

TVarnok_Form* Varnok_Form = nullptr;

TVarnok_Form::TVarnok_Form() {
    SetCaption(QStringLiteral("一次変換"));
    SetColor(clMoneyGreen);

    PaintBox1 = new TPaintBox(Client());
    PaintBox1->SetBounds(24, 21, 420, 420);
    PaintBox1->SetColor(clWhite);
    PaintBox2 = new TPaintBox(Client());
    PaintBox2->SetBounds(576, 21, 420, 420);
    PaintBox2->SetColor(clWhite);
    BtnSyuryo = new TButton(Client(), QStringLiteral("終　了"));
    BtnSyuryo->setGeometry(463, 396, 90, 35);
    UpdateExtent();

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnActivate = [this](TObject* s) { Syokika(s); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBoxPaint(s); };
    PaintBox2->OnPaint = [this](TObject* s) { PaintBoxPaint(s); };
    BtnSyuryo->OnClick = [this](TObject* s) { BtnSyuryoClick(s); };
}

void TVarnok_Form::FormCreate(TObject*) {
    // The window is reached through the global pointer, which must therefore be set before
    // OnCreate runs.
    Varnok_Form->SetTop(0);
    Varnok_Form->SetLeft(0);
    Varnok_Form->SetHeight(768);
    Varnok_Form->SetWidth(1024);
}

void TVarnok_Form::Syokika(TObject*) { st.ZahyoHaba = 20; }

void TVarnok_Form::BtnSyuryoClick(TObject*) { Application.Terminate(); }

void TVarnok_Form::PaintBoxPaint(TObject*) {
    ZahyoHeimen_Draw(*PaintBox1, *PaintBox2, st.ZahyoHaba);
}
