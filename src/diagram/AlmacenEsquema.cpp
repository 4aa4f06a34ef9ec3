#include "diagram/AlmacenEsquema.h"

#include "data/Conectar.h"
#include "data/Rutas.h"
#include "diagram/ArchivoCad.h"
#include "diagram/Foto.h"
#include "diagram/PintarDibujo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Esquema {

QString nombreBase(int id)
{
    return QStringLiteral("%1").arg(id, 8, 10, QLatin1Char('0'));
}

QString carpetaCircuitos()
{
    return Rutas::subcarpeta(QStringLiteral("Circuitos"));
}

QString carpetaPlantillas()
{
    return carpetaCircuitos() + QStringLiteral("/Plantillas");
}

QString archivoEsquema(int id, const QString& extension)
{
    return carpetaCircuitos() + QLatin1Char('/') + nombreBase(id) + extension;
}

bool GuardarEnInstalacion(Conexion& conexion, int id, const Dibujo& original, bool recuadro, QString* error,
                          Guardado* guardado)
{
    if (id <= 0) {
        if (error)
            *error = QStringLiteral("No hay ninguna instalación seleccionada.");
        return false;
    }
    Dibujo d = original;
    d.quitarMarcadores();
    d.DeselectAllShapes();
    if (!QDir().mkpath(carpetaCircuitos())) {
        if (error)
            *error = QStringLiteral("No se puede crear la carpeta ") +
                     QDir::toNativeSeparators(carpetaCircuitos());
        return false;
    }
    const QImage img = imagen(d, kAnchoImagen, kAltoImagen);
    Guardado g{bytesBmp(img), codificarGif(img)};
    if (!SaveDrawing(d, archivoEsquema(id, QStringLiteral(".cad")), error) ||
        !escribir(archivoEsquema(id, QStringLiteral(".bmp")), g.bmp, error) ||
        !escribir(archivoEsquema(id, QStringLiteral(".gif")), g.gif, error))
        return false;

    // The first query opens the connection when nothing has used it yet.
    Registros r;
    QString motivo;
    const QString sql =
        QStringLiteral("Select CircuitoJPG,Recuadro, CircuitoGif from Memoria where idInstalacion=?");
    bool ok = conectar(conexion, r, sql, false, {id});
    Transaccion t(conexion);
    ok = ok && t.iniciada();
    if (ok && r.vacio())
        ok = ejecutarSql(conexion, QStringLiteral("INSERT INTO Memoria (idInstalacion) VALUES (?)"), {id},
                         &motivo) &&
             conectar(conexion, r, sql, false, {id}) && !r.vacio();
    if (ok) {
        r.establecer(QStringLiteral("CircuitoJPG"), QVariant());
        r.establecer(QStringLiteral("CircuitoGif"), QVariant());
        r.establecer(QStringLiteral("Recuadro"), recuadro ? 1 : 0);
        ok = Foto::PutImageInField(r, QStringLiteral("CircuitoJPG"),
                                   archivoEsquema(id, QStringLiteral(".bmp"))) &&
             Foto::PutImageInField(r, QStringLiteral("CircuitoGif"),
                                   archivoEsquema(id, QStringLiteral(".gif"))) &&
             r.Update();
        if (!ok && motivo.isEmpty())
            motivo = r.ultimoError();
    }
    if (!ok || !t.confirmar()) {
        if (error)
            *error = QStringLiteral("No se han podido guardar las imágenes del esquema en la instalación") +
                     (motivo.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + motivo);
        return false;
    }
    if (guardado)
        *guardado = g;
    return true;
}

bool leerEsquema(int id, Dibujo* d, QString* error)
{
    const QString ruta = archivoEsquema(id, QStringLiteral(".cad"));
    if (!QFile::exists(ruta)) {
        if (error)
            *error = QStringLiteral("No se encuentra el fichero ") + QDir::toNativeSeparators(ruta);
        return false;
    }
    return LoadDrawing(ruta, d, error);
}

int leerRecuadro(Conexion& conexion, int id)
{
    Registros r;
    if (!conectar(conexion, r, QStringLiteral("Select Recuadro from Memoria Where idInstalacion=?"), false,
                  {id}) ||
        r.vacio())
        return 0;
    return r.campo(0).toInt();
}

} // namespace Esquema
