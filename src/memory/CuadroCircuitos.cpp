/*
 * Describes and maintains an installation's circuit table: four blocks of rows, each Fila holding
 * 14 cell texts. Block 2 holds the individual branch lines and block 4 the common services. Layout
 * helpers (headers, titles, editors, length limits, which cells may be edited) serve the grid
 * screen. filasIniciales, filaNueva, anadirFila and borrarFila keep each block's fixed first rows
 * in place, while alSalirColumna and recalcularTodos send rows through Calculos::calcularFila and
 * force the DERIND type for block 2. mover and moverCargas give the keyboard path through the
 * grids. leerBloque, leerBloques and combinarCargados bring stored cuadroresumen rows back into
 * this shape, and GuardaResumen writes every block back with its page and its drop in volts.
 */
#include "memory/CuadroCircuitos.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "core/Numeros.h"
#include "data/Conectar.h"
#include "data/ErrorBT.h"

namespace CuadroCircuitos {

namespace {

// The two type texts that Calculos matches to the lighting and power factors. Block 4 rows get one
// of them according to their position.
const QString kAlumbrado = QStringLiteral("ALUMBRADO");
const QString kFuerza = QStringLiteral("FUERZA");

// A row with only its name and type set; every other cell starts empty.
Fila filaCon(const QString& nombre, const QString& tipo = QString())
{
    Fila f;
    f[ColNombre] = nombre;
    f[ColTipo] = tipo;
    return f;
}

} // namespace

// Returns the untranslated source texts, trailing spaces included, so they also serve as
// translation keys. Block 2 shows "I " over the type column because its type is not chosen per
// row.
QStringList cabeceras(int bloque)
{
    static const char* const textos[] = {QT_TRANSLATE_NOOP("CuadroCircuitos", "Circuitos"),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "Alumb./Fuer. "),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "Mon/Tri"),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "Potenc. "),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "Tensión "),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "Intensid."),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "NºCond. "),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "Sección "),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", " Aislamiento "),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "Tipo inst. "),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "I.M.A. "),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "C/C PIA "),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "Longitud "),
                                         QT_TRANSLATE_NOOP("CuadroCircuitos", "C. Tensión")};
    QStringList c;
    for (const char* t : textos)
        c << QString::fromUtf8(t);
    if (bloque == 2)
        c[ColTipo] = QStringLiteral("I ");
    return c;
}

// Each header is looked up exactly as it stands, so cabeceras and the translation catalogue must
// hold the same texts, spaces included. A text with no translation comes back unchanged.
QStringList cabecerasTraducidas(int bloque)
{
    QStringList c = cabeceras(bloque);
    for (QString& t : c)
        t = QCoreApplication::translate("CuadroCircuitos", t.toUtf8().constData());
    return c;
}

// Any block number other than 1, 2 or 3 gets the common-services title.
QString tituloBloque(int bloque)
{
    switch (bloque) {
    case 1:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("CuadroCircuitos", "Instalaciones"));
    case 2:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("CuadroCircuitos", "Derivaciones Individuales"));
    case 3:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("CuadroCircuitos", "Viviendas Tipo"));
    default:
        return QString::fromUtf8(QT_TRANSLATE_NOOP("CuadroCircuitos", "Servicios Comunes"));
    }
}

QString tituloBloqueTraducido(int bloque)
{
    return QCoreApplication::translate("CuadroCircuitos", tituloBloque(bloque).toUtf8().constData());
}

// Intensity and drop are computed by calcularFila, so they get no editor, and celdaEditable
// refuses them for that reason.
Editor editorColumna(int columna)
{
    switch (columna) {
    case ColIntensidad:
    case ColCaida:
        return Editor::Ninguno;
    case ColTipo:
        return Editor::ListaTipo;
    case ColFases:
        return Editor::ListaFases;
    case ColSeccion:
        return Editor::ListaSeccion;
    default:
        return Editor::Texto;
    }
}

