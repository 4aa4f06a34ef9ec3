// The company screen on the real widgets: loading from the settings store,
// saving to the Empresa row (upper-cased) and the settings (as typed),
// leaving without saving, and a database without the Empresa row.

#include "Entorno.h"
#include "PruebasPersonal.h"
#include "core/IdiomaDocumento.h"
#include "core/mdiBT.h"
#include "data/Ajustes.h"
#include "staff/Empresa.h"
#include "staff/frmEmpresa.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using PruebasPersonal::sql;

namespace {

// Setting keys in the order of the four boxes, so that ajustes() lines up with the typed texts box
// by box.
const QStringList kClaves = {QStringLiteral("Empresa"), QStringLiteral("Apellido1"),
                             QStringLiteral("Apellido2"), QStringLiteral("NumeroEmpresa")};

// "<ausente>" marks a key that was never written, which tells it apart from a key stored as empty
// text.
QStringList ajustes()
{
    QStringList v;
    for (const QString& c : kClaves)
        v << Ajustes::leer(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"), c,
                           QStringLiteral("<ausente>"));
    return v;
}

QStringList filaEmpresa()
{
    Registros r;
    QStringList v;
    // Reads the first four columns of the first Empresa row, with "<nulo>" standing for a null
    // column. A failed query or an empty table gives an empty list.
    if (!conectar(Module1::ConexionBD(), r, QStringLiteral("Select * from Empresa"), false) || r.vacio())
        return v;
    for (int i = 0; i < 4; ++i)
        v << (r.esNulo(i) ? QStringLiteral("<nulo>") : r.texto(i));
    return v;
}

void escribir(frmEmpresa& f, const QStringList& textos)
{
    // Each box is cleared and then typed into key by key, so its length limit and input handling
    // act as they would for a user. A missing text leaves the box empty.
    for (int i = 0; i < 4; ++i) {
        f.txtDatos[i]->clear();
        QTest::keyClicks(f.txtDatos[i], textos.value(i));
    }
}

// The company screen opened from the main menu.
frmEmpresa* abrir(mdiBT& principal)
{
    principal.ejecutarComando(QStringLiteral("mnuEmpr"));
    return principal.ventana<frmEmpresa>(QStringLiteral("frmEmpresa"));
}

} // namespace

