/*
 * Builds the help material the menus hand to the desktop and keeps the program's outside
 * addresses. Help pages are picked by window language from the data folder. The table of maximum
 * admissible currents is rendered as HTML from TablaIMA and written to the application folder. The
 * demonstration installation is found by a fixed CUPS and remark, or else imported from a JSON
 * file inside one transaction together with its two fictitious staff rows. Addresses are read from
 * settings with built-in defaults, and they are opened through a replaceable opener that falls
 * back to QDesktopServices.
 */
#include "core/Ayuda.h"

#include "core/Idioma.h"
#include "core/Module1.h"
#include "data/Ajustes.h"
#include "data/Conectar.h"
#include "data/Fichero.h"
#include "data/Rutas.h"
#include "installation/IntercambioInstalacion.h"
#include "memory/TablaIMA.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace Ayuda {

namespace {
// A help page in the language of the windows: "<nombre>_eu.html" beside the
// Spanish one in Basque, when the data folder has it.
QString archivoSegunIdioma(const QString& nombre)
{
    // The Basque variant is used only when the file exists; otherwise the Spanish path is returned
    // without any existence check. For example, "instrucciones" in Basque gives RutaBD +
    // "/instrucciones_eu.html" if present, else RutaBD + "/instrucciones.html".
    if (Idioma::enUso() == Idioma::Lengua::Euskera) {
        const QString eu = Module1::RutaBD + QLatin1Char('/') + nombre + QStringLiteral("_eu.html");
        if (QFileInfo::exists(eu))
            return eu;
    }
    return Module1::RutaBD + QLatin1Char('/') + nombre + QStringLiteral(".html");
}
} // namespace

namespace {

// A function-local static, created on first use and shared by ponerAbridor and abrirEnEscritorio.
// It stays empty until a test installs an opener.
Abridor& abridor()
{
    static Abridor a;
    return a;
}

QString numero(double v)
{
    // The Spanish locale writes a comma as the decimal separator, and 'g' keeps at most six
    // significant digits. For example, 2.5 becomes "2,5" and 100 becomes "100".
    return QLocale(QLocale::Spanish, QLocale::Spain).toString(v, 'g', 6);
}

} // namespace

QString archivoInstrucciones()
{
    return archivoSegunIdioma(QStringLiteral("instrucciones"));
}

QString archivoTeleTramitacion()
{
    return archivoSegunIdioma(QStringLiteral("TeleTramitacion"));
}

QString htmlTablaIntensidades()
{
    QString h = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"es\"><head><meta charset=\"utf-8\">"
        "<title>Tabla de Intensidades Máximas Admisibles</title>"
        "<style>body{font-family:'DejaVu Sans',sans-serif;font-size:10pt}"
        "table{border-collapse:collapse}td,th{border:1px solid #000;padding:2px 5px;text-align:right}"
        "th{background:#e0e0e0}td.m{text-align:left}</style></head><body>"
        "<h1>Intensidades máximas admisibles (A)</h1>"
        "<p>Conductores de cobre, temperatura ambiente de 40 °C al aire y 25 °C enterrados "
        "(ITC-BT-19, tabla 1). Cada columna es un tipo de cable: número de conductores cargados "
        "(3x o 2x) y aislamiento (PVC o XLPE).</p>");
    // The installation methods and, per row, the cable types of its columns.
    h += QStringLiteral("<h2>Métodos de instalación</h2><table><tr><th>Método</th>");
    // The column headers are numbered 1 to kColumnas. The same header row is repeated over the
    // second table, so the numbers line up between both tables.
    for (int c = 1; c <= TablaIMA::kColumnas; ++c)
        h += QStringLiteral("<th>%1</th>").arg(c);
    h += QStringLiteral("</tr>");
    // The first table has one row per grid row: the method name comes from metodo(f), followed by
    // the grid cells from column 1 up to kColumnasGrid - 1.
    for (int f = 0; f < TablaIMA::kFilasGrid; ++f) {
        h += QStringLiteral("<tr><td class=\"m\">%1</td>").arg(TablaIMA::metodo(f).toHtmlEscaped());
        for (int c = 1; c < TablaIMA::kColumnasGrid; ++c) {
            QString t = TablaIMA::textoCelda(f, c).toHtmlEscaped();
            // Text is escaped first and its line breaks are turned into spaces, so a multi-line
            // grid cell reads as one line in the browser.
            t.replace(QLatin1Char('\n'), QLatin1Char(' '));
            h += QStringLiteral("<td>%1</td>").arg(t);
        }
        h += QStringLiteral("</tr>");
    }
    h += QStringLiteral(
        "</table><h2>Intensidad (A) por sección y columna</h2><table><tr><th>Sección (mm²)</th>");
    for (int c = 1; c <= TablaIMA::kColumnas; ++c)
        h += QStringLiteral("<th>%1</th>").arg(c);
    h += QStringLiteral("</tr>");
    const QStringList& secciones = TablaIMA::secciones();
    // The second table has one row per section. A value of 0 or less shows as a dash. A row in
    // which no column is positive is left out entirely, so sections with no data at all never
    // appear.
    for (int p = 0; p < secciones.size(); ++p) {
        QString fila;
        bool alguno = false;
        for (int c = 1; c <= TablaIMA::kColumnas; ++c) {
            const double v = TablaIMA::valor(p, c);
            alguno = alguno || v > 0;
            fila += QStringLiteral("<td>%1</td>").arg(v > 0 ? numero(v) : QStringLiteral("–"));
        }
        // Only the section label needs escaping here: fila is already HTML, built from
        // locale-formatted numbers and dashes.
        if (alguno)
            h += QStringLiteral("<tr><td class=\"m\">%1</td>%2</tr>").arg(secciones[p].toHtmlEscaped(), fila);
    }
    h += QStringLiteral("</table></body></html>\n");
    return h;
}

