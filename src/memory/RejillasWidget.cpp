/*
 * Tables whose cells are edited by one floating editor laid over the open cell instead of by Qt's
 * own delegates. RejillaFlotante owns the cycle: abrirCelda asks the subclass for an editor
 * through prepararEditor, places and focuses it, and salirCelda writes it back through
 * escribirEditor and then calls despuesDeSalir. Its eventFilter turns arrows and Enter into moves
 * through destino and rellenable, and checks printable keys against teclaPermitida. Pasted text
 * goes through filtrar. RejillaCircuitos applies this to the 14 columns of one circuit block,
 * using CuadroCircuitos for which cells are editable, how the cursor moves and what is recomputed.
 * RejillaCargas is the 9 × 4 loads grid, with its own length and digit limits. Rows are 1-based in
 * this API and 0-based in QTableWidget.
 */
#include "memory/RejillasWidget.h"

#include "core/Avisos.h"
#include "core/FiltroTexto.h"
#include "core/Ventanas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

using namespace CuadroCircuitos;

namespace {

// Column widths are given for the program's small reference font; the
// screen font is wider.
int ancho(int t)
{
    // Scales a twips width up by a third in integer pixels: where twips(t) is 60, ancho gives 80.
    return twips(t) * 4 / 3;
}

} // namespace

// ---------------------------------------------------------------- RejillaFlotante

RejillaFlotante::RejillaFlotante(int filas, int columnas, QWidget* parent)
    : QTableWidget(filas, columnas, parent), m_alineaciones(columnas, Qt::AlignLeft | Qt::AlignVCenter)
{
    // Qt's own editing is turned off, so every change goes through the floating editor and its
    // write-back.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    // A child of the viewport, so its geometry is in viewport coordinates, the same ones
    // visualRect uses in colocar.
    m_texto = new QLineEdit(viewport());
    // Pasted text obeys the same rules as typed text.
    m_texto->setValidator(new FiltroTexto(
        [this](const QString& t) { return m_preparando || m_columna < 0 ? t : filtrar(m_columna, t); },
        m_texto));
    m_texto->hide();
    m_texto->installEventFilter(this);
    connect(m_texto, &QLineEdit::textEdited, this, &RejillaFlotante::modificado);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int fila, int columna, int, int) {
        // m_moviendo is set around every programmatic setCurrentCell, so moves made by this class
        // do not close and reopen the editor a second time.
        if (m_moviendo)
            return;
        salirCelda();
        if (fila >= 0 && columna >= 0)
            abrirCelda(fila + 1, columna);
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int fila, int columna) {
        // A click on the cell already open keeps the editor and its cursor. A click elsewhere
        // closes the open cell first and then opens the clicked one.
        if (m_abierto && m_fila == fila + 1 && m_columna == columna)
            return;
        salirCelda();
        abrirCelda(fila + 1, columna);
    });
}

QString RejillaFlotante::celda(int fila, int columna) const
{
    // The row is 1-based; a cell without an item reads as an empty string.
    const QTableWidgetItem* i = item(fila - 1, columna);
    return i ? i->text() : QString();
}

void RejillaFlotante::setCelda(int fila, int columna, const QString& texto)
{
    QTableWidgetItem* i = item(fila - 1, columna);
    if (!i) {
        i = new QTableWidgetItem;
        // A new item takes the column's alignment, or left aligned for a column without one.
        i->setTextAlignment(m_alineaciones.value(columna, Qt::AlignLeft | Qt::AlignVCenter));
        setItem(fila - 1, columna, i);
    }
    i->setText(texto);
}

QRect RejillaFlotante::rectanguloEditor(int fila, int columna) const
{
    return visualRect(model()->index(fila - 1, columna));
}

void RejillaFlotante::colocar(QWidget* editor, int fila, int columna)
{
    editor->setGeometry(rectanguloEditor(fila, columna));
}

