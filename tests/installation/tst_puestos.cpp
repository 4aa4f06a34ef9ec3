// Two desks on one database: the version stamp that refuses a save made on
// stale data, and copy, delete and save racing each other on two
// connections (two connections to one file on SQLite, two sessions on
// PostgreSQL).

#include "AyudaFormulario.h"
#include "Entorno.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "data/BaseDatos.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "installation/RegistroInstalacion.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

using namespace RegistroInstalacion;

namespace {

Conexion& escritorioA()
{
    return Module1::ConexionBD();
}

DatosInstalacion datos(const QString& titular)
{
    DatosInstalacion d;
    d.cajas[1] = titular;
    d.cajas[12] = QStringLiteral("Calle O'Donnell");
    d.territorio = d.territorioInstalacion = QStringLiteral("BIZKAIA");
    d.fecha = QDate(2024, 5, 2);
    d.pisos[0][0] = QStringLiteral("Portal 1");
    return d;
}

// An installation with rows in every table that belongs to it.
int instalacionCompleta()
{
    int id = 0;
    ErrorGuardar err;
    GuardarExtra extra = [](Conexion& c, int id, QString* motivo) {
        return ejecutarSql(c, QStringLiteral("insert into Memoria (idInstalacion) values (?)"), {id},
                           motivo) &&
               ejecutarSql(c, QStringLiteral("insert into Cargas (idinstalacion) values (?)"), {id},
                           motivo) &&
               ejecutarSql(c,
                           QStringLiteral("insert into CuadroResumen (idInstalacion, Bloque, Descripcion) "
                                          "values (?, 1, 'Alumbrado'), (?, 2, 'Tomas')"),
                           {id, id}, motivo);
    };
    if (!guardarInstalacion(escritorioA(), datos(QStringLiteral("Origen")), &id, extra, &err))
        qWarning() << err.error.descripcion;
    return id;
}

// Rows of the installation's tables that belong to no installation.
int huerfanas()
{
    int n = 0;
    for (const char* t : {"Pisos", "Memoria", "Cargas", "CuadroResumen", "Versiones"})
        n += valorSql(QStringLiteral("select count(*) from %1 where idInstalacion not in "
                                     "(select idInstalacion from Instalaciones)")
                          .arg(QLatin1String(t)))
                 .toInt();
    return n;
}

// The rows installation id has in each of its tables.
QList<int> filasDe(int id)
{
    QList<int> out;
    for (const char* t : {"Instalaciones", "Pisos", "Memoria", "Cargas", "CuadroResumen", "Versiones"})
        out << valorSql(QStringLiteral("select count(*) from %1 where idInstalacion=?").arg(QLatin1String(t)),
                        {id})
                   .toInt();
    return out;
}

// Runs trabajo on a connection of its own (desk B) in another thread, which
// may have to wait for desk A's transaction; A commits after a moment.
template <class F> void mientrasEsperaB(Transaccion& deA, F trabajo)
{
    QThread* hilo = QThread::create([trabajo]() {
        Conexion b(QStringLiteral("puestoB-hilo"));
        if (b.abrirActual(false))
            trabajo(b);
        b.cerrar();
    });
    hilo->start();
    // Whether B is already waiting or has not started yet, the outcome must
    // be the same.
    QThread::msleep(300);
    QVERIFY(deA.confirmar());
    QVERIFY(hilo->wait(30000));
    delete hilo;
}

} // namespace

