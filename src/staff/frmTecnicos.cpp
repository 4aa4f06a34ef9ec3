/*
 * Shows and saves one qualified technician. Four boxes numbered 1 to 4 are built with the shared
 * helpers and the Opciones frame. cargar and datos move a Tecnico in and out, keeping its id in
 * m_id. Aceptar runs validarTecnico and stops after showing every fault; otherwise it saves with
 * guardarTecnico, emits guardado and accepts. Salir rejects without saving.
 */
#include "staff/frmTecnicos.h"

#include "core/Avisos.h"
#include "data/ErrorBT.h"
#include "staff/VentanasPersonalQt.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Personal;

frmTecnicos::frmTecnicos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTecnicos"));
    setWindowTitle(tr("Datos de Técnicos Titulados"));

    txtDatos[1] = nuevaCaja(100, tr("Máximo 100 caracteres"), QStringLiteral("txtDatos1"), this);
    txtDatos[2] = nuevaCaja(50, tr("Máximo 50 caracteres"), QStringLiteral("txtDatos2"), this);
    txtDatos[3] = nuevaCaja(15, tr("Máximo 15 caracteres"), QStringLiteral("txtDatos3"), this);
    txtDatos[4] = nuevaCaja(75, tr("Máximo 75 Caracteres"), QStringLiteral("txtDatos4"), this);
    // The name, title and college boxes can grow; the membership number gets a fixed width for 16
    // characters.
    txtDatos[1]->setMinimumWidth(anchoCaracteres(txtDatos[1], 40));
    txtDatos[2]->setMinimumWidth(anchoCaracteres(txtDatos[2], 30));
    txtDatos[3]->setFixedWidth(anchoCaracteres(txtDatos[3], 16));
    txtDatos[4]->setMinimumWidth(anchoCaracteres(txtDatos[4], 40));

    auto* formulario = new QFormLayout;
    formulario->addRow(tr("Nombre"), txtDatos[1]);
    formulario->addRow(tr("Título"), txtDatos[2]);
    formulario->addRow(tr("Nº Colegiado"), txtDatos[3]);
    formulario->addRow(tr("Colegio Oficial"), txtDatos[4]);

    QGroupBox* opciones = marcoOpciones(this, &cmdAceptar, &cmdSalir);

    auto* l = new QVBoxLayout(this);
    l->addLayout(formulario);
    l->addWidget(opciones);
    // The dialog keeps the size its layout asks for.
    l->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmTecnicos::Aceptar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTecnicos::cargar(const Tecnico& datos)
{
    m_id = datos.id;
    // Boxes and cajas share indices 1 to 4; index 0 is not used.
    for (int n = 1; n <= 4; ++n)
        txtDatos[n]->setText(datos.cajas[n]);
}

Tecnico frmTecnicos::datos() const
{
    Tecnico d;
    d.id = m_id;
    for (int n = 1; n <= 4; ++n)
        d.cajas[n] = txtDatos[n]->text();
    return d;
}

void frmTecnicos::Aceptar()
{
    Tecnico d = datos();
    const QStringList fallos = validarTecnico(d);
    for (const QString& f : fallos)
        avisos().mensaje(f, Mensajes::kError(), Icono::Exclamacion);
    // All faults are shown before the dialog stops, and nothing is saved when there is any.
    if (!fallos.isEmpty())
        return;
    QString error;
    // A storage error is logged in detail while the user sees a general message; the dialog stays
    // open with the typed data.
    if (!guardarTecnico(d, &error)) {
        RegistrarError({-1, error}, QStringLiteral("..."), QStringLiteral("frmTecnicos"),
                       QStringLiteral("cmdAceptar_Click"), 20, false);
        avisos().mensaje(tr("No se han podido guardar los datos del técnico. No se ha guardado "
                            "ningún cambio; el detalle está en el registro de errores."),
                         Mensajes::kError(), Icono::Critico);
        return;
    }
    m_id = d.id;
    // The signal goes out before accept(), so the list can reload and select the technician while
    // the dialog still exists.
    emit guardado(d.id);
    accept();
}
