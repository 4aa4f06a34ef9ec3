#include "core/Informes.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "data/Fichero.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cmath>

// The pixel unit of text documents (lengths in HTML are scaled from it to
// the device's resolution when the document is laid out for a device).
Q_GUI_EXPORT int qt_defaultDpiX();

namespace Informes {

namespace {

constexpr int kFilasPorPagina = 6; // circuits of one block on one printed page
constexpr int kPaginasCuadro = 3;
constexpr int kFilasCargas = 9;
const QString kMarcaSi = QStringLiteral("☒");
const QString kMarcaNo = QStringLiteral("☐");
const QString kRecursoEsquema = QStringLiteral("esquema");

LectorEsquema& lectorEsquema()
{
    static LectorEsquema lector;
    return lector;
}

QString fechaCorta(const QVariant& v)
{
    if (v.isNull())
        return {};
    QDate d = v.toDate();
    if (!d.isValid())
        d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
}

QDate fecha(const QVariant& v)
{
    QDate d = v.toDate();
    if (!d.isValid())
        d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d;
}

QString fechaLarga(const QVariant& v, IdiomaDocumento::Idioma idioma)
{
    const QDate d = fecha(v);
    if (!d.isValid())
        return {};
    return IdiomaDocumento::fechaLarga(idioma, d.year(), d.month(), d.day());
}

// The place and date of a signature: "BILBAO, a 12 de marzo de 2026".
QString lugarFecha(const QString& lugar, const QVariant& v, IdiomaDocumento::Idioma idioma)
{
    const QDate d = fecha(v);
    return d.isValid() ? IdiomaDocumento::lugarYFecha(idioma, lugar, d.year(), d.month(), d.day()) : lugar;
}

bool verdadero(const QVariant& v)
{
    return !v.isNull() && v.toInt() != 0;
}

QString unir(const QStringList& partes, const QString& sep = QStringLiteral(" "))
{
    QStringList l;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty())
            l << p.trimmed();
    return l.join(sep);
}

// Declared kind of each column of a table (from the schema).
struct Columnas {
    QStringList booleanas;
    QStringList fechas;
};

bool columnasDe(Conexion& c, const QString& tabla, Columnas* out, QString* error)
{
    // The schema's own types when it knows the table: no query to the server.
    const QVector<Dialecto::Columna> propias = Dialecto::columnasEsquema(tabla);
    const auto cols = propias.isEmpty() ? Dialecto::columnas(c, tabla) : std::optional(propias);
    if (!cols) {
        *error = QStringLiteral("No se pueden leer las columnas de la tabla %1.").arg(tabla);
        return false;
    }
    for (const Dialecto::Columna& col : *cols) {
        const QString tipo = col.tipo.toUpper();
        if (tipo.contains(QLatin1String("BOOL")))
            out->booleanas << col.nombre;
        else if (tipo.contains(QLatin1String("DATE")))
            out->fechas << col.nombre;
    }
    return true;
}

// Puts the first row of the query into datos as prefijo + "." + column, with
// the Booleans also as marks "Marca." + prefijo + "." + column and the dates
// as dd/mm/yyyy. Without a row the marks still appear (empty boxes).
bool leerFila(Conexion& c, const QString& tabla, const QString& prefijo, const QString& sql,
              const QVariantList& params, Contexto* datos, Registros* fila, QString* error)
{
    Columnas cols;
    if (!columnasDe(c, tabla, &cols, error))
        return false;
    for (const QString& b : std::as_const(cols.booleanas))
        datos->campos.insert(QStringLiteral("Marca.%1.%2").arg(prefijo, b), kMarcaNo);
    if (sql.isEmpty())
        return true;
    if (!conectar(c, *fila, sql, false, params)) {
        *error = QStringLiteral("No se pueden leer los datos de la tabla %1.").arg(tabla);
        return false;
    }
    if (fila->vacio())
        return true;
    for (int i = 0; i < fila->numCampos(); ++i) {
        const QString nombre = fila->nombreCampo(i);
        const QVariant v = fila->campo(i);
        const QString clave = prefijo + QLatin1Char('.') + nombre;
        if (cols.booleanas.contains(nombre, Qt::CaseInsensitive)) {
            datos->campos.insert(QStringLiteral("Marca.") + clave, verdadero(v) ? kMarcaSi : kMarcaNo);
            datos->campos.insert(clave, verdadero(v) ? QStringLiteral("Sí") : QStringLiteral("No"));
        } else if (cols.fechas.contains(nombre, Qt::CaseInsensitive)) {
            datos->campos.insert(clave, fechaCorta(v));
        } else if (v.typeId() == QMetaType::QByteArray) {
            continue; // pictures travel apart
        } else {
            datos->campos.insert(clave, v.isNull() ? QString() : v.toString());
        }
    }
    return true;
}

QString texto(const Contexto& d, const QString& clave)
{
    return d.campos.value(clave);
}

// Looks up one text (a description from a reference table); empty when none.
QString buscar(Conexion& c, const QString& sql, const QVariantList& params)
{
    Registros r;
    if (!conectar(c, r, sql, false, params) || r.vacio())
        return {};
    return r.texto(0);
}

// An abbreviation of the address: "nº", "zk.", "zk./nº".
QString abreviatura(IdiomaDocumento::Idioma idioma, const char* castellano)
{
    using IdiomaDocumento::Idioma;
    const QString es = QString::fromUtf8(castellano);
    if (idioma == Idioma::Castellano)
        return es;
    const QString eu = IdiomaDocumento::texto(Idioma::Euskera, es);
    return idioma == Idioma::Euskera || eu == es ? eu : eu + QLatin1Char('/') + es;
}

void derivados(Conexion& c, Contexto* d, const Registros& inst, bool hay, IdiomaDocumento::Idioma idioma)
{
    auto& k = d->campos;
    const auto I = [&](const char* col) {
        return texto(*d, QStringLiteral("Instalaciones.") + QLatin1String(col));
    };
    k.insert(QStringLiteral("Titular"), unir({I("NombreTitular"), I("Apellido1"), I("Apellido2")}));
    k.insert(QStringLiteral("DomicilioTitular"),
             unir({I("Domicilio"), I("PortalTit")}, QStringLiteral(", ")));
    QStringList lugar{I("Emplazamiento")};
    if (!I("Portal").isEmpty())
        lugar << abreviatura(idioma, "nº") + QLatin1Char(' ') + unir({I("Portal"), I("Bis")});
    if (!I("Escalera").isEmpty())
        lugar << abreviatura(idioma, "esc.") + QLatin1Char(' ') + I("Escalera");
    if (!I("Piso").isEmpty())
        lugar << abreviatura(idioma, "piso") + QLatin1Char(' ') + I("Piso");
    if (!I("Puerta").isEmpty())
        lugar << abreviatura(idioma, "puerta") + QLatin1Char(' ') + I("Puerta");
    k.insert(QStringLiteral("Emplazamiento"), unir(lugar, QStringLiteral(", ")));
    const QString dni = I("dni");
    k.insert(QStringLiteral("NifRepresentante"), dni);

    const bool t400 = hay && verdadero(inst.campo(QStringLiteral("Tension400")));
    const bool t230 = hay && verdadero(inst.campo(QStringLiteral("Tension230")));
    const bool tOtra = hay && verdadero(inst.campo(QStringLiteral("TensionOtra")));
    k.insert(QStringLiteral("Marca.Tension400"), t400 ? kMarcaSi : kMarcaNo);
    k.insert(QStringLiteral("Marca.Tension230"), t230 ? kMarcaSi : kMarcaNo);
    k.insert(QStringLiteral("Marca.TensionOtra"), tOtra ? kMarcaSi : kMarcaNo);
    k.insert(QStringLiteral("TensionTexto"), t400   ? QStringLiteral("400/230 V")
                                             : t230 ? QStringLiteral("230 V")
                                             : tOtra && !I("Tension").isEmpty()
                                                 ? I("Tension") + QStringLiteral(" V")
                                                 : QString());
    if (!hay)
        return;
    const QVariant numeroTipo = inst.campo(QStringLiteral("numerotipo"));
    const QVariant subtipo = inst.campo(QStringLiteral("NumeroSubTipo"));
    const QVariant uso = inst.campo(QStringLiteral("CodigoUso"));
    k.insert(QStringLiteral("Familia"),
             buscar(c, QStringLiteral("Select Tipo from Categorias where NumeroTipo=?"), {numeroTipo}));
    k.insert(
        QStringLiteral("TipoInstalacion"),
        buscar(c,
               QStringLiteral("Select DESCRIPCION from TiposInstalacion where NumeroTipo=? AND CodigoTipo=?"),
               {numeroTipo, subtipo.toString()}));
    k.insert(QStringLiteral("UsoInstalacion"),
             buscar(c,
                    QStringLiteral("Select DESCRIPCION from Usos where NumeroTipo=? AND CODIGOTIPO=? AND "
                                   "CODIGOUSO=?"),
                    {numeroTipo, subtipo, uso.toString()}));
    const QVariant fecha = inst.campo(QStringLiteral("Fecha"));
    const QString lugarEntrega = I("LugarCertificado");
    k.insert(QStringLiteral("FechaLarga"), fechaLarga(fecha, idioma));
    k.insert(QStringLiteral("LugarFecha"), lugarFecha(lugarEntrega, fecha, idioma));
}

// The circuit rows as printed pages: page p holds rows 6(p-1)+1 .. 6p of
// each block; every page has its six rows per block (empty ones included).
void circuitos(const QVector<QVector<QHash<QString, QString>>>& bloques, Contexto* d)
{
    static const QStringList columnas = {
        QStringLiteral("Descripcion"), QStringLiteral("AlumFuer"), QStringLiteral("MonTri"),
        QStringLiteral("c1"),          QStringLiteral("c2"),       QStringLiteral("c3"),
        QStringLiteral("c4"),          QStringLiteral("c5"),       QStringLiteral("c6"),
        QStringLiteral("c7"),          QStringLiteral("c8"),       QStringLiteral("c9"),
        QStringLiteral("c10"),         QStringLiteral("C11"),      QStringLiteral("C12")};
    for (int p = 1; p <= kPaginasCuadro; ++p) {
        Contexto pagina;
        pagina.campos.insert(QStringLiteral("NumPagina"), QString::number(p));
        for (int b = 1; b <= 4; ++b) {
            QVector<Contexto> filas;
            for (int r = 0; r < kFilasPorPagina; ++r) {
                const int i = (p - 1) * kFilasPorPagina + r;
                Contexto f;
                f.campos.insert(QStringLiteral("Fila"), QString::number(i + 1));
                if (i < bloques[b - 1].size())
                    for (const QString& col : columnas)
                        f.campos.insert(col, bloques[b - 1][i].value(col));
                filas.append(f);
            }
            pagina.listas.insert(QStringLiteral("bloque%1").arg(b), filas);
        }
        d->listas.insert(QStringLiteral("pagina%1").arg(p), {pagina});
    }
}

} // namespace

