#include "memory/frmProtecciones.h"

#include "core/Numeros.h"

#include <QComboBox>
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

const int kBloquesCuadro[] = {1, 4, 3};

QTableWidgetItem* item(const QString& texto, bool derecha = false)
{
    auto* i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsEnabled);
    if (derecha)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

QString num(double v)
{
    return Numeros::formatear(v, QStringLiteral("0.##"));
}

QString porDefectoTexto(double v, bool defecto)
{
    return num(v) + (defecto ? QStringLiteral(" (por defecto)") : QString());
}

// Digits and the decimal comma, as the memory's number boxes.
void soloNumero(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        QString limpio;
        for (const QChar c : t)
            if (Numeros::esCifraOComa(c))
                limpio += c;
        if (limpio != t)
            e->setText(limpio);
    });
    e->setMaxLength(6);
}

} // namespace

PantallaProtecciones::PantallaProtecciones(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmProtecciones"));
    setWindowTitle(QStringLiteral("Protecciones"));
    auto* raiz = new QVBoxLayout(this);

    auto* red = new QGroupBox(QStringLiteral("RED DE DISTRIBUCIÓN"), this);
    auto* lr = new QGridLayout(red);
    m_iccRed = new QLineEdit(red);
    m_iccRed->setObjectName(QStringLiteral("txtIccRed"));
    m_iccRed->setPlaceholderText(QStringLiteral("calculada"));
    m_iccRed->setToolTip(
        QStringLiteral("Si la empresa distribuidora indica la Icc en la C.G.P., sustituye a la "
                       "calculada por la acometida"));
    soloNumero(m_iccRed);
    lr->addWidget(new QLabel(QStringLiteral("Icc en la C.G.P. indicada por la distribuidora (kA)"), red), 0,
                  0);
    lr->addWidget(m_iccRed, 0, 1);
    lr->setColumnStretch(2, 1);
    raiz->addWidget(red);

    auto* cuadros = new QGroupBox(QStringLiteral("CUADROS"), this);
    auto* lc = new QGridLayout(cuadros);
    lc->addWidget(new QLabel(QStringLiteral("Cuadro"), cuadros), 0, 0);
    lc->addWidget(new QLabel(QStringLiteral("Poder de corte (kA)"), cuadros), 0, 1);
    lc->addWidget(new QLabel(QStringLiteral("Sensibilidad (mA)"), cuadros), 0, 2);
    int f = 1;
    for (const int b : kBloquesCuadro) {
        lc->addWidget(new QLabel(nombreCuadro(b), cuadros), f, 0);
        m_poderCorte[b - 1] = new QLineEdit(cuadros);
        m_poderCorte[b - 1]->setObjectName(QStringLiteral("txtPoderCorte%1").arg(b));
        m_sensibilidad[b - 1] = new QLineEdit(cuadros);
        m_sensibilidad[b - 1]->setObjectName(QStringLiteral("txtSensibilidad%1").arg(b));
        for (QLineEdit* e : {m_poderCorte[b - 1], m_sensibilidad[b - 1]}) {
            soloNumero(e);
            e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000 (por defecto)")) + 16);
            connect(e, &QLineEdit::textEdited, this, [this] {
                leerCajas();
                emit modificado();
                actualizar();
            });
        }
        m_notas[b - 1] = new QLabel(cuadros);
        lc->addWidget(m_poderCorte[b - 1], f, 1);
        lc->addWidget(m_sensibilidad[b - 1], f, 2);
        lc->addWidget(m_notas[b - 1], f, 3);
        ++f;
    }
    lc->setColumnStretch(3, 1);
    raiz->addWidget(cuadros);
    connect(m_iccRed, &QLineEdit::textEdited, this, [this] {
        leerCajas();
        emit modificado();
        actualizar();
    });

    m_cuadros = new QTableWidget(0, 5, this);
    m_cuadros->setObjectName(QStringLiteral("grdCuadros"));
    m_cuadros->setHorizontalHeaderLabels({QStringLiteral("Cuadro"), QStringLiteral("Icc máx. (kA)"),
                                          QStringLiteral("Poder de corte (kA)"),
                                          QStringLiteral("Sensibilidad (mA)"), QStringLiteral("Resultado")});
    m_cuadros->verticalHeader()->hide();
    m_cuadros->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_cuadros->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_cuadros->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    raiz->addWidget(m_cuadros);

    m_circuitos = new QTableWidget(0, 10, this);
    m_circuitos->setObjectName(QStringLiteral("grdProtecciones"));
    m_circuitos->setHorizontalHeaderLabels({QStringLiteral("Cuadro"), QStringLiteral("Nº"),
                                            QStringLiteral("Circuito"), QStringLiteral("Protección"),
                                            QStringLiteral("In (A)"), QStringLiteral("Iz (A)"),
                                            QStringLiteral("Icc mín. (A)"), QStringLiteral("k·In (A)"),
                                            QStringLiteral("Lmáx (m)"), QStringLiteral("Resultado")});
    m_circuitos->verticalHeader()->hide();
    m_circuitos->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    raiz->addWidget(m_circuitos, 1);

    raiz->addWidget(new QLabel(QStringLiteral("Hallazgos"), this));
    m_hallazgos = new QPlainTextEdit(this);
    m_hallazgos->setObjectName(QStringLiteral("txtHallazgos"));
    m_hallazgos->setReadOnly(true);
    m_hallazgos->setMaximumHeight(m_hallazgos->fontMetrics().lineSpacing() * 6 + 12);
    raiz->addWidget(m_hallazgos);
}

