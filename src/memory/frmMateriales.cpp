/*
 * Builds and runs the materials screen: a merma box, the budget button and a print menu above a
 * nine-column table, a summary label and a read-only findings box. actualizar gets the memory
 * through the entrada callback and counts materials with the current merma. It then reads the
 * firm's prices from the database, values the list and refills the table, summary and findings
 * from m_lista and m_presupuesto. The budget, print and PDF actions read only those two members,
 * so they reflect the last actualizar. llevarAlPresupuesto emits its text only after a yes, and
 * printing and PDF both render the HTML from documento().
 */
#include "memory/frmMateriales.h"

#include "core/Avisos.h"
#include "core/IdiomaDocumento.h"
#include "core/ImpresionQt.h"
#include "core/Module1.h"
#include "core/Numeros.h"
#include "data/Rutas.h"
#include "memory/RelacionMateriales.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The document's name (printed and file name) stays as printed; the windows
// show it translated.
const QString kTitulo = QStringLiteral("Relación de materiales");

// Title for message boxes, translated under the "PantallaMateriales" context, while kTitulo stays
// untranslated for the printed document and the PDF file name.
QString tituloVentana()
{
    return QCoreApplication::translate("PantallaMateriales", "Relación de materiales");
}

// Flags leave out Qt::ItemIsEditable, so cells can be selected and copied but never typed into;
// derecha right-aligns figures.
QTableWidgetItem* celda(const QString& t, bool derecha = false)
{
    auto* i = new QTableWidgetItem(t);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (derecha)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

PantallaMateriales::PantallaMateriales(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PantallaMateriales"));
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(tr("Merma de cables y tubos (%):"), this));
    m_merma = new QDoubleSpinBox(this);
    m_merma->setObjectName(QStringLiteral("txtMerma"));
    // The range is 0 to 50 % with one decimal. The stored value is set before the valueChanged
    // connection below, so opening neither writes the setting back nor recomputes before entrada
    // is assigned.
    m_merma->setRange(0, 50);
    m_merma->setDecimals(1);
    m_merma->setValue(Materiales::mermaAjustes());
    arriba->addWidget(m_merma);
    arriba->addStretch(1);
    m_presupuesto_ = new QPushButton(tr("Llevar al presupuesto"), this);
    m_presupuesto_->setObjectName(QStringLiteral("cmdPresupuesto"));
    arriba->addWidget(m_presupuesto_);
    m_imprimir = new QToolButton(this);
    m_imprimir->setObjectName(QStringLiteral("cmdImprimir"));
    m_imprimir->setText(tr("Imprimir"));
    // InstantPopup opens the menu on any click of the button; the button itself has no action of
    // its own.
    m_imprimir->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_imprimir);
    menu->addAction(tr("&Imprimir..."), this, [this] { imprimir(); });
    menu->addAction(tr("&Guardar en PDF..."), this, [this] { guardarPdf(); });
    m_imprimir->setMenu(menu);
    arriba->addWidget(m_imprimir);
    raiz->addLayout(arriba);

    // Columns 0–4 hold the counted quantities, 5–7 the price, labour and amount, and 8 the line's
    // filas joined by spaces.
    m_tabla = new QTableWidget(0, 9, this);
    m_tabla->setObjectName(QStringLiteral("grdMateriales"));
    m_tabla->setHorizontalHeaderLabels({tr("Designación"), tr("Ud"), tr("Cantidad"), tr("Merma"), tr("Total"),
                                        tr("Precio (€)"), tr("Mano de obra (€)"), tr("Importe (€)"),
                                        tr("Filas")});
    m_tabla->verticalHeader()->hide();
    m_tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column 0 takes all spare width; the others fit their content.
    m_tabla->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tabla->setWordWrap(false);
    raiz->addWidget(m_tabla, 1);
    m_resumen = new QLabel(this);
    m_resumen->setObjectName(QStringLiteral("lblResumen"));
    m_resumen->setAlignment(Qt::AlignRight);
    raiz->addWidget(m_resumen);
    m_avisos = new QPlainTextEdit(this);
    m_avisos->setObjectName(QStringLiteral("txtAvisos"));
    m_avisos->setReadOnly(true);
    m_avisos->setMaximumHeight(90);
    raiz->addWidget(m_avisos);

    // Each merma change is saved to the settings and recomputes the whole screen, reading the
    // prices again as well.
    connect(m_merma, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        Materiales::guardarMermaAjustes(v);
        actualizar();
    });
    connect(m_presupuesto_, &QPushButton::clicked, this, [this] { llevarAlPresupuesto(); });
}

