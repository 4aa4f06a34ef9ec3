// The layout of the four memory tabs: frames titled as the screens call
// them, the boxes of txtMem in their places, the lists, grids and pop-ups.

#include "memory/frmMemoriaQt.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "core/Ventanas.h"
#include "data/Conectar.h"
#include "diagram/ComandosEsquemaQt.h"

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
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using Memoria::Lista;

namespace {

// Unit shared by the dwelling, office and premises rows of page 2.
const QString kM2 = QStringLiteral("m²");

QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    return new QLabel(texto, padre);
}

// Width of a box for n characters.
void ancho(QLineEdit* e, int caracteres)
{
    // The width is the advance of '0' times (characters + 2), plus 8, clamped to 36–320 px. With a
    // 7 px digit and 6 characters this gives 7·8+8 = 64 px; 50 characters would give 372 px, cut
    // to 320.
    const int c = e->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    e->setFixedWidth(qBound(36, c * (caracteres + 2) + 8, 320));
}

// A computed box: not editable, its value still easy to read.
void calculada(QLineEdit* e)
{
    // Disabling blocks edits. The disabled text colour is then copied from the active one, so the
    // value reads in the normal colour instead of greyed out.
    e->setEnabled(false);
    QPalette p = e->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    e->setPalette(p);
}

void negrita(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// setAutoRaise(false) keeps the button's frame drawn at all times, not only on hover.
QToolButton* boton(const QString& texto, const QString& ayuda, QWidget* padre)
{
    auto* b = new QToolButton(padre);
    b->setText(texto);
    b->setToolTip(ayuda);
    b->setAutoRaise(false);
    return b;
}

} // namespace

// The list starts with no selection (-1), so an empty field shows blank. setCurrentIndex runs
// before connect, so building the list calls nothing. The combo is registered in m_listas under
// the enum's value. Every later index change, including a clear to -1 or a change from code, goes
// to alElegirLista with the list and the index.
QComboBox* ExtensionMemoria::nuevaLista(Lista l, QWidget* padre)
{
    auto* c = new QComboBox(padre);
    c->addItems(Memoria::lista(l).entradas);
    c->setCurrentIndex(-1);
    m_listas[static_cast<int>(l)] = c;
    connect(c, &QComboBox::currentIndexChanged, this, [this, l](int i) { alElegirLista(l, i); });
    return c;
}

// ---------------------------------------------------------------- Memoria Técnica I