std::optional<Documento> documentoPorNombre(const QString& nombre)
{
    const QString n = nombre.trimmed().toUpper();
    if (n == QLatin1String("CIBT"))
        return Documento::CIBT;
    if (n == QLatin1String("MT"))
        return Documento::MT;
    if (n == QLatin1String("CDBT"))
        return Documento::CDBT;
    if (n == QLatin1String("SPSBT"))
        return Documento::SPSBT;
    return std::nullopt;
}

QString nombreDocumento(Documento d)
{
    switch (d) {
    case Documento::CIBT:
        return QStringLiteral("CIBT");
    case Documento::MT:
        return QStringLiteral("MT");
    case Documento::CDBT:
        return QStringLiteral("CDBT");
    case Documento::SPSBT:
        return QStringLiteral("SPSBT");
    }
    return {};
}

QString tituloDocumento(Documento d)
{
    switch (d) {
    case Documento::CIBT:
        return QStringLiteral("Certificado de Instalación Eléctrica de Baja Tensión");
    case Documento::MT:
        return QStringLiteral("Memoria Técnica de Diseño");
    case Documento::CDBT:
        return QStringLiteral("Certificado de Dirección de Obra");
    case Documento::SPSBT:
        return QStringLiteral("Solicitud de Puesta en Servicio");
    }
    return {};
}

