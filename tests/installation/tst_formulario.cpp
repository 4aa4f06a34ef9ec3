// The installation form on its real widgets: a new form, the cascades, a
// whole installation typed, saved and loaded back, and a failed save.

#include "AyudaFormulario.h"
#include "Entorno.h"
#include "FalloBD.h"
#include "core/Lista.h"
#include "core/Module1.h"
#include "data/Bloqueo.h"
#include "data/Conectar.h"
#include "installation/ExtensionFormulario.h"
#include "installation/RegistroInstalacion.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

// Drives the installation form through its real widgets and, in the later slots, checks saves by
// reading row counts and columns straight from the database. Each slot creates an Entorno before
// any form, so every case starts from its own setup.
class TestFormulario : public QObject {
    Q_OBJECT

    static QStringList textos(const QComboBox* c)
    {
        // Gathers the item texts in index order so that a whole list can be compared in one
        // QCOMPARE. An empty combo gives an empty list.
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }

private slots:
    // A fresh form with no cascades switched on: captions, default choices, list sizes, the grid
    // layout and tool tips.
    void formularioNuevo()
    {
        Entorno e;
        frmInstalaciones f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Datos de Instalación"));
        const QStringList pestanas = {"Datos Comunes",      "Certific.Instalación", "Memoria Técnica I",
                                      "Memoria Técnica II", "Memoria Técnica III",  "Esquema"};
        // All six tab captions are compared position by position, so reordering the tabs breaks
        // this check.
        QCOMPARE(f.SSTab1->count(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(f.SSTab1->tabText(i), pestanas[i]);
        // First family, its first type and description, uses without choice.
        QCOMPARE(f.cmbTipos->currentIndex(), 0);
        // The first of 15 families is chosen, and with it its first subtype. The label shows "A 1"
        // for that pair.
        QCOMPARE(f.cmbTipos->count(), 15);
        QCOMPARE(f.cmbSubTipos->currentText(), QStringLiteral("Industrias en general"));
        QCOMPARE(f.lblTipo->text(), QStringLiteral("A 1"));
        // The uses list is filled with three entries but none is selected, so a new form never
        // holds a use until the user picks one.
        QVERIFY(f.cmbUsos->count() == 3 && f.cmbUsos->currentIndex() == -1);
        QVERIFY(f.chk2002->isChecked());
        QVERIFY(f.chk1973->isHidden());
        QCOMPARE(f.dtpfecha->date(), QDate::currentDate());
        // The installation's territory offers the three provinces by name.
        QCOMPARE(textos(f.cmbTerrit2), (QStringList{"ARABA/ÁLAVA", "BIZKAIA", "GIPUZKOA"}));
        // The holder's territory combo is far longer than the installation's, which holds only the
        // three provinces.
        QVERIFY(f.cmbTerrit->count() > 50);
        QCOMPARE(f.cmbSuministradora->currentIndex(), -1);
        QCOMPARE(textos(f.cmbLocalidad), (QStringList{"BILBAO", "DONOSTI", "VITORIA"}));
        QCOMPARE(f.cmbModalidad->count(), 9);
        // Item data need not equal position: index 2 carries 3. A later save stores 3 in box 39
        // after the entry at index 2 is chosen.
        QCOMPARE(f.cmbModalidad->itemData(2).toInt(), 3);
        QCOMPARE(f.cmbTiposUsos->count(), 11);
        // The list of use types exists with 11 entries but stays hidden on a new form.
        QVERIFY(f.cmbTiposUsos->isHidden());
        // Box 23 starts read-only; after a load with tension option 2 it is writable again.
        QVERIFY(f.txtDatos[23]->isReadOnly());
        QVERIFY(f.txtTipoUso[0]->isReadOnly());
        QCOMPARE(f.findChild<QLabel*>("lblM2")->text(), QStringLiteral("M²"));
        // The grid: a header row and three data rows of 14 cells.
        QCOMPARE(f.grdpisos->rowCount(), 4);
        QCOMPARE(f.grdpisos->columnCount(), 14);
        // Header cell (0,0) spans 13 columns, so columns 0 to 12 share one caption and column 13
        // holds the power heading alone.
        QCOMPARE(f.grdpisos->columnSpan(0, 0), 13);
        QCOMPARE(f.grdpisos->item(0, 0)->text(), QStringLiteral("Descripción de la instalación"));
        QCOMPARE(f.grdpisos->item(0, 13)->text(), QStringLiteral("Potenc.(Kw)"));
        // 525 and 1000 twips at least, more when the screen font needs it.
        QVERIFY(f.grdpisos->columnWidth(0) >= 35);
        // The last description column gets the same width as the first.
        QCOMPARE(f.grdpisos->columnWidth(12), f.grdpisos->columnWidth(0));
        QVERIFY(f.grdpisos->columnWidth(13) >= 66);
        // The power column must be wide enough for its whole header text in the grid's own font,
        // whatever the screen font is.
        QVERIFY(QFontMetrics(f.grdpisos->font()).horizontalAdvance("Potenc.(Kw)") <
                f.grdpisos->columnWidth(13));
        // Tool tips and captions of the buttons.
        QCOMPARE(f.Command1->text(), QStringLiteral("&Aceptar"));
        QCOMPARE(f.Command1->toolTip(), QStringLiteral("Acepta los cambios realizados"));
        QCOMPARE(f.Command2->toolTip(), QStringLiteral("Cierra la ventana actual"));
        QCOMPARE(f.txtDatos[5]->toolTip(), QStringLiteral("9 Dígitos (prefijo + teléfono)"));
        QCOMPARE(f.txtCUPS->toolTip(), QStringLiteral("20 caracteres sin espacios ni guiones"));
        QCOMPARE(f.cmbCalles2->toolTip(),
                 QStringLiteral("Seleccione la calle de esta lista, o introduzca una nueva"));
        // The array index and the object name differ (3 against Image12), so code should reach the
        // buttons through the array, not by name.
        QCOMPARE(f.imgBorrar[3]->objectName(), QStringLiteral("Image12"));
        QCOMPARE(f.imgBorrar[3]->toolTip(), QStringLiteral("Borra la información de la línea"));
        // Loading the form is no change of the user's.
        QVERIFY(!Module1::DatosModificados);
    }

    // Cascades: a choice in one combo fills dependent lists and writes names and codes into fixed
    // boxes. The form needs activarCascadas first.
    void cascadas()
    {
        Entorno e;
        frmInstalaciones f;
        f.activarCascadas();
        // elegir selects by visible text and reports whether the text was found. BIZKAIA writes 48
        // into box 41 and fills the municipalities with nothing selected.
        QVERIFY(elegir(f.cmbTerrit, "BIZKAIA"));
        QCOMPARE(f.txtDatos[41]->text(), QStringLiteral("48"));
        QVERIFY(f.cmbMunicipio->count() > 100);
        QCOMPARE(f.cmbMunicipio->currentIndex(), -1);
        // A municipality writes its name to box 8 and its code, 20 here, to box 43, and narrows
        // the locality list to one entry.
        QVERIFY(elegir(f.cmbMunicipio, "BILBAO"));
        QCOMPARE(f.txtDatos[8]->text(), QStringLiteral("BILBAO"));
        QCOMPARE(f.txtDatos[43]->text(), QStringLiteral("20"));
        QCOMPARE(textos(f.cmbLocal), QStringList{"BILBAO"});
        // The locality then fills box 7 with its name and box 44 with its code.
        QVERIFY(elegir(f.cmbLocal, "BILBAO"));
        QCOMPARE(f.txtDatos[7]->text(), QStringLiteral("BILBAO"));
        QCOMPARE(f.txtDatos[44]->text(), QStringLiteral("1"));
        // Another territory empties only the municipality list.
        QVERIFY(elegir(f.cmbTerrit, "GIPUZKOA"));
        // Box 41 follows the new territory. The locality list and box 8 keep what the earlier
        // municipality left there.
        QCOMPARE(f.txtDatos[41]->text(), QStringLiteral("20"));
        QVERIFY(!textos(f.cmbMunicipio).contains("BILBAO"));
        QVERIFY(textos(f.cmbMunicipio).contains("DONOSTIA/SAN SEBASTIÁN"));
        QCOMPARE(textos(f.cmbLocal), QStringList{"BILBAO"});
        QCOMPARE(f.txtDatos[8]->text(), QStringLiteral("BILBAO"));

        // The installation's cascade is the same with its own boxes.
        QVERIFY(elegir(f.cmbTerrit2, "ARABA/ÁLAVA"));
        // The second cascade mirrors the first on other boxes: 42 for territory, 19 and 45 for
        // municipality, 18 and 46 for locality.
        QCOMPARE(f.txtDatos[42]->text(), QStringLiteral("1"));
        QVERIFY(elegir(f.cmbMunicipio2, "AMURRIO"));
        QCOMPARE(f.txtDatos[19]->text(), QStringLiteral("AMURRIO"));
        QCOMPARE(f.txtDatos[45]->text(), QStringLiteral("2"));
        QVERIFY(elegir(f.cmbLocal2, "AMURRIO"));
        QCOMPARE(f.txtDatos[18]->text(), QStringLiteral("AMURRIO"));
        QCOMPARE(f.txtDatos[46]->text(), QStringLiteral("2"));

        // With its flag down a territory only writes its code.
        f.swCargado = false;
        const QStringList antes = textos(f.cmbMunicipio);
        QVERIFY(elegir(f.cmbTerrit, "BIZKAIA"));
        QCOMPARE(f.txtDatos[41]->text(), QStringLiteral("48"));
        QCOMPARE(textos(f.cmbMunicipio), antes);

        // Type lists: family -> types and descriptions; type -> uses; the
        // stored type code follows the chosen type.
        QVERIFY(elegir(f.cmbTipos,
                       "B - Locales húmedos, polvorientos o con riesgo de corrosión; bombas de agua"));
        // Choosing family B lists its subtypes. The label reads "B 2" for the first listed
        // subtype, so the label carries the subtype's number, not its position.
        QCOMPARE(textos(f.cmbSubTipos),
                 (QStringList{"Bombas de extracción o elevación de agua, sean industriales o no",
                              "Locales húmedos, polvorientos o con riesgo de corrosión"}));
        QCOMPARE(f.lblTipo->text(), QStringLiteral("B 2"));
        QVERIFY(elegir(f.cmbSubTipos, "Locales húmedos, polvorientos o con riesgo de corrosión"));
        // Picking the second listed subtype gives "B 1" and refills the uses with none selected.
        QCOMPARE(f.lblTipo->text(), QStringLiteral("B 1"));
        QCOMPARE(textos(f.cmbUsos),
                 (QStringList{"Local con riesgo de corrosión", "Local húmedo", "Local polvoriento"}));
        QCOMPARE(f.cmbUsos->currentIndex(), -1);
        QCOMPARE(f.cmbUsos->itemData(1).toInt(), 1);
        // The supply company copies its name into box 24 while the lists are active.
        f.cmbSuministradora->setCurrentIndex(1);
        QCOMPARE(f.txtDatos[24]->text(), QStringLiteral("OÑARGI SL"));
        f.ListasActivas = false;
        f.cmbSuministradora->setCurrentIndex(2);
        QCOMPARE(f.txtDatos[24]->text(), QStringLiteral("OÑARGI SL"));

        // Buscacombo by text and by number.
        f.Buscacombo(f.cmbLocalidad, "DONOSTI", 1);
        QCOMPARE(f.cmbLocalidad->currentIndex(), 1);
        QCOMPARE(f.txtDatos[37]->text(), QStringLiteral("DONOSTI"));
        QVERIFY(f.swCargado);
        // Mode 2 matches item data instead: the value 7 is found at index 6.
        f.Buscacombo(f.cmbModalidad, 7, 2);
        QCOMPARE(f.cmbModalidad->currentIndex(), 6);
        // The text match is case-sensitive: "Donosti" finds nothing, clears the selection and
        // clears swCargado, so the flag tells whether the search succeeded.
        f.Buscacombo(f.cmbLocalidad, "Donosti", 1);
        QCOMPARE(f.cmbLocalidad->currentIndex(), -1);
        QVERIFY(!f.swCargado);
    }

    // A whole installation typed through the widgets, saved, and loaded
    // into a fresh form with every general field intact.
    void guardarYCargarTodo()
    {
        Entorno e;
        // Two employees are added first so that the installer combo has names to choose from.
        ejecutarSql(Module1::ConexionBD(), "insert into Empleados (Nombre, Activo) values (?, -1), (?, -1)",
                    {"Jon Ander O'Neill", "Amaia Zubiri"});
        const QString nombreLargo =
            QStringLiteral("Construcciones Ñandú O'Brien y Asociados de la Ría, Sociedad "
                           "Limitada Unipersonal — Sucursal de Deusto número ciento dos");
        QVERIFY(nombreLargo.size() > 100);
        auto f = std::make_unique<frmInstalaciones>();
        f->activarCascadas();
        escribir(f->txtDatos[1], nombreLargo);
        // Box 1 keeps only the first 100 characters of the longer name, and those 100 are what is
        // stored later.
        QCOMPARE(f->txtDatos[1]->text(), nombreLargo.left(100));
        escribir(f->txtDatos[2], "Ibáñez");
        escribir(f->txtDatos[3], "Goikoetxea");
        QVERIFY(elegir(f->cmbTerrit, "BIZKAIA"));
        QVERIFY(elegir(f->cmbMunicipio, "BILBAO"));
        QVERIFY(elegir(f->cmbLocal, "BILBAO"));
        escribir(f->txtDatos[9], "48001x");
        // The postal code box drops the typed letter, so "48001x" becomes 48001.
        QCOMPARE(f->txtDatos[9]->text(), QStringLiteral("48001"));
        escribir(f->txtDatos[4], "Calle de la Ribera");
        escribir(f->txtDatos[40], "12");
        escribir(f->txtDatos[5], "944-123456");
        // The phone box strips the dash: "944-123456" becomes nine digits.
        QCOMPARE(f->txtDatos[5]->text(), QStringLiteral("944123456"));
        escribir(f->txtDatos[6], "b48123456");
        // The tax-id box upper-cases what is typed.
        QCOMPARE(f->txtDatos[6]->text(), QStringLiteral("B48123456"));
        escribir(f->txtDatos[10], "Iñaki Etxeberría");
        escribir(f->txtDatos[11], "12345678");
        // Eight digits in box 11 produce the control letter Z beside it, and the stored dni
        // becomes 12345678Z.
        QCOMPARE(f->lblLetraNif11->text(), QStringLiteral("Z"));
        QVERIFY(elegir(f->cmbModalidad, f->cmbModalidad->itemText(2)));
        // With the modality at index 2 chosen, Command3 writes that entry's data, 3, into box 39.
        QTest::mouseClick(f->Command3, Qt::LeftButton);
        QCOMPARE(f->txtDatos[39]->text(), QStringLiteral("3"));
        QVERIFY(elegir(f->cmbInstalador, "Jon Ander O'Neill"));
        QVERIFY(elegir(f->cmbTerrit2, "BIZKAIA"));
        QVERIFY(elegir(f->cmbMunicipio2, "BILBAO"));
        QVERIFY(elegir(f->cmbLocal2, "BILBAO"));
        escribir(f->txtDatos[20], "48005");
        escribir(f->txtDatos[12], "Gran Vía de López de Haro");
        escribir(f->txtDatos[13], "45");
        escribir(f->txtDatos[14], "B");
        escribir(f->txtDatos[15], "2");
        escribir(f->txtDatos[16], "3º");
        escribir(f->txtDatos[17], "Izq");
        QVERIFY(elegir(f->cmbTipos, "E - Edificios de viviendas, locales comerciales y oficinas"));
        QVERIFY(elegir(f->cmbSubTipos, "Locales comerciales y oficinas que no sean de pública concurrencia"));
        QVERIFY(elegir(f->cmbUsos, "Oficina"));
        escribir(f->txtDatos[21], "Oficina de O'Brien");
        escribir(f->txtDatos[22], "120");
        // Tension option 2 is chosen before box 23 is typed, and that choice is stored as
        // opcionTension 2.
        f->optTension[2]->click();
        escribir(f->txtDatos[23], "380");
        f->cmbSuministradora->setCurrentIndex(1);
        escribir(f->txtCUPS, "ES0021000000000000AB");
        escribir(f->txtDatos[25], "9200");
        escribir(f->txtDatos[26], "3000");
        escribir(f->txtDatos[27], "Grupo electrógeno");
        // The use boxes are read-only to typing, so they are filled with setText.
        f->txtTipoUso[0]->setFocus();
        f->txtTipoUso[0]->setText("Vivienda");
        escribir(f->txtDatos[28], "Viviendas planta ñ");
        escribir(f->txtDatos[33], "12,5");
        f->opt230[0]->click();
        escribir(f->txtDatos[29], "Local A");
        escribir(f->txtDatos[31], "Local B");
        escribir(f->txtDatos[34], "4");
        f->opt400230[1]->click();
        f->txtTipoUso[1]->setText("Otros Usos");
        // abrirCeldaPiso(row, column) opens an editor on a grid cell: txtpiso for text columns,
        // txtPotenciaPiso for column 13. Grid row 1 becomes pisos[0], so this cell reads back as
        // pisos[0][0].
        f->abrirCeldaPiso(1, 0);
        escribir(f->txtpiso, "Garaje ñ");
        f->abrirCeldaPiso(1, 13);
        escribir(f->txtPotenciaPiso, "3,5");
        // Row 3, column 12 is the last text cell of the last data row.
        f->abrirCeldaPiso(3, 12);
        escribir(f->txtpiso, "fin");
        f->txtTipoUso[3]->setText("Trasteros");
        f->opt400230[3]->click();
        f->txtTipoUso[5]->setText("Escalera");
        f->opt230[5]->click();
        escribir(f->txtDatos[36], "25,5");
        f->chkMemoria->click();
        f->dtpfecha->setDate(QDate(2024, 5, 20));
        QVERIFY(elegir(f->cmbLocalidad, "BILBAO"));
        f->txtObservaciones->setPlainText("Revisión 'final'\nsegunda línea");
        f->chkDocumento->click();
        // Typing through the widgets has marked the data as modified.
        QVERIFY(Module1::DatosModificados);

        // Warnings are cleared so that any message raised by Aceptar is the only one seen.
        e.avisos.limpiar();
        // A good save returns true with no warning. It sets the current id, shows it in the id
        // label, clears the modified mark and builds the caption from boxes 12 to 17 in upper
        // case.
        QVERIFY(f->Aceptar());
        QVERIFY2(e.avisos.vistos.isEmpty(), qPrintable(e.avisos.vistos.value(0).texto));
        const int id = Module1::IdInstalacionActual;
        QVERIFY(id > 0);
        QCOMPARE(f->lblIdInstal->text(), QString::number(id));
        QVERIFY(!Module1::DatosModificados);
        QCOMPARE(EstadoPrincipal::instancia().titulo(),
                 Module1::tituloVersion() + QStringLiteral(" - GRAN VÍA DE LÓPEZ DE HARO 45 B 2 3º IZQ"));
        // Chosen again from the list, the caption keeps that one form.
        {
            // The caption is emptied first so that only Seleccionar can bring it back. Selecting
            // the saved row from the list must give the same text.
            bool leida = false;
            const QVector<FilaLista> filas = Listado::CargarFilas(Module1::ConexionBD(), &leida);
            QVERIFY(leida);
            const auto fila =
                std::find_if(filas.cbegin(), filas.cend(), [id](const FilaLista& l) { return l.id == id; });
            QVERIFY(fila != filas.cend());
            EstadoPrincipal::instancia().setTitulo(QString());
            QVERIFY(Listado::Seleccionar(*fila));
            QCOMPARE(EstadoPrincipal::instancia().titulo(),
                     Module1::tituloVersion() + QStringLiteral(" - GRAN VÍA DE LÓPEZ DE HARO 45 B 2 3º IZQ"));
        }
        // After a save the action, print and document menus are enabled.
        QVERIFY(EstadoPrincipal::instancia().habilitado("mnuacciones"));
        QVERIFY(EstadoPrincipal::instancia().habilitado("mnuImprimir"));
        QVERIFY(EstadoPrincipal::instancia().habilitado("mnudoc"));
        QCOMPARE(f->txtCUPS->text(), QStringLiteral("ES0021000000000000AB"));
        // The widgets' values are taken before the form is destroyed, so the second form can get
        // its data only from the database.
        const DatosInstalacion guardados = f->datos();
        f.reset();

        // Stored: upper case, the named rules.
        auto col = [id](const char* c) {
            return valorSql(QStringLiteral("select %1 from Instalaciones where idInstalacion=?").arg(c),
                            {id});
        };
        QCOMPARE(col("NombreTitular").toString(), nombreLargo.left(100).toUpper());
        QCOMPARE(col("Apellido1").toString(), QStringLiteral("IBÁÑEZ"));
        QCOMPARE(col("dni").toString(), QStringLiteral("12345678Z"));
        // Both streets were typed rather than picked from the street list, and both street ids are
        // stored as 9999. On load box 47 shows that value and the street combo stays unselected.
        QCOMPARE(col("IdCalle1").toInt(), 9999);
        QCOMPARE(col("IdCalle2").toInt(), 9999);
        QCOMPARE(col("CodigoUso").toInt(), 2);
        QCOMPARE(col("NumeroSubTipo").toInt(), 2);
        // Family E with the second subtype is stored as type "E 2", alongside subtype number 2 and
        // use code 2.
        QCOMPARE(col("tipo").toString(), QStringLiteral("E 2"));
        QCOMPARE(col("CODSUMINISTRADORA").toString(), QStringLiteral("R1-061"));
        QCOMPARE(col("LugarCertificado").toString(), QStringLiteral("BILBAO"));
        // The checked document box is stored as -1 and loads back as adjunto true.
        QCOMPARE(col("Adjunto").toInt(), -1);

        frmInstalaciones g;
        // The global load flag is raised only for the span of Cargar.
        Module1::CargandoInstalacion = true;
        g.Cargar(id);
        Module1::CargandoInstalacion = false;
        const DatosInstalacion leidos = g.datos();
        // Boxes 1 to 46 must load back as typed but upper-cased; boxes 6 and 11 come back
        // unchanged. For example box 2, typed "Ibáñez", reads "IBÁÑEZ".
        for (int n = 1; n <= 46; ++n) {
            const QString esperado = n == 6 || n == 11 ? guardados.cajas[n] : guardados.cajas[n].toUpper();
            QVERIFY2(leidos.cajas[n] == esperado,
                     qPrintable(QStringLiteral("caja %1: %2 / %3").arg(n).arg(leidos.cajas[n], esperado)));
        }
        QCOMPARE(g.txtDatos[47]->text(), QStringLiteral("9999"));
        QCOMPARE(g.cmbCalles1->currentIndex(), -1);
        QCOMPARE(g.lblLetraNif11->text(), QStringLiteral("Z"));
        QCOMPARE(leidos.territorio, QStringLiteral("BIZKAIA"));
        QCOMPARE(g.cmbMunicipio->currentText(), QStringLiteral("BILBAO"));
        QCOMPARE(g.cmbLocal2->currentText(), QStringLiteral("BILBAO"));
        QCOMPARE(g.cmbInstalador->currentText(), QStringLiteral("Jon Ander O'Neill"));
        // Family E sits at index 4 of the family list.
        QCOMPARE(g.cmbTipos->currentIndex(), 4);
        QCOMPARE(g.cmbSubTipos->currentText(),
                 QStringLiteral("Locales comerciales y oficinas que no sean de pública concurrencia"));
        QCOMPARE(g.cmbUsos->currentText(), QStringLiteral("Oficina"));
        QCOMPARE(g.lblTipo->text(), QStringLiteral("E 2"));
        QCOMPARE(g.cmbSuministradora->currentText(), QStringLiteral("OÑARGI SL"));
        QCOMPARE(g.cmbLocalidad->currentText(), QStringLiteral("BILBAO"));
        QCOMPARE(leidos.idCalle1, 9999);
        QCOMPARE(leidos.fecha, QDate(2024, 5, 20));
        QVERIFY(leidos.rbt2002 && !leidos.rbt1973 && leidos.memoria && !leidos.proyecto && leidos.adjunto);
        QCOMPARE(leidos.opcionTension, 2);
        QVERIFY(!g.txtDatos[23]->isReadOnly());
        QCOMPARE(leidos.observaciones, guardados.observaciones);
        QCOMPARE(leidos.cups, guardados.cups);
        QCOMPARE(leidos.tipoUso, guardados.tipoUso);
        QCOMPARE(leidos.tension, guardados.tension);
        QCOMPARE(leidos.pisos, guardados.pisos);
        QCOMPARE(leidos.pisos[0][0], QStringLiteral("Garaje ñ"));
        QCOMPARE(leidos.pisos[0][13], QStringLiteral("3,5"));
        QCOMPARE(g.txtpiso->text(), QStringLiteral("Garaje ñ"));
        // A completed load sets all six swCargado flags.
        QVERIFY(g.swCargado && g.swCargado2 && g.swCargado3 && g.swCargado4 && g.swCargado5 && g.swCargado6);

        // Saving the loaded form again changes nothing and adds no row.
        const QVariant antes = valorSql("select count(*) from Instalaciones");
        Module1::DatosModificados = true;
        QVERIFY(g.Aceptar());
        QCOMPARE(valorSql("select count(*) from Instalaciones"), antes);
        QCOMPARE(g.datos().cajas, leidos.cajas);
        QCOMPARE(col("NombreTitular").toString(), nombreLargo.left(100).toUpper());
    }

    // Only the holder's name is typed, so the save is refused with one question message offering
    // accept and cancel. Nothing is stored and the current id stays 0.
    void cuatroCajasNecesarias()
    {
        Entorno e;
        frmInstalaciones f;
        escribir(f.txtDatos[1], "O'Brien");
        QVERIFY(Module1::DatosModificados);
        QVERIFY(!f.Aceptar());
        QCOMPARE(e.avisos.vistos.size(), 1);
        const auto& a = e.avisos.vistos.first();
        QCOMPARE(a.texto, mensajeDatosMinimos());
        QCOMPARE(a.titulo, QStringLiteral("Confirme acción"));
        QCOMPARE(a.icono, Icono::Pregunta);
        QCOMPARE(a.botones, Botones::AceptarCancelar);
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);
        QCOMPARE(Module1::IdInstalacionActual, 0);
        // The caption and menus change as after a save; the typed data stays
        // marked as unsaved.
        QVERIFY(EstadoPrincipal::instancia().titulo().startsWith(Module1::tituloVersion() + " -"));
        QVERIFY(EstadoPrincipal::instancia().habilitado("mnuacciones"));
        QVERIFY(Module1::DatosModificados);
        QCOMPARE(f.txtDatos[1]->text(), QStringLiteral("O'Brien"));
    }

    // Every change of tab with unsaved data saves or says why not, also
    // after a refused save.
    void cadaCambioDePestanaGuardaOAvisa()
    {
        Entorno e;
        frmInstalaciones f;
        escribir(f.txtDatos[1], "Ana");
        f.SSTab1->setCurrentIndex(1);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos.last().texto, mensajeDatosMinimos());
        f.SSTab1->setCurrentIndex(0);
        QCOMPARE(e.avisos.vistos.size(), 2);
        QCOMPARE(e.avisos.vistos.last().texto, mensajeDatosMinimos());
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);
        QVERIFY(Module1::DatosModificados);
    }

    // A form with some boxes filled but no choices made: the save is refused and the message lists
    // every error.
    void comprobarDatosDeUnFormularioVacio()
    {
        Entorno e;
        frmInstalaciones f;
        escribir(f.txtDatos[1], "Ana");
        escribir(f.txtDatos[12], "Calle");
        f.txtDatos[18]->setText("BILBAO");
        escribir(f.txtDatos[25], "100");
        escribir(f.txtDatos[10], "Representante");
        escribir(f.txtDatos[11], "0");
        // A tax id of "0" is rejected on the spot with its own warning and no control letter.
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Error en DNI"));
        QCOMPARE(f.lblLetraNif11->text(), QString());
        e.avisos.limpiar();
        QVERIFY(!f.Aceptar());
        QCOMPARE(e.avisos.vistos.size(), 1);
        const auto& a = e.avisos.vistos.first();
        QCOMPARE(a.titulo, QStringLiteral("Errores en entrada de datos"));
        QCOMPARE(a.icono, Icono::Critico);
        // The message lines are joined with CRLF, and error n sits at index n because index 0
        // holds the text before the numbered list. The list ends at 12.
        const QStringList l = a.texto.split("\r\n");
        QCOMPARE(l.value(1),
                 QStringLiteral("1- Seleccione el Territorio o Provincia del Titular de la Instalación"));
        QCOMPARE(l.value(4),
                 QStringLiteral("4- Debe introducir el Código Postal del Titular de la Instalación"));
        QCOMPARE(l.value(10), QStringLiteral("10- Debe seleccionar una Empresa Suministradora de la lista."));
        QCOMPARE(l.value(11),
                 QStringLiteral("11- Si introduce Nombre de Representante, es obligatorio su NIF."));
        QCOMPARE(l.last(),
                 QStringLiteral(
                     "12- Debe introducir el uso de la instalación, en el recuadro a la derecha de la lista "
                     "de usos."));
        // After the failed check the rejected tax id has been emptied from box 11.
        QCOMPARE(f.txtDatos[11]->text(), QString());
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);
    }

    // A write that fails: the error block, nothing stored, the form keeps
    // what was typed; the stored installation stays as it was.
    void guardadoQueFalla()
    {
        Entorno e;
        frmInstalaciones f;
        f.activarCascadas();
        // rellenarValido fills the form just enough to save. The grid's second data row then gets
        // a description.
        rellenarValido(f);
        f.abrirCeldaPiso(2, 0);
        escribir(f.txtpiso, "Portal");
        std::optional<FalloBD> falla;
        // The database fault fires only on the insert of the floor row with Idfila 2, so the
        // installation row is written before the failure.
        falla.emplace(Module1::ConexionBD(), "Pisos", "INSERT", "NEW.Idfila = 2", "disco lleno");
        QVERIFY2(falla->creado(), qPrintable(falla->error()));
        QVERIFY(!f.Aceptar());
        // Exactly one warning, titled Aviso, names the procedure with the step reached and repeats
        // the database message. The same procedure text goes to the log.
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("Aviso"));
        QVERIFY(e.avisos.ultimo()->texto.contains("Procedimiento: Guardar - A VALE:2"));
        QVERIFY(e.avisos.ultimo()->texto.contains("disco lleno"));
        // Neither the installation nor any floor row survives, so both writes share one
        // transaction. The form keeps its text, its grid cell, id 0 and the modified mark.
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 0);
        QCOMPARE(valorSql("select count(*) from Pisos").toInt(), 0);
        QCOMPARE(Module1::IdInstalacionActual, 0);
        QCOMPARE(f.lblIdInstal->text(), QStringLiteral("0"));
        QCOMPARE(f.txtDatos[1]->text(), QStringLiteral("Ana"));
        QCOMPARE(f.grdpisos->item(2, 0)->text(), QStringLiteral("Portal"));
        QVERIFY(Module1::DatosModificados);
        QVERIFY(e.registro().contains("Guardar - A VALE:2"));

        // Once the fault is gone the same form saves; a later failing save of
        // the stored installation leaves it as it was.
        QVERIFY2(falla->quitar(), qPrintable(falla->error()));
        QVERIFY(f.Aceptar());
        const int id = Module1::IdInstalacionActual;
        QVERIFY(id > 0);
        // An empty CUPS is stored as one blank, which the box then shows.
        QCOMPARE(f.txtCUPS->text(), QStringLiteral(" "));
        QCOMPARE(valorSql("select CUPS from Instalaciones where idInstalacion=?", {id}).toString(),
                 QStringLiteral(" "));
        // The stored use code equals the data of the first entry in the uses list.
        QCOMPARE(valorSql("select CodigoUso from Instalaciones where idInstalacion=?", {id}).toInt(),
                 f.cmbUsos->itemData(0).toInt());
        // The new fault fires on Idfila 3. Together with the 3 floor rows counted below, this
        // shows that every data row is written, even empty ones.
        falla.emplace(Module1::ConexionBD(), "Pisos", "INSERT", "NEW.Idfila = 3", "disco lleno");
        QVERIFY2(falla->creado(), qPrintable(falla->error()));
        f.txtDatos[1]->clear();
        escribir(f.txtDatos[1], "Cambiado");
        f.abrirCeldaPiso(2, 0);
        f.txtpiso->clear();
        // The failed update leaves the stored name (ANA), the stored Portal cell and the 3 floor
        // rows as before, while the form keeps "Cambiado".
        QVERIFY(!f.Aceptar());
        QCOMPARE(valorSql("select NombreTitular from Instalaciones where idInstalacion=?", {id}).toString(),
                 QStringLiteral("ANA"));
        QCOMPARE(valorSql("select Celda0 from Pisos where idInstalacion=? and Idfila=2", {id}).toString(),
                 QStringLiteral("Portal"));
        QCOMPARE(valorSql("select count(*) from Pisos").toInt(), 3);
        QCOMPARE(f.txtDatos[1]->text(), QStringLiteral("Cambiado"));
    }

    // The memory's tables are written in the same transaction: a failure
    // there leaves no installation either.
    void falloEnLaMemoria()
    {
        Entorno e;
        frmInstalaciones f;
        // Forms without memory screens skip this case.
        if (!f.extension())
            QSKIP("sin pantallas de memoria");
        f.activarCascadas();
        rellenarValido(f);
        // An empty condition makes every insert into CuadroResumen fail.
        FalloBD falla(Module1::ConexionBD(), "CuadroResumen", "INSERT", {}, "sin espacio");
        QVERIFY2(falla.creado(), qPrintable(falla.error()));
        QVERIFY(!f.Aceptar());
        QVERIFY(e.avisos.ultimo()->texto.contains("sin espacio"));
        // After the failure none of the five tables holds a row, so the memory's writes are rolled
        // back with the installation's.
        for (const char* t : {"Instalaciones", "Pisos", "Memoria", "Cargas", "CuadroResumen"})
            QCOMPARE(valorSql(QStringLiteral("select count(*) from %1").arg(t)).toInt(), 0);
        QCOMPARE(Module1::IdInstalacionActual, 0);
        QVERIFY2(falla.quitar(), qPrintable(falla.error()));
        QVERIFY(f.Aceptar());
        const int id = Module1::IdInstalacionActual;
        // After a good save exactly one memory row belongs to the installation and the extension
        // reports no pending changes.
        QCOMPARE(valorSql("select count(*) from Memoria where idInstalacion=?", {id}).toInt(), 1);
        QVERIFY(!f.extension()->modificado());
    }

    // Orders that add or change one installation run while the program is
    // open; the form holding an installation changed meanwhile is told on
    // saving, as between two desks.
    void ordenesConElProgramaAbierto()
    {
        Entorno e;
        // The lock is held by this process for the whole slot and released at the end.
        QCOMPARE(Bloqueo::tomar(), Bloqueo::Estado::Tomado);
        frmInstalaciones f;
        f.activarCascadas();
        rellenarValido(f);
        QVERIFY(f.Aceptar());
        const int suya = Module1::IdInstalacionActual;
        // Runs the command-line program named by the environment variable, waits up to 60 seconds
        // and returns its exit code with stdout and stderr joined.
        const auto cli = [&](const QStringList& args) {
            QProcess p;
            p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal()));
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
            p.waitForFinished(60000);
            return std::make_pair(p.exitCode(),
                                  QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()));
        };
        const QString json = e.carpetaTemporal() + QStringLiteral("/una.json");
        {
            // The export goes to stdout, and the test writes that text into the JSON file that the
            // import reads next.
            const auto r = cli({QStringLiteral("exportar"), QString::number(suya)});
            QCOMPARE(r.first, 0);
            QFile f2(json);
            QVERIFY(f2.open(QIODevice::WriteOnly));
            f2.write(r.second.toUtf8());
        }
        const auto importada = cli({QStringLiteral("importar"), json});
        QVERIFY2(importada.first == 0, qPrintable(importada.second));
        const auto copia = cli({QStringLiteral("copiar"), QString::number(suya)});
        QVERIFY2(copia.first == 0, qPrintable(copia.second));
        // The saved installation plus one import and one copy make 3 rows.
        QCOMPARE(valorSql("select count(*) from Instalaciones").toInt(), 3);
        // Deleted meanwhile: the form's save says so and stores nothing.
        QCOMPARE(cli({QStringLiteral("eliminar"), QString::number(suya)}).first, 0);
        // The leading space joins the typed text to the existing name. Because the row was deleted
        // meanwhile, the save is refused with the Eliminada message and the row is not recreated.
        escribir(f.txtDatos[1], " Mari");
        QVERIFY(!f.Aceptar());
        QCOMPARE(e.avisos.ultimo()->texto, mensajeRechazo(Rechazo::Eliminada));
        QCOMPARE(valorSql("select count(*) from Instalaciones where idInstalacion=?", {suya}).toInt(), 0);
        // Whole-database orders still need the data root to themselves.
        QCOMPARE(cli({QStringLiteral("aplicar"), json}).first, 1);
        Bloqueo::soltar();
    }

    // The form saves the installation it holds even when another one became
    // current meanwhile (the list window is another window).
    void guardaLaSuya()
    {
        Entorno e;
        frmInstalaciones f;
        f.activarCascadas();
        rellenarValido(f);
        QVERIFY(f.Aceptar());
        const int suya = Module1::IdInstalacionActual;
        // A second row is added and made current, so the form's own id and the global current id
        // differ.
        ejecutarSql(Module1::ConexionBD(), "insert into Instalaciones (NombreTitular) values ('OTRA')", {});
        Module1::IdInstalacionActual =
            static_cast<int>(valorSql("select max(idInstalacion) from Instalaciones").toInt());
        QVERIFY(Module1::IdInstalacionActual != suya);
        escribir(f.txtDatos[1], " Mari");
        // The save updates the form's own row, whose name reads "ANA MARI" because the typed text
        // follows "Ana". The other row is untouched and the current id returns to the form's own.
        QVERIFY(f.Aceptar());
        QCOMPARE(valorSql("select NombreTitular from Instalaciones where NombreTitular='OTRA'").toString(),
                 QStringLiteral("OTRA"));
        QCOMPARE(valorSql("select NombreTitular from Instalaciones where idInstalacion=?", {suya}).toString(),
                 QStringLiteral("ANA MARI"));
        QCOMPARE(Module1::IdInstalacionActual, suya);
    }
};

// QTEST_MAIN creates the application object and runs the private slots in declaration order.
QTEST_MAIN(TestFormulario)
#include "tst_formulario.moc"