void PantallaMateriales::actualizar()
{
    // With no entrada callback set, a default Entrada is counted, so the screen still fills
    // instead of failing.
    const CalculoCortocircuito::Entrada e = entrada ? entrada() : CalculoCortocircuito::Entrada();
    m_lista = Materiales::calcular(e, m_merma->value());
    Precios::Tabla precios;
    QString error;
    // A failed price read only warns; valorar still runs with whatever the table holds after the
    // failed read.
    if (!Precios::leer(Module1::ConexionBD(), &precios, &error))
        avisos().mensaje(tr("No se pueden leer los precios: %1").arg(error), tituloVentana(),
                         Icono::Exclamacion);
    m_presupuesto = Precios::valorar(m_lista, precios);

    // Clearing to zero rows and inserting one row per valued line rebuilds the table from scratch
    // on every call.
    m_tabla->setRowCount(0);
    const QColor sinPrecio(0xff, 0xf0, 0xb0);
    for (const Precios::Valorada& v : m_presupuesto.lineas) {
        const Materiales::Linea& l = v.linea;
        const int r = m_tabla->rowCount();
        m_tabla->insertRow(r);
        m_tabla->setItem(r, 0, celda(l.designacion));
        m_tabla->setItem(r, 1, celda(l.unidad));
        m_tabla->setItem(r, 2, celda(Materiales::cantidadTexto(l.cantidad, l.unidad), true));
        // Protection lines show no merma figure; other classes show theirs in the line's own unit.
        m_tabla->setItem(r, 3,
                         celda(l.clase == Materiales::Clase::Proteccion
                                   ? QString()
                                   : Materiales::cantidadTexto(l.merma, l.unidad),
                               true));
        m_tabla->setItem(r, 4, celda(Materiales::cantidadTexto(l.total(), l.unidad), true));
        if (v.precio) {
            m_tabla->setItem(r, 5, celda(Precios::euros(v.precio->precio), true));
            m_tabla->setItem(r, 6, celda(Precios::euros(v.precio->manoObra), true));
            m_tabla->setItem(r, 7, celda(Precios::euros(v.importe()), true));
        } else {
            m_tabla->setItem(r, 5, celda(tr("sin precio")));
            m_tabla->setItem(r, 6, celda({}));
            m_tabla->setItem(r, 7, celda({}));
            for (int c = 0; c < 8; ++c)
                m_tabla->item(r, c)->setBackground(sinPrecio);
        }
        m_tabla->setItem(r, 8, celda(l.filas.join(QLatin1Char(' '))));
    }
    const Precios::Presupuesto& p = m_presupuesto;
    // The bold figure is the base without VAT; the VAT percentage, its amount and the total with
    // VAT follow it. The text is rich text because of the <b> tags.
    QString resumen =
        tr("Materiales: %1 € · Mano de obra: %2 € · <b>Presupuesto (sin IVA): %3 €</b> · "
           "IVA %4 %: %5 € · Total con IVA: %6 €")
            .arg(Precios::euros(p.materiales), Precios::euros(p.manoObra), Precios::euros(p.base()),
                 Numeros::texto(p.ivaPorcentaje), Precios::euros(p.iva()), Precios::euros(p.total()));
    // Lines without a price are counted but left out of every amount, so the note tells how many
    // are missing.
    if (p.sinPrecio > 0)
        resumen += tr("<br>%1 líneas sin precio (marcadas) no están en el importe.").arg(p.sinPrecio);
    m_resumen->setText(resumen);
    // The avisos are concatenated with no separator and trimmed at both ends before being shown.
    m_avisos->setPlainText(
        m_lista.avisos.isEmpty()
            ? tr("Se ha contado todo el cuadro de circuitos.")
            : tr("No se ha podido contar:\n%1").arg(m_lista.avisos.join(QString()).trimmed()));
}

