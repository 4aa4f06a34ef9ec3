/*
 * Builds and places the widgets that the staff and company windows share. Text boxes and hint rows
 * are created and parented here, and widths are measured in the box's own font. Windows are
 * positioned on the screen they are on, or closed through the MDI frame that holds them. The
 * functions keep no state; colocarJunto relies on centrarEnPantalla sizing and centring the window
 * first, so a centred position is in place whenever no side fits.
 */
#include "staff/VentanasPersonalQt.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

QLineEdit* nuevaCaja(int maximo, const QString& ayuda, const QString& nombre, QWidget* padre)
{
    auto* caja = new QLineEdit(padre);
    caja->setMaxLength(maximo);
    caja->setToolTip(ayuda);
    caja->setObjectName(nombre);
    return caja;
}

QWidget* conPista(QWidget* caja, const QString& pista, QWidget* padre)
{
    auto* fila = new QWidget(padre);
    auto* l = new QHBoxLayout(fila);
    l->setContentsMargins(0, 0, 0, 0);
    // The box moves under the row, so it is shown, hidden and deleted with the row, whatever
    // parent nuevaCaja gave it.
    caja->setParent(fila);
    l->addWidget(caja);
    auto* texto = new QLabel(pista, fila);
    texto->setEnabled(false); // a hint, drawn grey
    l->addWidget(texto);
    // The stretch keeps the box and the hint at their natural widths and gives any spare width to
    // the right.
    l->addStretch(1);
    return fila;
}

int anchoCaracteres(const QWidget* caja, int caracteres)
{
    // The width is the advance of that many zeros in the widget's font plus 16 pixels of room for
    // frame and margins; for 13 characters it is the width of "0000000000000" plus 16.
    return caja->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 16;
}

void centrarEnPantalla(QWidget* ventana)
{
    // Uses the window's own screen, falling back to the primary one; with neither, the window is
    // left where it is.
    QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla)
        return;
    // adjustSize comes first so that the frame size read below is the layout's size, not a stale
    // or default one.
    ventana->adjustSize();
    const QRect zona = pantalla->availableGeometry();
    QRect marco = ventana->frameGeometry();
    marco.moveCenter(zona.center());
    ventana->move(marco.topLeft());
}

void colocarJunto(QWidget* ventana, const QWidget* junto)
{
    // Centring first means every early return below, and the case where no side fits, still leaves
    // the window centred.
    centrarEnPantalla(ventana);
    QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    if (!pantalla || !junto || !junto->isVisible())
        return;
    const QRect zona = pantalla->availableGeometry();
    // The widget's rectangle in global coordinates, comparable with the screen's available area.
    const QRect evitar(junto->mapToGlobal(QPoint(0, 0)), junto->size());
    const QSize tam = ventana->frameGeometry().size();
    const int sep = 8;
    // The window lines up with the widget's top, clamped so it stays on screen. With a zone from 0
    // to 1079 and a window 500 high, the upper bound is 580, so a widget top of 700 gives y=580.
    // qMax keeps the bound valid when the window is taller than the zone.
    const int y = qBound(zona.top(), evitar.top(), qMax(zona.top(), zona.bottom() + 1 - tam.height()));
    const int x = qBound(zona.left(), evitar.left(), qMax(zona.left(), zona.right() + 1 - tam.width()));
    // Candidates are tried in this order: right, left, below, above, each 8 pixels from the
    // widget. The first whose whole rectangle lies inside the zone is used.
    const QPoint sitios[4] = {{evitar.right() + 1 + sep, y},
                              {evitar.left() - sep - tam.width(), y},
                              {x, evitar.bottom() + 1 + sep},
                              {x, evitar.top() - sep - tam.height()}};
    for (const QPoint& p : sitios) {
        if (zona.contains(QRect(p, tam))) {
            ventana->move(p);
            return;
        }
    }
}

void cerrarVentana(QWidget* ventana)
{
    // A window shown inside the main window sits in a QMdiSubWindow somewhere up its parent chain.
    // Closing that subwindow removes the frame as well.
    for (QWidget* w = ventana->parentWidget(); w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            sub->close();
            return;
        }
    }
    ventana->close();
}

QGroupBox* marcoOpciones(QWidget* padre, QPushButton** aceptar, QPushButton** salir)
{
    auto* opciones = new QGroupBox(QCoreApplication::translate("VentanasPersonal", "Opciones"), padre);
    auto* lo = new QHBoxLayout(opciones);
    *aceptar = new QPushButton(QCoreApplication::translate("VentanasPersonal", "&Aceptar"), opciones);
    (*aceptar)->setObjectName(QStringLiteral("cmdAceptar"));
    (*aceptar)->setToolTip(
        QCoreApplication::translate("VentanasPersonal", "Acepta los cambios y cierra la ventana actual"));
    *salir = new QPushButton(QCoreApplication::translate("VentanasPersonal", "&Salir"), opciones);
    (*salir)->setObjectName(QStringLiteral("cmdSalir"));
    (*salir)->setToolTip(QCoreApplication::translate("VentanasPersonal", "Cierra la ventan actual"));
    // With autoDefault off, neither button becomes the dialog's default on focus, so Enter in a
    // box does not press Aceptar.
    for (QPushButton* b : {*aceptar, *salir})
        b->setAutoDefault(false);
    lo->addStretch(1);
    lo->addWidget(*aceptar);
    lo->addWidget(*salir);
    return opciones;
}
