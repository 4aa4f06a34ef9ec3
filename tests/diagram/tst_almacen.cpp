// Storage of diagrams: Foto's byte moves, saving into an installation (the
// three files, both pictures, Recuadro), the title block's data, and
// voltrix-cli esquema.

#include "Entorno.h"
#include "FalloBD.h"
#include "LimiteTamano.h"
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

// Full paths of every file, hidden ones included, anywhere under raiz, sorted. Two listings
// compare equal only when no file was added or removed; contents are not compared.
QStringList archivosBajo(const QString& raiz)
{
    QStringList r;
    QDirIterator it(raiz, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << it.next();
    r.sort();
    return r;
}

// Sample drawing: two elements placed by coordinates, a straight connector between them, and a
// text shape using its own font.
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

// A file that cannot be opened reads as an empty array. A missing file therefore compares equal to
// the empty value stored for it before any save.
QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A drawing of 12 rectangles in which shapes 3 and 10 are groups, as a .cad
// text; `grupos` then sets the group field of the listed shapes.
using Grupos = QList<QPair<int, int>>; // (shape, group)

// Builds 12 shapes, shape n with the points (n,n) and (n+2,n+1), then writes the group field into
// the text. This lets the file hold groups that AddToGroup refuses in memory, as anilloEnMemoria
// shows.
QByteArray cadConGrupos(const Grupos& grupos, QHash<int, int>* lineaDe)
{
    Dibujo d;
    for (int n = 1; n <= 12; ++n) {
        const int s = d.AddShape(n == 3 || n == 10 ? TipoGrupo : TipoRectangulo);
        d.forma(s).puntos = {QPointF(n, n), QPointF(n + 2, n + 1)};
    }
    QStringList lineas = QString::fromUtf8(textoCad(d)).split('\n');
    for (int i = 0; i < lineas.size(); ++i) {
        // Lines are tab-separated: column 0 is "FORMA", column 1 the shape number, column 4 its
        // group. lineaDe stores each shape's line counting from 1: if FORMA 3 sits at index 4,
        // lineaDe[3] is 5, matching the number leerCad names.
        QStringList c = lineas[i].split('\t');
        if (c.value(0) != QLatin1String("FORMA"))
            continue;
        const int n = c[1].toInt();
        lineaDe->insert(n, i + 1);
        // When a shape is listed twice, the last pair wins.
        for (const auto& [forma, grupo] : grupos)
            if (forma == n)
                c[4] = QString::number(grupo);
        lineas[i] = c.join('\t');
    }
    return lineas.join('\n').toUtf8();
}

} // namespace

class TestAlmacen : public QObject {
    Q_OBJECT

private slots:
    void bytesPorFoto_data()
    {
        QTest::addColumn<int>("largo");
        QTest::addColumn<bool>("porTrozos");
        // Each length is stored whole and in pieces. Length 0 checks that an empty file stores an
        // empty array.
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
        // Listing taken before storing, to prove afterwards that no temporary file was left under
        // the root.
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
        // A message starting with "ERROR: " is required only for non-empty bytes.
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
        // The same red image is stored twice: as JPG through Foto, and as GIF through
        // codificarGif. Both must read back at 30x20 with the pixel still red.
        r.establecer("CircuitoGIF", codificarGif(img));
        QVERIFY(r.Update());
        QVERIFY(conectar(Module1::ConexionBD(), r, "Select CircuitoJPG, CircuitoGIF from Memoria", false));
        for (const char* campo : {"CircuitoJPG", "CircuitoGIF"}) {
            const QImage leida = Foto::GetImageFromField(r, campo);
            QCOMPARE(leida.size(), img.size());
            QCOMPARE(QColor(leida.pixel(3, 3)), QColor(Qt::red));
        }
        // On the first of one row the text is "Fila 1 of  1", with two spaces. Past the last row
        // it is a null string.
        QCOMPARE(Foto::RecordLocation(r, "Fila"), QStringLiteral("Fila 1 of  1"));
        r.MoveNext();
        QVERIFY(Foto::RecordLocation(r, "Fila").isNull());
        // No temporary file from any of them (PutPictureInField included).
        QCOMPARE(archivosBajo(e.raiz()), antes);
        // The name has eight digits and ".tmp" directly under the root, yet the earlier listing
        // shows no such file was created.
        QVERIFY(QRegularExpression("^" + QRegularExpression::escape(e.raiz()) + "/\\d{8}\\.tmp$")
                    .match(Foto::GetRandomFileName())
                    .hasMatch());
    }

