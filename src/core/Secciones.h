#pragma once
// The list of standard cable sections (table Secciones, one text column
// Seccion, mm2 written with the decimal comma): reading it in its stored
// order and storing a whole edited list.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace Secciones {

// The sections in the order they were stored (a Null value reads as an
// empty text). nullopt when the table cannot be read (the failure has been
// logged and shown by conectar).
std::optional<QStringList> leer();

// Replaces the stored list with lista, in its order, as one transaction: on
// any failure the previous list stays and *error tells why. An empty text is
// stored as a row without value.
bool guardar(const QStringList& lista, QString* error = nullptr);

// A standard section as a number: its text read with the decimal comma.
struct SeccionNumerica {
    QString texto;
    double valor = 0;
};
// The sections of lista that read as numbers, in ascending order of value
// (texts that are empty or not numbers are left out).
QVector<SeccionNumerica> ordenadas(const QStringList& lista);

// The first standard section strictly greater than requerida (lista in any
// order); nullopt when none is.
std::optional<SeccionNumerica> primeraMayor(const QStringList& lista, double requerida);

// Empty when valor is one of the standard sections of lista; otherwise the
// message that refuses it, naming the nearest standard sections below and
// above.
QString noNormalizada(const QStringList& lista, double valor);

} // namespace Secciones
