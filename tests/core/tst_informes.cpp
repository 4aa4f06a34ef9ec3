// The printed documents: the template language, the memory-template choice,
// every document filled and blank found in the PDF's text, hostile and long
// text, the command line, and the commands of the main window.

#include "Entorno.h"
#include "LimiteTamano.h"

#include "core/Ayuda.h"
#include "core/IdiomaDocumento.h"
#include "core/ImpresionQt.h"
#include "core/Informes.h"
#include "core/Module1.h"
#include "core/Plantillas.h"
#include "core/frmAyuda.h"
#include "core/mdiBT.h"
#include "data/Ajustes.h"
#include "data/BaseDatos.h"
#include "data/Conectar.h"
#include "data/Dialecto.h"
#include "installation/ComprobarDatos.h"
#include "installation/IntercambioInstalacion.h"
#include "memory/AnexoCalculos.h"
#include "memory/Memoria.h"
#include "memory/RelacionMateriales.h"
#include "update/ConecInet.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

namespace {

// The text of a PDF (pdftotext), lines joined with blanks.
QString textoPdf(const QString& archivo)
{
    // Runs pdftotext with -layout and "-" as the output, so the text arrives on standard output
    // instead of in a file beside the PDF. simplified() then turns every run of blanks, newlines
    // and form feeds into one space, so a search for a phrase matches however many spaces the
    // layout put between columns or at line ends.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
    // A timeout of 30 s, or a tool that never started, gives an empty string, so each later
    // contains() check fails with its own message instead of the test hanging.
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// The page count as pdfinfo reports it, read from its "Pages:" line; for example "Pages:
// 3" gives 3. When nothing matches (unreadable file, no tool), the result is 0.
int paginasPdf(const QString& archivo)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {archivo});
    p.waitForFinished(30000);
    const QString t = QString::fromUtf8(p.readAllStandardOutput());
    // \s+ absorbs the padding pdfinfo puts between the key and the value, and (\d+) captures only
    // the digits.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(t);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Runs one statement with bound parameters on the program's own connection. On failure it writes
// the statement and the driver's error as a warning and returns false. Callers that wrap it in
// QVERIFY stop the test; the data builders below ignore the result, so the warning is the only
// trace of a failed step.
bool sql(const QString& s, const QVariantList& params = {})
{
    QString error;
    const bool ok = ejecutarSql(Module1::ConexionBD(), s, params, &error);
    if (!ok)
        qWarning("%s: %s", qPrintable(s), qPrintable(error));
    return ok;
}

// The shipped demonstration, a firm, an installer and hostile text.
int instalacionRealista()
{
    // The id starts at 0 so that, when instalarDemo leaves it unset, callers that check id > 0
    // fail at once instead of printing a document for a missing installation.
    int id = 0;
    QString error;
    // Only a warning here: the following updates still run and the returned id reveals the
    // failure.
    if (!Ayuda::instalarDemo(Module1::ConexionBD(), &id, &error))
        qWarning("%s", qPrintable(error));
    // No WHERE clause, so every firm row gets this name and number; the documents print them as
    // the installer firm.
    sql(QStringLiteral("UPDATE Empresa SET Nombre=?, NumeroEmpresa=?"),
        {QStringLiteral("ELECTRICIDAD ZUBIA S.L."), QStringLiteral("48/EIBT/0012")});
    // An accented, apostrophed name, inserted as active (-1), to check that quotes and non-ASCII
    // letters pass through the templates and the PDF intact.
    sql(QStringLiteral(
            "INSERT INTO Empleados (Nombre, numCarne, Telefono, Nif, CatEspec) VALUES (?,?,?,?,-1)"),
        {QStringLiteral("IÑAKI O'NEILL ÁLVAREZ"), QStringLiteral("48/CCBT/1234"), QStringLiteral("944000111"),
         QStringLiteral("12345678Z")});
    // The highest idempleado is taken to be the row just inserted; that id becomes the
    // installation's installer below.
    const int instalador = valorSql(QStringLiteral("SELECT max(idempleado) FROM Empleados")).toInt();
    // Quotes, angle brackets and an ampersand in the owner's surname check HTML escaping: the PDF
    // must show them literally, as the documents test expects.
    sql(QStringLiteral("UPDATE Instalaciones SET Instalador=?, Apellido1=? WHERE idInstalacion=?"),
        {instalador, QStringLiteral("\"LA <CASA> & CÍA\""), id});
    return id;
}

// Chooses the template with plantillaDe, then fills and writes it as a PDF. Any choice other than
// Elegida copies its error and returns false with *plantilla untouched. The && means no PDF is
// written when preparar fails, and *error then holds that failure's reason.
bool escribir(Informes::Documento d, int id, const QString& archivo, QString* plantilla, QString* error,
              IdiomaDocumento::Idioma idioma = IdiomaDocumento::Idioma::Castellano)
{
    // An id of 0 asks for the blank form; the choice may still depend on the installation's
    // circuits and diagram.
    const Informes::EleccionMemoria e = Informes::plantillaDe(Module1::ConexionBD(), d, id);
    if (e.resultado != Informes::EleccionMemoria::Elegida) {
        *error = e.error;
        return false;
    }
    *plantilla = e.plantilla;
    Informes::Informe informe;
    return informe.preparar(Module1::ConexionBD(), e.plantilla, id, error, idioma) &&
           informe.escribirPdf(archivo, error);
}

// What a document prints first for a label: the Spanish, or (Basque and
// bilingual) its Basque.
QString rotulo(IdiomaDocumento::Idioma idioma, const QString& castellano)
{
    // Spanish returns the label unchanged; both other languages look up its Basque, so bilingual
    // checks search for the part that prints first.
    return idioma == IdiomaDocumento::Idioma::Castellano ? castellano : IdiomaDocumento::euskera(castellano);
}

// A template as it was shipped before its labels were marked: every
// {{@Texto}} back to its Spanish text, [Campo] back to {{Campo}}.
QString sinMarcas(const QString& plantilla)
{
    // Rebuilds the unmarked form of a template. For example "{{@Hoja [NumPagina]}}" becomes "Hoja
    // {{NumPagina}}", "{{@Localidad|bajo}}" becomes "Localidad", and "{{@Instalación nº
    // [m|miles]}}" becomes "Instalación nº {{m|miles}}". Text between marks is copied unchanged,
    // tracked by pos.
    QString t = plantilla;
    // Static, so each expression is compiled once across all calls. The lazy (.*?) stops at the
    // first "}}" or at an optional "|bajo" or "|bajo:word" suffix, which is dropped.
    static const QRegularExpression marca(QStringLiteral("\\{\\{@(.*?)(\\|bajo(:\\w+)?)?\\}\\}"));
    // Only fields written in square brackets inside a label are turned back into {{...}}; an
    // optional "|miles" suffix is kept with the name.
    static const QRegularExpression campo(QStringLiteral("\\[([A-Za-z0-9_.]+(\\|miles)?)\\]"));
    QString out;
    int pos = 0;
    // Each match appends the text since the previous match, then the rewritten label; pos then
    // moves past the whole mark.
    for (auto it = marca.globalMatch(t); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += t.mid(pos, m.capturedStart() - pos);
        // trimmed() drops blanks around the label, and replace() works on this copy, leaving the
        // original template untouched.
        out += QString(m.captured(1).trimmed()).replace(campo, QStringLiteral("{{\\1}}"));
        pos = m.capturedEnd();
    }
    // The text after the last mark, or the whole template when there is none.
    return out + t.mid(pos);
}

// The pages of a PDF as pdftotext gives them (with -layout: one printed
// line a line), one entry a page.
QStringList paginasTexto(const QString& archivo, bool disposicion)
{
    // Without -layout pdftotext prints text in reading order, which the memory checks use to find
    // headings; with it, each printed line stays one line, which the unbroken-code checks need.
    QProcess p;
    QStringList args;
    if (disposicion)
        args << QStringLiteral("-layout");
    p.start(QStringLiteral("pdftotext"), args << archivo << QStringLiteral("-"));
    if (!p.waitForFinished(30000))
        return {};
    // pdftotext ends every page with a form feed, so splitting "a\fb\f" gives ["a", "b", ""] and
    // the empty last piece is removed, leaving one entry per page. A timeout gives an empty list.
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

// A text of exactly n characters of words that ends in its own mark, so
// that a cut text is seen: "WWWW WWWW ... M07".
QString textoLargo(int n, int marca, QChar letra = QLatin1Char('W'))
{
    // The mark is "M" and the number padded to two digits: marca 7 gives "M07". For n = 21 the
    // loop builds 24 characters of "WWWWWWW " words, left(21 - 3 - 1 = 17) keeps "WWWWWWW WWWWWWW
    // W", and the blank and the mark bring it to 21. For n of 4 or less only the mark is returned.
    const QString fin = QStringLiteral("M%1").arg(marca, 2, 10, QLatin1Char('0'));
    QString t;
    while (t.size() < n)
        t += QString(7, letra) + QLatin1Char(' ');
    t = t.left(std::max(0, n - int(fin.size()) - 1)).trimmed();
    return (t.isEmpty() ? QString() : t + QLatin1Char(' ')) + fin;
}

// Matches the declared column type without regard to case, so "TEXT", "VARCHAR(50)" or "char(10)"
// count; numeric and binary columns are skipped by the loops below.
bool esTexto(const Dialecto::Columna& c)
{
    return c.tipo.contains(QLatin1String("TEXT"), Qt::CaseInsensitive) ||
           c.tipo.contains(QLatin1String("CHAR"), Qt::CaseInsensitive);
}

// Every box of the installation at its longest: the texts at their limits
// in words of capital W (the widest letter), the figures at their number of
// digits, the codes at their widest forms, three pages of circuits in every
// block. Returns the marks of the long texts that must be printed whole.
QStringList alLimite(int id)
{
    // marca numbers the long texts in the order they are made, and marcas collects the last word
    // of each (its mark, for example "M01"), which the printed text must contain if the text was
    // not cut.
    QStringList marcas;
    int marca = 0;
    const auto largo = [&](int n) {
        // section(' ', -1) is the text after the last blank, which textoLargo makes the mark
        // itself.
        const QString t = textoLargo(n, ++marca);
        marcas << t.section(QLatin1Char(' '), -1);
        return t;
    };
    // Installation boxes: box n is column n (40-46: n + 17).
    const auto columnas = Dialecto::columnas(Module1::ConexionBD(), QStringLiteral("Instalaciones"));
    // A box is skipped when it has no length limit, when the table's columns could not be read,
    // when its column lies beyond the table, or when the column is not a text column. Box 40, for
    // example, goes to column 57.
    for (int caja = 1; caja <= 46; ++caja) {
        const int m = FiltrosInstalacion::longitudMaxima(caja);
        const int col = caja <= 39 ? caja : caja + 17;
        if (m <= 0 || !columnas || col >= columnas->size() || !esTexto(columnas->at(col)))
            continue;
        // A box takes letters when its filter leaves a lone "W" in place; a box that strips it is
        // numeric and is filled with eights.
        const bool letras = !FiltrosInstalacion::filtrarTexto(caja, QStringLiteral("W")).isEmpty();
        // Only letter boxes of at least 8 characters get marked words; shorter or numeric boxes
        // are filled flat, so a numeric box of 5 gets "88888" and a letter box of 5 gets "WWWWW".
        const QString v =
            letras && m >= 8 ? largo(m) : QString(m, letras ? QLatin1Char('W') : QLatin1Char('8'));
        // The column name is spliced into the statement with arg(); the value and the id are
        // bound.
        sql(QStringLiteral("UPDATE Instalaciones SET %1=? WHERE idInstalacion=?")
                .arg(columnas->at(col).nombre),
            {v, id});
    }
    // Set after the loop so these three columns end with these values whatever the loop wrote to
    // them; the code is in its widest form for the unbroken-code check.
    sql(QStringLiteral("UPDATE Instalaciones SET CUPS=?, Proyecto=-1, Adjunto=-1 WHERE idInstalacion=?"),
        {QStringLiteral("ES0021000012345678AB"), id});
    // Memory boxes: box n is column n.
    const auto colMemoria = Dialecto::columnas(Module1::ConexionBD(), QStringLiteral("Memoria"));
    // Stops at the end of the table or at box 94, whichever comes first, and not at all when the
    // columns could not be read.
    for (int caja = 1; colMemoria && caja < colMemoria->size() && caja <= 94; ++caja) {
        const int m = Memoria::longitudMaxima(caja);
        if (m <= 0 || !esTexto(colMemoria->at(caja)))
            continue;
        // Unlike the installation boxes, the memory boxes are asked directly whether a "W" is
        // allowed.
        const bool letras = Memoria::caracterPermitido(caja, QLatin1Char('W'));
        const QString v =
            letras && m >= 8 ? largo(m) : QString(m, letras ? QLatin1Char('W') : QLatin1Char('8'));
        sql(QStringLiteral("UPDATE Memoria SET %1=? WHERE idInstalacion=?").arg(colMemoria->at(caja).nombre),
            {v, id});
    }
    // Again every firm row; each largo() call takes the next mark, so these three add three more
    // marks to the list.
    sql(QStringLiteral("UPDATE Empresa SET Nombre=?, Apellido1=?, Apellido2=?, NumeroEmpresa=?"),
        {largo(44), largo(50), largo(50), QStringLiteral("48/EIBT/1234")});
    // The subquery finds the installer of this installation, so only that employee gets the long
    // name and e-mail.
    sql(QStringLiteral(
            "UPDATE Empleados SET Nombre=?, numCarne=?, Telefono=?, email=?, Nif=? WHERE idempleado="
            "(SELECT Instalador FROM Instalaciones WHERE idInstalacion=?)"),
        {largo(100), QStringLiteral("48/CCBT/1234"), QStringLiteral("944000111"), largo(100),
         QStringLiteral("12345678Z"), id});
    // A technician with a 15-digit number, linked below by taking the highest idtecnico as the one
    // just inserted.
    sql(QStringLiteral("INSERT INTO Tecnicos (Nombre, Titulacion, NumColegiado, Colegio) VALUES (?,?,?,?)"),
        {largo(100), largo(50), QStringLiteral("888888888888888"), largo(75)});
    sql(QStringLiteral(
            "UPDATE Memoria SET Tecnico=(SELECT max(idtecnico) FROM Tecnicos) WHERE idInstalacion=?"),
        {id});
    // Three pages of circuits in every block, each row at its widest.
    sql(QStringLiteral("DELETE FROM CuadroResumen WHERE idInstalacion=?"), {id});
    // Four blocks of 18 rows, 72 in all; Pagina is 1 + r/6, so rows 0-5 go to sheet 1, 6-11 to
    // sheet 2 and 12-17 to sheet 3, six rows per sheet. The memory check later counts 72 copies of
    // the cable code.
    for (int b = 1; b <= 4; ++b)
        for (int r = 0; r < 18; ++r)
            sql(QStringLiteral(
                    "INSERT INTO CuadroResumen (idInstalacion, Bloque, Pagina, Descripcion, AlumFuer, "
                    "MonTri, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, C11, C12) "
                    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {id, b, 1 + r / 6, QString(15, QLatin1Char('W')), QStringLiteral("ALUMBRADO"),
                 QStringLiteral("MONOFÁSICA"), QStringLiteral("8888888"), QStringLiteral("8888"),
                 QStringLiteral("8888,88"), QStringLiteral("3X150+1X95"), QStringLiteral("240"),
                 QStringLiteral("0,6/1 KV"), QStringLiteral("F"), QStringLiteral("8888"),
                 QStringLiteral("8888"), QStringLiteral("8888"), QStringLiteral("88,88"),
                 QStringLiteral("88,88")});
    // Only the marks of texts of at least 8 characters; the flat fills carry no mark.
    return marcas;
}

// The page (0-based) whose text contains t, -1 when none does.
int paginaCon(const QStringList& paginas, const QString& t)
{
    // Each page is simplified before the search, so a label wrapped over two lines or spaced by
    // layout is still found; the first matching page wins.
    for (int i = 0; i < paginas.size(); ++i)
        if (paginas[i].simplified().contains(t))
            return i;
    return -1;
}

// A plain white 400×200 PNG held in memory; the memory test later looks for these dimensions in
// pdfimages' list to prove the diagram was embedded.
QByteArray png()
{
    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

} // namespace

// The printing tests. Each slot that needs data opens its own Entorno, and several slots swap
// hooks (preview, printer dialog, URL opener, connection probe) that they set back to empty before
// returning.
class TestInformes : public QObject {
    Q_OBJECT
private slots:
    // Rows whose expected text begins with "!" must fail, and the error must contain the rest; the
    // other rows must succeed and match exactly.
    void plantillas_data()
    {
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QString>("esperado"); // "!" + text: an error containing it
        // The field holds an apostrophe, an ampersand, angle brackets and quotes; the expected
        // output shows which are escaped and that the apostrophe is left as it is.
        QTest::newRow("campo escapado") << "<p>{{a}}</p>"
                                        << "<p>O'Neill &amp; &lt;b&gt; &quot;x&quot;</p>";
        QTest::newRow("saltos de línea") << "{{multi}}"
                                         << "uno<br>dos";
        QTest::newRow("desconocido vacío") << "[{{nada}}]"
                                           << "[]";
        QTest::newRow("lista") << "{{#l}}<{{v}}{{a2}}>{{/l}}"
                               << "<1X><2X>";
        QTest::newRow("lista vacía e inversa") << "{{#vacia}}x{{/vacia}}{{^vacia}}sin{{/vacia}}"
                                               << "sin";
        QTest::newRow("campo como condición") << "{{#a2}}si{{/a2}}{{#nada}}no{{/nada}}"
                                              << "si";
        // A partial is fetched by name through the callback given to rellenar; "parte.html" holds
        // "{{a2}}", which fills with "X".
        QTest::newRow("parcial") << "({{>parte.html}})"
                                 << "(X)";
        QTest::newRow("sin cerrar") << "{{#l}}x"
                                    << "!no está cerrada";
        QTest::newRow("cierre suelto") << "x{{/l}}"
                                       << "!sin abrirse";
        // A partial name with a path is refused before the callback is asked, so no file outside
        // the template folder is read.
        QTest::newRow("parcial con ruta") << "{{>../schema.sql}}"
                                          << "!no válido";
        QTest::newRow("parcial que falta") << "{{>falta.html}}"
                                           << "!No se puede leer";
        QTest::newRow("parcial sin fin") << "{{>bucle.html}}"
                                         << "!sin fin";
    }
    // Builds one context: plain fields, a two-element list "l" and an empty list "vacia". In the
    // "lista" row each element has only "v", yet "{{a2}}" prints "X" in both, so a name missing
    // from a list element is found in the enclosing context: "<1X><2X>".
    void plantillas()
    {
        QFETCH(QString, plantilla);
        QFETCH(QString, esperado);
        Contexto d;
        d.campos.insert(QStringLiteral("a"), QStringLiteral("O'Neill & <b> \"x\""));
        d.campos.insert(QStringLiteral("a2"), QStringLiteral("X"));
        d.campos.insert(QStringLiteral("multi"), QStringLiteral("uno\r\ndos"));
        Contexto e1, e2;
        e1.campos.insert(QStringLiteral("v"), QStringLiteral("1"));
        e2.campos.insert(QStringLiteral("v"), QStringLiteral("2"));
        d.listas.insert(QStringLiteral("l"), {e1, e2});
        d.listas.insert(QStringLiteral("vacia"), {});
        // Returns false for any name it does not know, which rellenar reports as unreadable;
        // "bucle.html" includes itself, so only rellenar's own limit ends that row, with its "sin
        // fin" error.
        const auto parcial = [](const QString& n, QString* t) {
            if (n == QLatin1String("parte.html"))
                *t = QStringLiteral("{{a2}}");
            else if (n == QLatin1String("bucle.html"))
                *t = QStringLiteral("{{>bucle.html}}");
            else
                return false;
            return true;
        };
        QString out, error;
        // One call for every row; the error text is compared only in the failing rows.
        const bool ok = Plantillas::rellenar(plantilla, d, parcial, &out, &error);
        if (esperado.startsWith(QLatin1Char('!'))) {
            QVERIFY(!ok);
            QVERIFY2(error.contains(esperado.mid(1)), qPrintable(error));
        } else {
            QVERIFY2(ok, qPrintable(error));
            QCOMPARE(out, esperado);
        }
    }

    // The memory template follows the circuit rows in one block and whether a diagram is stored: 6
    // rows gives MT, 7 gives MT2, 13 gives MT3; with a diagram 2 gives MTC, 12 gives MT2C and 13
    // gives MT3C; no rows at all gives no memory.
    void eleccionMemoria_data()
    {
        QTest::addColumn<int>("circuitos"); // rows in one block (0: none)
        QTest::addColumn<bool>("esquema");
        QTest::addColumn<QString>("plantilla");
        QTest::newRow("una hoja") << 6 << false << "MT";
        QTest::newRow("dos hojas") << 7 << false << "MT2";
        QTest::newRow("tres hojas") << 13 << false << "MT3";
        QTest::newRow("una hoja con esquema") << 2 << true << "MTC";
        QTest::newRow("dos hojas con esquema") << 12 << true << "MT2C";
        QTest::newRow("13 circuitos con esquema") << 13 << true << "MT3C";
        QTest::newRow("sin circuitos") << 0 << false << "";
    }
    // Inserts an installation, its memory row and the given number of circuit rows in block 3,
    // then asks for the memory template.
    void eleccionMemoria()
    {
        QFETCH(int, circuitos);
        QFETCH(bool, esquema);
        QFETCH(QString, plantilla);
        Entorno e;
        QVERIFY(sql(QStringLiteral("INSERT INTO Instalaciones (NombreTitular) VALUES ('X')")));
        const int id = valorSql(QStringLiteral("SELECT max(idInstalacion) FROM Instalaciones")).toInt();
        // Without a diagram a null QByteArray is bound, so CircuitoJPG is NULL rather than an
        // empty picture.
        QVERIFY(sql(QStringLiteral("INSERT INTO Memoria (idInstalacion, CircuitoJPG) VALUES (?, ?)"),
                    {id, esquema ? QVariant(png()) : QVariant(QMetaType(QMetaType::QByteArray))}));
        // Rows go six to a sheet: row 7 gives Pagina 1 + 6/6 = 2, row 13 gives 3.
        for (int r = 1; r <= circuitos; ++r)
            QVERIFY(sql(
                QStringLiteral("INSERT INTO CuadroResumen (idInstalacion, Bloque, Pagina) VALUES (?, 3, ?)"),
                {id, 1 + (r - 1) / 6}));
        const auto eleccion = Informes::ElegirPlantillaMemoria(Module1::ConexionBD(), id);
        if (plantilla.isEmpty()) {
            QCOMPARE(eleccion.resultado, Informes::EleccionMemoria::SinMemoriaTecnica);
        } else {
            QCOMPARE(eleccion.resultado, Informes::EleccionMemoria::Elegida);
            QCOMPARE(eleccion.plantilla, plantilla);
        }
    }

    // An installation with no memory row must give Fallo with a message, not SinMemoriaTecnica; id
    // 1 is passed as the installation just inserted.
    void sinFilaDeMemoriaFalla()
    {
        Entorno e;
        QVERIFY(sql(QStringLiteral("INSERT INTO Instalaciones (NombreTitular) VALUES ('X')")));
        const auto eleccion = Informes::ElegirPlantillaMemoria(Module1::ConexionBD(), 1);
        QCOMPARE(eleccion.resultado, Informes::EleccionMemoria::Fallo);
        QVERIFY(!eleccion.error.isEmpty());
    }

    // comunes are texts that instalacionRealista and the demonstration put into every filled
    // document; the filled MT row expects MT2 because of the demonstration's circuits.
    void documentos_data()
    {
        QTest::addColumn<QString>("documento");
        QTest::addColumn<bool>("blanco");
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QStringList>("textos");
        const QStringList comunes = {
            QStringLiteral("COMUNIDAD DE PROPIETARIOS ERREKALDE 7 \"LA <CASA> & CÍA\""),
            QStringLiteral("H48123456"),
            QStringLiteral("CALLE ERREKALDE, nº 7"),
            QStringLiteral("48002"),
            QStringLiteral("ES0021000012345678AB"),
            QStringLiteral("I-DE REDES ELÉCTRICAS INTELIGENTES, S.A.U."),
            QStringLiteral("ELECTRICIDAD ZUBIA S.L."),
            QStringLiteral("48/EIBT/0012"),
            QStringLiteral("IÑAKI O'NEILL ÁLVAREZ"),
            QStringLiteral("48/CCBT/1234"),
            QStringLiteral("83.000"),
            QStringLiteral("Página 1 de")};
        QTest::newRow("CIBT") << "CIBT" << false << "CIBT"
                              << comunes + QStringList{QStringLiteral("CERTIFICADO DE INSTALACIÓN ELÉCTRICA"),
                                                       QStringLiteral("BILBAO, a 12 de marzo de 2026"),
                                                       QStringLiteral("☒ RBT 2002"), QStringLiteral("12,5"),
                                                       QStringLiteral("Edificios destinados")};
        QTest::newRow("MT") << "MT" << false << "MT2"
                            << comunes + QStringList{QStringLiteral("MEMORIA TÉCNICA DE DISEÑO"),
                                                     QStringLiteral("CGP-9-250"),
                                                     QStringLiteral("58.880"),
                                                     QStringLiteral("CLIMATIZACIÓN LOCAL"),
                                                     QStringLiteral("Hoja 2"),
                                                     QStringLiteral("Vivienda 6"),
                                                     QStringLiteral("Grupo presión"),
                                                     QStringLiteral("desde su propio cuadro.")};
        QTest::newRow("CDBT") << "CDBT" << false << "CDBT"
                              << comunes + QStringList{QStringLiteral("CERTIFICADO DE DIRECCIÓN DE OBRA"),
                                                       QStringLiteral("Los datos son ficticios.")};
        QTest::newRow("SPSBT") << "SPSBT" << false << "SPSBT"
                               << comunes + QStringList{QStringLiteral("SOLICITUD DE PUESTA EN SERVICIO"),
                                                        QStringLiteral("Delegación territorial de BILBAO")};
        // Blank rows use the template of the same name and expect only form labels, an empty box
        // mark and the foot.
        for (const char* d : {"CIBT", "MT", "CDBT", "SPSBT"})
            QTest::newRow(qPrintable(QStringLiteral("%1 en blanco").arg(QLatin1String(d))))
                << d << true << d
                << QStringList{QStringLiteral("Nombre y apellidos o razón social"), QStringLiteral("☐"),
                               QStringLiteral("Página 1 de")};
    }
    // A blank row prints with id 0. The foot "Página N de N", with N taken from pdfinfo, checks
    // that the total printed in the foot equals the real page count; blank forms must carry none
    // of the installation's or the firm's data.
    void documentos()
    {
        QFETCH(QString, documento);
        QFETCH(bool, blanco);
        QFETCH(QString, plantilla);
        QFETCH(QStringList, textos);
        Entorno e;
        const int id = instalacionRealista();
        QVERIFY(id > 0);
        const QString pdf = e.carpetaTemporal() + QStringLiteral("/doc.pdf");
        QString usada, error;
        QVERIFY2(escribir(*Informes::documentoPorNombre(documento), blanco ? 0 : id, pdf, &usada, &error),
                 qPrintable(error));
        QCOMPARE(usada, plantilla);
        const QString texto = textoPdf(pdf);
        for (const QString& t : textos)
            QVERIFY2(texto.contains(t), qPrintable(QStringLiteral("falta «%1»").arg(t)));
        const int paginas = paginasPdf(pdf);
        QVERIFY(texto.contains(QStringLiteral("Página %1 de %1").arg(paginas)));
        if (blanco) {
            QVERIFY(!texto.contains(QStringLiteral("ERREKALDE")));
            QVERIFY(!texto.contains(QStringLiteral("ZUBIA")));
        }
    }

    // Printed quantities group their thousands with a point; codes and
    // numbers that are not quantities print as stored, and what is stored
    // keeps its plain form.
    void milesEnLoImpreso()
    {
        // Quantities are stored without grouping and with a decimal comma; the telephone and the
        // postcode are numbers that are not quantities.
        Entorno e;
        const int id = instalacionRealista();
        QVERIFY(id > 0);
        sql(QStringLiteral("UPDATE Instalaciones SET SumNormal='185000', SumComp='65787,5', "
                           "Telefono='944123456', CPTitular='48001' WHERE idInstalacion=?"),
            {id});
        sql(QStringLiteral("UPDATE Memoria SET pototros='46287,5' WHERE idInstalacion=?"), {id});
        // Both documents write to the same file in turn, each overwriting the last.
        for (const auto& [documento, textos] :
             {std::pair{Informes::Documento::CIBT, QStringList{"185.000", "65.787,5", "944123456", "48001"}},
              std::pair{Informes::Documento::MT, QStringList{"185.000", "46.287,5"}}}) {
            const QString pdf = e.carpetaTemporal() + QStringLiteral("/miles.pdf");
            QString usada, error;
            QVERIFY2(escribir(documento, id, pdf, &usada, &error), qPrintable(error));
            const QString texto = textoPdf(pdf);
            for (const QString& t : textos)
                QVERIFY2(texto.contains(t), qPrintable(usada + QStringLiteral(": falta «%1»").arg(t)));
            // The ungrouped quantities must be absent, and so must the telephone and postcode with
            // thousands points.
            for (const char* plano : {"185000", "65787,5", "46287,5", "944.123.456", "48.001"})
                QVERIFY2(!texto.contains(QLatin1String(plano)), plano);
        }
        // Printing formats a copy: the stored value keeps its plain form.
        QCOMPARE(valorSql(QStringLiteral("SELECT SumNormal FROM Instalaciones WHERE idInstalacion=?"), {id}),
                 QVariant(QStringLiteral("185000")));
        QCOMPARE(valorSql(QStringLiteral("SELECT pototros FROM Memoria WHERE idInstalacion=?"), {id}),
                 QVariant(QStringLiteral("46287,5")));
    }

    // A long description wraps in its box: every word is printed, none of
    // the page is cut, and the memory with three pages of circuits and a
    // diagram carries the picture.
    void textoLargoYEsquema()
    {
        // 400 numbered words make a description long enough to wrap over many lines.
        Entorno e;
        const int id = instalacionRealista();
        QStringList palabras;
        for (int i = 1; i <= 400; ++i)
            palabras << QStringLiteral("palabra%1").arg(i);
        // The PNG makes this a memory with a diagram, so its template is one of the "C" forms.
        QVERIFY(sql(
            QStringLiteral("UPDATE Memoria SET MemoriaDescriptiva=?, CircuitoJPG=? WHERE idInstalacion=?"),
            {palabras.join(QLatin1Char(' ')), png(), id}));
        // Five repetitions and a last word: "FINAL" shows the end of the long description was not
        // cut.
        QVERIFY(sql(
            QStringLiteral("UPDATE Instalaciones SET Descripcion=? WHERE idInstalacion=?"),
            {QStringLiteral("DESCRIPCIÓN MUY LARGA ").repeated(5).trimmed() + QStringLiteral(" FINAL"), id}));
        // Twelve rows in block 1 over sheets 1 and 2, which with the diagram selects MT2C.
        for (int r = 0; r < 12; ++r)
            QVERIFY(
                sql(QStringLiteral("INSERT INTO CuadroResumen (idInstalacion, Bloque, Pagina, Descripcion) "
                                   "VALUES (?, 1, ?, ?)"),
                    {id, 1 + r / 6, QStringLiteral("Circuito %1").arg(r + 1)}));
        const QString pdf = e.carpetaTemporal() + QStringLiteral("/mt.pdf");
        QString usada, error;
        QVERIFY2(escribir(Informes::Documento::MT, id, pdf, &usada, &error), qPrintable(error));
        QCOMPARE(usada, QStringLiteral("MT2C"));
        const QString texto = textoPdf(pdf);
        // Each word must be followed by a blank or end the text, so "palabra4" is not satisfied by
        // the "palabra40" that contains it.
        for (const QString& p : std::as_const(palabras))
            QVERIFY2(texto.contains(p + QLatin1Char(' ')) || texto.endsWith(p),
                     qPrintable(QStringLiteral("falta %1").arg(p)));
        QVERIFY(texto.contains(QStringLiteral("FINAL")));
        QVERIFY(texto.contains(QStringLiteral("5. ESQUEMA UNIFILAR")));
        QProcess imagenes;
        // pdfimages -list prints one row per embedded image with its width and height, so "400
        // 200" shows the PNG went in at its own size.
        imagenes.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY(imagenes.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(imagenes.readAllStandardOutput()).contains(QStringLiteral("400   200")));
    }

    // Every box at its limit: the one-sheet documents stay on one sheet and
    // print every text whole; the memory keeps each table with its heading
    // and its total, and the signature box whole; no code or figure is
    // split across lines. Pictures of these pages are in docs/.
    // In each language: Spanish, Basque and bilingual (longer labels).
    void alLimite_data()
    {
        // Spanish rows keep the bare document name; the others add the language code. A sheet
        // count of 0 means the memory's pages are not counted.
        QTest::addColumn<QString>("documento");
        QTest::addColumn<int>("hojas"); // 0: any number
        QTest::addColumn<QString>("idioma");
        for (const char* idioma : {"es", "eu", "bi"}) {
            const auto fila = [&](const char* d) -> QTestData& {
                const QString nombre =
                    QString::fromLatin1(idioma) == QLatin1String("es")
                        ? QString::fromLatin1(d)
                        : QStringLiteral("%1 %2").arg(QLatin1String(d), QLatin1String(idioma));
                return QTest::newRow(qPrintable(nombre));
            };
            fila("CIBT") << "CIBT" << 1 << idioma;
            fila("CDBT") << "CDBT" << 1 << idioma;
            fila("SPSBT") << "SPSBT" << 1 << idioma;
            fila("MT") << "MT" << 0 << idioma;
        }
    }
    // et() gives the label the document prints first in the chosen language, so one set of checks
    // serves all three languages.
    void alLimite()
    {
        QFETCH(QString, documento);
        QFETCH(int, hojas);
        QFETCH(QString, idioma);
        const IdiomaDocumento::Idioma lengua = *IdiomaDocumento::porCodigo(idioma);
        const auto et = [lengua](const char* t) { return rotulo(lengua, QString::fromUtf8(t)); };
        Entorno e;
        const int id = instalacionRealista();
        const QStringList marcas = ::alLimite(id);
        const QString pdf = e.carpetaTemporal() + QStringLiteral("/limite.pdf");
        QString usada, error;
        QVERIFY2(escribir(*Informes::documentoPorNombre(documento), id, pdf, &usada, &error, lengua),
                 qPrintable(error));
        // When the folder variable is set, the PDF is copied there under the document's name, with
        // "-eu" or "-bi" for the other languages, so the pages can be looked at by eye; the test
        // does not depend on it.
        if (!qEnvironmentVariableIsEmpty("VOLTRIX_PDF_LIMITES"))
            QFile::copy(pdf, qEnvironmentVariable("VOLTRIX_PDF_LIMITES") + QLatin1Char('/') + documento +
                                 (idioma == QLatin1String("es") ? QString() : QLatin1Char('-') + idioma) +
                                 QStringLiteral(".pdf"));
        if (hojas)
            QCOMPARE(paginasPdf(pdf), hojas);
        const QStringList paginas = paginasTexto(pdf, true);
        const QString todo = paginas.join(QLatin1Char('\n'));
        // Codes and figures on one line each.
        QStringList enteros = {QStringLiteral("48/EIBT/1234"), QStringLiteral("48/CCBT/1234"),
                               QStringLiteral("ES0021000012345678AB")};
        if (documento == QLatin1String("MT"))
            enteros << QStringLiteral("3X150+1X95") << QStringLiteral("0,6/1 KV") << QStringLiteral("8888888")
                    << QStringLiteral("888888888888888");
        for (const QString& t : std::as_const(enteros))
            QVERIFY2(todo.contains(t), qPrintable(QStringLiteral("%1 partido o ausente").arg(t)));
        if (documento == QLatin1String("MT")) {
            // 72 is 4 blocks × 18 rows from alLimite, so every circuit row of every sheet was
            // printed.
            QVERIFY(todo.count(QStringLiteral("3X150+1X95")) == 72);
            // Each total on the page of its table, each circuit sheet with
            // its blocks, the signature box whole.
            const QStringList simples = paginasTexto(pdf, false);
            QVERIFY(paginaCon(simples, et("POTENCIA TOTAL (W)")) >= 0);
            QCOMPARE(paginaCon(simples, et("POTENCIA TOTAL (W)")),
                     paginaCon(simples, et("INSTALACIONES INDUSTRIALES, AGRARIAS Y DE SERVICIOS")));
            QVERIFY(paginaCon(simples, et("CARGAS TOTALES PREVISTAS EN EL EDIFICIO (W)")) >= 0);
            QCOMPARE(paginaCon(simples, et("CARGAS TOTALES PREVISTAS EN EL EDIFICIO (W)")),
                     paginaCon(simples, et("EDIFICIOS DE VIVIENDAS")));
            // In Spanish the sheet heading carries "· Hoja h"; in the other languages the sheet is
            // found by its Basque number "h. orria" and must also hold the heading.
            for (int h = 1; h <= 3; ++h) {
                const QString hoja = lengua == IdiomaDocumento::Idioma::Castellano
                                         ? QStringLiteral("CUADRO RESUMEN DE CIRCUITOS · Hoja %1").arg(h)
                                         : et("CUADRO RESUMEN DE CIRCUITOS");
                const int p = lengua == IdiomaDocumento::Idioma::Castellano
                                  ? paginaCon(simples, hoja)
                                  : paginaCon(simples, QStringLiteral("%1. orria").arg(h));
                QVERIFY2(p >= 0 && simples[p].contains(hoja), qPrintable(hoja));
                // Only the first ten characters of the block heading, which survive however the
                // rest wraps.
                QVERIFY2(simples[p].contains(
                             et("BLOQUE 1 · INSTALACIONES INDUSTRIALES, AGRARIAS O DE SERVICIOS").left(10)),
                         qPrintable(simples[p]));
                QVERIFY2(simples[p].contains(et("Acometida general")), qPrintable(simples[p]));
            }
            QVERIFY(paginaCon(simples, et("FIRMA")) >= 0);
            QCOMPARE(paginaCon(simples, et("Sello de la empresa instaladora")),
                     paginaCon(simples, et("FIRMA")));
        }
        // Nothing is cut: every long text's mark that the document prints.
        const QString plano = textoPdf(pdf);
        int vistas = 0;
        for (const QString& m : marcas)
            vistas += plano.contains(m) ? 1 : 0;
        QVERIFY2(vistas >= 8, qPrintable(plano));
        // The foot's "page 1 of N" in the document's language, N from pdfinfo.
        QVERIFY(plano.contains(IdiomaDocumento::pagina(lengua, 1, paginasPdf(pdf))));
    }

    // The labels of a template in each language: the Spanish as written,
    // the catalogue's Basque, or both (Basque first); fields inside a label
    // escaped and placed where each language puts them; a label the
    // catalogue lacks prints in Spanish and is noted.
    void etiquetas_data()
    {
        // Each row fills one label in one language. In Basque the page number goes before ".
        // orria"; bilingual prints the Basque, " / " and the Spanish; "|bajo" puts the Spanish on
        // its own line in a span of class "bajo"; a label equal in both languages prints once.
        QTest::addColumn<QString>("plantilla");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("es") << "<p>{{@Hoja [NumPagina]}}</p>"
                            << "es"
                            << "<p>Hoja O'Neill &amp; &lt;b&gt;</p>";
        QTest::newRow("eu") << "<p>{{@Hoja [NumPagina]}}</p>"
                            << "eu"
                            << "<p>O'Neill &amp; &lt;b&gt;. orria</p>";
        QTest::newRow("bi") << "<p>{{@Hoja [NumPagina]}}</p>"
                            << "bi"
                            << "<p>O'Neill &amp; &lt;b&gt;. orria / Hoja O'Neill &amp; &lt;b&gt;</p>";
        QTest::newRow("bi abajo") << "{{@Localidad|bajo}}"
                                  << "bi"
                                  << "Herria<br><span class=\"bajo\">Localidad</span>";
        QTest::newRow("es abajo") << "{{@Localidad|bajo}}"
                                  << "es"
                                  << "Localidad";
        QTest::newRow("igual una vez") << "{{@CUPS}}"
                                       << "bi"
                                       << "CUPS";
        QTest::newRow("miles") << "{{@Instalación nº [m|miles]}}"
                               << "es"
                               << "Instalación nº 46.287,5";
        QTest::newRow("sin traducción") << "{{@Rótulo de una firma}}"
                                        << "eu"
                                        << "Rótulo de una firma";
    }
    // No partials here, so an empty callback is passed, along with the row's language.
    void etiquetas()
    {
        QFETCH(QString, plantilla);
        QFETCH(QString, idioma);
        QFETCH(QString, esperado);
        Contexto d;
        d.campos.insert(QStringLiteral("NumPagina"), QStringLiteral("O'Neill & <b>"));
        d.campos.insert(QStringLiteral("m"), QStringLiteral("46287,5"));
        QString out, error;
        QVERIFY2(Plantillas::rellenar(plantilla, d, {}, &out, &error, *IdiomaDocumento::porCodigo(idioma)),
                 qPrintable(error));
        QCOMPARE(out, esperado);
        // The untranslated label must be noted only in the row that uses it; it is the last row,
        // so the rows before it run before it is ever noted.
        QCOMPARE(IdiomaDocumento::sinTraduccion().contains(QStringLiteral("Rótulo de una firma")),
                 QString::fromUtf8(QTest::currentDataTag()) == QStringLiteral("sin traducción"));
    }

    // The marks change nothing of the Spanish: every shipped template fills
    // to the same HTML as the same template without its marks (as earlier
    // versions shipped it), with an installation's values and blank.
    void castellanoSinCambios()
    {
        // Fills each shipped template twice, from the marked form in Spanish and from the unmarked
        // form with no language given, and requires identical HTML. Partials are read in the same
        // form as their template.
        Entorno e;
        const int id = instalacionRealista();
        const auto leer = [](const QString& nombre, bool marcas, QString* t) {
            QFile f(QStringLiteral(":/recursos/BD/") + nombre);
            if (!f.open(QIODevice::ReadOnly))
                return false;
            *t = QString::fromUtf8(f.readAll());
            if (!marcas)
                *t = sinMarcas(*t);
            return true;
        };
        int comparadas = 0;
        for (const int instalacion : {id, 0}) {
            Contexto datos;
            QByteArray imagen;
            QString error;
            QVERIFY2(Informes::datosInstalacion(Module1::ConexionBD(), instalacion, &datos, &imagen, &error),
                     qPrintable(error));
            for (const char* plantilla :
                 {"CIBT", "CDBT", "SPSBT", "MT", "MT2", "MT3", "MTC", "MT2C", "MT3C"}) {
                QString antes, ahora, conMarcas, sin;
                const QString nombre = QString::fromLatin1(plantilla) + QStringLiteral(".html");
                QVERIFY(leer(nombre, true, &conMarcas) && leer(nombre, false, &sin));
                // Proves every template really has marks, so the comparison below is not trivially
                // equal.
                QVERIFY(conMarcas != sin);
                QVERIFY2(Plantillas::rellenar(
                             sin, datos, [&](const QString& n, QString* t) { return leer(n, false, t); },
                             &antes, &error),
                         qPrintable(error));
                QVERIFY2(Plantillas::rellenar(
                             conMarcas, datos, [&](const QString& n, QString* t) { return leer(n, true, t); },
                             &ahora, &error, IdiomaDocumento::Idioma::Castellano),
                         qPrintable(error));
                QCOMPARE(ahora, antes);
                ++comparadas;
            }
        }
        // Two fillings (the installation and the blank, id 0) × 9 templates.
        QCOMPARE(comparadas, 18);
    }

    // Every label of every shipped template has its Basque in the compiled
    // catalogue (the tool keeps the source; this reads what the program
    // embeds).
    void catalogoCompleto()
    {
        // Registers the embedded resources in this test binary so the ":/recursos" paths exist.
        Q_INIT_RESOURCE(recursos);
        QStringList faltan;
        int vistas = 0;
        QDirIterator it(QStringLiteral(":/recursos/BD"), {QStringLiteral("*.html")});
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QString& t : Plantillas::etiquetas(QString::fromUtf8(f.readAll()))) {
                ++vistas;
                if (IdiomaDocumento::euskera(t).isEmpty())
                    faltan << QStringLiteral("%1: «%2»").arg(QFileInfo(f).fileName(), t);
            }
        }
        // More than 150 labels guards against a walk that finds no templates passing with nothing
        // missing.
        QVERIFY(vistas > 150);
        QVERIFY2(faltan.isEmpty(), qPrintable(faltan.join(QLatin1Char('\n'))));
    }

    // Each document in Basque and bilingual: the labels, the dates and the
    // foot in the language, what was typed, the codes and the figures as
    // stored; the annex and the materials list with it. No label asked for
    // lacks its Basque.
    void idiomas_data()
    {
        // Spanish is left out: each row is a language that prints Basque.
        QTest::addColumn<QString>("idioma");
        QTest::newRow("eu") << "eu";
        QTest::newRow("bi") << "bi";
    }
    void idiomas()
    {
        QFETCH(QString, idioma);
        const IdiomaDocumento::Idioma lengua = *IdiomaDocumento::porCodigo(idioma);
        const bool bilingue = lengua == IdiomaDocumento::Idioma::Bilingue;
        Entorno e;
        const int id = instalacionRealista();
        const QStringList datos = {
            QStringLiteral("COMUNIDAD DE PROPIETARIOS ERREKALDE 7 \"LA <CASA> & CÍA\""),
            QStringLiteral("ES0021000012345678AB"),
            QStringLiteral("48/EIBT/0012"),
            QStringLiteral("IÑAKI O'NEILL ÁLVAREZ"),
            QStringLiteral("83.000"),
            QStringLiteral("I-DE REDES ELÉCTRICAS INTELIGENTES, S.A.U.")};
        // Per document, texts that must print in that language; some stay in Spanish because they
        // are typed data, not labels.
        const struct {
            Informes::Documento documento;
            QStringList textos;
        } casos[] = {
            {Informes::Documento::CIBT,
             {QStringLiteral("BEHE TENTSIOKO INSTALAZIO ELEKTRIKOAREN ZIURTAGIRIA"),
              QStringLiteral("1. INSTALAZIOAREN TITULARRA"), QStringLiteral("BILBAO, 2026ko martxoaren 12an"),
              QStringLiteral("12,5"), QStringLiteral("☒ RBT 2002"), QStringLiteral("Edificios destinados")}},
            {Informes::Documento::MT,
             {QStringLiteral("DISEINUKO MEMORIA TEKNIKOA"), QStringLiteral("ZIRKUITUEN LABURPEN-TAULA"),
              QStringLiteral("2. orria"), QStringLiteral("CGP-9-250"), QStringLiteral("58.880"),
              QStringLiteral("CLIMATIZACIÓN LOCAL"), QStringLiteral("ERANSKINA: JUSTIFIKAZIO-KALKULUAK"),
              QStringLiteral("KOADROAK"), QStringLiteral("MATERIALEN ZERRENDA"),
              QStringLiteral("Materialen zerrenda")}},
            {Informes::Documento::CDBT,
             {QStringLiteral("OBRA-ZUZENDARITZAREN ZIURTAGIRIA"),
              QStringLiteral("Los datos son ficticios.")}},
            {Informes::Documento::SPSBT,
             {QStringLiteral("ZERBITZUAN JARTZEKO ESKAERA"),
              QStringLiteral("Lurralde-ordezkaritza: BILBAO")}},
        };
        for (const auto& caso : casos) {
            const QString pdf = e.carpetaTemporal() + QStringLiteral("/doc.pdf");
            const auto eleccion = Informes::plantillaDe(Module1::ConexionBD(), caso.documento, id);
            Informes::Informe informe;
            QString error, anexo, materiales;
            QVERIFY2(informe.preparar(Module1::ConexionBD(), eleccion.plantilla, id, &error, lengua),
                     qPrintable(error));
            // The memory gets its calculation annex and materials list as extra pages, painted
            // after the template's pages by the callback given to anexar.
            if (caso.documento == Informes::Documento::MT) {
                QVERIFY2(AnexoCalculos::preparar(Module1::ConexionBD(), id, &anexo, &error, lengua),
                         qPrintable(error));
                QVERIFY2(RelacionMateriales::preparar(Module1::ConexionBD(), id, &materiales, &error, lengua),
                         qPrintable(error));
                // The two HTML strings are copied into the callback, which runs during
                // escribirPdf.
                informe.anexar([anexo, materiales](QPainter& p, QPagedPaintDevice* d, QString* err) {
                    return RelacionMateriales::pintarAnexos(p, d, anexo, materiales, err);
                });
            }
            QVERIFY2(informe.escribirPdf(pdf, &error), qPrintable(error));
            const QString texto = textoPdf(pdf);
            for (const QString& t : datos + caso.textos)
                QVERIFY2(texto.contains(t),
                         qPrintable(eleccion.plantilla + QStringLiteral(": falta «%1»").arg(t)));
            // The feet in the language.
            QVERIFY(texto.contains(bilingue ? QStringLiteral(" orria / Página ") : QStringLiteral(" orria")));
            QCOMPARE(texto.contains(QStringLiteral("Página ")), bilingue);
            // Spanish labels only beside their Basque.
            QCOMPARE(texto.contains(QStringLiteral("Nombre y apellidos o razón social")), bilingue);
            QCOMPARE(texto.contains(QStringLiteral("Izen-abizenak edo sozietate-izena / Nombre y apellidos")),
                     bilingue);
            // The Basque date form is required in both languages; the Spanish form only in
            // bilingual.
            QVERIFY(texto.contains(QStringLiteral("2026ko martxoaren ")));
            QCOMPARE(texto.contains(QStringLiteral(" de marzo de 2026")), bilingue);
        }
        // The blank forms too.
        for (const auto d : {Informes::Documento::CIBT, Informes::Documento::MT, Informes::Documento::CDBT,
                             Informes::Documento::SPSBT}) {
            const QString pdf = e.carpetaTemporal() + QStringLiteral("/blanco.pdf");
            QString usada, error;
            QVERIFY2(escribir(d, 0, pdf, &usada, &error, lengua), qPrintable(error));
            QVERIFY(textoPdf(pdf).contains(QStringLiteral("Izen-abizenak edo sozietate-izena")));
        }
        // Either nothing lacks its Basque, or only the label that the etiquetas test notes on
        // purpose, in case that note is kept across slots.
        QVERIFY2(IdiomaDocumento::sinTraduccion().isEmpty() ||
                     IdiomaDocumento::sinTraduccion() == QSet<QString>{QStringLiteral("Rótulo de una firma")},
                 qPrintable(QStringList(IdiomaDocumento::sinTraduccion().values()).join(QLatin1Char('\n'))));
        // What is stored does not change.
        QCOMPARE(valorSql(QStringLiteral("SELECT SumNormal FROM Instalaciones WHERE idInstalacion=?"), {id}),
                 QVariant(QStringLiteral("83000")));
    }

    // A data root made by an earlier version: its templates as shipped then
    // are brought up to the ones that print in Basque; a template the firm
    // edited is kept, and prints (in Spanish) as before.
    void plantillasAnteriores()
    {
        // Puts an unmarked CIBT, as shipped before, and an unmarked CDBT with one heading changed
        // into the data root, then prepares the folder: the unedited one must come back as the
        // current marked template and the edited one must stay byte for byte.
        Entorno e;
        const QString bd = e.raiz() + QStringLiteral("/BD/");
        const auto leer = [](const QString& ruta) {
            QFile f(ruta);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        const auto escribirTexto = [](const QString& ruta, const QString& texto) {
            QFile f(ruta);
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto.toUtf8()) > 0;
        };
        const QString cibt = leer(QStringLiteral(":/recursos/BD/CIBT.html"));
        const QString cdbt = leer(QStringLiteral(":/recursos/BD/CDBT.html"));
        QVERIFY(cibt.contains(QStringLiteral("{{@")));
        QVERIFY(escribirTexto(bd + QStringLiteral("CIBT.html"), sinMarcas(cibt)));
        const QString editada =
            sinMarcas(cdbt).replace(QStringLiteral("OBSERVACIONES"), QStringLiteral("NOTAS"));
        QVERIFY(escribirTexto(bd + QStringLiteral("CDBT.html"), editada));
        QString error;
        QVERIFY2(BaseDatos::prepararCarpetaAplicacion(&error), qPrintable(error));
        QCOMPARE(leer(bd + QStringLiteral("CIBT.html")), cibt);
        QCOMPARE(leer(bd + QStringLiteral("CDBT.html")), editada);
        const int id = instalacionRealista();
        const QString pdf = e.carpetaTemporal() + QStringLiteral("/cdbt.pdf");
        QString usada;
        QVERIFY2(
            escribir(Informes::Documento::CDBT, id, pdf, &usada, &error, IdiomaDocumento::Idioma::Euskera),
            qPrintable(error));
        // The edited template has no marks, so even in Basque it prints its Spanish title and the
        // firm's heading.
        const QString texto = textoPdf(pdf);
        QVERIFY(texto.contains(QStringLiteral("NOTAS")));
        QVERIFY(texto.contains(QStringLiteral("CERTIFICADO DE DIRECCIÓN DE OBRA")));
        QVERIFY(texto.contains(QStringLiteral("ERREKALDE")));
    }

    // The print preview's language: the firm's default at first, then the
    // one chosen on its tool bar; the PDF saved from the preview is in it.
    void vistaPreviaIdioma()
    {
        Entorno e;
        const int id = instalacionRealista();
        // Bilingual becomes the firm's default, which the preview's language box must show at
        // first.
        QVERIFY(IdiomaDocumento::guardarPredeterminado(IdiomaDocumento::Idioma::Bilingue));
        const QString destino = e.carpetaTemporal() + QStringLiteral("/vista.pdf");
        // Queued answers for the preview's PDF command: the file name for its save dialog, then No
        // to opening the folder.
        e.avisos.archivos << destino;
        e.avisos.respuestas << Respuesta::No;
        QString inicial, titulo;
        // Runs once the preview's modal loop is going. It records the box's first value, switches
        // to Basque, records the title, prints to PDF and closes; if no preview is active it does
        // nothing and the checks below fail.
        QTimer::singleShot(0, [&] {
            auto* vista = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!vista)
                return;
            auto* idioma = vista->findChild<QComboBox*>(QStringLiteral("cmbIdioma"));
            if (idioma) {
                inicial = idioma->currentData().toString();
                idioma->setCurrentIndex(idioma->findData(QStringLiteral("eu")));
                titulo = vista->windowTitle();
            }
            if (QAction* a = vista->findChild<QAction*>(QStringLiteral("actImprimirPdf")))
                a->trigger();
            vista->reject();
        });
        Module1::IdInstalacionActual = id;
        QVERIFY(Impresion::imprimirDocumento(Informes::Documento::CIBT, id, QStringLiteral("prueba"), true));
        QCOMPARE(inicial, QStringLiteral("bi"));
        QCOMPARE(titulo, QStringLiteral("Behe Tentsioko Instalazio Elektrikoaren Ziurtagiria"));
        const QString texto = textoPdf(destino);
        QVERIFY2(texto.contains(QStringLiteral("BEHE TENTSIOKO INSTALAZIO ELEKTRIKOAREN ZIURTAGIRIA")),
                 qPrintable(texto));
        QVERIFY(!texto.contains(QStringLiteral("CERTIFICADO DE INSTALACIÓN ELÉCTRICA")));
        QVERIFY(texto.contains(QStringLiteral("ERREKALDE")));
    }

