/*
 * Shows and saves the company data. The four boxes are filled from Empresa::leerAjustes on
 * construction, and the language combo starts at the current default. Aceptar saves the boxes with
 * Empresa::guardar, stores the chosen language only when it differs from the default, and closes
 * the window through cerrarVentana. A failure logs, warns and leaves the window open. Salir and
 * Escape close the window without saving.
 */
#include "staff/frmEmpresa.h"

#include "core/Avisos.h"
#include "core/IdiomaDocumento.h"
#include "data/ErrorBT.h"
#include "staff/Empresa.h"
#include "staff/VentanasPersonalQt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmEmpresa::frmEmpresa(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Datos de la Empresa"));

    // Boxes here are indexed from 0, the same positions as Empresa::Datos uses for loading and
    // saving.
    txtDatos[0] = nuevaCaja(44, tr("Máximo 44 caracteres"), QStringLiteral("txtDatos0"), this);
    txtDatos[1] = nuevaCaja(50, tr("Máximo 50 caracteres"), QStringLiteral("txtDatos1"), this);
    txtDatos[2] = nuevaCaja(50, tr("Máximo 50 caracteres"), QStringLiteral("txtDatos2"), this);
    txtDatos[3] = nuevaCaja(12, tr("Máximo 11 caracteres"), QStringLiteral("txtDatos3"), this);
    // The three name boxes share one minimum width.
    for (int i = 0; i < 3; ++i)
        txtDatos[i]->setMinimumWidth(anchoCaracteres(txtDatos[i], 36));
    txtDatos[3]->setFixedWidth(anchoCaracteres(txtDatos[3], 13));

    auto* formulario = new QFormLayout;
    formulario->addRow(tr("Nombre/Razón Social"), txtDatos[0]);
    formulario->addRow(tr("Primer Apellido"), txtDatos[1]);
    formulario->addRow(tr("Segundo Apellido"), txtDatos[2]);
    formulario->addRow(tr("Nº Empresa"), conPista(txtDatos[3], tr("Formato 99/EIBT/9999"), this));
    // The language the print preview proposes for documents.
    cmbIdiomaDocumentos = new QComboBox(this);
    cmbIdiomaDocumentos->setObjectName(QStringLiteral("cmbIdiomaDocumentos"));
    cmbIdiomaDocumentos->addItem(tr("Castellano"), QStringLiteral("es"));
    cmbIdiomaDocumentos->addItem(tr("Euskera"), QStringLiteral("eu"));
    cmbIdiomaDocumentos->addItem(tr("Bilingüe (euskera y castellano)"), QStringLiteral("bi"));
    cmbIdiomaDocumentos->setToolTip(tr("Idioma en que se proponen los documentos impresos"));
    // findData gives -1 when the default's code is not es, eu or bi, leaving the combo with no
    // selection.
    cmbIdiomaDocumentos->setCurrentIndex(
        cmbIdiomaDocumentos->findData(IdiomaDocumento::codigo(IdiomaDocumento::predeterminado())));
    formulario->addRow(tr("Idioma de los documentos"), cmbIdiomaDocumentos);

    cmdAceptar = new QPushButton(tr("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setToolTip(tr("Acepta los cambios realizados"));
    cmdSalir = new QPushButton(tr("&Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setToolTip(tr("Cierra la ventana actual"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdSalir);

    auto* l = new QVBoxLayout(this);
    l->addLayout(formulario);
    l->addSpacing(8);
    l->addStretch(1);
    l->addLayout(botones);

    const Empresa::Datos datos = Empresa::leerAjustes();
    // Boxes are filled by position, and the loop is bounded by Datos's size, which must not exceed
    // the four boxes.
    for (std::size_t i = 0; i < datos.size(); ++i)
        txtDatos[i]->setText(datos[i]);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmEmpresa::Aceptar);
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cerrarVentana(this); });
}

void frmEmpresa::Aceptar()
{
    Empresa::Datos datos;
    for (std::size_t i = 0; i < datos.size(); ++i)
        datos[i] = txtDatos[i]->text();
    QString error, detalle;
    int numero = 0;
    // On failure, numero and detalle go to the error log and only error is shown to the user.
    if (!Empresa::guardar(datos, &error, &detalle, &numero)) {
        RegistrarError({numero, detalle}, QStringLiteral("..."), QStringLiteral("frmEmpresa"),
                       QStringLiteral("Command1_Click"), 10, false);
        avisos().mensaje(error, tr("Error"), Icono::Critico);
        return;
    }
    // porCodigo may find no language, for instance when nothing is selected; the language is then
    // left alone.
    const auto idioma = IdiomaDocumento::porCodigo(cmbIdiomaDocumentos->currentData().toString());
    // The language is written only when it changes.
    if (idioma && *idioma != IdiomaDocumento::predeterminado() &&
        !IdiomaDocumento::guardarPredeterminado(*idioma, &error)) {
        RegistrarError({75, error}, QStringLiteral("..."), QStringLiteral("frmEmpresa"),
                       QStringLiteral("Command1_Click"), 20, false);
        avisos().mensaje(tr("Los datos de la empresa se han guardado, pero no el idioma de los "
                            "documentos: %1")
                             .arg(error),
                         QStringLiteral("Error"), Icono::Critico);
        // The company data is already saved at this point, but the window stays open so the
        // language can be tried again.
        return;
    }
    cerrarVentana(this);
}

void frmEmpresa::keyPressEvent(QKeyEvent* evento)
{
    // Escape is "&Salir".
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        // click() emits clicked, so Escape goes through the same close as the button; Escape with
        // a modifier goes to the base class.
        cmdSalir->click();
        return;
    }
    QWidget::keyPressEvent(evento);
}