QString archivoPlantilla(const QString& plantilla)
{
    return Module1::RutaBD + QLatin1Char('/') + plantilla + QStringLiteral(".html");
}

QString textoSinMemoria()
{
    return QStringLiteral(
        "Esta instalación no tiene creada Memoria Técnica, por lo que no se puede imprimir.");
}

QString tituloSinMemoria()
{
    return QStringLiteral("No hay Memoria Técnica");
}

EleccionMemoria ElegirPlantillaMemoria(Conexion& c, int idInstalacion)
{
    EleccionMemoria e;
    Registros r;
    // 1. Whether the diagram picture is stored (not the picture itself).
    if (!conectar(c, r,
                  QStringLiteral("Select CASE WHEN CircuitoJPG IS NULL THEN NULL ELSE 1 END from Memoria "
                                 "where idinstalacion=?"),
                  false, {idInstalacion})) {
        e.error =
            QStringLiteral("No se puede leer la Memoria Técnica de la instalación %1.").arg(idInstalacion);
        return e;
    }
    if (r.vacio()) {
        e.error = QStringLiteral("La instalación %1 no tiene fila de Memoria Técnica.").arg(idInstalacion);
        return e;
    }
    const bool conEsquema = !r.esNulo(0);
    // 2. The highest page of the circuit table.
    if (!conectar(
            c, r,
            QStringLiteral("Select Pagina from cuadroresumen where idInstalacion=?  Order by Pagina Desc"),
            false, {idInstalacion})) {
        e.error = QStringLiteral("No se puede leer el cuadro de circuitos de la instalación %1.")
                      .arg(idInstalacion);
        return e;
    }
    if (r.vacio()) {
        e.resultado = EleccionMemoria::SinMemoriaTecnica;
        return e;
    }
    // 3. One, two or three pages of circuits.
    const int pagina = std::clamp(r.campo(0).toInt(), 1, kPaginasCuadro);
    e.plantilla = pagina == 1 ? QStringLiteral("MT") : QStringLiteral("MT%1").arg(pagina);
    if (conEsquema)
        e.plantilla += QLatin1Char('C');
    e.resultado = EleccionMemoria::Elegida;
    return e;
}

EleccionMemoria plantillaDe(Conexion& c, Documento d, int idInstalacion)
{
    if (d == Documento::MT && idInstalacion != 0)
        return ElegirPlantillaMemoria(c, idInstalacion);
    EleccionMemoria e;
    e.resultado = EleccionMemoria::Elegida;
    e.plantilla = nombreDocumento(d);
    return e;
}