    // The command line's PDF and the print preview lay out the same pages:
    // the same text on each page, in Spanish and bilingual (the preview in
    // the firm's language).
    void lineaDeOrdenesIgualQueVista_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::newRow("es") << "es";
        QTest::newRow("bi") << "bi";
    }
    // The same installation, filled to its limits, is printed by the command line and by the
    // preview in the same language; their pages must match page by page.
    void lineaDeOrdenesIgualQueVista()
    {
        QFETCH(QString, idioma);
        Entorno e;
        const int id = instalacionRealista();
        ::alLimite(id);
        if (idioma != QLatin1String("es"))
            QVERIFY(IdiomaDocumento::guardarPredeterminado(*IdiomaDocumento::porCodigo(idioma)));
        const QString cli = e.carpetaTemporal() + QStringLiteral("/cli.pdf");
        for (const QString& documento : {QStringLiteral("MT"), QStringLiteral("CIBT")}) {
            QProcess p;
            // Environment built from the test's data root and temporary folder, so the command
            // line reads the same database and settings as this process.
            p.setProcessEnvironment(entornoCli(e.raiz(), e.carpetaTemporal()));
            QStringList args{QStringLiteral("imprimir"), documento, QString::number(id),
                             QStringLiteral("--pdf"), cli};
            if (idioma != QLatin1String("es"))
                args << QStringLiteral("--idioma") << idioma;
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), args);
            QVERIFY(p.waitForFinished(120000));
            QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());

            const QString vista = e.carpetaTemporal() + QStringLiteral("/vista.pdf");
            // The preview is replaced by a callback that paints the prepared document into a PDF,
            // so the preview's own page layout can be read back.
            Impresion::ponerVisor([&](const Informes::Informe& i) {
                QPrinter impresora(QPrinter::HighResolution);
                impresora.setOutputFormat(QPrinter::PdfFormat);
                impresora.setOutputFileName(vista);
                QString error;
                QVERIFY(i.pintar(&impresora, &error) > 0);
            });
            Module1::IdInstalacionActual = id;
            QVERIFY(Impresion::imprimirDocumento(*Informes::documentoPorNombre(documento), id,
                                                 QStringLiteral("prueba"), true));
            Impresion::ponerVisor({});
            if (!qEnvironmentVariableIsEmpty("VOLTRIX_PDF_LIMITES")) {
                QFile::copy(cli, qEnvironmentVariable("VOLTRIX_PDF_LIMITES") + QStringLiteral("/cli-") +
                                     documento + QStringLiteral(".pdf"));
                QFile::copy(vista, qEnvironmentVariable("VOLTRIX_PDF_LIMITES") + QStringLiteral("/vista-") +
                                       documento + QStringLiteral(".pdf"));
            }
            // Compared after simplified(), so only the text on each page counts, not the spacing
            // pdftotext gave it.
            const QStringList a = paginasTexto(cli, true);
            const QStringList b = paginasTexto(vista, true);
            QVERIFY(a.size() > 0);
            QCOMPARE(b.size(), a.size());
            for (int i = 0; i < a.size(); ++i)
                QCOMPARE(b[i].simplified(), a[i].simplified());
            QCOMPARE(textoPdf(cli).contains(
                         QStringLiteral("Izen-abizenak edo sozietate-izena / Nombre y apellidos")),
                     idioma == QLatin1String("bi"));
        }
    }

    // Exit codes as the rows expect them: 0 for a printed PDF, 1 when the document cannot be made
    // for that installation, 2 for wrong arguments.
    void lineaDeOrdenes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("salida");
        QTest::addColumn<QString>("errores");
        QTest::newRow("memoria") << QStringList{"MT", "1"} << 0 << "Plantilla: MT2"
                                 << "";
        QTest::newRow("en blanco") << QStringList{"CIBT", "0"} << 0 << "Plantilla: CIBT"
                                   << "";
        QTest::newRow("sin circuitos") << QStringList{"MT", "2"} << 1 << ""
                                       << "No hay Memoria Técnica";
        QTest::newRow("no existe") << QStringList{"SPSBT", "99"} << 1 << ""
                                   << "No existe la instalación 99";
        QTest::newRow("documento mal") << QStringList{"XX", "1"} << 2 << ""
                                       << "Uso:";
        QTest::newRow("id mal") << QStringList{"MT", "uno"} << 2 << ""
                                << "Uso:";
        QTest::newRow("bilingüe") << QStringList{"CIBT", "1", "--idioma", "bi"} << 0 << "Plantilla: CIBT"
                                  << "";
        QTest::newRow("idioma mal") << QStringList{"CIBT", "1", "--idioma", "fr"} << 2 << ""
                                    << "Idioma del documento no válido: «fr»";
        QTest::newRow("idioma sin valor") << QStringList{"CIBT", "1", "--idioma"} << 2 << ""
                                          << "Idioma del documento no válido";
    }
    // Imports installation 1 and a second copy with no circuit rows into a fresh data root, then
    // runs "imprimir" with the row's arguments and checks the exit code and both outputs.
    void lineaDeOrdenes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, codigo);
        QFETCH(QString, salida);
        QFETCH(QString, errores);
        QTemporaryDir dir;
        const QString home = dir.path() + QStringLiteral("/v");
        QProcessEnvironment env = entornoCli(home, dir.path());
        // HOME points at the temporary folder, so the command line's settings stay inside it.
        env.insert(QStringLiteral("HOME"), dir.path());
        // Returns a process on the heap, which the caller deletes or hands to a unique_ptr.
        const auto correr = [&](const QStringList& a) {
            auto* p = new QProcess;
            p->setProcessEnvironment(env);
            p->start(qEnvironmentVariable("VOLTRIX_CLI"), a);
            p->waitForFinished(60000);
            return p;
        };
        // Installation 1: the demonstration; 2: a memory without circuits.
        const QString json = dir.path() + QStringLiteral("/demo.json");
        Q_INIT_RESOURCE(recursos);
        QVERIFY(QFile::copy(QStringLiteral(":/recursos/BD/DemoDorvan.json"), json));
        delete correr({QStringLiteral("importar"), json});
        QByteArray otro;
        {
            QFile f(json);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
            // An empty CuadroResumen array: installation 2 has a memory but no circuits.
            o[QStringLiteral("CuadroResumen")] = QJsonArray();
            otro = QJsonDocument(o).toJson();
        }
        QFile f2(dir.path() + QStringLiteral("/otro.json"));
        QVERIFY(f2.open(QIODevice::WriteOnly));
        f2.write(otro);
        f2.close();
        delete correr({QStringLiteral("importar"), f2.fileName()});

        const QString pdf = dir.path() + QStringLiteral("/salida.pdf");
        std::unique_ptr<QProcess> p(correr(QStringList{QStringLiteral("imprimir")} + args +
                                           QStringList{QStringLiteral("--pdf"), pdf}));
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        const QString err = QString::fromUtf8(p->readAllStandardError());
        QCOMPARE(p->exitCode(), codigo);
        QVERIFY2(out.contains(salida), qPrintable(out));
        QVERIFY2(err.contains(errores), qPrintable(err));
        // On success the output names the file written; on failure nothing goes to standard
        // output.
        if (codigo == 0) {
            QVERIFY(out.contains(QStringLiteral("Archivo: ") + pdf));
            QVERIFY(textoPdf(pdf).contains(QStringLiteral("Página 1 de")));
        } else {
            QVERIFY(out.isEmpty());
        }
    }

    // A disk that fills while the PDF is written: exit 1 with the reason,
    // the earlier PDF whole, no partial file beside it.
    void imprimirDiscoLleno()
    {
        // Prints the memory once to a folder, then again with a size limit of half that PDF, and
        // checks the failure, the earlier file unchanged and no other file, hidden ones included,
        // left beside it.
        QTemporaryDir dir;
        QProcessEnvironment env = entornoCli(dir.path() + QStringLiteral("/v"), dir.path());
        env.insert(QStringLiteral("HOME"), dir.path());
        const auto correr = [&](const QStringList& a, qint64 limite) {
            QProcess p;
            p.setProcessEnvironment(env);
            // Only a positive limit is applied to the child; 0 runs it without one.
            if (limite > 0)
                LimiteTamano::enHijo(p, limite);
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), a);
            p.waitForFinished(60000);
            return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
        };
        const QString json = dir.path() + QStringLiteral("/demo.json");
        Q_INIT_RESOURCE(recursos);
        QVERIFY(QFile::copy(QStringLiteral(":/recursos/BD/DemoDorvan.json"), json));
        QCOMPARE(correr({QStringLiteral("importar"), json}, 0).first, 0);
        const QString carpeta = dir.path() + QStringLiteral("/pdf");
        QVERIFY(QDir().mkpath(carpeta));
        const QString pdf = carpeta + QStringLiteral("/memoria.pdf");
        const QStringList orden{QStringLiteral("imprimir"), QStringLiteral("MT"), QStringLiteral("1"),
                                QStringLiteral("--pdf"), pdf};
        QCOMPARE(correr(orden, 0).first, 0);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray antes = f.readAll();
        f.close();
        // The first PDF must be large enough that half of it still stops the second write part
        // way.
        QVERIFY(antes.size() > 20000);
        const auto [codigo, error] = correr(orden, antes.size() / 2);
        QCOMPARE(codigo, 1);
        QVERIFY2(error.contains(QStringLiteral("No se ha podido escribir el fichero ") +
                                QDir::toNativeSeparators(pdf)),
                 qPrintable(error));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == antes);
        QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("memoria.pdf")});
    }

    // The menu commands: the preview gets the chosen document, the memory
    // without circuits warns, the blank forms need no installation.
    void comandosImprimir()
    {
        // The replaced preview records which template each menu command prepared and paints the
        // last into a PDF.
        Entorno e;
        const int id = instalacionRealista();
        QStringList vistas;
        Impresion::ponerVisor([&](const Informes::Informe& i) {
            vistas << i.plantilla();
            QPrinter p(QPrinter::HighResolution);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(e.carpetaTemporal() + QStringLiteral("/vista.pdf"));
            QString error;
            QVERIFY(i.pintar(&p, &error) > 0);
        });
        mdiBT ventana;
        Module1::IdInstalacionActual = id;
        for (const char* m : {"mnuCIBT", "mnuMT", "mnuCDBT", "mnuSoli"})
            ventana.ejecutarComando(QString::fromLatin1(m));
        // Each menu command prints its document for the current installation; the memory of this
        // installation uses MT2.
        QCOMPARE(vistas, (QStringList{"CIBT", "MT2", "CDBT", "SPSBT"}));
        QVERIFY(textoPdf(e.carpetaTemporal() + QStringLiteral("/vista.pdf"))
                    .contains(QStringLiteral("ERREKALDE")));

        vistas.clear();
        // With no circuits the memory command shows a warning and prepares nothing.
        QVERIFY(sql(QStringLiteral("DELETE FROM CuadroResumen WHERE idInstalacion=?"), {id}));
        ventana.ejecutarComando(QStringLiteral("mnuMT"));
        QVERIFY(vistas.isEmpty());
        QVERIFY(e.avisos.ultimo());
        QCOMPARE(e.avisos.ultimo()->titulo, QStringLiteral("No hay Memoria Técnica"));
        QCOMPARE(e.avisos.ultimo()->texto, Informes::textoSinMemoria());
        QCOMPARE(e.avisos.ultimo()->icono, Icono::Exclamacion);

        // An installation without a memory row: logged, no message.
        e.avisos.limpiar();
        // With no memory row the failure goes to the log, named by the command's handler, and no
        // message is shown.
        QVERIFY(sql(QStringLiteral("DELETE FROM Memoria WHERE idInstalacion=?"), {id}));
        ventana.ejecutarComando(QStringLiteral("mnuMT"));
        QVERIFY(vistas.isEmpty());
        QVERIFY(e.avisos.vistos.isEmpty());
        QVERIFY(e.registro().contains(QStringLiteral("mnuMT_Click")));

        // With no current installation these commands print the blank forms, so the memory uses
        // the base MT template.
        Module1::IdInstalacionActual = 0;
        for (const char* m : {"mnuCer", "mnuMemTecB", "mnuCertB", "mnusli"})
            ventana.ejecutarComando(QString::fromLatin1(m));
        QCOMPARE(vistas, (QStringList{"CIBT", "MT", "CDBT", "SPSBT"}));
        Impresion::ponerVisor({});
    }

    // "Imprimir a PDF" of the preview: the file dialog proposes the data
    // root and the installation in the name; the chosen file is a whole PDF
    // (".pdf" added); the printer itself is left as the system proposes.
    void imprimirAPdf()
    {
        Entorno e;
        // Records the folder proposed to each save dialog and otherwise answers as the recorded
        // messages do.
        struct Propuestas : AvisosGrabados {
            QStringList propuestas;
            QString guardarArchivo(const QString& titulo, const QString& carpeta,
                                   const QString& filtro) override
            {
                propuestas << carpeta;
                return AvisosGrabados::guardarArchivo(titulo, carpeta, filtro);
            }
        } avisosPdf;
        establecerAvisos(&avisosPdf);
        // Puts the test environment's messages back even when a check returns early.
        const auto restaurar = qScopeGuard([&] { establecerAvisos(&e.avisos); });
        const int id = instalacionRealista();
        Informes::Informe informe;
        QString error;
        QVERIFY2(informe.preparar(Module1::ConexionBD(), QStringLiteral("CIBT"), id, &error),
                 qPrintable(error));
        const QString destino = e.carpetaTemporal() + QStringLiteral("/certificado");
        avisosPdf.archivos << destino;
        // destino has no extension, so the PDF is written as destino plus ".pdf".
        avisosPdf.respuestas << Respuesta::No; // the folder stays closed
        // Through the real preview: its tool bar action, then the preview closes.
        bool accionVista = false, impresoraPdf = true;
        // Inside the running preview: checks the action's text, triggers it, reads whether the
        // preview's printer was given a file name, then closes.
        QTimer::singleShot(0, [&] {
            auto* vista = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!vista)
                return;
            if (QAction* a = vista->findChild<QAction*>(QStringLiteral("actImprimirPdf"))) {
                accionVista = a->text() == QStringLiteral("Imprimir a PDF");
                a->trigger();
            }
            if (QPrinter* p = vista->printer())
                impresoraPdf = !p->outputFileName().isEmpty();
            vista->reject();
        });
        Impresion::mostrar(informe);
        QVERIFY(accionVista);
        QVERIFY(!impresoraPdf);
        QCOMPARE(avisosPdf.propuestas.size(), 1);
        const QString propuesta = avisosPdf.propuestas[0];
        // The proposed file lies in the data root and is named after the installation.
        QCOMPARE(QFileInfo(propuesta).absolutePath(), QFileInfo(e.raiz()).absoluteFilePath());
        QVERIFY2(QFileInfo(propuesta).fileName().startsWith(QStringLiteral("Instalación %1 - ").arg(id)),
                 qPrintable(propuesta));
        QVERIFY(propuesta.endsWith(QStringLiteral(".pdf")));
        // The file dialog, then where the file went, the folder not opened
        // unless asked.
        QVERIFY2(avisosPdf.vistos.size() == 2, qPrintable(avisosPdf.vistos.last().texto));
        QCOMPARE(avisosPdf.vistos[1].texto,
                 QStringLiteral("Se ha guardado el PDF en:\n%1\n\n¿Desea abrir la carpeta?")
                     .arg(QDir::toNativeSeparators(destino + QStringLiteral(".pdf"))));
        QCOMPARE(avisosPdf.vistos[1].porDefecto, Respuesta::No);
        QVERIFY(textoPdf(destino + QStringLiteral(".pdf")).contains(QStringLiteral("ERREKALDE")));
        // Asked to open the folder: the desktop gets the file's folder; a
        // folder the desktop cannot open is said.
        QList<QUrl> abiertas;
        bool abre = true;
        Ayuda::ponerAbridor([&](const QUrl& u) {
            abiertas << u;
            return abre;
        });
        const auto sinAbridor = qScopeGuard([] { Ayuda::ponerAbridor({}); });
        // First the desktop opens the folder, then it refuses; a refusal adds a third message
        // saying the folder could not be opened.
        for (const bool puede : {true, false}) {
            abre = puede;
            avisosPdf.vistos.clear();
            avisosPdf.archivos << destino + QStringLiteral("-2.pdf");
            avisosPdf.respuestas << Respuesta::Si;
            QVERIFY(Impresion::imprimirAPdf(informe));
            QVERIFY(QFileInfo::exists(destino + QStringLiteral("-2.pdf")));
            QCOMPARE(abiertas.last(), QUrl::fromLocalFile(e.carpetaTemporal()));
            QCOMPARE(avisosPdf.vistos.size(), puede ? 2 : 3);
            if (!puede)
                QVERIFY(
                    avisosPdf.vistos[2].texto.startsWith(QStringLiteral("No se ha podido abrir la carpeta")));
        }
        // Cancelled: nothing written, nothing said.
        avisosPdf.vistos.clear();
        // No file is queued for the dialog this time, so only the dialog is recorded and nothing
        // is written.
        QVERIFY(!Impresion::imprimirAPdf(informe));
        QCOMPARE(avisosPdf.vistos.size(), 1);
        // An existing name without extension: asked before replacing.
        avisosPdf.vistos.clear();
        // The extensionless name again: with ".pdf" added it is the file written above, so
        // replacing it is asked with Yes and No, and No writes nothing.
        avisosPdf.archivos << destino;
        avisosPdf.respuestas << Respuesta::No;
        QVERIFY(!Impresion::imprimirAPdf(informe));
        QCOMPARE(avisosPdf.vistos.size(), 2);
        QCOMPARE(avisosPdf.vistos[1].botones, Botones::SiNo);
    }

    // The preview's own close command and Escape both close it.
    void vistaPreviaSeCierra_data()
    {
        QTest::addColumn<bool>("conEscape");
        QTest::newRow("Cerrar") << false;
        QTest::newRow("Escape") << true;
    }
    // The preview must close as rejected, by its "Cerrar" action or by Escape.
    void vistaPreviaSeCierra()
    {
        QFETCH(bool, conEscape);
        Entorno e;
        const int id = instalacionRealista();
        Informes::Informe informe;
        QString error;
        QVERIFY2(informe.preparar(Module1::ConexionBD(), QStringLiteral("CIBT"), id, &error),
                 qPrintable(error));
        // QPointer becomes null if the dialog is deleted, so the fallback timer does not touch a
        // destroyed dialog.
        QPointer<QDialog> vista;
        bool hayCerrar = false;
        int resultado = -1;
        QTimer::singleShot(0, [&] {
            vista = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!vista)
                return;
            connect(vista, &QDialog::finished, [&](int r) { resultado = r; });
            QAction* a = vista->findChild<QAction*>(QStringLiteral("actCerrar"));
            hayCerrar = a && a->text() == QStringLiteral("Cerrar");
            // Escape goes to the widget with focus, or to the dialog when none has it.
            if (conEscape)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vista.data(),
                                Qt::Key_Escape);
            else if (a)
                a->trigger();
        });
        // Closed by a third way only when the two above fail.
        QTimer::singleShot(3000, [&] {
            // A preview still open after 3 s is ended with 42, so the test finishes with a failure
            // instead of waiting forever.
            if (vista && vista->isVisible())
                vista->done(42);
        });
        Impresion::mostrar(informe);
        QVERIFY(hayCerrar);
        QCOMPARE(resultado, int(QDialog::Rejected));
    }

    // Help window, its printing, and the commands handed to the desktop.
    void ayuda()
    {
        // The URL opener and the connection probe are replaced so that nothing leaves the machine;
        // both are set back to empty at the end.
        Entorno e;
        QList<QUrl> abiertas;
        Ayuda::ponerAbridor([&](const QUrl& u) {
            abiertas << u;
            return true;
        });
        bool conectado = false;
        PonerSondaConexion([&](FalloConexion*) { return conectado; });
        mdiBT ventana;

        ventana.ejecutarComando(QStringLiteral("mnuinstr"));
        auto* w = ventana.ventana<frmAyuda>(QStringLiteral("frmAyuda"));
        QVERIFY(w);
        QVERIFY(w->rtbAyuda->toPlainText().contains(QStringLiteral("Memoria Técnica III")));
        const QString pdf = e.carpetaTemporal() + QStringLiteral("/ayuda.pdf");
        // The printer dialog hook sends the help page to a PDF file and accepts.
        Impresion::ponerDialogoImpresora([&](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
            return true;
        });
        w->Command1->click();
        QVERIFY(textoPdf(pdf).contains(QStringLiteral("Instrucciones de uso")));
        Impresion::ponerDialogoImpresora({});
        ventana.ejecutarComando(QStringLiteral("mnuAyudaTele"));
        QVERIFY(w->rtbAyuda->toPlainText().contains(QStringLiteral("paso a paso")));

        // Internet commands: without a connection only the warning.
        for (const char* m : {"mnureq", "mnutipos", "mnuWeb"})
            ventana.ejecutarComando(QString::fromLatin1(m));
        // No connection: each of the three commands shows only the warning, and the last names the
        // web page it would have opened.
        QVERIFY(abiertas.isEmpty());
        QCOMPARE(e.avisos.vistos.size(), 3);
        for (const auto& a : std::as_const(e.avisos.vistos))
            QCOMPARE(a.titulo, QStringLiteral("Sin Conexión Internet"));
        QVERIFY(e.avisos.vistos[2].texto.contains(QStringLiteral("Web de Dorvanes de Baja Tensión")));
        conectado = true;
        Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Direcciones"),
                         QStringLiteral("WebIndustria"), QStringLiteral("https://industria.example/bt"));
        ventana.ejecutarComando(QStringLiteral("mnureq"));
        ventana.ejecutarComando(QStringLiteral("mnuWeb"));
        // Only the two commands run with a connection open their addresses: the requirements PDF
        // and the address stored in settings.
        QCOMPARE(abiertas.size(), 2);
        QVERIFY(abiertas[0].toString().endsWith(QStringLiteral("instrucciones_tecnicas.pdf")));
        QCOMPARE(abiertas[1], QUrl(QStringLiteral("https://industria.example/bt")));
        conectado = false;
        // The program's update page: with no address set the command says
        // so and opens nothing; once set, it opens with no connection check.
        e.avisos.limpiar();
        // No address stored, so a message says where to write it and nothing opens.
        ventana.ejecutarComando(QStringLiteral("mnuActP"));
        QCOMPARE(abiertas.size(), 2);
        QCOMPARE(e.avisos.vistos.size(), 1);
        QCOMPARE(e.avisos.vistos[0].texto,
                 QStringLiteral("No hay ninguna dirección para \"Actualización de Programa\". Escríbala en "
                                "Configuración › Direcciones."));
        Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Direcciones"),
                         QStringLiteral("ActualizacionPrograma"),
                         QStringLiteral("https://proveedor.example/v/"));
        // Opened even though the probe now says there is no connection.
        ventana.ejecutarComando(QStringLiteral("mnuActP"));
        QCOMPARE(abiertas.size(), 3);
        QCOMPARE(abiertas[2], QUrl(QStringLiteral("https://proveedor.example/v/")));

        // The table of admissible currents, from the table's own data.
        ventana.ejecutarComando(QStringLiteral("mnuTabla"));
        // The table is written as a local HTML file and handed to the opener, so the file is read
        // back here.
        QCOMPARE(abiertas.size(), 4);
        QFile tabla(abiertas.last().toLocalFile());
        QVERIFY(tabla.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(tabla.readAll());
        QVERIFY(html.contains(QStringLiteral("Intensidades máximas admisibles")));
        QVERIFY(html.contains(QStringLiteral("<td class=\"m\">2,5</td>")));

        // "&Salir" closes the window with its frame; opening it again makes
        // one frame, not one more.
        QPointer<QWidget> marco = w->parentWidget();
        QVERIFY(marco);
        w->Command2->click();
        // QTRY_VERIFY keeps processing events until the frame is gone, since it may be removed
        // later in the event loop.
        QTRY_VERIFY(marco.isNull());
        QVERIFY(!ventana.ventana<frmAyuda>(QStringLiteral("frmAyuda")));
        ventana.ejecutarComando(QStringLiteral("mnuinstr"));
        auto* otra = ventana.ventana<frmAyuda>(QStringLiteral("frmAyuda"));
        QVERIFY(otra);
        otra->Command2->click();
        QTRY_VERIFY(!ventana.ventana<frmAyuda>(QStringLiteral("frmAyuda")));

        PonerSondaConexion({});
        Ayuda::ponerAbridor({});
    }

    // The demonstration: stored once with its fictitious installer and
    // technician (inactive staff), opened again by the second click; it
    // passes the checks of the accept and files with exit 0.
    void demo()
    {
        // Opening the installation form is replaced by recording the id, so the first click's new
        // installation and the second click's reopening can both be checked.
        Entorno e;
        mdiBT ventana;
        int abierta = -1;
        ventana.abrirFormularioModificar = [&](int id) { abierta = id; };
        ventana.ejecutarComando(QStringLiteral("mnuAyuBol"));
        const int id = valorSql(QStringLiteral("SELECT max(idInstalacion) FROM Instalaciones")).toInt();
        QVERIFY(id > 0);
        QCOMPARE(Module1::IdInstalacionActual, id);
        QCOMPARE(abierta, id);
        QVERIFY(ventana.windowTitle().contains(QStringLiteral("ERREKALDE")));
        QVERIFY(
            !valorSql(QStringLiteral("SELECT MemoriaDescriptiva FROM Memoria WHERE idInstalacion=?"), {id})
                 .toString()
                 .isEmpty());
        QCOMPARE(valorSql(QStringLiteral("SELECT e.Nombre FROM Instalaciones i JOIN Empleados e ON "
                                         "e.idempleado=i.Instalador WHERE i.idInstalacion=?"),
                          {id})
                     .toString(),
                 QStringLiteral("ANE DEMO GOIKOETXEA"));
        QCOMPARE(valorSql(QStringLiteral("SELECT t.Nombre FROM Memoria m JOIN Tecnicos t ON "
                                         "t.idtecnico=m.Tecnico WHERE m.idInstalacion=?"),
                          {id})
                     .toString(),
                 QStringLiteral("ITZIAR DEMO LARRAÑAGA"));
        // None of the demonstration's staff is active.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Empleados WHERE Activo<>0")).toInt(), 0);

        // The second click opens the stored one.
        abierta = -1;
        Module1::IdInstalacionActual = 0;
        ventana.ejecutarComando(QStringLiteral("mnuAyuBol"));
        QCOMPARE(abierta, id);
        // The second click reopens the stored demonstration and adds no installation, employee or
        // technician.
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Instalaciones")).toInt(), 1);
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Empleados")).toInt(), 1);
        QCOMPARE(valorSql(QStringLiteral("SELECT count(*) FROM Tecnicos")).toInt(), 1);

        // Its checks and its filing, from the command line.
        Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"),
                         QStringLiteral("NumeroEmpresa"), QStringLiteral("48/EIBT/0457"));
        Ajustes::guardar(QStringLiteral("VoltrixV3"), QStringLiteral("Registro"), QStringLiteral("Empresa"),
                         QStringLiteral("ELECTRICIDAD BIDEA S.L."));
        const QString xdg = e.carpetaTemporal() + QStringLiteral("/xdg");
        QDir().mkpath(xdg + QStringLiteral("/Voltrix"));
        // Whichever settings file exists is copied into the command line's settings folder as
        // ".conf"; QFile::copy does not overwrite, so if both exist the ".conf" one is kept.
        for (const char* ext : {".conf", ".ini"})
            QFile::copy(e.carpetaTemporal() + QStringLiteral("/ajustes/Voltrix/VoltrixV3") +
                            QLatin1String(ext),
                        xdg + QStringLiteral("/Voltrix/VoltrixV3.conf"));
        for (const QString& orden : {QStringLiteral("comprobar"), QStringLiteral("tramitar")}) {
            QProcess p;
            p.setProcessEnvironment(entornoCli(e.raiz(), xdg));
            p.start(qEnvironmentVariable("VOLTRIX_CLI"), {orden, QString::number(id)});
            QVERIFY(p.waitForFinished(60000));
            const QString salida = QString::fromUtf8(p.readAllStandardOutput());
            const QString errores = QString::fromUtf8(p.readAllStandardError());
            QVERIFY2(p.exitCode() == 0, qPrintable(orden + QLatin1Char('\n') + salida + errores));
            // "comprobar" must pass without a word on either output.
            if (orden == QLatin1String("comprobar"))
                QVERIFY2(salida.trimmed().isEmpty() && errores.trimmed().isEmpty(),
                         qPrintable(salida + errores));
        }
        // Every document prints.
        for (const char* d : {"CIBT", "MT", "CDBT", "SPSBT"}) {
            QString usada, error;
            QVERIFY2(escribir(*Informes::documentoPorNombre(QString::fromLatin1(d)), id,
                              e.carpetaTemporal() + QStringLiteral("/demo.pdf"), &usada, &error),
                     qPrintable(error));
        }
    }
};

// Creates the application the widget tests need and runs every slot of the class.
QTEST_MAIN(TestInformes)
#include "tst_informes.moc"
