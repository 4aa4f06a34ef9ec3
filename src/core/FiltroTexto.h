#pragma once
// Keeps pasted and dropped text to what typing would let in: a validator
// that passes the whole text through the box's own filter (the characters
// its keys refuse are dropped, letters may change case), so that a box
// never holds what the user could not have typed.

#include <QValidator>
#include <functional>

class FiltroTexto : public QValidator {
public:
    using Filtro = std::function<QString(const QString&)>;
    FiltroTexto(Filtro filtro, QObject* parent);
    State validate(QString& texto, int& posicion) const override;

private:
    Filtro m_filtro;
};
