#include "core/Lista.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/ErrorBT.h"
#include "data/Rutas.h"
#include "filing/DocumentosRequeridos.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace Listado {

namespace {

const QString kMdi = QStringLiteral("mdiBT");

// Opens the connection when it is not open yet (a transaction needs it).
bool abrirConexion(Conexion& c, QString* motivo)
{
    if (c.abierta())
        return true;
    if (c.abrirActual(false))
        return true;
    *motivo = c.ultimoError();
    return false;
}

// Logs a failure quietly and hands its text to the caller.
void registrar(const QString& descripcion, const QString& procedimiento, int paso, QString* error)
{
    RegistrarError({-2147467259, descripcion}, QStringLiteral("..."), kMdi, procedimiento, paso, false);
    if (error)
        *error = descripcion;
}

// Copies into the record being added the non-Null values of ordinals desde
// to the last of the current source record.
void copiarCampos(const Registros& origen, Registros& destino, int desde, bool tambienNulos = false)
{
    for (int i = desde; i < origen.numCampos(); ++i) {
        const QVariant v = origen.campo(i);
        if (tambienNulos || !v.isNull())
            destino.establecer(i, v);
    }
}

} // namespace

QString unir(const QVariantList& partes)
{
    QStringList textos;
    textos.reserve(partes.size());
    for (const QVariant& p : partes)
        textos << (p.isNull() ? QString() : p.toString());
    return textos.join(QLatin1Char(' '));
}

QString textoFecha(const QVariant& fecha)
{
    if (fecha.isNull())
        return {};
    if (fecha.typeId() == QMetaType::QDate || fecha.typeId() == QMetaType::QDateTime)
        return fecha.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString t = fecha.toString();
    const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : t;
}

namespace {

// textoFecha() for the stored "aaaa-mm-dd...", without a QDate on the way.
QString fechaLista(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString();
        const QChar* c = t.constData();
        auto cifra = [&](int i) { return c[i] >= u'0' && c[i] <= u'9' ? c[i].unicode() - u'0' : -1; };
        if (t.size() >= 10 && c[4] == u'-' && c[7] == u'-') {
            const int y0 = cifra(0), y1 = cifra(1), y2 = cifra(2), y3 = cifra(3);
            const int m0 = cifra(5), m1 = cifra(6), d0 = cifra(8), d1 = cifra(9);
            if ((y0 | y1 | y2 | y3 | m0 | m1 | d0 | d1) >= 0 && (t.size() == 10 || !c[10].isDigit()) &&
                QDate::isValid(y0 * 1000 + y1 * 100 + y2 * 10 + y3, m0 * 10 + m1, d0 * 10 + d1)) {
                const QChar f[10] = {c[8], c[9], u'/', c[5], c[6], u'/', c[0], c[1], c[2], c[3]};
                return QString(f, 10);
            }
        }
    }
    return textoFecha(v);
}

} // namespace

QVector<FilaLista> CargarFilas(Conexion& conexion, bool* ok)
{
    QVector<FilaLista> filas;
    if (ok)
        *ok = false;
    // Rows of the same date keep the order in which they were entered. The
    // server joins the holder's and the site's parts (a Null part gives
    // nothing but keeps its blank, as unir() does), so each row brings six
    // values, and goes from the statement straight into the list.
    QString motivo;
    const bool leido = recorrerSql(
        conexion,
        QStringLiteral("Select idInstalacion, "
                       "COALESCE(NombreTitular,'') || ' ' || COALESCE(Apellido1,'') || ' ' || "
                       "COALESCE(Apellido2,''), "
                       "COALESCE(Emplazamiento,'') || ' ' || COALESCE(Portal,'') || ' ' || "
                       "COALESCE(Bis,'') || ' ' || COALESCE(Escalera,'') || ' ' || "
                       "COALESCE(Piso,'') || ' ' || COALESCE(Puerta,''), "
                       "LocalidadInstalacion, TerritorioInstalacion, Fecha From Instalaciones "
                       "Order by Fecha Desc, idInstalacion"),
        {},
        [&](const FilasSql& q) {
            FilaLista& f = filas.emplace_back();
            f.id = q.value(0).toInt();
            f.titular = q.value(1).toString();
            f.emplazamiento = q.value(2).toString();
            f.localidad = q.value(3).toString();
            f.territorio = q.value(4).toString();
            f.fecha = fechaLista(q.value(5));
        },
        &motivo);
    if (!leido) {
        // Logged and shown as every failed read of the list.
        RegistrarError(
            {-2147467259, motivo},
            QStringLiteral("No hay conexión de red. No puede acceder  a la base de datos del Servidor"),
            QStringLiteral("Module1"), QStringLiteral("conectar"), 40, true);
        filas.clear();
        return filas;
    }
    if (ok)
        *ok = true;
    return filas;
}

