/*
 * Expands report templates by scanning for {{...}} tags and copying the text between them.
 * rellenar starts a Motor whose stack (pila) holds the root Contexto. procesar handles each tag:
 * it recurses into section bodies, pushing one stack entry per list item, and, through incluir,
 * into partials read by the caller's LectorParcial. Field values are looked up from the top of the
 * stack down and escaped by escapar. etiquetas separately lists the '@' labels without evaluating
 * anything.
 */
#include "core/Plantillas.h"

#include "core/Numeros.h"

#include <QRegularExpression>

namespace Plantillas {

namespace {

// Includes may nest eight deep; incluir refuses once profundidad reaches this value.
constexpr int kProfundidadMaxima = 8;
const QString kMiles = QStringLiteral("|miles");
const QString kBajo = QStringLiteral("|bajo");

// A label without its "|bajo" or "|bajo:clase"; *clase the class (empty for
// "bajo", null without the mark).
QString sinBajo(const QString& etiqueta, QString* clase)
{
    // The mark counts only at the very end or before ':', so "X|bajos" stays whole. A bare "|bajo"
    // gives a non-null empty class, which the '@' handler's isNull test tells apart from a label
    // with no mark.
    const int i = etiqueta.lastIndexOf(kBajo);
    const QString resto = i < 0 ? QString() : etiqueta.mid(i + kBajo.size());
    if (i < 0 || !(resto.isEmpty() || resto.startsWith(QLatin1Char(':'))))
        return etiqueta;
    if (clase)
        *clase = resto.isEmpty() ? QStringLiteral("") : resto.mid(1).trimmed();
    return etiqueta.left(i).trimmed();
}

// A field inside a label: [Nombre] or [Nombre|miles].
const QRegularExpression& marcador()
{
    // Names are limited to letters, digits, '_' and '.', so a bracket holding anything else, such
    // as "[a b]", stays as literal text.
    static const QRegularExpression re(QStringLiteral("\\[([A-Za-z0-9_.]+)(\\|miles)?\\]"));
    return re;
}

struct Motor {
    const LectorParcial& parcial;
    QString* error;
    IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano;
    int profundidad = 0;

    // A label's text with its fields' values in place.
    static QString conCampos(const QString& t, const QVector<const Contexto*>& pila)
    {
        if (!t.contains(QLatin1Char('[')))
            return t;
        QString out;
        int pos = 0;
        auto it = marcador().globalMatch(t);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            out.append(QStringView(t).mid(pos, m.capturedStart() - pos));
            // A marker naming no known field is dropped. Only field values are escaped; the label
            // text around them is appended as IdiomaDocumento returns it.
            if (const QString* v = campo(pila, m.captured(1)))
                out.append(escapar(m.capturedLength(2) > 0 ? Numeros::conMiles(*v) : *v));
            pos = m.capturedEnd();
        }
        out.append(QStringView(t).mid(pos));
        return out;
    }

    // The value of a field or nullptr, looking outwards through the pila.
    static const QString* campo(const QVector<const Contexto*>& pila, const QString& nombre)
    {
        // The search runs from the innermost context outward, so an entry's field hides a
        // same-named field of an enclosing context. The returned pointer points into that
        // context's hash.
        for (int i = pila.size() - 1; i >= 0; --i) {
            auto it = pila[i]->campos.constFind(nombre);
            if (it != pila[i]->campos.cend())
                return &it.value();
        }
        return nullptr;
    }
    static const QVector<Contexto>* lista(const QVector<const Contexto*>& pila, const QString& nombre)
    {
        for (int i = pila.size() - 1; i >= 0; --i) {
            auto it = pila[i]->listas.constFind(nombre);
            if (it != pila[i]->listas.cend())
                return &it.value();
        }
        return nullptr;
    }

    // Finds the {{/nombre}} that closes a section opened just before desde,
    // counting nested sections of the same name.
    int cierre(const QString& t, const QString& nombre, int desde, int* finCierre)
    {
        // Openings with '#' and '^' under the same name both nest. In
        // "{{#A}}x{{#A}}y{{/A}}z{{/A}}" the inner opening lifts nivel to 2, so only the second
        // closing ends the outer section. The result is -1 when no match is found or a brace pair
        // stays open.
        int nivel = 1;
        int pos = desde;
        while (true) {
            const int a = t.indexOf(QLatin1String("{{"), pos);
            if (a < 0)
                return -1;
            const int b = t.indexOf(QLatin1String("}}"), a + 2);
            if (b < 0)
                return -1;
            const QString etiqueta = t.mid(a + 2, b - a - 2).trimmed();
            if ((etiqueta.startsWith(QLatin1Char('#')) || etiqueta.startsWith(QLatin1Char('^'))) &&
                etiqueta.mid(1).trimmed() == nombre)
                ++nivel;
            else if (etiqueta.startsWith(QLatin1Char('/')) && etiqueta.mid(1).trimmed() == nombre) {
                if (--nivel == 0) {
                    *finCierre = b + 2;
                    return a;
                }
            }
            pos = b + 2;
        }
    }

