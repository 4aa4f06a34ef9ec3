// Upgrade of a version-2 database at start-up: the version values of the
// settings store, the steps, the layout of a new database, the stored
// installations coming through, the copy of the old file and all-or-nothing.
#include "Entorno.h"
#include "core/Module1.h"
#include "data/ActualizarV3.h"
#include "data/Ajustes.h"
#include "data/BaseDatos.h"
#include "data/Conectar.h"
#include "data/Rutas.h"
#include "installation/IntercambioInstalacion.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QtTest>

namespace {

// How the version-2 file of a test is laid out.
enum class Variante {
    Columnas57,     // Instalaciones with 57 columns
    TiposTras56,    // TipoUso1-3, tension1-3, ForzarMemoria at ordinals 57-63, and ForzarMemoriaKJ
    SinTiposInstal, // TiposInstalacion already removed
};

// These eleven Instalaciones columns are removed from the version-2 file. After the upgrade they
// must appear in this order at ordinals 57 to 67, as the mid(57, 11) checks read them.
const QStringList kNuevasInstalaciones = {"PortalTit",   "CODPROVTIT", "CODPROVINS",  "CODMUNITIT",
                                          "CODLOCALTIT", "CODMUNIINS", "CODLOCALINS", "CODSUMINISTRADORA",
                                          "CodigoUso",   "IdCalle1",   "IdCalle2"};
// Seven columns that Columnas57 and SinTiposInstal also remove; only TiposTras56 keeps them in the
// version-2 table.
const QStringList kTiposUso = {"TipoUso1", "TipoUso2", "TipoUso3",     "tension1",
                               "tension2", "tension3", "ForzarMemoria"};
// These seven Memoria columns are removed from the version-2 file and are expected at ordinals 95
// to 101 after the upgrade.
const QStringList kNuevasMemoria = {"OtraMemoPor",  "OtraPtaTierra", "OtroPuntoConexion", "OtroTipoLGA",
                                    "OtroTipoAcom", "Recuadro",      "CircuitoGIF"};

// A CREATE TABLE statement of the shipped schema without the named columns.
QString sinColumnas(QString sql, const QStringList& quitar)
{
    // Works line by line, assuming each column definition is on its own line and begins with the
    // column name. Any line whose first word is in quitar is dropped.
    QStringList lineas = sql.split(QLatin1Char('\n'));
    QStringList out;
    for (const QString& l : std::as_const(lineas)) {
        const QString nombre = l.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!quitar.contains(nombre))
            out << l;
    }
    sql = out.join(QLatin1Char('\n'));
    // Dropping the last column leaves a comma before the closing parenthesis, which this removes:
    // "  a TEXT,\n  b TEXT\n)" without b becomes "  a TEXT\n)".
    sql.replace(QRegularExpression(QStringLiteral(",\\s*\\n\\)")), QStringLiteral("\n)"));
    return sql;
}

QSqlDatabase abrirDirecta(const QString& archivo, const QString& nombre)
{
    // The helper opens a separate connection under its own name, apart from the application's.
    // Callers keep the QSqlDatabase in an inner block so that every handle is gone before
    // removeDatabase(name).
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    db.setDatabaseName(archivo);
    if (!db.open())
        qFatal("no se abre %s", qPrintable(archivo));
    return db;
}