// Removes the phase section from the leading "<n>x<section>" of a formula, keeping the count and
// the x, then drops every space. "3x150+1x95" becomes "3x+1x95" and "4 x 50 Al" becomes "4xAl".
// Only the first group changes because the pattern is anchored at the start.
QString formulaCorta(const QString& formula)
{
    static const QRegularExpression fase(QStringLiteral("^(\\s*\\d+\\s*[xX×])\\s*\\d+(?:[.,]\\d+)?"));
    QString corta = formula;
    return corta.replace(fase, QStringLiteral("\\1")).remove(QLatin1Char(' '));
}

// The short form is offered only when it differs from the formula and fits in maximo characters.
// Otherwise the message just asks for a shorter form.
QString avisoFormulaLarga(const QString& formula, int maximo)
{
    QString m = QCoreApplication::translate("CuadroCircuitos",
                                            "La fórmula de los conductores \"%1\" tiene %2 caracteres y "
                                            "la casilla admite %3: no se ha añadido el resto.")
                    .arg(formula, QString::number(formula.size()), QString::number(maximo));
    const QString corta = formulaCorta(formula);
    if (corta != formula && corta.size() <= maximo)
        m += QCoreApplication::translate("CuadroCircuitos",
                                         "\nEscriba la sección de fase en la columna Sección y aquí "
                                         "la forma corta \"%1\".")
                 .arg(corta);
    else
        m +=
            QCoreApplication::translate("CuadroCircuitos", "\nEscriba una forma de %1 caracteres como mucho.")
                .arg(maximo);
    return m;
}

// Maximum lengths, in characters, of the typed columns; every other column returns 0.
int longitudMaxima(int columna)
{
    switch (columna) {
    case ColNombre:
        return 15;
    case ColPotencia:
        return 7;
    case ColTension:
    case ColIMA:
    case ColPIA:
    case ColLongitud:
        return 4;
    case ColConductores:
        return 10;
    case ColAislamiento:
        return 8;
    default:
        return 0;
    }
}

bool soloDigitos(int columna)
{
    return columna == ColPotencia || columna == ColTension || columna == ColIMA || columna == ColPIA ||
           columna == ColLongitud;
}

// Blocks 1 and 2 fix the names of their first two rows. Block 4 fixes its first four rows and any
// later row named Portal, Garaje, Escaleras or Ascensor. Block 3 leaves every name free.
bool nombreEditable(int bloque, int fila, const QString& nombre)
{
    switch (bloque) {
    case 1:
    case 2:
        return fila > 2;
    case 4: {
        if (fila <= 4)
            return false;
        static const QStringList fijos = {QStringLiteral("Portal"), QStringLiteral("Garaje"),
                                          QStringLiteral("Escaleras"), QStringLiteral("Ascensor")};
        return !fijos.contains(nombre);
    }
    default:
        return true;
    }
}

bool celdaEditable(int bloque, int fila, int columna, const QString& nombre)
{
    if (columna < 0 || columna > ColCaida || editorColumna(columna) == Editor::Ninguno)
        return false;
    if (columna == ColNombre)
        return nombreEditable(bloque, fila, nombre);
    // Only blocks 1 and 3 choose a type per row. Block 2 is always computed as DERIND, and block 4
    // takes its type from the row's position.
    if (columna == ColTipo)
        return bloque == 1 || bloque == 3;
    return true;
}

// The first three rows of each page are lighting and the rest are power. This is the same rule
// filaNueva uses, which keeps combinarCargados in step with newly added rows.
QString tipoServicios(int fila)
{
    const int r = fila % kFilasPorPagina;
    return (r >= 1 && r <= 3) ? kAlumbrado : kFuerza;
}

int columnaSalto(int bloque)
{
    // Blocks 1 and 4 have the same columns: after the length, the next row.
    switch (bloque) {
    case 1:
    case 4:
        // mover moves to the next row once the cursor stands past this column: past column 11 in
        // blocks 1 and 4, past column 12 in the others.
        return 11;
    default:
        return 12;
    }
}