    bool procesar(const QString& t, QVector<const Contexto*>& pila, QString* out)
    {
        int pos = 0;
        while (pos < t.size()) {
            const int a = t.indexOf(QLatin1String("{{"), pos);
            if (a < 0) {
                out->append(QStringView(t).mid(pos));
                break;
            }
            // Text before a tag is written before the tag is checked. On failure, rellenar
            // discards this partial output.
            out->append(QStringView(t).mid(pos, a - pos));
            const int b = t.indexOf(QLatin1String("}}"), a + 2);
            if (b < 0) {
                *error = QStringLiteral("Falta el cierre \"}}\" de un campo de la plantilla.");
                return false;
            }
            const QString etiqueta = t.mid(a + 2, b - a - 2).trimmed();
            pos = b + 2;
            if (etiqueta.isEmpty())
                continue;
            const QChar tipo = etiqueta.at(0);
            const QString nombre = etiqueta.mid(1).trimmed();
            if (tipo == QLatin1Char('#') || tipo == QLatin1Char('^')) {
                int fin = 0;
                const int c = cierre(t, nombre, pos, &fin);
                if (c < 0) {
                    *error = QStringLiteral("La sección \"%1\" de la plantilla no está cerrada.").arg(nombre);
                    return false;
                }
                const QString cuerpo = t.mid(pos, c - pos);
                pos = fin;
                // A list takes precedence: when one exists under the name, a same-named field is
                // not consulted.
                const QVector<Contexto>* l = lista(pila, nombre);
                const QString* v = l ? nullptr : campo(pila, nombre);
                // hay is true for a non-empty list or a non-empty field text. Unknown names count
                // as empty, so '^' shows its body for them.
                const bool hay = l ? !l->isEmpty() : (v && !v->isEmpty());
                if (tipo == QLatin1Char('^')) {
                    if (!hay && !procesar(cuerpo, pila, out))
                        return false;
                } else if (l) {
                    // Each entry is pushed for its pass and popped before the result is checked,
                    // so the stack stays balanced even on error.
                    for (const Contexto& e : *l) {
                        pila.append(&e);
                        const bool ok = procesar(cuerpo, pila, out);
                        pila.removeLast();
                        if (!ok)
                            return false;
                    }
                } else if (hay && !procesar(cuerpo, pila, out)) {
                    return false;
                }
            } else if (tipo == QLatin1Char('/')) {
                *error =
                    QStringLiteral("La sección \"%1\" de la plantilla se cierra sin abrirse.").arg(nombre);
                return false;
            } else if (tipo == QLatin1Char('>')) {
                if (!incluir(nombre, pila, out))
                    return false;
            } else if (tipo == QLatin1Char('@')) {
                QString clase;
                const QString texto = sinBajo(nombre, &clase);
                out->append(
                    conCampos(IdiomaDocumento::etiqueta(idioma, texto, !clase.isNull(), clase), pila));
            } else if (etiqueta.endsWith(kMiles)) {
                // A printed quantity: thousands grouped with a point.
                const QString* v = campo(pila, etiqueta.chopped(kMiles.size()).trimmed());
                if (v)
                    out->append(escapar(Numeros::conMiles(*v)));
            } else {
                const QString* v = campo(pila, etiqueta);
                if (v)
                    out->append(escapar(*v));
            }
        }
        return true;
    }

    bool incluir(const QString& nombre, QVector<const Contexto*>& pila, QString* out)
    {
        // Only a plain file name of the templates' own folder.
        static const QString prohibidos = QStringLiteral("/\\:");
        // Empty names, names starting with '.', and names containing '/', '\' or ':' are refused,
        // so only a bare file name reaches the reader.
        bool seguro = !nombre.isEmpty() && !nombre.startsWith(QLatin1Char('.'));
        for (QChar ch : nombre)
            if (prohibidos.contains(ch))
                seguro = false;
        if (!seguro) {
            *error = QStringLiteral("La plantilla incluye un archivo no válido: \"%1\".").arg(nombre);
            return false;
        }
        if (profundidad >= kProfundidadMaxima) {
            *error = QStringLiteral("Las plantillas se incluyen unas a otras sin fin (\"%1\").").arg(nombre);
            return false;
        }
        QString texto;
        // An empty reader function counts as unreadable. The partial runs on the same stack, so
        // its fields resolve against the current section entry.
        if (!parcial || !parcial(nombre, &texto)) {
            *error = QStringLiteral("No se puede leer la plantilla \"%1\".").arg(nombre);
            return false;
        }
        // Depth is raised only around the nested processing, so a template that includes itself
        // fails at the ninth include.
        ++profundidad;
        const bool ok = procesar(texto, pila, out);
        --profundidad;
        return ok;
    }
};

} // namespace

QString escapar(const QString& valor)
{
    QString t = valor.toHtmlEscaped();
    // The "\r\n" pair is replaced first, so a Windows line end becomes one <br>, not two.
    t.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    t.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    t.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    return t;
}

bool rellenar(const QString& texto, const Contexto& datos, const LectorParcial& parcial, QString* resultado,
              QString* error, IdiomaDocumento::Idioma idioma)
{
    QString e;
    // Errors go to a local string and are copied out only when error is given; *resultado is
    // written only on success.
    Motor m{parcial, &e, idioma};
    QVector<const Contexto*> pila{&datos};
    QString out;
    out.reserve(texto.size() * 2);
    if (!m.procesar(texto, pila, &out)) {
        if (error)
            *error = e;
        return false;
    }
    *resultado = out;
    return true;
}

QStringList etiquetas(const QString& texto)
{
    QStringList l;
    int pos = 0;
    while (true) {
        // Scanning stops at the first "{{" that has no closing "}}". Sections are not evaluated,
        // so labels inside sections that would never show are listed too.
        const int a = texto.indexOf(QLatin1String("{{"), pos);
        if (a < 0)
            break;
        const int b = texto.indexOf(QLatin1String("}}"), a + 2);
        if (b < 0)
            break;
        const QString e = texto.mid(a + 2, b - a - 2).trimmed();
        pos = b + 2;
        if (!e.startsWith(QLatin1Char('@')))
            continue;
        // "X" and "X|bajo" give the same entry, which is kept once in first-seen order.
        const QString t = sinBajo(e.mid(1).trimmed(), nullptr);
        if (!t.isEmpty() && !l.contains(t))
            l << t;
    }
    return l;
}

} // namespace Plantillas
