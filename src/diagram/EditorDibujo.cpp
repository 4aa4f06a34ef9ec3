/*
 * A private QUndoCommand holds two full copies of the drawing and writes one or the other into the
 * editor's drawing, which it refers to and must not outlive.
 */
#include "diagram/EditorDibujo.h"

#include <QUndoCommand>

namespace Esquema {

namespace {

class Cambio : public QUndoCommand {
public:
    Cambio(Dibujo& destino, const QString& texto, Dibujo antes, Dibujo despues)
        : QUndoCommand(texto), m_destino(destino), m_antes(std::move(antes)), m_despues(std::move(despues))
    {
    }
    void undo() override { m_destino = m_antes; }
    void redo() override { m_destino = m_despues; }

private:
    Dibujo& m_destino;
    Dibujo m_antes;
    Dibujo m_despues;
};

} // namespace

void EditorDibujo::ejecutar(const QString& texto, const std::function<void(Dibujo&)>& accion)
{
    Dibujo antes = m_dibujo;
    accion(m_dibujo);
    if (m_dibujo == antes && m_dibujo.capas().size() == antes.capas().size())
        return;
    // QUndoStack::push calls redo at once, which assigns the state accion already made.
    m_pila.push(new Cambio(m_dibujo, texto, std::move(antes), m_dibujo));
}

void EditorDibujo::reemplazar(const Dibujo& d)
{
    m_pila.clear();
    m_dibujo = d;
}

} // namespace Esquema
