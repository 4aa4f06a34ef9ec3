// The installation form's list handlers: the territory, municipality,
// locality and street cascades of the holder and of the installation, the
// type lists, the supply company, the place of delivery, the voltage and
// the installer's modalities.

#include "installation/frmInstalaciones.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "core/Numeros.h"
#include "filing/DocumentosRequeridos.h"
#include "installation/ExtensionFormulario.h"
#include "installation/frmInstalacionesControles.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

using namespace ControlesInstalacion;

// Selects the first matching entry: by text when tipo is 1, otherwise by the number stored as
// data, where a null valor matches nothing. swCargado is false while the index changes and ends
// true only when an entry was found. So if alElegirTerritorio runs during the change, it does not
// refill the holder's municipalities, and a missing value leaves the list unselected.
void frmInstalaciones::Buscacombo(QComboBox* combo, const QVariant& valor, int tipo)
{
    swCargado = false;
    int encontrado = -1;
    for (int i = 0; i < combo->count() && encontrado < 0; ++i) {
        if (tipo == 1 ? combo->itemText(i) == valor.toString()
                      : (!valor.isNull() && combo->itemData(i).toLongLong() == valor.toLongLong()))
            encontrado = i;
    }
    combo->setCurrentIndex(encontrado);
    if (encontrado >= 0)
        swCargado = true;
}

// Each cascade handler serves both columns: instalacion picks the installation's lists and boxes,
// otherwise the holder's. Here the code goes to box 42 or 41. The municipality list is refilled
// only when swCargado3 or swCargado is set, and it is left unselected.
void frmInstalaciones::alElegirTerritorio(bool instalacion)
{
    QComboBox* lista = instalacion ? cmbTerrit2 : cmbTerrit;
    if (lista->currentIndex() < 0)
        return;
    const qint64 codigo = lista->currentData().toLongLong();
    txtDatos[instalacion ? 42 : 41]->setText(QString::number(codigo));
    if (instalacion ? swCargado3 : swCargado)
        rellenar(instalacion ? cmbMunicipio2 : cmbMunicipio,
                 ListasReferencia::municipios(Module1::ConexionBD(), codigo));
}

void frmInstalaciones::alElegirMunicipio(bool instalacion)
{
    QComboBox* lista = instalacion ? cmbMunicipio2 : cmbMunicipio;
    if (lista->currentIndex() < 0)
        return;
    const qint64 codigo = lista->currentData().toLongLong();
    txtDatos[instalacion ? 19 : 8]->setText(lista->currentText());
    txtDatos[instalacion ? 45 : 43]->setText(QString::number(codigo));
    if (instalacion ? swCargado4 : swCargado2) {
        QComboBox* territorio = instalacion ? cmbTerrit2 : cmbTerrit;
        // Takes the province from the territory list, or from box 42 or 41 when nothing is chosen
        // there.
        const qint64 provincia =
            territorio->currentIndex() >= 0
                ? territorio->currentData().toLongLong()
                : static_cast<qint64>(Numeros::Val(txtDatos[instalacion ? 42 : 41]->text()));
        rellenar(instalacion ? cmbLocal2 : cmbLocal,
                 ListasReferencia::localidades(Module1::ConexionBD(), provincia, codigo));
    }
}

void frmInstalaciones::alElegirLocalidad(bool instalacion)
{
    QComboBox* lista = instalacion ? cmbLocal2 : cmbLocal;
    if (lista->currentIndex() < 0)
        return;
    const qint64 codigo = lista->currentData().toLongLong();
    txtDatos[instalacion ? 18 : 7]->setText(lista->currentText());
    txtDatos[instalacion ? 46 : 44]->setText(QString::number(codigo));
    if (instalacion ? swCargado6 : swCargado5) {
        // Province and municipality come from the boxes the earlier handlers wrote, not from the
        // lists, which may be unselected.
        const qint64 provincia = static_cast<qint64>(Numeros::Val(txtDatos[instalacion ? 42 : 41]->text()));
        const qint64 municipio = static_cast<qint64>(Numeros::Val(txtDatos[instalacion ? 45 : 43]->text()));
        rellenar(instalacion ? cmbCalles2 : cmbCalles1,
                 ListasReferencia::calles(Module1::ConexionBD(), provincia, municipio, codigo));
    }
}

void frmInstalaciones::alElegirCalle(bool instalacion)
{
    QComboBox* lista = instalacion ? cmbCalles2 : cmbCalles1;
    if (lista->currentIndex() < 0)
        return;
    ponerTexto(txtDatos[instalacion ? 12 : 4], lista->currentText());
    txtDatos[instalacion ? 48 : 47]->setText(QString::number(lista->currentData().toLongLong()));
}