class TestPuestos : public QObject {
    Q_OBJECT

private slots:
    // Desk A and desk B read installation 1; A saves; B's save is refused
    // with the message and the stored row stays A's. B's save may come
    // after A's commit or while A's transaction is still open (B waits).
    void segundoGuardadoRechazado_data()
    {
        QTest::addColumn<bool>("aLaVez");
        QTest::addColumn<bool>("eliminada"); // A deletes instead of saving
        QTest::newRow("después") << false << false;
        QTest::newRow("a la vez") << true << false;
        QTest::newRow("eliminada después") << false << true;
        QTest::newRow("eliminada a la vez") << true << true;
    }
    void segundoGuardadoRechazado()
    {
        QFETCH(bool, aLaVez);
        QFETCH(bool, eliminada);
        Entorno e;
        const int id = instalacionCompleta();
        QVERIFY(id > 0);
        Conexion b(QStringLiteral("puestoB"));
        QVERIFY(b.abrirActual(false));
        InstalacionLeida leidaA, leidaB;
        ErrorBT eb;
        QVERIFY(leerInstalacion(escritorioA(), id, &leidaA, &eb));
        QVERIFY(leerInstalacion(b, id, &leidaB, &eb));
        QCOMPARE(leidaA.version, 0);
        QCOMPARE(leidaB.version, 0);
        int versionA = leidaA.version, versionB = leidaB.version;

        auto escribeA = [&]() {
            if (eliminada)
                return Listado::EliminarInstalacion(escritorioA(), id) == Listado::ResultadoEliminar::Hecho;
            int idA = id;
            ErrorGuardar err;
            return guardarInstalacion(escritorioA(), datos(QStringLiteral("Puesto A")), &idA, {}, &err,
                                      &versionA);
        };
        bool guardadaB = true;
        ErrorGuardar errB;
        auto escribeB = [&](Conexion& c) {
            int idB = id;
            guardadaB = guardarInstalacion(c, datos(QStringLiteral("Puesto B")), &idB, {}, &errB, &versionB);
        };
        if (aLaVez) {
            b.cerrar();
            Transaccion t(escritorioA());
            QVERIFY(escribeA());
            mientrasEsperaB(t, escribeB);
        } else {
            QVERIFY(escribeA());
            escribeB(b);
        }
        QVERIFY(!guardadaB);
        const Rechazo esperado = eliminada ? Rechazo::Eliminada : Rechazo::Modificada;
        QCOMPARE(errB.rechazo, esperado);
        QCOMPARE(errB.error.descripcion, mensajeRechazo(esperado));
        QCOMPARE(versionB, 0); // B keeps what it read: it can reload and repeat
        if (eliminada) {
            // Not created anew under the same or another number.
            QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);
            QCOMPARE(huerfanas(), 0);
            return;
        }
        QCOMPARE(versionA, 1);
        QCOMPARE(valorSql("select NombreTitular from Instalaciones where idInstalacion=?", {id}).toString(),
                 QStringLiteral("PUESTO A"));
        QCOMPARE(valorSql("select Version from Versiones where idInstalacion=?", {id}).toInt(), 1);
        QCOMPARE(filasDe(id), (QList<int>{1, 3, 1, 1, 2, 1}));

