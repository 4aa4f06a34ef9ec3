#pragma once
// Small pieces shared by the staff and company windows.

#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// A text box with its maximum length, tool tip and object name.
QLineEdit* nuevaCaja(int maximo, const QString& ayuda, const QString& nombre, QWidget* padre);
// The box followed by a hint text ("Formato 99/CCBT/9999") on one row.
QWidget* conPista(QWidget* caja, const QString& pista, QWidget* padre);
// A width for a box that holds about this many characters.
int anchoCaracteres(const QWidget* caja, int caracteres);
// Places a dialog in the middle of the screen.
void centrarEnPantalla(QWidget* ventana);
// Places the window beside the widget junto (right, left, below or above,
// whichever fits the screen first), so that it does not hide it; centred on
// the screen when none fits.
void colocarJunto(QWidget* ventana, const QWidget* junto);
// Closes a window shown inside the main window (its frame with it) or on its own.
void cerrarVentana(QWidget* ventana);
// The "Opciones" frame of the detail dialogs with its "&Aceptar" and "&Salir"
// buttons (object names cmdAceptar and cmdSalir), right-aligned.
QGroupBox* marcoOpciones(QWidget* padre, QPushButton** aceptar, QPushButton** salir);
