#pragma once
// Pictures of windows for the documentation: every capture test draws its
// window, checks that it is at least the size its layout asks for, and saves
// the picture in $VOLTRIX_CAPTURAS when that folder is set.

#include <QString>

class QWidget;

// Returns false with the reason in *motivo when the window is smaller than
// its layout's minimum or its picture cannot be drawn or saved.
bool guardarCaptura(QWidget* ventana, const QString& nombre, QString* motivo);