void PantallaProtecciones::setProtecciones(const Protecciones& p)
{
    m_prot = p;
    m_rellenando = true;
    m_iccRed->setText(p.iccRed);
    for (const int b : kBloquesCuadro) {
        m_poderCorte[b - 1]->setText(p.poderCorte[b - 1]);
        m_sensibilidad[b - 1]->setText(p.sensibilidad[b - 1]);
    }
    m_rellenando = false;
    actualizar();
}

void PantallaProtecciones::leerCajas()
{
    if (m_rellenando)
        return;
    m_prot.iccRed = m_iccRed->text();
    for (const int b : kBloquesCuadro) {
        if (!m_poderCorte[b - 1]->isReadOnly())
            m_prot.poderCorte[b - 1] = m_poderCorte[b - 1]->text();
        if (!m_sensibilidad[b - 1]->isReadOnly())
            m_prot.sensibilidad[b - 1] = m_sensibilidad[b - 1]->text();
    }
}

void PantallaProtecciones::elegirDispositivo(int bloque, int fila, const QString& texto)
{
    QVector<QString>& d = m_prot.dispositivos[bloque - 1];
    if (d.size() < fila)
        d.resize(fila);
    d[fila - 1] = texto;
    emit modificado();
    actualizar();
}

void PantallaProtecciones::actualizar()
{
    Entrada e = entrada ? entrada() : Entrada();
    e.protecciones = m_prot;
    m_resultado = calcular(e);
    rellenar();
}

