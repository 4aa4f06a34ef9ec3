/*
 * Lays out the "Datos Comunes" tab in two columns: the holder and installer frames stacked on the
 * left, the installation's characteristics on the right. Numbered boxes come from crearCaja, so
 * the form owns their behaviour and the page only places them. The lists are created empty. The
 * one piece of logic the page keeps is the CUPS box's filter. It uses silencio to leave the form's
 * own writes alone, and small shared state to tell pasting from typing and to queue at most one
 * warning at a time.
 */
#include "installation/frmInstalacionesDatosComunes.h"

#include "core/Avisos.h"
#include "core/FiltroTexto.h"
#include "installation/ComprobarDatos.h"
#include "installation/frmInstalacionesControles.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using namespace ControlesInstalacion;

PaginaDatosComunes::PaginaDatosComunes(const std::function<QLineEdit*(int)>& crearCaja,
                                       const std::function<bool()>& silencio, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("paginaDatosComunes"));

    // Frame "Titular".
    auto* titular = new QGroupBox(tr("Titular"));
    auto* g = new QGridLayout(titular);
    // These four lists are the holder's cascade; the form's alElegir handlers refill each one from
    // the choice in the one before.
    cmbTerrit = crearLista(titular, "cmbTerrit", 10);
    cmbMunicipio = crearLista(titular, "cmbMunicipio", 10);
    cmbLocal = crearLista(titular, "cmbLocal", 10);
    cmbCalles1 = crearLista(titular, "cmbCalles1", 10);
    cmbCalles1->setToolTip(tr("Seleccione la calle de esta lista, o introduzca una nueva"));
    // Box 4 is laid over the street list so the street can be picked or typed; alElegirCalle
    // writes a chosen street back into this same box.
    cajaSobreLista(cmbCalles1, crearCaja(4));
    // A framed, centred label beside box 11, at least 20 pixels wide so it keeps its place when
    // empty.
    lblLetraNif11 = new QLabel;
    lblLetraNif11->setObjectName(QStringLiteral("lblLetraNif11"));
    lblLetraNif11->setMinimumWidth(20);
    lblLetraNif11->setFrameShape(QFrame::StyledPanel);
    lblLetraNif11->setAlignment(Qt::AlignCenter);
    g->addWidget(etiqueta(tr("Nombre/Razón Social")), 0, 0);
    // Spans columns 1 to 3. The grid has four columns (label, field, label, field), and the two
    // field columns stretch equally.
    g->addWidget(crearCaja(1), 0, 1, 1, 3);
    g->addWidget(etiqueta(tr("1º Apellido")), 1, 0);
    g->addWidget(crearCaja(2), 1, 1);
    g->addWidget(etiqueta(tr("2º Apellido")), 1, 2);
    g->addWidget(crearCaja(3), 1, 3);
    g->addWidget(etiqueta(tr("Territorio")), 2, 0);
    g->addWidget(cmbTerrit, 2, 1);
    g->addWidget(etiqueta(tr("Municipio")), 2, 2);
    g->addWidget(cmbMunicipio, 2, 3);
    g->addWidget(etiqueta(tr("Localidad")), 3, 0);
    g->addWidget(cmbLocal, 3, 1);
    g->addWidget(etiqueta(tr("C.P.")), 3, 2);
    g->addWidget(crearCaja(9), 3, 3);
    g->addWidget(etiqueta(tr("Domicilio")), 4, 0);
    g->addWidget(cmbCalles1, 4, 1);
    g->addWidget(etiqueta(tr("Portal")), 4, 2);
    g->addWidget(crearCaja(40), 4, 3);
    g->addWidget(etiqueta(tr("Teléfono")), 5, 0);
    QLineEdit* telefono = crearCaja(5);
    telefono->setToolTip(tr("9 Dígitos (prefijo + teléfono)"));
    g->addWidget(telefono, 5, 1);
    g->addWidget(etiqueta(tr("NIF / CIF")), 5, 2);
    g->addWidget(crearCaja(6), 5, 3);
    g->addWidget(etiqueta(tr("Representante")), 6, 0);
    g->addWidget(crearCaja(10), 6, 1, 1, 3);
    g->addWidget(etiqueta(tr("NIF(sin letra)")), 7, 0);
    // Box 11 and its label share one cell through fila, which adds no margins.
    g->addWidget(fila({crearCaja(11), lblLetraNif11}), 7, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    // Frame "Instalador".
    auto* instalador = new QGroupBox(tr("Instalador"));
    auto* gi = new QGridLayout(instalador);
    // anadirModalidad reads this list and adds the chosen modality's number to box 39, shown in
    // row 1.
    cmbModalidad = crearLista(instalador, "cmbModalidad", 16);
    Command3 = new QPushButton(tr("Añadir Modalidad"), instalador);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(tr("Seleccione una modalidad de la lista desplegable y ejecute este comando."));
    cmbInstalador = crearLista(instalador, "cmbInstalador", 16);
    gi->addWidget(etiqueta(tr("Lista de Modalidades")), 0, 0);
    gi->addWidget(cmbModalidad, 0, 1, 1, 3);
    gi->addWidget(Command3, 1, 1);
    gi->addWidget(etiqueta(tr("Modalidad")), 1, 2);
    gi->addWidget(crearCaja(39), 1, 3);
    gi->addWidget(etiqueta(tr("Nombre")), 2, 0);
    gi->addWidget(cmbInstalador, 2, 1, 1, 3);
    gi->setColumnStretch(1, 1);
    gi->setColumnStretch(3, 1);

    // Frame "Características de la Instalación".
    auto* car = new QGroupBox(tr("Características de la Instalación"));
    auto* gc = new QGridLayout(car);
    cmbTerrit2 = crearLista(car, "cmbTerrit2", 10);
    cmbMunicipio2 = crearLista(car, "cmbMunicipio2", 10);
    cmbLocal2 = crearLista(car, "cmbLocal2", 10);
    cmbCalles2 = crearLista(car, "cmbCalles2", 12);
    cmbCalles2->setToolTip(tr("Seleccione la calle de esta lista, o introduzca una nueva"));
    // Box 12 sits over the installation's street list, as box 4 does over the holder's.
    cajaSobreLista(cmbCalles2, crearCaja(12));
    cmbTipos = crearLista(car, "cmbTipos", 16);
    cmbSubTipos = crearLista(car, "cmbSubTipos", 16);
    // Hidden on the tab, yet alElegirFamilia and alElegirSubtipo still fill it and pick from it,
    // and alElegirDescripcion sets lblTipo from its choice.
    cmbDescripcion = crearLista(car, "cmbDescripcion");
    cmbDescripcion->hide();
    cmbUsos = crearLista(car, "cmbUsos", 12);
    cmbSuministradora = crearLista(car, "cmbSuministradora", 16);
    txtCUPS = new QLineEdit(car);
    txtCUPS->setObjectName(QStringLiteral("txtCUPS"));
    txtCUPS->setToolTip(tr("20 caracteres sin espacios ni guiones"));
    // Filtered as typed; a paste that is too long is cut and the user told.
    {
        // Shared between the filter and the deferred message, so only one warning is queued while
        // one is pending, even if the filter runs again before it shows.
        auto avisoPendiente = std::make_shared<bool>(false);
        // The box's text before this change (the box already holds the new
        // one while it is checked): more than one character more is a paste.
        auto anterior = std::make_shared<qsizetype>(0);
        txtCUPS->setValidator(new FiltroTexto(
            [this, silencio, avisoPendiente, anterior](const QString& t) {
                // The blank the form shows for a stored empty CUPS stays.
                if (silencio() || t.trimmed().isEmpty()) {
                    *anterior = t.trimmed().size();
                    return t;
                }
                bool cortado = false;
                // cortado reports whether filtrarCups dropped surplus characters; the warning is
                // considered only then.
                const QString f = FiltrosInstalacion::filtrarCups(t, &cortado);
                // If the previous text had 18 characters, typing one makes t 19, which is not a
                // paste. Pasting five makes it 23, which is more than 19, so it counts as pasted.
                const bool pegado = t.size() > *anterior + 1;
                *anterior = f.size();
                if (cortado && pegado && !*avisoPendiente) {
                    *avisoPendiente = true;
                    // The message waits for the event loop, so it opens after the filter returns
                    // rather than during the edit. The flag is cleared before it shows, so a later
                    // paste can warn again.
                    QTimer::singleShot(0, this, [avisoPendiente] {
                        *avisoPendiente = false;
                        avisos().mensaje(tr("El CUPS tiene %1 caracteres: se han quitado los que "
                                            "sobraban del texto pegado.")
                                             .arg(FiltrosInstalacion::kLongitudCups),
                                         tr("CUPS"), Icono::Exclamacion);
                    });
                }
                return f;
            },
            txtCUPS));
    }
    gc->addWidget(etiqueta(tr("Territorio")), 0, 0);
    gc->addWidget(cmbTerrit2, 0, 1);
    gc->addWidget(etiqueta(tr("Municipio")), 0, 2);
    gc->addWidget(cmbMunicipio2, 0, 3);
    gc->addWidget(etiqueta(tr("Localidad")), 1, 0);
    gc->addWidget(cmbLocal2, 1, 1);
    gc->addWidget(etiqueta(tr("C.P.")), 1, 2);
    gc->addWidget(crearCaja(20), 1, 3);
    gc->addWidget(etiqueta(tr("Emplazamiento")), 2, 0);
    gc->addWidget(cmbCalles2, 2, 1, 1, 3);
    {
        auto* w = new QWidget;
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        // QT_TRANSLATE_NOOP marks the titles under this class's context; tr() translates each one
        // when its label is made.
        const char* titulos[5] = {QT_TRANSLATE_NOOP("PaginaDatosComunes", "Portal"),
                                  QT_TRANSLATE_NOOP("PaginaDatosComunes", "Bis"),
                                  QT_TRANSLATE_NOOP("PaginaDatosComunes", "Escalera"),
                                  QT_TRANSLATE_NOOP("PaginaDatosComunes", "Piso"),
                                  QT_TRANSLATE_NOOP("PaginaDatosComunes", "Puerta")};
        for (int i = 0; i < 5; ++i) {
            h->addWidget(new QLabel(tr(titulos[i])));
            // Boxes 13 to 17, in order: Portal 13, Bis 14, Escalera 15, Piso 16, Puerta 17.
            QLineEdit* c = crearCaja(13 + i);
            c->setMaximumWidth(60);
            h->addWidget(c);
        }
        h->addStretch(1);
        gc->addWidget(w, 3, 1, 1, 3);
    }
    gc->addWidget(etiqueta(tr("Letra")), 4, 0);
    gc->addWidget(cmbTipos, 4, 1, 1, 3);
    gc->addWidget(etiqueta(tr("Tipos de Instalación")), 5, 0);
    gc->addWidget(cmbSubTipos, 5, 1, 1, 3);
    gc->addWidget(etiqueta(tr("Uso de la Instalación")), 6, 0);
    gc->addWidget(cmbUsos, 6, 1);
    // Box 21 spans the two right columns beside the use list.
    gc->addWidget(crearCaja(21), 6, 2, 1, 2);
    gc->addWidget(etiqueta(tr("Superficie")), 7, 0);
    {
        QLineEdit* sup = crearCaja(22);
        sup->setToolTip(tr("Número entero, sin decimales, máximo 5 dígitos"));
        sup->setMaximumWidth(80);
        auto* m2 = new QLabel(QStringLiteral("M") + QChar(178));
        m2->setObjectName(QStringLiteral("lblM2"));
        gc->addWidget(fila({sup, m2}, true), 7, 1);
    }
    {
        auto* tension = new QGroupBox(tr("Tensión (voltios)"));
        auto* h = new QHBoxLayout(tension);
        // The group keeps the three options exclusive with ids 0 to 2 in the order shown.
        // alElegirTension takes that id: it clears and locks box 23 for 0 and 1, and unlocks it
        // for 2 ("Otra").
        grupoTension = new QButtonGroup(this);
        const QString titulos[3] = {QStringLiteral("400/230"), QStringLiteral("230"), tr("Otra")};
        for (int i = 0; i < 3; ++i) {
            optTension[i] = new QRadioButton(titulos[i], tension);
            optTension[i]->setObjectName(QStringLiteral("optTension%1").arg(i));
            grupoTension->addButton(optTension[i], i);
            h->addWidget(optTension[i]);
        }
        QLineEdit* otra = crearCaja(23);
        otra->setMaximumWidth(60);
        // Starts read-only, which is the state alElegirTension sets for options 0 and 1.
        otra->setReadOnly(true);
        h->addWidget(otra);
        h->addStretch(1);
        // An empty label keeps column 0 aligned with the label column of the other rows.
        gc->addWidget(etiqueta(QString()), 8, 0);
        gc->addWidget(tension, 8, 1, 1, 3);
    }
    gc->addWidget(etiqueta(tr("Empresa Suministradora")), 9, 0);
    gc->addWidget(cmbSuministradora, 9, 1, 1, 3);
    gc->addWidget(etiqueta(tr("CUPS")), 10, 0);
    gc->addWidget(txtCUPS, 10, 1);
    gc->setColumnStretch(1, 1);
    gc->setColumnStretch(3, 1);
    // Row 11 takes the spare height, so the frame's rows stay packed at the top.
    gc->setRowStretch(11, 1);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(titular);
    izquierda->addWidget(instalador);
    // The stretch keeps the two left frames at the top when the right frame is taller.
    izquierda->addStretch(1);
    auto* h = new QHBoxLayout(this);
    // Both columns get stretch 1, so they share the width equally.
    h->addLayout(izquierda, 1);
    h->addWidget(car, 1);
}
