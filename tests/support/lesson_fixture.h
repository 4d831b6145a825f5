#pragma once
// A window fixture (FormFixture or one built on it) for the suites that open
// and save lessons and links: the messages the window shows are collected,
// its file dialogs answer what the test says, and a scene can be typed by
// clicks as a teacher would.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

#include "app/toolkit/checkbox.h"
#include "lesson/lesson.h"
#include "tests/support/form_fixture.h"
#include "tests/support/no_dialogs.h"

template <class Window = FormFixture>
class LessonFixture : public Window {
protected:
    void SetUp() override {
        Window::SetUp();
        SetMessageReporterForTesting([this](const QString& m) { messages << m; });
        SetFileDialogForTesting([this](bool save) {
            dialogs << save;
            return dialogAnswer;
        });
    }
    void TearDown() override {
        ForbidDialogs();
        Window::TearDown();
    }
    // The window closed and opened anew; the folder and what was collected
    // stay.
    void Restart() {
        TearDown();
        SetUp();
    }

    // Types a scene by clicks, as a teacher would, from a window as it opened.
    void TypeByClicks(const lesson::Scene& s) {
        this->Press("T1");
        for (int i = 0; i < 8; ++i) {
            const std::string& text = i < 4 ? s.curve[i] : s.matrix[i - 4];
            this->Press("CLR");
            const auto keys = lesson::KeysOf(text, i >= 4);
            ASSERT_TRUE(keys) << text;
            for (const std::string& k : *keys) this->Press(k);
            this->Press("決定");
        }
        TVarnok_Form& f = *this->form;
        TCheckBox* const boxes[] = {f.CBxBuhin1, f.CBxBuhin2, f.CBxBuhin3, f.CBxBuhin4,
                                    f.CBxInvariant};
        const bool wanted[] = {s.figures[0], s.figures[1], s.figures[2], s.figures[3], s.invariant};
        for (int k = 0; k < 5; ++k)
            if (boxes[k]->Checked() != wanted[k]) this->Click(boxes[k]);
    }

    // A file of the test's own folder with these bytes; its path.
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    QStringList messages;  // every message shown, in turn
    QList<bool> dialogs;   // every file dialog opened: true to save, false to open
    QString dialogAnswer;  // what every file dialog answers; empty: cancelled
};