void PantallaProtecciones::rellenar()
{
    m_rellenando = true;
    const Resultado& r = m_resultado;
    // The board of the memory's PROTECCIÓN frame takes its values there.
    for (const int b : kBloquesCuadro) {
        const auto q = std::find_if(r.cuadros.begin(), r.cuadros.end(),
                                    [b](const ResultadoCuadro& c) { return c.bloque == b; });
        const bool memoria = q != r.cuadros.end() && q->datosMemoria;
        for (QLineEdit* ed : {m_poderCorte[b - 1], m_sensibilidad[b - 1]}) {
            ed->setReadOnly(memoria);
            ed->setEnabled(!memoria);
        }
        if (memoria) {
            m_poderCorte[b - 1]->setText(QString());
            m_sensibilidad[b - 1]->setText(QString());
            m_poderCorte[b - 1]->setPlaceholderText(porDefectoTexto(*q->poderCorte, q->poderCortePorDefecto));
            m_sensibilidad[b - 1]->setPlaceholderText(
                porDefectoTexto(*q->sensibilidad, q->sensibilidadPorDefecto));
            m_notas[b - 1]->setText(QStringLiteral("del marco PROTECCIÓN de la Memoria Técnica I"));
        } else {
            m_poderCorte[b - 1]->setText(m_prot.poderCorte[b - 1]);
            m_sensibilidad[b - 1]->setText(m_prot.sensibilidad[b - 1]);
            m_poderCorte[b - 1]->setPlaceholderText(QStringLiteral("6 (por defecto)"));
            m_sensibilidad[b - 1]->setPlaceholderText(QStringLiteral("30 (por defecto)"));
            m_notas[b - 1]->setText(q == r.cuadros.end() ? QStringLiteral("sin circuitos") : QString());
        }
    }

    m_cuadros->setRowCount(0);
    for (const ResultadoCuadro& q : r.cuadros) {
        const int f = m_cuadros->rowCount();
        m_cuadros->insertRow(f);
        m_cuadros->setItem(f, 0, item(q.nombre));
        m_cuadros->setItem(f, 1, item(q.iccMax ? kiloamperios(*q.iccMax) : QStringLiteral("-"), true));
        m_cuadros->setItem(f, 2,
                           item(q.poderCorte ? porDefectoTexto(*q.poderCorte, q.poderCortePorDefecto)
                                             : QStringLiteral("fusibles"),
                                true));
        m_cuadros->setItem(f, 3,
                           item(q.sensibilidad ? porDefectoTexto(*q.sensibilidad, q.sensibilidadPorDefecto)
                                               : QStringLiteral("-"),
                                true));
        m_cuadros->setItem(
            f, 4, item(q.hallazgos.isEmpty() ? QStringLiteral("Correcto") : QStringLiteral("Revisar")));
        if (!q.hallazgos.isEmpty())
            m_cuadros->item(f, 4)->setForeground(Qt::red);
    }

    // As tall as its rows: the circuits take the rest.
    m_cuadros->setFixedHeight(m_cuadros->horizontalHeader()->sizeHint().height() +
                              m_cuadros->verticalHeader()->defaultSectionSize() *
                                  std::max(1, m_cuadros->rowCount()) +
                              2 * m_cuadros->frameWidth() + 2);

    m_circuitos->setRowCount(0);
    for (const ResultadoCuadro& q : r.cuadros) {
        for (const ResultadoCircuito& c : q.circuitos) {
            const int f = m_circuitos->rowCount();
            m_circuitos->insertRow(f);
            m_circuitos->setItem(f, 0, item(q.nombre));
            m_circuitos->setItem(f, 1, item(QString::number(c.fila), true));
            m_circuitos->setItem(f, 2, item(c.nombre));
            auto* lista = new QComboBox(m_circuitos);
            lista->addItem(
                QStringLiteral("%1 (por defecto)").arg(nombreDispositivo(dispositivoPorDefecto(q.bloque))),
                QString());
            for (const Dispositivo d :
                 {Dispositivo::CurvaB, Dispositivo::CurvaC, Dispositivo::CurvaD, Dispositivo::FusibleGG})
                lista->addItem(nombreDispositivo(d), textoDispositivo(d));
            lista->setCurrentIndex(
                c.dispositivoPorDefecto ? 0 : lista->findData(textoDispositivo(c.dispositivo)));
            const int bloque = q.bloque;
            const int fila = c.fila;
            connect(lista, &QComboBox::activated, this, [this, lista, bloque, fila](int) {
                const QString t = lista->currentData().toString();
                // The list is rebuilt by the recalculation: not from its own signal.
                QTimer::singleShot(0, this, [this, bloque, fila, t] { elegirDispositivo(bloque, fila, t); });
            });
            m_circuitos->setCellWidget(f, 3, lista);
            m_circuitos->setItem(f, 4, item(c.in > 0 ? num(c.in) : QString(), true));
            m_circuitos->setItem(f, 5, item(c.iz > 0 ? num(c.iz) : QString(), true));
            m_circuitos->setItem(f, 6, item(c.iccMin ? amperios(*c.iccMin) : QStringLiteral("-"), true));
            m_circuitos->setItem(f, 7, item(c.kIn ? amperios(*c.kIn) : QStringLiteral("-"), true));
            m_circuitos->setItem(
                f, 8, item(c.lmax ? Numeros::formatear(*c.lmax, QStringLiteral("0.0")) : QString(), true));
            m_circuitos->setItem(
                f, 9, item(c.hallazgos.isEmpty() ? QStringLiteral("Correcto") : QStringLiteral("Revisar")));
            if (!c.hallazgos.isEmpty()) {
                m_circuitos->item(f, 9)->setForeground(Qt::red);
                m_circuitos->item(f, 9)->setToolTip(c.hallazgos.join(QString()).trimmed());
            }
        }
    }
    m_circuitos->resizeColumnsToContents();
    m_circuitos->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    QString texto;
    if (r.sensibilidadMayor && r.resistenciaMaxima)
        texto +=
            QStringLiteral("Puesta a tierra: con el diferencial de %1 mA y %2 V, la resistencia de tierra no "
                           "puede pasar de %3 Ω%4.\n")
                .arg(num(*r.sensibilidadMayor), num(r.tensionLimite), num(*r.resistenciaMaxima),
                     r.resistenciaTierra
                         ? QStringLiteral(" (la instalación tiene %1 Ω)").arg(num(*r.resistenciaTierra))
                         : QString());
    texto += r.hallazgos.isEmpty() ? QStringLiteral("Todas las comprobaciones son correctas.")
                                   : r.hallazgos.join(QString()).trimmed();
    m_hallazgos->setPlainText(texto);
    m_rellenando = false;
}
