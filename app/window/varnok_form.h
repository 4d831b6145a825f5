#pragma once
#include "app/toolkit/application.h"
#include "app/toolkit/button.h"
#include "app/toolkit/font.h"
#include "app/toolkit/form.h"
#include "app/toolkit/paintbox.h"
#include "app/language/window_language.h"
#include "app/window/board_host.h"
#include "app/window/varnok_state.h"
#include "plane/invariant_lines.h"
#include "app/window/varnok_undo.h"
#include "app/worksheet/worksheet.h"
#include "lesson/lesson.h"

#include <QStringList>
#include <array>
#include <span>
#include <string>
#include <vector>
#include <memory>
#include <optional>

class TLabel;
class TSpeedButton;
class TCheckBox;
class TGroupBox;
class WindowActionHandler;
class KeyListWindow;
class MotionPlayer;
class ChainController;
class IVectorSink;
class QImage;
struct Gyoretsu;
struct BuhinChecked;
class TElidedLabel;
class TTextWindow;
class ViewPointer;
class WorkingPart;
class NamedPart;
class ExercisePart;
struct PageHost;

// The main window: the two plane views, the 57 controls, and the board they
// show (board/board.h): every label, the matrix display, the equation, the
// figure boxes and the views are written from the board, never read back.
// Method bodies are spread by concern: varnok_form.cpp (start-up, quit),
// varnok_layout.cpp (the controls), varnok_paint.cpp (the repaint pass),
// varnok_entry.cpp (targets, keypad, commit, equation, reset).
class TVarnok_Form final : public TForm, public BoardHost, public WorksheetViews, public CaptionedWindow {
    Q_OBJECT
public:
    TVarnok_Form();

    // Controls, owned by the window through Qt's parent chain. Filled by
    // CreateControls in the order they are created.
    TPaintBox* PaintBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TPaintBox* PaintBox2 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TButton* Btn00 = nullptr;
    TButton* BtnKettei = nullptr;
    TButton* Btn01 = nullptr;
    TButton* Btn03 = nullptr;
    TButton* Btn02 = nullptr;
    TButton* Btn04 = nullptr;
    TButton* BtnMinus = nullptr;
    TButton* Btn06 = nullptr;
    TButton* Btn05 = nullptr;
    TButton* Btn07 = nullptr;
    TButton* Btn09 = nullptr;
    TButton* Btn08 = nullptr;
    TButton* BtnSin = nullptr;
    TButton* BtnCos = nullptr;
    TButton* BtnRoot = nullptr;
    TButton* BtnWaru = nullptr;
    TButton* BtnCLR = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TLabel* LblSiki = nullptr;
    TSpeedButton* SbnKeisuA = nullptr;
    TSpeedButton* SbnKeisuB = nullptr;
    TLabel* LblKeisuA = nullptr;
    TLabel* LblKeisuB = nullptr;
    TLabel* LblKeisuC = nullptr;
    TLabel* LblKeisuD = nullptr;
    TSpeedButton* SbnKeisuD = nullptr;
    TSpeedButton* SbnKeisuC = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TButton* BtnSyuryo = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TLabel* LblHyoji11 = nullptr;
    TSpeedButton* SbnSeibun11 = nullptr;
    TSpeedButton* SbnSeibun12 = nullptr;
    TLabel* LblSeibun11 = nullptr;
    TLabel* LblSeibun12 = nullptr;
    TLabel* LblSeibun21 = nullptr;
    TLabel* LblSeibun22 = nullptr;
    TSpeedButton* SbnSeibun22 = nullptr;
    TSpeedButton* SbnSeibun21 = nullptr;
    TLabel* LblHyoji12 = nullptr;
    TLabel* LblHyoji21 = nullptr;
    TLabel* LblHyoji22 = nullptr;
    TLabel* LblGyoretsu = nullptr;
    TLabel* LblLkakko = nullptr;
    TLabel* LblRkakko = nullptr;
    TGroupBox* GroupBox4 = nullptr;
    TCheckBox* CBxBuhin1 = nullptr;
    TCheckBox* CBxBuhin2 = nullptr;
    TCheckBox* CBxBuhin3 = nullptr;
    TCheckBox* CBxBuhin4 = nullptr;