    void guardarEnInstalacion()
    {
        Entorno e;
        Dibujo d = ejemplo();
        d.AddEllipse(5, 5, 1, 1);
        // The last shape added, an ellipse with a blue line, is left out of the drawing read back
        // below.
        d.forma(d.ShapeCount()).colorLinea = QColor(0, 0, 255); // a connector marker
        QString error;
        Guardado g;
        QVERIFY2(GuardarEnInstalacion(Module1::ConexionBD(), 12, d, true, &error, &g), qPrintable(error));
        // The three files are named by the id padded to eight digits: 12 becomes 00000012.
        for (const char* ext : {".cad", ".bmp", ".gif"})
            QVERIFY(QFile::exists(e.raiz() + "/Circuitos/00000012" + QString::fromLatin1(ext)));
        QCOMPARE(archivosBajo(e.raiz() + "/Circuitos").size(), 3);
        QFile bmp(e.raiz() + "/Circuitos/00000012.bmp");
        QVERIFY(bmp.open(QIODevice::ReadOnly));
        // CircuitoJPG holds exactly the bytes of the .bmp file, and CircuitoGIF the GIF returned
        // in Guardado. Recuadro is 1 because the block was asked for.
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

    // Saving is one step: a file that cannot be written whole, or a database
    // that refuses the pictures, leaves the earlier files and row as they
    // were, and no temporary file behind.
    void guardarUnSoloPaso_data()
    {
        // The columns are the fault to inject, whether an earlier save exists, and the start of
        // the expected error text.
        QTest::addColumn<QString>("fallo");
        QTest::addColumn<bool>("previo");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("disco lleno, con esquema anterior")
            << "limite" << true << "No se ha podido escribir el fichero";
        QTest::newRow("disco lleno, la primera vez")
            << "limite" << false << "No se ha podido escribir el fichero";
        QTest::newRow("la base rechaza, con esquema anterior")
            << "disparador" << true << "No se han podido guardar las imágenes del esquema en la instalación";
        QTest::newRow("la base rechaza, la primera vez")
            << "disparador" << false << "No se han podido guardar las imágenes del esquema en la instalación";
    }
    void guardarUnSoloPaso()
    {
        QFETCH(QString, fallo);
        QFETCH(bool, previo);
        QFETCH(QString, mensaje);
        Entorno e;
        const QString carpeta = e.raiz() + "/Circuitos";
        QString error;
        // The earlier save asks for the block, so Recuadro 1 must survive the failed save below.
        if (previo)
            QVERIFY2(GuardarEnInstalacion(Module1::ConexionBD(), 12, ejemplo(), true, &error),
                     qPrintable(error));
        QHash<QString, QByteArray> antes;
        for (const char* ext : {".cad", ".bmp", ".gif"})
            antes[ext] = leer(archivoEsquema(12, ext));
        const QStringList archivosAntes = archivosBajo(carpeta);
        const QVariant jpg = valorSql("select CircuitoJPG from Memoria where idInstalacion=12");
        const QVariant gif = valorSql("select CircuitoGIF from Memoria where idInstalacion=12");
        const int filas = valorSql("select count(*) from Memoria").toInt();

        Dibujo otro = ejemplo();
        // Forty extra lines make the new drawing differ from the stored one.
        for (int i = 0; i < 40; ++i)
            otro.AddLine(i, 0, 60 - i, 80);
        bool ok = false;
        if (fallo == "limite") {
            // The drawing fits, the bitmap (about 1 MB) does not.
            LimiteTamano l(64 * 1024);
            ok = GuardarEnInstalacion(Module1::ConexionBD(), 12, otro, false, &error);
        } else {
            // The row is updated when there is one, inserted the first time.
            FalloBD t(Module1::ConexionBD(), "Memoria", previo ? "UPDATE" : "INSERT", "", "NO SE GUARDA");
            QVERIFY2(t.creado(), qPrintable(t.error()));
            ok = GuardarEnInstalacion(Module1::ConexionBD(), 12, otro, false, &error);
        }
        QVERIFY(!ok);
        QVERIFY2(error.startsWith(mensaje), qPrintable(error));
        if (fallo == "disparador")
            QVERIFY2(error.contains("NO SE GUARDA"), qPrintable(error));
        for (const char* ext : {".cad", ".bmp", ".gif"}) {
            // The files exist only if the earlier save happened, and their bytes are unchanged.
            QCOMPARE(QFile::exists(archivoEsquema(12, ext)), previo);
            QVERIFY(leer(archivoEsquema(12, ext)) == antes[ext]);
        }
        QCOMPARE(archivosBajo(carpeta), archivosAntes);
        QCOMPARE(valorSql("select CircuitoJPG from Memoria where idInstalacion=12"), jpg);
        QCOMPARE(valorSql("select CircuitoGIF from Memoria where idInstalacion=12"), gif);
        QCOMPARE(valorSql("select count(*) from Memoria").toInt(), filas);
        if (previo)
            QCOMPARE(valorSql("select Recuadro from Memoria where idInstalacion=12").toInt(), 1);

        // With the fault gone the same save goes through whole.
        QVERIFY2(GuardarEnInstalacion(Module1::ConexionBD(), 12, otro, false, &error), qPrintable(error));
        Dibujo leido;
        QVERIFY(leerEsquema(12, &leido, &error));
        QCOMPARE(leido.ShapeCount(), otro.ShapeCount());
        QCOMPARE(valorSql("select CircuitoJPG from Memoria where idInstalacion=12").toByteArray(),
                 leer(archivoEsquema(12, ".bmp")));
        QCOMPARE(archivosBajo(carpeta).size(), 3);
    }

    // Groups that hold each other, or a group that does not exist, are
    // refused when the file is read, naming the line.
    void gruposImposibles_data()
    {
        QTest::addColumn<Grupos>("grupos");
        // The shape whose line the error must name. For a ring reached from 5, the line named is
        // still that of 3, the first shape in the ring.
        QTest::addColumn<int>("forma"); // whose line is named
        QTest::addColumn<QString>("motivo");
        using G = Grupos;
        QTest::newRow("3 en 10 y 10 en 3") << G{{3, 10}, {10, 3}} << 3 << "se contienen unos a otros";
        QTest::newRow("grupo cero") << G{{12, 0}} << 12 << "grupo 0, que no existe";
        QTest::newRow("una forma colgada de un anillo")
            << G{{5, 3}, {3, 10}, {10, 3}} << 3 << "se contienen unos a otros";
        QTest::newRow("un grupo dentro de sí") << G{{10, 10}} << 10 << "dentro de sí misma";
        // Group 13 lies past the 12 shapes, and shape 5 is a rectangle, not a group.
        QTest::newRow("grupo fuera del dibujo") << G{{4, 13}} << 4 << "grupo 13, que no existe";
        QTest::newRow("grupo negativo") << G{{4, -2}} << 4 << "grupo -2, que no existe";
        QTest::newRow("grupo que no es grupo") << G{{4, 5}} << 4 << "que no es un grupo";
    }
    void gruposImposibles()
    {
        QFETCH(Grupos, grupos);
        QFETCH(int, forma);
        QFETCH(QString, motivo);
        QHash<int, int> lineaDe;
        const QByteArray cad = cadConGrupos(grupos, &lineaDe);
        Dibujo d;
        QString error;
        QVERIFY(!leerCad(cad, &d, &error));
        QVERIFY2(error.startsWith(
                     QStringLiteral("El fichero de esquema no es válido (línea %1): ").arg(lineaDe[forma])),
                 qPrintable(error));
        QVERIFY2(error.contains(motivo), qPrintable(error));
        // Nested groups that end are read.
        QVERIFY2(leerCad(cadConGrupos({{5, 3}, {3, 10}, {11, 10}}, &lineaDe), &d, &error), qPrintable(error));
        QCOMPARE(d.miembros(10), (QVector<int>{3, 5, 11}));
        QCOMPARE(d.extension(10), QRectF(QPointF(5, 5), QPointF(13, 12)));
    }

    // A ring made in memory: every walk over groups still ends.
    void anilloEnMemoria()
    {
        Dibujo d;
        // Shapes 1 to 4 are groups; r, shape 5, is a line from (0,0) to (9,9).
        for (int n = 1; n <= 4; ++n) {
            d.AddShape(TipoGrupo);
            d.forma(n).puntos = {QPointF(n, n), QPointF(n + 1, n + 1)};
        }
        const int r = d.AddLine(0, 0, 9, 9);
        d.AddToGroup(2, r);
        d.AddToGroup(1, 2);
        // Adding 1 to 2 is refused, so 1 keeps no group (-1), but r is still inside 1 through 2.
        d.AddToGroup(2, 1); // would close a ring: refused
        QCOMPARE(d.GroupOf(1), -1);
        QVERIFY(d.estaDentro(r, 1));
        // Setting the field directly closes the ring 1↔2 that AddToGroup refused.
        d.forma(1).grupo = 2; // forced
        // The walks end on the ring: members of 1 are 2 and r, and the extent comes from the line
        // alone.
        QCOMPARE(d.miembros(1).size(), 2);
        QCOMPARE(d.extension(1), QRectF(0, 0, 9, 9));
        // Moving 1 by (1,1) moves the line to (1,1)-(10,10), a rect 9 wide at (1,1).
        d.MoveShape(1, 1, 1);
        QCOMPARE(d.extension(r), QRectF(1, 1, 9, 9));
        QVERIFY(d.formaEn(1, 1, 1) >= 0);
        // Deleting 1 takes 2 and r with it. Shapes 3 and 4 remain, renumbered, so shape 1 now has
        // the old shape 3's point (3,3).
        d.DeleteShape(1); // takes 2 and the line with it
        QCOMPARE(d.ShapeCount(), 2);
        QCOMPARE(d.forma(1).puntos.first(), QPointF(3, 3));

        // A group after its members: deleting it removes it and them only.
        Dibujo e;
        const int a = e.AddLine(0, 0, 1, 1);
        const int b = e.AddLine(2, 2, 3, 3);
        const int g = e.AddShape(TipoGrupo);
        const int otra = e.AddLine(5, 5, 6, 6);
        e.AddToGroup(g, a);
        e.AddToGroup(g, b);
        Q_UNUSED(otra);
        e.DeleteShape(g);
        // Only `otra` remains, now numbered 1.
        QCOMPARE(e.ShapeCount(), 1);
        QCOMPARE(e.forma(1).puntos.first(), QPointF(5, 5));
    }

    // voltrix-cli esquema ID --formas on a stored drawing with a ring of
    // groups: a message and exit 1, never a crash.
    void anilloPorLineaDeOrdenes()
    {
        if (qEnvironmentVariableIsEmpty("VOLTRIX_CLI"))
            QSKIP("VOLTRIX_CLI no está definido");
        Entorno e;
        valorSql("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (1, 'X')");
        QDir().mkpath(carpetaCircuitos());
        QHash<int, int> lineaDe;
        // The ring file is written straight into the circuits folder, bypassing the save that
        // would refuse it.
        QFile f(archivoEsquema(1, ".cad"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cadConGrupos({{3, 10}, {10, 3}}, &lineaDe));
        f.close();
        Module1::ConexionBD().cerrar();
        for (const QString& modo : {QStringLiteral("--formas"), QStringLiteral("--png")}) {
            QProcess p;
            p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + "/ajustes"));
            QStringList args{"esquema", "1", modo};
            if (modo == "--png")
                args << e.carpetaTemporal() + "/e.png";
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
            QVERIFY(p.waitForFinished(30000));
            // Both modes must end normally with exit code 1, naming the line of shape 3.
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.exitCode(), 1);
            const QString err = QString::fromUtf8(p.readAllStandardError());
            QVERIFY2(err.contains(QStringLiteral("(línea %1)").arg(lineaDe[3])), qPrintable(err));
        }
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
        // Empty Bis leaves a double space between "5" and "A". The doubled quote in the SQL is
        // stored as one. The ISO date is shown day-month-year.
        QCOMPARE(datos.direccion, QStringLiteral("C/ MAYOR 5  A 2 IZDA - BILBAO (BILBAO)"));
        QCOMPARE(datos.fecha, QStringLiteral("01-02-2026"));
        QCOMPARE(datos.instalador, QStringLiteral("JON O'NEIL"));
        QCOMPARE(datos.carnet, QStringLiteral("C-77"));
        // An id with no row still succeeds, with an empty address.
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
        // Returns only the exit code; a run that does not finish in 30 seconds is not reported
        // separately.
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
        // One tab-separated line per shape; the text shape's line ends with its text.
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
        // The drawing exported with --cad loads back equal to the one saved.
        QVERIFY(copia == d);
        QCOMPARE(cli({"13", "--formas"}, nullptr, &err), 1);
        QVERIFY(err.contains("no tiene esquema"));
        QCOMPARE(cli({"99", "--formas"}, nullptr, &err), 1);
        QVERIFY(err.contains("No existe la instalación 99"));
        // A missing mode or a --png without a path exits with 2, unlike the exit 1 for an
        // installation without a drawing or one that does not exist.
        QCOMPARE(cli({"12"}), 2);
        QCOMPARE(cli({"12", "--png"}), 2);
    }
};

QTEST_MAIN(TestAlmacen)
#include "tst_almacen.moc"
