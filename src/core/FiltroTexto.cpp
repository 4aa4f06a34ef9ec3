#include "core/FiltroTexto.h"

FiltroTexto::FiltroTexto(Filtro filtro, QObject* parent) : QValidator(parent), m_filtro(std::move(filtro)) {}

QValidator::State FiltroTexto::validate(QString& texto, int& posicion) const
{
    if (!m_filtro)
        return Acceptable;
    const QString filtrado = m_filtro(texto);
    if (filtrado != texto) {
        // The cursor stays after what was kept of the text before it.
        posicion = std::min(static_cast<int>(m_filtro(texto.left(posicion)).size()),
                            static_cast<int>(filtrado.size()));
        texto = filtrado;
    }
    return Acceptable;
}
