/*
 * A widget for editing a price list in a four-column grid: designation, unit, price and labour. It
 * moves the list to and from the database connection given by Module1::ConexionBD, using the
 * Precios functions. The constructor builds the grid, a status label and six buttons, wires the
 * buttons, and ends by loading the stored list with cargar. Saving runs leerRejilla, then
 * Precios::guardar, then cargar, so after a successful save the grid is redrawn from what was
 * stored. Import and export go straight between a file and the database. All failures and reports
 * reach the user through avisos().
 */
#include "memory/frmPrecios.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "core/Numeros.h"
#include "data/Rutas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Used for the window title and as the caption of every message this window shows, so they all
// carry the same name.
QString tituloVentana()
{
    return QCoreApplication::translate("frmPrecios", "Precios");
}

} // namespace

frmPrecios::frmPrecios(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPrecios"));
    setWindowTitle(tituloVentana());
    auto* raiz = new QVBoxLayout(this);
    // The grid starts with no rows; the cargar call at the end of the constructor fills it.
    m_rejilla = new QTableWidget(0, 4, this);
    m_rejilla->setObjectName(QStringLiteral("grdPrecios"));
    m_rejilla->setHorizontalHeaderLabels(
        {tr("Designación"), tr("Ud"), tr("Precio (€)"), tr("Mano de obra (€)")});
    // The designation column takes whatever width the figure columns leave.
    m_rejilla->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The figures' columns as wide as their headings, in either language.
    for (int c = 1; c < 4; ++c)
        m_rejilla->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // Sorting stays off so that grid rows keep the order they were written in, which leerRejilla
    // relies on when it turns a reported line number back into a row.
    m_rejilla->setSortingEnabled(false);
    raiz->addWidget(m_rejilla, 1);
    m_estado = new QLabel(this);
    raiz->addWidget(m_estado);
    auto* botones = new QHBoxLayout;
    // Each button is parented to this window, given an object name so it can be found by name, and
    // appended to the button row; Añadir and Borrar sit left of the stretch, the rest to its
    // right.
    auto boton = [&](const QString& texto, const char* nombre) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        botones->addWidget(b);
        return b;
    };
    m_anadir = boton(tr("&Añadir"), "cmdAnadir");
    m_borrar = boton(tr("&Borrar"), "cmdBorrar");
    botones->addStretch(1);
    m_importar = boton(tr("&Importar CSV..."), "cmdImportar");
    m_exportar = boton(tr("E&xportar CSV..."), "cmdExportar");
    m_guardar = boton(tr("&Guardar"), "cmdGuardar");
    m_cerrar = boton(tr("&Cerrar"), "cmdCerrar");
    raiz->addLayout(botones);
    resize(760, 520);

    // Every cell of the new row gets an item, with the unit preset to "m", so later item(r, c)
    // calls find one; the designation cell is then opened for typing.
    connect(m_anadir, &QPushButton::clicked, this, [this] {
        const int r = m_rejilla->rowCount();
        m_rejilla->insertRow(r);
        for (int c = 0; c < 4; ++c)
            m_rejilla->setItem(r, c, new QTableWidgetItem(c == 1 ? QStringLiteral("m") : QString()));
        m_rejilla->setCurrentCell(r, 0);
        m_rejilla->editItem(m_rejilla->item(r, 0));
    });
    // currentRow is -1 when no cell is current, and then nothing is removed; a removal only
    // reaches the database on Guardar.
    connect(m_borrar, &QPushButton::clicked, this, [this] {
        if (m_rejilla->currentRow() >= 0)
            m_rejilla->removeRow(m_rejilla->currentRow());
    });
    connect(m_importar, &QPushButton::clicked, this, [this] { importar(); });
    connect(m_exportar, &QPushButton::clicked, this, [this] { exportar(); });
    connect(m_guardar, &QPushButton::clicked, this, [this] { guardar(); });
    // Closes the top-level window that holds this widget, not just the widget.
    connect(m_cerrar, &QPushButton::clicked, this, [this] { window()->close(); });
    // If reading fails, the message is shown and the grid stays empty.
    cargar();
}

