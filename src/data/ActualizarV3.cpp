#include "data/ActualizarV3.h"

#include "data/Ajustes.h"
#include "data/BaseDatos.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/Disco.h"
#include "data/ErrorBT.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>

namespace {

// Unspecified error (a file that cannot be opened or copied).
constexpr qint32 kErrorGeneral = -2147467259;

ComprobacionVersion ultima;
ErrorBT ultimoError;

QString entreComillas(const QString& nombre)
{
    QString n = nombre;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// The statements of the shipped schema for one table: its CREATE TABLE first,
// then its indexes.
QStringList sentenciasDeTabla(const QString& tabla)
{
    QStringList tablaSql, indices;
    for (const QString& s : BaseDatos::sentenciasEsquema()) {
        if (BaseDatos::tablaDeSentencia(s).compare(tabla, Qt::CaseInsensitive) != 0)
            continue;
        if (s.contains(QRegularExpression(QStringLiteral("^\\s*CREATE\\s+TABLE"),
                                          QRegularExpression::CaseInsensitiveOption)))
            tablaSql << s;
        else
            indices << s;
    }
    return tablaSql + indices;
}

// The tables of the shipped schema, in its order.
QStringList tablasEsquema()
{
    QStringList out;
    for (const QString& s : BaseDatos::sentenciasEsquema()) {
        if (s.contains(QRegularExpression(QStringLiteral("^\\s*CREATE\\s+TABLE"),
                                          QRegularExpression::CaseInsensitiveOption)))
            out << BaseDatos::tablaDeSentencia(s);
    }
    return out;
}

struct Columna {
    QString nombre;
    QString tipo;
    bool noNulo = false;
    QVariant defecto; // the default's SQL text, null when none
};

// One run of the upgrade on one connection, inside its transaction.
class Actualizacion {
public:
    explicit Actualizacion(Conexion& c) : m_con(c) {}

    int paso = 0;
    ErrorBT error;

    QString motivo(const QSqlError& e) { return Dialecto::error(m_con.motor(), e).descripcion; }

    // Runs one statement; any error fails the upgrade.
    bool ejecutar(const QString& sql, const QVariantList& params = {})
    {
        QSqlQuery q(m_con.db());
        q.setForwardOnly(true);
        bool ok = q.prepare(sql);
        if (ok) {
            for (int i = 0; i < params.size(); ++i)
                q.bindValue(i, params.at(i));
            ok = q.exec();
        }
        if (ok)
            return true;
        fallar(q.lastError());
        // The statement is ours: it says what the upgrade was doing.
        error.descripcion = QCoreApplication::translate("ActualizarV3", "No se ha podido ejecutar «%1»: %2")
                                .arg(sql, error.descripcion);
        return false;
    }

    // Runs one statement on a table an old database may lack: a missing
    // table is passed over (the database is asked, its error text never
    // read); any error of a table that is there fails the upgrade.
    bool ejecutarSiExiste(const QString& tabla, const QString& sql, const QVariantList& params = {})
    {
        const std::optional<bool> hay = existe(m_con, QStringLiteral("table"), tabla);
        if (!hay)
            return false;
        return !*hay || ejecutar(sql, params);
    }

    // Whether the database of c holds an object of that type and name; an
    // error when it cannot be asked.
    std::optional<bool> existe(Conexion& c, const QString& tipo, const QString& nombre)
    {
        QSqlQuery q(c.db());
        q.prepare(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type=? AND name=? COLLATE NOCASE"));
        q.addBindValue(tipo);
        q.addBindValue(nombre);
        if (!q.exec() || !q.next()) {
            fallar(q.lastError());
            return std::nullopt;
        }
        return q.value(0).toInt() > 0;
    }

    // Views and triggers of the old database, in the order they were made.
    // They are set aside while tables are rebuilt (a view naming a table
    // makes its rename fail) and made again afterwards.
    struct Objeto {
        QString tipo, nombre, sql;
    };
    QVector<Objeto> apartados;

    bool apartarVistasYDisparadores()
    {
        QSqlQuery q(m_con.db());
        if (!q.exec(
                QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('view','trigger') "
                               "AND sql IS NOT NULL ORDER BY type DESC, rowid")))
            return fallar(q.lastError());
        while (q.next())
            apartados.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
        if (q.lastError().isValid())
            return fallar(q.lastError());
        q.finish();
        // Triggers first: one may name a view.
        for (int i = apartados.size() - 1; i >= 0; --i) {
            const Objeto& o = apartados.at(i);
            if (!ejecutar(QStringLiteral("DROP %1 IF EXISTS %2")
                              .arg(o.tipo == QLatin1String("view") ? QStringLiteral("VIEW")
                                                                   : QStringLiteral("TRIGGER"),
                                   entreComillas(o.nombre))))
                return false;
        }
        return true;
    }

    bool reponerVistasYDisparadores()
    {
        for (const Objeto& o : std::as_const(apartados)) {
            QSqlQuery q(m_con.db());
            if (!q.exec(o.sql)) {
                const bool vista = o.tipo == QLatin1String("view");
                return fallar(
                    (vista ? QCoreApplication::translate(
                                 "ActualizarV3", "No se puede volver a crear la vista %1 de la base de "
                                                 "datos con las tablas actualizadas: %2")
                           : QCoreApplication::translate(
                                 "ActualizarV3", "No se puede volver a crear el disparador %1 de la base "
                                                 "de datos con las tablas actualizadas: %2"))
                        .arg(o.nombre, motivo(q.lastError())));
            }
        }
        // Made again is not yet working: a view over a column that went
        // fails only when read, a trigger only when its statement is
        // compiled. Each view is read once; each trigger's table gets a
        // delete, a change and an insert of no row, which compile it.
        for (const Objeto& o : std::as_const(apartados)) {
            QString fallo;
            if (o.tipo == QLatin1String("view")) {
                QSqlQuery q(m_con.db());
                q.setForwardOnly(true);
                if (!q.exec(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(entreComillas(o.nombre))))
                    fallo = motivo(q.lastError());
                else
                    q.next();
                if (fallo.isEmpty() && q.lastError().isValid())
                    fallo = motivo(q.lastError());
            } else {
                fallo = probarDisparador(o.nombre);
            }
            if (!fallo.isEmpty())
                return fallar(
                    (o.tipo == QLatin1String("view")
                         ? QCoreApplication::translate(
                               "ActualizarV3", "La vista %1 ya no funciona con las tablas actualizadas: %2")
                         : QCoreApplication::translate(
                               "ActualizarV3",
                               "El disparador %1 ya no funciona con las tablas actualizadas: %2"))
                        .arg(o.nombre, fallo));
        }
        return true;
    }

    // The error of the statements that fire a trigger, on no row; empty
    // when they compile and run.
    QString probarDisparador(const QString& nombre)
    {
        QSqlQuery q(m_con.db());
        q.prepare(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type='trigger' AND name=?"));
        q.addBindValue(nombre);
        if (!q.exec() || !q.next())
            return q.lastError().isValid() ? motivo(q.lastError())
                                           : QCoreApplication::translate("ActualizarV3", "no se encuentra");
        const QString tabla = q.value(0).toString();
        q.finish();
        QStringList iguales;
        for (const Columna& c : columnas(tabla))
            iguales << QStringLiteral("%1=%1").arg(entreComillas(c.nombre));
        QStringList pruebas = {
            QStringLiteral("DELETE FROM %1 WHERE 0").arg(entreComillas(tabla)),
            QStringLiteral("INSERT INTO %1 SELECT * FROM %1 WHERE 0").arg(entreComillas(tabla))};
        if (!iguales.isEmpty())
            pruebas << QStringLiteral("UPDATE %1 SET %2 WHERE 0")
                           .arg(entreComillas(tabla), iguales.join(QLatin1Char(',')));
        for (const QString& sql : std::as_const(pruebas)) {
            QSqlQuery p(m_con.db());
            if (!p.exec(sql))
                return motivo(p.lastError());
        }
        return {};
    }

    bool fallar(const QSqlError& e)
    {
        // In Spanish, a full disk said as such; the engine's words go to the
        // error log.
        error = Dialecto::error(m_con.motor(), e);
        if (error.numero == -1)
            error.numero = kErrorGeneral;
        return false;
    }

    bool fallar(const QString& descripcion, qint32 numero = kErrorGeneral)
    {
        error = {numero, descripcion};
        return false;
    }

    // Columns of a table in ordinal order (empty when it does not exist).
    QVector<Columna> columnas(const QString& tabla) const
    {
        QVector<Columna> out;
        QSqlQuery q(m_con.db());
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(entreComillas(tabla))))
            return out;
        while (q.next())
            out.append({q.value(1).toString(), q.value(2).toString(), q.value(3).toInt() != 0, q.value(4)});
        return out;
    }

    bool existeTabla(const QString& tabla)
    {
        return existe(m_con, QStringLiteral("table"), tabla).value_or(true);
    }

    // Copies a reference table of the version-3 file: created as a new
    // database has it, rows taken from the version-3 file by column name.
    // A table already present is an error, as is any read or write failure;
    // a table missing from the version-3 file is skipped like any missing
    // table.
    bool copiarTabla(Conexion& v3, const QString& tabla)
    {
        const std::optional<bool> enV3 = existe(v3, QStringLiteral("table"), tabla);
        if (!enV3)
            return false;
        if (!*enV3)
            return true;
        QSqlQuery origen(v3.db());
        origen.setForwardOnly(true);
        if (!origen.exec(QStringLiteral("SELECT * FROM %1").arg(entreComillas(tabla))))
            return fallar(origen.lastError());
        if (existeTabla(tabla))
            return fallar(QCoreApplication::translate("ActualizarV3", "La tabla '%1' ya existe.").arg(tabla));
        for (const QString& s : sentenciasDeTabla(tabla)) {
            if (!ejecutar(s))
                return false;
        }
        const QVector<Columna> destino = columnas(tabla);
        const QSqlRecord rec = origen.record();
        QStringList nombres, marcas;
        QVector<int> indices;
        for (const Columna& c : destino) {
            const int i = rec.indexOf(c.nombre);
            if (i < 0)
                continue;
            nombres << entreComillas(c.nombre);
            marcas << QStringLiteral("?");
            indices << i;
        }
        if (nombres.isEmpty())
            return true;
        QSqlQuery ins(m_con.db());
        if (!ins.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(entreComillas(tabla), nombres.join(QLatin1Char(',')),
                                  marcas.join(QLatin1Char(',')))))
            return fallar(ins.lastError());
        while (origen.next()) {
            for (int k = 0; k < indices.size(); ++k)
                ins.bindValue(k, origen.value(indices.at(k)));
            if (!ins.exec())
                return fallar(ins.lastError());
        }
        if (origen.lastError().isValid())
            return fallar(origen.lastError());
        return true;
    }