    VarnokState st;

    // The board shown, and the one place a change goes through: the labels,
    // the facts and the views follow as far as the change touched them, and
    // the step is recorded for undo.
    const board::Board& Board() const override { return board_; }
    void Apply(board::Board next, Step step) override;
    void Redraw() override { PaintBoxPaint(this); }

    // Beside the layout (varnok_facts.cpp): the facts line, its details
    // window and the box that draws the invariant lines.
    TElidedLabel* LblFacts = nullptr;
    TButton* BtnDetails = nullptr;
    TCheckBox* CBxInvariant = nullptr;
    TTextWindow* FactsWindow = nullptr;
    std::string FactsText;                           // everything, for the details window
    std::vector<InvariantDirection> InvariantLines;  // of the committed matrix
    // Controls added beside the 57 of the layout, in the order they were added.
    std::vector<QWidget*> AddedControls;

    // The eight entry targets, indexed by TaisyoNo - 1: every step that acts
    // on the current target looks it up here.
    struct EntryTarget {
        TSpeedButton* Button;
        TLabel* Value;
        TLabel* Mirror;  // the matrix display; none for the curve
        float board::Board::*Parameter;
        void (TVarnok_Form::*Select)(TObject*);
    };
    std::array<EntryTarget, 8> Taisyo{};

    // Start-up and quit.
    void FormCreate(TObject* Sender);
    void BtnSyuryoClick(TObject* Sender);
    // Activation reset.
    void Syokika(TObject* Sender);

    // A figure box clicked (or set): the board takes it, the views follow.
    void FigureBoxClick(TObject* Sender);

    // Repaint pass.
    void PaintBoxPaint(TObject* Sender);
    void ZahyoHeimen_Draw();
    void Kyokusen_Dsp(float a, float b, float c, float d);
    void NekoZahyo();

    // Entry targets.
    void SbnKeisuAClick(TObject* Sender);
    void SbnKeisuBClick(TObject* Sender);
    void SbnKeisuCClick(TObject* Sender);
    void SbnKeisuDClick(TObject* Sender);
    void SbnSeibun11Click(TObject* Sender);
    void SbnSeibun12Click(TObject* Sender);
    void SbnSeibun21Click(TObject* Sender);
    void SbnSeibun22Click(TObject* Sender);
    void InpTaisyo();
    void InpBtn();

    // Keypad.
    void Btn00Click(TObject* Sender);
    void Btn01Click(TObject* Sender);
    void Btn02Click(TObject* Sender);
    void Btn03Click(TObject* Sender);
    void Btn04Click(TObject* Sender);
    void Btn05Click(TObject* Sender);
    void Btn06Click(TObject* Sender);
    void Btn07Click(TObject* Sender);
    void Btn08Click(TObject* Sender);
    void Btn09Click(TObject* Sender);
    void BtnMinusClick(TObject* Sender);
    void BtnSinClick(TObject* Sender);
    void BtnCosClick(TObject* Sender);
    void BtnRootClick(TObject* Sender);
    void BtnWaruClick(TObject* Sender);
    void BtnCLRClick(TObject* Sender);
    void InpAtai();

    // Zoom (varnok_zoom.cpp): the whole window, every place, size and font
    // of the layout and the views, at 100, 125, 150, 175 or 200 %. SetZoom
    // refuses any other value; the steps keep the chosen zoom for the next
    // start.
    int Zoom() const { return zoom_; }
    bool SetZoom(int percent);
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    // The browser's fit (app/web/page_fit.cpp): the largest whole per cent,
    // 40 to 100, at which the window fits the page. It is shown while the
    // zoom is 100 %; Zoom() and the kept zoom stay the chosen step. Refuses
    // any other value. Never set on the desktop, where it stays 100.
    bool SetFitZoom(int percent);
    int FitZoom() const { return fit_; }
    // The zoom the window is laid out at, in per cent.
    int ShownZoom() const;

