// The printed documents: the template language, the memory-template choice,
// every document filled and blank found in the PDF's text, hostile and long
// text, the command line, and the commands of the main window.

#include "Entorno.h"
#include "LimiteTamano.h"

#include "core/Ayuda.h"
#include "core/ImpresionQt.h"
#include "core/Informes.h"
#include "core/Module1.h"
#include "core/Plantillas.h"
#include "core/frmAyuda.h"
#include "core/mdiBT.h"
#include "data/Ajustes.h"
#include "data/Conectar.h"
#include "installation/IntercambioInstalacion.h"
#include "update/ConecInet.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

namespace {

// The text of a PDF (pdftotext), lines joined with blanks.
QString textoPdf(const QString& archivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

int paginasPdf(const QString& archivo)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {archivo});
    p.waitForFinished(30000);
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(t);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool sql(const QString& s, const QVariantList& params = {})
{
    QString error;
    const bool ok = ejecutarSql(Module1::ConexionBD(), s, params, &error);
    if (!ok)
        qWarning("%s: %s", qPrintable(s), qPrintable(error));
    return ok;
}

// The shipped demonstration, a firm, an installer and hostile text.
int instalacionRealista()
{
    int id = 0;
    QString error;
    if (!Ayuda::instalarDemo(Module1::ConexionBD(), &id, &error))
        qWarning("%s", qPrintable(error));
    sql(QStringLiteral("UPDATE Empresa SET Nombre=?, NumeroEmpresa=?"),
        {QStringLiteral("ELECTRICIDAD ZUBIA S.L."), QStringLiteral("48/EIBT/0012")});
    sql(QStringLiteral(
            "INSERT INTO Empleados (Nombre, numCarne, Telefono, Nif, CatEspec) VALUES (?,?,?,?,-1)"),
        {QStringLiteral("IÑAKI O'NEILL ÁLVAREZ"), QStringLiteral("48/CCBT/1234"), QStringLiteral("944000111"),
         QStringLiteral("12345678Z")});
    const int instalador = valorSql(QStringLiteral("SELECT max(idempleado) FROM Empleados")).toInt();
    sql(QStringLiteral("UPDATE Instalaciones SET Instalador=?, Apellido1=? WHERE idInstalacion=?"),
        {instalador, QStringLiteral("\"LA <CASA> & CÍA\""), id});
    return id;
}

bool escribir(Informes::Documento d, int id, const QString& archivo, QString* plantilla, QString* error)
{
    const Informes::EleccionMemoria e = Informes::plantillaDe(Module1::ConexionBD(), d, id);
    if (e.resultado != Informes::EleccionMemoria::Elegida) {
        *error = e.error;
        return false;
    }
    *plantilla = e.plantilla;
    Informes::Informe informe;
    return informe.preparar(Module1::ConexionBD(), e.plantilla, id, error) &&
           informe.escribirPdf(archivo, error);
}

QByteArray png()
{
    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

} // namespace

class TestInformes : public QObject {
    Q_OBJECT
private slots:
    void plantillas_data()
    {
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QString>("esperado"); // "!" + text: an error containing it
        QTest::newRow("campo escapado") << "<p>{{a}}</p>"
                                        << "<p>O'Neill &amp; &lt;b&gt; &quot;x&quot;</p>";
        QTest::newRow("saltos de línea") << "{{multi}}"
                                         << "uno<br>dos";
        QTest::newRow("desconocido vacío") << "[{{nada}}]"
                                           << "[]";
        QTest::newRow("lista") << "{{#l}}<{{v}}{{a2}}>{{/l}}"
                               << "<1X><2X>";
        QTest::newRow("lista vacía e inversa") << "{{#vacia}}x{{/vacia}}{{^vacia}}sin{{/vacia}}"
                                               << "sin";
        QTest::newRow("campo como condición") << "{{#a2}}si{{/a2}}{{#nada}}no{{/nada}}"
                                              << "si";
        QTest::newRow("parcial") << "({{>parte.html}})"
                                 << "(X)";
        QTest::newRow("sin cerrar") << "{{#l}}x"
                                    << "!no está cerrada";
        QTest::newRow("cierre suelto") << "x{{/l}}"
                                       << "!sin abrirse";
        QTest::newRow("parcial con ruta") << "{{>../schema.sql}}"
                                          << "!no válido";
        QTest::newRow("parcial que falta") << "{{>falta.html}}"
                                           << "!No se puede leer";
        QTest::newRow("parcial sin fin") << "{{>bucle.html}}"
                                         << "!sin fin";
    }
    void plantillas()
    {
        QFETCH(QString, plantilla);
        QFETCH(QString, esperado);
        Contexto d;
        d.campos.insert(QStringLiteral("a"), QStringLiteral("O'Neill & <b> \"x\""));
        d.campos.insert(QStringLiteral("a2"), QStringLiteral("X"));
        d.campos.insert(QStringLiteral("multi"), QStringLiteral("uno\r\ndos"));
        Contexto e1, e2;
        e1.campos.insert(QStringLiteral("v"), QStringLiteral("1"));
        e2.campos.insert(QStringLiteral("v"), QStringLiteral("2"));
        d.listas.insert(QStringLiteral("l"), {e1, e2});
        d.listas.insert(QStringLiteral("vacia"), {});
        const auto parcial = [](const QString& n, QString* t) {
            if (n == QLatin1String("parte.html"))
                *t = QStringLiteral("{{a2}}");
            else if (n == QLatin1String("bucle.html"))
                *t = QStringLiteral("{{>bucle.html}}");
            else
                return false;
            return true;
        };
        QString out, error;
        const bool ok = Plantillas::rellenar(plantilla, d, parcial, &out, &error);
        if (esperado.startsWith(QLatin1Char('!'))) {
            QVERIFY(!ok);
            QVERIFY2(error.contains(esperado.mid(1)), qPrintable(error));
        } else {
            QVERIFY2(ok, qPrintable(error));
            QCOMPARE(out, esperado);
        }
    }

