/*
 * Drives the technical memory's pages. The constructor builds four pages, then gives every box
 * index that no page built a hidden line edit, so txtMem, cajas and setTxtMem can reach any box up
 * to Memoria::kCajas. One event filter routes key, focus, show and hide events from the boxes,
 * pages and combos to input checks, value pop-ups and recalculations. Every box text change passes
 * through alCambiarCaja, which flags the memory modified and, for forecast boxes, reruns
 * calculocargas. The m_cargando and m_calculando flags mute that flagging and recursion during
 * loads and calculations. cargar and alNueva set a baseline of findings, antesDeGuardar shows only
 * new ones, guardar writes four tables in turn, and guardadoConfirmado adopts the pending findings
 * as saved.
 */
#include "memory/frmMemoriaQt.h"
#include "memory/frmProtecciones.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "core/Numeros.h"
#include "core/OrdenEspanol.h"
#include "core/Secciones.h"
#include "data/Conectar.h"
#include "data/ErrorBT.h"
#include "data/Rutas.h"
#include "diagram/ComandosEsquemaQt.h"
#include "memory/CalculadoraCaida.h"
#include "memory/Comprobaciones.h"
#include "memory/CuadroCircuitos.h"
#include "memory/HojaCalculo.h"
#include "memory/PopupsWidget.h"
#include "memory/RejillasWidget.h"
#include "staff/CambiosPersonal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

using Memoria::Lista;

namespace {

// The module name that RegistrarError records with each failure.
const QString kModulo = QStringLiteral("frmInstalaciones");

// Boxes whose change reruns the load forecast.
bool disparaPrevision(int n)
{
    // The outputs that calculocargas writes back (32, 36, 40, 43, 46, 52) are outside this set, so
    // writing them does not start the forecast again.
    return n == 26 || n == 28 || n == 29 || n == 31 || (n >= 33 && n <= 35) || (n >= 37 && n <= 39) ||
           (n >= 47 && n <= 49) || n == 51;
}

} // namespace

ExtensionMemoria::ExtensionMemoria(const std::array<QWidget*, 4>& paginas, QWidget* formulario)
    : m_formulario(formulario)
{
    // m_cargando stays set through building and limpiar, so their many setText calls neither flag
    // the memory modified nor run the forecast.
    m_cargando = true;
    construirPagina1(paginas[0]);
    construirPagina2(paginas[1]);
    construirPagina3(paginas[2]);
    construirEsquema(paginas[3]);
    // The hidden boxes: list texts, copies and carriers that no screen shows.
    for (int n = 0; n < Memoria::kCajas; ++n) {
        if (!m_txt[n]) {
            nuevaCaja(n, paginas[0])->hide();
        }
    }
    for (int i = 0; i < 4; ++i) {
        // eventFilter reads this property: pages carry 1 to 4, and any other object reads as 0.
        paginas[i]->setProperty("paginaMemoria", i + 1);
        paginas[i]->installEventFilter(this);
    }
    cargarListas();
    connect(&CambiosPersonal::instancia(), &CambiosPersonal::tecnicosCambiados, this,
            &ExtensionMemoria::cargarTecnicos);
    limpiar();
    m_cargando = false;
    // The memory starts unmodified even if building set the flag.
    m_modificado = false;
}

ExtensionMemoria::~ExtensionMemoria() = default;

// ---------------------------------------------------------------- boxes

QLineEdit* ExtensionMemoria::nuevaCaja(int n, QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QStringLiteral("txtMem%1").arg(n));
    // eventFilter finds the box number through this property.
    e->setProperty("caja", n);
    e->installEventFilter(this);
    m_txt[n] = e;
    // Every change, typed or set by code, reaches alCambiarCaja.
    connect(e, &QLineEdit::textChanged, this, [this, n] { alCambiarCaja(n); });
    return e;
}

QString ExtensionMemoria::txtMem(int n) const
{
    // An index out of range returns an empty string instead of touching m_txt.
    return n >= 0 && n < Memoria::kCajas ? m_txt[n]->text() : QString();
}

void ExtensionMemoria::setTxtMem(int n, const QString& valor)
{
    if (n >= 0 && n < Memoria::kCajas) {
        m_txt[n]->setText(valor);
        // A long text shows its start, not its end.
        if (!m_txt[n]->hasFocus())
            m_txt[n]->setCursorPosition(0);
    }
}

// A block outside 1 to 4, or one whose grid is missing, gives no rows.
QVector<std::array<QString, 14>> ExtensionMemoria::circuitos(int bloque) const
{
    if (bloque < 1 || bloque > 4 || !m_grids[bloque - 1])
        return {};
    return m_grids[bloque - 1]->filas();
}

Memoria::Cajas ExtensionMemoria::cajas() const
{
    Memoria::Cajas c;
    for (int n = 0; n < Memoria::kCajas; ++n)
        c[n] = m_txt[n]->text();
    return c;
}

// Only the listed boxes are written, and only when their text differs, so unchanged boxes emit no
// textChanged.
void ExtensionMemoria::aplicarCajas(const Memoria::Cajas& c, std::initializer_list<int> cuales)
{
    for (int n : cuales)
        if (m_txt[n]->text() != c[n]) {
            m_txt[n]->setText(c[n]);
            if (!m_txt[n]->hasFocus())
                m_txt[n]->setCursorPosition(0);
        }
}