bool datosInstalacion(Conexion& c, int id, Contexto* d, QByteArray* imagen, QString* error,
                      IdiomaDocumento::Idioma idioma)
{
    QString e;
    if (!error)
        error = &e;
    *d = Contexto();
    imagen->clear();
    const bool blanco = id == 0;
    Registros inst;
    if (!leerFila(c, QStringLiteral("Instalaciones"), QStringLiteral("Instalaciones"),
                  blanco ? QString() : QStringLiteral("Select * from Instalaciones Where IdInstalacion=?"),
                  {id}, d, &inst, error))
        return false;
    if (!blanco && inst.vacio()) {
        *error = mensajeNoExiste(c, id);
        return false;
    }
    Registros mem;
    if (!leerFila(c, QStringLiteral("Memoria"), QStringLiteral("Memoria"),
                  blanco
                      ? QString()
                      : QStringLiteral("Select ") + Dialecto::columnasSinImagenes(QStringLiteral("Memoria")) +
                            QStringLiteral(" from Memoria where idinstalacion=?"),
                  {id}, d, &mem, error))
        return false;
    const bool hayMemoria = !blanco && !mem.vacio();
    // The diagram comes down once, only when the memory holds one.
    if (hayMemoria && !mem.esNulo(QStringLiteral("CircuitoJPG"))) {
        Registros jpg;
        if (!conectar(c, jpg, QStringLiteral("Select CircuitoJPG from Memoria where idinstalacion=?"), false,
                      {id})) {
            *error = QStringLiteral("No se pueden leer los datos de la tabla Memoria.");
            return false;
        }
        if (!jpg.vacio() && !jpg.esNulo(0))
            *imagen = jpg.campo(0).toByteArray();
    }
    if (!imagen->isEmpty())
        d->campos.insert(QStringLiteral("Esquema"), kRecursoEsquema);

    // The firm (single row); the installer; the qualified technician.
    Registros emp;
    if (!leerFila(c, QStringLiteral("Empresa"), QStringLiteral("Empresa"),
                  blanco ? QString() : QStringLiteral("Select * from Empresa"), {}, d, &emp, error))
        return false;
    d->campos.insert(
        QStringLiteral("EmpresaInstaladora"),
        unir({texto(*d, QStringLiteral("Empresa.Nombre")), texto(*d, QStringLiteral("Empresa.Apellido1")),
              texto(*d, QStringLiteral("Empresa.Apellido2"))}));
    Registros ins;
    if (!leerFila(c, QStringLiteral("Empleados"), QStringLiteral("Instalador"),
                  blanco ? QString() : QStringLiteral("Select * from Empleados where idempleado=?"),
                  {inst.vacio() ? QVariant() : inst.campo(QStringLiteral("Instalador"))}, d, &ins, error))
        return false;
    // The category prints only when one is set.
    if (!blanco && !ins.vacio())
        d->campos.insert(QStringLiteral("Instalador.Categoria"),
                         verdadero(ins.campo(QStringLiteral("CatBasica")))
                             ? IdiomaDocumento::texto(idioma, QStringLiteral("Básica"))
                         : verdadero(ins.campo(QStringLiteral("CatEspec")))
                             ? IdiomaDocumento::texto(idioma, QStringLiteral("Especialista"))
                             : QString());
    // The qualified technician the installation names (the "Técnico Titulado"
    // of its memory data, kept whether the installation goes with a memory or
    // with a project): the memory's author and the works director.
    // A project installation keeps no memory data: its director is then the
    // firm's qualified technician when the firm has exactly one active (with
    // several, none is guessed and the block is left to fill by hand).
    QVariant idTecnico = mem.vacio() ? QVariant() : mem.campo(QStringLiteral("Tecnico"));
    if (!blanco && idTecnico.isNull() && verdadero(inst.campo(QStringLiteral("Proyecto")))) {
        Registros activos;
        if (conectar(c, activos, QStringLiteral("Select idtecnico from Tecnicos where Activo<>0"), false,
                     {}) &&
            activos.RecordCount() == 1)
            idTecnico = activos.campo(0);
    }
    Registros tec;
    if (!leerFila(c, QStringLiteral("Tecnicos"), QStringLiteral("Tecnico"),
                  !blanco && !idTecnico.isNull() ? QStringLiteral("Select * from Tecnicos where idtecnico=?")
                                                 : QString(),
                  {idTecnico}, d, &tec, error))
        return false;
    // The request for service lists the certificate of every stored
    // installation with its authorised installer.
    d->campos.insert(QStringLiteral("Marca.Certificado"), !blanco && !ins.vacio() ? kMarcaSi : kMarcaNo);
    derivados(c, d, inst, !blanco, idioma);
    if (hayMemoria) {
        const bool porTecnico = verdadero(mem.campo(QStringLiteral("RealTecnico")));
        d->campos.insert(QStringLiteral("AutorMemoria"),
                         porTecnico ? texto(*d, QStringLiteral("Tecnico.Nombre"))
                                    : texto(*d, QStringLiteral("Instalador.Nombre")));
        const QVariant fechaMemoria = mem.campo(QStringLiteral("FechaMemoria"));
        d->campos.insert(QStringLiteral("FechaMemoriaLarga"), fechaLarga(fechaMemoria, idioma));
        d->campos.insert(
            QStringLiteral("LugarFechaMemoria"),
            lugarFecha(texto(*d, QStringLiteral("Instalaciones.LugarCertificado")), fechaMemoria, idioma));
    }

    // Buildings rows and the complete-building supplies of the certificate.
    QVector<Contexto> pisos(3);
    if (!blanco) {
        Registros p;
        if (!conectar(c, p, QStringLiteral("Select * from pisos where idinstalacion=? Order by Idfila"),
                      false, {id})) {
            *error = QStringLiteral("No se pueden leer los edificios de la instalación %1.").arg(id);
            return false;
        }
        for (int i = 0; i < 3 && !p.eof(); ++i, p.MoveNext()) {
            QString desc;
            for (int o = 2; o <= 14; ++o)
                desc += p.texto(o);
            pisos[i].campos.insert(QStringLiteral("Descripcion"), desc.trimmed());
            pisos[i].campos.insert(QStringLiteral("Potencia"), p.texto(15));
            pisos[i].campos.insert(QStringLiteral("TipoUso"), p.texto(QStringLiteral("TipoUso")));
            const QString t = p.texto(QStringLiteral("Tension"));
            pisos[i].campos.insert(QStringLiteral("Tension"),
                                   t == QLatin1String("1")   ? QStringLiteral("400/230")
                                   : t == QLatin1String("2") ? QStringLiteral("230")
                                                             : QString());
        }
    }
    d->listas.insert(QStringLiteral("pisos"), pisos);
    QVector<Contexto> edificio(3);
    if (!blanco) {
        const auto I = [&](const QString& col) { return texto(*d, QStringLiteral("Instalaciones.") + col); };
        const QStringList desc = {unir({I(QStringLiteral("Desc1"))}),
                                  unir({I(QStringLiteral("Desc2")), I(QStringLiteral("Desc4"))}),
                                  unir({I(QStringLiteral("Desc3")), I(QStringLiteral("Desc5"))})};
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::number(i + 1);
            edificio[i].campos.insert(QStringLiteral("TipoUso"), I(QStringLiteral("TipoUso") + n));
            edificio[i].campos.insert(QStringLiteral("Descripcion"), desc[i]);
            edificio[i].campos.insert(QStringLiteral("Potencia"), I(QStringLiteral("Pot") + n));
            const QString t = I(QStringLiteral("tension") + n);
            edificio[i].campos.insert(QStringLiteral("Tension"),
                                      t == QLatin1String("1")   ? QStringLiteral("400/230")
                                      : t == QLatin1String("2") ? QStringLiteral("230")
                                                                : QString());
        }
    }
    d->listas.insert(QStringLiteral("edificio"), edificio);

    // Loads list of the memory.
    QVector<Contexto> cargas(kFilasCargas);
    if (hayMemoria) {
        Registros r;
        if (!conectar(c, r, QStringLiteral("Select * from cargas where idinstalacion=?"), false, {id})) {
            *error = QStringLiteral("No se pueden leer las cargas de la instalación %1.").arg(id);
            return false;
        }
        if (!r.vacio()) {
            for (int f = 0; f < kFilasCargas; ++f) {
                cargas[f].campos.insert(QStringLiteral("Alumbrado"), r.texto(4 * f + 1));
                cargas[f].campos.insert(QStringLiteral("PotenciaAlumbrado"), r.texto(4 * f + 2));
                cargas[f].campos.insert(QStringLiteral("Fuerza"), r.texto(4 * f + 3));
                cargas[f].campos.insert(QStringLiteral("PotenciaFuerza"), r.texto(4 * f + 4));
            }
            d->campos.insert(QStringLiteral("Cargas.Total"), r.texto(QStringLiteral("Total")));
        }
    }
    d->listas.insert(QStringLiteral("cargas"), cargas);

    // Circuit table.
    QVector<QVector<QHash<QString, QString>>> bloques(4);
    if (!blanco) {
        Registros r;
        if (!conectar(
                c, r,
                QStringLiteral("select * from cuadroresumen where idinstalacion=? Order by Bloque, idNumero"),
                false, {id})) {
            *error = QStringLiteral("No se puede leer el cuadro de circuitos de la instalación %1.").arg(id);
            return false;
        }
        for (; !r.eof(); r.MoveNext()) {
            const int b = r.campo(QStringLiteral("Bloque")).toInt();
            if (b < 1 || b > 4)
                continue;
            QHash<QString, QString> fila;
            for (int i = 4; i < r.numCampos(); ++i)
                fila.insert(r.nombreCampo(i), r.texto(i));
            bloques[b - 1].append(fila);
        }
    }
    circuitos(bloques, d);
    return true;
}

