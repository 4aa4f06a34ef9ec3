#pragma once
// "Configuración › Precios": the firm's price list. One row per designation
// (as the materials list writes it), its unit, unit price and labour per
// metre or unit, typed with the decimal comma; import and export as CSV;
// "Guardar" stores the whole list in one transaction.

#include "memory/Precios.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

class frmPrecios : public QWidget {
    Q_OBJECT
public:
    explicit frmPrecios(QWidget* parent = nullptr);

    // Reads the stored list into the grid.
    bool cargar();
    // The grid as a price list; nullopt (the reason shown, the bad cell
    // current) when a row cannot be read.
    std::optional<Precios::Tabla> leerRejilla();
    bool guardar();
    bool importar();
    bool exportar();

    QTableWidget* rejilla() const { return m_rejilla; }
    QPushButton* botonGuardar() const { return m_guardar; }
    QPushButton* botonImportar() const { return m_importar; }
    QPushButton* botonExportar() const { return m_exportar; }
    QPushButton* botonAnadir() const { return m_anadir; }
    QPushButton* botonBorrar() const { return m_borrar; }

private:
    void rellenar(const Precios::Tabla& t);

    QTableWidget* m_rejilla = nullptr;
    QLabel* m_estado = nullptr;
    QPushButton* m_anadir = nullptr;
    QPushButton* m_borrar = nullptr;
    QPushButton* m_importar = nullptr;
    QPushButton* m_exportar = nullptr;
    QPushButton* m_guardar = nullptr;
    QPushButton* m_cerrar = nullptr;
};