void RejillaFlotante::abrirCelda(int fila, int columna)
{
    // Rows outside 1..rowCount and bad columns are ignored without closing the open editor.
    if (fila < 1 || fila > rowCount() || columna < 0 || columna >= columnCount())
        return;
    // The open cell is written back before the editor is asked for the new one. The subclass may
    // share one editor between cells, so the order matters.
    if (m_abierto && (m_fila != fila || m_columna != columna))
        salirCelda();
    m_preparando = true;
    QWidget* editor = prepararEditor(fila, columna);
    m_preparando = false;
    // A null editor means the cell cannot be edited, so nothing opens and the state stays closed.
    if (!editor)
        return;
    if (currentRow() != fila - 1 || currentColumn() != columna) {
        m_moviendo = true;
        setCurrentCell(fila - 1, columna);
        m_moviendo = false;
    }
    m_fila = fila;
    m_columna = columna;
    // m_abierto doubles as the open flag and the editor to write back, hide and reposition.
    m_abierto = editor;
    colocar(editor, fila, columna);
    editor->show();
    editor->raise();
    editor->setFocus();
    emit celdaAbierta(fila, columna);
}

void RejillaFlotante::salirCelda()
{
    if (!m_abierto)
        return;
    QWidget* editor = m_abierto;
    const int fila = m_fila;
    const int columna = m_columna;
    // The row may have been removed since it was opened; then neither the write-back nor the
    // after-exit step runs.
    if (fila <= rowCount())
        escribirEditor(editor, fila, columna);
    editor->hide();
    // State is cleared before despuesDeSalir, so a call back into salirCelda from what it triggers
    // finds nothing open.
    m_abierto = nullptr;
    m_fila = 0;
    m_columna = -1;
    if (fila <= rowCount())
        despuesDeSalir(fila, columna);
}

bool RejillaFlotante::eventFilter(QObject* objeto, QEvent* evento)
{
    // Escape on an open editor (text or list) only closes it, keeping what
    // it holds: the window's own Escape (leaving the form) does not run.
    if (m_abierto && objeto == m_abierto &&
        (evento->type() == QEvent::ShortcutOverride || evento->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        // Accepting ShortcutOverride keeps the window's Escape shortcut from taking the key; only
        // the KeyPress closes the cell and returns focus to the table.
        evento->accept();
        if (evento->type() == QEvent::KeyPress) {
            salirCelda();
            setFocus();
        }
        return true;
    }
    if (objeto == m_texto && evento->type() == QEvent::KeyPress && m_abierto == m_texto) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        std::optional<Tecla> t;
        switch (tecla->key()) {
        case Qt::Key_Left:
            t = Tecla::Izquierda;
            break;
        case Qt::Key_Right:
            t = Tecla::Derecha;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            t = Tecla::Intro;
            break;
        case Qt::Key_Up:
            t = Tecla::Arriba;
            break;
        case Qt::Key_Down:
            t = Tecla::Abajo;
            break;
        default:
            break;
        }
        if (t) {
            std::optional<Posicion> p = destino({m_fila, m_columna}, *t);
            // Enter and the sideways arrows go on to the next cell the user
            // can fill, over hidden and computed columns and fixed names.
            if (*t == Tecla::Intro || *t == Tecla::Derecha || *t == Tecla::Izquierda)
                for (int paso = 0; p && !rellenable(p->fila, p->columna) && paso < 14 * 20; ++paso)
                    p = destino(*p, *t);
            if (p) {
                salirCelda();
                m_moviendo = true;
                setCurrentCell(p->fila - 1, p->columna);
                m_moviendo = false;
                abrirCelda(p->fila, p->columna);
                return true;
            }
            // No move: Left and Right still move the cursor in the text.
            return *t == Tecla::Arriba || *t == Tecla::Abajo || *t == Tecla::Intro;
        }
        const QString texto = tecla->text();
        if (!texto.isEmpty() && !(tecla->modifiers() & Qt::ControlModifier)) {
            const QChar c = texto.at(0);
            // Characters 8 and 12 go straight to the editor, without the length and digit checks.
            if (c.unicode() == 8 || c.unicode() == 12)
                return false;
            if (c.isPrint()) {
                // The length the text will have once the selection is replaced. With "12345" at a
                // limit of 5 and "45" selected it is 3, so typing over a selection in a full box
                // is allowed.
                const int longitud =
                    static_cast<int>(m_texto->text().length() - m_texto->selectedText().length());
                if (!teclaPermitida(m_columna, c, longitud)) {
                    // Builds the text the refused key would have made, so that teclaRechazada can
                    // judge it (for instance its length).
                    QString seria = m_texto->text();
                    const int desde =
                        m_texto->hasSelectedText() ? m_texto->selectionStart() : m_texto->cursorPosition();
                    seria.replace(desde, static_cast<int>(m_texto->selectedText().length()), QString(c));
                    teclaRechazada(m_columna, seria);
                    return true;
                }
            }
        }
    }
    return QTableWidget::eventFilter(objeto, evento);
}

