/*
 * Reads and rewrites the Secciones table of section texts through the shared connection. It also
 * turns those texts into sorted numbers, either to pick a size or to explain a non-standard one.
 * ordenadas is the step under both primeraMayor and noNormalizada.
 */
#include "core/Secciones.h"

#include "core/Module1.h"
#include "core/Numeros.h"
#include "data/Conectar.h"
#include "data/Rutas.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlError>
#include <cmath>

#include <algorithm>

namespace Secciones {

std::optional<QStringList> leer()
{
    // The rows in the order they were written: a text order would put "10"
    // before "2,5".
    Registros r;
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("SELECT Seccion FROM Secciones ORDER BY rowid"),
                  false))
        return std::nullopt;
    QStringList lista;
    for (; !r.eof(); r.MoveNext())
        lista << r.texto(0);
    return lista;
}

bool guardar(const QStringList& lista, QString* error)
{
    Conexion& c = Module1::ConexionBD();
    // The current database is opened when the shared connection is closed, and the whole table is
    // then replaced inside one transaction.
    if (!c.abierta() && !c.abrirActual(false)) {
        if (error)
            *error = c.ultimoError();
        return false;
    }
    Transaccion t(c);
    if (!t.iniciada()) {
        if (error)
            *error = errorUltimaOperacion(c);
        return false;
    }
    if (!ejecutarSql(c, QStringLiteral("DELETE FROM Secciones"), {}, error))
        return false;
    for (const QString& s : lista) {
        // An empty text is stored as NULL rather than as an empty string.
        const QVariant valor = s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
        if (!ejecutarSql(c, QStringLiteral("INSERT INTO Secciones (Seccion) VALUES (?)"), {valor}, error))
            return false;
    }
    if (!t.confirmar()) {
        if (error)
            *error = t.error();
        return false;
    }
    return true;
}

QVector<SeccionNumerica> ordenadas(const QStringList& lista)
{
    QVector<SeccionNumerica> r;
    for (const QString& s : lista) {
        // Texts that leerDecimal refuses, such as "x" or "1,2,3", are left out.
        if (const auto v = Numeros::leerDecimal(s))
            r.append({s, *v});
    }
    // The sort is stable, so equal values such as "2,5" and "2,50" keep their list order.
    std::stable_sort(r.begin(), r.end(),
                     [](const SeccionNumerica& a, const SeccionNumerica& b) { return a.valor < b.valor; });
    return r;
}

std::optional<SeccionNumerica> primeraMayor(const QStringList& lista, double requerida)
{
    // The test is strictly greater: with 2,5 required and the list 1,5 2,5 4, the answer is 4.
    for (const SeccionNumerica& s : ordenadas(lista))
        if (s.valor > requerida)
            return s;
    return std::nullopt;
}

QString noNormalizada(const QStringList& lista, double valor)
{
    const QVector<SeccionNumerica> todas = ordenadas(lista);
    const SeccionNumerica* menor = nullptr;
    const SeccionNumerica* mayor = nullptr;
    for (const SeccionNumerica& s : todas) {
        // A value within 1e-9 of a listed one counts as standard and gives an empty text.
        if (std::abs(s.valor - valor) < 1e-9)
            return {};
        // menor ends as the largest value below and mayor as the first value above. For value 3 in
        // 1,5 2,5 4 these are 2,5 and 4, which selects the two-name message.
        if (s.valor < valor)
            menor = &s;
        else if (!mayor)
            mayor = &s;
    }
    QStringList cercanas;
    if (menor)
        cercanas << menor->texto;
    if (mayor)
        cercanas << mayor->texto;
    // The value is written in Spanish notation with up to ten significant digits, so 2.5 prints
    // "2,5".
    const QString texto = QLocale(QLocale::Spanish, QLocale::Spain).toString(valor, 'g', 10);
    if (cercanas.isEmpty())
        return QCoreApplication::translate("Secciones", "La sección %1 mm² no es una sección normalizada.")
            .arg(texto);
    if (cercanas.size() == 1)
        return QCoreApplication::translate(
                   "Secciones", "La sección %1 mm² no es una sección normalizada; la más próxima es "
                                "%2 mm².")
            .arg(texto, cercanas.at(0));
    return QCoreApplication::translate(
               "Secciones", "La sección %1 mm² no es una sección normalizada; las más próximas son "
                            "%2 y %3 mm².")
        .arg(texto, cercanas.at(0), cercanas.at(1));
}

} // namespace Secciones
