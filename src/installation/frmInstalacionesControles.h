#pragma once
// The pieces the installation form's tabs are built from: lists filled
// without running their handlers, right-aligned labels, rows of widgets and
// the sizes of the buildings grid.

#include "installation/ListasReferencia.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QWidget;

namespace ControlesInstalacion {

// Height of the buildings grid's rows and of the controls beside them.
inline constexpr int kAltoFila = 24;

// Widths of the buildings grid: 525 twips per description cell and 1000 for
// the power, widened for the screen font so that a short word and the power
// header fit.
int anchoCeldaPiso(const QFont& fuente);
int anchoPotenciaPiso(const QFont& fuente);

// Replaces the entries of a list; it ends without selection and no handler
// runs. The drop-down is made wide enough for its longest entry.
void rellenar(QComboBox* combo, const Lista& lista);
// A list of fixed texts, numbered from 1 (numerada) or from 0.
Lista listaFija(const QStringList& textos, bool numerada);
// The number of the chosen entry; nullopt without a choice.
std::optional<qint64> numeroElegido(const QComboBox* c);

QComboBox* crearLista(QWidget* padre, const char* nombre, int caracteres = 16);
QLabel* etiqueta(const QString& texto, QWidget* padre = nullptr);
// A widget holding a row of widgets without margins.
QWidget* fila(std::initializer_list<QWidget*> widgets, bool estirar = false);
// Keeps caja over the text field of lista, so that the user can pick from
// the list (its arrow) or type freely (the box).
void cajaSobreLista(QComboBox* lista, QLineEdit* caja);

} // namespace ControlesInstalacion
