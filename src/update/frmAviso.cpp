#include "update/frmAviso.h"

#include "core/Avisos.h"
#include "core/mdiBT.h"
#include "data/ErrorBT.h"
#include "update/ActualizacionTablas.h"
#include "update/DescargaActualizacion.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {

constexpr int kTwipsPorPixel = 15;
constexpr int kAncho = 6030 / kTwipsPorPixel;
constexpr int kAlturaDescarga = 3100;
constexpr int kAlturaAplicacion = 5100;

// Translated where shown: the window may open after the language changed.
const char* const kInformeDescarga = QT_TRANSLATE_NOOP(
    "frmAviso", "Se está descargando la información necesaria desde la Web. Debe esperar a que finalice "
                "la descarga y se realice la actualización de la información.");
const char* const kInformePreparado = QT_TRANSLATE_NOOP(
    "frmAviso", "A continuación se actualizarán los datos descargados de la Web. Pulse el botón "
                "'Aceptar' para continuar con el proceso");
const char* const kInformeCorrecto =
    QT_TRANSLATE_NOOP("frmAviso", "Se ha actualizado la información correctamente");
const char* const kInformeIncompleto = QT_TRANSLATE_NOOP(
    "frmAviso", "No se han podido aplicar todos los ficheros. Los que no se han aplicado se conservan y "
                "se aplicarán en la próxima actualización.");

QLabel* valor(QWidget* padre)
{
    auto* l = new QLabel(padre);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// While files are applied only "&Cancelar" takes the mouse and the keys:
// every other input is dropped, so that no other command starts meanwhile.
class SoloCancelar : public QObject {
public:
    explicit SoloCancelar(QWidget* boton) : m_boton(boton) { qApp->installEventFilter(this); }
    ~SoloCancelar() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return objeto != m_boton;
        default:
            return false;
        }
    }

private:
    QWidget* m_boton;
};

// Repaint, timers and the cancel button while files are applied.
void procesarAplicando()
{
    QCoreApplication::processEvents();
}

} // namespace

