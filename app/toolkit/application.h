#pragma once
#include <QApplication>
#include <QWidget>
#include <new>

#include "app/toolkit/event.h"

// The application object: owns the main window and runs the message loop.
// Expects a QApplication to exist (main creates it).
class TApplication {
public:
    TApplication() = default;
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Font substitutions and application-wide settings.
    void Initialize();

    // Allocates the window, stores it in ref, and only then constructs it;
    // fires its OnCreate once all its controls exist. The first window created
    // is the main window, owned by the application.
    template <class T>
    void CreateForm(T*& ref) {
        void* memory = ::operator new(sizeof(T));
        ref = static_cast<T*>(memory);
        T* form = nullptr;
        try {
            form = new (memory) T();
        } catch (...) {
            ::operator delete(memory);
            ref = nullptr;
            throw;
        }
        if (!mainForm_) mainForm_ = form;
        RunGuarded(form->OnCreate, form);
    }

    // Shows the main window and dispatches events until Terminate or until
    // the main window is closed.
    int Run();
    void Terminate();
    // Destroys the main window and with it all its controls.
    void DestroyForms();

    QWidget* MainForm() const { return mainForm_; }

private:
    QWidget* mainForm_ = nullptr;
};

// Registers the substitutes for the named desktop faces.
void RegisterFontSubstitutions();