void RejillaFlotante::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    // Scrolling moves cells but not the child editor, so it is placed again over its cell.
    if (m_abierto)
        colocar(m_abierto, m_fila, m_columna);
}

void RejillaFlotante::resizeEvent(QResizeEvent* evento)
{
    QTableWidget::resizeEvent(evento);
    if (m_abierto)
        colocar(m_abierto, m_fila, m_columna);
}

// ---------------------------------------------------------------- RejillaCircuitos

namespace {

QComboBox* lista(QWidget* padre, const QStringList& entradas)
{
    auto* c = new QComboBox(padre);
    c->addItems(entradas);
    // Index -1 means no choice; escribirEditor relies on it to leave the cell alone.
    c->setCurrentIndex(-1);
    c->hide();
    return c;
}

} // namespace

RejillaCircuitos::RejillaCircuitos(int bloque, QWidget* parent)
    : RejillaFlotante(0, 14, parent), m_bloque(bloque)
{
    // Starts with no rows; the initial rows for the block are set at the end of the constructor.
    setHorizontalHeaderLabels(cabecerasTraducidas(bloque));
    for (int c : {ColPotencia, ColTension, ColIntensidad, ColIMA, ColPIA, ColLongitud, ColCaida})
        m_alineaciones[c] = Qt::AlignRight | Qt::AlignVCenter;
    horizontalHeader()->setDefaultSectionSize(ancho(960));
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(twips(300));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < 14; ++c)
        horizontalHeaderItem(c)->setTextAlignment(c == ColInstalacion ? Qt::AlignLeft | Qt::AlignVCenter
                                                                      : Qt::AlignCenter);
    setColumnWidth(ColNombre, ancho(1400));
    for (int c : {ColPotencia, ColTension, ColIntensidad})
        setColumnWidth(c, ancho(700));
    // Block 2 has a wider name column, no type column and a wider phases column.
    if (bloque == 2) {
        setColumnWidth(ColNombre, ancho(2000));
        setColumnHidden(ColTipo, true);
        setColumnWidth(ColFases, ancho(1100));
    }
    // Room for the longest text a person reads in a column.
    {
        const QFontMetrics fm(font());
        const int margen = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 10;
        const std::pair<int, const char*> muestras[] = {{ColTipo, "ALUMBRADO"},
                                                        {ColFases, "MONOFÁSICA"},
                                                        {ColIntensidad, "9999,999"},
                                                        {ColCaida, "99,999"}};
        // Columns only widen, up to the sample text plus the margin; hidden columns are left
        // alone.
        for (const auto& [c, muestra] : muestras)
            if (!isColumnHidden(c))
                setColumnWidth(
                    c, std::max(columnWidth(c), fm.horizontalAdvance(QString::fromUtf8(muestra)) + margen));
    }
    // Wide enough for every column, with room for the vertical scroll bar.
    int total = 0;
    for (int c = 0; c < 14; ++c)
        total += isColumnHidden(c) ? 0 : columnWidth(c);
    // Hidden columns add nothing to the minimum width.
    setMinimumWidth(total + verticalHeader()->sizeHint().width() + verticalScrollBar()->sizeHint().width() +
                    2 * frameWidth() + 2);
    m_tipo = lista(viewport(), {QStringLiteral("ALUMBRADO"), QStringLiteral("FUERZA")});
    m_fases = lista(viewport(), {QStringLiteral("TRIFÁSICA"), QStringLiteral("MONOFÁSICA")});
    m_seccion = lista(viewport(), {});
    for (QComboBox* c : {m_tipo, m_fases, m_seccion}) {
        connect(c, &QComboBox::activated, this, &RejillaFlotante::modificado);
        c->installEventFilter(this);
    }
    connect(m_seccion, &QComboBox::activated, this, [this](int posicion) {
        // With no row open the chosen section is not applied. A section without a suggested IMA
        // empties the IMA cell.
        if (m_fila < 1)
            return;
        const std::optional<int> ima = Calculos::imaSugerida(posicion);
        setCelda(m_fila, ColIMA, ima ? QString::number(*ima) : QString());
    });
    // Opening an insulation or installation cell asks for a popup working on the shared line edit.
    connect(this, &RejillaFlotante::celdaAbierta, this, [this](int, int columna) {
        if (columna == ColAislamiento || columna == ColInstalacion)
            emit abrirPopup(columna, m_texto);
    });
    setFilas(filasIniciales(bloque));
}

