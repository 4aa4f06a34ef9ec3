// The Basque of the memory's texts: the catalogue is whole and keeps every
// placeholder, line end and accelerator of its Spanish; and with Basque
// installed, what other parts of the program find in the messages is still
// found (the sizing window finds a circuit's drop lines by the circuit's
// name; a board's path lists what the general line lacks).

#include "memory/CalculoCortocircuito.h"
#include "memory/Comprobaciones.h"
#include "memory/CuadroCircuitos.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Mensaje {
    QString contexto;
    QString fuente;
    QString traduccion;
    bool acabado = false;
};

// An element's text as the catalogue writes it: characters, with a control
// character written as <byte value="xd"/>.
QString textoTs(QXmlStreamReader& x)
{
    QString t;
    int nivel = 1;
    while (nivel > 0 && !x.atEnd()) {
        x.readNext();
        if (x.isCharacters()) {
            t += x.text();
        } else if (x.isStartElement()) {
            ++nivel;
            if (x.name() == QLatin1String("byte"))
                t += QChar(x.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        } else if (x.isEndElement()) {
            --nivel;
        }
    }
    return t;
}

// A translator read straight from a Linguist catalogue (.ts).
class CatalogoTs : public QTranslator {
public:
    bool cargar(const QString& ruta, QString* motivo)
    {
        mensajes.clear();
        m_textos.clear();
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) {
            *motivo = f.errorString();
            return false;
        }
        QXmlStreamReader x(&f);
        QString contexto;
        Mensaje m;
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement())
                continue;
            if (x.name() == QLatin1String("name")) {
                contexto = textoTs(x);
            } else if (x.name() == QLatin1String("message")) {
                m = Mensaje{contexto, {}, {}, false};
            } else if (x.name() == QLatin1String("source")) {
                m.fuente = textoTs(x);
            } else if (x.name() == QLatin1String("translation")) {
                m.acabado = x.attributes().value(QLatin1String("type")).isEmpty();
                m.traduccion = textoTs(x);
                mensajes.append(m);
                if (m.acabado)
                    m_textos.insert(m.contexto + QLatin1Char('\x1f') + m.fuente, m.traduccion);
            }
        }
        if (x.hasError()) {
            *motivo = x.errorString();
            return false;
        }
        return true;
    }

    QString translate(const char* contexto, const char* fuente, const char*, int) const override
    {
        return m_textos.value(QString::fromUtf8(contexto) + QLatin1Char('\x1f') + QString::fromUtf8(fuente));
    }
    bool isEmpty() const override { return m_textos.isEmpty(); }

    QVector<Mensaje> mensajes;

private:
    QHash<QString, QString> m_textos;
};

// The catalogue, which holds the memory's texts.
bool cargarCatalogo(CatalogoTs* c, QString* motivo)
{
    for (const QString& ruta : {QFINDTESTDATA("../../i18n/voltrix_eu.ts")}) {
        if (ruta.isEmpty())
            continue;
        if (!c->cargar(ruta, motivo))
            return false;
        for (const Mensaje& m : c->mensajes)
            if (m.contexto == QLatin1String("CalculoCortocircuito"))
                return true;
    }
    *motivo = QStringLiteral("no hay catálogo con los textos de la memoria");
    return false;
}

QStringList marcadores(const QString& t)
{
    QStringList out;
    auto it = QRegularExpression(QStringLiteral("%\\d+")).globalMatch(t);
    while (it.hasNext())
        out << it.next().captured();
    out.sort();
    return out;
}

int aceleradores(QString t)
{
    t.remove(QStringLiteral("&&"));
    return static_cast<int>(t.count(QLatin1Char('&')));
}

// Installs the Basque for the life of one test.
class ConEuskera {
public:
    explicit ConEuskera(CatalogoTs* c) : m_catalogo(c) { QCoreApplication::installTranslator(c); }
    ~ConEuskera() { QCoreApplication::removeTranslator(m_catalogo); }

private:
    CatalogoTs* m_catalogo;
};

} // namespace

class TstTraduccion : public QObject {
    Q_OBJECT

    CatalogoTs m_catalogo;

private slots:
    void initTestCase()
    {
        QString motivo;
        QVERIFY2(cargarCatalogo(&m_catalogo, &motivo), qPrintable(motivo));
    }