bool escribirTablaIntensidades(QString* ruta, QString* error)
{
    // The name is fixed, so each call overwrites the previous copy in the application folder.
    const QString archivo = Rutas::carpetaAplicacion() + QStringLiteral("/TablaIntensidades.htm");
    // escribirEntero returns an error text, which is empty on success. The bytes are UTF-8 to
    // match the page's meta charset.
    const QString escrito = Fichero::escribirEntero(archivo, htmlTablaIntensidades().toUtf8());
    // Both pointers must be non-null. On failure *ruta is left untouched.
    if (!escrito.isEmpty()) {
        *error = escrito;
        return false;
    }
    *ruta = archivo;
    return true;
}

namespace {

// The demonstration is known by its supply point and its remark.
constexpr auto kCupsDemo = "ES0021000012345678AB";
// This CUPS and this remark together are the key that demoGuardada searches Instalaciones for.
constexpr auto kObservacionesDemo = "INSTALACIÓN DE DEMOSTRACIÓN. Los datos son ficticios.";

// The demonstration's people: fictitious, with well-formed numbers.
QJsonObject instaladorDemo()
{
    // The keys are the ones personaDemo reads: Nombre and numCarne for the lookup, the rest for
    // the insert.
    return {{QStringLiteral("Nombre"), QStringLiteral("ANE DEMO GOIKOETXEA")},
            {QStringLiteral("numCarne"), QStringLiteral("48/CCBT/0001")},
            {QStringLiteral("Telefono"), QStringLiteral("944000000")},
            {QStringLiteral("email"), QStringLiteral("instaladora@demo.example")},
            {QStringLiteral("Delegacion"), QStringLiteral("BILBAO")},
            {QStringLiteral("Nif"), QStringLiteral("11111111H")}};
}

QJsonObject tecnicoDemo()
{
    return {{QStringLiteral("Nombre"), QStringLiteral("ITZIAR DEMO LARRAÑAGA")},
            {QStringLiteral("Titulacion"), QStringLiteral("INGENIERA TÉCNICA INDUSTRIAL")},
            {QStringLiteral("NumColegiado"), QStringLiteral("0001")},
            {QStringLiteral("Colegio"),
             QStringLiteral("COLEGIO OFICIAL DE INGENIEROS TÉCNICOS INDUSTRIALES DE BIZKAIA")}};
}

// The identifier of a staff row found by its name and number, added
// inactive (out of the firm's lists) when missing; 0 with *error on failure.
qint64 personaDemo(Conexion& c, const QJsonObject& p, bool instalador, QString* error)
{
    // A person is matched by name plus numCarne for an installer, or name plus NumColegiado for a
    // technician.
    const QString nombre = p.value(QStringLiteral("Nombre")).toString();
    const QString numero =
        p.value(instalador ? QStringLiteral("numCarne") : QStringLiteral("NumColegiado")).toString();
    const QString buscar =
        instalador
            ? QStringLiteral("Select idempleado from Empleados where Nombre=? and numCarne=? Order By "
                             "idempleado")
            : QStringLiteral("Select idtecnico from Tecnicos where Nombre=? and NumColegiado=? Order By "
                             "idtecnico");
    QVariant v;
    // A failed query gives 0 with *error set. A non-null value is the existing id. No row falls
    // through to the insert.
    if (!leerValorSql(c, buscar, {nombre, numero}, &v, error))
        return 0;
    if (v.isValid() && !v.isNull())
        return v.toLongLong();
    // New rows are stored with Activo 0. An installer also gets CatBasica 0 and CatEspec -1.
    const bool ok =
        instalador
            ? ejecutarSql(
                  c,
                  QStringLiteral("INSERT INTO Empleados (Nombre, numCarne, Telefono, email, Delegacion, "
                                 "Nif, CatBasica, CatEspec, Activo) VALUES (?,?,?,?,?,?,0,-1,0)"),
                  {nombre, numero, p.value(QStringLiteral("Telefono")).toString(),
                   p.value(QStringLiteral("email")).toString(),
                   p.value(QStringLiteral("Delegacion")).toString(),
                   p.value(QStringLiteral("Nif")).toString()},
                  error)
            : ejecutarSql(
                  c,
                  QStringLiteral("INSERT INTO Tecnicos (Nombre, Titulacion, NumColegiado, Colegio, Activo) "
                                 "VALUES (?,?,?,?,0)"),
                  {nombre, p.value(QStringLiteral("Titulacion")).toString(), numero,
                   p.value(QStringLiteral("Colegio")).toString()},
                  error);
    // The id is taken by repeating the same lookup after the insert. With duplicates, Order By
    // makes the lowest id the one read.
    if (!ok || !leerValorSql(c, buscar, {nombre, numero}, &v, error))
        return 0;
    return v.toLongLong();
}

} // namespace

