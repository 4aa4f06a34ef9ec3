/*
 * Shows the active installers or technicians and opens their detail dialogs. cargarlista picks the
 * kind and lists the names, storing each person's id in the item under Qt::UserRole. Añadir and
 * Modificar open frmDatosEmpleados or frmTecnicos according to m_tipo; the dialog is
 * application-modal, placed beside the list and deleted on close. Its guardado signal reloads the
 * list, reselects the saved id and announces the change through CambiosPersonal. Eliminar
 * confirms, deactivates and reloads. Read and save failures are logged without a message to the
 * user.
 */
#include "staff/frmInstaladores.h"

#include "core/Avisos.h"
#include "data/ErrorBT.h"
#include "staff/CambiosPersonal.h"
#include "staff/VentanasPersonalQt.h"
#include "staff/frmDatosEmpleados.h"
#include "staff/frmTecnicos.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Personal;

namespace {
const QString kModulo = QStringLiteral("frmInstaladores");

// A handler's failure: logged quietly, as the list commands do.
void registrar(const QString& descripcion, const QString& procedimiento, int paso)
{
    // Every failure here is logged under this module with number -1.
    RegistrarError({-1, descripcion}, QStringLiteral("..."), kModulo, procedimiento, paso, false);
}
} // namespace

frmInstaladores::frmInstaladores(QWidget* parent) : QWidget(parent)
{
    lstEmpleados = new QListWidget(this);
    lstEmpleados->setObjectName(QStringLiteral("lstEmpleados"));
    // Room for about 40 characters across and 260 pixels down.
    lstEmpleados->setMinimumSize(anchoCaracteres(lstEmpleados, 40), 260);
    lstEmpleados->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* opciones = new QGroupBox(tr("Opciones"), this);
    auto* lo = new QVBoxLayout(opciones);
    // Each button is added to the group's vertical layout in call order, with autoDefault off.
    auto boton = [opciones, lo](const QString& texto, const QString& ayuda, const QString& nombre) {
        auto* b = new QPushButton(texto, opciones);
        b->setToolTip(ayuda);
        b->setObjectName(nombre);
        b->setAutoDefault(false);
        lo->addWidget(b);
        return b;
    };
    cmdAnadir =
        boton(tr("&Añadir"), tr("Añade un nuevo elemento a la base de datos"), QStringLiteral("cmdAnadir"));
    cmdEliminar = boton(tr("&Eliminar"), tr("Elimina el elemento seleccionado de la Base de Datos"),
                        QStringLiteral("cmdEliminar"));
    cmdModificar = boton(tr("&Modificar"), tr("Modifica los datos del elemento seleccionado"),
                         QStringLiteral("cmdModificar"));
    // The stretch pushes Salir to the bottom of the column, apart from the list commands.
    lo->addStretch(1);
    cmdSalir = boton(tr("&Salir"), tr("Cierra la ventana actual"), QStringLiteral("cmdSalir"));

    auto* l = new QHBoxLayout(this);
    l->addWidget(lstEmpleados, 1);
    l->addWidget(opciones);

    connect(cmdAnadir, &QPushButton::clicked, this, &frmInstaladores::Anadir);
    connect(cmdEliminar, &QPushButton::clicked, this, &frmInstaladores::Eliminar);
    connect(cmdModificar, &QPushButton::clicked, this, &frmInstaladores::Modificar);
    connect(cmdSalir, &QPushButton::clicked, this, [this] { cerrarVentana(this); });
    // A double click acts as Modificar; the clicked item is the current one by then.
    connect(lstEmpleados, &QListWidget::itemDoubleClicked, this, &frmInstaladores::Modificar);

    // The caption shows the default kind until cargarlista is called.
    setWindowTitle(tituloLista(m_tipo));
}

void frmInstaladores::cargarlista(int modo)
{
    // Only 2 gives technicians; any other value, 0 or 1 for example, gives installers.
    m_tipo = modo == 2 ? Tipo::Tecnicos : Tipo::Instaladores;
    // The list is cleared before reading, so a failed read leaves it empty rather than stale.
    lstEmpleados->clear();
    setWindowTitle(tituloLista(m_tipo));
    QVector<Entrada> lista;
    if (!Personal::cargarLista(m_tipo, lista)) {
        registrar(QStringLiteral("No se pudo leer la lista de %1.").arg(tituloLista(m_tipo)),
                  QStringLiteral("cargarlista"), 10);
        return;
    }
    for (const Entrada& e : std::as_const(lista)) {
        auto* item = new QListWidgetItem(e.nombre, lstEmpleados);
        // Names need not be unique, so the id travels with each item.
        item->setData(Qt::UserRole, e.id);
    }
}