void establecerLectorEsquema(LectorEsquema lector)
{
    lectorEsquema() = std::move(lector);
}

bool Informe::preparar(Conexion& c, const QString& plantilla, int idInstalacion, QString* error,
                       IdiomaDocumento::Idioma idioma)
{
    QFile f(archivoPlantilla(plantilla));
    if (!f.open(QIODevice::ReadOnly)) {
        *error =
            QStringLiteral("No se encuentra la plantilla del documento: %1").arg(QFileInfo(f).filePath());
        return false;
    }
    const QString texto = QString::fromUtf8(f.readAll());
    Contexto datos;
    QByteArray imagen;
    if (!datosInstalacion(c, idInstalacion, &datos, &imagen, error, idioma))
        return false;
    if (!prepararTexto(texto, datos, imagen, error, idioma))
        return false;
    // The stored drawing painted as vectors; without one (a picture whose
    // drawing file is gone) the picture prints as it is.
    m_esquema.reset();
    if (!imagen.isEmpty() && idInstalacion > 0 && lectorEsquema())
        m_esquema = lectorEsquema()(idInstalacion);
    m_plantilla = plantilla;
    m_id = idInstalacion;
    return true;
}

QString Informe::nombreArchivo() const
{
    return m_id > 0 ? QStringLiteral("Instalación %1 - %2").arg(m_id).arg(m_titulo) : m_titulo;
}

bool Informe::prepararTexto(const QString& textoPlantilla, const Contexto& datos, const QByteArray& imagen,
                            QString* error, IdiomaDocumento::Idioma idioma)
{
    const QString carpeta = Module1::RutaBD;
    const auto parcial = [carpeta](const QString& nombre, QString* t) {
        QFile f(carpeta + QLatin1Char('/') + nombre);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        *t = QString::fromUtf8(f.readAll());
        return true;
    };
    QString html;
    if (!Plantillas::rellenar(textoPlantilla, datos, parcial, &html, error, idioma))
        return false;
    if (idioma == IdiomaDocumento::Idioma::Bilingue) {
        const int cabeza = html.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
        html.insert(std::max(0, cabeza), IdiomaDocumento::estilo(idioma));
    }
    m_html = html;
    m_idioma = idioma;
    m_imagen = imagen;
    // The title is the template's <title>, shown at the foot of every page.
    const int a = html.indexOf(QLatin1String("<title>"), 0, Qt::CaseInsensitive);
    const int b = html.indexOf(QLatin1String("</title>"), 0, Qt::CaseInsensitive);
    QTextDocument t;
    t.setHtml(a >= 0 && b > a ? html.mid(a + 7, b - a - 7) : QString());
    m_titulo = t.toPlainText().trimmed();
    return true;
}

namespace {

// Every device is laid out at this resolution and A4 layout, so that the
// command line's PDF and the print preview break their pages at the same
// places; painting scales the pages to the device.
constexpr int kResolucionMaqueta = 300;

QPageLayout paginaA4(QPageLayout::Orientation orientacion = QPageLayout::Portrait)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientacion, QMarginsF(14, 10, 14, 8),
                       QPageLayout::Millimeter);
}

// Points of a length in layout pixels.
qreal puntos(qreal pixeles)
{
    return pixeles * 72.0 / kResolucionMaqueta;
}