    // Gives a table the column order of a new database: a column added by
    // ALTER TABLE always goes last, so the table is built anew in the
    // shipped order and its rows copied by column name. Columns the shipped
    // layout does not know are kept after its own, with their data.
    // Auto-numbers keep their values and their counter.
    bool ordenarColumnas(const QString& tabla)
    {
        const QVector<Columna> actuales = columnas(tabla);
        if (actuales.isEmpty())
            return true;
        const QStringList sentencias = sentenciasDeTabla(tabla);
        if (sentencias.isEmpty())
            return true;
        QString nueva = tabla + QStringLiteral("_v3");
        for (int n = 2; existeTabla(nueva); ++n)
            nueva = tabla + QStringLiteral("_v3_") + QString::number(n);
        static const QRegularExpression nombreTabla(QStringLiteral("^(\\s*CREATE\\s+TABLE\\s+)\"?\\w+\"?"),
                                                    QRegularExpression::CaseInsensitiveOption);
        QString crear = sentencias.first();
        crear.replace(nombreTabla, QStringLiteral("\\1") + entreComillas(nueva));
        if (!ejecutar(crear))
            return false;
        QVector<Columna> nuevas = columnas(nueva);
        auto contiene = [](const QVector<Columna>& cols, const QString& n) {
            for (const Columna& c : cols)
                if (c.nombre.compare(n, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        bool igual = nuevas.size() == actuales.size();
        for (int i = 0; igual && i < nuevas.size(); ++i)
            igual = nuevas.at(i).nombre.compare(actuales.at(i).nombre, Qt::CaseInsensitive) == 0;
        if (igual)
            return ejecutar(QStringLiteral("DROP TABLE %1").arg(entreComillas(nueva)));
        for (const Columna& c : actuales) {
            if (contiene(nuevas, c.nombre))
                continue;
            if (!ejecutar(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                              .arg(entreComillas(nueva), entreComillas(c.nombre), c.tipo)))
                return false;
            nuevas.append(c);
        }
        // A Null where the new layout wants a value (a Boolean never set)
        // takes the column's default instead of failing the copy.
        QStringList destino, origen;
        for (const Columna& c : actuales) {
            destino << entreComillas(c.nombre);
            QString valor = entreComillas(c.nombre);
            for (const Columna& n : std::as_const(nuevas)) {
                if (n.nombre.compare(c.nombre, Qt::CaseInsensitive) == 0 && n.noNulo && !n.defecto.isNull())
                    valor = QStringLiteral("COALESCE(%1, %2)").arg(valor, n.defecto.toString());
            }
            origen << valor;
        }
        qint64 contador = -1;
        {
            QSqlQuery q(m_con.db());
            q.prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name=?"));
            q.bindValue(0, tabla);
            if (q.exec() && q.next())
                contador = q.value(0).toLongLong();
        }
        if (!ejecutar(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                          .arg(entreComillas(nueva), destino.join(QLatin1Char(',')),
                               origen.join(QLatin1Char(',')), entreComillas(tabla))) ||
            !ejecutar(QStringLiteral("DROP TABLE %1").arg(entreComillas(tabla))) ||
            !ejecutar(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                          .arg(entreComillas(nueva), entreComillas(tabla))))
            return false;
        for (int i = 1; i < sentencias.size(); ++i) {
            if (!ejecutar(sentencias.at(i)))
                return false;
        }
        if (contador > 0) {
            QSqlQuery q(m_con.db());
            q.prepare(QStringLiteral("UPDATE sqlite_sequence SET seq=max(seq, ?) WHERE name=?"));
            q.bindValue(0, contador);
            q.bindValue(1, tabla);
            if (!q.exec())
                return fallar(q.lastError());
            if (q.numRowsAffected() == 0 &&
                !ejecutar(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"),
                          {tabla, contador}))
                return false;
        }
        return true;
    }

private:
    Conexion& m_con;
};

// Copies the database file to its ".v2" copy unless that copy exists. The
// copy is written under a temporary name first so that a half-written file
// never stands as the copy.
bool guardarCopiaV2(QString* error)
{
    const QString origen = Rutas::archivoBaseDatos();
    const QString copia = archivoCopiaV2();
    if (QFileInfo::exists(copia))
        return true;
    const QString temporal = copia + QStringLiteral(".tmp");
    QFile::remove(temporal);
    if (!QFile::copy(origen, temporal) || !QFile::rename(temporal, copia)) {
        QFile::remove(temporal);
        const QString carpeta = QFileInfo(copia).absolutePath();
        *error = QCoreApplication::translate(
                     "ActualizarV3", "No se ha podido guardar una copia de la base de datos en %1 antes de "
                                     "actualizarla. ")
                     .arg(QDir::toNativeSeparators(copia)) +
                 (Disco::lleno(carpeta)
                      ? Disco::mensajeLleno(carpeta)
                      : QCoreApplication::translate(
                            "ActualizarV3", "Compruebe que hay espacio libre y permiso de escritura."));
        return false;
    }
    return true;
}

} // namespace

QStringList tablasReferenciaV3()
{
    return {QStringLiteral("LOCALIDAD"), QStringLiteral("MUNICIPIO"),
            QStringLiteral("PROVINCIA"), QStringLiteral("SUMINISTRADORA"),
            QStringLiteral("CALLES"),    QStringLiteral("TiposInstalacion"),
            QStringLiteral("Usos")};
}

QString archivoReferenciaV3()
{
    return Rutas::carpetaBD() + QStringLiteral("/VoltrixV3.mdb");
}

QString archivoCopiaV2()
{
    return Rutas::archivoBaseDatos() + QStringLiteral(".v2");
}

bool prepararReferenciaV3(QString* error)
{
    const QString archivo = archivoReferenciaV3();
    if (QFileInfo::exists(archivo))
        return true;
    return BaseDatos::crearBaseDatos(archivo, error, tablasReferenciaV3());
}

bool ActualizarV3(Conexion& conexion, bool mostrar)
{
    Actualizacion a(conexion);
    const QString archivo = Rutas::archivoBaseDatos();
    const QString archivoV3 = archivoReferenciaV3();
    auto terminar = [&]() {
        ultimoError = a.error;
        RegistrarError(a.error, a.error.descripcion, QStringLiteral("Module1"),
                       QStringLiteral("ActualizarV3"), a.paso, mostrar);
        return false;
    };

    // 5: the copy of the version-2 file, taken with the file closed (opening
    // it first settles any journal an interrupted write left behind).
    a.paso = 5;
    if (conexion.enTransaccion()) {
        a.fallar(QCoreApplication::translate("ActualizarV3", "La base de datos está ocupada."));
        return terminar();
    }
    if (!conexion.abrir(archivo, true)) {
        a.fallar(conexion.ultimoError());
        return terminar();
    }
    conexion.cerrar();
    {
        QString motivo;
        if (!guardarCopiaV2(&motivo)) {
            a.fallar(motivo);
            return terminar();
        }
    }
    if (!conexion.abrir(archivo, true)) {
        a.fallar(conexion.ultimoError());
        return terminar();
    }
    Transaccion t(conexion);
    if (!t.iniciada()) {
        a.fallar(conexion.db().lastError());
        return terminar();
    }

    // 7: views and triggers are set aside until the tables are done.
    a.paso = 7;
    if (!a.apartarVistasYDisparadores())
        return terminar();

    // 10-60: Empresa gets the columns of the reference-data update and of
    // the filing service.
    a.paso = 10;
    if (!a.ejecutarSiExiste(QStringLiteral("Empresa"),
                            QStringLiteral("ALTER TABLE Empresa ADD COLUMN [FechaActualizacion] DATE")))
        return terminar();
    a.paso = 20;
    if (!a.ejecutarSiExiste(QStringLiteral("Empresa"),
                            QStringLiteral("ALTER TABLE Empresa ADD COLUMN [UltimaActualizacion] TEXT(5)")))
        return terminar();
    a.paso = 30;
    if (!a.ejecutarSiExiste(QStringLiteral("Empresa"),
                            QStringLiteral("ALTER TABLE Empresa ADD COLUMN [DireccionWeb] TEXT(255)")))
        return terminar();
    a.paso = 40;
    if (!a.ejecutarSiExiste(QStringLiteral("Empresa"),
                            QStringLiteral("UPDATE Empresa SET FechaActualizacion=?"),
                            {QStringLiteral("2005-12-01")}))
        return terminar();
    a.paso = 50;
    if (!a.ejecutarSiExiste(QStringLiteral("Empresa"),
                            QStringLiteral("UPDATE Empresa SET UltimaActualizacion=?"),
                            {QStringLiteral("00000")}))
        return terminar();
    a.paso = 60;
    if (!a.ejecutarSiExiste(QStringLiteral("Empresa"), QStringLiteral("UPDATE Empresa SET DireccionWeb=?"),
                            {kDireccionTramitacion}))
        return terminar();

    // 70: the installer's NIF.
    a.paso = 70;
    if (!a.ejecutarSiExiste(QStringLiteral("Empleados"),
                            QStringLiteral("ALTER TABLE Empleados ADD COLUMN [Nif] Text(9)")))
        return terminar();

    // 80: an old column that some version-2 databases carry; usually absent,
    // so any error is ignored.
    a.paso = 80;
    {
        QSqlQuery q(conexion.db());
        q.exec(QStringLiteral("ALTER TABLE Instalaciones DROP COLUMN ForzarMemoriaKJ"));
    }

    // 90: the addresses by code, the supply company, the use and the streets.
    a.paso = 90;
    const QStringList instalaciones = {
        QStringLiteral("[PortalTit] Text(6)"),   QStringLiteral("[CODPROVTIT] Integer"),
        QStringLiteral("[CODPROVINS] Integer"),  QStringLiteral("[CODMUNITIT] Integer"),
        QStringLiteral("[CODLOCALTIT] Integer"), QStringLiteral("[CODMUNIINS] Integer"),
        QStringLiteral("[CODLOCALINS] Integer"), QStringLiteral("[CODSUMINISTRADORA] Text(11)"),
        QStringLiteral("[CodigoUso] Integer"),   QStringLiteral("[IdCalle1] Integer"),
        QStringLiteral("[IdCalle2] Integer")};
    for (const QString& c : instalaciones) {
        if (!a.ejecutarSiExiste(QStringLiteral("Instalaciones"),
                                QStringLiteral("ALTER TABLE Instalaciones ADD COLUMN ") + c))
            return terminar();
    }

    // 100: the memory's "other" texts, the frame and the GIF diagram.
    a.paso = 100;
    const QStringList memoria = {
        QStringLiteral("[OtraMemoPor] Text(30)"),       QStringLiteral("[OtraPtaTierra] Text(12)"),
        QStringLiteral("[OtroPuntoConexion] Text(10)"), QStringLiteral("[OtroTipoLGA] Text(10)"),
        QStringLiteral("[OtroTipoAcom] Text(10)"),      QStringLiteral("[Recuadro] Byte"),
        QStringLiteral("[CircuitoGIF] Image")};
    for (const QString& c : memoria) {
        if (!a.ejecutarSiExiste(QStringLiteral("Memoria"),
                                QStringLiteral("ALTER TABLE Memoria ADD COLUMN ") + c))
            return terminar();
    }

    // 110: the new reference tables, from the version-3 file.
    a.paso = 110;
    if (!QFileInfo::exists(archivoV3)) {
        a.fallar(QCoreApplication::translate(
                     "ActualizarV3", "No se encuentra el archivo %1, necesario para actualizar la base de "
                                     "datos a la versión 3.")
                     .arg(QDir::toNativeSeparators(archivoV3)));
        return terminar();
    }
    Conexion v3;
    if (!v3.abrir(archivoV3, true)) {
        a.fallar(QCoreApplication::translate("ActualizarV3", "No se puede abrir el archivo %1: %2")
                     .arg(QDir::toNativeSeparators(archivoV3), v3.ultimoError()));
        return terminar();
    }
    const QStringList referencia = tablasReferenciaV3();
    for (int i = 0; i < 5; ++i) {
        if (!a.copiarTabla(v3, referencia.at(i)))
            return terminar();
    }

    // 120: the old installation types go.
    a.paso = 120;
    if (!a.ejecutarSiExiste(QStringLiteral("TiposInstalacion"),
                            QStringLiteral("DROP TABLE TiposInstalacion")))
        return terminar();

    // 130: the new installation types and the uses.
    a.paso = 130;
    for (int i = 5; i < referencia.size(); ++i) {
        if (!a.copiarTabla(v3, referencia.at(i)))
            return terminar();
    }
    v3.cerrar();

    // 140: every table in the column order of a new database.
    a.paso = 140;
    for (const QString& tabla : tablasEsquema()) {
        if (!a.ordenarColumnas(tabla))
            return terminar();
    }

    // 145: the old views and triggers again, on the new tables.
    a.paso = 145;
    if (!a.reponerVistasYDisparadores())
        return terminar();

    // 150: all or nothing.
    a.paso = 150;
    if (!t.confirmar()) {
        a.fallar(conexion.db().lastError());
        return terminar();
    }
    return true;
}

namespace {

// Whether the database itself already has what the upgrade adds (one
// transaction adds all of it): then it is upgraded whatever the settings say.
bool yaActualizada(Conexion& conexion)
{
    if (!conexion.abierta() && !conexion.abrir(Rutas::archivoBaseDatos(), true))
        return false;
    auto tiene = [&](const QString& tabla, const QString& columna) {
        QSqlQuery q(conexion.db());
        q.prepare(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name=? COLLATE NOCASE"));
        q.addBindValue(tabla);
        q.addBindValue(columna);
        return q.exec() && q.next() && q.value(0).toInt() > 0;
    };
    return tiene(QStringLiteral("Empresa"), QStringLiteral("UltimaActualizacion")) &&
           tiene(QStringLiteral("Empresa"), QStringLiteral("DireccionWeb")) &&
           tiene(QStringLiteral("Instalaciones"), QStringLiteral("IdCalle2")) &&
           tiene(QStringLiteral("Memoria"), QStringLiteral("CircuitoGIF"));
}

} // namespace

ComprobacionVersion ComprobarVersionV3(Conexion& conexion, bool mostrar)
{
    ComprobacionVersion r;
    const QString v2 = Ajustes::leer(kAplicacionV2, kSeccionVersion, kClaveVersion);
    const QString v3 = Ajustes::leer(kAplicacionV3, kSeccionVersion, kClaveVersion);
    const std::optional<DestinoBD> destino = DestinoBDs::actual();
    if (v2 != kVersionV2 || v3.startsWith(QLatin1Char('3')) || (destino && destino->motor != Motor::SQLite)) {
        // A server database is created at the current version.
        r.mensaje =
            QCoreApplication::translate("ActualizarV3", "La base de datos no necesita actualización.");
    } else if (yaActualizada(conexion)) {
        // Upgraded by an earlier run whose mark was not written: the mark
        // is tried again, quietly when it still cannot be.
        QString motivo;
        if (!Ajustes::guardar(kAplicacionV3, kSeccionVersion, kClaveVersion, kVersionV3, &motivo)) {
            const QString texto =
                QCoreApplication::translate("ActualizarV3",
                                            "La base de datos ya está en la versión 3, pero no se ha "
                                            "podido anotar en los ajustes: %1.")
                    .arg(motivo);
            RegistrarError({kErrorGeneral, texto}, texto, QStringLiteral("Module1"),
                           QStringLiteral("ActualizarV3"), 160, false);
        }
        r.mensaje =
            QCoreApplication::translate("ActualizarV3", "La base de datos no necesita actualización.");
    } else if (ActualizarV3(conexion, mostrar)) {
        r.estado = ComprobacionVersion::Estado::Actualizada;
        r.mensaje =
            QCoreApplication::translate(
                "ActualizarV3", "La base de datos se ha actualizado a la versión 3. Se ha guardado una "
                                "copia de la anterior en %1.")
                .arg(QDir::toNativeSeparators(archivoCopiaV2()));
        QString motivo;
        if (!Ajustes::guardar(kAplicacionV3, kSeccionVersion, kClaveVersion, kVersionV3, &motivo)) {
            const QString texto =
                QCoreApplication::translate("ActualizarV3",
                                            "La base de datos se ha actualizado a la versión 3, pero no se "
                                            "ha podido anotar en los ajustes: %1. La base de datos "
                                            "guarda su versión y no se volverá a actualizar.")
                    .arg(motivo);
            RegistrarError({kErrorGeneral, texto}, texto, QStringLiteral("Module1"),
                           QStringLiteral("ActualizarV3"), 160, mostrar);
            r.mensaje += QLatin1Char(' ') + texto;
        }
    } else {
        r.estado = ComprobacionVersion::Estado::Fallida;
        r.mensaje =
            QCoreApplication::translate(
                "ActualizarV3", "No se ha podido actualizar la base de datos a la versión 3: %1\nLa base "
                                "de datos queda como estaba y se intentará de nuevo la próxima vez.")
                .arg(ultimoError.descripcion);
    }
    ultima = r;
    return r;
}

ComprobacionVersion ultimaComprobacionVersion()
{
    return ultima;
}