void PantallaMateriales::llevarAlPresupuesto()
{
    const Precios::Presupuesto& p = m_presupuesto;
    // An empty optional stops here with a warning. The message ties the refusal to the seven
    // digits that the memory's box admits.
    const auto texto = Precios::textoPresupuesto(p.base());
    if (!texto) {
        avisos().mensaje(tr("El presupuesto (%1 €) no cabe en la casilla «Presupuesto Total» de la "
                            "memoria, que admite siete cifras.")
                             .arg(Precios::euros(p.base())),
                         tituloVentana(), Icono::Exclamacion);
        return;
    }
    QString pregunta = tr("¿Escribir %1 € en el «Presupuesto Total» de la memoria?\n\n"
                          "Materiales: %2 €\nMano de obra: %3 €\nIVA %4 % (aparte): %5 €")
                           .arg(*texto, Precios::euros(p.materiales), Precios::euros(p.manoObra),
                                Numeros::texto(p.ivaPorcentaje), Precios::euros(p.iva()));
    if (p.sinPrecio > 0)
        pregunta += tr("\n\n%1 líneas no tienen precio y no están en el importe.").arg(p.sinPrecio);
    if (!m_lista.avisos.isEmpty())
        pregunta += tr("\n\nHay materiales que no se han podido contar.");
    // No is the default button. Any answer other than Si returns without emitting, so box 25 keeps
    // its value.
    if (avisos().mensaje(pregunta, tituloVentana(), Icono::Pregunta, Botones::SiNo, Respuesta::No) !=
        Respuesta::Si)
        return;
    emit llevarPresupuesto(*texto);
}

// Uses idInstalacion and titulo as the caller last set them, with the list and budget from the
// last actualizar.
QString PantallaMateriales::documento() const
{
    // In the firm's language for documents (Spanish unless chosen).
    return RelacionMateriales::html(idInstalacion, titulo, m_lista, m_presupuesto,
                                    IdiomaDocumento::predeterminado());
}

void PantallaMateriales::imprimir()
{
    // A4 at high resolution. The margins are 15 mm left, top and right and 12 mm at the bottom, in
    // QMarginsF order.
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageMargins(QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter);
    impresora.setDocName(kTitulo);
    if (!Impresion::elegirImpresora(&impresora))
        return;
    QPainter p;
    QString error;
    // A failed begin or a zero from pintar both count as failure. end is called on both paths, so
    // the painter is always closed. error may stay empty when begin itself failed.
    if (!p.begin(&impresora) || RelacionMateriales::pintar(p, &impresora, documento(), &error) == 0) {
        p.end();
        avisos().mensaje(tr("No se ha podido imprimir la relación de materiales. %1").arg(error),
                         tituloVentana(), Icono::Critico);
        return;
    }
    p.end();
}

bool PantallaMateriales::guardarPdf()
{
    // The default path is the application folder plus the untranslated title plus ".pdf". An empty
    // result means the user cancelled, and the method returns false.
    QString ruta = avisos().guardarArchivo(tr("Guardar la relación de materiales"),
                                           Rutas::carpetaAplicacion() + QStringLiteral("/") + kTitulo +
                                               QStringLiteral(".pdf"),
                                           QStringLiteral("PDF (*.pdf)"));
    if (ruta.isEmpty())
        return false;
    // Adds ".pdf" only when the chosen name has no suffix: "lista" becomes "lista.pdf", while
    // "lista.txt" is kept as typed.
    if (QFileInfo(ruta).suffix().isEmpty())
        ruta += QStringLiteral(".pdf");
    QString error;
    // The wait cursor covers only the write and is restored before any message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = RelacionMateriales::escribirPdf(documento(), ruta, &error);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        avisos().mensaje(error, tituloVentana(), Icono::Critico);
        return false;
    }
    return true;
}
