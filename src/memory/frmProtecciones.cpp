/*
 * A screen that shows the short-circuit and protection checks of the boards and lets the user set
 * their inputs. The inputs are the network Icc; breaking capacity, sensitivity and a
 * humid-locations flag per board; and per circuit the device, the material and, for block 2, what
 * it feeds. Every accepted edit updates m_prot, emits modificado and calls actualizar, which runs
 * calcular on the Entrada from the entrada member (or a default one) with m_prot put in, then
 * redraws everything with rellenar. m_rellenando is held while code writes into the fields, so the
 * text-box handlers do not take those writes as user edits. The combo boxes in the circuit grid
 * are rebuilt on each redraw, so their choices are applied through a zero-delay timer.
 */
#include "memory/frmProtecciones.h"

#include "core/Numeros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

using namespace CalculoCortocircuito;

namespace {

// Blocks shown, in this order; the per-board arrays are indexed by block minus one, so block 4
// uses index 3 and block 3 index 2.
const int kBloquesCuadro[] = {1, 4, 3};
// Column indexes of the circuits grid in header order; kColumnas, the last, is their count, 12.
enum ColumnaCircuito {
    ColCuadro,
    ColNumero,
    ColNombre,
    ColProteccion,
    ColMaterial,
    ColAlimenta,
    ColIn,
    ColIz,
    ColIccMin,
    ColDisparo,
    ColLmax,
    ColResultado,
    kColumnas
};

// "Correcto" only when every check of the row ran and passed.
QString textoResultado(bool correcto, bool faltan)
{
    return correcto ? QCoreApplication::translate("PantallaProtecciones", "Correcto")
           : faltan ? QCoreApplication::translate("PantallaProtecciones", "Faltan datos")
                    : QCoreApplication::translate("PantallaProtecciones", "Revisar");
}

QTableWidgetItem* item(const QString& texto, bool derecha = false)
{
    auto* i = new QTableWidgetItem(texto);
    // Only ItemIsEnabled is set, so the cells can be neither selected nor edited.
    i->setFlags(Qt::ItemIsEnabled);
    if (derecha)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

QString num(double v)
{
    return Numeros::formatear(v, QStringLiteral("0.##"));
}

// Marks a value that came from the defaults rather than from the user with the "(por defecto)"
// suffix.
QString porDefectoTexto(double v, bool defecto)
{
    return defecto ? QCoreApplication::translate("PantallaProtecciones", "%1 (por defecto)").arg(num(v))
                   : num(v);
}

QString nombreAlimenta(Alimenta a)
{
    return textoAlimenta(a);
}

} // namespace

PantallaProtecciones::PantallaProtecciones(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmProtecciones"));
    setWindowTitle(tr("Protecciones"));
    auto* raiz = new QVBoxLayout(this);

    auto* red = new QGroupBox(tr("RED DE DISTRIBUCIÓN"), this);
    auto* lr = new QGridLayout(red);
    m_iccRed = new QLineEdit(red);
    m_iccRed->setObjectName(QStringLiteral("txtIccRed"));
    // An empty box shows "calculada", meaning the value worked out from the service connection is
    // used.
    m_iccRed->setPlaceholderText(tr("calculada"));
    m_iccRed->setToolTip(tr("Si la empresa distribuidora indica la Icc en la C.G.P., sustituye a la "
                            "calculada por la acometida"));
    m_iccRed->setMaxLength(8);
    vigilar(m_iccRed, Valor::IccRed);
    lr->addWidget(new QLabel(tr("Icc en la C.G.P. indicada por la distribuidora (kA)"), red), 0, 0);
    lr->addWidget(m_iccRed, 0, 1);
    lr->setColumnStretch(2, 1);
    raiz->addWidget(red);

    auto* cuadros = new QGroupBox(tr("CUADROS"), this);
    auto* lc = new QGridLayout(cuadros);
    lc->addWidget(new QLabel(tr("Cuadro"), cuadros), 0, 0);
    lc->addWidget(new QLabel(tr("Poder de corte (kA)"), cuadros), 0, 1);
    lc->addWidget(new QLabel(tr("Sensibilidad (mA)"), cuadros), 0, 2);
    lc->addWidget(new QLabel(tr("Tensión de contacto"), cuadros), 0, 3);
    int f = 1;
    for (const int b : kBloquesCuadro) {
        lc->addWidget(new QLabel(CuadroCircuitos::tituloBloqueTraducido(b), cuadros), f, 0);
        // Block b's boxes go at index b - 1; index 1 gets no box in this loop.
        m_poderCorte[b - 1] = new QLineEdit(cuadros);
        m_poderCorte[b - 1]->setObjectName(QStringLiteral("txtPoderCorte%1").arg(b));
        m_sensibilidad[b - 1] = new QLineEdit(cuadros);
        m_sensibilidad[b - 1]->setObjectName(QStringLiteral("txtSensibilidad%1").arg(b));
        for (QLineEdit* e : {m_poderCorte[b - 1], m_sensibilidad[b - 1]}) {
            e->setMaxLength(8);
            // Fixed to the width of a "000 (por defecto)" placeholder plus a margin, so the
            // default text fits.
            e->setFixedWidth(
                e->fontMetrics().horizontalAdvance(tr("%1 (por defecto)").arg(QStringLiteral("000"))) + 16);
        }
        vigilar(m_poderCorte[b - 1], Valor::PoderCorte);
        vigilar(m_sensibilidad[b - 1], Valor::Sensibilidad);
        m_humedos[b - 1] = new QCheckBox(tr("Locales húmedos"), cuadros);
        m_humedos[b - 1]->setObjectName(QStringLiteral("chkHumedos%1").arg(b));
        m_humedos[b - 1]->setToolTip(tr("Tensión de contacto de 24 V para este cuadro"));
        // The checkbox writes m_prot directly, since it has no unusable value. clicked is emitted
        // only by user clicks, not by setChecked, so refills in rellenar do not come back here.
        connect(m_humedos[b - 1], &QCheckBox::clicked, this, [this, b](bool marcado) {
            m_prot.humedos[b - 1] = marcado;
            emit modificado();
            actualizar();
        });
        m_notas[b - 1] = new QLabel(cuadros);
        lc->addWidget(m_poderCorte[b - 1], f, 1);
        lc->addWidget(m_sensibilidad[b - 1], f, 2);
        lc->addWidget(m_humedos[b - 1], f, 3);
        lc->addWidget(m_notas[b - 1], f, 4);
        ++f;
    }
    lc->setColumnStretch(4, 1);
    raiz->addWidget(cuadros);
    // Red message naming the last refused value; hidden until a refusal, and hidden again by the
    // next usable edit or by setProtecciones.
    m_rechazo = new QLabel(this);
    m_rechazo->setObjectName(QStringLiteral("lblRechazo"));
    m_rechazo->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    m_rechazo->setWordWrap(true);
    m_rechazo->hide();
    raiz->addWidget(m_rechazo);

    m_cuadros = new QTableWidget(0, 5, this);
    m_cuadros->setObjectName(QStringLiteral("grdCuadros"));
    m_cuadros->setHorizontalHeaderLabels({tr("Cuadro"), tr("Icc máx. (kA)"), tr("Poder de corte (kA)"),
                                          tr("Sensibilidad (mA)"), tr("Resultado")});
    m_cuadros->verticalHeader()->hide();
    m_cuadros->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_cuadros->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // A fixed vertical policy; rellenar sets the height from the row count.
    m_cuadros->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    raiz->addWidget(m_cuadros);

    m_circuitos = new QTableWidget(0, kColumnas, this);
    m_circuitos->setObjectName(QStringLiteral("grdProtecciones"));
    m_circuitos->setHorizontalHeaderLabels({tr("Cuadro"), tr("Nº"), tr("Circuito"), tr("Protección"),
                                            tr("Material"), tr("Alimenta"), tr("In (A)"), tr("Iz (A)"),
                                            tr("Icc mín. (A)"), tr("Idisparo (A)"), tr("Lmáx (m)"),
                                            tr("Resultado")});
    m_circuitos->verticalHeader()->hide();
    m_circuitos->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(m_circuitos, 1);

    raiz->addWidget(new QLabel(tr("Hallazgos"), this));
    m_hallazgos = new QPlainTextEdit(this);
    m_hallazgos->setObjectName(QStringLiteral("txtHallazgos"));
    m_hallazgos->setReadOnly(true);
    // About six text lines tall, plus a margin.
    m_hallazgos->setMaximumHeight(m_hallazgos->fontMetrics().lineSpacing() * 6 + 12);
    raiz->addWidget(m_hallazgos);
}

// A usable value is taken as it is typed; one that is not is refused when
// the box is left, naming it, and the box goes back to the last good value.
void PantallaProtecciones::vigilar(QLineEdit* caja, Valor campo)
{
    // textEdited fires only on typing, not on setText. An unusable value is simply not taken while
    // it is typed, and the box keeps showing it, so a half-typed number is not wiped.
    connect(caja, &QLineEdit::textEdited, this, [this, caja, campo](const QString& t) {
        if (valorInutilizable(campo, t))
            return;
        m_rechazo->hide();
        leerCajas();
        emit modificado();
        actualizar();
    });
    connect(caja, &QLineEdit::editingFinished, this, [this, caja, campo] {
        // Skipped during refills and for read-only boxes, which are the ones rellenar locks when a
        // board's values come from the memory.
        if (m_rellenando || caja->isReadOnly())
            return;
        if (const auto m = valorInutilizable(campo, caja->text())) {
            m_rechazo->setText(*m);
            m_rechazo->show();
            m_rellenando = true;
            // Puts back the last accepted text: the Icc from m_prot.iccRed, and the board boxes
            // through guardado.
            caja->setText(campo == Valor::IccRed ? m_prot.iccRed : guardado(caja));
            m_rellenando = false;
        }
    });
}

// Finds which board's box caja is and returns the text stored in m_prot for it; a box not found
// gives an empty string.
QString PantallaProtecciones::guardado(const QLineEdit* caja) const
{
    for (int i = 0; i < 4; ++i) {
        if (caja == m_poderCorte[i])
            return m_prot.poderCorte[i];
        if (caja == m_sensibilidad[i])
            return m_prot.sensibilidad[i];
    }
    return {};
}

QString PantallaProtecciones::rechazo() const
{
    // Empty when no refusal is showing.
    return m_rechazo->isHidden() ? QString() : m_rechazo->text();
}

void PantallaProtecciones::setProtecciones(const Protecciones& p)
{
    // Stores the whole set, writes it into the boxes with the refill flag held, clears any
    // refusal, and then recalculates.
    m_prot = p;
    m_rellenando = true;
    m_iccRed->setText(p.iccRed);
    for (const int b : kBloquesCuadro) {
        m_poderCorte[b - 1]->setText(p.poderCorte[b - 1]);
        m_sensibilidad[b - 1]->setText(p.sensibilidad[b - 1]);
        m_humedos[b - 1]->setChecked(p.humedos[b - 1]);
    }
    m_rechazo->hide();
    m_rellenando = false;
    actualizar();
}

void PantallaProtecciones::leerCajas()
{
    // A refill in progress must not copy code-written texts back into m_prot.
    if (m_rellenando)
        return;
    // Only usable values are copied, so an unusable box leaves the last good value in m_prot.
    if (!valorInutilizable(Valor::IccRed, m_iccRed->text()))
        m_prot.iccRed = m_iccRed->text();
    for (const int b : kBloquesCuadro) {
        // Read-only boxes are skipped because rellenar empties them, and their empty text must not
        // overwrite the stored value.
        if (!m_poderCorte[b - 1]->isReadOnly() &&
            !valorInutilizable(Valor::PoderCorte, m_poderCorte[b - 1]->text()))
            m_prot.poderCorte[b - 1] = m_poderCorte[b - 1]->text();
        if (!m_sensibilidad[b - 1]->isReadOnly() &&
            !valorInutilizable(Valor::Sensibilidad, m_sensibilidad[b - 1]->text()))
            m_prot.sensibilidad[b - 1] = m_sensibilidad[b - 1]->text();
    }
}

void PantallaProtecciones::elegirDispositivo(int bloque, int fila, const QString& texto)
{
    // fila is 1-based. The list grows with empty strings up to fila: fila 5 on a list of size 2
    // gives size 5 and sets index 4. An empty texto is the "por defecto" entry's data.
    QVector<QString>& d = m_prot.dispositivos[bloque - 1];
    if (d.size() < fila)
        d.resize(fila);
    d[fila - 1] = texto;
    emit modificado();
    actualizar();
}

void PantallaProtecciones::elegirMaterial(int bloque, int fila, const QString& texto)
{
    // Same growth rule as the devices, for the material of the circuit; an empty texto means
    // follow the formula.
    QVector<QString>& m = m_prot.materiales[bloque - 1];
    if (m.size() < fila)
        m.resize(fila);
    m[fila - 1] = texto;
    emit modificado();
    actualizar();
}

void PantallaProtecciones::elegirAlimenta(int fila, const QString& texto)
{
    // A single list, not one per block; only block 2 circuits offer this choice.
    if (m_prot.alimenta.size() < fila)
        m_prot.alimenta.resize(fila);
    m_prot.alimenta[fila - 1] = texto;
    emit modificado();
    actualizar();
}

void PantallaProtecciones::actualizar()
{
    // Without an entrada function, the calculation sees a default Entrada that holds only m_prot.
    Entrada e = entrada ? entrada() : Entrada();
    e.protecciones = m_prot;
    m_resultado = calcular(e);
    rellenar();
}

void PantallaProtecciones::rellenar()
{
    // Held until the end, so the setText calls below are not taken as user edits.
    m_rellenando = true;
    const Resultado& r = m_resultado;
    // The board of the memory's PROTECCIÓN frame takes its values there.
    for (const int b : kBloquesCuadro) {
        // A block with no entry in the result has no circuits; its note then says "sin circuitos".
        const auto q = std::find_if(r.cuadros.begin(), r.cuadros.end(),
                                    [b](const ResultadoCuadro& c) { return c.bloque == b; });
        // When the board's values come from the memory, both boxes are locked and emptied, and the
        // placeholder shows the value used (or "no válido"/"no válida") instead.
        const bool memoria = q != r.cuadros.end() && q->datosMemoria;
        for (QLineEdit* ed : {m_poderCorte[b - 1], m_sensibilidad[b - 1]}) {
            ed->setReadOnly(memoria);
            ed->setEnabled(!memoria);
        }
        if (memoria) {
            m_poderCorte[b - 1]->setText(QString());
            m_sensibilidad[b - 1]->setText(QString());
            m_poderCorte[b - 1]->setPlaceholderText(
                q->poderCorte ? porDefectoTexto(*q->poderCorte, q->poderCortePorDefecto) : tr("no válido"));
            m_sensibilidad[b - 1]->setPlaceholderText(
                q->sensibilidad ? porDefectoTexto(*q->sensibilidad, q->sensibilidadPorDefecto)
                                : tr("no válida"));
            m_notas[b - 1]->setText(tr("del marco PROTECCIÓN de la Memoria Técnica I"));
        } else {
            // Otherwise the boxes show m_prot's own texts, and the placeholders show the defaults
            // used when a box is empty.
            m_poderCorte[b - 1]->setText(m_prot.poderCorte[b - 1]);
            m_sensibilidad[b - 1]->setText(m_prot.sensibilidad[b - 1]);
            m_poderCorte[b - 1]->setPlaceholderText(tr("%1 (por defecto)").arg(QStringLiteral("6")));
            m_sensibilidad[b - 1]->setPlaceholderText(tr("%1 (por defecto)").arg(QStringLiteral("30")));
            m_notas[b - 1]->setText(q == r.cuadros.end() ? tr("sin circuitos") : QString());
        }
        // setChecked does not emit clicked, so this does not touch m_prot.
        m_humedos[b - 1]->setChecked(m_prot.humedos[b - 1]);
        if (q != r.cuadros.end())
            m_humedos[b - 1]->setText(tr("Locales húmedos (%1 V)").arg(num(q->tensionLimite)));
    }

    // Rebuilt from scratch on each redraw, one row per board in the result.
    m_cuadros->setRowCount(0);
    for (const ResultadoCuadro& q : r.cuadros) {
        const int f = m_cuadros->rowCount();
        m_cuadros->insertRow(f);
        m_cuadros->setItem(f, 0, item(CuadroCircuitos::tituloBloqueTraducido(q.bloque)));
        // "-" when there is no maximum Icc, and "fusibles" when there is no breaking capacity.
        m_cuadros->setItem(f, 1, item(q.iccMax ? kiloamperios(*q.iccMax) : QStringLiteral("-"), true));
        m_cuadros->setItem(
            f, 2,
            item(q.poderCorte ? porDefectoTexto(*q.poderCorte, q.poderCortePorDefecto) : tr("fusibles"),
                 true));
        m_cuadros->setItem(f, 3,
                           item(q.sensibilidad ? porDefectoTexto(*q.sensibilidad, q.sensibilidadPorDefecto)
                                               : QStringLiteral("-"),
                                true));
        m_cuadros->setItem(f, 4, item(textoResultado(q.correcto(), !q.faltan.isEmpty())));
        if (!q.correcto()) {
            m_cuadros->item(f, 4)->setForeground(Qt::red);
            // The tooltip is the board's missing-data texts followed by its findings,
            // concatenated.
            m_cuadros->item(f, 4)->setToolTip((q.faltan + q.hallazgos).join(QString()).trimmed());
        }
    }

    // As tall as its rows: the circuits take the rest.
    m_cuadros->setFixedHeight(m_cuadros->horizontalHeader()->sizeHint().height() +
                              m_cuadros->verticalHeader()->defaultSectionSize() *
                                  std::max(1, m_cuadros->rowCount()) +
                              2 * m_cuadros->frameWidth() + 2);

    // Rows follow board order, then circuit order within each board; the previous combo boxes go
    // with the cleared rows.
    m_circuitos->setRowCount(0);
    for (const ResultadoCuadro& q : r.cuadros) {
        for (const ResultadoCircuito& c : q.circuitos) {
            const int f = m_circuitos->rowCount();
            m_circuitos->insertRow(f);
            m_circuitos->setItem(f, 0, item(CuadroCircuitos::tituloBloqueTraducido(q.bloque)));
            m_circuitos->setItem(f, 1, item(QString::number(c.fila), true));
            m_circuitos->setItem(f, 2, item(c.nombre));
            auto* lista = new QComboBox(m_circuitos);
            // Entry 0 is the block's default device with empty data; the others carry the device's
            // text code. Entry 0 is chosen when the circuit uses the default, otherwise the entry
            // whose data matches its device.
            lista->addItem(
                tr("%1 (por defecto)").arg(nombreDispositivoTraducido(dispositivoPorDefecto(q.bloque))),
                QString());
            for (const Dispositivo d :
                 {Dispositivo::CurvaB, Dispositivo::CurvaC, Dispositivo::CurvaD, Dispositivo::FusibleGG})
                lista->addItem(nombreDispositivoTraducido(d), textoDispositivo(d));
            lista->setCurrentIndex(
                c.dispositivoPorDefecto ? 0 : lista->findData(textoDispositivo(c.dispositivo)));
            const int bloque = q.bloque;
            const int fila = c.fila;
            connect(lista, &QComboBox::activated, this, [this, lista, bloque, fila](int) {
                // The data is read now, while the box still exists; the deferred call carries only
                // copies, because the redraw it triggers deletes this box.
                const QString t = lista->currentData().toString();
                // The list is rebuilt by the recalculation: not from its own signal.
                QTimer::singleShot(0, this, [this, bloque, fila, t] { elegirDispositivo(bloque, fila, t); });
            });
            m_circuitos->setCellWidget(f, ColProteccion, lista);

            auto* material = new QComboBox(m_circuitos);
            const QString guardadoMaterial = m_prot.materiales[bloque - 1].value(fila - 1).trimmed();
            // Stored text " al " or "AL" gives 2 and "cu" gives 1, since it is trimmed and
            // compared ignoring case; an empty or any other text gives 0, follow the formula.
            const int elegido = guardadoMaterial.compare(QLatin1String("Al"), Qt::CaseInsensitive) == 0   ? 2
                                : guardadoMaterial.compare(QLatin1String("Cu"), Qt::CaseInsensitive) == 0 ? 1
                                                                                                          : 0;
            // While following the formula, entry 0 names the material the formula gave; once the
            // user has overridden it, entry 0 reads "Según la fórmula".
            material->addItem(elegido == 0 ? (c.material == Material::Aluminio ? tr("Aluminio (fórmula)")
                                                                               : tr("Cobre (fórmula)"))
                                           : tr("Según la fórmula"),
                              QString());
            material->addItem(tr("Cobre"), QStringLiteral("Cu"));
            material->addItem(tr("Aluminio"), QStringLiteral("Al"));
            material->setCurrentIndex(elegido);
            connect(material, &QComboBox::activated, this, [this, material, bloque, fila](int) {
                const QString t = material->currentData().toString();
                QTimer::singleShot(0, this, [this, bloque, fila, t] { elegirMaterial(bloque, fila, t); });
            });
            m_circuitos->setCellWidget(f, ColMaterial, material);

            if (bloque == 2) {
                bool propuesto = true;
                // alimentaFila returns the value in effect and sets propuesto when it is the
                // proposal made from the circuit name; in that case entry 0 is chosen.
                const Alimenta a = alimentaFila(m_prot, fila, c.nombre, &propuesto);
                auto* alimenta = new QComboBox(m_circuitos);
                alimenta->addItem(tr("%1 (propuesto)").arg(nombreAlimenta(alimentaPorNombre(c.nombre))),
                                  QString());
                for (const Alimenta x :
                     {Alimenta::Viviendas, Alimenta::Servicios, Alimenta::Locales, Alimenta::Otro})
                    alimenta->addItem(x == Alimenta::Otro ? tr("Otro (ningún cuadro)") : nombreAlimenta(x),
                                      QString::number(static_cast<int>(x)));
                alimenta->setCurrentIndex(
                    propuesto ? 0 : alimenta->findData(QString::number(static_cast<int>(a))));
                connect(alimenta, &QComboBox::activated, this, [this, alimenta, fila](int) {
                    const QString t = alimenta->currentData().toString();
                    QTimer::singleShot(0, this, [this, fila, t] { elegirAlimenta(fila, t); });
                });
                m_circuitos->setCellWidget(f, ColAlimenta, alimenta);
            } else {
                // Other blocks get an empty, non-editable cell in this column.
                m_circuitos->setItem(f, ColAlimenta, item(QString()));
            }
            auto metros = [](const std::optional<double>& v) {
                return v ? Numeros::formatear(*v, QStringLiteral("0.0")) : QStringLiteral("-");
            };
            // A current of zero or less is shown as "-".
            m_circuitos->setItem(f, ColIn, item(c.in > 0 ? num(c.in) : QStringLiteral("-"), true));
            m_circuitos->setItem(f, ColIz, item(c.iz > 0 ? num(c.iz) : QStringLiteral("-"), true));
            m_circuitos->setItem(f, ColIccMin,
                                 item(c.iccMin ? amperios(*c.iccMin) : QStringLiteral("-"), true));
            m_circuitos->setItem(f, ColDisparo, item(c.kIn ? amperios(*c.kIn) : QStringLiteral("-"), true));
            m_circuitos->setItem(f, ColLmax, item(metros(c.lmax), true));
            m_circuitos->setItem(f, ColResultado, item(textoResultado(c.correcto(), !c.faltan.isEmpty())));
            if (!c.correcto()) {
                m_circuitos->item(f, ColResultado)->setForeground(Qt::red);
                m_circuitos->item(f, ColResultado)
                    ->setToolTip((c.faltan + c.hallazgos).join(QString()).trimmed());
            }
        }
    }
    // Sizes to content first, then overrides the combo columns and the name column with widths
    // that fit their longest texts, plus room for the arrow.
    m_circuitos->resizeColumnsToContents();
    // The lists as wide as their longest entry; the names whole.
    const QFontMetrics fm = m_circuitos->fontMetrics();
    m_circuitos->setColumnWidth(
        ColProteccion,
        fm.horizontalAdvance(tr("%1 (por defecto)").arg(nombreDispositivoTraducido(Dispositivo::FusibleGG))) +
            30);
    m_circuitos->setColumnWidth(ColMaterial, fm.horizontalAdvance(tr("Aluminio (fórmula)")) + 30);
    m_circuitos->setColumnWidth(
        ColAlimenta,
        fm.horizontalAdvance(tr("%1 (propuesto)").arg(nombreAlimenta(Alimenta::Servicios))) + 30);
    m_circuitos->setColumnWidth(ColNombre,
                                fm.horizontalAdvance(QStringLiteral("A Servicios Generales")) + 12);

    QString texto;
    // The earthing line appears only when both the largest sensitivity and the maximum resistance
    // are known; the installation's own resistance is added when it is known too.
    if (r.sensibilidadMayor && r.resistenciaMaxima)
        texto += (r.resistenciaTierra
                      ? tr("Puesta a tierra: con el diferencial de %1 mA y %2 V, la resistencia de tierra no "
                           "puede pasar de %3 Ω (la instalación tiene %4 Ω).\n")
                            .arg(num(*r.sensibilidadMayor), num(r.tensionLimite), num(*r.resistenciaMaxima),
                                 num(*r.resistenciaTierra))
                      : tr("Puesta a tierra: con el diferencial de %1 mA y %2 V, la resistencia de tierra no "
                           "puede pasar de %3 Ω.\n")
                            .arg(num(*r.sensibilidadMayor), num(r.tensionLimite), num(*r.resistenciaMaxima)));
    // Then one of three: no boards gives "No hay circuitos que calcular.", no findings gives the
    // all-correct line, otherwise the findings are concatenated.
    texto += r.cuadros.isEmpty()     ? tr("No hay circuitos que calcular.")
             : r.hallazgos.isEmpty() ? tr("Todas las comprobaciones son correctas.")
                                     : r.hallazgos.join(QString()).trimmed();
    m_hallazgos->setPlainText(texto);
    m_rellenando = false;
}
