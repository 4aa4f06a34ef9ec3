#pragma once
// The main window's menu tree as data: one entry per menu or command, in
// order, with its parent, caption (with the "&" of its access key) and
// initial state. The main window builds its menus from it.

#include <QString>
#include <QVector>

struct EntradaMenu {
    QString nombre; // mnuNueva; empty for a separator
    QString padre;  // empty for a top-level menu
    QString titulo; // "&Nueva"; "-" for a separator
    bool habilitado = true;
    bool visible = true;
};

const QVector<EntradaMenu>& arbolMenus();
