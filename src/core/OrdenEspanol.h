#pragma once
// Spanish alphabetical order for every list a person reads: accents do not
// send a name to the end (CÁCERES before CUENCA), Ñ follows N, and case
// does not count.

#include <QCollator>
#include <QString>
#include <algorithm>

QCollator colacionEspanola();

// Sorts v by the text clave(elemento) gives, keeping the order of equal texts.
template <class Contenedor, class Clave> void ordenarEspanol(Contenedor& v, Clave clave)
{
    const QCollator orden = colacionEspanola();
    std::stable_sort(v.begin(), v.end(),
                     [&](const auto& a, const auto& b) { return orden.compare(clave(a), clave(b)) < 0; });
}
