#include "filing/DatosTramitacion.h"

#include "core/Numeros.h"
#include "data/Ajustes.h"
#include "data/Dialecto.h"

Fila Fila::deRegistro(const Registros& r)
{
    Fila f;
    for (int i = 0; i < r.numCampos(); ++i) {
        f.m_columnas << r.nombreCampo(i);
        f.m_valores << r.campo(i);
        f.m_indice.insert(r.nombreCampo(i).toLower(), i);
    }
    return f;
}

Fila Fila::crear(const QStringList& columnas, const QVector<QVariant>& valores)
{
    Fila f;
    f.m_columnas = columnas;
    f.m_valores = valores;
    f.m_valores.resize(columnas.size());
    for (int i = 0; i < columnas.size(); ++i)
        f.m_indice.insert(columnas[i].toLower(), i);
    return f;
}

QVariant Fila::valor(const QString& nombre) const
{
    const int i = m_indice.value(nombre.toLower(), -1);
    return i < 0 ? QVariant() : m_valores.at(i);
}

QVariant Fila::valor(int ordinal) const
{
    return ordinal >= 0 && ordinal < m_valores.size() ? m_valores.at(ordinal) : QVariant();
}

bool Fila::verdadero(const QString& nombre) const
{
    const QVariant v = valor(nombre);
    if (v.isNull())
        return false;
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("true"))
        return true;
    return Numeros::Val(t) != 0;
}

void Fila::poner(const QString& nombre, const QVariant& v)
{
    const int i = m_indice.value(nombre.toLower(), -1);
    if (i >= 0)
        m_valores[i] = v;
}

namespace {

bool leer(Conexion& c, Registros& r, const QString& sql, const QVariantList& p, QString* motivo)
{
    if (conectar(c, r, sql, false, p))
        return true;
    if (motivo)
        *motivo = QStringLiteral("No se pueden leer los datos de la instalación: %1").arg(r.ultimoError());
    return false;
}

} // namespace

bool CargarDatosTramitacion(Conexion& c, int id, DatosTramitacion* datos, QString* motivo)
{
    DatosTramitacion d;
    d.id = id;
    Registros r;
    if (!leer(c, r, QStringLiteral("Select * from Instalaciones Where idInstalacion=?"), {id}, motivo))
        return false;
    if (r.vacio()) {
        if (motivo)
            *motivo = QStringLiteral("No existe la instalación %1.").arg(id);
        return false;
    }
    d.instalacion = Fila::deRegistro(r);

    const int instalador = d.instalacion.valor(QStringLiteral("Instalador")).toInt();
    if (instalador != 0) {
        if (!leer(c, r, QStringLiteral("Select * from Empleados where idEmpleado=?"), {instalador}, motivo))
            return false;
        if (!r.vacio())
            d.instalador = Fila::deRegistro(r);
    }
    // The memory without its pictures; the filing carries only the GIF,
    // read apart when there is one.
    if (!leer(c, r,
              QStringLiteral("Select ") + Dialecto::columnasSinImagenes(QStringLiteral("Memoria")) +
                  QStringLiteral(" from Memoria Where idInstalacion=?"),
              {id}, motivo))
        return false;
    if (!r.vacio()) {
        d.memoria = Fila::deRegistro(r);
        if (!d.memoria.nulo(QStringLiteral("CircuitoGIF"))) {
            if (!leer(c, r, QStringLiteral("Select CircuitoGIF from Memoria Where idInstalacion=?"), {id},
                      motivo))
                return false;
            d.memoria.poner(QStringLiteral("CircuitoGIF"), r.vacio() ? QVariant() : r.campo(0));
        }
    }
    if (!leer(c, r, QStringLiteral("Select * from Cargas Where idinstalacion=?"), {id}, motivo))
        return false;
    if (!r.vacio())
        d.cargas = Fila::deRegistro(r);
    if (!leer(c, r, QStringLiteral("Select * from Pisos where idinstalacion=? Order by Idfila"), {id},
              motivo))
        return false;
    for (; !r.vacio(); r.MoveNext())
        d.pisos << Fila::deRegistro(r);
    for (int b = 1; b <= 4; ++b) {
        if (!leer(c, r,
                  QStringLiteral(
                      "Select * from CuadroResumen where idinstalacion=? And Bloque=? Order By idNumero"),
                  {id, b}, motivo))
            return false;
        for (; !r.vacio(); r.MoveNext())
            d.bloques[b - 1] << Fila::deRegistro(r);
    }

    // The description of the use, for the type block.
    const QString tipo = d.instalacion.texto(QStringLiteral("tipo"));
    const QString letra = tipo.left(1);
    const QString sinBlancos = tipo.trimmed();
    const int numero = sinBlancos.isEmpty() ? 0 : static_cast<int>(Numeros::Val(sinBlancos.right(1)));
    const QString uso = d.instalacion.texto(QStringLiteral("CodigoUso")).left(3).remove(QLatin1Char(' '));
    if (!leer(c, r, QStringLiteral("Select * from Usos where LetraGrupo=? AND CodigoTipo=? AND CodigoUso=?"),
              {letra, numero, uso}, motivo))
        return false;
    if (!r.vacio())
        d.descripcionUso = r.texto(QStringLiteral("DESCRIPCION"));

    if (!leer(c, r, QStringLiteral("Select * from Empresa"), {}, motivo))
        return false;
    if (!r.vacio())
        d.direccionWeb = r.texto(QStringLiteral("DireccionWeb"));

    d.numeroEmpresa = Ajustes::leer(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"),
                                    QStringLiteral("NumeroEmpresa"));
    d.nombreEmpresa =
        Ajustes::leer(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"), QStringLiteral("Empresa"));
    *datos = std::move(d);
    return true;
}
