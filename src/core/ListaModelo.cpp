/*
 * The installation list as a table model: the constructor splits the translated format text into
 * headers and alignments, establecer swaps the whole row set in one model reset, and data and
 * headerData read cells through celda. An empty list still reports one row, which shows blank and
 * for which fila gives a default row with identifier 0.
 */
#include "core/ListaModelo.h"

#include <QCoreApplication>

ListaModelo::ListaModelo(QObject* padre) : QAbstractTableModel(padre)
{
    // The format text gives each column its header and alignment.
    const QStringList partes =
        QCoreApplication::translate("Listado", Listado::kFormato).split(QLatin1Char('|'));
    // Each "|"-separated part may start with "<" (left), ">" (right) or "^" (centred); the mark is
    // dropped from the header, so ">Fecha" gives header "Fecha" aligned right, and an unmarked
    // part such as "id " stays left with its trailing blank kept.
    for (QString p : partes) {
        Qt::Alignment a = Qt::AlignLeft;
        if (p.startsWith(QLatin1Char('<'))) {
            p.remove(0, 1);
        } else if (p.startsWith(QLatin1Char('>'))) {
            a = Qt::AlignRight;
            p.remove(0, 1);
        } else if (p.startsWith(QLatin1Char('^'))) {
            a = Qt::AlignHCenter;
            p.remove(0, 1);
        }
        m_cabeceras << p;
        // Every column is also centred vertically.
        m_alineacion << (a | Qt::AlignVCenter);
    }
}

void ListaModelo::establecer(QVector<FilaLista> filas)
{
    // A reset rather than row inserts, because the count can jump from the single placeholder row
    // to any number of rows, or back.
    beginResetModel();
    m_filas = std::move(filas);
    endResetModel();
}

FilaLista ListaModelo::fila(int row) const
{
    return row >= 0 && row < m_filas.size() ? m_filas.at(row) : FilaLista{};
}

int ListaModelo::rowCount(const QModelIndex& padre) const
{
    if (padre.isValid())
        return 0;
    // With no rows one placeholder row is reported.
    return m_filas.isEmpty() ? 1 : static_cast<int>(m_filas.size());
}

int ListaModelo::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(m_cabeceras.size());
}

QString ListaModelo::celda(const FilaLista& f, int columna)
{
    switch (columna) {
    case 0:
        // An identifier of 0, as fila gives for the placeholder row, shows as empty text rather
        // than "0".
        return f.id ? QString::number(f.id) : QString();
    case 1:
        return f.titular;
    case 2:
        return f.emplazamiento;
    case 3:
        return f.localidad;
    case 4:
        return f.territorio;
    case 5:
        return f.fecha;
    default:
        return {};
    }
}

QVariant ListaModelo::data(const QModelIndex& indice, int rol) const
{
    // The placeholder row fails this check (row 0 with m_filas empty), so every role gives nothing
    // for it.
    if (!indice.isValid() || indice.row() >= m_filas.size())
        return {};
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return celda(m_filas.at(indice.row()), indice.column());
    case Qt::TextAlignmentRole:
        // value() gives an empty alignment for a column beyond the parsed headers instead of
        // failing.
        return static_cast<int>(m_alineacion.value(indice.column()));
    default:
        return {};
    }
}

QVariant ListaModelo::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal || seccion < 0 || seccion >= m_cabeceras.size())
        return QAbstractTableModel::headerData(seccion, orientacion, rol);
    if (rol == Qt::DisplayRole)
        return m_cabeceras.at(seccion);
    if (rol == Qt::TextAlignmentRole)
        return static_cast<int>(m_alineacion.at(seccion));
    return {};
}
