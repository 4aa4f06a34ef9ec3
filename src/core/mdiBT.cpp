/*
 * Builds the main window's menu bar from the menu tree and runs each menu command through a
 * handler looked up by name at click time. The handlers come from conectarComando: the
 * constructor's own, then each subsystem's through registrarComandos, then the language entries.
 * EstadoPrincipal drives the window title and each action's enabled and visible state through its
 * signals. Child windows are opened by name in the MDI area and reused while open. "&Nueva",
 * "&Modificar", "&Salir" and closing the window first ask confirmarCierreFormulario.
 */
#include "core/mdiBT.h"

#include "core/Avisos.h"
#include "core/Idioma.h"
#include "core/Menus.h"
#include "core/Module1.h"
#include "core/Ventanas.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

namespace {
// The window that instancia returns; set by the constructor and cleared by the destructor only
// while it still points to that window.
mdiBT* abierta = nullptr;

// Hourglass pointer for the length of a command.
struct RelojDeArena {
    // Scoped: the cursor is restored when the holder goes out of scope, whichever way the function
    // returns.
    RelojDeArena() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojDeArena() { QApplication::restoreOverrideCursor(); }
};
} // namespace

mdiBT::mdiBT(QWidget* parent) : QMainWindow(parent), m_area(new QMdiArea(this))
{
    setObjectName(QStringLiteral("mdiBT"));
    abierta = this;
    m_area->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_area);
    // The default ends the event loop with exit code 0.
    terminar = [] { QCoreApplication::exit(0); };
    // The menus must exist before the state is applied, since aplicarMenu finds each action in
    // m_menus.
    construirMenus();

    EstadoPrincipal& estado = EstadoPrincipal::instancia();
    connect(&estado, &EstadoPrincipal::tituloCambiado, this, &QWidget::setWindowTitle);
    connect(&estado, &EstadoPrincipal::menuCambiado, this, &mdiBT::aplicarMenu);
    estado.alIniciar();
    // Overrides the enabled and visible values from the menu tree with what EstadoPrincipal
    // reports at start.
    for (auto it = m_menus.cbegin(); it != m_menus.cend(); ++it)
        aplicarMenu(it.key());

    // Registered before registrarComandos, so a subsystem that gives one of these names a handler
    // replaces it. prepararIdioma runs last, so its language handlers win.
    conectarComando(QStringLiteral("mnuNueva"), [this] { Nueva(); });
    conectarComando(QStringLiteral("mnuModificar"), [this] { Modificar(); });
    conectarComando(QStringLiteral("mnuSalir"), [this] {
        if (formularioPuedeCerrar() && terminar)
            terminar();
    });
    registrarComandos(*this);
    prepararIdioma();
}

mdiBT::~mdiBT()
{
    if (abierta == this)
        abierta = nullptr;
}

mdiBT* mdiBT::instancia()
{
    return abierta;
}

void mdiBT::construirMenus()
{
    QHash<QString, QMenu*> submenus;
    for (const EntradaMenu& e : arbolMenus()) {
        // A parent not yet seen in the tree gives nullptr, so the entry goes on the menu bar.
        QMenu* padre = e.padre.isEmpty() ? nullptr : submenus.value(e.padre);
        // A separator is added only inside a menu; at the top level it is dropped.
        if (e.titulo == QLatin1String("-")) {
            if (padre)
                padre->addSeparator();
            continue;
        }
        const QString titulo = QCoreApplication::translate("Menus", e.titulo.toUtf8().constData());
        // An entry that has children is a menu; any other is a command.
        bool tieneHijos = false;
        for (const EntradaMenu& h : arbolMenus())
            if (h.padre == e.nombre) {
                tieneHijos = true;
                break;
            }
        QAction* accion = nullptr;
        if (tieneHijos) {
            QMenu* m = padre ? padre->addMenu(titulo) : menuBar()->addMenu(titulo);
            m->setObjectName(e.nombre);
            submenus.insert(e.nombre, m);
            accion = m->menuAction();
        } else {
            accion = padre ? padre->addAction(titulo) : menuBar()->addAction(titulo);
            // The name is captured by value and resolved on each click, so handlers given after
            // construction still run.
            connect(accion, &QAction::triggered, this, [this, n = e.nombre] { ejecutarComando(n); });
        }
        accion->setObjectName(e.nombre);
        accion->setEnabled(e.habilitado);
        accion->setVisible(e.visible);
        // Menus and commands share this map; a repeated name replaces the earlier action.
        m_menus.insert(e.nombre, accion);
    }
}

void mdiBT::aplicarMenu(const QString& nombre)
{
    QAction* a = m_menus.value(nombre);
    if (!a)
        return;
    const EstadoPrincipal& estado = EstadoPrincipal::instancia();
    a->setEnabled(estado.habilitado(nombre));
    a->setVisible(estado.visible(nombre));
}

void mdiBT::conectarComando(const QString& nombre, std::function<void()> accion)
{
    m_comandos.insert(nombre, std::move(accion));
}

void mdiBT::ejecutarComando(const QString& nombre)
{
    // An unknown name yields an empty std::function, so nothing runs.
    const auto f = m_comandos.value(nombre);
    if (f)
        f();
}

void mdiBT::prepararIdioma()
{
    auto* grupo = new QActionGroup(this);
    // Exclusive: checking one language unchecks the other.
    grupo->setExclusive(true);
    const Idioma::Lengua actual = Idioma::elegida();
    const auto preparar = [&](const QString& nombre, Idioma::Lengua l) {
        QAction* a = m_menus.value(nombre);
        if (!a)
            return;
        a->setCheckable(true);
        a->setChecked(l == actual);
        grupo->addAction(a);
        conectarComando(nombre, [this, l] { elegirIdioma(l); });
    };
    preparar(QStringLiteral("mnuEuskara"), Idioma::Lengua::Euskera);
    preparar(QStringLiteral("mnuEspanol"), Idioma::Lengua::Espanol);
}

