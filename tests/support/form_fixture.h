#pragma once
// A real main window on the offscreen platform, created the way the program
// creates it and shown (which runs the activation reset), with helpers that
// press its controls the way a user does: by mouse clicks on the widgets.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>

#include "app/toolkit/checkbox.h"
#include "app/toolkit/label.h"
#include "app/toolkit/speedbutton.h"
#include "app/window/varnok_form.h"

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<TApplication>();
        app->CreateForm(Varnok_Form);
        form = Varnok_Form;
        form->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        app.reset();
        Varnok_Form = nullptr;
    }

    static void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // A check box is clicked on its box, as a user does.
    static void Click(TCheckBox* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(7, w->height() / 2));
    }

    // Presses a control by its caption: a key ("0" to "9", "-", "Sin", "Cos",
    // "√", "／", "CLR", "決定") or a target ("T1" to "T8").
    void Press(const std::string& what) {
        TVarnok_Form& f = *form;
        if (what.size() == 2 && what[0] == 'T') {
            Click(f.Taisyo[static_cast<std::size_t>(what[1] - '1')].Button);
            return;
        }
        TButton* const digits[] = {f.Btn00, f.Btn01, f.Btn02, f.Btn03, f.Btn04,
                                   f.Btn05, f.Btn06, f.Btn07, f.Btn08, f.Btn09};
        if (what.size() == 1 && what[0] >= '0' && what[0] <= '9') return Click(digits[what[0] - '0']);
        if (what == "-") return Click(f.BtnMinus);
        if (what == "Sin") return Click(f.BtnSin);
        if (what == "Cos") return Click(f.BtnCos);
        if (what == "√") return Click(f.BtnRoot);
        if (what == "／") return Click(f.BtnWaru);
        if (what == "CLR") return Click(f.BtnCLR);
        if (what == "決定") return Click(f.BtnKettei);
        FAIL() << "no control " << what;
    }
    // Presses every space-separated token in turn.
    void Type(const std::string& keys) {
        std::size_t i = 0;
        while (i < keys.size()) {
            const std::size_t j = std::min(keys.find(' ', i), keys.size());
            if (j > i) Press(keys.substr(i, j - i));
            i = j + 1;
        }
    }

    // The number (1 to 8) of the one target button that is down and red, or
    // 0 when that is not exactly one button with all others up and maroon.
    int Highlighted() const {
        int found = 0;
        for (int n = 1; n <= 8; ++n) {
            const TSpeedButton* b = form->Taisyo[static_cast<std::size_t>(n - 1)].Button;
            const bool on = b->Down() && b->FontColor() == clRed;
            const bool off = !b->Down() && b->FontColor() == clMaroon;
            if (on && found == 0)
                found = n;
            else if (!off)
                return 0;
        }
        return found;
    }

    std::unique_ptr<TApplication> app;
    TVarnok_Form* form = nullptr;
};
