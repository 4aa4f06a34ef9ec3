#include "filing/ValidarXML.h"

#include "data/ErrorBT.h"
#include "data/Rutas.h"

#include <QFile>
#include <QFileInfo>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace {

struct PrimerFallo {
    bool hay = false;
    QString motivo;
    int linea = 0;
    int columna = 0;
    xmlNodePtr nodo = nullptr;
};

void recoger(void* ctx, xmlErrorPtr e)
{
    auto* f = static_cast<PrimerFallo*>(ctx);
    if (f->hay || !e || e->level < XML_ERR_ERROR)
        return;
    f->hay = true;
    f->motivo = QString::fromUtf8(e->message ? e->message : "").trimmed();
    f->linea = e->line;
    f->columna = e->int2;
    f->nodo = static_cast<xmlNodePtr>(e->node);
}

// The validator names an element but not its place in the line. The
// document is read again to find where the n-th element starts.
void situar(const QByteArray& texto, xmlNodePtr nodo, int* linea, int* columna)
{
    if (!nodo || nodo->type != XML_ELEMENT_NODE)
        return;
    // Index of the node among the elements, in document order.
    long indice = 0;
    bool hallado = false;
    std::function<void(xmlNodePtr)> contar = [&](xmlNodePtr n) {
        for (; n && !hallado; n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            if (n == nodo) {
                hallado = true;
                return;
            }
            ++indice;
            contar(n->children);
        }
    };
    contar(xmlDocGetRootElement(nodo->doc));
    if (!hallado)
        return;
    long visto = -1;
    int l = 1;
    int c = 1;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char ch = texto.at(i);
        if (ch == '<' && i + 1 < n) {
            auto saltarHasta = [&](const char* fin) {
                const qsizetype j = texto.indexOf(fin, i);
                const qsizetype hasta = j < 0 ? n : j + qsizetype(qstrlen(fin));
                for (; i < hasta - 1; ++i) {
                    if (texto.at(i) == '\n') {
                        ++l;
                        c = 0;
                    } else if ((texto.at(i) & 0xC0) != 0x80) {
                        ++c;
                    }
                }
            };
            if (texto.mid(i, 4) == "<!--") {
                saltarHasta("-->");
            } else if (texto.mid(i, 9) == "<![CDATA[") {
                saltarHasta("]]>");
            } else if (texto.at(i + 1) == '?') {
                saltarHasta("?>");
            } else if (texto.at(i + 1) != '/' && texto.at(i + 1) != '!' && ++visto == indice) {
                *linea = l;
                *columna = c;
                return;
            }
        }
        if (texto.at(i) == '\n') {
            ++l;
            c = 1;
        } else if ((texto.at(i) & 0xC0) != 0x80) {
            ++c;
        }
    }
}

} // namespace

bool ValidarXMLContra(const QString& archivo, const QString& esquema, QString* texto)
{
    if (texto)
        texto->clear();
    int paso = 10;
    auto registrar = [&](const QString& d) {
        RegistrarError({-2146697210, d}, QStringLiteral("..."), QStringLiteral("mdiBT"),
                       QStringLiteral("ValidarXML"), paso, false);
        return false;
    };
    // 10: the schema.
    if (!QFileInfo::exists(esquema))
        return registrar(QStringLiteral("No se encuentra el esquema %1").arg(esquema));
    PrimerFallo fallo;
    xmlSetStructuredErrorFunc(&fallo, recoger);
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(QFile::encodeName(esquema).constData());
    xmlSchemaPtr sch = pc ? xmlSchemaParse(pc) : nullptr;
    if (pc)
        xmlSchemaFreeParserCtxt(pc);
    if (!sch) {
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        return registrar(QStringLiteral("El esquema %1 no es válido: %2").arg(esquema, fallo.motivo));
    }
    // 20: the document, read without touching the network.
    paso = 20;
    fallo = PrimerFallo();
    QFile f(archivo);
    QByteArray contenido;
    if (f.open(QIODevice::ReadOnly))
        contenido = f.readAll();
    bool ok = false;
    if (!f.isOpen()) {
        fallo.hay = true;
        fallo.motivo = QStringLiteral("No se puede leer el fichero %1").arg(archivo);
    } else {
        xmlDocPtr doc = xmlReadMemory(contenido.constData(), static_cast<int>(contenido.size()),
                                      QFile::encodeName(archivo).constData(), nullptr, XML_PARSE_NONET);
        if (doc) {
            // 30: validation against the schema.
            paso = 30;
            xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(sch);
            xmlSchemaSetValidStructuredErrors(vc, recoger, &fallo);
            const int r = xmlSchemaValidateDoc(vc, doc);
            xmlSchemaFreeValidCtxt(vc);
            ok = r == 0 && !fallo.hay;
            if (!ok && fallo.hay && fallo.columna == 0)
                situar(contenido, fallo.nodo, &fallo.linea, &fallo.columna);
            if (!ok && !fallo.hay) {
                fallo.hay = true;
                fallo.motivo = QStringLiteral("El documento no es válido.");
            }
            xmlFreeDoc(doc);
        } else if (!fallo.hay) {
            fallo.hay = true;
            fallo.motivo = QStringLiteral("El documento no se puede leer.");
        }
    }
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSchemaFree(sch);
    if (!ok && texto)
        *texto =
            fallo.motivo + QStringLiteral("\r\nLínea %1 - Posición %2").arg(fallo.linea).arg(fallo.columna);
    return ok;
}

bool ValidarXML(const QString& archivo, QString* texto)
{
    return ValidarXMLContra(
        archivo, Rutas::subcarpeta(QStringLiteral("XSD")) + QStringLiteral("/expedientes.xsd"), texto);
}
