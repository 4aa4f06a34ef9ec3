/*
 * Builds a local HTML page whose form posts the filing XML to the filing web address, then opens
 * it. componer writes the page with the address as the form action. The XML, prefixed with
 * kDeclaracion, goes in the hidden field XMLPET, and both pass through escaparAtributo.
 * codificar1252 turns the page into the Windows-1252 bytes its meta tag declares. CreaPaginaWeb
 * checks the address, creates the HTML folder, writes PaginaWeb<id>.html and opens it through the
 * AbrirPaginaWeb hook. Each failure returns an empty string and fills motivo.
 */
#include "filing/PaginaWeb.h"

#include "core/Direcciones.h"
#include "core/TextoXml.h"
#include "data/ErrorBT.h"
#include "data/Fichero.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

// Replaceable hook: the default hands the file to the desktop's handler for local files, and
// setting it empty skips opening.
std::function<void(const QString&)> AbrirPaginaWeb = [](const QString& archivo) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(archivo));
};

namespace PaginaWeb {

// Escapes both quote kinds because the page puts attribute values in single quotes. For example,
// a&b' becomes a&amp;b&#39;. The reserve adds one eighth of the length for the entities.
QString escaparAtributo(const QString& texto)
{
    QString r;
    r.reserve(texto.size() + texto.size() / 8);
    // What an XML reader would refuse never reaches the page.
    for (const QChar c : TextoXml::soloValidos(texto)) {
        switch (c.unicode()) {
        case '&':
            r += QLatin1String("&amp;");
            break;
        case '<':
            r += QLatin1String("&lt;");
            break;
        case '>':
            r += QLatin1String("&gt;");
            break;
        case '"':
            r += QLatin1String("&quot;");
            break;
        case '\'':
            r += QLatin1String("&#39;");
            break;
        default:
            r += c;
        }
    }
    return r;
}

QString componer(const QString& xml, const QString& direccion)
{
    QString p;
    p.reserve(xml.size() * 6 / 5 + 2000);
    p += QStringLiteral(
        "<html><meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>"
        "<title>Transferencia de Dorvan al Departamento de Industria</title><style type='text/css'>H1{ "
        "font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 12px; font-weight: bold; color: "
        "#333333; width: 180;}");
    p += QStringLiteral(
        "H6{ font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 11px; font-weight: normal; "
        "color: #333333;}</style><body style='margin: 5%;background: #EEEEEE; "
        "background:url(../fondo.gif);'>"
        "<center><DIV style='width: 600; position:relative; right: 5%; height: 350; border: solid 1 #000000; "
        "background:url(../bg.gif) no-repeat right; text-align: left;'>");
    p += QStringLiteral(
        "<DIV style='height: 350; text-align: left; position: relative; left: 20;'><img src='../logo.gif'>"
        "<DIV style='width: 200; height: 200; text-align: left; position: relative; top: 50; left: 12%;'>"
        "<h1>ENVIO DE INFORMACIÓN A INDUSTRIA</H1>");
    p += QStringLiteral("<h6>Pulse el botón indicado para enviar la información de la instalación "
                        "eléctrica.</h6><center><form action='");
    p += escaparAtributo(direccion);
    p += QStringLiteral("' method='POST' NAME='MIFORM' ENCTYPE='application/x-www-form-urlencoded'>");
    p += QStringLiteral("<input type='hidden' value='");
    // The declaration and the XML are joined by a space and escaped together, so the posted value
    // is a complete XML text.
    p += escaparAtributo(kDeclaracion + QLatin1Char(' ') + xml);
    p += QStringLiteral(
        "' name='XMLPET'><input type='submit' name='nombre' value='Enviar'></form></center><h6>Cuando esté "
        "conectado a la Web del Departamento de Industria, siga sus instrucciones para finalizar la "
        "tramitación.</h6></DIV></DIV></center></body></html>");
    return p;
}

// Characters below 0x80 and from 0xA0 to 0xFF keep their code as the byte. Others are looked up in
// alto and become 0x80 plus their index. Anything still unmatched, including raw 0x80-0x9F code
// points, becomes a decimal reference: U+4E2D is written as &#20013;.
QByteArray codificar1252(const QString& texto)
{
    // 0x80-0x9F of Windows-1252; 0 where the code page has no character.
    static const char16_t alto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QByteArray out;
    out.reserve(texto.size());
    for (const char32_t c : texto.toUcs4()) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        int b = -1;
        // Zero entries mark bytes with no character, so they never match.
        for (int i = 0; i < 32 && b < 0; ++i)
            if (alto[i] != 0 && alto[i] == c)
                b = 0x80 + i;
        if (b >= 0)
            out += static_cast<char>(b);
        else
            out += "&#" + QByteArray::number(static_cast<uint>(c)) + ';';
    }
    return out;
}

} // namespace PaginaWeb

QString CreaPaginaWeb(int id, const QString& xml, const QString& direccion, bool abrir, QString* motivo)
{
    int paso = 10;
    auto fallar = [&](const QString& d) {
        if (motivo)
            *motivo = d;
        RegistrarError({75, d}, QStringLiteral("..."), QStringLiteral("mdiBT"),
                       QStringLiteral("CreaPaginaWeb"), paso, false);
        return QString();
    };
    // The form's action: a web address only, whatever the database holds.
    QString direccionMala;
    // Checked before anything is written, so a bad address leaves no file behind.
    if (!Direcciones::comprobar(direccion,
                                QCoreApplication::translate("PaginaWeb", "La dirección de tramitación"),
                                false, &direccionMala))
        return fallar(direccionMala);
    // 10: the page's folder.
    const QString carpeta = Rutas::subcarpeta(QStringLiteral("HTML"));
    if (!QDir().mkpath(carpeta))
        return fallar(
            QCoreApplication::translate("PaginaWeb", "No se puede crear la carpeta %1").arg(carpeta));
    // 20: the page, written whole or not at all.
    paso = 20;
    const QString archivo = carpeta + QStringLiteral("/PaginaWeb%1.html").arg(id);
    // escribirEntero returns an empty text on success and the reason otherwise. The page ends with
    // CRLF.
    const QString escrito = Fichero::escribirEntero(
        archivo, PaginaWeb::codificar1252(PaginaWeb::componer(xml, direccion)) + "\r\n");
    if (!escrito.isEmpty())
        return fallar(escrito);
    // 30: the browser.
    paso = 30;
    if (abrir && AbrirPaginaWeb)
        AbrirPaginaWeb(archivo);
    // On success the result is the page's path, which is returned even when abrir is false or the
    // hook is empty.
    return archivo;
}
