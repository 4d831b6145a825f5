#include "app/window/varnok_form.h"

#include <QCoreApplication>

#include "app/actions/key_list_window.h"
#include "app/actions/window_actions.h"
#include "app/chain/chain_controller.h"
#include "app/pointer/view_pointer.h"
#include "app/toolkit/checkbox.h"
#include "app/toolkit/font.h"
#include "app/toolkit/textwindow.h"
#include "app/window/scene_link_opening.h"
#include "app/window/varnok_lesson.h"
#include "app/working/working_part.h"
#include "app/named/named_part.h"
#include "app/exercise/exercise_part.h"

TVarnok_Form* Varnok_Form = nullptr;

TVarnok_Form::TVarnok_Form() {
    SetCaption(QCoreApplication::translate("Window", "一次変換"));
    SetColor(clMoneyGreen);
    // The window's font; every control that names none keeps it.
    ApplyFont(this, WindowFont());
    // Only the controls take the keyboard focus, never the frame around them.
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
    CreateFactsControls();
    BuildTargetTable();
    // The figure boxes as the layout makes them: the board starts from them.
    board_.Figures = {CBxBuhin1->Checked(), CBxBuhin2->Checked(), CBxBuhin3->Checked(),
                      CBxBuhin4->Checked()};
    ChainPart = new ChainController(*this, *Client(), AddedControls);
    Actions = new WindowActionHandler(*this);
    Pointer = new ViewPointer(*this, *PaintBox1, *PaintBox2, st.ZahyoHaba);
    Working = new WorkingPart(*this, *this);
    Named = new NamedPart(*this, *this);
    Exercises = new ExercisePart(*this, *this, [this] {
        ShowFacts();
        PaintBoxPaint(this);
    });
    Sheet = std::make_unique<Worksheet>(*this, *this,
                                        [this] { return Working->LinesOf(Working->ChosenKind()); });
    Language = std::make_unique<WindowLanguage>(*this);
    UpdateExtent();
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnActivate = [this](TObject* s) {
        Syokika(s);
        AfterActivation();
    };
    SetOnDropFiles([this](const QStringList& files) { DropFiles(files); });
}

void TVarnok_Form::ApplyCaptions() {
    ShowLessonTitle();
    ApplyLayoutCaptions();
    BtnDetails->setText(QCoreApplication::translate("Facts", "詳しく…"));
    CBxInvariant->SetCaption(QCoreApplication::translate("Facts", "不変直線"));
    ShowFacts();
    // The details window is made again, in the new language, on its next
    // opening; one open now is made again at once.
    if (FactsWindow) {
        const bool shown = FactsWindow->isVisible();
        FactsWindow->deleteLater();
        FactsWindow = nullptr;
        if (shown) BtnDetailsClick(this);
    }
    ChainPart->ShowCaptions();
    if (KeyList) KeyList->ApplyCaptions();
    Working->ApplyCaptions();
    Named->ApplyCaptions();
    Exercises->ApplyCaptions();
    PaintBoxPaint(this);
}

void TVarnok_Form::FormCreate(TObject*) {
    // Through the window variable, which was filled before construction.
    Varnok_Form->SetTop(0);
    Varnok_Form->SetLeft(0);
    Varnok_Form->SetHeight(768);
    Varnok_Form->SetWidth(1024);
}

void TVarnok_Form::AfterActivation() {
    // Undo stops at the start-up state; a lesson from the command line comes
    // after the reset, as its first step.
    board_.Last = board::Board::Committed{board_.Labels, board_.Mirrors, board_.TaisyoNo};
    History.Reset(Snapshot(false));
    RecordingSteps = true;
    if (!StartLesson.isEmpty()) OpenLessonFile(StartLesson, true);
    if (!StartLink.isEmpty()) OpenSceneLink(*this, StartLink, true);
}

void TVarnok_Form::BtnSyuryoClick(TObject*) { Application.Terminate(); }
