/*
 * Builds, with libxml2, the XML document filed for an installation from a loaded DatosTramitacion.
 * Constructor creates the tree under EXPEDIENTES/EXPEDIENTE: the certificate always, and the
 * memory only when requiereMemoria is set. Each section method appends children through el, which
 * also records the first character XML cannot carry. Circuit data passes through the shared
 * circuito slots, which cuadro and memoria fill and escribirCircuito writes; escribirCircuito also
 * flags D, E or F circuits without a description. construir refuses the document on either flag
 * and otherwise serialises it to UTF-8 bytes without a declaration.
 */
#include "filing/DocumentoXML.h"

#include "core/Numeros.h"
#include "core/TextoXml.h"

#include <QCoreApplication>

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <cmath>

namespace DocumentoXML {

// Keeps the first 8 and the last 4 characters with four zeros between them: "CA0012345678" gives
// "CA00123400005678". A text shorter than 12 characters repeats part of itself in the last four.
QString numeroRegistro(const QString& n)
{
    return n.left(8) + QStringLiteral("0000") + n.right(4);
}

namespace {

// A stored number, read as every other reader reads it; a text that is not
// one is read by its leading digits ("16 A"), but a point that could be a
// decimal point or a thousands point is never guessed.
double numeroDe(const QString& texto)
{
    if (const auto v = Numeros::leerGuardado(texto))
        return *v;
    return Numeros::esNumeroDudoso(texto) ? 0.0 : Numeros::Val(texto);
}

} // namespace

QString formatoNumero(const QString& texto, const QString& mascara)
{
    // The leading zero is added when the formatted text starts with a comma, so ",5" becomes
    // "0,5".
    QString s = Numeros::formatear(numeroDe(texto), mascara).trimmed();
    if (s.startsWith(QLatin1Char(',')))
        s.prepend(QLatin1Char('0'));
    return s;
}

QString intensidad(const QString& texto, const QString& mascara)
{
    // An empty value gives empty text rather than a formatted 0.
    if (texto.isEmpty())
        return {};
    const double v = numeroDe(texto);
    const QString s = formatoNumero(texto, mascara);
    // Decimals count when the value differs from the whole part of the formatted text read back.
    // For 16.25 against 16, up to five characters are kept; a whole 16 keeps up to four.
    const bool decimales = v != std::trunc(Numeros::Val(s));
    return s.left(decimales ? 5 : 4);
}

QString codigoTipoUso(const QString& d)
{
    // Matches the stored description exactly, case included; any other text gives a single blank.
    static const QHash<QString, QString> codigos = {
        {QStringLiteral("Vivienda"), QStringLiteral("VI")},
        {QStringLiteral("Servicios generales del Edificio"), QStringLiteral("SG")},
        {QStringLiteral("Garaje menor de cinco plazas"), QStringLiteral("GA")},
        {QStringLiteral("Ascensores"), QStringLiteral("AS")},
        {QStringLiteral("Uso Finca"), QStringLiteral("UF")},
        {QStringLiteral("Escalera-Ascensor"), QStringLiteral("EA")},
        {QStringLiteral("Otros Usos"), QStringLiteral("UV")},
        {QStringLiteral("Antena Telefonia Movil"), QStringLiteral("AT")},
        {QStringLiteral("Trasteros"), QStringLiteral("TR")},
        {QStringLiteral("Escalera"), QStringLiteral("ES")},
        {QStringLiteral("Telecomunicaciones"), QStringLiteral("TL")},
    };
    return codigos.value(d, QStringLiteral(" "));
}

} // namespace DocumentoXML

Base64::Base64()
{
    // The standard Base64 alphabet, mapping each index 0..63 to its character.
    const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        m_alfabeto[i] = a[i];
}

QString Base64::EncodeByteArray(const QByteArray& bytes) const
{
    QByteArray out;
    // Four characters are reserved for each started group of three bytes: 4 bytes reserve
    // (4+2)/3*4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    // Each whole group of three bytes gives four 6-bit indices, most significant first.
    for (; i + 2 < n; i += 3) {
        const unsigned v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
        out += m_alfabeto[(v >> 18) & 63];
        out += m_alfabeto[(v >> 12) & 63];
        out += m_alfabeto[(v >> 6) & 63];
        out += m_alfabeto[v & 63];
    }
    // One byte left over gives two characters and "=="; two bytes give three characters and "=".
    // So 4 input bytes end as 4 + 2 + 2 = 8 characters, and empty input gives empty text.
    if (n - i == 1) {
        const unsigned v = b[i] << 16;
        out += m_alfabeto[(v >> 18) & 63];
        out += m_alfabeto[(v >> 12) & 63];
        out += "==";
    } else if (n - i == 2) {
        const unsigned v = (b[i] << 16) | (b[i + 1] << 8);
        out += m_alfabeto[(v >> 18) & 63];
        out += m_alfabeto[(v >> 12) & 63];
        out += m_alfabeto[(v >> 6) & 63];
        out += '=';
    }
    return QString::fromLatin1(out);
}