QString archivoDiagrama(int id, const QString& extension)
{
    return Rutas::subcarpeta(QStringLiteral("Circuitos")) + QLatin1Char('/') +
           QStringLiteral("%1").arg(id, 8, 10, QLatin1Char('0')) + extension;
}

std::optional<bool> Existe(Conexion& conexion, int id, QString* error)
{
    Registros r;
    if (!conectar(conexion, r,
                  QStringLiteral("Select idInstalacion from Instalaciones where idInstalacion=?"), false,
                  {id})) {
        if (error)
            *error = r.ultimoError().isEmpty() ? conexion.ultimoError() : r.ultimoError();
        return std::nullopt;
    }
    if (!r.vacio())
        return true;
    // A damaged page of the table can hide a row without any error.
    if (tablaDanada(conexion, QStringLiteral("Instalaciones"))) {
        if (error)
            *error = mensajeDanada();
        return std::nullopt;
    }
    return false;
}

int CopiarInstalacion(Conexion& conexion, int origen, QString* error, QString* ubicacion)
{
    const QString proc = QStringLiteral("mnucopiar_Click");
    int paso = 10;
    QString motivo;
    if (!abrirConexion(conexion, &motivo)) {
        registrar(motivo, proc, paso, error);
        return 0;
    }
    Transaccion t(conexion);
    if (!t.iniciada()) {
        registrar(QStringLiteral("No se puede iniciar la transacción."), proc, paso, error);
        return 0;
    }
    // A failed read has been logged by conectar; the copy stops there.
    auto fallo = [&](const QString& descripcion) {
        registrar(descripcion, proc, paso, error);
        return 0;
    };

    // 10: the source is held until the commit, so that a delete on another
    // desk waits for the copy (or the copy for the delete, and then finds
    // nothing to copy): never half a copy.
    {
        const int filas = ejecutarSqlFilas(
            conexion, QStringLiteral("Update Instalaciones set Fecha=Fecha where idInstalacion=?"), {origen},
            &motivo);
        if (filas < 0)
            return fallo(motivo);
        if (filas == 0)
            return fallo(mensajeNoExiste(conexion, origen));
    }

    // 10-20: the installation row.
    Registros fuente;
    if (!conectar(conexion, fuente, QStringLiteral("Select * from Instalaciones Where idInstalacion=?"),
                  false, {origen}))
        return fallo(fuente.ultimoError());
    if (fuente.vacio())
        return fallo(QStringLiteral("No existe la instalación %1.").arg(origen));
    paso = 20;
    Registros nueva;
    if (!conectar(conexion, nueva, QStringLiteral("Select * from Instalaciones Where 0=1"), false))
        return fallo(nueva.ultimoError());
    nueva.AddNew();
    copiarCampos(fuente, nueva, 1);
    const int emplazamiento = fuente.ordinal(QStringLiteral("Emplazamiento"));
    nueva.establecer(emplazamiento, QStringLiteral("Copia de ") + fuente.texto(emplazamiento));
    if (!nueva.Update())
        return fallo(nueva.ultimoError());
    const int id = nueva.campo(0).toInt();
    // The copy's version stamp starts at 0. On a server it and the tables'
    // copies below travel with the commit, which names the step that failed.
    if (!enviarSql(conexion, QStringLiteral("Insert into Versiones (idInstalacion, Version) values (?, 0)"),
                   {id}, paso, 0, &motivo))
        return fallo(motivo);

    // 30: the location text of the caption (ordinals 12 to 17).
    paso = 30;
    QString texto;
    for (int i = 12; i <= 17; ++i)
        texto += QLatin1Char(' ') + nueva.texto(i);

    // 40-80: the memory row (with its pictures), the buildings rows, the
    // circuit table, the loads and the protections, each table in one
    // statement that the server copies itself: nothing comes down, and the
    // round trips do not grow with the rows. CuadroResumen's first column is
    // its own auto-number; the copy gets new ones, in the source's order.
    paso = 40;
    for (const QString& tabla :
         {QStringLiteral("Memoria"), QStringLiteral("Pisos"), QStringLiteral("CuadroResumen"),
          QStringLiteral("Cargas"), QStringLiteral("Protecciones")}) {
        QStringList columnas;
        QStringList valores;
        for (const Dialecto::Columna& col : Dialecto::columnasEsquema(tabla)) {
            const QString nombre = QLatin1Char('"') + col.nombre + QLatin1Char('"');
            if (col.nombre.compare(QLatin1String("idNumero"), Qt::CaseInsensitive) == 0)
                continue;
            columnas << nombre;
            valores << (col.nombre.compare(QLatin1String("idInstalacion"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("CAST(? AS INTEGER)")
                            : nombre);
        }
        if (columnas.isEmpty())
            return fallo(QStringLiteral("La tabla %1 no tiene las columnas esperadas.").arg(tabla));
        if (!enviarSql(
                conexion,
                QStringLiteral("Insert into %1 (%2) Select %3 from %1 where idInstalacion=? Order by rowid")
                    .arg(tabla, columnas.join(QLatin1Char(',')), valores.join(QLatin1Char(','))),
                {id, origen}, paso, 0, &motivo))
            return fallo(motivo);
        paso += 10;
    }
    paso = 80;

    // 80: the diagram drawing (not its picture), before the commit so that a
    // file that cannot be copied leaves nothing stored.
    paso = 80;
    const QString cadOrigen = archivoDiagrama(origen, QStringLiteral(".cad"));
    const QString cadNuevo = archivoDiagrama(id, QStringLiteral(".cad"));
    bool copiado = false;
    if (QFile::exists(cadOrigen)) {
        if (QFile::exists(cadNuevo) && !QFile::remove(cadNuevo))
            return fallo(QStringLiteral("No se puede sustituir el archivo ") +
                         QDir::toNativeSeparators(cadNuevo));
        if (!QFile::copy(cadOrigen, cadNuevo))
            return fallo(QStringLiteral("No se puede copiar el archivo ") +
                         QDir::toNativeSeparators(cadOrigen));
        copiado = true;
    }

    // 90: commit.
    paso = 90;
    if (!t.confirmar()) {
        if (copiado)
            QFile::remove(cadNuevo);
        if (const std::optional<Conexion::Marca> marca = conexion.marcaFallida())
            paso = marca->paso;
        return fallo(t.error().isEmpty() ? QStringLiteral("No se pudo confirmar la copia.") : t.error());
    }
    if (ubicacion)
        *ubicacion = texto;
    return id;
}

ResultadoEliminar EliminarInstalacion(Conexion& conexion, int id, QString* error)
{
    const QString proc = QStringLiteral("mnuEliminar_Click");
    int paso = 10;
    QString motivo;
    if (!abrirConexion(conexion, &motivo)) {
        registrar(motivo, proc, paso, error);
        return ResultadoEliminar::Fallo;
    }
    {
        Transaccion t(conexion);
        if (!t.iniciada()) {
            registrar(QStringLiteral("No se puede iniciar la transacción."), proc, paso, error);
            return ResultadoEliminar::Fallo;
        }
        // 15: the version stamp first (a save on another desk takes it first
        // too, so the two wait for each other instead of locking each other
        // out).
        // On a server the deletes are sent one after another without
        // waiting, in this order.
        paso = 15;
        if (!enviarSql(conexion, QStringLiteral("Delete from Versiones where idInstalacion=?"), {id}, paso, 0,
                       &motivo)) {
            registrar(motivo, proc, paso, error);
            return ResultadoEliminar::Fallo;
        }
        paso = 10;
        // 20-70: the rows of the six tables, in this order.
        const char* const tablas[] = {"Instalaciones", "Memoria",       "Pisos",
                                      "Cargas",        "CuadroResumen", "Protecciones"};
        for (const char* tabla : tablas) {
            paso += 10;
            if (!enviarSql(conexion,
                           QStringLiteral("Delete from %1 where idInstalacion=?").arg(QLatin1String(tabla)),
                           {id}, paso, 0, &motivo)) {
                registrar(motivo, proc, paso, error);
                return ResultadoEliminar::Fallo; // the transaction rolls back
            }
        }
        // The deletes reach the server, all in one trip, before the commit
        // (inside a caller's transaction, before it goes on): a copy or a
        // save on another desk waits for them from here on.
        QSqlError fallo;
        if (!conexion.recogerPg(&fallo)) {
            const std::optional<Conexion::Marca> marca = conexion.marcaFallida();
            registrar(conexion.comprobarPerdida() ? mensajeConexionPerdida()
                                                  : Dialecto::error(Motor::PostgreSQL, fallo).descripcion,
                      proc, marca ? marca->paso : paso, error);
            return ResultadoEliminar::Fallo; // the transaction rolls back
        }
        paso = 70;
        if (!t.confirmar()) {
            registrar(QStringLiteral("No se pudo confirmar el borrado."), proc, paso, error);
            return ResultadoEliminar::Fallo;
        }
    }
    // 80-100: the diagram files, once the rows are gone for good.
    ResultadoEliminar resultado = ResultadoEliminar::Hecho;
    paso = 80;
    for (const char* ext : {".cad", ".bmp", ".gif"}) {
        const QString archivo = archivoDiagrama(id, QString::fromLatin1(ext));
        if (QFile::exists(archivo) && !QFile::remove(archivo)) {
            registrar(QStringLiteral("No se puede borrar el archivo ") + QDir::toNativeSeparators(archivo),
                      proc, paso, error);
            resultado = ResultadoEliminar::FaltanArchivos;
        }
        paso += 10;
    }
    return resultado;
}

bool Seleccionar(const FilaLista& fila)
{
    if (fila.id == 0)
        return false;
    Module1::IdInstalacionActual = fila.id;
    VerDocsV3(fila.id, false, false);
    EstadoPrincipal& estado = EstadoPrincipal::instancia();
    estado.setTitulo(Module1::tituloInstalacion(fila.emplazamiento));
    estado.alHacerseActual();
    return true;
}

namespace {
// The current installation, when one is stored; otherwise the user is told
// and 0 is returned (the menus keep these commands away from that case).
int actualGuardada()
{
    const int id = Module1::IdInstalacionActual;
    if (id != 0) {
        QString motivo;
        const std::optional<bool> existe = Existe(Module1::ConexionBD(), id, &motivo);
        if (existe.value_or(false))
            return id;
        if (!existe) {
            // Unreadable is not the same as absent: say so.
            avisos().mensaje(motivo, QCoreApplication::translate("Listado", "Error"), Icono::Critico);
            return 0;
        }
    }
    avisos().mensaje(QCoreApplication::translate(
                         "Listado", "No hay ninguna instalación guardada seleccionada. Seleccione una "
                                    "instalación de la lista."),
                     QCoreApplication::translate("Listado", "Sin instalación"), Icono::Exclamacion);
    return 0;
}
} // namespace

void Copiar()
{
    if (actualGuardada() == 0)
        return;
    const QString titulo = QCoreApplication::translate("Listado", "Confirmar acción");
    if (avisos().mensaje(QCoreApplication::translate(
                             "Listado", "Al realizar una copia se crea una nueva instalación, con los mismos "
                                        "datos que la instalación seleccionada. ¿Desea realizar la copia?"),
                         titulo, Icono::Pregunta, Botones::SiNo) != Respuesta::Si)
        return;
    QString ubicacion;
    const int id =
        CopiarInstalacion(Module1::ConexionBD(), Module1::IdInstalacionActual, nullptr, &ubicacion);
    if (id == 0)
        return;
    Module1::IdInstalacionActual = id;
    EstadoPrincipal::instancia().setTitulo(Module1::tituloInstalacion(ubicacion));
    avisos().mensaje(
        QCoreApplication::translate("Listado", "Se ha efectuado la copia de los datos correctamente."),
        QCoreApplication::translate("Listado", "Acción realizada"), Icono::Informacion, Botones::Aceptar);
}

void Eliminar()
{
    const int id = actualGuardada();
    if (id == 0)
        return;
    if (avisos().mensaje(QCoreApplication::translate(
                             "Listado", "¿Está seguro de eliminar permantemente la información de la "
                                        "Instalación seleccionada?"),
                         QCoreApplication::translate("Listado", "Confirmar acción"), Icono::Critico,
                         Botones::SiNo, Respuesta::No) != Respuesta::Si)
        return;
    const ResultadoEliminar r = EliminarInstalacion(Module1::ConexionBD(), id);
    if (r == ResultadoEliminar::Fallo) {
        avisos().mensaje(QCoreApplication::translate(
                             "Listado", "No se ha podido eliminar la instalación; sus datos siguen como "
                                        "estaban. El motivo está en el registro de errores."),
                         QCoreApplication::translate("Listado", "Error"), Icono::Critico);
        return;
    }
    if (r == ResultadoEliminar::Hecho)
        avisos().mensaje(QCoreApplication::translate(
                             "Listado", "Se ha borrado toda la información de la Instalación seleccionada."),
                         QCoreApplication::translate("Listado", "Acción realizada"), Icono::Informacion,
                         Botones::Aceptar);
    // The rows are gone: the installation can no longer be current, even
    // when one of its files stayed behind (that failure is in the log).
    Module1::IdInstalacionActual = 0;
    EstadoPrincipal& estado = EstadoPrincipal::instancia();
    estado.alEliminar();
    estado.setTitulo(QCoreApplication::translate("Listado", "Instalaciones BT"));
    emit estado.instalacionEliminada(id);
}

} // namespace Listado