// A document that must fit one sheet says so in its head:
// <meta name="hojas" content="1">. Its long texts (class "d") step down a
// size until it fits; nothing is cut.
bool unaHoja(const QString& html)
{
    static const QRegularExpression re(QStringLiteral("<meta\\s+name=\"hojas\"\\s+content=\"1\""),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(html).hasMatch();
}

QString conTamanoTextos(const QString& html, qreal puntos, IdiomaDocumento::Idioma idioma)
{
    QString estilo = QStringLiteral("<style>span.d { font-size: %1pt; }</style>").arg(puntos, 0, 'f', 2);
    // The longer Basque and bilingual labels step down with the texts, in
    // proportion to their own sizes (the figures keep theirs).
    if (idioma != IdiomaDocumento::Idioma::Castellano) {
        const qreal k = puntos / 8.0;
        const auto tam = [k](qreal base) { return QString::number(base * k, 'f', 2); };
        estilo += QStringLiteral("<style>span.et { font-size: %1pt; } span.texto { font-size: %2pt; } "
                                 "span.organismo { font-size: %3pt; } span.subtitulo { font-size: %4pt; } "
                                 "span.bajo { font-size: %5pt; } p.seccion { font-size: %6pt; } "
                                 "td.cab { font-size: %1pt; }</style>")
                      .arg(tam(6.5), tam(8), tam(7.5), tam(8), tam(5.5), tam(9));
    }
    const int cabeza = html.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    if (cabeza < 0)
        return estilo + html;
    return QString(html).insert(cabeza, estilo);
}

int paginaDe(qreal y, qreal alto)
{
    return int(std::floor(y / alto + 1e-6));
}

template <class Formato> bool conSaltoAntes(const Formato& f)
{
    return f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// Keeps together what belongs together: a table that fits on a page is not
// split (a box with its rows, a total with its table, a signature box), and
// a heading goes to the page of the table it heads. Works from the top, one
// page break at a time, until nothing is split.
void mantenerJuntos(QTextDocument& doc, qreal alto)
{
    QAbstractTextDocumentLayout* maqueta = doc.documentLayout();
    for (int vuelta = 0; vuelta < 500; ++vuelta) {
        bool cambio = false;
        QTextBlock encabezado;
        for (auto it = doc.rootFrame()->begin(); !it.atEnd() && !cambio; ++it) {
            QTextFrame* marco = it.currentFrame();
            if (!marco) {
                const QTextBlock b = it.currentBlock();
                if (!b.text().trimmed().isEmpty())
                    encabezado = b;
                continue;
            }
            const QRectF r = maqueta->frameBoundingRect(marco);
            const int primera = paginaDe(r.top(), alto);
            const bool partida = primera != paginaDe(r.bottom() - 1, alto) && r.height() <= alto;
            const bool separado = encabezado.isValid() &&
                                  paginaDe(maqueta->blockBoundingRect(encabezado).top(), alto) != primera;
            if (partida || separado) {
                if (encabezado.isValid() && !conSaltoAntes(encabezado.blockFormat())) {
                    QTextBlockFormat f = encabezado.blockFormat();
                    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                    QTextCursor(encabezado).setBlockFormat(f);
                    cambio = true;
                } else if (!encabezado.isValid() && !conSaltoAntes(marco->frameFormat())) {
                    QTextFrameFormat f = marco->frameFormat();
                    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                    marco->setFrameFormat(f);
                    cambio = true;
                }
            }
            encabezado = QTextBlock();
        }
        if (!cambio)
            return;
    }
}

// Whether the diagram's texts keep kPuntosMinimosEsquema when it is painted
// inside ancho x alto layout pixels.
bool cabeEnVertical(const EsquemaVectorial& e, qreal ancho, qreal alto)
{
    if (e.tamano.width() <= 0 || e.tamano.height() <= 0 || e.alturaTextoMinima <= 0)
        return true;
    const qreal s = std::min(ancho / e.tamano.width(), alto / e.tamano.height());
    return puntos(e.alturaTextoMinima * s) >= kPuntosMinimosEsquema - 1e-9;
}

// The place of the diagram in the document: its fragment, or an invalid one.
QTextFragment fragmentoEsquema(const QTextDocument& doc, QTextBlock* bloque)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (fr.charFormat().isImageFormat() &&
                fr.charFormat().toImageFormat().name() == kRecursoEsquema) {
                *bloque = b;
                return fr;
            }
        }
    return {};
}

// The box the diagram takes in the laid-out document (layout pixels): its
// place on its line, from the line's top, in the proportions it was given.
QRectF cajaDeEsquema(const QTextDocument& doc)
{
    QTextBlock b;
    const QTextFragment fr = fragmentoEsquema(doc, &b);
    if (!fr.isValid() || !b.layout())
        return {};
    const int pos = fr.position() - b.position();
    const QTextLine linea = b.layout()->lineForTextPosition(pos);
    if (!linea.isValid())
        return {};
    const QPointF origen = doc.documentLayout()->blockBoundingRect(b).topLeft();
    const QTextImageFormat f = fr.charFormat().toImageFormat();
    const qreal x = linea.cursorToX(pos);
    const qreal w = linea.cursorToX(pos + 1) - x;
    const qreal h = f.width() > 0 ? w * f.height() / f.width() : 0;
    return QRectF(origen.x() + x, origen.y() + linea.y(), w, h);
}

void tamanoEsquema(QTextDocument& doc, qreal ancho, qreal alto)
{
    QTextBlock b;
    const QTextFragment fr = fragmentoEsquema(doc, &b);
    if (!fr.isValid())
        return;
    QTextImageFormat f = fr.charFormat().toImageFormat();
    f.setWidth(ancho);
    f.setHeight(alto);
    QTextCursor cur(&doc);
    cur.setPosition(fr.position());
    cur.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
    cur.setCharFormat(f);
}

// Sizes the place of the diagram: the width of the page (ancho, layout
// pixels) as high as its proportions ask within the page; when its texts
// would come out smaller than kPuntosMinimosEsquema, the rest of its page,
// so that what follows starts on the next one and the diagram takes that
// page in landscape. Returns whether it does.
bool colocarEsquema(QTextDocument& doc, const EsquemaVectorial& e, qreal ancho, qreal alto)
{
    // The document's length unit in layout pixels, as laid out.
    constexpr qreal prueba = 100;
    tamanoEsquema(doc, prueba, prueba);
    const QRectF medida = cajaDeEsquema(doc);
    if (medida.isNull() || medida.width() <= 0)
        return false;
    const qreal k = medida.width() / prueba;
    const qreal proporcion = e.tamano.height() / std::max(1e-9, e.tamano.width());
    const qreal w = std::min(ancho, alto * 0.85 / std::max(1e-9, proporcion));
    if (cabeEnVertical(e, w, w * proporcion)) {
        tamanoEsquema(doc, w / k, w * proporcion / k);
        return false;
    }
    const qreal dentro = medida.top() - paginaDe(medida.top(), alto) * alto;
    qreal resto = alto - dentro - 80;
    // The cell's padding and frame go below it: the whole box on its page.
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        tamanoEsquema(doc, ancho / k, std::max(1.0, resto) / k);
        QTextBlock b;
        fragmentoEsquema(doc, &b);
        const QRectF marco = doc.documentLayout()->frameBoundingRect(QTextCursor(b).currentFrame());
        const qreal sobra = marco.bottom() - (paginaDe(medida.top(), alto) + 1) * alto;
        if (sobra < 0)
            break;
        resto -= sobra + 20;
    }
    return true;
}

} // namespace

