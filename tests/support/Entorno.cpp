#include "Entorno.h"

#include "core/Module1.h"
#include "data/Conectar.h"
#include "data/Rutas.h"

#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QVariant>
#include <QtTest>

Entorno::Entorno(bool iniciar)
{
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    Rutas::establecerCarpetaAplicacion(m_dir.path() + QStringLiteral("/Voltrix"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/ajustes"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       m_dir.path() + QStringLiteral("/ajustes"));
    establecerAvisos(&avisos);
    Module1::ReiniciarValores();
    if (iniciar) {
        QString error;
        if (!Module1::IniciarEstado(&error, false))
            qFatal("No se pudo preparar el entorno de prueba: %s", qPrintable(error));
    }
}

Entorno::~Entorno()
{
    Module1::LiberarEstado();
    Module1::ReiniciarValores();
    establecerAvisos(nullptr);
    Rutas::establecerCarpetaAplicacion(QString());
}

QString Entorno::raiz() const
{
    return Rutas::carpetaAplicacion();
}

QString Entorno::registro() const
{
    QFile f(Rutas::archivoErrores());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QVariant valorSql(const QString& sql, const QVariantList& params)
{
    Registros r;
    if (!conectar(Module1::ConexionBD(), r, sql, false, params) || r.vacio())
        return {};
    return r.campo(0);
}

QProcessEnvironment entornoCli(const QString& raiz, const QString& ajustes)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VOLTRIX_HOME"), raiz);
    // QSettings keeps the per-user store under XDG_CONFIG_HOME.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), ajustes);
    return env;
}