    void eleccionMemoria_data()
    {
        QTest::addColumn<int>("circuitos"); // rows in one block (0: none)
        QTest::addColumn<bool>("esquema");
        QTest::addColumn<QString>("plantilla");
        QTest::newRow("una hoja") << 6 << false << "MT";
        QTest::newRow("dos hojas") << 7 << false << "MT2";
        QTest::newRow("tres hojas") << 13 << false << "MT3";
        QTest::newRow("una hoja con esquema") << 2 << true << "MTC";
        QTest::newRow("dos hojas con esquema") << 12 << true << "MT2C";
        QTest::newRow("13 circuitos con esquema") << 13 << true << "MT3C";
        QTest::newRow("sin circuitos") << 0 << false << "";
    }
    void eleccionMemoria()
    {
        QFETCH(int, circuitos);
        QFETCH(bool, esquema);
        QFETCH(QString, plantilla);
        Entorno e;
        QVERIFY(sql(QStringLiteral("INSERT INTO Instalaciones (NombreTitular) VALUES ('X')")));
        const int id = valorSql(QStringLiteral("SELECT max(idInstalacion) FROM Instalaciones")).toInt();
        QVERIFY(sql(QStringLiteral("INSERT INTO Memoria (idInstalacion, CircuitoJPG) VALUES (?, ?)"),
                    {id, esquema ? QVariant(png()) : QVariant(QMetaType(QMetaType::QByteArray))}));
        for (int r = 1; r <= circuitos; ++r)
            QVERIFY(sql(
                QStringLiteral("INSERT INTO CuadroResumen (idInstalacion, Bloque, Pagina) VALUES (?, 3, ?)"),
                {id, 1 + (r - 1) / 6}));
        const auto eleccion = Informes::ElegirPlantillaMemoria(Module1::ConexionBD(), id);
        if (plantilla.isEmpty()) {
            QCOMPARE(eleccion.resultado, Informes::EleccionMemoria::SinMemoriaTecnica);
        } else {
            QCOMPARE(eleccion.resultado, Informes::EleccionMemoria::Elegida);
            QCOMPARE(eleccion.plantilla, plantilla);
        }
    }

    void sinFilaDeMemoriaFalla()
    {
        Entorno e;
        QVERIFY(sql(QStringLiteral("INSERT INTO Instalaciones (NombreTitular) VALUES ('X')")));
        const auto eleccion = Informes::ElegirPlantillaMemoria(Module1::ConexionBD(), 1);
        QCOMPARE(eleccion.resultado, Informes::EleccionMemoria::Fallo);
        QVERIFY(!eleccion.error.isEmpty());
    }

