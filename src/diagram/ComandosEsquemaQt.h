#pragma once
// Opening the diagram designer and the circuit viewer from other windows.

#include <QByteArray>
#include <optional>

class QWidget;

namespace Esquema {

// "&Crear" (archivo empty) and "&Editar" (the stored drawing, with the
// title-block state of Memoria.Recuadro): opens the designer modal on
// installation id. Returns the bitmap stored when the user saved, nullopt
// when nothing was saved.
std::optional<QByteArray> abrirDisenador(QWidget* padre, int id, bool editar);

// The circuit viewer; returns the picture bytes assigned to the installation,
// nullopt when none was.
std::optional<QByteArray> abrirVisor(QWidget* padre, int id, QString* nombre);

} // namespace Esquema
