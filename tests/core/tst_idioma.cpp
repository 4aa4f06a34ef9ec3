// The language of the windows: the stored choice and its default, the menu
// that changes it, and Qt's own buttons under the Basque translators.
#include "Entorno.h"
#include "core/Ayuda.h"
#include "core/Idioma.h"
#include "core/mdiBT.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using Idioma::Lengua;

namespace {
// Every button's text of a message box or a button box.
QStringList textosBotones(const QList<QAbstractButton*>& botones)
{
    QStringList t;
    for (const QAbstractButton* b : botones)
        t << b->text();
    return t;
}
} // namespace

class TestIdioma : public QObject {
    Q_OBJECT
private slots:
    void porDefectoSegunLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("euskera");
        QTest::newRow("eu_ES") << "eu_ES" << true;
        QTest::newRow("eu") << "eu" << true;
        QTest::newRow("eu_FR") << "eu_FR" << true;
        QTest::newRow("eu_ES.UTF-8") << "eu_ES.UTF-8" << true;
        QTest::newRow("eu-ES") << "eu-ES" << true;
        QTest::newRow("es_ES") << "es_ES" << false;
        QTest::newRow("en_US") << "en_US" << false;
        QTest::newRow("C") << "C" << false;
        QTest::newRow("vacío") << "" << false;
        QTest::newRow("empieza por eu") << "eus" << false;
    }
    void porDefectoSegunLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, euskera);
        QCOMPARE(Idioma::deLocale(locale) == Lengua::Euskera, euskera);
    }

    // The stored choice wins over the locale; something unreadable stored
    // counts as no choice.
    void eleccionGuardada()
    {
        Entorno e(false);
        const Lengua delSistema = Idioma::deLocale(QLocale::system().name());
        QVERIFY(!Idioma::guardada());
        QCOMPARE(Idioma::elegida(), delSistema);
        QVERIFY(Idioma::guardar(Lengua::Euskera));
        QCOMPARE(Idioma::elegida(), Lengua::Euskera);
        QVERIFY(Idioma::guardar(Lengua::Espanol));
        QCOMPARE(Idioma::elegida(), Lengua::Espanol);
        {
            QSettings s(QStringLiteral("Voltrix"), QStringLiteral("VoltrixV3"));
            QCOMPARE(s.value(QStringLiteral("Idioma/Programa")).toString(), QStringLiteral("es"));
            s.setValue(QStringLiteral("Idioma/Programa"), QStringLiteral("klingon"));
        }
        QVERIFY(!Idioma::guardada());
        QCOMPARE(Idioma::elegida(), delSistema);
    }

    // "Configuración › Hizkuntza / Idioma": checked on the choice; choosing
    // the other stores it, says in both languages that it applies at the
    // next start, and leaves every open window as it was.
    void menuDelIdioma()
    {
        Entorno e(false);
        QVERIFY(Idioma::guardar(Lengua::Espanol));
        mdiBT w;
        w.resize(1000, 700);
        w.show();
        QAction* menuIdioma = w.menu(QStringLiteral("mnuIdioma"));
        QVERIFY(menuIdioma && menuIdioma->menu());
        QCOMPARE(menuIdioma->text(), QStringLiteral("&Hizkuntza / Idioma"));
        QVERIFY(w.menu(QStringLiteral("mnuConf"))->menu()->actions().contains(menuIdioma));
        QAction* eu = w.menu(QStringLiteral("mnuEuskara"));
        QAction* es = w.menu(QStringLiteral("mnuEspanol"));
        QCOMPARE(menuIdioma->menu()->actions(), QList<QAction*>({eu, es}));
        QCOMPARE(eu->text(), QStringLiteral("&Euskara"));
        QCOMPARE(es->text(), QStringLiteral("E&spañol"));
        QVERIFY(es->isChecked() && !eu->isChecked());

        // A window with typed work stays open and untouched.
        auto* escrito = new QLabel(QStringLiteral("a medio escribir"));
        w.mostrarVentana(QStringLiteral("frmPrueba"), [&] { return escrito; });

        eu->trigger();
        QCOMPARE(Idioma::guardada(), std::optional<Lengua>(Lengua::Euskera));
        QVERIFY(eu->isChecked() && !es->isChecked());
        QCOMPARE(e.avisos.vistos.size(), 1);
        const auto& aviso = e.avisos.vistos.first();
        QCOMPARE(aviso.titulo, QStringLiteral("Hizkuntza / Idioma"));
        QCOMPARE(aviso.icono, Icono::Informacion);
        QVERIFY2(aviso.texto.contains(QStringLiteral("berriro irekitzen duzunean")), qPrintable(aviso.texto));
        QVERIFY2(aviso.texto.contains(QStringLiteral("cuando vuelva a abrirlo")), qPrintable(aviso.texto));
        QCOMPARE(w.ventana(QStringLiteral("frmPrueba")), escrito);
        QCOMPARE(escrito->text(), QStringLiteral("a medio escribir"));
        QCOMPARE(w.area()->subWindowList().size(), 1);

        // Choosing the language already chosen says nothing more.
        eu->trigger();
        QCOMPARE(e.avisos.vistos.size(), 1);
        QVERIFY(eu->isChecked());

        es->trigger();
        QCOMPARE(Idioma::guardada(), std::optional<Lengua>(Lengua::Espanol));
        QVERIFY(es->isChecked() && !eu->isChecked());
        QCOMPARE(e.avisos.vistos.size(), 2);
        QVERIFY(e.avisos.vistos.last().texto.contains(QStringLiteral("en español")));
    }

    // A settings store that cannot be written: the user is told why, and the
    // mark stays on the language that is still stored.
    void menuDelIdiomaSinPoderGuardar()
    {
        Entorno e(false);
        QVERIFY(Idioma::guardar(Lengua::Espanol));
        mdiBT w;
        // The settings file replaced by a folder: no write can succeed, even as root.
        const QString archivo = QSettings(QStringLiteral("Voltrix"), QStringLiteral("VoltrixV3")).fileName();
        QVERIFY(QFile::remove(archivo));
        QVERIFY(QDir().mkpath(archivo));
        w.menu(QStringLiteral("mnuEuskara"))->trigger();
        QCOMPARE(e.avisos.vistos.size(), 1);
        const auto& aviso = e.avisos.vistos.first();
        QCOMPARE(aviso.icono, Icono::Critico);
        QVERIFY2(aviso.texto.contains(QStringLiteral("No se ha podido guardar el idioma")),
                 qPrintable(aviso.texto));
        QVERIFY2(aviso.texto.contains(QDir::toNativeSeparators(archivo)), qPrintable(aviso.texto));
        QVERIFY(w.menu(QStringLiteral("mnuEspanol"))->isChecked());
        QVERIFY(!w.menu(QStringLiteral("mnuEuskara"))->isChecked());
    }

    // The help pages follow the language of the windows; a data folder
    // without the Basque page (made by an older version) shows the Spanish.
    void ayudaEnElIdioma()
    {
        Entorno e;
        const auto nombre = [](const QString& ruta) { return QFileInfo(ruta).fileName(); };
        QCOMPARE(nombre(Ayuda::archivoTeleTramitacion()), QStringLiteral("TeleTramitacion.html"));
        Idioma::Traductores traductores;
        QVERIFY(traductores.instalar(Lengua::Euskera));
        const QString eu = Ayuda::archivoTeleTramitacion();
        QCOMPARE(nombre(eu), QStringLiteral("TeleTramitacion_eu.html"));
        QFile f(eu);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(
            QString::fromUtf8(f.readAll()).contains(QStringLiteral("Industriarako tramitazio telematikoa")));
        f.close();
        QVERIFY(QFile::remove(eu));
        QCOMPARE(nombre(Ayuda::archivoTeleTramitacion()), QStringLiteral("TeleTramitacion.html"));
        traductores.quitar();
        QCOMPARE(Idioma::enUso(), Lengua::Espanol);
        QCOMPARE(nombre(Ayuda::archivoInstrucciones()), QStringLiteral("instrucciones.html"));
    }

    // Under the Basque translators Qt's standard buttons read in Basque: no
    // English (Qt's source) and no Spanish (qtbase_es) text on any of them.
    void botonesDeQtEnEuskera()
    {
        QTranslator es;
        QVERIFY(es.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));

        Idioma::Traductores traductores;
        QVERIFY(traductores.instalar(Lengua::Euskera));

        QMessageBox caja(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("¿?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(textosBotones(caja.buttons()).size(), 3);
        QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save |
                                 QDialogButtonBox::Close | QDialogButtonBox::Apply | QDialogButtonBox::Open |
                                 QDialogButtonBox::Help | QDialogButtonBox::Discard |
                                 QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Retry |
                                 QDialogButtonBox::Ignore | QDialogButtonBox::Abort |
                                 QDialogButtonBox::Reset | QDialogButtonBox::SaveAll |
                                 QDialogButtonBox::YesToAll | QDialogButtonBox::NoToAll);

        // What each button would say untranslated and in Spanish.
        struct Boton {
            QAbstractButton* boton;
            const char* fuente;
            const char* euskera;
        };
        const QList<Boton> esperados = {
            {caja.button(QMessageBox::Yes), "&Yes", "&Bai"},
            {caja.button(QMessageBox::No), "&No", "&Ez"},
            {caja.button(QMessageBox::Cancel), "Cancel", "Utzi"},
            {botones.button(QDialogButtonBox::Ok), "OK", "Ados"},
            {botones.button(QDialogButtonBox::Cancel), "Cancel", "Utzi"},
            {botones.button(QDialogButtonBox::Save), "Save", "Gorde"},
            {botones.button(QDialogButtonBox::Close), "Close", "Itxi"},
            {botones.button(QDialogButtonBox::Apply), "Apply", "Aplikatu"},
            {botones.button(QDialogButtonBox::Open), "Open", "Ireki"},
            {botones.button(QDialogButtonBox::Help), "Help", "Laguntza"},
            {botones.button(QDialogButtonBox::Discard), "Discard", "Baztertu"},
            {botones.button(QDialogButtonBox::RestoreDefaults), "Restore Defaults", "Berrezarri lehenetsiak"},
            {botones.button(QDialogButtonBox::Retry), "Retry", "Saiatu berriro"},
            {botones.button(QDialogButtonBox::Ignore), "Ignore", "Ez ikusi"},
            {botones.button(QDialogButtonBox::Abort), "Abort", "Eten"},
            {botones.button(QDialogButtonBox::Reset), "Reset", "Berrezarri"},
            {botones.button(QDialogButtonBox::SaveAll), "Save All", "Gorde guztiak"},
            {botones.button(QDialogButtonBox::YesToAll), "Yes to &All", "Bai &guztiei"},
            {botones.button(QDialogButtonBox::NoToAll), "N&o to All", "E&z guztiei"},
        };
        for (const Boton& b : esperados) {
            QVERIFY2(b.boton, b.fuente);
            const QString texto = b.boton->text();
            const QString espanol = es.translate("QPlatformTheme", b.fuente);
            QVERIFY2(!espanol.isEmpty(), b.fuente);
            QVERIFY2(texto != QString::fromUtf8(b.fuente), qPrintable(texto));
            QVERIFY2(texto != espanol, qPrintable(texto));
            QCOMPARE(texto, QString::fromUtf8(b.euskera));
        }

        // Back to nothing installed: the source texts again.
        traductores.quitar();
        QMessageBox otra(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("¿?"), QMessageBox::Yes);
        QCOMPARE(otra.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    }
};

QTEST_MAIN(TestIdioma)
#include "tst_idioma.moc"