namespace {

using namespace DocumentoXML;
using N = xmlNodePtr;

// A single blank, written where an element must carry a text node even when the value is empty.
const QString kBlanco = QStringLiteral(" ");
const char* const kXsi = "http://www.w3.org/2001/XMLSchema-instance";

QString blanco(const QString& t)
{
    // An empty value becomes one blank so the element still gets text, since el writes no text for
    // an empty value.
    return t.isEmpty() ? kBlanco : t;
}

const xmlChar* X(const char* s)
{
    return reinterpret_cast<const xmlChar*>(s);
}

// Characters XML 1.0 can carry.
bool caracterValido(char32_t c)
{
    return TextoXml::valido(c);
}

// Owns one libxml2 document from construction to destruction; its references point into the data
// passed in, which must outlive it. Section methods append children in call order, so the order of
// calls in construir and memoria is the element order of the output.
class Constructor {
public:
    explicit Constructor(const DatosTramitacion& d)
        : d(d), ins(d.instalacion), emp(d.instalador), mem(d.memoria)
    {
        doc = xmlNewDoc(X("1.0"));
    }
    // Frees the document and every node built under it, so the serialised bytes must be copied out
    // before the object goes.
    ~Constructor() { xmlFreeDoc(doc); }

    DocumentoTramitacion construir();

private:
    const DatosTramitacion& d;
    const Fila& ins;
    const Fila& emp;
    const Fila& mem;
    xmlDocPtr doc = nullptr;
    QString malo; // the first text XML cannot carry
    // Set by escribirCircuito when a D, E or F circuit has an empty description; construir checks
    // it before malo.
    bool faltaDescripcion = false;
    // Slots 0..9 hold the current circuit and are cleared for each one. Slots 11..13 hold the D, E
    // and F descriptions, set once in memoria and kept across circuits.
    DatosCircuito circuito;

    // An element; its text only when not empty (an empty value gives an
    // element without any text node).
    N el(N padre, const char* nombre, const QString& texto = QString())
    {
        // The child is created without content so that the text can be added below as a literal
        // text node. That text is escaped on output instead of being read as markup.
        N n = xmlNewChild(padre, nullptr, X(nombre), nullptr);
        if (!texto.isEmpty()) {
            for (const char32_t c : texto.toUcs4()) {
                // Every character is checked, but only the first invalid one is reported. Its code
                // is written with at least four hex digits, as in 0001.
                if (!caracterValido(c) && malo.isEmpty())
                    malo = QCoreApplication::translate("DocumentoXML",
                                                       "El dato «%1» contiene un carácter que no se puede "
                                                       "enviar (código U+%2). Corríjalo en la Instalación.")
                               .arg(QString::fromLatin1(nombre))
                               .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                               .toUpper();
            }
            // Lone surrogates have no UTF-8 form; they were reported above.
            const QByteArray u = texto.toUtf8();
            xmlNodeAddContentLen(n, X(u.constData()), static_cast<int>(u.size()));
        }
        return n;
    }
    QString t(const Fila& f, const char* col) const { return f.texto(QLatin1String(col)); }
    // Reads the column's text and cuts it to n characters.
    QString p(const Fila& f, const char* col, int n) const { return f.texto(QLatin1String(col)).left(n); }
    static QString codigo(const QString& texto, const char* mascara)
    {
        // Reads the leading number of the text and formats it with the mask, such as "00" for a
        // province code.
        return Numeros::formatear(Numeros::Val(texto), QLatin1String(mascara));
    }
    // Writes the number without a mask, as Numeros::texto gives it.
    static QString numeroPlano(const QString& texto) { return Numeros::texto(Numeros::Val(texto)); }

    void atributosEsquema(N n, const char* esquema)
    {
        // Declares the xsi namespace on this element and points noNamespaceSchemaLocation at the
        // given schema file.
        xmlNsPtr ns = xmlNewNs(n, X(kXsi), X("xsi"));
        xmlNewNsProp(n, ns, X("noNamespaceSchemaLocation"), X(esquema));
    }

