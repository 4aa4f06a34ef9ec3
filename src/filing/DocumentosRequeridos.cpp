/*
 * Works out which documents an installation needs and shows them. VerDocsV3 reads the installation
 * and its type's row in TiposInstalacion into a Regla, Decidir turns the rule and the power into
 * the pair of documents, and TextoLista builds the message. VerDocsV3 then stores the pair and the
 * memory flag in Module1, tells the main window and the open form, and records an Evaluacion in
 * the single static that UltimaEvaluacion returns. TextoPasoAProyecto reads that record to explain
 * a later change to a project. Only a run that reaches its end replaces the record; any early
 * return keeps the previous one.
 */
#include "filing/DocumentosRequeridos.h"

#include "core/Avisos.h"
#include "core/Module1.h"
#include "core/Numeros.h"
#include "data/Conectar.h"
#include "data/ErrorBT.h"

#include <QCoreApplication>

std::function<void(bool memoria)> AjustarFormularioDocumentos;

namespace Documentos {

// Rules by power: potencia is in W and valorH in kW. With valorH 10, 9200 W and 10000 W give
// memory plus certificate, and 12000 W gives project plus the OCA reminder. Other rules: mtd fills
// both slots, then proy overwrites slot 0 and sets slot 1 to OCA only with oca. So mtd+proy
// without oca gives {Proyecto, Certificado}, and proy alone without oca leaves slot 1 empty.
std::array<QString, 2> Decidir(const std::optional<Regla>& regla, double potencia)
{
    std::array<QString, 2> d;
    if (!regla)
        return d;
    if (regla->compara) {
        if (potencia / 1000.0 <= regla->valorH) {
            d = {kMemoria, kCertificado};
        } else {
            d = {kProyecto, kRecordatorioOca};
        }
        return d;
    }
    if (regla->mtd)
        d = {kMemoria, kCertificado};
    if (regla->proy) {
        d[0] = kProyecto;
        if (regla->oca)
            d[1] = kOca;
    }
    return d;
}

namespace {
// A document's name as the user reads it (the names above stay the values
// compared and printed by the command line).
QString nombreDocumento(const QString& documento)
{
    static const char* const nombres[] = {
        QT_TRANSLATE_NOOP("Documentos", "Memoria Técnica de Diseño"),
        QT_TRANSLATE_NOOP("Documentos", "Proyecto"),
        QT_TRANSLATE_NOOP("Documentos", "Certificado de Instalación (Dorvan)"),
        QT_TRANSLATE_NOOP("Documentos", "OCA"),
        QT_TRANSLATE_NOOP("Documentos", "Compruebe si tiene que presentar OCA"),
    };
    // The comparison is against the untranslated names, which are the values Decidir stores. Any
    // other text is returned unchanged.
    for (const char* n : nombres)
        if (documento == QString::fromUtf8(n))
            return QCoreApplication::translate("Documentos", n);
    return documento;
}
} // namespace

QString TextoLista(const std::array<QString, 2>& documentos, const QString& direccion, bool forzada)
{
    const QString crlf = QStringLiteral("\r\n");
    QString t = QCoreApplication::translate("Documentos", "Los documentos que tiene que presentar para la "
                                                          "instalación seleccionada [%1] son los siguientes:")
                    .arg(direccion) +
                crlf + crlf;
    // Empty slots, from a missing rule or a rule that sets nothing, produce no line. With both
    // slots empty only the heading remains.
    for (const QString& e : documentos)
        if (!e.isEmpty())
            t += QStringLiteral("\t- ") + nombreDocumento(e) + crlf;
    // Prepended after the list is built, so the user's choice reads before the heading.
    if (forzada)
        t = QCoreApplication::translate(
                "Documentos", "Usted ha indicado que quiere realizar la Memoria Técnica de Diseño.") +
            crlf + crlf + t;
    return t;
}

namespace {
// A function-local static, so one record is shared by the whole program and is created on first
// use.
Evaluacion& ultima()
{
    static Evaluacion e;
    return e;
}
} // namespace

const Evaluacion& UltimaEvaluacion()
{
    return ultima();
}

QString TextoPasoAProyecto(const Evaluacion& e, const QString& potenciaAnterior)
{
    const QString crlf = QStringLiteral("\r\n");
    QString motivo;
    // A power-decided rule names the power against the threshold. Any other rule, even one the
    // power would not change, names only the type.
    if (e.regla && e.regla->compara)
        motivo = QCoreApplication::translate(
                     "Documentos", "La potencia prevista de %1 W supera los %2 kW hasta los que una "
                                   "instalación de tipo %3 se presenta con Memoria Técnica de Diseño: "
                                   "ahora necesita %4.")
                     .arg(Numeros::formatearMiles(e.potencia), Numeros::formatearMiles(e.regla->valorH),
                          e.tipo, nombreDocumento(kProyecto));
    else
        motivo = QCoreApplication::translate("Documentos", "Una instalación de tipo %1 necesita %2.")
                     .arg(e.tipo, nombreDocumento(kProyecto));
    QString t =
        motivo + crlf +
        QCoreApplication::translate("Documentos", "Las pestañas de la Memoria Técnica se han ocultado; "
                                                  "sus datos se conservan.");
    const std::optional<double> antes = Numeros::leerDecimal(potenciaAnterior);
    // An unreadable previous power drops the offer to go back, leaving only the reason and the
    // note on the tabs.
    if (antes)
        t += crlf + crlf +
             QCoreApplication::translate("Documentos",
                                         "¿Desea deshacer el cambio y volver a la potencia anterior (%1 W)?")
                 .arg(Numeros::formatearMiles(*antes));
    return t;
}

QString TituloPasoAProyecto()
{
    return QCoreApplication::translate("Documentos", "Documentación preceptiva");
}

} // namespace Documentos