void ejecutar(QSqlDatabase& db, const QString& sql, const QVariantList& params = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    // Values are bound by position in list order; any failure ends the run, printing the statement
    // and the driver error.
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    if (!q.exec())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

void insertar(QSqlDatabase& db, const QString& tabla, const QVariantMap& fila)
{
    // One placeholder per map entry. QVariantMap keys() and values() come in the same sorted key
    // order, so each value lines up with its column.
    QStringList marcas;
    for (int i = 0; i < fila.size(); ++i)
        marcas << QStringLiteral("?");
    ejecutar(db,
             QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(tabla, fila.keys().join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
             fila.values());
}

// A database as version 2 wrote it, with three installations (one deleted
// before them, so the counter is ahead of the highest identifier), their
// buildings rows, memory, loads and circuits, a firm and an installer.
void crearBaseV2(const QString& archivo, Variante v)
{
    // A fresh connection name per call lets the helpers open the same file without clashing.
    const QString nombre = QUuid::createUuid().toString();
    {
        QSqlDatabase db = abrirDirecta(archivo, nombre);
        // These tables only exist from version 3 onward, so the old file is built without them.
        const QStringList nuevasTablas = {"LOCALIDAD",      "MUNICIPIO", "PROVINCIA",
                                          "SUMINISTRADORA", "CALLES",    "Usos"};
        // The shipped schema is replayed with changes. Statements other than CREATE TABLE run as
        // they are, except the TiposInstalacion one, and tables the old layout lacked are skipped.
        for (const QString& s : BaseDatos::sentenciasEsquema()) {
            const QString tabla = BaseDatos::tablaDeSentencia(s);
            if (nuevasTablas.contains(tabla))
                continue;
            if (!s.startsWith(QLatin1String("CREATE TABLE"))) {
                // The old TiposInstalacion had no index of its own.
                if (tabla == QLatin1String("TiposInstalacion"))
                    continue;
                ejecutar(db, s);
                continue;
            }
            if (tabla == QLatin1String("Instalaciones")) {
                // TiposTras56 keeps the seven use-type columns where the schema has them and only
                // removes the eleven new ones. The other variants remove both sets.
                QString sql = sinColumnas(s, v == Variante::TiposTras56 ? kNuevasInstalaciones
                                                                        : kNuevasInstalaciones + kTiposUso);
                // This variant also gets ForzarMemoriaKJ as the last column, added by rewriting
                // the final ")" and its optional semicolon.
                if (v == Variante::TiposTras56)
                    sql.replace(QRegularExpression(QStringLiteral("\\n\\)\\s*;?$")),
                                QStringLiteral(",\n  ForzarMemoriaKJ BOOLEAN\n);"));
                ejecutar(db, sql);
            } else if (tabla == QLatin1String("Memoria")) {
                ejecutar(db, sinColumnas(s, kNuevasMemoria));
            } else if (tabla == QLatin1String("Empresa")) {
                ejecutar(db, sinColumnas(s, {"FechaActualizacion", "UltimaActualizacion", "DireccionWeb"}));
            } else if (tabla == QLatin1String("Empleados")) {
                ejecutar(db, sinColumnas(s, {"Nif"}));
            } else if (tabla == QLatin1String("TiposInstalacion")) {
                if (v == Variante::SinTiposInstal)
                    continue;
                // The old table has a different shape and a single "ANTIGUA" row, which must be
                // gone after the upgrade.
                ejecutar(db,
                         QStringLiteral("CREATE TABLE TiposInstalacion (LETRAGRUPO TEXT, CODIGOTIPO TEXT, "
                                        "DESCRIPCION TEXT, NumeroTipo INTEGER)"));
                insertar(db, "TiposInstalacion",
                         {{"LETRAGRUPO", "A"},
                          {"CODIGOTIPO", "1"},
                          {"DESCRIPCION", "VIVIENDAS (ANTIGUA)"},
                          {"NumeroTipo", 1}});
            } else {
                ejecutar(db, s);
            }
        }
        // The firm and the employee lack the columns removed above, which the upgrade has to add.
        insertar(db, "Empresa",
                 {{"Nombre", "INSTALACIONES ARRIAGA"},
                  {"Apellido1", ""},
                  {"Apellido2", ""},
                  {"NumeroEmpresa", "48-1234"}});
        insertar(db, "Empleados",
                 {{"Nombre", "IÑAKI ZUBIZARRETA"},
                  {"numCarne", "B-1234"},
                  {"Telefono", "944000000"},
                  {"CatBasica", -1},
                  {"Activo", -1}});
        insertar(db, "Secciones", {{"Seccion", "1,5"}});
        // One holder name contains an apostrophe and another a comma, to test quoting through
        // export and upgrade.
        const QStringList titulares = {"MIKEL O'DONNELL", "ANE ETXEBERRIA", "TALLERES URIBE, S.L."};
        for (int n = 0; n < titulares.size(); ++n) {
            // Identifiers 2, 4 and 5 leave gaps, so nothing can assume consecutive keys.
            const int id = n == 0 ? 2 : n + 3; // 2, 4, 5
            QVariantMap inst = {{"idInstalacion", id},
                                {"NombreTitular", titulares.at(n)},
                                {"Domicilio", "KALE NAGUSIA"},
                                {"Nif", "12345678Z"},
                                {"Emplazamiento", QStringLiteral("GRAN VÍA %1").arg(n + 1)},
                                {"Portal", QString::number(10 + n)},
                                {"Piso", "3º"},
                                {"Superficie", "90"},
                                {"SumNormal", "5750"},
                                {"Resistencia", "12,5"},
                                {"LugarCertificado", "BILBAO"},
                                {"Territorio", "BIZKAIA"},
                                {"Instalador", 1},
                                {"tipo", "A 1"},
                                {"numerotipo", 1},
                                {"NumeroSubTipo", 1},
                                {"Fecha", "2004-03-15"},
                                {"RBT2002", -1},
                                {"Memoria", n == 2 ? 0 : -1},
                                {"Proyecto", n == 2 ? -1 : 0},
                                {"Tension230", -1},
                                {"Observaciones", "Línea 1\nLínea 2"},
                                {"CUPS", " "}};
            // Only this variant has the use-type columns to fill. ForzarMemoria is -1 just for the
            // third installation (id 5), which is checked after the upgrade.
            if (v == Variante::TiposTras56) {
                inst.insert("TipoUso1", "VIVIENDA");
                inst.insert("tension1", "2");
                inst.insert("ForzarMemoria", n == 2 ? -1 : 0);
                inst.insert("ForzarMemoriaKJ", -1);
            }
            insertar(db, "Instalaciones", inst);
            insertar(db, "Pisos",
                     {{"idInstalacion", id},
                      {"Idfila", 1},
                      {"Celda0", "BAJO"},
                      {"Celda13", "9,2"},
                      {"TipoUso", "LOCAL"},
                      {"Tension", "1"}});
            // The picture column holds raw bytes, including a zero byte, to check that binary data
            // comes through unchanged.
            insertar(db, "Memoria",
                     {{"idInstalacion", id},
                      {"Tension", "230"},
                      {"potencia", "5750"},
                      {"MemoPor", "INSTALADOR"},
                      {"Seccion", "10"},
                      {"Caida2V", "1,15"},
                      {"FechaMemoria", "2004-03-16"},
                      {"RealInstal", -1},
                      {"CircuitoJPG", QByteArray("\x00\xff\xd8JPG", 6)}});
            insertar(db, "Cargas",
                     {{"idinstalacion", id}, {"C1", "ALUMBRADO"}, {"C2", "1500"}, {"Total", "1500"}});
            // Two summary rows per installation, in blocks 1 and 2.
            for (int b = 1; b <= 2; ++b)
                insertar(db, "CuadroResumen",
                         {{"idInstalacion", id},
                          {"Bloque", b},
                          {"Pagina", 1},
                          {"Descripcion", "C1 ALUMBRADO"},
                          {"AlumFuer", "A"},
                          {"MonTri", "M"},
                          {"c1", "2300"},
                          {"c5", "1,5"},
                          {"C11", "1,02"}});
        }
        // The AUTOINCREMENT counter is set to 7 while the highest identifier is 5, so after the
        // upgrade a new installation must get 8, not 6.
        ejecutar(db, QStringLiteral("UPDATE sqlite_sequence SET seq=7 WHERE name='Instalaciones'"));
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}

// Every table of a file: its columns and its rows, as text.
QString volcado(const QString& archivo)
{
    // The dump holds the stored SQL of each schema object, ordered by type and name, then every
    // row of each table in rowid order with values joined by "|". Equal dumps mean equal schema
    // and data.
    const QString nombre = QUuid::createUuid().toString();
    QString out;
    {
        QSqlDatabase db = abrirDirecta(archivo, nombre);
        QSqlQuery t(db);
        t.exec(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY type, name"));
        QStringList tablas;
        while (t.next()) {
            out += t.value(1).toString() + QLatin1Char('\n');
            if (t.value(1).toString().startsWith(QLatin1String("CREATE TABLE")))
                tablas << t.value(0).toString();
        }
        for (const QString& tabla : std::as_const(tablas)) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabla));
            while (q.next()) {
                for (int i = 0; i < q.record().count(); ++i)
                    out += q.value(i).toString() + QLatin1Char('|');
                out += QLatin1Char('\n');
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return out;
}

// Column names of every table of a file, in ordinal order.
QMap<QString, QStringList> disposicion(const QString& archivo)
{
    const QString nombre = QUuid::createUuid().toString();
    QMap<QString, QStringList> out;
    {
        QSqlDatabase db = abrirDirecta(archivo, nombre);
        QSqlQuery t(db);
        // sqlite_sequence is left out, so the layout only covers the application's tables.
        t.exec(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name<>'sqlite_sequence'"));
        while (t.next()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(t.value(0).toString()));
            QStringList cols;
            while (q.next())
                cols << q.value(1).toString();
            out.insert(t.value(0).toString(), cols);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return out;
}

QVariant valorEn(const QString& archivo, const QString& sql)
{
    const QString nombre = QUuid::createUuid().toString();
    QVariant v;
    {
        QSqlDatabase db = abrirDirecta(archivo, nombre);
        QSqlQuery q(db);
        // The result is an invalid QVariant when the query fails or returns no row.
        if (q.exec(sql) && q.next())
            v = q.value(0);
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return v;
}

QJsonObject exportada(int id)
{
    QByteArray json;
    QString error;
    // A failed export only warns and yields an empty object, so the comparisons that follow report
    // the mismatch.
    if (!IntercambioInstalacion::exportar(Module1::ConexionBD(), id, &json, &error))
        qWarning("exportar %d: %s", id, qPrintable(error));
    return QJsonDocument::fromJson(json).object();
}

// Every value of before is in after, unchanged; what after adds is empty.
void compararExportadas(const QJsonValue& antes, const QJsonValue& despues, const QString& donde)
{
    // The recursion walks only the keys present in antes, so keys found only in despues pass
    // unchecked here. Arrays must match in length, and leaf values must be equal; donde records
    // the path to the first difference.
    if (antes.isObject()) {
        QVERIFY2(despues.isObject(), qPrintable(donde));
        const QJsonObject a = antes.toObject(), d = despues.toObject();
        for (auto it = a.begin(); it != a.end(); ++it)
            compararExportadas(it.value(), d.value(it.key()), donde + QLatin1Char('.') + it.key());
        return;
    }
    if (antes.isArray()) {
        QVERIFY2(despues.isArray() && despues.toArray().size() == antes.toArray().size(), qPrintable(donde));
        for (int i = 0; i < antes.toArray().size(); ++i)
            compararExportadas(antes.toArray().at(i), despues.toArray().at(i), donde + QString::number(i));
        return;
    }
    QVERIFY2(antes == despues, qPrintable(donde + QStringLiteral(": ") + antes.toVariant().toString() +
                                          QStringLiteral(" != ") + despues.toVariant().toString()));
}

QByteArray contenido(const QString& archivo)
{
    QFile f(archivo);
    // A file that cannot be opened reads as an empty array.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void marcarVersiones(const QString& v2, const QString& v3)
{
    // A null string leaves that version value untouched, so passing QString() means no value is
    // written.
    if (!v2.isNull())
        Ajustes::guardar(kAplicacionV2, kSeccionVersion, kClaveVersion, v2);
    if (!v3.isNull())
        Ajustes::guardar(kAplicacionV3, kSeccionVersion, kClaveVersion, v3);
}

QString marcaV3()
{
    return Ajustes::leer(kAplicacionV3, kSeccionVersion, kClaveVersion);
}

// Replaces the data root's database with a version-2 one; returns the
// column layout of the new database it replaced.
QMap<QString, QStringList> ponerBaseV2(Variante v)
{
    // The application's state is released first; the current layout is then read, giving what a
    // correct upgrade must produce, and the file is rebuilt as version 2.
    Module1::LiberarEstado();
    const QString archivo = Rutas::archivoBaseDatos();
    const QMap<QString, QStringList> nueva = disposicion(archivo);
    QFile::remove(archivo);
    crearBaseV2(archivo, v);
    return nueva;
}

} // namespace

Q_DECLARE_METATYPE(Variante)

class TestActualizarV3 : public QObject {
    Q_OBJECT
private slots:
    void actualiza_data()
    {
        QTest::addColumn<Variante>("variante");
        QTest::newRow("Instalaciones de 57 columnas") << Variante::Columnas57;
        QTest::newRow("tipos de uso tras la columna 56") << Variante::TiposTras56;
        QTest::newRow("sin TiposInstalacion") << Variante::SinTiposInstal;
    }

    void actualiza()
    {
        QFETCH(Variante, variante);
        Entorno e;
        const QString archivo = Rutas::archivoBaseDatos();
        const QMap<QString, QStringList> nueva = ponerBaseV2(variante);
        const QByteArray original = contenido(archivo);
        const QVector<int> ids = {2, 4, 5};
        QMap<int, QJsonObject> antes;
        // The state before the upgrade is taken through the same export that is used afterwards.
        for (int id : ids) {
            QJsonObject o = exportada(id);
            // The old column that the upgrade removes.
            QJsonObject inst = o.value("Instalaciones").toObject();
            // ForzarMemoriaKJ is dropped from the expectation because the upgrade removes that
            // column.
            inst.remove("ForzarMemoriaKJ");
            o.insert("Instalaciones", inst);
            antes.insert(id, o);
        }
        QCOMPARE(antes.value(2).value("Instalaciones").toObject().value("NombreTitular").toString(),
                 QStringLiteral("MIKEL O'DONNELL"));
        Module1::LiberarEstado();

        // Only the version-2 value is set and the version-3 one stays absent, which is the state
        // that triggers the upgrade.
        marcarVersiones(kVersionV2, QString());
        QString error;
        QVERIFY2(Module1::IniciarEstado(&error, true), qPrintable(error));
        QCOMPARE(ultimaComprobacionVersion().estado, ComprobacionVersion::Estado::Actualizada);
        QCOMPARE(marcaV3(), kVersionV3);
        // If a message was shown, its text becomes the failure message.
        QVERIFY2(e.avisos.vistos.isEmpty(), e.avisos.ultimo() ? qPrintable(e.avisos.ultimo()->texto) : "");
        QCOMPARE(e.registro(), QString());

        // Exactly the tables and columns, in order, of a new database.
        Module1::LiberarEstado();
        const QMap<QString, QStringList> actualizada = disposicion(archivo);
        // Same table names, then the same columns in the same order for each table.
        QCOMPARE(actualizada.keys(), nueva.keys());
        for (auto it = nueva.cbegin(); it != nueva.cend(); ++it)
            QCOMPARE(actualizada.value(it.key()), it.value());
        QCOMPARE(actualizada.value("Instalaciones").mid(57, 11), kNuevasInstalaciones);
        QCOMPARE(actualizada.value("Memoria").mid(95, 7), kNuevasMemoria);

        // The copy of the version-2 file, byte for byte.
        QCOMPARE(contenido(archivoCopiaV2()), original);

        // New reference tables as shipped; the firm's update columns filled.
        for (const QString& t : tablasReferenciaV3())
            QCOMPARE(valorEn(archivo, "SELECT count(*) FROM " + t),
                     valorEn(archivoReferenciaV3(), "SELECT count(*) FROM " + t));
        // The old single-row TiposInstalacion is replaced by the full table, and the "ANTIGUA" row
        // is gone.
        QVERIFY(valorEn(archivo, "SELECT count(*) FROM TiposInstalacion").toInt() > 1);
        QCOMPARE(valorEn(archivo, "SELECT count(*) FROM TiposInstalacion WHERE DESCRIPCION LIKE '%ANTIGUA%'")
                     .toInt(),
                 0);
        // With ||, a single NULL makes the whole string NULL, so this one comparison proves that
        // all three new firm columns were filled.
        QCOMPARE(valorEn(archivo, "SELECT Nombre||'|'||FechaActualizacion||'|'||UltimaActualizacion||'|'||"
                                  "DireccionWeb FROM Empresa")
                     .toString(),
                 QStringLiteral("INSTALACIONES ARRIAGA|2005-12-01|00000|") + kDireccionTramitacion);
        QVERIFY(kDireccionTramitacion.endsWith(QLatin1String("/o35/o35RespTramitadoraServlet")));
        // Nif is added to Empleados but left NULL, which ifnull shows as "nulo".
        QCOMPARE(valorEn(archivo, "SELECT Nombre||'|'||numCarne||'|'||ifnull(Nif,'nulo') FROM Empleados")
                     .toString(),
                 QStringLiteral("IÑAKI ZUBIZARRETA|B-1234|nulo"));

        // Every stored installation reads as before; the new columns are empty.
        for (int id : ids) {
            const QJsonObject despues = exportada(id);
            compararExportadas(antes.value(id), despues, QStringLiteral("instalación %1").arg(id));
            const QJsonObject inst = despues.value("Instalaciones").toObject();
            for (const QString& c : kNuevasInstalaciones)
                QVERIFY2(inst.value(c).isNull(), qPrintable(c));
            // Only in TiposTras56 was ForzarMemoria stored, as -1 for id 5. Everywhere else it
            // reads 0.
            QCOMPARE(inst.value("ForzarMemoria").toInt(),
                     variante == Variante::TiposTras56 && id == 5 ? -1 : 0);
            QVERIFY(!inst.contains("ForzarMemoriaKJ"));
        }
        // The counter of identifiers goes on from where version 2 left it.
        Registros r;
        // "WHERE 0" opens an empty recordset that is used only to add a row.
        QVERIFY(
            conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT * FROM Instalaciones WHERE 0"), true));
        r.AddNew();
        r.establecer(QStringLiteral("NombreTitular"), QStringLiteral("NUEVA"));
        QVERIFY(r.Update());
        // The new key continues the stored counter of 7, not the highest identifier of 5.
        QCOMPARE(r.claveActual(), qint64(8));

        // The next start leaves everything alone.
        Module1::LiberarEstado();
        // The dump is taken with the state released; a second start must report SinCambios and
        // leave the file identical.
        const QString volcadoHecho = volcado(archivo);
        QVERIFY(Module1::IniciarEstado(&error, true));
        QCOMPARE(ultimaComprobacionVersion().estado, ComprobacionVersion::Estado::SinCambios);
        Module1::LiberarEstado();
        QCOMPARE(volcado(archivo), volcadoHecho);
    }

    // An installation with a stored diagram (its pictures, and the
    // title-block flag in Memoria.Recuadro, which the upgrade adds as
    // "Byte") goes out and comes back exactly, on a new database and on an
    // upgraded one.
    void recuadroIdaYVuelta_data()
    {
        QTest::addColumn<bool>("actualizada");
        QTest::newRow("base nueva") << false;
        QTest::newRow("base actualizada") << true;
    }
    void recuadroIdaYVuelta()
    {
        QFETCH(bool, actualizada);
        Entorno e;
        const int id = 2;
        if (actualizada) {
            ponerBaseV2(Variante::Columnas57);
            marcarVersiones(kVersionV2, QString());
            QString error;
            QVERIFY2(Module1::IniciarEstado(&error, true), qPrintable(error));
            QCOMPARE(ultimaComprobacionVersion().estado, ComprobacionVersion::Estado::Actualizada);
            QSqlQuery tipo(Module1::ConexionBD().db());
            // On the upgraded database the added column Recuadro has the declared type "Byte".
            QVERIFY(tipo.exec(QStringLiteral("SELECT type FROM pragma_table_info('Memoria') WHERE name = "
                                             "'Recuadro'")) &&
                    tipo.next());
            QCOMPARE(tipo.value(0).toString(), QStringLiteral("Byte"));
        } else {
            // On a new database, installation 2 is inserted directly.
            valorSql(
                QStringLiteral("INSERT INTO Instalaciones (idInstalacion, Emplazamiento) VALUES (2, 'X')"));
        }
        // What storing a diagram writes into the memory row.
        const QByteArray imagen = QByteArray("BM") + QByteArray(600, '\x7f');
        // The Memoria row is inserted only when missing, because the upgraded database already has
        // one for id 2; the identifier is bound twice.
        valorSql(
            QStringLiteral("INSERT INTO Memoria (idInstalacion) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM "
                           "Memoria WHERE idInstalacion = ?)"),
            {id, id});
        QVERIFY(
            ejecutarSql(Module1::ConexionBD(),
                        QStringLiteral("UPDATE Memoria SET Recuadro = ?, CircuitoJPG = ?, CircuitoGIF = ? "
                                       "WHERE idInstalacion = ?"),
                        {1, imagen, imagen, id}));
        QString error;

        QByteArray json;
        QVERIFY2(IntercambioInstalacion::exportar(Module1::ConexionBD(), id, &json, &error),
                 qPrintable(error));
        int nuevo = 0;
        // Import creates a separate installation, whose identifier must be new.
        QVERIFY2(IntercambioInstalacion::importar(Module1::ConexionBD(), json, &nuevo, &error),
                 qPrintable(error));
        QVERIFY(nuevo > 0 && nuevo != id);
        const QJsonObject antes = exportada(id), despues = exportada(nuevo);
        QCOMPARE(despues.value("Memoria").toObject().value("Recuadro").toInt(), 1);
        // The memory row whole, pictures included, but for its installation.
        QJsonObject a = antes.value("Memoria").toObject(), b = despues.value("Memoria").toObject();
        // The copied memory row must point to the new installation; apart from that key it must
        // match field for field.
        QCOMPARE(b.value("idInstalacion").toInt(), nuevo);
        a.remove("idInstalacion");
        b.remove("idInstalacion");
        QCOMPARE(b, a);
    }

    void soloUnaBaseVersion2_data()
    {
        QTest::addColumn<QString>("v2");
        QTest::addColumn<QString>("v3");
        QTest::addColumn<bool>("actualiza");
        // Only a version-2 value of exactly "2.0.0", together with a version-3 value that is
        // absent or older than "3.0.0" (such as "2.9"), leads to an upgrade.
        QTest::newRow("2.0.0 sin marca") << "2.0.0" << QString() << true;
        QTest::newRow("2.0.0 con 2.9") << "2.0.0"
                                       << "2.9" << true;
        QTest::newRow("2.0.0 con 3.0.0") << "2.0.0"
                                         << "3.0.0" << false;
        QTest::newRow("2.0.0 con 3.5") << "2.0.0"
                                       << "3.5" << false;
        // No values at all, a different version-2 value, or one with a trailing blank leave the
        // database alone.
        QTest::newRow("sin valores") << QString() << QString() << false;
        QTest::newRow("2.0.1") << "2.0.1" << QString() << false;
        QTest::newRow("2.0.0 con blanco") << "2.0.0 " << QString() << false;
    }

    void soloUnaBaseVersion2()
    {
        QFETCH(QString, v2);
        QFETCH(QString, v3);
        QFETCH(bool, actualiza);
        Entorno e;
        ponerBaseV2(Variante::Columnas57);
        const QString archivo = Rutas::archivoBaseDatos();
        const QString antes = volcado(archivo);
        marcarVersiones(v2, v3);
        QString error;
        QVERIFY(Module1::IniciarEstado(&error, true));
        Module1::LiberarEstado();
        QCOMPARE(ultimaComprobacionVersion().estado, actualiza ? ComprobacionVersion::Estado::Actualizada
                                                               : ComprobacionVersion::Estado::SinCambios);
        // The version-3 value is written only when the upgrade runs; otherwise the given v3 stays
        // as it was.
        QCOMPARE(marcaV3(), actualiza ? kVersionV3 : v3);
        // The dump changes if and only if the upgrade ran, and the copy of the old file exists
        // only in that case.
        QCOMPARE(volcado(archivo) == antes, !actualiza);
        QCOMPARE(QFile::exists(archivoCopiaV2()), actualiza);
    }

    // A failure leaves the database as it was and usable, the mark unwritten;
    // the next run starts cleanly. The copy of the old file is kept once.
    void fallaSinTocarNada()
    {
        Entorno e;
        ponerBaseV2(Variante::Columnas57);
        const QString archivo = Rutas::archivoBaseDatos();
        const QString antes = volcado(archivo);
        marcarVersiones(kVersionV2, QString());
        // Removing the shipped reference database is what makes the upgrade fail here.
        QVERIFY(QFile::remove(archivoReferenciaV3()));

        // The check is called directly so that its result can be inspected.
        const ComprobacionVersion r = ComprobarVersionV3(Module1::ConexionBD(), true);
        QCOMPARE(r.estado, ComprobacionVersion::Estado::Fallida);
        // The message names the missing reference file.
        QVERIFY2(r.mensaje.contains(QLatin1String("VoltrixV3.mdb")), qPrintable(r.mensaje));
        QCOMPARE(marcaV3(), QString());
        QCOMPARE(e.avisos.vistos.size(), 1);
        QVERIFY(e.avisos.vistos.first().texto.contains(QLatin1String("No se encuentra el archivo")));
        const QString log = e.registro();
        QVERIFY(log.contains(QLatin1String("Module1")) && log.contains(QLatin1String("ActualizarV3")));
        // The log entry names the module and the procedure, and contains 110.
        QVERIFY(log.contains(QLatin1String("110")));
        // Still usable, and unchanged.
        QCOMPARE(valorSql(QStringLiteral("SELECT NombreTitular FROM Instalaciones WHERE idInstalacion=2"))
                     .toString(),
                 QStringLiteral("MIKEL O'DONNELL"));
        Module1::LiberarEstado();
        QCOMPARE(volcado(archivo), antes);
        // The copy of the version-2 file is made even though the upgrade then fails.
        QVERIFY(QFile::exists(archivoCopiaV2()));

        // Once the file is back the next start upgrades, and the copy made
        // before is not overwritten.
        QFile copia(archivoCopiaV2());
        QVERIFY(copia.open(QIODevice::WriteOnly));
        // Known content is written into the copy to show that a later successful upgrade does not
        // replace it.
        copia.write("copia anterior");
        copia.close();
        e.avisos.limpiar();
        QString error;
        QVERIFY(Module1::IniciarEstado(&error, true)); // puts VoltrixV3.mdb back
        QCOMPARE(ultimaComprobacionVersion().estado, ComprobacionVersion::Estado::Actualizada);
        QCOMPARE(marcaV3(), kVersionV3);
        QVERIFY(e.avisos.vistos.isEmpty());
        QCOMPARE(contenido(archivoCopiaV2()), QByteArray("copia anterior"));
        // The new reference tables receive as many rows as the shipped file holds.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM LOCALIDAD")).toInt(),
                 valorEn(archivoReferenciaV3(), QStringLiteral("SELECT count(*) FROM LOCALIDAD")).toInt());
    }

    // Any error other than a missing table stops at once: here a database
    // whose firm row already has the first new column.
    void otroErrorDetieneLaActualizacion()
    {
        Entorno e;
        ponerBaseV2(Variante::Columnas57);
        const QString archivo = Rutas::archivoBaseDatos();
        {
            const QString n = QUuid::createUuid().toString();
            {
                QSqlDatabase db = abrirDirecta(archivo, n);
                // The firm table already has the first column that the upgrade adds, so the
                // upgrade's own addition of it fails.
                ejecutar(db, QStringLiteral("ALTER TABLE Empresa ADD COLUMN FechaActualizacion DATE"));
                db.close();
            }
            QSqlDatabase::removeDatabase(n);
        }
        const QString antes = volcado(archivo);
        marcarVersiones(kVersionV2, QString());
        QString error;
        QVERIFY(Module1::IniciarEstado(&error, true)); // start-up goes on
        QCOMPARE(ultimaComprobacionVersion().estado, ComprobacionVersion::Estado::Fallida);
        QCOMPARE(marcaV3(), QString());
        QStringList textos;
        // All message texts are collected to explain a failure if more than one was shown.
        for (const auto& a : e.avisos.vistos)
            textos << a.texto;
        QVERIFY2(e.avisos.vistos.size() == 1, qPrintable(textos.join(QLatin1String(" | "))));
        QVERIFY(e.avisos.vistos.first().texto.contains(QLatin1String("FechaActualizacion")));
        Module1::LiberarEstado();
        // The failed upgrade leaves the file exactly as it was.
        QCOMPARE(volcado(archivo), antes);
    }

    // A view and a trigger on each table the upgrade rebuilds: the upgrade
    // sets them aside and makes them again on the new tables, or, when one
    // no longer fits the new tables, changes nothing and says which.
    void vistasYDisparadores_data()
    {
        QTest::addColumn<QString>("roto"); // the object that no longer works, "" for none
        QTest::newRow("se vuelven a crear") << QString();
        QTest::newRow("vista sobre ForzarMemoriaKJ") << QStringLiteral("VistaInstalaciones");
        QTest::newRow("disparador sobre ForzarMemoriaKJ") << QStringLiteral("AltaInstalacion");
    }

    void vistasYDisparadores()
    {
        QFETCH(QString, roto);
        const bool reponibles = roto.isEmpty();
        Entorno e;
        // This variant has ForzarMemoriaKJ, which the upgrade removes, so a view or trigger that
        // uses it cannot be made again.
        ponerBaseV2(Variante::TiposTras56);
        const QString archivo = Rutas::archivoBaseDatos();
        {
            const QString n = QUuid::createUuid().toString();
            {
                QSqlDatabase db = abrirDirecta(archivo, n);
                // The triggers write into Auditoria, so it shows which of them fired and in what
                // order.
                ejecutar(db, QStringLiteral("CREATE TABLE Auditoria (Que TEXT)"));
                ejecutar(
                    db,
                    QStringLiteral("CREATE VIEW VistaInstalaciones AS SELECT idInstalacion, NombreTitular%1 "
                                   "FROM Instalaciones")
                        .arg(roto == QLatin1String("VistaInstalaciones") ? QStringLiteral(", ForzarMemoriaKJ")
                                                                         : QString()));
                ejecutar(db, QStringLiteral(
                                 "CREATE TRIGGER AltaInstalacion AFTER INSERT ON Instalaciones BEGIN "
                                 "INSERT INTO Auditoria VALUES ('instalacion ' || NEW.NombreTitular%1); END")
                                 .arg(roto == QLatin1String("AltaInstalacion")
                                          ? QStringLiteral(" || NEW.ForzarMemoriaKJ")
                                          : QString()));
                ejecutar(db, QStringLiteral("CREATE VIEW VistaEmpleados AS SELECT Nombre FROM Empleados"));
                ejecutar(db, QStringLiteral("CREATE TRIGGER AltaEmpleado AFTER INSERT ON Empleados BEGIN "
                                            "INSERT INTO Auditoria VALUES ('empleado ' || NEW.Nombre); END"));
                db.close();
            }
            QSqlDatabase::removeDatabase(n);
        }
        const QString antes = volcado(archivo);
        const int instalaciones =
            valorEn(archivo, QStringLiteral("SELECT count(*) FROM Instalaciones")).toInt();
        marcarVersiones(kVersionV2, QString());
        QString error;
        QVERIFY(Module1::IniciarEstado(&error, true));
        if (!reponibles) {
            // Refused whole, naming what no longer works; the original and
            // its copy as they were.
            QCOMPARE(ultimaComprobacionVersion().estado, ComprobacionVersion::Estado::Fallida);
            QVERIFY2(ultimaComprobacionVersion().mensaje.contains(roto + QLatin1String(" ya no funciona")),
                     qPrintable(ultimaComprobacionVersion().mensaje));
            QCOMPARE(e.avisos.vistos.size(), 1);
            QCOMPARE(marcaV3(), QString());
            Module1::LiberarEstado();
            QCOMPARE(volcado(archivo), antes);
            // On refusal, the copy of the old file matches the original too.
            QCOMPARE(volcado(archivoCopiaV2()), antes);
            return;
        }
        QCOMPARE(ultimaComprobacionVersion().estado, ComprobacionVersion::Estado::Actualizada);
        QCOMPARE(marcaV3(), kVersionV3);
        QVERIFY(e.avisos.vistos.isEmpty());
        Module1::LiberarEstado();
        // No table left under a working name; the rebuilt tables in the new order.
        QCOMPARE(
            valorEn(archivo, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE '%\\_v3%' "
                                            "ESCAPE '\\'"))
                .toInt(),
            0);
        QCOMPARE(disposicion(archivo).value("Instalaciones").mid(57, 11), kNuevasInstalaciones);
        // The recreated view sees every installation.
        QCOMPARE(valorEn(archivo, QStringLiteral("SELECT count(*) FROM VistaInstalaciones")).toInt(),
                 instalaciones);
        QCOMPARE(valorEn(archivo, QStringLiteral("SELECT count(*) FROM VistaEmpleados")).toInt(), 1);
        // The triggers work on the new tables.
        const QString n = QUuid::createUuid().toString();
        {
            QSqlDatabase db = abrirDirecta(archivo, n);
            // These plain inserts must fire both recreated triggers, in the order of the inserts.
            ejecutar(db, QStringLiteral("INSERT INTO Instalaciones (NombreTitular) VALUES ('NUEVA')"));
            ejecutar(db, QStringLiteral("INSERT INTO Empleados (Nombre) VALUES ('ANE')"));
            db.close();
        }
        QSqlDatabase::removeDatabase(n);
        QCOMPARE(valorEn(archivo, QStringLiteral("SELECT group_concat(Que, '|') FROM Auditoria")).toString(),
                 QStringLiteral("instalacion NUEVA|empleado ANE"));
    }

    // The settings store cannot take the version-3 mark: the upgrade says
    // so; the next start sees from the database itself that it is done and
    // neither upgrades again nor fails.
    void marcaQueNoSePuedeEscribir()
    {
        Entorno e;
        ponerBaseV2(Variante::Columnas57);
        marcarVersiones(kVersionV2, QString());
        // fileName gives the path of the version-3 settings file.
        const QString ajustesV3 = QSettings(QStringLiteral("Voltrix"), kAplicacionV3).fileName();
        QFile::remove(ajustesV3);
        QVERIFY(QDir().mkpath(ajustesV3)); // a folder where the file should go: no one can write it
        QString error;
        QVERIFY(Module1::IniciarEstado(&error, true));
        // The upgrade still counts as done; only the mark is missing, and the message says so.
        QCOMPARE(ultimaComprobacionVersion().estado, ComprobacionVersion::Estado::Actualizada);
        QVERIFY2(ultimaComprobacionVersion().mensaje.contains(
                     QLatin1String("no se ha podido anotar en los ajustes")),
                 qPrintable(ultimaComprobacionVersion().mensaje));
        QCOMPARE(e.avisos.vistos.size(), 1);
        // The one warning shows the settings path with native separators.
        QVERIFY(e.avisos.vistos.first().texto.contains(QDir::toNativeSeparators(ajustesV3)));
        QCOMPARE(marcaV3(), QString());
        Module1::LiberarEstado();
        const QString hecho = volcado(Rutas::archivoBaseDatos());

        e.avisos.limpiar();
        // With the mark still absent, the second start decides from the database itself that
        // nothing is left to do.
        QVERIFY(Module1::IniciarEstado(&error, true));
        QCOMPARE(ultimaComprobacionVersion().estado, ComprobacionVersion::Estado::SinCambios);
        QVERIFY(e.avisos.vistos.isEmpty());
        Module1::LiberarEstado();
        QCOMPARE(volcado(Rutas::archivoBaseDatos()), hecho);

        // Once the store can be written, the mark is put right.
        QVERIFY(QDir(ajustesV3).removeRecursively());
        QVERIFY(Module1::IniciarEstado(&error, true));
        QCOMPARE(marcaV3(), kVersionV3);
        Module1::LiberarEstado();
    }

    // voltrix-cli init runs the same check and says what it did; the
    // upgraded installations export.
    void desdeLaLineaDeOrdenes()
    {
        Entorno e;
        ponerBaseV2(Variante::Columnas57);
        marcarVersiones(kVersionV2, QString());
        // The tool is the executable named by the VOLTRIX_CLI environment variable. It runs over
        // the same application folder with settings in a folder of the test's own, and the
        // returned pointer keeps the process alive until its output has been read.
        auto lanzar = [&](const QStringList& args) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(
                entornoCli(Rutas::carpetaAplicacion(), e.carpetaTemporal() + QStringLiteral("/ajustes")));
            p->start(qEnvironmentVariable("VOLTRIX_CLI"), args);
            p->waitForFinished(60000);
            return p;
        };
        auto init = lanzar({QStringLiteral("init")});
        QCOMPARE(init->exitCode(), 0);
        // The first init reports the upgrade on standard error.
        QVERIFY(QString::fromUtf8(init->readAllStandardError()).contains(QLatin1String("se ha actualizado")));
        QCOMPARE(marcaV3(), kVersionV3);
        auto exp = lanzar({QStringLiteral("exportar"), QStringLiteral("2")});
        QCOMPARE(exp->exitCode(), 0);
        // The export JSON arrives on standard output and includes the new CODPROVTIT column.
        const QJsonObject o = QJsonDocument::fromJson(exp->readAllStandardOutput()).object();
        QCOMPARE(o.value("Instalaciones").toObject().value("NombreTitular").toString(),
                 QStringLiteral("MIKEL O'DONNELL"));
        QVERIFY(o.value("Instalaciones").toObject().contains("CODPROVTIT"));
        // A second init has nothing to do and says nothing about it.
        auto otra = lanzar({QStringLiteral("init")});
        QCOMPARE(otra->exitCode(), 0);
        // A second init writes nothing to standard error.
        QCOMPARE(QString::fromUtf8(otra->readAllStandardError()), QString());
    }
};

// GUILESS_MAIN runs the tests on QCoreApplication, since no widget is created.
QTEST_GUILESS_MAIN(TestActualizarV3)
#include "tst_actualizarv3.moc"