class TestEmpresa : public QObject {
    Q_OBJECT

private slots:
    void primeraVezCajasVacias()
    {
        Entorno e;
        mdiBT principal;
        frmEmpresa* f = abrir(principal);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Datos de la Empresa"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f->txtDatos[i]->text(), QString());
        // Expected length limits and tooltips, indexed like txtDatos.
        const int largo[] = {44, 50, 50, 12};
        const char* ayuda[] = {"Máximo 44 caracteres", "Máximo 50 caracteres", "Máximo 50 caracteres",
                               "Máximo 11 caracteres"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f->txtDatos[i]->maxLength(), largo[i]);
            QCOMPARE(f->txtDatos[i]->toolTip(), QString::fromUtf8(ayuda[i]));
        }
        QCOMPARE(f->cmdAceptar->toolTip(), QStringLiteral("Acepta los cambios realizados"));
        QCOMPARE(f->cmdSalir->toolTip(), QStringLiteral("Cierra la ventana actual"));
        QStringList etiquetas;
        for (QLabel* l : f->findChildren<QLabel*>())
            etiquetas << l->text();
        for (const char* t : {"Nombre/Razón Social", "Primer Apellido", "Segundo Apellido", "Nº Empresa",
                              "Formato 99/EIBT/9999"})
            QVERIFY2(etiquetas.contains(QString::fromUtf8(t)), t);
    }

    void aceptarGuardaEnLosDosSitios()
    {
        Entorno e;
        mdiBT principal;
        frmEmpresa* f = abrir(principal);
        QVERIFY(f);
        // The third box is left empty here and is filled by setText below instead of by typing.
        escribir(*f, {QStringLiteral("Electricidad O'Brien"), QStringLiteral("Ibarra"), QString(),
                      QStringLiteral("48/eibt/0012")});
        // Non-ASCII letters are upper-cased too.
        f->txtDatos[2]->setText(QStringLiteral("Muñoz"));
        f->cmdAceptar->click();
        QVERIFY(e.avisos.vistos.isEmpty());
        // The row holds upper-cased values while the settings keep the text as typed. For example,
        // "48/eibt/0012" becomes "48/EIBT/0012" only in the row.
        QCOMPARE(filaEmpresa(), (QStringList{QStringLiteral("ELECTRICIDAD O'BRIEN"), QStringLiteral("IBARRA"),
                                             QStringLiteral("MUÑOZ"), QStringLiteral("48/EIBT/0012")}));
        QCOMPARE(ajustes(), (QStringList{QStringLiteral("Electricidad O'Brien"), QStringLiteral("Ibarra"),
                                         QStringLiteral("Muñoz"), QStringLiteral("48/eibt/0012")}));
        // The rest of the row is untouched and the screen closes.
        QCOMPARE(valorSql(QStringLiteral("SELECT UltimaActualizacion FROM Empresa")).toString(),
                 QStringLiteral("00000"));
        // QTRY_VERIFY waits because the subwindow may leave the MDI area only after pending events
        // have run.
        QTRY_VERIFY(principal.area()->subWindowList().isEmpty());

        // Opened again, the screen shows the values as typed.
        f = abrir(principal);
        QVERIFY(f);
        QCOMPARE(f->txtDatos[0]->text(), QStringLiteral("Electricidad O'Brien"));
        QCOMPARE(f->txtDatos[3]->text(), QStringLiteral("48/eibt/0012"));

        // Emptied boxes are stored empty: nothing is validated.
        for (QLineEdit* c : f->txtDatos)
            c->clear();
        f->cmdAceptar->click();
        // Emptied boxes go into the row as empty text, not null, and into the settings as empty
        // values rather than removed keys.
        QCOMPARE(filaEmpresa(), QStringList(4, QString()));
        QCOMPARE(ajustes(), QStringList(4, QString()));
    }

    void salirNoGuarda_data()
    {
        QTest::addColumn<bool>("escape");
        // Both ways of leaving are checked: the button and the Escape key.
        QTest::newRow("&Salir") << false;
        QTest::newRow("tecla Escape") << true;
    }

    void salirNoGuarda()
    {
        QFETCH(bool, escape);
        Entorno e;
        // A stored name shows that the screen loaded the settings before the boxes are
        // overwritten.
        Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"), QStringLiteral("Empresa"),
                         QStringLiteral("Instalaciones Goñi"));
        // Snapshots of the row and the settings, compared once the screen has closed without
        // saving.
        const QStringList antesFila = filaEmpresa();
        const QStringList antesAjustes = ajustes();
        mdiBT principal;
        principal.show();
        frmEmpresa* f = abrir(principal);
        QVERIFY(f);
        QCOMPARE(f->txtDatos[0]->text(), QStringLiteral("Instalaciones Goñi"));
        escribir(*f, {QStringLiteral("Otra"), QStringLiteral("A"), QStringLiteral("B"),
                      QStringLiteral("20/EIBT/0001")});
        if (escape)
            QTest::keyClick(f->txtDatos[1], Qt::Key_Escape);
        else
            f->cmdSalir->click();
        QTRY_VERIFY(principal.area()->subWindowList().isEmpty());
        QCOMPARE(filaEmpresa(), antesFila);
        QCOMPARE(ajustes(), antesAjustes);
        QVERIFY(e.avisos.vistos.isEmpty());
    }

    // The firm's language for documents: Spanish until chosen, kept in the
    // settings, shown again, and the one the print preview starts with.
    void idiomaDeLosDocumentos()
    {
        Entorno e;
        mdiBT principal;
        frmEmpresa* f = abrir(principal);
        QVERIFY(f);
        // With no setting stored, the combo starts on "es", and it offers three languages.
        QCOMPARE(f->cmbIdiomaDocumentos->currentData().toString(), QStringLiteral("es"));
        QCOMPARE(f->cmbIdiomaDocumentos->count(), 3);
        // The entry is found by its item data, not by its position in the combo.
        f->cmbIdiomaDocumentos->setCurrentIndex(f->cmbIdiomaDocumentos->findData(QStringLiteral("bi")));
        f->cmdAceptar->click();
        QVERIFY(e.avisos.vistos.isEmpty());
        QCOMPARE(Ajustes::leer(QStringLiteral("VoltrixV3"), QStringLiteral("Impresion"),
                               QStringLiteral("IdiomaDocumentos")),
                 QStringLiteral("bi"));
        // The document language default now reports the bilingual choice that was just accepted.
        QCOMPARE(IdiomaDocumento::predeterminado(), IdiomaDocumento::Idioma::Bilingue);
        QTRY_VERIFY(principal.area()->subWindowList().isEmpty());
        f = abrir(principal);
        QVERIFY(f);
        QCOMPARE(f->cmbIdiomaDocumentos->currentData().toString(), QStringLiteral("bi"));
        // Leaving without saving keeps it.
        f->cmbIdiomaDocumentos->setCurrentIndex(f->cmbIdiomaDocumentos->findData(QStringLiteral("eu")));
        f->cmdSalir->click();
        // "eu" was only picked in the combo. Without Aceptar, the stored choice stays bilingual.
        QCOMPARE(IdiomaDocumento::predeterminado(), IdiomaDocumento::Idioma::Bilingue);
    }

    void sinFilaEmpresaSeAvisaYNoSeGuardaNada()
    {
        Entorno e;
        // With the company row removed, Aceptar's write to that row fails.
        QVERIFY(sql(QStringLiteral("DELETE FROM Empresa")));
        mdiBT principal;
        frmEmpresa* f = abrir(principal);
        QVERIFY(f);
        escribir(*f, {QStringLiteral("Nueva"), {}, {}, QStringLiteral("48/EIBT/0012")});
        f->cmdAceptar->click();

        // Exactly one critical message titled "Error" is shown, carrying Empresa's no-row text.
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos.first().texto, Empresa::kSinFila());
        QCOMPARE(e.avisos.vistos.first().titulo, QStringLiteral("Error"));
        QCOMPARE(e.avisos.vistos.first().icono, Icono::Critico);
        // The error log names the form, the handler and a comment, each on its own CRLF-terminated
        // line.
        const QString registro = e.registro();
        QVERIFY(registro.contains(QStringLiteral("Formulario: frmEmpresa\r\n")));
        QVERIFY(registro.contains(QStringLiteral("Procedimiento: Command1_Click\r\n")));
        QVERIFY(registro.contains(QStringLiteral("Comentario: ...\r\n")));
        // Nothing after the failing step: the settings stay absent, the screen open.
        QCOMPARE(ajustes(), QStringList(4, QStringLiteral("<ausente>")));
        // The failing save does not insert a row in place of the missing one.
        QCOMPARE(PruebasPersonal::contar(QStringLiteral("Empresa")), 0);
        // The same screen stays open and keeps what was typed.
        QCOMPARE(principal.ventana<frmEmpresa>(QStringLiteral("frmEmpresa")), f);
        QCOMPARE(f->txtDatos[0]->text(), QStringLiteral("Nueva"));
    }
};

QTEST_MAIN(TestEmpresa)
#include "tst_empresa.moc"