void RejillaCircuitos::setSecciones(const QStringList& secciones)
{
    m_seccion->clear();
    m_seccion->addItems(secciones);
    m_seccion->setCurrentIndex(-1);
}

Fila RejillaCircuitos::leerFila(int fila) const
{
    Fila f;
    for (int c = 0; c < 14; ++c)
        f[c] = celda(fila, c);
    return f;
}

void RejillaCircuitos::aplicarFila(int fila, const Fila& f)
{
    for (int c = 0; c < 14; ++c)
        setCelda(fila, c, f[c]);
}

QVector<Fila> RejillaCircuitos::filas() const
{
    QVector<Fila> v;
    for (int r = 1; r <= rowCount(); ++r)
        v.append(leerFila(r));
    return v;
}

void RejillaCircuitos::setFilas(const QVector<Fila>& filas)
{
    // The open editor is dropped without writing back, since every row is about to be replaced.
    if (m_abierto) {
        m_abierto->hide();
        m_abierto = nullptr;
        m_fila = 0;
        m_columna = -1;
    }
    // The guard keeps setRowCount and clearing the current cell from opening an editor.
    m_moviendo = true;
    setRowCount(static_cast<int>(filas.size()));
    for (int r = 1; r <= filas.size(); ++r)
        aplicarFila(r, filas[r - 1]);
    setCurrentCell(-1, -1);
    m_moviendo = false;
}

void RejillaCircuitos::recalcular(const Calculos::FactoresPotencia& f)
{
    // Only this block's slot, bloque - 1, is filled before recalcularTodos. Only the intensity and
    // drop columns are copied back, so other columns keep what was typed.
    Bloques b;
    b[m_bloque - 1] = filas();
    recalcularTodos(b, f);
    for (int r = 1; r <= rowCount(); ++r) {
        setCelda(r, ColIntensidad, b[m_bloque - 1][r - 1][ColIntensidad]);
        setCelda(r, ColCaida, b[m_bloque - 1][r - 1][ColCaida]);
    }
}

void RejillaCircuitos::anadir()
{
    // The open cell is written back first, so filas() includes it.
    salirCelda();
    QVector<Fila> v = filas();
    // anadirFila may refuse to add the row; the user is then told of the limit and the table is
    // left unchanged.
    if (!anadirFila(m_bloque, v)) {
        avisos().mensaje(QCoreApplication::translate("CuadroCircuitos", kTextoLimite),
                         QCoreApplication::translate("CuadroCircuitos", kTituloLimite), Icono::Critico);
        return;
    }
    m_moviendo = true;
    insertRow(rowCount());
    m_moviendo = false;
    // The new row takes the last row of v as anadirFila left it.
    aplicarFila(rowCount(), v.last());
    emit filaAnadida(rowCount());
    emit modificado();
}

void RejillaCircuitos::borrar()
{
    // With no editor open the current row is used; no current row gives 0, which the range test
    // rejects.
    const int fila = m_abierto ? m_fila : currentRow() + 1;
    if (fila < 1 || fila > rowCount())
        return;
    if (avisos().mensaje(tr("¿Está seguro de borrar la fila de circuitos seleccionada?"),
                         tr("Confirmar acción"), Icono::Pregunta, Botones::SiNo) != Respuesta::Si)
        return;
    QVector<Fila> v = filas();
    // The rows are rebuilt whole through setFilas, which also drops the open editor.
    borrarFila(v, fila);
    setFilas(v);
    emit filaBorrada(fila);
    emit cerrarPopups();
    emit modificado();
}