struct Informe::Composicion {
    QBuffer nulo;
    QPdfWriter referencia{&nulo};
    QTextDocument doc;
    QRectF area;  // the printable area, in layout pixels
    qreal alto{}; // the text's height on a page (above the foot)
    QFont fuentePie;
    qreal interlineaPie{};
    // The diagram painted as vectors: its page, whether that page is
    // landscape, and its box in the document (layout pixels).
    int paginaEsquema = -1;
    bool apaisada = false;
    QRectF cajaEsquema;
};

std::unique_ptr<Informe::Composicion> Informe::componer() const
{
    auto c = std::make_unique<Composicion>();
    c->nulo.open(QIODevice::WriteOnly);
    c->referencia.setResolution(kResolucionMaqueta);
    c->referencia.setPageLayout(paginaA4());
    c->area = paginaA4().paintRectPixels(kResolucionMaqueta);
    const qreal ancho = c->area.width();

    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPointSizeF(9);
    // No ligatures: text copied from the PDF reads as typed ("fi", not one glyph).
    fuente.setStyleStrategy(QFont::PreferNoShaping);
    c->fuentePie = fuente;
    c->fuentePie.setPointSizeF(7.5);
    c->interlineaPie = QFontMetricsF(c->fuentePie, &c->referencia).lineSpacing();
    c->alto = c->area.height() - c->interlineaPie * 2.2;
    const qreal alto = c->alto;

    QImage esquema;
    if (m_esquema) {
        // A clear place for the drawing, painted over it page by page.
        esquema = QImage(1, 1, QImage::Format_ARGB32);
        esquema.fill(Qt::transparent);
    } else if (!m_imagen.isEmpty())
        esquema.loadFromData(m_imagen);
    const bool ajustar = unaHoja(m_html);
    static const qreal tamanos[] = {8, 7.5, 7, 6.5, 6, 5.5, 5, 4.5};
    for (const qreal puntos : tamanos) {
        QTextDocument& doc = c->doc;
        doc.clear();
        doc.documentLayout()->setPaintDevice(&c->referencia);
        doc.setDefaultFont(fuente);
        doc.setDocumentMargin(0);
        if (!esquema.isNull())
            doc.addResource(QTextDocument::ImageResource, QUrl(kRecursoEsquema), esquema);
        doc.setHtml(ajustar ? conTamanoTextos(m_html, puntos, m_idioma) : m_html);
        doc.setPageSize(QSizeF(ancho, alto));

        // Pictures fit the page: at most its width and two thirds of its height
        // (lengths of the document are in its pixel unit, scaled to the device).
        const qreal escala = qreal(kResolucionMaqueta) / qt_defaultDpiX();
        const qreal maxAncho = ancho * 0.95 / escala; // inside its box
        const qreal maxAlto = alto * 2 / 3 / escala;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment fr = it.fragment();
                if (!fr.charFormat().isImageFormat())
                    continue;
                QTextImageFormat f = fr.charFormat().toImageFormat();
                if (m_esquema && f.name() == kRecursoEsquema)
                    continue; // placed below
                const QImage img = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
                if (img.isNull())
                    continue;
                qreal w = f.width() > 0 ? f.width() : img.width();
                qreal h = f.height() > 0 ? f.height() : w * img.height() / std::max(1, img.width());
                const qreal k = std::min({1.0, maxAncho / w, maxAlto / h});
                f.setWidth(w * k);
                f.setHeight(h * k);
                QTextCursor cur(&doc);
                cur.setPosition(fr.position());
                cur.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
                cur.setCharFormat(f);
            }
        }
        doc.setPageSize(QSizeF(ancho, alto));
        if (m_esquema)
            c->apaisada = colocarEsquema(doc, *m_esquema, ancho * 0.95, alto);
        mantenerJuntos(doc, alto);
        if (m_esquema) {
            c->cajaEsquema = cajaDeEsquema(doc);
            c->paginaEsquema = c->cajaEsquema.isNull() ? -1 : paginaDe(c->cajaEsquema.top(), alto);
        }
        if (!ajustar || doc.pageCount() <= 1)
            break;
    }
    return c;
}

