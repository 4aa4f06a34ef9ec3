// The memory's side of the materials list: the button beside the circuit
// blocks that opens the screen "Relación de materiales", and the budget it
// brings back into box 25 on the user's yes.

#include "memory/frmMateriales.h"
#include "memory/frmMemoriaQt.h"

#include "core/Module1.h"
#include "memory/HojaCalculo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

void ExtensionMemoria::construirMateriales()
{
    m_botonMateriales = new QPushButton(tr("Materiales..."), m_tabBloques);
    m_botonMateriales->setObjectName(QStringLiteral("cmdMateriales"));
    m_botonMateriales->setToolTip(tr("Relación de materiales y presupuesto del cuadro de circuitos"));
    m_tabBloques->setCornerWidget(m_botonMateriales, Qt::TopLeftCorner);
    connect(m_botonMateriales, &QPushButton::clicked, this, [this] { abrirMateriales(); });
}

PantallaMateriales* ExtensionMemoria::abrirMateriales()
{
    comprobarGrid();
    if (!m_pantallaMateriales) {
        auto* ventana = new QWidget(m_formulario, Qt::Window);
        ventana->setObjectName(QStringLiteral("ventanaMateriales"));
        ventana->setWindowTitle(tr("Relación de materiales"));
        auto* l = new QVBoxLayout(ventana);
        l->setContentsMargins(6, 6, 6, 6);
        m_pantallaMateriales = new PantallaMateriales(ventana);
        l->addWidget(m_pantallaMateriales);
        m_pantallaMateriales->entrada = [this] { return entradaCortocircuito(); };
        // The box changes only here, after the screen's question.
        connect(m_pantallaMateriales, &PantallaMateriales::llevarPresupuesto, this,
                [this](const QString& texto) { setTxtMem(25, texto); });
        ventana->resize(1000, 720);
    }
    m_pantallaMateriales->idInstalacion = m_id;
    m_pantallaMateriales->titulo = HojaCalculo::leerTitulo(Module1::ConexionBD(), m_id);
    m_pantallaMateriales->actualizar();
    QWidget* ventana = m_pantallaMateriales->window();
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
    return m_pantallaMateriales;
}