QWidget* RejillaCircuitos::prepararEditor(int fila, int columna)
{
    // The name column takes part in the decision, so whether a cell can be edited can depend on
    // its row.
    if (!celdaEditable(m_bloque, fila, columna, celda(fila, ColNombre)))
        return nullptr;
    const QString texto = celda(fila, columna);
    QComboBox* combo = nullptr;
    switch (editorColumna(columna)) {
    case Editor::Ninguno:
        return nullptr;
    case Editor::ListaTipo:
        combo = m_tipo;
        break;
    case Editor::ListaFases:
        combo = m_fases;
        break;
    case Editor::ListaSeccion:
        combo = m_seccion;
        break;
    case Editor::Texto: {
        // Cleared on each opening, so the long-formula warning appears at most once per opening.
        m_formulaAvisada = false;
        m_texto->setText(texto);
        const int maximo = longitudMaxima(columna);
        m_texto->setToolTip(m_bloque == 2 && maximo > 0 ? tr("Máximo %1 caracteres o dígitos").arg(maximo)
                                                        : QString());
        m_texto->setAlignment(m_alineaciones.value(columna) & Qt::AlignHorizontal_Mask);
        return m_texto;
    }
    }
    // A text not in the list gives index -1, so the list opens with nothing chosen.
    combo->setCurrentIndex(combo->findText(texto));
    return combo;
}

