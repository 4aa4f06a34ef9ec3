/*
 * Validates a saved document against an XSD with libxml2 and turns the first error into one
 * Spanish sentence with a line and a column. ValidarXMLContra parses the schema, reads the
 * document from memory with network access off, then validates it. The structured-error callback
 * recoger keeps only the first error of level error or above in a PrimerFallo. enEspanol builds
 * the user text from the error code, the element's name and value, and pieces quoted in the
 * library's message. situar fills a missing column by finding the element's start tag in the raw
 * bytes, while the library's English text goes to the error log.
 */
#include "filing/ValidarXML.h"

#include "data/ErrorBT.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace {

// Holds the first error of one parse or validation; hay stops later errors from replacing it. nodo
// points into the parsed document and is valid only until that document is freed, which is why
// situar runs before xmlFreeDoc.
struct PrimerFallo {
    bool hay = false;
    QString motivo; // Spanish, for the user
    QString ingles; // the library's own text, for the error log
    int codigo = 0;
    int linea = 0;
    int columna = 0;
    xmlNodePtr nodo = nullptr;
};

QString deXml(const xmlChar* t)
{
    // libxml2 strings are UTF-8; a null pointer gives an empty text.
    return t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QString();
}

// The text of an element that holds only text; empty otherwise.
QString valorDe(xmlNodePtr n)
{
    // A null or non-element node has no value. An element with element children also gives empty
    // text, so the text of a whole subtree is never quoted as one value.
    if (!n || n->type != XML_ELEMENT_NODE)
        return {};
    for (xmlNodePtr h = n->children; h; h = h->next)
        if (h->type == XML_ELEMENT_NODE)
            return {};
    // xmlNodeGetContent allocates a copy, which is freed with xmlFree once it has been converted.
    xmlChar* c = xmlNodeGetContent(n);
    const QString v = deXml(c);
    xmlFree(c);
    return v;
}