void frmPrecios::rellenar(const Precios::Tabla& t)
{
    // Clearing to zero first drops every old item before the grid is sized to t.
    m_rejilla->setRowCount(0);
    m_rejilla->setRowCount(t.size());
    for (int r = 0; r < t.size(); ++r) {
        m_rejilla->setItem(r, 0, new QTableWidgetItem(t[r].designacion));
        m_rejilla->setItem(r, 1, new QTableWidgetItem(t[r].unidad));
        m_rejilla->setItem(r, 2, new QTableWidgetItem(Precios::euros(t[r].precio)));
        m_rejilla->setItem(r, 3, new QTableWidgetItem(Precios::euros(t[r].manoObra)));
        for (int c = 2; c < 4; ++c)
            m_rejilla->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The count is that of the table just loaded, not of edits still unsaved.
    m_estado->setText(tr("%1 precios guardados").arg(t.size()));
}

bool frmPrecios::cargar()
{
    Precios::Tabla t;
    QString error;
    // On failure the grid keeps what it showed and false is returned.
    if (!Precios::leer(Module1::ConexionBD(), &t, &error)) {
        avisos().mensaje(tr("No se pueden leer los precios: %1").arg(error), tituloVentana(), Icono::Critico);
        return false;
    }
    rellenar(t);
    return true;
}

std::optional<Precios::Tabla> frmPrecios::leerRejilla()
{
    // The grid goes through the same reading as a CSV file: the same rules,
    // the same messages, naming the row instead of the line.
    Precios::Tabla t;
    // One CSV line per grid row, in grid order.
    QString csv;
    for (int r = 0; r < m_rejilla->rowCount(); ++r) {
        QStringList campos;
        bool vacia = true;
        for (int c = 0; c < 4; ++c) {
            // A cell without an item reads as empty.
            QString v = m_rejilla->item(r, c) ? m_rejilla->item(r, c)->text() : QString();
            vacia = vacia && v.trimmed().isEmpty();
            // Each field is quoted and inner quotes are doubled, so a designation holding ';' or
            // '"' survives: 2" tubo becomes "2"" tubo".
            v.replace(QLatin1Char('"'), QLatin1String("\"\""));
            campos << QLatin1Char('"') + v + QLatin1Char('"');
        }
        // An all-blank row becomes a lone space rather than being dropped, so CSV line N stays
        // grid row N.
        csv += (vacia ? QString(QLatin1Char(' ')) : campos.join(QLatin1Char(';'))) + QLatin1Char('\n');
    }
    QString error;
    const auto leida = Precios::leerCsv(csv.toUtf8(), &error);
    if (!leida) {
        // Takes the number after the first word of the text before the first colon: "Línea 3:
        // precio no válido" gives 3, and grid row index 2 becomes current; with no number, toInt
        // gives 0 and no cell is selected.
        const int fila = error.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(' '), 1).toInt();
        if (fila > 0)
            m_rejilla->setCurrentCell(fila - 1, 0);
        // Replaces the text before the first colon with the row wording, so "Línea 3: ..." is
        // shown as "Fila 3: ...".
        error.replace(0, error.indexOf(QLatin1Char(':')), tr("Fila %1").arg(fila));
        avisos().mensaje(tr("No se han guardado los precios. %1").arg(error), tituloVentana(),
                         Icono::Exclamacion);
        return std::nullopt;
    }
    return leida;
}

bool frmPrecios::guardar()
{
    // Nothing is written when any row cannot be read.
    const auto t = leerRejilla();
    if (!t)
        return false;
    QString error;
    if (!Precios::guardar(Module1::ConexionBD(), *t, &error)) {
        avisos().mensaje(error, tituloVentana(), Icono::Critico);
        return false;
    }
    // Reloads after storing so the grid and the count show the stored list; the result is then
    // that of the reload.
    return cargar();
}

bool frmPrecios::importar()
{
    const QString ruta = avisos().abrirArchivo(tr("Importar precios"), Rutas::carpetaAplicacion(),
                                               QStringLiteral("CSV (*.csv *.txt)"));
    // An empty path means the dialog was cancelled.
    if (ruta.isEmpty())
        return false;
    int leidas = 0;
    QString error;
    // The wait cursor is restored before any message is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = Precios::importar(Module1::ConexionBD(), ruta, &leidas, &error);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        avisos().mensaje(error, tituloVentana(), Icono::Exclamacion);
        return false;
    }
    // The import writes to the database directly, and this reload replaces any unsaved grid edits
    // before the count is reported.
    cargar();
    avisos().mensaje(tr("Se han importado %1 precios.").arg(leidas), tituloVentana(), Icono::Informacion);
    return true;
}

bool frmPrecios::exportar()
{
    // Offers Precios.csv in the application folder as the default name.
    QString ruta = avisos().guardarArchivo(tr("Exportar precios"),
                                           Rutas::carpetaAplicacion() + QStringLiteral("/Precios.csv"),
                                           QStringLiteral("CSV (*.csv)"));
    if (ruta.isEmpty())
        return false;
    // Appends the extension when it is missing, ignoring case: "lista" becomes "lista.csv", and
    // "LISTA.CSV" is kept as it is.
    if (!ruta.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        ruta += QStringLiteral(".csv");
    QString error;
    // The export reads from the database, not the grid, so unsaved edits are not in the file.
    if (!Precios::exportar(Module1::ConexionBD(), ruta, &error)) {
        avisos().mensaje(error, tituloVentana(), Icono::Critico);
        return false;
    }
    return true;
}
