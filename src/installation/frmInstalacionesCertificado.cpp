/*
 * Builds the certificate page of the installation form: the supply powers, a frame of six use
 * rows, the certificate data and the hidden editors that float over the buildings grid. The
 * numbered boxes come from the crearCaja callback, so the form creates and numbers them and this
 * page only places them. The event filter passed in is installed on the use boxes, the use picker
 * and both floating editors, so keys and focus on them are handled by the filter's owner. The
 * silencio callback is read at each validation of the floating editors, and prepararRejilla runs
 * last, once grdpisos and its viewport editors exist.
 */
#include "installation/frmInstalacionesCertificado.h"

#include "core/FiltroTexto.h"
#include "installation/ComprobarDatos.h"
#include "installation/frmInstalacionesControles.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ControlesInstalacion;

// Requests each box number from 25 to 36 exactly once: 25-27 for the powers, 28-32 for the
// descriptions, 33-35 for the row powers and 36 for the earth resistance.
PaginaCertificado::PaginaCertificado(const std::function<QLineEdit*(int)>& crearCaja,
                                     const std::function<bool()>& silencio, QObject* filtro, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("paginaCertificado"));
    auto* v = new QVBoxLayout(this);

    // Powers of the supply.
    {
        auto* g = new QGridLayout;
        g->addWidget(etiqueta(tr("Potencia Prevista (W)")), 0, 0);
        g->addWidget(crearCaja(25), 0, 1);
        g->addWidget(etiqueta(tr("Suministro Complementario (W)")), 0, 2);
        g->addWidget(crearCaja(26), 0, 3);
        g->addWidget(etiqueta(tr("Descripción")), 0, 4);
        g->addWidget(crearCaja(27), 0, 5);
        g->setColumnStretch(5, 2);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        v->addLayout(g);
    }

    // Frame of the installations comprised in complete buildings.
    auto* edificios = new QGroupBox(tr("Instalaciones comprendidas para edificios completos"));
    auto* ve = new QVBoxLayout(edificios);
    const int anchoUso = 180;
    // The upper rows' columns line up with the grid below: description and
    // power side by side take the grid's width.
    const int kEspacio = 6;
    // The description column plus one spacing equals the grid's 13 data columns, so the upper rows
    // line up with the grid. For a 40 px cell, 13 * 40 - 6 = 514, and adding the 6 px gap gives
    // the 520 px of columns 0-12.
    const int anchoDescripcion = 13 * anchoCeldaPiso(font()) - kEspacio;
    const int anchoOpcion = 80;
    // All six rows' controls are created here before any layout exists: rows 0-2 go to the upper
    // grid and rows 3-5 stand beside grdpisos.
    for (int k = 0; k < 6; ++k) {
        txtTipoUso[k] = new QLineEdit(edificios);
        txtTipoUso[k]->setObjectName(QStringLiteral("txtTipoUso%1").arg(k));
        txtTipoUso[k]->setReadOnly(true);
        txtTipoUso[k]->setFixedWidth(anchoUso);
        txtTipoUso[k]->installEventFilter(filtro);
        opt400230[k] = new QRadioButton(QStringLiteral("400/230"), edificios);
        opt400230[k]->setObjectName(QStringLiteral("opt400230_%1").arg(k));
        opt230[k] = new QRadioButton(QStringLiteral("230"), edificios);
        opt230[k]->setObjectName(QStringLiteral("opt230_%1").arg(k));
        opt400230[k]->setFixedWidth(anchoOpcion);
        // Integer arithmetic gives the 230 button 80 * 2 / 3 = 53 px.
        opt230[k]->setFixedWidth(anchoOpcion * 2 / 3);
        // Each row has its own button group, so a row's choice excludes only within that row. Its
        // ids are 1 for 400/230 and 2 for 230.
        gruposFila[k] = new QButtonGroup(this);
        gruposFila[k]->addButton(opt400230[k], 1);
        gruposFila[k]->addButton(opt230[k], 2);
        imgBorrar[k] = new QToolButton(edificios);
        // The names go by k, so rows 3, 4 and 5 get Image12, Image11 and Image10, the order the
        // form's header lists.
        const char* nombres[6] = {"Image7", "Image8", "Image9", "Image12", "Image11", "Image10"};
        imgBorrar[k]->setObjectName(QString::fromLatin1(nombres[k]));
        imgBorrar[k]->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
        imgBorrar[k]->setAutoRaise(true);
        imgBorrar[k]->setToolTip(tr("Borra la información de la línea"));
    }
    {
        auto* g = new QGridLayout;
        g->setVerticalSpacing(3);
        g->setHorizontalSpacing(kEspacio);
        g->addWidget(new QLabel(tr("Tipo de Uso")), 0, 0);
        g->addWidget(new QLabel(tr("Descripción:")), 0, 1);
        auto* titulo = new QLabel(tr("Potencia instalada (Kw)"));
        titulo->setWordWrap(true);
        titulo->setFixedWidth(anchoPotenciaPiso(font()));
        g->addWidget(titulo, 0, 2, Qt::AlignBottom);
        g->addWidget(new QLabel(tr("Tensión (v)")), 0, 3, 1, 2);
        for (int k = 0; k < 3; ++k) {
            g->addWidget(txtTipoUso[k], k + 1, 0);
            QWidget* descripcion = nullptr;
            // Row 0 has one description box (28); rows 1 and 2 pair two boxes, k = 1 giving 29 and
            // 31 and k = 2 giving 30 and 32.
            if (k == 0) {
                descripcion = crearCaja(28);
            } else {
                QLineEdit* a = crearCaja(28 + k);
                QLineEdit* b = crearCaja(30 + k);
                descripcion = fila({a, b});
            }
            descripcion->setFixedWidth(anchoDescripcion);
            g->addWidget(descripcion, k + 1, 1);
            QLineEdit* potencia = crearCaja(33 + k);
            potencia->setToolTip(tr("Potencia en KiloWatios"));
            potencia->setFixedWidth(anchoPotenciaPiso(font()));
            g->addWidget(potencia, k + 1, 2);
            g->addWidget(opt400230[k], k + 1, 3);
            g->addWidget(opt230[k], k + 1, 4);
            g->addWidget(imgBorrar[k], k + 1, 5);
        }
        // The empty column 6 takes any spare width, so columns 0-5 keep their fixed widths.
        g->setColumnStretch(6, 1);
        ve->addLayout(g);
    }
    {
        // The buildings grid: the controls of each data row stand beside it,
        // row by row, so the layout rows have the grid's row height.
        grdpisos = new QTableWidget(4, 14, edificios);
        grdpisos->setObjectName(QStringLiteral("grdpisos"));
        auto* g = new QGridLayout;
        g->setVerticalSpacing(0);
        g->setHorizontalSpacing(kEspacio);
        g->addWidget(grdpisos, 0, 1, 4, 1);
        for (int i = 1; i <= 3; ++i) {
            // Layout rows 1-3 carry use rows 3-5.
            const int k = i + 2;
            // Only these boxes get a fixed height, so they are no taller than a grid row.
            txtTipoUso[k]->setFixedHeight(kAltoFila);
            g->addWidget(txtTipoUso[k], i, 0);
            g->addWidget(opt400230[k], i, 2);
            g->addWidget(opt230[k], i, 3);
            g->addWidget(imgBorrar[k], i, 4);
            g->setRowMinimumHeight(i, kAltoFila);
        }
        g->setRowMinimumHeight(0, kAltoFila);
        g->setColumnStretch(5, 1);
        ve->addSpacing(6);
        ve->addLayout(g);
    }
    v->addWidget(edificios);

    // Certificate data.
    auto* abajo = new QHBoxLayout;
    {
        auto* izquierda = new QVBoxLayout;
        auto* f = new QGridLayout;
        f->addWidget(etiqueta(tr("Resistencia de la Tierra de protección (Ohmios)")), 0, 0);
        QLineEdit* resistencia = crearCaja(36);
        resistencia->setToolTip(tr("Máximo 5 dígitos, máximo 2 decimales"));
        resistencia->setMaximumWidth(100);
        f->addWidget(resistencia, 0, 1, Qt::AlignLeft);
        dtpfecha = new QDateEdit;
        dtpfecha->setObjectName(QStringLiteral("dtpfecha"));
        dtpfecha->setCalendarPopup(true);
        dtpfecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        f->addWidget(etiqueta(tr("Fecha del Certificado:")), 1, 0);
        f->addWidget(dtpfecha, 1, 1, Qt::AlignLeft);
        cmbLocalidad = crearLista(nullptr, "cmbLocalidad", 10);
        f->addWidget(etiqueta(tr("Localidad de entrega de documentación:")), 2, 0);
        f->addWidget(cmbLocalidad, 2, 1, Qt::AlignLeft);
        izquierda->addLayout(f);

        auto* opciones = new QHBoxLayout;
        auto* reglamento = new QGroupBox(tr("Reglamento"));
        auto* hr = new QHBoxLayout(reglamento);
        chk2002 = new QRadioButton(QStringLiteral("RBT 2002"), reglamento);
        chk2002->setObjectName(QStringLiteral("chk2002"));
        chk1973 = new QRadioButton(QStringLiteral("RBT 1973"), reglamento);
        chk1973->setObjectName(QStringLiteral("chk1973"));
        // RBT 1973 stays in the exclusive group while hidden, so code can still check it, which
        // unchecks RBT 2002. The user only sees RBT 2002, checked from the start.
        chk1973->hide();
        grupoReglamento = new QButtonGroup(this);
        grupoReglamento->addButton(chk2002);
        grupoReglamento->addButton(chk1973);
        chk2002->setChecked(true);
        hr->addWidget(chk2002);
        hr->addWidget(chk1973);
        auto* documentacion = new QGroupBox(tr("Otra Documentación"));
        auto* hd = new QHBoxLayout(documentacion);
        chkProyecto = new QRadioButton(tr("Proyecto"), documentacion);
        chkProyecto->setObjectName(QStringLiteral("chkProyecto"));
        chkMemoria = new QRadioButton(tr("Memoria Técnica"), documentacion);
        chkMemoria->setObjectName(QStringLiteral("chkMemoria"));
        // No default is set here, so neither Proyecto nor Memoria Técnica is checked when the page
        // is built.
        grupoDocumentacion = new QButtonGroup(this);
        grupoDocumentacion->addButton(chkProyecto);
        grupoDocumentacion->addButton(chkMemoria);
        hd->addWidget(chkProyecto);
        hd->addWidget(chkMemoria);
        opciones->addWidget(reglamento);
        opciones->addWidget(documentacion);
        opciones->addStretch(1);
        izquierda->addLayout(opciones);
        izquierda->addStretch(1);
        abajo->addLayout(izquierda, 1);
    }
    {
        auto* direccion = new QGroupBox(tr("Certificado de Dirección de Obra"));
        auto* vd = new QVBoxLayout(direccion);
        vd->addWidget(new QLabel(tr("Observaciones")));
        txtObservaciones = new QPlainTextEdit(direccion);
        txtObservaciones->setObjectName(QStringLiteral("txtObservaciones"));
        vd->addWidget(txtObservaciones, 1);
        chkDocumento = new QCheckBox(tr("¿Documento adjunto?"), direccion);
        chkDocumento->setObjectName(QStringLiteral("chkDocumento"));
        vd->addWidget(chkDocumento);
        abajo->addWidget(direccion, 1);
    }
    v->addLayout(abajo, 1);

    // The use picker and the grid's floating editors.
    cmbTiposUsos = crearLista(this, "cmbTiposUsos");
    cmbTiposUsos->setMinimumContentsLength(0);
    rellenar(cmbTiposUsos, listaFija(ListasReferencia::tiposUso(), false));
    cmbTiposUsos->installEventFilter(filtro);
    cmbTiposUsos->hide();
    // Both editors are children of the grid's viewport, so they can sit over a cell in the grid's
    // own coordinates. They start hidden and are shown by the form's cell editor.
    txtpiso = new QLineEdit(grdpisos->viewport());
    txtpiso->setObjectName(QStringLiteral("txtpiso"));
    txtpiso->setMaxLength(10);
    // The lambda holds its own copy of the silencio callback and asks it on each validation: while
    // it returns true the text passes unchanged, as when the form fills itself; otherwise it goes
    // through the floor text filter.
    txtpiso->setValidator(new FiltroTexto(
        [silencio](const QString& t) { return silencio() ? t : FiltrosInstalacion::filtrarTextoPiso(t); },
        txtpiso));
    txtpiso->installEventFilter(filtro);
    txtpiso->hide();
    txtPotenciaPiso = new QLineEdit(grdpisos->viewport());
    // The name carries number 999, the box number the form gives this editor.
    txtPotenciaPiso->setObjectName(QStringLiteral("txtDatos_999"));
    txtPotenciaPiso->setMaxLength(FiltrosInstalacion::longitudMaxima(kCajaPotenciaPiso));
    txtPotenciaPiso->setValidator(new FiltroTexto(
        [silencio](const QString& t) {
            return silencio() ? t : FiltrosInstalacion::filtrarTexto(kCajaPotenciaPiso, t);
        },
        txtPotenciaPiso));
    txtPotenciaPiso->installEventFilter(filtro);
    txtPotenciaPiso->hide();
    prepararRejilla();
}