// "Expected is ( A, B )." / "Expected is one of ( A, B )." -> "A o B".
QString esperados(const QString& ingles)
{
    static const QRegularExpression re(QStringLiteral("Expected is (?:one of )?\\( ([^)]*) \\)"));
    const auto m = re.match(ingles);
    if (!m.hasMatch())
        return {};
    QStringList nombres = m.captured(1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (QString& n : nombres)
        n = QStringLiteral("«%1»").arg(n.remove(QLatin1String("##other{}")).trimmed());
    // With zero names, value(0) gives empty text, which callers take as nothing to suggest; with
    // one name it gives that quoted name with no " o ".
    if (nombres.size() <= 1)
        return nombres.value(0);
    const QString ultimo = nombres.takeLast();
    return nombres.join(QStringLiteral(", ")) + QStringLiteral(" o ") + ultimo;
}

// The quoted pieces of a message, in order ("Element 'PORTAL': ... length of
// '5'; this exceeds the allowed maximum length of '4'" -> PORTAL, ..., 5, 4).
QStringList citados(const QString& ingles)
{
    static const QRegularExpression re(QStringLiteral("'([^']*)'"));
    QStringList r;
    for (auto it = re.globalMatch(ingles); it.hasNext();)
        r << it.next().captured(1);
    return r;
}

// The reason in Spanish: which element, which value, what was expected.
QString enEspanol(int codigo, xmlNodePtr nodo, const QString& ingles, int dominio, const QString& limite)
{
    // The element name and value come from the node the library attached to the error. They are
    // empty when the error has no element node, as with errors from the parser.
    const QString elemento = nodo && nodo->type == XML_ELEMENT_NODE ? deXml(nodo->name) : QString();
    const QString valor = valorDe(nodo);
    const QStringList q = citados(ingles);
    if (dominio != XML_FROM_SCHEMASV) {
        static const QRegularExpression cierre(QStringLiteral("mismatch: (\\S+) line \\d+ and (\\S+)"));
        if (const auto m = cierre.match(ingles); codigo == XML_ERR_TAG_NAME_MISMATCH && m.hasMatch())
            return QCoreApplication::translate(
                       "ValidarXML", "El documento no es un XML bien formado: el elemento %1 se cierra con "
                                     "la etiqueta %2, que no es la suya")
                .arg(m.captured(1), m.captured(2));
        return QCoreApplication::translate("ValidarXML",
                                           "El documento no es un XML bien formado (error %1 del analizador)")
            .arg(codigo);
    }
    switch (codigo) {
    case XML_SCHEMAV_CVC_PATTERN_VALID:
    case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
    case XML_SCHEMAV_CVC_FACET_VALID:
        return QCoreApplication::translate(
                   "ValidarXML", "El elemento %1 tiene el valor «%2», que no tiene la forma esperada")
            .arg(elemento, valor);
    case XML_SCHEMAV_CVC_ENUMERATION_VALID: {
        static const QRegularExpression conjunto(QStringLiteral("\\{(.*)\\}"));
        // The allowed values are the text between the first '{' and the last '}' of the message,
        // with apostrophes removed, so {'A', 'B'} becomes A, B. With no braces the list is empty.
        QString admitidos = conjunto.match(ingles).captured(1);
        admitidos.replace(QLatin1Char('\''), QString());
        return QCoreApplication::translate(
                   "ValidarXML",
                   "El elemento %1 tiene el valor «%2», que no es ninguno de los admitidos (%3)")
            .arg(elemento, valor, admitidos);
    }
    case XML_SCHEMAV_CVC_MAXLENGTH_VALID:
        // limite is the str2 text that recoger passes, the allowed length the library gives apart
        // from its message.
        return QCoreApplication::translate(
                   "ValidarXML", "El elemento %1 tiene el valor «%2», que tiene más de %3 caracteres")
            .arg(elemento, valor, limite);
    case XML_SCHEMAV_CVC_MINLENGTH_VALID:
    case XML_SCHEMAV_CVC_LENGTH_VALID:
        // An empty value gets its own sentence, without quoting a length.
        if (valor.isEmpty())
            return QCoreApplication::translate("ValidarXML",
                                               "El elemento %1 está vacío y debe llevar un valor")
                .arg(elemento);
        return QCoreApplication::translate(
                   "ValidarXML", "El elemento %1 tiene el valor «%2», que tiene menos de %3 caracteres")
            .arg(elemento, valor, limite);
    case XML_SCHEMAV_CVC_ELT_5_2_2_1:
    case XML_SCHEMAV_CVC_ELT_5_2_2_2_1:
    case XML_SCHEMAV_CVC_ELT_5_2_2_2_2:
        // These codes concern a fixed value. The expected value is taken as the last quoted piece
        // of the message; q.value gives empty text when nothing is quoted.
        return QCoreApplication::translate("ValidarXML",
                                           "El elemento %1 tiene el valor «%2», y debe ser «%3»")
            .arg(elemento, valor, q.value(q.size() - 1));
    case XML_SCHEMAV_CVC_ELT_1:
        return QCoreApplication::translate("ValidarXML",
                                           "El documento empieza por el elemento %1; se esperaba EXPEDIENTES")
            .arg(elemento);
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_4:
    case XML_SCHEMAV_ELEMENT_CONTENT: {
        const QString e = esperados(ingles);
        // "Missing child" in the English text tells a missing element from an unexpected one.
        // esperados adds the names the schema would accept there, when the message lists them.
        if (ingles.contains(QLatin1String("Missing child")))
            return e.isEmpty()
                       ? QCoreApplication::translate("ValidarXML", "Al elemento %1 le falta un elemento")
                             .arg(elemento)
                       : QCoreApplication::translate("ValidarXML",
                                                     "Al elemento %1 le falta un elemento: se esperaba %2")
                             .arg(elemento, e);
        return e.isEmpty()
                   ? QCoreApplication::translate("ValidarXML", "El elemento %1 no se esperaba en ese lugar")
                         .arg(elemento)
                   : QCoreApplication::translate("ValidarXML",
                                                 "El elemento %1 no se esperaba en ese lugar: se esperaba %2")
                         .arg(elemento, e);
    }
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3:
        return QCoreApplication::translate("ValidarXML",
                                           "El elemento %1 no admite texto, solo otros elementos")
            .arg(elemento);
    case XML_SCHEMAV_CVC_TYPE_3_1_2:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_2:
        return QCoreApplication::translate("ValidarXML",
                                           "El elemento %1 solo admite texto, no otros elementos")
            .arg(elemento);
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1:
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_2:
        return QCoreApplication::translate("ValidarXML", "El elemento %1 lleva un atributo que no admite")
            .arg(elemento);
    case XML_SCHEMAV_CVC_COMPLEX_TYPE_4:
        return QCoreApplication::translate("ValidarXML", "Al elemento %1 le falta un atributo obligatorio")
            .arg(elemento);
    default:
        // Any other code gives only the code number, with the element's name when there is one.
        return elemento.isEmpty()
                   ? QCoreApplication::translate("ValidarXML",
                                                 "El documento no cumple el esquema (error %1 del validador)")
                         .arg(codigo)
                   : QCoreApplication::translate(
                         "ValidarXML", "El elemento %1 no cumple el esquema (error %2 del validador)")
                         .arg(elemento)
                         .arg(codigo);
    }
}

// Used both as the global structured handler and as the validation context's handler, with a
// PrimerFallo as ctx. Warnings and everything after the first error are ignored, so the problem
// reported is the earliest one the library found.
void recoger(void* ctx, xmlErrorPtr e)
{
    auto* f = static_cast<PrimerFallo*>(ctx);
    if (f->hay || !e || e->level < XML_ERR_ERROR)
        return;
    f->hay = true;
    f->ingles = QString::fromUtf8(e->message ? e->message : "").trimmed();
    f->codigo = e->code;
    f->nodo = static_cast<xmlNodePtr>(e->node);
    // For the length facets the library hands the allowed length apart.
    f->motivo = enEspanol(e->code, f->nodo, f->ingles, e->domain, QString::fromUtf8(e->str2 ? e->str2 : ""));
    f->linea = e->line;
    // When int2 is 0, ValidarXMLContra asks situar for the column.
    f->columna = e->int2;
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
    // Walks the elements only, parents before children in document order. indice counts the
    // elements met before nodo, so the root is 0, its first child 1, and so on.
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
    // Second pass over the raw bytes. Each start tag, a '<' not followed by '/', '!' or '?',
    // advances visto. Comments, CDATA sections and processing instructions, the declaration
    // included, are skipped so that a '<' inside them is not counted.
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
                // Moves i to the last character of the closing marker, counting lines and columns
                // on the way; the code below then counts that last character. With no closing
                // marker the skip runs to the end of the text.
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

bool ValidarXMLContra(const QString& archivo, const QString& esquema, QString* texto, bool* esXml)
{
    // texto is cleared and esXml set to true first, so every return leaves them defined. A failure
    // handled by registrar leaves texto empty, which tells a broken setup from an invalid
    // document. paso records the step reached and goes with each log entry.
    if (texto)
        texto->clear();
    if (esXml)
        *esXml = true;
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
    // The global handler catches errors while the schema is parsed. It is reset to null before
    // each later return, so no pointer to this local PrimerFallo stays installed.
    xmlSetStructuredErrorFunc(&fallo, recoger);
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(QFile::encodeName(esquema).constData());
    xmlSchemaPtr sch = pc ? xmlSchemaParse(pc) : nullptr;
    if (pc)
        xmlSchemaFreeParserCtxt(pc);
    if (!sch) {
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        // fallo.ingles holds the schema's first error in the library's words.
        return registrar(QStringLiteral("El esquema %1 no es válido: %2").arg(esquema, fallo.ingles));
    }
    // 20: the document, read without touching the network.
    paso = 20;
    // Reset so that errors seen while parsing the schema are not taken for the document's.
    fallo = PrimerFallo();
    QFile f(archivo);
    QByteArray contenido;
    if (f.open(QIODevice::ReadOnly))
        contenido = f.readAll();
    bool ok = false;
    if (!f.isOpen()) {
        if (esXml)
            *esXml = false;
        fallo.hay = true;
        fallo.motivo =
            QCoreApplication::translate("ValidarXML", "No se puede leer el fichero %1").arg(archivo);
    } else {
        // XML_PARSE_NONET forbids network fetches during parsing. The file name serves only as the
        // document's base URL.
        xmlDocPtr doc = xmlReadMemory(contenido.constData(), static_cast<int>(contenido.size()),
                                      QFile::encodeName(archivo).constData(), nullptr, XML_PARSE_NONET);
        // A null document means the bytes are not well-formed XML; the parser's error, caught by
        // the global handler, has already filled fallo.
        if (esXml)
            *esXml = doc != nullptr;
        if (doc) {
            // 30: validation against the schema.
            paso = 30;
            xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(sch);
            // The validation context gets the same callback and PrimerFallo, so parse and
            // validation errors land in the same place.
            xmlSchemaSetValidStructuredErrors(vc, recoger, &fallo);
            const int r = xmlSchemaValidateDoc(vc, doc);
            xmlSchemaFreeValidCtxt(vc);
            // The document is valid only when the library returns 0 and no error was caught. A
            // non-zero result with nothing caught still fails, with the generic text below.
            ok = r == 0 && !fallo.hay;
            if (!ok && fallo.hay && fallo.columna == 0)
                situar(contenido, fallo.nodo, &fallo.linea, &fallo.columna);
            if (!ok && !fallo.hay) {
                fallo.hay = true;
                fallo.motivo = QCoreApplication::translate("ValidarXML", "El documento no es válido.");
            }
            xmlFreeDoc(doc);
        } else if (!fallo.hay) {
            fallo.hay = true;
            fallo.motivo = QCoreApplication::translate("ValidarXML", "El documento no se puede leer.");
        }
    }
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSchemaFree(sch);
    // The library's own words go to the error log; the user reads ours.
    if (!ok && !fallo.ingles.isEmpty())
        RegistrarError({fallo.codigo, fallo.ingles + QStringLiteral(" (línea %1)").arg(fallo.linea)},
                       QStringLiteral("..."), QStringLiteral("mdiBT"), QStringLiteral("ValidarXML"), paso,
                       false);
    if (!ok && texto)
        *texto = QCoreApplication::translate("ValidarXML", "%1\r\nLínea %2 - Posición %3")
                     .arg(fallo.motivo, QString::number(fallo.linea), QString::number(fallo.columna));
    return ok;
}

bool ValidarXML(const QString& archivo, QString* texto, bool* esXml)
{
    // Uses expedientes.xsd in the data root's XSD folder, the same folder where archivoTramitacion
    // places the document.
    return ValidarXMLContra(
        archivo, Rutas::subcarpeta(QStringLiteral("XSD")) + QStringLiteral("/expedientes.xsd"), texto, esXml);
}
