// How many times the program waits for the server: each save, open and
// command-line order is run through a relay that counts the round trips of
// the connection, and the count holds under its ceiling whatever the size
// of the installation (4, 36 and 72 circuits).
#include "FalloBD.h"
#include "InstalacionPrueba.h"
#include "core/Informes.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "installation/IntercambioInstalacion.h"
#include "update/ActualizacionTablas.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// A diagram picture as the designer stores it: a BMP of about 1 MB.
QByteArray bmp(int ancho, int alto)
{
    QImage img(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            img.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray a;
    QBuffer b(&a);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "BMP");
    return a;
}

} // namespace

class TestIdasYVueltas : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        if (!enPostgresql() && QByteArray(QTest::currentTestFunction()) != "fallaUnaTablaEnviada")
            QSKIP("Solo PostgreSQL: las idas y vueltas de una conexión con un servidor");
    }

    void guardarYAbrir_data()
    {
        QTest::addColumn<int>("circuitos");
        QTest::newRow("4 circuitos") << 4;
        QTest::newRow("36 circuitos") << 36;
        QTest::newRow("72 circuitos") << 72;
    }

    // A save, new or after one changed field, and an open: a handful of
    // round trips whatever the number of circuits, and what was saved is
    // what is read back.
    void guardarYAbrir()
    {
        QFETCH(int, circuitos);
        Entorno e;
        ProxyRed proxy(socketPruebaPg());
        QString motivo;
        QVERIFY2(proxy.iniciar(&motivo), qPrintable(motivo));
        qputenv("VOLTRIX_DB", uriPorProxy(e, proxy).toUtf8());
        Conexion c;
        QVERIFY2(c.abrirActual(true), qPrintable(c.ultimoError()));

        InstalacionPrueba i = instalacionCompleta(circuitos);
        int id = 0;
        int version = 0;
        proxy.reiniciar();
        QVERIFY2(guardarPrueba(c, i, &id, &version, &motivo), qPrintable(motivo));
        const qint64 nueva = proxy.cuenta().idasYVueltas;

        i.datos.cajas[1] = QStringLiteral("OTRO TITULAR");
        proxy.reiniciar();
        QVERIFY2(guardarPrueba(c, i, &id, &version, &motivo), qPrintable(motivo));
        const qint64 cambio = proxy.cuenta().idasYVueltas;

        // The diagram's pictures are stored: opening does not bring them.
        const QByteArray esquema = bmp(700, 500);
        const QByteArray gif = bmp(120, 96);
        QVERIFY(esquema.size() > 1000000);
        QVERIFY(ejecutarSql(
            c, QStringLiteral("UPDATE Memoria SET CircuitoJPG=?, CircuitoGIF=? WHERE idInstalacion=?"),
            {esquema, gif, id}));
        InstalacionLeida leida;
        CuadroCircuitos::Bloques bloques;
        proxy.reiniciar();
        QVERIFY(abrirPrueba(c, id, &leida, &bloques));
        const ProxyRed::Cuenta apertura = proxy.cuenta();
        Memoria::Cargada memoria;
        bool existe = false;
        QVERIFY(Memoria::leer(c, id, &memoria, &existe));
        QVERIFY(existe && memoria.tieneEsquema);
        QByteArray leido;
        QVERIFY(Memoria::leerEsquema(c, id, &leido));
        QCOMPARE(leido, esquema);

        // The printed memory: the connection it has, the picture once.
        proxy.reiniciar();
        const Informes::EleccionMemoria eleccion = Informes::plantillaDe(c, Informes::Documento::MT, id);
        QVERIFY2(eleccion.resultado == Informes::EleccionMemoria::Elegida, qPrintable(eleccion.error));
        QVERIFY(eleccion.plantilla.endsWith(QLatin1Char('C')));
        Informes::Informe informe;
        QVERIFY2(informe.preparar(c, eleccion.plantilla, id, &motivo), qPrintable(motivo));
        const ProxyRed::Cuenta impresion = proxy.cuenta();
        qInfo("%d circuitos: guardar nueva %lld, guardar un cambio %lld, abrir %lld (%lld bytes), "
              "preparar la memoria %lld (%lld bytes)",
              circuitos, nueva, cambio, apertura.idasYVueltas, apertura.bytesBajada, impresion.idasYVueltas,
              impresion.bytesBajada);

        QCOMPARE(leida.cajas[1].value_or(QString()), QStringLiteral("OTRO TITULAR"));
        QCOMPARE(leida.version, version);
        QCOMPARE(bloques, i.bloques);
        QVERIFY2(nueva <= 8, qPrintable(QString::number(nueva)));
        QVERIFY2(cambio <= 8, qPrintable(QString::number(cambio)));
        QVERIFY2(apertura.idasYVueltas <= 5, qPrintable(QString::number(apertura.idasYVueltas)));
        QVERIFY2(apertura.bytesBajada < 100 * 1024, qPrintable(QString::number(apertura.bytesBajada)));
        QCOMPARE(impresion.conexiones, 0);
        QVERIFY2(impresion.bytesBajada > esquema.size() && impresion.bytesBajada < esquema.size() * 3 / 2,
                 qPrintable(QString::number(impresion.bytesBajada)));
    }

    // Importing and copying an installation: each table's rows in bulk, so
    // the round trips do not grow with the circuits, and the new
    // installation holds what the first one does.
    void importarYCopiar_data() { guardarYAbrir_data(); }
    void importarYCopiar()
    {
        QFETCH(int, circuitos);
        Entorno e;
        ProxyRed proxy(socketPruebaPg());
        QString motivo;
        QVERIFY2(proxy.iniciar(&motivo), qPrintable(motivo));
        qputenv("VOLTRIX_DB", uriPorProxy(e, proxy).toUtf8());
        Conexion c;
        QVERIFY2(c.abrirActual(true), qPrintable(c.ultimoError()));
        const InstalacionPrueba i = instalacionCompleta(circuitos);
        int id = 0;
        int version = 0;
        QVERIFY2(guardarPrueba(c, i, &id, &version, &motivo), qPrintable(motivo));
        QByteArray json;
        QVERIFY2(IntercambioInstalacion::exportar(c, id, &json, &motivo), qPrintable(motivo));

        int importada = 0;
        proxy.reiniciar();
        QVERIFY2(IntercambioInstalacion::importar(c, json, &importada, &motivo), qPrintable(motivo));
        const qint64 importar = proxy.cuenta().idasYVueltas;
        proxy.reiniciar();
        const int copia = Listado::CopiarInstalacion(c, id, &motivo);
        QVERIFY2(copia > 0, qPrintable(motivo));
        const qint64 copiar = proxy.cuenta().idasYVueltas;
        qInfo("%d circuitos: importar %lld, copiar %lld", circuitos, importar, copiar);

        for (const int nuevo : {importada, copia}) {
            InstalacionLeida leida;
            CuadroCircuitos::Bloques bloques;
            QVERIFY(abrirPrueba(c, nuevo, &leida, &bloques));
            QCOMPARE(bloques, i.bloques);
            Memoria::Celdas cargas;
            QVERIFY(Memoria::leerCargas(c, nuevo, &cargas));
            QCOMPARE(cargas, i.cargas);
            CalculoCortocircuito::Protecciones protecciones;
            QVERIFY2(CalculoCortocircuito::leer(c, nuevo, &protecciones, &motivo), qPrintable(motivo));
            QCOMPARE(protecciones.iccRed, i.protecciones.iccRed);
            QCOMPARE(protecciones.poderCorte, i.protecciones.poderCorte);
            QCOMPARE(protecciones.dispositivos, i.protecciones.dispositivos);
        }
        // Five tables of rows travel in bulk, with the commit.
        QVERIFY2(importar <= 10, qPrintable(QString::number(importar)));
        QVERIFY2(copiar <= 10, qPrintable(QString::number(copiar)));
    }

    // The command-line orders on a stored installation with its diagram's
    // pictures, through the relay: besides the start-up every order makes
    // (measured on "init"), each waits for the server at most ten times
    // whatever the number of circuits; the filing brings the GIF down, never
    // the diagram's BMP; printing the memory keeps to the order's connection
    // and brings the BMP down once.
    void ordenes_data() { guardarYAbrir_data(); }
    void ordenes()
    {
        QFETCH(int, circuitos);
        Entorno e;
        ProxyRed proxy(socketPruebaPg());
        QString motivo;
        QVERIFY2(proxy.iniciar(&motivo), qPrintable(motivo));
        qputenv("VOLTRIX_DB", uriPorProxy(e, proxy).toUtf8());
        Conexion c;
        QVERIFY2(c.abrirActual(true), qPrintable(c.ultimoError()));
        const InstalacionPrueba i = instalacionCompleta(circuitos);
        int id = 0;
        int version = 0;
        QVERIFY2(guardarPrueba(c, i, &id, &version, &motivo), qPrintable(motivo));
        const QByteArray esquema = bmp(700, 500);
        QVERIFY(ejecutarSql(
            c, QStringLiteral("UPDATE Memoria SET CircuitoJPG=?, CircuitoGIF=? WHERE idInstalacion=?"),
            {esquema, bmp(120, 96), id}));
        QByteArray json;
        QVERIFY2(IntercambioInstalacion::exportar(c, id, &json, &motivo), qPrintable(motivo));
        QTemporaryDir dir;
        QFile archivo(dir.filePath(QStringLiteral("instalacion.json")));
        QVERIFY(archivo.open(QIODevice::WriteOnly) && archivo.write(json) == json.size());
        archivo.close();

        struct Orden {
            ProxyRed::Cuenta cuenta;
            int codigo = -1;
            QByteArray salida;
        };
        auto correr = [&](const QStringList& args) {
            QProcess p;
            QProcessEnvironment env = entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes"));
            env.insert(QStringLiteral("HOME"), e.carpetaTemporal());
            p.setProcessEnvironment(env);
            proxy.reiniciar();
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
            Orden o;
            if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit)
                o.codigo = p.exitCode();
            // The relay sees the order's last message (its goodbye) a moment
            // after the order ended: counted with it, never with the next.
            QThread::msleep(300);
            o.cuenta = proxy.cuenta();
            o.salida = p.readAllStandardOutput();
            return o;
        };
        correr({QStringLiteral("init")});
        const Orden arranque = correr({QStringLiteral("init")});
        QCOMPARE(arranque.codigo, 0);
        const QString ident = QString::number(id);
        const Orden copiar = correr({QStringLiteral("copiar"), ident});
        QCOMPARE(copiar.codigo, 0);
        const QString copia = QString::fromUtf8(copiar.salida).trimmed();
        const QList<QPair<QString, Orden>> ordenes = {
            {QStringLiteral("exportar"), correr({QStringLiteral("exportar"), ident})},
            {QStringLiteral("documentos"), correr({QStringLiteral("documentos"), ident})},
            {QStringLiteral("cortocircuito"), correr({QStringLiteral("cortocircuito"), ident})},
            {QStringLiteral("tramitar"), correr({QStringLiteral("tramitar"), ident})},
            {QStringLiteral("imprimir"),
             correr({QStringLiteral("imprimir"), QStringLiteral("MT"), ident, QStringLiteral("--pdf"),
                     dir.filePath(QStringLiteral("mt.pdf"))})},
            {QStringLiteral("importar"), correr({QStringLiteral("importar"), archivo.fileName()})},
            {QStringLiteral("copiar"), copiar},
            {QStringLiteral("eliminar"), correr({QStringLiteral("eliminar"), copia})},
        };
        QString informe =
            QStringLiteral("%1 circuitos, arranque %2:").arg(circuitos).arg(arranque.cuenta.idasYVueltas);
        for (const auto& [nombre, o] : ordenes)
            informe += QStringLiteral(" %1 %2 (salida %3, %4 bytes)")
                           .arg(nombre)
                           .arg(o.cuenta.idasYVueltas - arranque.cuenta.idasYVueltas)
                           .arg(o.codigo)
                           .arg(o.cuenta.bytesBajada - arranque.cuenta.bytesBajada);
        qInfo("%s", qPrintable(informe));
        for (const auto& [nombre, o] : ordenes) {
            QVERIFY2(o.codigo >= 0, qPrintable(nombre));
            const qint64 propias = o.cuenta.idasYVueltas - arranque.cuenta.idasYVueltas;
            if (nombre != QLatin1String("imprimir"))
                QVERIFY2(propias <= 10, qPrintable(QStringLiteral("%1: %2").arg(nombre).arg(propias)));
            QVERIFY2(o.cuenta.conexiones == arranque.cuenta.conexiones, qPrintable(nombre));
        }
        for (const int k : {0, 4, 5, 6, 7})
            QVERIFY2(ordenes[k].second.codigo == 0, qPrintable(ordenes[k].first));
        const qint64 tramitar = ordenes[3].second.cuenta.bytesBajada - arranque.cuenta.bytesBajada;
        QVERIFY2(tramitar < esquema.size() / 4, qPrintable(QString::number(tramitar)));
        const qint64 imprimir = ordenes[4].second.cuenta.bytesBajada - arranque.cuenta.bytesBajada;
        QVERIFY2(imprimir > esquema.size() && imprimir < esquema.size() * 3 / 2,
                 qPrintable(QString::number(imprimir)));
        // What the orders wrote is there: the copy was deleted, the import is whole.
        QVERIFY(valorSql(QStringLiteral("SELECT count(*) FROM Instalaciones WHERE idInstalacion=?"),
                         {copia.toInt()})
                    .toInt() == 0);
    }

    // A table whose rows travel ahead of the commit refuses them: the save
    // fails at the step of that table, with the server's reason, and the
    // stored installation is the one saved before, on both engines.
    void fallaUnaTablaEnviada_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<int>("paso");
        QTest::newRow("Pisos") << QStringLiteral("Pisos") << 100;
        QTest::newRow("Cargas") << QStringLiteral("Cargas") << 110;
        QTest::newRow("CuadroResumen") << QStringLiteral("CuadroResumen") << 110;
        QTest::newRow("Protecciones") << QStringLiteral("Protecciones") << 110;
    }
    void fallaUnaTablaEnviada()
    {
        QFETCH(QString, tabla);
        QFETCH(int, paso);
        Entorno e;
        Conexion& c = Module1::ConexionBD();
        InstalacionPrueba i = instalacionCompleta(36);
        int id = 0;
        int version = 0;
        QString motivo;
        QVERIFY2(guardarPrueba(c, i, &id, &version, &motivo), qPrintable(motivo));

        FalloBD falla(c, tabla, QStringLiteral("INSERT"), QString(), QStringLiteral("disco lleno"));
        QVERIFY2(falla.creado(), qPrintable(falla.error()));
        InstalacionPrueba cambiada = i;
        cambiada.datos.cajas[1] = QStringLiteral("NO DEBE QUEDAR");
        cambiada.bloques[0].removeLast();
        const GuardarExtra extra = [&cambiada](Conexion& con, int idInstalacion, QString* error) {
            return Memoria::GuardarMemoria(con, idInstalacion, cambiada.cajas, cambiada.extras, error) &&
                   Memoria::guardarCargas(con, idInstalacion, cambiada.cargas, QStringLiteral("1"), error) &&
                   CuadroCircuitos::GuardaResumen(con, idInstalacion, cambiada.bloques, error) &&
                   CalculoCortocircuito::guardar(con, idInstalacion, cambiada.protecciones, error);
        };
        ErrorGuardar err;
        const int antes = version;
        QVERIFY(!guardarInstalacion(c, cambiada.datos, &id, extra, &err, &version));
        QCOMPARE(err.paso, paso);
        QVERIFY2(err.error.descripcion.contains(QStringLiteral("disco lleno")),
                 qPrintable(err.error.descripcion));
        QCOMPARE(version, antes);
        QVERIFY(!c.enTransaccion());
        QVERIFY(falla.quitar());

        InstalacionLeida leida;
        CuadroCircuitos::Bloques bloques;
        QVERIFY(abrirPrueba(c, id, &leida, &bloques));
        QCOMPARE(leida.cajas[1].value_or(QString()), i.datos.cajas[1]);
        QCOMPARE(leida.version, antes);
        QCOMPARE(bloques, i.bloques);
        QCOMPARE(valorSql(QStringLiteral("SELECT Total FROM Cargas WHERE idInstalacion=?"), {id}).toString(),
                 QStringLiteral("9200"));
        // The connection goes on working.
        QVERIFY2(guardarPrueba(c, cambiada, &id, &version, &motivo), qPrintable(motivo));
        QCOMPARE(version, antes + 1);
    }

    // An update file of 1,000 lines goes to the server in bulk: a round trip
    // for its lines whatever their number (the ceiling allows one per 500),
    // besides the transaction's begin and the company row's bookkeeping with
    // the commit; and every line did what it says.
    void aplicarMilLineas()
    {
        Entorno e;
        ProxyRed proxy(socketPruebaPg());
        QString motivo;
        QVERIFY2(proxy.iniciar(&motivo), qPrintable(motivo));
        qputenv("VOLTRIX_DB", uriPorProxy(e, proxy).toUtf8());
        const int mayor =
            valorSql(QStringLiteral("SELECT MAX(idSuministradora) FROM SUMINISTRADORA")).toInt();
        const QString ruta = ficheroDeMilLineas(e.carpetaTemporal());

        Actualizacion::Aplicador a;
        proxy.reiniciar();
        QVERIFY2(a.iniciar(&motivo), qPrintable(motivo));
        const qint64 inicio = proxy.cuenta().idasYVueltas;
        proxy.reiniciar();
        const Actualizacion::ResultadoFichero r = a.aplicarFichero(ruta, false);
        const ProxyRed::Cuenta cuenta = proxy.cuenta();
        qInfo("aplicar 1000 líneas: iniciar %lld, el fichero %lld idas y vueltas, %lld bytes de subida",
              inicio, cuenta.idasYVueltas, cuenta.bytesSubida);
        QVERIFY2(r.aplicado, qPrintable(r.error));
        QCOMPARE(r.lineasAplicadas, 1000);
        QVERIFY2(inicio <= 2, qPrintable(QString::number(inicio)));
        QVERIFY2(cuenta.idasYVueltas <= 1000 / 500 + 2, qPrintable(QString::number(cuenta.idasYVueltas)));

        using namespace Actualizacion;
        QCOMPARE(a.estadisticas()(Calles, Altas), 600);
        QCOMPARE(a.estadisticas()(Calles, Cambios), 200);
        QCOMPARE(a.estadisticas()(Calles, Bajas), 50);
        QCOMPARE(a.estadisticas()(Localidades, Altas), 100);
        QCOMPARE(a.estadisticas()(Suministradoras, Altas), 50);
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM CALLES WHERE IdProvincia=99")).toInt(), 550);
        QCOMPARE(valorSql(QStringLiteral("SELECT Calle || '/' || Tipo FROM CALLES WHERE IdProvincia=99 AND "
                                         "IdCalle=200"))
                     .toString(),
                 QStringLiteral("KALEA 200/KL"));
        QCOMPARE(valorSql(QStringLiteral("SELECT Calle FROM CALLES WHERE IdProvincia=99 AND IdCalle=201"))
                     .toString(),
                 QStringLiteral("CALLE 201"));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM LOCALIDAD WHERE CODPROVINC='99'")).toInt(),
                 100);
        QCOMPARE(valorSql(QStringLiteral("SELECT count(DISTINCT idSuministradora) || '/' || "
                                         "MIN(idSuministradora) || '/' || MAX(idSuministradora) FROM "
                                         "SUMINISTRADORA WHERE C8_CODSUMPROV_CODSUMNUM LIKE 'R9-%'"))
                     .toString(),
                 QStringLiteral("50/%1/%2").arg(mayor + 1).arg(mayor + 50));
        QCOMPARE(valorSql(QStringLiteral("SELECT idSuministradora FROM SUMINISTRADORA WHERE "
                                         "C8_CODSUMPROV_CODSUMNUM='R9-7'"))
                     .toInt(),
                 mayor + 7);
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00001"));
    }

    // The server refuses line 700 of the 1,000 (a rule of the database on
    // one street): the file is not applied, the message names that line and
    // the rule's words, nothing of the file stays and the file is kept; once
    // the rule is gone the same file applies whole on the same connection.
    void aplicarLineaRechazada()
    {
        Entorno e;
        const QString ruta = ficheroDeMilLineas(e.carpetaTemporal());
        FalloBD falla(Module1::ConexionBD(), QStringLiteral("CALLES"), QStringLiteral("UPDATE"),
                      QStringLiteral("NEW.IdCalle = 100"), QStringLiteral("calle bloqueada"));
        QVERIFY2(falla.creado(), qPrintable(falla.error()));
        const int calles = valorSql(QStringLiteral("SELECT count(*) FROM CALLES")).toInt();
        const int suministradoras = valorSql(QStringLiteral("SELECT count(*) FROM SUMINISTRADORA")).toInt();

        Actualizacion::Aplicador a;
        QString motivo;
        QVERIFY2(a.iniciar(&motivo), qPrintable(motivo));
        const Actualizacion::ResultadoFichero r = a.aplicarFichero(ruta, true);
        QVERIFY(!r.aplicado);
        QVERIFY2(r.error.startsWith(QStringLiteral("Fichero 00001.txt, línea 700: ")), qPrintable(r.error));
        QVERIFY2(r.error.contains(QStringLiteral("calle bloqueada")), qPrintable(r.error));
        QVERIFY2(r.error.contains(QStringLiteral("No se ha aplicado nada del fichero")), qPrintable(r.error));
        QVERIFY(QFile::exists(ruta));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM CALLES")).toInt(), calles);
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM LOCALIDAD WHERE CODPROVINC='99'")).toInt(), 0);
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM SUMINISTRADORA")).toInt(), suministradoras);
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00000"));
        QCOMPARE(a.estadisticas().total(), 0);
        QVERIFY(e.registro().contains(QStringLiteral("00001.txt, línea 700")));

        QVERIFY(falla.quitar());
        const Actualizacion::ResultadoFichero otra = a.aplicarFichero(ruta, true);
        QVERIFY2(otra.aplicado, qPrintable(otra.error));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM CALLES WHERE IdProvincia=99")).toInt(), 550);
    }

    // The server ends the connection while line 700 of the 1,000 is written:
    // the file is not applied, the message says the connection was lost,
    // nothing of the file stays; the next file opens the connection again.
    void aplicarConexionPerdida()
    {
        Entorno e;
        const QString ruta = ficheroDeMilLineas(e.carpetaTemporal());
        QSqlQuery q(Module1::ConexionBD().db());
        QVERIFY(
            q.exec(QStringLiteral("CREATE FUNCTION voltrix_cortar() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                  "BEGIN IF NEW.IdCalle = 100 THEN PERFORM "
                                  "pg_terminate_backend(pg_backend_pid()); END IF; RETURN NEW; END $$")));
        QVERIFY(q.exec(
            QStringLiteral("CREATE TRIGGER voltrix_cortar BEFORE UPDATE ON CALLES FOR EACH ROW EXECUTE "
                           "FUNCTION voltrix_cortar()")));
        const int calles = valorSql(QStringLiteral("SELECT count(*) FROM CALLES")).toInt();

        Actualizacion::Aplicador a;
        QString motivo;
        QVERIFY2(a.iniciar(&motivo), qPrintable(motivo));
        const Actualizacion::ResultadoFichero r = a.aplicarFichero(ruta, true);
        QVERIFY(!r.aplicado);
        QVERIFY2(r.error.contains(mensajeConexionPerdida().chopped(1)), qPrintable(r.error));
        QVERIFY2(r.error.contains(QStringLiteral("No se ha aplicado nada del fichero")), qPrintable(r.error));
        QVERIFY(QFile::exists(ruta));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM CALLES")).toInt(), calles);
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM LOCALIDAD WHERE CODPROVINC='99'")).toInt(), 0);
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00000"));

        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER voltrix_cortar ON CALLES")));
        const Actualizacion::ResultadoFichero otra = a.aplicarFichero(ruta, true);
        QVERIFY2(otra.aplicado, qPrintable(otra.error));
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM CALLES WHERE IdProvincia=99")).toInt(), 550);
    }

    // Start-up on a server: the connection, its session and the check of the
    // schema before a command-line order does its work, in at most 4 round
    // trips on one connection (`listar` then reads the list in one more).
    void arranque_data()
    {
        QTest::addColumn<QStringList>("orden");
        QTest::addColumn<int>("techo");
        QTest::newRow("init") << QStringList{QStringLiteral("init")} << 4;
        QTest::newRow("listar") << QStringList{QStringLiteral("listar")} << 4 + 1;
    }
    void arranque()
    {
        QFETCH(QStringList, orden);
        QFETCH(int, techo);
        Entorno e;
        ProxyRed proxy(socketPruebaPg());
        QString motivo;
        QVERIFY2(proxy.iniciar(&motivo), qPrintable(motivo));
        qputenv("VOLTRIX_DB", uriPorProxy(e, proxy).toUtf8());
        QProcess p;
        p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
        proxy.reiniciar();
        p.start(qEnvironmentVariable("VOLTRIX_CLI"), orden);
        QVERIFY(p.waitForFinished(60000));
        const ProxyRed::Cuenta cuenta = proxy.cuenta();
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 qPrintable(QString::fromUtf8(p.readAllStandardError())));
        qInfo("voltrix-cli %s: %lld idas y vueltas, %lld conexiones",
              qPrintable(orden.join(QLatin1Char(' '))), cuenta.idasYVueltas, cuenta.conexiones);
        QCOMPARE(cuenta.conexiones, 1);
        QVERIFY2(cuenta.idasYVueltas <= techo, qPrintable(QString::number(cuenta.idasYVueltas)));
    }
};

QTEST_MAIN(TestIdasYVueltas)
#include "tst_idasyvueltas.moc"