void mdiBT::elegirIdioma(Idioma::Lengua l)
{
    // Both checks are set explicitly. A click in the exclusive group has already moved the check,
    // so a failed save must put it back on the previous language.
    const auto marcar = [this](Idioma::Lengua m) {
        m_menus.value(QStringLiteral("mnuEuskara"))->setChecked(m == Idioma::Lengua::Euskera);
        m_menus.value(QStringLiteral("mnuEspanol"))->setChecked(m == Idioma::Lengua::Espanol);
    };
    const Idioma::Lengua antes = Idioma::elegida();
    // Choosing the current language again writes nothing and shows no message.
    if (l == antes) {
        marcar(l);
        return;
    }
    QString error;
    if (!Idioma::guardar(l, &error)) {
        marcar(antes);
        // The reason is the settings store's, in Spanish; both languages around it.
        avisos().mensaje(QStringLiteral("Ezin izan da hizkuntza gorde: %1.\n"
                                        "No se ha podido guardar el idioma: %1.")
                             .arg(error),
                         QStringLiteral("Hizkuntza / Idioma"), Icono::Critico);
        return;
    }
    marcar(l);
    // Said in both languages: whoever chose it may not read the other one.
    avisos().mensaje(l == Idioma::Lengua::Euskera
                         ? QStringLiteral("Programa euskaraz agertuko da berriro irekitzen duzunean.\n"
                                          "El programa se mostrará en euskera cuando vuelva a abrirlo.")
                         : QStringLiteral("Programa gaztelaniaz agertuko da berriro irekitzen duzunean.\n"
                                          "El programa se mostrará en español cuando vuelva a abrirlo."),
                     QStringLiteral("Hizkuntza / Idioma"), Icono::Informacion);
}

bool mdiBT::formularioPuedeCerrar()
{
    // With no hook set, closing is always allowed.
    return !confirmarCierreFormulario || confirmarCierreFormulario();
}

void mdiBT::closeEvent(QCloseEvent* evento)
{
    if (!formularioPuedeCerrar()) {
        // Ignoring the event keeps the main window open.
        evento->ignore();
        return;
    }
    QMainWindow::closeEvent(evento);
}

void mdiBT::Nueva()
{
    if (!formularioPuedeCerrar())
        return;
    // The current installation is cleared before the state is told about the new one.
    Module1::IdInstalacionActual = 0;
    EstadoPrincipal::instancia().alNueva();
    RelojDeArena reloj;
    EstadoPrincipal::instancia().setTitulo(tr("Instalaciones BT"));
    Module1::DatosModificados = false;
    if (abrirFormularioNueva)
        abrirFormularioNueva();
}

void mdiBT::Modificar()
{
    if (!formularioPuedeCerrar())
        return;
    RelojDeArena reloj;
    Module1::DatosModificados = false;
    // Stays true only while abrirFormularioModificar runs, and is cleared once it returns.
    Module1::CargandoInstalacion = true;
    if (abrirFormularioModificar)
        abrirFormularioModificar(Module1::IdInstalacionActual);
    Module1::CargandoInstalacion = false;
}

QWidget* mdiBT::ventana(const QString& nombre) const
{
    // Matches the object name that mostrarVentana gives each widget it creates.
    for (QMdiSubWindow* s : m_area->subWindowList())
        if (s->widget() && s->widget()->objectName() == nombre)
            return s->widget();
    return nullptr;
}

QWidget* mdiBT::mostrarVentana(const QString& nombre, const std::function<QWidget*()>& crear, bool centrar)
{
    for (QMdiSubWindow* s : m_area->subWindowList()) {
        if (s->widget() && s->widget()->objectName() == nombre) {
            // showNormal restores a minimized child before it is activated and raised.
            s->showNormal();
            m_area->setActiveSubWindow(s);
            s->raise();
            return s->widget();
        }
    }
    QWidget* w = crear();
    if (!w)
        return nullptr;
    w->setObjectName(nombre);
    // Both the widget and its frame are deleted on close, so ventana stops finding the name once
    // the window closes.
    w->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = m_area->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(w->windowTitle());
    // Later title changes of the widget follow through to its frame.
    connect(w, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    sub->resize(sub->sizeHint());
    if (centrar)
        CentrarFormulario(w);
    sub->show();
    m_area->setActiveSubWindow(sub);
    return w;
}

void mdiBT::CentrarFormulario(QWidget* ventana)
{
    QWidget* marco = ventana;
    // Walks up to the enclosing QMdiSubWindow so the frame is moved, not the inner widget. When
    // there is no such frame, the widget itself is moved.
    while (marco && !qobject_cast<QMdiSubWindow*>(marco))
        marco = marco->parentWidget();
    if (!marco)
        marco = ventana;
    marco->move(posicionCentrada(m_area->size(), marco->size()));
}

void registrarComandos(mdiBT& ventana)
{
    // Order matters: a later subsystem that gives a command name a handler replaces any handler an
    // earlier one gave it.
    registrarComandosInstalacion(ventana);
    registrarComandosLista(ventana);
    registrarComandosPersonal(ventana);
    registrarComandosCalculo(ventana);
    registrarComandosActualizacion(ventana);
    registrarComandosTramitacion(ventana);
    registrarComandosImpresion(ventana);
    registrarComandosBaseDatos(ventana);
}
