#pragma once
// Which documents an installation needs, from its type and expected power and
// the rules of the reference table TiposInstalacion.

#include <QString>
#include <array>
#include <functional>
#include <optional>

// Evaluates the documents of installation id: sets Module1::DocumentosRequeridos
// and Module1::RequiereMemoria and the print commands of the main window;
// mostrar shows the list (and the question of writing the memory anyway);
// ajustar adapts the open installation form through AjustarFormularioDocumentos.
void VerDocsV3(int id, bool mostrar, bool ajustar);

// Set by the installation form while it is open: shows (true) or hides
// (false) the memory tabs and selects "Memoria Técnica" or "Proyecto".
extern std::function<void(bool memoria)> AjustarFormularioDocumentos;

// The pieces of the evaluation, without database or dialogs.
namespace Documentos {

inline const QString kMemoria = QStringLiteral("Memoria Técnica de Diseño");
inline const QString kProyecto = QStringLiteral("Proyecto");
inline const QString kCertificado = QStringLiteral("Certificado de Instalación (Dorvan)");
inline const QString kOca = QStringLiteral("OCA");
inline const QString kRecordatorioOca = QStringLiteral("Compruebe si tiene que presentar OCA");

// One row of TiposInstalacion, as the decision reads it.
struct Regla {
    bool compara = false; // decide by power
    double valorH = 0;    // power threshold in kW
    bool mtd = false;
    bool proy = false;
    bool oca = false;
};

// Entry 0 the main document, entry 1 the accompanying one; empty texts when
// none (no rule found). potencia is the expected power in W; a power-decided
// type needs a memory up to its threshold, inclusive.
std::array<QString, 2> Decidir(const std::optional<Regla>& regla, double potencia);

// The list text: the heading naming the installation by its address (street,
// portal, bis, staircase, floor, door), then one line per non-empty entry;
// with forzada the user's choice of a memory goes first.
QString TextoLista(const std::array<QString, 2>& documentos, const QString& direccion, bool forzada);

// What the last evaluation decided by: the installation, its type ("F 1"),
// its expected power in W and the type's rule (none when not found).
struct Evaluacion {
    int id = 0;
    QString tipo;
    double potencia = 0;
    std::optional<Regla> regla;
    bool memoria = false;
};
const Evaluacion& UltimaEvaluacion();

// Why an installation that worked with a memory now needs a project, for
// the form's question after a save: the power against the type's threshold
// (or the type itself), what happened to the memory tabs, and the offer to
// go back to potenciaAnterior (the stored power before the save, W).
QString TextoPasoAProyecto(const Evaluacion& e, const QString& potenciaAnterior);
QString TituloPasoAProyecto(); // "Documentación preceptiva"

// Whether the installation works with a technical memory.
inline bool ConMemoria(const std::array<QString, 2>& documentos, bool forzada)
{
    return forzada || documentos[0] == kMemoria;
}

} // namespace Documentos
