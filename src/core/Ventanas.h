#pragma once
// Window placement rules that need no widget.

#include <QPoint>
#include <QSize>

// CentrarFormulario: the top-left corner that centres a child window of size
// ventana in the main window of size principal, 300 twips (20 pixels) above
// the middle; never above or left of the main window's origin.
QPoint posicionCentrada(const QSize& principal, const QSize& ventana);

// Twips to pixels at the program's reference 96 dpi (15 twips per pixel).
constexpr int twips(int t)
{
    return t / 15;
}