void frmInstalaciones::alElegirFamilia()
{
    if (!ListasActivas || cmbTipos->currentIndex() < 0)
        return;
    const qint64 familia = cmbTipos->currentData().toLongLong();
    Conexion& c = Module1::ConexionBD();
    // Descriptions and subtypes are refilled for the family. rellenar blocks signals, so each list
    // is then set to its first entry, when it has one, by an explicit setCurrentIndex(0).
    rellenar(cmbDescripcion, ListasReferencia::descripciones(c, familia));
    if (cmbDescripcion->count() > 0)
        cmbDescripcion->setCurrentIndex(0);
    rellenar(cmbSubTipos, ListasReferencia::subtipos(c, familia));
    if (cmbSubTipos->count() > 0)
        cmbSubTipos->setCurrentIndex(0);
}

void frmInstalaciones::alElegirDescripcion()
{
    if (cmbDescripcion->currentIndex() < 0)
        return;
    // lblTipo changes only when the description has a type; VerDocsV3 runs for the current
    // installation either way.
    if (const auto tipo = ListasReferencia::tipoDeDescripcion(Module1::ConexionBD(),
                                                              cmbDescripcion->currentData().toLongLong()))
        lblTipo->setText(*tipo);
    VerDocsV3(Module1::IdInstalacionActual, false, false);
}

void frmInstalaciones::alElegirSubtipo()
{
    if (!ListasActivas || cmbSubTipos->currentIndex() < 0 || cmbTipos->currentIndex() < 0)
        return;
    const qint64 familia = cmbTipos->currentData().toLongLong();
    const qint64 tipo = cmbSubTipos->currentData().toLongLong();
    Conexion& c = Module1::ConexionBD();
    // The uses depend on both the family and the subtype.
    rellenar(cmbUsos, ListasReferencia::usos(c, familia, tipo));
    // The description list follows the chosen type, so the stored type code
    // (lblTipo) is the one of the type shown.
    if (const auto codigo = ListasReferencia::descripcionDeSubtipo(c, familia, tipo)) {
        const int i = cmbDescripcion->findData(*codigo);
        // Set only when it differs, so a description that already matches is not chosen again.
        if (i >= 0 && i != cmbDescripcion->currentIndex())
            cmbDescripcion->setCurrentIndex(i);
    }
}

void frmInstalaciones::alElegirSuministradora()
{
    if (!ListasActivas || cmbSuministradora->currentIndex() < 0)
        return;
    ponerTexto(txtDatos[24], cmbSuministradora->currentText());
}

void frmInstalaciones::alElegirLocalidadEntrega()
{
    if (cmbLocalidad->currentIndex() < 0)
        return;
    // Box 37 gets the locality's name; when there is an extension, its memory field 24 gets the
    // same text.
    txtDatos[37]->setText(cmbLocalidad->currentText());
    if (m_extension)
        m_extension->setTxtMem(24, cmbLocalidad->currentText());
}

void frmInstalaciones::alElegirTension(int opcion)
{
    // Options 0 (400/230) and 1 (230) need no value, so box 23 is emptied and locked. Option 2
    // unlocks it without clearing what was typed.
    if (opcion == 0 || opcion == 1) {
        txtDatos[23]->setReadOnly(true);
        txtDatos[23]->clear();
    } else {
        txtDatos[23]->setReadOnly(false);
    }
    avisarDatosGenerales();
}

void frmInstalaciones::anadirModalidad()
{
    // Without a choice the user is told and the focus moves to the list. Otherwise box 39's text
    // is rebuilt by RegistroInstalacion::anadirModalidad with the modality's number.
    if (cmbModalidad->currentIndex() < 0) {
        avisos().mensaje(
            tr("Seleccione antes una modalidad de la lista desplegable, y luego ejecute este comando."),
            tr("Error"), Icono::Exclamacion);
        cmbModalidad->setFocus();
        return;
    }
    ponerTexto(txtDatos[39],
               RegistroInstalacion::anadirModalidad(
                   txtDatos[39]->text(), static_cast<int>(cmbModalidad->currentData().toLongLong())));
}

// k 0-2 are the three fixed rows; k 3-5 map to grid rows 1-3 (fila = k - 2, so k 3 gives 1). For
// the fixed rows, boxes 28+k and 33+k are cleared, and 30+k is cleared only for k 1 and 2 (boxes
// 31 and 32).
void frmInstalaciones::borrarLinea(int k)
{
    desmarcar(m_gruposFila[k]);
    txtTipoUso[k]->clear();
    if (k < 3) {
        txtDatos[28 + k]->clear();
        if (k > 0)
            txtDatos[30 + k]->clear();
        txtDatos[33 + k]->clear();
    } else {
        const int fila = k - 2;
        // All 14 columns of the grid row are emptied.
        for (int c = 0; c < 14; ++c)
            grdpisos->item(fila, c)->setText(QString());
        // m_silencio is raised while the floating editors are cleared, so the form treats the
        // change as its own. Each editor is cleared only if it is on this row.
        ++m_silencio;
        if (m_filaPiso == fila)
            txtpiso->clear();
        if (txtPotenciaPiso->property("fila").toInt() == fila)
            txtPotenciaPiso->clear();
        --m_silencio;
    }
    marcarModificado();
}
