// No cut label: every window of the program, opened at its usual size in
// Spanish and in Basque, shows each label, button, frame title, tab and
// column header whole. Runs under whatever Basque catalogue is built in.
#include "Entorno.h"
#include "InstalacionPrueba.h"
#include "core/Idioma.h"
#include "core/Module1.h"
#include "core/mdiBT.h"
#include "diagram/frmCircuitos.h"
#include "diagram/frmesquema.h"
#include "memory/frmMateriales.h"
#include "memory/frmProtecciones.h"
#include "memory/frmTabla.h"
#include "staff/frmDatosEmpleados.h"
#include "staff/frmTecnicos.h"
#include "update/frmAviso.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QtMath>
#include <QtTest>
#include <algorithm>
#include <functional>

using Idioma::Lengua;

namespace {

// What a caption shows: without the "&" of its access key.
QString sinAcceso(QString t)
{
    // A doubled "&&" stands for a literal ampersand, so it is parked as \x01 while single
    // access-key markers are removed, then put back. For example, "&Guardar && salir" becomes
    // "Guardar & salir". Without the parking step, both ampersands of the pair would be lost.
    t.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// The widest line of a caption, in the widget's font.
int anchoTexto(const QFontMetrics& fm, const QString& t)
{
    // Multi-line captions need only the width of their widest line, not the sum of all lines. The
    // access-key ampersand is stripped first so that it adds no width.
    int ancho = 0;
    for (const QString& linea : sinAcceso(t).split(QLatin1Char('\n')))
        ancho = std::max(ancho, fm.horizontalAdvance(linea));
    return ancho;
}

// Falls back to the class name when the widget has no object name, so every report line names
// something.
QString nombre(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Every caption of the window that has less room than it needs, as
// "window › widget: «text» needs N px, has M".
int revisados = 0;

// Walks every descendant of the window and measures each label, button, group box title, tab and
// horizontal header section against the room it has. It appends one line to cortes for each that
// falls short. Every measurement bumps revisados, whether cut or not.
void revisar(QWidget* ventana, const QString& titulo, QStringList* cortes)
{
    // Counts one measurement. A caption counts as cut only when it needs strictly more pixels than
    // it has, so an exact fit passes.
    const auto cortado = [&](const QWidget* w, const QString& texto, int necesita, int tiene) {
        ++revisados;
        if (necesita > tiene)
            *cortes << QStringLiteral("%1 › %2: «%3» necesita %4 px y tiene %5")
                           .arg(titulo, nombre(w), sinAcceso(texto).simplified())
                           .arg(necesita)
                           .arg(tiene);
    };
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        // Hidden widgets and widgets with no width are skipped, because their geometry says
        // nothing about what is on screen.
        if (!w->isVisibleTo(ventana) || w->width() <= 0)
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A word-wrapped label reflows instead of cutting, and a label showing a pixmap shows
            // no text, so neither is measured.
            if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull())
                continue;
            int necesita = 0;
            // Rich text is laid out with the label's font and no document margin, so tags are not
            // counted as characters. idealWidth is rounded up so that a fractional pixel counts
            // against the label.
            if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText) {
                QTextDocument d;
                d.setDefaultFont(l->font());
                d.setHtml(l->text());
                d.setDocumentMargin(0);
                necesita = qCeil(d.idealWidth());
            } else {
                necesita = anchoTexto(l->fontMetrics(), l->text());
            }
            // The margin on both sides and any positive indent are added to the text width. The
            // result is compared with the contents rectangle, which leaves out the label's frame.
            cortado(l, l->text(), necesita + 2 * l->margin() + std::max(0, l->indent()),
                    l->contentsRect().width());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // Buttons whose parent is a tab bar are skipped; the tab texts themselves are measured
            // in the tab bar branch.
            if (b->text().isEmpty() || qobject_cast<QTabBar*>(b->parentWidget()))
                continue;
            // The button's own hint holds the text, the icon and the frame.
            cortado(b, b->text(), b->sizeHint().width(), b->width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty())
                continue;
            // The option is filled the way the group box would fill it, so the style reports where
            // the title starts. The title needs that left offset plus its text width, measured
            // against the whole box width.
            QStyleOptionGroupBox o;
            o.initFrom(g);
            o.text = g->title();
            // A checkable box draws its check box beside the title, and asking for that subcontrol
            // too lets the style place the label after it.
            o.subControls =
                QStyle::SC_GroupBoxLabel | (g->isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
            o.lineWidth = 1;
            o.textAlignment = g->alignment();
            const QRect etiqueta =
                g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
            cortado(g, g->title(), etiqueta.left() + anchoTexto(g->fontMetrics(), g->title()), g->width());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i))
                    continue;
                // A tab needs its text width plus the style's horizontal tab padding.
                const int espacio = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
                cortado(t, t->tabText(i), anchoTexto(t->fontMetrics(), t->tabText(i)) + espacio,
                        t->tabRect(i).width());
                // A tab pushed out of sight behind scroll buttons is cut too.
                cortado(t, t->tabText(i), t->tabRect(i).right() + 1, t->width());
            }
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            if (h->orientation() != Qt::Horizontal || !h->model())
                continue;
            // The header margin applies on both sides of a section's text.
            const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int c = 0; c < h->count(); ++c) {
                // Hidden or zero-width sections show nothing and are skipped.
                if (h->isSectionHidden(c) || h->sectionSize(c) <= 0)
                    continue;
                // The text comes from the model's header data, as the view shows it.
                const QString texto = h->model()->headerData(c, Qt::Horizontal).toString();
                if (texto.isEmpty())
                    continue;
                cortado(h, texto, anchoTexto(h->fontMetrics(), texto) + margen, h->sectionSize(c));
            }
        }
    }
}

