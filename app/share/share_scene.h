#pragma once
#include <QString>
#include <optional>

class TVarnok_Form;

// 「この場面を共有…」: the share window for the scene on the screen (the
// committed texts, the boxes and whatever else a scene holds), made on first
// use as a child of the main window and brought to the front.
void ShowShareWindow(TVarnok_Form& form);

// The address the page itself was opened at, in the browser; none on the
// desktop, where the teacher gives it.
std::optional<QString> PageOwnAddress();
