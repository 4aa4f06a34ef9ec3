#include "core/Plantillas.h"

#include "core/Numeros.h"

namespace Plantillas {

namespace {

constexpr int kProfundidadMaxima = 8;
const QString kMiles = QStringLiteral("|miles");

struct Motor {
    const LectorParcial& parcial;
    QString* error;
    int profundidad = 0;

    // The value of a field or nullptr, looking outwards through the pila.
    static const QString* campo(const QVector<const Contexto*>& pila, const QString& nombre)
    {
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
                const QVector<Contexto>* l = lista(pila, nombre);
                const QString* v = l ? nullptr : campo(pila, nombre);
                const bool hay = l ? !l->isEmpty() : (v && !v->isEmpty());
                if (tipo == QLatin1Char('^')) {
                    if (!hay && !procesar(cuerpo, pila, out))
                        return false;
                } else if (l) {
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
        if (!parcial || !parcial(nombre, &texto)) {
            *error = QStringLiteral("No se puede leer la plantilla \"%1\".").arg(nombre);
            return false;
        }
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
    t.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    t.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    t.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    return t;
}

bool rellenar(const QString& texto, const Contexto& datos, const LectorParcial& parcial, QString* resultado,
              QString* error)
{
    QString e;
    Motor m{parcial, &e};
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

} // namespace Plantillas