// Shows each page of every tab widget in turn and checks it; a page the
// window hides for this installation (the memory's, say) is shown for it.
void revisarConPestanas(QWidget* ventana, const QString& titulo, QStringList* cortes)
{
    // Lets pending show and layout events run before any geometry is read.
    QCoreApplication::processEvents();
    qInfo("%s", qPrintable(titulo));
    revisar(ventana, titulo, cortes);
    for (QTabWidget* t : ventana->findChildren<QTabWidget*>()) {
        if (!t->isVisibleTo(ventana))
            continue;
        // The page shown on entry was already checked with the whole window, so it is skipped
        // below.
        const int antes = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i == antes)
                continue;
            // Hidden or disabled tabs are made visible and enabled so they can be switched to.
            // Both flags are restored afterwards, so the window is left as it was.
            const bool visible = t->isTabVisible(i);
            const bool habilitada = t->isTabEnabled(i);
            t->setTabVisible(i, true);
            t->setTabEnabled(i, true);
            t->setCurrentIndex(i);
            QCoreApplication::processEvents();
            const QString pagina = titulo + QStringLiteral(" › ") + sinAcceso(t->tabText(i));
            qInfo("%s", qPrintable(pagina));
            // Only the page's own widget is checked, since the rest of the window was measured on
            // the first pass.
            revisar(t->widget(i), pagina, cortes);
            t->setCurrentIndex(antes);
            t->setTabEnabled(i, habilitada);
            t->setTabVisible(i, visible);
        }
    }
}

} // namespace

// Checks first that the measure flags cut captions on a small hand-made window, then sweeps the
// program's windows once per language.
class TestEtiquetas : public QObject {
    Q_OBJECT
private slots:
    // The measure itself: a caption narrower than its text is named, one
    // with room is not.
    void detectaLoCortado()
    {
        QWidget v;
        v.resize(400, 300);
        auto* corta = new QLabel(QStringLiteral("Aurreikusitako potentzia:"), &v);
        corta->setObjectName(QStringLiteral("lblCorta"));
        // At 40 px wide, this label cannot hold its text.
        corta->setGeometry(0, 0, 40, 20);
        // This label has no object name and has room; if it were reported, its line would carry
        // the class name.
        auto* holgada = new QLabel(QStringLiteral("Potencia:"), &v);
        holgada->setGeometry(0, 30, 300, 20);
        // The report is expected to show the caption without its "&".
        auto* boton = new QPushButton(QStringLiteral("&Dimentsionatu"), &v);
        boton->setObjectName(QStringLiteral("cmdCorto"));
        boton->setGeometry(0, 60, 30, 24);
        auto* marco = new QGroupBox(QStringLiteral("Babeserako kutxa orokorra"), &v);
        marco->setObjectName(QStringLiteral("fraCorto"));
        marco->setGeometry(0, 90, 50, 60);
        v.show();
        QStringList cortes;
        revisar(&v, QStringLiteral("Prueba"), &cortes);
        // The narrow label, button and group box are cut; the roomy label is not.
        QCOMPARE(cortes.size(), 3);
        QVERIFY(cortes.at(0).startsWith(QStringLiteral("Prueba › lblCorta: «Aurreikusitako potentzia:»")));
        QVERIFY(cortes.join(QLatin1Char('\n')).contains(QStringLiteral("cmdCorto: «Dimentsionatu»")));
        QVERIFY(cortes.join(QLatin1Char('\n')).contains(QStringLiteral("fraCorto")));
    }

