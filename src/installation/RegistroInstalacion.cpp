/*
 * Reads and writes an installation's stored row and its buildings rows, and guards each save with
 * a version stamp per installation. leerInstalacion maps the Instalaciones row onto form boxes
 * 1-46 through columnaDeCaja and named columns, then reads up to three Pisos rows and the stamp.
 * guardarInstalacion opens a transaction and advances the stamp with avanzarVersion, refusing the
 * save when another desk has saved or deleted the installation since it was read. It then calls
 * escribirInstalacion for the row and its Pisos rows, adds stamp 0 for a new installation, runs
 * the caller's extra step and commits. Each stage sets ErrorGuardar.paso and vale, so
 * registrarErrorGuardar can name the step that failed.
 */
#include "installation/RegistroInstalacion.h"

#include "core/Numeros.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/Rutas.h"
#include "installation/ListasReferencia.h"

#include <QCoreApplication>
#include <QSqlError>

namespace RegistroInstalacion {

// Boxes 1-39 are columns 1-39, and boxes 40-46 are columns 57-63 (box 40 is column 57, box 46 is
// column 63). Any other box gives -1.
int columnaDeCaja(int caja)
{
    if (caja >= 1 && caja <= 39)
        return caja;
    if (caja >= 40 && caja <= 46)
        return caja + 17;
    return -1;
}

// This is the inverse of columnaDeCaja: column 57 is box 40. Columns with no box, such as 40-56,
// give 0.
int cajaDeColumna(int ordinal)
{
    if (ordinal >= 1 && ordinal <= 39)
        return ordinal;
    if (ordinal >= 57 && ordinal <= 63)
        return ordinal - 17;
    return 0;
}

// The chosen street id is kept only when the box still shows the chosen entry's exact text. An
// edited box, or no choice, gives kCalleAMano.
qint64 idCalle(const QString& textoLista, std::optional<qint64> elegido, const QString& caja)
{
    if (!elegido || textoLista != caja)
        return kCalleAMano;
    return *elegido;
}

// Keeps only the number part of a stored NIF, undoing the digits-plus-letter form written at step
// 70. "12345678Z" gives "12345678". A text with no leading number (Val 0) gives empty text.
QString textoCaja11(const QString& dni)
{
    const double v = Numeros::Val(dni);
    if (v == 0)
        return {};
    return QString::number(static_cast<qint64>(v));
}

// Only options 1 and 2 are stored. Any other value, 0 included, gives empty text, which
// textoOVacio later writes as a null.
QString textoTension(int tension)
{
    if (tension == 1)
        return QStringLiteral("1");
    if (tension == 2)
        return QStringLiteral("2");
    return {};
}

// The six parts are joined with blanks, then simplified() collapses the gaps left by empty parts.
// Parts "Calle", "", "Mayor" and three empty ones give "CALLE MAYOR" after the title and " - ".
QString tituloTrasAceptar(const QString& tituloVersion, const std::array<QString, 6>& ubicacion)
{
    // The same form as Module1::tituloInstalacion after a selection: the parts
    const QStringList partes(ubicacion.cbegin(), ubicacion.cend());
    // stored in capitals, as the form saves them.
    return tituloVersion + QStringLiteral(" - ") + partes.join(QLatin1Char(' ')).simplified().toUpper();
}

// Appends a number to a comma list: "" with 3 gives "3", and "1" with 3 gives "1,3". Duplicates
// are not checked.
QString anadirModalidad(const QString& caja, int numero)
{
    return caja.isEmpty() ? QString::number(numero) : caja + QLatin1Char(',') + QString::number(numero);
}

} // namespace RegistroInstalacion

using namespace RegistroInstalacion;

