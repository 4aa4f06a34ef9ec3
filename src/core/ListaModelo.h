#pragma once
// The installation list as a table model: the grid asks only for the rows it
// shows, so thousands of installations fill it at once.

#include "core/Lista.h"

#include <QAbstractTableModel>
#include <QStringList>

class ListaModelo : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListaModelo(QObject* padre = nullptr);

    // Replaces the rows. With none, the grid keeps one empty row under its
    // header, as an empty list always showed.
    void establecer(QVector<FilaLista> filas);
    const QVector<FilaLista>& filas() const { return m_filas; }
    // The installation of a grid row; the empty row gives an identifier of 0.
    FilaLista fila(int row) const;

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    // The text of a cell (column 0 the identifier, 1-5 the visible texts).
    static QString celda(const FilaLista& f, int columna);

private:
    QVector<FilaLista> m_filas;
    QStringList m_cabeceras;
    QVector<Qt::Alignment> m_alineacion;
};
