/*
 * Checks a window against its layout's minimum size and grabs it to a pixmap, then saves it when
 * VOLTRIX_CAPTURAS names a folder; the first failure goes into *motivo.
 */
#include "Capturas.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

bool guardarCaptura(QWidget* ventana, const QString& nombre, QString* motivo)
{
    // Pending events run first so the size check and the grab see the window as laid out.
    QApplication::processEvents();
    const QSize minimo = ventana->minimumSizeHint();
    if (ventana->width() < minimo.width() || ventana->height() < minimo.height()) {
        *motivo = nombre + QStringLiteral(": la ventana es menor que su contenido");
        return false;
    }
    const QPixmap foto = ventana->grab();
    if (foto.isNull()) {
        *motivo = nombre + QStringLiteral(": no se ha podido dibujar");
        return false;
    }
    const QString carpeta = qEnvironmentVariable("VOLTRIX_CAPTURAS");
    if (!carpeta.isEmpty() && !foto.save(QDir(carpeta).filePath(nombre))) {
        *motivo = nombre + QStringLiteral(": no se ha podido guardar");
        return false;
    }
    return true;
}
