#pragma once
// Every change the designer makes is a command on the drawing: the command
// keeps the drawing as it was before and after, so undo and redo are
// exchanges of the two states, as many levels as the stack holds.

#include "diagram/Dibujo.h"

#include <QUndoStack>
#include <functional>

namespace Esquema {

class EditorDibujo {
public:
    EditorDibujo() = default;
    EditorDibujo(const EditorDibujo&) = delete;
    EditorDibujo& operator=(const EditorDibujo&) = delete;

    Dibujo& dibujo() { return m_dibujo; }
    const Dibujo& dibujo() const { return m_dibujo; }
    QUndoStack& pila() { return m_pila; }

    // Runs accion on the drawing as one undoable step named texto. Nothing is
    // recorded when the drawing did not change.
    void ejecutar(const QString& texto, const std::function<void(Dibujo&)>& accion);
    // Replaces the drawing (a file opened): history cleared.
    void reemplazar(const Dibujo& d);

    bool puedeDeshacer() const { return m_pila.canUndo(); }
    bool puedeRehacer() const { return m_pila.canRedo(); }
    void deshacer() { m_pila.undo(); }
    void rehacer() { m_pila.redo(); }

private:
    Dibujo m_dibujo;
    QUndoStack m_pila;
};

} // namespace Esquema
