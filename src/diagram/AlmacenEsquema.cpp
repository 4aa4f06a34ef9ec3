#include "diagram/AlmacenEsquema.h"

#include "data/Conectar.h"
#include "data/Fichero.h"
#include "data/Rutas.h"
#include "diagram/ArchivoCad.h"
#include "diagram/Foto.h"
#include "diagram/PintarDibujo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <utility>
#include <vector>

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

namespace {

// The files of one save. Each is first written whole under a temporary name;
// colocar() moves the earlier file aside and puts the new one in its place,
// deshacer() brings the earlier ones back, terminar() drops them. Whatever is
// left when the object goes is removed, so a failed save leaves no trace.
class ArchivosNuevos {
public:
    ~ArchivosNuevos()
    {
        for (const Uno& a : m_archivos) {
            QFile::remove(a.temporal);
            if (!a.anterior.isEmpty() && !a.colocado)
                Fichero::reemplazar(a.anterior, a.final);
        }
    }

    QString escribir(const QString& final, const QByteArray& bytes)
    {
        Uno a;
        a.final = final;
        a.temporal = Fichero::nombreTemporal(final);
        m_archivos.push_back(a);
        QString e = Fichero::escribirEntero(a.temporal, bytes);
        // The user knows the file by its own name.
        return e.replace(QDir::toNativeSeparators(a.temporal), QDir::toNativeSeparators(final));
    }

    QString temporal(int i) const { return m_archivos[i].temporal; }

    QString colocar()
    {
        for (Uno& a : m_archivos) {
            if (QFileInfo::exists(a.final)) {
                a.anterior = Fichero::nombreTemporal(a.final);
                QString e = Fichero::reemplazar(a.final, a.anterior);
                if (!e.isEmpty()) {
                    a.anterior.clear();
                    deshacer();
                    return e;
                }
            }
            const QString e = Fichero::reemplazar(a.temporal, a.final);
            if (!e.isEmpty()) {
                deshacer();
                return e;
            }
            a.colocado = true;
        }
        return {};
    }

    void deshacer()
    {
        for (auto it = m_archivos.rbegin(); it != m_archivos.rend(); ++it) {
            if (it->colocado) {
                if (it->anterior.isEmpty())
                    QFile::remove(it->final);
                it->colocado = false;
            }
            if (!it->anterior.isEmpty() && Fichero::reemplazar(it->anterior, it->final).isEmpty())
                it->anterior.clear();
        }
    }

    void terminar()
    {
        for (Uno& a : m_archivos) {
            if (!a.anterior.isEmpty())
                QFile::remove(a.anterior);
            a.anterior.clear();
        }
    }

private:
    struct Uno {
        QString final;
        QString temporal;
        QString anterior; // the earlier file, moved aside while the save is under way
        bool colocado = false;
    };
    std::vector<Uno> m_archivos;
};

} // namespace

