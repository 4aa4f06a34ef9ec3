/*
 * Declares the Qt widget version of the dialog interface, which keeps the parent widget that its
 * dialogs attach to.
 */
#pragma once
#include "core/Avisos.h"

class QWidget;

// Message boxes, input boxes and file dialogs on Qt widgets.
class AvisosQt : public Avisos {
public:
    // The parent is not owned and may be null; setPadre replaces it later.
    explicit AvisosQt(QWidget* padre = nullptr) : m_padre(padre) {}
    void setPadre(QWidget* p) { m_padre = p; }

    Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                      std::optional<Respuesta> porDefecto) override;
    std::optional<QString> entrada(const QString& texto, const QString& titulo,
                                   const QString& porDefecto) override;
    QString abrirArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) override;
    QString guardarArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) override;

private:
    QWidget* m_padre;
};