std::optional<int> demoGuardada(Conexion& c, QString* error)
{
    QVariant v;
    if (!leerValorSql(
            c,
            QStringLiteral("Select idInstalacion from Instalaciones where CUPS=? and Observaciones=? "
                           "Order By idInstalacion"),
            {QString::fromUtf8(kCupsDemo), QString::fromUtf8(kObservacionesDemo)}, &v, error))
        return std::nullopt;
    // No row, or a null column, gives 0. Only a failed query gives nullopt.
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

bool instalarDemo(Conexion& c, int* id, QString* error, bool* nueva)
{
    // *nueva is cleared up front, so every early return below leaves it false.
    if (nueva)
        *nueva = false;
    const std::optional<int> guardada = demoGuardada(c, error);
    if (!guardada)
        return false;
    // An already stored demonstration is returned as it is. The JSON file is not read and nothing
    // is written.
    if (*guardada > 0) {
        *id = *guardada;
        return true;
    }
    QFile f(Module1::RutaBD + QStringLiteral("/DemoDorvan.json"));
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("Ayuda", "No se encuentra la instalación de demostración: %1")
                     .arg(f.fileName());
        return false;
    }
    // Text that is not a JSON object yields an empty QJsonObject. Whether that can be stored is
    // left to importar.
    QJsonObject demo = QJsonDocument::fromJson(f.readAll()).object();
    // Its installer and technician are fictitious people of their own, and
    // the demonstration is stored with them or not at all.
    Transaccion t(c);
    // Everything from here to confirmar runs inside t. Each return before confirmar leaves the
    // transaction unconfirmed.
    if (!t.iniciada()) {
        *error = QCoreApplication::translate("Ayuda", "No se puede comenzar la transacción: %1")
                     .arg(c.ultimoError());
        return false;
    }
    // The technician is only looked up when the installer succeeded, so *error keeps the message
    // of the first step that failed.
    const qint64 instalador = personaDemo(c, instaladorDemo(), true, error);
    const qint64 tecnico = instalador ? personaDemo(c, tecnicoDemo(), false, error) : 0;
    if (!instalador || !tecnico)
        return false;
    // The ids overwrite Instalaciones.Instalador and Memoria.Tecnico from the file. QJsonObject is
    // a value, so each modified copy must be put back into demo.
    QJsonObject inst = demo.value(QStringLiteral("Instalaciones")).toObject();
    inst.insert(QStringLiteral("Instalador"), instalador);
    demo.insert(QStringLiteral("Instalaciones"), inst);
    QJsonObject mem = demo.value(QStringLiteral("Memoria")).toObject();
    mem.insert(QStringLiteral("Tecnico"), tecnico);
    demo.insert(QStringLiteral("Memoria"), mem);
    // importar fills *id with the new installation's identifier.
    if (!IntercambioInstalacion::importar(c, QJsonDocument(demo).toJson(), id, error))
        return false;
    if (!t.confirmar()) {
        *error =
            QCoreApplication::translate("Ayuda", "No se ha podido guardar la instalación de demostración.");
        return false;
    }
    if (nueva)
        *nueva = true;
    return true;
}