bool GuardarEnInstalacion(Conexion& conexion, int id, const Dibujo& original, bool recuadro, QString* error,
                          Guardado* guardado)
{
    auto fallar = [error](const QString& motivo) {
        if (error)
            *error = motivo;
        return false;
    };
    if (id <= 0)
        return fallar(QCoreApplication::translate("Esquema", "No hay ninguna instalación seleccionada."));
    Dibujo d = original;
    d.quitarMarcadores();
    d.DeselectAllShapes();
    if (!QDir().mkpath(carpetaCircuitos()))
        return fallar(QCoreApplication::translate("Esquema", "No se puede crear la carpeta %1")
                          .arg(QDir::toNativeSeparators(carpetaCircuitos())));
    const QImage img = imagen(d, kAnchoImagen, kAltoImagen);
    Guardado g{bytesBmp(img), codificarGif(img)};
    if (g.bmp.isEmpty() || g.gif.isEmpty())
        return fallar(
            QCoreApplication::translate("Esquema", "No se han podido crear las imágenes del esquema."));

    // One step: the three files under temporary names, the pictures into the
    // Memoria row, the files into their places, the commit. A failure
    // anywhere leaves the earlier files and the earlier row. Inside a
    // caller's transaction the earlier files are kept aside until that one
    // ends: they come back when it rolls back.
    const auto archivosGuardados = std::make_shared<ArchivosNuevos>();
    ArchivosNuevos& archivos = *archivosGuardados;
    for (const auto& [ext, bytes] :
         {std::pair{QStringLiteral(".cad"), textoCad(d)}, std::pair{QStringLiteral(".bmp"), g.bmp},
          std::pair{QStringLiteral(".gif"), g.gif}}) {
        const QString e = archivos.escribir(archivoEsquema(id, ext), bytes);
        if (!e.isEmpty())
            return fallar(e);
    }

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
        // The pictures are read back from the files just written.
        ok = Foto::PutImageInField(r, QStringLiteral("CircuitoJPG"), archivos.temporal(1)) &&
             Foto::PutImageInField(r, QStringLiteral("CircuitoGif"), archivos.temporal(2)) && r.Update();
        if (!ok && motivo.isEmpty())
            motivo = r.ultimoError();
    }
    const auto sinImagenes = [&] {
        return fallar(
            motivo.isEmpty()
                ? QCoreApplication::translate(
                      "Esquema", "No se han podido guardar las imágenes del esquema en la instalación.")
                : QCoreApplication::translate(
                      "Esquema", "No se han podido guardar las imágenes del esquema en la instalación: %1")
                      .arg(motivo));
    };
    if (!ok)
        return sinImagenes();
    const QString e = archivos.colocar();
    if (!e.isEmpty())
        return fallar(e); // the transaction rolls back
    t.alTerminar([archivosGuardados](bool confirmada) {
        if (confirmada)
            archivosGuardados->terminar();
        else
            archivosGuardados->deshacer();
    });
    if (!t.confirmar()) {
        if (motivo.isEmpty())
            motivo = t.error().isEmpty() ? conexion.ultimoError() : t.error();
        return sinImagenes();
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
            *error = QCoreApplication::translate("Esquema", "No se encuentra el fichero %1")
                         .arg(QDir::toNativeSeparators(ruta));
        return false;
    }
    return LoadDrawing(ruta, d, error);
}

Informes::EsquemaVectorial esquemaImpreso(const Dibujo& d)
{
    Informes::EsquemaVectorial e;
    const QRectF area = areaImagen(d);
    e.tamano = area.size();
    for (int n = 1; n <= d.ShapeCount(); ++n) {
        const Forma& f = d.forma(n);
        if (f.tipo != TipoTexto || f.texto.trimmed().isEmpty() || !d.capaVisible(f.capa))
            continue;
        const double h = d.fuente(f.fuente).altura;
        if (h > 0 && (e.alturaTextoMinima <= 0 || h < e.alturaTextoMinima))
            e.alturaTextoMinima = h;
    }
    const QVector<QRectF> h = hojas(d);
    if (h.size() == 1) {
        e.pintar = [d, area](QPainter& p, const QRectF& destino) { pintar(p, d, area, destino); };
        return e;
    }
    // With several sheets each page paints its own shapes only (a shape
    // cut off by a clip would still be written into the page).
    for (int k = 0; k < h.size(); ++k) {
        Dibujo hoja = d;
        for (int n = hoja.ShapeCount(); n >= 1; --n)
            if (hoja.GroupOf(n) <= 0 && !h[k].contains(hoja.extension(n).center()))
                hoja.DeleteShape(n);
        auto pintarHoja = [hoja, a = areaHoja(h[k])](QPainter& p, const QRectF& destino) {
            pintar(p, hoja, a, destino);
        };
        if (k == 0)
            e.pintar = pintarHoja;
        else
            e.siguientes.push_back(pintarHoja);
    }
    return e;
}

std::optional<Informes::EsquemaVectorial> esquemaImpreso(int id)
{
    Dibujo d;
    if (!leerEsquema(id, &d, nullptr))
        return std::nullopt;
    return esquemaImpreso(d);
}

void instalarEsquemaEnInformes()
{
    Informes::establecerLectorEsquema([](int id) { return esquemaImpreso(id); });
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