void VerDocsV3(int id, bool mostrar, bool ajustar)
{
    using namespace Documentos;
    // Id 0 leaves everything untouched, including the Module1 values and the last evaluation.
    if (id == 0)
        return;
    int paso = 10;
    // Logs against the current step. Each stage sets paso first, so the log names the stage that
    // failed.
    auto fallo = [&](ErrorBT e) {
        RegistrarError(e, QStringLiteral("..."), QStringLiteral("Module1"), QStringLiteral("VerDocsV3"), paso,
                       false);
    };
    const qint32 kErrorBD = -2147467259;

    // 10: the installation's type and expected power.
    Module1::DocumentosRequeridos = {};
    // The reset just above means every failure from here on leaves DocumentosRequeridos empty,
    // while RequiereMemoria keeps its old value.
    Conexion& c = Module1::ConexionBD();
    Registros r;
    if (!conectar(
            c, r,
            QStringLiteral("Select NumeroTipo, SumNormal, Tipo, NumGarajes, Emplazamiento, Portal, Bis, "
                           "Escalera, Piso, Puerta, ForzarMemoria from Instalaciones where idinstalacion=?"),
            false, {id})) {
        fallo({kErrorBD, r.ultimoError()});
        return;
    }
    if (r.vacio()) {
        avisos().mensaje(
            QCoreApplication::translate("Documentos", "No se ha encontrado un edificio con este número"),
            QCoreApplication::translate("Documentos", "Error"), Icono::Critico, Botones::Aceptar);
        return;
    }
    // The installation's address, as the list message names it.
    QStringList partes;
    // Blank or whitespace-only parts are skipped, so no double spaces appear. Mayor / 3 / empty /
    // 2 becomes "Mayor 3 2".
    for (const char* campo : {"Emplazamiento", "Portal", "Bis", "Escalera", "Piso", "Puerta"}) {
        const QString parte = r.texto(QLatin1String(campo)).trimmed();
        if (!parte.isEmpty())
            partes << parte;
    }
    const QString direccion = partes.join(QLatin1Char(' '));
    // The user's earlier choice of writing the memory anyway (step 50).
    const bool forzada = r.campo(QStringLiteral("ForzarMemoria")).toInt() != 0;
    // 20: without an expected power there is nothing to decide.
    paso = 20;
    if (r.esNulo(QStringLiteral("SumNormal"))) {
        fallo({94, QStringLiteral("Uso no válido de Null")});
        return;
    }
    const double potencia = Numeros::Val(r.texto(QStringLiteral("SumNormal")));
    // Zero power ends the run silently, with no message and no new evaluation.
    if (potencia == 0)
        return;

    // 30: the rule of the type ("F 1": group F, type 1).
    paso = 30;
    const QString tipo = r.texto(QStringLiteral("Tipo"));
    Registros rr;
    // Only the first and last characters of Tipo are used: "F 1" gives group "F" and code "1".
    if (!conectar(c, rr, QStringLiteral("Select * from TiposInstalacion where LetraGrupo=? AND CodigoTIPO=?"),
                  false, {tipo.left(1), tipo.right(1)})) {
        fallo({kErrorBD, rr.ultimoError()});
        return;
    }
    std::optional<Regla> regla;
    if (!rr.vacio()) {
        // A flag counts as set only when its text reads as exactly 1.
        auto uno = [&](const char* campo) { return Numeros::Val(rr.texto(QLatin1String(campo))) == 1; };
        Regla g;
        g.compara = uno("COMPARA");
        g.mtd = uno("MTD");
        g.proy = uno("PROY");
        g.oca = uno("OCA");
        if (g.compara) {
            const auto v = Numeros::leerDecimal(rr.texto(QStringLiteral("VALORH")));
            // A power-decided rule without a readable threshold cannot be decided, so the run
            // stops with the documents still empty.
            if (!v) {
                fallo({13, QStringLiteral("No coinciden los tipos")});
                return;
            }
            g.valorH = *v;
        }
        // No matching row leaves regla empty. Decidir then returns two empty texts, and only
        // forzada can still enable the memory.
        regla = g;
    }
    paso = 40;
    const std::array<QString, 2> documentos = Decidir(regla, potencia);
    Module1::DocumentosRequeridos = documentos;

    // 50: the user's earlier choice, read with the type.
    paso = 50;
    const QString lista = TextoLista(documentos, direccion, forzada);

    // 60: the dialog; the answer is stored at once and counts from the next
    // evaluation on.
    paso = 60;
    if (mostrar) {
        const QString titulo = TituloPasoAProyecto();
        // The question is asked only when the memory is not already the main document. r is reused
        // for the update because its row has already been read.
        if (documentos[0] != kMemoria) {
            const Respuesta resp = avisos().mensaje(
                QCoreApplication::translate(
                    "Documentos", "¿Quiere realizar la Memoria Técnica de Diseño, aunque no sea necesario?") +
                    QStringLiteral("\r\n\r\n") + lista,
                titulo, Icono::Informacion, Botones::SiNo);
            if (!conectar(c, r,
                          QStringLiteral("Update Instalaciones set ForzarMemoria=? where idInstalacion=?"),
                          false, {resp == Respuesta::Si ? -1 : 0, id})) {
                fallo({kErrorBD, r.ultimoError()});
                return;
            }
        } else {
            avisos().mensaje(lista, titulo, Icono::Informacion, Botones::Aceptar);
        }
    }

    // 70: the way of working: print commands, the form's tabs and options.
    paso = 70;
    // forzada comes from the value read at step 10, so an answer just given at step 60 is not in
    // it.
    const bool memoria = ConMemoria(documentos, forzada);
    EstadoPrincipal::instancia().aplicarDocumentos(memoria);
    if (ajustar && AjustarFormularioDocumentos)
        AjustarFormularioDocumentos(memoria);
    Module1::RequiereMemoria = memoria;
    // Written last, so only a complete run replaces the record that TextoPasoAProyecto reads.
    ultima() = Evaluacion{id, tipo, potencia, regla, memoria};
    // Skipped when no application object exists, so the function also runs without one.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