// Builds one page of rows. Blocks 1 and 2 name their first two rows, block 4 fills the page
// through filaNueva and renames row 4 Ascensor (its FUERZA type is kept), and block 3 starts
// entirely empty.
QVector<Fila> filasIniciales(int bloque)
{
    QVector<Fila> filas(kFilasPorPagina);
    switch (bloque) {
    case 1:
        filas[0] = filaCon(QStringLiteral("Circuito 1"));
        filas[1] = filaCon(QStringLiteral("Circuito 2"));
        break;
    case 2:
        filas[0] = filaCon(QStringLiteral("A Servicios Generales"));
        filas[1] = filaCon(QStringLiteral("A Planta"));
        break;
    case 4:
        for (int r = 1; r <= kFilasPorPagina; ++r)
            filas[r - 1] = filaNueva(4, r);
        filas[3][ColNombre] = QStringLiteral("Ascensor");
        break;
    default:
        break;
    }
    return filas;
}

// fila is 1-based and taken modulo the page size, so block 4 repeats Portal, Escaleras and Garaje
// at the top of every new page. Other blocks add a blank row.
Fila filaNueva(int bloque, int fila)
{
    if (bloque != 4)
        return Fila{};
    switch (fila % kFilasPorPagina) {
    case 1:
        return filaCon(QStringLiteral("Portal"), kAlumbrado);
    case 2:
        return filaCon(QStringLiteral("Escaleras"), kAlumbrado);
    case 3:
        return filaCon(QStringLiteral("Garaje"), kAlumbrado);
    default:
        return filaCon(QString(), kFuerza);
    }
}

bool anadirFila(int bloque, QVector<Fila>& filas)
{
    // At the cap, filas is left unchanged and the function returns false.
    if (filas.size() >= kMaxCircuitos)
        return false;
    // Passing the next 1-based row number keeps block 4's per-page pattern going.
    filas.append(filaNueva(bloque, static_cast<int>(filas.size()) + 1));
    return true;
}

void borrarFila(QVector<Fila>& filas, int fila)
{
    if (fila < 1 || fila > filas.size())
        return;
    // Rows on the first page are blanked rather than removed, so the page keeps its full size and
    // later rows keep their numbers. The blank row has no name or type, even in block 4. Rows
    // beyond the first page are removed, and the ones after them move up by one.
    if (fila <= kFilasPorPagina)
        filas[fila - 1] = Fila{};
    else
        filas.removeAt(fila - 1);
}

// Gives the 1-based page of a 1-based row: rows 1 to kFilasPorPagina are page 1, the next row
// starts page 2.
int pagina(int fila)
{
    return 1 + (fila - 1) / kFilasPorPagina;
}

// Drop in volts = drop % × voltage / 100, so 2.5 % at 230 V gives 5.75 before formatting. The
// result is empty when either cell is empty or the drop is not a number.
QString caidaVoltios(const Fila& fila)
{
    if (fila[ColCaida].isEmpty() || fila[ColTension].isEmpty())
        return {};
    const std::optional<double> caida = Numeros::leerDecimal(fila[ColCaida]);
    if (!caida)
        return {};
    return Numeros::formatear(*caida * Numeros::Val(fila[ColTension]) / 100.0, QStringLiteral("#0.00"));
}

QString tipoCalculo(int bloque, const Fila& fila)
{
    return bloque == 2 ? QStringLiteral("DERIND") : fila[ColTipo];
}

void recalcularFila(int bloque, Fila& fila, const Calculos::FactoresPotencia& factores)
{
    // Block 2 rows are always computed as individual branch lines, whatever their type cell holds.
    if (bloque == 2)
        Calculos::calcularFila(fila, factores, QStringLiteral("DERIND"));
    else
        Calculos::calcularFila(fila, factores);
}

void alSalirColumna(int bloque, Fila& fila, int columna, const Calculos::FactoresPotencia& factores)
{
    // Leaving the type, phases, power or voltage column updates the intensity.
    const bool intensidad = columna >= ColTipo && columna <= ColTension;
    // The drop needs a section, so without one the drop cell is left as it is.
    const bool caida = !fila[ColSeccion].isEmpty() &&
                       (columna == ColFases || columna == ColPotencia || columna == ColTension ||
                        columna == ColSeccion || columna == ColLongitud);
    if (!intensidad && !caida)
        return;
    // Works on a copy and takes back only the cells that depend on the column just left. Leaving
    // the length column, for example, never rewrites the intensity.
    Fila calculada = fila;
    recalcularFila(bloque, calculada, factores);
    if (intensidad)
        fila[ColIntensidad] = calculada[ColIntensidad];
    if (caida)
        fila[ColCaida] = calculada[ColCaida];
}