    // Commit, evaluation and equation.
    void BtnKetteiClick(TObject* Sender);
    float AtaiHyoka(const std::string& text);
    void SikiHyoji();
    // The matrix entries as the board holds them (11, 12, 21, 22).
    std::array<std::string, 4> MatrixTexts() const { return board_.MatrixTexts(); }

    // What a pointer does on the views: dragged tips, points P, Q, R.
    ViewPointer* Pointer = nullptr;

    // Keyboard and the window's actions (varnok_keys.cpp; the keys are bound
    // in window_actions.cpp).
    void PressKeypad(TButton* key);
    bool CanTakeBackKey() const;
    void TakeBackKey();
    void StepTarget(int step);
    void ShowKeyList();
    WindowActionHandler* Actions = nullptr;
    KeyListWindow* KeyList = nullptr;

    // The transformation played as motion (varnok_motion.cpp).
    void PlayMotionClick(TObject* Sender);
    bool MotionPlaying() const;
    // Made on the first play; a child of the window.
    MotionPlayer* Motion = nullptr;
    // Plays the way back: from the matrix (after all steps of a chain) to the
    // identity, the last step first.
    void PlayMotionBackClick(TObject* Sender);
    // A chain of transformations (app/chain/chain_controller.h); a child of the window.
    ChainController* ChainPart = nullptr;
    // The 「途中式」 window's part (app/working/working_part.h); a child of the window.
    WorkingPart* Working = nullptr;
    // The matrices named by kind (app/named/named_part.h); a child of the window.
    NamedPart* Named = nullptr;
    // The 「演習」 mode (app/exercise/exercise_part.h); a child of the window.
    // Off, it changes nothing the window shows.
    ExercisePart* Exercises = nullptr;
    // The mode on (the open lesson's set, else a practice set) or off
    // (varnok_exercise.cpp).
    void ToggleExercises();
    // The mode on this set, from its first exercise, as a link asks
    // (a message where it cannot start).
    void StartExerciseSet(const exercise::ExerciseSet& set);
    // The set the share window's link carries (the mode's while it is on)
    // and the set whose completion codes it reads (the mode's, else the
    // open lesson's).
    std::optional<exercise::ExerciseSet> SetToShare() const;
    std::optional<exercise::ExerciseSet> SetOfCodes() const;
    // The worksheet (app/worksheet/worksheet.h): the views, the matrix and
    // the chosen working on A4, as a PDF or to a printer.
    std::unique_ptr<Worksheet> Sheet;
    // The switch between Japanese and English (app/language/): every
    // caption, title and list written again, the scene, undo and an open
    // lesson kept.
    std::unique_ptr<WindowLanguage> Language;
    void ApplyCaptions() override;
    // The layout's captions in the language spoken now (varnok_layout.cpp).
    void ApplyLayoutCaptions();
    void DrawViews(IVectorSink& source, IVectorSink& transformed,
                   const ViewPalette& palette) override;
    int ViewScale() const override { return st.ZahyoHaba; }
    void BtnDetailsClick(TObject* Sender);
    // The invariant lines the views draw: none while the box is off.
    std::span<const InvariantDirection> ShownInvariantLines() const;
    // Undo and redo (varnok_undo.cpp). A step is recorded after each commit
    // and each lesson scene; the start-up state is where undo stops.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    UndoHistory History;