    // Every text has its Basque, with the same placeholders, line ends at
    // either side, accelerator, trailing colon and ellipsis.
    void catalogoCompleto()
    {
        QStringList mal;
        for (const Mensaje& m : std::as_const(m_catalogo.mensajes)) {
            const QString& s = m.fuente;
            const QString& t = m.traduccion;
            QStringList faltas;
            if (!m.acabado || t.isEmpty())
                faltas << QStringLiteral("sin traducir");
            if (marcadores(s) != marcadores(t))
                faltas << QStringLiteral("marcadores");
            if (s.startsWith(QLatin1Char('\n')) != t.startsWith(QLatin1Char('\n')) ||
                s.endsWith(QLatin1Char('\n')) != t.endsWith(QLatin1Char('\n')))
                faltas << QStringLiteral("saltos de línea");
            if (aceleradores(s) != aceleradores(t))
                faltas << QStringLiteral("acelerador");
            if (s.endsWith(QLatin1Char(':')) != t.endsWith(QLatin1Char(':')) ||
                s.endsWith(QLatin1String("...")) != t.endsWith(QLatin1String("...")))
                faltas << QStringLiteral("final");
            if (!faltas.isEmpty())
                mal << QStringLiteral("%1: «%2»: %3").arg(m.contexto, s, faltas.join(QStringLiteral(", ")));
        }
        QVERIFY2(mal.isEmpty(), qPrintable(mal.join(QLatin1Char('\n'))));
        QVERIFY(m_catalogo.mensajes.size() > 400);
    }

    // The sizing window shows under each circuit the drop lines that name it
    // ("circuito nº 2 de las Instalaciones "): in Basque too.
    void caidasNombranElCircuito_data()
    {
        QTest::addColumn<int>("bloque");
        QTest::newRow("instalaciones") << 1;
        QTest::newRow("derivaciones") << 2;
        QTest::newRow("viviendas") << 3;
        QTest::newRow("servicios comunes") << 4;
    }
    void caidasNombranElCircuito()
    {
        QFETCH(int, bloque);
        ConEuskera eu(&m_catalogo);
        Comprobaciones::Datos d;
        CuadroCircuitos::Fila ilegible, alta;
        ilegible[CuadroCircuitos::ColCaida] = QStringLiteral("dos");
        alta[CuadroCircuitos::ColCaida] = QStringLiteral("9");
        d.bloques[bloque - 1] = {ilegible, alta};
        const auto a = Comprobaciones::comprobarCaidas(d);
        QVERIFY(a.has_value());
        QVERIFY2(!a->texto.contains(QStringLiteral("circuito nº")), qPrintable(a->texto)); // in Basque
        const QStringList lineas = a->texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(lineas.size() >= 2, qPrintable(a->texto));
        for (int fila : {1, 2}) {
            const QString nombre = CalculoCortocircuito::circuitoDe(bloque, fila) + QLatin1Char(' ');
            QVERIFY2(std::any_of(lineas.begin(), lineas.end(),
                                 [&](const QString& l) { return l.contains(nombre); }),
                     qPrintable(nombre + QLatin1String(" / ") + a->texto));
        }
    }

    // What the general line lacks for its length and section stops every
    // board's figures and is listed on each board, in either language.
    void faltaDeLaLineaEnCadaCuadro_data()
    {
        QTest::addColumn<bool>("euskera");
        QTest::newRow("castellano") << false;
        QTest::newRow("euskera") << true;
    }
    void faltaDeLaLineaEnCadaCuadro()
    {
        QFETCH(bool, euskera);
        std::optional<ConEuskera> eu;
        if (euskera)
            eu.emplace(&m_catalogo);
        CalculoCortocircuito::Entrada e;
        e.cajas[57] = QStringLiteral("2x10+T");
        e.cajas[61] = QStringLiteral("750");
        e.cajas[10] = QStringLiteral("40");
        e.cajas[55] = QStringLiteral("25");
        e.cajas[65] = QStringLiteral("50");
        CuadroCircuitos::Fila f;
        f[CuadroCircuitos::ColNombre] = QStringLiteral("Alumbrado");
        f[CuadroCircuitos::ColConductores] = QStringLiteral("2x1,5+T");
        f[CuadroCircuitos::ColSeccion] = QStringLiteral("1,5");
        f[CuadroCircuitos::ColAislamiento] = QStringLiteral("750");
        f[CuadroCircuitos::ColPIA] = QStringLiteral("10");
        f[CuadroCircuitos::ColLongitud] = QStringLiteral("20");
        e.bloques[2] = {f};
        const CalculoCortocircuito::Resultado r = CalculoCortocircuito::calcular(e);
        QVERIFY(!r.linea.faltan.isEmpty());
        QCOMPARE(r.cuadros.size(), 1);
        for (const QString& l : r.linea.faltan)
            QVERIFY2(r.cuadros[0].faltan.contains(l), qPrintable(r.cuadros[0].faltan.join(QString())));
        QVERIFY(!r.cuadros[0].rBucle);
        QCOMPARE(r.linea.faltan.first().contains(QStringLiteral("casilla 69")), !euskera);
    }
};

QTEST_GUILESS_MAIN(TstTraduccion)
#include "tst_traduccion.moc"