QString RejillaCircuitos::filtrar(int columna, const QString& texto) const
{
    QString r;
    for (const QChar c : texto)
        if (c.unicode() >= 32 && (!soloDigitos(columna) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            r += c;
    const int maximo = longitudMaxima(columna);
    if (columna == ColConductores && maximo > 0 && r.size() > maximo && !m_formulaAvisada) {
        m_formulaAvisada = true;
        // A pasted formula is never cut without a word.
        const QString aviso = avisoFormulaLarga(r, maximo);
        // Shown after the current input handling returns, since filtrar runs inside the validator
        // while the line edit is changing.
        QTimer::singleShot(0, this, [aviso] {
            avisos().mensaje(aviso, QCoreApplication::translate("CuadroCircuitos", kTituloFormulaLarga),
                             Icono::Exclamacion);
        });
    }
    // A limit of 0 means no cut.
    return maximo > 0 ? r.left(maximo) : r;
}

void RejillaCircuitos::teclaRechazada(int columna, const QString& texto)
{
    const int maximo = longitudMaxima(columna);
    // The same once-per-opening warning as for pasted text, shown at once for a typed key that
    // would overflow the conductors column.
    if (columna == ColConductores && maximo > 0 && texto.size() > maximo && !m_formulaAvisada) {
        m_formulaAvisada = true;
        avisos().mensaje(avisoFormulaLarga(texto, maximo),
                         QCoreApplication::translate("CuadroCircuitos", kTituloFormulaLarga),
                         Icono::Exclamacion);
    }
}

bool RejillaCircuitos::rellenable(int fila, int columna) const
{
    return !isColumnHidden(columna) && celdaEditable(m_bloque, fila, columna, celda(fila, ColNombre));
}

QRect RejillaCircuitos::rectanguloEditor(int fila, int columna) const
{
    QRect r = RejillaFlotante::rectanguloEditor(fila, columna);
    // Outside block 2 the phases list also covers ancho(700) pixels of the column to its left.
    if (columna == ColFases && m_bloque != 2)
        r.setLeft(r.left() - ancho(700));
    return r;
}

void RejillaCircuitos::escribirEditor(QWidget* editor, int fila, int columna)
{
    if (editor == m_texto) {
        setCelda(fila, columna, m_texto->text());
        m_texto->clear();
        return;
    }
    auto* combo = static_cast<QComboBox*>(editor);
    // A list without choice leaves the cell as it was.
    if (combo->currentIndex() >= 0)
        setCelda(fila, columna, combo->currentText());
    combo->setCurrentIndex(-1);
}

void RejillaCircuitos::despuesDeSalir(int fila, int columna)
{
    Fila f = leerFila(fila);
    // Without a factores callback the recalculation uses default-built factors. Only the intensity
    // and drop results reach the table.
    alSalirColumna(m_bloque, f, columna, factores ? factores() : Calculos::FactoresPotencia{});
    setCelda(fila, ColIntensidad, f[ColIntensidad]);
    setCelda(fila, ColCaida, f[ColCaida]);
    emit cerrarPopups();
}

std::optional<Posicion> RejillaCircuitos::destino(Posicion desde, Tecla tecla)
{
    return mover(m_bloque, desde, tecla, rowCount());
}

bool RejillaCircuitos::teclaPermitida(int columna, QChar c, int longitud) const
{
    if (soloDigitos(columna) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
        return false;
    const int maximo = longitudMaxima(columna);
    // A limit of 0 allows any length; otherwise a key is refused once the text, less its
    // selection, has reached the limit.
    return maximo == 0 || longitud < maximo;
}

// ---------------------------------------------------------------- RejillaCargas

RejillaCargas::RejillaCargas(QWidget* parent) : RejillaFlotante(9, 4, parent)
{
    setHorizontalHeaderLabels(
        {tr("Denominación"), tr("Potencia (W)"), tr("Denominación"), tr("Potencia (W)")});
    // The power columns 1 and 3 are right aligned; the name columns stay left.
    m_alineaciones[1] = m_alineaciones[3] = Qt::AlignRight | Qt::AlignVCenter;
    const int anchos[] = {3550, 1800, 3550, 1800};
    for (int c = 0; c < 4; ++c)
        setColumnWidth(c, twips(anchos[c]));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(twips(300));
}

std::array<QString, 36> RejillaCargas::celdas() const
{
    std::array<QString, 36> v;
    for (int r = 1; r <= 9; ++r)
        for (int c = 0; c < 4; ++c)
            v[4 * (r - 1) + c] = celda(r, c);
    return v;
}

void RejillaCargas::setCeldas(const std::array<QString, 36>& celdas)
{
    // The open editor is dropped without writing back; the row count stays at 9.
    if (m_abierto) {
        m_abierto->hide();
        m_abierto = nullptr;
        m_fila = 0;
        m_columna = -1;
    }
    for (int r = 1; r <= 9; ++r)
        for (int c = 0; c < 4; ++c)
            setCelda(r, c, celdas[4 * (r - 1) + c]);
}

// Every cell opens the line edit.
QWidget* RejillaCargas::prepararEditor(int fila, int columna)
{
    m_texto->setText(celda(fila, columna));
    m_texto->setAlignment(m_alineaciones.value(columna) & Qt::AlignHorizontal_Mask);
    return m_texto;
}

void RejillaCargas::escribirEditor(QWidget*, int fila, int columna)
{
    setCelda(fila, columna, m_texto->text());
    m_texto->clear();
}

void RejillaCargas::despuesDeSalir(int, int)
{
    emit celdaSalida();
}

std::optional<Posicion> RejillaCargas::destino(Posicion desde, Tecla tecla)
{
    return moverCargas(desde, tecla);
}

bool RejillaCargas::teclaPermitida(int columna, QChar c, int longitud) const
{
    if (columna == 1 || columna == 3)
        return c >= QLatin1Char('0') && c <= QLatin1Char('9') && longitud < 6;
    return longitud < 30;
}

QString RejillaCargas::filtrar(int columna, const QString& texto) const
{
    const bool potencia = columna == 1 || columna == 3;
    QString r;
    for (const QChar c : texto)
        if (c.unicode() >= 32 && (!potencia || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            r += c;
    // Pasted text keeps the same limits as typed text: only digits, cut to 6, in the power
    // columns, and 30 characters elsewhere.
    return r.left(potencia ? 6 : 30);
}

bool RejillaCargas::rellenable(int, int) const
{
    // Every cell can be filled, so Enter and the sideways arrows never skip a cell.
    return true;
}