    void documentos_data()
    {
        QTest::addColumn<QString>("documento");
        QTest::addColumn<bool>("blanco");
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QStringList>("textos");
        const QStringList comunes = {
            QStringLiteral("COMUNIDAD DE PROPIETARIOS ERREKALDE 7 \"LA <CASA> & CÍA\""),
            QStringLiteral("H48123456"),
            QStringLiteral("CALLE ERREKALDE, nº 7"),
            QStringLiteral("48002"),
            QStringLiteral("ES0021000012345678AB"),
            QStringLiteral("I-DE REDES ELÉCTRICAS INTELIGENTES, S.A.U."),
            QStringLiteral("ELECTRICIDAD ZUBIA S.L."),
            QStringLiteral("48/EIBT/0012"),
            QStringLiteral("IÑAKI O'NEILL ÁLVAREZ"),
            QStringLiteral("48/CCBT/1234"),
            QStringLiteral("83000"),
            QStringLiteral("Página 1 de")};
        QTest::newRow("CIBT") << "CIBT" << false << "CIBT"
                              << comunes + QStringList{QStringLiteral("CERTIFICADO DE INSTALACIÓN ELÉCTRICA"),
                                                       QStringLiteral("BILBAO, a 12 de marzo de 2026"),
                                                       QStringLiteral("☒ RBT 2002"), QStringLiteral("12,5"),
                                                       QStringLiteral("Edificios destinados")};
        QTest::newRow("MT") << "MT" << false << "MT2"
                            << comunes + QStringList{QStringLiteral("MEMORIA TÉCNICA DE DISEÑO"),
                                                     QStringLiteral("CGP-9-250"),
                                                     QStringLiteral("58880"),
                                                     QStringLiteral("CLIMATIZACIÓN LOCAL"),
                                                     QStringLiteral("Hoja 2"),
                                                     QStringLiteral("Vivienda 6"),
                                                     QStringLiteral("Grupo de presión"),
                                                     QStringLiteral("desde su propio cuadro.")};
        QTest::newRow("CDBT") << "CDBT" << false << "CDBT"
                              << comunes + QStringList{QStringLiteral("CERTIFICADO DE DIRECCIÓN DE OBRA"),
                                                       QStringLiteral("Los datos son ficticios.")};
        QTest::newRow("SPSBT") << "SPSBT" << false << "SPSBT"
                               << comunes + QStringList{QStringLiteral("SOLICITUD DE PUESTA EN SERVICIO"),
                                                        QStringLiteral("Delegación territorial de BILBAO")};
        for (const char* d : {"CIBT", "MT", "CDBT", "SPSBT"})
            QTest::newRow(qPrintable(QStringLiteral("%1 en blanco").arg(QLatin1String(d))))
                << d << true << d
                << QStringList{QStringLiteral("Nombre y apellidos o razón social"), QStringLiteral("☐"),
                               QStringLiteral("Página 1 de")};
    }
    void documentos()
    {
        QFETCH(QString, documento);
        QFETCH(bool, blanco);
        QFETCH(QString, plantilla);
        QFETCH(QStringList, textos);
        Entorno e;
        const int id = instalacionRealista();
        QVERIFY(id > 0);
        const QString pdf = e.carpetaTemporal() + QStringLiteral("/doc.pdf");
        QString usada, error;
        QVERIFY2(escribir(*Informes::documentoPorNombre(documento), blanco ? 0 : id, pdf, &usada, &error),
                 qPrintable(error));
        QCOMPARE(usada, plantilla);
        const QString texto = textoPdf(pdf);
        for (const QString& t : textos)
            QVERIFY2(texto.contains(t), qPrintable(QStringLiteral("falta «%1»").arg(t)));
        const int paginas = paginasPdf(pdf);
        QVERIFY(texto.contains(QStringLiteral("Página %1 de %1").arg(paginas)));
        if (blanco) {
            QVERIFY(!texto.contains(QStringLiteral("ERREKALDE")));
            QVERIFY(!texto.contains(QStringLiteral("ZUBIA")));
        }
    }

