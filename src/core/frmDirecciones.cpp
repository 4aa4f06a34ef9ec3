/*
 * Builds the addresses window, one labelled box per address with "&Aceptar" and "&Cancelar". The
 * constructor reads the stored values through Direcciones::leer and puts them in the boxes.
 * Aceptar gathers the six texts in the order of Direcciones::Valores, lets Direcciones::guardar
 * check and store them, and on refusal shows the message and selects the box named by the failing
 * field. The window closes only after a successful save or on "&Cancelar".
 */
#include "core/frmDirecciones.h"

#include "core/Avisos.h"
#include "core/Direcciones.h"
#include "core/Module1.h"
#include "data/ErrorBT.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

frmDirecciones::frmDirecciones(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Direcciones"));
    auto* rejilla = new QGridLayout;
    // Labels, object names and the values below share one index order, which must stay that of
    // Direcciones::Valores.
    const QString etiquetas[kDirecciones] = {tr("Servidor de actualizaciones:"),
                                             tr("Dirección de tramitación:"),
                                             tr("Requisitos:"),
                                             tr("Tipos de locales:"),
                                             tr("Web de Industria:"),
                                             tr("Actualización de Programa:")};
    const char* nombres[kDirecciones] = {"txtActualizacion", "txtTramitacion",  "txtRequisitos",
                                         "txtTiposLocales",  "txtWebIndustria", "txtActualizacionPrograma"};
    for (int i = 0; i < kDirecciones; ++i) {
        txtDireccion[i] = new QLineEdit(this);
        txtDireccion[i]->setObjectName(QLatin1String(nombres[i]));
        txtDireccion[i]->setMinimumWidth(480);
        rejilla->addWidget(new QLabel(etiquetas[i], this), i, 0);
        rejilla->addWidget(txtDireccion[i], i, 1);
    }
    cmdAceptar = new QPushButton(tr("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(tr("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(botones);
    // The window stays open when an address is refused, so the user can correct it.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (Aceptar())
            cerrar();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, &frmDirecciones::cerrar);

    Direcciones::Valores v;
    QString error;
    // A read failure is logged with a generic error code, and the boxes are still filled from v.
    if (!Direcciones::leer(Module1::ConexionBD(), &v, &error))
        RegistrarError({-2147467259, error}, error, QStringLiteral("frmDirecciones"),
                       QStringLiteral("Form_Load"), 10, true);
    const QString valores[kDirecciones] = {v.actualizacion, v.tramitacion,  v.requisitos,
                                           v.tiposLocales,  v.webIndustria, v.actualizacionPrograma};
    for (int i = 0; i < kDirecciones; ++i) {
        txtDireccion[i]->setText(valores[i]);
        txtDireccion[i]->setCursorPosition(0); // the host first
    }
}

bool frmDirecciones::Aceptar()
{
    // Positional: box i becomes the i-th member of Direcciones::Valores.
    Direcciones::Valores v{txtDireccion[0]->text(), txtDireccion[1]->text(), txtDireccion[2]->text(),
                           txtDireccion[3]->text(), txtDireccion[4]->text(), txtDireccion[5]->text()};
    QString error;
    // Stays -1 unless guardar names the refused box.
    int campo = -1;
    if (Direcciones::guardar(Module1::ConexionBD(), v, &error, &campo))
        return true;
    avisos().mensaje(error, tr("Direcciones"), Icono::Exclamacion);
    if (campo >= 0) {
        // The refused box gets the focus and its whole text is selected, ready to be typed over.
        txtDireccion[campo]->setFocus();
        txtDireccion[campo]->selectAll();
    }
    return false;
}

void frmDirecciones::cerrar()
{
    // Only the direct parent is checked for an MDI frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}
