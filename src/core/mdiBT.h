#pragma once
// The main window: a multiple-document parent whose menu is the only way to
// the program's functions. Every other window opens inside it, at most once.

#include "core/Idioma.h"

#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

class QAction;

class mdiBT : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiBT(QWidget* parent = nullptr);
    ~mdiBT() override;

    // The open main window, or nullptr.
    static mdiBT* instancia();

    // The action of a menu or command by its name ("mnuNueva", "mnuImprimir").
    QAction* menu(const QString& nombre) const { return m_menus.value(nombre); }
    QMdiArea* area() const { return m_area; }

    // Gives a command its handler (replacing any earlier one).
    void conectarComando(const QString& nombre, std::function<void()> accion);
    // Runs a command's handler as a click on the menu would (tests, code).
    void ejecutarComando(const QString& nombre);

    // Opens the form of "&Nueva" / "&Modificar"; set by the installation
    // form's module. "&Modificar" passes IdInstalacionActual.
    std::function<void()> abrirFormularioNueva;
    std::function<void(int)> abrirFormularioModificar;
    // Ends the process ("&Salir"); replaceable for tests.
    std::function<void()> terminar;
    // Asks the open installation form about its unsaved changes before
    // "&Salir", closing the main window, "&Nueva" and "&Modificar"; false
    // when the user chose to stay. Set by the installation form's module.
    std::function<bool()> confirmarCierreFormulario;

    // Shows the child window named nombre, creating it with crear when it is
    // not open; an open one is brought forward. The widget is released when
    // its window closes. centrar places a new window with CentrarFormulario.
    QWidget* mostrarVentana(const QString& nombre, const std::function<QWidget*()>& crear,
                            bool centrar = true);
    // The open child window named nombre, or nullptr.
    QWidget* ventana(const QString& nombre) const;
    template <class T> T* ventana(const QString& nombre) const { return qobject_cast<T*>(ventana(nombre)); }

    // Places a child window in the middle of the main window.
    void CentrarFormulario(QWidget* ventana);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    bool formularioPuedeCerrar();
    // "Hizkuntza / Idioma": the choice is stored and applies at the next start;
    // nothing open is touched.
    void prepararIdioma();
    void elegirIdioma(Idioma::Lengua l);
    void construirMenus();
    void aplicarMenu(const QString& nombre);
    void Nueva();
    void Modificar();

    QMdiArea* m_area;
    QHash<QString, QAction*> m_menus;
    QHash<QString, std::function<void()>> m_comandos;
};

// Each subsystem gives its commands their handlers here.
void registrarComandos(mdiBT& ventana);
void registrarComandosInstalacion(mdiBT& ventana);
void registrarComandosLista(mdiBT& ventana);
void registrarComandosPersonal(mdiBT& ventana);
void registrarComandosCalculo(mdiBT& ventana);
void registrarComandosActualizacion(mdiBT& ventana);
void registrarComandosTramitacion(mdiBT& ventana);
void registrarComandosImpresion(mdiBT& ventana);
void registrarComandosBaseDatos(mdiBT& ventana);
