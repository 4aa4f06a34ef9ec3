#include "core/Menus.h"

const QVector<EntradaMenu>& arbolMenus()
{
    // clang-format off
    static const QVector<EntradaMenu> arbol = {
        {QStringLiteral("mnuInsta"), {}, QStringLiteral("&Instalaciones")},
        {QStringLiteral("mnuNueva"), QStringLiteral("mnuInsta"), QStringLiteral("&Nueva")},
        {QStringLiteral("mnuLoc"), QStringLiteral("mnuInsta"), QStringLiteral("&Seleccionar")},
        {QStringLiteral("mnuacciones"), {}, QStringLiteral("&Acciones"), false},
        {QStringLiteral("mnuModificar"), QStringLiteral("mnuacciones"), QStringLiteral("&Modificar")},
        {QStringLiteral("mnucopiar"), QStringLiteral("mnuacciones"), QStringLiteral("&Copiar")},
        {QStringLiteral("mnuEliminar"), QStringLiteral("mnuacciones"), QStringLiteral("&Eliminar")},
        {{}, QStringLiteral("mnuacciones"), QStringLiteral("-")},
        {QStringLiteral("mnuTramitac"), QStringLiteral("mnuacciones"), QStringLiteral("&Tramitación a Industria")},
        {QStringLiteral("mnuImprimir"), {}, QStringLiteral("&Imprimir"), false},
        {QStringLiteral("mnuCIBT"), QStringLiteral("mnuImprimir"), QStringLiteral("&Certificado de Instalación")},
        {QStringLiteral("mnuMT"), QStringLiteral("mnuImprimir"), QStringLiteral("&Memoria Técnica")},
        {QStringLiteral("mnuCDBT"), QStringLiteral("mnuImprimir"), QStringLiteral("&Certificado de Dirección")},
        {QStringLiteral("mnuSoli"), QStringLiteral("mnuImprimir"), QStringLiteral("&Solicitud de puesta en Servicio")},
        {QStringLiteral("mnuConf"), {}, QStringLiteral("&Configuración")},
        {QStringLiteral("mnuEmpr"), QStringLiteral("mnuConf"), QStringLiteral("&Datos de la Empresa")},
        {QStringLiteral("mnuinst"), QStringLiteral("mnuConf"), QStringLiteral("Datos de &Instaladores")},
        {QStringLiteral("mnuTecnicos"), QStringLiteral("mnuConf"), QStringLiteral("Datos de &Técnicos Titulados")},
        {QStringLiteral("mnuSec"), QStringLiteral("mnuConf"), QStringLiteral("&Secciones estándar"), true, false},
        {{}, QStringLiteral("mnuConf"), QStringLiteral("-")},
        {QStringLiteral("mnuBaseDatos"), QStringLiteral("mnuConf"), QStringLiteral("&Base de datos")},
        {QStringLiteral("mnuUtili"), {}, QStringLiteral("&Utilidades")},
        {QStringLiteral("mnudoc"), QStringLiteral("mnuUtili"), QStringLiteral("&Documentación a presentar"), false},
        {QStringLiteral("mnuCalc"), QStringLiteral("mnuUtili"), QStringLiteral("&Cálculo de la caida de tensión")},
        {QStringLiteral("mnudocb"), QStringLiteral("mnuUtili"), QStringLiteral("&Documentos en blanco")},
        {QStringLiteral("mnuCer"), QStringLiteral("mnudocb"), QStringLiteral("&Certificado de instalación")},
        {QStringLiteral("mnuMemTecB"), QStringLiteral("mnudocb"), QStringLiteral("&Memoria Técnica")},
        {QStringLiteral("mnuCertB"), QStringLiteral("mnudocb"), QStringLiteral("&Certificado de Dirección")},
        {QStringLiteral("mnusli"), QStringLiteral("mnudocb"), QStringLiteral("&Solicitud de Puesta en Servicio")},
        {QStringLiteral("mnuAyuda"), {}, QStringLiteral("&Ayuda")},
        {QStringLiteral("mnuAyuBol"), QStringLiteral("mnuAyuda"), QStringLiteral("&Demo del Dorvan")},
        {QStringLiteral("mnuAyudaTele"), QStringLiteral("mnuAyuda"), QStringLiteral("&Tramitación a Industria")},
        {{}, QStringLiteral("mnuAyuda"), QStringLiteral("-")},
        {QStringLiteral("mnuinstr"), QStringLiteral("mnuAyuda"), QStringLiteral("&Instrucciones de uso")},
        {QStringLiteral("mnutipos"), QStringLiteral("mnuAyuda"), QStringLiteral("&Tipos de locales")},
        {QStringLiteral("mnureq"), QStringLiteral("mnuAyuda"), QStringLiteral("&Requisitos")},
        {{}, QStringLiteral("mnuAyuda"), QStringLiteral("-")},
        {QStringLiteral("mnuTabla"), QStringLiteral("mnuAyuda"), QStringLiteral("&Tabla de Intensidades Máximas Admisibles")},
        {QStringLiteral("mnuSoporte"), {}, QStringLiteral("S&oporte Técnico")},
        {QStringLiteral("mnuActualizacion"), QStringLiteral("mnuSoporte"), QStringLiteral("&Actualización de Tablas")},
        {QStringLiteral("mnuActP"), QStringLiteral("mnuSoporte"), QStringLiteral("A&ctualización de Programa")},
        {{}, QStringLiteral("mnuSoporte"), QStringLiteral("-")},
        {QStringLiteral("mnuWeb"), QStringLiteral("mnuSoporte"), QStringLiteral("&Web de Industria")},
        {QStringLiteral("mnuSalir"), {}, QStringLiteral("&Salir")},
    };
    // clang-format on
    return arbol;
}