void ExtensionMemoria::construirPagina1(QWidget* pagina)
{
    // One "Datos Técnicos" frame, with a stretch below that holds it at the top of the page.
    auto* raiz = new QVBoxLayout(pagina);
    auto* datos = new QGroupBox(tr("Datos Técnicos"), pagina);
    raiz->addWidget(datos);
    raiz->addStretch();
    auto* g = new QGridLayout(datos);

    // Adds "label [box] unit" on row r of a frame's grid.
    auto fila = [this](QGridLayout* l, int r, const QString& texto, int n, const QString& unidad = QString(),
                       QWidget* padre = nullptr) {
        QLineEdit* e = nuevaCaja(n, padre);
        ancho(e, Memoria::longitudMaxima(n));
        l->addWidget(etiqueta(texto, padre), r, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(e);
        if (!unidad.isEmpty())
            h->addWidget(etiqueta(unidad, padre));
        h->addStretch();
        l->addLayout(h, r, 1);
        return e;
    };
    // A list followed by its "other" box.
    auto listaConOtro = [this](QGridLayout* l, int r, const QString& texto, Lista lista, QWidget* padre,
                               const QString& ayuda = QString()) {
        l->addWidget(etiqueta(texto, padre), r, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(nuevaLista(lista, padre));
        const int otro = Memoria::lista(lista).cajaOtro;
        if (otro) {
            QLineEdit* e = nuevaCaja(otro, padre);
            ancho(e, Memoria::longitudMaxima(otro));
            e->setToolTip(ayuda);
            QSizePolicy sp = e->sizePolicy();
            sp.setRetainSizeWhenHidden(true);
            e->setSizePolicy(sp);
            h->addWidget(e);
        }
        h->addStretch();
        l->addLayout(h, r, 1);
    };

    // The general frame later spans both grid columns; the other six frames sit in pairs below it.
    auto* generales = new QGroupBox(tr("CARACTERÍSTICAS GENERALES DE LA INSTALACIÓN"), datos);
    auto* lg = new QGridLayout(generales);
    listaConOtro(lg, 0, tr("Memoria por"), Lista::MemoriaPor, generales, tr("Máximo 30 caracteres"));
    lg->setColumnStretch(1, 1);

    auto* acometida = new QGroupBox(tr("ACOMETIDA (Según información de la empresa suministradora)"), datos);
    auto* la = new QGridLayout(acometida);
    listaConOtro(la, 0, tr("Punto de conexión"), Lista::PuntoConexion, acometida);
    listaConOtro(la, 1, tr("Tipo"), Lista::TipoAcometida, acometida);
    // Box 6, the connection's section, shows its unit in mm².
    fila(la, 2, tr("Sección"), 6, QStringLiteral("mm²"), acometida);
    la->addWidget(etiqueta(tr("Material"), acometida), 3, 0);
    // The material list has no "other" box and is left-aligned so it does not stretch across the
    // column.
    la->addWidget(nuevaLista(Lista::MaterialAcometida, acometida), 3, 1, Qt::AlignLeft);
    la->setColumnStretch(1, 1);

    auto* cgp = new QGroupBox(tr("C.G.P. o C.C. DE SEGURIDAD"), datos);
    auto* lc = new QGridLayout(cgp);
    // The C.G.P. frame holds boxes 8, 9 and 10; the fuse currents carry an "A" unit.
    fila(lc, 0, tr("Tipo"), 8, QString(), cgp);
    fila(lc, 1, tr("Intensidad Base Fusibles"), 9, QStringLiteral("A"), cgp);
    fila(lc, 2, tr("Intensidad Cartucho Fusibles"), 10, QStringLiteral("A"), cgp);
    lc->setColumnStretch(1, 1);

    auto* linea = new QGroupBox(tr("LÍNEA GENERAL DE ALIMENTACIÓN O DERIVACIÓN INDIVIDUAL"), datos);
    auto* ll = new QGridLayout(linea);
    listaConOtro(ll, 0, tr("Tipo"), Lista::TipoLinea, linea);
    fila(ll, 1, tr("Sección"), 12, QStringLiteral("mm²"), linea);
    ll->addWidget(etiqueta(tr("Material"), linea), 2, 0);
    ll->addWidget(nuevaLista(Lista::MaterialLinea, linea), 2, 1, Qt::AlignLeft);
    ll->setColumnStretch(1, 1);

    auto* modulo = new QGroupBox(tr("MÓDULO DE MEDIDA"), datos);
    auto* lm = new QGridLayout(modulo);
    fila(lm, 0, tr("Tipo"), 14, QString(), modulo);
    fila(lm, 1, tr("Situación"), 15, QString(), modulo);
    lm->setColumnStretch(1, 1);

    auto* proteccion = new QGroupBox(tr("PROTECCIÓN MAGNETOTÉRMICA / DIFERENCIAL"), datos);
    auto* lp = new QGridLayout(proteccion);
    // The protection frame holds boxes 16–19, with units A, kA, A and mA.
    fila(lp, 0, tr("Int. Gral. Automático"), 16, QStringLiteral("A"), proteccion);
    fila(lp, 1, tr("Icc"), 17, QStringLiteral("kA"), proteccion);
    fila(lp, 2, tr("Int Diferencial"), 18, QStringLiteral("A"), proteccion);
    fila(lp, 3, tr("Sensibilidad"), 19, QStringLiteral("mA"), proteccion);
    lp->setColumnStretch(1, 1);

    auto* tierra = new QGroupBox(tr("PUESTA A TIERRA"), datos);
    auto* lt = new QGridLayout(tierra);
    // The earthing type list, then electrodes and the two earth lines in boxes 21–23.
    listaConOtro(lt, 0, tr("Tipo"), Lista::TipoTierra, tierra);
    fila(lt, 1, tr("Electrodos"), 21, QString(), tierra);
    fila(lt, 2, tr("Línea Enlace"), 22, QStringLiteral("mm² Cu"), tierra);
    fila(lt, 3, tr("Línea Principal"), 23, QStringLiteral("mm² Cu"), tierra);
    lt->setColumnStretch(1, 1);

    // Frame placement: the general frame across the top, then acometida beside the supply line,
    // C.G.P. beside the meter module, and protection beside earthing.
    g->addWidget(generales, 0, 0, 1, 2);
    g->addWidget(acometida, 1, 0);
    g->addWidget(linea, 1, 1);
    g->addWidget(cgp, 2, 0);
    g->addWidget(modulo, 2, 1);
    g->addWidget(proteccion, 3, 0);
    g->addWidget(tierra, 3, 1);

    // Page 1's value pop-up; choosing a value from it marks the memory modified.
    m_popup = new PopupValores(pagina);
    connect(m_popup.data(), &PopupValores::elegido, this, [this] { marcarModificado(); });
}

// ---------------------------------------------------------------- Memoria Técnica II

void ExtensionMemoria::construirPagina2(QWidget* pagina)
{
    auto* raiz = new QVBoxLayout(pagina);
    auto* prevision = new QGroupBox(tr("PREVISIÓN DE CARGAS"), pagina);
    raiz->addWidget(prevision);
    auto* lv = new QVBoxLayout(prevision);
    auto* opciones = new QHBoxLayout;
    // The three radio buttons get ids 0–2, and idClicked shows the stack page with the same index.
    // The frames must therefore be added in this order: industrial, dwellings, offices.
    const QString textos[3] = {tr("Inst. Industriales, Agrarias, de Servicios, etc"),
                               tr("Edificios de Viviendas"),
                               tr("Edificios de Oficinas o Establecimientos Industriales")};
    auto* grupo = new QButtonGroup(prevision);
    for (int i = 0; i < 3; ++i) {
        m_optCargas[i] = new QRadioButton(textos[i], prevision);
        grupo->addButton(m_optCargas[i], i);
        opciones->addWidget(m_optCargas[i]);
    }
    opciones->addStretch();
    lv->addLayout(opciones);
    m_marcosCargas = new QStackedWidget(prevision);
    lv->addWidget(m_marcosCargas);
    connect(grupo, &QButtonGroup::idClicked, m_marcosCargas, &QStackedWidget::setCurrentIndex);

    // "label [box] unit" on row r.
    auto fila = [this](QGridLayout* l, int r, int c, const QString& texto, int n, const QString& unidad,
                       QWidget* padre) {
        QLineEdit* e = nuevaCaja(n, padre);
        ancho(e, qMax(Memoria::longitudMaxima(n), 6));
        e->setAlignment(Qt::AlignRight);
        l->addWidget(etiqueta(texto, padre), r, c);
        l->addWidget(e, r, c + 1);
        if (!unidad.isEmpty())
            l->addWidget(etiqueta(unidad, padre), r, c + 2);
        return e;
    };

    // Loads list.
    auto* industrial = new QGroupBox(tr("Instalaciones Industriales, Agrarias y de Servicios"));
    auto* li = new QVBoxLayout(industrial);
    m_grdCarga = new RejillaCargas(industrial);
    auto* cabecera = new QHBoxLayout;
    auto* alumbrado = etiqueta(tr("ALUMBRADO"), industrial);
    auto* fuerza = etiqueta(tr("FUERZA"), industrial);
    alumbrado->setAlignment(Qt::AlignCenter);
    fuerza->setAlignment(Qt::AlignCenter);
    // Each heading is as wide as two grid columns: ALUMBRADO spans columns 0 and 1, FUERZA columns
    // 2 and 3.
    alumbrado->setFixedWidth(m_grdCarga->columnWidth(0) + m_grdCarga->columnWidth(1));
    fuerza->setFixedWidth(m_grdCarga->columnWidth(2) + m_grdCarga->columnWidth(3));
    cabecera->addWidget(alumbrado);
    cabecera->addWidget(fuerza);
    cabecera->addStretch();
    li->addLayout(cabecera);
    // The fixed size is computed as twice the widths of columns 0 and 1, plus 4, by the header
    // height plus nine rows, plus 4. With both scroll bars off, exactly nine rows show.
    const int anchoRejilla = m_grdCarga->columnWidth(0) * 2 + m_grdCarga->columnWidth(1) * 2 + 4;
    m_grdCarga->setFixedSize(anchoRejilla, m_grdCarga->horizontalHeader()->sizeHint().height() +
                                               9 * m_grdCarga->verticalHeader()->defaultSectionSize() + 4);
    m_grdCarga->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grdCarga->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    li->addWidget(m_grdCarga);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(etiqueta(tr("Potencia Total"), industrial));
    m_total = new QLabel(industrial);
    m_total->setFrameShape(QFrame::Box);
    // twips(1800) gives the total box its minimum width in the screen's units.
    m_total->setMinimumWidth(twips(1800));
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pie->addWidget(m_total);
    pie->addWidget(etiqueta(QStringLiteral("W"), industrial));
    li->addLayout(pie);
    li->addStretch();
    connect(m_grdCarga, &RejillaFlotante::modificado, this, [this] { marcarModificado(); });
    // Leaving a cell of the loads grid recomputes the total power.
    connect(m_grdCarga, &RejillaCargas::celdaSalida, this, &ExtensionMemoria::CalcularPotencia);
    m_marcosCargas->addWidget(industrial);

    // Dwellings.
    auto* viviendas = new QGroupBox(tr("Viviendas"));
    auto* lviv = new QGridLayout(viviendas);
    // The first title goes in column 0. The others start at 2i−1 and span two columns: i=1 covers
    // 1–2, i=2 covers 3–4 and i=3 covers 5–6. This matches the boxes at 1+2k and their units at
    // 2+2k.
    const QString titulos[] = {tr("Gr. Electrif."), tr("Nº Viviendas"), tr("Sup. unitaria"),
                               tr("Demanda Máx./Vivienda")};
    for (int i = 0; i < 4; ++i)
        lviv->addWidget(etiqueta(titulos[i], viviendas), 0, i == 0 ? 0 : 2 * i - 1, 1, i == 0 ? 1 : 2);
    for (int f = 0; f < 2; ++f) {
        // Dwelling row 0 uses boxes 26–28 and row 1 uses 29–31; the third box of each (28, 31) is
        // read-only.
        const int base = f == 0 ? 26 : 29;
        m_grado[f] = new QComboBox(viviendas);
        m_grado[f]->addItems(
            {QString::fromUtf8(PrevisionCargas::kBasica), QString::fromUtf8(PrevisionCargas::kElevada)});
        m_grado[f]->setCurrentIndex(-1);
        m_grado[f]->setToolTip(tr("Grado de Electrificación"));
        m_grado[f]->installEventFilter(this);
        // activated fires only on a user's choice, so setting the grade from code does not mark
        // the memory modified.
        connect(m_grado[f], &QComboBox::activated, this, [this] { marcarModificado(); });
        lviv->addWidget(m_grado[f], f + 1, 0);
        for (int k = 0; k < 3; ++k) {
            QLineEdit* e = nuevaCaja(base + k, viviendas);
            ancho(e, 8);
            e->setAlignment(Qt::AlignRight);
            lviv->addWidget(e, f + 1, 1 + 2 * k);
            if (k > 0)
                lviv->addWidget(etiqueta(k == 1 ? kM2 : QStringLiteral("W"), viviendas), f + 1, 2 + 2 * k);
        }
        m_txt[base + 2]->setReadOnly(true);
        m_borrarViv[f] =
            boton(QStringLiteral("×"), tr("Borra la línea de información de Vivienda"), viviendas);
        lviv->addWidget(m_borrarViv[f], f + 1, 7);
        // The clear button empties the grade and the row's three boxes. It also unchecks Nocturna,
        // which is shared by both rows. It then recomputes the loads and marks the memory
        // modified.
        connect(m_borrarViv[f], &QToolButton::clicked, this, [this, f, base] {
            m_grado[f]->setCurrentIndex(-1);
            for (int k = 0; k < 3; ++k)
                m_txt[base + k]->clear();
            m_nocturna->setChecked(false);
            calculocargas();
            marcarModificado();
        });
    }
    // Nocturna is created after the loop. The clear buttons read m_nocturna only when clicked, by
    // which time it exists.
    m_nocturna = new QCheckBox(tr("Nocturna"), viviendas);
    lviv->addWidget(m_nocturna, 1, 8);
    connect(m_nocturna, &QCheckBox::clicked, this, [this] {
        marcarModificado();
        calculocargas();
    });
    // Box 32, the dwellings total, is computed and never typed in.
    auto* total = nuevaCaja(32, viviendas);
    calculada(total);
    total->setAlignment(Qt::AlignRight);
    ancho(total, 10);
    lviv->addWidget(etiqueta(tr("Total viviendas"), viviendas), 3, 3, 1, 2, Qt::AlignRight);
    lviv->addWidget(total, 3, 5);
    lviv->addWidget(etiqueta(QStringLiteral("W"), viviendas), 3, 6);

    auto* servicios = new QGroupBox(tr("Servicios Generales"), viviendas);
    auto* ls = new QGridLayout(servicios);
    fila(ls, 0, 0, tr("Ascensores"), 33, QStringLiteral("W"), servicios);
    fila(ls, 1, 0, tr("Alumbrado escaleras"), 34, QStringLiteral("W"), servicios);
    fila(ls, 2, 0, tr("Otros servicios"), 35, QStringLiteral("W"), servicios);
    // Boxes 36 and 39 hold the computed totals of services and premises.
    calculada(fila(ls, 3, 0, tr("Total Servicios Generales"), 36, QStringLiteral("W"), servicios));
    auto* locales = new QGroupBox(tr("Locales y Oficinas"), viviendas);
    auto* lo = new QGridLayout(locales);
    fila(lo, 0, 0, tr("Superficie útil total"), 37, kM2, locales);
    fila(lo, 1, 0, tr("Potencia específica prevista"), 38, QStringLiteral("W/m²"), locales);
    calculada(fila(lo, 2, 0, tr("Total Locales y Oficinas"), 39, QStringLiteral("W"), locales));
    lo->setRowStretch(3, 1);
    auto* bajo = new QHBoxLayout;
    bajo->addWidget(servicios);
    bajo->addWidget(locales);
    bajo->addStretch();
    // Services and premises share row 4 across all nine columns. Column 9 and row 6 take the spare
    // space, so the content stays top-left.
    lviv->addLayout(bajo, 4, 0, 1, 9);
    auto* totales = new QHBoxLayout;
    auto* rotulo = etiqueta(tr("CARGAS TOTALES PREVISTAS EN EL EDIFICIO"), viviendas);
    negrita(rotulo);
    totales->addWidget(rotulo);
    QLineEdit* c40 = nuevaCaja(40, viviendas);
    calculada(c40);
    c40->setAlignment(Qt::AlignRight);
    negrita(c40);
    ancho(c40, 10);
    totales->addWidget(c40);
    totales->addWidget(etiqueta(QStringLiteral("W"), viviendas));
    totales->addStretch();
    lviv->addLayout(totales, 5, 0, 1, 9);
    lviv->setColumnStretch(9, 1);
    lviv->setRowStretch(6, 1);
    m_marcosCargas->addWidget(viviendas);

    // Offices and industrial premises.
    auto* oficinas = new QGroupBox(tr("Oficinas o Establecimientos Industriales"));
    auto* lof = new QGridLayout(oficinas);
    // Offices use boxes 41–43 in columns 0–2 and industrial premises use 44–46 in columns 3–5. The
    // unit labels carry the fixed W/m² rate of each.
    fila(lof, 0, 0, tr("Nº total oficinas"), 41, QString(), oficinas);
    fila(lof, 1, 0, tr("Superficie total oficinas"), 42, kM2 + QStringLiteral("   100 W/m²"), oficinas);
    calculada(fila(lof, 2, 0, tr("Demanda máxima/oficinas"), 43, QStringLiteral("W"), oficinas));
    fila(lof, 0, 3, tr("Nº Estab.Indust."), 44, QString(), oficinas);
    fila(lof, 1, 3, tr("Superficie total est.indust."), 45, kM2 + QStringLiteral("   125 W/m²"), oficinas);
    QLineEdit* c46 = fila(lof, 2, 3, tr("Demanda máx./estab.ind."), 46, QStringLiteral("W"), oficinas);
    calculada(c46);
    c46->setToolTip(tr("Cálculos realizados con una tensión de 230 V."));
    // Building services 47–49 sit in rows 3–5 of columns 0–2. The "OTRAS CARGAS" frame fills the
    // same rows in columns 3–5.
    fila(lof, 3, 0, tr("Ascensores"), 47, QStringLiteral("W"), oficinas);
    fila(lof, 4, 0, tr("Alumbrado escaleras"), 48, QStringLiteral("W"), oficinas);
    fila(lof, 5, 0, tr("Otros servicios"), 49, QStringLiteral("W"), oficinas);
    auto* otras = new QGroupBox(tr("OTRAS CARGAS"), oficinas);
    auto* lot = new QGridLayout(otras);
    QLineEdit* c50 = nuevaCaja(50, otras);
    c50->setMinimumWidth(280);
    lot->addWidget(etiqueta(tr("Descripción"), otras), 0, 0);
    lot->addWidget(c50, 0, 1, 1, 2);
    fila(lot, 1, 0, tr("Potencia prevista"), 51, QStringLiteral("W"), otras);
    lof->addWidget(otras, 3, 3, 3, 3);
    auto* total2 = new QHBoxLayout;
    auto* rotulo2 = etiqueta(tr("CARGAS TOTALES PREVISTAS EN EL EDIFICIO"), oficinas);
    negrita(rotulo2);
    total2->addWidget(rotulo2);
    QLineEdit* c52 = nuevaCaja(52, oficinas);
    calculada(c52);
    c52->setAlignment(Qt::AlignRight);
    negrita(c52);
    ancho(c52, 10);
    total2->addWidget(c52);
    total2->addWidget(etiqueta(QStringLiteral("W"), oficinas));
    total2->addStretch();
    // Box 52, the building total, spans all six columns on row 6.
    lof->addLayout(total2, 6, 0, 1, 6);
    lof->setColumnStretch(6, 1);
    lof->setRowStretch(7, 1);
    m_marcosCargas->addWidget(oficinas);

    // Foot of the memory.
    auto* pie2 = new QGridLayout;
    raiz->addLayout(pie2);
    // The foot: box 53, the memory's date and box 25, the budget, which is sized for seven
    // characters.
    auto* c53 = nuevaCaja(53, pagina);
    ancho(c53, 4);
    pie2->addWidget(etiqueta(tr("Nº DE INSTALACIONES INDIVIDUALES FINALES"), pagina), 0, 0);
    pie2->addWidget(c53, 0, 1);
    pie2->addWidget(etiqueta(tr("Fecha de la memoria"), pagina), 0, 2, Qt::AlignRight);
    m_fecha = new QDateEdit(pagina);
    m_fecha->setCalendarPopup(true);
    m_fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    connect(m_fecha, &QDateEdit::dateChanged, this, [this] { marcarModificado(); });
    pie2->addWidget(m_fecha, 0, 3);
    pie2->addWidget(etiqueta(tr("Presupuesto Total"), pagina), 0, 4, Qt::AlignRight);
    auto* presupuesto = new QHBoxLayout;
    QLineEdit* c25 = nuevaCaja(25, pagina);
    ancho(c25, 7);
    c25->setAlignment(Qt::AlignRight);
    presupuesto->addWidget(c25);
    presupuesto->addWidget(etiqueta(QStringLiteral("€"), pagina));
    pie2->addLayout(presupuesto, 0, 5);
    pie2->setColumnStretch(6, 1);

    auto* realizada = new QGroupBox(tr("Memoria realizada por "), pagina);
    auto* lr = new QHBoxLayout(realizada);
    // Both radio buttons share the frame as parent, so Qt makes them mutually exclusive. clicked
    // and activated mark the memory modified only on user action.
    m_optTecnico = new QRadioButton(tr("Técnico cualificado"), realizada);
    m_optInstalador = new QRadioButton(tr("Instalador autorizado"), realizada);
    m_tecnicos = new QComboBox(realizada);
    m_tecnicos->setMinimumWidth(260);
    lr->addWidget(m_optTecnico);
    lr->addWidget(m_optInstalador);
    lr->addSpacing(20);
    lr->addWidget(etiqueta(tr("Técnico Titulado"), realizada));
    lr->addWidget(m_tecnicos);
    lr->addStretch();
    connect(m_optTecnico, &QRadioButton::clicked, this, [this] { marcarModificado(); });
    connect(m_optInstalador, &QRadioButton::clicked, this, [this] { marcarModificado(); });
    connect(m_tecnicos, &QComboBox::activated, this, [this] { marcarModificado(); });
    raiz->addWidget(realizada);

    raiz->addWidget(etiqueta(tr("Memoria Descriptiva:"), pagina));
    m_descriptiva = new QPlainTextEdit(pagina);
    m_descriptiva->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_descriptiva->setMaximumHeight(110);
    m_descriptiva->installEventFilter(this);
    // Any text change, from code or typing, marks the memory modified.
    connect(m_descriptiva, &QPlainTextEdit::textChanged, this, [this] { marcarModificado(); });
    raiz->addWidget(m_descriptiva);
    raiz->addStretch();
}

// ---------------------------------------------------------------- Memoria Técnica III

void ExtensionMemoria::construirPagina3(QWidget* pagina)
{
    auto* raiz = new QVBoxLayout(pagina);
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);

    auto* fijas = new QGroupBox(pagina);
    auto* lf = new QGridLayout(fijas);
    lf->setHorizontalSpacing(4);
    // Twelve headings fill columns 0–11; column 12 holds each row's clear button.
    const QStringList titulos = {QString(),         tr("Mon/Tri"),   tr("Intensidad\ncálculo"),
                                 tr("Nº Conduct."), tr("Sección"),   tr("Material"),
                                 tr("A T N"),       tr("T.Instal."), tr("IMA"),
                                 tr("C/C PIA"),     tr("Longitud"),  tr("Caída de\ntensión %")};
    for (int c = 0; c < titulos.size(); ++c) {
        auto* t = etiqueta(titulos[c], fijas);
        t->setAlignment(Qt::AlignCenter);
        lf->addWidget(t, 0, c);
    }
    const QString filas[2] = {tr("Acometida General"), tr("Lín.Gral. Alimentación o\nDeriv. Individual")};
    const QString ayudas[2] = {tr("Borra la línea de información de Acometida General"),
                               tr("Borra la línea de información de Línea General de Alimentación")};
    for (int f = 0; f < 2; ++f) {
        const int r = f + 1;
        lf->addWidget(etiqueta(filas[f], fijas), r, 0);
        // Each phase choice is copied into box 75+f, except during loading or when the list is
        // cleared. CalculoIII runs on every change, including those cases.
        m_fases[f] = new QComboBox(fijas);
        m_fases[f]->addItems(
            {QStringLiteral("TRIFÁSICO"), QStringLiteral("MONOFÁSICO"), QStringLiteral(" ")});
        m_fases[f]->setCurrentIndex(-1);
        connect(m_fases[f], &QComboBox::currentIndexChanged, this, [this, f](int i) {
            if (i >= 0 && !m_cargando)
                m_txt[75 + f]->setText(m_fases[f]->itemText(i));
            CalculoIII();
        });
        lf->addWidget(m_fases[f], r, 1);
        // caja captures r by reference. It is only called within this iteration, so r is still the
        // current row.
        auto caja = [&](int n, int col, int caracteres) {
            QLineEdit* e = nuevaCaja(n, fijas);
            ancho(e, caracteres);
            lf->addWidget(e, r, col);
            return e;
        };
        // Boxes 54+f (design current, column 2) and 70+f (voltage drop, column 11) are computed,
        // bold and right-aligned.
        for (QLineEdit* e : {caja(54 + f, 2, 7), caja(70 + f, 11, 5)}) {
            calculada(e);
            e->setAlignment(Qt::AlignRight);
            negrita(e);
        }
        caja(56 + f, 3, 8);
        m_secciones[f] = new QComboBox(fijas);
        m_secciones[f]->setMinimumWidth(70);
        // Row numbers passed to alElegirSeccionFija start at 1: 1 is the service connection, 2 the
        // supply line.
        connect(m_secciones[f], &QComboBox::currentIndexChanged, this,
                [this, f](int i) { alElegirSeccionFija(f + 1, i); });
        lf->addWidget(m_secciones[f], r, 4);
        // Only the service connection row has a material list. Its items carry data 1 (CU), 2 (AL)
        // and 0 (blank). A change first runs igualarMaterial(true), then marks the memory
        // modified, then recomputes.
        if (f == 0) {
            // The service connection's material, written as on "Memoria
            // Técnica I" and kept equal to it.
            m_material = new QComboBox(fijas);
            m_material->setObjectName(QStringLiteral("cmbMaterialAcometida"));
            m_material->addItem(QStringLiteral("CU"), 1);
            m_material->addItem(QStringLiteral("AL"), 2);
            m_material->addItem(QStringLiteral(" "), 0);
            m_material->installEventFilter(this);
            connect(m_material, &QComboBox::currentIndexChanged, this, [this] {
                igualarMaterial(true);
                marcarModificado();
                CalculoIII();
            });
            lf->addWidget(m_material, r, 5);
        }
        // Boxes 60+f, 62+f, and 64/66/68+f fill columns 6–10 for ATN, installation type, IMA, C/C
        // PIA and length.
        caja(60 + f, 6, 6)->setToolTip(tr("Máximo 8 caracteres"));
        caja(62 + f, 7, 2);
        for (int k = 0; k < 3; ++k)
            caja(64 + 2 * k + f, 8 + k, 4)->setAlignment(Qt::AlignRight);
        m_borrarFija[f] = boton(QStringLiteral("×"), ayudas[f], fijas);
        lf->addWidget(m_borrarFija[f], r, 12);
        connect(m_borrarFija[f], &QToolButton::clicked, this, [this, f] {
            // The lists first: resetting them recomputes the row, which is
            // then emptied.
            m_fases[f]->setCurrentIndex(-1);
            m_secciones[f]->setCurrentIndex(-1);
            if (f == 0)
                m_material->setCurrentIndex(-1);
            for (int n : {56, 58, 60, 62, 64, 66, 68, 70, 83, 54})
                m_txt[n + f]->clear();
            marcarModificado();
        });
    }
    arriba->addWidget(fijas);

    // The five cos φ boxes 77–81 form one row, each label in column 2i and its box in 2i+1. The
    // minimum width keeps the pairs evenly spaced.
    auto* cosenos = new QGroupBox(tr("Valores de coseno de φ"), pagina);
    auto* lcos = new QGridLayout(cosenos);
    const QString nombres[5] = {tr("Acometida"), tr("Línea Gral.Alimentación"), tr("Alumbrado"), tr("Fuerza"),
                                tr("Derivación Individual")};
    for (int i = 0; i < 5; ++i) {
        QLineEdit* e = nuevaCaja(77 + i, cosenos);
        ancho(e, 5);
        e->setAlignment(Qt::AlignRight);
        lcos->addWidget(etiqueta(nombres[i], cosenos), 0, 2 * i, Qt::AlignRight);
        lcos->addWidget(e, 0, 2 * i + 1);
        lcos->setColumnMinimumWidth(2 * i + 1, e->width() + 12);
    }
    arriba->addStretch();
    auto* filaCosenos = new QHBoxLayout;
    filaCosenos->addWidget(cosenos);
    filaCosenos->addStretch();
    m_exportarHoja = new QPushButton(tr("Exportar a hoja de cálculo"), pagina);
    m_exportarHoja->setToolTip(
        tr("Guarda la previsión de cargas y el cuadro de circuitos en un archivo de Excel (.xlsx)"));
    connect(m_exportarHoja, &QPushButton::clicked, this, &ExtensionMemoria::exportarHoja);
    filaCosenos->addWidget(m_exportarHoja, 0, Qt::AlignBottom);
    raiz->addLayout(filaCosenos);

    // There are four block tabs. Each grid is numbered b from 1 to 4 and stored at index b−1. It
    // gets the factores callback, and its "+", "×" and "Dimensionar" buttons act on that block
    // only.
    m_tabBloques = new QTabWidget(pagina);
    for (int b = 1; b <= 4; ++b) {
        auto* hoja = new QWidget;
        auto* lh = new QVBoxLayout(hoja);
        if (b == 1)
            lh->addWidget(etiqueta(tr("Instalaciones Industriales, Agrarias o de Servicios"), hoja));
        auto* cuerpo = new QHBoxLayout;
        auto* g = new RejillaCircuitos(b, hoja);
        m_grids[b - 1] = g;
        g->factores = [this] { return factores(); };
        connect(g, &RejillaFlotante::modificado, this, [this] { marcarModificado(); });
        // The insulation column opens the insulation pop-up; every other column opens the
        // installation-method pop-up.
        connect(g, &RejillaCircuitos::abrirPopup, this, [this](int columna, QLineEdit* destino) {
            if (columna == CuadroCircuitos::ColAislamiento)
                m_popupAislamiento->abrirPara(destino, false, true);
            else
                m_popupInstalacion->abrirPara(destino, true);
        });
        connect(g, &RejillaCircuitos::cerrarPopups, this, [this] {
            m_popupAislamiento->cerrar();
            m_popupInstalacion->cerrar();
        });
        cuerpo->addWidget(g, 1);
        auto* botones = new QVBoxLayout;
        m_anadir[b - 1] = boton(QStringLiteral("+"), tr("Añadir un nuevo circuito"), hoja);
        m_borrar[b - 1] = boton(QStringLiteral("×"), tr("Borra la fila de circuito seleccionada"), hoja);
        connect(m_anadir[b - 1], &QToolButton::clicked, g, &RejillaCircuitos::anadir);
        connect(m_borrar[b - 1], &QToolButton::clicked, g, &RejillaCircuitos::borrar);
        botones->addWidget(m_anadir[b - 1]);
        botones->addWidget(m_borrar[b - 1]);
        botones->addStretch();
        cuerpo->addLayout(botones);
        lh->addLayout(cuerpo);
        m_dimensionar[b - 1] = new QPushButton(tr("Dimensionar"), hoja);
        m_dimensionar[b - 1]->setObjectName(QStringLiteral("cmdDimensionar%1").arg(b));
        m_dimensionar[b - 1]->setToolTip(
            tr("Propone la protección y la sección de cada circuito de este bloque"));
        connect(m_dimensionar[b - 1], &QPushButton::clicked, this, [this, b] { abrirDimensionado(b); });
        auto* pie = new QHBoxLayout;
        pie->addWidget(m_dimensionar[b - 1]);
        pie->addStretch();
        lh->addLayout(pie);
        m_tabBloques->addTab(hoja, CuadroCircuitos::tituloBloqueTraducido(b));
    }
    // The block being left first finishes its cell edit, guarded because m_bloqueActual may be out
    // of 0–3 or its grid null. The new index is then recorded. aceptar runs only outside loading,
    // when something changed and the callback is set.
    connect(m_tabBloques.data(), &QTabWidget::currentChanged, this, [this](int indice) {
        if (m_bloqueActual >= 0 && m_bloqueActual < 4 && m_grids[m_bloqueActual])
            m_grids[m_bloqueActual]->salirCelda();
        m_bloqueActual = indice;
        if (!m_cargando && (Module1::DatosModificados || m_modificado) && aceptar)
            aceptar();
    });
    raiz->addWidget(m_tabBloques, 1);
    // construirMateriales puts its button in m_tabBloques' corner, so it must run after the tab
    // widget exists.
    construirProtecciones();
    construirMateriales();

    // The findings of the checks: listed here, as a dialog on "Comprobar".
    auto* filaHallazgos = new QHBoxLayout;
    m_panelHallazgos = new QPlainTextEdit(pagina);
    m_panelHallazgos->setObjectName(QStringLiteral("txtHallazgos"));
    m_panelHallazgos->setReadOnly(true);
    m_panelHallazgos->setMaximumHeight(90);
    m_panelHallazgos->setPlaceholderText(tr("Avisos de las comprobaciones"));
    filaHallazgos->addWidget(m_panelHallazgos, 1);
    m_comprobar = new QPushButton(tr("Co&mprobar"), pagina);
    m_comprobar->setObjectName(QStringLiteral("cmdComprobar"));
    m_comprobar->setToolTip(tr("Muestra todos los avisos de las comprobaciones"));
    connect(m_comprobar, &QPushButton::clicked, this, &ExtensionMemoria::Comprobar);
    filaHallazgos->addWidget(m_comprobar, 0, Qt::AlignTop);
    raiz->addLayout(filaHallazgos);

    // Pop-ups of this tab; the descriptions of D, E and F live in the
    // installation-method pop-up.
    m_popupFactor = new PopupValores(pagina);
    m_popupAislamiento = new PopupAislamiento(pagina);
    // Boxes 72–74 are created with the page as parent and handed to the installation-method
    // pop-up.
    QLineEdit* abrev[3];
    for (int i = 0; i < 3; ++i)
        abrev[i] = nuevaCaja(72 + i, pagina);
    m_popupInstalacion = new PopupInstalacion(pagina, abrev[0], abrev[1], abrev[2]);
    // The casts give the list one element type, PopupValores*, so one connect loop serves all
    // three pop-ups.
    for (PopupValores* p : {m_popupFactor.data(), static_cast<PopupValores*>(m_popupAislamiento.data()),
                            static_cast<PopupValores*>(m_popupInstalacion.data())})
        connect(p, &PopupValores::elegido, this, [this] { marcarModificado(); });
}

// ---------------------------------------------------------------- Esquema

void ExtensionMemoria::construirEsquema(QWidget* pagina)
{
    auto* raiz = new QVBoxLayout(pagina);
    auto* area = new QScrollArea(pagina);
    m_imagen = new QLabel;
    m_imagen->setToolTip(tr("Si el esquema es muy grande, puede no mostrarse en su totalidad, aunque sí "
                            "se imprime correctamente"));
    m_imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(m_imagen);
    area->setBackgroundRole(QPalette::Base);
    raiz->addWidget(area, 1);
    auto* botones = new QHBoxLayout;
    m_crear = new QPushButton(tr("&Crear"), pagina);
    m_crear->setToolTip(tr("Crea un nuevo Esquema"));
    m_editar = new QPushButton(tr("&Editar"), pagina);
    m_editar->setToolTip(tr("Edita el Esquema"));
    m_eliminar = new QPushButton(tr("E&liminar"), pagina);
    m_eliminar->setToolTip(tr("Quita el Esquema de la Memoria Técnica"));
    botones->addStretch();
    botones->addWidget(m_crear);
    botones->addWidget(m_editar);
    botones->addWidget(m_eliminar);
    raiz->addLayout(botones);
    // Crear opens the designer; a picture is shown only if the designer returns one.
    connect(m_crear, &QPushButton::clicked, this, [this, pagina] {
        if (const auto imagen = Esquema::abrirDisenador(pagina, m_id, false))
            mostrarEsquema(*imagen);
    });
    connect(m_editar, &QPushButton::clicked, this, &ExtensionMemoria::editarEsquema);
    connect(m_eliminar, &QPushButton::clicked, this, &ExtensionMemoria::eliminarEsquema);
    // Showing the tab reads the stored picture again: a diagram stored
    // meanwhile (by the designer or the command line) shows at once.
    pagina->setProperty("paginaEsquema", true);
    pagina->installEventFilter(this);
}

void ExtensionMemoria::releerEsquema()
{
    // Nothing is read for an installation without an id. A failed read also returns, leaving the
    // current picture shown.
    if (m_id <= 0)
        return;
    QByteArray imagen;
    if (!Memoria::leerEsquema(Module1::ConexionBD(), m_id, &imagen))
        return;
    mostrarEsquema(imagen);
}