void recalcularTodos(Bloques& bloques, const Calculos::FactoresPotencia& factores)
{
    // Uses the same block order as Calculos::recalcularCircuitos: 1, 2, 4, 3.
    for (int bloque : {1, 2, 4, 3}) {
        for (Fila& f : bloques[bloque - 1]) {
            // A row with nothing to compute from keeps its empty cells.
            if (f[ColPotencia].isEmpty() && f[ColTension].isEmpty())
                continue;
            recalcularFila(bloque, f, factores);
        }
    }
}

// nullopt means the cursor stays where it is. Right and Enter wrap to column 0 of the next row
// once past columnaSalto; in block 1, for example, they go from column 12 of row 3 to column 0 of
// row 4. On the last row they run on to ColCaida and stop there.
std::optional<Posicion> mover(int bloque, Posicion desde, Tecla tecla, int ultimaFila)
{
    Posicion p = desde;
    switch (tecla) {
    case Tecla::Izquierda:
        if (p.columna == 0)
            return std::nullopt;
        --p.columna;
        return p;
    case Tecla::Derecha:
    case Tecla::Intro:
        if (p.columna > columnaSalto(bloque) && p.fila < ultimaFila) {
            ++p.fila;
            p.columna = 0;
            return p;
        }
        if (p.columna >= ColCaida)
            return std::nullopt;
        ++p.columna;
        return p;
    case Tecla::Arriba:
        if (p.fila <= 1)
            return std::nullopt;
        --p.fila;
        return p;
    case Tecla::Abajo:
        if (p.fila >= ultimaFila)
            return std::nullopt;
        ++p.fila;
        return p;
    }
    return std::nullopt;
}

// The load grid has columns 0 to 3 and rows 1 to 9. Right or Enter on column 3 moves to the next
// row, and stops on row 9.
std::optional<Posicion> moverCargas(Posicion desde, Tecla tecla)
{
    Posicion p = desde;
    switch (tecla) {
    case Tecla::Izquierda:
        if (p.columna == 0)
            return std::nullopt;
        --p.columna;
        return p;
    case Tecla::Derecha:
    case Tecla::Intro:
        if (p.columna >= 3) {
            if (p.fila >= 9)
                return std::nullopt;
            ++p.fila;
            p.columna = 0;
            return p;
        }
        ++p.columna;
        return p;
    case Tecla::Arriba:
        if (p.fila <= 1)
            return std::nullopt;
        --p.fila;
        return p;
    case Tecla::Abajo:
        if (p.fila >= 9)
            return std::nullopt;
        ++p.fila;
        return p;
    }
    return std::nullopt;
}

QVector<Fila> combinarCargados(int bloque, const QVector<Fila>& guardadas)
{
    // With no stored rows, the result is a fresh block with its fixed rows.
    if (guardadas.isEmpty())
        return filasIniciales(bloque);
    QVector<Fila> filas;
    switch (bloque) {
    case 1:
    case 2: {
        // The first two rows keep their fixed names and take the other 13 cells from storage. If
        // only one row was stored, the second row stays as first built.
        const QVector<Fila> iniciales = filasIniciales(bloque);
        filas = {iniciales[0], iniciales[1]};
        for (int i = 0; i < guardadas.size(); ++i) {
            if (i < 2) {
                for (int c = 1; c < 14; ++c)
                    filas[i][c] = guardadas[i][c];
            } else {
                filas.append(guardadas[i]);
            }
        }
        break;
    }
    case 4: {
        // Starts from Portal, Escaleras, Garaje and Ascensor. Stored rows after the fourth bring
        // only their name, and every row then gets its type from its position and cells 2 to 13
        // from storage. A stored name on any of the first four rows is therefore ignored.
        filas = filasIniciales(4).mid(0, 4);
        for (int i = 0; i < guardadas.size(); ++i) {
            if (i >= 4) {
                Fila f;
                f[ColNombre] = guardadas[i][ColNombre];
                filas.append(f);
            }
            Fila& destino = filas[i];
            destino[ColTipo] = tipoServicios(i + 1);
            for (int c = 2; c < 14; ++c)
                destino[c] = guardadas[i][c];
        }
        break;
    }
    default:
        filas = guardadas;
        break;
    }
    // Stored rows beyond the cap are cut off from the end.
    if (filas.size() > kMaxCircuitos)
        filas.resize(kMaxCircuitos);
    return filas;
}

