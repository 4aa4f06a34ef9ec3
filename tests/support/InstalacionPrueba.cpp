/*
 * Builds a complete installation and puts it through the same save and read sequence the
 * installation form uses, so tests and benches can count or time that traffic through a ProxyRed.
 * `instalacionCompleta` fills every part with deterministic values. `guardarPrueba` hands the
 * general data to `guardarInstalacion` and runs the memory, loads, circuit blocks and protections
 * as its extra step. `abrirPrueba` reads the same parts back. `uriPorProxy` gives the connection
 * address that sends that traffic through the relay, and `ficheroDeMilLineas` writes a fixed
 * update file for the update benches.
 */
#include "InstalacionPrueba.h"

#include "data/Conectar.h"

#include <QFile>

// The program's address of the environment's database, through the relay.
QString uriPorProxy(const Entorno& e, const ProxyRed& p)
{
    // The host and port are the relay's, not the server's, so every byte passes through ProxyRed
    // and is counted. The database name is the environment's, and sslmode=disable keeps the client
    // from asking for TLS.
    return QStringLiteral("postgresql://127.0.0.1:%1/%2?user=voltrix&sslmode=disable")
        .arg(p.puerto())
        .arg(e.basePg());
}

// An installation with its memory, loads and circuitos circuit rows spread
// over the four blocks, each row filled and with its device.
InstalacionPrueba instalacionCompleta(int circuitos)
{
    // Only a few boxes of the general data are set (holder, street, town and a number); every
    // other box keeps its default.
    InstalacionPrueba i;
    i.datos.cajas[1] = QStringLiteral("TITULAR O'NEILL");
    i.datos.cajas[12] = QStringLiteral("KALE NAGUSIA");
    i.datos.cajas[18] = QStringLiteral("BILBAO");
    i.datos.cajas[25] = QStringLiteral("9200");
    // Gives each of the three floor rows a name in its first cell.
    for (int p = 0; p < 3; ++p)
        i.datos.pisos[p][0] = QStringLiteral("PISO %1").arg(p + 1);
    // The "9200" here is the same text as box 25 of the general data and the value `guardarPrueba`
    // passes to `guardarCargas`.
    i.cajas[1] = QStringLiteral("230");
    i.cajas[2] = QStringLiteral("9200");
    i.extras.fecha = QDate(2026, 3, 1);
    i.extras.descriptiva = QStringLiteral("Vivienda unifamiliar");
    // Each of the 36 load cells holds its own index as text, so a cell read back in the wrong
    // place shows up.
    for (int k = 0; k < 36; ++k)
        i.cargas[k] = QString::number(k);
    i.protecciones.iccRed = QStringLiteral("10");
    for (int b = 0; b < 4; ++b) {
        i.protecciones.poderCorte[b] = QStringLiteral("6");
        i.protecciones.sensibilidad[b] = QStringLiteral("30");
        // Rows per block use integer division: circuitos = 10 gives 2 rows in each of the four
        // blocks (8 in all), and any value below 4 gives empty blocks.
        for (int r = 0; r < circuitos / 4; ++r) {
            CuadroCircuitos::Fila f;
            for (int c = 0; c < 14; ++c)
                f[c] = QStringLiteral("%1,%2").arg(r).arg(c);
            f[1] = QStringLiteral("C%1 ALUMBRADO").arg(r + 1);
            i.bloques[b].append(f);
            // One device is appended for each row, so the device list of each block stays as long
            // as its rows.
            i.protecciones.dispositivos[b].append(QStringLiteral("C"));
        }
    }
    return i;
}

bool guardarPrueba(Conexion& c, const InstalacionPrueba& i, int* id, int* version, QString* motivo)
{
    // `guardarInstalacion` runs this step with the id of the installation it is saving. Because of
    // the && chain, the first step that fails stops the rest, and only that step fills `error`.
    const GuardarExtra extra = [&i](Conexion& con, int idInstalacion, QString* error) {
        return Memoria::GuardarMemoria(con, idInstalacion, i.cajas, i.extras, error) &&
               Memoria::guardarCargas(con, idInstalacion, i.cargas, QStringLiteral("9200"), error) &&
               CuadroCircuitos::GuardaResumen(con, idInstalacion, i.bloques, error) &&
               CalculoCortocircuito::guardar(con, idInstalacion, i.protecciones, error);
    };
    ErrorGuardar e;
    // `id` and `version` are passed through to `guardarInstalacion` and receive its results.
    if (guardarInstalacion(c, i.datos, id, extra, &e, version))
        return true;
    *motivo = e.error.descripcion;
    return false;
}

// What the installation form reads to show a stored installation.
bool abrirPrueba(Conexion& c, int id, InstalacionLeida* leida, CuadroCircuitos::Bloques* bloques)
{
    // The memory, loads and protections are read into locals and discarded. Only `leida` and
    // `bloques` reach the caller; the other reads exist for the traffic they cause and for their
    // success.
    ErrorBT error;
    Memoria::Cargada memoria;
    bool existe = false;
    Memoria::Celdas cargas;
    CalculoCortocircuito::Protecciones protecciones;
    QString motivo;
    // Stops at the first failed read. A memory that reads without error but is not there (`existe`
    // false) also counts as a failure.
    if (!leerInstalacion(c, id, leida, &error) || !Memoria::leer(c, id, &memoria, &existe, &cargas) ||
        !existe || !CalculoCortocircuito::leer(c, id, &protecciones, &motivo))
        return false;
    return CuadroCircuitos::leerBloques(c, id, bloques, QStringLiteral("prueba"));
}

QString ficheroDeMilLineas(const QString& carpeta)
{
    QString t;
    for (int i = 1; i <= 600; ++i)
        t += QStringLiteral("15/03/2026,Calles,A,99,1,1,%1,CALLE %1,CL\n").arg(i);
    for (int i = 1; i <= 200; ++i)
        t += QStringLiteral("15/03/2026,Calles,M,99,1,1,%1,KALEA %1,KL\n").arg(i);
    for (int i = 1; i <= 100; ++i)
        t += QStringLiteral("15/03/2026,Localidad,A,99,1,%1,LOCALIDAD %1\n").arg(i);
    // The deletions name streets 551 to 600, which the first loop added, so each finds a row.
    for (int i = 551; i <= 600; ++i)
        t += QStringLiteral("15/03/2026,Calles,B,99,1,1,%1\n").arg(i);
    for (int i = 1; i <= 50; ++i)
        t += QStringLiteral("15/03/2026,Suministradora,A,R9-%1,RED %1\n").arg(i);
    const QString ruta = carpeta + QStringLiteral("/00001.txt");
    QFile f(ruta);
    // A short write counts as a failure just like a failed open, and qFatal ends the run instead
    // of letting a bench work on a partial file.
    if (!f.open(QIODevice::WriteOnly) || f.write(t.toUtf8()) != t.toUtf8().size())
        qFatal("no se puede escribir %s", qPrintable(ruta));
    return ruta;
}