QString claveDireccion(Direccion d)
{
    switch (d) {
    case Direccion::Requisitos:
        return QStringLiteral("Requisitos");
    case Direccion::TiposLocales:
        return QStringLiteral("TiposLocales");
    case Direccion::WebIndustria:
        return QStringLiteral("WebIndustria");
    case Direccion::ActualizacionPrograma:
        return QStringLiteral("ActualizacionPrograma");
    }
    // This is reached only for a value outside the enumeration, and gives an empty key.
    return {};
}

QString direccionPorDefecto(Direccion d)
{
    switch (d) {
    case Direccion::Requisitos:
        return QStringLiteral("https://www.euskadi.eus/contenidos/informacion/baja_tension/es_def/adjuntos/"
                              "instrucciones_tecnicas.pdf");
    case Direccion::TiposLocales:
        return QStringLiteral("https://www.euskadi.eus/contenidos/informacion/baja_tension/es_def/adjuntos/"
                              "Tiposdelocales_c.pdf");
    case Direccion::WebIndustria:
        return QStringLiteral("https://www.euskadi.eus/informacion/instalaciones-electricas-de-baja-tension/"
                              "web01-a2indus/es/");
    case Direccion::ActualizacionPrograma:
        return {}; // the firm's supplier sets it in "Direcciones"
    }
    return {};
}

// A setting that is blank or only whitespace falls back to the default. A set value is used
// trimmed. ActualizacionPrograma with nothing set gives an empty QUrl.
QUrl direccion(Direccion d)
{
    const QString v =
        Ajustes::leer(QStringLiteral("VoltrixV3"), QStringLiteral("Direcciones"), claveDireccion(d));
    return QUrl(v.trimmed().isEmpty() ? direccionPorDefecto(d) : v.trimmed());
}

// An empty text tells the caller to skip the connection check. In this switch only
// ActualizacionPrograma returns it.
QString avisoSinConexion(Direccion d)
{
    switch (d) {
    case Direccion::Requisitos:
        return QCoreApplication::translate(
            "Ayuda", "Debe establecer la conexión con Internet para acceder a la lista de requisitos por "
                     "tipo de instalación.");
    case Direccion::TiposLocales:
        return QCoreApplication::translate(
            "Ayuda", "Debe establecer la conexión con Internet para acceder a la lista de tipos de "
                     "instalación.");
    case Direccion::WebIndustria:
        return QCoreApplication::translate(
            "Ayuda", "Debe establecer la conexión con Internet para acceder a la Web de Dorvanes de Baja "
                     "Tensión.");
    case Direccion::ActualizacionPrograma:
        return {};
    }
    return {};
}

QString avisoSinDireccion(Direccion d)
{
    // Every address except the update page is named by its settings key.
    const QString nombre = d == Direccion::ActualizacionPrograma
                               ? QCoreApplication::translate("Ayuda", "Actualización de Programa")
                               : claveDireccion(d);
    return QCoreApplication::translate(
               "Ayuda", "No hay ninguna dirección para \"%1\". Escríbala en Configuración › Direcciones.")
        .arg(nombre);
}

QString tituloSinConexion()
{
    return QCoreApplication::translate("Ayuda", "Sin Conexión Internet");
}

// The previous opener is returned so a test can put it back when it ends.
Abridor ponerAbridor(Abridor a)
{
    Abridor anterior = abridor();
    abridor() = std::move(a);
    return anterior;
}

// An installed opener fully replaces the desktop, and its result is returned.
bool abrirEnEscritorio(const QUrl& url)
{
    if (abridor())
        return abridor()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace Ayuda
