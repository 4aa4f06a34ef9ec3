#pragma once
// The value pop-ups of the memory screens: a small pale-yellow frame of
// clickable values that writes the clicked value into the box that opened
// it (CuadroDestino).

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

class QVBoxLayout;

// A label that reports clicks and double clicks.
class EtiquetaClic : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void pulsada();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
};

class PopupValores : public QFrame {
    Q_OBJECT
public:
    explicit PopupValores(QWidget* pagina);

    // Shows values for the box destino, beside it.
    void abrir(QLineEdit* destino, const QStringList& valores);
    void cerrar();
    QLineEdit* destino() const { return m_destino; }
    // The value labels shown (tests).
    QList<EtiquetaClic*> etiquetas() const { return m_etiquetas; }
    // Clicks the value texto (as a click on its label would).
    bool elegir(const QString& texto);

signals:
    void elegido(QLineEdit* destino, const QString& valor);

protected:
    // Places the frame beside (or below) the box, inside the page.
    void colocarJunto(QWidget* caja, bool debajo);
    QVBoxLayout* m_valores;
    QList<EtiquetaClic*> m_etiquetas;
    QPointer<QLineEdit> m_destino;
};

// The insulation voltages: values, a free box whose every change goes to the
// target, and "Cerrar".
class PopupAislamiento : public PopupValores {
    Q_OBJECT
public:
    explicit PopupAislamiento(QWidget* pagina);
    void abrirPara(QLineEdit* destino, bool soloMil, bool debajo);
    QLineEdit* libre() const { return m_libre; }

private:
    QLineEdit* m_libre;
};

// The installation methods A-F: A, B and C with their descriptions, D, E and
// F with the boxes 72-74 where the user types theirs; "Cerrar".
class PopupInstalacion : public PopupValores {
    Q_OBJECT
public:
    PopupInstalacion(QWidget* pagina, QLineEdit* d, QLineEdit* e, QLineEdit* f);
    void abrirPara(QLineEdit* destino, bool debajo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* m_cajas[3];
};