    // Lesson files (varnok_lesson.cpp).
    // False: refused, with a message (shown from the event loop when deferred).
    bool OpenLessonFile(const QString& path, bool deferMessages = false);
    void OpenLessonDialog();
    void DropFiles(const QStringList& files);
    void SaveLessonDialog();
    bool CanAddScene() const;
    void AddSceneToLesson();
    bool HasLesson() const;
    void NextScene();
    void PreviousScene();
    void FirstScene();
    void LastScene();
    void ApplyScene(const lesson::Scene& scene);
    // A scene from a link: no lesson open any more, one step of undo.
    void OpenScene(const lesson::Scene& scene);
    std::optional<lesson::Scene> SceneOnScreen(QString* why) const;
    std::shared_ptr<OpenLesson> Lesson;
    int SceneNo = 0;
    // A lesson named on the command line, opened right after the activation
    // reset (which would otherwise wipe it); or a scene's link, likewise.
    QString StartLesson;
    QString StartLink;

    // What the page's parts are given of the window (varnok_page.cpp).
    PageHost ForPage();

    // Pictures of the views (varnok_pictures.cpp).
    BuhinChecked CheckedFigures() const;
    // Both views side by side with white between them, or the transformed
    // view alone, at the views' device pixels.
    QImage PictureImage(bool transformedOnly);
    // The repaint pass drawn as vectors, each view to its own sink.
    void DrawPictureViews(IVectorSink& first, IVectorSink& second, bool transformedOnly,
                          const ViewPalette& palette = kScreenPalette);
    std::string PictureSvg(bool transformedOnly);
    QString PictureDescription(bool transformedOnly) const;
    // Writes PNG, SVG or PDF by the name's extension; refuses any other with
    // a message. Returns the message shown, or an empty string.
    QString SavePictureAs(const QString& path, bool transformedOnly);
    void SavePictureClick(bool transformedOnly);
    void CopyPictureClick();

private:
    // The stored matrix (the step being entered, with a chain).
    Gyoretsu StateMatrix() const;
    // The matrix the transformed view shows: the frame's while the motion
    // plays, the stored one otherwise.
    Gyoretsu ShownMatrix() const;
    // The transformed view alone, drawn with m by the repaint pass's half,
    // and the points' images, drawn with `points`.
    void DrawTransformedView(const Gyoretsu& m, const Gyoretsu& points);
    // The matrix that takes the points to their images on the transformed
    // view: the shown one (the motion's frame while it plays); with a chain,
    // the step being entered.
    Gyoretsu PointImageMatrix() const;
    // The matrix the transformed view shows when no motion plays: the
    // product of a chain's steps, or the stored matrix.
    Gyoretsu DrawnMatrix() const;
    // The facts of the committed entries, after every commit.
    void ShowFacts();
    void GoToScene(int index);
    void ShowLessonTitle();
    bool RecordingSteps = false;  // off until the activation reset is done
    static TFont WindowFont();
    void CreateControls();
    void PlaceControls(double zoom);
    void ZoomStep(int percent);
    void ShowAtZoom(int percent);
    void CreateFactsControls();
    void PlaceFactsControls(double zoom);
    void BuildTargetTable();
    const EntryTarget* CurrentTarget() const;
    void SelectTarget(int n);
    void TextKey(const char* text);
    void AfterActivation();
    // What follows a change of the board that touched `touched`; `before`
    // is the board it replaced, for the labels that need writing.
    void Changed(const board::Board& before, unsigned touched, Step step);
    void ShowTexts(const board::Board& before);
    void ShowTarget(std::size_t index);
    WindowSnapshot Snapshot(bool sceneStep) const;
    void RecordStep(bool sceneStep);
    void RestoreSnapshot(const WindowSnapshot& s, bool withScene);
    bool WriteLessonFile(const QString& path, const lesson::Lesson& doc);
    void ShowDecimal(int from, int to, TLabel* EntryTarget::*label);

    board::Board board_;
    int zoom_ = 100;
    int fit_ = 100;
};

// The main window, stored before it is constructed.
extern TVarnok_Form* Varnok_Form;
// The application object of this process.
extern TApplication Application;