    // A long description wraps in its box: every word is printed, none of
    // the page is cut, and the memory with three pages of circuits and a
    // diagram carries the picture.
    void textoLargoYEsquema()
    {
        Entorno e;
        const int id = instalacionRealista();
        QStringList palabras;
        for (int i = 1; i <= 400; ++i)
            palabras << QStringLiteral("palabra%1").arg(i);
        QVERIFY(sql(
            QStringLiteral("UPDATE Memoria SET MemoriaDescriptiva=?, CircuitoJPG=? WHERE idInstalacion=?"),
            {palabras.join(QLatin1Char(' ')), png(), id}));
        QVERIFY(sql(
            QStringLiteral("UPDATE Instalaciones SET Descripcion=? WHERE idInstalacion=?"),
            {QStringLiteral("DESCRIPCIÓN MUY LARGA ").repeated(5).trimmed() + QStringLiteral(" FINAL"), id}));
        for (int r = 0; r < 12; ++r)
            QVERIFY(
                sql(QStringLiteral("INSERT INTO CuadroResumen (idInstalacion, Bloque, Pagina, Descripcion) "
                                   "VALUES (?, 1, ?, ?)"),
                    {id, 1 + r / 6, QStringLiteral("Circuito %1").arg(r + 1)}));
        const QString pdf = e.carpetaTemporal() + QStringLiteral("/mt.pdf");
        QString usada, error;
        QVERIFY2(escribir(Informes::Documento::MT, id, pdf, &usada, &error), qPrintable(error));
        QCOMPARE(usada, QStringLiteral("MT2C"));
        const QString texto = textoPdf(pdf);
        for (const QString& p : std::as_const(palabras))
            QVERIFY2(texto.contains(p + QLatin1Char(' ')) || texto.endsWith(p),
                     qPrintable(QStringLiteral("falta %1").arg(p)));
        QVERIFY(texto.contains(QStringLiteral("FINAL")));
        QVERIFY(texto.contains(QStringLiteral("5. ESQUEMA UNIFILAR")));
        QProcess imagenes;
        imagenes.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY(imagenes.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(imagenes.readAllStandardOutput()).contains(QStringLiteral("400   200")));
    }

