/*
 * The main window's menu tree is held here as one ordered static list in which each entry names
 * its parent, and every parent appears before its children. The captions are only marked with
 * QT_TRANSLATE_NOOP under the context "Menus"; they stay in Spanish until translated with that
 * context. The separators "-", the language menu and the two language names are plain literals, so
 * they are never translated.
 */
#include "core/Menus.h"

#include <QCoreApplication>

// The list is built on the first call and the same object is returned by reference on every later
// call. Initial states come from the trailing fields: the menus mnuacciones, mnuImprimir and
// mnudoc start disabled, and only mnuSec starts hidden; every other entry takes the defaults of
// true. Separators have an empty name and the caption "-" under their parent. The tree goes three
// levels deep in two places: mnuConf, then mnuIdioma, then the two languages; and mnuUtili, then
// mnudocb, then the blank documents.
const QVector<EntradaMenu>& arbolMenus()
{
    // clang-format off
    static const QVector<EntradaMenu> arbol = {
        {QStringLiteral("mnuInsta"), {}, QT_TRANSLATE_NOOP("Menus", "&Instalaciones")},
        {QStringLiteral("mnuNueva"), QStringLiteral("mnuInsta"), QT_TRANSLATE_NOOP("Menus", "&Nueva")},
        {QStringLiteral("mnuLoc"), QStringLiteral("mnuInsta"), QT_TRANSLATE_NOOP("Menus", "&Seleccionar")},
        {QStringLiteral("mnuacciones"), {}, QT_TRANSLATE_NOOP("Menus", "&Acciones"), false},
        {QStringLiteral("mnuModificar"), QStringLiteral("mnuacciones"), QT_TRANSLATE_NOOP("Menus", "&Modificar")},
        {QStringLiteral("mnucopiar"), QStringLiteral("mnuacciones"), QT_TRANSLATE_NOOP("Menus", "&Copiar")},
        {QStringLiteral("mnuEliminar"), QStringLiteral("mnuacciones"), QT_TRANSLATE_NOOP("Menus", "&Eliminar")},
        {{}, QStringLiteral("mnuacciones"), QStringLiteral("-")},
        {QStringLiteral("mnuTramitac"), QStringLiteral("mnuacciones"), QT_TRANSLATE_NOOP("Menus", "&Tramitación a Industria")},
        {QStringLiteral("mnuImprimir"), {}, QT_TRANSLATE_NOOP("Menus", "&Imprimir"), false},
        {QStringLiteral("mnuCIBT"), QStringLiteral("mnuImprimir"), QT_TRANSLATE_NOOP("Menus", "&Certificado de Instalación")},
        {QStringLiteral("mnuMT"), QStringLiteral("mnuImprimir"), QT_TRANSLATE_NOOP("Menus", "&Memoria Técnica")},
        {QStringLiteral("mnuCDBT"), QStringLiteral("mnuImprimir"), QT_TRANSLATE_NOOP("Menus", "&Certificado de Dirección")},
        {QStringLiteral("mnuSoli"), QStringLiteral("mnuImprimir"), QT_TRANSLATE_NOOP("Menus", "&Solicitud de puesta en Servicio")},
        {QStringLiteral("mnuConf"), {}, QT_TRANSLATE_NOOP("Menus", "&Configuración")},
        {QStringLiteral("mnuEmpr"), QStringLiteral("mnuConf"), QT_TRANSLATE_NOOP("Menus", "&Datos de la Empresa")},
        {QStringLiteral("mnuinst"), QStringLiteral("mnuConf"), QT_TRANSLATE_NOOP("Menus", "Datos de &Instaladores")},
        {QStringLiteral("mnuTecnicos"), QStringLiteral("mnuConf"), QT_TRANSLATE_NOOP("Menus", "Datos de &Técnicos Titulados")},
        {QStringLiteral("mnuPrecios"), QStringLiteral("mnuConf"), QT_TRANSLATE_NOOP("Menus", "&Precios")},
        {QStringLiteral("mnuSec"), QStringLiteral("mnuConf"), QT_TRANSLATE_NOOP("Menus", "&Secciones estándar"), true, false},
        {{}, QStringLiteral("mnuConf"), QStringLiteral("-")},
        {QStringLiteral("mnuBaseDatos"), QStringLiteral("mnuConf"), QT_TRANSLATE_NOOP("Menus", "&Base de datos")},
        {QStringLiteral("mnuDirecciones"), QStringLiteral("mnuConf"), QT_TRANSLATE_NOOP("Menus", "&Direcciones")},
        {{}, QStringLiteral("mnuConf"), QStringLiteral("-")},
        // Both languages, so that anyone finds it; the languages by their own names.
        {QStringLiteral("mnuIdioma"), QStringLiteral("mnuConf"), QStringLiteral("&Hizkuntza / Idioma")},
        {QStringLiteral("mnuEuskara"), QStringLiteral("mnuIdioma"), QStringLiteral("&Euskara")},
        {QStringLiteral("mnuEspanol"), QStringLiteral("mnuIdioma"), QStringLiteral("E&spañol")},
        {QStringLiteral("mnuUtili"), {}, QT_TRANSLATE_NOOP("Menus", "&Utilidades")},
        {QStringLiteral("mnudoc"), QStringLiteral("mnuUtili"), QT_TRANSLATE_NOOP("Menus", "&Documentación a presentar"), false},
        {QStringLiteral("mnuCalc"), QStringLiteral("mnuUtili"), QT_TRANSLATE_NOOP("Menus", "&Cálculo de la caida de tensión")},
        {QStringLiteral("mnudocb"), QStringLiteral("mnuUtili"), QT_TRANSLATE_NOOP("Menus", "&Documentos en blanco")},
        {QStringLiteral("mnuCer"), QStringLiteral("mnudocb"), QT_TRANSLATE_NOOP("Menus", "&Certificado de instalación")},
        {QStringLiteral("mnuMemTecB"), QStringLiteral("mnudocb"), QT_TRANSLATE_NOOP("Menus", "&Memoria Técnica")},
        {QStringLiteral("mnuCertB"), QStringLiteral("mnudocb"), QT_TRANSLATE_NOOP("Menus", "&Certificado de Dirección")},
        {QStringLiteral("mnusli"), QStringLiteral("mnudocb"), QT_TRANSLATE_NOOP("Menus", "&Solicitud de Puesta en Servicio")},
        {QStringLiteral("mnuAyuda"), {}, QT_TRANSLATE_NOOP("Menus", "&Ayuda")},
        {QStringLiteral("mnuAyuBol"), QStringLiteral("mnuAyuda"), QT_TRANSLATE_NOOP("Menus", "&Demo del Dorvan")},
        {QStringLiteral("mnuAyudaTele"), QStringLiteral("mnuAyuda"), QT_TRANSLATE_NOOP("Menus", "&Tramitación a Industria")},
        {{}, QStringLiteral("mnuAyuda"), QStringLiteral("-")},
        {QStringLiteral("mnuinstr"), QStringLiteral("mnuAyuda"), QT_TRANSLATE_NOOP("Menus", "&Instrucciones de uso")},
        {QStringLiteral("mnutipos"), QStringLiteral("mnuAyuda"), QT_TRANSLATE_NOOP("Menus", "&Tipos de locales")},
        {QStringLiteral("mnureq"), QStringLiteral("mnuAyuda"), QT_TRANSLATE_NOOP("Menus", "&Requisitos")},
        {{}, QStringLiteral("mnuAyuda"), QStringLiteral("-")},
        {QStringLiteral("mnuTabla"), QStringLiteral("mnuAyuda"), QT_TRANSLATE_NOOP("Menus", "&Tabla de Intensidades Máximas Admisibles")},
        {QStringLiteral("mnuSoporte"), {}, QT_TRANSLATE_NOOP("Menus", "S&oporte Técnico")},
        {QStringLiteral("mnuActualizacion"), QStringLiteral("mnuSoporte"), QT_TRANSLATE_NOOP("Menus", "&Actualización de Tablas")},
        {QStringLiteral("mnuActP"), QStringLiteral("mnuSoporte"), QT_TRANSLATE_NOOP("Menus", "A&ctualización de Programa")},
        {{}, QStringLiteral("mnuSoporte"), QStringLiteral("-")},
        {QStringLiteral("mnuWeb"), QStringLiteral("mnuSoporte"), QT_TRANSLATE_NOOP("Menus", "&Web de Industria")},
        {QStringLiteral("mnuSalir"), {}, QT_TRANSLATE_NOOP("Menus", "&Salir")},
    };
    // clang-format on
    return arbol;
}