int Informe::pintar(QPagedPaintDevice* d, QString* error) const
{
    const std::unique_ptr<Composicion> c = componer();
    const auto orientacion = [&c](int pagina) {
        return pagina == c->paginaEsquema && c->apaisada ? QPageLayout::Landscape : QPageLayout::Portrait;
    };
    // A diagram of several sheets prints the further ones on landscape pages
    // of their own, right after its page.
    const int siguientes =
        m_esquema && c->paginaEsquema >= 0 ? static_cast<int>(m_esquema->siguientes.size()) : 0;
    QPageLayout::Orientation actual = orientacion(0);
    d->setPageLayout(paginaA4(actual));
    QPainter p;
    if (!p.begin(d)) {
        *error = QStringLiteral("No se puede comenzar a imprimir el documento.");
        return 0;
    }
    // The layout's pixels to the device's.
    const qreal escala = qreal(d->logicalDpiX()) / kResolucionMaqueta;
    const qreal ancho = c->area.width();
    const qreal alto = c->alto;
    const int paginas = c->doc.pageCount();
    const int total = paginas + siguientes;
    int numero = 0; // pages printed
    // Starts the next page in its orientation; false with the reason.
    const auto nuevaPagina = [&](QPageLayout::Orientation o) {
        if (numero > 0 && o != actual)
            d->setPageLayout(paginaA4(o));
        actual = o;
        if (numero > 0 && !d->newPage()) {
            *error = QStringLiteral("No se puede añadir la página %1 del documento.").arg(numero + 1);
            p.end();
            return false;
        }
        ++numero;
        return true;
    };
    // Foot: a rule, the document on the left, the page on the right.
    const auto pie = [&](qreal anchoHoja, qreal altoHoja) {
        const qreal interlinea = c->interlineaPie;
        p.setFont(c->fuentePie);
        p.setPen(QPen(Qt::black, std::max(1.0, kResolucionMaqueta / 200.0)));
        const qreal y = altoHoja + interlinea * 0.6;
        p.drawLine(QPointF(0, y), QPointF(anchoHoja, y));
        const QRectF linea(0, y + interlinea * 0.3, anchoHoja, interlinea * 1.2);
        const QString textoPagina = IdiomaDocumento::pagina(m_idioma, numero, total);
        // The longer Basque and bilingual feet step their face down until the
        // title and the page fit the line side by side: nothing is cut.
        QFont fuente = c->fuentePie;
        if (m_idioma != IdiomaDocumento::Idioma::Castellano) {
            for (qreal pt = c->fuentePie.pointSizeF(); pt > 4.5; pt -= 0.5) {
                fuente.setPointSizeF(pt);
                const QFontMetricsF m(fuente, &c->referencia);
                if (m.horizontalAdvance(m_titulo) + m.horizontalAdvance(textoPagina) +
                        m.averageCharWidth() * 3 <=
                    anchoHoja)
                    break;
            }
        }
        // Laid out for the layout resolution too, so that every device
        // places the same glyphs.
        const auto escribir = [&](const QString& texto, bool derecha) {
            QTextLayout l(texto, fuente, &c->referencia);
            l.beginLayout();
            QTextLine t = l.createLine();
            l.endLayout();
            if (!t.isValid())
                return;
            const qreal x = derecha ? linea.right() - t.naturalTextWidth() : linea.left();
            l.draw(&p, QPointF(x, linea.center().y() - t.height() / 2));
        };
        escribir(m_titulo, false);
        escribir(textoPagina, true);
    };
    for (int i = 0; i < paginas; ++i) {
        // A page takes its own orientation before it starts.
        if (!nuevaPagina(orientacion(i)))
            return 0;
        const bool apaisada = orientacion(i) == QPageLayout::Landscape;
        const QRectF hoja =
            apaisada ? paginaA4(QPageLayout::Landscape).paintRectPixels(kResolucionMaqueta) : c->area;
        const qreal anchoHoja = hoja.width();
        const qreal interlinea = c->interlineaPie;
        const qreal altoHoja = hoja.height() - interlinea * 2.2;
        p.save();
        p.scale(escala, escala);
        p.save();
        p.translate(0, -i * alto);
        // A line that starts exactly at the page's foot belongs to the next
        // page: the clip stops short of it (else its text would also be
        // written, clipped and unseen, into this page).
        constexpr qreal borde = 0.05;
        const bool conEsquema = m_esquema && i == c->paginaEsquema;
        // A landscape page shows the section's heading, then the drawing.
        const qreal hasta = conEsquema && apaisada ? c->cajaEsquema.top() - i * alto : alto;
        c->doc.drawContents(&p, QRectF(0, i * alto + borde, ancho, hasta - 2 * borde));
        p.restore();
        if (conEsquema) {
            const QRectF destino = apaisada ? QRectF(0, hasta, anchoHoja, altoHoja - hasta - interlinea)
                                            : c->cajaEsquema.translated(0, -i * alto);
            p.save();
            m_esquema->pintar(p, destino);
            p.restore();
        }
        pie(anchoHoja, altoHoja);
        p.restore();
        if (!conEsquema)
            continue;
        for (const auto& pintarHoja : m_esquema->siguientes) {
            if (!nuevaPagina(QPageLayout::Landscape))
                return 0;
            const QRectF h = paginaA4(QPageLayout::Landscape).paintRectPixels(kResolucionMaqueta);
            const qreal altoH = h.height() - interlinea * 2.2;
            p.save();
            p.scale(escala, escala);
            p.save();
            pintarHoja(p, QRectF(0, 0, h.width(), altoH - interlinea));
            p.restore();
            pie(h.width(), altoH);
            p.restore();
        }
    }
    if (actual == QPageLayout::Landscape)
        d->setPageLayout(paginaA4());
    int anexas = 0;
    if (m_anexo) {
        if (!d->newPage()) {
            *error = QStringLiteral("No se puede añadir la página del anexo.");
            p.end();
            return 0;
        }
        anexas = m_anexo(p, d, error);
        if (anexas == 0) {
            p.end();
            return 0;
        }
    }
    p.end();
    return total + anexas;
}

bool Informe::escribirPdf(const QString& archivo, QString* error) const
{
    // QPdfWriter writes straight to its path and reports no write errors: it
    // writes a temporary file beside the PDF, which takes the PDF's place
    // only when it is whole.
    QString motivoPintar;
    const QString escrito = Fichero::escribirPorTemporal(
        archivo,
        [&](const QString& temporal) {
            QPdfWriter w(temporal);
            w.setResolution(300);
            w.setTitle(m_titulo);
            w.setCreator(QStringLiteral("Instalaciones BT"));
            if (pintar(&w, &motivoPintar) == 0)
                return motivoPintar.isEmpty() ? QStringLiteral("no se ha podido componer") : motivoPintar;
            return QString();
        },
        Fichero::comprobarPdf);
    if (!escrito.isEmpty()) {
        // A template that cannot be laid out says so as it always did.
        *error = motivoPintar.isEmpty() ? escrito : motivoPintar;
        return false;
    }
    return true;
}

} // namespace Informes