    void ningunaEtiquetaCortada_data()
    {
        QTest::addColumn<bool>("euskera");
        QTest::newRow("es") << false;
        QTest::newRow("eu") << true;
    }
    void ningunaEtiquetaCortada()
    {
        QFETCH(bool, euskera);
        // revisados is shared by every call, so it is reset for each data row. Otherwise the
        // Basque row would also count the Spanish row's measurements.
        revisados = 0;
        Entorno e;
        Idioma::Traductores traductores;
        // Installs the Spanish or Basque catalogue for this row and fails the row if that cannot
        // be done.
        QVERIFY(traductores.instalar(euskera ? Lengua::Euskera : Lengua::Espanol));

        // A stored installation with its memory, so that every tab shows.
        int id = 0;
        int version = 0;
        QString motivo;
        // Stores a test installation in the program's database and gets back its id and version.
        // On failure, motivo carries the message.
        QVERIFY2(guardarPrueba(Module1::ConexionBD(), instalacionCompleta(8), &id, &version, &motivo),
                 qPrintable(motivo));

        mdiBT w;
        w.terminar = [] {};
        // Windows are checked at this one fixed main window size.
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList cortes;
        // A command that opens no new subwindow, or whose active subwindow has no widget, adds a
        // line to cortes instead of stopping. That way the remaining windows are still checked.
        const auto porComando = [&](const char* comando) {
            const int antes = w.area()->subWindowList().size();
            w.ejecutarComando(QString::fromLatin1(comando));
            QCoreApplication::processEvents();
            QMdiSubWindow* s = w.area()->activeSubWindow();
            if (w.area()->subWindowList().size() == antes || !s || !s->widget()) {
                cortes << QStringLiteral("%1: no se ha abierto ninguna ventana").arg(QLatin1String(comando));
                return;
            }
            revisarConPestanas(s->widget(), s->windowTitle(), &cortes);
            // Closing each window keeps the next command's active subwindow its own.
            s->close();
            QCoreApplication::processEvents();
        };
        // Opens a window through mostrarVentana with the given factory. It falls back to the name
        // n when the window has no title, and closes the surrounding subwindow if there is one.
        const auto directa = [&](const QString& n, const std::function<QWidget*()>& crear) {
            QWidget* v = w.mostrarVentana(n, crear);
            // QVERIFY inside a lambda returns only from the lambda, so a failed window does not
            // end the sweep.
            QVERIFY(v);
            QCoreApplication::processEvents();
            revisarConPestanas(v, v->windowTitle().isEmpty() ? n : v->windowTitle(), &cortes);
            if (auto* s = qobject_cast<QMdiSubWindow*>(v->parentWidget()))
                s->close();
            QCoreApplication::processEvents();
        };

        for (const char* c : {"mnuLoc", "mnuEmpr", "mnuinst", "mnuTecnicos", "mnuPrecios", "mnuBaseDatos",
                              "mnuDirecciones", "mnuCalc", "mnuSec"})
            porComando(c);
        // The stored installation's id is set before mnuModificar runs.
        Module1::IdInstalacionActual = id;
        porComando("mnuModificar");
        Module1::DatosModificados = false;

        directa(QStringLiteral("frmTabla"), [] { return new frmTabla; });
        directa(QStringLiteral("frmProtecciones"), [] { return new PantallaProtecciones; });
        directa(QStringLiteral("frmMateriales"), [] { return new PantallaMateriales; });
        directa(QStringLiteral("frmDatosEmpleados"), [] { return new frmDatosEmpleados; });
        directa(QStringLiteral("frmTecnicos"), [] { return new frmTecnicos; });
        directa(QStringLiteral("frmAviso"), [] { return new frmAviso; });
        // The diagram windows are built for the stored installation's id.
        directa(QStringLiteral("frmCircuitos"), [id] { return new Esquema::frmCircuitos(id); });
        directa(QStringLiteral("frmesquema"), [id] { return new Esquema::frmesquema(id); });

        qInfo("%d textos medidos", revisados);
        // Requiring more than 300 measurements makes a sweep that opened little or nothing fail,
        // instead of passing with no cuts.
        QVERIFY(revisados > 300);
        // Every cut is printed before the final check, so one failing run lists them all.
        for (const QString& c : cortes)
            qWarning("%s", qPrintable(c));
        QVERIFY2(cortes.isEmpty(), qPrintable(QStringLiteral("%1 textos cortados").arg(cortes.size())));
    }
};

QTEST_MAIN(TestEtiquetas)
#include "tst_etiquetas.moc"