frmAviso::frmAviso(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Actualización Web"));

    lblInforme = new QLabel(tr(kInformeDescarga), this);
    lblInforme->setObjectName(QStringLiteral("lblInforme"));
    lblInforme->setWordWrap(true);
    lblInforme->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont fi(QStringLiteral("DejaVu Sans"));
    fi.setPointSizeF(9.75);
    lblInforme->setFont(fi);
    lblInforme->setGeometry(8, 8, kAncho - 16, 52);

    lblTituloNumficheros = new QLabel(tr("Ficheros descargados:"), this);
    lblTituloNumficheros->setGeometry(8, 66, 170, 20);
    lblNumficheros = valor(this);
    lblNumficheros->setObjectName(QStringLiteral("lblNumficheros"));
    lblNumficheros->setGeometry(182, 66, 70, 20);

    lblTituloFichero = new QLabel(tr("Descargando el fichero:"), this);
    lblTituloFichero->setGeometry(8, 90, 170, 20);
    lblFichero = valor(this);
    lblFichero->setObjectName(QStringLiteral("lblFichero"));
    lblFichero->setGeometry(182, 90, 110, 20);

    pgbBarra = new QProgressBar(this);
    pgbBarra->setObjectName(QStringLiteral("pgbBarra"));
    pgbBarra->setRange(0, 100);
    pgbBarra->setValue(0);
    pgbBarra->setTextVisible(false);
    pgbBarra->setGeometry(8, 118, kAncho - 16, 18);

    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] {
        int v = pgbBarra->value() + 5;
        if (v > 100)
            v = 0;
        pgbBarra->setValue(v);
    });

    OKButton = new QPushButton(tr("&Aceptar"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setEnabled(false);
    OKButton->setGeometry((kAncho - 100) / 2, 146, 100, 26);
    connect(OKButton, &QPushButton::clicked, this, &frmAviso::OKButton_Click);

    CancelButton = new QPushButton(tr("&Cancelar"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(kAncho - 8 - 100, 146, 100, 26);
    CancelButton->hide();
    connect(CancelButton, &QPushButton::clicked, this, &frmAviso::CancelButton_Click);

    msfEstad = new QTableWidget(Actualizacion::kNumFilas, Actualizacion::kNumColumnas + 1, this);
    msfEstad->setObjectName(QStringLiteral("msfEstad"));
    msfEstad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfEstad->setSelectionMode(QAbstractItemView::NoSelection);
    msfEstad->setFocusPolicy(Qt::NoFocus);
    msfEstad->verticalHeader()->hide();
    msfEstad->verticalHeader()->setDefaultSectionSize(19);
    msfEstad->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msfEstad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msfEstad->setGeometry(8, 184, kAncho - 16, kAlturaAplicacion / kTwipsPorPixel - 184 - 8);

    Form_Load();
}

frmAviso::~frmAviso() = default;

void frmAviso::Form_Load()
{
    ponerAltura(kAlturaDescarga);
    // The grid: a first column without heading, three right-aligned counts.
    QStringList cabeceras{QString()};
    cabeceras << Actualizacion::nombresColumnas();
    msfEstad->setHorizontalHeaderLabels(cabeceras);
    for (int c = 1; c < msfEstad->columnCount(); ++c)
        msfEstad->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int anchos[] = {2500, 1000, 1000, 1000};
    for (int c = 0; c < 4; ++c)
        msfEstad->setColumnWidth(c, anchos[c] / kTwipsPorPixel);
    const QStringList filas = Actualizacion::nombresFilas();
    for (int f = 0; f < msfEstad->rowCount(); ++f) {
        msfEstad->setItem(f, 0, new QTableWidgetItem(filas[f]));
        for (int c = 1; c < msfEstad->columnCount(); ++c) {
            auto* it = new QTableWidgetItem(QStringLiteral("0"));
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            msfEstad->setItem(f, c, it);
        }
    }
}

void frmAviso::ponerAltura(int twips)
{
    setFixedSize(kAncho, twips / kTwipsPorPixel);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->resize(sub->sizeHint());
        if (mdiBT* m = mdiBT::instancia())
            m->CentrarFormulario(this);
    }
}

void frmAviso::descargar(const QString& base, int primero)
{
    m_estado = Estado::Descargando;
    Timer1->start();
    delete m_descarga;
    m_descarga = new DescargaActualizacion(base, Actualizacion::carpetaTemporal(), primero, this);
    connect(m_descarga, &DescargaActualizacion::ficheroDescargado, this,
            [this](const QString& nombre, int n) {
                lblFichero->setText(nombre);
                lblNumficheros->setText(QString::number(n));
            });
    connect(m_descarga, &DescargaActualizacion::terminada, this, &frmAviso::alTerminarDescarga);
    CancelButton->show();
    CancelButton->setEnabled(true);
    m_descarga->iniciar();
}

void frmAviso::CancelButton_Click()
{
    if (m_estado == Estado::Descargando && m_descarga) {
        CancelButton->setEnabled(false);
        m_descarga->cancelar();
    } else if (m_estado == Estado::Aplicando) {
        CancelButton->setEnabled(false);
        m_cancelarAplicacion = true;
    }
}

void frmAviso::alTerminarDescarga(const QString& fallo)
{
    CancelButton->hide();
    const int descargados = m_descarga ? m_descarga->descargados() : 0;
    if (m_descarga && m_descarga->cancelada()) {
        // Nothing is applied; what was downloaded whole waits in Temporal.
        Timer1->stop();
        avisos().mensaje(tr("Actualización cancelada: no se ha aplicado nada."), tr("Actualización Web"),
                         Icono::Informacion);
        cerrarVentana();
        return;
    }
    if (!fallo.isEmpty())
        RegistrarError({-2146697211, fallo}, fallo, QStringLiteral("Module1"), QStringLiteral("Actualizar"),
                       40, true);
    // Files left by an interrupted run are applied with the new ones.
    const bool pendientes = !Actualizacion::ficherosPendientes(Actualizacion::carpetaTemporal()).isEmpty();
    if (descargados == 0 && !pendientes) {
        Timer1->stop();
        if (fallo.isEmpty())
            avisos().mensaje(tr("Su sistema está actualizado con los ficheros de la Web. No hace "
                                "falta que se descargue nada."),
                             tr("Información actualizada"), Icono::Informacion);
        cerrarVentana();
        return;
    }
    prepararAplicacion();
    if (m_descarga && m_descarga->quedanMas())
        lblInforme->setText(tr("%1. Se han descargado %2 ficheros, el máximo de una actualización; los "
                               "siguientes se descargarán en la próxima.")
                                .arg(tr(kInformePreparado), QString::number(descargados)));
}

void frmAviso::prepararAplicacion()
{
    lblFichero->clear();
    pgbBarra->setValue(0);
    lblInforme->setText(tr(kInformePreparado));
    Timer1->stop();
    lblTituloNumficheros->hide();
    lblNumficheros->hide();
    OKButton->setEnabled(true);
    lblTituloFichero->setText(tr("Actualizando fichero:"));
    m_estado = Estado::Preparado;
    emit estadoCambiado(m_estado);
}

void frmAviso::OKButton_Click()
{
    if (m_estado == Estado::Preparado)
        aplicar();
    else if (m_estado == Estado::Terminado)
        cerrarVentana();
}

void frmAviso::aplicar()
{
    if (m_estado != Estado::Preparado)
        return;
    m_estado = Estado::Aplicando;
    OKButton->setText(tr("&Salir"));
    OKButton->setEnabled(false);
    pgbBarra->setValue(0);
    Timer1->start();
    ponerAltura(kAlturaAplicacion);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cancelarAplicacion = false;
    CancelButton->setEnabled(true);
    CancelButton->show();
    SoloCancelar soloCancelar(CancelButton);
    procesarAplicando();

    Actualizacion::Aplicador aplicador;
    aplicador.setCancelar([this] {
        procesarAplicando();
        return m_cancelarAplicacion;
    });
    QString error;
    QString informe;
    if (!aplicador.iniciar(&error)) {
        avisos().mensaje(tr("No se ha podido abrir la conexión con la base de datos"), tr("Error grave"),
                         Icono::Critico);
        informe = tr(kInformeIncompleto) + QLatin1Char(' ') + error;
    } else {
        // Strictly in number order: a file that fails stops the run, so that
        // no later file moves the date or the number past it.
        QStringList yaAplicados;
        const QStringList rutas = aplicador.porAplicar(Actualizacion::carpetaTemporal(), &yaAplicados);
        for (const QString& ruta : yaAplicados)
            QFile::remove(ruta);
        QString noAplicado;
        bool registrado = false;
        QString cancelado;
        for (const QString& ruta : rutas) {
            lblFichero->setText(QFileInfo(ruta).fileName());
            procesarAplicando();
            if (m_cancelarAplicacion) {
                cancelado = QFileInfo(ruta).fileName();
                break;
            }
            const Actualizacion::ResultadoFichero r = aplicador.aplicarFichero(ruta, true);
            const Actualizacion::Estadisticas& e = aplicador.estadisticas();
            for (int f = 0; f < Actualizacion::kNumFilas; ++f)
                for (int c = 0; c < Actualizacion::kNumColumnas; ++c)
                    msfEstad->item(f, c + 1)->setText(QString::number(e(f, c)));
            procesarAplicando();
            if (r.cancelado) {
                cancelado = QFileInfo(ruta).fileName();
                break;
            }
            if (!r.aplicado) {
                noAplicado = QFileInfo(ruta).fileName();
                registrado = r.registrado;
                break;
            }
        }
        if (!cancelado.isEmpty())
            informe = tr("Actualización cancelada: no se ha aplicado nada del fichero %1 ni de los "
                         "siguientes, que se conservan; los anteriores quedan aplicados.")
                          .arg(cancelado);
        else
            informe = Actualizacion::resumenErrores(noAplicado, registrado);
        if (informe.isEmpty())
            informe = tr(kInformeCorrecto);
        else if (cancelado.isEmpty())
            avisos().mensaje(informe, tr("Actualización Web"), Icono::Exclamacion);
    }
    CancelButton->hide();
    QApplication::restoreOverrideCursor();
    OKButton->setEnabled(true);
    lblInforme->setText(informe);
    Timer1->stop();
    pgbBarra->setValue(100);
    m_estado = Estado::Terminado;
    emit estadoCambiado(m_estado);
}

void frmAviso::cerrarVentana()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}
