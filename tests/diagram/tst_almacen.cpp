// Storage of diagrams: Foto's byte moves, saving into an installation (the
// three files, both pictures, Recuadro), the title block's data, and
// voltrix-cli esquema.

#include "Entorno.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "diagram/AlmacenEsquema.h"
#include "diagram/ArchivoCad.h"
#include "diagram/Conectores.h"
#include "diagram/Elementos.h"
#include "diagram/Foto.h"
#include "diagram/PintarDibujo.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace Esquema;

namespace {

QStringList archivosBajo(const QString& raiz)
{
    QStringList r;
    QDirIterator it(raiz, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << it.next();
    r.sort();
    return r;
}

Dibujo ejemplo()
{
    Dibujo d;
    const int a = ElementoEnCoordenadas(d, 3, 10, 10);
    const int b = ElementoEnCoordenadas(d, 5, 40, 14);
    conectorRecto(d, a + 1, 7, b + 1, 1);
    const int t = Texto(d, 20, 30, d.AddFont("Arial, 4, N"));
    d.forma(t).texto = QStringLiteral("Línea 1");
    return d;
}

} // namespace

class TestAlmacen : public QObject {
    Q_OBJECT

private slots:
    void bytesPorFoto_data()
    {
        QTest::addColumn<int>("largo");
        QTest::addColumn<bool>("porTrozos");
        for (int n : {0, 1, 1024, 3000}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(n))) << n << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 bytes por trozos").arg(n))) << n << true;
        }
    }

    void bytesPorFoto()
    {
        QFETCH(int, largo);
        QFETCH(bool, porTrozos);
        Entorno e;
        valorSql(QStringLiteral("INSERT INTO Memoria (idInstalacion) VALUES (7)"));
        QByteArray bytes(largo, '\0');
        for (int i = 0; i < largo; ++i)
            bytes[i] = static_cast<char>((i * 37 + 11) % 256);
        const QString origen = e.carpetaTemporal() + QStringLiteral("/origen.bin");
        {
            QFile f(origen);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const QStringList antes = archivosBajo(e.raiz());
        Conexion& c = Module1::ConexionBD();
        Registros r;
        QVERIFY(conectar(c, r, "Select CircuitoJPG from Memoria where idInstalacion=?", false, {7}));
        QVERIFY(porTrozos ? Foto::PutLargeImageInField(r, "CircuitoJPG", origen)
                          : Foto::PutImageInField(r, "CircuitoJPG", origen));
        QVERIFY(r.Update());
        Registros l;
        QVERIFY(conectar(c, l, "Select CircuitoJPG from Memoria where idInstalacion=?", false, {7}));
        QVERIFY(!l.esNulo(0)); // an empty file stores an empty array, not null
        QCOMPARE(l.campo(0).toByteArray(), bytes);
        QCOMPARE(Foto::GetLargeBytesFromField(l, "CircuitoJPG"), bytes);
        // Reading as a picture (these bytes are none: the error is shown, no picture).
        e.avisos.limpiar();
        QVERIFY(Foto::GetImageFromField(l, "CircuitoJPG").isNull());
        QVERIFY(Foto::GetLargeImageFromField(l, "CircuitoJPG").isNull());
        if (largo > 0)
            QVERIFY(e.avisos.ultimo() && e.avisos.ultimo()->texto.startsWith("ERROR: "));
        QCOMPARE(archivosBajo(e.raiz()), antes);
    }

    void fotoConImagenes()
    {
        Entorno e;
        valorSql(QStringLiteral("INSERT INTO Memoria (idInstalacion) VALUES (8)"));
        const QStringList antes = archivosBajo(e.raiz());
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(Qt::red);
        Registros r;
        QVERIFY(conectar(Module1::ConexionBD(), r, "Select CircuitoJPG, CircuitoGIF from Memoria", false));
        QVERIFY(Foto::PutPictureInField(r, "CircuitoJPG", img));
        r.establecer("CircuitoGIF", codificarGif(img));
        QVERIFY(r.Update());
        QVERIFY(conectar(Module1::ConexionBD(), r, "Select CircuitoJPG, CircuitoGIF from Memoria", false));
        for (const char* campo : {"CircuitoJPG", "CircuitoGIF"}) {
            const QImage leida = Foto::GetImageFromField(r, campo);
            QCOMPARE(leida.size(), img.size());
            QCOMPARE(QColor(leida.pixel(3, 3)), QColor(Qt::red));
        }
        QCOMPARE(Foto::RecordLocation(r, "Fila"), QStringLiteral("Fila 1 of  1"));
        r.MoveNext();
        QVERIFY(Foto::RecordLocation(r, "Fila").isNull());
        // No temporary file from any of them (PutPictureInField included).
        QCOMPARE(archivosBajo(e.raiz()), antes);
        QVERIFY(QRegularExpression("^" + QRegularExpression::escape(e.raiz()) + "/\\d{8}\\.tmp$")
                    .match(Foto::GetRandomFileName())
                    .hasMatch());
    }

    void guardarEnInstalacion()
    {
        Entorno e;
        Dibujo d = ejemplo();
        d.AddEllipse(5, 5, 1, 1);
        d.forma(d.ShapeCount()).colorLinea = QColor(0, 0, 255); // a connector marker
        QString error;
        Guardado g;
        QVERIFY2(GuardarEnInstalacion(Module1::ConexionBD(), 12, d, true, &error, &g), qPrintable(error));
        for (const char* ext : {".cad", ".bmp", ".gif"})
            QVERIFY(QFile::exists(e.raiz() + "/Circuitos/00000012" + QString::fromLatin1(ext)));
        QCOMPARE(archivosBajo(e.raiz() + "/Circuitos").size(), 3);
        QFile bmp(e.raiz() + "/Circuitos/00000012.bmp");
        QVERIFY(bmp.open(QIODevice::ReadOnly));
        QCOMPARE(valorSql("select CircuitoJPG from Memoria where idInstalacion=12").toByteArray(),
                 bmp.readAll());
        QCOMPARE(valorSql("select CircuitoGIF from Memoria where idInstalacion=12").toByteArray(), g.gif);
        QCOMPARE(valorSql("select Recuadro from Memoria where idInstalacion=12").toInt(), 1);
        QCOMPARE(leerRecuadro(Module1::ConexionBD(), 12), 1);
        Dibujo leido;
        QVERIFY(leerEsquema(12, &leido, &error));
        QCOMPARE(leido.ShapeCount(), d.ShapeCount() - 1); // the marker stays out
        // Saved again without the block: one row, Recuadro 0.
        QVERIFY(GuardarEnInstalacion(Module1::ConexionBD(), 12, leido, false, &error));
        QCOMPARE(valorSql("select count(*) from Memoria where idInstalacion=12").toInt(), 1);
        QCOMPARE(valorSql("select Recuadro from Memoria where idInstalacion=12").toInt(), 0);
    }

    void guardarFallaSinTocarLaFila()
    {
        Entorno e;
        valorSql(QStringLiteral("INSERT INTO Memoria (idInstalacion, Recuadro) VALUES (4, 1)"));
        // "Circuitos" is a file: nothing can be written there.
        QVERIFY(QDir(e.raiz() + "/Circuitos").removeRecursively());
        QFile bloqueo(e.raiz() + "/Circuitos");
        QVERIFY(bloqueo.open(QIODevice::WriteOnly));
        bloqueo.close();
        QString error;
        QVERIFY(!GuardarEnInstalacion(Module1::ConexionBD(), 4, ejemplo(), false, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(valorSql("select CircuitoJPG from Memoria where idInstalacion=4").isNull());
        QCOMPARE(valorSql("select Recuadro from Memoria where idInstalacion=4").toInt(), 1);
    }

    void datosDelRecuadro()
    {
        Entorno e;
        valorSql("INSERT INTO Empleados (Nombre, numCarne) VALUES ('JON O''NEIL', 'C-77')");
        const int emp = valorSql("select max(idempleado) from Empleados").toInt();
        valorSql(
            "INSERT INTO Instalaciones (idInstalacion, Emplazamiento, Portal, Bis, Escalera, Piso, Puerta, "
            "LocalidadInstalacion, MunicipioInstalacion, Fecha, Instalador) VALUES "
            "(3, 'C/ MAYOR', '5', '', 'A', '2', 'IZDA', 'BILBAO', 'BILBAO', '2026-02-01', ?)",
            {emp});
        DatosRecuadro datos;
        QString error;
        QVERIFY(leerDatosRecuadro(Module1::ConexionBD(), 3, &datos, &error));
        QCOMPARE(datos.direccion, QStringLiteral("C/ MAYOR 5  A 2 IZDA - BILBAO (BILBAO)"));
        QCOMPARE(datos.fecha, QStringLiteral("01-02-2026"));
        QCOMPARE(datos.instalador, QStringLiteral("JON O'NEIL"));
        QCOMPARE(datos.carnet, QStringLiteral("C-77"));
        QVERIFY(leerDatosRecuadro(Module1::ConexionBD(), 99, &datos, &error));
        QVERIFY(datos.direccion.isEmpty());
    }

    void lineaDeOrdenes()
    {
        if (qEnvironmentVariableIsEmpty("VOLTRIX_CLI"))
            QSKIP("VOLTRIX_CLI no está definido");
        Entorno e;
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (12, 'X')");
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (13, 'Y')");
        QString error;
        const Dibujo d = ejemplo();
        QVERIFY(GuardarEnInstalacion(Module1::ConexionBD(), 12, d, false, &error));
        Module1::ConexionBD().cerrar();
        auto cli = [&](const QStringList& args, QString* salida = nullptr, QString* err = nullptr) {
            QProcess p;
            p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + "/ajustes"));
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), QStringList{"esquema"} + args);
            p.waitForFinished(30000);
            if (salida)
                *salida = QString::fromUtf8(p.readAllStandardOutput());
            if (err)
                *err = QString::fromUtf8(p.readAllStandardError());
            return p.exitCode();
        };
        QString salida, err;
        QCOMPARE(cli({"12", "--formas"}, &salida), 0);
        const QStringList lineas = salida.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lineas.size(), d.ShapeCount());
        QCOMPARE(lineas[0], QStringLiteral("1\t18\tContadorH\t10\t10\t25\t15\t"));
        QVERIFY(lineas.last().endsWith("\tLínea 1"));
        QVERIFY(lineas.contains("2\t1\t\t10\t10\t25\t15\t"));
        const QString png = e.carpetaTemporal() + "/e.png";
        QCOMPARE(cli({"12", "--png", png}), 0);
        QCOMPARE(QImage(png).size(), QSize(787, 439));
        const QString cad = e.carpetaTemporal() + "/e.cad";
        QCOMPARE(cli({"12", "--cad", cad}), 0);
        Dibujo copia;
        QVERIFY(LoadDrawing(cad, &copia, &error));
        QVERIFY(copia == d);
        QCOMPARE(cli({"13", "--formas"}, nullptr, &err), 1);
        QVERIFY(err.contains("no tiene esquema"));
        QCOMPARE(cli({"99", "--formas"}, nullptr, &err), 1);
        QVERIFY(err.contains("No existe la instalación 99"));
        QCOMPARE(cli({"12"}), 2);
        QCOMPARE(cli({"12", "--png"}), 2);
    }
};

QTEST_MAIN(TestAlmacen)
#include "tst_almacen.moc"