        // Reloaded, B's save goes through.
        if (!b.abierta())
            QVERIFY(b.abrirActual(false));
        QVERIFY(leerInstalacion(b, id, &leidaB, &eb));
        QCOMPARE(leidaB.version, 1);
        versionB = leidaB.version;
        escribeB(b);
        QVERIFY(guardadaB);
        QCOMPARE(versionB, 2);
        QCOMPARE(valorSql("select NombreTitular from Instalaciones where idInstalacion=?", {id}).toString(),
                 QStringLiteral("PUESTO B"));
    }

    // An installation stored without a stamp (an earlier release, an
    // import) gets one at its first save; of two desks doing that at once
    // the second is refused.
    void sinSelloTodavia()
    {
        Entorno e;
        const int id = instalacionCompleta();
        QVERIFY(ejecutarSql(escritorioA(), "delete from Versiones", {}));
        InstalacionLeida l;
        ErrorBT eb;
        QVERIFY(leerInstalacion(escritorioA(), id, &l, &eb));
        QCOMPARE(l.version, 0);
        int va = 0, vb = 0, idA = id, idB = id;
        ErrorGuardar err;
        QVERIFY(guardarInstalacion(escritorioA(), datos("Puesto A"), &idA, {}, &err, &va));
        QCOMPARE(va, 1);
        QVERIFY(!guardarInstalacion(escritorioA(), datos("Puesto B"), &idB, {}, &err, &vb));
        QCOMPARE(err.rechazo, Rechazo::Modificada);
        QCOMPARE(valorSql("select count(*) from Versiones where idInstalacion=?", {id}).toInt(), 1);
    }

    // A copy and a delete of the same installation racing on two
    // connections: whichever transaction comes first, the tables stay
    // consistent and the copy is complete or absent.
    void copiaYBorradoALaVez_data()
    {
        QTest::addColumn<bool>("borradoPrimero");
        QTest::newRow("el borrado empieza antes") << true;
        QTest::newRow("la copia empieza antes") << false;
    }
    void copiaYBorradoALaVez()
    {
        QFETCH(bool, borradoPrimero);
        Entorno e;
        const int id = instalacionCompleta();
        QVERIFY(id > 0);
        const QList<int> completa = filasDe(id);
        QCOMPARE(completa, (QList<int>{1, 3, 1, 1, 2, 1}));
        int copia = -1;
        bool borrada = false;
        {
            Transaccion t(escritorioA());
            if (borradoPrimero) {
                QCOMPARE(Listado::EliminarInstalacion(escritorioA(), id), Listado::ResultadoEliminar::Hecho);
                mientrasEsperaB(t, [&](Conexion& b) { copia = Listado::CopiarInstalacion(b, id); });
                borrada = true;
            } else {
                copia = Listado::CopiarInstalacion(escritorioA(), id);
                QVERIFY(copia > 0);
                mientrasEsperaB(t, [&](Conexion& b) {
                    borrada = Listado::EliminarInstalacion(b, id) == Listado::ResultadoEliminar::Hecho;
                });
            }
        }
        QVERIFY(borrada);
        QCOMPARE(filasDe(id), (QList<int>{0, 0, 0, 0, 0, 0}));
        QCOMPARE(huerfanas(), 0);
        if (borradoPrimero) {
            // The copy found nothing left to copy.
            QCOMPARE(copia, 0);
            QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);
        } else {
            QVERIFY(copia > id);
            QCOMPARE(filasDe(copia), completa);
            QCOMPARE(valorSql("select Version from Versiones where idInstalacion=?", {copia}).toInt(), 0);
        }
    }

    // The form: the refusal is shown through the message interface, the
    // form keeps what was typed, and nothing is written.
    void formularioRechazado()
    {
        Entorno e;
        frmInstalaciones nueva;
        nueva.activarCascadas();
        rellenarValido(nueva);
        QVERIFY(nueva.Aceptar());
        const int id = nueva.idInstalacion();
        QVERIFY(id > 0);

        frmInstalaciones a, b;
        a.Cargar(id);
        b.Cargar(id);
        a.txtDatos[2]->clear();
        escribir(a.txtDatos[2], QStringLiteral("Primero"));
        QVERIFY(a.Aceptar());
        b.txtDatos[2]->clear();
        escribir(b.txtDatos[2], QStringLiteral("Goñi"));
        e.avisos.limpiar();
        QVERIFY(!b.Aceptar());
        QVERIFY(e.avisos.ultimo());
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Instalación modificada"));
        QCOMPARE(e.avisos.ultimo()->texto, mensajeRechazo(Rechazo::Modificada));
        QCOMPARE(b.txtDatos[2]->text(), QStringLiteral("Goñi"));
        QVERIFY(b.hayCambios());
        QCOMPARE(valorSql("select Apellido1 from Instalaciones where idInstalacion=?", {id}).toString(),
                 QStringLiteral("PRIMERO"));
        // The form that saved can save again; the refused one after reloading.
        QVERIFY(a.Aceptar());
        b.Cargar(id);
        b.txtDatos[2]->clear();
        escribir(b.txtDatos[2], QStringLiteral("Goñi"));
        QVERIFY(b.Aceptar());
        QCOMPARE(valorSql("select Apellido1 from Instalaciones where idInstalacion=?", {id}).toString(),
                 QStringLiteral("GOÑI"));
    }

    // A database of an earlier release gets the stamps' table at start-up.
    void tablaCreadaAlArrancar()
    {
        Entorno e;
        QVERIFY(escritorioA().abierta() || escritorioA().abrirActual(false));
        QSqlQuery borrar(escritorioA().db());
        QVERIFY2(borrar.exec(QStringLiteral("DROP TABLE Versiones")), qPrintable(borrar.lastError().text()));
        borrar.finish();
        QCOMPARE(Dialecto::existeTabla(escritorioA(), "Versiones"), std::optional<bool>(false));
        QVERIFY(Module1::IniciarEstado(nullptr, false));
        QCOMPARE(Dialecto::existeTabla(escritorioA(), "Versiones"), std::optional<bool>(true));
        // Unique per installation.
        QVERIFY(ejecutarSql(escritorioA(), "insert into Versiones (idInstalacion) values (5)", {}));
        QVERIFY(!ejecutarSql(escritorioA(), "insert into Versiones (idInstalacion) values (5)", {}));
    }
};

QTEST_MAIN(TestPuestos)
#include "tst_puestos.moc"