void frmInstaladores::seleccionar(int id)
{
    // The current item is cleared first, so an id that is not listed leaves nothing selected.
    lstEmpleados->setCurrentItem(nullptr);
    for (int i = 0; i < lstEmpleados->count(); ++i) {
        if (lstEmpleados->item(i)->data(Qt::UserRole).toInt() == id) {
            lstEmpleados->setCurrentRow(i);
            return;
        }
    }
}

void frmInstaladores::mostrarDialogo(QDialog* dialogo)
{
    // m_dialogo is a QPointer, so it becomes null once the dialog is deleted on close.
    m_dialogo = dialogo;
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    // show() returns at once, so the result comes back only through guardado; application modality
    // blocks the other windows meanwhile.
    dialogo->setWindowModality(Qt::ApplicationModal);
    // Beside the list, not over it.
    colocarJunto(dialogo, lstEmpleados);
    dialogo->show();
    dialogo->raise();
    dialogo->activateWindow();
}

void frmInstaladores::alGuardar(int id)
{
    // The reload reuses the current kind, which holds only while Tipo's values are the modes
    // cargarlista reads (2 for technicians).
    cargarlista(static_cast<int>(m_tipo));
    seleccionar(id);
    avisarCambios();
}

void frmInstaladores::avisarCambios()
{
    if (m_tipo == Tipo::Instaladores)
        emit CambiosPersonal::instancia().instaladoresCambiados();
    else
        emit CambiosPersonal::instancia().tecnicosCambiados();
}

void frmInstaladores::Anadir()
{
    if (m_tipo == Tipo::Instaladores) {
        auto* d = new frmDatosEmpleados(this);
        // A new person starts from an empty record.
        d->cargar(Instalador{});
        connect(d, &frmDatosEmpleados::guardado, this, &frmInstaladores::alGuardar);
        mostrarDialogo(d);
    } else {
        auto* d = new frmTecnicos(this);
        d->cargar(Tecnico{});
        connect(d, &frmTecnicos::guardado, this, &frmInstaladores::alGuardar);
        mostrarDialogo(d);
    }
}

void frmInstaladores::Eliminar()
{
    QListWidgetItem* item = lstEmpleados->currentItem();
    // An item can be current without being selected, and such an item is refused too.
    if (!item || !item->isSelected()) {
        avisos().mensaje(Mensajes::kSinSeleccionEliminar(), Mensajes::kError(), Icono::Exclamacion);
        return;
    }
    const int id = item->data(Qt::UserRole).toInt();
    // Only the answer Si goes on.
    if (avisos().mensaje(preguntaEliminar(m_tipo, item->text()), Mensajes::kConfirmar(), Icono::Pregunta,
                         Botones::SiNo) != Respuesta::Si)
        return;
    QString error;
    // A failed deactivation is logged, and the list is left as it was.
    if (!desactivar(m_tipo, id, &error)) {
        registrar(error, QStringLiteral("cmdEliminar_Click"), 20);
        return;
    }
    avisos().mensaje(Mensajes::kHecho(), Mensajes::kInformacion(), Icono::Informacion);
    cargarlista(static_cast<int>(m_tipo));
    avisarCambios();
}

void frmInstaladores::Modificar()
{
    QListWidgetItem* item = lstEmpleados->currentItem();
    if (!item || !item->isSelected()) {
        avisos().mensaje(Mensajes::kSinSeleccionModificar(), Mensajes::kError(), Icono::Exclamacion);
        return;
    }
    const int id = item->data(Qt::UserRole).toInt();
    if (m_tipo == Tipo::Instaladores) {
        Instalador datos;
        // The record is read again from storage, not taken from the list text.
        if (!leerInstalador(id, datos)) {
            registrar(QStringLiteral("No se pudo leer el instalador %1.").arg(id),
                      QStringLiteral("cmdModificar_Click"), 10);
            return;
        }
        auto* d = new frmDatosEmpleados(this);
        d->cargar(datos);
        connect(d, &frmDatosEmpleados::guardado, this, &frmInstaladores::alGuardar);
        mostrarDialogo(d);
    } else {
        Tecnico datos;
        if (!leerTecnico(id, datos)) {
            registrar(QStringLiteral("No se pudo leer el técnico %1.").arg(id),
                      QStringLiteral("cmdModificar_Click"), 10);
            return;
        }
        auto* d = new frmTecnicos(this);
        d->cargar(datos);
        connect(d, &frmTecnicos::guardado, this, &frmInstaladores::alGuardar);
        mostrarDialogo(d);
    }
}
