#pragma once
// The reference lists of the installation form: what each list shows and
// the number each entry carries. Every value travels as a bound parameter;
// lists of names are in Spanish alphabetical order.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class Conexion;

struct ElementoLista {
    QString texto;
    qint64 numero = 0;
    bool operator==(const ElementoLista&) const = default;
};
using Lista = QVector<ElementoLista>;

namespace ListasReferencia {

// Active installers by name: Nombre -> idempleado.
Lista instaladores(Conexion& c);
// Installation families: Tipo -> NumeroTipo, in the table's order.
Lista familias(Conexion& c);
// All provinces by name: NOMPROVINC -> CODPROVINC.
Lista provincias(Conexion& c);
// The three provinces of the territory (codes 1, 20 and 48) by name.
Lista provinciasTerritorio(Conexion& c);
// Supply companies: C8_SOCNOMBRE -> idSuministradora.
Lista suministradoras(Conexion& c);
// Municipalities of a province by name: NOMMUNICIP -> CODMUNICIP.
Lista municipios(Conexion& c, qint64 provincia);
// Localities of a municipality: NOMLOCALID -> CODLOCALID.
Lista localidades(Conexion& c, qint64 provincia, qint64 municipio);
// Streets of a locality by name: Calle -> IdCalle.
Lista calles(Conexion& c, qint64 provincia, qint64 municipio, qint64 localidad);
// Sub-type descriptions of a family by description: Descripcion -> Codigo.
Lista descripciones(Conexion& c, qint64 numeroTipo);
// Installation types of a family by description: Descripcion -> CodigoTipo.
Lista subtipos(Conexion& c, qint64 numeroTipo);
// Uses of a type by description: Descripcion -> CODIGOUSO.
Lista usos(Conexion& c, qint64 numeroTipo, qint64 codigoTipo);

// The type code of a description ("B 2": CodigoTipo, a blank, CodigoSubTipo);
// nullopt when the description is not found.
std::optional<QString> tipoDeDescripcion(Conexion& c, qint64 codigo);
// The description code of a family's sub-type (its entry in the description
// list); nullopt when there is none.
std::optional<qint64> descripcionDeSubtipo(Conexion& c, qint64 numeroTipo, qint64 codigoTipo);
// The department's code of a supply company; nullopt when not found.
std::optional<QString> codigoSuministradora(Conexion& c, qint64 idSuministradora);
// The number of the supply company of a department code; nullopt when none
// has it.
std::optional<qint64> suministradoraDeCodigo(Conexion& c, const QString& codigo);

// Fixed lists of the form.
// Installer modalities, numbered from 1 (the number is what is stored: the
// texts are shown in the user's language, context "ListasReferencia").
const QStringList& modalidades();
// Types of use offered by the use picker, sorted (stored as shown).
const QStringList& tiposUso();
// Delivery localities of the documents.
const QStringList& localidadesEntrega();

} // namespace ListasReferencia