namespace {

// Keeps a database null apart from empty text, so a null column stays nullopt instead of becoming
// "".
std::optional<QString> textoONulo(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

std::optional<qint64> numeroONulo(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    // A non-null value is read through its text and Val, so a code stored as the text "12" reads
    // as 12.
    return static_cast<qint64>(Numeros::Val(v.toString()));
}

QVariant textoOVacio(const QString& t)
{
    // Empty text is written as a typed null string, so an empty box stores NULL rather than "".
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
}

QVariant booleano(bool b)
{
    // True is stored as -1 and false as 0; verdadero in leerInstalacion reads any nonzero value
    // back as true.
    return b ? -1 : 0;
}

} // namespace

bool leerInstalacion(Conexion& c, int id, InstalacionLeida* leida, ErrorBT* error)
{
    InstalacionLeida l;
    Registros r;
    // The version stamp comes with the row (its last column), in the same
    // trip to the server; a read-only file of an earlier release has no
    // stamps, and reads it apart (0).
    const bool conSello = c.motor() == Motor::PostgreSQL ||
                          Dialecto::existeTabla(c, QStringLiteral("Versiones")) != std::optional<bool>(false);
    // The id is always a bound parameter. On failure the error keeps the driver's message, or a
    // generic one when the driver gives none.
    if (!conectar(
            c, r,
            conSello ? QStringLiteral("Select Instalaciones.*, Versiones.Version from Instalaciones Left "
                                      "Join Versiones On Versiones.idInstalacion=Instalaciones.idInstalacion "
                                      "Where Instalaciones.IdInstalacion=?")
                     : QStringLiteral("Select * from Instalaciones Where IdInstalacion=?"),
            false, {id})) {
        if (error)
            *error = {-2147467259,
                      r.ultimoError().isEmpty()
                          ? QCoreApplication::translate("RegistroInstalacion", "Error de la base de datos")
                          : r.ultimoError()};
        return false;
    }
    // When there is no row, the error is 3021 with the not-found message, and *leida is left
    // untouched, as in the failure above.
    if (r.vacio()) {
        if (error)
            *error = {3021, mensajeNoExiste(c, id)};
        return false;
    }
    // Boxes are read by position through columnaDeCaja, so box 40 comes from column 57.
    for (int caja = 1; caja <= 46; ++caja)
        l.cajas[caja] = textoONulo(r.campo(columnaDeCaja(caja)));
    // Box 11 is stored with its NIF letter; only the number part is kept for the form.
    if (l.cajas[11])
        l.cajas[11] = textoCaja11(*l.cajas[11]);
    const QVariant fecha = r.campo(QStringLiteral("Fecha"));
    // The date may arrive as a date or as text. Text is cut to its first 10 characters and read as
    // ISO; a value that still does not parse leaves fecha unset.
    if (!fecha.isNull()) {
        QDate d = fecha.toDate();
        if (!d.isValid())
            d = QDate::fromString(fecha.toString().left(10), Qt::ISODate);
        if (d.isValid())
            l.fecha = d;
    }
    l.territorio = textoONulo(r.campo(QStringLiteral("Territorio")));
    l.territorioInstalacion = textoONulo(r.campo(QStringLiteral("TerritorioInstalacion")));
    l.idCalle1 = numeroONulo(r.campo(QStringLiteral("IdCalle1")));
    l.idCalle2 = numeroONulo(r.campo(QStringLiteral("IdCalle2")));
    l.instalador = numeroONulo(r.campo(QStringLiteral("Instalador")));
    l.numeroTipo = numeroONulo(r.campo(QStringLiteral("numerotipo")));
    l.numeroSubTipo = numeroONulo(r.campo(QStringLiteral("NumeroSubTipo")));
    l.codigoUso = numeroONulo(r.campo(QStringLiteral("CodigoUso")));
    // A null or zero column reads as false, and any other number as true.
    auto verdadero = [&r](const char* columna) { return r.campo(QString::fromLatin1(columna)).toInt() != 0; };
    l.rbt2002 = verdadero("RBT2002");
    l.rbt1973 = verdadero("RBT1973");
    l.proyecto = verdadero("Proyecto");
    l.memoria = verdadero("Memoria");
    l.adjunto = verdadero("Adjunto");
    l.tension400 = verdadero("Tension400");
    l.tension230 = verdadero("Tension230");
    l.tensionOtra = verdadero("TensionOtra");
    l.observaciones = textoONulo(r.campo(QStringLiteral("Observaciones")));
    l.cups = textoONulo(r.campo(QStringLiteral("CUPS")));
    l.codigoSuministradora = textoONulo(r.campo(QStringLiteral("CODSUMINISTRADORA")));
    // The three installation-row pairs TipoUso1-3 and tension1-3 fill entries 0-2.
    for (int k = 0; k < 3; ++k) {
        l.tipoUso[k] = textoONulo(r.campo(QStringLiteral("TipoUso%1").arg(k + 1)));
        l.tension[k] = textoONulo(r.campo(QStringLiteral("tension%1").arg(k + 1)));
    }

    Registros p;
    // The buildings rows come in Idfila order, and only the first three fill the form; any further
    // rows are ignored.
    if (!conectar(c, p, QStringLiteral("Select * from pisos where idinstalacion=? Order by Idfila"), false,
                  {id})) {
        // On this failure, and on the stamp failure below, *leida still receives what was read so
        // far, unlike the two earlier failures.
        if (error)
            *error = {-2147467259, p.ultimoError()};
        *leida = l;
        return false;
    }
    while (!p.eof() && l.pisos.size() < 3) {
        PisoLeido piso;
        // The cells are read by position 2-15, fourteen in all, as many as the Celda0-Celda13
        // columns written at step 100.
        for (int o = 2; o <= 15; ++o)
            piso.celdas[o - 2] = textoONulo(p.campo(o));
        piso.tipoUso = textoONulo(p.campo(QStringLiteral("TipoUso")));
        piso.tension = textoONulo(p.campo(QStringLiteral("Tension")));
        l.pisos.append(piso);
        p.MoveNext();
    }
    QString motivo;
    if (conSello) {
        // With the join, the stamp is the row's last column. A missing Versiones row makes it
        // null, which reads as stamp 0.
        const QVariant sello = r.campo(r.numCampos() - 1);
        l.version = sello.isNull() ? 0 : sello.toInt();
    } else if (!leerVersion(c, id, &l.version, &motivo)) {
        if (error)
            *error = {-2147467259, motivo};
        *leida = l;
        return false;
    }
    *leida = l;
    return true;
}

QString mensajeRechazo(Rechazo r)
{
    switch (r) {
    case Rechazo::Modificada:
        return QCoreApplication::translate(
            "RegistroInstalacion",
            "La instalación ha sido modificada desde otro puesto después de abrirla. Sus "
            "cambios no se han guardado: puede copiarlos, volver a abrir la instalación y "
            "repetirlos.");
    case Rechazo::Eliminada:
        return QCoreApplication::translate(
            "RegistroInstalacion",
            "La instalación ha sido eliminada desde otro puesto después de abrirla. Sus "
            "cambios no se han guardado: puede copiarlos y darlos de alta en una "
            "instalación nueva.");
    case Rechazo::Ninguno:
        break;
    }
    return {};
}

bool leerVersion(Conexion& c, int id, int* version, QString* error)
{
    *version = 0;
    QVariant v;
    QString motivo;
    // An invalid value from the query gives stamp 0.
    if (leerValorSql(c, QStringLiteral("Select Version from Versiones where idInstalacion=?"), {id}, &v,
                     &motivo)) {
        *version = v.isValid() ? v.toInt() : 0;
        return true;
    }
    // A read-only database of an earlier release has no stamps yet.
    if (Dialecto::existeTabla(c, QStringLiteral("Versiones")) == std::optional<bool>(false))
        return true;
    if (error)
        *error = motivo;
    return false;
}

bool avanzarVersion(Conexion& c, int id, int* version, Rechazo* rechazo, QString* error)
{
    *rechazo = Rechazo::Ninguno;
    // The stamp first: on a server a second desk waits here for the first
    // one's commit and then finds the stamp moved on; on a file the write
    // lock is taken before anything is read.
    const int n = version
                      ? ejecutarSqlFilas(c,
                                         QStringLiteral("Update Versiones set Version=Version+1 where "
                                                        "idInstalacion=? and Version=?"),
                                         {id, *version}, error)
                      : ejecutarSqlFilas(
                            c, QStringLiteral("Update Versiones set Version=Version+1 where idInstalacion=?"),
                            {id}, error);
    // n counts the stamp rows moved: 0 when the stored stamp differs from *version or there is no
    // stamp row, and negative on a database error. With no version pointer, the stamp moves on
    // whatever its value.
    if (n < 0)
        return false;
    // The installation's row, held too: gone means deleted on another desk
    // (also when a stamp was left behind).
    const int fila = ejecutarSqlFilas(
        c, QStringLiteral("Update Instalaciones set Fecha=Fecha where idInstalacion=?"), {id}, error);
    if (fila < 0)
        return false;
    // No installation row is refused as Eliminada, even when n moved a stamp left behind.
    if (fila == 0) {
        *rechazo = Rechazo::Eliminada;
        return false;
    }
    if (n == 0) {
        // Not moved on: another desk moved the stamp, or there is none yet.
        QVariant actual;
        if (!leerValorSql(c, QStringLiteral("Select Version from Versiones where idInstalacion=?"), {id},
                          &actual, error))
            return false;
        // A stamp row that exists but held another version is refused; so is a caller expecting a
        // nonzero stamp when none exists. For example, a desk that read 3 after another desk saved
        // 4 gets Modificada. Only a caller at stamp 0, or with no version, goes on to create the
        // missing stamp.
        if (actual.isValid() || (version && *version != 0)) {
            *rechazo = Rechazo::Modificada;
            return false;
        }
        // The stamp is inserted at 1, as if the missing stamp 0 had just been advanced.
        if (!ejecutarSql(c, QStringLiteral("Insert into Versiones (idInstalacion, Version) values (?, 1)"),
                         {id}, error))
            return false;
        if (version)
            *version = 1;
        return true;
    }
    if (version) {
        // The caller's stamp follows the stored one, so 3 becomes 4.
        ++*version;
        return true;
    }
    return true;
}

bool escribirInstalacion(Conexion& c, const DatosInstalacion& d, int* id, ErrorGuardar* error)
{
    ErrorGuardar e;
    // Records the current paso and vale with the message and always returns false, so each failure
    // below is a single return fallo(...).
    auto fallo = [&](const QString& descripcion) {
        e.error = {-2147467259,
                   descripcion.isEmpty()
                       ? QCoreApplication::translate("RegistroInstalacion", "Error de la base de datos")
                       : descripcion};
        if (error)
            *error = e;
        return false;
    };

    // 40: the row: the stored one, or a new one.
    e.paso = 40;
    Registros r;
    // Both id 0 and an id with no stored row lead to a new row.
    bool nueva = *id == 0;
    if (!nueva) {
        if (!conectar(c, r, QStringLiteral("Select * from Instalaciones Where IdInstalacion=?"), false,
                      {*id}))
            return fallo(r.ultimoError());
        nueva = r.vacio();
    }
    if (nueva) {
        // Where 0=1 opens an empty recordset that still has the table's columns, so AddNew has a
        // row shape to fill.
        if (!conectar(c, r, QStringLiteral("Select * from Instalaciones Where 0=1"), false))
            return fallo(r.ultimoError());
        r.AddNew();
    }

    // 60: the boxes by position, in upper case.
    e.paso = 60;
    // vale holds the column being written, so a failure names it.
    for (int n = 1; n <= 39; ++n) {
        e.vale = n;
        if (!r.establecer(n, d.cajas[n].toUpper()))
            return fallo(r.ultimoError());
    }
    for (int o = 57; o <= 63; ++o) {
        e.vale = o;
        const QString& caja = d.cajas[cajaDeColumna(o)];
        QVariant valor;
        // Column 57 (box 40) is text. Columns 58-63 are numbers, so "12" is written as 12 and a
        // blank box as a typed null.
        if (o == 57)
            valor = caja.toUpper();
        else if (!caja.trimmed().isEmpty())
            valor = static_cast<qint64>(Numeros::Val(caja));
        else
            valor = QVariant(QMetaType(QMetaType::LongLong));
        if (!r.establecer(o, valor))
            return fallo(r.ultimoError());
    }

    // 70: the two NIFs with their letters, as typed.
    e.paso = 70;
    // Columns 6 and 11 are written again over the upper-cased text of step 60, now with the NIF
    // letter appended.
    r.establecer(6, d.cajas[6] + d.letraNif6);
    r.establecer(11, d.cajas[11] + d.letraNif11);

    // 80: the columns by name.
    e.paso = 80;
    // The named columns are collected first and then written in one loop, so each failure reports
    // the column's ordinal in vale.
    QVector<QPair<QString, QVariant>> nombradas;
    auto poner = [&nombradas](const char* columna, const QVariant& v) {
        nombradas.append({QString::fromLatin1(columna), v});
    };
    poner("Territorio", d.territorio);
    poner("TerritorioInstalacion", d.territorioInstalacion);
    // Instalador, tipo with numerotipo, and NumeroSubTipo are set only when known, so a stored row
    // otherwise keeps its old values for them.
    if (d.instalador)
        poner("Instalador", *d.instalador);
    if (d.numeroTipo) {
        poner("tipo", d.tipo);
        poner("numerotipo", *d.numeroTipo);
    }
    if (d.numeroSubTipo)
        poner("NumeroSubTipo", *d.numeroSubTipo);
    // A missing use is written as kSinUso rather than left out.
    poner("CodigoUso", d.codigoUso ? *d.codigoUso : kSinUso);
    poner("IdCalle1", d.idCalle1);
    poner("IdCalle2", d.idCalle2);
    // The date is stored as ISO text, or as a null string when it is invalid.
    poner("Fecha", d.fecha.isValid() ? QVariant(d.fecha.toString(Qt::ISODate))
                                     : QVariant(QMetaType(QMetaType::QString)));
    poner("RBT2002", booleano(d.rbt2002));
    poner("RBT1973", booleano(d.rbt1973));
    poner("Proyecto", booleano(d.proyecto));
    poner("Memoria", booleano(d.memoria));
    poner("Observaciones", d.observaciones);
    poner("Adjunto", booleano(d.adjunto));
    // An opcionTension outside 0-2 leaves all four tension columns as they were. Option 2 stores
    // box 23 in Tension; options 0 and 1 store empty text.
    if (d.opcionTension >= 0 && d.opcionTension <= 2) {
        poner("Tension400", booleano(d.opcionTension == 0));
        poner("Tension230", booleano(d.opcionTension == 1));
        poner("TensionOtra", booleano(d.opcionTension == 2));
        poner("Tension", d.opcionTension == 2 ? d.cajas[23].toUpper() : QString(QLatin1String("")));
    }
    // The company is stored by its department code, looked up here; an unknown id leaves
    // CODSUMINISTRADORA unchanged.
    if (d.idSuministradora) {
        if (const auto codigo = ListasReferencia::codigoSuministradora(c, *d.idSuministradora))
            poner("CODSUMINISTRADORA", *codigo);
    }
    // An empty CUPS is stored as one blank, not as null.
    poner("CUPS", d.cups.isEmpty() ? QStringLiteral(" ") : d.cups.toUpper());
    for (int k = 0; k < 3; ++k)
        nombradas.append({QStringLiteral("TipoUso%1").arg(k + 1), textoOVacio(d.tipoUso[k])});
    for (int k = 0; k < 3; ++k)
        nombradas.append({QStringLiteral("tension%1").arg(k + 1), textoOVacio(textoTension(d.tension[k]))});
    for (const auto& [columna, valor] : std::as_const(nombradas)) {
        e.vale = r.ordinal(columna);
        if (!r.establecer(columna, valor))
            return fallo(r.ultimoError());
    }

    // 90: write the row.
    e.paso = 90;
    e.vale = 0;
    if (!r.Update())
        return fallo(r.ultimoError());
    // For a new row, claveActual gives the key the database assigned; a stored row keeps its own
    // id. Any value of 0 or less means no usable key.
    const int nuevoId = nueva ? static_cast<int>(r.claveActual()) : *id;
    if (nuevoId <= 0)
        return fallo(QCoreApplication::translate("RegistroInstalacion",
                                                 "No se pudo obtener el número de la nueva instalación."));

    // 100: the buildings rows, replaced as a whole. On a server they are
    // sent ahead with the rest of the save (no wait of their own), each
    // with its row number for the error log.
    e.paso = 100;
    e.vale = 0;
    QString motivo;
    // The old rows are deleted first, and then all three rows, Idfila 1-3, are inserted, even when
    // they are empty.
    if (!enviarSql(c, QStringLiteral("delete from Pisos where idinstalacion=?"), {nuevoId}, 100, 0, &motivo))
        return fallo(motivo);
    QStringList columnas = {QStringLiteral("idInstalacion"), QStringLiteral("Idfila")};
    for (int col = 0; col < 14; ++col)
        columnas << QStringLiteral("Celda%1").arg(col);
    columnas << QStringLiteral("TipoUso") << QStringLiteral("Tension");
    // Gives the insert with 18 placeholders (2 keys, 14 cells, TipoUso, Tension): one ? followed
    // by 17 copies of ",?".
    const QString insertar =
        QStringLiteral("insert into Pisos (%1) values (?%2)")
            .arg(columnas.join(QLatin1Char(',')), QStringLiteral(",?").repeated(columnas.size() - 1));
    for (int i = 1; i <= 3; ++i) {
        e.vale = i;
        QVariantList f = {nuevoId, i};
        for (int col = 0; col < 14; ++col)
            f << d.pisos[i - 1][col];
        // Buildings row i uses tipoUso and tension entries i+2, that is entries 3-5, after the
        // three used by the installation row.
        f << textoOVacio(d.tipoUso[i + 2]) << textoOVacio(textoTension(d.tension[i + 2]));
        if (!enviarSql(c, insertar, f, 100, i, &motivo))
            return fallo(motivo);
    }
    *id = nuevoId;
    return true;
}

bool guardarInstalacion(Conexion& c, const DatosInstalacion& datos, int* id, const GuardarExtra& extra,
                        ErrorGuardar* error, int* version)
{
    ErrorGuardar e;
    e.paso = 10;
    // The current connection is opened if it is closed; a failure here is reported as step 10.
    if (!c.abierta() && !c.abrirActual(false)) {
        e.error = {-2147467259, c.ultimoError()};
        if (error)
            *error = e;
        return false;
    }
    Transaccion t(c);
    if (!t.iniciada()) {
        e.error = {-2147467259,
                   QCoreApplication::translate("RegistroInstalacion", "No se pudo iniciar la transacción: %1")
                       .arg(errorUltimaOperacion(c))};
        if (error)
            *error = e;
        return false;
    }
    // 20: the version stamp of a stored installation; another desk's save
    // or delete since this one read it refuses the save.
    e.paso = 20;
    QString motivo;
    // nuevaVersion starts from the caller's stamp and is handed back only after commit.
    int nuevaVersion = version ? *version : 0;
    // A new installation (id 0) has no stamp to check.
    if (*id != 0 && !avanzarVersion(c, *id, version ? &nuevaVersion : nullptr, &e.rechazo, &motivo)) {
        // A refusal shows its own explanation; other failures show the driver's message or a
        // generic one.
        e.error = {-2147467259, e.rechazo != Rechazo::Ninguno ? mensajeRechazo(e.rechazo)
                                : motivo.isEmpty() ? QCoreApplication::translate("RegistroInstalacion",
                                                                                 "Error de la base de datos")
                                                   : motivo};
        if (error)
            *error = e;
        return false;
    }
    // A failure found while a later statement ran belongs to the step of
    // the statement sent ahead that caused it.
    auto suPaso = [&c](ErrorGuardar& eg) {
        if (const auto marca = c.marcaFallida()) {
            eg.paso = marca->paso;
            eg.vale = marca->vale;
        }
    };
    // escribirInstalacion works on a copy of the id, so *id changes only after a successful
    // commit.
    int nuevoId = *id;
    if (!escribirInstalacion(c, datos, &nuevoId, &e)) {
        suPaso(e);
        if (error)
            *error = e;
        return false;
    }
    // 105: a new installation starts with stamp 0.
    if (*id == 0) {
        e.paso = 105;
        nuevaVersion = 0;
        // Sent ahead with the rest of the save, as step 105.
        if (!enviarSql(c, QStringLiteral("Insert into Versiones (idInstalacion, Version) values (?, 0)"),
                       {nuevoId}, 105, 0, &motivo)) {
            e.error = {-2147467259, motivo};
            suPaso(e);
            if (error)
                *error = e;
            return false;
        }
    }
    // 110: the technical memory's tables.
    e.paso = 110;
    e.vale = 0;
    // An empty extra skips step 110.
    if (extra && !extra(c, nuevoId, &motivo)) {
        e.error = {-2147467259, motivo.isEmpty()
                                    ? QCoreApplication::translate("RegistroInstalacion",
                                                                  "Error al guardar la memoria técnica")
                                    : motivo};
        suPaso(e);
        if (error)
            *error = e;
        return false;
    }
    // 120: commit.
    e.paso = 120;
    if (!t.confirmar()) {
        // A statement sent ahead of the commit failed: its own step.
        if (c.marcaFallida()) {
            suPaso(e);
            e.error = {-2147467259, t.error()};
            if (error)
                *error = e;
            return false;
        }
        // A lost transaction shows its own message as it is; any other commit failure is wrapped
        // in the confirm message.
        e.error = {-2147467259, t.perdida()
                                    ? t.error()
                                    : QCoreApplication::translate("RegistroInstalacion",
                                                                  "No se pudo confirmar la transacción: %1")
                                          .arg(t.error())};
        if (error)
            *error = e;
        return false;
    }
    *id = nuevoId;
    // A new installation hands back 0; a stored one hands back the advanced stamp.
    if (version)
        *version = nuevaVersion;
    return true;
}

void registrarErrorGuardar(const ErrorGuardar& e)
{
    // The entry is logged under frmInstalaciones with vale in the place text, for example "Guardar
    // - A VALE:57", and paso as its own argument.
    RegistrarError(e.error,
                   QCoreApplication::translate(
                       "RegistroInstalacion",
                       "No se ha guardado la instalación: los datos almacenados siguen como estaban."),
                   QStringLiteral("frmInstalaciones"),
                   QStringLiteral("Guardar - A VALE:") + QString::number(e.vale), e.paso, true);
}
