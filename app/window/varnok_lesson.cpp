// Lesson files in the window: open (dialog, drop, command line), apply a
// scene as the keypad would, step through the scenes, save and add scenes.
#include "app/window/varnok_lesson.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include "app/language/window_language.h"
#include "app/pointer/view_pointer.h"
#include "app/toolkit/filedialog.h"
#include "app/toolkit/message.h"
#include "app/window/scene_link_opening.h"
#include "app/window/varnok_form.h"

namespace {

// The open and save dialogs share this filter. SaveLessonDialog still adds the ending itself when
// the chosen name lacks it.
QString LessonFilter() { return QCoreApplication::translate("Lesson", "授業ファイル (*.ichiji)"); }

QString Utf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

// A null lesson gives the bare title. With a lesson, scene must be a valid index, because the
// caption is read without a range check. The number shown counts from one: scene 0 of 3 reads
// (1/3).
QString LessonTitle(const OpenLesson* open, int scene) {
    QString title = QCoreApplication::translate("Lesson", "一次変換");
    if (!open) return title;
    const lesson::Lesson& doc = open->Doc;
    const algebra::Language language = CurrentLanguage();
    title += QStringLiteral(" — ") + Utf8(doc.TitleIn(language)) +
             QStringLiteral(" (%1/%2)").arg(scene + 1).arg(doc.scenes.size());
    const std::string& caption = doc.scenes[static_cast<std::size_t>(scene)].CaptionIn(language);
    if (!caption.empty()) title += QStringLiteral(" ") + Utf8(caption);
    return title;
}

void TVarnok_Form::ShowLessonTitle() { SetCaption(LessonTitle(Lesson.get(), SceneNo)); }

bool TVarnok_Form::HasLesson() const { return Lesson != nullptr; }

// ---- opening ---------------------------------------------------------------

bool TVarnok_Form::OpenLessonFile(const QString& path, bool deferMessages) {
    const QString name = QDir::toNativeSeparators(path);
    // The one way out for a file that cannot be used: it tells the user and returns false, so each
    // check below can return its result directly. Lesson is set only after the last check, so a
    // refused file leaves the open lesson and the board as they were.
    auto refuse = [&](const QString& why) {
        const QString text =
            QCoreApplication::translate("Lesson", "「%1」は授業ファイルとして開けません。\n%2")
                .arg(name, why);
        // At start-up the window is still being shown: the box comes once it is up.
        if (deferMessages) {
            // The text is captured by value, since this call has returned by the time the timer
            // fires. With the window as context object, the call is dropped if the window goes
            // first.
            QTimer::singleShot(0, this, [this, text] { ShowMessage(this, text); });
        } else {
            ShowMessage(this, text);
        }
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QCoreApplication::translate("Lesson", "読み込めません: ") +
                      file.errorString());
    // One byte more than allowed is enough to know it is too big.
    const QByteArray bytes = file.read(static_cast<qint64>(lesson::kMaxBytes) + 1);
    // An empty array from read() can mean an empty file as well as a failure, so the file itself
    // is asked which it was.
    if (file.error() != QFileDevice::NoError)
        return refuse(QCoreApplication::translate("Lesson", "読み込めません: ") +
                      file.errorString());
    const lesson::ReadResult read = lesson::ReadLesson(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!read.lesson) return refuse(Utf8(read.error));
    // A new object, not a change to the present one: the undo snapshots share the old lesson by
    // pointer and must still find it there.
    auto open = std::make_shared<OpenLesson>();
    open->Path = QFileInfo(path).absoluteFilePath();
    open->Doc = *read.lesson;
    Lesson = std::move(open);
    // Lesson has to be set before this, as GoToScene reads its scenes and records it with the undo
    // step.
    GoToScene(0);
    return true;
}

// The result of OpenLessonFile can be ignored here, because it shows its own message on failure.
void TVarnok_Form::OpenLessonDialog() {
    OpenFileThen(this, QCoreApplication::translate("Lesson", "授業ファイルを開く"), LessonFilter(),
                 [this](const QString& path) { OpenLessonFile(path); });
}

void TVarnok_Form::DropFiles(const QStringList& files) {
    // One lesson at a time: the first file dropped.
    if (!files.isEmpty()) OpenLessonFile(files.front());
}

// ---- scenes ----------------------------------------------------------------

void TVarnok_Form::ApplyScene(const lesson::Scene& scene) {
    // The scene as the keypad would give it (board::FromScene): an entry in
    // progress gives way to it, a drag too. The step is the caller's.
    if (Pointer) Pointer->GiveUp();
    board::Board next = board::FromScene(scene);
    next.Last = board_.Last;  // what an entry goes back to is the step's
    Apply(std::move(next), Step::None);
}

// Ties the general opener to this window: a scene ends in OpenScene, an exercise set in
// StartExerciseSet. The callbacks hold the form by reference, so it must outlive them.
bool OpenSceneLink(TVarnok_Form& form, const QString& link, bool deferMessages) {
    return OpenSceneLink(
        form, link, deferMessages, [&form](const lesson::Scene& scene) { form.OpenScene(scene); },
        [&form](const exercise::ExerciseSet& set) { form.StartExerciseSet(set); });
}

void TVarnok_Form::OpenScene(const lesson::Scene& scene) {
    // A single scene belongs to no lesson, so stepping and adding scenes do nothing afterwards.
    // This is cleared before RecordStep, so that the snapshot holds no lesson either; undoing the
    // step brings back the earlier one.
    Lesson = nullptr;
    SceneNo = 0;
    ApplyScene(scene);
    ShowLessonTitle();
    RecordStep(true);
}

void TVarnok_Form::GoToScene(int index) {
    // With no lesson or an index out of range nothing happens and no step is recorded. FirstScene
    // relies on this and calls without a check of its own.
    if (!Lesson || index < 0 || index >= static_cast<int>(Lesson->Doc.scenes.size())) return;
    // Set before the title and the undo step, which both read it.
    SceneNo = index;
    ApplyScene(Lesson->Doc.scenes[static_cast<std::size_t>(index)]);
    ShowLessonTitle();
    RecordStep(true);
}

void TVarnok_Form::NextScene() {
    if (Lesson && SceneNo + 1 < static_cast<int>(Lesson->Doc.scenes.size())) GoToScene(SceneNo + 1);
}
void TVarnok_Form::PreviousScene() {
    if (Lesson && SceneNo > 0) GoToScene(SceneNo - 1);
}
void TVarnok_Form::FirstScene() { GoToScene(0); }
void TVarnok_Form::LastScene() {
    // The lesson is checked here because its size is read before GoToScene can check it. An empty
    // list would give -1, which GoToScene turns away.
    if (Lesson) GoToScene(static_cast<int>(Lesson->Doc.scenes.size()) - 1);
}

// ---- saving ----------------------------------------------------------------

std::optional<lesson::Scene> TVarnok_Form::SceneOnScreen(QString* why) const {
    std::string reason;
    std::optional<lesson::Scene> scene = board::ToScene(board_, &reason);
    // The reason is written only on failure, and then without a null check, so callers must pass a
    // real string.
    if (!scene) *why = Utf8(reason);
    return scene;
}

bool TVarnok_Form::WriteLessonFile(const QString& path, const lesson::Lesson& doc) {
    // Through a save file: the old file stays whole until the new one is.
    QSaveFile file(path);
    const std::string text = lesson::WriteLesson(doc);
    // The steps run in order and stop at the first failure, so commit() is reached only when every
    // byte was taken. Without it the save file throws away what it wrote and the old file remains.
    const bool ok = file.open(QIODevice::WriteOnly) &&
                    file.write(text.data(), static_cast<qint64>(text.size())) ==
                        static_cast<qint64>(text.size()) &&
                    file.commit();
    if (!ok)
        ShowMessage(this, QCoreApplication::translate("Lesson", "「%1」に保存できません。\n%2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    return ok;
}

void TVarnok_Form::SaveLessonDialog() {
    QString why;
    // Taken before the dialog opens, so a board that cannot be a scene is reported before a name
    // is asked for.
    const std::optional<lesson::Scene> scene = SceneOnScreen(&why);
    if (!scene) {
        ShowMessage(this, why);
        return;
    }
    QString path = SaveFileDialog(
        this, QCoreApplication::translate("Lesson", "授業ファイルとして保存"), LessonFilter());
    if (path.isEmpty()) return;
    // Any letter case of the ending counts: a.ICHIJI stays as it is, while a.txt becomes
    // a.txt.ichiji.
    if (!path.endsWith(QStringLiteral(".ichiji"), Qt::CaseInsensitive))
        path += QStringLiteral(".ichiji");
    auto saved = std::make_shared<OpenLesson>();
    saved->Path = QFileInfo(path).absoluteFilePath();
    // Only the last ending is dropped for the title: 1.2.ichiji gives 1.2.
    saved->Doc.title = QFileInfo(path).completeBaseName().left(lesson::kMaxTitle).toStdString();
    saved->Doc.scenes = {*scene};
    // Written before the window's lesson changes, so a failed save leaves the open one in place.
    if (!WriteLessonFile(saved->Path, saved->Doc)) return;
    OfferSavedFile(saved->Path);
    // The saved lesson is the one open now: the next scenes can be added to it.
    Lesson = std::move(saved);
    // The board already shows this scene, so only the number and the title need to follow.
    SceneNo = 0;
    ShowLessonTitle();
}

bool TVarnok_Form::CanAddScene() const {
    return Lesson && Lesson->Doc.scenes.size() < lesson::kMaxScenes;
}

void TVarnok_Form::AddSceneToLesson() {
    if (!CanAddScene()) return;
    QString why;
    const std::optional<lesson::Scene> scene = SceneOnScreen(&why);
    if (!scene) {
        ShowMessage(this, why);
        return;
    }
    // The scene is added to a copy, which replaces the open lesson only once it is on disk. If
    // writing fails, the lesson in memory has no scene that the file lacks.
    lesson::Lesson longer = Lesson->Doc;
    longer.scenes.push_back(*scene);
    if (!WriteLessonFile(Lesson->Path, longer)) return;
    OfferSavedFile(Lesson->Path);
    // Changed in place, so undo snapshots sharing this lesson see the longer one too. Their scene
    // numbers still fit, because the new scene goes at the end.
    Lesson->Doc = std::move(longer);
    SceneNo = static_cast<int>(Lesson->Doc.scenes.size()) - 1;
    ShowLessonTitle();
}
