#pragma once
// The help window: one rich-text box with a help text and the buttons
// "&Imprimir" (through the printer dialog, PDF too) and "&Salir".

#include <QWidget>

class QPushButton;
class QTextBrowser;

class frmAyuda : public QWidget {
    Q_OBJECT
public:
    explicit frmAyuda(QWidget* parent = nullptr);

    // Loads a help file; false (and an empty box) when it cannot be read.
    bool cargar(const QString& archivo, QString* error);
    void Imprimir();
    // "&Salir": closes the window with its frame.
    void Salir();

    QTextBrowser* rtbAyuda;
    QPushButton* Command1; // "&Imprimir"
    QPushButton* Command2; // "&Salir"
};
