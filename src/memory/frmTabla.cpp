/*
 * Builds a fixed-size tool window whose grid is filled once from TablaIMA. Cell clicks run
 * Calcular, and a change of current cell runs resaltar, which keeps the one highlighted cable-type
 * cell in m_fila and m_columna. Calcular answers only for that highlighted cell. In mode Caida it
 * shows the admissible current of the chosen section; otherwise it picks the smallest section for
 * the current in lblIntensidad. The caller sets the mode, captions, section and required current
 * before showing the window, and aceptar emits respuesta and then closes it.
 */
#include "memory/frmTabla.h"

#include "core/Avisos.h"
#include "core/Numeros.h"
#include "core/Ventanas.h"
#include "data/ErrorBT.h"
#include "memory/TablaIMA.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The form name RegistrarError receives as the window where an error occurred.
const QString kFormulario = QStringLiteral("frmTabla");

// Every warning of this window goes through here, with TablaIMA's title and the exclamation icon.
void avisar(const QString& texto)
{
    avisos().mensaje(texto, TablaIMA::tituloAviso(), Icono::Exclamacion);
}
} // namespace

frmTabla::frmTabla(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmTabla"));
    // A tool window that offers only a title bar and a close button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Tabla de Secciones"));

    lblTitulo = new QLabel(tr("Intensidad Máxima Admisible según la Tabla de Secciones"), this);
    QFont grande = lblTitulo->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.25);
    lblTitulo->setFont(grande);
    lblTitulo->setAlignment(Qt::AlignCenter);

    // The value table is loaded with the window (it is constant).
    grdTabla = new QTableWidget(TablaIMA::kFilasGrid, TablaIMA::kColumnasGrid, this);
    grdTabla->setObjectName(QStringLiteral("grdTabla"));
    grdTabla->horizontalHeader()->hide();
    grdTabla->verticalHeader()->hide();
    grdTabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTabla->setSelectionMode(QAbstractItemView::NoSelection);
    grdTabla->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdTabla->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdTabla->setWordWrap(true);
    // The first column holds each row's method text, so it is made wider than the value columns.
    grdTabla->setColumnWidth(0, twips(2600) + 20);
    for (int c = 1; c < TablaIMA::kColumnasGrid; ++c)
        grdTabla->setColumnWidth(c, twips(600));
    // In each row, column 0 holds the left-aligned method text and columns 1 onward hold the
    // centred cell texts.
    for (int f = 0; f < TablaIMA::kFilasGrid; ++f) {
        auto* m = new QTableWidgetItem(TablaIMA::metodo(f));
        m->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grdTabla->setItem(f, 0, m);
        for (int c = 1; c < TablaIMA::kColumnasGrid; ++c) {
            auto* item = new QTableWidgetItem(TablaIMA::textoCelda(f, c));
            item->setTextAlignment(Qt::AlignCenter);
            grdTabla->setItem(f, c, item);
        }
    }
    grdTabla->resizeRowsToContents();
    // With scroll bars off, the grid is sized to the exact sum of its columns and rows plus the
    // frame on both sides; a frame width of 1 adds 2 pixels to each sum.
    int ancho = 2 * grdTabla->frameWidth();
    for (int c = 0; c < TablaIMA::kColumnasGrid; ++c)
        ancho += grdTabla->columnWidth(c);
    int alto = 2 * grdTabla->frameWidth();
    for (int f = 0; f < TablaIMA::kFilasGrid; ++f)
        alto += grdTabla->rowHeight(f);
    grdTabla->setFixedSize(ancho, alto);

    lblSeccion = new QLabel(this);
    lblSeccion->setObjectName(QStringLiteral("lblSeccion"));
    cmbSeccion = new QComboBox(this);
    cmbSeccion->setObjectName(QStringLiteral("cmbSeccion"));
    cmbSeccion->addItems(TablaIMA::secciones());
    cmbSeccion->setCurrentIndex(0);
    lblIMA = new QLabel(this);
    lblIMA->setObjectName(QStringLiteral("lblIMA"));
    lblIntensidad = new QLabel(this);
    lblIntensidad->setObjectName(QStringLiteral("lblIntensidad"));
    lblIntensidad->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblIntensidad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblIntensidad->setMinimumWidth(twips(900));

    cmdAceptar = new QPushButton(tr("&Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setToolTip(tr("Selecciona el valor elegido"));
    cmdAceptar->setDefault(true);
    cmdCerrar = new QPushButton(tr("&Cerrar"), this);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->setToolTip(tr("Cierra la ventana actual"));

    auto* pie = new QHBoxLayout;
    pie->addWidget(lblSeccion);
    pie->addWidget(cmbSeccion);
    pie->addWidget(new QLabel(QStringLiteral("mm²"), this));
    pie->addSpacing(twips(400));
    pie->addWidget(lblIMA);
    pie->addWidget(lblIntensidad);
    pie->addWidget(new QLabel(QStringLiteral("A"), this));
    pie->addStretch(1);
    pie->addWidget(cmdAceptar);
    pie->addWidget(cmdCerrar);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(lblTitulo);
    principal->addWidget(grdTabla);
    principal->addLayout(pie);
    // The dialog takes the layout's size and cannot be resized.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    connect(grdTabla, &QTableWidget::currentCellChanged, this,
            [this](int fila, int columna, int, int) { resaltar(fila, columna); });
    connect(grdTabla, &QTableWidget::cellClicked, this, [this] { Calcular(); });
    // In mode "caida" the current shown belongs to the section it was read
    // for: another section empties it.
    connect(cmbSeccion, &QComboBox::currentIndexChanged, this, [this] {
        if (m_modo == Modo::Caida)
            lblIntensidad->clear();
    });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmTabla::aceptar);
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTabla::setEtiquetas(const QString& seccion, const QString& intensidad)
{
    lblSeccion->setText(seccion);
    lblIMA->setText(intensidad);
}

