/*
 * Places a child window in the middle of the main window, 20 pixels up, never at a negative
 * coordinate.
 */
#include "core/Ventanas.h"

#include <algorithm>

QPoint posicionCentrada(const QSize& principal, const QSize& ventana)
{
    const int x = principal.width() / 2 - ventana.width() / 2;
    const int y = principal.height() / 2 - ventana.height() / 2 - twips(300);
    return {std::max(0, x), std::max(0, y)};
}