// Makes the grid display-only: with no edit triggers, no selection and click focus only, cells
// change only through the floating editors and code.
void PaginaCertificado::prepararRejilla()
{
    QTableWidget* t = grdpisos;
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setFrameShape(QFrame::NoFrame);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFocusPolicy(Qt::ClickFocus);
    t->setTextElideMode(Qt::ElideNone); // a long cell is cut at its edge, as one line of text
    const int celda = anchoCeldaPiso(font());
    const int potencia = anchoPotenciaPiso(font());
    // Columns 0-12 share the cell width; column 13 has the power width, matching the upper rows'
    // power boxes.
    for (int c = 0; c < 14; ++c)
        t->setColumnWidth(c, c == 13 ? potencia : celda);
    for (int r = 0; r < 4; ++r) {
        t->setRowHeight(r, kAltoFila);
        // Every cell gets an item, so later item(r, c) calls on any of the 4 x 14 cells find one.
        for (int c = 0; c < 14; ++c) {
            auto* item = new QTableWidgetItem;
            // Title-row cells are enabled but neither selectable nor editable, and take the button
            // colour so they read as headings.
            if (r == 0) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setTextAlignment(Qt::AlignCenter);
                item->setBackground(palette().button());
            }
            t->setItem(r, c, item);
        }
    }
    // Columns 0-12 of row 0 join into one title cell over the descriptions, and column 13 keeps
    // its own title.
    t->setSpan(0, 0, 1, 13);
    t->item(0, 0)->setText(tr("Descripción de la instalación"));
    t->item(0, 13)->setText(tr("Potenc.(Kw)"));
    // With headers hidden, no frame and scroll bars off, the fixed size is the sum of the columns
    // and rows plus one pixel, so all 4 rows and 14 columns show with no scrolling.
    t->setFixedSize(13 * celda + potencia + 1, 4 * kAltoFila + 1);
}