    void titular(N padre);
    // PROVINCIA, MUNICIPIO and LOCALIDAD, each with its code and name, from
    // the installation's columns of one address (holder's or installation's).
    void territorio(N padre, const char* codProvincia, const char* provincia, const char* codMunicipio,
                    const char* municipio, const char* codLocalidad, const char* localidad);
    void instalador(N padre);
    void tension(N padre);
    void tipo(N padre);
    void certificado(N padre);
    void suministroViv(N padre);
    void memoria(N padre);
    void datosTecnicos(N padre);
    void cargasIndustriales(N padre);
    void cargasViviendas(N padre);
    void cargasOficinas(N padre);
    void cuadro(N padre);
    void grupo(N cuadro, const char* nombre, const char* tipo, const std::function<void(N)>& descripcion);
    void escribirCircuito(N padre);
};

void Constructor::territorio(N padre, const char* codProvincia, const char* provincia,
                             const char* codMunicipio, const char* municipio, const char* codLocalidad,
                             const char* localidad)
{
    N n = el(padre, "PROVINCIA");
    // The codes are reformatted as numbers with 2-, 4- and 3-digit masks; the names are only cut,
    // to 25 or 40 characters.
    el(n, "CODIGO", codigo(t(ins, codProvincia), "00"));
    el(n, "NOMBRE", p(ins, provincia, 25));
    n = el(padre, "MUNICIPIO");
    el(n, "CODIGO", codigo(t(ins, codMunicipio), "0000"));
    el(n, "NOMBRE", p(ins, municipio, 40));
    n = el(padre, "LOCALIDAD");
    el(n, "CODIGO", codigo(t(ins, codLocalidad), "000"));
    el(n, "NOMBRE", p(ins, localidad, 40));
}

void Constructor::titular(N padre)
{
    N t0 = el(padre, "TITULAR");
    // The parts are joined with blanks before the 30-character cut, so missing surnames leave
    // trailing blanks inside it.
    const QString nombre =
        t(ins, "NombreTitular") + kBlanco + t(ins, "Apellido1") + kBlanco + t(ins, "Apellido2");
    el(t0, "NOMBRE", nombre.left(30));
    el(t0, "NIF", t(ins, "Nif"));
    territorio(t0, "CODPROVTIT", "Territorio", "CODMUNITIT", "Municipio", "CODLOCALTIT", "Localidad");
    N n = el(t0, "CALLE");
    el(n, "CODIGO", t(ins, "IdCalle1"));
    el(n, "NOMBRE", blanco(p(ins, "Domicilio", 30)));
    el(t0, "PORTAL", p(ins, "PortalTit", 4));
    el(t0, "CP", p(ins, "CPTitular", 5));
    n = el(t0, "TELEFONO");
    const QString tel = t(ins, "Telefono");
    // The prefix is the first three characters and the number the last six. A nine-digit telephone
    // splits without overlap; a shorter one repeats digits.
    el(n, "PREFIJO", tel.left(3));
    el(n, "TFNO", tel.right(6));
}

void Constructor::instalador(N padre)
{
    N i = el(padre, "INSTALADOR");
    el(i, "NIF", t(emp, "Nif"));
    el(i, "CARNET", numeroRegistro(p(emp, "numCarne", 16)));
    el(i, "NOMBRE", blanco(p(emp, "Nombre", 120)));
    // The basic category is checked first. An installer with neither flag, or no installer row at
    // all, gets "-".
    QString categoria = QStringLiteral("-");
    if (emp.verdadero(QStringLiteral("CatBasica")))
        categoria = QStringLiteral("B");
    else if (emp.verdadero(QStringLiteral("CatEspec")))
        categoria = QStringLiteral("E");
    el(i, "CATEGORIA", categoria);
    // Category B always files modality 0; any other category reads the installation's Modalidad as
    // a plain number.
    el(i, "MODALIDAD",
       categoria == QLatin1String("B") ? QStringLiteral("0") : numeroPlano(t(ins, "Modalidad")));
}

void Constructor::tension(N padre)
{
    N n = el(padre, "TENSION");
    // The flags are tried in this order and the first true one decides. With none set, TENSION1 is
    // written without text.
    if (ins.verdadero(QStringLiteral("Tension400"))) {
        el(n, "TENSION1", QStringLiteral("400"));
        el(n, "TENSION2", QStringLiteral("230"));
    } else if (ins.verdadero(QStringLiteral("Tension230"))) {
        el(n, "TENSION1", QStringLiteral("230"));
    } else if (ins.verdadero(QStringLiteral("TensionOtra"))) {
        el(n, "TENSION1", p(ins, "Tension", 3));
    } else {
        el(n, "TENSION1");
    }
    const QString pot = t(ins, "SumNormal");
    // An empty power is filed as 0.
    el(padre, "POTENCIA", pot.isEmpty() ? QStringLiteral("0") : pot);
}

void Constructor::tipo(N padre)
{
    const QString tp = t(ins, "tipo");
    // The letter is taken before trimming. The number is used only when the trimmed last character
    // is a digit: "C 2" gives C and 2, while "C" gives C and 0.
    const QString letra = tp.left(1);
    const QString recortado = tp.trimmed();
    const QChar ultimo = recortado.isEmpty() ? QChar() : recortado.back();
    const QString numero = ultimo.isDigit() ? QString(ultimo) : QStringLiteral("0");
    const QString descripcion = p(ins, "Descripcion", 150);
    QString uso;
    QString descUso;
    // Use 99, or any description of the installation's own, files the use as X with that
    // description. Otherwise the code is the first three characters without spaces, and the
    // description comes from Usos, or is a blank when Usos had no row.
    if (ins.valor(QStringLiteral("CodigoUso")).toInt() == 99 || !descripcion.isEmpty()) {
        uso = QStringLiteral("X");
        descUso = descripcion;
    } else {
        uso = t(ins, "CodigoUso").left(3).remove(QLatin1Char(' '));
        descUso = d.descripcionUso ? d.descripcionUso->left(150) : kBlanco;
    }
    N n = el(padre, "TIPO_INST");
    el(n, "LETRA", letra);
    el(n, "NUMERO", numero);
    el(n, "USO", uso);
    el(n, "DESC_USO", descUso);
    const QString sup = p(ins, "Superficie", 5);
    // The surface is cut to 5 characters and filed as 0 when empty.
    el(padre, "SUPERFICIE", sup.isEmpty() ? QStringLiteral("0") : sup);
}

void Constructor::suministroViv(N padre)
{
    N viv = nullptr;
    auto entrada = [&](const QString& desc, const QString& pot, const QString& ten, const QString& uso,
                       const char* letra) {
        // A slot without description or power writes nothing. SUMINISTRO_VIV is created by the
        // first slot that writes, and every later slot adds its elements to that same element.
        if (desc.isEmpty() || pot.isEmpty())
            return;
        if (!viv)
            viv = el(padre, "SUMINISTRO_VIV");
        el(viv, "DESCRIPCION", desc);
        el(viv, "POTENCIA", formatoNumero(pot, QStringLiteral("0.##")));
        el(viv, "TIPO", QLatin1String(letra));
        N tn = el(viv, "TENSION");
        // Voltage code 1 files 400 and 230, and code 2 files 230; any other code leaves TENSION
        // empty.
        if (ten == QLatin1String("1")) {
            el(tn, "TENSION1", QStringLiteral("400"));
            el(tn, "TENSION2", QStringLiteral("230"));
        } else if (ten == QLatin1String("2")) {
            el(tn, "TENSION1", QStringLiteral("230"));
        }
        el(viv, "TIP_USO", codigoTipoUso(uso));
    };
    entrada(t(ins, "Desc1"), t(ins, "Pot1"), t(ins, "tension1"), t(ins, "TipoUso1"), "L");
    entrada(t(ins, "Desc2"), t(ins, "Pot2"), t(ins, "tension2"), t(ins, "TipoUso2"), "M");
    entrada(t(ins, "Desc3"), t(ins, "Pot3"), t(ins, "tension3"), t(ins, "TipoUso3"), "M");
    entrada(t(ins, "Desc4"), t(ins, "Pot2"), t(ins, "tension2"), t(ins, "TipoUso2"), "M");
    entrada(t(ins, "Desc5"), t(ins, "Pot3"), t(ins, "tension3"), t(ins, "TipoUso3"), "M");
    // Each floor row is read by ordinal: columns 2..14 are descriptions that all share the power
    // in column 15, so the column order of Pisos matters.
    for (const Fila& f : d.pisos)
        for (int o = 2; o <= 14; ++o)
            entrada(f.texto(o), f.texto(15), t(f, "Tension"), t(f, "TipoUso"), "C");
}

void Constructor::certificado(N padre)
{
    N c = el(padre, "CERTIFICADO");
    titular(c);
    const QString repr = p(ins, "Representante", 50);
    // The representative block appears only when a name is stored.
    if (!repr.isEmpty()) {
        N r = el(c, "REPRESENTANTE");
        el(r, "NOMBRE", repr);
        el(r, "NIF", p(ins, "dni", 9));
    }
    el(c, "SUMINISTRADORA", blanco(p(ins, "CODSUMINISTRADORA", 11)));
    el(c, "CUPS", blanco(p(ins, "CUPS", 22)));
    N e = el(c, "EMP_INSTALADORA");
    // The firm's number from the settings goes through the same 8-plus-4 reshaping as the
    // installer's card.
    el(e, "CODIGO", numeroRegistro(d.numeroEmpresa));
    el(e, "NOMBRE", blanco(d.nombreEmpresa.left(44)));
    instalador(c);

    N i = el(c, "INSTALACION");
    territorio(i, "CODPROVINS", "TerritorioInstalacion", "CODMUNIINS", "MunicipioInstalacion", "CODLOCALINS",
               "LocalidadInstalacion");
    N n = el(i, "CALLE");
    // A Null street code is filed as 9999; an empty but non-Null one is filed empty.
    el(n, "CODIGO", ins.nulo(QStringLiteral("IdCalle2")) ? QStringLiteral("9999") : t(ins, "IdCalle2"));
    el(n, "NOMBRE", blanco(p(ins, "Emplazamiento", 30)));
    el(i, "PORTAL", blanco(p(ins, "Portal", 4)));
    el(i, "CP", p(ins, "CPInstalacion", 5));
    n = el(i, "TELEFONO");
    // The installation's telephone and email are read from the installer's row.
    const QString tel = t(emp, "Telefono");
    el(n, "PREFIJO", tel.left(3));
    el(n, "TFNO", tel.right(6));
    el(i, "EMAIL", blanco(p(emp, "email", 100)));
    // Any text in Bis files ON; no text files a blank.
    el(i, "BIS", p(ins, "Bis", 2).isEmpty() ? kBlanco : QStringLiteral("ON"));
    el(i, "ESCALERA", blanco(p(ins, "Escalera", 3)));
    el(i, "PISO", blanco(p(ins, "Piso", 4)));
    el(i, "PUERTA", blanco(p(ins, "Puerta", 3)));

    // Elements follow the call order: type, then voltage and power, supply, dwellings supply,
    // resistance and regulation.
    tipo(c);
    tension(c);
    N s = el(c, "SUMINISTRO");
    el(s, "DESCRIPCION", p(ins, "DescSum", 50));
    const QString comp = t(ins, "SumComp");
    el(s, "POTENCIA", comp.isEmpty() ? QStringLiteral("0") : comp);
    suministroViv(c);
    const QString res = t(ins, "Resistencia");
    el(c, "RESISTENCIA", res.isEmpty() ? QStringLiteral("0") : formatoNumero(res, QStringLiteral("##0.##")));
    QString reglamento;
    // 1973 wins when both flags are set. With neither set, REGLAMENTO has no text.
    if (ins.verdadero(QStringLiteral("RBT1973")))
        reglamento = QStringLiteral("RBT 1973");
    else if (ins.verdadero(QStringLiteral("RBT2002")))
        reglamento = QStringLiteral("RBT 2002");
    el(c, "REGLAMENTO", reglamento);
}

void Constructor::datosTecnicos(N padre)
{
    N dt = el(padre, "DATOS_TECNICOS");
    auto siNoVacio = [&](const char* nombre, const QString& v) {
        if (!v.isEmpty())
            el(dt, nombre, v);
    };
    // A code with its "other" description.
    auto conOtro = [&](const char* nombre, const QString& cod, const char* otro, int largo) {
        // DESCRIPCION is added only for code O, taken from the given column and cut to the given
        // length.
        N n = el(dt, nombre);
        el(n, "TIPO", cod);
        if (cod == QLatin1String("O"))
            el(n, "DESCRIPCION", p(mem, otro, largo));
    };
    QString cod = p(mem, "Puntocon", 3);
    // Trailing blanks are dropped, so a padded code still matches O and an all-blank code is
    // skipped.
    while (cod.endsWith(QLatin1Char(' ')))
        cod.chop(1);
    if (!cod.isEmpty())
        conOtro("PUNTO_CONEXION", cod, "OtroPuntoConexion", 10);
    // A one-character code that is a blank counts as absent.
    cod = p(mem, "Tipocon", 1);
    if (!cod.isEmpty() && cod != kBlanco)
        conOtro("TIPO_ACOMETIDA", cod, "OtroTipoAcom", 10);
    siNoVacio("SECCION_ACOMETIDA", p(mem, "Seccion", 10));
    const QString material = t(mem, "Material");
    if (!material.isEmpty() && material != kBlanco)
        el(el(dt, "MATERIAL_ACOMETIDA"), "MATERIAL", material.left(2));
    siNoVacio("TIPO_CGP", p(mem, "TipoCC", 20));
    // The base and cartridge currents are filed only when they read as non-zero.
    if (Numeros::Val(p(mem, "InBase", 3)) != 0)
        el(dt, "IN_BASE", numeroPlano(p(mem, "InBase", 3)));
    if (Numeros::Val(p(mem, "InCartucho", 3)) != 0)
        el(dt, "IN_CARTUCHO", numeroPlano(p(mem, "InCartucho", 3)));
    // The connection codes above can be left out, but the line type, section, material, module and
    // protection elements are always written, empty when the memory has no value.
    conOtro("TIPO_LINEA", p(mem, "TipoLinea", 1), "OtroTipoLGA", 10);
    el(dt, "SECCION_LINEA", p(mem, "SeccionL", 10));
    el(el(dt, "MATERIAL_LINEA"), "MATERIAL", p(mem, "MaterialL", 2));
    el(dt, "TIPO_MODULO", p(mem, "TipoMM", 25));
    el(dt, "SITUACION_MODULO", p(mem, "Situacion", 25));
    // A Null IGA or ICC gives an empty element; a stored value is filed as a plain number.
    el(dt, "IN_PROTECCION", mem.nulo(QStringLiteral("IGA")) ? QString() : numeroPlano(p(mem, "IGA", 4)));
    el(dt, "ICC_PROTECCION", mem.nulo(QStringLiteral("ICC")) ? QString() : numeroPlano(p(mem, "ICC", 2)));
    el(dt, "DIF_PROTECCION", p(mem, "id", 8));
    siNoVacio("SENSIBILIDAD_PROTECCION", p(mem, "Sensibilidad", 8));
    cod = p(mem, "TipoPT", 2);
    while (cod.endsWith(QLatin1Char(' ')))
        cod.chop(1);
    // Electrodes, link line and main line are filed only when an earthing type is present.
    if (!cod.isEmpty()) {
        conOtro("PTA_TIERRA", cod, "OtraPtaTierra", 12);
        siNoVacio("ELECTRODOS", p(mem, "Electrodos", 8));
        siNoVacio("LIN_ENLACE", p(mem, "LineaEnlace", 3));
        siNoVacio("LINEA_PPAL", p(mem, "LineaPrincipal", 3));
    }
    siNoVacio("PRESUPUESTO", p(mem, "Presupuesto", 7));
    siNoVacio("N_INSTALACIONES", p(mem, "InsIndFin", 4));
}

void Constructor::cargasIndustriales(N padre)
{
    if (!d.cargas.existe())
        return;
    // Cargas is read by ordinal. For each i, columns 1+4i and 2+4i are an A load and its power,
    // and 3+4i and 4+4i are an F load and its power, up to columns 33..36 for i = 8.
    for (int i = 0; i <= 8; ++i) {
        for (int par = 0; par < 2; ++par) {
            const QString denominacion = d.cargas.texto(1 + 4 * i + 2 * par);
            // A slot without a denomination is skipped. Each filled slot is its own
            // CARGAS_INDUSTRIALES element, with POTENCIA only when a power is stored.
            if (denominacion.isEmpty())
                continue;
            N c = el(padre, "CARGAS_INDUSTRIALES");
            el(c, "TIPO", par == 0 ? QStringLiteral("A") : QStringLiteral("F"));
            el(c, "DESCRIPCION", denominacion.left(30));
            const QString pot = d.cargas.texto(2 + 4 * i + 2 * par);
            if (!pot.isEmpty())
                el(c, "POTENCIA", pot);
        }
    }
}

void Constructor::cargasViviendas(N padre)
{
    const QString g1 = t(mem, "Grado1");
    const QString g2 = t(mem, "Grado2");
    if (g1.isEmpty() && g2.isEmpty())
        return;
    N cv = el(padre, "CARGAS_VIVIENDAS");
    const QString basica = QStringLiteral("BÁSICA");
    const QString elevada = QStringLiteral("ELEVADA");
    auto fila = [&](const char* contenedor, const char* tipo, const QString& grado, int largoDemanda) {
        // The slot is 1 when Grado1 holds this grade and 2 otherwise. With Grado1 ELEVADA and
        // Grado2 BÁSICA, the basic row reads NumViv2, Sup2 and Demanda2.
        const QString k = g1 == grado ? QStringLiteral("1") : QStringLiteral("2");
        // Each grade gets its own ELECTRIFICACION wrapper.
        N e = el(el(cv, "ELECTRIFICACION"), contenedor);
        el(e, "TIPO", QLatin1String(tipo));
        el(e, "NVIV", mem.texto(QStringLiteral("NumViv") + k).left(3));
        el(e, "SUPERFICIE", mem.texto(QStringLiteral("Sup") + k).left(4));
        el(e, "MAX_POTENCIA", mem.texto(QStringLiteral("Demanda") + k).left(largoDemanda));
    };
    // When both grades are the same, only one row is written, from slot 1.
    if (g1 == basica || g2 == basica)
        fila("ELECTRIFICACION_BASICO", "B", basica, 4);
    if (g1 == elevada || g2 == elevada)
        fila("ELECTRIFICACION_ELEVADO", "E", elevada, 5);
    el(cv, "COEF_SIMULTANEIDAD",
       mem.verdadero(QStringLiteral("Nocturna1")) ? QStringLiteral("ON") : QStringLiteral("OF"));
    auto siNoVacio = [&](const char* nombre, const QString& v) {
        if (!v.isEmpty())
            el(cv, nombre, v);
    };
    siNoVacio("ASCENSORES", p(mem, "Ascensores", 5));
    siNoVacio("ALUMBRADO_ESCALERA", p(mem, "Escaleras", 5));
    siNoVacio("OTROS_SERVICIOS", p(mem, "Otros", 6));
    siNoVacio("SUPERFICIE", p(mem, "SuperfLocales", 6));
    siNoVacio("POTENCIA", p(mem, "PotenLocales", 4));
}

void Constructor::cargasOficinas(N padre)
{
    const QString c2 = t(mem, "cargas2");
    // An empty or 0 value in cargas2 means there are no office loads.
    if (c2.isEmpty() || c2 == QLatin1String("0"))
        return;
    N co = el(padre, "CARGAS_OFICINAS");
    auto siNoVacio = [&](const char* nombre, const QString& v) {
        if (!v.isEmpty())
            el(co, nombre, v);
    };
    siNoVacio("TOTAL_OFICINAS", p(mem, "Oficinas", 3));
    siNoVacio("SUPERFICIE_OFICINAS", p(mem, "SupOficinas", 4));
    siNoVacio("POTENCIA_OF", t(mem, "demandaofici"));
    siNoVacio("ESTABLECIMIENTOS", p(mem, "Estab", 3));
    siNoVacio("SUPERFICIE_ESTABLECIMIENTOS", p(mem, "SupEstab", 4));
    siNoVacio("POTENCIA_EST", t(mem, "demandaestab"));
    siNoVacio("ASCENSORES", p(mem, "ascensores2", 6));
    siNoVacio("ALUMBRADO_ESCALERA", p(mem, "escaleras2", 5));
    siNoVacio("OTROS_SERVICIOS", p(mem, "otros2", 6));
    siNoVacio("OTRAS_CARGAS", p(mem, "Descripcion", 50));
    siNoVacio("POTENCIA", p(mem, "pototros", 6));
}

void Constructor::escribirCircuito(N padre)
{
    N dc = el(el(padre, "DATOS_CIRCUITOS"), "DAT_CIRCUITOS");
    const DatosCircuito& s = circuito;
    // The slots, in order: power, voltage, intensity, conductors, insulation, type, maximum
    // current, CCPIA, length and voltage drop.
    el(dc, "POTENCIA", s[0]);
    el(dc, "TEN_CAL", s[1]);
    el(dc, "INTENSIDAD", s[2]);
    if (!s[3].isEmpty())
        el(dc, "N_CONDUC", s[3]);
    if (!s[4].isEmpty())
        el(dc, "AISLAMIENTO", s[4]);
    if (!s[5].isEmpty()) {
        N ti = el(dc, "TIPO_INS_CIRCTO");
        el(ti, "TIPO", s[5]);
        // Types D, E and F take their description from slots 11, 12 and 13; any other type files
        // only TIPO.
        const int k = s[5] == QLatin1String("D")   ? 11
                      : s[5] == QLatin1String("E") ? 12
                      : s[5] == QLatin1String("F") ? 13
                                                   : 0;
        if (k) {
            // A missing description flags the document, which construir then refuses; the element
            // is still written empty.
            if (s[k].isEmpty())
                faltaDescripcion = true;
            el(ti, "DESCRIPCION", s[k]);
        }
    }
    el(dc, "INT_MAX", s[6]);
    if (!s[7].isEmpty())
        el(dc, "CCPIA", s[7]);
    // LONGITUD is written only when a power is present.
    if (!s[0].isEmpty())
        el(dc, "LONGITUD", s[8]);
    el(dc, "CAIDA", s[9]);
}

void Constructor::grupo(N cuadro, const char* nombre, const char* tipo,
                        const std::function<void(N)>& descripcion)
{
    N g = el(cuadro, nombre);
    el(g, "TIPO", QLatin1String(tipo));
    // descripcion may be empty. When given, it writes the group's description elements between
    // TIPO and the circuit data.
    if (descripcion)
        descripcion(g);
    escribirCircuito(g);
}

void Constructor::cuadro(N padre)
{
    N cc = el(padre, "CUADRO_CIRCUITOS");
    auto limpiar = [&] {
        // Slots 11..13 are left alone because they hold the memory's D, E and F descriptions.
        for (int i = 0; i <= 10; ++i)
            circuito[i].clear();
    };
    auto conductores = [](const QVariant& a, const QVariant& b) {
        // Gives the number of conductors cut to 20 characters, a blank and the section; if either
        // is Null, N_CONDUC is left out.
        return a.isNull() || b.isNull() ? QString()
                                        : a.toString().left(20) + QStringLiteral(" ") + b.toString();
    };
    // The service connection and the general supply line, from the memory.
    for (int k = 1; k <= 2; ++k) {
        const QString n = QString::number(k);
        const QString caidaV = mem.texto(k == 1 ? QStringLiteral("Caida1v") : QStringLiteral("Caida2V"));
        // A line without a voltage drop is left out.
        if (caidaV.isEmpty())
            continue;
        limpiar();
        const QString pot = t(mem, "potencia");
        // The same power serves both lines; the general line's is cut to 7 characters.
        circuito[0] = k == 1 ? pot : pot.left(7);
        circuito[1] = p(mem, "Tension", 10);
        circuito[2] = intensidad(mem.texto(QStringLiteral("Intens") + n), QStringLiteral("##0.###"));
        circuito[3] =
            conductores(mem.valor(QStringLiteral("Conduc") + n), mem.valor(QStringLiteral("Seccion") + n));
        circuito[4] = mem.texto(QStringLiteral("Aislam") + n).left(8);
        circuito[5] = mem.texto(QStringLiteral("Tipo") + n).left(1);
        circuito[6] = mem.texto(QStringLiteral("ima") + n).left(4);
        circuito[7] = mem.texto(QStringLiteral("Cpia") + n).left(4);
        circuito[8] = mem.texto(QStringLiteral("Long") + n).left(4);
        circuito[9] = formatoNumero(caidaV, k == 1 ? QStringLiteral("##0.##") : QStringLiteral("##0.###"));
        // The service connection files type 0 and the general line type 1.
        grupo(cc, k == 1 ? "ACOMETIDA" : "LINEA_GENERAL", k == 1 ? "0" : "1", nullptr);
    }
    // The rows of the four blocks.
    auto llenar = [&](const Fila& f, int bloque) {
        limpiar();
        circuito[0] = t(f, "c1");
        circuito[1] = p(f, "c2", 10);
        circuito[2] =
            intensidad(t(f, "c3"), bloque == 1 ? QStringLiteral("##0.###") : QStringLiteral("###.###"));
        circuito[3] = conductores(f.valor(QStringLiteral("c4")), f.valor(QStringLiteral("c5")));
        circuito[4] = p(f, "c6", 8);
        circuito[5] = p(f, "C7", 1);
        circuito[6] = p(f, "C8", 4);
        circuito[7] = p(f, "c9", 4);
        circuito[8] = p(f, "c10", 4);
        circuito[9] = formatoNumero(t(f, "C12"), QStringLiteral("##0.##"));
    };
    for (const Fila& f : d.bloques[0]) {
        // Rows with an empty C11 are skipped in every block.
        if (t(f, "C11").isEmpty())
            continue;
        llenar(f, 1);
        const QString desc = p(f, "Descripcion", 25);
        grupo(cc, "INS_INDUSTRIALES", "2", [&](N g) {
            if (!desc.isEmpty())
                el(g, "DESCRIPCION", desc);
        });
    }
    int pos = 0;
    for (const Fila& f : d.bloques[1]) {
        // The position counts every stored row, skipped ones included. The first row is general
        // services, the second the floor, and later rows are Otra with their own description.
        ++pos;
        if (t(f, "C11").isEmpty())
            continue;
        llenar(f, 2);
        grupo(cc, "DERIVACION_INDIVIDUAL", "3", [&](N g) {
            if (pos == 1) {
                el(g, "DESCRIPCION", QStringLiteral("A Servicios Generales"));
            } else if (pos == 2) {
                el(g, "DESCRIPCION", QStringLiteral("A Planta"));
            } else {
                el(g, "DESCRIPCION", QStringLiteral("Otra"));
                el(g, "OTRA_DESCRIPCION", t(f, "Descripcion"));
            }
        });
    }
    for (const Fila& f : d.bloques[2]) {
        if (t(f, "C11").isEmpty())
            continue;
        llenar(f, 3);
        grupo(cc, "VIV_TIPO", "4", [&](N g) {
            if (!t(f, "Descripcion").isEmpty())
                el(g, "DESCRIPCION", t(f, "Descripcion"));
        });
    }
    pos = 0;
    for (const Fila& f : d.bloques[3]) {
        // Positions run 1..6 and then start again, counting skipped rows. Rows 1 to 3 of each six
        // are lighting and rows 4 to 6 are power; the 8th row has position 2 and so is lighting.
        pos = pos % 6 + 1;
        if (t(f, "C11").isEmpty())
            continue;
        llenar(f, 4);
        const QString desc = t(f, "Descripcion");
        if (pos <= 3) {
            grupo(cc, "ALUMBRADO", "5", [&](N g) {
                if (!desc.isEmpty())
                    el(g, "DESCRIPCION", desc);
            });
        } else {
            grupo(cc, "FUERZA", "6", [&](N g) {
                // Only the exact text Ascensor is filed as its own description; anything else is
                // filed as Otra with the text.
                if (desc == QLatin1String("Ascensor")) {
                    el(g, "DESCRIPCION", desc);
                } else {
                    el(g, "DESCRIPCION", QStringLiteral("Otra"));
                    el(g, "OTRA_DESCRIPCION", desc);
                }
            });
        }
    }
}

void Constructor::memoria(N padre)
{
    N m = el(padre, "MEMORIA");
    // The memory carries its own schema reference, as the root does.
    atributosEsquema(m, "memoria.xsd");
    // The holder, voltage, type and installer elements are written again here by the same methods
    // the certificate uses.
    titular(m);
    tension(m);
    N mp = el(m, "MEMORIA_POR");
    const QString motivo = t(mem, "MemoPor").left(2);
    el(mp, "MOTIVO", motivo);
    // OTRA_DESC holds the other description only for reason OD; otherwise it holds a blank.
    el(mp, "OTRA_DESC", motivo == QLatin1String("OD") ? p(mem, "OtraMemoPor", 30) : kBlanco);
    tipo(m);
    datosTecnicos(m);
    cargasIndustriales(m);
    cargasViviendas(m);
    cargasOficinas(m);
    instalador(m);
    // These slots are set before cuadro, which clears only slots 0..10, so every D, E or F circuit
    // can read them.
    circuito[11] = p(mem, "Abrev1", 100);
    circuito[12] = p(mem, "Abrev2", 100);
    circuito[13] = p(mem, "Abrev3", 100);
    cuadro(m);
    el(m, "MEMORIA_DESCRIPTIVA", t(mem, "MemoriaDescriptiva"));
    const QVariant gif = mem.valor(QStringLiteral("CircuitoGIF"));
    if (!gif.isNull()) {
        // The encoder is built once and reused; it holds only its alphabet.
        static const Base64 codificador;
        el(m, "ESQUEMA_UNIFILAR", codificador.EncodeByteArray(gif.toByteArray()));
    }
}

DocumentoTramitacion Constructor::construir()
{
    DocumentoTramitacion r;
    N raiz = xmlNewNode(nullptr, X("EXPEDIENTES"));
    xmlDocSetRootElement(doc, raiz);
    atributosEsquema(raiz, "expedientes.xsd");
    N exp = el(raiz, "EXPEDIENTE");
    certificado(exp);
    // The memory is added only when the caller has set requiereMemoria.
    if (d.requiereMemoria)
        memoria(exp);
    // A missing circuit description takes precedence over an invalid character. In either case
    // nothing is serialised and xml stays empty.
    if (faltaDescripcion) {
        r.resultado = ResultadoDocumento::FaltaDescripcion;
        return r;
    }
    if (!malo.isEmpty()) {
        r.resultado = ResultadoDocumento::CaracterNoValido;
        r.motivo = malo;
        return r;
    }
    // Every step of the serialiser is checked: a document cut short in
    // memory must never reach the file that is filed.
    xmlBufferPtr buf = xmlBufferCreate();
    // XML_SAVE_NO_DECL leaves out the XML declaration, so the output starts with the EXPEDIENTES
    // element.
    xmlSaveCtxtPtr ctx = buf ? xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_NO_DECL) : nullptr;
    bool escrito = ctx != nullptr;
    if (ctx) {
        escrito = xmlSaveDoc(ctx, doc) >= 0;
        // xmlSaveClose runs even when saving failed, so the context is always released; a failure
        // in either step marks the write as failed.
        escrito = xmlSaveClose(ctx) >= 0 && escrito;
    }
    // An empty buffer also counts as a failure. The bytes are copied into r.xml before the buffer
    // is freed.
    if (escrito && xmlBufferContent(buf) && xmlBufferLength(buf) > 0)
        r.xml = QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    else
        escrito = false;
    if (buf)
        xmlBufferFree(buf);
    if (!escrito) {
        r.resultado = ResultadoDocumento::NoSerializado;
        r.motivo = QCoreApplication::translate(
            "DocumentoXML", "No se ha podido componer el documento XML de tramitación en "
                            "memoria (falta de memoria o error de la biblioteca XML). Cierre "
                            "otros programas y vuelva a intentarlo.");
        r.xml.clear();
        return r;
    }
    // The serialiser ends the document with a line break; the text sent is
    // the tree alone.
    while (r.xml.endsWith('\n'))
        r.xml.chop(1);
    return r;
}

} // namespace

DocumentoTramitacion ConstruirDocumento(const DatosTramitacion& datos)
{
    // The Constructor frees its document on return; the result holds its own copy of the bytes.
    Constructor c(datos);
    return c.construir();
}