Calculos::FactoresPotencia ExtensionMemoria::factores() const
{
    // Boxes 77 to 81 hold the power factors that CalculoIII and the grids use.
    return {txtMem(77), txtMem(78), txtMem(79), txtMem(80), txtMem(81)};
}

void ExtensionMemoria::marcarModificado()
{
    // Both the extension's own load flag and the global one stop the modified mark.
    if (m_cargando || Module1::CargandoInstalacion)
        return;
    m_modificado = true;
    Module1::DatosModificados = true;
}

void ExtensionMemoria::alCambiarCaja(int n)
{
    marcarModificado();
    // For example, typing in box 33 reruns the forecast. The boxes it writes back change while
    // m_calculando is set, so they do not rerun it.
    if (!m_cargando && !m_calculando && disparaPrevision(n))
        calculocargas();
}

bool ExtensionMemoria::eventFilter(QObject* objeto, QEvent* evento)
{
    // Showing the diagram page reloads its picture.
    if (evento->type() == QEvent::Show && objeto->property("paginaEsquema").toBool())
        releerEsquema();
    // Leaving a memory page commits what the grids are editing.
    const int pagina = objeto->property("paginaMemoria").toInt();
    // Hide is passed on (false) after its work, so the page still hides normally.
    if (evento->type() == QEvent::Hide && pagina > 0) {
        comprobarGrid();
        // The pop-ups float over the window: they go with their page.
        for (PopupValores* p :
             {m_popup.data(), m_popupFactor.data(), static_cast<PopupValores*>(m_popupAislamiento.data()),
              static_cast<PopupValores*>(m_popupInstalacion.data())})
            if (p)
                p->cerrar();
        return false;
    }
    // "Memoria Técnica III" always opens on its first block (the form has
    // already saved what was pending when its tab changed).
    if (evento->type() == QEvent::Show && pagina == 3 && m_tabBloques && m_tabBloques->currentIndex() != 0) {
        // The tab is switched with m_cargando set, and the previous value is restored so a load in
        // progress stays flagged.
        const bool cargando = m_cargando;
        m_cargando = true;
        m_tabBloques->setCurrentIndex(0);
        m_cargando = cargando;
        return false;
    }
    // Return and Enter are swallowed in the descriptive text, so those keys never add a line break
    // there.
    if (objeto == m_descriptiva && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        return k == Qt::Key_Return || k == Qt::Key_Enter;
    }
    if ((objeto == m_grado[0] || objeto == m_grado[1]) && evento->type() == QEvent::FocusOut) {
        // Focus lost to the combo's own drop-down list does not count as leaving it.
        if (static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
            comprobarGrado(objeto == m_grado[0] ? 1 : 2);
        return false;
    }
    if (objeto == m_material && evento->type() == QEvent::FocusOut) {
        if (static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason)
            imaAcometida();
        return false;
    }
    const QVariant caja = objeto->property("caja");
    // Objects without a box number go to the default handling.
    if (caja.isNull())
        return QObject::eventFilter(objeto, evento);
    const int n = caja.toInt();
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        // Keys with no text and Ctrl combinations pass untouched, so shortcuts still reach the
        // box.
        if (texto.isEmpty() || (tecla->modifiers() & Qt::ControlModifier))
            break;
        const QChar c = texto.at(0);
        // Code 8 (backspace), code 12 and non-printable characters are let through.
        if (c.unicode() == 8 || c.unicode() == 12 || !c.isPrint())
            break;
        // Returning true drops the key, so a character the box does not allow never reaches it.
        if (!Memoria::caracterPermitido(n, c))
            return true;
        const int maximo = Memoria::longitudMaxima(n);
        // The limit counts the text that remains once the selection is replaced. With a limit of 5
        // and "12345", selecting "45" gives 5-2=3 and the key is allowed; with nothing selected, 5
        // reaches 5 and the key is refused. A limit of 0 means no limit.
        if (maximo > 0 && m_txt[n]->text().length() - m_txt[n]->selectedText().length() >= maximo)
            return true;
        break;
    }
    case QEvent::FocusIn:
        alEntrarCaja(n);
        break;
    case QEvent::FocusOut:
        alSalirCaja(n);
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

void ExtensionMemoria::alEntrarCaja(int n)
{
    // Entering certain boxes opens a pop-up offering their usual values.
    switch (n) {
    case 15:
        m_popup->abrir(m_txt[n], {QStringLiteral("CUARTO DE CENTRALIZACIÓN"), QStringLiteral("FACHADA"),
                                  QStringLiteral("INTERIOR")});
        break;
    case 28:
    case 31:
        // Box 28 belongs to grade row 1 and box 31 to row 2; that row's grade picks the values
        // offered.
        m_filaGrado = n == 28 ? 1 : 2;
        m_popup->abrir(m_txt[n], PrevisionCargas::valoresGrado(m_grado[m_filaGrado - 1]->currentText()));
        break;
    case 33:
    case 47:
        m_popup->abrir(m_txt[n], {QStringLiteral("7500")});
        break;
    case 34:
    case 48:
        m_popup->abrir(m_txt[n], {QStringLiteral("1000")});
        break;
    case 38:
        m_popup->abrir(m_txt[n], {QStringLiteral("100")});
        break;
    case 60:
    case 61:
        // The second argument is true only for box 60.
        m_popupAislamiento->abrirPara(m_txt[n], n == 60, true);
        break;
    case 62:
    case 63:
        m_popupInstalacion->abrirPara(m_txt[n], true);
        break;
    case 77:
    case 78:
    case 81:
        m_popupFactor->abrir(m_txt[n], {QStringLiteral("0,85")});
        break;
    case 79:
    case 80:
        m_popupFactor->abrir(m_txt[n], {QStringLiteral("0,90")});
        break;
    default:
        break;
    }
}

void ExtensionMemoria::alSalirCaja(int n)
{
    // A power factor outside (0, 1] would give no sensible intensity or
    // drop: it is refused here, the box emptied and given back the focus.
    if (n >= 77 && n <= 81) {
        // An empty box is accepted; only a non-empty text that does not read as a valid factor is
        // refused.
        const std::optional<double> c = Numeros::leerDecimal(txtMem(n));
        if (!txtMem(n).trimmed().isEmpty() && (!c || !CalculadoraCaida::cosenoValido(*c))) {
            QLineEdit* caja = m_txt[n];
            caja->clear();
            avisos().mensaje(CalculadoraCaida::mensajeCoseno(), CalculadoraCaida::tituloNoValido(),
                             Icono::Exclamacion);
            // Focus is returned after a zero-time delay, once the focus change in progress has
            // finished.
            QTimer::singleShot(0, caja, [caja] { caja->setFocus(); });
        }
    }
    // A breaking capacity the calculation cannot use is refused here, never
    // replaced by another figure.
    if (n == 17 && !txtMem(n).trimmed().isEmpty() && Numeros::leerGuardado(txtMem(n)).value_or(0.0) <= 0) {
        // value_or(0.0) counts unreadable text as 0, so "abc", "0" and "-2" are all refused while
        // "6" is kept. The text is saved before clearing so the message can quote it.
        QLineEdit* caja = m_txt[n];
        const QString valor = caja->text();
        caja->clear();
        avisos().mensaje(tr("El poder de corte \"%1\" no es válido: debe ser un número mayor que 0, "
                            "en kA (por ejemplo, 6), o quedar vacío si no se conoce.")
                             .arg(valor),
                         CalculadoraCaida::tituloNoValido(), Icono::Exclamacion);
        QTimer::singleShot(0, caja, [caja] { caja->setFocus(); });
    }
    // After the checks above, each box gets its follow-up action.
    switch (n) {
    case 15:
    case 33:
    case 34:
    case 47:
    case 48:
        m_popup->cerrar();
        break;
    case 28:
    case 31:
        m_popup->cerrar();
        m_filaGrado = 0;
        break;
    // Boxes 27 and 30 are surfaces, checked against the grade of row 1 or row 2.
    case 27:
    case 30:
        if (const auto a =
                PrevisionCargas::avisoSuperficie(txtMem(n), m_grado[n == 27 ? 0 : 1]->currentText(), false))
            mostrarAviso(*a);
        break;
    case 37:
    case 38: {
        m_popup->cerrar();
        // minimoLocales may adjust the copy, and only box 39 is written back. Box 39 is itself a
        // forecast box, so a change there reruns calculocargas through alCambiarCaja.
        Memoria::Cajas c = cajas();
        const auto a = PrevisionCargas::minimoLocales(c);
        aplicarCajas(c, {39});
        if (a)
            mostrarAviso(*a);
        break;
    }
    case 41:
    case 42: {
        Memoria::Cajas c = cajas();
        const auto a = PrevisionCargas::minimoOficinas(c);
        // Boxes 43 and 46 are not forecast boxes, hence the explicit calculocargas calls in these
        // two cases.
        aplicarCajas(c, {43});
        if (a)
            mostrarAviso(*a);
        calculocargas();
        break;
    }
    case 44:
    case 45: {
        Memoria::Cajas c = cajas();
        const auto a = PrevisionCargas::minimoEstablecimientos(c);
        aplicarCajas(c, {46});
        if (a)
            mostrarAviso(*a);
        calculocargas();
        break;
    }
    case 60:
    case 61: {
        // The pop-up stays while the user works inside it.
        QWidget* foco = QApplication::focusWidget();
        // The insulation pop-up stays open while focus is inside it.
        if (!foco || !m_popupAislamiento->isAncestorOf(foco))
            m_popupAislamiento->cerrar();
        break;
    }
    case 68:
    case 69:
        CalculoIII();
        break;
    case 77:
    case 78:
        m_popupFactor->cerrar();
        CalculoIII();
        break;
    // The last three factors also recompute every circuit in the grids.
    case 79:
    case 80:
    case 81:
        m_popupFactor->cerrar();
        CalculoIII();
        recalcularCircuitos();
        break;
    default:
        break;
    }
}

void ExtensionMemoria::mostrarAviso(const PrevisionCargas::Aviso& a)
{
    avisos().mensaje(a.texto, a.titulo, a.icono);
}

// ---------------------------------------------------------------- lists

void ExtensionMemoria::alElegirLista(Lista l, int indice)
{
    // A list whose box has an "other" entry shows that extra box only while that entry is chosen.
    const Memoria::ListaMemoria& info = Memoria::lista(l);
    QComboBox* combo = m_listas[static_cast<int>(l)];
    // With no entry chosen (-1), the box keeps its text.
    if (indice >= 0)
        m_txt[info.caja]->setText(combo->itemText(indice));
    if (info.cajaOtro)
        m_txt[info.cajaOtro]->setVisible(indice >= 0 && indice == info.entradaOtro);
    // The incoming-line material also sets the list on "Memoria Técnica III".
    if (l == Lista::MaterialAcometida)
        igualarMaterial(false);
}

int ExtensionMemoria::materialElegido() const
{
    return m_material && m_material->currentIndex() >= 0 ? m_material->currentData().toInt() : -1;
}

void ExtensionMemoria::igualarMaterial(bool desdeIII)
{
    // One value on two tabs: "CU", "AL", " " (entries 0-2 of the list of
    // "Memoria Técnica I", box 7) are Mate 1, 2 and 0 of "Memoria Técnica III".
    QComboBox* lista = m_listas[static_cast<int>(Lista::MaterialAcometida)];
    // m_igualandoMaterial stops the loop that would start when setting one list fires the handler
    // that sets the other.
    if (m_igualandoMaterial || !lista || !m_material)
        return;
    m_igualandoMaterial = true;
    if (desdeIII) {
        const int mate = materialElegido();
        // For example, Mate 2 becomes entry 1 ("AL"), and an unknown Mate gives -1, which clears
        // the list.
        const int indice = mate == 1 ? 0 : mate == 2 ? 1 : mate == 0 ? 2 : -1;
        if (lista->currentIndex() != indice)
            lista->setCurrentIndex(indice);
        // With no match, the list's box is emptied too, since clearing the selection does not
        // clear that box.
        if (indice < 0)
            m_txt[Memoria::lista(Lista::MaterialAcometida).caja]->clear();
    } else {
        const int i = lista->currentIndex();
        const int mate = i == 0 ? 1 : i == 1 ? 2 : i == 2 ? 0 : -1;
        // findData gives -1 when Mate is not in the list, which clears it.
        const int indice = mate < 0 ? -1 : m_material->findData(mate);
        if (m_material->currentIndex() != indice)
            m_material->setCurrentIndex(indice);
    }
    m_igualandoMaterial = false;
}

void ExtensionMemoria::alElegirSeccionFija(int fila, int indice)
{
    if (indice < 0)
        return;
    // Row 1 writes box 58 and row 2 writes box 59, from the combo at index row-1.
    m_txt[57 + fila]->setText(m_secciones[fila - 1]->itemText(indice));
    const std::optional<int> ima = Calculos::imaSugerida(indice);
    const QString texto = ima ? QString::number(*ima) : QString();
    // The general line (row 2) always gets its suggested current in box 65. The incoming line gets
    // it in box 64 only for copper (Mate 1); otherwise box 64 is emptied.
    if (fila == 2)
        m_txt[65]->setText(texto);
    else
        m_txt[64]->setText(materialElegido() == 1 ? texto : QString());
    CalculoIII();
}

void ExtensionMemoria::imaAcometida()
{
    const int indice = m_secciones[0]->currentIndex();
    if (indice < 0)
        return;
    const std::optional<int> ima = Calculos::imaSugerida(indice);
    // The incoming line follows the same copper-only rule on box 64.
    m_txt[64]->setText(materialElegido() == 1 && ima ? QString::number(*ima) : QString());
}

void ExtensionMemoria::comprobarGrado(int fila)
{
    QComboBox* propia = m_grado[fila - 1];
    // Row 1 is compared with combo 1 and row 2 with combo 0, so each row checks the other one.
    QComboBox* otra = m_grado[2 - fila];
    // The same grade chosen in both rows is refused: this row's grade is cleared and a warning is
    // shown.
    if (propia->currentIndex() >= 0 && propia->currentIndex() == otra->currentIndex()) {
        propia->setCurrentIndex(-1);
        mostrarAviso(PrevisionCargas::avisoGradosIguales());
        return;
    }
    if (const auto a =
            PrevisionCargas::avisoSuperficie(txtMem(fila == 1 ? 27 : 30), propia->currentText(), true))
        mostrarAviso(*a);
}

void ExtensionMemoria::cargarListas()
{
    // If the sections cannot be read, every list and grid gets an empty list.
    const QStringList secciones = Secciones::leer().value_or(QStringList());
    for (QComboBox* c : m_secciones) {
        c->clear();
        c->addItems(secciones);
        c->setCurrentIndex(-1);
    }
    for (const auto& g : m_grids)
        g->setSecciones(secciones);
    cargarTecnicos();
}

void ExtensionMemoria::cargarTecnicos()
{
    // The technician chosen before the refill is remembered; if they are no longer active,
    // findData gives -1 and nothing stays chosen.
    const QVariant actual = m_tecnicos->currentData();
    const bool cargando = m_cargando;
    // Refilling the combo runs with m_cargando set, so it does not flag the memory modified.
    m_cargando = true;
    m_tecnicos->clear();
    Registros r;
    QVector<QPair<QString, int>> tecnicos;
    // A failed query leaves the list empty.
    if (conectar(Module1::ConexionBD(), r,
                 QStringLiteral("Select idtecnico, Nombre from Tecnicos Where Activo<>0 Order By Nombre"),
                 false))
        for (; !r.eof(); r.MoveNext())
            tecnicos.append({r.texto(1), r.campo(0).toInt()});
    // In the order of the staff window.
    ordenarEspanol(tecnicos, [](const QPair<QString, int>& t) { return t.first; });
    for (const auto& t : tecnicos)
        m_tecnicos->addItem(t.first, t.second);
    m_tecnicos->setCurrentIndex(actual.isValid() ? m_tecnicos->findData(actual) : -1);
    m_cargando = cargando;
}

// ---------------------------------------------------------------- calculations

void ExtensionMemoria::calculocargas()
{
    // The flag stops the write-back below from running the forecast again through alCambiarCaja.
    m_calculando = true;
    Memoria::Cajas c = cajas();
    PrevisionCargas::calculocargas(c, m_nocturna->isChecked());
    aplicarCajas(c, {32, 36, 40, 43, 46, 52});
    m_calculando = false;
}

void ExtensionMemoria::CalculoIII()
{
    Calculos::DatosFijas d;
    const QString tension = txtMem(1);
    // An empty voltage leaves the default option. The raw text always goes to otraTension.
    if (tension == QLatin1String("400/230"))
        d.opcion = Calculos::OpcionTension::T400_230;
    else if (tension == QLatin1String("230"))
        d.opcion = Calculos::OpcionTension::T230;
    else if (!tension.isEmpty())
        d.opcion = Calculos::OpcionTension::Otra;
    d.otraTension = tension;
    d.potencia = txtMem(2);
    // Entry 0 of each phase list means three-phase.
    d.acometidaTrifasica = m_fases[0]->currentIndex() == 0;
    d.lineaTrifasica = m_fases[1]->currentIndex() == 0;
    d.materialAcometida = materialElegido() == 1   ? QStringLiteral("Cu")
                          : materialElegido() == 2 ? QStringLiteral("Al")
                                                   : QString();
    d.materialLinea = txtMem(13);
    d.seccionAcometida = txtMem(58);
    d.seccionLinea = txtMem(59);
    d.longitudAcometida = txtMem(68);
    d.longitudLinea = txtMem(69);
    d.factores = factores();
    const Calculos::ResultadoFijas r = Calculos::CalculoIII(d);
    const std::pair<int, const std::optional<QString>*> salidas[] = {
        {54, &r.intensidadAcometida}, {55, &r.intensidadLinea},  {70, &r.caidaAcometida},
        {71, &r.caidaLinea},          {83, &r.voltiosAcometida}, {84, &r.voltiosLinea}};
    // Only outputs that have a value are written; the others leave their boxes as they were.
    for (const auto& [caja, valor] : salidas)
        if (*valor)
            m_txt[caja]->setText(**valor);
}

void ExtensionMemoria::recalcularCircuitos()
{
    const Calculos::FactoresPotencia f = factores();
    for (int bloque : {1, 2, 4, 3})
        m_grids[bloque - 1]->recalcular(f);
}

void ExtensionMemoria::CalcularPotencia()
{
    m_total->setText(Numeros::texto(PrevisionCargas::CalcularPotencia(m_grdCarga->celdas())));
}

void ExtensionMemoria::comprobarGrid()
{
    // Each grid leaves its cell being edited, so filas() and celdas() read the committed values.
    for (const auto& g : m_grids)
        if (g)
            g->salirCelda();
    if (m_grdCarga)
        m_grdCarga->salirCelda();
}

// ---------------------------------------------------------------- form hooks

void ExtensionMemoria::limpiar()
{
    // m_calculando is set so clearing the boxes does not start the forecast, and its previous
    // value is restored at the end.
    const bool calculando = m_calculando;
    m_calculando = true;
    for (QLineEdit* e : m_txt)
        e->clear();
    for (int l = 0; l < Memoria::kNumListas; ++l) {
        m_listas[l]->setCurrentIndex(-1);
        // The boxes behind "other" entries are hidden again.
        const int otro = Memoria::lista(static_cast<Lista>(l)).cajaOtro;
        if (otro)
            m_txt[otro]->hide();
    }
    for (QComboBox* c : m_grado)
        c->setCurrentIndex(-1);
    m_nocturna->setChecked(false);
    m_optCargas[0]->setChecked(true);
    m_marcosCargas->setCurrentIndex(0);
    m_grdCarga->setCeldas({});
    CalcularPotencia();
    m_fecha->setDate(QDate::currentDate());
    m_optInstalador->setChecked(true);
    m_tecnicos->setCurrentIndex(-1);
    m_descriptiva->clear();
    for (QComboBox* c : m_fases)
        c->setCurrentIndex(-1);
    for (QComboBox* c : m_secciones)
        c->setCurrentIndex(-1);
    // The material goes to its entry 0, not -1 like the other combos.
    m_material->setCurrentIndex(0);
    // Each block returns to its own initial rows.
    for (int b = 1; b <= 4; ++b)
        m_grids[b - 1]->setFilas(CuadroCircuitos::filasIniciales(b));
    m_tabBloques->setCurrentIndex(0);
    m_bloqueActual = 0;
    m_popup->cerrar();
    m_popupFactor->cerrar();
    m_popupAislamiento->cerrar();
    m_popupInstalacion->cerrar();
    // An empty picture enables only the create button.
    mostrarEsquema({});
    m_calculando = calculando;
}

void ExtensionMemoria::alNueva()
{
    // Clearing runs with m_cargando set, and the memory ends unmodified.
    m_cargando = true;
    m_id = 0;
    limpiar();
    m_protecciones = CalculoCortocircuito::Protecciones();
    if (m_pantallaProtecciones)
        m_pantallaProtecciones->setProtecciones(m_protecciones);
    m_cargando = false;
    m_modificado = false;
    // The marks are recomputed only after loading ends, so they reflect the cleared memory and the
    // empty protections.
    marcarCircuitos();
    // Nothing is saved yet: every finding of the first accept is new.
    mostrarHallazgos(hallazgos());
    m_lineasGuardadas.clear();
    m_lineasPendientes.clear();
}

void ExtensionMemoria::cargar(int id)
{
    m_cargando = true;
    m_id = id;
    Conexion& conexion = Module1::ConexionBD();
    Memoria::Cargada f;
    bool existe = false;
    Memoria::Celdas celdas;
    // When the read fails or no record exists, the boxes and lists are left as they are; only the
    // blocks and the protections below are read.
    if (Memoria::leer(conexion, id, &f, &existe, &celdas) && existe) {
        // Box 0 is never loaded, and only boxes present in the record are written.
        for (int n = 1; n < Memoria::kCajas; ++n)
            if (f.cajas[n])
                setTxtMem(n, *f.cajas[n]);
        if (f.descriptiva)
            m_descriptiva->setPlainText(*f.descriptiva);
        // The picture comes down when the "Esquema" tab shows it.
        if (f.tieneEsquema && m_imagen->isVisibleTo(m_imagen->window()))
            releerEsquema();
        else
            mostrarEsquema({});
        if (f.tieneEsquema) {
            // A stored picture that cannot be shown still counts as a diagram.
            m_crear->setEnabled(false);
            m_editar->setEnabled(true);
            m_eliminar->setEnabled(true);
        }
        for (int l = 0; l < Memoria::kNumListas; ++l) {
            QComboBox* c = m_listas[l];
            // When the list already shows the entry, setCurrentIndex would not fire, so
            // alElegirLista is called directly to set the "other" box's visibility.
            const int indice = c->findText(txtMem(Memoria::lista(static_cast<Lista>(l)).caja));
            if (c->currentIndex() == indice)
                alElegirLista(static_cast<Lista>(l), indice);
            else
                c->setCurrentIndex(indice);
        }
        m_tecnicos->setCurrentIndex(f.tecnico ? m_tecnicos->findData(*f.tecnico) : -1);
        m_grado[0]->setCurrentIndex(m_grado[0]->findText(f.grado1));
        m_grado[1]->setCurrentIndex(m_grado[1]->findText(f.grado2));
        // The stored text stays as it is ("TRIFÁSICA" reads as the list's
        // "TRIFÁSICO"): loading rewrites nothing.
        m_fases[0]->setCurrentIndex(Memoria::indiceFase(txtMem(75)));
        m_fases[1]->setCurrentIndex(Memoria::indiceFase(txtMem(76)));
        m_secciones[0]->setCurrentIndex(m_secciones[0]->findText(txtMem(58)));
        m_secciones[1]->setCurrentIndex(m_secciones[1]->findText(txtMem(59)));
        // Boxes 64 and 65 are applied again after the section lists are set, so the stored figures
        // are what remains.
        for (int n : {64, 65})
            if (f.cajas[n])
                setTxtMem(n, *f.cajas[n]);
        // The material as "Memoria Técnica I" stores it; Mate only when
        // that list holds none (the two lists follow each other).
        if (f.mate && m_listas[static_cast<int>(Lista::MaterialAcometida)]->currentIndex() < 0) {
            const int indice = m_material->findData(*f.mate);
            if (indice >= 0)
                m_material->setCurrentIndex(indice);
        }
        if (f.fecha)
            m_fecha->setDate(*f.fecha);
        if (f.realTecnico)
            m_optTecnico->setChecked(true);
        else
            m_optInstalador->setChecked(true);
        m_nocturna->setChecked(f.nocturna);
        m_grdCarga->setCeldas(celdas);
        CalcularPotencia();
        // The forecast reopens on the option that holds its data.
        const int opcion = PrevisionCargas::opcionConDatos(cajas(), m_grdCarga->celdas());
        m_optCargas[opcion]->setChecked(true);
        m_marcosCargas->setCurrentIndex(opcion);
    }
    // The four blocks in one query.
    CuadroCircuitos::Bloques bloques;
    // A failed read leaves the grids with the rows they already had.
    if (CuadroCircuitos::leerBloques(conexion, id, &bloques, QStringLiteral("cargarGrDInstalaciones")))
        for (int b = 1; b <= 4; ++b)
            m_grids[b - 1]->setFilas(CuadroCircuitos::combinarCargados(b, bloques[b - 1]));
    QString motivo;
    // A failed read leaves an empty set of protections.
    if (!CalculoCortocircuito::leer(conexion, id, &m_protecciones, &motivo))
        m_protecciones = CalculoCortocircuito::Protecciones();
    if (m_pantallaProtecciones)
        m_pantallaProtecciones->setProtecciones(m_protecciones);
    m_cargando = false;
    m_modificado = false;
    marcarCircuitos();
    const QVector<PrevisionCargas::Aviso> lista = hallazgos();
    mostrarHallazgos(lista);
    // The findings of the loaded memory become the baseline, both saved and pending.
    m_lineasGuardadas = Comprobaciones::lineas(lista);
    m_lineasPendientes = m_lineasGuardadas;
}

void ExtensionMemoria::antesDeGuardar()
{
    comprobarGrid();
    const QVector<PrevisionCargas::Aviso> lista = hallazgos();
    mostrarHallazgos(lista);
    // Findings stop nothing: a dialog only for those that are new since the
    // last load or save; the panel and the grids' marks show them all.
    for (const auto& a : Comprobaciones::nuevos(lista, m_lineasGuardadas))
        mostrarAviso(a);
    // Pending lines become the saved baseline only in guardadoConfirmado, so a failed save keeps
    // the old baseline.
    m_lineasPendientes = Comprobaciones::lineas(lista);
    // The total is refreshed before guardar stores it with the load cells.
    CalcularPotencia();
}

QVector<PrevisionCargas::Aviso> ExtensionMemoria::hallazgos() const
{
    Comprobaciones::Instalacion i;
    i.datos.caidaLinea = txtMem(71);
    i.datos.imaAcometida = txtMem(64);
    i.datos.piaAcometida = txtMem(66);
    i.datos.imaLinea = txtMem(65);
    i.datos.piaLinea = txtMem(67);
    for (int b = 1; b <= 4; ++b)
        i.datos.bloques[b - 1] = m_grids[b - 1]->filas();
    i.potencia = txtMem(2);
    i.caja40 = txtMem(40);
    i.caja52 = txtMem(52);
    // The checks also see the short-circuit input, including the protections.
    i.cortocircuito = entradaCortocircuito();
    return Comprobaciones::comprobar(i);
}

void ExtensionMemoria::mostrarHallazgos(const QVector<PrevisionCargas::Aviso>& avisos)
{
    if (!m_panelHallazgos)
        return;
    QStringList texto;
    for (const auto& a : avisos)
        texto << a.titulo + QLatin1Char('\n') + a.texto.trimmed();
    // Each finding is its title, a line break and its text; findings are separated by a blank
    // line.
    m_panelHallazgos->setPlainText(texto.isEmpty() ? tr("Sin avisos.") : texto.join(QStringLiteral("\n\n")));
}

void ExtensionMemoria::Comprobar()
{
    comprobarGrid();
    const QVector<PrevisionCargas::Aviso> lista = hallazgos();
    mostrarHallazgos(lista);
    for (const auto& a : lista)
        mostrarAviso(a);
    // Only when nothing is found is an information message shown.
    if (lista.isEmpty())
        avisos().mensaje(tr("Las comprobaciones no han encontrado avisos."), tr("Comprobar"),
                         Icono::Informacion);
}

bool ExtensionMemoria::guardar(Conexion& conexion, int id, QString* error)
{
    comprobarGrid();
    Memoria::Extras x;
    x.fecha = m_fecha->date();
    if (m_tecnicos->currentIndex() >= 0)
        x.tecnico = m_tecnicos->currentData().toInt();
    x.grado1 = m_grado[0]->currentIndex() >= 0 ? m_grado[0]->currentText() : QString();
    x.grado2 = m_grado[1]->currentIndex() >= 0 ? m_grado[1]->currentText() : QString();
    x.realTecnico = m_optTecnico->isChecked();
    if (m_material->currentIndex() >= 0)
        x.mate = m_material->currentData().toInt();
    x.nocturna = m_nocturna->isChecked();
    x.descriptiva = m_descriptiva->toPlainText();
    CuadroCircuitos::Bloques bloques;
    for (int b = 1; b <= 4; ++b)
        bloques[b - 1] = m_grids[b - 1]->filas();
    QString motivo;
    // The four writes run in this order and stop at the first one that fails; motivo holds that
    // failure's reason.
    if (!Memoria::GuardarMemoria(conexion, id, cajas(), x, &motivo) ||
        !Memoria::guardarCargas(conexion, id, m_grdCarga->celdas(), m_total->text(), &motivo) ||
        !CuadroCircuitos::GuardaResumen(conexion, id, bloques, &motivo) ||
        !CalculoCortocircuito::guardar(conexion, id, m_protecciones, &motivo)) {
        // The failure is logged and its reason handed back to the caller.
        RegistrarError({-1, motivo}, QString(), kModulo, QStringLiteral("GuardarMemoria"), 10, false);
        if (error)
            *error = motivo;
        return false;
    }
    return true;
}

void ExtensionMemoria::guardadoConfirmado(int id)
{
    m_id = id;
    m_modificado = false;
    // The findings computed before this save become the baseline for the next one.
    m_lineasGuardadas = m_lineasPendientes;
}

QString ExtensionMemoria::grado(int fila) const
{
    // Row 1 or 2; with no grade chosen, the result is an empty string.
    QComboBox* lista = m_grado[fila - 1];
    return lista->currentIndex() >= 0 ? lista->currentText() : QString();
}

void ExtensionMemoria::datosGeneralesCambiados(Calculos::OpcionTension opcion, const QString& otraTension,
                                               const QString& potencia)
{
    switch (opcion) {
    case Calculos::OpcionTension::T400_230:
        setTxtMem(1, QStringLiteral("400/230"));
        break;
    case Calculos::OpcionTension::T230:
        setTxtMem(1, QStringLiteral("230"));
        break;
    case Calculos::OpcionTension::Otra:
        setTxtMem(1, otraTension);
        break;
    // No option leaves box 1 unchanged, while the power is always written.
    case Calculos::OpcionTension::Ninguna:
        break;
    }
    setTxtMem(2, potencia);
    CalculoIII();
}

// ---------------------------------------------------------------- diagram

void ExtensionMemoria::mostrarEsquema(const QByteArray& imagen)
{
    QPixmap p;
    if (!imagen.isEmpty())
        p.loadFromData(imagen);
    m_imagen->setPixmap(p);
    m_imagen->adjustSize();
    // hay depends on the bytes, not on whether they loaded, so data that cannot be shown still
    // enables edit and delete.
    const bool hay = !imagen.isEmpty();
    m_crear->setEnabled(!hay);
    m_editar->setEnabled(hay);
    m_eliminar->setEnabled(hay);
}

void ExtensionMemoria::editarEsquema()
{
    // The folder is created before the diagram file is looked for.
    QDir().mkpath(Rutas::subcarpeta(QStringLiteral("Circuitos")));
    const QString archivo = Memoria::archivoEsquema(m_id);
    if (!QFile::exists(archivo)) {
        avisos().mensaje(
            tr("No se encuentra el fichero %1\nPuede deberse a que ha abierto un Dorvan realizado con otra "
               "versión anterior del programa.")
                .arg(QDir::toNativeSeparators(archivo)),
            tr("Fallo en el fichero *.cad"), Icono::Critico);
        return;
    }
    // If the designer returns no image, the current picture stays.
    if (const auto imagen = Esquema::abrirDisenador(m_imagen->window(), m_id, true))
        mostrarEsquema(*imagen);
}

void ExtensionMemoria::eliminarEsquema()
{
    if (avisos().mensaje(tr("Si elimina el circuito desaparecerá de la Memoria Técnica y para volver "
                            "a asignarlo deberá crearlo de nuevo.\n\n¿Está seguro de eliminar el "
                            "circuito?"),
                         tr("Conformar acción"), Icono::Pregunta, Botones::SiNo) != Respuesta::Si)
        return;
    QString motivo;
    // An unsaved memory (m_id 0) only clears the picture. On a failed delete, the error is logged
    // and the picture stays.
    if (m_id > 0 && !Memoria::eliminarEsquema(Module1::ConexionBD(), m_id, &motivo)) {
        RegistrarError({-1, motivo}, QString(), kModulo, QStringLiteral("cmdEliminar_Click"), 10, true);
        return;
    }
    mostrarEsquema({});
}

void ExtensionMemoria::exportarHoja()
{
    comprobarGrid();
    HojaCalculo::Datos d;
    d.id = m_id;
    d.cajas = cajas();
    d.grado1 = m_grado[0]->currentIndex() >= 0 ? m_grado[0]->currentText() : QString();
    d.grado2 = m_grado[1]->currentIndex() >= 0 ? m_grado[1]->currentText() : QString();
    d.nocturna = m_nocturna->isChecked();
    d.fecha = m_fecha->date();
    // No material chosen is exported as 0.
    d.mate = m_material->currentIndex() >= 0 ? m_material->currentData().toInt() : 0;
    d.cargas = m_grdCarga->celdas();
    for (int b = 1; b <= 4; ++b)
        d.bloques[b - 1] = m_grids[b - 1]->filas();
    d.titulo = HojaCalculo::leerTitulo(Module1::ConexionBD(), m_id);
    // The materials list of the memory as shown, valued with the stored prices.
    d.materiales = Materiales::calcular(entradaCortocircuito(), Materiales::mermaAjustes());
    Precios::Tabla precios;
    QString motivo;
    // If the prices cannot be read, the materials are valued against an empty table.
    if (!Precios::leer(Module1::ConexionBD(), &precios, &motivo))
        precios.clear();
    d.presupuesto = Precios::valorar(d.materiales, precios);
    const QString titulo = tr("Exportar a hoja de cálculo");
    // For example, id 42 gives "Memoria 00000042.xlsx"; an unsaved memory uses "Memoria.xlsx".
    const QString nombre = m_id > 0 ? QStringLiteral("Memoria %1.xlsx").arg(m_id, 8, 10, QLatin1Char('0'))
                                    : QStringLiteral("Memoria.xlsx");
    QString ruta = avisos().guardarArchivo(
        titulo, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(nombre),
        tr("Libro de Excel (*.xlsx)"));
    // An empty path means the dialog was cancelled.
    if (ruta.isEmpty())
        return;
    // The extension is checked without regard to case, so "a.XLSX" is kept as it is.
    if (!ruta.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        ruta += QLatin1String(".xlsx");
    QString error;
    if (!HojaCalculo::exportar(d, ruta, &error))
        avisos().mensaje(error, titulo, Icono::Critico);
}