void frmTabla::setPosicionSeccion(int posicion)
{
    // An out-of-range position, such as -1 or count(), clears the choice instead of keeping the
    // previous one.
    cmbSeccion->setCurrentIndex(posicion >= 0 && posicion < cmbSeccion->count() ? posicion : -1);
}

void frmTabla::setIntensidadRequerida(const QString& texto)
{
    lblIntensidad->setText(texto);
}

void frmTabla::resaltar(int fila, int columna)
{
    // The cell left goes back to the window's look.
    if (m_fila >= 0) {
        if (QTableWidgetItem* antes = grdTabla->item(m_fila, m_columna)) {
            antes->setBackground(palette().brush(QPalette::Window));
            QFont f = antes->font();
            f.setBold(false);
            antes->setFont(f);
        }
        m_fila = m_columna = -1;
    }
    // Column 0 and non-cable cells are never highlighted, so m_fila stays -1 and Calcular refuses
    // them.
    if (columna < 1 || !TablaIMA::esCeldaCable(fila, columna))
        return;
    // The item exists because the constructor filled every cell.
    QTableWidgetItem* item = grdTabla->item(fila, columna);
    item->setBackground(palette().brush(QPalette::ToolTipBase));
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
    m_fila = fila;
    m_columna = columna;
}

void frmTabla::Calcular()
{
    // 10: only a highlighted cable-type cell is a chosen cable type.
    if (m_fila < 0 || grdTabla->currentRow() != m_fila || grdTabla->currentColumn() != m_columna) {
        avisar(TablaIMA::mensajeCeldaNoValida());
        return;
    }
    if (m_modo == Modo::Caida) {
        // 20: the admissible current of the chosen section.
        const int p = cmbSeccion->currentIndex();
        if (p < 0) {
            avisar(TablaIMA::mensajeSinSeccion());
            return;
        }
        // An empty result means the table has no value for this section in this cable column, so
        // the box is cleared and the user is warned.
        if (const auto v = TablaIMA::intensidadDeSeccion(p, m_columna)) {
            lblIntensidad->setText(Numeros::texto(*v));
        } else {
            lblIntensidad->clear();
            avisar(TablaIMA::mensajeNoIncluido());
        }
        return;
    }
    // 30: the smallest section that carries the required current.
    cmbSeccion->setCurrentIndex(-1);
    // Text that cannot be read as a decimal, for example an empty box, is logged as error 13 at
    // step 30 instead of being shown as a warning.
    const std::optional<double> requerida = Numeros::leerDecimal(lblIntensidad->text());
    if (!requerida) {
        RegistrarError({13, QStringLiteral("No coinciden los tipos")}, QStringLiteral("..."), kFormulario,
                       QStringLiteral("Calcular"), 30, true);
        return;
    }
    if (const auto p = TablaIMA::seccionParaIntensidad(*requerida, m_columna))
        cmbSeccion->setCurrentIndex(*p);
    else
        avisar(TablaIMA::mensajeFueraDeRango());
}

void frmTabla::aceptar()
{
    const QString seccion = cmbSeccion->currentIndex() >= 0 ? cmbSeccion->currentText() : QString();
    // Mode Caida answers with the current box; the other mode answers with the section; both pass
    // the section, or empty when none is chosen.
    emit respuesta(m_modo == Modo::Caida ? lblIntensidad->text() : seccion, seccion);
    // The signal is emitted before accept(), so receivers have the answer when the dialog closes.
    accept();
}
