#pragma once
// The one way the program talks to the user through dialogs: message boxes,
// questions, input boxes and file dialogs. The window layer installs a Qt
// implementation; tests install AvisosGrabados, which records what would have
// been shown and answers questions from a queue; the command-line companion
// prints to standard error.

#include <QList>
#include <QString>
#include <optional>

enum class Icono { Ninguno, Informacion, Exclamacion, Critico, Pregunta };
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar };
enum class Respuesta { Aceptar, Cancelar, Si, No };

class Avisos {
public:
    virtual ~Avisos() = default;
    // porDefecto names the button that Enter presses; without it the first
    // button (Aceptar / Si) is the default.
    virtual Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono,
                              Botones botones = Botones::Aceptar,
                              std::optional<Respuesta> porDefecto = std::nullopt) = 0;
    // Input box: nullopt when the user cancels.
    virtual std::optional<QString> entrada(const QString& texto, const QString& titulo,
                                           const QString& porDefecto = {}) = 0;
    // File dialogs: an empty text when the user cancels.
    virtual QString abrirArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) = 0;
    virtual QString guardarArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) = 0;
};

// The process-wide implementation in use. Never null: before anything is
// installed it is the standard-error implementation.
Avisos& avisos();
// Installs an implementation (not owned); nullptr restores the default.
void establecerAvisos(Avisos* a);

// Writes every message to standard error; questions get their default answer
// (Yes / OK), input boxes and file dialogs are cancelled.
class AvisosConsola : public Avisos {
public:
    Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                      std::optional<Respuesta> porDefecto) override;
    std::optional<QString> entrada(const QString&, const QString&, const QString&) override;
    QString abrirArchivo(const QString&, const QString&, const QString&) override;
    QString guardarArchivo(const QString&, const QString&, const QString&) override;
};

// Records every dialog and answers from queues; when a queue is empty a
// message answers Aceptar (or Si for a question), an input box is cancelled
// and a file dialog returns an empty path.
class AvisosGrabados : public Avisos {
public:
    struct Aviso {
        QString texto;
        QString titulo;
        Icono icono = Icono::Ninguno;
        Botones botones = Botones::Aceptar;
        std::optional<Respuesta> porDefecto;
    };
    QList<Aviso> vistos;
    QList<Respuesta> respuestas;
    QList<std::optional<QString>> entradas;
    QList<QString> archivos;

    Respuesta mensaje(const QString& texto, const QString& titulo, Icono icono, Botones botones,
                      std::optional<Respuesta> porDefecto) override;
    std::optional<QString> entrada(const QString& texto, const QString& titulo,
                                   const QString& porDefecto) override;
    QString abrirArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) override;
    QString guardarArchivo(const QString& titulo, const QString& carpeta, const QString& filtro) override;

    const Aviso* ultimo() const { return vistos.isEmpty() ? nullptr : &vistos.last(); }
    void limpiar() { vistos.clear(); }
};