    void lineaDeOrdenes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("errores");
        QTest::newRow("memoria") << QStringList{"MT", "1"} << 0 << "Plantilla: MT2"
                                 << "";
        QTest::newRow("en blanco") << QStringList{"CIBT", "0"} << 0 << "Plantilla: CIBT"
                                   << "";
        QTest::newRow("sin circuitos") << QStringList{"MT", "2"} << 1 << ""
                                       << "No hay Memoria Técnica";
        QTest::newRow("no existe") << QStringList{"SPSBT", "99"} << 1 << ""
                                   << "No existe la instalación 99";
        QTest::newRow("documento mal") << QStringList{"XX", "1"} << 2 << ""
                                       << "Uso:";
        QTest::newRow("id mal") << QStringList{"MT", "uno"} << 2 << ""
                                << "Uso:";
    }
    void lineaDeOrdenes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, salida);
        QFETCH(QString, errores);
        QTemporaryDir dir;
        const QString home = dir.path() + QStringLiteral("/v");
        QProcessEnvironment env = entornoCli(home, dir.path());
        env.insert(QStringLiteral("HOME"), dir.path());
        const auto correr = [&](const QStringList& a) {
            auto* p = new QProcess;
            p->setProcessEnvironment(env);
            p->start(qEnvironmentVariable("VOLTRIX_CLI"), a);
            p->waitForFinished(60000);
            return p;
        };
        // Installation 1: the demonstration; 2: a memory without circuits.
        const QString json = dir.path() + QStringLiteral("/demo.json");
        Q_INIT_RESOURCE(recursos);
        QVERIFY(QFile::copy(QStringLiteral(":/recursos/BD/DemoDorvan.json"), json));
        delete correr({QStringLiteral("importar"), json});
        QByteArray otro;
        {
            QFile f(json);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
            o[QStringLiteral("CuadroResumen")] = QJsonArray();
            otro = QJsonDocument(o).toJson();
        }
        QFile f2(dir.path() + QStringLiteral("/otro.json"));
        QVERIFY(f2.open(QIODevice::WriteOnly));
        f2.write(otro);
        f2.close();
        delete correr({QStringLiteral("importar"), f2.fileName()});

        const QString pdf = dir.path() + QStringLiteral("/salida.pdf");
        std::unique_ptr<QProcess> p(correr(QStringList{QStringLiteral("imprimir")} + args +
                                           QStringList{QStringLiteral("--pdf"), pdf}));
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QCOMPARE(p->exitCode(), codigo);
        QVERIFY2(out.contains(salida), qPrintable(out));
        QVERIFY2(err.contains(errores), qPrintable(err));
        if (codigo == 0) {
            QVERIFY(out.contains(QStringLiteral("Archivo: ") + pdf));
            QVERIFY(textoPdf(pdf).contains(QStringLiteral("Página 1 de")));
        } else {
            QVERIFY(out.isEmpty());
        }
    }

    // A disk that fills while the PDF is written: exit 1 with the reason,
    // the earlier PDF whole, no partial file beside it.
    void imprimirDiscoLleno()
    {
        QTemporaryDir dir;
        QProcessEnvironment env = entornoCli(dir.path() + QStringLiteral("/v"), dir.path());
        env.insert(QStringLiteral("HOME"), dir.path());
        const auto correr = [&](const QStringList& a, qint64 limite) {
            QProcess p;
            p.setProcessEnvironment(env);
            if (limite > 0)
                LimiteTamano::enHijo(p, limite);
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), a);
            p.waitForFinished(60000);
            return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
        };
        const QString json = dir.path() + QStringLiteral("/demo.json");
        Q_INIT_RESOURCE(recursos);
        QVERIFY(QFile::copy(QStringLiteral(":/recursos/BD/DemoDorvan.json"), json));
        QCOMPARE(correr({QStringLiteral("importar"), json}, 0).first, 0);
        const QString carpeta = dir.path() + QStringLiteral("/pdf");
        QVERIFY(QDir().mkpath(carpeta));
        const QString pdf = carpeta + QStringLiteral("/memoria.pdf");
        const QStringList orden{QStringLiteral("imprimir"), QStringLiteral("MT"), QStringLiteral("1"),
                                QStringLiteral("--pdf"), pdf};
        QCOMPARE(correr(orden, 0).first, 0);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray antes = f.readAll();
        f.close();
        QVERIFY(antes.size() > 20000);
        const auto [codigo, error] = correr(orden, antes.size() / 2);
        QCOMPARE(codigo, 1);
        QVERIFY2(error.contains(QStringLiteral("No se ha podido escribir el fichero ") +
                                QDir::toNativeSeparators(pdf)),
                 qPrintable(error));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == antes);
        QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("memoria.pdf")});
    }

    // The menu commands: the preview gets the chosen document, the memory
    // without circuits warns, the blank forms need no installation.
    void comandosImprimir()
    {
        Entorno e;
        const int id = instalacionRealista();
        QStringList vistas;
        Impresion::ponerVisor([&](const Informes::Informe& i) {
            vistas << i.plantilla();
            QPrinter p(QPrinter::HighResolution);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(e.carpetaTemporal() + QStringLiteral("/vista.pdf"));
            QString error;
            QVERIFY(i.pintar(&p, &error) > 0);
        });
        mdiBT ventana;
        Module1::IdInstalacionActual = id;
        for (const char* m : {"mnuCIBT", "mnuMT", "mnuCDBT", "mnuSoli"})
            ventana.ejecutarComando(QString::fromLatin1(m));
        QCOMPARE(vistas, (QStringList{"CIBT", "MT2", "CDBT", "SPSBT"}));
        QVERIFY(textoPdf(e.carpetaTemporal() + QStringLiteral("/vista.pdf"))
                    .contains(QStringLiteral("ERREKALDE")));

        vistas.clear();
        QVERIFY(sql(QStringLiteral("DELETE FROM CuadroResumen WHERE idInstalacion=?"), {id}));
        ventana.ejecutarComando(QStringLiteral("mnuMT"));
        QVERIFY(vistas.isEmpty());
        QVERIFY(e.avisos.ultimo());
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("No hay Memoria Técnica"));
        QCOMPARE(e.avisos.ultimo()->texto, Informes::textoSinMemoria());
        QCOMPARE(e.avisos.ultimo()->icono, Icono::Exclamacion);

        // An installation without a memory row: logged, no message.
        e.avisos.limpiar();
        QVERIFY(sql(QStringLiteral("DELETE FROM Memoria WHERE idInstalacion=?"), {id}));
        ventana.ejecutarComando(QStringLiteral("mnuMT"));
        QVERIFY(vistas.isEmpty());
        QVERIFY(e.avisos.vistos.isEmpty());
        QVERIFY(e.registro().contains(QStringLiteral("mnuMT_Click")));

        Module1::IdInstalacionActual = 0;
        for (const char* m : {"mnuCer", "mnuMemTecB", "mnuCertB", "mnusli"})
            ventana.ejecutarComando(QString::fromLatin1(m));
        QCOMPARE(vistas, (QStringList{"CIBT", "MT", "CDBT", "SPSBT"}));
        Impresion::ponerVisor({});
    }

    // Help window, its printing, and the commands handed to the desktop.
    void ayuda()
    {
        Entorno e;
        QList<QUrl> abiertas;
        Ayuda::ponerAbridor([&](const QUrl& u) {
            abiertas << u;
            return true;
        });
        bool conectado = false;
        PonerSondaConexion([&](FalloConexion*) { return conectado; });
        mdiBT ventana;

        ventana.ejecutarComando(QStringLiteral("mnuinstr"));
        auto* w = ventana.ventana<frmAyuda>(QStringLiteral("frmAyuda"));
        QVERIFY(w);
        QVERIFY(w->rtbAyuda->toPlainText().contains(QStringLiteral("Memoria Técnica III")));
        const QString pdf = e.carpetaTemporal() + QStringLiteral("/ayuda.pdf");
        Impresion::ponerDialogoImpresora([&](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
            return true;
        });
        w->Command1->click();
        QVERIFY(textoPdf(pdf).contains(QStringLiteral("Instrucciones de uso")));
        Impresion::ponerDialogoImpresora({});
        ventana.ejecutarComando(QStringLiteral("mnuAyudaTele"));
        QVERIFY(w->rtbAyuda->toPlainText().contains(QStringLiteral("paso a paso")));

        // Internet commands: without a connection only the warning.
        for (const char* m : {"mnureq", "mnutipos", "mnuWeb"})
            ventana.ejecutarComando(QString::fromLatin1(m));
        QVERIFY(abiertas.isEmpty());
        QCOMPARE(e.avisos.vistos.size(), 3);
        for (const auto& a : std::as_const(e.avisos.vistos))
            QCOMPARE(a.titulo, QStringLiteral("Sin Conexión Internet"));
        QVERIFY(e.avisos.vistos[2].texto.contains(QStringLiteral("Web de Dorvanes de Baja Tensión")));
        conectado = true;
        Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Direcciones"),
                         QStringLiteral("WebIndustria"), QStringLiteral("https://industria.example/bt"));
        ventana.ejecutarComando(QStringLiteral("mnureq"));
        ventana.ejecutarComando(QStringLiteral("mnuWeb"));
        QCOMPARE(abiertas.size(), 2);
        QVERIFY(abiertas[0].toString().endsWith(QStringLiteral("instrucciones_tecnicas.pdf")));
        QCOMPARE(abiertas[1], QUrl(QStringLiteral("https://industria.example/bt")));
        conectado = false;
        ventana.ejecutarComando(QStringLiteral("mnuActP")); // no check
        QCOMPARE(abiertas.size(), 3);

        // The table of admissible currents, from the table's own data.
        ventana.ejecutarComando(QStringLiteral("mnuTabla"));
        QCOMPARE(abiertas.size(), 4);
        QFile tabla(abiertas.last().toLocalFile());
        QVERIFY(tabla.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(tabla.readAll());
        QVERIFY(html.contains(QStringLiteral("Intensidades máximas admisibles")));
        QVERIFY(html.contains(QStringLiteral("<td class=\"m\">2,5</td>")));

        PonerSondaConexion({});
        Ayuda::ponerAbridor({});
    }

    void demo()
    {
        Entorno e;
        mdiBT ventana;
        int abierta = -1;
        ventana.abrirFormularioModificar = [&](int id) { abierta = id; };
        ventana.ejecutarComando(QStringLiteral("mnuAyuBol"));
        const int id = valorSql(QStringLiteral("SELECT max(idInstalacion) FROM Instalaciones")).toInt();
        QVERIFY(id > 0);
        QCOMPARE(Module1::IdInstalacionActual, id);
        QCOMPARE(abierta, id);
        QVERIFY(ventana.windowTitle().contains(QStringLiteral("ERREKALDE")));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM CuadroResumen WHERE idInstalacion=?"), {id})
                     .toInt(),
                 19);
        QVERIFY(
            !valorSql(QStringLiteral("SELECT MemoriaDescriptiva FROM Memoria WHERE idInstalacion=?"), {id})
                 .toString()
                 .isEmpty());
    }
};

QTEST_MAIN(TestInformes)
#include "tst_informes.moc"