// Cells 0 to 13 come from record columns 4 to 17, in idNumero order. A query failure is logged
// under procedimiento at step 10 and leaves filas empty.
bool leerBloque(Conexion& conexion, int id, int bloque, QVector<Fila>* filas, const QString& procedimiento)
{
    filas->clear();
    Registros r;
    if (!conectar(conexion, r,
                  QStringLiteral("select * from cuadroresumen where idinstalacion=? And Bloque=? "
                                 "Order by idNumero"),
                  false, {id, bloque})) {
        RegistrarError({-1, r.ultimoError()}, QString(), QStringLiteral("frmInstalaciones"), procedimiento,
                       10, false);
        return false;
    }
    for (; !r.eof(); r.MoveNext()) {
        Fila f;
        for (int c = 0; c < 14; ++c)
            f[c] = r.texto(4 + c);
        filas->append(f);
    }
    return true;
}

// Reads all four blocks in one query. Each record goes to the block its Bloque column names, and
// that column is found by name, so the cell ordinals stay those of leerBloque.
bool leerBloques(Conexion& conexion, int id, Bloques* bloques, const QString& procedimiento)
{
    *bloques = Bloques();
    Registros r;
    if (!conectar(
            conexion, r,
            QStringLiteral("select * from cuadroresumen where idinstalacion=? And Bloque between 1 and 4 "
                           "Order by Bloque, idNumero"),
            false, {id})) {
        RegistrarError({-1, r.ultimoError()}, QString(), QStringLiteral("frmInstalaciones"), procedimiento,
                       10, false);
        return false;
    }
    const int columnaBloque = r.ordinal(QStringLiteral("Bloque"));
    for (; !r.eof(); r.MoveNext()) {
        Fila f;
        for (int c = 0; c < 14; ++c)
            f[c] = r.texto(4 + c);
        (*bloques)[r.campo(columnaBloque).toInt() - 1].append(f);
    }
    return true;
}

bool GuardaResumen(Conexion& conexion, int id, const Bloques& bloques, QString* error)
{
    // The rows of every block replace the stored ones in one step.
    const QStringList columnas = {QStringLiteral("idInstalacion"),
                                  QStringLiteral("Bloque"),
                                  QStringLiteral("Pagina"),
                                  QStringLiteral("Descripcion"),
                                  QStringLiteral("AlumFuer"),
                                  QStringLiteral("MonTri"),
                                  QStringLiteral("c1"),
                                  QStringLiteral("c2"),
                                  QStringLiteral("c3"),
                                  QStringLiteral("c4"),
                                  QStringLiteral("c5"),
                                  QStringLiteral("c6"),
                                  QStringLiteral("c7"),
                                  QStringLiteral("c8"),
                                  QStringLiteral("c9"),
                                  QStringLiteral("c10"),
                                  QStringLiteral("C11"),
                                  QStringLiteral("C12")};
    // Each row holds the id, block and page, then the 14 cells and the drop in volts, matching the
    // 18 column names above. An empty drop in volts is stored as null.
    QVector<QVariantList> filas;
    for (int bloque = 1; bloque <= 4; ++bloque) {
        const QVector<Fila>& delBloque = bloques[bloque - 1];
        for (int r = 1; r <= delBloque.size(); ++r) {
            const Fila& f = delBloque[r - 1];
            QVariantList valores = {id, bloque, pagina(r)};
            for (const QString& celda : f)
                valores << celda;
            const QString voltios = caidaVoltios(f);
            valores << (voltios.isEmpty() ? QVariant() : QVariant(voltios));
            filas << valores;
        }
    }
    return reemplazarFilas(conexion, QStringLiteral("CuadroResumen"), QStringLiteral("idInstalacion"), id,
                           columnas, filas, 110, error);
}

} // namespace CuadroCircuitos
