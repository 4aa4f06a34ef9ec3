/*
 * A modal viewer that lists the files of the circuits folder by name, shows one picture at a time
 * with its file name, and on Seleccionar stores that picture in the memory record of installation
 * m_id. The constructor builds the widgets, fills m_rutas and m_nombres in parallel, and shows
 * index 0. The previous and next buttons move m_actual and call mostrar, which logs a problem when
 * the folder is empty or a file is not an image. Seleccionar always closes the dialog as accepted;
 * m_asignado receives the picture's bytes only when the whole update succeeds.
 */
#include "diagram/frmCircuitos.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/ErrorBT.h"
#include "diagram/AlmacenEsquema.h"
#include "diagram/Foto.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace Esquema {

namespace {

void registrar(const QString& proc, const QString& descripcion)
{
    // Problems are logged under this form and the given procedure name with code -1.
    RegistrarError({-1, descripcion}, QStringLiteral("..."), QStringLiteral("frmCircuitos"), proc, 10, false);
}

} // namespace

frmCircuitos::frmCircuitos(int id, QWidget* parent) : QDialog(parent), m_id(id)
{
    setWindowTitle(tr("Visor de Circuitos"));
    setModal(true);
    picVisor = new QLabel(this);
    picVisor->setAutoFillBackground(true);
    QPalette pal = picVisor->palette();
    pal.setColor(QPalette::Window, Qt::white);
    picVisor->setPalette(pal);
    picVisor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picVisor->setMinimumSize(11865 / 15, 6315 / 15);
    cmdAnterior = new QPushButton(tr("<<Anterior"), this);
    cmdAnterior->setToolTip(tr("Muestra el circuito anterior"));
    cmdSiguiente = new QPushButton(tr("Siguiente>>"), this);
    cmdSiguiente->setToolTip(tr("Muestra el siguiente circuito."));
    cmdSeleccionar = new QPushButton(tr("Seleccionar"), this);
    cmdSeleccionar->setToolTip(tr("Asigna el circuito seleccionado a la Instalación Eléctrica actual."));
    lblInfo = new QLabel(this);
    QFont negrita = lblInfo->font();
    negrita.setBold(true);
    lblInfo->setFont(negrita);
    lblInfo->setForegroundRole(QPalette::Highlight);
    cmdSalir = new QPushButton(tr("Salir"), this);
    cmdSalir->setToolTip(tr("Cierra la ventana actual"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(picVisor, 1);
    auto* fila = new QHBoxLayout;
    fila->addWidget(cmdAnterior);
    fila->addWidget(cmdSiguiente);
    fila->addWidget(cmdSeleccionar);
    fila->addWidget(lblInfo, 1);
    fila->addWidget(cmdSalir);
    raiz->addLayout(fila);
    connect(cmdAnterior, &QPushButton::clicked, this, [this] {
        // The buttons do nothing at the first or last picture, so m_actual stays within the list.
        if (m_actual > 0)
            mostrar(--m_actual, QStringLiteral("cmdAnterior_click"));
    });
    connect(cmdSiguiente, &QPushButton::clicked, this, [this] {
        if (m_actual < cuenta() - 1)
            mostrar(++m_actual, QStringLiteral("Cmdsiguiente_Click"));
    });
    connect(cmdSeleccionar, &QPushButton::clicked, this, &frmCircuitos::Seleccionar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    const QDir dir(carpetaCircuitos());
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files, QDir::Name)) {
        m_rutas << f.absoluteFilePath();
        m_nombres << f.fileName();
    }
    // With an empty folder, mostrar(0) logs that there are no circuits and the viewer stays blank.
    mostrar(0, QStringLiteral("Form_Load"));
}

void frmCircuitos::mostrar(int i, const QString& orden)
{
    if (i < 0)
        return;
    if (i >= cuenta()) {
        registrar(orden, QStringLiteral("No hay circuitos en la carpeta."));
        return;
    }
    QPixmap p;
    // When a file is not an image, the problem is logged and the previous picture and label stay
    // on screen.
    if (!p.load(m_rutas[i])) {
        registrar(QStringLiteral("Cargar"),
                  QStringLiteral("El fichero no es una imagen: ") + QDir::toNativeSeparators(m_rutas[i]));
        return;
    }
    picVisor->setPixmap(p);
    // The label drops the last four characters, a dot and a three-letter extension: "motor.jpg"
    // becomes "motor".
    lblInfo->setText(m_nombres[i].left(m_nombres[i].size() - 4));
}

void frmCircuitos::Seleccionar()
{
    // Nothing is stored without a valid picture index and a positive installation id, but the
    // dialog is accepted either way.
    if (m_actual >= 0 && m_actual < cuenta() && m_id > 0) {
        Conexion& c = Module1::ConexionBD();
        Registros r;
        if (conectar(c, r, QStringLiteral("Select * from Memoria where idInstalacion=?"), false, {m_id}) &&
            !r.vacio()) {
            QFile f(m_rutas[m_actual]);
            // The picture and its name (memory box 82) in one update.
            if (Foto::PutImageInField(r, QStringLiteral("CircuitoJPG"), m_rutas[m_actual]) &&
                r.establecer(82, lblInfo->text().toUpper()) && r.Update() && f.open(QIODevice::ReadOnly))
                m_asignado = f.readAll();
        }
    }
    accept();
}

} // namespace Esquema
